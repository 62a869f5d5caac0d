#pragma once

#include "entry/entryShared.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

class QCloseEvent;
class QComboBox;
class QDateEdit;
class QDialog;
class QEvent;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;
class QWidget;

// The screen plumbing that the claim entry screens of every generation share: opening, the
// closing question, the tabs, the keys and the member page's frames. Each screen keeps its own
// handlers and flags; where two screens differ, the difference is a parameter here.
namespace entry {

// ---- opening and closing --------------------------------------------------------------------

// Opens the screen by running `startUp`. A start-up that fails shows its error, sets
// `openFailed` and `closeWithoutQuestion`, and closes the screen as soon as the event loop runs:
// a half-loaded claim must not stay open, or Save could write it over the stored one.
void openOrClose(QDialog *screen, bool &openFailed, bool &closeWithoutQuestion, const std::function<void()> &startUp);

// The question a screen asks before it closes; an empty title keeps the message box's own.
struct ClosingQuestion
{
    QString text;
    QString title;
};
// Whether the screen may close: at once when `skip`, otherwise on the clerk's Yes.
bool mayClose(bool skip, const ClosingQuestion &question);
// A close the clerk declined is ignored; one that goes on sets `answered`, so that the close
// that follows asks no second time. True when the close goes on.
bool acceptClose(QCloseEvent *event, bool mayClose, bool &answered);

// ---- page tabs --------------------------------------------------------------------------------

// A change of page runs `clicked` with the new page (its errors shown); the tab bar's focus and
// clicks reach `screen`'s event filter, which hands them to tabBarEvent.
void connectTabs(QTabWidget *tabs, QObject *screen, const std::function<void(int)> &clicked);
// What a click on the tab bar does beside changing the page.
enum class TabBarClick {
    OnlyChangesPage,
    FocusesPage, // once the click is over, as focus arriving in the tab bar does
};
// Focus arriving in the tab bar runs `gotFocus`; a click on it as `click` says.
void tabBarEvent(QTabWidget *tabs, QObject *watched, QEvent *event, TabBarClick click,
                 const std::function<void()> &gotFocus);
// Opens on the first page: a change of page runs the tab handler by itself; when the first page
// is current already, `whenCurrent` runs in its place.
void openFirstPage(QTabWidget *tabs, const std::function<void()> &whenCurrent);
// Only the current page's frame takes input.
void enableCurrentPage(const std::array<QGroupBox *, 4> &frames, int tab);
// The first tab event after opening moves no focus: true, with `pending` cleared, for that one.
bool firstTabEvent(bool &pending);
// The page's first box takes the focus when it is enabled; a page past the list has none.
void focusPage(const std::array<QWidget *, 4> &firstBoxes, int tab);

// ---- keys and focus ---------------------------------------------------------------------------

// Enter pressed (Return or the keypad's Enter).
bool enterPressed(QEvent *event);
// Moves the focus to `box` once the current focus change is over.
void focusSoon(QWidget *box);
// Focus arriving in a text box selects its text once the focus has settled.
void selectTextOnFocus(QObject *watched, QEvent *event);
// The member page's focus jumps: focus arriving in the employer's address goes on to the
// employer's name once when `toEmployerName` (which it clears); focus arriving in the employer
// list button goes back to the employer number while `toEmployerNumber`.
void employerFocusJumps(QObject *watched, QEvent *event, const MemberBoxes &boxes, QWidget *employerList,
                        bool &toEmployerName, bool toEmployerNumber);
// A printable key typed into a list that changes only by choosing from it: true when it is
// swallowed.
bool typedIntoChoiceList(QObject *watched, QEvent *event, QWidget *list);
// A key typed into a box that takes a count or an amount (digits and one point, checked as the
// confinement days are): true when it is refused.
bool countKeyRefused(QObject *watched, QEvent *event, QLineEdit *box);
// Enter in one of the boxes runs that box's handler (its errors shown): true when one ran.
struct EnterHandler
{
    const QObject *box;
    std::function<void()> run;
};
bool enterInto(QObject *watched, QEvent *event, std::initializer_list<EnterHandler> handlers);
// Focus leaving `box` by the clerk's Tab, Shift+Tab or mouse click.
bool leftByClerk(QObject *watched, QEvent *event, QWidget *box);

// ---- the member page --------------------------------------------------------------------------

// How the employer number box takes typed letters.
enum class EmployerNumberCase {
    Capitals,
    AsTyped,
};
// The member page's own boxes and buttons, made on `frame` in the order the Tab key visits
// them: the member number, txtMember(0) to (8) in capitals, the birth date, the member list and
// zip buttons, the employer number and the employer list button (the buttons narrow "...").
struct MemberPage
{
    MemberBoxes boxes;
    QPushButton *memberList = nullptr;
    QPushButton *zipSearch = nullptr;
    QPushButton *employerList = nullptr;
};
MemberPage makeMemberBoxes(QWidget *frame, EmployerNumberCase employerNumber);
// The "&Member Information" frame ("fraMember"): the member number row captioned by a label of
// `numberCaption` (named `numberLabelName`), the birth date, names, street, barangay and the zip
// code with its town; with `buddies` each caption is its box's buddy. The grid has room below
// for rows of the screen's own.
struct MemberFrame
{
    QGroupBox *frame = nullptr;
    QGridLayout *grid = nullptr;
    QLabel *numberLabel = nullptr;
};
MemberFrame memberFrame(QWidget *parent, const MemberPage &page, const QString &numberCaption,
                        const QString &numberLabelName, bool buddies);
// The "&Employer Information" frame ("fraEmployer"): the employer number row, name and address.
QGroupBox *employerFrame(QWidget *parent, const MemberPage &page);

// ---- the patient frame ------------------------------------------------------------------------

// The age spinner beside the age box ("UpDownAge"): its up and down arrows stacked.
struct AgeSpinner
{
    QWidget *widget = nullptr;
    QToolButton *up = nullptr;
    QToolButton *down = nullptr;
};
AgeSpinner ageSpinner(QWidget *parent);

// The patient frame's boxes that every entry screen lays out alike.
struct PatientBoxes
{
    std::array<QLineEdit *, 10> info{}; // txtPatInfo(0) to (9)
    QDateEdit *admitted = nullptr;
    QTimeEdit *admittedAt = nullptr;
    QDateEdit *discharged = nullptr;
    QTimeEdit *dischargedAt = nullptr;
    QWidget *ageSpinner = nullptr;
    QComboBox *type = nullptr;
    QPushButton *zipSearch = nullptr;
};
// Whether the captions of the numbers, names, age and address carry access keys.
enum class PatientCaptions {
    WithKeys,
    NamesWithoutKeys,
};
// Whether the age row keeps its boxes packed to the left.
enum class AgeRow {
    AsWide,
    Packed,
};
struct PatientGrid
{
    QGridLayout *grid = nullptr;
    QLabel *typeLabel = nullptr;
};
// Lays the patient's boxes out on rows 0 to 3 of a new grid on `frame`, each after a caption
// that is its buddy: admission and hospital numbers, admission and discharge dates and times,
// the names, the age with its spinner, the type, street, barangay, and the zip code with its
// search button and town. Columns 6 and 7 of rows 2 and 3 and the rows below are the screen's.
PatientGrid layOutPatientBoxes(QGroupBox *frame, const PatientBoxes &boxes, PatientCaptions captions, AgeRow ageRow);

} // namespace entry
