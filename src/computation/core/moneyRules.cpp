/*
 * Works out money amounts for benefit distribution and for manual allocation of a case rate. The
 * functions keep no state: callers pass amounts in and store the results themselves. On the
 * distribution side, isDistributed decides which items distribute may fill from a per-category
 * balance, and categoryFigures then compares the resulting shares with the insurer amount. On the
 * allocation side, amounts are discounted, totalled, capped and finally tested against the package
 * amount.
 */
#include "computation/core/moneyRules.h"

#include "platform/values/rounding.h"

namespace moneyRules {

int categoryOfCode(const QString &code)
{
    const QString c = code.trimmed();
    if (c.size() != 1)
        return 0;
    // digitValue gives -1 for a character that is not a digit, so letters fail the range test
    // below just as "0" and "5" do.
    const int n = c.at(0).digitValue();
    return n >= RoomAndBoard && n <= OperatingRoom ? n : 0;
}

bool isDistributed(int category)
{
    return category == Drugs || category == Others || category == OperatingRoom;
}

Distribution distribute(const std::vector<DistributionItem> &items, CategoryAmounts toDistribute)
{
    Distribution out;
    out.shares.reserve(items.size());
    for (const DistributionItem &item : items) {
        if (!isDistributed(item.category)) {
            out.shares.push_back({ShareKind::Untouched, Money{}});
            continue;
        }
        Money &left = toDistribute[size_t(item.category)];
        // With 100.00 left and items of 60.00, 50.00 and 30.00, the first gets 60.00 whole, the
        // second the remaining 40.00 and the third 0.00. A balance that is already negative also
        // gives 0.00 and is left unchanged.
        if (item.amount > left) {
            const Money given = left > Money{} ? left : Money{};
            out.shares.push_back({ShareKind::Remainder, given});
            left -= given;
        } else {
            out.shares.push_back({ShareKind::WholeAmount, item.amount});
            left -= item.amount;
        }
    }
    out.left = toDistribute;
    return out;
}

CategoryFigures categoryFigures(const std::vector<ItemShare> &items, int category, Money insurerAmount)
{
    CategoryFigures f;
    for (const ItemShare &item : items)
        if (item.category == category)
            f.totalCompensable += item.share;
    f.amountLeft = insurerAmount - f.totalCompensable;
    return f;
}

Money seniorAmount(Money base, bool discounted)
{
    if (!discounted)
        return base;
    // The 2000 is 20% in basis points: 100.05 less 20.01 gives 80.04.
    return base - values::percentOf(base, 2000, values::Rounding::HalfEven);
}

Money allocatableAmount(Money packageAmount, const std::vector<Money> &allocations)
{
    Money free = packageAmount;
    for (const Money &a : allocations)
        free -= a;
    return free;
}

Money gridTotal(const std::vector<double> &cellAmounts)
{
    Money total;
    // Rounding inside the loop matters: cells of 0.004 and 0.004 total 0.00, while rounding only
    // their sum would give 0.01.
    for (const double amount : cellAmounts)
        total = Money::fromDouble(total.toDouble() + amount, values::Rounding::HalfAwayFromZero);
    return total;
}

Money cappedAtItem(Money typed, Money itemAmount)
{
    return itemAmount < typed ? itemAmount : typed;
}

bool itemFitsPackage(Money packageAmount, Money allocatedToOtherItems, Money typed)
{
    return !(packageAmount < allocatedToOtherItems + typed);
}

bool centreFitsPackage(Money packageAmount, Money centreTotal, Money allocatedToOtherCentres)
{
    return !(packageAmount < centreTotal + allocatedToOtherCentres);
}

} // namespace moneyRules
