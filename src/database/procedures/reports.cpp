#include "database/procedures/procedures.h"

// The procedures the report viewers run before opening a report.
namespace database::procs {

namespace reports_procs {

// The confinement number, account number and the two date-times of an admission (digits)
// or an out-patient visit (ending in "B"), for the Part III/IV reports of some clients.
db::Recordset addInfoPart34(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    const bool visit = idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    const QString sql = visit ? QStringLiteral("SELECT IDNum AS Confinement, AccountNum AS AccountNumber, AdmDate, "
                                               "DcrDate AS DCRDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?")
                              : QStringLiteral("SELECT IDNum AS Confinement, AccountNum AS AccountNumber, AdmDate, "
                                               "DcrDate AS DCRDate FROM Patient_Data.tbPatient WHERE IDNum = ?");
    return cn.Open(sql, QVariantList{idNum});
}

} // namespace reports_procs

void registerReports(db::ProcedureRegistry &r)
{
    r.add(QStringLiteral("MedicRep_AddInfo_Part34"), reports_procs::addInfoPart34);
}

} // namespace database::procs
