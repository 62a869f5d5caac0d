/*
 * Fills the reference tables with generated items and procedures at a small scale and checks them
 * as the screens would list them. One test fills the section INV together with the procedure tree,
 * reads both back through the program's own lists and then tries the same section again. The other
 * fills OT without procedures and compares two databases filled with different batch sizes. A
 * section can be filled once per database, so that comparison needs a second, empty one.
 */
#include "support/database.h"

#include "largedata.h"
#include "platform/components/buildfile.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using support::DatabaseTest;

class LargeReference : public DatabaseTest
{
protected:
    // Neither 90 items nor 70 procedures divides by the default batch of 40 (40, 40, 10 and 40,
    // 30), so the short last batch is covered too.
    static largedata::ReferenceOptions small(const char *section, int batch = 40)
    {
        largedata::ReferenceOptions o;
        o.buildFileItems = 90;
        o.section = QString::fromLatin1(section);
        o.rvsProcedures = 70;
        o.batch = batch;
        return o;
    }
};

TEST_P(LargeReference, the_section_and_the_scale_are_filled_as_the_screens_list_them)
{
    const auto result = largedata::fillReference(cn(), small("INV"));
    EXPECT_TRUE(result.skipped.isEmpty()) << result.skipped.join("; ").toStdString();
    // With one supply in four, 90 items give 22, as the last two do not complete a group.
    EXPECT_EQ(db().count(QStringLiteral("Build_File.tbcoBuildFileItem"), QStringLiteral("SectionCode = 'INV'")), 90);
    // Every fourth drug is a supply; the section's list shows every item.
    EXPECT_EQ(db().count(QStringLiteral("Build_File.tbcoBuildFileItem"), QStringLiteral("isSupply = 1")), 22);
    // The instance is shared by the whole process, so it must be connected to this test's database
    // before its lists are read.
    BuildFileClasses::instance().Connect(cn());
    EXPECT_EQ(BuildFileClasses::instance().DrugsSupplies().List(QString()).rowCount(), 90);

    // Every procedure hangs under a category of the tree, every subcategory under a top one.
    EXPECT_EQ(result.rvsProcedures, 70);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedRVS"), QStringLiteral("Level = 1")), result.rvsCategories);
    const db::Recordset categories = cn().Call(QStringLiteral("Med_ListRVSTree"), {1});
    const db::Recordset procedures = cn().Call(QStringLiteral("Med_ListRVSTree"), {2});
    // Column 0 of the tree is a row's parent key and column 1 its own. The set starts with "_0",
    // the parent of the top categories. A row's key is added after its parent was looked up, so a
    // category listed before its parent, or under itself, fails.
    QSet<QString> keys{QStringLiteral("_0")};
    for (int i = 0; i < categories.rowCount(); ++i) {
        EXPECT_TRUE(keys.contains(db::Recordset::toText(categories.value(i, 0)))) << i;
        keys.insert(db::Recordset::toText(categories.value(i, 1)));
    }
    // An empty list would pass the loop below without a single check, so the number of rows is
    // settled first.
    ASSERT_EQ(procedures.rowCount(), 70);
    for (int i = 0; i < procedures.rowCount(); ++i)
        EXPECT_TRUE(keys.contains(db::Recordset::toText(procedures.value(i, 0)))) << i;

    // The same section again is refused and keeps its rows.
    EXPECT_THROW(largedata::fillReference(cn(), small("INV")), db::Error);
    // Counted over all sections: 90 means that the refused call added nothing, not even a part.
    EXPECT_EQ(db().count(QStringLiteral("Build_File.tbcoBuildFileItem")), 90);
}

TEST_P(LargeReference, others_items_get_their_other_revenue_rows_and_batching_keeps_the_rows)
{
    auto options = small("OT");
    // With no procedures asked for, no categories may be made for them either; the table is
    // expected empty below.
    options.rvsProcedures = 0;
    largedata::fillReference(cn(), options);
    // A row whose NM_Compensable is Null or another letter drops out of the count, so 90 shows
    // that the rows are there and that their flag is filled.
    EXPECT_EQ(db().count(QStringLiteral("Build_File.tbcoOtherRevenue"),
                         QStringLiteral("OtherRevenueID IN (SELECT ItemID FROM Build_File.tbcoBuildFileItem "
                                        "WHERE SectionCode = 'OT') AND NM_Compensable IN ('Y', 'N')")),
              90);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedRVS")), 0);

    support::TempDatabase again(GetParam());
    // 90 rows in batches of 7 are twelve full ones and one of 6, cut at quite different places
    // than with 40.
    options.batch = 7;
    largedata::fillReference(again.cn(), options);
    // Without the ORDER BY a database may answer rows in any order, and two equal fills could
    // compare as different.
    const QString sql = QStringLiteral("SELECT i.ItemID, i.Description, i.isCovered, i.SolvantaType, i.Category, "
                                       "o.SectionID, o.OtherSectionID, o.NM_Compensable FROM "
                                       "Build_File.tbcoBuildFileItem i JOIN Build_File.tbcoOtherRevenue o ON "
                                       "o.OtherRevenueID = i.ItemID ORDER BY i.ItemID");
    // The bar after each value keeps neighbours apart: "ab", "c" and "a", "bc" would otherwise
    // give the same text.
    const auto text = [&](db::Connection &c) {
        QString out;
        const db::Recordset r = c.Open(sql);
        for (const QVariantList &row : r.rows())
            for (const QVariant &v : row)
                out += db::Recordset::toText(v) + QLatin1Char('|');
        return out;
    };
    EXPECT_EQ(text(again.cn()), text(cn()));
}

INSTANTIATE_TEST_SUITE_P(Db, LargeReference, support::backends(), support::backendName);

} // namespace
