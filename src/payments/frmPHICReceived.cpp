/*
 * Records the day a claim was received, in a column that depends on whether the claim is tagged as
 * re-filed. Form_Load fills the patient labels and calls showStored, which through refiled() reads
 * the stored tag and dates into the pickers and m_loaded. cmdSave_Click takes the tag from
 * m_loaded and has the save checked against it. When that check fails, showStored runs again, so
 * the next attempt starts from the current record.
 */
#include "payments/frmPHICReceived.h"

#include "payments/followUpQueries.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/remarks.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

frmPHICReceived::frmPHICReceived(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("PHIC RECEIVED"));
    auto *Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral(" Patient Information"));
    auto *patientGrid = new QGridLayout(Frame1);
    const char *captions[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    // Caption i belongs to label i, and Form_Load fills the labels by the same numbers, so a new
    // row needs its place in both. lblPatInfo must not be longer than the six captions.
    for (int i = 0; i < int(lblPatInfo.size()); ++i) {
        lblPatInfo[i] = ui::make<QLabel>(Frame1, QStringLiteral("lblPatInfo(%1)").arg(i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        lblPatInfo[i]->setMinimumWidth(260);
        patientGrid->addWidget(new QLabel(QString::fromLatin1(captions[i]), Frame1), i, 0);
        patientGrid->addWidget(lblPatInfo[i], i, 1);
    }

    auto *Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("PHIC Received"));
    auto *received = new QGridLayout(Frame2);
    dtpDateReceived = ui::make<QDateEdit>(Frame2, QStringLiteral("dtpDateReceived"));
    received->addWidget(new QLabel(QStringLiteral("Date Received"), Frame2), 0, 0);
    received->addWidget(dtpDateReceived, 0, 1);
    // One parent for the re-filed widgets, so showStored can hide or show line, heading and picker
    // with a single call.
    fraRefiled = new QWidget(Frame2);
    auto *refiledGrid = new QGridLayout(fraRefiled);
    refiledGrid->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame(fraRefiled);
    line->setFrameShape(QFrame::HLine);
    refiledGrid->addWidget(line, 0, 0, 1, 2);
    auto *heading = new QLabel(QStringLiteral("REFILED CLAIMS"), fraRefiled);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    refiledGrid->addWidget(heading, 1, 0, 1, 2);
    dtpRefiledDateReceived = ui::make<QDateEdit>(fraRefiled, QStringLiteral("dtpRefiledDateReceived"));
    refiledGrid->addWidget(new QLabel(QStringLiteral("Re-filed Date Received"), fraRefiled), 2, 0);
    refiledGrid->addWidget(dtpRefiledDateReceived, 2, 1);
    received->addWidget(fraRefiled, 1, 0, 1, 2);
    for (QDateEdit *d : {dtpDateReceived, dtpRefiledDateReceived}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }

    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    auto *root = new QVBoxLayout(this);
    root->addWidget(Frame1);
    root->addWidget(Frame2);
    root->addStretch();
    root->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmPHICReceived::cmdSave_Click));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPHICReceived::Form_Load()
{
    // Cleared first, so that a claim that does not load leaves blanks and not an earlier patient's
    // data.
    for (QLabel *l : lblPatInfo)
        l->clear();
    ClaimInfo &claim = ClaimInfo::instance();
    if (claim.Load(m_idNum)) {
        lblPatInfo[0]->setText(QLatin1Char(' ') + claim.PatientName());
        lblPatInfo[1]->setText(QLatin1Char(' ') + claim.HospitalNumber);
        lblPatInfo[2]->setText(
            QLatin1Char(' ') + values::formatDate(claim.AdmissionDate, QStringLiteral("mm/dd/yyyy")) +
            QLatin1Char('-') + values::formatDate(claim.dischargeDateTime(), QStringLiteral("mm/dd/yyyy")));
        lblPatInfo[3]->setText(QLatin1Char(' ') + claim.Member().MemberName());
        lblPatInfo[4]->setText(QLatin1Char(' ') + claim.Member().MemberNumber);
        lblPatInfo[5]->setText(QLatin1Char(' ') + QLocale().toString(claim.ClaimDate, QLocale::ShortFormat));
    }
    // Runs even when the claim did not load, since the dates are looked up separately by m_idNum.
    showStored();
}

void frmPHICReceived::showStored()
{
    // Has to come first: refiled() also sets both pickers, and for an ordinary claim the date set
    // below must replace the stored one.
    const bool isRefiled = refiled();
    // Only a re-filed claim shows its first received date; the ordinary one opens on today.
    fraRefiled->setVisible(isRefiled);
    if (!isRefiled)
        dtpDateReceived->setDate(QDate::currentDate());
    adjustSize();
}

// Besides giving its answer, this sets both pickers and renews m_loaded, against which the next
// save is checked. For a re-filed claim first received five days ago and without a second date,
// the first picker shows that day, the second shows today, and the result is true.
bool frmPHICReceived::refiled()
{
    // what the save may write over: the tag that chooses its column, and both dates
    const std::optional<followUpQueries::ReceivedDates> stored =
        followUpQueries::recordReceivedDates(m_loaded, app::cn(), m_idNum.trimmed());
    dtpRefiledDateReceived->setDate(QDate::currentDate());
    if (!stored)
        return false;
    dtpDateReceived->setDate(stored->received.isValid() ? stored->received : QDate::currentDate());
    if (stored->refiledReceived.isValid())
        dtpRefiledDateReceived->setDate(stored->refiledReceived);
    return stored->refiled;
}

// The date goes to the column of the claim's tag as the screen loaded it, and only while the tag and
// both dates are still what the screen loaded: a date another workstation stored meanwhile is never
// put back, and the clerk is told and shown what is stored.
void frmPHICReceived::cmdSave_Click()
{
    if (!app::validateUser(remarks::SavePHICReceived))
        return;
    const QString id = m_idNum.trimmed();
    // Empty when no record was loaded; the date then comes from the first picker, as for an
    // ordinary claim.
    const std::optional<bool> isRefiled = followUpQueries::recordedRefiled(m_loaded, id);
    const QDate day = isRefiled.value_or(false) ? dtpRefiledDateReceived->date() : dtpDateReceived->date();
    if (!followUpQueries::saveReceivedDate(app::cn(), m_loaded, id, day)) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The claim's received date")), ui::Exclamation | ui::OKOnly);
        // The reload sets the pickers anew, so the day the clerk had chosen must be entered again
        // before another save.
        showStored();
        return;
    }
    // Reached when the save returned true although no record was loaded. An ordinary save ends
    // without a message and leaves the screen open.
    if (!isRefiled)
        ui::msgBox(QStringLiteral("No claim record to update."), ui::Information, QStringLiteral("Message"));
}
