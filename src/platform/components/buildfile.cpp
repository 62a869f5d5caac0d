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
    db::Connection &cn = buildfile_impl::connection(m_cn);
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    const QString text = search.trimmed();
    return cn.Open(QStringLiteral(R"(
        SELECT ItemID AS "Code", Description AS "Description",
               CASE WHEN isCovered = 1 THEN 'X' ELSE '' END AS "M",
               CASE WHEN isCovered = 0 THEN 'X' ELSE '' END AS "NM",
               CASE WHEN SolvantaType = '1' THEN 'X' ELSE '' END AS "RB",
               CASE WHEN SolvantaType = '2' THEN 'X' ELSE '' END AS "PH",
               CASE WHEN SolvantaType = '3' THEN 'X' ELSE '' END AS "OT",
               CASE WHEN SolvantaType = '4' THEN 'X' ELSE '' END AS "OR",
               CASE WHEN Category = 'A' THEN 'X' ELSE '' END AS "A",
               CASE WHEN Category = 'B' THEN 'X' ELSE '' END AS "B",
               CASE WHEN Category = 'C' THEN 'X' ELSE '' END AS "C",
               CASE WHEN Category = 'D' THEN 'X' ELSE '' END AS "D"
          FROM Build_File.tbcoBuildFileItem
         WHERE SectionCode = ? AND (ItemID %1 ? OR Description %1 ?)
         ORDER BY Description, ItemID)")
                       .arg(like),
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
        changed = cn.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET isCovered = 1, SolvantaType = '', "
                                            "Category = '' WHERE SectionCode = ? AND ItemID = ?"),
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
