/*
 * Carries out the main window's menu commands: a command takes a confinement number from the lists
 * or from the application-wide state, checks tab, client and date rules, and passes a screen name
 * with a property map to screenRequests::open. Two commands act on what a modal screen hands back:
 * the computation removes a saved row, and Claim Form 2 records a print. CurrentIdNum links
 * commands, since data entry and mnuPartVStandard_Click set it and the Part V commands read it.
 * The lists hold a working number that has to be set before GetHospNumOfIDNum is asked. Progress
 * goes to status panel 1 through a hook.
 */
#include "mainwindow/mainCommands.h"

#include "app/clsSessionUser.h"
#include "app/frmPassword.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "app/pickedPatient.h"
#include "mainwindow/listRules.h"
#include "mainwindow/mainLists.h"
#include "mainwindow/mainQueries.h"
#include "mainwindow/screenChoice.h"
#include "mainwindow/screenRequests.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

namespace maincommands_impl {

using screenRequests::Request;

// An amount handed to a viewer: empty for nothing, else "###,###,##0.00".
QString amountText(const QVariant &v)
{
    // Only an exact 0 counts as nothing: 1234.5 becomes "1,234.50", while 0.001 is not 0 and still
    // comes out as a formatted amount.
    const double d = db::toDouble(v);
    return d == 0 ? QString() : values::formatMask(d, QStringLiteral("###,###,##0.00"));
}

// Compares the server's date, not the patient's admission, and the implementation day itself
// already counts. mnuPartVStandard_Click decides by the admission date instead, so the two tests
// can differ for the same patient.
bool serverDateOnOrAfterForms()
{
    return app::run().ServerDate >= app::hospital().FormsImplementationDate;
}

void error(const QString &message)
{
    ui::msgBox(message, ui::OKOnly | ui::Critical, QStringLiteral("Message"));
}

const QString ZURKA = QStringLiteral("ZURKA");

// Empties status panel 1 on every way out of a command, an error included, so that no
// "Gathering Data..." stays behind.
class StatusClearer
{
public:
    explicit StatusClearer(const MainCommands &commands) : m_commands(commands) {}
    ~StatusClearer() { m_commands.clearStatus(); }
    // Copying is ruled out because each copy would empty the panel again at the end of its own
    // life, possibly in the middle of a later step.
    StatusClearer(const StatusClearer &) = delete;
    StatusClearer &operator=(const StatusClearer &) = delete;

private:
    // Held by reference, so a clearer must not outlive the commands object; as a local variable of
    // a member function it cannot.
    const MainCommands &m_commands;
};

constexpr screens::Name PrintForm2 = screens::modTemp_PrintForm2;

} // namespace maincommands_impl

void MainCommands::status(const QString &text) const
{
    // The hook may be left unset, and calling an empty std::function throws, so without a panel
    // the text is simply dropped.
    if (m_hooks.status)
        m_hooks.status(text);
}

void MainCommands::clearStatus() const
{
    status(QString());
}

void MainCommands::openFor(screens::Name screen, const QString &idNum, bool modal)
{
    // The result of the screen is dropped here. A command that needs returned values or further
    // properties calls screenRequests::open itself.
    screenRequests::open({screen, {{QStringLiteral("IdNum"), idNum}}, modal});
}

void MainCommands::openPlain(screens::Name screen, const QVariantMap &properties)
{
    // Screens opened this way are always modal; the commands that leave the main window usable
    // build their own request with false.
    screenRequests::open({screen, properties, true});
}

// ---- Data entry ----------------------------------------------------------------------------

void MainCommands::mnuSolvantaDataEntry_Click()
{
    const int tab = m_lists.currentTab();
    const QString idNum = m_lists.selectedIdNum(tab);
    // The admission date goes in as a function, not a value, so it is looked up only if the rule
    // calls it. The choice comes back as an error text, as None, which ends the command silently,
    // or as a screen to open.
    const screenChoice::EntryChoice choice = screenChoice::chooseEntry(
        {app::clientCode(), tab, m_lists.directFilerChosen(), idNum}, mdlMembers::GetAdmissionDate,
        app::hospital().FormsImplementationDate.date(), app::hospital().ACRFormsImplementationDate.date());
    if (!choice.error.isEmpty()) {
        maincommands_impl::error(choice.error);
        return;
    }
    if (choice.screen == screenChoice::EntryScreen::None)
        return;
    const screens::Name screen = screenChoice::screenName(choice.screen);
    // The entry screens' IdNum is the application-wide current confinement number.
    if (choice.screen != screenChoice::EntryScreen::Direct && screenRequests::available(screen))
        app::run().CurrentIdNum = idNum;
    // Reached for an unavailable screen as well; CurrentIdNum then keeps its earlier value, and so
    // does what the Part V commands work on.
    openFor(screen, idNum);
}

