#include "computation/outpatient_earliest/frmMedComputationOP.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/outpatient_earliest/earliestVisitRules.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "demoScreenTest.h"
#include "screenChecks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace outpatient_earliest_test {

// The screen's own demo visits: 2008022001B is not computed (registered before 1 April 2009),
// 2008022003B holds a stored cataract computation, 2008022004B one under case "I" with its doctors.
const QString Fresh = QStringLiteral("2008022001B");
const QString Cataract = QStringLiteral("2008022003B");
const QString CaseI = QStringLiteral("2008022004B");

class EarliestOutPatientComputation : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        computationtest::DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
        mdlMembers::LoadHospitalSettings(); // the demo hospital: slashing on (form "1"), PCF 40.00
        modTemp::LoadPCF();
        // the viewer and the slashing screen stand in as records of what was asked of them
        for (const screens::Name screen : {screens::frmView, screens::frmSlashing})
            screenRequests::registerScreen(screen, [this](const screenRequests::Request &r) {
                requests.push_back(r);
                return screenRequests::Result{true, {}};
            });
    }
    void TearDown() override
    {
        for (const screens::Name screen : {screens::frmView, screens::frmSlashing})
            screenRequests::unregisterScreen(screen);
        computationtest::DemoScreenTest::TearDown();
    }
    frmMedComputationOP &openOn(const QString &idNum)
    {
        frmMedComputationOP &f = ui::single<frmMedComputationOP>();
        f.setIdNum(idNum);
        support::open(f);
        return f;
    }
    static ui::GridEntry *grid(frmMedComputationOP &f)
    {
        return support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    }
    static QRadioButton *option(frmMedComputationOP &f, const char *name)
    {
        return support::child<QRadioButton>(f, QString::fromLatin1(name));
    }
    QVariant stored(const char *column, const QString &idNum)
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QString::fromLatin1(column)),
            {idNum});
    }
    double doctorFee(const QString &idNum, const char *role)
    {
        return db()
            .scalar(QStringLiteral("SELECT SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocType = ?"),
                    {idNum, QString::fromLatin1(role)})
            .toDouble();
    }
    std::vector<screenRequests::Request> requests;
    support::StatusLine statusLine; // the screen writes its progress there
};

TEST_P(EarliestOutPatientComputation, computes_a_visit_under_the_earliest_tables_and_saves_it)
{
    support::MessageScript boxes;
    frmMedComputationOP &f = openOn(Fresh);
    ui::GridEntry *g = grid(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Automatic Computation (Out-Patient)"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblPatInfo(1)"))->text(),
              QStringLiteral("SAN PABLO MILLS CORPORATION"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblPatInfo(3)"))->text(), QStringLiteral("03/16/2009"));
    // the bill was computed and no case is stored: no case option is chosen
    for (const char *o : {"optOrdinary", "optIntensive", "optCatastrophic", "optD"})
        EXPECT_FALSE(option(f, o)->isChecked()) << o;
    EXPECT_EQ(g->cellText(1, 1), QStringLiteral("2020.75"));
    EXPECT_EQ(g->cellText(2, 4), QStringLiteral("1,270.00"));
    EXPECT_EQ(g->cellText(4, 4), QStringLiteral("7703.25"));

    // case A of type 1: drugs 2,700.00, others 1,600.00, O.R. the list's first item 1,200.00; each capped at
    // the claimable amount, written without its grouping
    option(f, "optOrdinary")->setChecked(true);
    const char *expected[][3] = {
        {"2020.75", "0.00", "2,020.75"}, {"1270.00", "0.00", "1,270.00"}, {"1200.00", "3212.50", "4,412.50"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 4; ++c)
            EXPECT_EQ(g->cellText(r, c), QString::fromLatin1(expected[r - 1][c - 2])) << "row " << r << " col " << c;
    EXPECT_EQ(g->cellText(4, 2), QStringLiteral("4490.75"));
    EXPECT_EQ(g->cellText(4, 3), QStringLiteral("3212.50"));
    // the automatic relative value 55 at 40.00 a unit: the surgeon 2,200.00, the anaesthetist 660.00
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblAmt"))->text(), QStringLiteral("2,200.00"));

    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.SavedEntry());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("MedOR", Fresh).toDouble(), 1200.0);
    EXPECT_EQ(stored("PatientOR", Fresh).toDouble(), 3212.5);
    EXPECT_EQ(stored("ActualOthers", Fresh).toDouble(), 1270.0);
    EXPECT_EQ(stored("PatientKind", Fresh).toInt(), 2);
    // billing closed the bill on the day of the visit: the activation ticked "&Late Submission"
    EXPECT_TRUE(boxes.contains(QStringLiteral("Patient's bill was closed last 03/16/2009. Please make sure "
                                              "that LATE SUBMISSION option is checked.")))
        << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(stored("FilingCode", Fresh).toInt(), 2);
    EXPECT_EQ(stored("CaseType", Fresh).toString(), QStringLiteral("O"));
    EXPECT_EQ(stored("isCataract", Fresh).toInt(), 0);
    EXPECT_EQ(stored("RVS", Fresh).toString().trimmed(), QStringLiteral("66984"));
    EXPECT_EQ(doctorFee(Fresh, "S"), 2200.0);
    EXPECT_EQ(doctorFee(Fresh, "A"), 660.0);
    // slashing is on: the statement of account is saved for the hospital claim
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSOA"), QStringLiteral("IDNum = ?"), {Fresh}), 4);
}

