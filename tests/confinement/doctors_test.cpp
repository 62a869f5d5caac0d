#include "fixture.h"

#include "confinement/frmDoctorListPatient.h"
#include "confinement/frmDoctorServices.h"
#include "confinement/frmDoctorType.h"
#include "database/procedures.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "support/rows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using confinementTest::Screen;

class Doctors : public Screen
{
protected:
    void SetUp() override
    {
        Screen::SetUp();
        for (const char *id : {"D1", "D2", "D3"})
            exec(QStringLiteral("INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, taxwithheld) "
                                "VALUES (?, 'DOC', ?, 10)"),
                 {QString::fromLatin1(id), QString::fromLatin1(id)});
    }
    void doctor(const char *code, const char *type, const char *order)
    {
        exec(QStringLiteral(
                 "INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, OrderNum, ActualPF, SolvantaPF) "
                 "VALUES ('7001', ?, ?, ?, 1000, 600)"),
             {QString::fromLatin1(code), QString::fromLatin1(type), QString::fromLatin1(order)});
    }
    QStringList listed()
    {
        QStringList out;
        const db::Recordset rs = db.cn().Call(QStringLiteral("Medic_ListActualDoctor"), {QStringLiteral("7001")});
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.value(r, QStringLiteral("DoctorID")).toString() + QLatin1Char('=') +
                       rs.value(r, QStringLiteral("DocType")).toString();
        return out;
    }
};

TEST_F(Doctors, update_gives_each_doctor_the_slot_of_its_order_and_the_list_follows)
{
    doctor("D1", "P", "1");
    doctor("D2", "S", "2");
    doctor("D3", "A", "3");
    frmDoctorType form;
    form.setIdNum(QStringLiteral("7001"));
    support::open(form);
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("grdOrder"));
    ASSERT_EQ(grid->Rows(), 4);
    // Type the orders through the editor laid over the Order column.
    const char *orders[] = {"4", "1", "x"};
    for (int r = 1; r <= 3; ++r) {
        grid->setRow(r);
        grid->setCol(5);
        auto *editor = support::child<QLineEdit>(form, QStringLiteral("txtEntry"));
        ASSERT_TRUE(editor->isVisible());
        editor->setText(QString::fromLatin1(orders[r - 1]));
        support::pressEnter(editor);
    }
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("4"));
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdUpdate")));

    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    // Order "x" has no slot: D3 keeps its stored role, and its order is stored as sent.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("D2=P"), QStringLiteral("D1=P2"), QStringLiteral("D3=A")}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT OrderNum FROM Solvanta.tbMedDoctors WHERE DocCode = 'D3'")).toString(),
              QStringLiteral("x"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Doctors, a_failed_update_leaves_every_stored_role_as_it_was)
{
    doctor("D1", "P", "1");
    doctor("D2", "S", "2");
    frmDoctorType form;
    form.setIdNum(QStringLiteral("7001"));
    support::open(form);
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("grdOrder"));
    grid->setTextMatrix(1, 5, QStringLiteral("2"));
    grid->setTextMatrix(2, 5, QStringLiteral("1"));
    exec(QStringLiteral("CREATE TRIGGER noD2 BEFORE UPDATE ON tbMedDoctors WHEN NEW.DocCode = 'D2' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdUpdate")));
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("The request did not complete: the database refused it."));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("D1=P"), QStringLiteral("D2=S")}));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Doctors, payment_entry_fills_tax_rate_and_net)
{
    doctor("D1", "P", "1");
    doctor("D2", "S", "2");
    exec(QStringLiteral("UPDATE Build_File.tbcoDoctor SET taxwithheld = 15 WHERE DoctorID = 'D2'"));
    frmDoctorListPatient form;
    form.setIDNumber(QStringLiteral("7001"));
    form.setORNumber(QStringLiteral("OR-1"));
    form.setDatePaid(QDate(1999, 6, 1));
    support::open(form);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdAddPayment")));
    auto *editor = support::child<QLineEdit>(form, QStringLiteral("txtDocAmount"));
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("gridDoctors"));
    ASSERT_TRUE(editor->isVisible());
    editor->setText(QStringLiteral("10000"));
    support::pressEnter(editor);
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("10000.00"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("10"));
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("9107.14"));
    EXPECT_EQ(grid->Row(), 2);
    editor->setText(QStringLiteral("5000"));
    support::pressEnter(editor);
    EXPECT_EQ(grid->TextMatrix(2, 5), QStringLiteral("4330.36"));
    EXPECT_EQ(grid->Row(), 2); // the last row stays current

    support::click(support::child<QPushButton>(form, QStringLiteral("cmdSave")));
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Net FROM Solvanta.tbMedDoctors WHERE DocCode = 'D2'")).toDouble(),
              4330.36);
    // The payment date before the picker's usual start widened its range.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DatePaid FROM Solvanta.tbMedDoctors WHERE DocCode = 'D1'")).toString(),
              QStringLiteral("06/01/1999"));
}

