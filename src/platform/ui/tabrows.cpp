/*
 * Splits the tab widget's captions over several TabRowBar rows and keeps the rows in step with the
 * widget's current index. A pick in a row goes through tabPicked to the widget's setCurrentIndex;
 * the widget's hidden bar then emits currentChanged, and showCurrent marks the row that holds the
 * tab and moves it next to the pages. Captions, tool tips and enabled states are copied once, in
 * the constructor, so the tabs have to be in the widget before it is wrapped.
 */
#include "platform/ui/tabrows.h"

#include <QEvent>
#include <QLayout>
#include <QSignalBlocker>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

// tabsPerRow is raised to at least 1, because the loop below advances by it and would never end
// with 0.
TabRows::TabRows(QTabWidget *tabs, int tabsPerRow, QWidget *parent)
    : QWidget(parent), m_tabs(tabs), m_perRow(std::max(1, tabsPerRow))
{
    setObjectName(tabs->objectName() + QStringLiteral("Rows"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    root->addLayout(m_rowsLayout);
    tabs->setParent(this);
    root->addWidget(tabs, 1);

    QTabBar *own = tabs->tabBar();
    own->hide();
    // Seven tabs at three per row give rows that start at 0, 3 and 6; tab 4 is then index 1 of the
    // second row.
    for (int first = 0; first < tabs->count(); first += m_perRow) {
        auto *row = new TabRowBar(this);
        row->setObjectName(QStringLiteral("%1Row(%2)").arg(tabs->objectName()).arg(m_rows.size()));
        row->setDrawBase(false);
        row->setUsesScrollButtons(false);
        row->setElideMode(Qt::ElideNone);
        for (int i = first; i < std::min(tabs->count(), first + m_perRow); ++i) {
            const int at = row->addTab(tabs->tabText(i));
            row->setTabToolTip(at, tabs->tabToolTip(i));
            row->setTabEnabled(at, tabs->isTabEnabled(i));
        }
        // Both signals are needed. A row keeps its own current tab while another row holds the
        // widget's, and a click on that tab changes nothing in the row, so currentChanged stays
        // silent; a change by key comes through currentChanged alone. They are connected after the
        // tabs are added, since the first addTab makes its tab current and would count as a pick.
        connect(row, &QTabBar::tabBarClicked, row, &TabRowBar::tabPicked);
        connect(row, &QTabBar::currentChanged, row, &TabRowBar::tabPicked);
        // A click beside the tabs reports -1, which must not reach the widget.
        connect(row, &TabRowBar::tabPicked, this, [this, first](int at) {
            if (at >= 0)
                m_tabs->setCurrentIndex(first + at);
        });
        m_rows << row;
        m_rowsLayout->addWidget(row);
    }
    // The tab widget's own bar reports every change of page, also one made while the
    // screen blocks the tab widget's signals.
    connect(own, &QTabBar::currentChanged, this, &TabRows::showCurrent);
    showCurrent(tabs->currentIndex());
}

void TabRows::showCurrent(int index)
{
    TabRowBar *holding = nullptr;
    for (int r = 0; r < m_rows.size(); ++r) {
        TabRowBar *row = m_rows[r];
        const int first = r * m_perRow;
        const bool holds = index >= first && index < first + row->count();
        if (holds) {
            // This change comes from the widget, so the row must not report it back as a pick.
            const QSignalBlocker block(row);
            row->setCurrentIndex(index - first);
            holding = row;
        }
        row->setHoldsCurrent(holds);
    }
    // the row of the current tab stands next to the pages
    for (TabRowBar *row : m_rows)
        m_rowsLayout->removeWidget(row);
    // The remaining rows keep their order above the holding one. With no current tab (index -1) no
    // row holds it and all return in plain order.
    for (TabRowBar *row : m_rows)
        if (row != holding)
            m_rowsLayout->addWidget(row);
    if (holding)
        m_rowsLayout->addWidget(holding);
}

void TabRowBar::setHoldsCurrent(bool holds)
{
    if (m_holdsCurrent == holds)
        return;
    m_holdsCurrent = holds;
    update();
}

bool TabRowBar::event(QEvent *event)
{
    const bool shortcut = event->type() == QEvent::Shortcut;
    // The base class goes first, so that currentIndex() below is the tab the access key has just
    // selected.
    const bool handled = QTabBar::event(event);
    if (shortcut)
        emit tabPicked(currentIndex()); // an access key picks its tab also when the row shows it already
    return handled;
}

void TabRowBar::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    int selected = -1;
    for (int i = 0; i < count(); ++i) {
        if (m_holdsCurrent && i == currentIndex()) {
            selected = i;
            continue;
        }
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        // The style option marks the row's own current tab as selected; that mark is taken off
        // here, and in a row without the widget's current tab the neighbours are also told that no
        // selected tab adjoins them.
        opt.state &= ~QStyle::State_Selected;
        if (!m_holdsCurrent)
            opt.selectedPosition = QStyleOptionTab::NotAdjacent;
        p.drawControl(QStyle::CE_TabBarTab, opt);
    }
    if (selected >= 0) { // drawn last, over its neighbours' edges
        QStyleOptionTab opt;
        initStyleOption(&opt, selected);
        p.drawControl(QStyle::CE_TabBarTab, opt);
    }
}

} // namespace ui
