/*
 * Checks how report definitions are read, from faulty text and from sound files. A table of
 * malformed texts goes through one parameterized test, which parses each from memory and compares
 * the file, line and message carried by the error. The later tests read fixture files from disk
 * and look at the resulting parameters, tables, binds and subreports, or expect a refusal when the
 * file is missing or holds binary bytes.
 */
#include "reporttesting.h"

#include "platform/report/definition.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct MalformedCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // characters GoogleTest accepts there.
    const char *name;
    const char *text;
    int line;
    const char *what; // a part of the message
};

class MalformedDefinition : public testing::TestWithParam<MalformedCase>
{
};

TEST_P(MalformedDefinition, names_the_file_the_line_and_what_is_wrong)
{
    const MalformedCase &c = GetParam();
    try {
        // The text comes from memory; the second argument is the name the error must give back as
        // its file.
        report::parseDefinition(QString::fromUtf8(c.text), QStringLiteral("Bad.rpt"));
        // Reached only when parsing throws nothing. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "the definition was accepted";
    } catch (const report::DefinitionError &e) {
        EXPECT_EQ(e.file(), "Bad.rpt");
        EXPECT_EQ(e.line(), c.line) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.what))) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Bad.rpt:%1: ").arg(c.line)));
    }
}

// A new malformed text needs only a new row here. In the margins row the first and third values
// add up to 500 + 500 = 1000, the whole page size, which leaves nothing to print on.
INSTANTIATE_TEST_SUITE_P(
    Parser, MalformedDefinition,
    testing::Values(
        MalformedCase{"unknown_statement", "report X\nbogus 1 2\n", 2, "unknown statement \"bogus\""},
        MalformedCase{"height_not_a_number", "band detail height=tall\n", 1, "height must be a whole number"},
        MalformedCase{"item_before_any_band", "text 0 0 10 10 \"A\"\n", 1, "must follow a band line"},
        MalformedCase{"item_missing_a_coordinate", "band detail height=10\n  field 0 0 10 {?A}\n", 2,
                      "x y width height"},
        MalformedCase{"unclosed_quote", "report \"Open\n", 1, "no closing quote"},
        MalformedCase{"unknown_parameter_reference", "parameter A\nband detail height=10\nfield 0 0 1 1 {?B}\n", 3,
                      "{?B} names no parameter"},
        MalformedCase{"bad_formula_text", "formula {@F} \"if 1 then\"\n", 1, "formula {@F}"},
        MalformedCase{"formula_without_braces", "formula Options \"true\"\n", 1, "{@Name}"},
        MalformedCase{"query_names_undeclared_table", "sql SELECT * FROM {tbNone}\n", 1, "{tbNone}"},
        MalformedCase{"bind_to_undeclared_parameter",
                      "table t location=Solvanta.dbo.t\nsql SELECT * FROM {t} WHERE a = :a\nbind :a NOPE\n", 2,
                      "NOPE, which is not declared"},
        MalformedCase{"group_band_without_group", "band groupHeader1 height=100\n", 1, "needs a group line"},
        MalformedCase{"band_given_twice", "band detail height=1\nband detail height=2\n", 2, "given twice"},
        MalformedCase{"total_in_a_detail_band", "parameter A\nband detail height=1\nfield 0 0 1 1 {?A} total=sum\n", 3,
                      "footer band"},
        MalformedCase{"unknown_option", "band detail height=1\ntext 0 0 1 1 \"A\" colour=red\n", 2, "colour"},
        MalformedCase{"unknown_page_size", "page size=tabloid\n", 1, "tabloid"},
        MalformedCase{"margins_fill_the_page", "page width=1000 height=1000 margins=500,0,500,0\n", 1, "no room"},
        MalformedCase{"subreport_not_closed", "subreport \"S\"\nband detail height=1\n", 1, "not closed"},
        MalformedCase{"end_without_subreport", "end\n", 1, "without a subreport"},
        MalformedCase{"placed_subreport_not_defined", "band detail height=1\nsubreport 0 0 1 1 \"S\"\n", 2,
                      "no subreport \"S\""},
        MalformedCase{"unknown_parameter_type", "parameter A type=money\n", 1, "money"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Definition, reads_parameters_in_order_with_their_names_as_written)
{
    const auto def = report::readDefinition(reporttesting::fixture(QStringLiteral("FixedForm.rpt")));
    // ASSERT rather than EXPECT, since indexing a shorter list below would be undefined.
    ASSERT_EQ(def->parameters.size(), 6u);
    EXPECT_EQ(def->parameters[0].name, "HospitalName");
    // The surrounding blanks belong to the stored name; ignoring them is left to the lookup by
    // name.
    EXPECT_EQ(def->parameters[1].name, " idNum ");
    EXPECT_EQ(def->parameters[2].type, report::ValueType::Number);
    EXPECT_EQ(def->formulas.at(0).name, "{@Options}");
    EXPECT_EQ(def->page.width, 12240);
    EXPECT_EQ(def->detail.items.size(), 13u);
}

TEST(Definition, keeps_subreports_tables_and_query_binds)
{
    const auto def = report::readDefinition(reporttesting::fixture(QStringLiteral("TransmittalList.rpt")));
    ASSERT_EQ(def->tables.size(), 1u);
    EXPECT_EQ(def->tables[0].location, "Solvanta.dbo.tbRptClaims");
    ASSERT_EQ(def->query.binds.size(), 2u);
    EXPECT_EQ(def->query.binds[0].first, ":start");
    EXPECT_TRUE(def->query.sql.contains(QStringLiteral(":start")));
    // Stops the test here if the lookup finds nothing, because the next line dereferences its
    // result.
    ASSERT_TRUE(def->subreport(QStringLiteral("ClaimCount")));
    EXPECT_EQ(def->subreport(QStringLiteral("ClaimCount"))->parameters.size(), 1u);
    ASSERT_EQ(def->groups.size(), 1u);
    EXPECT_TRUE(def->groups[0].footer.present);
}

TEST(Definition, a_missing_file_is_an_error_naming_it)
{
    try {
        report::readDefinition(QStringLiteral("/nonexistent/Nothing.rpt"));
        FAIL();
    } catch (const report::Error &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("/nonexistent/Nothing.rpt")));
    }
}

TEST(Definition, a_file_that_is_not_text_is_refused)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Binary.rpt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the text holds a zero byte, at which a plain C string would end:
    // 7 characters of "report ", 4 binary bytes and the closing zero make 12.
    f.write(QByteArray("report \xff\xfe\x00\x01", 12));
    // Closing flushes the buffered bytes, so the reader finds the whole content on disk.
    f.close();
    EXPECT_THROW(report::readDefinition(f.fileName()), report::DefinitionError);
}

} // namespace