void MainCommands::mnuDirect_Click()
{
    const int tab = m_lists.currentTab();
    // On tab 4 the selected row is ignored, so the command always starts a "NEW" entry there. On
    // the other tabs "NEW" is used only when no number is selected.
    const QString idNum = tab == 4 ? QString() : m_lists.selectedIdNum(tab);
    openFor(screens::frmDirect, idNum.isEmpty() ? QStringLiteral("NEW") : idNum);
}

void MainCommands::mnuForm1_Click()
{
    const QString idNum = m_lists.GetIDNUM();
    // The screen is opened without properties, so the picked patient is its only hand-over here
    // and has to be set before the request.
    pickedPatient::hospNum() = idNum;
    pickedPatient::idNum() = idNum;
    screenRequests::open({screens::frmForm1Entry, {}, false});
}

void MainCommands::mnuF1Cancellation_Click()
{
    openPlain(screens::frmCancellation);
}

void MainCommands::mnuMaternityEntry_Click()
{
    const int tab = m_lists.currentTab();
    // Only lists N (tab 3) and R (tab 4) lead to this screen; on other tabs the command does
    // nothing and shows no message.
    if (tab != 3 && tab != 4)
        return;
    const QString idNum = m_lists.selectedIdNum(tab);
    if (!idNum.isEmpty())
        openFor(screens::frmMaternity, idNum);
}

void MainCommands::mnuSlashing_Click()
{
    const QString idNum = m_lists.selectedIdNum(m_lists.currentTab());
    if (!idNum.isEmpty())
        openFor(screens::frmSlashingInfo, idNum);
}

void MainCommands::mnuPaymentEntry_Click()
{
    if (m_lists.currentTab() != 4)
        return;
    const QString idNum = m_lists.cell(4, 4).trimmed();
    // A final 'D' marks a direct filer, so "1234D" is refused. The number is trimmed beforehand,
    // as a trailing blank would hide the letter. Client TWZ is exempt and may post for these
    // numbers too.
    if (!app::isClient(QStringLiteral("TWZ")) && idNum.endsWith(QLatin1Char('D'))) {
        ui::msgBox(QStringLiteral("You can't post payments for direct filers."), ui::OKOnly);
        return;
    }
    if (!idNum.isEmpty())
        openFor(screens::frmPaymentList, idNum);
}

void MainCommands::mnuAutomaticComputation_Click()
{
    const int tab = m_lists.currentTab();
    if (tab < 0 || tab > 3)
        return;
    // The last field, listHospNum, starts empty and is filled below for tabs 2 and 3 only, from a
    // different column in each list. On tabs 0 and 1 the rule receives it empty.
    screenChoice::ComputationRequest request{
        app::clientCode(), tab, m_lists.computedPatientType(), m_lists.selectedIdNum(tab), {}};
    if (tab == 2)
        request.listHospNum = m_lists.cell(2, 2);
    else if (tab == 3)
        request.listHospNum = m_lists.cell(3, 5);

    // The look-ups are handed over as functions, so the cost of a query arises only when
    // chooseComputation calls it for the case at hand.
    screenChoice::ComputationLookups lookups;
    lookups.admissionDate = mdlMembers::GetAdmissionDate;
    lookups.confinementDays = [](const QString &hospNum, bool owwa) {
        return int(modTemp::CountPatientConfinementDays(hospNum, QString(), owwa));
    };
    lookups.erFlag = modTemp::GetERFlag;
    lookups.hospNumOf = [this](const QString &idNum) {
        // GetHospNumOfIDNum takes no argument and relies on the working number, so that must be
        // set first. As a side effect, a call of this look-up changes the lists' working number.
        m_lists.setWorkingIdNum(idNum);
        return m_lists.GetHospNumOfIDNum();
    };
    const screenChoice::ComputationChoice choice =
        screenChoice::chooseComputation(request, lookups, app::hospital().ACRFormsImplementationDate.date());
    // Done before the messages are handled, so the working number changes even when the command
    // then ends with an error or a warning.
    if (choice.setsWorkingNumber)
        m_lists.setWorkingIdNum(request.idNum);
    if (!choice.error.isEmpty()) {
        maincommands_impl::error(choice.error);
        return;
    }
    if (!choice.warning.isEmpty()) {
        ui::msgBox(choice.warning, ui::OKOnly | ui::Information, screenChoice::WarningTitle);
        return;
    }
    if (choice.screen == screenChoice::ComputationScreen::None)
        return;
    // Opened modally, so the values read below are those the screen leaves when it closes.
    const screenRequests::Result shown = screenRequests::open(
        {screenChoice::screenName(choice.screen), {{QStringLiteral("IdNum"), request.idNum}}, true});
    // Without a "SavedEntry" value the QVariant converts to false and the row stays, for instance
    // when the screen hands nothing back. The same tab value is used as at the start, so the row
    // goes from the list that the number came from.
    if (choice.removesRowOnSave && shown.values.value(QStringLiteral("SavedEntry")).toBool())
        m_lists.removeSelectedRow(tab);
}

