// On the large-data tool's database with 20,000 chargeable items in the Drugs section and in the
// Others section and 10,000 procedures in the relative value scale: with "Auto Search" on, times
// each keystroke in a classification list's search box (the list reloads; limit 200 ms), in the
// newer screen and in the older one, and times each showing of the RVS picker (the tree is built
// again; limit 1 s).
//   bench_reference [items] [procedures]      (offscreen unless QT_QPA_PLATFORM is set)

#include "largedata.h"

#include "app/clsSessionUser.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/components/buildfile.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/flexgrid.h"
#include "reference/frmBuildFiles.h"
#include "reference/frmRVS.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <ctime>

namespace bench_reference {

qint64 worst = 0;
bool slow = false;

// The process's processor time in milliseconds: on a machine shared with other work the wall
// time of a step varies, its processor time much less.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1.0e6;
}

void report(const QString &step, qint64 ms, qint64 limit)
{
    std::printf("%-72s %6lld ms  (limit %lld ms) %s\n", qPrintable(step), static_cast<long long>(ms),
                static_cast<long long>(limit), ms <= limit ? "ok" : "SLOW");
    slow = slow || ms > limit;
}

// One key as the clerk types it: through the search box's own key handling.
void press(QWidget *box, Qt::Key key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &up);
    QApplication::processEvents();
}

// Types into the search box of one tab with "Auto Search" on, timing each keystroke's reload.
void typeInto(BuildFilesScreen &screen, int tab, const char *name)
{
    auto *tabs = screen.findChild<QTabWidget *>(QStringLiteral("sstabBF"));
    auto *box = screen.findChild<QLineEdit *>(QStringLiteral("txtSearch(%1)").arg(tab));
    auto *grid = screen.findChild<ui::FlexGrid *>(QStringLiteral("flexMSHList(%1)").arg(tab));
    QElapsedTimer t;
    t.start();
    tabs->setCurrentIndex(tab); // the tab's whole list loads
    QApplication::processEvents();
    report(QStringLiteral("%1: open the tab").arg(QString::fromLatin1(name)), t.elapsed(), 200);
    std::printf("  rows: %d\n", grid->Rows() - 1);
    box->setFocus();
    // "#" keeps every item (each description has one), then a search narrowing letter by letter,
    // then Backspace back to the whole list.
    const struct
    {
        Qt::Key key;
        const char *text;
    } keys[] = {{Qt::Key_NumberSign, "#"}, {Qt::Key_Backspace, ""}, {Qt::Key_P, "p"},        {Qt::Key_A, "a"},
                {Qt::Key_R, "r"},          {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}, {Qt::Key_Backspace, ""}};
    for (const auto &k : keys) {
        const double cpu = cpuMs();
        t.restart();
        press(box, k.key, QString::fromLatin1(k.text));
        const qint64 ms = t.elapsed();
        worst = qMax(worst, ms);
        report(QStringLiteral("%1: key \"%2\" (%3 rows, processor %4 ms)")
                   .arg(QString::fromLatin1(name), box->text())
                   .arg(grid->isEnabled() ? grid->Rows() - 1 : 0)
                   .arg(cpuMs() - cpu, 0, 'f', 0),
               ms, 200);
    }
}

} // namespace bench_reference

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int items = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int procedures = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;

    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    QElapsedTimer t;
    t.start();
    largedata::ReferenceOptions options;
    options.buildFileItems = items;
    options.rvsProcedures = procedures;
    largedata::fillReference(cn, options);
    options.section = QStringLiteral("OT");
    options.rvsProcedures = 0;
    largedata::fillReference(cn, options);
    std::printf("generate %d drugs, %d others, %d procedures: %lld ms\n", items, items, procedures,
                static_cast<long long>(t.restart()));

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));
    BuildFileClasses::instance().Connect(cn);
    // The parts of a reload: the section's list, then the grid taking it.
    for (const char *search : {"PAR", "#", "", "#"}) {
        double cpu = bench_reference::cpuMs();
        t.restart();
        const db::Recordset direct = BuildFileClasses::instance().DrugsSupplies().List(QString::fromLatin1(search));
        std::printf("the section list alone (%d rows for \"%s\"): %lld ms, processor %.0f ms\n", direct.rowCount(),
                    search, static_cast<long long>(t.restart()), bench_reference::cpuMs() - cpu);
        ui::FlexGrid grid;
        grid.resize(1000, 600);
        grid.show();
        QApplication::processEvents();
        cpu = bench_reference::cpuMs();
        t.restart();
        grid.setRedraw(false);
        grid.setFixedCols(0);
        grid.fillRecordset(direct, 0);
        grid.setRedraw(true);
        QApplication::processEvents();
        std::printf("  the grid taking it: %lld ms, processor %.0f ms\n", static_cast<long long>(t.restart()),
                    bench_reference::cpuMs() - cpu);
    }

    {
        frmBuildFilesNew screen;
        screen.resize(1200, 800);
        screen.show();
        QApplication::processEvents();
        std::printf("Auto Search: %s\n", screen.autoSearch() ? "on" : "off");
        bench_reference::typeInto(screen, 1, "newer screen, Drugs");
        bench_reference::typeInto(screen, 9, "newer screen, Others");
    }
    {
        frmBuildFiles screen;
        screen.resize(1200, 800);
        screen.show();
        QApplication::processEvents();
        bench_reference::typeInto(screen, 9, "older screen, Others (NC)");
    }
    std::printf("slowest keystroke: %lld ms\n", static_cast<long long>(bench_reference::worst));

    t.restart();
    const db::Recordset tree = cn.Call(QStringLiteral("Med_ListRVSTree"), {2});
    std::printf("the procedure list alone (%d rows): %lld ms\n", tree.rowCount(), static_cast<long long>(t.restart()));
    {
        frmRVS picker;
        for (int showing = 1; showing <= 3; ++showing) {
            t.restart();
            picker.show();
            QApplication::processEvents();
            const qint64 ms = t.elapsed();
            auto *view = picker.findChild<QTreeWidget *>(QStringLiteral("tvRVS"));
            int nodes = 0;
            for (QTreeWidgetItemIterator it(view); *it; ++it)
                ++nodes;
            bench_reference::report(QStringLiteral("RVS tree, showing %1 (%2 nodes)").arg(showing).arg(nodes), ms,
                                    1000);
            picker.reject();
            QApplication::processEvents();
        }
    }
    app::setSession(nullptr);
    return bench_reference::slow ? 1 : 0;
}
