#pragma once

#include <QString>

// Pure rules of a confinement's doctors: no widgets, no SQL.
namespace doctorRules {

// The role slot an order gives a doctor: "1" P, "2" S, "3" A, "4" P2 ... "12" A4. The order
// is compared as exact text; any other text gives "".
QString roleSlot(const QString &order);

// The net of a doctor's share of an insurer payment: |P / 112 x rate - P|, the signed value
// rounded to two decimals, halves away from zero, before its absolute value.
double netOfPayment(double payment, double rate);

// A payment cell read as the screen reads it: its leading number, 0 when empty or not a number.
double leadingNumber(const QString &text);

// A number as the screen writes it without fixed decimals: 9107.14, 10, 0.5.
QString plainNumber(double value);

} // namespace doctorRules
