#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of confinement details: Form 1, member records, clinical records, a confinement's doctors. Numbered 700 in
// each database.
namespace database::steps {

namespace confinement_steps {

bool hasColumn(db::Connection &cn, const QString &schema, const QString &table, const QString &column)
{
    if (cn.driver() == db::Driver::SQLite) {
        const db::Recordset r =
            cn.Open(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), QVariantList{table, schema});
        for (const QVariantList &row : r.rows())
            if (row.value(0).toString().compare(column, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    return !cn.Open(QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = ? "
                                   "AND table_name = ? AND column_name = ?"),
                    QVariantList{schema.toLower(), table.toLower(), column.toLower()})
                .Eof();
}

// Adds a column when the table lacks it: the table may belong to another area, which may
// have given it the column already.
void addColumn(db::Connection &cn, const QString &table, const QString &column, const QString &type)
{
    const QString schema = cn.driver() == db::Driver::SQLite ? QStringLiteral("main") : QStringLiteral("solvanta");
    if (!hasColumn(cn, schema, table, column))
        cn.Execute(QStringLiteral("ALTER TABLE Solvanta.%1 ADD COLUMN %2 %3").arg(table, column, type));
}

void admittingTypesAndStages(db::Connection &cn)
{
    run(cn, {// The insurer's admitting membership types, listed by Sequence.
             R"(CREATE TABLE Solvanta.tbAdmPHICTable (
            PHICCode TEXT PRIMARY KEY,
            PHICDescription TEXT,
            Sequence INTEGER))",
             // The admitting type of a confinement, kept apart from the claim record so that a
             // type chosen before the claim is saved stays.
             R"(CREATE TABLE Solvanta.tbMedAdmSolvantaType (
            IDNum TEXT PRIMARY KEY,
            Code TEXT,
            UpdatedBy TEXT,
            UpdatedDate TIMESTAMP))",
             // Quality-objective stamps of a confinement: Form 1, computation, claim form.
             R"(CREATE TABLE IF NOT EXISTS Solvanta.tbQualityObjective (
            IDNum TEXT PRIMARY KEY))"});
    const struct
    {
        const char *name, *type;
    } columns[] = {{"Remarks", "TEXT"},
                   {"CancelForm1", "TEXT"},
                   {"MemberNumber", "TEXT"},
                   {"Form1User", "TEXT"},
                   {"Form1Date", "TIMESTAMP"},
                   {"ComputationUser", "TEXT"},
                   {"ComputationDate", "TIMESTAMP"},
                   {"ClaimFormUser", "TEXT"},
                   {"ClaimFormDate", "TIMESTAMP"},
                   {"EmployeeCode", "TEXT"}};
    for (const auto &c : columns)
        addColumn(cn, QStringLiteral("tbQualityObjective"), QString::fromLatin1(c.name), QString::fromLatin1(c.type));
    // The member a Form 1 names.
    addColumn(cn, QStringLiteral("tbMedForm1"), QStringLiteral("MemberNumber"), QStringLiteral("TEXT"));
    // The order a clerk gives each doctor of a confinement; DocType holds the role it gives.
    addColumn(cn, QStringLiteral("tbMedDoctors"), QStringLiteral("OrderNum"), QStringLiteral("TEXT"));
}

void medicalRecords(db::Connection &cn)
{
    run(cn, {// What the medical records section coded for a confinement, line by line.
             R"(CREATE TABLE Patient_Data.tbMRDiagnosis (
            IDNum TEXT NOT NULL,
            LineNo INTEGER NOT NULL,
            ICDDiagnosis TEXT,
            ICDCode TEXT,
            ICDDescription TEXT,
            PRIMARY KEY (IDNum, LineNo)))",
             R"(CREATE TABLE Patient_Data.tbMRWrittenProcedure (
            IDNum TEXT PRIMARY KEY,
            Procedures TEXT))",
             R"(CREATE TABLE Patient_Data.tbMRProcedure (
            IDNum TEXT NOT NULL,
            LineNo INTEGER NOT NULL,
            RVSCode TEXT,
            Description TEXT,
            PRIMARY KEY (IDNum, LineNo)))"});
}

