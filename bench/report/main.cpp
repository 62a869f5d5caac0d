// Renders a long banded transmittal list to PDF and reports pages per second and peak
// memory. The list is rendered twice, a tenth and then the whole, each in a process of its
// own: rendering streams pages, so the long run's peak memory stays near the short run's.
//
//   bench_report [--pages N] [--keep FILE.pdf]

#include "database/procedures.h"
#include "database/schema.h"
#include "largedata.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/migrations.h"
#include "platform/report/definition.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace bench_report_impl {

constexpr int RowsPerPage = 50;

// The render's own peak resident memory. The kernel's resource usage of a started program
// counts the memory its parent held when it forked (tens of megabytes of generated claims
// and database cache here), so the figure is read from the program's own memory map, which
// begins empty at exec; the resource usage stays as a fallback without /proc.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

bool hasColumns(db::Connection &cn, const QString &table, const QStringList &columns)
{
    try {
        cn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(columns.join(QStringLiteral(", ")), table));
        return true;
    } catch (const db::Error &) {
        return false;
    }
}

// The claims of the list: the large-data tool's confinements when the schema has them,
// otherwise a table of the same shape made here.
QString prepareClaims(db::Connection &cn, qint64 rows)
{
    if (hasColumns(cn, QStringLiteral("Solvanta.tbMedPatient"), {"IDNum", "LastName", "FirstName"})) {
        largedata::Options options;
        options.patients = rows;
        options.confinements = rows + rows / 10;
        largedata::fill(cn, options);
        const qint64 have =
            db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedPatient")).value(0, 0));
        if (have >= rows)
            return QStringLiteral("tbMedPatient");
    }
    cn.Execute(QStringLiteral("CREATE TABLE tbBenchClaims (IDNum TEXT, LastName TEXT, FirstName TEXT)"));
    db::Transaction tx(cn);
    for (qint64 i = 0; i < rows; ++i)
        cn.Execute(QStringLiteral("INSERT INTO tbBenchClaims VALUES (?, ?, ?)"),
                   QVariantList{QString::number(70000001 + i), QStringLiteral("DELA CRUZ %1").arg(i % 977),
                                QStringLiteral("JUAN %1").arg(i % 131)});
    tx.commit();
    return QStringLiteral("tbBenchClaims");
}

QString definition(const QString &table)
{
    // Letter, half-inch margins: 14400 twips of body less the page header and footer.
    const int body = 15840 - 1440 - 400 - 300;
    const int detail = body / RowsPerPage;
    return QStringLiteral("report \"Transmittal list\"\n"
                          "page size=letter margins=720,720,720,720\n"
                          "font Arial 8\n"
                          "parameter ROWS type=integer\n"
                          "table claims location=Solvanta.dbo.%1\n"
                          "sql SELECT IDNum, LastName, FirstName FROM {claims} ORDER BY IDNum LIMIT :rows\n"
                          "bind :rows ROWS\n"
                          "band pageHeader height=400\n"
                          "  field 0 0 6000 300 SummaryText1 bold\n"
                          "  text 8000 0 2800 300 \"TRANSMITTAL LIST\" align=right\n"
                          "band detail height=%2\n"
                          "  field 0 0 1800 %2 {IDNum}\n"
                          "  field 2000 0 6000 %2 \"{LastName} & ', ' & {FirstName}\"\n"
                          "  field 8000 0 2800 %2 \"'Claim ' & {IDNum}\" align=right\n"
                          "band pageFooter height=300\n"
                          "  field 0 0 3000 300 \"'Page ' & PageNumber\"\n"
                          "band reportFooter height=300\n"
                          "  field 0 0 4000 300 {IDNum} total=count\n")
        .arg(table)
        .arg(detail);
}

int run(db::Connection &cn, const QString &defText, qint64 rows, const QString &pdf, double &seconds)
{
    auto def = report::parseDefinition(defText, QStringLiteral("TransmittalBench.rpt"));
    report::Report r(def, &cn);
    r.setSummaryText1(QStringLiteral("GENERAL HOSPITAL"));
    r.ParameterFields().find(QStringLiteral("ROWS"))->SetValue(rows);
    QElapsedTimer t;
    t.start();
    const int pages = report::writePdf(r, pdf);
    seconds = t.elapsed() / 1000.0;
    return pages;
}

} // namespace bench_report_impl

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace bench_report_impl;
    const QStringList args = app.arguments();
    try {
        // A child run renders only, so its peak memory is the render's own:
        //   bench_report --render FOLDER TABLE ROWS PDF
        if (args.size() == 6 && args[1] == QLatin1String("--render")) {
            db::Connection cn(&database::procedures());
            cn.open(db::Config::sqlite(args[2]));
            double seconds = 0;
            const int pages = run(cn, definition(args[3]), args[4].toLongLong(), args[5], seconds);
            std::printf("%d %.3f %ld\n", pages, seconds, peakKilobytes());
            return 0;
        }
        int wanted = 1000;
        QString keep;
        for (int i = 1; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--pages") && i + 1 < args.size())
                wanted = qMax(10, args[++i].toInt());
            else if (args[i] == QLatin1String("--keep") && i + 1 < args.size())
                keep = args[++i];
            else {
                std::fprintf(stderr, "usage: bench_report [--pages N] [--keep FILE.pdf]\n");
                return 2;
            }
        }
        QTemporaryDir dir;
        const qint64 rows = qint64(wanted) * RowsPerPage;
        QString table;
        {
            db::Connection cn(&database::procedures());
            cn.open(db::Config::sqlite(dir.path()));
            db::migrate(cn, database::migrations());
            std::fprintf(stderr, "Preparing %lld claims...\n", rows);
            table = prepareClaims(cn, rows);
        }
        const QString pdf = keep.isEmpty() ? dir.filePath(QStringLiteral("list.pdf")) : keep;
        std::printf("source table %s, %d rows a page\n", qPrintable(table), RowsPerPage);
        for (const qint64 n : {rows / 10, rows}) {
            QProcess child;
            child.start(app.applicationFilePath(),
                        {QStringLiteral("--render"), dir.path(), table, QString::number(n), pdf});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s\n", child.readAllStandardError().constData());
                return 1;
            }
            const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char(' '));
            const int pages = out.value(0).toInt();
            const double seconds = out.value(1).toDouble();
            std::printf("%5d pages in %6.2f s: %5.0f pages/s, peak memory %ld KiB\n", pages, seconds,
                        pages / qMax(0.001, seconds), out.value(2).trimmed().toLong());
        }
        std::printf("pdf %s (%lld bytes)\n", qPrintable(pdf), QFileInfo(pdf).size());
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
