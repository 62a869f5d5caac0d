#include "fixture.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmGenerateQO.h"
#include "transmittal/frmTransmittalByBatch.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmTransmittalTBDots.h"
#include "transmittal/frmViewTransmittal.h"
#include "transmittal/transmittalQueries.h"

#include "app/hospitalsettings.h"
#include "app/startSteps.h"
#include "database/procedures.h"
#include "mainwindow/frmSolvanta.h"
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
// leaves the run alone while the letter is open, and once the program is gone the next start
// of the program or transmittal screen gives back what the run wrote, and nothing written since.
namespace {

using transmittalTest::Claim;
namespace tq = transmittalQueries;

const QString DateFormat = QStringLiteral("MM/dd/yyyy");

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

TEST_P(KilledTentativeRun, the_next_start_gives_back_the_held_list_and_keeps_what_was_written_since)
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

    // Meanwhile another workstation transmits 1002 under its own number, dated yesterday, and
    // marks 1001 for purging.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    db::Connection third(cn().procedures());
    third.open(db().config());
    tq::tagTransmittal(third, QStringLiteral("1002"), QStringLiteral("EMP2"), yesterday.toString(DateFormat), false, 1,
                       QStringLiteral("O"));
    tq::writeNumber(third, QStringLiteral("1002"), false, QStringLiteral("W-77"));
    third.Execute(QStringLiteral(
        "UPDATE Solvanta.tbMedPatient SET ForPurging = '1', UpdateUserID = 'EMP2' WHERE IDNum = '1001'"));

    // The program starts again: its main window gives the run back (PostgreSQL ends the killed
    // program's session shortly after).
    transmittal::registerStartSteps();
    waited.restart();
    for (;;) {
        frmSolvanta window;
        window.load();
        if (db().count(QStringLiteral("Solvanta.tbMedTentativeRun")) == 0 || waited.elapsed() > 20000)
            break;
        QThread::msleep(200);
    }
    const QStringList now = stored();
    ASSERT_EQ(now.size(), 6);
    // 1001 is held again with its tags as before the run; the purge mark's user stays.
    EXPECT_EQ(now[0], before[0]);
    EXPECT_EQ(now[1], before[2]);
    EXPECT_EQ(now[2], QStringLiteral("1001|||0|||0||EMP2|"));
    // 1002 keeps the other workstation's transmittal and is not held again.
    EXPECT_TRUE(now[3].startsWith(QStringLiteral("1002|") + yesterday.toString(Qt::ISODate))) << now[3].toStdString();
    EXPECT_TRUE(now[3].endsWith(QStringLiteral("|1|1|||0|O|EMP2|W-77"))) << now[3].toStdString();
    EXPECT_EQ(now[4], before[5]);
    EXPECT_EQ(now[5], QStringLiteral("0")); // the run's log rows are gone
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("ForPurging = '1'")), 1);
    EXPECT_EQ(gridIds(heldList()), (QStringList{QString(), QStringLiteral("1001")}));
    EXPECT_EQ(stored(), now);
}

INSTANTIATE_TEST_SUITE_P(Db, KilledTentativeRun, support::backends(), support::backendName);

