/*
 * Runs the main window's menu commands against a temporary database and compares the screen
 * requests, messages and status texts they produce. A command takes its claim from the selected
 * row of a list or from the run's current number, reads the claim's data, and asks screenRequests
 * for a screen with named properties. The fixture registers handlers that record these requests,
 * so no real screen opens. A test therefore first inserts rows, then chooses a tab and loads its
 * list, and calls the command last. Session, run state, ClaimInfo and the screen registry are
 * shared by the whole process, which is why the fixture sets them up anew for each test.
 */
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/pickedPatient.h"
#include "mainwindow/mainCommands.h"
#include "mainwindow/mainLists.h"
#include "mainwindow/screenRequests.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/ui/flexgrid.h"

#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records every screen a command opens; computation screens answer SavedEntry as told.
class Commands : public testing::Test
{
protected:
    // The order matters: the session and ClaimInfo need the connection, MainLists is built on tabs
    // that already exist, and MainCommands is given the finished lists.
    void SetUp() override
    {
        app::resetRun();
        // The two dates are the bounds at which commands change screens or forms. An admission of
        // 2011-09-01 gets the ACR entry screen, one of 2010-02-28 the old one.
        app::hospital().FormsImplementationDate = QDateTime(QDate(2010, 3, 1), QTime(0, 0));
        app::hospital().ACRFormsImplementationDate = QDateTime(QDate(2011, 9, 1), QTime(0, 0));
        app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), QStringLiteral("EMP1")));
        ClaimInfo::instance().Connect(db.cn());
        // Pages 0 to 4 carry the five lists, and the page index is also the list number passed to
        // LoadLists and list(). The tests' messages call page 1 list F, page 3 list N and page 4
        // list R.
        for (int k = 0; k < 5; ++k)
            tabs.addTab(new QWidget(&tabs), QString::number(k));
        lists = new MainLists(&tabs);
        lists->fillTypes({});
        // The first hook collects status texts, an empty one meaning the status was cleared. The
        // second adds two entries per call, for example MCP and off, so cf3 shows which entry was
        // switched and in what order. The third hook is left empty.
        commands = std::make_unique<MainCommands>(
            *lists,
            MainCommands::Hooks{[this](const QString &s) { statuses << s; },
                                [this](bool mcp, bool on) { cf3 << (mcp ? "MCP" : "NonMCP") << (on ? "on" : "off"); },
                                {}});
        // The print screen modTemp_PrintForm2 is left out on purpose of this list: the Form 2
        // tests register it themselves, and one of them needs it to be unavailable.
        for (const screens::Name name :
             {screens::frmEntryACR, screens::frmEntry, screens::frmOldEntry, screens::frmDirect,
              screens::frmPaymentList, screens::frmReason, screens::frmDeferredClaims, screens::frmMedComputation,
              screens::frmMedComputationNew, screens::frmMedComputationACR, screens::frmMedComputationOP,
              screens::frmMedComputationOPNew, screens::frmMedComputationOPACR, screens::frmForm1Entry,
              screens::frmView, screens::frmView2, screens::frmMaternity})
            screenRequests::registerScreen(name, [this](const screenRequests::Request &r) {
                // The request is copied, so its properties can be checked after the command has
                // returned. The answer reads saved at the moment of opening, which lets a test
                // change it between two commands.
                opened.push_back(r);
                return screenRequests::Result{true, {{QStringLiteral("SavedEntry"), saved}}};
            });
    }
    void TearDown() override
    {
        for (const screenRequests::Request &r : opened)
            screenRequests::unregisterScreen(r.screen);
        // The session was signed in through this fixture's connection, so it is dropped here,
        // while db still exists; the members are destroyed after TearDown.
        app::setSession(nullptr);
        app::resetRun();
    }

    void exec(const QString &sql, const QVariantList &args = {}) { db.cn().Execute(sql, args); }
    // An admission with its claim computed today.
    void computedAdmission(const QString &idNum, const QDate &admitted)
    {
        // The hospital number is the admission number with an H in front, H1001 for 1001, so each
        // admission gets its own patient and the two numbers can be told apart in results.
        exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName) VALUES (?, 'CRUZ')"),
             {QStringLiteral("H") + idNum});
        // The admission date is stored twice, here and in tbMedPatient. A test that changes one of
        // them leaves the other as it was.
        exec(QStringLiteral(
                 "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, RoomID) VALUES (?, ?, ?, 'W1')"),
             {idNum, QStringLiteral("H") + idNum, QDateTime(admitted, QTime(8, 0))});
        exec(QStringLiteral(
                 "INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, AdmDate) VALUES (?, ?, 'CRUZ', ?)"),
             {idNum, QStringLiteral("H") + idNum, QDateTime(admitted, QTime(8, 0))});
        // The claim is computed by COMP while the session belongs to EMP1, so a report's UserID
        // shows which of the two was taken. The amounts add up to 1000 + 234.50 = 1,234.50, the
        // total the report tests expect. DateComputed comes from the server clock, the same clock
        // the connection reports, so the claim counts as computed today.
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed, MedRoomBoard, "
                            "MedDrug) VALUES (?, ?, 'COMP', ?, 1000, 234.5)"),
             {idNum, QStringLiteral("H") + idNum, db.cn().serverNow()});
    }
    // Both steps are needed: setting the tab makes list N the one the commands read, and loading
    // it fills the rows and selects one.
    void showComputed()
    {
        tabs.setCurrentIndex(3);
        lists->LoadLists(3);
    }

    // Declared first and so destroyed last: the commands, the tabs and the recorded requests are
    // gone before the database is.
    support::TempDatabase db;
    support::MessageScript messages;
    support::ModalScript modals; // a real modal screen would wait for a user
    QTabWidget tabs;
    MainLists *lists = nullptr;
    // Declared after tabs, so the commands are destroyed before the widgets whose lists they refer
    // to.
    std::unique_ptr<MainCommands> commands;
    std::vector<screenRequests::Request> opened;
    bool saved = false;
    QStringList statuses, cf3;
};

