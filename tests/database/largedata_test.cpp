/*
 * Generates patients, confinements, claims and, on request, amounts, members, Form 1 records and
 * payments, then checks their numbers and how the tables refer to each other. The seed decides the
 * rows; batch size and the optional extras must not change the patients and confinements. To prove
 * that, a test fills a second temporary database on the same backend and compares the digests of
 * both. A database takes one fill, and payments need a fill with amounts before them.
 */
#include "support/database.h"

#include "largedata.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;
using support::TempDatabase;

class LargeData : public DatabaseTest
{
protected:
    // Several batches, the last one short; a batch of 60 sends 50 rows in one statement and
    // the rest one by one.
    static largedata::Options small(std::uint64_t seed, int batch = 60)
    {
        // 130 patients make batches of 60, 60 and 10; 170 confinements make 60, 60 and 50.
        largedata::Options o;
        o.patients = 130;
        o.confinements = 170;
        o.seed = seed;
        o.batch = batch;
        return o;
    }

    // Every generated row, in key order, as one text.
    static QString digest(TempDatabase &d)
    {
        QString out;
        // The columns are limited to what the seed alone decides. Amounts and member numbers are
        // left out, so a fill with those extras can be compared with a plain one.
        const char *const queries[] = {
            "SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate FROM Patient_Data.tbMaster ORDER BY "
            "HospNum",
            "SELECT IDNum, HospNum, AdmDate, DcrDate, AccountNum, IsChemo FROM Patient_Data.tbPatient ORDER BY IDNum",
            "SELECT IDNum, HospNum, AdmDate, DcrDate, HemoNum, ERNum FROM Patient_Data.tbOutPatient ORDER BY IDNum",
            "SELECT IDNum, HospNum, AdmDate, LastName FROM Solvanta.tbMedPatient ORDER BY IDNum",
        };
        for (const char *sql : queries) {
            const db::Recordset r = d.cn().Open(QString::fromLatin1(sql));
            for (const QVariantList &row : r.rows()) {
                // Backends may hand back the same date in different forms, so a value that reads
                // as a date is written in ISO form. The length of at least 10, that of
                // "05/01/2009", keeps a short value that happens to read as a date in its own
                // text.
                for (const QVariant &v : row)
                    out += (db::toDateTime(v).isValid() && v.toString().size() >= 10
                                ? db::toDateTime(v).toString(Qt::ISODate)
                                : db::Recordset::toText(v)) +
                           QLatin1Char('|');
                out += QLatin1Char('\n');
            }
        }
        return out;
    }
};

TEST_P(LargeData, the_same_seed_gives_the_same_rows)
{
    // The start values differ on purpose: if the progress function were never called, the
    // comparison of the two below would fail.
    qint64 lastDone = 0, lastTotal = -1;
    const auto result = largedata::fill(cn(), small(7), [&](const QString &, qint64 done, qint64 total) {
        lastDone = done;
        lastTotal = total;
    });
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join("; ").toStdString();
    EXPECT_EQ(result.patients, 130);
    // How the 170 divide into admissions and visits is up to the draw, so the sum is fixed here
    // and the parts are compared with their tables.
    EXPECT_EQ(result.admissions + result.visits, 170);
    EXPECT_EQ(lastDone, lastTotal);
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbMaster")), 130);
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbPatient")), result.admissions);
    // A visit's IDNum ends in B, which is what the pattern counts.
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("IDNum LIKE '%B'")),
              result.visits);
    // Every visit has a claim, and most admissions: a quarter of them has none.
    const int unclaimed = db().count(QStringLiteral("Patient_Data.tbPatient"),
                                     QStringLiteral("IDNum NOT IN (SELECT IDNum FROM Solvanta.tbMedPatient)"));
    // The share is drawn, so the bounds are wide: some admissions without a claim, but fewer than
    // half.
    EXPECT_GT(unclaimed, 0);
    EXPECT_LT(unclaimed, result.admissions / 2);
    // Claims plus unclaimed admissions make 170 only if no visit lacks a claim. With 100
    // admissions, 25 of them unclaimed, and 70 visits there would be 145 claims, and 145 + 25 =
    // 170.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient")) + unclaimed, 170);
    // Every admission has its final diagnosis; some an operation, a few died.
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbPatientHistory")), result.admissions);
    EXPECT_GT(db().count(QStringLiteral("Patient_Data.tbMRProcedure")), 0);
    EXPECT_LT(db().count(QStringLiteral("Patient_Data.tbMRProcedure")), result.admissions);
    // Every confinement belongs to a generated patient.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"),
                         QStringLiteral("HospNum NOT IN (SELECT HospNum FROM Patient_Data.tbMaster)")),
              0);

    // Batching does not change the rows.
    TempDatabase again(GetParam());
    // Same seed, but 130 patients now go in eighteen batches of 7 and one of 4.
    largedata::fill(again.cn(), small(7, 7));
    EXPECT_EQ(digest(again), digest(db()));

    TempDatabase other(GetParam());
    largedata::fill(other.cn(), small(8));
    // Shows that the digest does react to other data; without this, the equality above could come
    // from a digest that is always the same.
    EXPECT_NE(digest(other), digest(db()));
}

