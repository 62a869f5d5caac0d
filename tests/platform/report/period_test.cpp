/*
 * Checks how date parameters bind to a query, on the test database backends, and that a page
 * renders to a PNG of the right size. The period test fills a small table, parses a definition
 * written in place and counts the detail rows as the parameters change. The other two need no such
 * table: one wants a bad bind offset refused, the other samples pixels for ink.
 */
#include "reporttesting.h"

#include "platform/report/render.h"
#include "support/database.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A period whose end binds one day later counts the whole last day, and an empty end
// leaves the period open.
class PeriodBinds : public support::DatabaseTest
{};

int rowsOf(report::Report &r)
{
    int rows = 0;
    // Only the second callback matters here: it runs once per detail row, so rows is the count
    // under the parameter values set at this moment.
    report::visitDetailRows(r, [](const auto &) {}, [&rows](const QVariantList &) { ++rows; });
    return rows;
}

TEST_P(PeriodBinds, the_last_day_counts_whole_and_an_empty_end_is_open)
{
    cn().Execute(QStringLiteral("CREATE TABLE tbPeriodRows (IDNum TEXT, DcrDate TIMESTAMP)"));
    for (const char *when : {"2024-01-31 08:00:00", "2024-01-31 23:30:00", "2024-02-01 00:00:00"})
        cn().Execute(QStringLiteral("INSERT INTO tbPeriodRows (IDNum, DcrDate) VALUES ('X', ?)"),
                     QVariantList{QString::fromLatin1(when)});
    // The end 01/31/2024 binds as 02/01/2024, and the strict < keeps 23:30 on the 31st while
    // leaving out midnight of the 1st: two rows.
    auto def = report::parseDefinition(QStringLiteral(R"(
report "Period"
parameter @STARTDATE type=date
parameter @ENDDATE type=date
table t location=Solvanta.dbo.tbPeriodRows
sql SELECT IDNum FROM {t} WHERE (:s1 IS NULL OR DcrDate >= :s2) AND (:u1 IS NULL OR DcrDate < :u2)
bind :s1 @STARTDATE
bind :s2 @STARTDATE
bind :u1 @ENDDATE +1
bind :u2 @ENDDATE +1
band detail height=300
  field 0 0 2000 300 {IDNum}
)"),
                                         QStringLiteral("Period.rpt"));
    report::Report r(def, &cn());
    r.ParameterFields().find(QStringLiteral("@STARTDATE"))->SetValue(QStringLiteral("01/31/2024"));
    r.ParameterFields().find(QStringLiteral("@ENDDATE"))->SetValue(QStringLiteral("01/31/2024"));
    EXPECT_EQ(rowsOf(r), 2);
    // An empty text clears the value, :u1 binds as Null and the upper limit falls away, so all
    // three rows count.
    r.ParameterFields().find(QStringLiteral("@ENDDATE"))->SetValue(QString());
    EXPECT_EQ(rowsOf(r), 3);
    EXPECT_THROW(r.ParameterFields().find(QStringLiteral("@ENDDATE"))->SetValue(QStringLiteral("someday")),
                 report::Error);
}

INSTANTIATE_TEST_SUITE_P(Db, PeriodBinds, support::backends(), support::backendName);

TEST(PeriodBindsDefinition, refuses_an_offset_that_is_no_number_of_days)
{
    EXPECT_THROW(report::parseDefinition(QStringLiteral("parameter D type=date\nsql SELECT 1\nbind :d D tomorrow\n"),
                                         QStringLiteral("Bad.rpt")),
                 report::DefinitionError);
}

TEST(FirstPageImage, is_the_page_at_150_dpi_with_ink_on_it)
{
    auto r = reporttesting::open(QStringLiteral("FixedForm.rpt"));
    r->setSummaryText1(QStringLiteral("ST. LUKE GENERAL HOSPITAL"));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p1.png"));
    EXPECT_EQ(report::writePng(*r, png), 1);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 8.5 * 150);
    EXPECT_EQ(image.height(), 11 * 150);
    bool ink = false;
    // Looks at every third pixel both ways and stops at the first that is not white.
    for (int y = 0; y < image.height() && !ink; y += 3)
        for (int x = 0; x < image.width() && !ink; x += 3)
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(ink);
}

} // namespace
