#include "platform/ui/tabrows.h"

#include <QApplication>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace tabrows_test {

// Five sections laid two to a row: rows of 2, 2 and 1 tabs over one page stack.
struct FiveSections : testing::Test
{
    FiveSections()
    {
        tabs = new QTabWidget(&window);
        tabs->setObjectName(QStringLiteral("sstab"));
        for (const char *caption : {"&A. First", "&B. Second", "&C. Third", "&D. Fourth", "&E. Fifth"})
            tabs->addTab(new QLabel(QString::fromLatin1(caption)), QString::fromLatin1(caption));
        rows = new ui::TabRows(tabs, 2, &window);
        (new QVBoxLayout(&window))->addWidget(rows);
        window.resize(400, 300);
        window.show();
        QApplication::processEvents();
    }

    void click(int row, int tab)
    {
        QTabBar *bar = rows->rows().at(row);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QApplication::processEvents();
    }

    // The rows from the top down, by the index of their first tab.
    QList<int> order() const
    {
        QList<ui::TabRowBar *> byTop = rows->rows();
        std::sort(byTop.begin(), byTop.end(), [](QWidget *a, QWidget *b) { return a->y() < b->y(); });
        QList<int> firsts;
        for (ui::TabRowBar *bar : byTop)
            firsts << int(rows->rows().indexOf(bar)) * 2;
        return firsts;
    }

    QWidget window;
    QTabWidget *tabs = nullptr;
    ui::TabRows *rows = nullptr;
};

TEST_F(FiveSections, every_tab_stands_whole_in_a_row_and_a_click_turns_the_page)
{
    ASSERT_EQ(rows->rows().size(), 3);
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    EXPECT_EQ(rows->rows().at(2)->tabText(0), QStringLiteral("&E. Fifth"));
    for (ui::TabRowBar *bar : rows->rows())
        for (int i = 0; i < bar->count(); ++i)
            EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();

    click(1, 1); // "&D. Fourth"
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_TRUE(rows->rows().at(1)->holdsCurrent());
    EXPECT_FALSE(rows->rows().at(0)->holdsCurrent());
    EXPECT_EQ(order(), (QList<int>{0, 4, 2})); // the current row next to the pages

    // the first row still shows "&A. First" as its own current tab: a click on it turns the page
    click(0, 0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(order(), (QList<int>{2, 4, 0}));
}

TEST_F(FiveSections, a_page_turned_by_the_screen_shows_in_the_rows_even_with_its_signals_blocked)
{
    {
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(4);
    }
    QApplication::processEvents();
    EXPECT_TRUE(rows->rows().at(2)->holdsCurrent());
    EXPECT_FALSE(rows->rows().at(0)->holdsCurrent());
    EXPECT_EQ(order(), (QList<int>{0, 2, 4}));
}

} // namespace tabrows_test
