/*
 * Asks for a year, or in one case a date range, in three small dialogs and hands the matching
 * request to the report viewer. Each dialog resets its controls in Form_Load, and its
 * cmdGenerate_Click passes their values to a static request() that builds the ViewerRequest
 * without touching a widget. No database procedure is called here: the request carries all that
 * the viewer is told. The year pickers hold a full date, of which request() uses only the year.
 * The helpers in reportyears_impl build the frames and buttons the dialogs have in common.
 */
#include "reports/requests/frmReportYears.h"

#include "reports/requests/requestRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

using reports::requests::periodText;
using reports::requests::ViewerRequest;

namespace reportyears_impl {

// Fills the caller's two button pointers, so Generate can only be connected after this call; Close
// is connected here. The cast to QDialog is unchecked, which makes it a precondition that parent
// is a dialog.
void addButtons(QWidget *parent, QVBoxLayout *body, QPushButton *&generate, QPushButton *&close)
{
    generate = ui::make<QPushButton>(parent, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    close = ui::make<QPushButton>(parent, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // With auto-default off on both buttons, Enter in a picker or list doesn't press either of
    // them.
    generate->setAutoDefault(false);
    close->setAutoDefault(false);
    body->addWidget(generate);
    body->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, static_cast<QDialog *>(parent), &QDialog::reject);
}

// Moves a widget that was created on the dialog into a new titled box, which then owns it. The box
// isn't placed yet: the caller has to add it to the body.
QGroupBox *framed(QWidget *parent, const QString &name, const QString &caption, QWidget *inside)
{
    auto *box = ui::make<QGroupBox>(parent, name, caption);
    auto *layout = new QVBoxLayout(box);
    inside->setParent(box);
    layout->addWidget(inside);
    return box;
}

} // namespace reportyears_impl

// ---- frmReportAllYear ----------------------------------------------------------------------

frmReportAllYear::frmReportAllYear(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportAllYear"), QStringLiteral("Aging Report ( All )"), 4605, 2370, parent)
{
    dpYear = makePicker(this, QStringLiteral("dpYear"), QStringLiteral("yyyy"));
    // This frame and the one below are both titled "Period". Form_Load shows one of them at a
    // time, so the user sees a single period.
    Frame2 = reportyears_impl::framed(this, QStringLiteral("Frame2"), QStringLiteral("Period"), dpYear);
    Period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("Period"));
    dpStart = makePicker(Period, QStringLiteral("dpStart"));
    dpEnd = makePicker(Period, QStringLiteral("dpEnd"));
    auto *range = new QFormLayout(Period);
    range->addRow(QStringLiteral("From"), dpStart);
    range->addRow(QStringLiteral("To"), dpEnd);
    body()->addWidget(Frame2);
    body()->addWidget(Period);
    reportyears_impl::addButtons(this, body(), cmdGenerate, cmdClose);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportAllYear::cmdGenerate_Click));
}

void frmReportAllYear::Form_Load()
{
    loadFrame();
    // All three pickers are reset, the hidden ones included, so no date from an earlier opening is
    // left over.
    for (QDateEdit *d : {dpYear, dpStart, dpEnd})
        startAtToday(d, true);
    // Type 2 asks for a date range and every other type for a year. request() makes the same test,
    // so the two have to change together or the visible picker would not be the one that is read.
    const bool doh = requestTypeNumber() == 2;
    Period->setVisible(doh);
    Period->setEnabled(doh);
    Frame2->setVisible(!doh);
    setWindowTitle(doh ? QStringLiteral("DOH Report") : QStringLiteral("Aging Report ( All )"));
}

// Type 2 sends only the two dates, without a ReportType. Other types send the type and the year
// and ignore start and end: a picker at 17 May 2024 gives YearNumber 2024.
ViewerRequest frmReportAllYear::request(int type, const QDate &year, const QDate &start, const QDate &end)
{
    if (type == 2)
        return ViewerRequest{QStringLiteral("frmView"), 20, {}}
            .set(QStringLiteral("StartDate"), periodText(start))
            .set(QStringLiteral("EndDate"), periodText(end));
    return ViewerRequest{QStringLiteral("frmView"), 10, {}}
        .set(QStringLiteral("ReportType"), type)
        .set(QStringLiteral("YearNumber"), year.year());
}

// Passes all three dates whatever the type, and leaves it to request() to take the ones that
// count.
void frmReportAllYear::cmdGenerate_Click()
{
    ui::BusyCursor busy;
    reports::requests::handOver(request(requestTypeNumber(), dpYear->date(), dpStart->date(), dpEnd->date()));
}

// ---- frmReportByYear -----------------------------------------------------------------------

frmReportByYear::frmReportByYear(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportByYear"), QStringLiteral("Aging Report ( by Member Type )"), 4860, 3105,
                    parent)
{
    cmbType = ui::make<QComboBox>(this, QStringLiteral("cmbType"));
    swallowTyping(cmbType);
    dpYear = makePicker(this, QStringLiteral("dpYear"), QStringLiteral("yyyy"));
    body()->addWidget(reportyears_impl::framed(this, QStringLiteral("Frame1"), QStringLiteral("Type"), cmbType));
    body()->addWidget(reportyears_impl::framed(this, QStringLiteral("Frame2"), QStringLiteral("Period"), dpYear));
    reportyears_impl::addButtons(this, body(), cmdGenerate, cmdClose);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportByYear::cmdGenerate_Click));
}

