#pragma once

#include "platform/values/money.h"

#include <QString>

// The over-medication rule: what stays claimable of an item given more often than the insurer covers.
namespace slashing {

struct Allowance
{
    QString quantity; // "Med. Qty" as shown
    QString amount;   // "Med. Amount" as shown, "#######0.00"
};

// q allowed of Q billed for amount A: while 0 < q < Q the allowed amount is q × A ÷ Q, exact and rounded
// to the centavo (halves away from zero); otherwise the allowed quantity falls back to Q and the typed
// allowed amount stands. Texts are read by their leading number.
Allowance allowedAmount(const QString &allowedQty, const QString &quantity, const QString &amount,
                        const QString &allowedAmount);

// A number as the grids show a quantity: "3", "1.5".
QString quantityText(double value);

} // namespace slashing
