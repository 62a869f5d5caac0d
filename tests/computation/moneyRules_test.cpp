/*
 * Checks the money rules with exact amounts, so a share that is one centavo off fails. The broader
 * rules run from tables: a struct holds the inputs and the expected result of one case, a single
 * parameterised body calls the rule and compares, and the case's name becomes part of the test's
 * name, so it must be unique in its table and hold only letters, digits and underscores. The
 * smaller rules are called directly. Some tables count in pesos and others in centavos.
 */
#include "computation/core/moneyRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace moneyRules;

namespace {

// Builds an amount from pesos and centavos: m(200, 50) is 20050 centavos. The centavos are added
// whatever the sign of the pesos, so m(-1, 50) would be -50 centavos, not -150.
Money m(qint64 pesos, qint64 centavos = 0)
{
    return Money{pesos * 100 + centavos};
}

struct Walk
{
    const char *name;
    std::vector<DistributionItem> items;
    // Both amounts lists are positional by category: slot 1 is room and board, 2 drugs, 3 others
    // and 4 the operating room. The items carry the same numbers as their kind, with 0 for a row
    // that has no category.
    CategoryAmounts toDistribute;
    std::vector<DistributionShare> expected;
    CategoryAmounts left;
};

class Distribute : public testing::TestWithParam<Walk>
{
};

TEST_P(Distribute, spends_each_category_on_its_own_items_in_order)
{
    const Walk &w = GetParam();
    const Distribution d = distribute(w.items, w.toDistribute);
    // Stops the test on a different count, because the loop below indexes the returned shares by
    // the expected positions.
    ASSERT_EQ(d.shares.size(), w.expected.size());
    for (size_t i = 0; i < w.expected.size(); ++i) {
        EXPECT_EQ(d.shares[i].kind, w.expected[i].kind) << "item " << i;
        EXPECT_EQ(d.shares[i].amount, w.expected[i].amount) << "item " << i;
    }
    EXPECT_EQ(d.left, w.left);
}

using enum ShareKind;
const CategoryAmounts none{};

// In the first case 1000 pays 300 and 500 in full, the third item gets the remaining 200 and the
// fourth 0. A negative item is paid whole and gives money back: 120 - 100 = 20, then 20 + 50 = 70,
// so the item of 80 receives 70. In the mixed case drugs go 100 - 60 = 40 without touching the 30
// of others, while the room and board item is passed over and its 500 stays in what is left.
INSTANTIATE_TEST_SUITE_P(
    Rules, Distribute,
    testing::Values(
        Walk{"drugs_run_out_on_the_third_item",
             {{Drugs, m(300)}, {Drugs, m(500)}, {Drugs, m(400)}, {Drugs, m(100)}},
             {Money{}, Money{}, m(1000), Money{}, Money{}},
             {{WholeAmount, m(300)}, {WholeAmount, m(500)}, {Remainder, m(200)}, {Remainder, m(0)}},
             none},
        Walk{"nothing_to_distribute_gives_zero_except_to_a_zero_item",
             {{Others, m(50)}, {Others, m(0)}},
             none,
             {{Remainder, m(0)}, {WholeAmount, m(0)}},
             none},
        Walk{"an_amount_above_the_items_stays_left",
             {{OperatingRoom, m(100)}, {OperatingRoom, m(200)}},
             {Money{}, Money{}, Money{}, Money{}, m(500)},
             {{WholeAmount, m(100)}, {WholeAmount, m(200)}},
             {Money{}, Money{}, Money{}, Money{}, m(200)}},
        Walk{"a_negative_item_raises_what_is_left",
             {{Drugs, m(100)}, {Drugs, m(-50)}, {Drugs, m(80)}},
             {Money{}, Money{}, m(120), Money{}, Money{}},
             {{WholeAmount, m(100)}, {WholeAmount, m(-50)}, {Remainder, m(70)}},
             none},
        Walk{"categories_are_spent_independently_and_rows_without_one_are_passed_over",
             {{Drugs, m(60)}, {0, m(999)}, {Others, m(40)}, {RoomAndBoard, m(10)}, {Drugs, m(60)}},
             {Money{}, m(500), m(100), m(30), Money{}},
             {{WholeAmount, m(60)}, {Untouched, m(0)}, {Remainder, m(30)}, {Untouched, m(0)}, {Remainder, m(40)}},
             {Money{}, m(500), Money{}, Money{}, Money{}}},
        Walk{"centavos_are_exact",
             {{Drugs, m(0, 10)}, {Drugs, m(0, 20)}, {Drugs, m(1)}},
             {Money{}, Money{}, m(0, 30), Money{}, Money{}},
             {{WholeAmount, m(0, 10)}, {WholeAmount, m(0, 20)}, {Remainder, m(0)}},
             none}),
    [](const auto &info) { return std::string(info.param.name); });

// The amount left is the given amount less the category's sum and is not held at zero: 1000 -
// 500.50 leaves 499.50, and 50 against a row of 100 leaves -50. A category without rows sums to 0.
TEST(CategoryFigures, sum_only_the_rows_of_the_category)
{
    const std::vector<ItemShare> items{{Drugs, m(300)}, {Others, m(100)}, {Drugs, m(200, 50)}, {0, m(7)}};
    const CategoryFigures drugs = categoryFigures(items, Drugs, m(1000));
    EXPECT_EQ(drugs.totalCompensable, m(500, 50));
    EXPECT_EQ(drugs.amountLeft, m(499, 50));
    const CategoryFigures or_ = categoryFigures(items, OperatingRoom, m(0));
    EXPECT_EQ(or_.totalCompensable, m(0));
    EXPECT_EQ(or_.amountLeft, m(0));
    EXPECT_EQ(categoryFigures(items, Others, m(50)).amountLeft, m(-50));
}

TEST(CategoryOfCode, reads_the_four_codes_only)
{
    EXPECT_EQ(categoryOfCode(QStringLiteral("2")), Drugs);
    // Blanks around a code are ignored.
    EXPECT_EQ(categoryOfCode(QStringLiteral(" 4 ")), OperatingRoom);
    EXPECT_EQ(categoryOfCode(QStringLiteral("1")), RoomAndBoard);
    // Whatever is not a known code gives 0, the number of no category. "22" shows that the whole
    // text must match, not just its first character.
    for (const char *code : {"", "N", "5", "0", "22"})
        EXPECT_EQ(categoryOfCode(QString::fromLatin1(code)), 0) << code;
}

struct SeniorCase
{
    const char *name;
    // Base and expected amount are in centavos here, unlike the arguments of m: 33333 is 333.33.
    qint64 base;
    bool discounted;
    qint64 expected;
};

class Senior : public testing::TestWithParam<SeniorCase>
{
};

// With the discount on, 333.33 loses 66.67, its 20% of 66.666 rounded, and becomes 266.66. With it
// off the base comes back unchanged.
TEST_P(Senior, takes_twenty_percent_rounded_half_to_even)
{
    const SeniorCase &c = GetParam();
    EXPECT_EQ(seniorAmount(Money{c.base}, c.discounted), Money{c.expected});
}

INSTANTIATE_TEST_SUITE_P(Rules, Senior,
                         testing::Values(SeniorCase{"round_amount", 100000, true, 80000},
                                         SeniorCase{"toggled_back", 100000, false, 100000},
                                         SeniorCase{"odd_centavos", 33333, true, 26666},
                                         // 20% of 0.63 is 0.126, taken as 0.13
                                         SeniorCase{"rounds_to_the_nearest_centavo", 63, true, 50},
                                         // 20% of 0.02 is 0.004, taken as nothing
                                         SeniorCase{"too_small_to_discount", 2, true, 2},
                                         SeniorCase{"zero", 0, true, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// The result may go below zero: two allocations of 60 against a package of 100 leave -20.
TEST(AllocatableAmount, is_the_package_less_every_stored_allocation)
{
    EXPECT_EQ(allocatableAmount(m(10000), {m(2500, 50)}), m(7499, 50));
    EXPECT_EQ(allocatableAmount(m(10000), {}), m(10000));
    EXPECT_EQ(allocatableAmount(m(100), {m(60), m(60)}), m(-20));
}

struct TotalCase
{
    const char *name;
    // The cells are doubles in pesos while the expected total is in centavos, so 100 + 250.5 is
    // written as 35050.
    std::vector<double> cells;
    qint64 expected;
};

class GridTotal : public testing::TestWithParam<TotalCase>
{
};

// Rounding after each cell is not the same as rounding the sum: 0.005 twice gives 0.02 here, while
// the plain sum of 0.01 would give 0.01.
TEST_P(GridTotal, rounds_the_running_total_after_each_cell)
{
    EXPECT_EQ(gridTotal(GetParam().cells), Money{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Rules, GridTotal,
                         testing::Values(TotalCase{"empty", {}, 0}, TotalCase{"plain", {100, 250.5, 0}, 35050},
                                         TotalCase{"no_float_drift", {0.1, 0.2, 0.3}, 60},
                                         // 0.005 + 0.005: each half rounds up on its own, 0.01 + 0.01
                                         TotalCase{"each_step_rounds_half_away", {0.005, 0.005}, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

struct FitCase
{
    const char *name;
    qint64 package, others, typed;
    bool fits;
};

class Fits : public testing::TestWithParam<FitCase>
{
};

// One row drives both rules, which take the typed amount and the others in opposite order. The
// package itself is still allowed: 6000 + 4000 fits 10000 and 6000 + 5000 does not. With a package
// of 0 even an amount of 1 is refused.
TEST_P(Fits, refuses_only_what_exceeds_the_package)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(itemFitsPackage(m(c.package), m(c.others), m(c.typed)), c.fits);
    EXPECT_EQ(centreFitsPackage(m(c.package), m(c.typed), m(c.others)), c.fits);
}

INSTANTIATE_TEST_SUITE_P(Rules, Fits,
                         testing::Values(FitCase{"within", 10000, 6000, 3000, true},
                                         FitCase{"exactly_at_the_package", 10000, 6000, 4000, true},
                                         FitCase{"above", 10000, 6000, 5000, false},
                                         FitCase{"no_package", 0, 0, 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The smaller of the typed amount and the item wins, so 1500 on an item of 1200 becomes 1200 and
// 1000 stays.
TEST(CappedAtItem, lowers_a_typed_amount_above_the_item)
{
    EXPECT_EQ(cappedAtItem(m(1500), m(1200)), m(1200));
    EXPECT_EQ(cappedAtItem(m(1000), m(1200)), m(1000));
}

} // namespace
