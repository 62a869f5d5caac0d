// On the large-data tool's database of 100,000 confinements: the mandatory report's fresh
// counts of one month (causes of confinement, surgical output, mortality census), together
// against their limit of 1 s, and the monthly summary's five kinds.
//   bench_mandatory [confinements]

#include "largedata.h"

#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A step passes at exactly its limit: with a limit of 1000, 1000 ms prints ok and 1001 ms prints
// SLOW. The verdict is only printed, so the exit code stays 0 either way.
void report(const char *step, qint64 ms, qint64 limit, int rows)
{
    std::printf("%-40s %6lld ms  (limit %lld ms) %s  rows %d\n", step, static_cast<long long>(ms),
                static_cast<long long>(limit), ms <= limit ? "ok" : "SLOW", rows);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication qapp(argc, argv);
    // Declared before the connection, so it is destroyed after it: the database is closed before
    // its folder is removed.
    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    largedata::Options options;
    options.confinements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    // Multiplied before the integer division, which drops the remainder: 100000 confinements give
    // 66666 patients.
    options.patients = options.confinements * 2 / 3;
    const largedata::Result filled = largedata::fill(cn, options);
    std::printf("admissions %lld, visits %lld\n", static_cast<long long>(filled.admissions),
                static_cast<long long>(filled.visits));

    const QVariantList month{QStringLiteral("03/01/2016"), QStringLiteral("03/31/2016")};
    QElapsedTimer t;
    // Started only after the fill, so generating the data does not count towards either limit.
    t.start();
    int rows = 0;
    for (const char *procedure :
         {"Medic_GetCausesOfConfinement", "Medic_GetSurgicalOutput", "Medic_GetMortalityCensus"})
        rows += cn.Call(QString::fromLatin1(procedure), month).rowCount();
    // restart() answers the time of the three calls together and begins the next step's timing at
    // once; rows is likewise their sum.
    report("fresh counts of one month", t.restart(), 1000, rows);
    rows = 0;
    // All five kinds share one limit, and the kind is passed as text.
    for (const char *kind : {"1", "2", "3", "4", "5"})
        rows += cn.Call(QStringLiteral("MedicRep_MonthlySummaryActivity"),
                        {QStringLiteral("03/15/2016"), QString::fromLatin1(kind)})
                    .rowCount();
    report("monthly summary, five kinds", t.restart(), 1000, rows);
    return 0;
}
