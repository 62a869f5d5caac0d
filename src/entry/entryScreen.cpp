#include "entry/entryScreen.h"

#include "entry/entryRules.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <utility>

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

// ---- keys and focus ---------------------------------------------------------------------------

namespace {

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

const QKeyEvent *keyInto(QObject *watched, QEvent *event, const QObject *box)
{
    if (watched != box || event->type() != QEvent::KeyPress)
        return nullptr;
    return static_cast<const QKeyEvent *>(event);
}

} // namespace

bool enterPressed(QEvent *event)
{
    return event->type() == QEvent::KeyPress && isEnter(static_cast<const QKeyEvent *>(event));
}

void focusSoon(QWidget *box)
{
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

void selectTextOnFocus(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return;
    if (auto *box = qobject_cast<QLineEdit *>(watched))
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

void employerFocusJumps(QObject *watched, QEvent *event, const MemberBoxes &boxes, QWidget *employerList,
                        bool &toEmployerName, bool toEmployerNumber)
{
    if (event->type() != QEvent::FocusIn)
        return;
    if (watched == boxes.member[6]) {
        if (std::exchange(toEmployerName, false))
            focusSoon(boxes.member[5]);
    } else if (watched == employerList && toEmployerNumber) {
        focusSoon(boxes.employerNumber);
    }
}

bool typedIntoChoiceList(QObject *watched, QEvent *event, QWidget *list)
{
    const QKeyEvent *key = keyInto(watched, event, list);
    return key && !isEnter(key) && !key->text().isEmpty() && key->text().at(0).isPrint();
}

bool countKeyRefused(QObject *watched, QEvent *event, QLineEdit *box)
{
    const QKeyEvent *key = keyInto(watched, event, box);
    if (!key || isEnter(key) || key->text().isEmpty())
        return false;
    const QChar typed = key->text().at(0);
    return (typed.isPrint() || typed == QChar(8) || typed == QChar(127)) && !daysKeyAccepted(box->text(), typed);
}

bool enterInto(QObject *watched, QEvent *event, std::initializer_list<EnterHandler> handlers)
{
    if (event->type() != QEvent::KeyPress || !isEnter(static_cast<const QKeyEvent *>(event)))
        return false;
    for (const EnterHandler &h : handlers)
        if (watched == h.box) {
            ui::guard(h.run);
            return true;
        }
    return false;
}

bool leftByClerk(QObject *watched, QEvent *event, QWidget *box)
{
    if (watched != box || event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
}

} // namespace entry