TEST_P(EarliestOutPatientComputation, a_type_without_an_or_list_pays_no_or_whatever_the_relative_value)
{
    support::MessageScript boxes;
    cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTypeORCeiling WHERE Type = '1'"));
    frmMedComputationOP &f = openOn(Fresh);
    ASSERT_FALSE(support::child<QLabel>(f, QStringLiteral("lblRUV"))->text().trimmed().isEmpty());
    for (const char *o : {"optOrdinary", "optD"}) {
        option(f, o)->setChecked(true);
        EXPECT_EQ(grid(f)->cellText(3, 2), QStringLiteral("0.00")) << o;
        EXPECT_EQ(grid(f)->cellText(3, 3), QStringLiteral("4412.50")) << o;
    }
}

TEST_P(EarliestOutPatientComputation, a_stored_cataract_claim_opens_ready_to_save_without_slashing)
{
    support::MessageScript boxes;
    frmMedComputationOP &f = openOn(Cataract);
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optCataract(0)"))->isChecked());
    EXPECT_TRUE(support::child<QPushButton>(f, QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_TRUE(support::child<QPushButton>(f, QStringLiteral("cmdPrint34"))->isEnabled());
    EXPECT_FALSE(support::child<QPushButton>(f, QStringLiteral("cmdSlashing"))->isEnabled());
    // the stored amounts under the stored case, without a question
    EXPECT_TRUE(option(f, "optOrdinary")->isChecked());
    EXPECT_EQ(grid(f)->cellText(3, 2), QStringLiteral("1200.00"));
    EXPECT_EQ(boxes.shownCount(), 0) << boxes.texts().join(QStringLiteral(" | ")).toStdString();
    // "No" asks for slashing first
    support::child<QRadioButton>(f, QStringLiteral("optCataract(1)"))->setChecked(true);
    EXPECT_FALSE(support::child<QPushButton>(f, QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_TRUE(support::child<QPushButton>(f, QStringLiteral("cmdSlashing"))->isEnabled());
}

TEST_P(EarliestOutPatientComputation, hands_the_stored_case_to_slashing_when_no_case_is_chosen)
{
    support::MessageScript boxes;
    frmMedComputationOP &f = openOn(CaseI);
    EXPECT_TRUE(option(f, "optIntensive")->isChecked());
    EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optPTB(0)"))->isChecked()); // stored "N"
    EXPECT_EQ(grid(f)->cellText(3, 2), QStringLiteral("2400.00"));
    option(f, "optIntensive")->setChecked(false);
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdSlashing")));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].screen, screens::frmSlashing);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("CaseType")).toString(), QStringLiteral("I"));
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("PatientType")).toString(), QStringLiteral("OUTPATIENT"));
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("IdNum")).toString(), CaseI);
    // the read-back: the claimable totals of categories 2 to 4, and no cap without a case
    EXPECT_EQ(grid(f)->cellText(1, 4), QStringLiteral("2,020.75"));
    EXPECT_EQ(grid(f)->cellText(1, 2), QStringLiteral("2020.75"));
}