// Runs abandoned on another workstation, made without a program to kill: a tentative run on a
// connection of its own that tags and logs its claims and is never given back. Leaving scope
// gives up its lock, as the end of its program would.
class AbandonedRun : public transmittalTest::Screens
{
protected:
    void SetUp() override
    {
        transmittalTest::Screens::SetUp();
        if (IsSkipped())
            return;
        other = std::make_unique<db::Connection>(cn().procedures());
        other->open(db().config());
    }
    void TearDown() override
    {
        other.reset();
        transmittalTest::Screens::TearDown();
    }
    void abandon(const tq::TentativeTags &tags, const QStringList &ids)
    {
        tq::TentativeRun run(*other);
        tagAndLog(run, tags, ids);
    }
    // The run's tags and log rows, written as the tentative report writes them.
    void tagAndLog(tq::TentativeRun &run, const tq::TentativeTags &tags, const QStringList &ids)
    {
        db::Transaction tx(*other);
        run.begin(tags, ids);
        for (const QString &id : ids) {
            tq::tagTransmittal(*other, id, tags.user, tags.date.toString(DateFormat), tags.refiled, tags.patientType,
                               tags.batchLetter);
            tq::logTransmittal(*other, id, tags.user, tags.date.toString(DateFormat), tags.refiled, tags.patientType);
            run.logged(id, tags.user);
        }
        tx.commit();
    }
    // A's tentative run (on the other connection) tags 2026001001 and 202601005B; while its
    // letter is open, this workstation's batch screen gives both the day's number 7. Then the
    // run is given back, as its letter closes or at the next start. Both keep the tags and the
    // number, and neither is held again.
    void numberedWhileTheLetterIsOpen(bool letterCloses)
    {
        const QStringList claims{QStringLiteral("2026001001"), QStringLiteral("202601005B")};
        for (const char *id : {"2026002001", "2026002003"})
            transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id),
                                             .packageId = QStringLiteral("1"),
                                             .transmittalNum = QString::fromLatin1(id).endsWith(QLatin1Char('1'))
                                                                   ? QStringLiteral("7")
                                                                   : QStringLiteral("8"),
                                             .transmitted = today});
        for (const QString &id : claims) {
            transmittalTest::add(cn(), Claim{.idNum = id, .packageId = QStringLiteral("1")});
            hold(id);
        }
        {
            tq::TentativeRun run(*other);
            tagAndLog(run, {QStringLiteral("EMP1"), false, today, 1, QStringLiteral("O")}, claims);

            frmTransmittalByBatch &f = ui::single<frmTransmittalByBatch>();
            f.setTransDate(today);
            f.setBatchType(QStringLiteral("O"));
            support::open(f);
            ui::FlexGrid *numbers = support::child<ui::FlexGrid>(f, QStringLiteral("grdBatch2"));
            ui::FlexGrid *open = support::child<ui::FlexGrid>(f, QStringLiteral("grdTransmittalList2"));
            ASSERT_EQ(numbers->TextMatrix(1, 1), QStringLiteral("7"));
            f.grdBatch2_Click(1);
            for (int r = 1; r < open->Rows(); ++r)
                f.grdTransmittalList2_Click(r);
            f.cmdUpdate_Click();
            for (const QString &id : claims)
                ASSERT_EQ(column(id, "TransmittalNum"), QStringLiteral("7")) << id.toStdString();

            if (letterCloses)
                run.giveBack();
        }
        if (!letterCloses)
            tq::giveBackAbandonedRuns(cn());
        for (const QString &id : claims) {
            EXPECT_EQ(column(id, "TagTransmittal"), QStringLiteral("1")) << id.toStdString();
            EXPECT_TRUE(column(id, "TransDate").startsWith(today.toString(Qt::ISODate))) << id.toStdString();
            EXPECT_EQ(column(id, "TransBatch"), QStringLiteral("1")) << id.toStdString();
            EXPECT_EQ(column(id, "BatchType"), QStringLiteral("O")) << id.toStdString();
            EXPECT_EQ(column(id, "TransmittalNum"), QStringLiteral("7")) << id.toStdString();
            EXPECT_FALSE(held(id)) << id.toStdString();
        }
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTentativeRun")), 0);
    }
    void hold(const QString &idNum, bool refiled = false)
    {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpTransmittal (IdNum, PatientName, MemberName, "
                                    "PackageID, TrackingNumber, isRefiled, MemberType) VALUES (?, 'X', '', '1', '', ?, "
                                    "'1')"),
                     QVariantList{idNum, refiled ? QStringLiteral("1") : QStringLiteral("0")});
    }
    bool held(const QString &idNum)
    {
        return db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal"), QStringLiteral("IdNum = ?"), {idNum}) == 1;
    }
    QString column(const QString &idNum, const char *col)
    {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(QLatin1String(col)),
                    {idNum})
            .toString();
    }

    std::unique_ptr<db::Connection> other;
    const QDate today = QDate::currentDate();
    const QDate earlier = today.addDays(-20);
};

