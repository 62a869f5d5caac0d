/*
 * Runs the shared late submission and additional classes against a real database, once for each
 * backend that support::backends() supplies. Each test puts in its own rows with plain SQL, calls
 * the class and then counts or reads rows to see what was stored. Dropped tables stand for
 * database errors, and a second connection stands for another workstation. Payment logging depends
 * on app::run().ClientCode, so the tests that expect log rows set it before saving.
 */
#include "sessionfixture.h"

#include "app/LateSubmission.h"
#include "database/procedures.h"
#include "platform/db/connection.h"
#include "platform/values/money.h"
#include "support/lockWait.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace {

class SharedClasses : public apptest::SessionTest
{
};

TEST_P(SharedClasses, late_submission_mark_is_read_and_written_with_the_number_trimmed)
{
    // Without a stored mark a claim is not late.
    EXPECT_FALSE(lateSubmission().IsLate(QStringLiteral("1001")));
    // The blanks differ between this write and the read below, so the two meet only if both trim
    // the number.
    lateSubmission().UpdateLateSubmission(QStringLiteral("  1001 "), true);
    EXPECT_TRUE(lateSubmission().IsLate(QStringLiteral(" 1001")));
    lateSubmission().UpdateLateSubmission(QStringLiteral("1001"), false);
    EXPECT_FALSE(lateSubmission().IsLate(QStringLiteral("1001")));
    // Clearing the mark keeps the row and stores 0 in it; the row is not deleted.
    EXPECT_EQ(
        db().count(QStringLiteral("tbMedLateSubmission"), QStringLiteral("IDNum = '1001' AND LateSubmission = 0")), 1);
}

TEST_P(SharedClasses, computation_in_billing_is_whether_billing_has_a_row)
{
    EXPECT_FALSE(lateSubmission().ComputationInBilling(QStringLiteral("1001")));
    // The row holds nothing but the claim number, so its mere presence decides the answer, not any
    // computed amount.
    exec(QStringLiteral("INSERT INTO Billing.tbBillPHICComputation (IDNum) VALUES ('1001')"));
    EXPECT_TRUE(lateSubmission().ComputationInBilling(QStringLiteral(" 1001 ")));
}

TEST_P(SharedClasses, late_submission_errors_carry_the_class_source)
{
    // Removing the table makes the next query fail, which is the simplest way to reach the error
    // path.
    exec(QStringLiteral("DROP TABLE tbMedLateSubmission"));
    try {
        lateSubmission().IsLate(QStringLiteral("1001"));
        FAIL() << "no error";
    } catch (const app::SourcedError &e) {
        // The source names the class, so whoever reports the error can tell where it came from. An
        // exception of another type escapes the catch and fails the test.
        EXPECT_EQ(e.source(), QStringLiteral("LateSubmission.LateSubmission"));
    }
}

TEST_P(SharedClasses, petty_cash_values_are_sent_trimmed_and_purge_records_the_session_user)
{
    additionalClass().InsertPettycash(QStringLiteral(" 1001 "), QStringLiteral(" OR5 "), QStringLiteral("01/15/2024"),
                                      QStringLiteral(" Refund "), QStringLiteral(" entry "));
    // Compares with unpadded values, so a blank stored at either end of a field would make the
    // count 0.
    EXPECT_EQ(db().count(QStringLiteral("tbMedPettyCash"), QStringLiteral("IDNum = '1001' AND ORNumber = 'OR5' AND "
                                                                          "PaymentFor = 'Refund' AND Entry = 'entry'")),
              1);

    // Claim 2001 carries the purge mark and 2002 has NULL there, which must count as not marked.
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, ForPurging) VALUES ('2001', '1'), ('2002', NULL)"));
    exec(QStringLiteral("INSERT INTO tbMedActual (IDNum) VALUES ('2001')"));
    // Doctors' fee rows: one computed only, one paid (a receipt's posted money).
    exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode, SolvantaPF, ORNumber, Payment) VALUES "
                        "('2001', 'D1', 500, NULL, NULL), ('2001', 'D2', 700, 'OR9', 700)"));
    EXPECT_TRUE(additionalClass().PurgeData(QStringLiteral("2001")));
    EXPECT_FALSE(additionalClass().PurgeData(QStringLiteral("2002"))) << "an untagged claim is not purged";
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedActual")), 0);
    // Of the two doctor rows only D2 survives, because it records a payment under a receipt; D1
    // has a computed fee and no payment, and goes with the claim.
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("IDNum = '2001'")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("DocCode = 'D2' AND ORNumber = 'OR9'")), 1);
    // PurgeData was given only the claim number, so the user in the log comes from the session.
    EXPECT_EQ(db().count(QStringLiteral("tbMedPurgeLog"), QStringLiteral("IDNum = '2001' AND UserID = 'EMP1'")), 1);
}

