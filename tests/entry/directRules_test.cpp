/*
 * Pins the direct-filing rules that need no database: how transaction dates are joined into text,
 * which layout number the print options give, what each waiver option stands for, and how a typed
 * amount is read. Each test runs a table of inputs and expected results through free functions of
 * the entry namespace, so cases share nothing but the constant dates below.
 */
#include "entry/directRules.h"

#include <gtest/gtest.h>

namespace {

const QDate March1(2010, 3, 1), March8(2010, 3, 8), March15(2010, 3, 15), March22(2010, 3, 22);

TEST(DirectRules, transaction_dates_read_as_one_text)
{
    // The year is printed once, after the last date, and "&" stands before that date. Dates from
    // two years follow the same rule, so 12/28/2009 shows no year of its own.
    const struct
    {
        QList<QDate> dates;
        const char *text;
    } cases[] = {
        {{}, ""},
        {{March1}, "03/01/2010"},
        {{March1, March8}, "03/01 & 03/08/2010"},
        {{March1, March8, March15}, "03/01, 03/08 & 03/15/2010"},
        {{March1, March8, March15, March22}, "03/01, 03/08, 03/15 & 03/22/2010"},
        {{March8, March8}, "03/08 & 03/08/2010"}, // a date added twice stays twice
        {{QDate(2009, 12, 28), QDate(2010, 1, 4)}, "12/28 & 01/04/2010"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entry::transactionDatesText(c.dates), QString::fromLatin1(c.text)) << c.text;
}

TEST(DirectRules, print_options_choose_the_claim_form_layout)
{
    // The expected kinds start at 3; preprinted adds 1 and TB-DOTS adds 4, so both together give 3
    // + 1 + 4 = 8.
    const struct
    {
        bool preprinted, tbDots;
        int kind;
    } cases[] = {{false, false, 3}, {true, false, 4}, {false, true, 7}, {true, true, 8}};
    for (const auto &c : cases) {
        const entry::Form2Layout layout = entry::form2Layout(c.preprinted, c.tbDots);
        EXPECT_EQ(layout.kind, c.kind);
        EXPECT_EQ(layout.preprinted, c.preprinted) << c.kind;
    }
}

TEST(DirectRules, each_waiver_kind_has_its_code_variant_fields_and_date)
{
    const struct
    {
        int option;
        const char *code;
        int variant;
        bool dates, exams;
        const char *transDate;
    } cases[] = {
        {0, "CO", 1, false, false, "03/01/2010 - 03/15/2010"},
        {1, "CH", 2, true, false, "03/08 & 03/22/2010"},
        {2, "CA", 3, true, false, "03/08 & 03/22/2010"},
        {3, "OPD", 4, true, true, "03/08 & 03/22/2010"},
    };
    for (const auto &c : cases) {
        const entry::WaiverKind kind = entry::waiverKind(c.option);
        EXPECT_EQ(kind.code, QString::fromLatin1(c.code));
        EXPECT_EQ(kind.variant, c.variant);
        EXPECT_EQ(entry::waiverShowsDates(c.option), c.dates) << c.code;
        EXPECT_EQ(entry::waiverShowsExaminations(c.option), c.exams) << c.code;
        // A confinement waiver names the stay even when dates are listed.
        EXPECT_EQ(entry::waiverTransDate(c.option, March1, March15, {March8, March22}),
                  QString::fromLatin1(c.transDate));
    }
    // With no dates listed, option 1 gives an empty text rather than falling back to the stay.
    EXPECT_EQ(entry::waiverTransDate(1, March1, March15, {}), QString());
}

TEST(DirectRules, the_waiver_amount_reads_its_leading_number)
{
    // Text without a leading number, such as "" or ".", reads as 0, and whatever follows the
    // number is ignored.
    const struct
    {
        const char *text;
        double amount;
    } cases[] = {{"", 0}, {".", 0}, {"1500", 1500}, {"1500.75", 1500.75}, {".5", 0.5}, {"12 pesos", 12}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(entry::waiverAmount(QString::fromLatin1(c.text)), c.amount) << c.text;
}

} // namespace
