#pragma once

#include <QString>

#include <optional>

// The case-rate package look-up's arithmetic: the hospital's and the doctors' shares of a
// package for the first or the second case rate, and the repetition number.
namespace lookUpRules {

struct PackageAmounts
{
    double amount = 0;        // Amount
    double pf = 0;            // PF
    double medRoomBoard = 0;  // MedRoomBoard
    double hciPercentage = 0; // HCIPercentage
    double pfPercentage = 0;  // PFPercentage
};

struct Shares
{
    double hospital = 0;
    double pf = 0;
};

// First case rate: the package less its fee, and the fee. Second case rate: the percentages of
// the package (of the room and board when the hospital's percentage is the whole 100).
Shares caseRateShares(const PackageAmounts &p, bool firstCaseRate);

// The number of repetitions typed: its leading number, halves rounded to even; empty is 1.
// A number a 16-bit count cannot hold gives nothing.
std::optional<int> repetitionMultiplier(const QString &text);

// The number handed on for a package: its PackageID less one, as plain number text ("25" -> "24").
QString packageArgument(const QString &packageId);

} // namespace lookUpRules