TEST_P(EarliestOutPatientComputation, a_second_opening_starts_without_the_previous_visits_case)
{
    support::MessageScript boxes;
    frmMedComputationOP &first = openOn(CaseI);
    EXPECT_EQ(first.savedCaseType(), QStringLiteral("I"));
    first.reject();
    frmMedComputationOP &f = openOn(Fresh);
    EXPECT_EQ(f.savedCaseType(), QString());
    EXPECT_FALSE(option(f, "optIntensive")->isChecked());
}

TEST_P(EarliestOutPatientComputation, the_statement_of_account_follows_the_slashing_form)
{
    support::MessageScript boxes;
    const auto slashedLine = [this] {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_Compensable (IDNum, Code, RevenueID, Position, Amount, "
                                    "PHICAmount, isCompensable, isDistribute) VALUES (?, 'PH-IVF', 'PH', '2', 380, 0, "
                                    "1, 0)"),
                     {Fresh});
    };
    struct Case
    {
        const char *form;
        int compensableLeft;
    };
    for (const Case c : {Case{"1", 0}, Case{"3", 1}}) {
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedSOA"));
        app::hospital().SlashingForm = QString::fromLatin1(c.form);
        frmMedComputationOP &f = openOn(Fresh);
        slashedLine();
        // a zero insurer total still has its statement of account
        for (int r = 1; r <= 3; ++r)
            grid(f)->setCellText(r, 2, QStringLiteral("0.00"));
        f.geCompute_TotalsRequested();
        ASSERT_TRUE(f.Save()) << c.form;
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedSOA"), QStringLiteral("IDNum = ?"), {Fresh}), 4) << c.form;
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_Compensable"),
                             QStringLiteral("IDNum = ? AND isCompensable = 1"), {Fresh}),
                  c.compensableLeft)
            << c.form;
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable"));
    }
}

TEST_P(EarliestOutPatientComputation, a_failing_doctor_write_rolls_the_save_back_and_keeps_the_screen_open)
{
    support::MessageScript boxes;
    frmMedComputationOP &f = openOn(Fresh);
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedActualDoctor"));
    EXPECT_ANY_THROW(f.Save());
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Fresh}), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedComputedLog"), QStringLiteral("IDNum = ?"), {Fresh}), 0);
    EXPECT_FALSE(f.SavedEntry());
    EXPECT_TRUE(f.isVisible());
}

