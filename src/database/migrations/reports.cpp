#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// The report viewers' tables: the work rows that the requesters of a report prepare for
// the signed-in user (keyed by the employee code in UserID) and the saved records the
// reports print. The procedures that fill them belong to the screens that request the
// reports; these steps only create them. Numbered 500..599 in each database.
namespace database::steps {

namespace reports_steps {

void workTables(db::Connection &cn)
{
    run(cn, {
                // Report 1: the charges statement lines of a confinement, per user
                // (Medic_ChargesClearTable, Medic_ChargesPatient, Medic_ChargesPatientOP).
                R"(CREATE TABLE Solvanta.tbMedTempCharges (
            ChargeLineID {ID},
            UserID TEXT NOT NULL,
            IDNum TEXT NOT NULL,
            LineNo INTEGER DEFAULT 0,
            TransDate TIMESTAMP,
            RevenueID TEXT,
            Department TEXT,
            ItemID TEXT,
            Description TEXT,
            Category TEXT,
            Quantity NUMERIC(18,2) DEFAULT 1,
            Amount NUMERIC(18,2) DEFAULT 0))",
                // Report 44: the tentative computation of an admission, per user
                // (Medic_InsertDumpActual: its 18 values; MemberType and isMaximize for TWZ).
                R"(CREATE TABLE Solvanta.Medic_DumpActual (
            DumpActualID {ID},
            IDNum TEXT NOT NULL,
            HospNum TEXT,
            ActualRoomBoard NUMERIC(18,2) DEFAULT 0,
            ActualDrug NUMERIC(18,2) DEFAULT 0,
            ActualOthers NUMERIC(18,2) DEFAULT 0,
            ActualOR NUMERIC(18,2) DEFAULT 0,
            MedRoomBoard NUMERIC(18,2) DEFAULT 0,
            MedDrug NUMERIC(18,2) DEFAULT 0,
            MedOthers NUMERIC(18,2) DEFAULT 0,
            MedOR NUMERIC(18,2) DEFAULT 0,
            PatientRoomBoard NUMERIC(18,2) DEFAULT 0,
            PatientDrug NUMERIC(18,2) DEFAULT 0,
            PatientOthers NUMERIC(18,2) DEFAULT 0,
            PatientOR NUMERIC(18,2) DEFAULT 0,
            UserID TEXT NOT NULL,
            CaseType TEXT,
            RVS TEXT,
            RUV NUMERIC(18,2) DEFAULT 0,
            MemberType TEXT,
            isMaximize INTEGER DEFAULT 0))",
                // Report 3: one row per claim a user logged in a transmittal run
                // (Medic_InsertTransmittal) and when it was written.
                R"(CREATE TABLE Solvanta.tbMedTransmittalLog (
            TransmittalLogID {ID},
            IDNum TEXT NOT NULL,
            UserID TEXT NOT NULL,
            TransmittalDate TIMESTAMP,
            Refiled INTEGER DEFAULT 0,
            PatientType TEXT,
            DateWritten TIMESTAMP))",
                // Report 51: the month's transmitted claims and their filing period; one
                // table for every user (MedicRep_GenerateQualityObjective).
                R"(CREATE TABLE Solvanta.tbmedQO (
            QOID {ID},
            ReportMonth TIMESTAMP,
            IDNum TEXT NOT NULL,
            PatientName TEXT,
            MemberType TEXT,
            DischargeDate TIMESTAMP,
            TransmittalDate TIMESTAMP,
            DaysToTransmit INTEGER DEFAULT 0,
            WithinFilingPeriod INTEGER DEFAULT 0))",
                // Report 36: each confinement's stages from Form 1 to transmittal.
                R"(CREATE TABLE Solvanta.tbQualityObjective (
            IDNum TEXT PRIMARY KEY,
            CancelForm1 TEXT DEFAULT '0',
            Remarks TEXT,
            Form1Date TIMESTAMP,
            EntryDate TIMESTAMP,
            ComputedDate TIMESTAMP,
            Form2PrintedDate TIMESTAMP,
            TransmittedDate TIMESTAMP))",
                // Report 15: the saved Mandatory Monthly Hospital Report by period. The period
                // is kept as the "MM/dd/yyyy" texts its screen keys on; Description holds "`"
                // for every "'".
                R"(CREATE TABLE Solvanta.tbMedStatisticsReport (
            StartDate TEXT NOT NULL,
            EndDate TEXT NOT NULL,
            TransType TEXT NOT NULL,
            RowNumber INTEGER NOT NULL,
            Description TEXT,
            NHIP NUMERIC(18,2) DEFAULT 0,
            NONNHIP NUMERIC(18,2) DEFAULT 0,
            PRIMARY KEY (StartDate, EndDate, TransType, RowNumber)))",
                // Reports 5 and 54 kinds 1-4: the receivable rows of a period, per user and
                // kind (1 under-, 2 over-, 3 fully, 4 unpaid), from MedicRep_Get...
                R"(CREATE TABLE Solvanta.tbMedRepReceivable (
            ReceivableID {ID},
            UserID TEXT NOT NULL,
            ReportType TEXT NOT NULL,
            IDNum TEXT NOT NULL,
            PatientName TEXT,
            MemberType TEXT,
            PatientType TEXT,
            AdmDate TIMESTAMP,
            DcrDate TIMESTAMP,
            TransDate TIMESTAMP,
            ClaimAmount NUMERIC(18,2) DEFAULT 0,
            PaidAmount NUMERIC(18,2) DEFAULT 0,
            Difference NUMERIC(18,2) DEFAULT 0))",
                // Report 54 kinds 5-13: payment-status rows of a period, per user
                // (MedicRep_GetPayment...).
                R"(CREATE TABLE Solvanta.tbMedRepPaymentStatus (
            PaymentStatusID {ID},
            UserID TEXT NOT NULL,
            ReportType TEXT NOT NULL,
            IDNum TEXT NOT NULL,
            PatientName TEXT,
            MemberType TEXT,
            PatientType TEXT,
            AdmDate TIMESTAMP,
            DcrDate TIMESTAMP,
            TransDate TIMESTAMP,
            ClaimAmount NUMERIC(18,2) DEFAULT 0,
            PaidAmount NUMERIC(18,2) DEFAULT 0,
            Balance NUMERIC(18,2) DEFAULT 0,
            ORNumber TEXT,
            DatePaid TIMESTAMP,
            Status TEXT))",
                // Report 7: laboratory, x-ray and operating-room logbook lines, per user
                // (MedicRep_LabLogBook, MedicRep_XrayLogBook, MedicRep_OrLogBook).
                R"(CREATE TABLE Solvanta.tbMedRepSectionLogBook (
            SectionLogID {ID},
            UserID TEXT NOT NULL,
            LogType TEXT NOT NULL,
            IDNum TEXT NOT NULL,
            PatientName TEXT,
            TransDate TIMESTAMP,
            RefNum TEXT,
            Description TEXT,
            Doctor TEXT,
            Amount NUMERIC(18,2) DEFAULT 0))",
                // Reports 25 and 26: the claims logbook of a period, per user (MedicRep_LogBook).
                R"(CREATE TABLE Solvanta.tbMedRepLogBook (
            LogBookID {ID},
            UserID TEXT NOT NULL,
            CaseNumber INTEGER DEFAULT 0,
            IDNum TEXT NOT NULL,
            PatientName TEXT,
            MemberType TEXT,
            AdmDate TIMESTAMP,
            DcrDate TIMESTAMP,
            Diagnosis TEXT,
            Doctor TEXT,
            ClaimAmount NUMERIC(18,2) DEFAULT 0))",
                // Reports 12 and 29: the daily census of claims, per user
                // (MedicRep_DailySolvanta...).
                R"(CREATE TABLE Solvanta.tbMedRepDailySolvanta (
            DailyID {ID},
            UserID TEXT NOT NULL,
            ReportType TEXT,
            IDNum TEXT NOT NULL,
            PatientName TEXT,
            PatientType TEXT,
            MemberType TEXT,
            AdmDate TIMESTAMP,
            DcrDate TIMESTAMP,
            HospitalAmount NUMERIC(18,2) DEFAULT 0,
            PFAmount NUMERIC(18,2) DEFAULT 0))",
                // Report 23: the saved underpayment letter of a claim (Medic_SaveLetterUnderPayment).
                R"(CREATE TABLE Solvanta.tbMedLetterOfUnderpaid (
            Idnum TEXT PRIMARY KEY,
            Document TEXT,
            UserID TEXT,
            DateSaved TIMESTAMP))",
            });
    const QString own = QStringLiteral("Solvanta");
    createIndex(cn, own, QStringLiteral("ixMedTempChargesUser"), QStringLiteral("tbMedTempCharges"),
                QStringLiteral("UserID, IDNum"));
    createIndex(cn, own, QStringLiteral("ixMedDumpActualUser"), QStringLiteral("Medic_DumpActual"),
                QStringLiteral("UserID, IDNum"));
    createIndex(cn, own, QStringLiteral("ixMedTransmittalLogUser"), QStringLiteral("tbMedTransmittalLog"),
                QStringLiteral("UserID, TransmittalDate"));
    createIndex(cn, own, QStringLiteral("ixMedRepReceivableUser"), QStringLiteral("tbMedRepReceivable"),
                QStringLiteral("UserID, ReportType"));
    createIndex(cn, own, QStringLiteral("ixMedRepPaymentStatusUser"), QStringLiteral("tbMedRepPaymentStatus"),
                QStringLiteral("UserID, ReportType"));
    createIndex(cn, own, QStringLiteral("ixMedRepSectionLogBookUser"), QStringLiteral("tbMedRepSectionLogBook"),
                QStringLiteral("UserID, LogType"));
    createIndex(cn, own, QStringLiteral("ixMedRepLogBookUser"), QStringLiteral("tbMedRepLogBook"),
                QStringLiteral("UserID"));
    createIndex(cn, own, QStringLiteral("ixMedRepDailySolvantaUser"), QStringLiteral("tbMedRepDailySolvanta"),
                QStringLiteral("UserID"));
}

