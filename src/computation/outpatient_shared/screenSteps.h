#pragma once

#include "platform/ui/screenRequests.h"

#include <QString>
#include <QVariantMap>

#include <array>
#include <functional>

class QCheckBox;
class QKeyEvent;
class QPushButton;
class QWidget;
class SlashingOpener;
namespace db {
class Connection;
}

namespace ui {
class FlexGrid;
class GridEntry;
} // namespace ui

// Steps the out-patient computation screens share around their grids: the bill-closing check, the
// 45-day questions, the benefits list, the calculator, the status panel and the viewer requests.
namespace outpatient {

// Opens a screen modally; `depth` counts the caller's open modal requests while this one runs (the
// screens wait with their first activation until none is open), however the request ends.
screenRequests::Result openCounted(int &depth, screens::Name screen, const QVariantMap &properties);

// The user's verification with `remarks` where the hospital asks for it, counted in the screen's open
// modal requests `depth` while the dialog is up, then `afterDialog` (the screen's activation); the
// session's answer (true when verified, and as it stands otherwise).
bool userValidated(const QString &remarks, int &depth, const std::function<void()> &afterDialog);

// The screen's own keys: Escape closes `screen` (with its exit question) and F1 to F4 press their
// buttons (none where the entry is null) when shown and enabled; false for a key with no duty here.
bool screenKey(QWidget *screen, int key, const std::array<QPushButton *, 4> &f1ToF4);

// A key pressed or released in the membership combo: the type is chosen from the list only, so every
// key but Tab and Back-tab stops there (true); Escape, and F1 to F4 with `functionKeys`, reach the
// screen's key handling `toScreen` on the press.
bool membershipComboKey(QKeyEvent *event, bool functionKeys, const std::function<void(QKeyEvent *)> &toScreen);

// The main window's status panel.
void status(const QString &text);
// Clears the status panel however the step ends.
struct StatusReset
{
    ~StatusReset() { status(QString()); }
};

// The session's employee code; empty without a session.
QString employee();

// Whether the visit's bill was still open: false without a row, true without a billing date; a server
// date after the billing date (compared as calendar days with `calendarDays`, else to the second) shows
// the late-submission notice and answers false.
bool computeOK(const QString &idNum, bool calendarDays);

// The OWWA and insurer questions when the patient's days of the year pass 44; false when the user
// declines one of them.
bool continuePast45Days(const QString &hospNum);

// The patient's other out-patient visits: eight columns, "Days" 1000 and "Type" 1500 twips wide.
void loadBenefitsList(ui::FlexGrid &grid, const QString &hospNum, const QString &visitNumber);

// The installation's calculator; a message when none is set or it cannot start.
void startCalculator();

// The viewer request of a Part 3 and 4 or tentative print: the patient, the visit's deduction and
// doctors' totals, the report, the user and the visit's hospital number with room "OPD".
QVariantMap deductionReport(const QString &idNum, const QString &patientName, int report);
// The charges of the visit gathered for report 1.
void gatherCharges(const QString &idNum);
// The grid's amounts into the user's tentative computation (room and board 0).
void dumpTentativeActual(const ui::GridEntry &g, const QString &idNum, const QString &hospNum, const QString &caseCode,
                         const QString &rvsCode, const QString &ruvText);

// What the clerk is told of the first amount cell of rows 1 to 3 (columns 1 to 3) that is neither empty
// nor a number; empty when there is none.
QString amountNotANumber(const ui::GridEntry &g);

// The opening's slashing set-up: where the hospital slashes on form "1" or "3" the visit's work rows are
// cleared while no computation is stored (form "1" with the compensable rows, form "3" without them, and
// its recompute box is disabled); without slashing the slashing, distribute and recompute controls hide.
void prepareSlashing(db::Connection &cn, const QString &idNum, QPushButton *slashing, QPushButton *distribute,
                     QCheckBox *recompute);

// The slashing screen of the hospital's slashing form and its request; the visit's work rows are
// cleared first where the form asks it (the pharmacy's stay on form "2"). `memberTypeIndex` is the
// membership combo's pick (the screen picks the first type before, on the forms other than "2").
struct SlashingRequest
{
    screens::Name screen;
    QVariantMap properties;
};
SlashingRequest slashingRequest(const QString &idNum, const QString &shown, const QString &caseType,
                                bool recomputeTicked, int memberTypeIndex, SlashingOpener *opener);
// Whether the slashing screen may have changed the claimable amounts (not a look only).
bool slashingChanged(const screenRequests::Result &result);

} // namespace outpatient
