/*
 * Checks how rates are found for a membership type and a case band, and how they become the
 * ceilings of the computation grid. The fixture fills the type, rate and O.R. tables and then
 * connects the type list; source() builds a rate source over it with a small stand-alone band
 * lookup. A source must load a type before its rates are asked for, and it keeps state between
 * calls: the loaded type and the last case D rates. The case codes and names are checked at the
 * end without a database.
 */
#include "computation/core/earliestRates.h"

#include "platform/components/benefittypes.h"
#include "support/database.h"

#include <gtest/gtest.h>

#include <map>

namespace earliest_rates_test {

using namespace moneyRules;

Money m(qint64 pesos, qint64 centavos = 0)
{
    return Money{pesos * 100 + centavos};
}

// Three membership types: 1 and 2 with rate tables and O.R. lists, 3 without an O.R. list. Type 2 has a
// "D" row of its own that case D must not take; the 'D'/'1' row holds the case D rates.
class EarliestRates : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        const char *typeNames[] = {"Government", "Private", "Individually Paying"};
        for (int code = 1; code <= 3; ++code)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name) VALUES (?, ?)"),
                         QVariantList{code, QString::fromLatin1(typeNames[code - 1])});
        const struct
        {
            const char *category, *type;
            const char *roomBoard, *drugs, *others;
        } rates[] = {
            {"O", "1", "300.00", "2700.00", "1600.00"}, {"D", "1", "500.00", "16000.00", "12000.00"},
            {"O", "2", "100.00", "1500.00", "1000.00"}, {"I", "2", "150.00", "3000.00", "2000.00"},
            {"C", "2", "250.00", "9000.00", "6000.00"}, {"D", "2", "999.00", "99999.00", "99999.00"},
            {"O", "3", "120.00", "1200.00", "800.00"},
        };
        // The amounts are bound as text with two decimals, so they do not pass through a
        // floating-point value on the way in.
        for (const auto &r : rates)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedRates (Category, Type, RoomAndBoard, Drugs, Others) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         QVariantList{QString::fromLatin1(r.category), QString::fromLatin1(r.type),
                                      QString::fromLatin1(r.roomBoard), QString::fromLatin1(r.drugs),
                                      QString::fromLatin1(r.others)});
        // Type 3 gets no rows here, which is what makes its O.R. cell stay untouched later. The
        // values differ by case number, 1050.00 for case 1 up to 4050.00 for case 4, so an item
        // taken from the wrong case shows.
        for (const char *type : {"1", "2"})
            for (int c = 1; c <= 4; ++c)
                cn().Execute(
                    QStringLiteral("INSERT INTO Solvanta.tbMedTypeORCeiling (Type, CaseNo, Value) VALUES (?, ?, ?)"),
                    QVariantList{QString::fromLatin1(type), c, QString::number(c * 1000 + 50) + ".00"});
        // Connected after the inserts, so the rows are in place for whatever is read from here on.
        ASSERT_TRUE(types.Connect(cn()));
    }

    // Every call gives a source with no type loaded and no case D rates remembered, all of them
    // working on the one type list of the fixture.
    EarliestRateSource source()
    {
        // The O.R. bands by relative value for case numbers 1 and 4 only.
        return EarliestRateSource(types, cn(), [](const QString &ruv, const QString &caseNumber) {
            // The keys are compared exactly, so " 25 " is found only if the source trims it first.
            // A pair that is not listed gives an empty text, which the source turns into an
            // emptied O.R. cell; "1,200.00" has a separator so that its reading is tested too.
            static const std::map<std::pair<QString, QString>, QString> bands{
                {{QStringLiteral("25"), QStringLiteral("1")}, QStringLiteral("1,200.00")},
                {{QStringLiteral("25"), QStringLiteral("4")}, QStringLiteral("2100")},
            };
            const auto it = bands.find({ruv, caseNumber});
            return it == bands.end() ? QString() : it->second;
        });
    }

    BenefitTypes types;
};

TEST_P(EarliestRates, each_case_takes_its_own_table_and_case_d_the_one_row_of_every_type)
{
    EarliestRateSource s = source();
    // The blanks around the code are deliberate: the type must still be found.
    ASSERT_TRUE(s.load(QStringLiteral(" 2 ")));
    const struct
    {
        CaseBand band;
        Money roomBoard, drugs, others, orCeiling;
    } cases[] = {
        {CaseBand::A, m(100), m(1500), m(1000), m(1050)},
        {CaseBand::B, m(150), m(3000), m(2000), m(2050)},
        {CaseBand::C, m(250), m(9000), m(6000), m(3050)},
        // not type 2's own "D" row: the 'D'/'1' row, with the O.R. list of type 2
        {CaseBand::D, m(500), m(16000), m(12000), m(4050)},
    };
    for (const auto &c : cases) {
        const RateSet r = s.rates(c.band);
        EXPECT_EQ(r.roomAndBoardPerDay, c.roomBoard) << int(c.band);
        EXPECT_EQ(r.drugs, c.drugs) << int(c.band);
        EXPECT_EQ(r.others, c.others) << int(c.band);
        EXPECT_TRUE(r.hasOrRates);
        // The array is indexed by the numeric value of the band.
        EXPECT_EQ(r.orByBand[size_t(c.band)], c.orCeiling) << int(c.band);
    }
    // Case D is the last band of the loop, so its rates have already been read when caseD() is
    // asked.
    EXPECT_EQ(s.caseD(), (CaseDRates{m(500), m(16000), m(12000)}));
}

