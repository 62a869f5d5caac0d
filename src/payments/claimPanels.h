#pragma once

#include "payments/paymentRules.h"

#include <QString>

#include <span>

class ClaimInfo;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The claim panels the payment entry, payment list and underpayment letter screens head their pages
// with: who the claim is ("Patient Information") and how it stands ("Details" with its status); and
// the stored breakdown of a payment in the entry screens' boxes. The screens differ in their lines and
// captions; those are parameters.
namespace claimPanels {

// "fraPatient": a caption and a framed value label "lblPatInfo(i)" a line, the labels `minWidth`
// pixels wide. The grid takes the screen's further lines.
struct PatientFrame
{
    QGroupBox *frame;
    QGridLayout *grid;
};
PatientFrame makePatientFrame(QWidget *form, std::span<QLabel *> values, std::span<const char *const> captions,
                              int minWidth);

// Fills the first six lines from the loaded claim: the patient, `number` (the hospital or admission
// number), the stay's dates, the member and the member's number, the date of the claim.
void showPatient(std::span<QLabel *> values, ClaimInfo &claim, const QString &number);

// "fraDetails": the hospital claim, the second total (`secondCaption`) and the balance, each in a
// right-aligned label "lblDetails(i)", and under them the disabled "fraStatus" of the three payment
// states. The balance caption "Label1(6)" reads "Refund" when overpaid.
struct DetailsFrame
{
    QGroupBox *frame;
    QGridLayout *grid; // takes the screen's further lines under the status
    QLabel *balanceCaption;
    QGroupBox *status;
    QRadioButton *under, *full, *over;
};
DetailsFrame makeDetailsFrame(QWidget *form, std::span<QLabel *, 3> values, const QString &secondCaption);

// Ticks the claim's payment state and names the balance after it.
void showStatus(const DetailsFrame &details, paymentRules::PaymentStatus status);

// The boxes of a payment's breakdown on the payment entry screens.
struct BreakdownBoxes
{
    QLineEdit *roomBoard, *drugs, *others, *operatingRoom, *tax, *apvNum;
};

// Fills the boxes with the stored breakdown of the claim's payment on the receipt (the `paymentOrder`th
// payment); leaves them as they are when none is stored.
void showStoredBreakdown(const BreakdownBoxes &boxes, const QString &idNum, const QString &orNumber,
                         const QString &paymentOrder);

} // namespace claimPanels
