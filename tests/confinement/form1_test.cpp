#include "fixture.h"

#include "support/rows.h"

#include "app/pickedPatient.h"
#include "app/startup.h"
#include "confinement/frmForm1Entry.h"
#include "confinement/otherHospitalRules.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <map>

namespace {

using confinementTest::Screen;

// The other-hospital grid's first row typed through its cell editors (a double click on the period
// cell opens the first): the period, Enter, the hospital, Enter, the room and board, Enter.
void typeOtherHospital(frmForm1Entry &form)
{
    support::child<QTabWidget>(form, QStringLiteral("tabForm1"))->setCurrentIndex(1);
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("geList"));
    grid->setCol(1);
    grid->setRow(1);
    emit grid->DblClick();
    auto *period = support::child<QLineEdit>(form, QStringLiteral("txtMBCondate"));
    ASSERT_TRUE(period->isVisible());
    period->selectAll();
    support::type(period, QStringLiteral("0102202301052023"));
    support::pressEnter(period);
    auto *entry = support::child<QLineEdit>(form, QStringLiteral("txtEntry"));
    ASSERT_TRUE(entry->isVisible());
    ASSERT_EQ(grid->Col(), 2);
    support::type(entry, QStringLiteral("SAN PABLO DOCTORS HOSPITAL"));
    support::pressEnter(entry);
    support::type(entry, QStringLiteral("2000"));
    support::pressEnter(entry);
}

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
    // The member's confinements in other hospitals 1 to n, "HOSPITAL 1" ..., each with room and board
    // 100 and no fees.
    void storeLines(const QString &member, int n)
    {
        for (int order = 1; order <= n; ++order)
            exec(QStringLiteral("INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, "
                                "HospitalName, RoomAndBoard, Drugs, Others, ORFee) VALUES (?, ?, "
                                "'01/01/2010-01/05/2010', ?, 100, 0, 0, 0)"),
                 {member, order, QStringLiteral("HOSPITAL %1").arg(order)});
    }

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
    // told in the desk's words, never the database's own text
    EXPECT_EQ(messages.lastText(), QStringLiteral("The request did not complete: the database refused it."));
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
    storeLines(QStringLiteral("77-1"), 4);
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

// A Delete that goes through lists the member's lines again as stored, keeping what the clerk typed
// and has not saved: an amount changed on a line below, and a line typed in after the last. The next
// save stores them under the new order numbers.
TEST_F(Form1, a_delete_keeps_what_the_clerk_typed_and_has_not_saved)
{
    storeLines(QStringLiteral("77-3"), 3);
    typeMember(QStringLiteral("77-3"));
    support::child<QTabWidget>(form, QStringLiteral("tabForm1"))->setCurrentIndex(1);
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("geList"));
    auto *entry = support::child<QLineEdit>(form, QStringLiteral("txtEntry"));
    ASSERT_EQ(grid->Rows(), 4);
    // line 3's room and board typed over
    grid->setRow(3);
    grid->setCol(3);
    ASSERT_TRUE(entry->isVisible());
    entry->selectAll();
    support::type(entry, QStringLiteral("250"));
    support::pressEnter(entry);
    // a line typed after the last: Enter past line 3's last amount opens it on its period
    grid->setRow(3);
    grid->setCol(9);
    support::pressEnter(entry);
    ASSERT_EQ(grid->Row(), 4);
    auto *period = support::child<QLineEdit>(form, QStringLiteral("txtMBCondate"));
    period->selectAll();
    support::type(period, QStringLiteral("0102202301052023"));
    support::pressEnter(period);
    support::type(entry, QStringLiteral("SAN PABLO DOCTORS HOSPITAL"));
    support::pressEnter(entry);

    grid->setRow(1);
    grid->setCol(2);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    QStringList shown;
    for (int r = 1; r < grid->Rows(); ++r)
        shown << QStringList{grid->TextMatrix(r, 0), grid->TextMatrix(r, 2), grid->TextMatrix(r, 3),
                             grid->TextMatrix(r, 11)}
                     .join(QLatin1Char('|'));
    EXPECT_EQ(confinementTest::lines(shown), "1|HOSPITAL 2|100.00|1\n"
                                             "2|HOSPITAL 3|250.00|2\n"
                                             "3|SAN PABLO DOCTORS HOSPITAL||");

    saveButton();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    const db::Recordset stored = db.cn().Open(QStringLiteral(
        "SELECT OrderNum, HospitalName, RoomAndBoard FROM Solvanta.tbPHICOtherHospital ORDER BY OrderNum"));
    QStringList rows;
    for (int i = 0; i < stored.rowCount(); ++i)
        rows << db::Recordset::toText(stored.value(i, 0)) + QLatin1Char('|') +
                    db::Recordset::toText(stored.value(i, 1)) + QLatin1Char('|') +
                    QString::number(db::toDouble(stored.value(i, 2)), 'f', 2);
    EXPECT_EQ(confinementTest::lines(rows),
              "1|HOSPITAL 2|100.00\n2|HOSPITAL 3|250.00\n3|SAN PABLO DOCTORS HOSPITAL|0.00");
}

