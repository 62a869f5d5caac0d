// On the large-data tool's database with 1,000 claims held for transmittal: loads the held list,
// runs a final generation (draw, tags, numbers, index numbers, log rows; the letter request is a
// stand-in) and loads the transmitted list of the day, printing each step's time against its
// limit (run 2 s, lists 0.5 s). Runs on the embedded database, and on PostgreSQL too when
// SOLVANTA_TEST_PG names a server (a scratch database is created there and dropped afterwards).
//   bench_transmittal [claims]      (offscreen unless QT_QPA_PLATFORM is set)

#include "largedata.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/components/benefittypes.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/migrations.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "transmittal/frmTransmittalReport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

namespace bench_transmittal {

// Adds the claims to be transmitted: each turn of the loop writes one patient row and one
// Medic_DumpTransmittal row that share the same IDNum. With 0 claims only the membership type row
// can be added.
void generate(db::Connection &cn, int claims)
{
    // The type row goes in only when the table is empty, so rows already put there are neither
    // doubled nor changed.
    if (cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.tbMedType")).Eof())
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name, OfficeAddress1, OfficeAddress2) "
                                  "VALUES (1, 'SSS', 'OFFICE', 'CITY')"));
    const QDateTime admitted = cn.serverNow().addDays(-10);
    // One transaction spans both inserts of every claim, so a failure part way leaves no
    // half-filled list and the database does not commit per row.
    db::Transaction tx(cn);
    for (int i = 0; i < claims; ++i) {
        const QString idNum = QString::number(90000001 + i);
        // The number is padded to four digits so that names sort like their numbers: i = 7 gives
        // LAST0007. From 10,000 on the name simply grows by a digit.
        const QString name = QStringLiteral("LAST%1").arg(i, 4, 10, QLatin1Char('0'));
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, AdmDate, DcrDate, "
                                  "MemberNumber, MemberType, isFiled) VALUES (?, ?, 'FIRST', ?, ?, '031', '1', 1)"),
                   QVariantList{idNum, name, admitted, admitted.addDays(4)});
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.Medic_DumpTransmittal (IdNum, PatientName, MemberName, "
                           "PackageID, TrackingNumber, isRefiled, MemberType) VALUES (?, ?, '', '1', '', '0', '1')"),
            QVariantList{idNum, name + QStringLiteral(", FIRST")});
    }
    tx.commit();
}

// Only prints: a SLOW step does not change the program's exit code.
void report(const char *step, qint64 ms, qint64 limit)
{
    std::printf("%-40s %6lld ms  (limit %lld ms) %s\n", step, static_cast<long long>(ms), static_cast<long long>(limit),
                ms <= limit ? "ok" : "SLOW");
}

// Measures one database from opening to the last list. The session and the two shared components
// are set to this connection before the form is made, and the fill lies outside the timed steps.
void run(const char *name, const db::Config &config, int claims)
{
    std::printf("%s\n", name);
    db::Connection cn(&database::procedures());
    cn.open(config);
    db::migrate(cn, database::migrations());
    largedata::Options options;
    options.patients = 5000;
    largedata::fill(cn, options);
    generate(cn, claims);

    app::setSession(UserSession::clsSessionUser::signedIn(cn, QStringLiteral("EMP1")));
    ClaimInfo::instance().Connect(cn);
    BenefitTypes::instance().Connect(cn);
    {
        // The form lives in its own block so that it is destroyed before the session is cleared
        // and the connection closes.
        frmTransmittalReport form;
        form.resize(1200, 800);
        form.load();
        QElapsedTimer t;
        t.start();
        form.findChild<QRadioButton *>(QStringLiteral("optTransType(1)"))->setChecked(true);
        // restart() returns the time since the last start and begins the next step at once, so the
        // row count printed below falls into the time of the final run.
        report("held list", t.restart(), 500);
        // Two rows of the grid are left out of the count: 1,002 grid rows print as 1,000.
        std::printf("  rows: %d\n", form.grid()->Rows() - 2);
        form.findChild<QPushButton *>(QStringLiteral("cmdGenerate"))->click();
        report("final run", t.restart(), 2000);
        form.findChild<QRadioButton *>(QStringLiteral("optTransType(5)"))->setChecked(true);
        report("transmitted list", t.restart(), 500);
        std::printf("  rows: %d, log rows: %lld\n", form.grid()->Rows() - 2,
                    static_cast<long long>(db::toInt(
                        cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedTransmittalLog")).value(0, 0))));
    }
    app::setSession(nullptr);
}

} // namespace bench_transmittal

int main(int argc, char **argv)
{
    // Must be set before QApplication is constructed, because the platform plugin is chosen there.
    // A value given by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // An argument that is no number becomes 0, which runs the steps without held claims.
    const int claims = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    app::hospital().IsAllowIndexNumber = true;
    // Answers Yes to each message handed to the handler, so the run needs nobody at the screen.
    ui::setMessageHandler([](const ui::Message &) { return ui::Answer::Yes; });
    screenRequests::registerScreen(screens::frmView, [](const screenRequests::Request &) {
        return screenRequests::Result{true, {}};
    });
    largedata::onEachDatabase(
        [claims](const char *name, const db::Config &config) { bench_transmittal::run(name, config, claims); });
    return 0;
}