TEST_F(Commands, data_entry_opens_the_entry_screen_of_the_admission_date)
{
    // Admitted on the very day of the ACR date, which shows that the bound itself already belongs
    // to the newer screen.
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    computedAdmission(QStringLiteral("1002"), QDate(2010, 2, 28));
    showComputed();
    commands->mnuSolvantaDataEntry_Click();
    // Row 0 is the header, so row 2 is the second claim, 1002.
    lists->list(3)->setRow(2);
    commands->mnuSolvantaDataEntry_Click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].screen, screens::frmEntryACR);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("IdNum")), QStringLiteral("1001"));
    EXPECT_EQ(opened[1].screen, screens::frmOldEntry);
    EXPECT_EQ(app::run().CurrentIdNum, QStringLiteral("1002"));
}

TEST_F(Commands, data_entry_without_admission_date_says_error_and_opens_nothing)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    // Only the admission's own date is emptied; the copy in tbMedPatient stays. The error thus
    // shows that the command does not fall back on that copy.
    exec(QStringLiteral("UPDATE Patient_Data.tbPatient SET AdmDate = NULL"));
    showComputed();
    commands->mnuSolvantaDataEntry_Click();
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("ERROR : ")));
}

TEST_F(Commands, direct_filing_on_list_r_starts_a_new_filing)
{
    // The list is not loaded and no row is selected, so the number NEW cannot come from a claim.
    tabs.setCurrentIndex(4);
    commands->mnuDirect_Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, screens::frmDirect);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("IdNum")), QStringLiteral("NEW"));
}

TEST_F(Commands, payment_entry_refuses_direct_filers_except_for_twz)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName) VALUES ('7D', 'CRUZ')"));
    tabs.setCurrentIndex(4);
    // The Direct Filer option has to be set before the load, since the load is what applies it;
    // the row 7D is then the selected one.
    lists->optPT[2]->setChecked(true);
    lists->LoadLists(4);
    commands->mnuPaymentEntry_Click();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(messages.lastText(), QStringLiteral("You can't post payments for direct filers."));
    // The client code is read at each call, so the same command on the same row now goes through
    // without rebuilding anything.
    app::run().ClientCode = QStringLiteral("TWZ");
    commands->mnuPaymentEntry_Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, screens::frmPaymentList);
}

