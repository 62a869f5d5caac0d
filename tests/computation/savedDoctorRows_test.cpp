#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"

#include "app/hospitalsettings.h"
#include "computation/shared/saveRules.h"
#include "confinement/frmDoctorType.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/values/money.h"
#include "support/messages.h"
#include "support/screens.h"

#include "demoScreenTest.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

// The doctors' fee rows a computation's save leaves: each grid line keeps its own row (and the row
// its order and payment), and a row no line takes any more goes unless it holds a payment.
namespace {

using values::Money;

// The demo appendectomy: D002's fee row (surgeon, order 2), D006 (anaesthetist, order 3) and D002's
// row of his share of receipt OR-0240320 (paid 6,000.00).
const QString Appendectomy = QStringLiteral("2024000302");
// A demo visit with a stored computation: D002 (surgeon) and D006 (anaesthetist).
const QString Visit = QStringLiteral("2024010002B");

// A list of lines as one text, so that a failure shows them
std::string text(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

class SavedDoctorRows : public computationtest::DemoScreenTest
{
protected:
    // "code role order payment" of each stored row of the claim, in the order the rows were made
    QStringList rows(const QString &idNum)
    {
        QStringList out;
        const db::Recordset r = cn().Open(QStringLiteral("SELECT DocCode, DocType, OrderNum, Payment FROM "
                                                         "Solvanta.tbMedDoctors WHERE IDNum = ? ORDER BY DoctorsID"),
                                          QVariantList{idNum});
        for (int i = 0; i < r.rowCount(); ++i)
            out << QStringList{db::Recordset::toText(r.value(i, 0)).trimmed(),
                               db::Recordset::toText(r.value(i, 1)).trimmed(),
                               db::Recordset::toText(r.value(i, 2)).trimmed(),
                               Money::fromVariant(r.value(i, 3)).toText()}
                       .join(QLatin1Char(' '));
        return out;
    }
    // "code role" of each line of the doctors' grid of a screen
    static QStringList lines(ui::GridEntry &g)
    {
        QStringList out;
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.cellText(r, 0).trimmed().isEmpty())
                out << g.cellText(r, 0).trimmed() + QLatin1Char(' ') + g.cellText(r, 4).trimmed();
        return out;
    }
    // D006 made the claim's attending physician too: a second role of his, a row of its own
    void addAttendingD006(const QString &idNum, int actual, int insurer)
    {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, "
                                    "UserID) VALUES (?, 'D006', 'P', ?, ?, 'CLERK')"),
                     {idNum, actual, insurer});
    }
    static QStringList codesAndRoles(const QStringList &stored)
    {
        QStringList out;
        for (const QString &row : stored)
            out << row.section(QLatin1Char(' '), 0, 1);
        return out;
    }

    // Opens the computation screen of the claim (keeping a stored computation), empties the code of each
    // grid line given (1 first) as the clerk does to take a doctor off, and saves; answers the lines the
    // screen shows at the next opening.
    template<class Screen> QStringList saveWithout(const QString &idNum, const std::vector<int> &removed)
    {
        support::MessageScript boxes;
        boxes.setDefaultYesNo(ui::Answer::No);
        app::hospital().isAllowSlashing = false; // Save stands enabled
        // billing has endorsed the account and opens it for one more adjustment
        cn().Execute(
            QStringLiteral("UPDATE Patient_Data.%1 SET isAdjust = 1 WHERE IDNum = ?")
                .arg(idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("tbOutPatient") : QStringLiteral("tbPatient")),
            {idNum});
        Screen &f = openOn<Screen>(idNum);
        auto *doctors = support::child<ui::GridEntry>(f, QStringLiteral("geDoctor"));
        for (const int line : removed)
            for (int c = 0; c < doctors->Cols(); ++c)
                doctors->setCellText(line, c, QString());
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        EXPECT_TRUE(f.SavedEntry()) << boxes.lastText().toStdString();
        f.close();
        Screen &again = openOn<Screen>(idNum);
        const QStringList shown = lines(*support::child<ui::GridEntry>(again, QStringLiteral("geDoctor")));
        boxes.answer(ui::Answer::Yes); // "Are you sure to exit this window?": the next case opens afresh
        again.reject();
        EXPECT_FALSE(again.isVisible());
        return shown;
    }

    // The claim's doctor rows as they were, made again in the same order.
    struct StoredRows
    {
        QString idNum;
        db::Recordset rows;
    };
    StoredRows keep(const QString &idNum)
    {
        return {idNum, cn().Open(QStringLiteral("SELECT IDNum, DocCode, DocType, OrderNum, ActualPF, SolvantaPF, "
                                                "ORNumber, Payment, DatePaid, WTax, Net, UserID FROM "
                                                "Solvanta.tbMedDoctors WHERE IDNum = ? ORDER BY DoctorsID"),
                                 QVariantList{idNum})};
    }
    void restore(const StoredRows &kept)
    {
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedDoctors WHERE IDNum = ?"), {kept.idNum});
        for (int i = 0; i < kept.rows.rowCount(); ++i) {
            QVariantList values;
            for (int c = 0; c < kept.rows.fieldCount(); ++c)
                values << kept.rows.value(i, c);
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, OrderNum, "
                                        "ActualPF, SolvantaPF, ORNumber, Payment, DatePaid, WTax, Net, UserID) "
                                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         values);
        }
    }
};

