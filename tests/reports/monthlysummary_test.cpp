/*
 * Drives the monthly summary screen through its widgets, with the census figures supplied from
 * memory instead of computed by a database. The fixture swaps the connection's procedure registry
 * for a copy holding a scripted procedure, which reads the fixture's figures at each call, so a
 * test can change them between clicks. Messages and the modal report are captured by scripts,
 * letting the tests check what was shown as well as the boxes. The registry, the session and the
 * run state are shared with the connection and the application, so teardown must put them back
 * after each test.
 */
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "reports/mandatory/clsSummary.h"
#include "reports/mandatory/frmMonthlySummary.h"
#include "reports/viewers/frmView.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The monthly summary over a stand-in census procedure whose answers each test sets.
class MonthlySummaryTest : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        // A skip raised in the base SetUp does not return from this one, so it is checked here
        // before the connection is used.
        if (IsSkipped())
            return;
        app::resetRun();
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("CLERK")));
        m_saved = cn().procedures();
        // Working on a copy keeps the other registered procedures available and leaves the
        // original untouched for TearDown to restore.
        m_registry = *m_saved;
        m_registry.add(QStringLiteral("MedicRep_MonthlySummaryActivity"),
                       [this](db::Connection &, const db::ProcArgs &a) {
                           // Each call is logged, whatever its kind, so a test can check the date
                           // text the screen sent.
                           dates << a.text(0);
                           const QString kind = a.text(1);
                           // Kind 1 returns the whole daily list, one row per entry. The other
                           // kinds return a single row with a single figure.
                           if (kind == QLatin1String("1"))
                               return db::Recordset({QStringLiteral("PHICBenefit")}, daily);
                           const char *columns[] = {"No. Admitted", "No. Discharge", "No. Remaining", "No. PrevMonth"};
                           // Kinds 2 to 5 map to indexes 0 to 3 of both the column names and the
                           // counts, so kind 3 yields "No. Discharge" with counts[1], which is 6
                           // by default. The two lists must keep the same order, and a kind
                           // outside that range has no entry.
                           const int k = kind.toInt() - 2;
                           return db::Recordset({QString::fromLatin1(columns[k])}, {{counts[size_t(k)]}});
                       });
        cn().setProcedures(&m_registry);
    }
    void TearDown() override
    {
        // Still null when SetUp left early on a skip. Otherwise the connection must stop pointing
        // at m_registry before the fixture, and the lambda's captured this, are destroyed.
        if (m_saved)
            cn().setProcedures(m_saved);
        ui::releaseScreens();
        app::takeSession();
        app::resetRun();
        support::DatabaseTest::TearDown();
    }
    frmMonthlySummary &openScreen()
    {
        frmMonthlySummary &f = ui::single<frmMonthlySummary>();
        support::open(f);
        return f;
    }
    QLineEdit *box(frmMonthlySummary &f, const char *name)
    {
        return support::child<QLineEdit>(f, QString::fromLatin1(name));
    }
    QPushButton *button(frmMonthlySummary &f, const char *name)
    {
        return support::child<QPushButton>(f, QString::fromLatin1(name));
    }
    // Reads the six figures in a fixed order: previous month, admitted, NHIP, other discharges,
    // total, remaining. Expected lists in the tests must follow it.
    QStringList boxes(frmMonthlySummary &f)
    {
        QStringList out;
        for (const char *name :
             {"txtPrevMo", "txtAdmitted", "txtNHIP", "txtDischaged", "txtTotalDischaged", "txtRemaining"})
            out << box(f, name)->text();
        return out;
    }

    // One single-column row per entry. With these defaults the last row's 4 is the figure expected
    // in txtNHIP, not the sum 8.
    std::vector<QVariantList> daily{{1}, {3}, {4}};
    std::vector<QVariant> counts{12, 6, 7, 5}; // admitted, discharged without benefit, remaining, previous month
    QStringList dates;
    support::MessageScript script;

private:
    // Not owned; null until SetUp has got past the skip check.
    const db::ProcedureRegistry *m_saved = nullptr;
    db::ProcedureRegistry m_registry;
};

