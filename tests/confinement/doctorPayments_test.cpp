#include "fixture.h"

#include "app/LateSubmission.h"
#include "app/mdlMembers.h"
#include "confinement/frmDoctorListPatient.h"
#include "database/procedures.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/values/money.h"
#include "support/rows.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <tuple>

// The doctors' shares of an insurer payment, through the "Doctors List" screen on both databases:
// each line writes the stored row it shows, and a line the clerk left as it was moves no payment
// from one receipt to another.
namespace {

using values::Money;

const QString Claim = QStringLiteral("7001");

// A list of lines as one text, so that a failure shows them
std::string text(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

class DoctorPayments : public confinementTest::ScreenOnBackends
{
protected:
    // D1 attended the patient and operated (two rows, P and S), D2 gave the anaesthesia; every doctor
    // withholds at the rate 10.
    void SetUp() override
    {
        ScreenOnBackends::SetUp();
        if (IsSkipped())
            return;
        for (const char *id : {"D1", "D2"})
            cn().Execute(QStringLiteral("INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, "
                                        "taxwithheld) VALUES (?, 'DOC', ?, 10)"),
                         {QString::fromLatin1(id), QString::fromLatin1(id)});
        for (const char *row : {"'D1', 'P', '1'", "'D1', 'S', '2'", "'D2', 'A', '3'"})
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, OrderNum, "
                                        "ActualPF, SolvantaPF) VALUES ('7001', %1, 8000, 6000)")
                             .arg(QLatin1String(row)));
    }

    // Opens the list under the receipt and its date, presses Add Payment, types each amount given on
    // its line (grid row) with Enter, and presses Save.
    void post(const QString &idNum, const QString &receipt, const QDate &paid,
              const std::vector<std::pair<int, QString>> &typed)
    {
        frmDoctorListPatient form;
        open(form, idNum, receipt, paid);
        type(form, typed);
        save(form);
    }
    void open(frmDoctorListPatient &form, const QString &idNum, const QString &receipt, const QDate &paid)
    {
        form.setIDNumber(idNum);
        form.setORNumber(receipt);
        form.setDatePaid(paid);
        support::open(form);
    }
    // Presses Add Payment when it is enabled and types each amount on its line with Enter.
    void type(frmDoctorListPatient &form, const std::vector<std::pair<int, QString>> &typed)
    {
        auto *add = support::child<QPushButton>(form, QStringLiteral("cmdAddPayment"));
        if (add->isEnabled())
            support::click(add);
        auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("gridDoctors"));
        auto *editor = support::child<QLineEdit>(form, QStringLiteral("txtDocAmount"));
        for (const auto &[row, amount] : typed) {
            grid->setRow(row);
            grid->setCol(3);
            ASSERT_TRUE(editor->isVisible());
            editor->setText(amount);
            support::pressEnter(editor);
        }
    }
    void save(frmDoctorListPatient &form)
    {
        support::click(support::child<QPushButton>(form, QStringLiteral("cmdSave")));
    }

    // Another workstation's statement on the same database.
    void onOtherWorkstation(const QString &sql, const QVariantList &values)
    {
        db::Connection other(&database::procedures());
        other.open(db().config());
        other.Execute(sql, values);
    }

    // "code payment tax net" of each line of the list at a new opening
    QStringList listed(const QString &idNum)
    {
        frmDoctorListPatient form;
        form.setIDNumber(idNum);
        form.setORNumber(QStringLiteral("OR-VIEW"));
        form.setDatePaid(QDate(2024, 1, 1));
        support::open(form);
        auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("gridDoctors"));
        EXPECT_EQ(grid->Cols(), 7);
        EXPECT_EQ(grid->ColWidth(6), 0) << "the row key stays out of sight";
        EXPECT_EQ(grid->TextMatrix(0, 6), QString()) << "the row key has no heading";
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "every column, NET included, shows without scrolling";
        QStringList out;
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList line{grid->TextMatrix(r, 0).trimmed()};
            for (int c = 3; c <= 5; ++c)
                line << Money::fromVariant(grid->TextMatrix(r, c)).toText();
            out << line.join(QLatin1Char(' '));
        }
        return out;
    }

    // "code role | receipt payment date tax net" of each stored row of the claim, in the order made
    QStringList stored(const QString &idNum)
    {
        QStringList out;
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT DocCode, DocType, ORNumber, Payment, DatePaid, WTax, Net FROM "
                                     "Solvanta.tbMedDoctors WHERE IDNum = ? ORDER BY DoctorsID"),
                      QVariantList{idNum});
        for (int i = 0; i < r.rowCount(); ++i) {
            const auto text = [&](int c) { return db::Recordset::toText(r.value(i, c)).trimmed(); };
            const auto money = [&](int c) { return Money::fromVariant(r.value(i, c)).toText(); };
            out << text(0) + QLatin1Char(' ') + text(1) + QStringLiteral(" | ") + text(2) + QLatin1Char(' ') +
                       money(3) + QLatin1Char(' ') + text(4) + QLatin1Char(' ') + money(5) + QLatin1Char(' ') +
                       money(6);
        }
        return out;
    }
};