TEST_P(EarliestOutPatientComputation, allocates_the_relative_value_to_the_first_surgeon_and_anaesthetist)
{
    support::MessageScript boxes;
    for (const char *clientCode : {"DEMO", "TWK"}) {
        app::run().ClientCode = QString::fromLatin1(clientCode);
        frmMedComputationOP &f = openOn(Fresh);
        ui::GridEntry *d = support::child<ui::GridEntry>(f, QStringLiteral("geDoctor"));
        d->setRows(4);
        const char *rows[][5] = {{"D002", "SURGEON", "", "", "S"},
                                 {"D006", "ANAESTHETIST", "0.00", "", "A"},
                                 {"D003", "SECOND SURGEON", "", "77.00", "S2"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 5; ++c)
                d->setCellText(r, c, QString::fromLatin1(rows[r - 1][c]));
        support::child<QLabel>(f, QStringLiteral("lblRUV"))->setText(QStringLiteral(" 25"));
        f.AllocateRvsFees();
        EXPECT_EQ(d->cellText(1, 3), QStringLiteral("1000.00")) << clientCode;
        EXPECT_EQ(d->cellText(2, 3), QStringLiteral("300.00")) << clientCode;
        EXPECT_EQ(d->cellText(3, 3), QStringLiteral("77.00")) << clientCode;
        f.reject();
    }
}

// The save goes through the out-patient screens' store: a cell that is no number stops it with a
// message before anything is written, the log line included, and the same grid corrected saves.
TEST_P(EarliestOutPatientComputation, an_amount_that_is_no_number_is_not_stored)
{
    support::MessageScript boxes;
    frmMedComputationOP &f = openOn(Fresh);
    grid(f)->setCellText(1, 2, QStringLiteral("1O00.00")); // a letter O typed for a zero
    const int before = boxes.shownCount();
    EXPECT_FALSE(f.Save());
    ASSERT_EQ(boxes.shownCount(), before + 1);
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("not a number"))) << boxes.lastText().toStdString();
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Fresh}), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedComputedLog"), QStringLiteral("IDNum = ?"), {Fresh}), 0);
    EXPECT_TRUE(f.isVisible());
    grid(f)->setCellText(1, 2, QStringLiteral("1000.00"));
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(stored("MedDrug", Fresh).toDouble(), 1000.0);
}

// The fee allocation reads a grouped actual fee whole: RUV 50 at the PCF of 40.00 is a share of
// 2000.00; a surgeon's actual fee of "2,500.00" is not below it, so the surgeon gets the share.
TEST_P(EarliestOutPatientComputation, the_fee_allocation_reads_grouped_actual_fees_whole)
{
    support::MessageScript boxes;
    frmMedComputationOP &f = openOn(Fresh);
    ui::GridEntry *d = support::child<ui::GridEntry>(f, QStringLiteral("geDoctor"));
    d->setRows(2);
    const char *row[] = {"D002", "SURGEON", "2,500.00", "", "S"};
    for (int c = 0; c < 5; ++c)
        d->setCellText(1, c, QString::fromLatin1(row[c]));
    support::child<QLabel>(f, QStringLiteral("lblRUV"))->setText(QStringLiteral(" 50"));
    f.AllocateRvsFees();
    EXPECT_EQ(d->cellText(1, 3), QStringLiteral("2000.00"));
}

// The earliest computation's save asks for no validation whatever the hospital's setting: it saves
// at once.
TEST_P(EarliestOutPatientComputation, the_save_asks_no_validation)
{
    support::MessageScript boxes;
    app::hospital().isAllowUserVerification = true;
    frmMedComputationOP &f = openOn(Fresh);
    support::ModalScript modal;
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(modal.shownCount(), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {Fresh}), 1);
}

// After a slashing change every TOTAL adds up its rows. The IV fluids (380.00) slashed, the Actual
// total is the bill less them, 7703.25 - 380.00 = 7323.25, and the insurer's and the patient's totals
// share the whole bill of 7703.25 between them.
TEST_P(EarliestOutPatientComputation, totals_add_up_their_rows_after_a_slashing_change)
{
    support::MessageScript boxes;
    app::hospital().SlashingForm = QStringLiteral("1");
    frmMedComputationOP &f = openOn(Fresh);
    option(f, "optOrdinary")->setChecked(true); // a case first: it lets the clerk slash
    computation_checks::SlashingStandIn slashing(cn(), Fresh, QStringLiteral("2"), 1640.75); // 2020.75 - 380.00
    computation_checks::expectTotalsAfterSlashing(f, 4, 7323.25, 7703.25);
}

