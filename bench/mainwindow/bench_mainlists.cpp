// Loads each of the main window's five lists with 100,000 rows, as Search does (the procedure,
// the binding, the hidden flag column, the colouring, list I's confinements of its first
// patient), and prints each load beside its procedure alone: a list must load within 1.5 times
// its procedure. Then it scrolls list N; prints each step's time.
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

#include <algorithm>
#include <cstdio>
#include <limits>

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

// The patients of lists B, F and I, `rows` each: confined admissions (every seventh with its
// Form 1), out-patient visits of today and discharged admissions, each of a patient of its own.
// Their numbers lie apart from the computed claims' above.
void generatePatients(db::Connection &cn, int rows)
{
    const QDateTime now = cn.serverNow();
    db::Transaction tx(cn);
    for (int i = 0; i < 3 * rows; ++i) {
        const QString hospNum = QString::number(60000001 + i);
        const QString idNum = QString::number(80000001 + i);
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, Sex) "
                                  "VALUES (?, ?, ?, ?)"),
                   QVariantList{hospNum, QStringLiteral("LAST%1").arg(i % 5000, 4, 10, QLatin1Char('0')),
                                QStringLiteral("FIRST%1").arg(i), i % 2 ? QStringLiteral("M") : QStringLiteral("F")});
        if (i % 3 == 1) {
            cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES (?, ?, ?)"),
                       QVariantList{idNum + QStringLiteral("B"), hospNum, now});
            continue;
        }
        const bool confined = i % 3 == 0;
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                                  "VALUES (?, ?, ?, ?)"),
                   QVariantList{idNum, hospNum, now.addDays(-3), confined ? QVariant() : QVariant(now.addDays(-1))});
        if (confined && i % 7 == 0)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedForm1 (IDNum) VALUES (?)"), QVariantList{idNum});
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
        bench_mainlists::generatePatients(cn, rows);
        std::printf("generate %d claims and %d patients of each other list: %lld ms\n", rows, rows,
                    static_cast<long long>(t.restart()));
    }

    auto verdict = [limit](qint64 ms) { return ms <= limit ? "  (limit 300 ms) ok" : "  (limit 300 ms) SLOW"; };

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));
    ClaimInfo::instance().Connect(cn);
    QTabWidget tabs;
    for (int k = 0; k < 5; ++k)
        tabs.addTab(new QWidget(&tabs), QString::number(k));
    auto *lists = new MainLists(&tabs);
    lists->fillTypes({});
    tabs.resize(1200, 800);
    tabs.show();
    QApplication::processEvents();
    lists->chkRecent->setChecked(true);

    // Each list beside its procedure alone: the same request, answered and dropped. Each is timed
    // three times and the fastest counts, so that another program's moment on the machine does
    // not decide the verdict.
    bool ok = true;
    const char names[] = "BFINR";
    for (int tab = large ? 3 : 0; tab < 5; ++tab) {
        tabs.setCurrentIndex(tab);
        QApplication::processEvents();
        qint64 procedure = std::numeric_limits<qint64>::max();
        qint64 load = procedure;
        int answered = 0;
        for (int run = 0; run < 3; ++run) {
            t.restart();
            {
                const db::Recordset alone = lists->rowsOf(tab);
                answered = alone.rowCount();
            }
            procedure = std::min(procedure, t.restart());
            lists->LoadLists(tab);
            QApplication::processEvents();
            load = std::min(load, t.restart());
        }
        const double ratio = double(load) / double(qMax<qint64>(1, procedure));
        const bool met = large ? load <= limit : ratio <= 1.5;
        ok = ok && met;
        std::printf("list %c: procedure alone %lld ms (%d rows), load %lld ms (%d rows shown): %.2fx%s\n", names[tab],
                    static_cast<long long>(procedure), answered, static_cast<long long>(load),
                    lists->list(tab)->Rows() - 1, ratio,
                    large ? verdict(load) : met ? "  (limit 1.5x) ok" : "  (limit 1.5x) SLOW");
        if (tab == 3) {
            QScrollBar *bar = lists->list(3)->verticalScrollBar();
            for (int step = 0; step <= 100; ++step) {
                bar->setValue(bar->maximum() * step / 100);
                QApplication::processEvents();
            }
            std::printf("scroll list N through in 100 steps: %lld ms\n", static_cast<long long>(t.restart()));
        }
    }
    std::printf("%s\n", ok ? "ok" : "SLOW");
    app::setSession(nullptr);
    return ok ? 0 : 1;
}