// 5,000.00 and 2,000.00 typed on D1's two lines under OR-1 of 05/06/2024 are each stored on its own
// row, with the rate 10 and the net |P / 112 x 10 - P|: 4553.57 and 1821.43. D2's line, left as it
// was, is not written: it takes neither the receipt nor the date. 6,000.00 typed then on the first
// line alone (net 5464.29) leaves the second line's 2,000.00 under the same receipt.
TEST_P(DoctorPayments, each_line_of_a_doctor_listed_twice_pays_its_own_row)
{
    struct Step
    {
        std::vector<std::pair<int, QString>> typed; // line, amount
        const char *stored[3];                      // "receipt payment date tax net" of each row after the save
    };
    const Step steps[] = {
        {{{1, QStringLiteral("5000")}, {2, QStringLiteral("2000")}},
         {"OR-1 5000.00 05/06/2024 10.00 4553.57", "OR-1 2000.00 05/06/2024 10.00 1821.43", " 0.00  0.00 0.00"}},
        {{{1, QStringLiteral("6000")}},
         {"OR-1 6000.00 05/06/2024 10.00 5464.29", "OR-1 2000.00 05/06/2024 10.00 1821.43", " 0.00  0.00 0.00"}},
    };
    const char *rows[] = {"D1 P", "D1 S", "D2 A"};
    for (const Step &step : steps) {
        post(Claim, QStringLiteral("OR-1"), QDate(2024, 5, 6), step.typed);
        EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
        QStringList expectedRows, expectedLines;
        for (int r = 0; r < 3; ++r) {
            const QString stored = QString::fromLatin1(step.stored[r]);
            expectedRows << QString::fromLatin1(rows[r]) + QStringLiteral(" | ") + stored;
            const QStringList fields = stored.split(QLatin1Char(' '));
            expectedLines << QString::fromLatin1(rows[r]).left(2) + QLatin1Char(' ') + fields[1] + QLatin1Char(' ') +
                                 fields[3] + QLatin1Char(' ') + fields[4];
        }
        EXPECT_EQ(text(stored(Claim)), text(expectedRows));
        EXPECT_EQ(text(listed(Claim)), text(expectedLines));
    }
}

// A receipt stamped on a row that was paid nothing is no payment: a purge of the claim takes D1's
// surgeon row and D2's row, stamped OR-1 with 0.00 (as the list's saves once left the lines a clerk
// had not changed), and keeps the row paid 5,000.00.
TEST_P(DoctorPayments, a_purge_leaves_no_doctor_row_without_a_payment)
{
    post(Claim, QStringLiteral("OR-1"), QDate(2024, 5, 6), {{1, QStringLiteral("5000")}});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = 'OR-1', Payment = 0, DatePaid = "
                                "'05/06/2024', WTax = 0, Net = 0 WHERE IDNum = ? AND Payment IS NULL"),
                 {Claim});
    ASSERT_EQ(stored(Claim).filter(QStringLiteral("| OR-1 ")).size(), 3);
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, ForPurging) VALUES (?, '1')"), {Claim});
    ASSERT_TRUE(additionalClass().PurgeData(Claim));
    EXPECT_EQ(text(stored(Claim)), "D1 P | OR-1 5000.00 05/06/2024 10.00 4553.57");
}

