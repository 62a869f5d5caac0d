#pragma once

#include "platform/values/money.h"

#include <QString>

// The money and key rules of the payment screens: plain functions over values::Money, no
// widgets, no SQL, no session.
namespace paymentRules {

using values::Money;

// A claim's paid status: the hospital claim amount less the payments total (tax included).
enum class PaymentStatus { UnderPaid, FullyPaid, OverPaid };
PaymentStatus paymentStatus(Money hospitalClaim, Money paymentsTotal);

// The balance label of the payment list: the balance while under paid, " 0.00 " when fully
// paid, and for an over-paid claim the overpayment not yet refunded (negative until covered).
QString balanceText(PaymentStatus status, Money hospitalClaim, Money paymentsTotal, Money totalRefunded);
// An amount label: one blank before the value, "#########0.00".
QString amountLabel(Money amount);
// New is refused only for a fully paid claim with a positive hospital claim.
bool newPaymentAllowed(Money hospitalClaim, PaymentStatus status);

// The 2 % withheld from a payment's base (the four categories; a package adds the doctors'
// payments), rounded to the centavo half to even.
Money withholdingTax(Money base);
// The tax that follows each category change at client ZQ: the unrounded 2 % as the "0.00"
// mask shows it, halves away from zero (6.25 gives 0.13 where the tax on Enter gives 0.12).
Money liveTax(Money base);

// An amount typed into the payment entry: the number the text begins with (0 when none), in
// centavos, halves away from zero, so what the "0.00" masks show is what is stored.
Money typedAmount(const QString &text);
// What a payment box's text amounts to as the clerk types: its amount when the whole text is one
// (values::boxAmount: a pasted "1,500.00" is 1,500.00), else the number it begins with. A save reads
// the box through values::boxAmount and refuses a text that is no amount.
Money boxValue(const QString &text);

// The payment box's key tests.
bool PressedDecimal(const QString &text);           // the trimmed text holds "."
int PosAfterDecimal(const QString &text);           // characters after the first "."; -1 without one
bool BeforeDecimal(int caret, const QString &text); // the caret stands before the "."
// Whether the payment box accepts a typed character at the caret.
bool paymentKeyAccepted(QChar key, int caret, const QString &text);
// The category and tax boxes: digits, and "." while the box holds none.
bool categoryKeyAccepted(QChar key, const QString &text);

// A date of the denial details, typed "MM/dd/yyyy": a box without digits is no date (valid);
// any other text must be a calendar date not before 01/01/1995.
bool denialDateValid(const QString &text);
// Whether a typed date box holds no digit at all ("  /  /    ").
bool dateBoxEmpty(const QString &text);

// The petty cash voucher: the membership type's name by its code ("1" SSS, "2" GSIS, "3" OWWA,
// "4" INDIGENT, any other empty) and the refund as "#######00.00" (at least two digits before
// the point, no grouping: 0 gives "00.00", 5.5 "05.50").
QString membershipTypeName(const QString &code);
QString voucherAmountText(Money amount);

// A confinement number's kind, which names where its hospital claim amount is read.
enum class ClaimKind { InPatient, DirectFiling, OutPatient };
ClaimKind claimKind(const QString &idNum);

} // namespace paymentRules
