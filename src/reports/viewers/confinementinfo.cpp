/*
 * Supplies the confinement values that claim documents print or compare. Extra texts come from the
 * first row of a stored procedure and stay empty without one, while a missing admission date
 * throws.
 */
#include "reports/viewers/confinementinfo.h"

#include "app/mdlMembers.h"
#include "platform/db/connection.h"
#include "platform/report/definition.h"

namespace reports {

namespace confinementinfo_impl {

// Null and invalid values both give an empty text; 13:05 becomes "01:05 pm" after the date.
QString dateTimeText(const QVariant &v)
{
    if (db::Recordset::isNullValue(v))
        return {};
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() ? dt.toString(QStringLiteral("MM/dd/yyyy hh:mm ap")) : QString();
}

} // namespace confinementinfo_impl

AdditionalConfinement additionalConfinement(db::Connection &cn, const QString &idNum)
{
    using confinementinfo_impl::dateTimeText;
    db::Recordset rs = cn.Call(QStringLiteral("MedicRep_AddInfo_Part34"), {idNum.trimmed()});
    AdditionalConfinement out;
    if (rs.Eof())
        return out;
    out.confinement = rs.text(QStringLiteral("Confinement"));
    out.accountNumber = rs.text(QStringLiteral("AccountNumber"));
    out.admDate = dateTimeText(rs.Fields(QStringLiteral("AdmDate")));
    out.dcrDate = dateTimeText(rs.Fields(QStringLiteral("DCRDate")));
    return out;
}

QDate admissionDateOf(const QString &idNum)
{
    const QString text = mdlMembers::GetAdmissionDate(idNum);
    // Empty text or another date format yields an invalid date, which the next test turns into the
    // error.
    const QDate d = QDate::fromString(text, QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        throw report::Error(QStringLiteral("The confinement %1 has no admission date.").arg(idNum));
    return d;
}

} // namespace reports