// The list is open when another workstation's recompute removes D1's surgeon row. The save writes the
// changed lines whose rows stand, says once that a payment was not saved, and adds no row: the clerk
// opens the list again. D2's line, left as it was, is not written.
TEST_P(DoctorPayments, a_line_whose_row_is_gone_writes_nothing_and_says_so)
{
    frmDoctorListPatient form;
    form.setIDNumber(Claim);
    form.setORNumber(QStringLiteral("OR-1"));
    form.setDatePaid(QDate(2024, 5, 6));
    support::open(form);
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdAddPayment")));
    auto *editor = support::child<QLineEdit>(form, QStringLiteral("txtDocAmount"));
    for (const char *amount : {"5000", "2000"}) {
        editor->setText(QString::fromLatin1(amount));
        support::pressEnter(editor);
    }
    const QVariant surgeon = db().scalar(
        QStringLiteral("SELECT DoctorsID FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocType = 'S'"), {Claim});
    {
        db::Connection other(&database::procedures());
        other.open(db().config());
        other.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedDoctors WHERE DoctorsID = ?"), {surgeon});
    }
    support::click(support::child<QPushButton>(form, QStringLiteral("cmdSave")));
    EXPECT_EQ(text(messages.texts()), "Payment Not Saved.. check your entries!");
    EXPECT_EQ(text(stored(Claim)), "D1 P | OR-1 5000.00 05/06/2024 10.00 4553.57\nD2 A |  0.00  0.00 0.00");
}

// 5,000.00 typed on D1's first line under OR-1 of 05/06/2024, and the server refuses the save's commit:
// nothing is stored, the clerk is told in the desk's words, and the line still shows the 5,000.00
// typed. Save again once the server takes it: the line is stored with 5,000.00 (net 4553.57), the
// other two, left as they were, are not written.
TEST_P(DoctorPayments, a_save_after_a_commit_that_failed_stores_the_payment_typed)
{
    if (db().backend() != support::Backend::PostgreSQL)
        GTEST_SKIP() << "a commit refused by a deferred trigger";
    support::RefusedCommits doctorRows(db(), QStringLiteral("solvanta.tbMedDoctors"));
    const QStringList before = stored(Claim);
    frmDoctorListPatient form;
    open(form, Claim, QStringLiteral("OR-1"), QDate(2024, 5, 6));
    type(form, {{1, QStringLiteral("5000")}});
    doctorRows.refuse(true);
    save(form);
    EXPECT_EQ(text(messages.texts()), "Saving the doctors' payments did not complete: the database refused it.");
    EXPECT_EQ(text(stored(Claim)), text(before));
    auto *grid = support::child<ui::FlexGrid>(form, QStringLiteral("gridDoctors"));
    EXPECT_EQ(Money::fromVariant(grid->TextMatrix(1, 3)), Money::fromDouble(5000));
    doctorRows.refuse(false);
    messages.clear();
    ASSERT_TRUE(support::child<QPushButton>(form, QStringLiteral("cmdSave"))->isEnabled());
    save(form);
    EXPECT_EQ(text(messages.texts()), "");
    EXPECT_EQ(text(stored(Claim)), "D1 P | OR-1 5000.00 05/06/2024 10.00 4553.57\n"
                                   "D1 S |  0.00  0.00 0.00\n"
                                   "D2 A |  0.00  0.00 0.00");
}

