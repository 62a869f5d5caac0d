// Renders one report definition without the screens, to check a report from a terminal.
//
//   solvanta_render [--sqlite FOLDER | --postgres "host=... dbname=... user=..."]
//                   [--set NAME=VALUE]... [--add NAME=VALUE]... [--formula NAME=TEXT]...
//                   [--header1 TEXT] [--header2 TEXT]
//                   (--pdf FILE | --xlsx FILE | --dump | --png FILE) REPORT.rpt
//   solvanta_render (--sqlite FOLDER | --postgres "...") --catalogue VIEWER --out DIR [--reports DIR]
//
// --png writes page 1 at 150 dpi, or every page when FILE holds "%1" (the page number). --catalogue runs every demo
// request of the viewer (frmView, frmView2, frmView3) through its catalogue entry on the given database, signed in as
// the demo user, and writes VIEWER-NUMBER-CASE.pdf and .png into DIR with index.txt (case, caption, file, pages, rows);
// a request that fails is listed with its error.
//   solvanta_render --sqlite FOLDER --fill IDNUM --kind K [--client CODE] [--reports FOLDER]
//                   (--pdf FILE | --dump | --png FILE)
//
// --fill runs the real Claim Form 2 fill of a confinement for a kind (1 to 12) on the database,
// signed in as the hospital's first user, as the given client code, without the viewer, and
// renders the layout the kind chooses (the hospital claim question answers Yes).
//   solvanta_render --sqlite FOLDER --blank K [--reports FOLDER] (--pdf FILE | --dump | --png FILE)
// --blank prints the blank form of a kind (1 to 5) as the program does, with the hospital
// header or the signatory of the database, and renders it.
//
// NAME may name a subreport's field as "Subreport/NAME". --add gives a field one more
// value (printed one per line). Exit status: 0 done, 1 the report failed, 2 bad usage.

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "claimform/printForm2.h"
#include "database/procedures.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/report/engine.h"
#include "platform/report/form2report.h"
#include "platform/report/render.h"
#include "platform/report/viewercontext.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "reports/demorequests.h"
#include "reports/viewers/reportviewer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <memory>

