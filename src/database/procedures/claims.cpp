#include "database/procedures/procedures.h"

#include "platform/db/error.h"
#include "platform/values/dates.h"
#include "platform/values/money.h"

namespace database::procs {

namespace claims_procs {

QVariant performedDate(const db::ProcArgs &a, int i)
{
    const QDateTime d = values::parseDateTime(a.trimmed(i));
    return d.isValid() && !values::isNoDate(d.date()) ? QVariant(d) : QVariant();
}

QVariant amount(const db::ProcArgs &a, int i)
{
    return values::Money::fromVariant(a.value(i)).toVariant();
}

// What a claim's doctor line copies from the doctor master: the name ("Last, First Middle") and
// the two texts in the claim record's order, the tax number then the accreditation number. All
// empty for a code the master does not know.
struct MasterDoctor
{
    QString name, text1, text2;
};

MasterDoctor masterDoctor(db::Connection &cn, const QString &code)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT LastName, FirstName, MiddleName, TinNumber, PHICNumber "
                                                   "FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                                    QVariantList{code});
    if (r.Eof())
        return {};
    return {(r.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") +
             r.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ') +
             r.text(QStringLiteral("MiddleName")).trimmed())
                .trimmed(),
            r.text(QStringLiteral("TinNumber")), r.text(QStringLiteral("PHICNumber"))};
}

// One doctor line of a claim written by an entry screen outside the claim record: the grid
// row names the role's line. A later save of the row replaces the earlier one; an empty code
// clears it.
void saveDoctorLine(db::Connection &cn, const db::ProcArgs &a, const QString &role, int line)
{
    const QString id = a.trimmed(0);
    const QString code = a.trimmed(1);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedClaimDoctors WHERE IDNum = ? AND DocType = ? AND LineNo = ?"),
               QVariantList{id, role, line});
    if (!code.isEmpty()) {
        const MasterDoctor master = masterDoctor(cn, code);
        cn.Execute(QStringLiteral(R"(
            INSERT INTO Solvanta.tbMedClaimDoctors
                   (IDNum, DocType, LineNo, DocCode, DoctorName, Services, DatePerformed, ActualPF, SolvantaPF,
                    PatientPF, DoctorText1, DoctorText2)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                   QVariantList{id, role, line, code, master.name, a.text(2), performedDate(a, 3), amount(a, 4),
                                amount(a, 5), amount(a, 6), master.text1, master.text2});
    }
    tx.commit();
}

// Physicians 3 and 4 sit on grid rows 9 and 13 of the single-package and case-rate screens, and
// are orders 7 and 10 of the oldest entry screen.
db::Recordset savePhysicianInfo(db::Connection &cn, const db::ProcArgs &a)
{
    const int row = int(a.number(7));
    if (row != 9 && row != 13 && row != 7 && row != 10)
        throw db::Error(
            QStringLiteral("Medic_SavePhysicianInfo: grid row %1 is not a physician row (9 or 13; order 7 or 10).")
                .arg(row));
    saveDoctorLine(cn, a, QStringLiteral("P"), row == 9 || row == 7 ? 3 : 4);
    return {};
}

// Cardiologists sit on grid rows 3, 7, 11 and 15.
db::Recordset saveCardiologistInfo(db::Connection &cn, const db::ProcArgs &a)
{
    const int row = int(a.number(7));
    if (row != 3 && row != 7 && row != 11 && row != 15)
        throw db::Error(QStringLiteral("Medic_SaveCardiologistInfo: grid row %1 is not a cardiologist row.").arg(row));
    saveDoctorLine(cn, a, QStringLiteral("C"), (row + 1) / 4);
    return {};
}

// The doctors of one role of a confinement, at most five, in line order, without Nulls.
db::Recordset doctorInfo(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral(R"(
        SELECT c.DocCode AS "DocCode",
               COALESCE(c.DoctorName, '') AS "DoctorName",
               COALESCE(c.Services, '') AS "ServicePerformed",
               COALESCE(c.DatePerformed, '1900-01-01 00:00:00') AS "DatePerformed",
               COALESCE(c.ActualPF, 0) AS "ActualPF",
               COALESCE(c.SolvantaPF, 0) AS "SolvantaPF",
               COALESCE(c.PatientPF, 0) AS "PatientPF",
               COALESCE(d.TinNumber, '') AS "TinNumber",
               COALESCE(d.PHICNumber, '') AS "PHICNumber"
          FROM Solvanta.tbMedClaimDoctors c
          LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = c.DocCode
         WHERE c.IDNum = ? AND c.DocType = ?
         ORDER BY c.LineNo
         LIMIT 5)"),
                   QVariantList{a.trimmed(0), a.trimmed(1).toUpper()});
}

// Lines 6 to 20 of the final diagnosis: 1 confinement, 2-11 texts of 6-15, 12-21 codes of 6-15,
// 22-26 texts of 16-20, 27-31 codes of 16-20. Each line keeps its row (DiagID = line number).
db::Recordset saveDiagnosis(db::Connection &cn, const db::ProcArgs &a)
{
    const QString id = a.trimmed(0);
    db::Transaction tx(cn);
    for (int line = 6; line <= 20; ++line) {
        const int textArg = line <= 15 ? line - 5 : line + 5; // 0-based positions
        const int codeArg = line <= 15 ? line + 5 : line + 10;
        const QVariantList values{a.text(textArg), a.text(codeArg), id, line};
        if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET Diagnosis = ?, ICDCode = ? "
                                      "WHERE IDNum = ? AND DiagID = ?"),
                       values) == 0)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (Diagnosis, ICDCode, IDNum, DiagID) "
                                      "VALUES (?, ?, ?, ?)"),
                       values);
    }
    tx.commit();
    return {};
}

db::Recordset getICDDescription(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT Description AS \"Description\" FROM Solvanta.tbMedICD10 WHERE ICDCode = ?"),
                   QVariantList{a.trimmed(0).toUpper()});
}

} // namespace claims_procs

void registerClaims(db::ProcedureRegistry &r)
{
    r.add(QStringLiteral("Medic_SavePhysicianInfo"), claims_procs::savePhysicianInfo);
    r.add(QStringLiteral("Medic_SaveCardiologistInfo"), claims_procs::saveCardiologistInfo);
    r.add(QStringLiteral("Medic_DoctorInfo"), claims_procs::doctorInfo);
    r.add(QStringLiteral("Medic_SaveDiagnosis"), claims_procs::saveDiagnosis);
    r.add(QStringLiteral("Medic_GetICDDescription"), claims_procs::getICDDescription);
}

} // namespace database::procs
