/*
 * Checks the procedure MedicRep_Waiver against bill lines the test writes itself. A fixture helper
 * inserts lines into the Billing tables, the test gives some revenue codes a name, and each call
 * then passes a confinement number and a waiver kind and compares the single row that comes back.
 * The lines have to be in place before the calls, because the answer is computed from them.
 */
#include "support/database.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

namespace {

// The waiver data of a confinement, summed from its bill lines of the kind's revenue codes.
class DirectProcedures : public support::DatabaseTest
{
protected:
    // The table name goes in through arg because SQL takes no bound parameter there; the values
    // are bound. One code serves as both ItemID and RevenueID.
    void line(const char *table, const char *idNum, const char *refNum, const char *revenue, const char *date,
              double amount)
    {
        cn().Execute(QStringLiteral("INSERT INTO Billing.%1 (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                                    "VALUES (?, ?, ?, ?, ?, ?)")
                         .arg(QString::fromLatin1(table)),
                     QVariantList{QString::fromLatin1(refNum), QString::fromLatin1(idNum), QString::fromLatin1(revenue),
                                  QString::fromLatin1(revenue), QString::fromLatin1(date), amount});
    }
};

TEST_P(DirectProcedures, a_waiver_sums_the_lines_its_kind_covers)
{
    // RB gets no name here, so the first case expects its bare code beside a name: "PHARMACY, RB".
    cn().Execute(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName) VALUES "
                                "('PH', 'PHARMACY'), ('LB', 'LABORATORY'), ('OR', 'OPERATING ROOM')"));
    line("tbBillDailyBill", "5001", "OR-1", "RB", "2024-05-02 08:00:00", 3000);
    line("tbBillDailyBill", "5001", "OR-2", "PH", "2024-05-01 09:00:00", 1200.25);
    line("tbBillDailyBill", "5001", "OR-3", "PH", "2024-05-03 09:00:00", 800.50);
    line("tbBillDailyBill", "5002", "OR-9", "PH", "2024-05-03 09:00:00", 999); // another confinement
    line("tbBillOPDailyOut", "5003B", "OR-5", "LB", "2024-06-03 08:00:00", 450);
    line("tbBillOPDailyOut", "5003B", "OR-6", "OR", "2024-06-03 10:00:00", 3500);

    // For 5001, CO adds 3000 + 1200.25 + 800.50 = 5000.75, while CH leaves out the RB line and
    // gives 2000.75. PHARMACY appears once for its two lines, and the padded number and lower-case
    // kind must still match.
    const struct
    {
        const char *idNum, *kind, *amount, *exams, *refNum;
        QDate first;
    } cases[] = {
        {" 5001 ", "CO", "5000.75", "PHARMACY, RB", "OR-3", QDate(2024, 5, 1)},
        {"5001", "ch", "2000.75", "PHARMACY", "OR-3", QDate(2024, 5, 1)},
        {"5003B", "OPD", "3950.00", "LABORATORY, OPERATING ROOM", "OR-6", QDate(2024, 6, 3)},
    };
    for (const auto &c : cases) {
        const db::Recordset r =
            cn().Call(QStringLiteral("MedicRep_Waiver"), {QString::fromLatin1(c.idNum), QString::fromLatin1(c.kind)});
        ASSERT_EQ(r.rowCount(), 1) << c.kind;
        EXPECT_EQ(r.text(QStringLiteral("Amount")), QString::fromLatin1(c.amount)) << c.kind;
        EXPECT_EQ(r.text(QStringLiteral("ExamName")), QString::fromLatin1(c.exams)) << c.kind;
        EXPECT_EQ(r.text(QStringLiteral("RefNum")), QString::fromLatin1(c.refNum)) << c.kind;
        // The earliest line's day, without its time; for 5001 that line was inserted second.
        EXPECT_EQ(db::toDate(r.Fields(QStringLiteral("Confinement"))), c.first) << c.kind;
    }
    // No covered line, no row.
    EXPECT_TRUE(cn().Call(QStringLiteral("MedicRep_Waiver"), {QStringLiteral("5001"), QStringLiteral("CA")}).Eof());
    EXPECT_TRUE(cn().Call(QStringLiteral("MedicRep_Waiver"), {QStringLiteral("NEW"), QStringLiteral("CO")}).Eof());
}

INSTANTIATE_TEST_SUITE_P(Db, DirectProcedures, support::backends(), support::backendName);

} // namespace