// ---- Screens of the menus ------------------------------------------------------------------

void MainCommands::mnuPHICReceived_Click()
{
    // Reads list R's number column directly, whichever tab is current.
    const QString idNum = m_lists.cell(4, 4);
    if (!idNum.isEmpty())
        openFor(screens::frmPHICReceived, idNum);
}

void MainCommands::mnuRTHClaims_Click()
{
    const int tab = m_lists.currentTab();
    if (tab != 3 && tab != 4)
        return;
    const QString idNum = m_lists.selectedIdNum(tab);
    if (idNum.isEmpty())
        return;
    // The number is trimmed for the check only; the screen receives it as the list holds it.
    if (mdlMembers::IsTransmitted(idNum.trimmed()))
        openFor(screens::frmDeferredClaims, idNum);
    else
        ui::msgBox(QStringLiteral("Patient claim was not yet transmitted!"), ui::OKOnly);
}

void MainCommands::mnuReason_Click()
{
    if (m_lists.currentTab() != 4)
        return;
    const QString idNum = m_lists.cell(4, 4).trimmed();
    // The same mark as in mnuPaymentEntry_Click, but here no client is exempt.
    if (idNum.endsWith(QLatin1Char('D'))) {
        ui::msgBox(QStringLiteral("You can't post reason for direct filers."), ui::OKOnly);
        return;
    }
    openFor(screens::frmReason, idNum);
}

void MainCommands::mnuViewResults_Click()
{
    const QString idNum = m_lists.selectedIdNum(m_lists.currentTab());
    if (idNum.isEmpty())
        return;
    // Has to come before the request is built, because the mvarHospNum property below calls
    // GetHospNumOfIDNum, which works from this number.
    m_lists.setWorkingIdNum(idNum);
    screenRequests::open(
        {screens::ResultsViewer_clsPatientResults,
         {{QStringLiteral("mvarIDNum"), idNum},
          {QStringLiteral("user"), app::sessionConnected() ? app::session().EmployeeCode() : QString()},
          {QStringLiteral("mvarHospNum"), m_lists.GetHospNumOfIDNum()}},
         true});
}

void MainCommands::mnuHemoLedger_Click()
{
    const QString idNum = m_lists.GetIDNUM();
    if (idNum.isEmpty())
        return;
    openPlain(screens::frmReportOthers,
              {{QStringLiteral("IdNum"), idNum}, {QStringLiteral("strtype"), 1}, {QStringLiteral("ReportType"), 29}});
}

void MainCommands::mnuChemoLedger_Click()
{
    const QString idNum = m_lists.GetIDNUM();
    if (idNum.isEmpty())
        return;
    // Shares WhatReport 39 with the radio ledger; ReportType 3 here and 2 there tells the two
    // apart. The viewer is not modal, unlike the hemo ledger's screen.
    screenRequests::open(
        {screens::frmView,
         {{QStringLiteral("IdNum"), idNum}, {QStringLiteral("ReportType"), 3}, {QStringLiteral("WhatReport"), 39}},
         false});
}

