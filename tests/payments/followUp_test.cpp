/*
 * Tests the screens that follow a claim after it was sent: the received date, the return to the
 * hospital, and the lists of returned, nearly elapsed and current claims. The fixture adds two
 * benefit types and replaces the screens opened next with handlers that record each request and
 * report success. Claims are dated relative to today, because the lists count days, and are added
 * before the list screen opens. Results are read from the grid cells, from tbMedPatient and from
 * the recorded requests, once for each backend.
 */
#include "payments/frmDeferredClaims.h"
#include "payments/frmNearlyElapsedClaims.h"
#include "payments/frmPHICReceived.h"
#include "payments/frmRTHList.h"
#include "payments/frmStatusofClaims.h"

#include "paymentFixture.h"

#include "platform/components/benefittypes.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The follow-up screens of one claim (received date, returned to the hospital) and the lists
// of claims to follow up, over the fixture's claim 1001 and claims the tests add.
class FollowUp : public paymenttest::PaymentTest
{
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        // The base SetUp may have skipped the test, and that returns only from the base function;
        // without this check the inserts below would still run.
        if (IsSkipped())
            return;
        const char *types[] = {"SSS", "GSIS"};
        for (int i = 0; i < 2; ++i)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name) VALUES (?, ?)"),
                         QVariantList{i + 1, QString::fromLatin1(types[i])});
        BenefitTypes::instance().Connect(cn());
        // The handlers keep a pointer to the fixture, so TearDown has to unregister the same three
        // names before the object goes away.
        for (const screens::Name name : {screens::frmView, screens::frmDirect, screens::frmTransmittalReport})
            screenRequests::registerScreen(name, [this, name](const screenRequests::Request &r) {
                requests.push_back({name.text(), r.properties});
                return screenRequests::Result{true, {}};
            });
    }
    void TearDown() override
    {
        for (const screens::Name name : {screens::frmView, screens::frmDirect, screens::frmTransmittalReport})
            screenRequests::unregisterScreen(name);
        PaymentTest::TearDown();
    }
    template<class F> void press(F &form, const char *name)
    {
        // Goes through click(), so a disabled button does nothing, just as it would for the clerk.
        support::child<QPushButton>(form, QString::fromLatin1(name))->click();
    }
    // A claim discharged that many days before today, with its member and insurer shares.
    void dischargedClaim(const QString &idNum, int daysAgo, const QString &memberType = QStringLiteral("1"))
    {
        // The stay always lasts three days and ends at 10 o'clock. The time matters to the list by
        // period, where a bare end date still has to take in a claim discharged later that day.
        support::rows::Claim c;
        c.idNum = idNum;
        c.lastName = QStringLiteral("REYES");
        c.firstName = QStringLiteral("ANA");
        c.discharged = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(10, 0));
        c.admitted = c.discharged.addDays(-3);
        c.memberNumber = QStringLiteral("M-") + idNum;
        support::rows::add(cn(), c);
        cn().Execute(QStringLiteral("UPDATE tbMedPatient SET MemberType = ? WHERE IDNum = ?"),
                     QVariantList{memberType, idNum});
        // The shares add up to 1250.5, the total the list of returned claims shows as 1,250.50.
        cn().Execute(QStringLiteral("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                                    "VALUES (?, 1000, 250.5, 0, 0)"),
                     QVariantList{idNum});
    }
    // The column name is written into the statement and the claim number is bound as a value. A
    // null column comes back as a null QDate, which the tests compare with QDate().
    QDate dateOf(const QString &column, const QString &idNum = QStringLiteral("1001"))
    {
        return db::toDate(
            db().scalar(QStringLiteral("SELECT %1 FROM tbMedPatient WHERE IDNum = ?").arg(column), {idNum}));
    }

    struct Sent
    {
        QString screen;
        QVariantMap properties;
    };
    std::vector<Sent> requests;
};