// With the online check on, the screen stays open after a save: a row typed in and saved in the
// sitting is a stored row, which Delete deletes from the list, and a second save leaves deleted.
TEST_F(Form1, a_row_saved_in_the_sitting_is_deleted_by_delete)
{
    typeMember(QStringLiteral("77-2"));
    app::hospital().ActivatePhase1 = true;
    typeOtherHospital(form);
    saveButton();
    ASSERT_EQ(db.count(QStringLiteral("Solvanta.tbPHICOtherHospital")), 1);
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("geList"));
    grid->setRow(1);
    grid->setCol(2);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete")));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbPHICOtherHospital")), 0);
    saveButton();
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbPHICOtherHospital")), 0);
}

} // namespace

namespace {

using confinementTest::lines;

// Boxes and what they show, "box: value" a line.
std::string lines(const std::map<QString, QString> &shown)
{
    QStringList out;
    for (const auto &[box, value] : shown)
        out << box + QStringLiteral(": ") + value;
    return confinementTest::lines(out);
}

// Form 1 of the demonstration rows, opened as the main window's menu entry opens it: the picked
// numbers set to the confinement of the selected row.
class DemoForm1 : public confinementTest::DemoOnBackends
{
protected:
    void TearDown() override
    {
        form.close();
        pickedPatient::hospNum().clear();
        pickedPatient::idNum().clear();
        confinementTest::DemoOnBackends::TearDown();
    }
    void open(const char *idNum)
    {
        pickedPatient::hospNum() = QString::fromLatin1(idNum);
        pickedPatient::idNum() = QString::fromLatin1(idNum);
        support::open(form);
    }
    QLineEdit *text(const QString &name) { return support::child<QLineEdit>(form, name); }
    // Types over what the box shows, a key at a time.
    void typeOver(QLineEdit *box, const QString &typed)
    {
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        support::type(box, typed);
    }
    void save() { support::click(support::child<QPushButton>(form, QStringLiteral("cmdCheckMDR"))); }
    // The employer's name and address selected and erased, as the clerk does.
    void emptyEmployerNameAndAddress()
    {
        for (const char *box : {"txtMember(14)", "txtMember(13)"}) {
            QLineEdit *b = text(QString::fromLatin1(box));
            b->setFocus();
            b->selectAll();
            support::pressKey(b, Qt::Key_Backspace);
        }
    }
    // The member accounts tab's rows.
    QStringList accounts()
    {
        return confinementTest::gridRows(support::child<ui::FlexGrid>(form, QStringLiteral("grdMemberAccountList")));
    }
    int count(const char *table, const QString &where, const QVariantList &args)
    {
        return db().count(QString::fromLatin1(table), where, args);
    }