TEST_P(MonthlySummaryTest, generate_fills_the_boxes_and_keeps_the_last_daily_count)
{
    frmMonthlySummary &f = openScreen();
    EXPECT_EQ(boxes(f), QStringList(6));
    EXPECT_FALSE(button(f, "cmdPrint")->isEnabled());
    support::child<QDateEdit>(f, QStringLiteral("dtDate"))->setDate(QDate(2024, 3, 9));
    box(f, "txtDirector")->setText(QStringLiteral("DR. REYES"));
    support::click(button(f, "cmdGenerate"));
    // The total is the last daily count plus the discharges without benefit: 4 + 6 = 10. The other
    // four figures come straight from the counts.
    EXPECT_EQ(boxes(f), (QStringList{QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("4"),
                                     QStringLiteral("6"), QStringLiteral("10"), QStringLiteral("7")}));
    // Day 9 of month 3 shows that the month goes first and that the chosen day is sent as it
    // stands.
    EXPECT_EQ(dates.first(), QStringLiteral("03/09/2024"));
    EXPECT_EQ(script.texts(), QStringList{QStringLiteral("Finished Processing...")});
    EXPECT_EQ(script.last().title, QStringLiteral("Message"));
    auto *bar = support::child<QProgressBar>(f, QStringLiteral("progBar1"));
    // The bar's range is the number of daily rows, here three.
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 3);
    EXPECT_TRUE(button(f, "cmdPrint")->isEnabled());

    // Enter in the carried-over box: admitted plus carried over less the discharges.
    box(f, "txtPrevMo")->setText(QStringLiteral("5"));
    support::pressEnter(box(f, "txtPrevMo"));
    // 12 admitted + 5 carried over - 10 discharged = 7, the same figure the procedure gave; the 8
    // typed next gives 10, which proves the box is recomputed.
    EXPECT_EQ(box(f, "txtRemaining")->text(), QStringLiteral("7"));
    box(f, "txtPrevMo")->setText(QStringLiteral("8"));
    support::pressEnter(box(f, "txtPrevMo"));
    EXPECT_EQ(box(f, "txtRemaining")->text(), QStringLiteral("10"));

    // Enter elsewhere does nothing: no button, no computation.
    script.clear();
    support::pressEnter(box(f, "txtDirector"));
    support::pressEnter(box(f, "txtNHIP"));
    EXPECT_EQ(script.shownCount(), 0);
    EXPECT_EQ(box(f, "txtRemaining")->text(), QStringLiteral("10"));

    // A corrected count prints as typed, with the total computed at Generate.
    box(f, "txtNHIP")->setText(QStringLiteral("40"));
    support::ModalScript modal;
    int report = 0;
    // Queued before the click, because a modal dialog holds up the click until it closes. The cast
    // relies on the dialog being a frmView.
    modal.then([&report](QDialog &d) { report = static_cast<frmView &>(d).WhatReport(); });
    support::click(button(f, "cmdPrint"));
    EXPECT_EQ(report, 35);
    const clsSummary &s = clsSummary::instance();
    EXPECT_EQ(s.Month, QStringLiteral("MARCH 2024"));
    EXPECT_EQ(s.NHIP, QStringLiteral("40"));
    // Still 4 + 6 from Generate, although the NHIP box now says 40.
    EXPECT_EQ(s.TotalDischarges, QStringLiteral("10"));
    EXPECT_EQ(s.Discharged, QStringLiteral("6"));
    EXPECT_EQ(s.PrevMonth, QStringLiteral("8"));
    EXPECT_EQ(s.Remaining, QStringLiteral("10"));
    EXPECT_EQ(s.Director, QStringLiteral("DR. REYES"));

    // A new month clears the counts and the print; the director's name stays.
    support::child<QDateEdit>(f, QStringLiteral("dtDate"))->setDate(QDate(2024, 4, 9));
    // Cleared figures read "0" here, unlike the empty boxes of a fresh opening.
    EXPECT_EQ(boxes(f), QStringList(6, QStringLiteral("0")));
    EXPECT_FALSE(button(f, "cmdPrint")->isEnabled());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(box(f, "txtDirector")->text(), QStringLiteral("DR. REYES"));
}

