// The second report window's "Claims Without Payments" (report 28) over the large-data tool's
// computed and unpaid claims, loaded through the window's catalogue entry and rendered to PDF:
// 10,000 claims in under 3 s, with a peak memory within 10 MB of a 1,000-claim run. Each run is
// a process of its own, so its peak memory is its own.
//   bench_unpaidclaims [claims]      (offscreen unless QT_QPA_PLATFORM is set)
//   bench_unpaidclaims --prepare FOLDER CLAIMS   (the database alone, to render or profile by hand)
//   bench_unpaidclaims --render FOLDER OUT.pdf

#include "largedata.h"

#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"
#include "reports/demorequests.h"
#include "reports/viewers/reportviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace bench_unpaidclaims {

constexpr qint64 LimitMs = 3000;
constexpr long MemoryLimitKb = 10 * 1024;

long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A database of exactly `claims` computed claims without payments.
void prepare(const QString &folder, qint64 claims)
{
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(folder));
    db::migrate(cn, database::migrations());
    largedata::Options options;
    options.amounts = true;
    // Five in six confinements have a claim; a few more than needed, the rest uncomputed below.
    options.confinements = claims * 6 / 5 + claims / 20 + 10;
    options.patients = qMax<qint64>(1, options.confinements * 2 / 3);
    largedata::fill(cn, options);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedActual WHERE IDNum NOT IN (SELECT IDNum FROM "
                              "Solvanta.tbMedActual ORDER BY IDNum LIMIT %1)")
                   .arg(claims));
    tx.commit();
}

// The child: loads report 28 as the window does and writes the PDF. Prints pages, rows,
// milliseconds and peak kilobytes.
int render(const QString &folder, const QString &pdf)
{
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(folder));
    reports::startDemoRun(cn, QStringLiteral(SOLVANTA_REPORTS));
    reports::DemoRequest request;
    request.viewer = QStringLiteral("frmView2");
    request.number = 28;
    request.caseName = QStringLiteral("bench");
    request.set = [](reports::ReportViewer &v) { v.setWhatReport(28); };
    QElapsedTimer t;
    t.start();
    auto report = reports::loadDemoRequest(request, cn);
    const int pages = report::writePdf(*report, pdf);
    const qint64 ms = t.elapsed();
    std::printf("%d %lld %ld\n", pages, static_cast<long long>(ms), peakKilobytes());
    return 0;
}

struct Run
{
    int pages = 0;
    qint64 ms = 0;
    long peakKb = 0;
};

Run runChild(const QString &program, const QString &folder, const QString &pdf)
{
    QProcess child;
    child.start(program, {QStringLiteral("--render"), folder, pdf});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s\n", child.readAllStandardError().constData());
        throw std::runtime_error("the render run failed");
    }
    const QStringList out = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (out.size() != 3)
        throw std::runtime_error("the render run printed no figures");
    return {out[0].toInt(), out[1].toLongLong(), out[2].toLong()};
}

} // namespace bench_unpaidclaims

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace bench_unpaidclaims;
    const QStringList args = app.arguments();
    try {
        if (args.size() == 4 && args[1] == QLatin1String("--render"))
            return render(args[2], args[3]);
        if (args.size() == 4 && args[1] == QLatin1String("--prepare")) {
            prepare(args[2], qMax<qint64>(1000, args[3].toLongLong()));
            return 0;
        }
        const qint64 claims = args.size() > 1 ? qMax<qint64>(1000, args[1].toLongLong()) : 10000;
        QTemporaryDir small, large, out;
        QElapsedTimer t;
        t.start();
        prepare(small.path(), claims / 10);
        prepare(large.path(), claims);
        std::printf("generate %lld and %lld unpaid claims: %lld ms\n", static_cast<long long>(claims / 10),
                    static_cast<long long>(claims), static_cast<long long>(t.elapsed()));
        const Run a = runChild(app.applicationFilePath(), small.path(), out.filePath(QStringLiteral("small.pdf")));
        const Run b = runChild(app.applicationFilePath(), large.path(), out.filePath(QStringLiteral("large.pdf")));
        std::printf("%lld claims: %d pages in %lld ms, peak %ld KB\n", static_cast<long long>(claims / 10), a.pages,
                    static_cast<long long>(a.ms), a.peakKb);
        const bool fast = b.ms <= LimitMs;
        const bool lean = b.peakKb - a.peakKb <= MemoryLimitKb;
        std::printf("%lld claims: %d pages in %lld ms  (limit %lld ms) %s\n", static_cast<long long>(claims), b.pages,
                    static_cast<long long>(b.ms), static_cast<long long>(LimitMs), fast ? "ok" : "SLOW");
        std::printf("peak %ld KB, %ld KB above the short run  (limit %ld KB) %s\n", b.peakKb, b.peakKb - a.peakKb,
                    MemoryLimitKb, lean ? "ok" : "TOO MUCH");
        return fast && lean ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
