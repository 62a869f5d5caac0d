#include "entry/entryScreen.h"

#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace entry {

// ---- opening and closing --------------------------------------------------------------------

void openOrClose(QDialog *screen, bool &openFailed, bool &closeWithoutQuestion, const std::function<void()> &startUp)
{
    openFailed = false;
    closeWithoutQuestion = false;
    try {
        startUp();
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ui::showError(e);
        openFailed = true;
        closeWithoutQuestion = true;
        QTimer::singleShot(0, screen, [screen] { screen->reject(); });
    }
}

bool mayClose(bool skip, const ClosingQuestion &question)
{
    if (skip)
        return true;
    return ui::msgBox(question.text, ui::YesNo | ui::Question, question.title) == ui::Answer::Yes;
}

bool acceptClose(QCloseEvent *event, bool mayClose, bool &answered)
{
    if (!mayClose) {
        event->ignore();
        return false;
    }
    answered = true;
    return true;
}

// ---- page tabs --------------------------------------------------------------------------------

void connectTabs(QTabWidget *tabs, QObject *screen, const std::function<void(int)> &clicked)
{
    QObject::connect(tabs, &QTabWidget::currentChanged, screen,
                     [clicked](int tab) { ui::guard([&] { clicked(tab); }); });
    tabs->tabBar()->installEventFilter(screen);
}

void tabBarEvent(QTabWidget *tabs, QObject *watched, QEvent *event, TabBarClick click,
                 const std::function<void()> &gotFocus)
{
    // Events reach the filter while the screen is still being built: the tab widget is asked
    // for only once an event of its kind comes.
    const bool focus = event->type() == QEvent::FocusIn;
    const bool press = event->type() == QEvent::MouseButtonPress && click == TabBarClick::FocusesPage;
    if ((!focus && !press) || watched != tabs->tabBar())
        return;
    if (focus)
        ui::guard(gotFocus);
    else
        QTimer::singleShot(0, tabs, [gotFocus] { ui::guard(gotFocus); });
}

void openFirstPage(QTabWidget *tabs, const std::function<void()> &whenCurrent)
{
    if (tabs->currentIndex() != 0)
        tabs->setCurrentIndex(0);
    else
        whenCurrent();
}

void enableCurrentPage(const std::array<QGroupBox *, 4> &frames, int tab)
{
    for (int i = 0; i < 4; ++i)
        frames[size_t(i)]->setEnabled(i == tab);
}

bool firstTabEvent(bool &pending)
{
    if (!pending)
        return false;
    pending = false;
    return true;
}

void focusPage(const std::array<QWidget *, 4> &firstBoxes, int tab)
{
    if (tab < 0 || tab >= 4)
        return;
    QWidget *target = firstBoxes[size_t(tab)];
    if (target && target->isEnabled())
        target->setFocus();
}

} // namespace entry
