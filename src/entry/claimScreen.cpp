/*
 * Carries a claim screen through opening, saving and closing. Form_Load runs the screen's start-up
 * and then records the claim's rows as loaded; saveClaim compares that record with the database
 * inside the save's transaction and replaces it only when the save is stored. Closing by button,
 * key or window goes through Form_QueryUnload, which the flags m_saved and
 * m_closingWithoutQuestion silence. The remaining methods build the shared patient boxes and tabs,
 * move the focus, and fill in the admission and the confinement days.
 */
#include "entry/claimScreen.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "entry/entryRules.h"
#include "entry/entryShared.h"
#include "platform/components/benefittypes.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimeEdit>

#include <utility>

namespace entry {

ClaimScreen::ClaimScreen(QWidget *parent, const ClosingQuestion &question) : ui::Form(parent), m_question(question)
{}

void ClaimScreen::Form_Load()
{
    // Emptied before the start-up, so a screen loaded again keeps nothing of its earlier claim. If
    // startUp throws, recordClaim is not reached and the record stays empty.
    m_loadedClaim.clear();
    m_recordedClaim.clear();
    openOrClose(this, m_openFailed, m_closingWithoutQuestion, [this] {
        startUp();
        recordClaim();
    });
}

void ClaimScreen::recordClaim()
{
    const QString idNum = claimNumber().trimmed();
    // Blanks around the number and the case of "NEW" do not matter. Returning here leaves
    // m_recordedClaim empty, which saveClaim takes as the sign of a new claim.
    if (idNum.isEmpty() || idNum.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0)
        return; // a new claim: its first save writes unchecked and records it
    ClaimInfo::instance().recordLoaded(m_loadedClaim, idNum, claimColumnsWritten());
    m_recordedClaim = idNum;
}

void ClaimScreen::updateDoctorsOrder(const QString &idNum, const std::function<void()> &reload)
{
    const screenRequests::Result shown =
        screenRequests::open({screens::frmDoctorType, {{QStringLiteral("IdNum"), idNum}}, true});
    // A dialog result without "OrderSaved" yields an invalid value, which reads as false, so a
    // dialog simply closed changes nothing.
    if (!shown.values.value(QStringLiteral("OrderSaved")).toBool())
        return;
    // The record first: a change made after it, before the grid reads the doctors, is refused at the save.
    if (!m_recordedClaim.isEmpty())
        ClaimInfo::instance().recordDoctors(m_loadedClaim, m_recordedClaim);
    geDoctors->clear();
    reload();
}

bool ClaimScreen::saveClaim(QLabel *status, FailureShown shown, const std::function<void()> &writes)
{
    db::Connection &cn = app::cn();
    ClaimInfo &claim = ClaimInfo::instance();
    // The new record and number are built in locals. If the transaction is not stored,
    // m_loadedClaim and m_recordedClaim still describe what the screen loaded, and the next
    // attempt is checked against that.
    db::LoadedRows stored;
    QString number = m_recordedClaim;
    // Drops failures noted by an earlier attempt that was not stored, which would otherwise be
    // told after this one.
    m_toldOnceStored.clear();
    const Written written = writeInOneTransaction(status, shown, [&] {
        // Must be read before writes(): afterwards the save's own changes could not be told from
        // those of another workstation. A new claim has no loaded rows, so its list is empty and
        // the check after the writes is skipped.
        const std::vector<db::LoadedRows::Moved> moved =
            number.isEmpty() ? std::vector<db::LoadedRows::Moved>() : m_loadedClaim.moved(cn);
        writes();
        // What another workstation stored meanwhile stops the save where the save wrote over it; an
        // untouched save there that filled in what this screen shows too changed nothing of it.
        if (!moved.empty() && !m_loadedClaim.overwritten(cn, moved).empty())
            return false;
        // What the save stored counts as loaded for the sitting's next save: the claim read again
        // by its condition, a new claim taken by the number its save drew.
        if (number.isEmpty() || claim.IdNum.trimmed() != number) {
            // For a new claim number is empty, so if its save draws 1001, number becomes "1001"
            // and the rows of 1001 are recorded. The next save then takes the other branch.
            number = claim.IdNum.trimmed();
            claim.recordLoaded(stored, number, claimColumnsWritten());
        } else {
            // A copy is read again, not the member itself, because the transaction can still fail
            // after this point.
            stored = m_loadedClaim;
            stored.readAgain(cn);
        }
        // The charges are the claim's own now: a later recomputation changes nothing the screen shows.
        ClaimInfo::forgetComputedShares(stored);
        return true;
    });
    if (written == Written::Stored) {
        m_loadedClaim = std::move(stored);
        m_recordedClaim = number;
        // The list is emptied as it is taken, and the messages appear only after the transaction
        // has ended, so no open transaction waits for the clerk to answer.
        for (const QString &failure : std::exchange(m_toldOnceStored, {}))
            ui::msgBox(failure, ui::OKOnly | ui::Critical, QStringLiteral("Error"));
        return true;
    }
    if (written == Written::Refused) {
        // The normal cursor comes back before the message, so the clerk does not face a wait
        // cursor over a box that needs an answer.
        QApplication::restoreOverrideCursor();
        ui::msgBox(db::staleSaveText(QStringLiteral("The claim %1").arg(number)), ui::OKOnly | ui::Exclamation,
                   QStringLiteral("MESSAGE"));
        // Must be set before reject(), which leads to done() and Form_QueryUnload; otherwise the
        // closing question would be asked about a claim that can no longer be saved from this
        // screen.
        m_closingWithoutQuestion = true;
        reject();
    }
    return false;
}

// The failure comes back as text and is only noted, so nothing is thrown that would undo the
// claim's writes. Called outside saveClaim, the text would not be shown, since the next save
// clears the list.
void ClaimScreen::storeFooterRemarks(const QString &idNum, const QString &remarks)
{
    if (const QString failure = saveFooterRemarksOrFailure(app::cn(), idNum, remarks); !failure.isEmpty())
        m_toldOnceStored << failure;
}

bool ClaimScreen::Form_QueryUnload()
{
    return mayClose(m_saved || m_closingWithoutQuestion, m_question);
}

// Accepting and rejecting both end here, so returning early keeps the screen open whichever way it
// was asked to close.
void ClaimScreen::done(int result)
{
    if (!Form_QueryUnload())
        return;
    ui::Form::done(result);
}

void ClaimScreen::closeEvent(QCloseEvent *event)
{
    // QDialog's closeEvent calls reject() on a visible dialog, which comes back through done() to
    // Form_QueryUnload. That second pass asks nothing only if m_saved or m_closingWithoutQuestion
    // is set by then.
    if (acceptClose(event, Form_QueryUnload(), m_closingWithoutQuestion))
        ui::Form::closeEvent(event);
}

void ClaimScreen::stMed_Click(int tab)
{
    // The page's frame is enabled first because Qt gives no focus to a disabled widget.
    enableCurrentPage(frmMain, tab);
    stMed_GotFocus();
}

void ClaimScreen::stMed_GotFocus()
{
    // The boxes stand in tab order, index 0 to 3, and must change together with the order in
    // makePages.
    if (!firstTabEvent(m_firstTabEvent))
        focusPage({{txtMemNumber, txtAdmDx, geCharges, geDoctors}}, stMed->currentIndex());
}

QGroupBox *ClaimScreen::makePatientBoxes()
{
    auto *frame = ui::make<QGroupBox>(this, QStringLiteral("fraPatInfo"));
    frame->setTitle(QStringLiteral("&Patient Information"));
    // Indexes 0 to 9 also go into the object names, "txtPatInfo(0)" to "txtPatInfo(9)".
    for (int i = 0; i < 10; ++i)
        txtPatInfo[size_t(i)] = upperCaseBox(frame, QStringLiteral("txtPatInfo(%1)").arg(i));
    cmdFindZip = ui::make<QPushButton>(frame, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
    cmdFindZip->setMaximumWidth(30);
    dtpAdm = dateBox(frame, QStringLiteral("dtpAdm"));
    dpAdmTime = timeBox(frame, QStringLiteral("dpAdmTime"));
    dtpDcr = dateBox(frame, QStringLiteral("dtpDcr"));
    dpDcrTime = timeBox(frame, QStringLiteral("dpDcrTime"));
    const AgeSpinner age = ageSpinner(frame);
    UpDownAge = age.widget;
    UpDownAgeUp = age.up;
    UpDownAgeDown = age.down;
    cmbType = ui::make<QComboBox>(frame, QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(140);
    return frame;
}

void ClaimScreen::makePages(const std::function<QWidget *()> &member, const std::function<QWidget *()> &diagnosis,
                            const std::function<QWidget *()> &charges, const std::function<QWidget *()> &doctors)
{
    stMed = ui::make<QTabWidget>(this, QStringLiteral("stMed"));
    // Each builder runs just before its page is added, so the order of these calls is both the
    // build order and the tab index. The ampersand makes Alt+1 to Alt+4 choose the tabs.
    stMed->addTab(member(), QStringLiteral("&1. Member"));
    stMed->addTab(diagnosis(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(charges(), QStringLiteral("&3. Charges"));
    stMed->addTab(doctors(), QStringLiteral("&4. Doctors"));
}

void ClaimScreen::listMembershipTypes(QLabel *numberCaption)
{
    {
        // Signals are blocked only within these braces, so filling the list does not run the
        // type's handler for every change of index.
        QSignalBlocker block(cmbType);
        cmbType->clear();
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        // The types count from 1 and the list from 0, so type 1 lands at index 0.
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
        // Adding the first item to an empty list selects it. Going back to -1 makes the later
        // setCurrentIndex(0) a real change, without which the handler would not run.
        cmbType->setCurrentIndex(-1);
    }
    if (cmbType->count() > 0) {
        numberCaption->setText(cmbType->itemText(0) + QStringLiteral(" #"));
        cmbType->setCurrentIndex(0);
    }
}

void ClaimScreen::placeAtTop()
{
    // Half the free width less half the window's: 1920 and 1280 give x = 960 - 640 = 320. Without
    // a primary screen the window stays where it is.
    if (QScreen *screen = QApplication::primaryScreen())
        move(int(screen->availableGeometry().width() / 2 - width() / 2), 0);
}

bool ClaimScreen::enterInEntryBoxes(QObject *watched, QEvent *event, const MemberLookups &lookups, const QString &idNum)
{
    // The actions capture a pointer, not a copy, so `lookups` must outlive them. The 3 and 6
    // passed on are the indexes of the member boxes entered.
    const MemberLookups *l = &lookups;
    return enterInto(watched, event,
                     {{txtMemNumber, [l] { l->memberNumberEntered(); }},
                      {txtMember[3], [l] { l->memberBoxEntered(3); }},
                      {txtMember[6], [l] { l->memberBoxEntered(6); }},
                      {txtEmplrNumber, [l] { l->employerNumberEntered(); }},
                      {txtPatInfo[5], [l] { l->patientZipEntered(); }},
                      {txtMedCode, [this, idNum] { admittingTypeEntered(*this, idNum); }},
                      {txtAdmDx, [this] { geDx->setFocus(); }}});
}

bool ClaimScreen::showAdmission(const QString &idNum, QTime &dischargeTime)
{
    PatientLib::clsAdmission &adm = PatientLib::clsPatient::instance().Admission();
    adm.OpenAdmission(idNum);
    // Leaves before any box is touched, so an admission not found keeps the screen as it was.
    if (!adm.Found())
        return false;
    txtPatInfo[0]->setText(adm.IDNumber);
    txtPatInfo[1]->setText(adm.HospitalNumber);
    dtpAdm->setDate(adm.AdmissionDate.date());
    dpAdmTime->setTime(adm.AdmissionDate.time());
    const QString discharge = mdlMembers::LoadDischargeDate(idNum);
    const QDateTime dcr = discharge.isEmpty() ? QDateTime::currentDateTime() : values::parseDateTime(discharge);
    dtpDcr->setDate(dcr.date());
    dpDcrTime->setTime(dcr.time());
    // Taken from the discharge value itself, not read back from the time box.
    dischargeTime = dcr.time();
    dtpDcr->setEnabled(false);
    // Both dates must be set by now, since the count is read from the pickers.
    showDaysFromPickers();
    return true;
}

void ClaimScreen::showDaysFromPickers()
{
    txtDays->setText(QString::number(calendarDays(dtpAdm->date(), dtpDcr->date())));
}

bool ClaimScreen::daysToStore(const QString &told, std::optional<int> &days)
{
    // Emptied first, so a true result with empty `days` tells the caller that this hospital stores
    // no days.
    days.reset();
    if (!app::hospital().IsAllowEditPatientDays)
        return true;
    days = patientDaysToStore(txtDays->text());
    // Tests whether there is a value, not whether it is above zero: an empty box gives 0, which is
    // accepted and stored.
    if (days)
        return true;
    ui::msgBox(told + QStringLiteral("(Confinement Days)!"), ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
    txtDays->setFocus();
    return false;
}

} // namespace entry
