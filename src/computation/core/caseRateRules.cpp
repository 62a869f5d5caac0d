/*
 * Computes case-rate amounts and spreads an allocated amount over bills, without any state between
 * calls. Either slot's package becomes a CaseRateAmounts, which splitOverBill can fill from the
 * bill when its categories are all 0; slotAmount then reduces it to the hospital figure that
 * manualAllocationAmount takes. The spreads work by repeated passes at growing precision of the
 * ratio. Amounts stay whole centavos throughout, so comparisons for equality are exact.
 */
#include "computation/core/caseRateRules.h"

#include "platform/values/rounding.h"

#include <algorithm>

namespace moneyRules {

namespace {

// Centavos times a scale of up to 10^10 leave 64 bits once a bill passes about 9.2 million, hence
// the 128-bit type for the ratio work.
__extension__ typedef __int128 wide;

Money times(Money m, int n)
{
    return Money{m.centavos * n};
}

// n / d rounded to a whole number; d > 0.
wide divideRounded(wide n, wide d, values::Rounding rounding)
{
    // Rounds the magnitude and puts the sign back at the end, so negative amounts mirror positive
    // ones. 5 / 2 gives 2 half to even and 3 half away from zero; -5 / 2 gives -2 and -3. With
    // another mode the quotient stays truncated.
    const bool negative = n < 0;
    const wide a = negative ? -n : n;
    wide q = a / d;
    const wide r = a % d;
    const wide twice = r * 2;
    if (rounding == values::Rounding::HalfEven) {
        if (twice > d || (twice == d && (q % 2) != 0))
            ++q;
    } else if (rounding == values::Rounding::HalfAwayFromZero) {
        if (twice >= d)
            ++q;
    }
    return negative ? -q : q;
}

wide pow10(int n)
{
    wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

int effectiveRepetitions(int repetitions)
{
    return repetitions < 1 ? 1 : repetitions;
}

CaseRateAmounts firstCaseRate(const CaseRatePackage &p, int repetitions)
{
    const int n = effectiveRepetitions(repetitions);
    CaseRateAmounts out;
    out.categories[RoomAndBoard] = times(p.roomAndBoard, n);
    out.categories[Drugs] = times(p.drugs, n);
    out.categories[Others] = times(p.others, n);
    out.categories[OperatingRoom] = times(p.operatingRoom, n);
    out.amount = times(p.amount, n);
    out.pf = times(p.pf, n);
    return out;
}

Money secondCaseRateHospitalPart(const CaseRatePackage &p)
{
    // 10000 basis points are 100%, so that case pays the whole of roomAndBoard; 7000 on an amount
    // of 10,000.00 pays 7,000.00.
    const Money base = p.hciBasisPoints == 10000 ? p.roomAndBoard : p.amount;
    return values::percentOf(base, p.hciBasisPoints, values::Rounding::HalfAwayFromZero);
}

CaseRateAmounts secondCaseRate(const CaseRatePackage &p, int repetitions)
{
    const int n = effectiveRepetitions(repetitions);
    const Money hospital = secondCaseRateHospitalPart(p);
    // The order must follow category indexes 1 to 4, because the share of weights[i] goes to
    // categories[i + 1].
    const std::array<Money, 4> weights{p.roomAndBoard, p.drugs, p.others, p.operatingRoom};
    Money weightTotal;
    for (const Money &w : weights)
        weightTotal += w;

    CaseRateAmounts out;
    // With all weights 0 there is no proportion to divide by: the categories stay 0 while amount
    // and pf are still filled.
    if (weightTotal != Money{}) {
        Money given;
        size_t largest = 0;
        for (size_t i = 0; i < weights.size(); ++i) {
            const Money share =
                values::scaled(hospital, weights[i].centavos, weightTotal.centavos, values::Rounding::HalfAwayFromZero);
            out.categories[i + 1] = share;
            given += share;
            if (weights[i] > weights[largest])
                largest = i;
        }
        // Makes the four shares add up to the hospital part exactly. For 100.00 on weights 1, 1, 1
        // and 0 the shares are 33.33 each, and the missing 0.01 goes to the first, since a tie
        // keeps the earlier index.
        out.categories[largest + 1] += hospital - given;
    }
    // Multiplied only after the rest is placed, so n repetitions pay exactly n times the split of
    // one.
    for (int c = RoomAndBoard; c <= OperatingRoom; ++c)
        out.categories[size_t(c)] = times(out.categories[size_t(c)], n);
    out.amount = times(p.amount, n);
    out.pf = times(values::percentOf(p.amount, p.pfBasisPoints, values::Rounding::HalfAwayFromZero), n);
    return out;
}

CaseRateAmounts operator+(const CaseRateAmounts &a, const CaseRateAmounts &b)
{
    CaseRateAmounts out;
    for (size_t c = 0; c < out.categories.size(); ++c)
        out.categories[c] = a.categories[c] + b.categories[c];
    out.amount = a.amount + b.amount;
    out.pf = a.pf + b.pf;
    return out;
}

Money slotAmount(const CaseRateAmounts &amounts)
{
    Money total;
    for (int c = RoomAndBoard; c <= OperatingRoom; ++c)
        total += amounts.categories[size_t(c)];
    return total;
}

CaseRateAmounts splitOverBill(const CaseRateAmounts &package, const CategoryAmounts &bill)
{
    const Money hospital = package.amount - package.pf;
    if (slotAmount(package) != Money{} || hospital <= Money{})
        return package;
    CaseRateAmounts out = package;
    Money total;
    // 0 can mean "no billed category" because the categories start at 1. Bills of 0 or less
    // neither take a share nor count in the total.
    int last = 0;
    for (int c = RoomAndBoard; c <= OperatingRoom; ++c)
        if (bill[size_t(c)] > Money{}) {
            total += bill[size_t(c)];
            last = c;
        }
    if (last == 0) {
        out.categories[Others] = hospital;
        return out;
    }
    Money given;
    // The last billed category is left out and takes what remains, rounding included. A hospital
    // part of 7,000.00 on bills of 2,000.00 drugs and 1,000.00 others gives 4,666.67 and 2,333.33.
    for (int c = RoomAndBoard; c <= OperatingRoom; ++c)
        if (bill[size_t(c)] > Money{} && c != last) {
            out.categories[size_t(c)] =
                values::scaled(hospital, bill[size_t(c)].centavos, total.centavos, values::Rounding::HalfAwayFromZero);
            given += out.categories[size_t(c)];
        }
    out.categories[size_t(last)] = hospital - given;
    return out;
}

Money manualAllocationAmount(Money firstSlot, Money secondSlot, Money roomAndBoardInsurer, Money billTotal)
{
    // With slots of 10,000.00 and 5,000.00 and a room share of 2,000.00, a is 13,000.00: a bill of
    // 12,000.00 yields 10,000.00, one of 14,000.00 yields 13,000.00.
    const Money a = firstSlot + secondSlot - roomAndBoardInsurer;
    return billTotal < a ? billTotal - roomAndBoardInsurer : a;
}

Spread spreadAllocated(Money allocated, const std::vector<Money> &bills)
{
    Money total;
    for (const Money &b : bills)
        total += b;
    const Money multiplier = allocated > total ? total : allocated;
    const Money target = multiplier;

    // The row's share at d decimals of its ratio to the total: exact in 128 bits.
    const auto share = [&](Money bill, int d) {
        // Keeps the ratio below from dividing by zero; each share is then 0.
        if (total.centavos == 0)
            return Money{};
        const wide scale = pow10(d);
        const wide ratio = divideRounded(wide(bill.centavos) * scale, total.centavos, values::Rounding::HalfEven);
        return Money{
            qint64(divideRounded(wide(multiplier.centavos) * ratio, scale, values::Rounding::HalfAwayFromZero))};
    };

    Spread out;
    out.shares.assign(bills.size(), Money{});
    // The decimals carry over from row to row and from pass to pass and only grow, which is what
    // ends both loops at spreadMaxDecimals.
    int d = 2;
    for (;;) {
        Money passTotal;
        for (size_t r = 0; r < bills.size(); ++r) {
            for (;;) {
                const Money s = share(bills[r], d);
                out.shares[r] = s;
                // Rejected tries stay in the sum, so a pass that reworked a row usually misses the
                // target. For 300.00 on bills of 100.00 and 200.00 the first pass adds 99.00,
                // 201.00, 200.10, 200.01 and 200.00; the next, at 6 decimals, gives 100.00 and
                // 200.00 and matches.
                passTotal += s;
                if (bills[r] < s && d < spreadMaxDecimals) {
                    ++d;
                    continue;
                }
                break;
            }
        }
        out.decimals = d;
        if (passTotal == target) {
            out.matched = true;
            return out;
        }
        // Some amounts match at no precision: 100.00 on three equal bills ends here with 33.33
        // each, matched still false.
        if (d >= spreadMaxDecimals)
            return out;
        ++d;
    }
}

Spread spreadProportional(Money amount, const std::vector<Money> &bills, SpreadRetry retry)
{
    if (retry == SpreadRetry::RowAgainEveryTry)
        return spreadAllocated(amount, bills);
    Money total;
    for (const Money &b : bills)
        total += b;
    Spread out;
    out.shares.assign(bills.size(), Money{});
    if (total.centavos == 0)
        return out;
    const Money target = amount > total ? total : amount;
    const auto share = [&](Money bill, int d) {
        const wide scale = pow10(d);
        const wide ratio = divideRounded(wide(bill.centavos) * scale, total.centavos, values::Rounding::HalfEven);
        return Money{qint64(divideRounded(wide(target.centavos) * ratio, scale, values::Rounding::HalfAwayFromZero))};
    };
    int d = 2;
    for (;;) {
        Money passTotal;
        for (size_t r = 0; r < bills.size(); ++r) {
            Money s = share(bills[r], d);
            // Only the s left after the loop reaches passTotal, unlike in spreadAllocated; the
            // raised d still applies to the rows that follow.
            if (retry == SpreadRetry::RowAgainFinalOnly) {
                while (bills[r] < s && d < spreadMaxDecimals)
                    s = share(bills[r], ++d);
            } else if (bills[r] < s && d < spreadMaxDecimals) {
                // This row's share is kept even above its bill. 300.00 on bills of 100.00 and
                // 200.00 matches in the first pass as 99.00 and 201.00, with decimals at 3.
                ++d;
            }
            out.shares[r] = s;
            passTotal += s;
        }
        out.decimals = d;
        if (passTotal == target) {
            out.matched = true;
            return out;
        }
        if (d >= spreadMaxDecimals)
            return out;
        ++d;
    }
}

} // namespace moneyRules