TEST_P(AbandonedRun, gives_back_what_the_run_wrote_and_nothing_written_since)
{
    for (const char *id : {"1001", "1002", "1003", "1004"}) {
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id)});
        hold(QString::fromLatin1(id));
    }
    // 1005 was transmitted before and is held to be refiled.
    transmittalTest::add(
        cn(), Claim{.idNum = QStringLiteral("1005"), .transmittalNum = QStringLiteral("3"), .transmitted = earlier});
    hold(QStringLiteral("1005"), true);
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET UpdateUserID = 'EMP0'"));
    abandon({QStringLiteral("EMP1"), false, today, 2, QStringLiteral("H")},
            {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003"), QStringLiteral("1004")});
    abandon({QStringLiteral("EMP1"), true, today, 1, QStringLiteral("O")}, {QStringLiteral("1005")});
    ASSERT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 0);
    ASSERT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 5);

    // Between the runs and their give-back: 1002 is marked for purging by EMP2, 1003 transmitted
    // by EMP2 under W-77, 1004 taken out of the transmittal.
    cn().Execute(QStringLiteral(
        "UPDATE Solvanta.tbMedPatient SET ForPurging = '1', UpdateUserID = 'EMP2' WHERE IDNum = '1002'"));
    tq::tagTransmittal(cn(), QStringLiteral("1003"), QStringLiteral("EMP2"), earlier.toString(DateFormat), false, 1,
                       QStringLiteral("O"));
    tq::writeNumber(cn(), QStringLiteral("1003"), false, QStringLiteral("W-77"));
    tq::untagTransmittal(cn(), QStringLiteral("1004"), false);

    tq::giveBackAbandonedRuns(cn());

    struct Expected
    {
        const char *idNum;
        const char *tag, *batch, *batchType, *user;
        bool dated, heldAgain;
    };
    const Expected cases[] = {
        {"1001", "0", "", "", "EMP0", false, true},   // untouched: given back whole
        {"1002", "0", "", "", "EMP2", false, true},   // tags given back, the purge mark's user stays
        {"1003", "1", "1", "O", "EMP2", true, false}, // the other transmittal stands
        {"1004", "0", "", "", "EMP0", false, false},  // taken out: stays out, the run's user given back
    };
    for (const Expected &e : cases) {
        const QString id = QString::fromLatin1(e.idNum);
        EXPECT_EQ(column(id, "TagTransmittal"), QString::fromLatin1(e.tag)) << e.idNum;
        EXPECT_EQ(column(id, "TransBatch"), QString::fromLatin1(e.batch)) << e.idNum;
        EXPECT_EQ(column(id, "BatchType"), QString::fromLatin1(e.batchType)) << e.idNum;
        EXPECT_EQ(column(id, "UpdateUserID"), QString::fromLatin1(e.user)) << e.idNum;
        EXPECT_EQ(column(id, "TransDate").startsWith(earlier.toString(Qt::ISODate)), e.dated) << e.idNum;
        EXPECT_EQ(held(id), e.heldAgain) << e.idNum;
    }
    EXPECT_EQ(column(QStringLiteral("1003"), "TransmittalNum"), QStringLiteral("W-77"));
    EXPECT_EQ(column(QStringLiteral("1002"), "ForPurging"), QStringLiteral("1"));
    // The refiling run gives back its own tags and leaves the transmittal before it as it was.
    EXPECT_EQ(column(QStringLiteral("1005"), "TagRefiled"), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("1005"), "RefiledDate"), QString());
    EXPECT_EQ(column(QStringLiteral("1005"), "TagTransmittal"), QStringLiteral("1"));
    EXPECT_TRUE(column(QStringLiteral("1005"), "TransDate").startsWith(earlier.toString(Qt::ISODate)));
    EXPECT_EQ(column(QStringLiteral("1005"), "BatchType"), QStringLiteral("O"));
    EXPECT_EQ(column(QStringLiteral("1005"), "UpdateUserID"), QStringLiteral("EMP0"));
    EXPECT_TRUE(held(QStringLiteral("1005")));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 0);
    for (const char *table : {"tbMedTentativeRun", "tbMedTentativeClaim", "tbMedTentativeHeld"})
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.") + QLatin1String(table)), 0) << table;
}

// A run recorded by the program as it was before runs recorded what they wrote is given back
// as that program gave it back: every recorded column, and every claim held again.
TEST_P(AbandonedRun, a_run_recorded_without_what_it_wrote_is_given_back_whole)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    hold(QStringLiteral("1001"));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET UpdateUserID = 'EMP0'"));
    abandon({QStringLiteral("EMP1"), false, today, 1, QStringLiteral("O")}, {QStringLiteral("1001")});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedTentativeRun SET TagDate = NULL, PatientType = NULL, "
                                "BatchType = NULL"));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET UpdateUserID = 'EMP2' WHERE IDNum = '1001'"));
    tq::giveBackAbandonedRuns(cn());
    EXPECT_EQ(column(QStringLiteral("1001"), "TagTransmittal"), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("1001"), "TransDate"), QString());
    EXPECT_EQ(column(QStringLiteral("1001"), "UpdateUserID"), QStringLiteral("EMP0"));
    EXPECT_TRUE(held(QStringLiteral("1001")));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTentativeRun")), 0);
}

TEST_P(AbandonedRun, claims_numbered_while_the_letter_is_open_keep_their_transmittal_when_it_closes)
{
    numberedWhileTheLetterIsOpen(true);
}

TEST_P(AbandonedRun, claims_numbered_while_the_letter_is_open_keep_their_transmittal_at_the_next_start)
{
    numberedWhileTheLetterIsOpen(false);
}