// ---- the order of a doctor listed more than once, on both databases

class DoctorOrder : public confinementTest::ScreenOnBackends
{
protected:
    // "doctor role order" of every stored row of the claim, in the order the rows were made, joined by ", "
    std::string stored(const QString &idNum)
    {
        QStringList out;
        const db::Recordset rs = cn().Open(QStringLiteral("SELECT DocCode, COALESCE(DocType, ''), COALESCE(OrderNum, "
                                                          "'') FROM Solvanta.tbMedDoctors WHERE IDNum = ? "
                                                          "ORDER BY DoctorsID"),
                                           QVariantList{idNum});
        for (int r = 0; r < rs.rowCount(); ++r)
            out << QStringList{db::Recordset::toText(rs.value(r, 0)), db::Recordset::toText(rs.value(r, 1)),
                               db::Recordset::toText(rs.value(r, 2))}
                       .join(QLatin1Char(' '));
        return out.join(QStringLiteral(", ")).toStdString();
    }
    // opens the screen on the claim, types each order given (grid row, text) and presses UPDATE
    void update(const QString &idNum, const std::vector<std::pair<int, QString>> &typed = {})
    {
        frmDoctorType form;
        form.setIdNum(idNum);
        support::open(form);
        type(form, typed);
        support::click(support::child<QPushButton>(form, QStringLiteral("cmdUpdate")));
        EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    }
    void type(frmDoctorType &form, const std::vector<std::pair<int, QString>> &typed)
    {
        auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("grdOrder"));
        for (const auto &[row, order] : typed) {
            grid->setRow(row);
            grid->setCol(5);
            auto *editor = support::child<QLineEdit>(form, QStringLiteral("txtEntry"));
            ASSERT_TRUE(editor->isVisible());
            editor->setText(order);
            support::pressEnter(editor);
        }
    }
    // D1 is the claim's attending physician (order 1) and its surgeon (order 2), D2 its anaesthetist
    // (order 3); D3 has an actual fee only.
    void fourDoctors()
    {
        for (const char *row : {"'D1', 'P', '1'", "'D1', 'S', '2'", "'D2', 'A', '3'"})
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, OrderNum, "
                                        "ActualPF, SolvantaPF) VALUES ('7001', %1, 1000, 600)")
                             .arg(QLatin1String(row)));
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES "
                                    "('7001', 'D3', 0, 'EMP1')"));
    }
};

// UPDATE with nothing typed writes nothing; typing 4 on D1's surgeon row makes that row the second
// physician and leaves the other; an order for D3 gives him a row (order 5: the second surgeon).
TEST_P(DoctorOrder, each_row_of_a_doctor_listed_twice_keeps_its_own_role_and_order)
{
    fourDoctors();

    update(QStringLiteral("7001"));
    EXPECT_EQ(stored(QStringLiteral("7001")), "D1 P 1, D1 S 2, D2 A 3");

    // the list shows the orders 1, 2, 3 and then D3 without one
    update(QStringLiteral("7001"), {{2, QStringLiteral("4")}, {4, QStringLiteral("5")}});
    EXPECT_EQ(stored(QStringLiteral("7001")), "D1 P 1, D1 P2 4, D2 A 3, D3 S2 5");
}