// Runs the same steps on an ordinary claim and on a re-filed one, and checks that each save
// touches only the column that goes with the tag.
TEST_P(FollowUp, the_received_date_goes_to_the_column_of_the_claims_tag)
{
    struct Case
    {
        int tagRefiled;
        const char *column;
        const char *untouched;
    } cases[] = {{0, "PHICReceived", "PHICRefiledReceived"}, {1, "PHICRefiledReceived", "PHICReceived"}};
    const QDate stored(2024, 2, 10);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // Both date columns are set afresh in each round, since the round before has saved into
        // one of them.
        cn().Execute(
            QStringLiteral("UPDATE tbMedPatient SET TagRefiled = ?, PHICReceived = ?, PHICRefiledReceived = NULL "
                           "WHERE IDNum = '1001'"),
            QVariantList{c.tagRefiled, QDateTime(stored, QTime(0, 0))});
        frmPHICReceived &f = ui::single<frmPHICReceived>();
        f.setIdNum(QStringLiteral("1001"));
        support::open(f);
        auto *first = support::child<QDateEdit>(f, QStringLiteral("dtpDateReceived"));
        auto *second = support::child<QDateEdit>(f, QStringLiteral("dtpRefiledDateReceived"));
        // The ordinary claim opens on today although a date is stored; the re-filed one shows it.
        EXPECT_EQ(first->date(), c.tagRefiled ? stored : QDate::currentDate());
        // Asks whether the second date would show within its form, so the answer depends on the
        // form's own layout and not on whether the window is on screen.
        EXPECT_EQ(second->isVisibleTo(&f), c.tagRefiled == 1);
        // Two different dates are entered, so a value saved to the wrong column would be noticed.
        first->setDate(QDate(2024, 3, 1));
        second->setDate(QDate(2024, 4, 2));
        press(f, "cmdSave");
        EXPECT_EQ(dateOf(QString::fromLatin1(c.column)), c.tagRefiled ? QDate(2024, 4, 2) : QDate(2024, 3, 1));
        // For the re-filed claim the 03/01/2024 typed into the first box must not be saved, so
        // PHICReceived keeps 02/10/2024. For the ordinary claim the re-filed column stays null.
        EXPECT_EQ(dateOf(QString::fromLatin1(c.untouched)), c.tagRefiled ? stored : QDate());
        EXPECT_EQ(script.shownCount(), 0);
        // The next round gets the same form from ui::single, so it is closed here and opened again
        // with the other tag.
        f.reject();
    }
}

// Claim 9999 has no row, so the save finds nothing to update. The clerk must be told so, and the
// patient label stays empty.
TEST_P(FollowUp, a_received_date_without_a_claim_record_says_so)
{
    frmPHICReceived &f = ui::single<frmPHICReceived>();
    f.setIdNum(QStringLiteral("9999"));
    support::open(f);
    press(f, "cmdSave");
    EXPECT_EQ(script.lastText(), QStringLiteral("No claim record to update."));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblPatInfo(0)"))->text(), QString());
}

