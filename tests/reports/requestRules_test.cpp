/*
 * Pins the rules that turn request text and numbers into report values: description parts, month
 * bounds and captions, starting numbers, type and section codes. The tests share no state and use
 * no fixture. The last one also packs a company into a list item and reads it back.
 */
#include "reports/requests/requestRules.h"

#include <gtest/gtest.h>

namespace {

using namespace reports::requests;

// The dash goes to neither part, and later dashes stay in the caption.
TEST(RequestRules, split_a_description_at_its_first_dash)
{
    const struct
    {
        const char *in, *text, *caption;
    } cases[] = {
        {"What it shows-The name", "What it shows", "The name"},
        {"By date-posted-Payments", "By date", "posted-Payments"},
        {"0-0", "0", "0"},
        {"-Name only", "", "Name only"},
        {"0", "", ""}, // no row for the number: the frame keeps its own caption
    };
    for (const auto &c : cases) {
        const DescriptionParts p = splitDescription(QString::fromLatin1(c.in));
        EXPECT_EQ(p.text, QString::fromLatin1(c.text)) << c.in;
        EXPECT_EQ(p.caption, QString::fromLatin1(c.caption)) << c.in;
    }
}

TEST(RequestRules, month_bounds_and_the_logbook_caption)
{
    const struct
    {
        int year, month;
        const char *first, *last, *caption;
    } cases[] = {
        {2024, 2, "02/01/2024", "02/29/2024", " February 2024"},
        {2023, 2, "02/01/2023", "02/28/2023", " February 2023"},
        {2024, 12, "12/01/2024", "12/31/2024", " December 2024"},
        {2024, 4, "04/01/2024", "04/30/2024", " April 2024"},
    };
    for (const auto &c : cases) {
        // Months count from 1; February ends on the 29th in 2024 but the 28th in 2023.
        const auto [first, last] = monthBounds(c.year, c.month);
        EXPECT_EQ(periodText(first), QString::fromLatin1(c.first));
        EXPECT_EQ(periodText(last), QString::fromLatin1(c.last));
        EXPECT_EQ(logbookMonthCaption(last), QString::fromLatin1(c.caption));
    }
}

TEST(RequestRules, starting_numbers_codes_sections_and_company_items)
{
    EXPECT_EQ(startingNumber(QStringLiteral("15")), 15);
    // Bad input yields an empty optional, not zero, so callers must test it before use.
    for (const char *bad : {"", "0", "-3", "1a", " ", "3.5"})
        EXPECT_FALSE(startingNumber(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_EQ(memberTypeCode(2), 3);
    EXPECT_EQ(memberTypeText(2), QStringLiteral("3"));
    // The result need not equal the first argument: -1 with "INPATIENT" gives 0, and 1 with "ER/
    // HEMO" gives 2.
    EXPECT_EQ(patientTypeCode(-1, QStringLiteral("INPATIENT"), QString()), 0);
    EXPECT_EQ(patientTypeCode(1, QStringLiteral("ER/ HEMO"), QStringLiteral("ER/ HEMO")), 2);
    EXPECT_EQ(patientTypeCode(0, QStringLiteral("typed"), QStringLiteral("INPATIENT")), 0);
    EXPECT_EQ(sectionCode(QStringLiteral("A OR Main")), QStringLiteral("A"));
    EXPECT_EQ(sectionCode(QStringLiteral("12 Delivery")), QStringLiteral("12"));
    const QString item = companyItemText(QStringLiteral("ACME TRADING"), QStringLiteral("C-00042"));
    // Name and account take 12 + 7 characters; the other 91 are filler that companyItem must drop.
    EXPECT_EQ(item.size(), 110);
    EXPECT_EQ(companyItem(item).name, QStringLiteral("ACME TRADING"));
    EXPECT_EQ(companyItem(item).account, QStringLiteral("C-00042"));
}

} // namespace
