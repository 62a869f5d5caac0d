#pragma once

#include "platform/values/money.h"

#include <array>
#include <vector>

// Money rules shared by the computation screens of every generation, the distribution of the insurer
// amount and the manual allocation of a case rate. Amounts are whole centavos; each rule names its
// rounding.
namespace moneyRules {

using values::Money;

// Benefit categories: 1 room and board, 2 drugs and medicines, 3 X-ray, laboratory and others,
// 4 operating room. 0 stands for an item of none of them.
constexpr int RoomAndBoard = 1;
constexpr int Drugs = 2;
constexpr int Others = 3;
constexpr int OperatingRoom = 4;

// The category of a category code ("2" is drugs); 0 for any other text.
int categoryOfCode(const QString &code);

// Amounts per category, indexed by the category number (index 0 unused).
using CategoryAmounts = std::array<Money, 5>;

// ---- Distribution of the insurer amount over compensable items ---------------------------------

// Only drugs, X-ray/laboratory/others and operating room are spread over the items.
bool isDistributed(int category);

struct DistributionItem
{
    int category = 0; // benefit category of the item, 0 when it has none
    Money amount;     // the item's amount: the most the walk gives it
};

enum class ShareKind {
    Untouched,   // not a distributed category: the item keeps what it shows
    WholeAmount, // the item receives its own amount (written as the amount cell reads)
    Remainder,   // the item receives what was left of its category, or nothing (written "0.00")
};

struct DistributionShare
{
    ShareKind kind = ShareKind::Untouched;
    Money amount;
};

struct Distribution
{
    std::vector<DistributionShare> shares; // one per item, in the items' order
    CategoryAmounts left;                  // what stays undistributed per category
};

// Walks the items in order and spends each category's amount on its own items: an item not above
// what is left receives its whole amount, the item where the category runs out receives the rest and
// every later item of the category nothing. An item of zero or negative amount receives that amount
// (a negative one raises what is left). An amount above the sum of the items stays in `left`.
Distribution distribute(const std::vector<DistributionItem> &items, CategoryAmounts toDistribute);

struct CategoryFigures
{
    Money totalCompensable; // the sum of the category's items' insurer amounts
    Money amountLeft;       // the category's insurer amount less that sum
};

struct ItemShare
{
    int category = 0;
    Money share; // the insurer amount the item shows
};

// The figures beside the distribution grid for one category.
CategoryFigures categoryFigures(const std::vector<ItemShare> &items, int category, Money insurerAmount);

// ---- Manual allocation of a case rate -----------------------------------------------------------

// The 20% senior-citizen discount of an item: the base less 20% of it (to the centavo, half to even);
// without the discount the base itself.
Money seniorAmount(Money base, bool discounted);

// What is still free of the package amount after the admission's stored allocations.
Money allocatableAmount(Money packageAmount, const std::vector<Money> &allocations);

// The total of the typed amounts of an item grid: each cell's number is added and the running total
// rounded to the centavo (half away from zero) after every addition, as the total label shows it.
Money gridTotal(const std::vector<double> &cellAmounts);

// A typed allocation above the item's amount is lowered to it.
Money cappedAtItem(Money typed, Money itemAmount);

// One item may be stored when the package amount covers the other items' stored allocations plus it.
bool itemFitsPackage(Money packageAmount, Money allocatedToOtherItems, Money typed);

// A revenue centre may be stored when the package amount covers its grid total plus the other
// centres' stored allocations.
bool centreFitsPackage(Money packageAmount, Money centreTotal, Money allocatedToOtherCentres);

} // namespace moneyRules