TEST_P(EarliestRates, an_unknown_type_answers_false_and_the_loaded_type_stays)
{
    EarliestRateSource s = source();
    ASSERT_TRUE(s.load(QStringLiteral("2")));
    for (const char *unknown : {"9", "0", "", "X"})
        EXPECT_FALSE(s.load(QString::fromLatin1(unknown))) << unknown;
    // 1500 is the ordinary drug rate of type 2; type 1 would give 2700. A failed load must
    // therefore neither clear nor replace the loaded type.
    EXPECT_EQ(s.rates(CaseBand::A).drugs, m(1500));
}

TEST_P(EarliestRates, without_the_case_d_row_the_last_case_d_rates_stay)
{
    EarliestRateSource fresh = source();
    EarliestRateSource used = source();
    ASSERT_TRUE(used.load(QStringLiteral("1")));
    // The result is dropped on purpose: the call makes this source read the case D rates while
    // their row still exists, so it must stay before the DELETE.
    used.rates(CaseBand::D);
    cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedRates WHERE Category = 'D' AND Type = '1'"));

    // Loaded only after the row is gone, so this source has no earlier case D rates to fall back
    // on and answers 0.00.
    ASSERT_TRUE(fresh.load(QStringLiteral("2")));
    EXPECT_EQ(fresh.rates(CaseBand::D).drugs, Money{}) << "a fresh opening starts at 0.00";
    EXPECT_EQ(used.rates(CaseBand::D).drugs, m(16000)) << "a later reading keeps what it read";
}

TEST_P(EarliestRates, the_ceilings_of_a_case_follow_the_relative_value_and_the_or_list)
{
    const auto write = [](Money a) { return CellChange::write(a); };
    const struct
    {
        const char *type;
        CaseBand band;
        int days;
        bool roomOnly;
        const char *ruv;
        // Indexed by grid row: 1 room and board, 2 drugs, 3 others, 4 O.R.; element 0 is a filler
        // and is not compared. Room and board is the daily rate times the days, for example 20 x
        // 100 = 2000, and 0 days write 0.00 rather than leaving the cell. An emptied cell and a
        // kept one are different results.
        std::array<CellChange, 5> expected;
    } cases[] = {
        // no relative value: the O.R. list's item of the case
        {"2", CaseBand::A, 20, false, "", {{{}, write(m(2000)), write(m(1500)), write(m(1000)), write(m(1050))}}},
        // a relative value in a band: its rate, group separators read
        {"2", CaseBand::A, 20, false, " 25 ", {{{}, write(m(2000)), write(m(1500)), write(m(1000)), write(m(1200))}}},
        // a relative value in no band of the case: the O.R. cell is emptied
        {"2", CaseBand::B, 2, false, "25", {{{}, write(m(300)), write(m(3000)), write(m(2000)), CellChange::empty()}}},
        // case D: the band of case number 4
        {"2", CaseBand::D, 1, false, "25", {{{}, write(m(500)), write(m(16000)), write(m(12000)), write(m(2100))}}},
        // a type without an O.R. list leaves the O.R. cell, relative value or not
        {"3", CaseBand::A, 3, false, "25", {{{}, write(m(360)), write(m(1200)), write(m(800)), CellChange::keep()}}},
        // days only: room and board alone
        {"2", CaseBand::A, 0, true, "25", {{{}, write(m(0)), {}, {}, {}}}},
        // no case: no ceiling
        {"2", CaseBand::None, 20, false, "", {}},
    };
    for (const auto &c : cases) {
        // A new source for each case, so no type or case D rates carry over from the one before.
        EarliestRateSource s = source();
        ASSERT_TRUE(s.load(QString::fromLatin1(c.type)));
        const auto got = s.ceilings(c.band, c.days, c.roomOnly, QString::fromLatin1(c.ruv));
        for (size_t row = 1; row <= 4; ++row)
            EXPECT_EQ(got[row], c.expected[row])
                << "type " << c.type << " case " << int(c.band) << " ruv '" << c.ruv << "' row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Db, EarliestRates, support::backends(), support::backendName);

// Code and band letter are not the same thing: band A has the code "O" and band B the code "I", so
// the text "A" names no case. The empty code and CaseBand::None map to each other, and blanks
// around a code are ignored.
TEST(EarliestCaseCodes, name_the_four_options_and_nothing_else)
{
    const struct
    {
        CaseBand band;
        const char *code, *name;
    } cases[] = {{CaseBand::None, "", ""},
                 {CaseBand::A, "O", "Ordinary Case"},
                 {CaseBand::B, "I", "Intensive Case"},
                 {CaseBand::C, "C", "Catastrophic Case"},
                 {CaseBand::D, "D", "Super Catastrophic Case"}};
    for (const auto &c : cases) {
        EXPECT_EQ(earliestCaseCode(c.band), QString::fromLatin1(c.code));
        EXPECT_EQ(earliestCaseName(c.band), QString::fromLatin1(c.name));
        EXPECT_EQ(earliestBandOfCode(QString::fromLatin1(c.code)), c.band);
    }
    EXPECT_EQ(earliestBandOfCode(QStringLiteral(" I ")), CaseBand::B);
    EXPECT_EQ(earliestBandOfCode(QStringLiteral("A")), CaseBand::None);
}

} // namespace earliest_rates_test