TEST_P(LargeData, a_database_already_filled_is_refused_and_keeps_its_rows)
{
    largedata::fill(cn(), small(7));
    // The options are the same as in the first fill, so what is refused is the data already there.
    // The count stays 130 and does not become 260.
    EXPECT_THROW(largedata::fill(cn(), small(7)), db::Error);
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbMaster")), 130);
}

TEST_P(LargeData, a_table_the_schema_lacks_is_skipped_and_named)
{
    // Dropped before the fill, which has to notice the lack by itself and go on with the other
    // tables.
    cn().Execute(QStringLiteral("DROP TABLE Patient_Data.tbOutPatient"));
    const auto result = largedata::fill(cn(), small(7));
    // Must hold before the first entry is read below.
    ASSERT_EQ(result.skipped.size(), 1);
    EXPECT_TRUE(result.skipped.at(0).startsWith(QLatin1String("Patient_Data.tbOutPatient")))
        << result.skipped.at(0).toStdString();
    EXPECT_EQ(result.visits, 0);
    EXPECT_GT(result.admissions, 0);
    // The lost table costs no confinement: claims and unclaimed admissions still add up to 170.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient")) +
                  db().count(QStringLiteral("Patient_Data.tbPatient"),
                             QStringLiteral("IDNum NOT IN (SELECT IDNum FROM Solvanta.tbMedPatient)")),
              170);
}

// With amounts, every claim is computed and unpaid: its charges, the insurer's share within them and
// the patient's the rest; the confinements themselves stay those drawn without amounts.
TEST_P(LargeData, amounts_compute_every_claim_and_keep_the_confinements)
{
    largedata::Options options = small(7);
    options.amounts = true;
    const auto result = largedata::fill(cn(), options);
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join("; ").toStdString();
    const int claims = db().count(QStringLiteral("Solvanta.tbMedPatient"));
    EXPECT_EQ(result.computed, claims);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual")), claims);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedClaim")), claims);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("MemberType IS NULL")), 0);
    // Counts the claims that break a rule, so 0 is the good result. A drug charge of 1000 with 600
    // from the insurer passes when the patient's part is 400 and the claim's HospitalDrug is 1000;
    // a patient's part of 300 would be counted.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual a JOIN Solvanta.tbMedClaim c ON c.IDNum = a.IDNum"),
                         QStringLiteral("a.MedDrug > a.ActualDrug OR a.MedDrug + a.PatientDrug <> a.ActualDrug "
                                        "OR c.HospitalDrug <> a.ActualDrug OR a.MedOR > a.ActualOR")),
              0);
    // Amounts that were all zero would satisfy the rules above, so some patients must have a drug
    // share left and more than half of the claims an insurer's share.
    EXPECT_GT(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("PatientDrug > 0")), 0);
    EXPECT_GT(db().count(QStringLiteral("Solvanta.tbMedActual"),
                         QStringLiteral("MedRoomBoard + MedDrug + MedOthers + MedOR > 0")),
              claims / 2);

    TempDatabase plain(GetParam());
    // Same seed without amounts: working them out must not disturb the draws that make the
    // confinements.
    largedata::fill(plain.cn(), small(7));
    EXPECT_EQ(digest(plain), digest(db()));
}

