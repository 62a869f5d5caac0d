// Loads each of the main window's five lists with 100,000 rows, as Search does (the procedure,
// the binding, the hidden flag column, the colouring, list I's confinements of its first
// patient), and prints each load beside its procedure alone: a list must load within 1.5 times
// its procedure. Then it scrolls list N; prints each step's time.
//   bench_mainlists [rows]      (offscreen unless QT_QPA_PLATFORM is set)
// With --large, a hospital's desk of many years: the demonstration set and 1,000,000 generated
// confinements of 700,000 patients, each claim computed with its amounts. The clerk signs in as CLERK; printed beside
// their limits: the time from Enter on the login to the main window shown (500 ms), the returned-claims check of each
// minute and the nearly-elapsed check (20 ms each), list N as it opens ("computed today", 300 ms); then, with 1,000
// claims computed today and paid, lists N and R of those claims (300 ms each), since their colouring reads only the
// claims shown. The database is made in a temporary folder, or in FOLDER
// (--keep) or the PostgreSQL database of the keywords (--postgres), where a later run finds it
// made and times again without filling.
//   bench_mainlists --large [confinements] [--keep FOLDER | --postgres "KEYWORDS"]

#include "largedata.h"

#include "app/clsSessionUser.h"
#include "app/modEncryption.h"
#include "app/modTemp.h"
#include "app/startup.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "mainwindow/frmSolvanta.h"
#include "mainwindow/mainLists.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/settings/installation.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "registration.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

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
            cn.Execute(
                QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate) VALUES (?, ?, ?)"),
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

// A list's load beside its procedure alone: the same request, answered and dropped. Each is
// timed three times and the fastest counts, so that another program's moment on the machine does
// not decide the verdict.
struct ListTiming
{
    qint64 procedure = std::numeric_limits<qint64>::max();
    qint64 load = std::numeric_limits<qint64>::max();
    int answered = 0;
};

ListTiming timeList(MainLists &lists, int tab)
{
    ListTiming out;
    QElapsedTimer t;
    for (int run = 0; run < 3; ++run) {
        t.start();
        {
            const db::Recordset alone = lists.rowsOf(tab);
            out.answered = alone.rowCount();
        }
        out.procedure = std::min(out.procedure, t.restart());
        lists.LoadLists(tab);
        QApplication::processEvents();
        out.load = std::min(out.load, t.restart());
    }
    return out;
}

// ---- the large desk -------------------------------------------------------------------------

// A cipher of the benchmark's own for the demonstration users' passwords.
const QString CipherKey = QStringLiteral("BENCHKEY");
constexpr int CipherStart = 0x30;

QString encipher(const QString &password)
{
    return modEncryption::PasswordCipher(QStringLiteral("E"), CipherKey, password, CipherStart);
}

// Fills the database as a hospital of many years would hold it, unless an earlier run did.
void makeDesk(const db::Config &config, qint64 confinements)
{
    db::Connection cn(&database::procedures());
    cn.open(config);
    db::migrate(cn, database::migrations());
    const bool made = cn.Open(QStringLiteral("SELECT 1 FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                              QVariantList{QString::number(largedata::firstHospNum)})
                          .rowCount() > 0;
    if (made) {
        std::printf("the database holds the generated confinements of an earlier run\n");
        return;
    }
    QElapsedTimer t;
    t.start();
    {
        db::Transaction tx(cn);
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedType"));
        database::fillDemoData(cn, encipher);
        tx.commit();
    }
    largedata::Options options;
    options.confinements = confinements;
    options.patients = qMax<qint64>(1, confinements * 7 / 10);
    options.amounts = true;
    const largedata::Result r = largedata::fill(cn, options);
    std::printf("generate the demonstration set and %lld confinements of %lld patients, %lld computed: %lld ms\n",
                static_cast<long long>(r.admissions + r.visits), static_cast<long long>(r.patients),
                static_cast<long long>(r.computed), static_cast<long long>(t.elapsed()));
}

// The program's start as main() sets it up, with the login answered as the clerk types it:
// answers the milliseconds from Enter in the password box to the main window painted.
qint64 signInToMainWindow(const db::Config &config, const QString &user, const QString &password)
{
    platform::InstallationSettings settings;
    settings.database = config;
    settings.databaseIsDefault = false;
    settings.cipherKey = CipherKey;
    settings.cipherStart = CipherStart;
    app::setInstallation(settings);
    program::installStartupParts();
    program::registerScreens();

    QElapsedTimer fromEnter;
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        QWidget *login = QApplication::activeModalWidget();
        auto *id = login ? login->findChild<QLineEdit *>(QStringLiteral("txtUserID")) : nullptr;
        auto *secret = login ? login->findChild<QLineEdit *>(QStringLiteral("txtPassword")) : nullptr;
        if (!id || !secret)
            return;
        typing.stop();
        id->setText(user);
        secret->setText(password);
        secret->setFocus();
        fromEnter.start();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(secret, &enter);
    });
    typing.start(10);
    modTemp::Main();
    QApplication::processEvents();
    if (!fromEnter.isValid() || !mainWindowExists() || !mainWindow().isVisible())
        return -1;
    return fromEnter.elapsed();
}