    frmForm1Entry form;
};

// Member 0345678901 (MENDOZA, RAMON) has one confinement here, the appendectomy 2024000302 of
// 02/05/2024 to 02/10/2024, whose claim gives the hospital 7,500.00 room and board, 9,800.00 drugs,
// nothing for others, 6,700.00 operating room and nothing outside.
const QString AppendectomyAccount =
    QStringLiteral("2024000302|MENDOZA, RAMON|02/05/2024|02/10/2024|7500.00|9800.00|0.00|6700.00|0.00");

// The member accounts tab follows the member number box: filled by the opening of a stored Form 1, and
// at each key of a number typed, with no message on either database.
TEST_P(DemoForm1, the_member_accounts_are_listed_at_the_opening_and_at_each_key_of_a_member_number)
{
    open("2024000302");
    EXPECT_EQ(lines(messages.texts()), "");
    EXPECT_EQ(text(QStringLiteral("txtMemNumber"))->text(), QStringLiteral("0345678901"));
    EXPECT_EQ(lines(accounts()), AppendectomyAccount.toStdString());
    form.close();

    open("2024014001"); // no Form 1 stored yet
    EXPECT_EQ(lines(accounts()), "");
    typeOver(text(QStringLiteral("txtMemNumber")), QStringLiteral("0345678901"));
    EXPECT_EQ(lines(messages.texts()), "");
    EXPECT_EQ(lines(accounts()), AppendectomyAccount.toStdString());
}

// An employer's name and address typed without the employer's number would be stored nowhere: the
// save says so, puts the focus on the employer number and writes nothing. Without a name and address
// the same Form 1 saves; so does one whose employer, E001, is on file.
TEST_P(DemoForm1, an_employer_name_without_its_number_stops_the_save)
{
    const QString told = QStringLiteral("Please enter the employer number, or choose the employer from the list, to "
                                        "save the employer's name and address.");
    const QVariantList maternity{QStringLiteral("2024014001")};
    const QVariantList member{QStringLiteral("0399999999")};
    const int relationships = count("Solvanta.tbMedRelationship", QStringLiteral("IDNum = ?"), maternity);
    const int employers = count("Solvanta.tbMedEmployer", QString(), {});
    open("2024014001");
    typeOver(text(QStringLiteral("txtMemNumber")), QStringLiteral("0399999999"));
    typeOver(text(QStringLiteral("txtMember(14)")), QStringLiteral("CALAUAN RICE MILL"));
    typeOver(text(QStringLiteral("txtMember(13)")), QStringLiteral("NATIONAL ROAD, CALAUAN, LAGUNA"));
    save();
    ASSERT_EQ(lines(messages.texts()), told.toStdString());
    EXPECT_EQ(messages.last().title, QStringLiteral("MESSAGE"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(text(QStringLiteral("txtEmplrNumber"))->hasFocus());
    EXPECT_EQ(count("Solvanta.tbMedForm1", QStringLiteral("IDNum = ?"), maternity), 0);
    EXPECT_EQ(count("Solvanta.tbMedMember", QStringLiteral("MemberNumber = ?"), member), 0);
    EXPECT_EQ(count("Solvanta.tbMedRelationship", QStringLiteral("IDNum = ?"), maternity), relationships);
    EXPECT_EQ(count("Solvanta.tbMedEmployer", QString(), {}), employers);
    // the clerk's typing stays for the number to be added
    EXPECT_EQ(text(QStringLiteral("txtMember(14)"))->text(), QStringLiteral("CALAUAN RICE MILL"));

    // without an employer the save goes through
    emptyEmployerNameAndAddress();
    save();
    EXPECT_EQ(lines(messages.texts()), told.toStdString());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MemberNumber FROM Solvanta.tbMedForm1 WHERE IDNum = ?"), maternity)
                  .toString(),
              QStringLiteral("0399999999"));
    EXPECT_EQ(count("Solvanta.tbMedEmployer", QString(), {}), employers);

    // a member whose employer is on file
    open("2024000302");
    EXPECT_EQ(text(QStringLiteral("txtEmplrNumber"))->text(), QStringLiteral("E001"));
    save();
    EXPECT_EQ(lines(messages.texts()), told.toStdString());
    EXPECT_FALSE(form.isVisible());
    const db::Recordset e = cn().Open(
        QStringLiteral("SELECT EmployerName, EmployerAddress FROM Solvanta.tbMedEmployer WHERE EmployerNum = 'E001'"));
    EXPECT_EQ(e.text(QStringLiteral("EmployerName")), QStringLiteral("SAN PABLO MILLS CORPORATION"));
    EXPECT_EQ(e.text(QStringLiteral("EmployerAddress")), QStringLiteral("KM 85 MAHARLIKA HIGHWAY, SAN PABLO CITY"));
}

// A member or an employer number typed over the one shown, without Enter or a pick, names a record on
// file whose name and address the boxes do not show: the save would write the boxes' over it. It
// refuses, naming the number, and writes nothing; Enter in the number then shows the record on file,
// and the save goes through without changing it.
TEST_P(DemoForm1, a_number_typed_without_its_look_up_never_writes_over_the_record_on_file)
{
    const auto member = [this](const char *number) {
        const db::Recordset r = cn().Open(QStringLiteral("SELECT LastName, FirstName, Street, EmployerNum FROM "
                                                         "Solvanta.tbMedMember WHERE MemberNumber = ?"),
                                          {QString::fromLatin1(number)});
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << db::Recordset::toText(r.value(0, c));
        return cells.join(QLatin1Char('|')).toStdString();
    };
    const auto employer = [this](const char *number) {
        const db::Recordset r = cn().Open(
            QStringLiteral("SELECT EmployerName, EmployerAddress FROM Solvanta.tbMedEmployer WHERE EmployerNum = ?"),
            {QString::fromLatin1(number)});
        return (r.text(QStringLiteral("EmployerName")) + QLatin1Char('|') + r.text(QStringLiteral("EmployerAddress")))
            .toStdString();
    };
    const auto form1Member = [this] {
        return db()
            .scalar(QStringLiteral("SELECT MemberNumber FROM Solvanta.tbMedForm1 WHERE IDNum = '2024000302'"))
            .toString()
            .toStdString();
    };

    // The number typed over the box's and saved: refused, told, the focus on the number, and what is
    // stored as `unchanged` finds it; then Enter in the number fills `filled` with the record on file,
    // and the save goes through.
    const auto typedThenEntered = [this](const char *box, const char *typed, const char *told,
                                         const std::function<void()> &unchanged, const char *filled,
                                         const char *filledValue) {
        open("2024000302");
        QLineEdit *number = text(QString::fromLatin1(box));
        typeOver(number, QString::fromLatin1(typed));
        save();
        EXPECT_EQ(lines(messages.texts()), told);
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(number->hasFocus());
        unchanged();
        messages.clear();
        support::pressEnter(number);
        EXPECT_EQ(text(QString::fromLatin1(filled))->text().toStdString(), filledValue);
        save();
        EXPECT_EQ(lines(messages.texts()), "");
        EXPECT_FALSE(form.isVisible());
    };

    // E002 over MENDOZA's E001: the file's E002 would take SAN PABLO MILLS CORPORATION's name and address.
    typedThenEntered(
        "txtEmplrNumber", "E002",
        "The employer E002 is on file under a name and address this screen does not show. Press Enter in "
        "the Employer # box, or choose the employer from the list, to show them before you save.",
        [&] {
            EXPECT_EQ(employer("E002"), "LAGUNA POWER COOPERATIVE|RIZAL AVE., SAN PABLO CITY");
            EXPECT_EQ(member("0345678901"), "MENDOZA|RAMON|5 JACINTO ST.|E001");
        },
        "txtMember(14)", "LAGUNA POWER COOPERATIVE");
    EXPECT_EQ(employer("E002"), "LAGUNA POWER COOPERATIVE|RIZAL AVE., SAN PABLO CITY");
    EXPECT_EQ(member("0345678901"), "MENDOZA|RAMON|5 JACINTO ST.|E002");

    // SANTOS's number over MENDOZA's: SANTOS would become MENDOZA, RAMON of 5 JACINTO ST.
    typedThenEntered(
        "txtMemNumber", "0312345678",
        "The member 0312345678 is on file under a name and address this screen does not show. Press Enter "
        "in the Philhealth # box, or choose the member from the list, to show them before you save.",
        [&] {
            EXPECT_EQ(member("0312345678"), "SANTOS|JUAN|12 RIZAL ST.|E001");
            EXPECT_EQ(form1Member(), "0345678901");
        },
        "txtMember(12)", "SANTOS");
    EXPECT_EQ(member("0312345678"), "SANTOS|JUAN|12 RIZAL ST.|E001");
    EXPECT_EQ(form1Member(), "0312345678");
    EXPECT_EQ(member("0345678901"), "MENDOZA|RAMON|5 JACINTO ST.|E002");
}

// The employer's name and address left blank under its number: the member keeps the number, and the
// employer on file keeps its name and address.
TEST_P(DemoForm1, a_blank_employer_name_and_address_never_blank_the_employer_on_file)
{
    open("2024000302");
    emptyEmployerNameAndAddress();
    save();
    EXPECT_EQ(lines(messages.texts()), "");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT EmployerNum FROM Solvanta.tbMedMember WHERE MemberNumber = "
                                         "'0345678901'"))
                  .toString(),
              QStringLiteral("E001"));
    const db::Recordset e = cn().Open(
        QStringLiteral("SELECT EmployerName, EmployerAddress FROM Solvanta.tbMedEmployer WHERE EmployerNum = 'E001'"));
    EXPECT_EQ(e.text(QStringLiteral("EmployerName")), QStringLiteral("SAN PABLO MILLS CORPORATION"));
    EXPECT_EQ(e.text(QStringLiteral("EmployerAddress")), QStringLiteral("KM 85 MAHARLIKA HIGHWAY, SAN PABLO CITY"));
}