// Update Order gives the appendectomy's D006 the order 6 (second anaesthetist) and D002's paid row
// the order 5 (second surgeon). A recompute saved then keeps every row with its role and order, the
// paid row with its payment, at KWV (which clears the doctors' rows no line takes) as elsewhere.
TEST_P(SavedDoctorRows, a_recompute_keeps_the_order_update_order_gave)
{
    {
        frmDoctorType order;
        order.setIdNum(Appendectomy);
        support::open(order);
        auto *grid = support::child<ui::FlexGrid>(order, QStringLiteral("grdOrder"));
        ASSERT_EQ(grid->Rows(), 4); // by order: D002 2, D006 3, D002's paid row without one
        ASSERT_EQ(grid->TextMatrix(2, 1).trimmed(), QStringLiteral("D006"));
        for (const auto &[line, typed] : {std::pair{2, "6"}, std::pair{3, "5"}}) {
            grid->setRow(line);
            grid->setCol(5);
            auto *editor = support::child<QLineEdit>(order, QStringLiteral("txtEntry"));
            ASSERT_TRUE(editor->isVisible());
            editor->setText(QString::fromLatin1(typed));
            support::pressEnter(editor);
        }
        support::click(support::child<QPushButton>(order, QStringLiteral("cmdUpdate")));
    }
    const QStringList ordered = rows(Appendectomy);
    ASSERT_EQ(text(ordered), "D002 S 2 0.00\nD006 A2 6 0.00\nD002 S2 5 6000.00");
    for (const char *client : {"KWV", ""}) {
        app::run().ClientCode = QString::fromLatin1(client);
        EXPECT_EQ(text(saveWithout<frmMedComputationACR>(Appendectomy, {})), text(codesAndRoles(ordered))) << client;
        EXPECT_EQ(text(rows(Appendectomy)), text(ordered)) << client;
    }
}

// A doctor's line taken off the grid takes his row with it at the save, and the screen does not show it
// again, unless the row holds a payment. D006 is added as the appendectomy's attending physician (a
// second role, fourth line). A doctor whose every line is taken off keeps his rows but at KWV, whose
// clearing covers every doctor.
TEST_P(SavedDoctorRows, a_line_taken_off_takes_its_row_unless_the_row_is_paid)
{
    addAttendingD006(Appendectomy, 2000, 1000);
    const StoredRows kept = keep(Appendectomy);
    ASSERT_EQ(text(rows(Appendectomy)), "D002 S 2 0.00\nD006 A 3 0.00\nD002 S  6000.00\nD006 P  0.00");
    struct Case
    {
        const char *client;
        std::vector<int> removed; // grid lines, 1 first
        std::vector<int> left;    // the rows that stay, 0 first
    };
    const Case cases[] = {
        {"", {4}, {0, 1, 2}},       // D006's second role
        {"KWV", {4}, {0, 1, 2}},    //
        {"", {2, 4}, {0, 1, 2, 3}}, // D006 whole: a doctor the grid does not list keeps his rows
        {"KWV", {2, 4}, {0, 2}},    // but at KWV
        {"", {3}, {0, 1, 2, 3}},    // D002's paid row
        {"KWV", {3}, {0, 1, 2, 3}}, //
        {"KWV", {1, 3}, {1, 2, 3}}, // D002 whole at KWV: his paid row stays
    };
    const QStringList all = rows(Appendectomy);
    for (const Case &c : cases) {
        restore(kept);
        app::run().ClientCode = QString::fromLatin1(c.client);
        QStringList expected;
        for (const int r : c.left)
            expected << all[r];
        const QStringList shown = saveWithout<frmMedComputationACR>(Appendectomy, c.removed);
        EXPECT_EQ(text(rows(Appendectomy)), text(expected))
            << "client " << c.client << ", lines off " << c.removed.size();
        EXPECT_EQ(text(shown), text(codesAndRoles(expected)))
            << "client " << c.client << ", lines off " << c.removed.size();
    }
}