// The screen is open on the claim when another workstation's UPDATE gives a doctor's line an order;
// then 4 is typed on D1's surgeon line (row 2) and UPDATE pressed. Where the other workstation changed
// another row, both orders stand. Where it changed that row, or gave D3, listed without a row, a row,
// nothing is written: the clerk is told and the list loads again, and the 4 typed again on the line
// the list now shows is saved by a second UPDATE.
TEST_P(DoctorOrder, an_update_writes_only_the_orders_typed_each_while_its_row_holds_what_was_loaded)
{
    struct Case
    {
        const char *what;
        const char *doctor, *slot, *order; // the other workstation's UPDATE of one doctor's line
        int line;                          // that line's row of the list
        int typed;                         // where 4 is typed (and the line of the first UPDATE)
        bool refused;
        const char *after;
    };
    const Case cases[] = {
        {"another row", "D2", "A2", "6", 3, 2, false, "D1 P 1, D1 P2 4, D2 A2 6"},
        {"the same row", "D1", "A", "3", 2, 2, true, "D1 P 1, D1 P2 4, D2 A 3"},
        {"a row given to a doctor listed without one", "D3", "S2", "5", 4, 4, true, "D1 P 1, D1 S 2, D2 A 3, D3 P2 4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedDoctors"));
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedActualDoctor"));
        fourDoctors();
        messages.clear();
        frmDoctorType form;
        form.setIdNum(QStringLiteral("7001"));
        support::open(form);
        {
            db::Connection other(&database::procedures());
            other.open(db().config());
            const QString key = db().scalar(QStringLiteral("SELECT DoctorsID FROM Solvanta.tbMedDoctors WHERE "
                                                           "DocCode = ? ORDER BY DoctorsID DESC LIMIT 1"),
                                            {QString::fromLatin1(c.doctor)})
                                    .toString();
            other.Call(QStringLiteral("Medic_UpdateDoctorType"),
                       {QStringLiteral("7001"), QString::fromLatin1(c.doctor), QString::fromLatin1(c.slot),
                        QString::fromLatin1(c.order), key});
        }
        type(form, {{c.typed, QStringLiteral("4")}});
        support::click(support::child<QPushButton>(form, QStringLiteral("cmdUpdate")));
        if (c.refused) {
            EXPECT_EQ(messages.texts().join(QLatin1Char('\n')).toStdString(),
                      "The doctors' order was changed on another workstation after you opened it. Nothing was saved.");
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(support::child<ui::FlexGrid>(form, QStringLiteral("grdOrder"))->TextMatrix(c.line, 5).trimmed(),
                      QString::fromLatin1(c.order));
            messages.clear();
            type(form, {{c.typed, QStringLiteral("4")}});
            support::click(support::child<QPushButton>(form, QStringLiteral("cmdUpdate")));
        }
        EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(stored(QStringLiteral("7001")), c.after);
    }
}