// The demo appendectomy 2024000302 lists its surgeon D002 twice: his fee row and the row of his share
// of receipt OR-0240320 (6,000.00 paid 03/20/2024). 4,000.00 typed on his first line under OR2024-0101
// of 05/06/2024 pays that row (net |4000 / 112 x 10 - 4000| = 3642.86); his second line, left as it
// was, keeps its receipt, date and amounts, and so does D006's line, left as it was and paid nothing.
// A second receipt, OR2024-0102 of 05/20/2024, pays D006 2,000.00 (net 1821.43) and leaves the rows of
// the first two as they were. Each receipt's posted total grows by its own payment only.
TEST_P(DoctorPayments, a_second_receipt_leaves_the_rows_of_the_first_as_they_were)
{
    support::rows::addDemoData(cn());
    const QString claim = QStringLiteral("2024000302");
    const QString first = QStringLiteral("OR2024-0101"), second = QStringLiteral("OR2024-0102"),
                  earlier = QStringLiteral("OR-0240320");
    const QStringList before = stored(claim);
    const auto rowOf = [&before](const char *code, int from) {
        for (int i = from; i < before.size(); ++i)
            if (before[i].startsWith(QString::fromLatin1(code) + QLatin1Char(' ')))
                return i;
        return -1;
    };
    const int fee = rowOf("D002", 0);
    const int paid = rowOf("D002", fee + 1);
    const int d006 = rowOf("D006", 0);
    ASSERT_GE(fee, 0);
    ASSERT_GT(paid, fee) << before.join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(d006, 0);
    ASSERT_TRUE(before[paid].startsWith(QStringLiteral("D002 S | OR-0240320 6000.00 03/20/2024 ")))
        << before[paid].toStdString();
    const auto total = [](const QString &receipt) {
        return Money::fromDouble(mdlMembers::GetORPaymentTotal(receipt, QString()));
    };
    const Money firstTotal = total(first), secondTotal = total(second), earlierTotal = total(earlier);

    post(claim, first, QDate(2024, 5, 6), {{fee + 1, QStringLiteral("4000")}});
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    QStringList expected = before;
    expected[fee] = QStringLiteral("D002 S | OR2024-0101 4000.00 05/06/2024 10.00 3642.86");
    EXPECT_EQ(text(stored(claim)), text(expected));
    const QStringList shown = listed(claim);
    ASSERT_EQ(shown.size(), before.size());
    EXPECT_TRUE(shown[fee].startsWith(QStringLiteral("D002 4000.00 "))) << shown[fee].toStdString();
    EXPECT_TRUE(shown[paid].startsWith(QStringLiteral("D002 6000.00 "))) << shown[paid].toStdString();
    EXPECT_EQ(total(first), firstTotal + Money::fromDouble(4000));
    EXPECT_EQ(total(earlier), earlierTotal);

    post(claim, second, QDate(2024, 5, 20), {{d006 + 1, QStringLiteral("2000")}});
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    expected[d006] = QStringLiteral("D006 A | OR2024-0102 2000.00 05/20/2024 10.00 1821.43");
    EXPECT_EQ(text(stored(claim)), text(expected));
    EXPECT_EQ(total(first), firstTotal + Money::fromDouble(4000));
    EXPECT_EQ(total(earlier), earlierTotal);
    EXPECT_EQ(total(second), secondTotal + Money::fromDouble(2000));
}

INSTANTIATE_TEST_SUITE_P(Backends, DoctorPayments, support::backends(), support::backendName);

