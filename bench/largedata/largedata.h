#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace db {
class Connection;
struct Config;
} // namespace db

// Fills a database with many made-up patients and confinements for the benchmarks: the same
// seed and counts always give the same rows. Rows go in batches, one transaction each, through
// statements prepared once.
namespace largedata {

struct Options
{
    qint64 patients = 10000;
    qint64 confinements = 0; // 0: 1.5 per patient
    std::uint64_t seed = 20090405;
    int batch = 5000; // rows per transaction
    // Each claim also gets its charges (Solvanta.tbMedClaim) and a computation with the insurer's
    // shares (Solvanta.tbMedActual), dated its discharge, and a membership type: claims computed,
    // not transmitted and not paid. Off, the claims are only entered.
    bool amounts = false;
    // Members of the insurer (Solvanta.tbMedMember), numbered from firstMemberNumber; each claim
    // then names one of them as its member. 0: none.
    qint64 members = 0;
    // Each claim also gets its Form 1 record (Solvanta.tbMedForm1), entered after the discharge;
    // one in fifty is cancelled.
    bool form1 = false;
};

struct Result
{
    qint64 patients = 0;
    qint64 admissions = 0; // in-patient confinements
    qint64 visits = 0;     // out-patient visits
    qint64 computed = 0;   // claims with their amounts (Options::amounts)
    qint64 members = 0;
    qint64 form1 = 0;    // Form 1 records
    QStringList skipped; // tables left out, with the reason
};

// Called after each batch: what is being filled, rows done, rows to do.
using Progress = std::function<void(const QString &what, qint64 done, qint64 total)>;

// The first hospital number and admission number the generator gives; the visits take the
// admission numbers with "B" after them.
constexpr qint64 firstHospNum = 50000001;
constexpr qint64 firstIDNum = 70000001;
// The first member number (twelve digits) the generator gives.
constexpr qint64 firstMemberNumber = 190000000001;

// Adds the rows to the migrated database of `cn`. Tables or key columns that the schema lacks
// are skipped and named in the result; throws db::Error when the database already holds
// generated rows or a statement fails (the batch in progress is rolled back).
Result fill(db::Connection &cn, const Options &options, const Progress &progress = {});

} // namespace largedata

// Reference data for the classification screens and the RVS picker: the chargeable items of one
// build-file section and the procedures of the relative value scale under generated categories.
namespace largedata {

struct ReferenceOptions
{
    qint64 buildFileItems = 20000;           // items of the section; 0 for none
    QString section = QStringLiteral("INV"); // CT, INV, HS, LB, NU, PT, PA, XR, US, OT or RC
    qint64 rvsProcedures = 10000;            // procedures of the scale; 0 for none
    std::uint64_t seed = 20090405;
    int batch = 5000;
};

struct ReferenceResult
{
    qint64 buildFileItems = 0;
    qint64 rvsCategories = 0; // top categories and the subcategories under them
    qint64 rvsProcedures = 0;
    QStringList skipped;
};

// The first code of the generated procedures; the items of a section are coded with the section
// and a six-digit number ("INV000001").
constexpr qint64 firstRVSCode = 100001;

// Adds the items (an Others section also gets its rows in Build_File.tbcoOtherRevenue) and the
// procedures to the migrated database of `cn`; throws db::Error when the section or the scale
// already holds generated rows or a statement fails.
ReferenceResult fillReference(db::Connection &cn, const ReferenceOptions &options, const Progress &progress = {});

} // namespace largedata

// The insurer's receipts at the cashier and the claim payments posted under them, for the payment
// screens. The claims paid are computed ones (Options::amounts), each paid once, in number order.
namespace largedata {

struct PaymentOptions
{
    qint64 receipts = 1;              // receipts of the cashier ("OR" and a number, revenue "CP", account "PHIC")
    qint64 paymentsPerReceipt = 4999; // claims each receipt pays
    qint64 firstReceipt = 900001;     // the number of the first receipt
    double spare = 0;                 // what each receipt holds beyond its payments
    QDate paid = QDate(2024, 6, 14);  // the receipts' and payments' date
    int batch = 5000;
};

struct PaymentResult
{
    qint64 receipts = 0;
    qint64 payments = 0;
    QStringList skipped;
};

// The receipt number of receipt i (0 the first).
QString receiptNumber(const PaymentOptions &options, qint64 i);

// Adds the receipts and their payments: each claim is paid its computed shares, less a 2 % tax,
// split by category. Throws db::Error when a receipt number is taken or there are fewer
// computed claims without a payment than the receipts pay.
PaymentResult fillPayments(db::Connection &cn, const PaymentOptions &options, const Progress &progress = {});

// Runs a benchmark on a fresh embedded database, then on the PostgreSQL server that
// SOLVANTA_TEST_PG names as the tests name it ("host=... port=... user=... dbname=..."), in a
// scratch database created for the run and dropped after it. Without a server named, says that
// PostgreSQL is skipped.
void onEachDatabase(const std::function<void(const char *name, const db::Config &config)> &bench);

} // namespace largedata