// The purge screen lists the tagged claims; another workstation unticks one and commits while this
// workstation's purge of it waits on the row. The purge reads the mark afresh, locked, and keeps it.
TEST_P(SharedClasses, an_untag_committed_while_the_purge_waits_keeps_the_claim)
{
    if (GetParam() != support::Backend::PostgreSQL)
        GTEST_SKIP() << "a wait on a row lock is seen on PostgreSQL";
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, ForPurging) VALUES ('2001', '1')"));
    exec(QStringLiteral("INSERT INTO tbMedActual (IDNum) VALUES ('2001')"));
    db::Connection other(&database::procedures());
    other.open(db().config());
    // The open transaction keeps the row lock from the update below until commit() is called.
    std::optional<db::Transaction> untag(std::in_place, other);
    other.Execute(QStringLiteral("UPDATE tbMedPatient SET ForPurging = '0' WHERE IDNum = '2001'"));

    // Starts as true so that a purge that never reaches its result fails the check at the end.
    bool purged = true;
    std::string failure;
    support::LockWait waits;
    // The purge needs its own connection: on the one that holds the untick it would not wait for
    // the lock. It also needs its own thread, because the call blocks until the commit.
    std::thread purge([&] {
        db::Connection mine(&database::procedures());
        try {
            mine.open(db().config());
            // Must come before the call, as the thread is blocked from then on and the wait has to
            // be traced to this connection.
            waits.named(mine);
            const db::Recordset r = mine.Call(QStringLiteral("Medic_PurgeMarkedPermanently"),
                                              {QStringLiteral("2001"), QStringLiteral("EMP1")});
            // An empty result counts as not purged.
            purged = !r.Eof() && db::toBool(r.Fields(QStringLiteral("Purged")));
        } catch (const std::exception &e) {
            // An exception leaving a thread's function ends the whole program, so the text is kept
            // and checked after the join.
            failure = e.what();
        }
    });
    // Committing before the purge waits would test an ordinary, already unticked claim. This is an
    // EXPECT and not an ASSERT because returning early would destroy a thread that has not been
    // joined, which ends the program.
    EXPECT_TRUE(waits.seen(cn())) << "the purge never waited on the untick's row lock";
    // The commit has to precede the join; the other way round the purge would wait for the lock
    // and the test for the purge.
    untag->commit();
    // Only after the join may purged and failure be read, since the thread writes them without a
    // lock.
    purge.join();
    EXPECT_TRUE(failure.empty()) << failure;
    EXPECT_FALSE(purged);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient"), QStringLiteral("IDNum = '2001'")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedActual"), QStringLiteral("IDNum = '2001'")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPurgeLog")), 0);
}

TEST_P(SharedClasses, doctor_payment_updates_every_row_of_the_doctor)
{
    exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode) VALUES ('1001', 'D1'), ('1001', 'D2')"));
    // With no row key the payment is addressed by claim and doctor code. The three amounts fit
    // together: 1234.5678 - 12.5 = 1222.0678.
    EXPECT_TRUE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral("OR7"), QStringLiteral("D1"),
                                                    1234.5678, QStringLiteral("01/15/2024"), 12.5, 1222.0678,
                                                    QStringLiteral("EMP1")));
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("DocCode = 'D1' AND ORNumber = 'OR7' AND "
                                                                        "DatePaid = '01/15/2024'")),
              1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctorPFPaymentLog")), 0); // only at ZURKA
    // No row of doctor D9 exists, yet the answer is true: without a row key, finding nothing to
    // update is not a failure. With a row key it is, as the next test shows.
    EXPECT_TRUE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral("OR7"), QStringLiteral("D9"),
                                                    1, QStringLiteral("01/15/2024"), 0, 1, QStringLiteral("EMP1")));
}

