/*
 * Reads and updates the TB-DOTS flag of a tbMedPatient row and fetches waiver data through a
 * stored procedure. Each function trims the id before binding it and sends a single statement on
 * the caller's connection. The two readers look at the first row and return nothing when there is
 * none.
 */
#include "entry/directQueries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace directQueries {

std::optional<bool> tbDotsFlag(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT COALESCE(isTBDotsPatient, 0) AS isTBDotsPatient FROM Solvanta.tbMedPatient "
                               "WHERE IDNum = ?"),
                QVariantList{idNum.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return db::toInt(r.Fields(QStringLiteral("isTBDotsPatient"))) != 0;
}

void setTBDotsFlag(db::Connection &cn, const QString &idNum, bool tbDots)
{
    // Only an existing row is changed; for an id without one nothing is stored.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTBDotsPatient = ? WHERE IDNum = ?"),
               QVariantList{tbDots ? 1 : 0, idNum.trimmed()});
}

std::optional<WaiverData> waiverData(db::Connection &cn, const QString &idNum, const QString &waiverType)
{
    const db::Recordset r = cn.Call(QStringLiteral("MedicRep_Waiver"), {idNum.trimmed(), waiverType});
    if (r.Eof())
        return std::nullopt;
    return WaiverData{r.text(QStringLiteral("Amount")), r.text(QStringLiteral("ExamName")),
                      r.text(QStringLiteral("RefNum")), db::toDate(r.Fields(QStringLiteral("Confinement")))};
}

} // namespace directQueries
