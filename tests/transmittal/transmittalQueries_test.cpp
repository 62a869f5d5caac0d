/*
 * Runs the transmittal number draws, the insert of held claims and two stored procedures against a
 * real database, once for each backend that support::backends() gives. A test puts its starting
 * values into the tables with plain SQL, calls the queries and then reads the tables back. A draw
 * changes the counter row it reads, so the order of calls within a test decides which numbers are
 * expected.
 */
#include "fixture.h"

#include "transmittal/transmittalQueries.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/lockWait.h"

#include <future>

namespace {

namespace tq = transmittalQueries;

class Numbering : public support::DatabaseTest
{
};

TEST_P(Numbering, the_counter_row_is_seeded_and_a_draw_advances_it)
{
    const transmittal::Counters c = tq::readCounters(cn());
    EXPECT_EQ(c.Sequence, QStringLiteral("0"));
    EXPECT_EQ(c.TransNum, QStringLiteral("1"));
    EXPECT_EQ(c.YearNow, QString::number(cn().serverNow().date().year()));
    // TransNum holds the next number to give, not the last one given: with 125 stored, two draws
    // return 125 and 126 and leave 127.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '125'"));
    EXPECT_EQ(tq::drawTransmittalNumber(cn(), QStringLiteral("ZQ"), 1, false), QStringLiteral("125"));
    EXPECT_EQ(tq::drawTransmittalNumber(cn(), QStringLiteral("ZQ"), 1, false), QStringLiteral("126"));
    EXPECT_EQ(tq::readCounters(cn()).TransNum, QStringLiteral("127"));
}

TEST_P(Numbering, a_bad_counter_fails_the_draw_and_changes_nothing)
{
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = 'x', RefiledNum = '4'"));
    EXPECT_THROW(tq::drawTransmittalNumber(cn(), QStringLiteral("ZQ"), 1, false), db::Error);
    EXPECT_EQ(tq::readCounters(cn()).TransNum, QStringLiteral("x"));
    // A draw that throws must not leave a transaction open, or later statements on this connection
    // would run inside it.
    EXPECT_FALSE(cn().inTransaction());
}

// A second workstation that draws while the first holds the row waits for it and gets the next number.
TEST_P(Numbering, two_workstations_never_get_the_same_number)
{
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '125'"));
    const db::Config config = db().config();
    const db::ProcedureRegistry *procedures = cn().procedures();
    // The outer transaction keeps the row locked after the first draw returns; without it there
    // would be nothing for the second draw to wait for.
    db::Transaction held(cn());
    const QString first = tq::drawTransmittalNumber(cn(), QStringLiteral("ZQ"), 1, false);
    support::LockWait waits;
    // The async policy forces a thread of its own. A deferred call would start only at get(),
    // after the commit, and no wait could be seen.
    auto second = std::async(std::launch::async, [&] {
        db::Connection other(procedures);
        other.open(config);
        waits.named(other);
        return tq::drawTransmittalNumber(other, QStringLiteral("ZQ"), 1, false);
    });
    // This has to stay an EXPECT. An ASSERT would return early and destroy the future before the
    // transaction, and the future's destructor waits for a thread that is itself waiting for the
    // locked row.
    EXPECT_TRUE(waits.seen(cn())) << "the second draw never waited for the row";
    // The commit must come before get(), which would otherwise wait for a draw that cannot finish.
    held.commit();
    EXPECT_EQ(first, QStringLiteral("125"));
    EXPECT_EQ(second.get(), QStringLiteral("126"));
    EXPECT_EQ(tq::readCounters(cn()).TransNum, QStringLiteral("127"));
}

TEST_P(Numbering, index_numbers_of_a_date_never_repeat)
{
    const auto draw = [this](const char *date) {
        return cn()
            .Call(QStringLiteral("Medic_GetIndexNumber"), {QString::fromLatin1(date)})
            .text(QStringLiteral("IndexNumber"));
    };
    EXPECT_EQ(draw("03/07/2026"), QStringLiteral("20260307-1"));
    EXPECT_EQ(draw("03/07/2026"), QStringLiteral("20260307-2"));
    EXPECT_EQ(draw("03/08/2026"), QStringLiteral("20260308-1"));
}

TEST_P(Numbering, a_claim_is_held_once)
{
    tq::HeldRow row;
    row.idNum = QStringLiteral("1001");
    row.memberType = QStringLiteral("1");
    EXPECT_TRUE(tq::insertHeld(cn(), row));
    // A duplicate is reported as false, not as an exception, and adds no second row.
    EXPECT_FALSE(tq::insertHeld(cn(), row));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, Numbering, support::backends(), support::backendName);

class ClaimLists : public support::DatabaseTest
{
};

// The lists of transmitted and untransmitted claims show a name as "LAST, FIRST MIDDLE", and a
// claim without member data an empty member name, never a lone comma.
TEST_P(ClaimLists, names_without_parts_show_empty)
{
    const QDate today = QDate::currentDate();
    transmittalTest::add(cn(), {.idNum = QStringLiteral("4001"), .transmitted = today});
    transmittalTest::add(cn(), {.idNum = QStringLiteral("4002"), .transmitted = today});
    // A middle name of one blank counts as missing, so the list shows "REYES, ANA" without a
    // trailing space.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberLastName = 'REYES', MemberFirstName = 'ANA', "
                                "MemberMiddleName = ' ' WHERE IDNum = '4001'"));
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberLastName = ' ', MemberFirstName = NULL "
                                "WHERE IDNum = '4002'"));
    const QString day = today.toString(QStringLiteral("MM/dd/yyyy"));
    const db::Recordset r =
        cn().Call(QStringLiteral("Medic_GetClaimsTransmitted"), {day, day, QStringLiteral("1"), QString()});
    ASSERT_EQ(r.rowCount(), 2);
    // Keyed by claim number, so the checks do not depend on the order of the rows.
    QMap<QString, QString> names;
    for (int i = 0; i < r.rowCount(); ++i)
        names[db::Recordset::toText(r.value(i, 0))] =
            db::Recordset::toText(r.value(i, 1)) + QStringLiteral(" / ") + db::Recordset::toText(r.value(i, 2));
    EXPECT_EQ(names.value(QStringLiteral("4001")), QStringLiteral("DELA CRUZ, JUAN S / REYES, ANA"));
    EXPECT_EQ(names.value(QStringLiteral("4002")), QStringLiteral("DELA CRUZ, JUAN S / "));
}

INSTANTIATE_TEST_SUITE_P(Db, ClaimLists, support::backends(), support::backendName);

} // namespace