// The demo appendectomy 2024000302, whose surgeon D002 is listed twice (his fee row, paid nothing, and
// the row of his 6,000.00 under OR-0240320 of 03/20/2024) with the anaesthetist D006 (paid nothing),
// under OR2024-0101 of 05/06/2024. Every doctor withholds at the rate 10.
class DemoDoctorPayments : public DoctorPayments
{
protected:
    void SetUp() override
    {
        DoctorPayments::SetUp();
        if (IsSkipped())
            return;
        support::rows::addDemoData(cn());
        before = stored(Demo);
        const auto rowOf = [this](const char *code, int from) {
            for (int i = from; i < before.size(); ++i)
                if (before[i].startsWith(QString::fromLatin1(code) + QLatin1Char(' ')))
                    return i;
            return -1;
        };
        fee = rowOf("D002", 0);
        paid = rowOf("D002", fee + 1);
        d006 = rowOf("D006", 0);
        ASSERT_GE(fee, 0);
        ASSERT_GT(paid, fee);
        ASSERT_GE(d006, 0);
        ASSERT_TRUE(before[paid].startsWith(QStringLiteral("D002 S | OR-0240320 6000.00 03/20/2024 ")));
        ASSERT_TRUE(before[fee].startsWith(QStringLiteral("D002 S |  0.00  "))) << before[fee].toStdString();
        ASSERT_TRUE(before[d006].startsWith(QStringLiteral("D006 A |  0.00  "))) << before[d006].toStdString();
    }
    // the key of the stored row at this place of stored()
    QVariant keyAt(int index)
    {
        return db().scalar(
            QStringLiteral("SELECT DoctorsID FROM Solvanta.tbMedDoctors WHERE IDNum = ? ORDER BY DoctorsID LIMIT 1 "
                           "OFFSET %1")
                .arg(index),
            {Demo});
    }
    // another workstation's save of one line under OR2024-0101 of 05/06/2024
    void paidOnOtherWorkstation(int index, const char *payment, const char *net)
    {
        onOtherWorkstation(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = 'OR2024-0101', Payment = ?, "
                                          "DatePaid = '05/06/2024', WTax = 10, Net = ? WHERE DoctorsID = ?"),
                           {QString::fromLatin1(payment), QString::fromLatin1(net), keyAt(index)});
    }
    // "doctor amount receipt" of each doctor's fee payment sent at ZURKA
    std::string sentAtZurka()
    {
        QStringList out;
        const db::Recordset r = cn().Open(QStringLiteral("SELECT DocCode, Amount, ORNumber FROM "
                                                         "tbMedDoctorPFPaymentLog ORDER BY DocCode"));
        for (int i = 0; i < r.rowCount(); ++i)
            out << db::Recordset::toText(r.value(i, 0)) + QLatin1Char(' ') +
                       Money::fromVariant(r.value(i, 1)).toText() + QLatin1Char(' ') +
                       db::Recordset::toText(r.value(i, 2));
        return out.join(QStringLiteral(", ")).toStdString();
    }

    // stored() as the test began, but for the rows given (place, text)
    std::string beforeWith(const std::vector<std::pair<int, QString>> &changed) const
    {
        QStringList rows = before;
        for (const auto &[place, row] : changed)
            rows[place] = row;
        return text(rows);
    }

    const QString Demo = QStringLiteral("2024000302");
    const QString First = QStringLiteral("OR2024-0101");
    QStringList before;
    int fee = -1, paid = -1, d006 = -1; // places in stored(); a line of the list is its place + 1
};

// A receipt the cashier holds pays its doctors no more than is left of it, its insurer payments
// counted. OR2024-0103 of 06/03/2024, 15,000.00, carries nothing yet: 20,000.00 typed on D006's line is
// refused and nothing is stored; 15,000.00 takes it whole (net |15000 / 112 x 10 - 15000| = 13660.71),
// and D002's fee line, left as it was, is not written. OR2024-0102 of 05/20/2024,
// 25,000.00, carries the claim's insurer payment of 9,880.00 (10,000.00 less 120.00 tax): 15,200.00
// on D002's fee line is refused, 15,120.00 is saved (net |15120 / 112 x 10 - 15120| = 13770.00).
TEST_P(DemoDoctorPayments, a_doctors_payment_takes_no_more_than_is_left_of_its_receipt)
{
    const QString over = QStringLiteral("You have already reached the maximum OR Amount!");
    const QString d006Paid = QStringLiteral("D006 A | OR2024-0103 15000.00 06/03/2024 10.00 13660.71");
    {
        frmDoctorListPatient form;
        open(form, Demo, QStringLiteral("OR2024-0103"), QDate(2024, 6, 3));
        type(form, {{d006 + 1, QStringLiteral("20000")}});
        save(form);
        EXPECT_EQ(text(messages.texts()), text({over}));
        EXPECT_EQ(text(stored(Demo)), text(before));
        messages.clear();
        type(form, {{d006 + 1, QStringLiteral("15000")}});
        save(form);
        EXPECT_EQ(text(messages.texts()), "");
        EXPECT_EQ(text(stored(Demo)), beforeWith({{d006, d006Paid}}));
    }
    frmDoctorListPatient form;
    open(form, Demo, QStringLiteral("OR2024-0102"), QDate(2024, 5, 20));
    type(form, {{fee + 1, QStringLiteral("15200")}});
    save(form);
    EXPECT_EQ(text(messages.texts()), text({over}));
    messages.clear();
    type(form, {{fee + 1, QStringLiteral("15120")}});
    save(form);
    EXPECT_EQ(text(messages.texts()), "");
    EXPECT_EQ(text(stored(Demo)),
              beforeWith({{fee, QStringLiteral("D002 S | OR2024-0102 15120.00 05/20/2024 10.00 13770.00")},
                          {d006, d006Paid}}));
}

