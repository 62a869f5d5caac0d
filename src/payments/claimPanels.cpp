/*
 * Builds the patient and details frames and fills them from a claim, a payment status or a stored
 * payment. The make functions write the labels they create into the caller's span, and the show
 * functions later set text through those same pointers, so a frame must be made before it is
 * shown.
 */
#include "payments/claimPanels.h"

#include "app/clsSessionUser.h"
#include "payments/paymentQueries.h"
#include "platform/components/claiminfo.h"
#include "platform/ui/form.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace claimPanels {

using paymentRules::PaymentStatus;

// The size of values sets the number of rows, and captions must hold at least as many entries,
// since it is read with the same index. Row i puts the caption in column 0 and the value in column
// 1; the grid is returned with the rows from values.size() on still free.
PatientFrame makePatientFrame(QWidget *form, std::span<QLabel *> values, std::span<const char *const> captions,
                              int minWidth)
{
    auto *frame = ui::make<QGroupBox>(form, QStringLiteral("fraPatient"), QStringLiteral(" Patient Information"));
    auto *grid = new QGridLayout(frame);
    for (int i = 0; i < int(values.size()); ++i) {
        values[i] = ui::make<QLabel>(frame, QStringLiteral("lblPatInfo(%1)").arg(i));
        values[i]->setFrameShape(QFrame::StyledPanel);
        values[i]->setMinimumWidth(minWidth);
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), frame), i, 0);
        grid->addWidget(values[i], i, 1);
    }
    return {frame, grid};
}

// Needs at least six labels already made, as indexes 0 to 5 are written directly; index 2 joins
// the admission and discharge dates with a hyphen.
void showPatient(std::span<QLabel *> values, ClaimInfo &claim, const QString &number)
{
    values[0]->setText(QLatin1Char(' ') + claim.PatientName());
    values[1]->setText(QLatin1Char(' ') + number);
    values[2]->setText(QLatin1Char(' ') + values::formatDate(claim.AdmissionDate, QStringLiteral("mm/dd/yyyy")) +
                       QLatin1Char('-') + values::formatDate(claim.dischargeDateTime(), QStringLiteral("mm/dd/yyyy")));
    values[3]->setText(QLatin1Char(' ') + claim.Member().MemberName());
    values[4]->setText(QLatin1Char(' ') + claim.Member().MemberNumber);
    values[5]->setText(QLatin1Char(' ') + values::dateText(claim.ClaimDate));
}

DetailsFrame makeDetailsFrame(QWidget *form, std::span<QLabel *, 3> values, const QString &secondCaption)
{
    DetailsFrame d{};
    d.frame = ui::make<QGroupBox>(form, QStringLiteral("fraDetails"), QStringLiteral("Details"));
    d.grid = new QGridLayout(d.frame);
    // Kept in the result, unlike the other two captions, because showStatus rewrites its text.
    d.balanceCaption = ui::make<QLabel>(d.frame, QStringLiteral("Label1(6)"), QStringLiteral("Balance"));
    QLabel *captions[] = {new QLabel(QStringLiteral("Total Hospital Claim"), d.frame),
                          new QLabel(secondCaption, d.frame), d.balanceCaption};
    for (int i = 0; i < 3; ++i) {
        values[i] = ui::make<QLabel>(d.frame, QStringLiteral("lblDetails(%1)").arg(i));
        values[i]->setFrameShape(QFrame::StyledPanel);
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values[i]->setMinimumWidth(120);
        d.grid->addWidget(captions[i], i, 0);
        d.grid->addWidget(values[i], i, 1);
    }
    d.status = ui::make<QGroupBox>(d.frame, QStringLiteral("fraStatus"), QStringLiteral(" Status "));
    auto *statusBox = new QVBoxLayout(d.status);
    d.under = ui::make<QRadioButton>(d.status, QStringLiteral("optUnder"), QStringLiteral("Under Paid"));
    d.full = ui::make<QRadioButton>(d.status, QStringLiteral("optFull"), QStringLiteral("Fully Paid"));
    d.over = ui::make<QRadioButton>(d.status, QStringLiteral("optOver"), QStringLiteral("Over Paid"));
    for (QRadioButton *o : {d.under, d.full, d.over}) {
        // Qt will not uncheck the checked button of an auto-exclusive group, so without this
        // showStatus could not clear all three for a status that matches none of them.
        o->setAutoExclusive(false);
        statusBox->addWidget(o);
    }
    // Disabling the group blocks the user's clicks, while setChecked from showStatus still works.
    d.status->setEnabled(false);
    d.grid->addWidget(d.status, 3, 0, 1, 2);
    return d;
}

void showStatus(const DetailsFrame &details, PaymentStatus status)
{
    details.under->setChecked(status == PaymentStatus::UnderPaid);
    details.full->setChecked(status == PaymentStatus::FullyPaid);
    details.over->setChecked(status == PaymentStatus::OverPaid);
    // Sets the caption back as well, since the same frame may have shown an overpaid claim before.
    details.balanceCaption->setText(status == PaymentStatus::OverPaid ? QStringLiteral("Refund")
                                                                      : QStringLiteral("Balance"));
}

void showStoredBreakdown(const BreakdownBoxes &boxes, const QString &idNum, const QString &orNumber,
                         const QString &paymentOrder)
{
    const auto d = paymentQueries::paymentDetails(app::cn(), idNum, orNumber, paymentOrder);
    // Without a stored payment the boxes keep what they held, so a caller that reuses them must
    // clear them first if old figures are not to remain.
    if (!d)
        return;
    const QString mask = QStringLiteral("#######.00");
    boxes.roomBoard->setText(values::formatMask(d->roomBoard, mask));
    boxes.drugs->setText(values::formatMask(d->drugs, mask));
    boxes.others->setText(values::formatMask(d->others, mask));
    boxes.operatingRoom->setText(values::formatMask(d->operatingRoom, mask));
    boxes.tax->setText(values::formatMask(d->tax, mask));
    boxes.apvNum->setText(d->apvNum);
}

} // namespace claimPanels
