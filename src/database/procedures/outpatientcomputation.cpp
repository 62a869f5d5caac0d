#include "database/procedures/procedures.h"

#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/values/money.h"

#include <QDateTime>

// Procedures of the out-patient case-rate computation; the out-patient computations of the dated and
// the earliest schedules use them too.
namespace database::procs {

namespace outpatient_computation_procs {

using values::Money;

QString stamp(const QDateTime &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// (visit number): the day billing closed the visit's bill and the server's date; no row for an unknown
// visit.
db::Recordset getBillingDateAndSysDateOP(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT BillingDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                                    QVariantList{a.trimmed(0)});
    if (r.Eof())
        return {};
    return db::Recordset({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")},
                         {{r.Fields(QStringLiteral("BillingDate")), cn.serverNow()}});
}

// The patient's earlier visits with an insurer share, the latest first: (visit, registration).
const char *earlierComputedVisits = R"(
    SELECT v.IDNum, v.AdmDate, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR
      FROM Patient_Data.tbOutPatient v
      JOIN Solvanta.tbMedActual a ON a.IDNum = v.IDNum
     WHERE v.HospNum = ? AND v.IDNum <> ? AND v.AdmDate <= ?
       AND COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0) > 0
     ORDER BY v.AdmDate DESC, v.IDNum DESC)";

QDateTime registration(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), QVariantList{idNum});
    return r.Eof() ? QDateTime() : db::toDateTime(r.Fields(QStringLiteral("AdmDate")));
}

// (hospital number, visit number): days from the patient's latest earlier visit with an insurer share
// to this visit; no row when there is none.
db::Recordset getOPConfinedDaysDiffer(db::Connection &cn, const db::ProcArgs &a)
{
    const QDateTime visit = registration(cn, a.trimmed(1));
    if (!visit.isValid())
        return {};
    const db::Recordset prev =
        cn.Open(QString::fromLatin1(earlierComputedVisits), QVariantList{a.trimmed(0), a.trimmed(1), stamp(visit)});
    if (prev.Eof())
        return {};
    return db::Recordset({QStringLiteral("DaysDiffer")},
                         {{db::toDateTime(prev.Fields(QStringLiteral("AdmDate"))).date().daysTo(visit.date())}});
}

// (hospital number, visit number): the benefits the patient used on earlier visits, latest first, in
// the eight columns of the benefits list.
db::Recordset getBenefitsListOP(db::Connection &cn, const db::ProcArgs &a)
{
    const QDateTime visit = registration(cn, a.trimmed(1));
    if (!visit.isValid())
        return {};
    const db::Recordset prev =
        cn.Open(QString::fromLatin1(earlierComputedVisits), QVariantList{a.trimmed(0), a.trimmed(1), stamp(visit)});
    std::vector<QVariantList> rows;
    for (int i = 0; i < prev.rowCount(); ++i) {
        const QDateTime when = db::toDateTime(prev.value(i, QStringLiteral("AdmDate")));
        const auto money = [&](const char *f) {
            return Money::fromVariant(prev.value(i, QString::fromLatin1(f))).toText();
        };
        rows.push_back({db::Recordset::toText(prev.value(i, QStringLiteral("IDNum"))),
                        when.toString(QStringLiteral("MM/dd/yyyy")), money("MedRoomBoard"), money("MedDrug"),
                        money("MedOthers"), money("MedOR"), QString::number(when.date().daysTo(visit.date())),
                        QStringLiteral("OUT-PATIENT")});
    }
    return db::Recordset({QStringLiteral("IDNum"), QStringLiteral("Confinement"), QStringLiteral("Room"),
                          QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR"),
                          QStringLiteral("Days"), QStringLiteral("Type")},
                         rows);
}


} // namespace outpatient_computation_procs

void registerOutPatientComputation(db::ProcedureRegistry &r)
{
    using namespace outpatient_computation_procs;
    r.add(QStringLiteral("Medic_GetBillingDateAndSysDateOP"), getBillingDateAndSysDateOP);
    r.add(QStringLiteral("Medic_GetOPConfinedDaysDiffer"), getOPConfinedDaysDiffer);
    r.add(QStringLiteral("Medic_GetBenefitsListOP"), getBenefitsListOP);
}

} // namespace database::procs
