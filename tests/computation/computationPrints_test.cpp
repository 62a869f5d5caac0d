/*
 * Checks what the in-patient case-rate screen hands to other screens, stores for its tentative
 * print and shows in its benefits list. The screens it opens by name are replaced by handlers that
 * log each request and answer it at once, so a test clicks a button and then reads the log, the
 * grid or the tables. The slashing handler can also run a test's hook before it answers, which
 * imitates a user changing data while that screen is open. Hook and answer must therefore be set
 * before the click. Opening the screen through the helper empties the log, so what remains comes
 * from the test's own clicks.
 */
#include "computation/inpatient_case_rate/frmMedComputationACR.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/settings/installation.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "demoScreenTest.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <utility>
#include <vector>

namespace computation_prints_test {

// The computation's own uncomputed demo confinement (patient 201001).
const QString Fresh = QStringLiteral("2024001001");

// The screens this one opens by name, answered here by stand-ins that note each request.
const screens::Name Screens[] = {
    screens::frmView,     screens::frmDiagnosis,   screens::frmProcedures, screens::frmListOtherHospital,
    screens::frmSlashing, screens::frmSlashingNew, screens::frmNewSlashing};

// The handlers and the test bodies share the three fields at the end: the log of requests, the
// hook and the answer given back.
class ComputationPrints : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        computationtest::DemoScreenTest::SetUp();
        // A skip in the base set-up does not leave this function by itself, so the handlers would
        // otherwise be registered for a skipped test.
        if (IsSkipped())
            return;
        for (const screens::Name name : Screens)
            standIn(name);
    }
    void TearDown() override
    {
        // The handlers hold a pointer to this fixture, so they have to go before it is destroyed.
        for (const screens::Name name : Screens)
            screenRequests::unregisterScreen(name);
        computationtest::DemoScreenTest::TearDown();
    }
    void standIn(screens::Name name)
    {
        // The name is captured by copy because the handler outlives this call; the fixture is
        // captured by pointer, so each request sees the current hook and answer.
        screenRequests::registerScreen(name, [this, name](const screenRequests::Request &r) {
            requests.emplace_back(name.text(), r.properties);
            // Matches all three slashing screens by the common part of their names. The hook runs
            // before the result is returned, so its changes are already in the tables when the
            // computation screen carries on.
            if (name.text().contains(QLatin1String("Slashing")) && whileSlashing)
                whileSlashing();
            return screenRequests::Result{true, {{QStringLiteral("ViewingOnly"), viewingOnly}}};
        });
    }
    // Opens the confinement and then forgets any request made while opening, so tests can count
    // from zero. The admission number has to be set before the screen opens.
    frmMedComputationACR &openFresh()
    {
        frmMedComputationACR &f = ui::single<frmMedComputationACR>();
        f.setIdNum(Fresh);
        support::open(f);
        requests.clear();
        return f;
    }
    db::Recordset tentativeRows()
    {
        // The order by user puts ADMIN's row first and CLERK's second; the tests rely on this when
        // they step with MoveNext.
        return cn().Open(QStringLiteral("SELECT UserID, HospNum, ActualDrug, MedDrug, PatientDrug, MedOR, CaseType, "
                                        "RVS, RUV, MemberType, isMaximize FROM Solvanta.Medic_DumpActual "
                                        "WHERE IDNum = ? ORDER BY UserID"),
                         {Fresh});
    }

    // In order of arrival, so the last entry belongs to the latest click.
    std::vector<std::pair<QString, QVariantMap>> requests;
    std::function<void()> whileSlashing; // what the user does in the slashing screen
    bool viewingOnly = false;
};

