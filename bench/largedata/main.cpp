// solvanta_largedata: fills a database with many patients and confinements for the benchmarks.
//
//   solvanta_largedata --sqlite FOLDER [options]
//   solvanta_largedata --postgres "host=... port=... dbname=... user=..." [options]
//     --patients N       patients to add (default 10000, at most 1000000)
//     --confinements N   confinements to add (default 1.5 per patient, at most 1000000)
//     --seed N           seed of the made-up data (default 20090405)
//     --batch N          rows per transaction (default 5000)
//     --buildfile N      also chargeable items of one build-file section (at most 1000000)
//     --section CODE     the section of those items (default INV, the drugs and supplies)
//     --rvs N            also procedures of the relative value scale (at most 1000000)
//     --amounts          every claim also computed, with its charges and the insurer's shares
//     --members N        also members of the insurer, each claim naming one (at most 1000000)
//     --form1            every claim also with its Form 1 record
// The schema steps are applied first. A PostgreSQL password may be given among the keywords
// or through PGPASSWORD; it is never printed.
#include "largedata.h"

#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/migrations.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr qint64 most = 1000000;

int usage(const char *why)
{
    if (why)
        std::fprintf(stderr, "%s\n\n", why);
    std::fprintf(stderr, "usage: solvanta_largedata (--sqlite FOLDER | --postgres \"KEYWORDS\") [--patients N] "
                         "[--confinements N] [--seed N] [--batch N] [--buildfile N] [--section CODE] "
                         "[--rvs N] [--amounts] [--members N] [--form1]\n");
    return 2;
}

bool readCount(const QString &text, qint64 low, qint64 high, qint64 &out)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < low || v > high)
        return false;
    out = v;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);

    db::Config config;
    bool haveTarget = false;
    largedata::Options options;
    largedata::ReferenceOptions reference;
    reference.buildFileItems = 0;
    reference.rvsProcedures = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return usage(nullptr);
        if (a == QLatin1String("--amounts")) {
            options.amounts = true;
            continue;
        }
        if (a == QLatin1String("--form1")) {
            options.form1 = true;
            continue;
        }
        if (i + 1 >= args.size())
            return usage(qPrintable(QStringLiteral("%1 needs a value.").arg(a)));
        const QString value = args.at(++i);
        qint64 n = 0;
        if (a == QLatin1String("--sqlite")) {
            config = db::Config::sqlite(value);
            haveTarget = true;
        } else if (a == QLatin1String("--postgres")) {
            config = db::Config::postgresFromKeywords(value);
            if (config.password.isEmpty())
                config.password = qEnvironmentVariable("PGPASSWORD");
            haveTarget = true;
        } else if (a == QLatin1String("--patients")) {
            if (!readCount(value, 1, most, n))
                return usage("--patients takes a whole number from 1 to 1000000.");
            options.patients = n;
        } else if (a == QLatin1String("--confinements")) {
            if (!readCount(value, 1, most, n))
                return usage("--confinements takes a whole number from 1 to 1000000.");
            options.confinements = n;
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            options.seed = value.toULongLong(&ok);
            if (!ok)
                return usage("--seed takes a whole number.");
        } else if (a == QLatin1String("--batch")) {
            if (!readCount(value, 1, most, n))
                return usage("--batch takes a whole number from 1 to 1000000.");
            options.batch = int(n);
        } else if (a == QLatin1String("--buildfile")) {
            if (!readCount(value, 1, most, n))
                return usage("--buildfile takes a whole number from 1 to 1000000.");
            reference.buildFileItems = n;
        } else if (a == QLatin1String("--section")) {
            static const QStringList sections =
                QStringLiteral("CT INV HS LB NU PT PA XR US OT RC").split(QLatin1Char(' '));
            if (!sections.contains(value.toUpper()))
                return usage("--section takes one of CT, INV, HS, LB, NU, PT, PA, XR, US, OT, RC.");
            reference.section = value.toUpper();
        } else if (a == QLatin1String("--members")) {
            if (!readCount(value, 1, most, n))
                return usage("--members takes a whole number from 1 to 1000000.");
            options.members = n;
        } else if (a == QLatin1String("--rvs")) {
            if (!readCount(value, 1, most, n))
                return usage("--rvs takes a whole number from 1 to 1000000.");
            reference.rvsProcedures = n;
        } else {
            return usage(qPrintable(QStringLiteral("Unknown option %1.").arg(a)));
        }
    }
    if (!haveTarget)
        return usage("Name the database with --sqlite or --postgres.");
    if (options.confinements == 0)
        options.confinements = qMin(most, options.patients + options.patients / 2);

    try {
        db::Connection cn(&database::procedures());
        cn.open(config);
        std::fprintf(stderr, "Filling the %s\n", qPrintable(config.describe()));
        db::migrate(cn, database::migrations());

        QElapsedTimer timer;
        timer.start();
        const auto result = largedata::fill(cn, options, [&](const QString &what, qint64 done, qint64 total) {
            const double seconds = qMax<qint64>(1, timer.elapsed()) / 1000.0;
            std::fprintf(stderr, "\r%-13s %9lld / %-9lld %5.1f%%  %.0f s", qPrintable(what), done, total,
                         100.0 * double(done) / double(qMax<qint64>(1, total)), seconds);
            if (done == total)
                std::fputc('\n', stderr);
            std::fflush(stderr);
        });
        for (const QString &s : result.skipped)
            std::fprintf(stderr, "skipped %s\n", qPrintable(s));
        std::printf("%lld patients, %lld admissions, %lld out-patient visits in %.1f s\n", result.patients,
                    result.admissions, result.visits, timer.elapsed() / 1000.0);
        if (options.amounts)
            std::printf("%lld claims computed with their amounts\n", result.computed);
        if (options.members > 0 || options.form1)
            std::printf("%lld members, %lld Form 1 records\n", result.members, result.form1);
        if (reference.buildFileItems > 0 || reference.rvsProcedures > 0) {
            reference.seed = options.seed;
            reference.batch = options.batch;
            const auto filled =
                largedata::fillReference(cn, reference, [&](const QString &what, qint64 done, qint64 total) {
                    std::fprintf(stderr, "\r%-13s %9lld / %-9lld", qPrintable(what), done, total);
                    if (done == total)
                        std::fputc('\n', stderr);
                    std::fflush(stderr);
                });
            for (const QString &s : filled.skipped)
                std::fprintf(stderr, "skipped %s\n", qPrintable(s));
            std::printf("%lld items in section %s, %lld procedures under %lld categories\n", filled.buildFileItems,
                        qPrintable(reference.section), filled.rvsProcedures, filled.rvsCategories);
        }
        return 0;
    } catch (const db::Error &e) {
        std::fprintf(stderr, "\n%s\n", qPrintable(e.message()));
        return 1;
    }
}
