// Renders the insurer's logbook (LogBook.rpt, the main window's report 25) over the claims of
// the large-data tool's database to PDF, for 1,000 and for 10,000 claims, each render in a
// process of its own so that its peak memory is its own. The 10,000-claim run should take
// under 3 s and stay within 10 MB of the 1,000-claim run's peak.
//
//   bench_logbook [--claims N] [--reports DIR] [--keep FILE.pdf]
//   bench_logbook --prepare FOLDER N     (the database alone, to render or profile by hand)
//   bench_logbook --render FOLDER FILE.rpt OUT.pdf

#include "database/procedures.h"
#include "database/schema.h"
#include "largedata.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace bench_logbook_impl {

long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A database holding exactly `claims` claims of the generator.
void prepare(const QString &folder, qint64 claims)
{
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(folder));
    db::migrate(cn, database::migrations());
    largedata::Options options;
    options.patients = claims;
    options.confinements = claims + claims / 2; // a claim for about five in six of them
    largedata::fill(cn, options);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedPatient WHERE IDNum NOT IN "
                              "(SELECT IDNum FROM Solvanta.tbMedPatient ORDER BY IDNum LIMIT ?)"),
               QVariantList{claims});
}

// The logbook as the main window's report 25 fills it for most clients: the period by the
// stored names, numbered from 1.
int render(const QString &folder, const QString &file, const QString &pdf, double &seconds, int &rows)
{
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(folder));
    report::ReportEngine engine(&cn);
    auto r = engine.OpenReport(file);
    r->ParameterFields().find(QStringLiteral("StartCount"))->SetValue(1.0);
    r->ParameterFields().find(QStringLiteral("@StartDate"))->SetValue(QStringLiteral("01/01/2008"));
    r->ParameterFields().find(QStringLiteral("@EndDate"))->SetValue(QStringLiteral("12/31/2025"));
    r->setSummaryText1(QStringLiteral("GENERAL HOSPITAL"));
    QElapsedTimer t;
    t.start();
    const int pages = report::writePdf(*r, pdf);
    seconds = t.elapsed() / 1000.0;
    rows = int(db::toInt(cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedPatient")).value(0, 0)));
    return pages;
}

} // namespace bench_logbook_impl

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace bench_logbook_impl;
    const QStringList args = app.arguments();
    try {
        //   bench_logbook --prepare FOLDER N      (a database to render or profile on its own)
        if (args.size() == 4 && args[1] == QLatin1String("--prepare")) {
            QDir().mkpath(args[2]);
            prepare(args[2], qMax<qint64>(100, args[3].toLongLong()));
            return 0;
        }
        //   bench_logbook --render FOLDER FILE PDF
        if (args.size() == 5 && args[1] == QLatin1String("--render")) {
            double seconds = 0;
            int rows = 0;
            const int pages = render(args[2], args[3], args[4], seconds, rows);
            std::printf("%d %.3f %ld %d\n", pages, seconds, peakKilobytes(), rows);
            return 0;
        }
        qint64 claims = 10000;
        QString reports = QStringLiteral(SOLVANTA_REPORTS);
        QString keep;
        for (int i = 1; i < args.size(); ++i) {
            if (args[i] == QLatin1String("--claims") && i + 1 < args.size())
                claims = qMax<qint64>(100, args[++i].toLongLong());
            else if (args[i] == QLatin1String("--reports") && i + 1 < args.size())
                reports = args[++i];
            else if (args[i] == QLatin1String("--keep") && i + 1 < args.size())
                keep = args[++i];
            else {
                std::fprintf(stderr, "usage: bench_logbook [--claims N] [--reports DIR] [--keep FILE.pdf]\n");
                return 2;
            }
        }
        const QString file = QDir(reports).filePath(QStringLiteral("LogBook.rpt"));
        if (!QFileInfo::exists(file)) {
            std::fprintf(stderr, "%s not found; give --reports DIR\n", qPrintable(file));
            return 2;
        }
        QTemporaryDir dir;
        for (const qint64 n : {claims / 10, claims}) {
            const QString folder = dir.filePath(QStringLiteral("db%1").arg(n));
            QDir().mkpath(folder);
            std::fprintf(stderr, "Preparing %lld claims...\n", n);
            prepare(folder, n);
            const QString pdf = !keep.isEmpty() && n == claims ? keep : dir.filePath(QStringLiteral("logbook.pdf"));
            QProcess child;
            child.start(app.applicationFilePath(), {QStringLiteral("--render"), folder, file, pdf});
            if (!child.waitForFinished(-1) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s\n", child.readAllStandardError().constData());
                return 1;
            }
            const QStringList out = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
            std::printf("%6d claims, %5d pages in %6.2f s, peak memory %ld KiB\n", out.value(3).toInt(),
                        out.value(0).toInt(), out.value(1).toDouble(), out.value(2).toLong());
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
