// Loads the main window's list of computed claims with 100,000 generated claims, as Search
// does (the procedure, the binding, the hidden flag column and the colouring by claim state),
// then scrolls it; prints each step's time. The window stays responsive when the whole load
// is a few seconds of one blocking call and scrolling needs no further work.
//   bench_mainlists [rows]      (offscreen unless QT_QPA_PLATFORM is set)
// With --large, the database holds 1,000,000 generated confinements (the large-data generator) of
// which 1,000 are computed: the lists of computed claims must load in under 300 ms, since their
// colouring reads only the claims shown, not the whole database.
//   bench_mainlists --large [confinements]

#include "largedata.h"

#include "app/clsSessionUser.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "mainwindow/mainLists.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/flexgrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace bench_mainlists {

// Claims computed today, every tenth transmitted and every seventh filed.
void generate(db::Connection &cn, int rows)
{
    const QDateTime now = cn.serverNow();
    db::Transaction tx(cn);
    for (int i = 0; i < rows; ++i) {
        const QString idNum = QString::number(70000001 + i);
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, Sex, "
                                  "TransDate, isFiled, isCashMeds) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{idNum, QString::number(50000001 + i / 2),
                                QStringLiteral("LAST%1").arg(i % 5000, 4, 10, QLatin1Char('0')),
                                QStringLiteral("FIRST%1").arg(i), i % 2 ? QStringLiteral("M") : QStringLiteral("F"),
                                i % 10 == 0 ? QVariant(now) : QVariant(), i % 7 == 0 ? 1 : 0, i % 3 == 0 ? 1 : 0});
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed) "
                                  "VALUES (?, ?, 'EMP1', ?)"),
                   QVariantList{idNum, QString::number(50000001 + i / 2), now});
    }
    tx.commit();
}

// The first `rows` generated confinements computed today, every tenth transmitted and every
// seventh filed.
int computeGenerated(db::Connection &cn, int rows)
{
    const QDateTime now = cn.serverNow();
    const db::Recordset ids =
        cn.Open(QStringLiteral("SELECT IDNum, HospNum FROM Solvanta.tbMedPatient ORDER BY IDNum LIMIT %1").arg(rows));
    db::Transaction tx(cn);
    int i = 0;
    for (db::Recordset r = ids; !r.Eof(); r.MoveNext(), ++i) {
        const QString idNum = r.text(QStringLiteral("IDNum"));
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = ?, isFiled = ? WHERE IDNum = ?"),
                   QVariantList{i % 10 == 0 ? QVariant(now) : QVariant(), i % 7 == 0 ? 1 : 0, idNum});
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, HospNum, UserID, DateComputed) "
                                  "VALUES (?, ?, 'EMP1', ?)"),
                   QVariantList{idNum, r.text(QStringLiteral("HospNum")), now});
    }
    tx.commit();
    return i;
}

} // namespace bench_mainlists

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const bool large = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--large");
    int rows = large ? 1000 : argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const qint64 limit = large ? 300 : 0;

    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    QElapsedTimer t;
    t.start();
    if (large) {
        largedata::Options options;
        options.confinements = argc > 2 ? QString::fromLocal8Bit(argv[2]).toLongLong() : 1000000;
        options.patients = qMax<qint64>(1, options.confinements * 2 / 3);
        const largedata::Result made = largedata::fill(cn, options);
        rows = bench_mainlists::computeGenerated(cn, rows);
        std::printf("generate %lld confinements, %d of them computed: %lld ms\n",
                    static_cast<long long>(made.admissions + made.visits), rows, static_cast<long long>(t.restart()));
    } else {
        bench_mainlists::generate(cn, rows);
        std::printf("generate %d claims: %lld ms\n", rows, static_cast<long long>(t.restart()));
    }
    auto verdict = [limit](qint64 ms) {
        return limit == 0 ? "" : ms <= limit ? "  (limit 300 ms) ok" : "  (limit 300 ms) SLOW";
    };

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));
    ClaimInfo::instance().Connect(cn);
    QTabWidget tabs;
    for (int k = 0; k < 5; ++k)
        tabs.addTab(new QWidget(&tabs), QString::number(k));
    auto *lists = new MainLists(&tabs);
    lists->fillTypes({});
    tabs.resize(1200, 800);
    tabs.show();
    tabs.setCurrentIndex(3);
    QApplication::processEvents();
    t.restart();

    lists->chkRecent->setChecked(true);
    const db::Recordset direct = cn.Call(QStringLiteral("Medic_PatientComputedInOutList"),
                                         {QString(), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
    std::printf("the list procedure alone (%d rows): %lld ms\n", direct.rowCount(),
                static_cast<long long>(t.restart()));
    {
        ui::FlexGrid grid;
        grid.setFixedCols(0);
        grid.setRedraw(false);
        grid.setDataSource(direct);
        grid.setRedraw(true);
        std::printf("binding alone: %lld ms\n", static_cast<long long>(t.restart()));
    }
    lists->LoadLists(3);
    QApplication::processEvents();
    const qint64 load = t.restart();
    std::printf("load list N (%d rows shown): %lld ms%s\n", lists->list(3)->Rows() - 1, static_cast<long long>(load),
                verdict(load));

    QScrollBar *bar = lists->list(3)->verticalScrollBar();
    for (int step = 0; step <= 100; ++step) {
        bar->setValue(bar->maximum() * step / 100);
        QApplication::processEvents();
    }
    std::printf("scroll through in 100 steps: %lld ms\n", static_cast<long long>(t.restart()));

    lists->LoadLists(4);
    QApplication::processEvents();
    const qint64 loadR = t.restart();
    std::printf("load list R (%d rows shown): %lld ms%s\n", lists->list(4)->Rows() - 1, static_cast<long long>(loadR),
                verdict(loadR));
    app::setSession(nullptr);
    return 0;
}
