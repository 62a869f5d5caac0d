#include "reference/referenceQueries.h"

#include "platform/db/connection.h"

namespace referenceQueries {

db::Recordset solvantaTypes(db::Connection &cn, const QString &search)
{
    static const QString all = QStringLiteral(R"(
        SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION
        FROM tbAdmPHICTable ORDER BY Sequence, PHICCode)");
    static const QString prefix = QStringLiteral(R"(
        SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION
        FROM tbAdmPHICTable WHERE LOWER(PHICDescription) LIKE LOWER(:search) || '%'
        ORDER BY Sequence, PHICCode)");
    if (search.isEmpty())
        return cn.Open(all);
    return cn.Open(prefix, {{QStringLiteral(":search"), search}});
}

} // namespace referenceQueries
