#pragma once

#include <QString>

// Pure rules of the member's list of confinements in other hospitals.
namespace otherHospitalRules {

// The empty text of the period editor's mask "##/##/####-##/##/####".
inline const QString EmptyPeriod = QStringLiteral("  /  /    -  /  /    ");

// A period "MM/dd/yyyy-MM/dd/yyyy": both dates valid and the start not after the end.
bool isValidPeriod(const QString &period);

// An amount as the cell stores it: the number the text begins with, "0.00" when none.
QString amountText(const QString &typed);

// Whether a move to row r (of rows 1 .. lastRow) may go to an existing row: r is the last
// row, or a row before it whose hospital name is filled.
bool completeRow(int row, int lastRow, bool hospitalNameFilled);

} // namespace otherHospitalRules
