/*
 * Checks how a package is split into shares, how a typed repetition count is read, and the text
 * derived from a package number. The first two run from tables: a row holds a name, the input and
 * the expected result, and the test body runs once per row. The rules are plain function calls, so
 * no database or window is set up.
 */
#include "mainwindow/lookUpRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace lookUpRules;

struct ShareCase
{
    const char *name;
    PackageAmounts package;
    bool first;
    double hospital;
    double pf;
};

class CaseRateShares : public testing::TestWithParam<ShareCase>
{
};

TEST_P(CaseRateShares, split_the_package_by_slot)
{
    const ShareCase &c = GetParam();
    const Shares s = caseRateShares(c.package, c.first);
    EXPECT_DOUBLE_EQ(s.hospital, c.hospital);
    EXPECT_DOUBLE_EQ(s.pf, c.pf);
}

// The first slot's hospital share is 32000 - 9600 = 22400. In the second slot the fourth value is
// a percentage: 50 gives 16000 of 32000, but 100 gives the third value, 5000. There pf is a
// percentage as well: the last row has a fee of 0, yet 12.5 % of 1000 gives 125.
INSTANTIATE_TEST_SUITE_P(
    Rules, CaseRateShares,
    testing::Values(
        ShareCase{"first_is_amount_less_fee", {32000, 9600, 5000, 50, 30}, true, 22400, 9600},
        ShareCase{"first_with_missing_values", {}, true, 0, 0},
        ShareCase{"second_with_hci_100_takes_room_and_board", {32000, 9600, 5000, 100, 30}, false, 5000, 9600},
        ShareCase{"second_with_hci_50_takes_half_the_amount", {32000, 9600, 5000, 50, 30}, false, 16000, 9600},
        ShareCase{"second_with_fractions", {1000, 0, 0, 33.5, 12.5}, false, 335, 125}),
    [](const auto &info) { return std::string(info.param.name); });

struct MultiplierCase
{
    const char *name;
    const char *typed;
    std::optional<int> expected;
};

class RepetitionMultiplier : public testing::TestWithParam<MultiplierCase>
{
};

TEST_P(RepetitionMultiplier, reads_the_leading_number_rounded_half_to_even)
{
    EXPECT_EQ(repetitionMultiplier(QString::fromLatin1(GetParam().typed)), GetParam().expected);
}

// The limits are those of a signed 16-bit number: 32768 and -32769 give no value instead of
// wrapping round, which is distinct from the 0 that letters give.
INSTANTIATE_TEST_SUITE_P(Rules, RepetitionMultiplier,
                         testing::Values(MultiplierCase{"empty_is_one", "", 1}, MultiplierCase{"two", "2", 2},
                                         MultiplierCase{"two_and_a_half_is_two", "2.5", 2},
                                         MultiplierCase{"three_and_a_half_is_four", "3.5", 4},
                                         MultiplierCase{"letters_are_zero", "abc", 0},
                                         MultiplierCase{"leading_number", "3x", 3},
                                         MultiplierCase{"largest_count", "32767", 32767},
                                         MultiplierCase{"too_large", "32768", std::nullopt},
                                         MultiplierCase{"too_small", "-32769", std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PackageArgument, is_the_package_number_less_one)
{
    EXPECT_EQ(packageArgument(QStringLiteral("25")), QStringLiteral("24"));
    EXPECT_EQ(packageArgument(QStringLiteral("1")), QStringLiteral("0"));
}

} // namespace