// The tentative print stores the grid as it stands for this user, unsaved, and asks for report 44
// with the claim's totals and the patient's place.
TEST_P(ComputationPrints, tentative_part_3_and_4_keeps_one_row_per_user_and_asks_for_report_44)
{
    support::MessageScript boxes;
    // another user's tentative row of the same admission
    cn().Execute(
        QStringLiteral("INSERT INTO Solvanta.Medic_DumpActual (IDNum, UserID, MedDrug) VALUES (?, 'ADMIN', 1)"),
        {Fresh});
    frmMedComputationACR &f = openFresh();
    ui::GridEntry *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    // The two edited cells still add up to the drugs bill, 4000.00 + 1630.75 = 5630.75, and
    // nothing is saved before the print.
    g->setCellText(2, 2, QStringLiteral("4,000.00"));
    g->setCellText(2, 3, QStringLiteral("1,630.75"));
    g->setCellText(4, 2, QString()); // an empty cell is 0
    support::child<QPushButton>(f, QStringLiteral("cmdTentative"))->click();
    // The second click must replace the user's row, not add one: ADMIN's and CLERK's make two
    // rows, where a plain insert would leave three.
    support::child<QPushButton>(f, QStringLiteral("cmdTentative"))->click();

    db::Recordset r = tentativeRows();
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.text(QStringLiteral("UserID")), QStringLiteral("ADMIN"));
    r.MoveNext();
    EXPECT_EQ(r.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
    // Trimmed so that padding in the stored number does not matter.
    EXPECT_EQ(r.text(QStringLiteral("HospNum")).trimmed(), QStringLiteral("201001"));
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields(QStringLiteral("ActualDrug"))), 5630.75);
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields(QStringLiteral("MedDrug"))), 4000.0);
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields(QStringLiteral("PatientDrug"))), 1630.75);
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields(QStringLiteral("MedOR"))), 0.0);
    EXPECT_EQ(r.text(QStringLiteral("CaseType")), QStringLiteral("O"));

    // Each click asks for its own report even though the row is shared. The assertion also guards
    // back(), which is undefined on an empty vector.
    ASSERT_EQ(requests.size(), 2u);
    const QVariantMap &view = requests.back().second;
    EXPECT_EQ(requests.back().first, QStringLiteral("frmView"));
    EXPECT_EQ(view.value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(view.value(QStringLiteral("UserID")).toString(), QStringLiteral("CLERK"));
    EXPECT_EQ(view.value(QStringLiteral("IdNum")).toString(), Fresh);
    EXPECT_EQ(view.value(QStringLiteral("HospNum")).toString().trimmed(), QStringLiteral("201001"));
    EXPECT_EQ(view.value(QStringLiteral("PatientName")).toString(),
              support::child<QLabel>(f, QStringLiteral("lblPatInfo(0)"))->text());
    // Without this, an empty name would pass the comparison above whenever the label was empty
    // too.
    EXPECT_FALSE(view.value(QStringLiteral("PatientName")).toString().isEmpty());
}

// At TWZ the tentative row also carries the membership type and the Maximize flag, on this user's
// row only.
TEST_P(ComputationPrints, the_twz_marks_go_on_the_users_own_tentative_row)
{
    support::MessageScript boxes;
    // ADMIN's marks differ from what the click should write, 0 against 1 for isMaximize, so an
    // update that reached every user's row would show.
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpActual (IDNum, UserID, MemberType, isMaximize) "
                                "VALUES (?, 'ADMIN', '3', 0)"),
                 {Fresh});
    frmMedComputationACR &f = openFresh();
    // Set once the screen is already open, so the client code has to take effect at the click.
    app::run().ClientCode = QStringLiteral("TWZ");
    support::child<QCheckBox>(f, QStringLiteral("chkMaximize"))->setChecked(true);
    support::child<QPushButton>(f, QStringLiteral("cmdTentative"))->click();
    db::Recordset r = tentativeRows();
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.text(QStringLiteral("MemberType")), QStringLiteral("3"));
    EXPECT_EQ(db::toInt(r.Fields(QStringLiteral("isMaximize"))), 0);
    r.MoveNext();
    EXPECT_FALSE(r.text(QStringLiteral("MemberType")).isEmpty());
    // Accepts any membership type of the list, but neither a blank nor 0.
    EXPECT_NE(r.text(QStringLiteral("MemberType")), QStringLiteral("0"));
    EXPECT_EQ(db::toInt(r.Fields(QStringLiteral("isMaximize"))), 1);
}

// The side buttons open the confinement's dialogs by name, each for this admission.
TEST_P(ComputationPrints, side_buttons_open_the_confinement_dialogs_by_name)
{
    support::MessageScript boxes;
    frmMedComputationACR &f = openFresh();
    const struct
    {
        const char *button, *screen;
    } cases[] = {{"cmdDx", "frmDiagnosis"}, {"cmdOP", "frmProcedures"}, {"cmdlist", "frmListOtherHospital"}};
    for (const auto &c : cases) {
        // One open screen serves all the buttons, so the log is emptied for each; otherwise the
        // second button would find two requests.
        requests.clear();
        support::child<QPushButton>(f, QString::fromLatin1(c.button))->click();
        ASSERT_EQ(requests.size(), 1u) << c.button;
        EXPECT_EQ(requests.front().first, QString::fromLatin1(c.screen));
        EXPECT_EQ(requests.front().second.value(QStringLiteral("IdNum")).toString(), Fresh);
    }
}

