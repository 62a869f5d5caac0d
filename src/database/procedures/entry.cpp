#include "database/procedures/procedures.h"

#include "platform/db/connection.h"

// Procedures of the claim entry screens: case-rate, direct filing, single-package and oldest entry.
namespace database::procs {

namespace entry_procs {

// (confinement, 1 filed / 0 not filed)
db::Recordset updatePatientFiledStatus(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isFiled = ? WHERE IDNum = ?"),
               QVariantList{a.number(1) != 0 ? 1 : 0, a.trimmed(0)});
    return {};
}

// A row when medical records hold a final diagnosis of the confinement: an admission's patient
// history, a visit's findings.
db::Recordset getDiagnosis(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral(R"(
        SELECT IDNum AS "IDNum", FinalDiagnosis AS "FinalDiagnosis" FROM Patient_Data.tbPatientHistory
         WHERE IDNum = ? AND TRIM(COALESCE(FinalDiagnosis, '')) <> ''
        UNION ALL
        SELECT IDNum, Findings FROM Patient_Data.tbOutPatientHistory
         WHERE IDNum = ? AND TRIM(COALESCE(Findings, '')) <> '')"),
                   QVariantList{a.trimmed(0), a.trimmed(0)});
}

// (confinement, remarks): one store per confinement, the last save kept.
db::Recordset saveFooterRemarks(db::Connection &cn, const db::ProcArgs &a)
{
    const QVariantList values{a.trimmed(1), a.trimmed(0)};
    if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedFooterRemarks SET FooterRemarks = ?, UpdatedDate = {NOW} "
                                  "WHERE IDNum = ?"),
                   values) == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedFooterRemarks (FooterRemarks, IDNum, UpdatedDate) "
                                  "VALUES (?, ?, {NOW})"),
                   values);
    return {};
}

db::Recordset searchFooterRemarks(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT COALESCE(FooterRemarks, '') AS \"FooterRemarks\" "
                                  "FROM Solvanta.tbMedFooterRemarks WHERE IDNum = ?"),
                   QVariantList{a.trimmed(0)});
}

} // namespace entry_procs

void registerEntry(db::ProcedureRegistry &r)
{
    r.add(QStringLiteral("Medic_UpdatePatientFiledStatus"), entry_procs::updatePatientFiledStatus);
    r.add(QStringLiteral("Medic_GetDiagnosis"), entry_procs::getDiagnosis);
    r.add(QStringLiteral("Medic_SaveFooterRemarks"), entry_procs::saveFooterRemarks);
    r.add(QStringLiteral("Medic_SearchFooterRemarks"), entry_procs::searchFooterRemarks);
}

} // namespace database::procs