// The list is open under OR2024-0101 when another workstation pays D002's fee row 5,000.00 (net
// 4553.57). 1,500.00 typed on D006 alone (net |1500 / 112 x 10 - 1500| = 1366.07) is saved; D002's
// fee line, left as it was, is neither written nor checked, so the 5,000.00 stands and nothing is
// said of it. At ZURKA only D006's payment is sent.
TEST_P(DemoDoctorPayments, a_line_left_as_it_was_is_not_written_though_its_row_was_paid_meanwhile)
{
    app::run().ClientCode = QStringLiteral("ZURKA");
    frmDoctorListPatient form;
    open(form, Demo, First, QDate(2024, 5, 6));
    paidOnOtherWorkstation(fee, "5000", "4553.57");
    type(form, {{d006 + 1, QStringLiteral("1500")}});
    save(form);
    EXPECT_EQ(text(messages.texts()), "");
    EXPECT_EQ(text(stored(Demo)),
              beforeWith({{fee, QStringLiteral("D002 S | OR2024-0101 5000.00 05/06/2024 10.00 4553.57")},
                          {d006, QStringLiteral("D006 A | OR2024-0101 1500.00 05/06/2024 10.00 1366.07")}}));
    EXPECT_EQ(sentAtZurka(), "D006 1500.00 OR2024-0101");
}

// The list is open under OR2024-0101 when another workstation pays D002's fee row; 3,000.00 is then
// typed on that line and 2,500.00 on D006's. Nothing is saved, and the clerk is told whose payment
// changed. Elsewhere the list loads again (the line shows the other payment) and stays open; at KWV it
// closes. At ZURKA nothing is sent. In the last meeting D006's row was paid too (1,000.00, net
// 910.71): each doctor is named, in the list's order.
TEST_P(DemoDoctorPayments, a_changed_line_whose_row_another_workstation_paid_saves_nothing)
{
    struct Case
    {
        const char *client;
        const char *payment, *net; // the other workstation's on D002's fee row
        bool d006Too;
    };
    const Case cases[] = {
        {"", "7000", "6375.00", false},
        {"KWV", "6500", "5919.64", false},
        {"ZURKA", "6000", "5464.29", true},
    };
    QStringList expected = before;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.client);
        messages.clear();
        app::run().ClientCode = QString::fromLatin1(c.client);
        frmDoctorListPatient form;
        open(form, Demo, First, QDate(2024, 5, 6));
        paidOnOtherWorkstation(fee, c.payment, c.net);
        expected[fee] = QStringLiteral("D002 S | OR2024-0101 %1.00 05/06/2024 10.00 %2")
                            .arg(QString::fromLatin1(c.payment), QString::fromLatin1(c.net));
        QStringList doctors{QStringLiteral("D002 SALVADOR, MIGUEL C.")};
        if (c.d006Too) {
            paidOnOtherWorkstation(d006, "1000", "910.71");
            expected[d006] = QStringLiteral("D006 A | OR2024-0101 1000.00 05/06/2024 10.00 910.71");
            doctors.insert(d006 < fee ? 0 : 1, QStringLiteral("D006 MARCOS, ISABEL R."));
        }
        type(form, {{fee + 1, QStringLiteral("3000")}, {d006 + 1, QStringLiteral("2500")}});
        save(form);
        EXPECT_EQ(text(messages.texts()),
                  text({QStringLiteral("The doctors' list (") + doctors.join(QStringLiteral("; ")) +
                        QStringLiteral(") was changed on another workstation after you "
                                       "opened it. Nothing was saved.")}));
        EXPECT_EQ(text(stored(Demo)), text(expected));
        EXPECT_EQ(sentAtZurka(), "");
        const bool kwv = QString::fromLatin1(c.client) == QStringLiteral("KWV");
        EXPECT_EQ(form.isVisible(), !kwv);
        if (!kwv) {
            EXPECT_EQ(Money::fromVariant(
                          support::child<ui::FlexGrid>(form, QStringLiteral("gridDoctors"))->TextMatrix(fee + 1, 3)),
                      Money::fromVariant(QString::fromLatin1(c.payment)));
        }
    }
}

