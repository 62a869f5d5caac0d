#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of transmittals. Numbered 1200 in each database.
namespace database::steps {

namespace transmittal_steps {

void holdingAndCounters(db::Connection &cn)
{
    // The claims held for the next transmittal, shared by every workstation: one row per claim.
    // ishemo and isMemberType5 are filled at ZPOF only.
    run(cn, {R"(
        CREATE TABLE Solvanta.Medic_DumpTransmittal (
            IdNum TEXT PRIMARY KEY,
            PatientName TEXT,
            MemberName TEXT,
            PackageID TEXT,
            TrackingNumber TEXT,
            isRefiled TEXT,
            MemberType TEXT,
            ishemo INTEGER DEFAULT 0,
            isMemberType5 INTEGER DEFAULT 0))",
             // The hospital's one row of transmittal counters, kept as whole-number text.
             R"(CREATE TABLE Solvanta.tbMedIndexNumber (
            Sequence TEXT,
            YearNow TEXT,
            TransNum TEXT,
            RefiledNum TEXT,
            TransNumFFS TEXT,
            RefiledNumFFS TEXT,
            TransNumCaseRate TEXT,
            RefiledNumCaseRate TEXT))",
             // The last batch index number given on each transmittal date.
             R"(CREATE TABLE Solvanta.tbMedIndexNumberDate (
            IndexDate TEXT PRIMARY KEY,
            Sequence INTEGER NOT NULL))",
             // The case-type groups of the clients that transmit by case type.
             R"(CREATE TABLE Solvanta.tbCaseType (
            Code TEXT PRIMARY KEY,
            Name TEXT))"});
    const QString year = QString::number(cn.serverNow().date().year());
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedIndexNumber (Sequence, YearNow, TransNum, RefiledNum, "
                              "TransNumFFS, RefiledNumFFS, TransNumCaseRate, RefiledNumCaseRate) "
                              "VALUES ('0', ?, '1', '1', '1', '1', '1', '1')"),
               QVariantList{year});
    run(cn, {"INSERT INTO Solvanta.tbCaseType (Code, Name) VALUES ('1', 'Medical')",
             "INSERT INTO Solvanta.tbCaseType (Code, Name) VALUES ('2', 'Surgical')",
             "INSERT INTO Solvanta.tbCaseType (Code, Name) VALUES ('3', 'Voluntary Surgical')"});
}

void operatingRoom(db::Connection &cn)
{
    // The nursing station's operating-room records: a row means the claim was operated on.
    run(cn, {R"(
        CREATE TABLE Station.tbORMasterFile (
            ORID {ID},
            IdNum TEXT NOT NULL,
            ORDate TIMESTAMP,
            Operation TEXT))"});
    createIndex(cn, QStringLiteral("Station"), QStringLiteral("ixORMasterFileIdNum"), QStringLiteral("tbORMasterFile"),
                QStringLiteral("IdNum"));
}

void transmittalStamp(db::Connection &cn)
{
    // Who transmitted the claim, beside the date of the confinement's quality-objective stages.
    run(cn, {"ALTER TABLE Solvanta.tbQualityObjective ADD COLUMN TransmittedBy TEXT"});
}

void tentativeRuns(db::Connection &cn)
{
    // A tentative run in progress and what it changes: each claim's tag columns and the log row
    // it writes, and the held rows it takes off the held list, in the held list's own columns.
    // Written with the run's tags and removed when the run gives them back, so that a run whose
    // program ended with its letter open is given back by the next workstation that finds it.
    run(cn, {R"(
        CREATE TABLE Solvanta.tbMedTentativeRun (
            RunID {ID},
            UserID TEXT,
            Refiled INTEGER DEFAULT 0,
            RunDate TIMESTAMP))",
             "CREATE TABLE Solvanta.tbMedTentativeClaim AS SELECT CAST(0 AS INTEGER) AS RunID, IDNum, TransDate, "
             "TransBatch, TagTransmittal, RefiledDate, RefiledBatch, TagRefiled, BatchType, UpdateUserID, "
             "CAST(0 AS INTEGER) AS LogID FROM Solvanta.tbMedPatient WHERE 1 = 0",
             "CREATE TABLE Solvanta.tbMedTentativeHeld AS SELECT CAST(0 AS INTEGER) AS RunID, d.* "
             "FROM Solvanta.Medic_DumpTransmittal d WHERE 1 = 0"});
    // One row per claim of a run.
    createIndex(cn, QStringLiteral("Solvanta"), QStringLiteral("uxMedTentativeClaim"),
                QStringLiteral("tbMedTentativeClaim"), QStringLiteral("RunID, IDNum"), {}, true);
    createIndex(cn, QStringLiteral("Solvanta"), QStringLiteral("ixMedTentativeHeld"),
                QStringLiteral("tbMedTentativeHeld"), QStringLiteral("RunID"));
}

void tentativeRunTags(db::Connection &cn)
{
    // What a tentative run writes on its claims besides its user: the transmittal or refiling
    // date, the patient type and the batch letter. A give-back puts a claim's tags back only
    // while they still hold these. Runs recorded before have none, and are given back whole.
    run(cn, {"ALTER TABLE Solvanta.tbMedTentativeRun ADD COLUMN TagDate TIMESTAMP",
             "ALTER TABLE Solvanta.tbMedTentativeRun ADD COLUMN PatientType TEXT",
             "ALTER TABLE Solvanta.tbMedTentativeRun ADD COLUMN BatchType TEXT"});
}

void tentativeRunNumbers(db::Connection &cn)
{
    // A claim's transmittal and refiled numbers as a tentative run found them: a give-back puts
    // its tags back only while its numbers are still these, so that a claim numbered meanwhile
    // stays transmitted. NumbersRead is 1 on the claims of the runs that record them; a claim of
    // a run recorded before is given back only while it carries no number of the run's kind.
    run(cn, {"ALTER TABLE Solvanta.tbMedTentativeClaim ADD COLUMN TransmittalNum TEXT",
             "ALTER TABLE Solvanta.tbMedTentativeClaim ADD COLUMN RefiledNum TEXT",
             "ALTER TABLE Solvanta.tbMedTentativeClaim ADD COLUMN NumbersRead INTEGER DEFAULT 0"});
}

} // namespace transmittal_steps

void addTransmittal(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 1200, "held claims, transmittal counters and case types",
        transmittal_steps::holdingAndCounters);
    add(out, "Station", 1200, "operating-room records", transmittal_steps::operatingRoom);
    add(out, "Solvanta", 1201, "who transmitted a claim, in its quality-objective stages",
        transmittal_steps::transmittalStamp);
    add(out, "Solvanta", 1202, "tentative runs in progress, the tags and held rows they took",
        transmittal_steps::tentativeRuns);
    add(out, "Solvanta", 1203, "what a tentative run writes on its claims", transmittal_steps::tentativeRunTags);
    add(out, "Solvanta", 1204, "the numbers a tentative run found on its claims",
        transmittal_steps::tentativeRunNumbers);
}

} // namespace database::steps
