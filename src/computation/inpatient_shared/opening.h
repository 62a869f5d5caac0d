#pragma once

#include "computation/core/scheduleRules.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

class BillSummary;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QObject;
class QRadioButton;
class QWidget;
namespace ui {
class GridEntry;
}

// The steps the in-patient screens take alike when they open on a confinement; each screen passes the
// controls and numbers where it differs.
namespace inpatient {

// ZPOF computes an emergency-room visit on its in-patient screens: the visit has an ER number ("W/ ER")
// and its number ends in a letter.
bool isEmergencyVisit(const QString &idNum);

// What the patient frame shows of an emergency-room visit, read from its out-patient record.
struct EmergencyVisit
{
    bool found = false;
    QString name; // "LAST, FIRST MIDDLE"
    QString idNumber, hospNum;
    QString admitted;   // the registration date "MM/DD/YYYY", empty when none
    QString discharged; // the valid discharge date "MM/DD/YYYY", empty when none
    int days = -1;      // the days to the discharge (at most 45); -1 without a discharge: the box stays
    QString age;
};
EmergencyVisit openEmergencyVisit(const QString &idNum);

// The "Age" label of the patient frame: the age today of the patient's birth date, read by the hospital
// number.
QString patientAge(const QString &hospitalNumber);

// The slashing work rows at opening: a confinement without a saved computation starts from empty work
// rows (slashing form "1" with the pharmacy's rows, "3" without, and "3" takes no Refresh). Without
// slashing the `slashingControls` hide.
void prepareSlashingRows(const QString &idNum, QCheckBox &refresh, std::initializer_list<QWidget *> slashingControls);

// "Loading Automatic Computation...": the confinement's bill summary opened for the user.
void openBill(const QString &idNum);

// The bill's four categories into the "Actual HB" column.
void showBill(ui::GridEntry &g, const BillSummary &bill);

// The membership types into the combo, the admission's stored type selected (none beyond the list).
void fillMemberTypes(QComboBox &types, const QString &admission);

// The late-submission box as stored; locked when billing computed the claim. Answers whether it did.
bool loadLateSubmission(QCheckBox &late, const QString &admission);

// The operation size boxes: "1" minor, "2" medium, "3" major, "" none.
struct OperationButtons
{
    QRadioButton *minor = nullptr, *medium = nullptr, *major = nullptr;
    QString type() const;
    void check(const QString &type) const;
    // No size ticked (a fresh opening of a screen that is kept between openings), without reactions.
    void clear() const;
    // A size ticked writes its O.R. amount into the insurer cell when the size has one, then `totals` runs.
    void connectSizes(QObject *context, ui::GridEntry &g, std::function<void()> totals) const;
};

// A fresh opening of the case-rate and dated screens, without reactions: no operation size, cataract
// "No", no credit memo (its frame open for one), neither processing option ticked and Package unticked.
struct FreshOptions
{
    OperationButtons sizes;
    QRadioButton *cataractYes = nullptr, *cataractNo = nullptr;
    QCheckBox *memo = nullptr;
    QLineEdit *memoNumber = nullptr;
    QWidget *memoFrame = nullptr;
    QRadioButton *forProcessing = nullptr, *forMR = nullptr;
    QCheckBox *package = nullptr;
};
void resetOptions(const FreshOptions &o);

// The confinement's stored case ("Medic_GetMemberCaseType"): the saved code, credit memo and operation
// size; without one, the case letter its entry suggests.
struct StoredCase
{
    bool found = false;
    QString code;                                           // "O", "I", "C" or "D" as saved; empty when none
    moneyRules::CaseBand band = moneyRules::CaseBand::None; // the case to tick
    QString cmNumber;
    std::array<double, 4> cmAmounts{}; // room and board, drugs, others, O.R.
    QString operationType;
};
StoredCase storedCase(const QString &idNum);

struct CaseButtons;
class CreditMemo;
// The stored case onto the case-rate and dated screens: the saved code first (the case's handling compares
// with it), then the case box, and with a stored row the credit memo and the operation size.
void showStoredCase(const StoredCase &stored, QString &savedCode, const CaseButtons &cases, CreditMemo &memo,
                    const OperationButtons &sizes);

} // namespace inpatient