// "Received By" and "Date" are who first saved the confinement's Form 1 and when; later saves, by
// anyone, changed or untouched, keep them. The appendectomy 2024000302 was received 02/11/2024 09:00 by
// CLERK (MARIA REYES); 2024000303 (TORRES) has no Form 1. Demo users: ADMIN (SYSTEM ADMINISTRATOR),
// SUPER (JOSE CRUZ).
TEST_P(DemoForm1, received_by_and_date_are_those_of_the_first_save)
{
    const auto signIn = [this](const char *user) {
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QString::fromLatin1(user)));
    };
    // The stored user and moment, "user yyyy-MM-dd HH:mm:ss".
    const auto received = [this](const char *idNum) {
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT UserID, EntryDate FROM Solvanta.tbMedForm1 WHERE IDNum = ?"),
                      {QString::fromLatin1(idNum)});
        return r.text(QStringLiteral("UserID")).trimmed() + QLatin1Char(' ') +
               db::toDateTime(r.Fields(QStringLiteral("EntryDate"))).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    // What the opened screen shows, "name MM/dd/yyyy".
    const auto shown = [this] {
        return (text(QStringLiteral("txtMember(15)"))->text() + QLatin1Char(' ') +
                support::child<QDateEdit>(form, QStringLiteral("dtpReceived"))
                    ->date()
                    .toString(QStringLiteral("MM/dd/yyyy")))
            .toStdString();
    };
    const auto saved = [this] {
        save();
        EXPECT_EQ(lines(messages.texts()), "");
        EXPECT_FALSE(form.isVisible());
    };
    // Saved for the first time by `user` (named `name`) on a screen opened on `idNum`, the member
    // entered: stored with the user and the moment of the save, and shown so at the next opening, by
    // another user.
    const auto firstSave = [&](const char *user, const char *idNum, const char *member, const std::string &name) {
        signIn(user);
        open(idNum);
        const std::string today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")).toStdString();
        EXPECT_EQ(shown(), name + ' ' + today) << "before the first save";
        typeOver(text(QStringLiteral("txtMemNumber")), QString::fromLatin1(member));
        support::pressEnter(text(QStringLiteral("txtMemNumber")));
        const QDateTime before = cn().serverNow();
        saved();
        const QDateTime after = cn().serverNow();
        const QString stored = received(idNum);
        EXPECT_EQ(stored.section(QLatin1Char(' '), 0, 0).toStdString(), user);
        const QDateTime at =
            QDateTime::fromString(stored.section(QLatin1Char(' '), 1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_TRUE(before <= at && at <= after) << stored.toStdString();
        signIn("CLERK");
        open(idNum);
        EXPECT_EQ(shown(), name + ' ' + at.date().toString(QStringLiteral("MM/dd/yyyy")).toStdString());
        form.close();
    };

    ASSERT_EQ(received("2024000302").toStdString(), "CLERK 2024-02-11 09:00:00");
    signIn("ADMIN");
    open("2024000302");
    EXPECT_EQ(shown(), "MARIA REYES 02/11/2024");
    typeOver(text(QStringLiteral("txtMember(11)")), QStringLiteral("7 JACINTO ST."));
    saved();
    signIn("SUPER");
    open("2024000302");
    saved(); // untouched
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Street FROM Solvanta.tbMedMember WHERE MemberNumber = '0345678901'"))
                  .toString(),
              QStringLiteral("7 JACINTO ST."));
    EXPECT_EQ(received("2024000302").toStdString(), "CLERK 2024-02-11 09:00:00");
    open("2024000302");
    EXPECT_EQ(shown(), "MARIA REYES 02/11/2024");
    form.close();

    firstSave("SUPER", "2024000303", "2002345678", "JOSE CRUZ");

    // "&Refresh" deletes the Form 1: the next save is its first again.
    signIn("SUPER");
    open("2024000302");
    messages.answer(ui::Answer::Yes);
    support::click(support::child<QPushButton>(form, QStringLiteral("btnRefresh")));
    EXPECT_EQ(lines(messages.texts()), "Are you sure?");
    EXPECT_FALSE(form.isVisible());
    messages.clear();
    firstSave("ADMIN", "2024000302", "0345678901", "SYSTEM ADMINISTRATOR");
}

