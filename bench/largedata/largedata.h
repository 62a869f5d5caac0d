#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace db {
class Connection;
}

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
};

struct Result
{
    qint64 patients = 0;
    qint64 admissions = 0; // in-patient confinements
    qint64 visits = 0;     // out-patient visits
    QStringList skipped;   // tables left out, with the reason
};

// Called after each batch: what is being filled, rows done, rows to do.
using Progress = std::function<void(const QString &what, qint64 done, qint64 total)>;

// The first hospital number and admission number the generator gives; the visits take the
// admission numbers with "B" after them.
constexpr qint64 firstHospNum = 50000001;
constexpr qint64 firstIDNum = 70000001;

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