TEST_F(Commands, a_saved_computation_takes_the_row_out_of_list_n)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    computedAdmission(QStringLiteral("1002"), QDate(2011, 9, 2));
    showComputed();
    saved = false;
    commands->mnuAutomaticComputation_Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].screen, screens::frmMedComputationACR);
    // Three rows are the header and two claims. After the saved run below, two remain: the header
    // and the claim that was not computed again.
    EXPECT_EQ(lists->list(3)->Rows(), 3) << "not saved: the list stays";
    saved = true;
    commands->mnuAutomaticComputation_Click();
    EXPECT_EQ(lists->list(3)->Rows(), 2);
}

TEST_F(Commands, reason_and_returned_claims_refuse_with_their_messages)
{
    // The row has no TransDate, which is why the returned-claims command further down answers that
    // the claim was not yet transmitted.
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName) VALUES ('7D', 'CRUZ')"));
    tabs.setCurrentIndex(4);
    lists->optPT[2]->setChecked(true);
    lists->LoadLists(4);
    commands->mnuReason_Click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("You can't post reason for direct filers."));
    commands->mnuRTHClaims_Click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Patient claim was not yet transmitted!"));
    EXPECT_TRUE(opened.empty());
    // List F was never loaded, so no number is selected there. The command then ends silently,
    // before the transmittal check that gave the message on list R.
    tabs.setCurrentIndex(1);
    messages.clear();
    commands->mnuRTHClaims_Click();
    EXPECT_EQ(messages.shownCount(), 0) << "nothing on list F";
}

TEST_F(Commands, form1_entry_sets_both_picked_numbers_and_opens_modeless)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    showComputed();
    commands->mnuForm1_Click();
    // The picked hospital number is expected to be the admission number too, not the H1001 stored
    // for the patient.
    EXPECT_EQ(pickedPatient::hospNum(), QStringLiteral("1001"));
    EXPECT_EQ(pickedPatient::idNum(), QStringLiteral("1001"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].modal);
}

TEST_F(Commands, parts_three_and_four_case_rate_format_requests_report_73_with_the_totals)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    // The bill holds 500 in ledger group 1, while the claim's own amounts make 1,234.50. The
    // differing figures show that TotalDeduction below comes from the computed claim and not from
    // the bill.
    exec(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, LGRP) VALUES ('RB', '1')"));
    exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', 'RB', 500)"));
    showComputed();
    commands->partsThreeAndFour(2);
    ASSERT_EQ(opened.size(), 1u);
    const screenRequests::Request &r = opened.back();
    EXPECT_EQ(r.screen, screens::frmView);
    EXPECT_EQ(r.properties.value(QStringLiteral("WhatReport")).toInt(), 73);
    // The user who computed the claim is sent, not EMP1, who is signed in.
    EXPECT_EQ(r.properties.value(QStringLiteral("UserID")), QStringLiteral("COMP"));
    EXPECT_EQ(r.properties.value(QStringLiteral("TotalDeduction")), QStringLiteral("1,234.50"));
    EXPECT_EQ(r.properties.value(QStringLiteral("TotalPF")), QString()) << "0 goes as empty text";
    EXPECT_EQ(r.properties.value(QStringLiteral("RoomID")), QStringLiteral("W1"));
}

