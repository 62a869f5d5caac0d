/*
 * Checks the rules that turn a list's filters into a request: which source is asked, under which
 * procedure name and with which arguments. A table of cases is run through one parameterised test,
 * which applies each case's changes to fresh Filters and compares the whole result. Plain tests
 * then cover the option codes used in those arguments, the grid header texts and the column that
 * holds the number in each list. No window or database is involved.
 */
#include "mainwindow/listRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace listRules;

// One row of the table: set changes the default filters, and source, procedure and args are the
// expected outcome. The name becomes part of the test's name, so it must be unique and use only
// letters, digits and underscores.
struct RequestCase
{
    const char *name;
    int tab;
    std::function<void(Filters &)> set;
    Source source;
    const char *procedure;
    QVariantList args;
};

class ListRequests : public testing::TestWithParam<RequestCase>
{
};

TEST_P(ListRequests, ask_the_source_of_the_tab_with_the_filters_as_arguments)
{
    const RequestCase &c = GetParam();
    // Each case starts from the defaults, so it sets only what differs. On list 1 a bare name
    // gives the codes 1 and 1, the defaults for registration and sex.
    Filters f;
    c.set(f);
    const Request r = listRequest(c.tab, f);
    EXPECT_EQ(r.source, c.source);
    EXPECT_EQ(r.procedure, QString::fromLatin1(c.procedure));
    EXPECT_EQ(r.args, c.args);
}

const QString ALL = QStringLiteral("ALL");