// Every slashing screen of this screen is told that an earliest screen opened it, so that it writes its
// results back here: NewCircularPatient False.
TEST_P(EarliestOutPatientComputation, the_slashing_screen_is_told_to_write_back_into_this_screen)
{
    support::MessageScript boxes;
    frmMedComputationOP &f = openOn(CaseI);
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdSlashing")));
    ASSERT_EQ(requests.size(), 1u);
    ASSERT_TRUE(requests[0].properties.contains(QStringLiteral("NewCircularPatient")));
    EXPECT_FALSE(requests[0].properties.value(QStringLiteral("NewCircularPatient")).toBool());
}

// The code cell of a doctor with a specialization shows the code alone, without "Specialization Code: ",
// at 12 points; one without shows the message at 9 points; another column hides the strip.
TEST_P(EarliestOutPatientComputation, the_specialization_strip_shows_the_code_alone)
{
    support::MessageScript boxes;
    cn().Execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET PMCC = '1101' WHERE DoctorID = 'D002'"));
    cn().Execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET PMCC = NULL WHERE DoctorID = 'D006'"));
    frmMedComputationOP &f = openOn(Fresh);
    ui::GridEntry *d = support::child<ui::GridEntry>(f, QStringLiteral("geDoctor"));
    auto *strip = support::child<QFrame>(f, QStringLiteral("fraDocSpec"));
    auto *text = support::child<QLabel>(f, QStringLiteral("lblDocSpec"));
    ASSERT_EQ(d->cellText(1, 0).trimmed(), QStringLiteral("D002"));
    ASSERT_EQ(d->cellText(2, 0).trimmed(), QStringLiteral("D006"));
    d->setCol(1);
    d->setRow(1);
    d->setCol(0);
    EXPECT_FALSE(strip->isHidden());
    EXPECT_EQ(text->text(), QStringLiteral("1101"));
    EXPECT_EQ(text->font().pointSize(), 12);
    d->setRow(2);
    EXPECT_EQ(text->text(), QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!"));
    EXPECT_EQ(text->font().pointSize(), 9);
    d->setCol(1);
    EXPECT_TRUE(strip->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Backends, EarliestOutPatientComputation, support::backends(), support::backendName);

// The menu of a visit of this period: no cardiologist, every first-level refusal the same words, and
// each second member refused on the row that holds the first.
TEST(EarliestVisitRoles, decide_each_entry_as_the_visit_screen_does)
{
    const auto &menu = earliestVisit::roleMenu();
    QStringList names;
    for (const auto &e : menu)
        names << e.menuName;
    EXPECT_EQ(names, (QStringList{"mnuBlank", "mnuPhysician", "mnuSurgeon", "mnuAnes", "mnuPhysician2", "mnuSurgeon2",
                                  "mnuAnes2"}));
    const auto entry = [&](const char *code) {
        for (const auto &e : menu)
            if (e.code == QLatin1String(code))
                return e;
        return menu.front();
    };
    struct Case
    {
        const char *code;
        int row;
        QStringList roles;
        bool accepted;
        const char *refusal;
    };
    const Case cases[] = {
        {"P", 1, {"P", "", ""}, false, "This item is already tag!"},
        {"A", 1, {"A", "", ""}, false, "This item is already tag!"},
        {"A2", 0, {"A", "A", ""}, false, "Anesthesiologist is still available!"},
        {"A2", 1, {"A", "", ""}, true, ""},
        {"S2", 2, {"", "", ""}, false, "Surgeon is still available!"},
        {"", 0, {"S", "S", ""}, true, ""},
    };
    for (const Case &c : cases) {
        const doctorRoles::RoleDecision d = doctorRoles::decideRole(entry(c.code), c.row, c.roles);
        EXPECT_EQ(d.accepted, c.accepted) << c.code << " row " << c.row;
        EXPECT_EQ(d.refusal, QString::fromLatin1(c.refusal)) << c.code << " row " << c.row;
    }
}

} // namespace outpatient_earliest_test