// A clerk types over one box of Form 1 at a time: the value typed (for the birth date, the type list
// and the relationship: the one picked; for the other-hospital grid: the row typed through its cell
// editors, as the grid shows it), and, for a box whose value the next opening does not show, why.
struct Overtyping
{
    const char *box;
    const char *typed;
    const char *notKept; // nullptr: the save keeps it
};

// Form 1 of the demo appendectomy 2024000302: member 0345678901 (MENDOZA, RAMON AQUINO, 5 JACINTO
// ST., SAN ROQUE, 4004, born 12/01/1970, SSS) of employer E001, the patient himself.
const Overtyping Sweep[] = {
    {"txtMemNumber", "0399999998", nullptr},
    {"txtMember(12)", "DELOS SANTOS", nullptr},
    {"txtMember(5)", "RAMONCITO", nullptr},
    {"txtMember(8)", "AQUINAS", nullptr},
    {"txtMember(11)", "7 JACINTO ST.", nullptr},
    {"txtMember(10)", "POBLACION", nullptr},
    {"txtMember(9)", "4001", nullptr},
    {"dtpBday", "03/04/1971", nullptr},
    {"txtEmplrNumber", "E905", nullptr}, // not on file: the employer file takes it with the name and address shown
    {"txtMember(14)", "CALAUAN RICE MILL", nullptr},
    {"txtMember(13)", "NATIONAL ROAD, CALAUAN, LAGUNA", nullptr},
    {"cmbType", "GSIS", nullptr},
    {"optRelative", "SPOUSE", nullptr},
    {"geList", "01/02/2023-01/05/2023|SAN PABLO DOCTORS HOSPITAL|2000.00|0.00|0.00|0.00|0.00|0.00|0.00", nullptr},
    {"TextSearch", "MENDOZA", "the search box finds a patient to load; nothing of it is part of the Form 1"},
    {"txtBirthdate", "01/01/1971", "the patient's birth date is shown from the patient's record at each opening"},
    {"txtAge", "99", "the patient's age is shown from the patient's record at each opening"},
    {"txtMedCode", "SE", "the admitting membership type is stored by its own Update button, not by the save"},
    {"txtMemberNumber", "0312345678", "the member account tab's box only looks a member's accounts up"},
};