// "&New Format" (also toolbar button 10) fills the claim user's charge work rows once, through
// the bill summary, and prints from them.
TEST_F(Commands, new_format_fills_the_charge_work_rows_once)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    exec(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, LGRP) VALUES ('RB', '1')"));
    exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('1001', 'RB', 500)"));
    showComputed();
    QStringList calls;
    // A copy of the registry is changed, so the procedures the connection started with stay as
    // they are for the restore at the end.
    db::ProcedureRegistry counting = *db.cn().procedures();
    for (const char *name : {"Medic_CreateTempTable", "Medic_AutoComputeCharges", "Medic_AutoComputeChargesOP"}) {
        const QString n = QString::fromLatin1(name);
        // The real procedure is looked up before the counting one is added under the same name,
        // and is captured by value. A later lookup would find the counting one, which would then
        // call itself.
        const db::Procedure real = counting.find(n);
        counting.add(n, [&calls, n, real](db::Connection &cn, const db::ProcArgs &a) {
            calls << n;
            return real(cn, a);
        });
    }
    // Puts the old registry back when the test ends, also when an ASSERT returns early. It is
    // declared after counting and so runs before counting is destroyed; the connection never keeps
    // a pointer to a dead registry.
    struct Restore
    {
        db::Connection &cn;
        const db::ProcedureRegistry *registry;
        ~Restore() { cn.setProcedures(registry); }
    } restore{db.cn(), db.cn().procedures()};
    db.cn().setProcedures(&counting);

    commands->partsThreeAndFour(1);

    // The complete list is compared, so a second fill, another order or a call of the OP procedure
    // for this admission would fail here.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Medic_CreateTempTable"), QStringLiteral("Medic_AutoComputeCharges")}))
        << "one fill of an admission's charges";
    // Room and board (ledger group 1) is the bill's one line of 500.00; nothing is slashed, so
    // all 500.00 is claimable.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MedAmount FROM Solvanta.tbMedTempActual WHERE IDNum = '1001' AND "
                                       "UserID = 'COMP' AND Category = '1'"))
                  .toDouble(),
              500.0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("UserID")), QStringLiteral("COMP"));
}

TEST_F(Commands, parts_three_and_four_do_nothing_on_list_r)
{
    tabs.setCurrentIndex(4);
    // Neither command gets a claim from list R, so both return before a request is made.
    commands->partsThreeAndFour(1);
    commands->ShowChargesReport();
    EXPECT_TRUE(opened.empty());
}

TEST_F(Commands, soa_complete_requests_report_21_variant_2_with_progress)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    showComputed();
    // Texts from loading the list are dropped, so the comparison below covers the command alone:
    // one text at the start and an empty one to clear it.
    statuses.clear();
    commands->mnuSOAComplete_Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("WhatReport")).toInt(), 21);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("ReportType")).toInt(), 2);
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Generating Report"), QString()}));
    commands->mnuPHIC_Click();
    EXPECT_FALSE(opened.back().modal) << "PHIC Summary leaves the viewer beside the window";
}

TEST_F(Commands, claim_form_3_reads_list_n_whatever_the_tab_and_disables_its_entry)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    showComputed();
    tabs.setCurrentIndex(0);
    // The server date is set past both form dates, so the choice of form does not depend on the
    // day the test runs.
    app::run().ServerDate = QDateTime(QDate(2012, 1, 1), QTime(0, 0));
    commands->claimForm3(true);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("WhatReport")).toInt(), 64);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("ReportType")).toInt(), 3);
    // Exactly one pair is expected: the MCP entry is switched off, the NonMCP entry is not
    // touched, and nothing is switched on again.
    EXPECT_EQ(cf3, (QStringList{QStringLiteral("MCP"), QStringLiteral("off")}));
}

TEST_F(Commands, part_v_standard_on_list_n_sets_the_current_number)
{
    // Admitted before the forms date of 2010-03-01, which is the condition the ZURKA case at the
    // end depends on.
    computedAdmission(QStringLiteral("1001"), QDate(2009, 1, 1));
    showComputed();
    commands->mnuPartVStandard_Click();
    EXPECT_EQ(app::run().CurrentIdNum, QStringLiteral("1001"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("MedicType")), QStringLiteral("2"));
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("Title")), QStringLiteral("Y"));
    app::run().ClientCode = QStringLiteral("ZURKA");
    commands->mnuPartVStandard_Click();
    // The count stays at the one request from before the client code changed.
    EXPECT_EQ(opened.size(), 1u) << "ZURKA prints nothing for an admission before the forms date";
}

