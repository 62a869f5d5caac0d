#include "platform/components/buildfile.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"

namespace buildfile_impl {

db::Connection &connection(db::Connection *cn)
{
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
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    const QString text = search.trimmed();
    // The older screen's twelfth column: the non-Solvanta compensable flag of an Others item.
    const QString last =
        compensable ? QStringLiteral("COALESCE((SELECT MAX(o.NM_Compensable) FROM Build_File.tbcoOtherRevenue o "
                                     "WHERE o.OtherRevenueID = i.ItemID), 'N') AS \"NC\"")
                    : QStringLiteral("CASE WHEN i.Category = 'D' THEN 'X' ELSE '' END AS \"D\"");
    return cn.Open(QStringLiteral(R"(
        SELECT i.ItemID AS "Code", i.Description AS "Description",
               CASE WHEN i.isCovered = 1 THEN 'X' ELSE '' END AS "M",
               CASE WHEN i.isCovered = 0 THEN 'X' ELSE '' END AS "NM",
               CASE WHEN i.SolvantaType = '1' THEN 'X' ELSE '' END AS "RB",
               CASE WHEN i.SolvantaType = '2' THEN 'X' ELSE '' END AS "PH",
               CASE WHEN i.SolvantaType = '3' THEN 'X' ELSE '' END AS "OT",
               CASE WHEN i.SolvantaType = '4' THEN 'X' ELSE '' END AS "OR",
               CASE WHEN i.Category = 'A' THEN 'X' ELSE '' END AS "A",
               CASE WHEN i.Category = 'B' THEN 'X' ELSE '' END AS "B",
               CASE WHEN i.Category = 'C' THEN 'X' ELSE '' END AS "C",
               %2
          FROM Build_File.tbcoBuildFileItem i
         WHERE i.SectionCode = ? AND (i.ItemID %1 ? OR i.Description %1 ?)
         ORDER BY i.Description, i.ItemID)")
                       .arg(like, last),
                   QVariantList{sectionCode(), text + QLatin1Char('%'), QLatin1Char('%') + text + QLatin1Char('%')});
}

void BuildFileSection::SetCategory(const QString &itemCode, const QString &category) const
{
    db::Connection &cn = buildfile_impl::connection(m_cn);
    const QString c = category.trimmed().toUpper();
    const QString code = itemCode.trimmed();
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
    if (changed == 0)
        throw db::Error(QStringLiteral("The item \"%1\" is not in this section of the build file.").arg(code));
}

BuildFileClasses &BuildFileClasses::instance()
{
    static BuildFileClasses classes;
    return classes;
}

bool BuildFileClasses::Connect(db::Connection &cn)
{
    if (!cn.isOpen())
        return false;
    m_cn = &cn;
    return true;
}
