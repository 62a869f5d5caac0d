#include "fixture.h"

#include "transmittal/frmTransmittalReport.h"

#include "app/hospitalsettings.h"
#include "database/procedures.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <cstdio>

// A tentative run whose program is killed while its letter is open: a second workstation
// leaves the run alone while the letter is open, and once the program is gone the held list,
// the tags and the log are as they were before the run.
namespace {

using transmittalTest::Claim;

// Where the workstation killed with its letter open finds the database.
const char *const ChildDatabase = "SOLVANTA_TENTATIVE_DATABASE";
const char *const LetterOpen = "the tentative letter is open";

QString describe(const db::Config &c)
{
    if (c.driver == db::Driver::SQLite)
        return QStringLiteral("sqlite ") + c.folder;
    return QStringLiteral("host=%1 port=%2 user=%3 dbname=%4").arg(c.host).arg(c.port).arg(c.user, c.database);
}

db::Config configOf(const QString &text)
{
    if (text.startsWith(QLatin1String("sqlite ")))
        return db::Config::sqlite(text.mid(7));
    return db::Config::postgresFromKeywords(text);
}

// The screen's list of held fee-for-service claims, read again.
frmTransmittalReport &heldList()
{
    frmTransmittalReport &f = ui::single<frmTransmittalReport>();
    support::open(f);
    support::child<QRadioButton>(f, QStringLiteral("optTransType(5)"))->setChecked(true);
    support::child<QRadioButton>(f, QStringLiteral("optTransType(1)"))->setChecked(true);
    return f;
}

// The admission numbers the grid lists, in order (the list has no order of its own), and its
// empty entry row first.
QStringList gridIds(frmTransmittalReport &f)
{
    QStringList ids;
    for (int r = 1; r < f.grid()->Rows(); ++r)
        ids << f.grid()->TextMatrix(r, 1);
    ids.sort();
    return ids;
}

class KilledTentativeRun : public transmittalTest::Screens
{
protected:
    // Every held row and every claim's transmittal columns, whole, in key order.
    QStringList stored()
    {
        QStringList out;
        const char *queries[] = {
            "SELECT IdNum, PatientName, MemberName, PackageID, TrackingNumber, isRefiled, MemberType, ishemo, "
            "isMemberType5 FROM Solvanta.Medic_DumpTransmittal ORDER BY IdNum",
            "SELECT IDNum, TransDate, TransBatch, TagTransmittal, RefiledDate, RefiledBatch, TagRefiled, BatchType, "
            "UpdateUserID, TransmittalNum FROM Solvanta.tbMedPatient ORDER BY IDNum",
            "SELECT COUNT(*) FROM Solvanta.tbMedTransmittalLog"};
        for (const char *sql : queries) {
            const db::Recordset r = cn().Open(QString::fromLatin1(sql));
            for (int i = 0; i < r.rowCount(); ++i) {
                QStringList row;
                for (int c = 0; c < r.fieldCount(); ++c)
                    row << db::Recordset::toText(r.value(i, c));
                out << row.join(QLatin1Char('|'));
            }
        }
        return out;
    }
    void hold(const QString &idNum, const QString &package, const QString &name)
    {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpTransmittal (IdNum, PatientName, MemberName, "
                                    "PackageID, TrackingNumber, isRefiled, MemberType) VALUES (?, ?, '', ?, '', '0', "
                                    "'1')"),
                     QVariantList{idNum, name, package});
    }
};

TEST_P(KilledTentativeRun, leaves_the_held_list_as_it_was)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001"), .lastName = QStringLiteral("ABAD")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1002"), .lastName = QStringLiteral("BAUTISTA")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1003"), .packageId = QStringLiteral("2")});
    hold(QStringLiteral("1001"), QStringLiteral("1"), QStringLiteral("ABAD, JUAN S"));
    hold(QStringLiteral("1002"), QStringLiteral("1"), QStringLiteral("BAUTISTA, JUAN S"));
    hold(QStringLiteral("1003"), QStringLiteral("2"), QStringLiteral("DELA CRUZ, JUAN S"));
    const QStringList before = stored();
    // As the fixture stored them: three held rows, three untagged claims, no log row.
    ASSERT_EQ(before.size(), 7);
    EXPECT_EQ(before[0], QStringLiteral("1001|ABAD, JUAN S||1||0|1|0|0"));
    EXPECT_EQ(before[3], QStringLiteral("1001|||0|||0|||"));

    QProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ChildDatabase), describe(db().config()));
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=DISABLED_TentativeWorkstation.*")});
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains(LetterOpen) && other.state() != QProcess::NotRunning && waited.elapsed() < 120000) {
        other.waitForReadyRead(500);
        said += other.readAll();
    }
    ASSERT_TRUE(said.contains(LetterOpen)) << said.toStdString();

    // Its letter is open: this workstation lists the claims as they are now, tagged by that run.
    frmTransmittalReport &f = heldList();
    EXPECT_EQ(gridIds(f), QStringList{QString()});
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("TagTransmittal = 1")), 2);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 1);

    other.kill();
    ASSERT_TRUE(other.waitForFinished(30000));

    // The next listing gives the run back (PostgreSQL ends the killed program's session shortly after).
    waited.restart();
    for (;;) {
        heldList();
        if (gridIds(f).size() > 1 || waited.elapsed() > 20000)
            break;
        QThread::msleep(200);
    }
    EXPECT_EQ(gridIds(f), (QStringList{QString(), QStringLiteral("1001"), QStringLiteral("1002")}));
    EXPECT_EQ(stored(), before);
    heldList();
    EXPECT_EQ(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(Db, KilledTentativeRun, support::backends(), support::backendName);

// The other workstation of the test above, started as a program of its own: it runs the
// tentative report on the held claims and keeps its letter open until it is killed.
TEST(DISABLED_TentativeWorkstation, keeps_its_letter_open)
{
    const QString where = qEnvironmentVariable(ChildDatabase);
    if (where.isEmpty())
        GTEST_SKIP() << "started only by the killed-run test";
    db::Connection cn(&database::procedures());
    cn.open(configOf(where));
    transmittalTest::signIn(cn);
    app::hospital().isAllowTentativeTransmittal = true;
    screenRequests::registerScreen(screens::frmView, [](const screenRequests::Request &) -> screenRequests::Result {
        std::printf("%s\n", LetterOpen);
        std::fflush(stdout);
        for (;;)
            QThread::sleep(60);
    });
    frmTransmittalReport &f = heldList();
    ASSERT_EQ(gridIds(f), (QStringList{QString(), QStringLiteral("1001"), QStringLiteral("1002")}));
    support::child<QPushButton>(f, QStringLiteral("cmdGenerateNew"))->click();
    FAIL() << "the letter was closed";
}

} // namespace