// A changed line whose row the list loaded paid under another receipt, an empty one included, is not
// written from OR2024-0101's list: the clerk is told the receipt and date it was paid under, and that
// the other lines were saved: the clerk's 1,500.00 on D006 (net 1366.07).
TEST_P(DemoDoctorPayments, a_line_paid_under_another_receipt_is_left_as_it_was_and_its_receipt_named)
{
    // D002's fee row paid 800.00 (net |800 / 112 x 10 - 800| = 728.57) under no receipt, and no date
    const QString noReceipt = QStringLiteral("D002 S |  800.00  10.00 728.57");
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = NULL, Payment = 800, DatePaid = NULL, "
                                "WTax = 10, Net = 728.57 WHERE DoctorsID = ?"),
                 {keyAt(fee)});
    frmDoctorListPatient form;
    open(form, Demo, First, QDate(2024, 5, 6));
    type(form,
         {{paid + 1, QStringLiteral("2000")}, {fee + 1, QStringLiteral("900")}, {d006 + 1, QStringLiteral("1500")}});
    save(form);
    EXPECT_EQ(text(messages.texts()),
              "Payment Not Saved for D002 SALVADOR, MIGUEL C.: paid under no receipt.\n"
              "Payment Not Saved for D002 SALVADOR, MIGUEL C.: paid under receipt OR-0240320 on 03/20/2024. The "
              "other lines were saved.");
    EXPECT_EQ(text(stored(Demo)),
              beforeWith(
                  {{fee, noReceipt}, {d006, QStringLiteral("D006 A | OR2024-0101 1500.00 05/06/2024 10.00 1366.07")}}));
}

// The clerk is told a line was left for another receipt, and that the other lines were saved only when
// another line the clerk changed was saved. First 900.00 on D002's line paid under OR-0240320 alone:
// nothing is written, D002's fee line and D006's being left as they were. Then 900.00 on that line and
// 1,500.00 on D006's (net |1500 / 112 x 10 - 1500| = 1366.07): D006's line is saved. Then, with
// D002's fee row and D006's row each already paid under OR-0240320 of 03/20/2024 (2,000.00, net
// 1821.43; 1,000.00, net 910.71), 900.00 on the paid line alone: no other line is written.
TEST_P(DemoDoctorPayments, a_line_left_for_another_receipt_says_whether_the_other_lines_were_saved)
{
    const QString leftAsItWas =
        QStringLiteral("Payment Not Saved for D002 SALVADOR, MIGUEL C.: paid under receipt OR-0240320 on 03/20/2024.");
    const QString feePaid = QStringLiteral("D002 S | OR-0240320 2000.00 03/20/2024 10.00 1821.43");
    const QString d006Paid = QStringLiteral("D006 A | OR-0240320 1000.00 03/20/2024 10.00 910.71");
    const struct
    {
        const char *name;
        bool othersPaidBefore; // D002's fee row and D006's row paid under OR-0240320 before the list opens
        std::vector<std::pair<int, QString>> typed;
        QString told;
        std::vector<std::pair<int, QString>> stored; // the rows changed since the test began
    } cases[] = {
        {"the line left for another receipt alone, the others paid nothing",
         false,
         {{paid + 1, QStringLiteral("900")}},
         leftAsItWas,
         {}},
        {"two lines, one left for another receipt",
         false,
         {{paid + 1, QStringLiteral("900")}, {d006 + 1, QStringLiteral("1500")}},
         leftAsItWas + QStringLiteral(" The other lines were saved."),
         {{d006, QStringLiteral("D006 A | OR2024-0101 1500.00 05/06/2024 10.00 1366.07")}}},
        {"the line left for another receipt alone, the others paid before",
         true,
         {{paid + 1, QStringLiteral("900")}},
         leftAsItWas,
         {{fee, feePaid}, {d006, d006Paid}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.othersPaidBefore)
            for (const auto &[index, payment, net] : {std::tuple{fee, 2000, 1821.43}, std::tuple{d006, 1000, 910.71}})
                cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ORNumber = 'OR-0240320', Payment = ?, "
                                            "DatePaid = '03/20/2024', WTax = 10, Net = ? WHERE DoctorsID = ?"),
                             {payment, net, keyAt(index)});
        messages.clear();
        frmDoctorListPatient form;
        open(form, Demo, First, QDate(2024, 5, 6));
        type(form, c.typed);
        save(form);
        EXPECT_EQ(text(messages.texts()), text({c.told}));
        EXPECT_EQ(text(stored(Demo)), beforeWith(c.stored));
    }
}