void frmReportByYear::Form_Load()
{
    loadFrame();
    fillMemberTypes(cmbType);
    // Today's date stands for the current year, since the picker shows and request() reads the
    // year alone.
    startAtToday(dpYear, true);
    setWindowTitle(QStringLiteral("Aging Report ( by Member Type )"));
}

// Like the yearly request of frmReportAllYear, but under number 11 and with the membership type
// added. The type is passed on as it is, without a special case.
ViewerRequest frmReportByYear::request(int type, const QDate &year, int memberTypeIndex)
{
    return ViewerRequest{QStringLiteral("frmView"), 11, {}}
        .set(QStringLiteral("ReportType"), type)
        .set(QStringLiteral("YearNumber"), year.year())
        .set(QStringLiteral("MedicType"), reports::requests::memberTypeText(memberTypeIndex));
}

void frmReportByYear::cmdGenerate_Click()
{
    const ViewerRequest r = request(requestTypeNumber(), dpYear->date(), cmbType->currentIndex());
    ui::BusyCursor busy;
    reports::requests::handOver(r);
}

// ---- frmReportByYearNew --------------------------------------------------------------------

frmReportByYearNew::frmReportByYearNew(QWidget *parent)
    : RequestDialog(QStringLiteral("frmReportByYearNew"), QStringLiteral("Unpaid By Year"), 6075, 4380, parent)
{
    chkViewAll = ui::make<QCheckBox>(this, QStringLiteral("chkViewAll"), QStringLiteral("View All Member Type"));
    cmbType = ui::make<QComboBox>(this, QStringLiteral("cmbType"));
    swallowTyping(cmbType);
    Frame1 = reportyears_impl::framed(this, QStringLiteral("Frame1"), QStringLiteral("Type"), cmbType);
    dpStart = makePicker(this, QStringLiteral("dpStart"), QStringLiteral("yyyy"));
    auto *period = ui::make<QGroupBox>(this, QStringLiteral("Period"), QStringLiteral("Period"));
    auto *from = new QFormLayout(period);
    // The picker was created on the dialog, so it is moved into the group box whose form layout
    // will hold it.
    dpStart->setParent(period);
    from->addRow(QStringLiteral("From"), dpStart);
    cmbPatientType = ui::make<QComboBox>(this, QStringLiteral("cmbPatientType"));
    // The order counts: request() works with these positions, so an entry added anywhere but at
    // the end would shift the patient types.
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"), QStringLiteral("OUTPATIENT"),
                              QStringLiteral("DOS PATIENT")});
    swallowTyping(cmbPatientType);
    body()->addWidget(chkViewAll);
    body()->addWidget(Frame1);
    body()->addWidget(period);
    body()->addWidget(
        reportyears_impl::framed(this, QStringLiteral("Frame2"), QStringLiteral("Patient Type"), cmbPatientType));
    reportyears_impl::addButtons(this, body(), cmdGenerate, cmdClose);
    // Only the type frame is switched off; the patient type stays open to choice because request()
    // uses it with every membership type as well.
    connect(chkViewAll, &QCheckBox::toggled, this, [this](bool on) { Frame1->setEnabled(!on); });
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmReportByYearNew::cmdGenerate_Click));
}

void frmReportByYearNew::Form_Load()
{
    loadFrame();
    chkViewAll->setChecked(false);
    // Needed because unticking a box that is already clear sends no toggled signal that would
    // enable the frame.
    Frame1->setEnabled(true);
    fillMemberTypes(cmbType);
    startAtToday(dpStart, true);
    cmbPatientType->setCurrentIndex(0);
    setWindowTitle(QStringLiteral("Unpaid By Year"));
}

// The patient type code depends on both choices. For one membership type, positions 1 to 3 are
// sent as they are and anything else, -1 included, as "0". For all membership types, 1 becomes
// "5", 2 becomes "6" and the rest "4". INPATIENT is therefore "1" or "5", while DOS PATIENT is "3"
// or shares "4" with BOTH.
ViewerRequest frmReportByYearNew::request(const QDate &year, int memberTypeIndex, int patientTypeIndex,
                                          bool allMemberTypes)
{
    const QString y = QString::number(year.year());
    QString patientType;
    if (allMemberTypes)
        patientType = patientTypeIndex == 1   ? QStringLiteral("5")
                      : patientTypeIndex == 2 ? QStringLiteral("6")
                                              : QStringLiteral("4");
    else
        patientType =
            (patientTypeIndex >= 1 && patientTypeIndex <= 3) ? QString::number(patientTypeIndex) : QStringLiteral("0");
    // The picked year is widened to its first and last day: any date in 2024 gives 01/01/2024 to
    // 12/31/2024. MedicType follows the list even when all types are wanted, so it is the Title
    // code that tells the two cases apart.
    return ViewerRequest{QStringLiteral("frmView"), 53, {}}
        .set(QStringLiteral("Title"), patientType)
        .set(QStringLiteral("StartDate"), QStringLiteral("01/01/") + y)
        .set(QStringLiteral("EndDate"), QStringLiteral("12/31/") + y)
        .set(QStringLiteral("MedicType"), reports::requests::memberTypeText(memberTypeIndex));
}

void frmReportByYearNew::cmdGenerate_Click()
{
    // Reads the selected type even while its frame is disabled; the state of the "View All" box
    // decides how the patient type is coded.
    const ViewerRequest r =
        request(dpStart->date(), cmbType->currentIndex(), cmbPatientType->currentIndex(), chkViewAll->isChecked());
    ui::BusyCursor busy;
    reports::requests::handOver(r);
}