// Three rows of D1 on one claim: R1 paid 6,000.00 under OR-A, R2 paid nothing, R3 stamped OR-A but
// paid 0.00; a row of another claim. A line saved with its row key writes that row and no other. A
// line the clerk left as it was moves no payment from another receipt: R1 stays as it is under OR-B,
// and ZURKA's log has nothing of it; under OR-A, or on a row paid nothing, it is written. A key whose
// row is gone, or that names another claim's row, writes nothing and answers false.
TEST_P(SharedClasses, a_doctor_payment_with_a_row_key_writes_that_row_alone)
{
    // This client code turns on the payment log, whose row count then shows whether a case wrote
    // anything.
    app::run().ClientCode = QStringLiteral("ZURKA");
    // Every case starts from the same four rows and an empty log, so no case depends on the one
    // before it.
    const auto reset = [this] {
        exec(QStringLiteral("DELETE FROM tbMedDoctors"));
        exec(QStringLiteral("DELETE FROM tbMedDoctorPFPaymentLog"));
        exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode, ORNumber, Payment) VALUES "
                            "('1001', 'D1', 'OR-A', 6000), ('1001', 'D1', NULL, NULL), ('1001', 'D1', 'OR-A', 0), "
                            "('1002', 'D1', NULL, NULL)"));
    };
    // The database assigns the keys, so a row is found by its position: row 1 is offset 0 and row
    // 4 is offset 3.
    const auto key = [this](int row) {
        return db()
            .scalar(
                QStringLiteral("SELECT DoctorsID FROM tbMedDoctors ORDER BY DoctorsID LIMIT 1 OFFSET %1").arg(row - 1))
            .toString();
    };
    // "receipt payment" of each row, in the order made
    const auto rows = [this] {
        QStringList out;
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT ORNumber, Payment FROM tbMedDoctors ORDER BY DoctorsID"));
        for (int i = 0; i < r.rowCount(); ++i)
            out << db::Recordset::toText(r.value(i, 0)) + QLatin1Char(' ') +
                       values::Money::fromVariant(r.value(i, 1)).toText();
        return out.join(QStringLiteral(", ")).toStdString();
    };
    struct Case
    {
        const char *what;
        int row; // 1 to 4; 0: a row that is gone
        const char *receipt;
        // What the caller reports about the line: true when the clerk left it as it was.
        bool unchanged;
        // The expected answer. True does not mean that something was written: an unchanged line
        // already paid under another receipt answers true and leaves the row alone.
        bool saved;
        const char *after;
    };
    // The receipt " OR-A " matches the stored OR-A despite its blanks, but is written to the row
    // as it was passed, hence " OR-A  500.00" in the fifth case.
    const Case cases[] = {
        {"a changed line", 2, "OR-B", false, true, "OR-A 6000.00, OR-B 500.00, OR-A 0.00,  0.00"},
        {"an unchanged line of a row paid nothing", 2, "OR-B", true, true,
         "OR-A 6000.00, OR-B 500.00, OR-A 0.00,  0.00"},
        {"an unchanged line stamped but paid nothing", 3, "OR-B", true, true,
         "OR-A 6000.00,  0.00, OR-B 500.00,  0.00"},
        {"an unchanged line paid under another receipt", 1, "OR-B", true, true,
         "OR-A 6000.00,  0.00, OR-A 0.00,  0.00"},
        {"an unchanged line paid under the receipt shown", 1, " OR-A ", true, true,
         " OR-A  500.00,  0.00, OR-A 0.00,  0.00"},
        {"a changed line paid under another receipt", 1, "OR-B", false, true, "OR-B 500.00,  0.00, OR-A 0.00,  0.00"},
        {"another claim's row", 4, "OR-B", false, false, "OR-A 6000.00,  0.00, OR-A 0.00,  0.00"},
        {"a row that is gone", 0, "OR-B", false, false, "OR-A 6000.00,  0.00, OR-A 0.00,  0.00"},
    };
    for (const Case &c : cases) {
        reset();
        // Row 4 has the highest key, so 100 more than that belongs to no row.
        const QString rowKey = c.row > 0 ? key(c.row) : QString::number(key(4).toLongLong() + 100);
        EXPECT_EQ(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QString::fromLatin1(c.receipt),
                                                      QStringLiteral("D1"), 500, QStringLiteral("01/15/2024"), 10,
                                                      455.36, QStringLiteral("EMP1"), rowKey, c.unchanged),
                  c.saved)
            << c.what;
        EXPECT_EQ(rows(), c.after) << c.what;
        // The text is that of freshly reset rows. Every case that saves changes it, so a log row
        // is expected exactly when the rows differ from it.
        const bool written = rows() != "OR-A 6000.00,  0.00, OR-A 0.00,  0.00";
        EXPECT_EQ(db().count(QStringLiteral("tbMedDoctorPFPaymentLog")), written ? 1 : 0) << c.what;
    }
    // Refusals are told through the return value alone; no message box appears.
    EXPECT_EQ(messages.shownCount(), 0);
}

TEST_P(SharedClasses, zurka_payment_writes_both_or_neither)
{
    app::run().ClientCode = QStringLiteral("ZURKA");
    exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode) VALUES ('1001', 'D1')"));
    EXPECT_TRUE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral(" OR7 "),
                                                    QStringLiteral("D1"), 500, QStringLiteral("01/15/2024"), 0, 500,
                                                    QStringLiteral(" EMP1 ")));
    // The padded receipt and user are stored in the log without their blanks.
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctorPFPaymentLog"),
                         QStringLiteral("IDNum = '1001' AND DocCode = 'D1' AND UserID = 'EMP1' AND ORNumber = 'OR7'")),
              1);

    // With the log table gone, the second half of the save must fail.
    exec(QStringLiteral("DROP TABLE tbMedDoctorPFPaymentLog"));
    EXPECT_FALSE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral("OR8"),
                                                     QStringLiteral("D1"), 900, QStringLiteral("01/16/2024"), 0, 900,
                                                     QStringLiteral("EMP1")));
    // The doctor's row does not carry OR8 either, so the payment update was undone together with
    // the failed log entry.
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("ORNumber = 'OR8'")), 0);
    EXPECT_EQ(messages.shownCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, SharedClasses, support::backends(), support::backendName);

} // namespace
