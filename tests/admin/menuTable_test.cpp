/*
 * Checks the table that maps menu numbers 1 to 225 to entries of the main and report windows. Some
 * tests walk admin::menuNumbers() and gather rows by window, flag, guard or start state; others
 * look up one number as text through admin::menuEntry(), which answers null when the number has no
 * entry. The totals tie together: 58 main rows, 163 report rows and 4 numbers without an entry
 * make 225. Adding or retargeting a row therefore means changing several expectations together.
 */
#include "admin/menuTable.h"

#include <gtest/gtest.h>

#include <QSet>

#include <map>

namespace {

using admin::MenuWindow;
using admin::RightFlag;
using admin::StartState;

// Counts rows, so two numbers that name the same entry count twice; entries() counts them once.
int countRows(MenuWindow window)
{
    int n = 0;
    for (const admin::MenuNumber &row : admin::menuNumbers())
        n += row.window == window;
    return n;
}

// The set drops repeated names, which is how a shared entry shows up as a difference from
// countRows().
QSet<QString> entries(MenuWindow window)
{
    QSet<QString> names;
    for (const admin::MenuNumber &row : admin::menuNumbers())
        if (row.window == window)
            names.insert(row.entryName());
    return names;
}

TEST(MenuTable, holds_225_numbers_in_order)
{
    ASSERT_EQ(admin::menuNumbers().size(), 225u);
    // Numbers must run from 1 without gaps or repeats, so number n sits at index n - 1. The direct
    // indexing in numbers_without_an_entry_address_nothing relies on this.
    int expected = 1;
    for (const admin::MenuNumber &row : admin::menuNumbers())
        EXPECT_EQ(row.number, expected++);
}

TEST(MenuTable, addresses_58_main_window_and_162_report_window_entries)
{
    EXPECT_EQ(entries(MenuWindow::Main).size(), 58);
    EXPECT_EQ(entries(MenuWindow::Report).size(), 162);
    EXPECT_EQ(countRows(MenuWindow::Main), 58);
    EXPECT_EQ(countRows(MenuWindow::Report), 163); // 212 and 214 share an entry
}

TEST(MenuTable, numbers_without_an_entry_address_nothing)
{
    for (const char *number : {"129", "136", "211", "223"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(admin::menuEntry(QString::fromLatin1(number)), nullptr);
        // The row itself still exists and keeps its place in the sequence, for example 129 at
        // index 128; only its window is None.
        EXPECT_EQ(admin::menuNumbers()[size_t(QString::fromLatin1(number).toInt() - 1)].window, MenuWindow::None);
    }
}

TEST(MenuTable, only_the_exact_text_of_a_number_matches)
{
    // A numeric conversion would read "07", " 7" and "+7" as 7, so these cases hold the look-up to
    // comparing text. "0" and "226" lie just outside the range.
    for (const char *text : {"0", "226", "07", "7 ", " 7", "+7", "7.0", "", "abc"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(admin::menuEntry(QString::fromLatin1(text)), nullptr);
    }
    // Proves that the refusals above come from the spelling and not from number 7 being absent.
    ASSERT_NE(admin::menuEntry(QStringLiteral("7")), nullptr);
    EXPECT_EQ(admin::menuEntry(QStringLiteral("7"))->entryName(), QStringLiteral("mnuF1Cancellation"));
}

TEST(MenuTable, numbers_212_and_214_name_one_entry)
{
    const admin::MenuNumber *a = admin::menuEntry(QStringLiteral("212"));
    const admin::MenuNumber *b = admin::menuEntry(QStringLiteral("214"));
    // Stops here if either look-up fails, because the lines below dereference both pointers.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->entryName(), QStringLiteral("mnuPaymentAPVPosted"));
    EXPECT_EQ(b->entryName(), a->entryName());
    EXPECT_EQ(a->window, MenuWindow::Report);
    EXPECT_EQ(b->window, MenuWindow::Report);
}

TEST(MenuTable, mnuReports_exists_in_both_windows)
{
    // The entry name alone does not identify a menu entry: numbers 20 and 188 differ in window and
    // caption.
    EXPECT_EQ(admin::menuEntry(QStringLiteral("20"))->window, MenuWindow::Main);
    EXPECT_EQ(admin::menuEntry(QStringLiteral("20"))->captionText(), QStringLiteral("&Reports"));
    EXPECT_EQ(admin::menuEntry(QStringLiteral("188"))->window, MenuWindow::Report);
    EXPECT_EQ(admin::menuEntry(QStringLiteral("188"))->captionText(), QStringLiteral("Reports"));
}

TEST(MenuTable, ten_numbers_carry_the_right_flags)
{
    const std::map<int, RightFlag> expected{
        {1, RightFlag::DataEntry},     {4, RightFlag::AutomaticComputation},
        {6, RightFlag::Form1Entry},    {9, RightFlag::ReceivedTagging},
        {13, RightFlag::PaymentEntry}, {19, RightFlag::UnderpaymentReason},
        {22, RightFlag::SOA},          {25, RightFlag::Form3And4},
        {28, RightFlag::ClaimFormII},  {37, RightFlag::TransmittalReport},
    };
    // Holds each flagged row, so a flag on an unexpected number fails the comparison just as a
    // missing one does.
    std::map<int, RightFlag> found;
    for (const admin::MenuNumber &row : admin::menuNumbers())
        if (row.flag != RightFlag::None)
            found.emplace(row.number, row.flag);
    EXPECT_EQ(found, expected);
    // The reverse look-up must agree with the table, for example DataEntry gives 1 and
    // TransmittalReport gives 37.
    for (const auto &[number, flag] : expected)
        EXPECT_EQ(admin::rightFlagNumber(flag), number);
}

TEST(MenuTable, twenty_two_numbers_have_visibility_guards_of_their_own_window)
{
    std::map<int, QString> guards;
    for (const admin::MenuNumber &row : admin::menuNumbers()) {
        if (!row.guard1)
            continue;
        // Both guards are joined with a plus sign in table order, so swapping guard1 and guard2
        // changes the text compared below, as in "mnuRS+mnuMedicPaymentByPxCompany" for 78.
        QString text = QString::fromLatin1(row.guard1);
        if (row.guard2)
            text += QLatin1Char('+') + QString::fromLatin1(row.guard2);
        guards.emplace(row.number, text);
        for (const char *g : {row.guard1, row.guard2}) {
            if (g) {
                // A guard has to name an entry of the row's own window; a name found only in the
                // other window fails.
                EXPECT_TRUE(entries(row.window).contains(QString::fromLatin1(g))) << row.number << " " << g;
            }
        }
    }
    EXPECT_EQ(guards.size(), 22u);
    EXPECT_EQ(guards.at(65), QStringLiteral("mnuPossibleMed"));
    EXPECT_EQ(guards.at(78), QStringLiteral("mnuRS+mnuMedicPaymentByPxCompany"));
    EXPECT_EQ(guards.at(82), QStringLiteral("mnuMedicPaymentByPx+mnuMedicPaymentByPxAll"));
    EXPECT_EQ(guards.at(102), QStringLiteral("mnuAgingReport+mnuARTrasmittalDate"));
    EXPECT_EQ(guards.at(147), QStringLiteral("mnuPatientLedger"));
}

TEST(MenuTable, start_states_of_the_special_entries)
{
    std::map<StartState, int> counts;
    // Numbers without an entry are left out, so whatever start state their rows hold cannot affect
    // the counts.
    for (const admin::MenuNumber &row : admin::menuNumbers())
        if (row.hasEntry())
            ++counts[row.start];
    EXPECT_EQ(counts[StartState::DisabledBothPasses], 3);
    EXPECT_EQ(counts[StartState::Untouched], 2);
    EXPECT_EQ(admin::menuEntry(QStringLiteral("22"))->start, StartState::Untouched);  // SOA Complete
    EXPECT_EQ(admin::menuEntry(QStringLiteral("123"))->start, StartState::Untouched); // Op&tions
    // These three are all the DisabledBothPasses entries, as the count of 3 above shows; likewise
    // 22 and 123 are the two Untouched ones.
    for (const char *n : {"18", "124", "221"})
        EXPECT_EQ(admin::menuEntry(QString::fromLatin1(n))->start, StartState::DisabledBothPasses) << n;
    EXPECT_EQ(admin::menuEntry(QStringLiteral("175"))->start, StartState::Disabled);
    EXPECT_EQ(admin::menuEntry(QStringLiteral("205"))->start, StartState::HiddenDisabled);
}

} // namespace
