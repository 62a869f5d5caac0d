// On the large-data tool's database of 100,000 confinements, with a hospital claim for every
// claim and payments for three in four of them: each aging preparation (underpaid, overpaid,
// fully paid, unpaid; plain, all types, updated) and each daily-deduction preparation for one
// year, against the limit of 2 s each.
//   bench_reportwindow [confinements]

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

bool report(const QString &step, qint64 ms, qint64 limit, qint64 rows)
{
    std::printf("%-40s %6lld ms  (limit %lld ms) %s  rows %lld\n", qPrintable(step), static_cast<long long>(ms),
                static_cast<long long>(limit), ms <= limit ? "ok" : "SLOW", static_cast<long long>(rows));
    return ms <= limit;
}

// What the receivable preparations read besides the confinements: the claims' membership types
// and hospital claims, their payments (some short, some over, most exact, one in four none),
// the insurer's shares and the doctors' fees.
void addClaimsAndPayments(db::Connection &cn)
{
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberType = "
                              "CAST(1 + CAST(SUBSTR(IDNum, 5, 1) AS INTEGER) % 4 AS TEXT)"));
    cn.Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug, HospitalOthers, "
                       "HospitalOR) SELECT IDNum, 4000, 2500, 1200, CAST(SUBSTR(IDNum, 7, 2) AS INTEGER) * 10 "
                       "FROM Solvanta.tbMedPatient"));
    cn.Execute(QStringLiteral(
        "INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, DatePaid) "
        "SELECT p.IDNum, 'OR' || SUBSTR(p.IDNum, 1, 8), 1, "
        "m.HospitalRoomBoard + m.HospitalDrug + m.HospitalOthers + m.HospitalOR - 100 "
        "+ CASE CAST(SUBSTR(p.IDNum, 8, 1) AS INTEGER) % 4 WHEN 1 THEN -500 WHEN 2 THEN 300 ELSE 0 END, 100, p.DcrDate "
        "FROM Solvanta.tbMedPatient p JOIN Solvanta.tbMedClaim m ON m.IDNum = p.IDNum "
        "WHERE CAST(SUBSTR(p.IDNum, 7, 2) AS INTEGER) % 4 <> 0"));
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                              "SELECT IDNum, 3000, 2000, 1000, 500 FROM Solvanta.tbMedPatient"));
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, SolvantaPF) "
                              "SELECT IDNum, 'D001', 'A', 1500 FROM Solvanta.tbMedPatient"));
    tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication qapp(argc, argv);
    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    largedata::Options options;
    options.confinements = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100000;
    options.patients = options.confinements * 2 / 3;
    const largedata::Result filled = largedata::fill(cn, options);
    addClaimsAndPayments(cn);
    std::printf("admissions %lld, visits %lld\n", static_cast<long long>(filled.admissions),
                static_cast<long long>(filled.visits));

    const QString start = QStringLiteral("01/01/2016");
    const QString end = QStringLiteral("12/31/2016");
    const QString employee = QStringLiteral("BENCH");
    auto rows = [&](const char *table) {
        return db::toInt(
            cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.%1 WHERE UserID = ?").arg(QLatin1String(table)),
                    QVariantList{employee})
                .value(0, 0));
    };
    bool allFast = true;
    QElapsedTimer t;
    for (const char *kind : {"UnderPaid", "OverPaid", "FullyPaid", "UnPaid"})
        for (const char *variant : {"", "All", "Updated"}) {
            const QString procedure = QStringLiteral("MedicRep_Get") + QLatin1String(kind) + QLatin1String(variant);
            t.start();
            cn.Call(procedure, {start, end, QStringLiteral("1"), employee});
            allFast = report(procedure, t.elapsed(), 2000, rows("tbMedRepReceivable")) && allFast;
        }
    for (const char *procedure : {"MedicRep_DailySolvantaActual", "MedicRep_DailySolvantaNew",
                                  "MedicRep_IPDailySolvantaNew", "MedicRep_OPDailySolvantaNew"}) {
        t.start();
        cn.Call(QString::fromLatin1(procedure), {start, end, employee});
        allFast = report(QString::fromLatin1(procedure), t.elapsed(), 2000, rows("tbMedRepDailySolvanta")) && allFast;
    }
    return allFast ? 0 : 1;
}