// Members and Form 1 records: every claim names a generated member and has its Form 1, a few
// cancelled; the confinements stay those drawn without them.
TEST_P(LargeData, members_and_form1_records_belong_to_the_claims)
{
    largedata::Options options = small(7);
    // Fewer members than claims, so several claims share a member.
    options.members = 40;
    options.form1 = true;
    const auto result = largedata::fill(cn(), options);
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join("; ").toStdString();
    const int claims = db().count(QStringLiteral("Solvanta.tbMedPatient"));
    EXPECT_EQ(result.members, 40);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedMember")), 40);
    EXPECT_EQ(result.form1, claims);
    // A claim drops out of this count if its form or member is missing, if form and claim name
    // different members, or if the form was not entered after the discharge. Reaching the full
    // number of claims therefore checks all of that at once.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedForm1 f JOIN Solvanta.tbMedPatient p ON p.IDNum = f.IDNum "
                                        "JOIN Solvanta.tbMedMember m ON m.MemberNumber = p.MemberNumber"),
                         QStringLiteral("f.MemberNumber = p.MemberNumber AND f.EntryDate > p.DcrDate")),
              claims);
    const int cancelled = db().count(QStringLiteral("Solvanta.tbMedForm1"), QStringLiteral("Cancelled = '1'"));
    EXPECT_GT(cancelled, 0);
    // The division is in whole numbers: with 145 claims the limit is 14, so at most 13 may be
    // cancelled.
    EXPECT_LT(cancelled, claims / 10);

    TempDatabase plain(GetParam());
    largedata::fill(plain.cn(), small(7));
    EXPECT_EQ(digest(plain), digest(db()));
}

// Receipts pay computed claims once each; a receipt holds its payments' gross (net plus tax) and
// the spare; a receipt number on file, or too few claims to pay, is refused.
TEST_P(LargeData, receipts_pay_computed_claims_once_and_hold_their_payments)
{
    largedata::Options options = small(7);
    // Payments are made against computed claims, so the amounts have to be there before
    // fillPayments runs.
    options.amounts = true;
    largedata::fill(cn(), options);
    largedata::PaymentOptions pay;
    pay.receipts = 2;
    pay.paymentsPerReceipt = 3;
    pay.spare = 100;
    const auto result = largedata::fillPayments(cn(), pay);
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join("; ").toStdString();
    EXPECT_EQ(result.receipts, 2);
    EXPECT_EQ(result.payments, 6);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPayment"), QStringLiteral("ORNumber = 'OR900002'")), 3);
    // A subquery stands where the table name usually goes, and it needs the alias x. Six different
    // claims for six payments means that none is paid twice.
    EXPECT_EQ(db().count(QStringLiteral("(SELECT DISTINCT IDNum FROM Solvanta.tbMedPayment) x")), 6);
    for (const char *receipt : {"OR900001", "OR900002"}) {
        const double held = db::toDouble(db().scalar(
            QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ? AND RevenueID = 'CP' AND "
                           "IDNum = 'PHIC'"),
            {QString::fromLatin1(receipt)}));
        const double paid = db::toDouble(
            db().scalar(QStringLiteral("SELECT SUM(Amount + Tax) FROM Solvanta.tbMedPayment WHERE ORNumber = ?"),
                        {QString::fromLatin1(receipt)}));
        // Three payments that come to 2940 net and 60 tax are 3000 gross, so with the spare of 100
        // the receipt has to hold 3100.
        EXPECT_NEAR(held, paid + 100, 0.001) << receipt;
    }
    // The four parts of a payment add up to its gross: 400 + 300 + 200 + 100 matches 980 net and
    // 20 tax. The small tolerance allows for fractions that do not add up exactly.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPayment"),
                         QStringLiteral("ABS(RoomBoardAmt + DrugAmt + OthersAmt + ORAmt - Amount - Tax) > 0.001")),
              0);
    // The options are unchanged, so the same receipt numbers come up again and are found on file.
    EXPECT_THROW(largedata::fillPayments(cn(), pay), db::Error);
    // Moves to unused receipt numbers, so that the next refusal can come from the number of claims
    // alone: two receipts of 100000 payments need far more than the 170 confinements can give.
    pay.firstReceipt = 800001;
    pay.paymentsPerReceipt = 100000;
    EXPECT_THROW(largedata::fillPayments(cn(), pay), db::Error);
    // Still the six of the first call, so neither refusal left a payment behind.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPayment")), 6);
}

INSTANTIATE_TEST_SUITE_P(Db, LargeData, support::backends(), support::backendName);

} // namespace