// One sitting: 4,000.00 on D002's fee line saved under OR2024-0101 of 05/06/2024 (net 3642.86); the
// receipt then changed to OR2024-0102 of 05/20/2024 and 2,500.00 saved on D006 (net |2500 / 112 x 10 -
// 2500| = 2276.79). D002's payment stays under the first receipt.
TEST_P(DemoDoctorPayments, two_receipts_in_one_sitting_each_keep_their_own_lines)
{
    frmDoctorListPatient form;
    open(form, Demo, First, QDate(2024, 5, 6));
    type(form, {{fee + 1, QStringLiteral("4000")}});
    save(form);
    support::child<QLineEdit>(form, QStringLiteral("txtORNumber"))->setText(QStringLiteral("OR2024-0102"));
    type(form, {});
    support::child<QDateEdit>(form, QStringLiteral("dtdate"))->setDate(QDate(2024, 5, 20));
    type(form, {{d006 + 1, QStringLiteral("2500")}});
    save(form);
    EXPECT_EQ(text(messages.texts()), "");
    EXPECT_EQ(text(stored(Demo)),
              beforeWith({{fee, QStringLiteral("D002 S | OR2024-0101 4000.00 05/06/2024 10.00 3642.86")},
                          {d006, QStringLiteral("D006 A | OR2024-0102 2500.00 05/20/2024 10.00 2276.79")}}));
}

// Save pressed with no line changed writes nothing, at ZURKA sends nothing, and says nothing, even where
// another workstation paid D002's fee row (5,000.00, net 4553.57) or deleted D006's row after the list
// opened. The anaesthetist D006, paid nothing, carries no receipt and no date.
TEST_P(DemoDoctorPayments, an_untouched_save_writes_nothing)
{
    app::run().ClientCode = QStringLiteral("ZURKA");
    const struct
    {
        const char *name;
        bool feePaid, d006Deleted; // on another workstation, after the list opened
    } cases[] = {{"nothing changed meanwhile", false, false},
                 {"the fee row paid and the anaesthetist's deleted meanwhile", true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        frmDoctorListPatient form;
        open(form, Demo, First, QDate(2024, 5, 6));
        const QVariant d006Key = keyAt(d006);
        if (c.feePaid)
            paidOnOtherWorkstation(fee, "5000", "4553.57");
        if (c.d006Deleted)
            onOtherWorkstation(QStringLiteral("DELETE FROM Solvanta.tbMedDoctors WHERE DoctorsID = ?"), {d006Key});
        const QStringList meanwhile = stored(Demo);
        type(form, {});
        save(form);
        EXPECT_EQ(text(messages.texts()), "");
        EXPECT_EQ(text(stored(Demo)), text(meanwhile));
        EXPECT_EQ(sentAtZurka(), "");
        if (!c.d006Deleted) {
            EXPECT_EQ(text(stored(Demo)), beforeWith({})) << "D006 carries no receipt and no date";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoDoctorPayments, support::backends(), support::backendName);

} // namespace