class Form1Sweep : public DemoForm1
{
protected:
    // What the next opening shows of everything the save keeps.
    std::map<QString, QString> kept()
    {
        std::map<QString, QString> shown;
        for (const Overtyping &o : Sweep) {
            const QString box = QString::fromLatin1(o.box);
            if (o.notKept)
                continue;
            if (box == QLatin1String("dtpBday")) {
                shown[box] = support::child<QDateEdit>(form, box)->date().toString(QStringLiteral("MM/dd/yyyy"));
            } else if (box == QLatin1String("cmbType")) {
                shown[box] = support::child<QComboBox>(form, box)->currentText();
            } else if (box == QLatin1String("optRelative")) {
                shown[box].clear();
                for (int i = 0; i < 4; ++i)
                    if (auto *o = support::child<QRadioButton>(form, QStringLiteral("optRelative(%1)").arg(i));
                        o->isChecked())
                        shown[box] = o->text();
            } else if (box == QLatin1String("geList")) {
                auto *grid = support::child<ui::FlexGrid>(form, box);
                QStringList rows;
                for (int r = 1; r < grid->Rows(); ++r) {
                    QStringList cells;
                    for (int c = 1; c <= 9; ++c)
                        cells << grid->TextMatrix(r, c);
                    if (!grid->TextMatrix(r, 2).isEmpty())
                        rows << cells.join(QLatin1Char('|'));
                }
                shown[box] = rows.join(QLatin1Char('\n'));
            } else {
                shown[box] = text(box)->text();
            }
        }
        return shown;
    }

