/*
 * Lists the items of a build file section with their coverage marks and changes how an item is
 * classified. List and ListCompensable share one query and differ only in the last column, while
 * SetCategory updates a single item of the section. The section code, supplied by sectionCode(),
 * limits both reading and writing. A section without a connection raises db::Error before any SQL
 * runs.
 */
#include "platform/components/buildfile.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"

namespace buildfile_impl {

db::Connection &connection(db::Connection *cn)
{
    // Turns a missing connection into an error with a readable message, so that the callers can
    // use the reference without testing it themselves.
    if (!cn)
        throw db::Error(QStringLiteral("The build file classes are not connected to the database."));
    return *cn;
}

} // namespace buildfile_impl

db::Recordset BuildFileSection::List(const QString &search) const
{
    return listItems(search, false);
}

db::Recordset BuildFileSection::ListCompensable(const QString &search) const
{
    return listItems(search, true);
}

db::Recordset BuildFileSection::listItems(const QString &search, bool compensable) const
{
    db::Connection &cn = buildfile_impl::connection(m_cn);
    // The operator for matching without regard to case depends on the database driver, so it is
    // put into the SQL as text, as is the optional extra column. The section code and the search
    // text are bound as parameters instead.
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    // The text matches the start of an item code or any part of a description: "am" finds code
    // "AM12" and description "Cream". A blank search becomes "%" and "%%", which match any code or
    // description that is not null.
    const QString text = search.trimmed();
    // The older screen's twelfth column: the non-Solvanta compensable flag of an Others item.
    const QString nc = compensable ? QStringLiteral(", COALESCE((SELECT MAX(o.NM_Compensable) FROM "
                                                    "Build_File.tbcoOtherRevenue o WHERE o.OtherRevenueID = i.ItemID), "
                                                    "'N')")
                                   : QString();
    // A section can hold tens of thousands of items and the list reloads at each keystroke: the
    // marks come from the database as small numbers (coverage 1 covered, 2 not; type 1 to 4;
    // category 1 to 4 for A to D; 0 none) and become two shared texts here, so that a long list
    // makes no text per mark.
    const db::Recordset r =
        cn.Open(QStringLiteral(R"(
        SELECT i.ItemID, i.Description,
               CASE WHEN i.isCovered = 1 THEN 1 WHEN i.isCovered = 0 THEN 2 ELSE 0 END,
               CASE i.SolvantaType WHEN '1' THEN 1 WHEN '2' THEN 2 WHEN '3' THEN 3 WHEN '4' THEN 4 ELSE 0 END,
               CASE i.Category WHEN 'A' THEN 1 WHEN 'B' THEN 2 WHEN 'C' THEN 3 WHEN 'D' THEN 4 ELSE 0 END%2
          FROM Build_File.tbcoBuildFileItem i
         WHERE i.SectionCode = ? AND (i.ItemID %1 ? OR i.Description %1 ?)
         ORDER BY i.Description, i.ItemID)")
                    .arg(like, nc),
                QVariantList{sectionCode(), text + QLatin1Char('%'), QLatin1Char('%') + text + QLatin1Char('%')});
    // Positions of the query's columns, which must follow the order of the SELECT. Compensable
    // exists as position 5 only when the extra column was asked for, so it may be read only in
    // that case.
    enum { Code, Description, Coverage, Type, Category, Compensable };
    // Kept static so that the cells of all rows share these two values; copying a QVariant that
    // holds a QString shares its text instead of duplicating it.
    static const QVariant marked(QStringLiteral("X"));
    static const QVariant blank(QString(QLatin1String("")));
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows()) {
        const qint64 coverage = db::toInt(v.at(Coverage));
        const qint64 type = db::toInt(v.at(Type));
        const qint64 category = db::toInt(v.at(Category));
        QVariantList row;
        row.reserve(12);
        row << v.at(Code) << v.at(Description);
        // The order of these nine tests must match the column names M to C given below. An item
        // with coverage 1, type 2 and category 3 gets its marks under M, PH and C; coverage 0
        // leaves both M and NM blank.
        for (bool on : {coverage == 1, coverage == 2, type == 1, type == 2, type == 3, type == 4, category == 1,
                        category == 2, category == 3})
            row << (on ? marked : blank);
        // The twelfth cell has two meanings: the flag text for ListCompensable, otherwise the mark
        // for category D. In the compensable list a category D item therefore shows no mark under
        // A, B or C.
        row << (compensable ? v.at(Compensable) : category == 4 ? marked : blank);
        rows.push_back(std::move(row));
    }
    // Twelve names for the twelve cells built above: code, description, nine marks and the last
    // cell. Adding a column means changing the row and this list together.
    return db::Recordset({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("M"),
                          QStringLiteral("NM"), QStringLiteral("RB"), QStringLiteral("PH"), QStringLiteral("OT"),
                          QStringLiteral("OR"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                          compensable ? QStringLiteral("NC") : QStringLiteral("D")},
                         std::move(rows));
}

void BuildFileSection::SetCategory(const QString &itemCode, const QString &category) const
{
    db::Connection &cn = buildfile_impl::connection(m_cn);
    // One argument carries either a type, 1 to 4, or a category, A to D, and only the matching
    // column is written. Setting "b" on an item of type 2 stores category B, leaves the type at 2
    // and makes the item covered.
    const QString c = category.trimmed().toUpper();
    const QString code = itemCode.trimmed();
    // Parameters are bound by position, so the section comes before the item as in the WHERE
    // clause, and the branches that set a value put it in front of these two.
    const QVariantList where{sectionCode(), code};
    int changed = 0;
    if (c.isEmpty())
        // No type or category given: the item becomes covered and keeps what it was classified as.
        changed = cn.Execute(
            QStringLiteral(
                "UPDATE Build_File.tbcoBuildFileItem SET isCovered = 1 WHERE SectionCode = ? AND ItemID = ?"),
            where);
    else if (c == QLatin1String("1") || c == QLatin1String("2") || c == QLatin1String("3") || c == QLatin1String("4"))
        changed = cn.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET isCovered = 1, SolvantaType = ? "
                                            "WHERE SectionCode = ? AND ItemID = ?"),
                             QVariantList{c} + where);
    else if (c == QLatin1String("A") || c == QLatin1String("B") || c == QLatin1String("C") || c == QLatin1String("D"))
        changed = cn.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET isCovered = 1, Category = ? "
                                            "WHERE SectionCode = ? AND ItemID = ?"),
                             QVariantList{c} + where);
    else
        throw db::Error(QStringLiteral("\"%1\" is not a Solvanta type or category.").arg(category));
    // An update that touches no row raises no database error by itself, so the count is what tells
    // the caller that the code does not exist in this section.
    if (changed == 0)
        throw db::Error(QStringLiteral("The item \"%1\" is not in this section of the build file.").arg(code));
}

BuildFileClasses &BuildFileClasses::instance()
{
    // Created at the first call and shared from then on, so a connection set through Connect
    // serves later callers too.
    static BuildFileClasses classes;
    return classes;
}

bool BuildFileClasses::Connect(db::Connection &cn)
{
    // A closed connection is turned down before m_cn is touched, so one accepted earlier stays in
    // use. The accepted connection is not owned and must outlive its use here.
    if (!cn.isOpen())
        return false;
    m_cn = &cn;
    return true;
}
