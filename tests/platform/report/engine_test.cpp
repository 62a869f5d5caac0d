/*
 * Drives opened reports through their parameter, formula, subreport and table objects, then checks
 * either the object itself or the text that dump makes of the whole report. Tests open their own
 * report, so a value or formula changed in one does not reach the next. Most need no database; the
 * log-on test at the end runs once for each backend, with a live connection.
 */
#include "reporttesting.h"

#include "platform/report/render.h"
#include "support/database.h"

#include <gtest/gtest.h>

namespace {

using reporttesting::open;

// With six parameters the valid positions are 1 to 6, so both 0 and 7 must throw. The call
// operator is a short form of Item.
TEST(ParameterFields, are_addressed_by_position_from_one_and_past_the_last_is_an_error)
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    report::ParameterFieldList &fields = r->ParameterFields();
    ASSERT_EQ(fields.Count(), 6);
    EXPECT_EQ(fields.Item(1).Name(), "HospitalName");
    EXPECT_EQ(fields(2).Name(), " idNum ");
    EXPECT_THROW(fields.Item(7), report::Error);
    EXPECT_THROW(fields.Item(0), report::Error);
}

// The parameter written " idNum " answers to IDNUM, but the whole name must match: IDNU yields a
// null pointer, not an exception.
TEST(ParameterFields, are_found_by_trimmed_upper_case_name)
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    ASSERT_NE(r->ParameterFields().find(QStringLiteral("IDNUM")), nullptr);
    EXPECT_EQ(r->ParameterFields().find(QStringLiteral("IDNU")), nullptr);
}

TEST(ParameterFields, refuse_a_value_that_does_not_suit_their_type)
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    // Held by reference so that the calls below change the report's own parameter.
    report::ReportParameter &amount = *r->ParameterFields().find(QStringLiteral("AMOUNT"));
    EXPECT_THROW(amount.SetValue(QStringLiteral("abc")), report::Error);
    // The comma is taken as a thousands separator, giving 1500.25.
    amount.SetValue(QStringLiteral("1,500.25"));
    EXPECT_DOUBLE_EQ(amount.value().toDouble(), 1500.25);
    // Unlike "abc", a null string is accepted for a number and leaves the parameter without a
    // value.
    amount.SetValue(QString());
    EXPECT_FALSE(amount.value().isValid());
}

TEST(ParameterFields, several_added_values_print_in_order_one_per_line_and_set_value_replaces_them)
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    report::ReportParameter &initials = r->ParameterFields().Item(4);
    initials.AddValue(QStringLiteral("JDC"));
    initials.AddValue(QStringLiteral("WARD"));
    // The dump writes the line break between two values as a backslash and an n, hence the doubled
    // backslash here.
    EXPECT_TRUE(report::dump(*r).contains(QStringLiteral("\"JDC\\nWARD\"")));
    initials.SetValue(QStringLiteral("ONLY"));
    EXPECT_EQ(initials.values().size(), 1);
}

TEST(ParameterFields, unset_print_their_default_or_nothing_and_never_ask)
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    const QString d = report::dump(*r);
    // Position, size and font precede the printed text. The first item shows a default, the second
    // an empty string for a parameter that has none.
    EXPECT_TRUE(d.contains(QStringLiteral("6000,2600 3000x300 [Arial 10] \"NONE\"")));
    EXPECT_TRUE(d.contains(QStringLiteral("3000,800 6000x300 [Arial 10] \"\"")));
}

TEST(ParameterFields, a_claim_form_of_195_fields_takes_values_by_position)
{
    QString text = QStringLiteral("band detail height=300\n");
    QString fields;
    for (int i = 1; i <= 195; ++i) {
        // Prepending reverses the declarations, so position i holds F(196 - i), and keeps them all
        // above the band line. The fields are appended after it, as items must follow a band; each
        // is 60 wide and starts at i * 60, so neighbours touch without overlapping.
        text.prepend(QStringLiteral("parameter F%1\n").arg(i));
        fields += QStringLiteral("  field %1 0 60 300 {?F%2}\n").arg(i * 60).arg(i);
    }
    report::Report r(report::parseDefinition(text + fields, QStringLiteral("Form.rpt")), nullptr);
    ASSERT_EQ(r.ParameterFields().Count(), 195);
    EXPECT_EQ(r.ParameterFields().Item(1).Name(), "F195"); // prepended: the file's own order counts
    r.ParameterFields().Item(195).AddValue(QStringLiteral("last"));
    // Position 109 is F87; declared without a type, it takes a boolean as readily as text.
    r.ParameterFields().Item(109).AddValue(true);
    EXPECT_EQ(r.ParameterFields().find(QStringLiteral("F1"))->value().toString(), "last");
    EXPECT_THROW(r.ParameterFields().Item(196), report::Error);
    EXPECT_TRUE(report::dump(r).contains(QStringLiteral("\"last\"")));
}

