/*
 * Supplies the free functions with which the claim entry screens open, close, react to tabs, keys
 * and focus, and build their member and patient frames. No state is kept here: flags such as
 * `closeWithoutQuestion`, `answered` or `pending` belong to the screen and are passed by
 * reference. The event helpers are meant to be called from the screen's event filter, and where
 * one returns bool, that tells the filter what happened. Work that must wait for the current event
 * to finish is posted with a zero timer. For the member page, makeMemberBoxes comes first, because
 * memberFrame and employerFrame place the boxes it made.
 */
#include "entry/entryScreen.h"

#include "entry/entryRules.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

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
        // A start-up that throws may have left a wait cursor set. Taking it off before the message
        // gives the clerk a normal pointer, and the call does nothing when no override cursor is
        // set.
        QApplication::restoreOverrideCursor();
        ui::showError(e);
        openFailed = true;
        closeWithoutQuestion = true;
        // The reject is posted because start-up may run before the dialog's own event loop, where
        // a direct reject would not keep a later exec from showing the screen. With `screen` as
        // context, the timer is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, screen, [screen] { screen->reject(); });
    }
}

bool mayClose(bool skip, const ClosingQuestion &question)
{
    if (skip)
        return true;
    // Any answer other than Yes keeps the screen open.
    return ui::msgBox(question.text, ui::YesNo | ui::Question, question.title) == ui::Answer::Yes;
}

bool acceptClose(QCloseEvent *event, bool mayClose, bool &answered)
{
    if (!mayClose) {
        event->ignore();
        return false;
    }
    // Set only on the path that goes on. A declined close leaves the flag as it was, so the next
    // attempt asks again.
    answered = true;
    return true;
}

// ---- page tabs --------------------------------------------------------------------------------

void connectTabs(QTabWidget *tabs, QObject *screen, const std::function<void(int)> &clicked)
{
    // currentChanged also fires for a change made in code, and gives -1 when the last page is
    // removed, so `clicked` must cope with both. The function is captured by copy because the
    // connection outlives this call.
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
    // Focus runs the handler at once. A press reaches the filter before the tab bar has acted on
    // it, so the old page is still current; the zero timer lets the page change first. The handler
    // is copied into the timer because the reference may be gone by then.
    if (focus)
        ui::guard(gotFocus);
    else
        QTimer::singleShot(0, tabs, [gotFocus] { ui::guard(gotFocus); });
}

void openFirstPage(QTabWidget *tabs, const std::function<void()> &whenCurrent)
{
    // setCurrentIndex emits currentChanged only when the index really changes, so exactly one
    // branch starts the page's work. The tabs must be connected beforehand, or the first branch
    // changes the page with no handler run.
    if (tabs->currentIndex() != 0)
        tabs->setCurrentIndex(0);
    else
        whenCurrent();
}

void enableCurrentPage(const std::array<QGroupBox *, 4> &frames, int tab)
{
    // With tab 2, frames 0, 1 and 3 are disabled and frame 2 is enabled. An index outside 0 to 3
    // disables all four. Every pointer must be set, as none is tested.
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
    // isEnabled is also false while a parent frame is disabled, so enableCurrentPage has to run
    // before this for a newly opened page. A null entry is allowed and leaves the focus where it
    // is.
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
    // The type test is what makes the cast below valid. Null stands for both another object and
    // another kind of event.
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
    // Using `box` as the timer's context cancels the call if the box is deleted before the event
    // loop gets to it.
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
}

void selectTextOnFocus(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn)
        return;
    // A grid's in-cell editor holds what the clerk is typing: it is the grid's own.
    auto *box = qobject_cast<QLineEdit *>(watched);
    // An in-cell editor sits in the grid's viewport, so the grid is its grandparent; the inner
    // test covers a box without a parent. The selection is delayed because a mouse press that
    // brings the focus goes on to place the cursor, which would clear a selection made now.
    if (box && !qobject_cast<ui::GridEntry *>(box->parentWidget() ? box->parentWidget()->parentWidget() : nullptr))
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
}