// The member's confinements in other hospitals, one row per member and order number. The rows
// of the earlier stand-in table move here, numbered by admission date per member.
void otherHospitals(db::Connection &cn)
{
    run(cn, {R"(CREATE TABLE Solvanta.tbPHICOtherHospital (
            MemberNumber TEXT NOT NULL,
            OrderNum INTEGER,
            ConfinementPeriod TEXT,
            HospitalName TEXT,
            RoomAndBoard NUMERIC(18,2),
            Drugs NUMERIC(18,2),
            Others NUMERIC(18,2),
            ORFee NUMERIC(18,2),
            PhysicianFee NUMERIC(18,2),
            SurgeonFee NUMERIC(18,2),
            AnesFee NUMERIC(18,2)))",
             "CREATE INDEX ixPHICOtherHospitalMember ON tbPHICOtherHospital (MemberNumber, OrderNum)"});
    const db::Recordset old = cn.Open(QStringLiteral(
        "SELECT MemberNumber, HospitalName, AdmDate, DcrDate FROM Solvanta.tbMedOtherHospitalConfinement "
        "ORDER BY MemberNumber, AdmDate, ConfinementID"));
    QString member;
    int order = 0;
    for (int i = 0; i < old.rowCount(); ++i) {
        const QString m = old.value(i, 0).toString();
        order = m == member ? order + 1 : 1;
        member = m;
        const QString period = db::toDate(old.value(i, 2)).toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('-') +
                               db::toDate(old.value(i, 3)).toString(QStringLiteral("MM/dd/yyyy"));
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, "
                           "HospitalName, RoomAndBoard, Drugs, Others, ORFee, PhysicianFee, SurgeonFee, AnesFee) "
                           "VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0)"),
            QVariantList{m, order, period, old.value(i, 1).toString().toUpper()});
    }
}

void maternityRecord(db::Connection &cn)
{
    // The maternity care package record of a confinement: its 31 values in the text forms the
    // record screen writes (dates "MM/dd/yyyy", date and time, semicolon lists, flag strings).
    run(cn, {R"(CREATE TABLE Solvanta.tbMedMaternity (
            IDNum TEXT PRIMARY KEY,
            PrenatalDate TEXT NOT NULL DEFAULT '',
            PrenatalVitalSigns TEXT NOT NULL DEFAULT '',
            PrenatalAscertain TEXT NOT NULL DEFAULT '',
            MenstrualHistLMP TEXT NOT NULL DEFAULT '',
            MenarcheAge TEXT NOT NULL DEFAULT '',
            ObstetricHist TEXT NOT NULL DEFAULT '',
            ObstetricRisk TEXT NOT NULL DEFAULT '',
            MedSurgRisk TEXT NOT NULL DEFAULT '',
            AdmDiagnosis TEXT NOT NULL DEFAULT '',
            BenefitsAvailment TEXT NOT NULL DEFAULT '',
            ExpectedDeliveryDate TEXT NOT NULL DEFAULT '',
            VisitDate TEXT NOT NULL DEFAULT '',
            AOG TEXT NOT NULL DEFAULT '',
            Weight TEXT NOT NULL DEFAULT '',
            CR TEXT NOT NULL DEFAULT '',
            RR TEXT NOT NULL DEFAULT '',
            BP TEXT NOT NULL DEFAULT '',
            Temperature TEXT NOT NULL DEFAULT '',
            DeliveryDate TEXT NOT NULL DEFAULT '',
            ObstetricIndex TEXT NOT NULL DEFAULT '',
            AOGbyLMP TEXT NOT NULL DEFAULT '',
            DeliveryManner TEXT NOT NULL DEFAULT '',
            Presentation TEXT NOT NULL DEFAULT '',
            FetalOutcome TEXT NOT NULL DEFAULT '',
            Sex TEXT NOT NULL DEFAULT '',
            BirthWeight TEXT NOT NULL DEFAULT '',
            APGARScore TEXT NOT NULL DEFAULT '',
            PostpartumDate TEXT NOT NULL DEFAULT '',
            DCRDate TEXT NOT NULL DEFAULT '',
            PostpartumCare TEXT NOT NULL DEFAULT '',
            PospartumRemarks TEXT NOT NULL DEFAULT '',
            UpdateUserID TEXT,
            UpdatedDate TIMESTAMP))"});
}

// The member deletion list reads members in name order at each keystroke, a whole file of
// them when the search box is emptied: one index holds the order and every column it shows.
void memberNameOrder(db::Connection &cn)
{
    run(cn, {"CREATE INDEX ixMedMemberNameOrder ON tbMedMember (LastName, FirstName, MemberNumber, MiddleName)"});
}

} // namespace confinement_steps

void addConfinement(std::vector<db::Migration> &out)
{
    using namespace confinement_steps;
    add(out, "Solvanta", 700, "admitting types, quality stamps and doctors' order", admittingTypesAndStages);
    add(out, "Solvanta", 701, "confinements in other hospitals by member and order", otherHospitals);
    add(out, "Solvanta", 702, "maternity care package record", maternityRecord);
    add(out, "Solvanta", 703, "members in name order", memberNameOrder);
    add(out, "Patient_Data", 700, "medical records: coded diagnoses and procedures", medicalRecords);
}

} // namespace database::steps
