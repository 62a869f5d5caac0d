#include "entry/entryShared.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace entry {

QString footerRemarks(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Call(QStringLiteral("Medic_SearchFooterRemarks"), {idNum.trimmed()});
    return r.Eof() ? QString() : r.text(QStringLiteral("FooterRemarks"));
}

void saveFooterRemarks(db::Connection &cn, const QString &idNum, const QString &remarks)
{
    cn.Call(QStringLiteral("Medic_SaveFooterRemarks"), {idNum.trimmed(), remarks.trimmed()});
}

AdmittingType admittingType(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Call(QStringLiteral("Medic_GetAdmSolvantaType"), {idNum.trimmed()});
    if (r.Eof())
        return {};
    return {r.text(QStringLiteral("code")), r.text(QStringLiteral("Description"))};
}

} // namespace entry