// Search text decides more than the filter. On list 1 the digits "123" become "123B", while "CRUZ"
// passes as typed. On lists 3 and 4 a number picks the procedure ending in ByID and a name the
// other one; " 2001" counts as a number although its leading blank is kept in the argument.
INSTANTIATE_TEST_SUITE_P(
    Rules, ListRequests,
    testing::Values(
        RequestCase{"list_b_sends_the_text_as_typed",
                    0,
                    [](Filters &f) { f.search[0] = QStringLiteral(" SANTOS"); },
                    Source::ConfinedPatientList,
                    "",
                    {QStringLiteral(" SANTOS")}},
        RequestCase{"list_f_digits_ask_for_the_visit_number",
                    1,
                    [](Filters &f) { f.search[1] = QStringLiteral("123"); },
                    Source::OutPatientList,
                    "",
                    {QStringLiteral("123B"), 1, 1}},
        RequestCase{"list_f_name_passes_unchanged",
                    1,
                    [](Filters &f) { f.search[1] = QStringLiteral("CRUZ"); },
                    Source::OutPatientList,
                    "",
                    {QStringLiteral("CRUZ"), 1, 1}},
        RequestCase{"list_f_past_and_female",
                    1,
                    [](Filters &f) {
                        // The options are separate flags, so choosing one does not clear its
                        // neighbours and the case must do both. Past gives registration 2 and
                        // female gives sex 3.
                        f.optPast = true;
                        f.optCurrent = false;
                        f.optAll[0] = false;
                        f.optFemale[0] = true;
                    },
                    Source::OutPatientList,
                    "",
                    {QString(), 2, 3}},
        RequestCase{"list_f_no_registration_chosen",
                    1,
                    [](Filters &f) {
                        f.optCurrent = false;
                        f.optAll[0] = false;
                    },
                    Source::OutPatientList,
                    "",
                    {QString(), 0, 0}},
        RequestCase{"list_i_male",
                    2,
                    [](Filters &f) {
                        // Sex options are indexed one below the tab: list 2 reads index 1 and list
                        // 3 reads index 2. This list sends no registration code, only the text and
                        // 2 for male.
                        f.search[2] = QStringLiteral("REYES");
                        f.optAll[1] = false;
                        f.optMale[1] = true;
                    },
                    Source::DischargedPatientList,
                    "",
                    {QStringLiteral("REYES"), 2}},
        RequestCase{"list_n_name",
                    3,
                    [](Filters &f) { f.search[3] = QStringLiteral("CRUZ"); },
                    Source::Procedure,
                    "Medic_PatientComputedInOutList",
                    {QStringLiteral("CRUZ"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}},
        RequestCase{"list_n_number_after_a_blank_keeps_the_blank",
                    3,
                    [](Filters &f) {
                        // In order after the text: female gives "3", the second in/out option
                        // gives "2" and the unticked recent box gives "0". By default all three
                        // are "1".
                        f.search[3] = QStringLiteral(" 2001");
                        f.optInOut = {false, true};
                        f.chkRecent = false;
                        f.optAll[2] = false;
                        f.optFemale[2] = true;
                    },
                    Source::Procedure,
                    "Medic_PatientComputedListInOutByID",
                    {QStringLiteral(" 2001"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("0")}},
        RequestCase{"list_r_all_types",
                    4,
                    [](Filters &f) { f.search[4] = QStringLiteral("CRUZ"); },
                    Source::Procedure,
                    "Medic_PatientPostedIPList",
                    {QStringLiteral("CRUZ"), 1, QString(), QStringLiteral("1"), 0}},
        RequestCase{"list_r_second_membership_type",
                    4,
                    [](Filters &f) {
                        // A single type sends 2 and then its index as text, here "2" for GSIS,
                        // where ALL sends 1 and no type, even with blanks around it. The third
                        // patient option gives "3" and the payments box gives 1.
                        f.search[4] = QStringLiteral("9");
                        f.typeText = QStringLiteral("GSIS");
                        f.typeIndex = 2;
                        f.optPT = {false, false, true};
                        f.chkWithPayments = true;
                    },
                    Source::Procedure,
                    "Medic_PatientPostedListIPByID",
                    {QStringLiteral("9"), 2, QStringLiteral("2"), QStringLiteral("3"), 1}},
        RequestCase{"list_r_all_with_blanks_is_all",
                    4,
                    [](Filters &f) { f.typeText = QStringLiteral(" ALL "); },
                    Source::Procedure,
                    "Medic_PatientPostedIPList",
                    {QString(), 1, QString(), QStringLiteral("1"), 0}},
        RequestCase{"list_r_out_patients",
                    4,
                    [](Filters &f) {
                        f.optPT = {false, true, false};
                    },
                    Source::Procedure,
                    "Medic_PatientPostedIPList",
                    {QString(), 1, QString(), QStringLiteral("2"), 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FilterCodes, follow_the_first_chosen_option_in_rule_order)
{
    // The arguments run from the highest code down and the first true one wins, so past and
    // current together give 2. With nothing chosen each function gives 0.
    EXPECT_EQ(registrationCode(true, true), 2);
    EXPECT_EQ(registrationCode(false, true), 1);
    EXPECT_EQ(registrationCode(false, false), 0);
    EXPECT_EQ(sexCode(true, false, false), 3);
    EXPECT_EQ(sexCode(false, true, false), 2);
    EXPECT_EQ(sexCode(false, false, true), 1);
    EXPECT_EQ(sexCode(false, false, false), 0);
    EXPECT_EQ(computedTypeCode(true, false), 2);
    EXPECT_EQ(computedTypeCode(false, true), 1);
    EXPECT_EQ(computedTypeCode(false, false), 0);
    EXPECT_EQ(postedTypeCode(true, false, false), 3);
    EXPECT_EQ(postedTypeCode(false, true, false), 2);
    EXPECT_EQ(postedTypeCode(false, false, true), 1);
    EXPECT_EQ(postedTypeCode(false, false, false), 0);
}

TEST(HeaderFormats, pad_each_caption_to_its_field)
{
    const QString b = headerFormat('B');
    const QStringList parts = b.split(QLatin1Char('|'));
    // The count is asserted first because at() needs a valid index.
    ASSERT_EQ(parts.size(), 5);
    // The 64 characters include the leading "<", so 63 are left for the caption and its padding;
    // the last column likewise has one mark and 11 characters.
    EXPECT_EQ(parts.at(0), QStringLiteral("<Patient Name").leftJustified(64, QLatin1Char(' ')));
    EXPECT_EQ(parts.at(4).size(), 1 + 11);
    EXPECT_EQ(headerFormat('R').split(QLatin1Char('|')).size(), 7);
    EXPECT_NE(headerFormat('R'), headerFormat('R', true));
    // The flag swaps the caption in the seventh column; the new one is padded to the same 12
    // characters, mark included.
    EXPECT_EQ(headerFormat('R', true).split(QLatin1Char('|')).at(6), QStringLiteral("<Refiled    "));
}

TEST(ConfinementColumns, are_where_each_list_keeps_the_number)
{
    EXPECT_EQ(confinementColumn(0), 4);
    EXPECT_EQ(confinementColumn(1), 1);
    EXPECT_EQ(confinementColumn(2), 3);
    EXPECT_EQ(confinementColumn(3), 1);
    EXPECT_EQ(confinementColumn(4), 4);
    // List 2 reads column 1 here but keeps the confinement number in column 3, so the two
    // functions are not interchangeable.
    EXPECT_EQ(readColumn(2), 1);
}

} // namespace