// The demo appendectomy 2024000302 lists its surgeon D002 with order 2 and its anaesthetist D006
// with order 3: an untouched UPDATE leaves every stored row as it was.
TEST_P(DoctorOrder, an_untouched_update_keeps_the_demo_surgeons_order)
{
    support::rows::addDemoData(cn());
    const QString claim = QStringLiteral("2024000302");
    const std::string before = stored(claim);
    ASSERT_NE(before.find("D002 S 2"), std::string::npos) << before;
    ASSERT_NE(before.find("D006 A 3"), std::string::npos) << before;
    update(claim);
    EXPECT_EQ(stored(claim), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, DoctorOrder, support::backends(), support::backendName);

// ---- service dates

class ServiceDates : public Screen
{
protected:
    void SetUp() override
    {
        Screen::SetUp();
        opener.setCols(8);
        opener.setRows(12);
        opener.setCellText(1, 1, QStringLiteral("D1"));
        opener.setCellText(4, 1, QStringLiteral("D2"));
        opener.setCellText(11, 1, QStringLiteral("D9")); // beyond the tenth row: no tab
        for (int n = 1; n <= 3; ++n)
            exec(QStringLiteral("INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, "
                                "GroupNum) VALUES ('7001B', 'D1', ?, ?, 2)"),
                 {n, QDateTime(QDate(2024, 3, n), QTime(0, 0))});
        form.setIdNum(QStringLiteral("7001B"));
        form.setGrdDoctors(&opener);
    }
    QStringList stored(const char *doc)
    {
        QStringList out;
        const db::Recordset rs = db.cn().Open(QStringLiteral("SELECT OrderNum, DateDischarges FROM "
                                                             "Solvanta.tbMedicOutDischarges WHERE IDNum = '7001B' "
                                                             "AND DocID = ? ORDER BY OrderNum"),
                                              QVariantList{QString::fromLatin1(doc)});
        for (int r = 0; r < rs.rowCount(); ++r)
            out << rs.value(r, 0).toString() + QLatin1Char(':') +
                       db::toDate(rs.value(r, 1)).toString(QStringLiteral("MM/dd/yyyy"));
        return out;
    }
    ui::FlexGrid *grid(int k) { return support::child<ui::FlexGrid>(form, QStringLiteral("grdDoctor(%1)").arg(k)); }
    void save() { support::click(support::child<QPushButton>(form, QStringLiteral("cmdSave"))); }

    ui::GridEntry opener;
    frmDoctorServices form;
};

TEST_F(ServiceDates, opening_gives_each_doctor_a_tab_with_its_stored_dates)
{
    support::open(form);
    auto *tabs = support::child<QTabWidget>(form, QStringLiteral("SSTab"));
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(grid(0)->Rows(), 4);
    EXPECT_EQ(grid(0)->TextMatrix(3, 1), QStringLiteral("03/03/2024"));
    EXPECT_EQ(grid(1)->Rows(), 2);
    EXPECT_EQ(support::child<QComboBox>(form, QStringLiteral("cmbPatientType"))->currentIndex(), 1);
}

TEST_F(ServiceDates, stored_dates_stay_in_step_with_the_grid_after_a_delete_and_saves)
{
    support::open(form);
    // Delete the second date: the stored row 2 goes, rows 1 and 3 stay stored.
    grid(0)->setRow(2);
    grid(0)->setCol(1);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete(0)")));
    EXPECT_EQ(stored("D1"), (QStringList{QStringLiteral("1:03/01/2024"), QStringLiteral("3:03/03/2024")}));
    EXPECT_EQ(grid(0)->Rows(), 3);

    // An empty middle row in the second doctor's list, then a save: numbers by position, and
    // the first doctor's list renumbered with nothing left over.
    grid(1)->setRows(4);
    grid(1)->setTextMatrix(1, 1, QStringLiteral("03/10/2024"));
    grid(1)->setTextMatrix(3, 1, QStringLiteral("03/12/2024"));
    save();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored("D1"), (QStringList{QStringLiteral("1:03/01/2024"), QStringLiteral("2:03/03/2024")}));
    EXPECT_EQ(stored("D2"), (QStringList{QStringLiteral("1:03/10/2024"), QStringLiteral("3:03/12/2024")}));

    // A second opening and delete of the last row removes exactly that stored row.
    support::open(form);
    ASSERT_EQ(grid(1)->Rows(), 3);
    grid(1)->setRow(2);
    grid(1)->setCol(1);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete(1)")));
    EXPECT_EQ(stored("D2"), QStringList{QStringLiteral("1:03/10/2024")});
    save();
    EXPECT_EQ(stored("D2"), QStringList{QStringLiteral("1:03/10/2024")});
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedicOutDischarges")), 3);
}

TEST_F(ServiceDates, a_date_not_written_month_day_year_stops_the_save)
{
    support::open(form);
    grid(1)->setTextMatrix(1, 1, QStringLiteral("2024-03-10"));
    save();
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Invalid Date Format"));
    EXPECT_EQ(messages.last().icon(), int(ui::Information));
    EXPECT_EQ(stored("D1").size(), 3);
    EXPECT_EQ(stored("D2").size(), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ServiceDates, enter_adds_a_row_only_after_a_valid_date_and_deleting_the_only_row_leaves_one)
{
    support::open(form);
    support::child<QTabWidget>(form, QStringLiteral("SSTab"))->setCurrentIndex(1);
    emit grid(1)->Click();
    auto *editor = support::child<QLineEdit>(form, QStringLiteral("txtDate(1)"));
    ASSERT_TRUE(editor->isVisible());
    support::pressEnter(editor);
    EXPECT_EQ(grid(1)->Rows(), 2); // empty row: no new row
    editor->setText(QStringLiteral("3/5/24"));
    support::pressEnter(editor);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Invalid Date Format"));
    editor->setText(QStringLiteral("03/05/2024"));
    support::pressEnter(editor);
    EXPECT_EQ(grid(1)->Rows(), 3);
    EXPECT_EQ(grid(1)->Row(), 2);
    support::pressKey(editor, Qt::Key_Up); // leaving the empty row removes it
    EXPECT_EQ(grid(1)->Rows(), 2);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdDelete(1)")));
    EXPECT_EQ(grid(1)->Rows(), 2);
    EXPECT_EQ(grid(1)->TextMatrix(1, 1), QString());
}

} // namespace