    void overtype(const Overtyping &o)
    {
        const QString box = QString::fromLatin1(o.box);
        const QString typed = QString::fromLatin1(o.typed);
        if (box == QLatin1String("dtpBday"))
            support::child<QDateEdit>(form, box)->setDate(QDate::fromString(typed, QStringLiteral("MM/dd/yyyy")));
        else if (box == QLatin1String("cmbType"))
            support::child<QComboBox>(form, box)->setCurrentText(typed);
        else if (box == QLatin1String("optRelative"))
            support::click(support::child<QRadioButton>(form, QStringLiteral("optRelative(1)")));
        else if (box == QLatin1String("geList"))
            typeOtherHospital(form);
        else
            typeOver(text(box), typed);
    }
};

// Each box a clerk can type into, typed over alone and saved, shows at the next opening what was typed,
// and every other value as it was; a box the save does not keep shows what every opening fills in.
TEST_P(Form1Sweep, every_box_typed_over_and_saved_shows_what_was_typed_at_the_next_opening)
{
    open("2024000302");
    ASSERT_EQ(text(QStringLiteral("txtMemNumber"))->text(), QStringLiteral("0345678901"));
    ASSERT_EQ(text(QStringLiteral("txtEmplrNumber"))->text(), QStringLiteral("E001"));

    // every box that takes typing is in the table (the grid's cell editors with the grid)
    QStringList listed;
    for (const Overtyping &o : Sweep)
        listed << QString::fromLatin1(o.box);
    for (QLineEdit *box : form.findChildren<QLineEdit *>()) {
        const bool inPicker = qobject_cast<QAbstractSpinBox *>(box->parentWidget()) != nullptr;
        const bool cellEditor =
            box->objectName() == QLatin1String("txtEntry") || box->objectName() == QLatin1String("txtMBCondate");
        if (box->isEnabled() && !box->isReadOnly() && !inPicker && !cellEditor) {
            EXPECT_TRUE(listed.contains(box->objectName())) << box->objectName().toStdString();
        }
    }
    for (QDateEdit *box : form.findChildren<QDateEdit *>()) {
        if (!box->isReadOnly()) {
            EXPECT_TRUE(listed.contains(box->objectName())) << box->objectName().toStdString();
        }
    }

    std::map<QString, QString> expected = kept();
    std::map<QString, QString> fresh;
    for (const Overtyping &o : Sweep)
        if (o.notKept)
            fresh[QString::fromLatin1(o.box)] = text(QString::fromLatin1(o.box))->text();
    form.close();

    for (const Overtyping &o : Sweep) {
        SCOPED_TRACE(o.box);
        const QString box = QString::fromLatin1(o.box);
        open("2024000302");
        overtype(o);
        save();
        EXPECT_EQ(lines(messages.texts()), "");
        EXPECT_FALSE(form.isVisible());
        form.close();

        open("2024000302");
        if (o.notKept)
            EXPECT_EQ(text(box)->text().toStdString(), fresh[box].toStdString()) << o.notKept;
        else
            expected[box] = QString::fromLatin1(o.typed);
        EXPECT_EQ(lines(kept()), lines(expected));
        form.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoForm1, support::backends(), support::backendName);
INSTANTIATE_TEST_SUITE_P(Backends, Form1Sweep, support::backends(), support::backendName);

} // namespace