TEST_P(MonthlySummaryTest, a_month_without_daily_rows_ends_without_a_total_or_a_print)
{
    daily.clear();
    frmMonthlySummary &f = openScreen();
    support::click(button(f, "cmdGenerate"));
    // With no daily rows, NHIP and the total both end at "0", even though 6 other discharges were
    // returned, and no finishing message appears.
    EXPECT_EQ(boxes(f), (QStringList{QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("0"),
                                     QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("7")}));
    EXPECT_EQ(script.shownCount(), 0);
    EXPECT_TRUE(button(f, "cmdGenerate")->isEnabled());
    EXPECT_TRUE(button(f, "cmdExit")->isEnabled());
    EXPECT_FALSE(button(f, "cmdPrint")->isEnabled());
}

TEST_P(MonthlySummaryTest, counts_that_are_no_whole_number_stop_with_a_message_naming_the_box)
{
    // The first three cases vary the daily count: null, text, and the largest 32-bit int, which is
    // valid alone but overflows once 6 is added. The last keeps a good daily count and makes the
    // discharges exceed that limit.
    struct Case
    {
        std::vector<QVariantList> daily;
        QVariant discharged;
        const char *named;
    } cases[] = {{{{QVariant()}}, 6, "insurer's benefit"},
                 {{{QStringLiteral("many")}}, 6, "NHIP discharges"},
                 {{{2147483647}}, 6, "too large"},
                 {{{4}}, QStringLiteral("3000000000"), "NON-NHIP discharges"}};
    // One screen serves all the cases, so each failure must leave Generate usable for the next.
    frmMonthlySummary &f = openScreen();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.named);
        daily = c.daily;
        counts[1] = c.discharged;
        script.clear();
        support::click(button(f, "cmdGenerate"));
        // Asserted, since the text check below needs a message to read.
        ASSERT_EQ(script.shownCount(), 1);
        EXPECT_TRUE(script.lastText().contains(QString::fromLatin1(c.named))) << script.lastText().toStdString();
        EXPECT_TRUE(button(f, "cmdGenerate")->isEnabled());
        EXPECT_TRUE(button(f, "cmdExit")->isEnabled());
        EXPECT_FALSE(button(f, "cmdPrint")->isEnabled());
    }
    // Enter with a box that holds no number.
    box(f, "txtPrevMo")->setText(QStringLiteral("five"));
    script.clear();
    support::pressEnter(box(f, "txtPrevMo"));
    EXPECT_TRUE(script.lastText().contains(QStringLiteral("previous month"))) << script.lastText().toStdString();
}

TEST_P(MonthlySummaryTest, the_director_caption_follows_the_client_and_each_opening_starts_empty)
{
    for (const char *client : {"TZVK", "TZV", ""}) {
        SCOPED_TRACE(client);
        // Set before opening, as the caption is checked right after it. The empty code stands for
        // a client with no caption of its own.
        app::run().ClientCode = QString::fromLatin1(client);
        frmMonthlySummary &f = openScreen();
        EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("Label8"))->text(),
                  QLatin1String(client) == QLatin1String("TZVK") ? QStringLiteral("Hospital Administrator:")
                                                                 : QStringLiteral("Medical Director:"));
        // Fills the screen first, so that finding it empty after the reopening proves a reset.
        support::click(button(f, "cmdGenerate"));
        box(f, "txtDirector")->setText(QStringLiteral("DR. REYES"));
        f.close();
        support::open(f);
        EXPECT_EQ(boxes(f), QStringList(6));
        EXPECT_EQ(box(f, "txtDirector")->text(), QString());
        EXPECT_FALSE(button(f, "cmdPrint")->isEnabled());
        EXPECT_EQ(support::child<QDateEdit>(f, QStringLiteral("dtDate"))->date(), QDate::currentDate());
        f.close();
    }
}

// Runs every test above once for each backend the support code offers.
INSTANTIATE_TEST_SUITE_P(Db, MonthlySummaryTest, support::backends(), support::backendName);

} // namespace
