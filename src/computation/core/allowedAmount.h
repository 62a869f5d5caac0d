#pragma once

#include "platform/values/money.h"

// The over-medication rule: what stays claimable of an item billed in a larger quantity than the
// insurer covers.
namespace moneyRules {

using values::Money;

struct Allowance
{
    double quantity = 0; // the allowed quantity
    Money amount;        // the allowed amount
};

// q allowed of Q billed for amount A: while 0 < q < Q the allowed amount is q × A ÷ Q, exact and rounded
// to the centavo (halves away from zero); otherwise the allowed quantity falls back to Q and the typed
// allowed amount stands. Quantities count to the ten-thousandth.
Allowance allowedAmount(double allowedQty, double quantity, Money amount, Money typedAmount);

} // namespace moneyRules
