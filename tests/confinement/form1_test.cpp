#include "fixture.h"

#include "support/rows.h"

#include "app/pickedPatient.h"
#include "app/startup.h"
#include "confinement/frmForm1Entry.h"
#include "confinement/otherHospitalRules.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using confinementTest::Screen;

class Form1 : public Screen
{
protected:
    void SetUp() override
    {
        Screen::SetUp();
        for (const app::ComponentConnect &connect : app::standardComponents())
            connect(db.cn());
        support::rows::add(db.cn(), support::rows::Patient{});
        support::rows::add(db.cn(), support::rows::Confinement{});
        exec(QStringLiteral("INSERT INTO Solvanta.tbAdmPHICTable (PHICCode, PHICDescription, Sequence) "
                            "VALUES ('Se', 'SELF-EMPLOYED', 1)"));
        pickedPatient::hospNum() = QStringLiteral("1001");
        pickedPatient::idNum() = QStringLiteral("1001");
        support::open(form);
    }
    void TearDown() override
    {
        form.close();
        pickedPatient::hospNum().clear();
        pickedPatient::idNum().clear();
        Screen::TearDown();
    }
    QLineEdit *text(const char *name) { return support::child<QLineEdit>(form, QString::fromLatin1(name)); }
    void typeMember(const QString &number)
    {
        text("txtMemNumber")->setText(number);
        text("txtMember(12)")->setText(QStringLiteral("DELA CRUZ"));
        text("txtMember(5)")->setText(QStringLiteral("MARIA"));
        text("txtEmplrNumber")->setText(QStringLiteral("E9"));
        text("txtMember(14)")->setText(QStringLiteral("O'HARA TRADING"));
    }
    void saveButton() { support::click(support::child<QPushButton>(form, QStringLiteral("cmdCheckMDR"))); }

    frmForm1Entry form;
};

TEST_F(Form1, opening_loads_the_picked_patient_and_a_self_member_from_the_patient)
{
    EXPECT_EQ(text("txtPatInfo(0)")->text(), QStringLiteral("1001"));
    EXPECT_EQ(text("txtMember(7)")->text(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_TRUE(support::child<QGroupBox>(form, QStringLiteral("fraMember"))->isEnabled());
    // No Form 1 stored: the member stays empty until SELF is chosen.
    EXPECT_TRUE(text("txtMemNumber")->text().isEmpty());
    support::click(support::child<QRadioButton>(form, QStringLiteral("optRelative(0)")));
    EXPECT_EQ(text("txtMember(12)")->text(), QStringLiteral("DELA CRUZ"));
    support::click(support::child<QRadioButton>(form, QStringLiteral("optRelative(2)")));
    EXPECT_TRUE(text("txtMember(12)")->text().isEmpty());
}

TEST_F(Form1, save_for_twk_stamps_the_quality_objective_first_and_writes_the_whole_form)
{
    app::run().ClientCode = QStringLiteral("TWK");
    typeMember(QStringLiteral(" 12-345 "));
    support::click(support::child<QRadioButton>(form, QStringLiteral("optRelative(1)")));
    saveButton();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT MemberNumber FROM Solvanta.tbMedForm1 WHERE IDNum = '1001'")).toString(),
              QStringLiteral("12-345"));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT Form1User FROM Solvanta.tbQualityObjective WHERE IDNum = '1001'")).isValid(),
        true);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT EmployerName FROM Solvanta.tbMedEmployer WHERE EmployerNum = 'E9'"))
                  .toString(),
              QStringLiteral("O'HARA TRADING"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Relationship FROM Solvanta.tbMedRelationship WHERE IDNum = '1001'"))
                  .toString(),
              QStringLiteral("S"));
    EXPECT_FALSE(form.isVisible()); // without the online check the screen closes
}