// Runs recorded by the program as it was before runs recorded the numbers they found, with and
// without what they wrote: a claim that now carries a number of the run's kind was numbered
// meanwhile and keeps its transmittal; the others are given back and held again.
TEST_P(AbandonedRun, a_run_recorded_without_the_numbers_gives_back_only_claims_without_a_number)
{
    for (const char *id : {"1001", "1002", "1003", "1004"}) {
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id)});
        hold(QString::fromLatin1(id));
    }
    abandon({QStringLiteral("EMP1"), false, today, 1, QStringLiteral("O")},
            {QStringLiteral("1001"), QStringLiteral("1002")});
    abandon({QStringLiteral("EMP1"), false, today, 1, QStringLiteral("O")},
            {QStringLiteral("1003"), QStringLiteral("1004")});
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedTentativeClaim SET TransmittalNum = NULL, RefiledNum = NULL, "
                                "NumbersRead = 0"));
    // The second run is older still: recorded without its tags.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedTentativeRun SET TagDate = NULL, PatientType = NULL, "
                                "BatchType = NULL WHERE RunID = (SELECT MAX(RunID) FROM Solvanta.tbMedTentativeRun)"));
    for (const char *id : {"1002", "1004"})
        tq::writeNumber(cn(), QString::fromLatin1(id), false, QStringLiteral("7"));

    tq::giveBackAbandonedRuns(cn());

    for (const char *id : {"1001", "1003"}) {
        EXPECT_EQ(column(QString::fromLatin1(id), "TagTransmittal"), QStringLiteral("0")) << id;
        EXPECT_EQ(column(QString::fromLatin1(id), "TransDate"), QString()) << id;
        EXPECT_TRUE(held(QString::fromLatin1(id))) << id;
    }
    for (const char *id : {"1002", "1004"}) {
        EXPECT_EQ(column(QString::fromLatin1(id), "TagTransmittal"), QStringLiteral("1")) << id;
        EXPECT_TRUE(column(QString::fromLatin1(id), "TransDate").startsWith(today.toString(Qt::ISODate))) << id;
        EXPECT_EQ(column(QString::fromLatin1(id), "TransmittalNum"), QStringLiteral("7")) << id;
        EXPECT_FALSE(held(QString::fromLatin1(id))) << id;
    }
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTentativeRun")), 0);
}

// Every transmittal screen gives an abandoned run back when it loads, before it lists anything.
TEST_P(AbandonedRun, each_transmittal_screen_gives_it_back_when_it_loads)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    const std::pair<const char *, std::function<void()>> screens[] = {
        {"frmTransmittalReport", [] { support::open(ui::single<frmTransmittalReport>()); }},
        {"frmTransmittalTBDots", [] { support::open(ui::single<frmTransmittalTBDots>()); }},
        {"frmTransmittalByBatch",
         [] {
             frmTransmittalByBatch &f = ui::single<frmTransmittalByBatch>();
             f.setTransDate(QDate::currentDate());
             support::open(f);
         }},
        {"frmForTransmittal",
         [] {
             frmForTransmittal &f = ui::single<frmForTransmittal>();
             f.setMemberType(QStringLiteral("1"));
             support::open(f);
         }},
        {"frmViewTransmittal",
         [] {
             frmViewTransmittal &f = ui::single<frmViewTransmittal>();
             f.setViewType(QStringLiteral("Tagging"));
             support::open(f);
         }},
        {"frmGenerateQO", [] { support::open(ui::single<frmGenerateQO>()); }},
    };
    for (const auto &[name, open] : screens) {
        hold(QStringLiteral("1001"));
        abandon({QStringLiteral("EMP1"), false, today, 1, QStringLiteral("O")}, {QStringLiteral("1001")});
        ASSERT_FALSE(held(QStringLiteral("1001"))) << name;
        open();
        EXPECT_TRUE(held(QStringLiteral("1001"))) << name;
        EXPECT_EQ(column(QStringLiteral("1001"), "TagTransmittal"), QStringLiteral("0")) << name;
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpTransmittal"));
    }
}

// The main window's start reports a give-back that fails and goes on.
TEST_P(AbandonedRun, a_give_back_failing_at_the_main_windows_start_is_reported_and_the_start_goes_on)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    hold(QStringLiteral("1001"));
    abandon({QStringLiteral("EMP1"), false, today, 1, QStringLiteral("O")}, {QStringLiteral("1001")});
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedTentativeHeld"));
    transmittal::registerStartSteps();
    script.clear();
    frmSolvanta window;
    window.load();
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Giving back the abandoned tentative transmittals did not "
                                                         "complete: the database refused it.")});
    EXPECT_TRUE(window.windowTitle().contains(QStringLiteral(" v."))) << "the start went on";
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTentativeRun")), 1);
    EXPECT_EQ(column(QStringLiteral("1001"), "TagTransmittal"), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Db, AbandonedRun, support::backends(), support::backendName);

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
