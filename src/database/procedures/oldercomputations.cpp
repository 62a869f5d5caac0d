#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

// Procedures of the dated-schedule and earliest computations.
namespace database::procs {

namespace {

// The tentative Part 3 and 4 of a confinement and user: its admission and hospital numbers, the twelve
// amounts of the grid (bill, insurer, patient; room and board, drugs, others, O.R.), the user, the case
// code, the RVS code and the RUV. The user's earlier tentative rows of the confinement are replaced.
db::Recordset insertDumpActual(db::Connection &cn, const db::ProcArgs &a)
{
    QVariantList v{a.trimmed(0), a.trimmed(1)};
    for (int i = 2; i < 14; ++i)
        v << a.number(i);
    v << a.trimmed(14) << a.trimmed(15) << a.trimmed(16) << a.number(17);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"),
               QVariantList{a.trimmed(0), a.trimmed(14)});
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpActual (IDNum, HospNum, ActualRoomBoard, ActualDrug, "
                              "ActualOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, "
                              "PatientDrug, PatientOthers, PatientOR, UserID, CaseType, RVS, RUV) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               v);
    tx.commit();
    return {};
}

// The patient's computed confinements but the current one (hospital number, confinement number): the
// confinement, its dates, the insurer's four shares and the days, latest first.
db::Recordset getBenefitsList(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT p.IDNum, p.AdmDate, p.DcrDate, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR "
                               "FROM Patient_Data.tbPatient p JOIN Solvanta.tbMedActual a ON a.IDNum = p.IDNum "
                               "WHERE p.HospNum = ? AND p.IDNum <> ? ORDER BY p.AdmDate DESC"),
                QVariantList{a.trimmed(0), a.trimmed(1)});
    QStringList columns{QStringLiteral("IDNum"), QStringLiteral("Confinement"), QStringLiteral("Room"),
                        QStringLiteral("Drugs"), QStringLiteral("Others"),      QStringLiteral("OR"),
                        QStringLiteral("Days")};
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QDateTime admitted = db::toDateTime(r.value(i, QStringLiteral("AdmDate")));
        const QDateTime discharged = db::toDateTime(r.value(i, QStringLiteral("DcrDate")));
        const QString confinement =
            admitted.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" - ") +
            (discharged.isValid() ? discharged.toString(QStringLiteral("MM/dd/yyyy")) : QString());
        const qint64 days = discharged.isValid() ? admitted.date().daysTo(discharged.date()) : 0;
        rows.push_back({r.value(i, QStringLiteral("IDNum")), confinement, r.value(i, QStringLiteral("MedRoomBoard")),
                        r.value(i, QStringLiteral("MedDrug")), r.value(i, QStringLiteral("MedOthers")),
                        r.value(i, QStringLiteral("MedOR")), days});
    }
    return db::Recordset(columns, rows);
}

} // namespace

void registerOlderComputations(db::ProcedureRegistry &r)
{
    r.add(QStringLiteral("Medic_InsertDumpActual"), insertDumpActual);
    r.add(QStringLiteral("Medic_GetBenefitsList"), getBenefitsList);
}

} // namespace database::procs