TEST(FormulaFields, a_changed_switch_shows_the_tracking_number)
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    // Set before the first dump, so that the missing label there is due to the formula's switch
    // and not to an empty parameter.
    r->ParameterFields().find(QStringLiteral("Tracking"))->SetValue(QStringLiteral("ABC123"));
    ASSERT_EQ(r->FormulaFields().Count(), 1);
    EXPECT_EQ(r->FormulaFields().Item(1).Name(), "{@Options}");
    EXPECT_FALSE(report::dump(*r).contains(QStringLiteral("TRACKING")));
    r->FormulaFields().Item(1).setText(QStringLiteral("BooleanVar ShowTrackingNumber:=true"));
    const QString d = report::dump(*r);
    EXPECT_TRUE(d.contains(QStringLiteral("TRACKING")));
    EXPECT_TRUE(d.contains(QStringLiteral("barcode 1000,4400 4000x600 code128 \"ABC123\"")));
}

TEST(FormulaFields, a_text_that_is_no_formula_is_refused_and_the_old_one_stays)
{
    auto r = open(QStringLiteral("FixedForm.rpt"));
    // The text is checked when it is set, not when the report is printed, and a refusal must leave
    // the formula usable.
    EXPECT_THROW(r->FormulaFields().Item(1).setText(QStringLiteral("BooleanVar :=")), report::Error);
    EXPECT_EQ(r->FormulaFields().Item(1).Text(), "BooleanVar ShowTrackingNumber:=false");
    EXPECT_THROW(r->FormulaFields().Item(2), report::Error);
}

TEST(Subreports, open_by_exact_name_as_one_object_and_an_unknown_name_is_an_error)
{
    auto r = open(QStringLiteral("TransmittalList.rpt"));
    auto a = r->OpenSubreport(QStringLiteral("ClaimCount"));
    // Both calls must yield the same object, so that values set through one are seen through the
    // other. Unlike parameter names, subreport names are matched by case.
    EXPECT_EQ(a, r->OpenSubreport(QStringLiteral("ClaimCount")));
    EXPECT_EQ(a->ParameterFields().Count(), 1);
    EXPECT_THROW(r->OpenSubreport(QStringLiteral("claimcount")), report::Error);
}

TEST(OpenReport, a_missing_file_is_an_error)
{
    EXPECT_THROW(open(QStringLiteral("NoSuchReport.rpt")), report::Error);
    EXPECT_THROW(open(QStringLiteral("Malformed.rpt")), report::DefinitionError);
}

TEST(Tables, location_names_the_database_the_queries_read)
{
    auto r = open(QStringLiteral("Relocated.rpt"));
    report::ReportTable &bill = r->Database().Item(2);
    EXPECT_EQ(bill.Location(), "billing.dbo.tbBillDailyBill");
    // The location stays as written, while the qualified name takes the known spelling of the
    // database and drops the dbo part.
    EXPECT_EQ(bill.qualifiedName(), "Billing.tbBillDailyBill");
    bill.setLocation(QStringLiteral("REPORTS.dbo.tbBillDailyBill"));
    EXPECT_EQ(bill.qualifiedName(), "REPORTS.tbBillDailyBill");
    // Setting a location does not throw, even without a database part or with an unknown database;
    // the error comes when the qualified name is asked for.
    bill.setLocation(QStringLiteral("tbBillDailyBill"));
    EXPECT_THROW(bill.qualifiedName(), report::Error);
    bill.setLocation(QStringLiteral("Payroll.dbo.tbBillDailyBill"));
    EXPECT_THROW(bill.qualifiedName(), report::Error);
}

TEST(Tables, log_on_needs_an_open_connection)
{
    auto r = open(QStringLiteral("Relocated.rpt"));
    EXPECT_THROW(
        r->Database().Item(1).SetLogOnInfo(QStringLiteral("srv"), QStringLiteral("Solvanta"), QStringLiteral("rpt")),
        report::Error);
}

// A suite of its own, because GoogleTest does not allow tests of different fixture classes under
// one suite name, and Tables is already used by plain tests.
class TablesOnDatabase : public support::DatabaseTest
{
};

TEST_P(TablesOnDatabase, log_on_is_accepted_for_a_database_the_connection_reaches_only)
{
    // Opened with the fixture's connection, which the log-on requires.
    auto r = open(QStringLiteral("Relocated.rpt"), &cn());
    report::ReportTable &t = r->Database().Item(1);
    t.SetLogOnInfo(QStringLiteral("srv"), QStringLiteral("BILLING"), QStringLiteral("rptuser"),
                   QStringLiteral("secret"));
    // The database name is kept in the caller's spelling.
    EXPECT_EQ(t.logOnDatabase(), "BILLING");
    EXPECT_EQ(t.logOnUser(), "rptuser");
    EXPECT_THROW(t.SetLogOnInfo(QStringLiteral("srv"), QStringLiteral("Payroll"), QStringLiteral("rptuser")),
                 report::Error);
}

// Without this the parameterized test above would have no backend to run on.
INSTANTIATE_TEST_SUITE_P(Db, TablesOnDatabase, support::backends(), support::backendName);

} // namespace