// The out-patient screens save through their own store: the visit's anaesthetist, added as its
// attending physician too, loses that second row when the line is taken off.
TEST_P(SavedDoctorRows, an_out_patient_save_takes_off_the_row_of_a_line_taken_off)
{
    addAttendingD006(Visit, 1500, 500);
    const QStringList before = rows(Visit);
    ASSERT_EQ(text(codesAndRoles(before)), "D002 S\nD006 A\nD006 P");
    const QStringList shown = saveWithout<frmMedComputationOPACR>(Visit, {3});
    EXPECT_EQ(text(rows(Visit)), text(before.mid(0, 2)));
    EXPECT_EQ(text(shown), text(codesAndRoles(before.mid(0, 2))));
}

INSTANTIATE_TEST_SUITE_P(Backends, SavedDoctorRows, support::backends(), support::backendName);

// Lines are matched to the stored rows before anything is written: by role and fees, then by role,
// then to any row of the doctor left; the rows left over are the cleared doctors' only.
TEST(DoctorRowPlan, each_line_takes_a_row_of_its_doctor_and_the_rows_left_are_named)
{
    using saveRules::DoctorLine;
    using saveRules::StoredDoctorRow;
    const auto money = [](double v) { return Money::fromDouble(v); };
    // D1's fee row and his paid row, both surgeon, differ by their insurer fee; D2 has one row
    const std::vector<StoredDoctorRow> stored{
        {11, QStringLiteral("D1"), QStringLiteral("S"), money(12000), money(8000)},
        {12, QStringLiteral("D2"), QStringLiteral("A"), money(5000), money(3200)},
        {13, QStringLiteral("D1"), QStringLiteral("S"), money(12000), money(6000)},
        {14, QStringLiteral("D1"), QStringLiteral("P"), money(2000), money(1000)}};
    struct Case
    {
        const char *what;
        std::vector<DoctorLine> lines;
        bool everyDoctor;
        std::vector<std::optional<qint64>> lineRow;
        std::vector<qint64> untaken;
    };
    const Case cases[] = {
        {"every row shown as stored",
         {{"D1", "12000.00", "8000.00", "S"},
          {"D2", "5000.00", "3200.00", "A"},
          {"D1", "12000.00", "6000.00", "S"},
          {"D1", "2000.00", "1000.00", "P"}},
         false,
         {11, 12, 13, 14},
         {}},
        {"the fee row's line taken off: the paid row's line keeps its own row",
         {{"D2", "5000.00", "3200.00", "A"}, {"D1", "12000.00", "6000.00", "S"}, {"D1", "2000.00", "1000.00", "P"}},
         false,
         {12, 13, 14},
         {11}},
        {"fees changed: the surgeon's line takes his first surgeon row",
         {{"D1", "15,000.00", "9000.00", "S"}, {"D1", "2000.00", "1000.00", "P"}},
         false,
         {11, 14},
         {13}},
        {"a role changed: the line keeps the row of its fees, a new doctor takes none",
         {{"D1", "12000.00", "8000.00", "S"}, {"D1", "2000.00", "1000.00", "A"}, {"D3", "0.00", "0.00", "S"}},
         false,
         {11, 14, std::nullopt},
         {13}},
        {"a role and the fees changed: the line takes the earliest row left of its doctor",
         {{"D1", "12000.00", "8000.00", "S"}, {"D1", "2500.00", "1000.00", "A"}},
         false,
         {11, 13},
         {14}},
        {"a doctor not listed keeps his row, but when every doctor is cleared",
         {{"D1", "12000.00", "8000.00", "S"}},
         true,
         {11},
         {12, 13, 14}},
    };
    for (const Case &c : cases) {
        const saveRules::DoctorRowPlan plan = saveRules::planDoctorRows(c.lines, stored, c.everyDoctor);
        EXPECT_EQ(plan.lineRow, c.lineRow) << c.what;
        EXPECT_EQ(plan.untaken, c.untaken) << c.what;
    }
}

} // namespace