// The charges print prepares the user's charge lines before the viewer reads them.
TEST_P(ComputationPrints, print_charges_prepares_the_users_charge_lines_for_report_1)
{
    support::MessageScript boxes;
    frmMedComputationACR &f = openFresh();
    support::child<QPushButton>(f, QStringLiteral("cmdCharges"))->click();
    // The log was emptied after opening, so this single request can only come from the click.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().second.value(QStringLiteral("WhatReport")).toInt(), 1);
    EXPECT_EQ(requests.front().second.value(QStringLiteral("UserID")).toString(), QStringLiteral("CLERK"));
}

// The calculator is the workstation's setting; a missing or failing one is said, not ignored.
TEST_P(ComputationPrints, the_calculator_runs_the_workstations_program_or_says_why_not)
{
    const struct
    {
        // A null message means that no box may appear, as for a program that starts. The failure
        // message repeats the path that was tried.
        const char *program, *message;
    } cases[] = {{"", "No calculator is set for this workstation."},
                 {"/nonexistent/solvanta-calculator", "The calculator (/nonexistent/solvanta-calculator) could not be "
                                                      "started."},
                 {"/bin/true", nullptr}};
    for (const auto &c : cases) {
        support::MessageScript boxes;
        // Works on a copy and changes the calculator alone, so the workstation's other settings
        // keep their values.
        platform::InstallationSettings settings = app::installation();
        settings.calculator = QString::fromLatin1(c.program);
        app::setInstallation(settings);
        frmMedComputationACR &f = openFresh();
        // Drops whatever opening the screen may have said, leaving only the calculator's messages
        // to compare.
        boxes.clear();
        support::child<QPushButton>(f, QStringLiteral("cmdCalc"))->click();
        if (c.message)
            EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(c.message)}) << c.program;
        else
            EXPECT_EQ(boxes.shownCount(), 0) << c.program;
    }
}

// The slashing hand-off opens the screen of the hospital's setting with the confinement, case and
// type, after clearing the work rows the setting asks for when "&Refresh" is ticked, and reads the
// Actual column again when it closes, unless it only showed another user's slashing.
TEST_P(ComputationPrints, slashing_opens_the_settings_screen_and_reads_the_actual_column_back)
{
    const struct
    {
        const char *form, *screen;
        bool viewingOnly;
        int rowsLeft; // of the three work rows, one of them the pharmacy's, after a ticked Refresh
        // Slashing takes 1,380.00 off 5,630.75, leaving 4,250.75. The answer ViewingOnly is given
        // in the first and last cases, but only form "1" then keeps the old figure; form "2" reads
        // the column again all the same.
        const char *drugsAfter;
    } cases[] = {{"2", "frmSlashingNew", true, 1, "4,250.75"},
                 {"3", "frmNewSlashing", false, 3, "4,250.75"},
                 {"1", "frmSlashing", false, 0, "4,250.75"},
                 {"1", "frmSlashing", true, 0, "5,630.75"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        support::MessageScript boxes;
        app::hospital().isAllowSlashing = true;
        // Both hospital settings are in place before the screen opens.
        app::hospital().SlashingForm = QString::fromLatin1(c.form);
        frmMedComputationACR &f = openFresh();
        ui::GridEntry *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
        // Each turn must start from the full bill, although the turn before lowered the stored
        // drugs amount; opening has to have prepared it afresh.
        ASSERT_EQ(g->cellText(2, 4), QStringLiteral("5,630.75"));
        // Removes what an earlier turn left, such as the three rows form "3" keeps, so each count
        // starts from exactly three.
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?"), {Fresh});
        for (const char *location : {"LB", "20", "OR"})
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                                        "LocationID, Amount) VALUES (?, 'ADMIN', 'X', 'LB', ?, 1)"),
                         {Fresh, QString::fromLatin1(location)});
        support::child<QCheckBox>(f, QStringLiteral("chkRecompute"))->setChecked(true);
        // in the slashing screen the user slashes the IV fluids (1,380.00)
        whileSlashing = [this] {
            // Changes only CLERK's drugs total, which is the row the grid should read back once
            // the slashing screen has answered.
            cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedTempActual SET MedAmount = 4250.75 WHERE IDNum = ? AND "
                                        "UserID = 'CLERK' AND Category = '2'"),
                         {Fresh});
        };
        // Has to be set before the click, because the handler reads it while answering.
        viewingOnly = c.viewingOnly;
        support::child<QPushButton>(f, QStringLiteral("cmdSlashing"))->click();

        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests.front().first, QString::fromLatin1(c.screen));
        const QVariantMap &p = requests.front().second;
        EXPECT_EQ(p.value(QStringLiteral("IdNum")).toString(), Fresh);
        EXPECT_EQ(p.value(QStringLiteral("CaseType")).toString(), QStringLiteral("O"));
        EXPECT_EQ(p.value(QStringLiteral("PatientType")).toString(), QStringLiteral("INPATIENT"));
        EXPECT_NE(p.value(QStringLiteral("MedType")).toString(), QStringLiteral("0"));
        // Both sides are compared as QObject pointers, the type the property is read back as.
        EXPECT_EQ(p.value(QStringLiteral("Opener")).value<QObject *>(), static_cast<QObject *>(&f));
        // Only form "2" is given a department. For the others a missing property and an empty one
        // both read as an empty string.
        EXPECT_EQ(p.value(QStringLiteral("Department")).toString(),
                  QString::fromLatin1(c.form) == QLatin1String("2") ? QStringLiteral("BILLING") : QString());
        // The rows were written as ADMIN's while CLERK is working, so the clearing is not limited
        // to the user's own rows.
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpCompensable"), QStringLiteral("IDNum = ?"), {Fresh}),
                  c.rowsLeft);
        EXPECT_EQ(g->cellText(2, 4), QString::fromLatin1(c.drugsAfter));
        // Ends this turn's screen so that the next one opens its own; f and g must not be used
        // past this point.
        ui::releaseScreens();
        // Keeps this turn's change from being repeated by a later request.
        whileSlashing = nullptr;
    }
}