void MainCommands::mnuRadioLedger_Click()
{
    const QString idNum = m_lists.GetIDNUM();
    if (idNum.isEmpty())
        return;
    screenRequests::open(
        {screens::frmView,
         {{QStringLiteral("IdNum"), idNum}, {QStringLiteral("ReportType"), 2}, {QStringLiteral("WhatReport"), 39}},
         false});
}

void MainCommands::mnuUserSetting_Click()
{
    static const QStringList passwordClients{QStringLiteral("KFZ"), QStringLiteral("QKRZWF"), QStringLiteral("TQRW"),
                                             QStringLiteral("ZPOF")};
    // The listed clients are let in by the password dialog alone; the session's rights are not
    // asked for them. Every other client needs the rights check and sees no dialog.
    if (passwordClients.contains(app::clientCode())) {
        frmPassword &password = ui::single<frmPassword>();
        ui::showModal(password);
        // The dialog is a single shared instance, so its answer can still be read after it has
        // closed.
        if (!password.OKCharge()) {
            ui::msgBox(QStringLiteral("Access Denied"), ui::OKOnly | ui::Information, QStringLiteral("Message"));
            return;
        }
    } else {
        // The order matters: the session is touched only once it is known to be connected, as &&
        // stops at the first false. Without a connection access is denied.
        const bool allowed = app::sessionConnected() && app::session().CheckUserSettings() &&
                             app::session().Have_Rights(QStringLiteral("A"));
        if (!allowed) {
            ui::msgBox(QStringLiteral("Access Denied!"), ui::OKOnly | ui::Exclamation, QStringLiteral("Message"));
            return;
        }
    }
    openPlain(screens::frmUserSetting);
}

void MainCommands::mnuBuildFilesClassification_Click()
{
    openPlain(app::hospital().isAllowBuildFileNew ? screens::frmBuildFilesNew : screens::frmBuildFiles);
}

// ---- Claim Form 2 --------------------------------------------------------------------------

void MainCommands::printForm2(int kind)
{
    if (m_lists.currentTab() != 4)
        return;
    const QString idNum = m_lists.cell(4, 4);
    if (idNum.isEmpty())
        return;
    // A print is recorded only once the claim form went out; without the claim form's
    // printing nothing goes out, and nothing is recorded.
    if (!screenRequests::available(maincommands_impl::PrintForm2)) {
        ui::msgBox(QStringLiteral("Printing of Claim Form 2 is not available in this installation. "
                                  "Nothing was printed."),
                   ui::OKOnly | ui::Exclamation, QStringLiteral("MESSAGE"));
        return;
    }
    ClaimInfo &claim = ClaimInfo::instance();
    // The claim is loaded into the one shared ClaimInfo, whose diagnoses are completed below and
    // which later records the print. A failed load ends the command before any status text
    // appears.
    if (!claim.Load(idNum))
        return;
    DiagnosisList &finals = claim.Diagnosis().FinalList();
    // Brings the final diagnoses up to at least five entries: with two present, empty ones are
    // added at 3, 4 and 5; with five or more nothing changes. Positions count from 1.
    for (int i = 1; i <= 5; ++i)
        if (finals.Count() < i)
            finals.Add(i, QString(), QString());
    // Created only after the early returns, so the panel is touched only by a run that gets as far
    // as printing.
    maincommands_impl::StatusClearer clear(*this);
    status(kind == 4 || kind == 5 ? QStringLiteral("Generating Form II (Pre-printed)...")
                                  : QStringLiteral("Generating Form II..."));
    const QString trimmed = m_lists.cell(4, 4).trimmed();
    const screenRequests::Result printed = screenRequests::open(
        {maincommands_impl::PrintForm2,
         {{QStringLiteral("IdNum"), trimmed}, {QStringLiteral("Kind"), kind}, {QStringLiteral("HideDoctors"), false}},
         true});
    // Both conditions are needed: a form that opened but was closed without printing must not be
    // recorded. A missing "Printed" value counts as not printed.
    if (printed.opened && printed.values.value(QStringLiteral("Printed")).toBool())
        claim.AfterSave(trimmed, app::session().EmployeeCode());
}