// Each run of `work` timed, in microseconds, fastest first.
template<typename Work> std::vector<qint64> timesOf(int runs, Work work)
{
    std::vector<qint64> out;
    QElapsedTimer t;
    for (int run = 0; run < runs; ++run) {
        t.start();
        work();
        out.push_back(t.nsecsElapsed() / 1000);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Prints the fastest and the middle run beside the limit; the fastest decides.
bool report(const char *what, const std::vector<qint64> &us, double limitMs)
{
    const double fastest = double(us.front()) / 1000.0;
    const double median = double(us.at(us.size() / 2)) / 1000.0;
    const bool met = fastest <= limitMs;
    std::printf("%s: fastest %.1f ms, median %.1f ms of %d  (limit %.0f ms) %s\n", what, fastest, median,
                int(us.size()), limitMs, met ? "ok" : "SLOW");
    return met;
}

// The first `count` generated claims computed today and paid once each, inside the transaction of
// the caller, so that the database is left as it was.
void computeAndPayToday(db::Connection &cn, int count)
{
    const QDateTime now = cn.serverNow();
    const db::Recordset ids = cn.Open(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedActual WHERE IDNum >= ? "
                                                     "ORDER BY IDNum LIMIT %1")
                                          .arg(count),
                                      QVariantList{QString::number(largedata::firstIDNum)});
    int i = 0;
    for (const QVariantList &row : ids.rows()) {
        const QVariant idNum = row.at(0);
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET DateComputed = ? WHERE IDNum = ?"),
                   QVariantList{now, idNum});
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransDate = ?, isFiled = ? WHERE IDNum = ?"),
                   QVariantList{i % 10 == 0 ? QVariant(now) : QVariant(), i % 7 == 0 ? 1 : 0, idNum});
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, DatePaid) "
                                  "VALUES (?, 'OR1', 1, 100, ?)"),
                   QVariantList{idNum, now});
        ++i;
    }
}

int runLarge(const QStringList &args)
{
    qint64 confinements = 1000000;
    QTemporaryDir dir;
    db::Config config = db::Config::sqlite(dir.path());
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--keep") && i + 1 < args.size())
            config = db::Config::sqlite(args.at(++i));
        else if (args.at(i) == QLatin1String("--postgres") && i + 1 < args.size())
            config = db::Config::postgresFromKeywords(args.at(++i));
        else if (args.at(i).toLongLong() > 0)
            confinements = args.at(i).toLongLong();
    }
    std::printf("%s\n", qPrintable(config.describe()));
    makeDesk(config, confinements);

    bool ok = true;
    const qint64 shown = signInToMainWindow(config, QStringLiteral("CLERK"), QStringLiteral("clerk123"));
    if (shown < 0) {
        std::printf("the main window did not open\nSLOW\n");
        return 1;
    }
    ok = report("main window from Enter on the login", {shown * 1000}, 500) && ok;

    frmSolvanta &w = mainWindow();
    ok = report("returned-claims check", timesOf(9, [&] { w.TimerRTH_Timer(); }), 20) && ok;
    ok = report("nearly-elapsed check", timesOf(9, [&] { w.CheckElapsedClaims(); }), 20) && ok;

    w.ssTabMed->setCurrentIndex(3);
    QApplication::processEvents();
    MainLists &lists = *w.lists;
    lists.chkRecent->setChecked(true);
    ok = report("list N as it opens (computed today)",
                timesOf(5,
                        [&] {
                            lists.LoadLists(3);
                            QApplication::processEvents();
                        }),
                300) &&
         ok;
    std::printf("  %d rows\n", lists.rowsOf(3).rowCount());

    {
        db::Connection &cn = app::cn();
        db::Transaction tx(cn); // rolled back: the database stays as made
        computeAndPayToday(cn, 1000);
        lists.chkWithPayments->setChecked(true);
        for (int tab : {3, 4}) {
            w.ssTabMed->setCurrentIndex(tab);
            QApplication::processEvents();
            const ListTiming t = timeList(lists, tab);
            const bool met = t.load <= 300;
            ok = ok && met;
            std::printf("list %c of 1,000 claims computed today and paid: procedure alone %lld ms (%d rows), load %lld "
                        "ms (%d rows shown)  (limit 300 ms) %s\n",
                        tab == 3 ? 'N' : 'R', static_cast<long long>(t.procedure), t.answered,
                        static_cast<long long>(t.load), lists.list(tab)->Rows() - 1, met ? "ok" : "SLOW");
        }
    }
    std::printf("%s\n", ok ? "ok" : "SLOW");
    w.hide();
    releaseMainWindow();
    ui::releaseScreens();
    app::endRun();
    return ok ? 0 : 1;
}

} // namespace bench_mainlists

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    if (!args.isEmpty() && args.first() == QLatin1String("--large"))
        return bench_mainlists::runLarge(args.mid(1));
    const int rows = args.isEmpty() ? 100000 : args.first().toInt();

    QTemporaryDir dir;
    db::Connection cn(&database::procedures());
    cn.open(db::Config::sqlite(dir.path()));
    db::migrate(cn, database::migrations());
    QElapsedTimer t;
    t.start();
    bench_mainlists::generate(cn, rows);
    bench_mainlists::generatePatients(cn, rows);
    std::printf("generate %d claims and %d patients of each other list: %lld ms\n", rows, rows,
                static_cast<long long>(t.restart()));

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

    bool ok = true;
    const char names[] = "BFINR";
    for (int tab = 0; tab < 5; ++tab) {
        tabs.setCurrentIndex(tab);
        QApplication::processEvents();
        const bench_mainlists::ListTiming timing = bench_mainlists::timeList(*lists, tab);
        const double ratio = double(timing.load) / double(qMax<qint64>(1, timing.procedure));
        const bool met = ratio <= 1.5;
        ok = ok && met;
        std::printf("list %c: procedure alone %lld ms (%d rows), load %lld ms (%d rows shown): %.2fx%s\n", names[tab],
                    static_cast<long long>(timing.procedure), timing.answered, static_cast<long long>(timing.load),
                    lists->list(tab)->Rows() - 1, ratio, met ? "  (limit 1.5x) ok" : "  (limit 1.5x) SLOW");
        if (tab == 3) {
            t.restart();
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