void dailyDischarges(db::Connection &cn)
{
    // Report 43: the discharges of a day (sp_Adm_DailyDischarges), keyed by their date.
    run(cn, {R"(CREATE TABLE Patient_Data.tbAdmDailyDischarges (
            DailyDischargeID {ID},
            DischargeDate TIMESTAMP NOT NULL,
            IDNum TEXT NOT NULL,
            HospNum TEXT,
            PatientName TEXT,
            RoomID TEXT,
            Doctor TEXT,
            MemberType TEXT,
            DischargeTime TEXT))"});
    createIndex(cn, QStringLiteral("Patient_Data"), QStringLiteral("ixAdmDailyDischargesDate"),
                QStringLiteral("tbAdmDailyDischarges"), QStringLiteral("DischargeDate"));
}

void statementLines(db::Connection &cn)
{
    run(cn, {// Report 58: a user's statement lines of a confinement, one per revenue, with the
             // insurer's share, discounts and HMO beside the amount (sp_TUGL_LoadSOA).
             R"(CREATE TABLE Billing.tbBillSOALines (
            SOALineID {ID},
            UserID TEXT NOT NULL,
            IDNum TEXT NOT NULL,
            LineNo INTEGER DEFAULT 0,
            RevenueID TEXT,
            Description TEXT,
            Amount NUMERIC(18,2) DEFAULT 0,
            Discount NUMERIC(18,2) DEFAULT 0,
            HMO NUMERIC(18,2) DEFAULT 0,
            PHIC NUMERIC(18,2) DEFAULT 0,
            Excess NUMERIC(18,2) DEFAULT 0,
            Complete TEXT))",
             // A claim's discount and HMO amounts as Medic_SaveDiscount and Medic_SaveHMO keep
             // them for its statement lines.
             R"(CREATE TABLE Billing.tbBillSOAClaim (
            IDNum TEXT PRIMARY KEY,
            Discount NUMERIC(18,2) DEFAULT 0,
            HMO NUMERIC(18,2) DEFAULT 0))"});
    createIndex(cn, QStringLiteral("Billing"), QStringLiteral("ixBillSOALinesUser"), QStringLiteral("tbBillSOALines"),
                QStringLiteral("UserID, IDNum"));
}