void MainCommands::mnuSFNew_Click()
{
    // Kind 8 applies from the implementation day on, kind 3 before it, judged by the server's
    // date.
    printForm2(maincommands_impl::serverDateOnOrAfterForms() ? 8 : 3);
}

// ---- Parts III and IV, Part V, Claim Form 3, statements ------------------------------------

void MainCommands::partsThreeAndFour(int format)
{
    const int tab = m_lists.currentTab();
    if (tab < 0 || tab > 3)
        return;
    const QString idNum = m_lists.selectedIdNum(tab);
    // On tab 2 the confinement belongs to sub-list J, so the patient's name is read from there and
    // not from list I.
    const QString patientName = tab == 2 ? m_lists.subListCell(0) : m_lists.cell(tab, 0);
    if (idNum.isEmpty())
        return;
    ui::BusyCursor busy;
    maincommands_impl::StatusClearer clear(*this);
    status(QStringLiteral("Gathering Data..."));
    db::Connection &cn = app::cn();
    const QString employee = app::session().EmployeeCode();
    QString claimUser = employee;
    // The new and case-rate formats work under the user who computed the claim, falling back to
    // the signed-in employee when none is recorded. The old format stays with the employee.
    if (format != 0) {
        claimUser = mdlMembers::GetComputationUser(idNum).trimmed();
        if (claimUser.isEmpty())
            claimUser = employee;
    }
    const bool numeric = values::isAllDigits(idNum.trimmed());
    // The New Format fills the claim user's charge work rows afresh before it prints; the bill
    // summary's Open runs that same fill (clear, then the in-patient or out-patient charges) for
    // the same number and user, so it is the one fill of every format.
    ClaimInfo &claim = ClaimInfo::instance();
    claim.BillSummary().Open(idNum, claimUser);
    // By default the number itself decides: "123" is all digits and gives kind 1, "123B" gives
    // kind 2.
    int kind = numeric ? 1 : 2;
    // The old format ignores the form of the number and goes by the list: kind 2 only on tab 3
    // with computed patient type 1, otherwise kind 1.
    if (format == 0)
        kind = tab == 3 && m_lists.computedPatientType() == 1 ? 2 : 1;
    // Has to follow Open with the same number and user, because Open fills the charge rows for
    // that pair. If it returns false, no report is requested and the panel is just emptied.
    if (claim.BillSummary().Compute(idNum, claimUser, kind)) {
        status(QStringLiteral("Generating Report"));
        const db::Recordset totals = cn.Call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum});
        // Without a row both amounts stay empty texts, and the report is still requested.
        const QString deduction = totals.RecordCount()
                                      ? maincommands_impl::amountText(totals.Fields(QStringLiteral("TotalSolvanta")))
                                      : QString();
        const QString pf =
            totals.RecordCount() ? maincommands_impl::amountText(totals.Fields(QStringLiteral("TotalPF"))) : QString();
        const mainQueries::HospNumAndRoom place = mainQueries::hospNumAndRoom(cn, idNum.trimmed());
        screens::Name viewer = screens::frmView;
        int report = format == 0 ? 8 : format == 1 ? 2 : 73;
        // Only the new format differs for client VTKR, which gets another viewer and report
        // number; formats 0 and 2 are the same for every client.
        if (format == 1 && app::isClient(QStringLiteral("VTKR"))) {
            viewer = screens::frmView2;
            report = 26;
        }
        screenRequests::open({viewer,
                              {{QStringLiteral("WhatReport"), report},
                               {QStringLiteral("UserID"), format == 0 ? employee : claimUser},
                               {QStringLiteral("IdNum"), idNum},
                               {QStringLiteral("PatientName"), patientName},
                               {QStringLiteral("TotalDeduction"), deduction},
                               {QStringLiteral("TotalPF"), pf},
                               {QStringLiteral("HospNum"), place.hospNum},
                               {QStringLiteral("RoomID"), place.roomId}},
                              true});
    }
    status(QString());
}