TEST_F(Form1, a_failing_step_rolls_the_whole_save_back_and_shows_why)
{
    app::run().ClientCode = QStringLiteral("TWK");
    typeMember(QStringLiteral("12-345"));
    exec(QStringLiteral("CREATE TRIGGER noRelationship BEFORE INSERT ON tbMedRelationship "
                        "BEGIN SELECT RAISE(ABORT, 'relationship refused'); END"));
    saveButton();
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("relationship refused")));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedForm1")), 0);
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbQualityObjective")), 0);
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedMember"), QStringLiteral("MemberNumber = '12-345'")), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Form1, a_member_number_of_blanks_stops_the_save)
{
    typeMember(QStringLiteral("   "));
    saveButton();
    EXPECT_EQ(messages.shownCount(), 0);
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedForm1")), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Form1, refresh_deletes_the_form_only_when_confirmed)
{
    typeMember(QStringLiteral("12-345"));
    app::hospital().ActivatePhase1 = true; // the save keeps the screen open
    saveButton();
    ASSERT_EQ(db.count(QStringLiteral("Solvanta.tbMedForm1")), 1);
    messages.answer(ui::Answer::No);
    support::click(support::child<QPushButton>(form, QStringLiteral("btnRefresh")));
    EXPECT_EQ(messages.last().title, QStringLiteral("WARNING"));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedForm1")), 1);
    messages.answer(ui::Answer::Yes);
    support::click(support::child<QPushButton>(form, QStringLiteral("btnRefresh")));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedForm1")), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form1, the_online_check_always_leaves_its_waiting_state)
{
    typeMember(QStringLiteral("12/345-6"));
    app::hospital().ActivatePhase1 = true;
    saveButton();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(support::child<QGroupBox>(form, QStringLiteral("fraWait"))->isVisible());
    EXPECT_TRUE(support::child<QPushButton>(form, QStringLiteral("cmdCheckMDR"))->isEnabled());
    QString number = QStringLiteral("12/345-6/7");
    frmForm1Entry::ReplaceString(number, QStringLiteral("/"), QString());
    EXPECT_EQ(number, QStringLiteral("12345-67"));
}

TEST_F(Form1, admitting_type_codes_are_found_in_any_case_and_stored_upper_case)
{
    text("txtMedCode")->setText(QStringLiteral("se"));
    EXPECT_EQ(text("txtMedDescription")->text(), QStringLiteral("SELF-EMPLOYED"));
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdUpdateSolvanta")));
    EXPECT_TRUE(messages.contains(QStringLiteral("Membership updated.")));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT Code FROM Solvanta.tbMedAdmSolvantaType WHERE IDNum = '1001'")).toString(),
        QStringLiteral("SE"));
    const db::Recordset stored = db.cn().Call(QStringLiteral("Medic_GetAdmSolvantaType"), {QStringLiteral("1001")});
    EXPECT_EQ(stored.text(QStringLiteral("Description")), QStringLiteral("SELF-EMPLOYED"));
    EXPECT_EQ(text("txtMedCode")->text(), QStringLiteral("SE"));
}

} // namespace

namespace {

TEST(OtherHospitalRules, periods_amounts_and_complete_rows)
{
    using namespace otherHospitalRules;
    EXPECT_TRUE(isValidPeriod(QStringLiteral("12/28/2010-01/03/2011")));
    EXPECT_FALSE(isValidPeriod(QStringLiteral("01/10/2011-01/05/2011")));
    EXPECT_FALSE(isValidPeriod(QStringLiteral("12/28/2010-01/0 /    ")));
    EXPECT_FALSE(isValidPeriod(EmptyPeriod));
    EXPECT_EQ(amountText(QStringLiteral("1,500.75")), QStringLiteral("1500.75"));
    EXPECT_EQ(amountText(QString()), QStringLiteral("0.00"));
    EXPECT_TRUE(completeRow(3, 3, false));
    EXPECT_TRUE(completeRow(2, 3, true));
    EXPECT_FALSE(completeRow(2, 3, false));
    EXPECT_FALSE(completeRow(4, 3, true));
}

TEST_F(Form1, deleting_a_stored_row_renumbers_the_rest_and_the_save_sends_them_in_order)
{
    for (int n = 1; n <= 4; ++n)
        exec(QStringLiteral("INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, "
                            "HospitalName, RoomAndBoard, Drugs, Others, ORFee) VALUES ('77-1', ?, "
                            "'01/01/2010-01/05/2010', ?, 100, 0, 0, 0)"),
             {n, QStringLiteral("HOSPITAL %1").arg(n)});
    typeMember(QStringLiteral("77-1"));
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("geList"));
    ASSERT_EQ(grid->Rows(), 5);
    EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("0")); // a missing fee loads as 0
    grid->setRow(2);
    grid->setCol(2);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("HOSPITAL 3"));
    EXPECT_EQ(grid->TextMatrix(2, 11), QStringLiteral("2"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT HospitalName FROM Solvanta.tbPHICOtherHospital WHERE OrderNum = 3"))
                  .toString(),
              QStringLiteral("HOSPITAL 4"));
    // A typed amount through the editor, then the save writes three rows under orders 1 to 3.
    support::child<QTabWidget>(form, QStringLiteral("tabForm1"))->setCurrentIndex(1);
    grid->setRow(3);
    grid->setCol(3);
    auto *editor = support::child<QLineEdit>(form, QStringLiteral("txtEntry"));
    ASSERT_TRUE(editor->isVisible());
    support::type(editor, QStringLiteral("1,500.75"));
    support::pressEnter(editor);
    EXPECT_EQ(grid->TextMatrix(3, 3), QStringLiteral("1500.75"));
    saveButton();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbPHICOtherHospital")), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT RoomAndBoard FROM Solvanta.tbPHICOtherHospital WHERE OrderNum = 3"))
                  .toDouble(),
              1500.75);
}

} // namespace