void employerFocusJumps(QObject *watched, QEvent *event, const MemberBoxes &boxes, QWidget *employerList,
                        bool &toEmployerName, bool toEmployerNumber)
{
    if (event->type() != QEvent::FocusIn)
        return;
    if (watched == boxes.member[6]) {
        // The exchange reads and clears the flag in one step, so the next arrival in the address
        // box stays there. `toEmployerNumber` is passed by value and keeps sending the focus back
        // until the screen changes it.
        if (std::exchange(toEmployerName, false))
            focusSoon(boxes.member[5]);
    } else if (watched == employerList && toEmployerNumber) {
        focusSoon(boxes.employerNumber);
    }
}

bool typedIntoChoiceList(QObject *watched, QEvent *event, QWidget *list)
{
    const QKeyEvent *key = keyInto(watched, event, list);
    // Arrows and function keys carry no text, and Tab carries a control character, so they pass
    // through and the list can still be moved in and left. A space counts as printable and is
    // caught.
    return key && !isEnter(key) && !key->text().isEmpty() && key->text().at(0).isPrint();
}

bool countKeyRefused(QObject *watched, QEvent *event, QLineEdit *box)
{
    const QKeyEvent *key = keyInto(watched, event, box);
    if (!key || isEnter(key) || key->text().isEmpty())
        return false;
    const QChar typed = key->text().at(0);
    // Backspace (8) and Delete (127) are not printable, so they are named here to be put to
    // daysKeyAccepted as well. Other control characters, such as Tab (9), are not checked and
    // pass.
    return (typed.isPrint() || typed == QChar(8) || typed == QChar(127)) && !daysKeyAccepted(box->text(), typed);
}

bool enterInto(QObject *watched, QEvent *event, std::initializer_list<EnterHandler> handlers)
{
    if (event->type() != QEvent::KeyPress || !isEnter(static_cast<const QKeyEvent *>(event)))
        return false;
    for (const EnterHandler &h : handlers)
        if (watched == h.box) {
            ui::guard(h.run);
            // The key counts as handled once a box matches, whatever the handler did, and later
            // entries for the same box are not tried.
            return true;
        }
    return false;
}