TEST_F(Commands, part_4_and_5_prints_no_amount_left_by_an_earlier_claim)
{
    // The number is set although no claim with it is stored, so there are no amounts to find and
    // the command has to send empty ones.
    app::run().CurrentIdNum = QStringLiteral("1001");
    commands->mnuPart4and5_Click();
    ASSERT_EQ(opened.size(), 1u);
    const screenRequests::Request &r = opened.back();
    EXPECT_EQ(r.properties.value(QStringLiteral("MedicType")), QStringLiteral("5"));
    EXPECT_EQ(r.properties.value(QStringLiteral("IdNum")), QStringLiteral("1001"));
    // The viewer keeps every property it is not given: these three must be sent, and empty.
    for (const char *name : {"Title", "TotalPF", "TotalDeduction"}) {
        // The presence of the key is checked first, because value() gives an empty result for a
        // missing key as well and the next line alone would pass.
        ASSERT_TRUE(r.properties.contains(QString::fromLatin1(name))) << name;
        EXPECT_EQ(r.properties.value(QString::fromLatin1(name)).toString(), QString()) << name;
    }
}

TEST_F(Commands, every_part_v_request_sends_its_own_claims_amounts_and_clears_the_rest)
{
    // 1001: hospital shares 1,000 + 234.50 = 1,234.50; doctors' insurer fees 300 + 200 = 500.
    // 1002: 1,000 + 234.50 and no doctor.
    computedAdmission(QStringLiteral("1001"), QDate(2009, 1, 1));
    // The second claim differs from the first in number, fees and, after the update below, total,
    // so a value carried over from the first request would show.
    computedAdmission(QStringLiteral("1002"), QDate(2009, 2, 1));
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, SolvantaPF) VALUES ('1001', 'D1', 300), "
                        "('1001', 'D2', 200)"));
    // Makes the total of 1002 come to 1,734.50. Without it both claims would total 1,234.50 and a
    // stale amount would go unnoticed.
    exec(QStringLiteral("UPDATE Solvanta.tbMedActual SET MedOthers = 500 WHERE IDNum = '1002'"));
    // Reads from the latest request at the time of the call. A property that was not sent reads as
    // empty too, so the blank form's check below also uses contains.
    const auto sent = [this](const char *name) {
        return opened.back().properties.value(QLatin1String(name)).toString();
    };
    app::run().CurrentIdNum = QStringLiteral("1001");
    commands->mnuPart4and5_Click();
    EXPECT_EQ(sent("TotalDeduction"), QStringLiteral("1,234.50"));
    EXPECT_EQ(sent("TotalPF"), QStringLiteral("500.00"));
    // Standard Format of the other claim (1,000 + 234.50 + 500 others), no fee, no signatory.
    app::run().CurrentIdNum = QStringLiteral("1002");
    // Away from list N the number comes from the run's current number, here 1002.
    tabs.setCurrentIndex(0);
    commands->mnuPartVStandard_Click();
    EXPECT_EQ(sent("IdNum"), QStringLiteral("1002"));
    EXPECT_EQ(sent("TotalDeduction"), QStringLiteral("1,734.50"));
    // A claim without doctors sends the text 0 here, whereas the blank form further down sends an
    // empty text for the same property.
    EXPECT_EQ(sent("TotalPF"), QStringLiteral("0"));
    EXPECT_EQ(sent("Signatory"), QString());
    EXPECT_EQ(sent("OffCap"), QString());
    // A fixed date before the forms date, so the blank form is not chosen by today's date.
    app::run().ServerDate = QDateTime(QDate(2009, 6, 1), QTime(9, 0));
    commands->mnuPartVBlank_Click();
    EXPECT_EQ(sent("MedicType"), QStringLiteral("3"));
    for (const char *name : {"TotalDeduction", "TotalPF", "Signatory", "OffCap"}) {
        ASSERT_TRUE(opened.back().properties.contains(QLatin1String(name))) << name;
        EXPECT_EQ(sent(name), QString()) << name;
    }
}