namespace maincommands_impl {

// What a Part V request (report 37) prints for one claim. The viewer keeps every value an
// earlier request gave it, so each request sends all of them, empty where it has none.
struct PartFive
{
    // The names differ from the viewer's properties: layout is sent as MedicType, option as Title
    // and capacity as OffCap. All are texts, the amounts included, so callers format them first.
    QString layout, option, idNum, deduction, professionalFee, signatory, capacity;
};

void requestPartFive(const PartFive &p)
{
    screenRequests::open({screens::frmView,
                          {{QStringLiteral("WhatReport"), 37},
                           {QStringLiteral("MedicType"), p.layout},
                           {QStringLiteral("Title"), p.option},
                           {QStringLiteral("IdNum"), p.idNum},
                           {QStringLiteral("TotalDeduction"), p.deduction},
                           {QStringLiteral("TotalPF"), p.professionalFee},
                           {QStringLiteral("Signatory"), p.signatory},
                           {QStringLiteral("OffCap"), p.capacity}},
                          true});
}

// The claim's total deduction and doctors' insurer fees as amount texts (empty for none).
std::pair<QString, QString> deductionAndFees(const QString &idNum)
{
    const db::Recordset totals = app::cn().Call(QStringLiteral("Medic_GetDeductionAndPF"), {idNum});
    // No row gives two empty texts, the same as two zero amounts, so callers cannot tell these
    // cases apart.
    if (!totals.RecordCount())
        return {};
    return {amountText(totals.Fields(QStringLiteral("TotalSolvanta"))),
            amountText(totals.Fields(QStringLiteral("TotalPF")))};
}

} // namespace maincommands_impl

void MainCommands::mnuPart4and5_Click()
{
    ClaimSignatory &signatory = ClaimInfo::instance().Signatory();
    // Works on the application-wide number, not on the selected row, so the result depends on
    // which command set it last.
    const QString current = app::run().CurrentIdNum;
    // Both amounts of the claim itself, never those an earlier request left in the viewer.
    const auto [deduction, fees] = maincommands_impl::deductionAndFees(current);
    maincommands_impl::requestPartFive(
        {QStringLiteral("5"), QString(), current, deduction, fees, signatory.Name.toUpper(), signatory.Capacity});
}

void MainCommands::mnuPartVStandard_Click()
{
    const int tab = m_lists.currentTab();
    // On lists N and R the selected row replaces the application-wide number, and the change
    // outlasts this command. With nothing selected the number becomes empty and the command ends
    // below; other tabs use the number as it stands.
    if (tab == 3 || tab == 4)
        app::run().CurrentIdNum = m_lists.selectedIdNum(tab).trimmed();
    const QString current = app::run().CurrentIdNum;
    if (current.isEmpty())
        return;
    const QDate admission = values::parseDate(mdlMembers::GetAdmissionDate(current));
    // Without a readable admission date neither branch can be chosen, so the command ends without
    // a message.
    if (!admission.isValid())
        return;
    // An admission on the implementation day already gets the blank form. That form carries no
    // patient data, and the hospital's setting only picks which screen prints it.
    if (admission >= app::hospital().FormsImplementationDate.date()) {
        ui::BusyCursor busy;
        status(QStringLiteral("Generating Blank Part 4 And 5..."));
        if (app::hospital().IsAllowSeparatePart45)
            screenRequests::open({screens::frmView2, {{QStringLiteral("WhatReport"), 3}}, true});
        else
            screenRequests::open({screens::modTemp_PrintBlankForm, {{QStringLiteral("Kind"), 4}}, true});
        status(QString());
        return;
    }
    if (app::isClient(maincommands_impl::ZURKA))
        return;
    // Only the deduction is taken from the totals; the fee is always sent as "0", and the
    // signatory fields go out empty.
    maincommands_impl::requestPartFive({QStringLiteral("2"), mainQueries::ptbFlag(app::cn(), current), current,
                                        maincommands_impl::deductionAndFees(current).first, QStringLiteral("0"),
                                        QString(), QString()});
}

void MainCommands::mnuPartVBlank_Click()
{
    if (maincommands_impl::serverDateOnOrAfterForms()) {
        screenRequests::open({screens::frmView2, {{QStringLiteral("WhatReport"), 3}}, true});
        return;
    }
    if (app::isClient(maincommands_impl::ZURKA))
        return;
    const QString current = app::run().CurrentIdNum;
    // Still sends the current number and its ptbFlag, but leaves the amounts and the signatory
    // empty.
    maincommands_impl::requestPartFive({QStringLiteral("3"), mainQueries::ptbFlag(app::cn(), current), current,
                                        QString(), QString(), QString(), QString()});
}