bool leftByClerk(QObject *watched, QEvent *event, QWidget *box)
{
    if (watched != box || event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    // Focus also leaves when code calls setFocus, a popup opens or another window becomes active.
    // Those carry other reasons and give false, so a message box does not look like the clerk
    // moving on.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
}

// ---- the member page --------------------------------------------------------------------------

MemberPage makeMemberBoxes(QWidget *frame, EmployerNumberCase employerNumber)
{
    // Qt's default Tab order follows creation, so reordering these statements changes how the
    // clerk moves through the page, even though the layouts place the boxes elsewhere.
    MemberPage m;
    m.boxes.number = upperCaseBox(frame, QStringLiteral("txtMemNumber"));
    for (int i = 0; i < 9; ++i)
        m.boxes.member[size_t(i)] = upperCaseBox(frame, QStringLiteral("txtMember(%1)").arg(i));
    m.boxes.birthDate = dateBox(frame, QStringLiteral("dtpBday"));
    m.memberList = ui::make<QPushButton>(frame, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
    m.zipSearch = ui::make<QPushButton>(frame, QStringLiteral("cmdMemFindZip"), QStringLiteral("..."));
    m.boxes.employerNumber = employerNumber == EmployerNumberCase::Capitals
                                 ? upperCaseBox(frame, QStringLiteral("txtEmplrNumber"))
                                 : ui::make<QLineEdit>(frame, QStringLiteral("txtEmplrNumber"));
    m.employerList = ui::make<QPushButton>(frame, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
    for (QPushButton *b : {m.memberList, m.zipSearch, m.employerList})
        b->setMaximumWidth(30);
    return m;
}

MemberFrame memberFrame(QWidget *parent, const MemberPage &page, const QString &numberCaption,
                        const QString &numberLabelName, bool buddies)
{
    const MemberBoxes &b = page.boxes;
    MemberFrame f;
    f.frame = ui::make<QGroupBox>(parent, QStringLiteral("fraMember"));
    f.frame->setTitle(QStringLiteral("&Member Information"));
    f.grid = new QGridLayout(f.frame);
    // Each call fills a caption column and the box column after it, so `col` is 0 or 2 in this
    // four-column grid. Only captions made through this helper get a buddy.
    auto add = [&](int row, int col, const QString &text, QWidget *w) {
        auto *l = new QLabel(text, f.frame);
        if (buddies)
            l->setBuddy(w);
        f.grid->addWidget(l, row, col);
        f.grid->addWidget(w, row, col + 1);
    };
    f.numberLabel = ui::make<QLabel>(f.frame, numberLabelName, numberCaption);
    // The row has no parent yet; addLayout below hands it to the grid, which also moves its
    // widgets under `f.frame`.
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(b.number);
    numberRow->addWidget(page.memberList);
    f.grid->addWidget(f.numberLabel, 0, 0);
    f.grid->addLayout(numberRow, 0, 1);
    add(0, 2, QStringLiteral("Birthdate"), b.birthDate);
    // Array positions do not follow the screen: 0, 7 and 8 are the last, first and middle names, 1
    // to 4 the address, and 5 and 6 are left for employerFrame.
    add(1, 0, QStringLiteral("Last Name"), b.member[0]);
    add(1, 2, QStringLiteral("First Name"), b.member[7]);
    add(2, 0, QStringLiteral("Middle Name"), b.member[8]);
    add(2, 2, QStringLiteral("Street"), b.member[1]);
    add(3, 0, QStringLiteral("Barangay"), b.member[2]);
    auto *zipRow = new QHBoxLayout;
    // The button has no stretch, so spare width is shared one part to the zip code and two to the
    // town.
    zipRow->addWidget(b.member[3], 1);
    zipRow->addWidget(page.zipSearch);
    zipRow->addWidget(b.member[4], 2);
    f.grid->addWidget(new QLabel(QStringLiteral("ZipCode"), f.frame), 3, 2);
    f.grid->addLayout(zipRow, 3, 3);
    return f;
}

QGroupBox *employerFrame(QWidget *parent, const MemberPage &page)
{
    auto *employer = ui::make<QGroupBox>(parent, QStringLiteral("fraEmployer"));
    employer->setTitle(QStringLiteral("&Employer Information"));
    auto *ef = new QGridLayout(employer);
    auto *emplRow = new QHBoxLayout;
    emplRow->addWidget(page.boxes.employerNumber);
    emplRow->addWidget(page.employerList);
    ef->addWidget(new QLabel(QStringLiteral("Employer #"), employer), 0, 0);
    ef->addLayout(emplRow, 0, 1);
    ef->addWidget(new QLabel(QStringLiteral("Employer"), employer), 1, 0);
    ef->addWidget(page.boxes.member[5], 1, 1);
    ef->addWidget(new QLabel(QStringLiteral("Address"), employer), 2, 0);
    ef->addWidget(page.boxes.member[6], 2, 1);
    return employer;
}

// ---- the patient frame ------------------------------------------------------------------------

AgeSpinner ageSpinner(QWidget *parent)
{
    AgeSpinner s;
    s.widget = ui::make<QWidget>(parent, QStringLiteral("UpDownAge"));
    auto *ud = new QVBoxLayout(s.widget);
    ud->setContentsMargins(0, 0, 0, 0);
    ud->setSpacing(0);
    s.up = ui::make<QToolButton>(s.widget, QStringLiteral("UpDownAge.Up"));
    s.up->setArrowType(Qt::UpArrow);
    s.down = ui::make<QToolButton>(s.widget, QStringLiteral("UpDownAge.Down"));
    s.down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {s.up, s.down}) {
        // Two arrows of 11 pixels with no spacing or margins make a spinner 18 wide and 22 high.
        // Nothing is connected here; the caller wires the buttons it gets back.
        b->setFixedSize(18, 11);
        ud->addWidget(b);
    }
    return s;
}

PatientGrid layOutPatientBoxes(QGroupBox *frame, const PatientBoxes &boxes, PatientCaptions captions, AgeRow ageRow)
{
    const bool keys = captions == PatientCaptions::WithKeys;
    const auto &info = boxes.info;
    PatientGrid p;
    p.grid = new QGridLayout(frame);
    // An "&" in a label's text works as an access key only through a buddy, so every caption is
    // tied to its box here.
    auto label = [frame](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, frame);
        l->setBuddy(buddy);
        return l;
    };
    auto add = [&](int row, int column, const QString &caption, QWidget *box) {
        p.grid->addWidget(label(caption, box), row, column);
        p.grid->addWidget(box, row, column + 1);
    };
    // With keys, the captions use fourteen different letters: A, H, T, I, L, F, D, E, M, G, Y, S,
    // B and Z. A new caption needs another letter, or the shortcut becomes ambiguous. Without
    // keys, A, T, I, D, E and Y remain.
    add(0, 0, QStringLiteral("&Admission No."), info[0]);
    add(0, 2, keys ? QStringLiteral("&Hospital No.") : QStringLiteral("Hospital No."), info[1]);
    add(0, 4, QStringLiteral("Date Admi&tted"), boxes.admitted);
    add(0, 6, QStringLiteral("T&ime Admitted"), boxes.admittedAt);
    add(1, 0, keys ? QStringLiteral("&Last Name") : QStringLiteral("Last Name"), info[2]);
    add(1, 2, keys ? QStringLiteral("&First Name") : QStringLiteral("First Name"), info[8]);
    add(1, 4, QStringLiteral("Date &Discharged"), boxes.discharged);
    add(1, 6, QStringLiteral("Tim&e Discharged"), boxes.dischargedAt);
    add(2, 0, keys ? QStringLiteral("&Middle Name") : QStringLiteral("Middle Name"), info[9]);
    p.grid->addWidget(label(keys ? QStringLiteral("A&ge") : QStringLiteral("Age"), info[7]), 2, 2);
    auto *ageBoxes = new QHBoxLayout;
    ageBoxes->addWidget(info[7]);
    ageBoxes->addWidget(boxes.ageSpinner);
    // The trailing stretch takes the spare width, which would otherwise widen the age box and push
    // the spinner to the right.
    if (ageRow == AgeRow::Packed)
        ageBoxes->addStretch(1);
    p.grid->addLayout(ageBoxes, 2, 3);
    // Built without `add` because the label's pointer is returned to the screen along with the
    // grid.
    p.typeLabel = label(QStringLiteral("T&ype"), boxes.type);
    p.grid->addWidget(p.typeLabel, 2, 4);
    p.grid->addWidget(boxes.type, 2, 5);
    add(3, 0, keys ? QStringLiteral("&Street") : QStringLiteral("Street"), info[3]);
    add(3, 2, keys ? QStringLiteral("&Barangay") : QStringLiteral("Barangay"), info[4]);
    p.grid->addWidget(label(keys ? QStringLiteral("&Zip Code") : QStringLiteral("Zip Code"), info[5]), 3, 4);
    auto *zipRow = new QHBoxLayout;
    zipRow->addWidget(info[5], 1);
    zipRow->addWidget(boxes.zipSearch);
    zipRow->addWidget(info[6], 2);
    p.grid->addLayout(zipRow, 3, 5);
    return p;
}

} // namespace entry
