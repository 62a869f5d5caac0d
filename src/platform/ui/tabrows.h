#pragma once

#include <QList>
#include <QTabBar>
#include <QWidget>

class QTabBar;
class QTabWidget;
class QVBoxLayout;

namespace ui {

class TabRowBar;

// Lays a tab widget's tabs in rows of tab bars above its pages, so that a screen with more
// sections than one row can show keeps every caption whole and in view, with no scroll
// arrows. The tab widget keeps its pages, its current index and its signals (the screens and
// their callers go on using it); its own bar is hidden. The row holding the current tab
// stands next to the pages, as on a card index.
class TabRows : public QWidget
{
    Q_OBJECT
public:
    // Takes the place of `tabs` in its parent's layout: add the TabRows there instead.
    TabRows(QTabWidget *tabs, int tabsPerRow, QWidget *parent);

    QTabWidget *tabs() const { return m_tabs; }
    const QList<TabRowBar *> &rows() const { return m_rows; }

private:
    void showCurrent(int index);

    QTabWidget *m_tabs;
    int m_perRow;
    QList<TabRowBar *> m_rows;
    QVBoxLayout *m_rowsLayout;
};

// One row of TabRows: a tab bar that shows its current tab as selected only while the tab
// widget's current tab is in this row.
class TabRowBar : public QTabBar
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;
    void setHoldsCurrent(bool holds);
    bool holdsCurrent() const { return m_holdsCurrent; }

signals:
    // a tab of this row chosen by a click, a key or its access key
    void tabPicked(int index);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_holdsCurrent = false;
};

} // namespace ui