namespace render_tool {

int usage(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::fprintf(stderr, "usage: solvanta_render [--sqlite FOLDER | --postgres KEYWORDS] [--set NAME=VALUE]... "
                         "[--add NAME=VALUE]... [--formula NAME=TEXT]... [--header1 TEXT] [--header2 TEXT] "
                         "(--pdf FILE | --xlsx FILE | --dump | --png FILE) REPORT.rpt\n"
                         "       solvanta_render (--sqlite FOLDER | --postgres KEYWORDS) --catalogue VIEWER --out DIR "
                         "[--reports DIR]\n");
    return 2;
}

struct Assignment
{
    QString kind; // set, add, formula
    QString name;
    QString value;
};

// The report a "Subreport/NAME" points into, and the field name within it.
report::Report &target(report::Report &main, QString &name)
{
    const int slash = int(name.indexOf(QLatin1Char('/')));
    if (slash < 0)
        return main;
    report::Report &sub = *main.OpenSubreport(name.left(slash));
    name = name.mid(slash + 1);
    return sub;
}

// Every demo request of a viewer, rendered into a folder with an index. Answers the
// number of requests that failed.
int renderCatalogue(db::Connection &cn, const QString &viewer, const QString &out, const QString &reports)
{
    reports::startDemoRun(cn, reports);
    QDir().mkpath(out);
    QFile index(QDir(out).filePath(QStringLiteral("index.txt")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Text))
        throw report::Error(QStringLiteral("The file %1 cannot be written.").arg(index.fileName()));
    int failed = 0;
    const auto requests = reports::demoRequestsOf(viewer);
    for (const reports::DemoRequest &request : requests) {
        const QString stem = QStringLiteral("%1-%2-%3").arg(viewer).arg(request.number).arg(request.caseName);
        QString line;
        try {
            auto r = reports::loadDemoRequest(request, cn);
            const int rows = reports::detailRows(*r);
            const int pages = report::writePdf(*r, QDir(out).filePath(stem + QStringLiteral(".pdf")));
            report::writePng(*r, QDir(out).filePath(stem + QStringLiteral(".png")));
            line = QStringLiteral("%1\t%2\t%3\t%4\t%5")
                       .arg(stem, reports::viewerNamed(viewer).windowTitle(), QFileInfo(r->fileName()).fileName())
                       .arg(pages)
                       .arg(rows);
        } catch (const std::exception &e) {
            ++failed;
            line = QStringLiteral("%1\tFAILED\t%2").arg(stem, QString::fromUtf8(e.what()));
        }
        index.write((line + QLatin1Char('\n')).toUtf8());
        std::fprintf(stderr, "%s\n", qPrintable(line));
    }
    return failed;
}

// Signs in on the database as the hospital's first user and loads what the start-up loads.
void startRun(db::Connection &cn, const QString &client, const QString &reportsFolder)
{
    const db::Recordset user =
        cn.Open(QStringLiteral("SELECT EmployeeID FROM Password.tbPasswordMain ORDER BY EmployeeID"));
    app::setSession(
        UserSession::clsSessionUser::signedIn(cn, user.Eof() ? QString() : user.text(QStringLiteral("EmployeeID"))));
    mdlMembers::LoadHospitalSettings();
    mdlMembers::LoadServerDate();
    modTemp::LoadHospitalInfo();
    if (!client.isNull())
        app::run().ClientCode = client;
    ClaimInfo::instance().Connect(cn);
    report::viewerContext().connection = &cn;
    report::viewerContext().reportsFolder = reportsFolder;
    ui::setMessageHandler([](const ui::Message &) { return ui::Answer::Yes; });
}

// Fills the Claim Form 2 of a confinement for a kind, without the viewer.
std::shared_ptr<report::Report> fillForm2(db::Connection &cn, const QString &idNum, int kind, const QString &client,
                                          const QString &reportsFolder)
{
    startRun(cn, client, reportsFolder);
    if (!modTemp::PrepareForm2(idNum, kind, false))
        throw report::Error(QStringLiteral("There is no claim %1 to fill, or no kind %2.").arg(idNum).arg(kind));
    return report::form2::report();
}

// Prints a blank form of a kind (1 to 5) as the program does, its window standing in: the
// form with the hospital header or the signatory the print writes into it.
std::shared_ptr<report::Report> blankForm(db::Connection &cn, int kind, const QString &reportsFolder)
{
    startRun(cn, QString(), reportsFolder);
    std::shared_ptr<report::Report> shown;
    screenRequests::registerScreen(screens::frmViewForm2, [&shown](const screenRequests::Request &) {
        shown = report::form2::report();
        return screenRequests::Result{true, {}};
    });
    modTemp::PrintBlankForm(kind);
    screenRequests::unregisterScreen(screens::frmViewForm2);
    if (!shown)
        throw report::Error(QStringLiteral("There is no blank form of kind %1.").arg(kind));
    return shown;
}

} // namespace render_tool

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using render_tool::usage;

    std::unique_ptr<db::Config> config;
    std::vector<render_tool::Assignment> assignments;
    QString header1, header2, pdf, xlsx, png, file, catalogue, outDir, reportsDir, fillId, client;
    int kind = 0, blank = 0;
    bool dump = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool takesValue = a.startsWith(QLatin1String("--")) && a != QLatin1String("--dump");
        if (takesValue && i + 1 >= args.size())
            return usage(QStringLiteral("%1 needs a value.").arg(a));
        if (a == QLatin1String("--sqlite"))
            config = std::make_unique<db::Config>(db::Config::sqlite(args[++i]));
        else if (a == QLatin1String("--postgres"))
            config = std::make_unique<db::Config>(db::Config::postgresFromKeywords(args[++i]));
        else if (a == QLatin1String("--set") || a == QLatin1String("--add") || a == QLatin1String("--formula")) {
            const QString v = args[++i];
            const int eq = int(v.indexOf(QLatin1Char('=')));
            if (eq <= 0)
                return usage(QStringLiteral("%1 takes NAME=VALUE, not \"%2\".").arg(a, v));
            assignments.push_back({a.mid(2), v.left(eq), v.mid(eq + 1)});
        } else if (a == QLatin1String("--header1"))
            header1 = args[++i];
        else if (a == QLatin1String("--header2"))
            header2 = args[++i];
        else if (a == QLatin1String("--pdf"))
            pdf = args[++i];
        else if (a == QLatin1String("--xlsx"))
            xlsx = args[++i];
        else if (a == QLatin1String("--png"))
            png = args[++i];
        else if (a == QLatin1String("--catalogue"))
            catalogue = args[++i];
        else if (a == QLatin1String("--out"))
            outDir = args[++i];
        else if (a == QLatin1String("--reports"))
            reportsDir = args[++i];
        else if (a == QLatin1String("--fill"))
            fillId = args[++i];
        else if (a == QLatin1String("--blank"))
            blank = args[++i].toInt();
        else if (a == QLatin1String("--kind"))
            kind = args[++i].toInt();
        else if (a == QLatin1String("--client"))
            client = args[++i];
        else if (a == QLatin1String("--dump"))
            dump = true;
        else if (a.startsWith(QLatin1String("--")))
            return usage(QStringLiteral("Unknown option %1.").arg(a));
        else if (file.isEmpty())
            file = a;
        else
            return usage(QStringLiteral("Name one report file."));
    }
    if (!catalogue.isEmpty()) {
        if (!config || outDir.isEmpty())
            return usage(QStringLiteral("--catalogue needs a database and --out."));
        try {
            db::Connection cn(&database::procedures());
            cn.open(*config);
            const QString folder =
                reportsDir.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports"))
                                     : reportsDir;
            return render_tool::renderCatalogue(cn, catalogue, outDir, folder) == 0 ? 0 : 1;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    if (file.isEmpty() && fillId.isEmpty() && !blank)
        return usage(QStringLiteral("Name the report file."));
    if ((!fillId.isEmpty() || blank) && !config)
        return usage(QStringLiteral("--fill and --blank need the database (--sqlite or --postgres)."));
    if (int(!pdf.isEmpty()) + int(!xlsx.isEmpty()) + int(!png.isEmpty()) + int(dump) != 1)
        return usage(QStringLiteral("Choose one of --pdf, --xlsx, --png and --dump."));

    try {
        db::Connection cn(&database::procedures());
        if (config)
            cn.open(*config);
        report::ReportEngine engine(config ? &cn : nullptr);
        auto r = blank              ? render_tool::blankForm(cn, blank, reportsDir)
                 : fillId.isEmpty() ? engine.OpenReport(file)
                                    : render_tool::fillForm2(cn, fillId, kind, client, reportsDir);
        r->setSummaryText1(header1);
        r->setSummaryText2(header2);
        for (const auto &a : assignments) {
            QString name = a.name;
            report::Report &into = render_tool::target(*r, name);
            if (a.kind == QLatin1String("formula")) {
                report::ReportFormula *f = into.FormulaFields().find(name);
                if (!f)
                    throw report::Error(QStringLiteral("The report has no formula %1.").arg(name));
                f->setText(a.value);
                continue;
            }
            report::ReportParameter *p = into.ParameterFields().find(name);
            if (!p)
                throw report::Error(QStringLiteral("The report has no parameter field %1.").arg(name));
            if (a.kind == QLatin1String("add"))
                p->AddValue(a.value);
            else
                p->SetValue(a.value);
        }
        if (dump) {
            std::fputs(report::dump(*r).toUtf8().constData(), stdout);
        } else if (png.contains(QLatin1String("%1"))) {
            const int pages = report::writePngPages(*r, png, 150);
            std::fprintf(stderr, "%d pages written to %s\n", pages, qPrintable(png));
        } else if (!png.isEmpty()) {
            const int pages = report::writePng(*r, png);
            std::fprintf(stderr, "page 1 of %d written to %s\n", pages, qPrintable(png));
        } else if (!pdf.isEmpty()) {
            const int pages = report::writePdf(*r, pdf);
            std::fprintf(stderr, "%d pages written to %s\n", pages, qPrintable(pdf));
        } else {
            r->ExportOptions().DiskFileName = xlsx;
            r->ExportOptions().DestinationType = report::DestinationDiskFile;
            r->ExportOptions().FormatType = report::FormatSpreadsheet;
            r->Export();
            std::fprintf(stderr, "detail rows written to %s\n", qPrintable(xlsx));
        }
        if (!fillId.isEmpty() || blank) {
            report::form2::release();
            app::setSession(nullptr);
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