TEST_P(FollowUp, returning_a_claim_tags_it_and_a_second_save_updates_it)
{
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET TransDate = '2024-01-05' WHERE IDNum = '1001'"));
    frmDeferredClaims &f = ui::single<frmDeferredClaims>();
    f.setIdNum(QStringLiteral("1001"));
    support::open(f);
    auto *save = support::child<QPushButton>(f, QStringLiteral("cmdSave"));
    // The caption tells the two states apart: Save while the claim has no return, Update once one
    // is stored.
    EXPECT_EQ(save->text(), QStringLiteral("&Save"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblName"))->text(), QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    support::child<QDateEdit>(f, QStringLiteral("dtpRTH"))->setDate(QDate(2024, 6, 3));
    // The remark has blanks at both ends, which are cut off, and an apostrophe, which must reach
    // the database unchanged.
    support::child<QLineEdit>(f, QStringLiteral("txtRTHRemarks"))->setText(QStringLiteral("  lacks member's MDR  "));
    save->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(text(QStringLiteral("SELECT isTagRTH FROM tbMedPatient WHERE IDNum = '1001'")), QStringLiteral("1"));
    EXPECT_EQ(dateOf(QStringLiteral("RTHDate")), QDate(2024, 6, 3));
    EXPECT_EQ(text(QStringLiteral("SELECT RTHRemarks FROM tbMedPatient WHERE IDNum = '1001'")),
              QStringLiteral("lacks member's MDR"));

    // Reopened: the stored tag shows, and closing after a change writes nothing.
    support::open(f);
    EXPECT_EQ(save->text(), QStringLiteral("&Update"));
    EXPECT_EQ(support::child<QDateEdit>(f, QStringLiteral("dtpRTH"))->date(), QDate(2024, 6, 3));
    support::child<QLineEdit>(f, QStringLiteral("txtRTHRemarks"))->setText(QStringLiteral("changed"));
    press(f, "cmdClose");
    EXPECT_EQ(text(QStringLiteral("SELECT RTHRemarks FROM tbMedPatient WHERE IDNum = '1001'")),
              QStringLiteral("lacks member's MDR"));
}

// 1001 came back on 06/03/2024 lacking the member's MDR. While the clerk has its return open and changes
// the day to 06/10/2024, another workstation adds the operative record to the remarks. The clerk's save
// writes nothing and says so, and the screen stays open on the return as stored; the day changed again
// is saved by the next Save of the same sitting, beside the other workstation's remarks.
TEST_P(FollowUp, a_return_changed_on_another_workstation_is_not_undone)
{
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET TransDate = ?, isTagRTH = 1, RTHDate = ?, "
                                "RTHRemarks = 'lacks MDR' WHERE IDNum = '1001'"),
                 QVariantList{QDateTime(QDate(2024, 1, 5), QTime(0, 0)), QDateTime(QDate(2024, 6, 3), QTime(0, 0))});
    frmDeferredClaims &f = ui::single<frmDeferredClaims>();
    f.setIdNum(QStringLiteral("1001"));
    support::open(f);
    {
        // The inner block ends the second connection before the clerk saves. It has to write after
        // the screen was opened, or the screen would already show the new remarks.
        db::Connection other(cn().procedures());
        other.open(db().config());
        other.Execute(QStringLiteral("UPDATE tbMedPatient SET RTHRemarks = 'lacks MDR and operative record' "
                                     "WHERE IDNum = '1001'"));
    }
    auto *day = support::child<QDateEdit>(f, QStringLiteral("dtpRTH"));
    auto *remarks = support::child<QLineEdit>(f, QStringLiteral("txtRTHRemarks"));
    // Only the day is changed here and only the remarks were changed elsewhere. The save is
    // refused even so, because the return as a whole is compared and not each field by itself.
    day->setDate(QDate(2024, 6, 10));
    press(f, "cmdSave");
    EXPECT_EQ(script.lastText(), QStringLiteral("The claim's return to the hospital was changed on another "
                                                "workstation after you opened it. Nothing was saved."));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(dateOf(QStringLiteral("RTHDate")), QDate(2024, 6, 3));
    // The screen drops the clerk's day and takes over the stored return, which is what the next
    // save is compared with.
    EXPECT_EQ(day->date(), QDate(2024, 6, 3));
    EXPECT_EQ(remarks->text(), QStringLiteral("lacks MDR and operative record"));

    day->setDate(QDate(2024, 6, 10));
    press(f, "cmdSave");
    EXPECT_FALSE(f.isVisible());
    // The count stays at the one refusal, so the second save went through without a message.
    EXPECT_EQ(script.shownCount(), 1);
    EXPECT_EQ(dateOf(QStringLiteral("RTHDate")), QDate(2024, 6, 10));
    EXPECT_EQ(text(QStringLiteral("SELECT RTHRemarks FROM tbMedPatient WHERE IDNum = '1001'")),
              QStringLiteral("lacks MDR and operative record"));
}

TEST_P(FollowUp, the_returned_claims_list_numbers_its_rows_and_drops_refiled_claims)
{
    dischargedClaim(QStringLiteral("2001"), 80);
    dischargedClaim(QStringLiteral("2002"), 90);
    // Four days ago, which the list must show as 4 in its Days column.
    const QDateTime returned(QDate::currentDate().addDays(-4), QTime(0, 0));
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET isTagRTH = 1, RTHDate = ? WHERE IDNum IN ('2001', '2002')"),
                 QVariantList{returned});
    // Re-filing 2001 takes it off the list although its return tag is still set, so 2002 becomes
    // row 1 and gets number 1.
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET RefiledDate = ? WHERE IDNum = '2001'"),
                 QVariantList{returned});
    frmRTHList &f = ui::single<frmRTHList>();
    support::open(f);
    ui::FlexGrid *grid = support::child<ui::FlexGrid>(f, QStringLiteral("grdRTH"));
    ASSERT_EQ(grid->Rows(), 2);
    const QDate out = QDate::currentDate().addDays(-90);
    // In column order: running number, claim, patient, member number, admission and discharge in
    // one cell, the sum of the shares, and the days since the return. The 90 days since discharge
    // play no part in the last one.
    const QStringList expected{QStringLiteral("1"),
                               QStringLiteral("2002"),
                               QStringLiteral("REYES, ANA"),
                               QStringLiteral("M-2002"),
                               out.addDays(-3).toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') +
                                   out.toString(QStringLiteral("MM/dd/yyyy")),
                               QStringLiteral("1,250.50"),
                               QStringLiteral("4")};
    // The column number is printed with a failure, as the loop hides which cell was compared.
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(grid->TextMatrix(1, c), expected[c]) << c;
    EXPECT_EQ(grid->TextMatrix(0, 6), QStringLiteral("Days"));
}