void claimRecords(db::Connection &cn)
{
    run(cn, {// The credit memo of a computed claim (Medic_SaveCM): its number, the insurer's
             // four category amounts moved into it, who issued it and when.
             R"(CREATE TABLE Solvanta.tbMedCM (
            IdNum TEXT PRIMARY KEY,
            CMNumber TEXT,
            RoomBoard NUMERIC(18,2) DEFAULT 0,
            Drug NUMERIC(18,2) DEFAULT 0,
            Others NUMERIC(18,2) DEFAULT 0,
            ORFee NUMERIC(18,2) DEFAULT 0,
            EmployeeCode TEXT,
            DateCreated TIMESTAMP))",
             // What became of a denied claim (Medic_UpdateINFODenied): the regional office's
             // denial, the appeal to the main office, its approval or denial.
             R"(CREATE TABLE Solvanta.tbMedDenied (
            IDNum TEXT PRIMARY KEY,
            DateDenied TIMESTAMP,
            ReasonDenied TEXT,
            DateAppealMain TIMESTAMP,
            DateApproved TIMESTAMP,
            DateDeniedMain TIMESTAMP,
            ReasonDeniedMain TEXT,
            UpdateUserID TEXT,
            UpdatedDate TIMESTAMP))"});
}

} // namespace reports_steps

void addReports(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 500, "report work tables and saved report records", reports_steps::workTables);
    add(out, "Patient_Data", 500, "daily discharges", reports_steps::dailyDischarges);
    add(out, "Billing", 500, "statement lines", reports_steps::statementLines);
    add(out, "Solvanta", 501, "credit memos and denial details", reports_steps::claimRecords);
}

} // namespace database::steps