TEST_F(Commands, claim_form_2_pads_the_final_diagnoses_prints_and_records_the_print)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES "
                        "('1001', 1, 'DENGUE'), ('1001', 2, 'ANEMIA')"));
    // The start value -1 can be told from a count of 0, so the check below also proves that the
    // print handler ran.
    int diagnosesAtPrint = -1;
    screenRequests::Request print;
    // The handler counts the diagnoses while the print is running, since that is the state the
    // form is printed from. Two are stored, and the list must have been filled up to 5 by then.
    screenRequests::registerScreen(screens::modTemp_PrintForm2, [&](const screenRequests::Request &r) {
        print = r;
        diagnosesAtPrint = ClaimInfo::instance().Diagnosis().FinalList().Count();
        // The answer Printed is what leads to the one row in tbMedClaimPrintLog.
        return screenRequests::Result{true, {{QStringLiteral("Printed"), true}}};
    });
    tabs.setCurrentIndex(4);
    lists->LoadLists(4);
    ASSERT_EQ(lists->selectedIdNum(4), QStringLiteral("1001"));
    statuses.clear();
    commands->printForm2(4);
    // The handler captures this test's local variables by reference, so it is unregistered before
    // they go out of scope.
    screenRequests::unregisterScreen(screens::modTemp_PrintForm2);
    EXPECT_EQ(diagnosesAtPrint, 5);
    EXPECT_EQ(print.properties.value(QStringLiteral("Kind")).toInt(), 4);
    EXPECT_EQ(print.properties.value(QStringLiteral("IdNum")), QStringLiteral("1001"));
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Generating Form II (Pre-printed)..."), QString()}));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedClaimPrintLog"), QStringLiteral("IDNum = '1001'")), 1);
}

TEST_F(Commands, claim_form_2_records_no_print_unless_the_form_went_out)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    tabs.setCurrentIndex(4);
    lists->LoadLists(4);
    ASSERT_EQ(lists->selectedIdNum(4), QStringLiteral("1001"));
    // Hides the fixture's member of the same name, so the count starts at 0 for this test's own
    // messages.
    support::MessageScript messages;

    // Not built in this installation: said so, nothing recorded.
    ASSERT_FALSE(screenRequests::available(screens::modTemp_PrintForm2));
    commands->printForm2(4);
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_TRUE(messages.last().text.contains(QStringLiteral("not available"))) << messages.last().text.toStdString();

    // The printing ran but answered that nothing went out (cancelled, printer refused).
    for (const QVariantMap &answer : {QVariantMap{}, QVariantMap{{QStringLiteral("Printed"), false}}}) {
        screenRequests::registerScreen(screens::modTemp_PrintForm2, [&](const screenRequests::Request &) {
            return screenRequests::Result{true, answer};
        });
        commands->printForm2(4);
        screenRequests::unregisterScreen(screens::modTemp_PrintForm2);
    }
    // Still the one message from the unavailable form; a print that did not go out adds none.
    EXPECT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedClaimPrintLog")), 0);
    // The print is recorded in two places, the log and the claim's LastPrintedBy, and both must be
    // untouched.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedPatient WHERE LastPrintedBy IS NOT NULL")).toInt(),
        0);
    EXPECT_TRUE(statuses.isEmpty() || statuses.last().isEmpty());
}

TEST_F(Commands, claim_form_2_does_nothing_away_from_list_r)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    showComputed();
    // List N is current and has a selected claim, yet the command returns before it sets a status
    // text, so statuses stays empty.
    commands->printForm2(4);
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedClaimPrintLog")), 0);
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(Commands, standard_format_new_prints_kind_8_from_the_forms_date_on)
{
    computedAdmission(QStringLiteral("1001"), QDate(2011, 9, 1));
    QList<int> kinds;
    screenRequests::registerScreen(screens::modTemp_PrintForm2, [&](const screenRequests::Request &r) {
        kinds << r.properties.value(QStringLiteral("Kind")).toInt();
        // Without Printed in the answer nothing is recorded; here only the requested kind matters.
        return screenRequests::Result{true, {}};
    });
    tabs.setCurrentIndex(4);
    lists->LoadLists(4);
    // The comparison uses the server's date and time and includes the bound: exactly at the forms
    // date gives kind 8, one second earlier gives kind 3.
    app::run().ServerDate = app::hospital().FormsImplementationDate;
    commands->mnuSFNew_Click();
    app::run().ServerDate = app::hospital().FormsImplementationDate.addSecs(-1);
    commands->mnuSFNew_Click();
    screenRequests::unregisterScreen(screens::modTemp_PrintForm2);
    EXPECT_EQ(kinds, (QList<int>{8, 3}));
}

} // namespace