// The benefits list: the patient's earlier computed confinements of the year or of the 90 days
// before, latest first, behind the 90-day notice's "Details".
TEST_P(ComputationPrints, the_benefits_list_shows_the_earlier_computed_confinements)
{
    // patient 201002: computed in March (2024001005) and June (2024001002), admitted again in August
    const struct
    {
        // Only stays before the given one count: August lists June and March, June lists March,
        // and March lists nothing although two later stays exist.
        const char *idNum;
        QStringList confinements;
    } cases[] = {{"2024001004", {QStringLiteral("2024001002"), QStringLiteral("2024001005")}},
                 {"2024001002", {QStringLiteral("2024001005")}},
                 {"2024001005", {}}};
    for (const auto &c : cases) {
        const db::Recordset r = cn().Call(QStringLiteral("Medic_GetBenefitsList"),
                                          {QStringLiteral("201002"), QString::fromLatin1(c.idNum)});
        QStringList got;
        for (int i = 0; i < r.rowCount(); ++i)
            got << db::Recordset::toText(r.value(i, 0));
        // Lists compare element by element, so this checks the order as well as the content.
        EXPECT_EQ(got, c.confinements) << c.idNum;
        // Holds for the March confinement too, where the result has columns but no rows.
        EXPECT_EQ(r.fieldCount(), 7);
    }
    const db::Recordset june =
        cn().Call(QStringLiteral("Medic_GetBenefitsList"), {QStringLiteral("201002"), QStringLiteral("2024001004")});
    // Row 0 is the June stay because the latest comes first; its dates arrive as one ready-made
    // text.
    EXPECT_EQ(db::Recordset::toText(june.value(0, 1)), QStringLiteral("06/10/2024 - 06/14/2024"));
    EXPECT_EQ(db::toInt(june.value(0, 6)), 4);

    support::MessageScript boxes;
    frmMedComputationACR &f = ui::single<frmMedComputationACR>();
    f.setIdNum(QStringLiteral("2024001004"));
    support::open(f);
    auto *panel = support::child<QWidget>(f, QStringLiteral("fraBenefitsLeft"));
    auto *details = support::child<QPushButton>(f, QStringLiteral("cmdDetails"));
    // The panel starts hidden and "Details" toggles it: shown, hidden, shown again. A widget
    // counts as visible only while its window is shown, so the screen must be open for these
    // checks.
    EXPECT_FALSE(panel->isVisible());
    details->click();
    EXPECT_TRUE(panel->isVisible());
    details->click();
    EXPECT_FALSE(panel->isVisible());
    details->click();
    support::child<QPushButton>(f, QStringLiteral("cmdBenefitsExit"))->click();
    EXPECT_FALSE(panel->isVisible());
    // A second exit must leave the panel hidden, which tells this button apart from a toggle;
    // click() also works on a button that is not visible.
    support::child<QPushButton>(f, QStringLiteral("cmdBenefitsExit"))->click();
    EXPECT_FALSE(panel->isVisible());
}

// Repeats the whole suite for each backend, so the stored procedures and tables behind the screen
// are exercised on every one in the list.
INSTANTIATE_TEST_SUITE_P(Backends, ComputationPrints, support::backends(), support::backendName);

} // namespace computation_prints_test
