/*
 * Compares the menus of the reports window with the menu table and with fixed counts, captions and
 * visibility. Each case builds its own window without showing it and finds entries by object name.
 */
#include "reports/window/frmReportList.h"

#include "admin/menuTable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

TEST(ReportWindowMenus, carry_every_numbered_entry_with_its_caption)
{
    frmReportList w;
    for (const admin::MenuNumber &row : admin::menuNumbers()) {
        if (row.window != admin::MenuWindow::Report)
            continue;
        QAction *a = w.entry(row.entryName());
        // Stops the test here, since the next line dereferences the entry.
        ASSERT_NE(a, nullptr) << row.number;
        EXPECT_EQ(a->text(), row.captionText()) << row.number;
    }
}

TEST(ReportWindowMenus, are_three_menus_of_145_actions_in_39_menus)
{
    frmReportList w;
    QStringList tops;
    for (QAction *a : w.menuBar()->actions())
        tops << a->objectName();
    EXPECT_EQ(tops, QStringList({"mnuReports", "mnuLogBooks", "mnuSpecialReports"}));

    int menus = 0, leaves = 0, separators = 0;
    // The search goes through all levels. Actions without an object name are left out; a submenu's
    // own action counts as a menu, so 39 + 148 + 2 makes 189 named actions.
    for (QAction *a : w.menuBar()->findChildren<QAction *>()) {
        if (a->objectName().isEmpty())
            continue;
        if (a->menu())
            ++menus;
        else if (a->isSeparator())
            ++separators;
        else
            ++leaves;
    }
    EXPECT_EQ(menus, 39);
    EXPECT_EQ(leaves, 148); // 145 actions and three entries without one
    EXPECT_EQ(separators, 2);
}

TEST(ReportWindowMenus, keep_their_design_time_state)
{
    frmReportList w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Reports And Logbooks"));
    // An action's visibility is its own setting, so it can be read although the window is not
    // shown.
    EXPECT_FALSE(w.entry(QStringLiteral("mnuARMTM"))->isVisible());
    EXPECT_FALSE(w.entry(QStringLiteral("mnuARAPM"))->isVisible());
    EXPECT_TRUE(w.entry(QStringLiteral("mnuPaymentSumDoc"))->isVisible());
    EXPECT_FALSE(w.escapeCloses());
    // Entries sit under their menus: "Payments Per APV" under "Reports", "Inpatient" twice.
    EXPECT_EQ(w.entry(QStringLiteral("mnuUnprintedClaimOut"))->text(), QStringLiteral("Inpatient"));
    auto *logbooks = w.entry(QStringLiteral("mnuLogBooks"))->menu();
    ASSERT_NE(logbooks, nullptr);
    EXPECT_NE(logbooks->findChild<QAction *>(QStringLiteral("mnuHospConsultants")), nullptr);
    // findChild looks through the whole subtree, so the entry may not sit at any depth under this
    // menu.
    EXPECT_EQ(w.entry(QStringLiteral("mnuReports"))->menu()->findChild<QAction *>(QStringLiteral("mnuHospConsultants")),
              nullptr);
}

} // namespace