TEST_P(FollowUp, nearly_elapsed_claims_by_type_and_their_actions)
{
    // The days left are counted down from 60: 50 days after discharge leave 10 and 52 leave 8, so
    // these two are listed. 30 days leave too much time, and at 61 the period is over.
    dischargedClaim(QStringLiteral("2001"), 50, QStringLiteral("1"));
    dischargedClaim(QStringLiteral("2002"), 52, QStringLiteral("2"));
    dischargedClaim(QStringLiteral("2003"), 30, QStringLiteral("1")); // time enough
    dischargedClaim(QStringLiteral("2004"), 61, QStringLiteral("1")); // elapsed
    frmNearlyElapsedClaims &f = ui::single<frmNearlyElapsedClaims>();
    support::open(f);
    ui::FlexGrid *grid = support::child<ui::FlexGrid>(f, QStringLiteral("grdElapsed"));
    auto *type = support::child<QComboBox>(f, QStringLiteral("cmbType"));
    // The tests rely on both benefit types being in the combo box, and the first of them decides
    // what the list shows at opening.
    ASSERT_GE(type->count(), 2);
    // At opening the first type only.
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("2001"));
    EXPECT_EQ(grid->TextMatrix(1, 6), QStringLiteral("10"));
    // Text naming no type lists every type.
    type->setEditText(QStringLiteral("no such type"));
    ASSERT_EQ(grid->Rows(), 3);
    // Across the types 2002 comes before 2001, having 8 days left against 10, and the running
    // number in column 0 follows that order.
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("2002"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("2"));

    // The three buttons work on the current row, here 2002. Each sends one request, so the
    // recorded order is the order of the clicks.
    grid->setRow(1);
    press(f, "cmdDataEntry");
    press(f, "cmdPrint");
    press(f, "cmdTransmittal");
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].screen, screens::frmDirect);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("IdNum")).toString(), QStringLiteral("2002"));
    EXPECT_EQ(requests[1].properties.value(QStringLiteral("WhatReport")).toInt(), 62);
    EXPECT_EQ(requests[2].screen, screens::frmTransmittalReport);
}

TEST_P(FollowUp, claim_status_lists_the_period_by_date_and_prints_the_same_period)
{
    dischargedClaim(QStringLiteral("2001"), 0);
    const QDate today = QDate::currentDate();
    cn().Execute(
        QStringLiteral("UPDATE tbMedPatient SET TransDate = ?, PHICReceived = ?, isDenied = 1 WHERE IDNum = '2001'"),
        QVariantList{QDateTime(today, QTime(9, 0)), QDateTime(today.addDays(2), QTime(0, 0))});
    // The second payment is inserted first and carries the later date. The list must still show
    // the date of the first payment, today plus 7, and must not repeat the claim for each payment.
    payment(QStringLiteral("OR-2"), 2, 100, 0, 0, QStringLiteral("2001"), today.addDays(9));
    payment(QStringLiteral("OR-1"), 1, 100, 0, 0, QStringLiteral("2001"), today.addDays(7));
    const QString day = today.toString(QStringLiteral("MM/dd/yyyy"));
    frmStatusofClaims &f = ui::single<frmStatusofClaims>();
    // Both ends of the period are the same bare day, so the claim is found only if the end date
    // covers the whole day.
    f.setStartDate(day);
    f.setEndDate(day); // a bare day takes the claim discharged at 10 o'clock
    support::open(f);
    ui::FlexGrid *grid = support::child<ui::FlexGrid>(f, QStringLiteral("grdClaimStatus"));
    ASSERT_EQ(grid->Rows(), 2);
    const QStringList expected{QStringLiteral("2001"), day, today.addDays(7).toString(QStringLiteral("MM/dd/yyyy")),
                               today.addDays(2).toString(QStringLiteral("MM/dd/yyyy")), QStringLiteral("Denied")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid->TextMatrix(1, c), expected[c]) << c;
    press(f, "cmdPrint");
    // The report must be asked for with the same two dates the list was opened with, so that paper
    // and screen agree.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("WhatReport")).toInt(), 41);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("StartDate")).toString(), day);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("EndDate")).toString(), day);

    // The same form is closed and opened again with a period that holds no claims. Only the
    // heading row may remain, with nothing left over from the earlier list.
    f.reject();
    f.setStartDate(QStringLiteral("01/01/2001"));
    f.setEndDate(QStringLiteral("01/02/2001"));
    support::open(f);
    EXPECT_EQ(grid->Rows(), 1);
}

// Runs each FollowUp test on every backend and puts the backend's name into the test name, so a
// failure shows which database it belongs to.
INSTANTIATE_TEST_SUITE_P(Db, FollowUp, support::backends(), support::backendName);

} // namespace