void MainCommands::claimForm3(bool maternity)
{
    // Always taken from list N, whichever tab is current, as are the name and date passed to the
    // older entry screen further down.
    const QString idNum = m_lists.cell(3, 1);
    if (!idNum.isEmpty()) {
        // From the implementation day on the form is a report, where ReportType separates
        // maternity (3) from the rest (4). Before it, the entry screen opens and is not told which
        // of the two was asked for.
        if (maincommands_impl::serverDateOnOrAfterForms())
            screenRequests::open({screens::frmView,
                                  {{QStringLiteral("WhatReport"), 64},
                                   {QStringLiteral("ReportType"), maternity ? 3 : 4},
                                   {QStringLiteral("IdNum"), idNum.trimmed()}},
                                  true});
        else
            openPlain(screens::frmClaimForm3, {{QStringLiteral("IdNum"), idNum.trimmed()},
                                               {QStringLiteral("PatientName"), m_lists.cell(3, 0).trimmed()},
                                               {QStringLiteral("DCRDate"), m_lists.cell(3, 3).trimmed()}});
    }
    // Runs even when no row was selected, and after a modal form only once that has closed. The
    // false disables the menu entry of the kind just used.
    if (m_hooks.claimForm3Entry)
        m_hooks.claimForm3Entry(maternity, false);
}

void MainCommands::mnuSOAComplete_Click()
{
    const QString idNum = m_lists.selectedIdNum(m_lists.currentTab());
    if (idNum.isEmpty())
        return;
    ui::BusyCursor busy;
    status(QStringLiteral("Generating Report"));
    screenRequests::open(
        {screens::frmView,
         {{QStringLiteral("WhatReport"), 21}, {QStringLiteral("ReportType"), 2}, {QStringLiteral("IdNum"), idNum}},
         true});
    status(QString());
}

void MainCommands::mnuPHIC_Click()
{
    const QString idNum = m_lists.selectedIdNum(m_lists.currentTab());
    if (idNum.isEmpty())
        return;
    // Requests the same report 58 as mnuSOAMaternity_Click, but not modally, and therefore without
    // a busy cursor or progress text.
    screenRequests::open(
        {screens::frmView, {{QStringLiteral("WhatReport"), 58}, {QStringLiteral("IdNum"), idNum}}, false});
}

void MainCommands::mnuSOAMaternity_Click()
{
    const QString idNum = m_lists.selectedIdNum(m_lists.currentTab());
    if (idNum.isEmpty())
        return;
    ui::BusyCursor busy;
    status(QStringLiteral("Generating Report"));
    screenRequests::open(
        {screens::frmView, {{QStringLiteral("WhatReport"), 58}, {QStringLiteral("IdNum"), idNum}}, true});
    status(QString());
}

void MainCommands::ShowChargesReport()
{
    const int tab = m_lists.currentTab();
    if (tab < 0 || tab > 3)
        return;
    const QString idNum = m_lists.selectedIdNum(tab);
    if (idNum.isEmpty())
        return;
    ui::BusyCursor busy;
    maincommands_impl::StatusClearer clear(*this);
    db::Connection &cn = app::cn();
    const QString employee = app::session().EmployeeCode();
    status(QStringLiteral("Gathering Data..."));
    // The work rows belong to a number and an employee. Clearing them before the fill keeps rows
    // left by an earlier run from being counted again.
    cn.Call(QStringLiteral("Medic_ChargesClearTable"), {idNum, employee});
    // The form of the number picks the fill: all digits, such as "123", run the patient procedure,
    // and "123B" runs the OP one.
    cn.Call(values::isAllDigits(idNum.trimmed()) ? QStringLiteral("Medic_ChargesPatient")
                                                 : QStringLiteral("Medic_ChargesPatientOP"),
            {idNum, employee});
    status(QStringLiteral("Generating Report"));
    // Must stay modal: the rows the report reads are cleared right after this call returns. UserID
    // has to be the employee the rows were filled for.
    screenRequests::open(
        {screens::frmView,
         {{QStringLiteral("WhatReport"), 1}, {QStringLiteral("IdNum"), idNum}, {QStringLiteral("UserID"), employee}},
         true});
    status(QString());
    cn.Call(QStringLiteral("Medic_ChargesClearTable"), {idNum, employee});
}
