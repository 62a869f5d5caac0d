/*
 * Defines the tables that claims are stored in and computed from, spread over four databases.
 * addClaims registers one function per step; when a step is applied, its function passes CREATE
 * TABLE statements to run, and three of the functions then add indexes. IDNum ties a confinement's
 * rows together across Solvanta, Patient_Data and Billing, and HospNum ties confinements to a
 * patient. No foreign keys are declared, so the code that writes rows has to keep those links. The
 * tables are created without IF NOT EXISTS, so a step can be applied to a database just once.
 */
#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

#include <initializer_list>

// The claim record and what it is built from: the claim's own tables in Solvanta, the
// membership and benefit reference tables, and the columns of the hospital's patient, billing
// and build-file modules that the claims desk reads. Numbered 100..199 in each database.
namespace database::steps {

namespace claims_steps {

// ---- Solvanta ------------------------------------------------------------------------------

void claimRecord(db::Connection &cn)
{
    // One row per confinement's claim. The header fields are the claim record's; the flags and
    // transmittal columns are written by the screens that own them.
    run(cn, {R"(
        CREATE TABLE Solvanta.tbMedPatient (
            IDNum TEXT PRIMARY KEY,
            HospNum TEXT,
            LastName TEXT,
            FirstName TEXT,
            MiddleName TEXT,
            Street TEXT,
            Barangay TEXT,
            ZipCode TEXT,
            Age TEXT,
            Sex TEXT,
            Relationship TEXT,
            PatientCondition TEXT,
            CaseType TEXT,
            PTB INTEGER DEFAULT 0,
            AdmDate TIMESTAMP,
            DcrDate TIMESTAMP,
            ClaimDate TIMESTAMP,
            MemberNumber TEXT,
            MemberType TEXT,
            MemberLastName TEXT,
            MemberFirstName TEXT,
            MemberMiddleName TEXT,
            MemberStreet TEXT,
            MemberBarangay TEXT,
            MemberZipCode TEXT,
            MemberBirthDate TIMESTAMP,
            EmployerNum TEXT,
            EmployerName TEXT,
            EmployerAddress TEXT,
            AdmittingDiagnosis TEXT,
            EncoderID TEXT,
            DateEncoded TIMESTAMP,
            LastPrintedBy TEXT,
            LastPrintedDate TIMESTAMP,
            isDenied INTEGER DEFAULT 0,
            isRefunded INTEGER DEFAULT 0,
            RefundDate TIMESTAMP,
            isFiled INTEGER DEFAULT 0,
            isCashMeds INTEGER DEFAULT 0,
            isForm2Printed INTEGER DEFAULT 0,
            Form2Printed TEXT,
            TrackingNumber TEXT,
            SOAFooter TEXT,
            FirstICDRVS TEXT,
            SecondICDRVS TEXT,
            RVS TEXT,
            IllnessCode TEXT,
            PatientDays INTEGER,
            TransMemberType TEXT,
            TransDate TIMESTAMP,
            TransBatch TEXT,
            TagTransmittal INTEGER DEFAULT 0,
            RefiledDate TIMESTAMP,
            RefiledBatch TEXT,
            TagRefiled INTEGER DEFAULT 0,
            BatchType TEXT,
            TransmittalNum TEXT,
            RefiledNum TEXT,
            IndexNumber TEXT,
            PHICReceived TIMESTAMP,
            PHICRefiledReceived TIMESTAMP,
            isTBDotsPatient INTEGER DEFAULT 0,
            TotalRefunded NUMERIC(18,2),
            VoucherNum TEXT,
            DebitMemo TEXT,
            DoctorRefunded NUMERIC(18,2),
            isTagRTH INTEGER DEFAULT 0,
            RTHDate TIMESTAMP,
            RTHRemarks TEXT,
            isLetterPrinted INTEGER DEFAULT 0,
            isLetterPrintedRTH INTEGER DEFAULT 0,
            ForPurging TEXT,
            UpdateUserID TEXT))",
             // The fifteen amounts of the claim's charges grid.
             R"(CREATE TABLE Solvanta.tbMedClaim (
            IDNum TEXT PRIMARY KEY,
            ActualRoomBoard NUMERIC(18,2) DEFAULT 0,
            ActualDrug NUMERIC(18,2) DEFAULT 0,
            ActualOthers NUMERIC(18,2) DEFAULT 0,
            ActualOR NUMERIC(18,2) DEFAULT 0,
            ActualOutside NUMERIC(18,2) DEFAULT 0,
            HospitalRoomBoard NUMERIC(18,2) DEFAULT 0,
            HospitalDrug NUMERIC(18,2) DEFAULT 0,
            HospitalOthers NUMERIC(18,2) DEFAULT 0,
            HospitalOR NUMERIC(18,2) DEFAULT 0,
            HospitalOutside NUMERIC(18,2) DEFAULT 0,
            PatientRoomBoard NUMERIC(18,2) DEFAULT 0,
            PatientDrug NUMERIC(18,2) DEFAULT 0,
            PatientOthers NUMERIC(18,2) DEFAULT 0,
            PatientOR NUMERIC(18,2) DEFAULT 0,
            PatientOutside NUMERIC(18,2) DEFAULT 0))",
             // One row per final-diagnosis line; DiagID is the line number.
             R"(CREATE TABLE Solvanta.tbMedDiagnosis (
            IDNum TEXT NOT NULL,
            DiagID INTEGER NOT NULL,
            Diagnosis TEXT,
            ICDCode TEXT,
            Laterality TEXT,
            RelatedOperation TEXT,
            DateOfOperation TIMESTAMP,
            RVSCode TEXT,
            PRIMARY KEY (IDNum, DiagID)))",
             // The claim's doctors by role: P physician, S surgeon, A anaesthetist, C cardiologist.
             R"(CREATE TABLE Solvanta.tbMedClaimDoctors (
            IDNum TEXT NOT NULL,
            DocType TEXT NOT NULL,
            LineNo INTEGER NOT NULL,
            DocCode TEXT,
            DoctorName TEXT,
            Services TEXT,
            DatePerformed TIMESTAMP,
            ActualPF NUMERIC(18,2) DEFAULT 0,
            SolvantaPF NUMERIC(18,2) DEFAULT 0,
            PatientPF NUMERIC(18,2) DEFAULT 0,
            DoctorText1 TEXT,
            DoctorText2 TEXT,
            PRIMARY KEY (IDNum, DocType, LineNo)))",
             // Doctors' fees of the computation and their payments.
             R"(CREATE TABLE Solvanta.tbMedDoctors (
            DoctorsID {ID},
            IDNum TEXT NOT NULL,
            DocCode TEXT NOT NULL,
            DocType TEXT,
            ActualPF NUMERIC(18,2) DEFAULT 0,
            SolvantaPF NUMERIC(18,2) DEFAULT 0,
            ORNumber TEXT,
            Payment NUMERIC(18,2),
            DatePaid TEXT,
            WTax NUMERIC(18,2),
            Net NUMERIC(18,2),
            UserID TEXT))",
             // The stored computation of a confinement (one row).
             R"(CREATE TABLE Solvanta.tbMedActual (
            IDNum TEXT PRIMARY KEY,
            HospNum TEXT,
            UserID TEXT,
            DateComputed TIMESTAMP,
            PackageID TEXT,
            PackageIDSecondary TEXT,
            isPTB TEXT,
            CaseType TEXT,
            PaidBy TEXT,
            DrugsOutside NUMERIC(18,2),
            LabOutside NUMERIC(18,2),
            CountPrinting INTEGER,
            RVS TEXT,
            RUV NUMERIC(18,2) DEFAULT 0,
            FilingCode INTEGER,
            PatientKind INTEGER,
            isMaximize INTEGER DEFAULT 0,
            isCataract INTEGER DEFAULT 0,
            OperationType TEXT,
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
            PatientOR NUMERIC(18,2) DEFAULT 0))",
             R"(CREATE TABLE Solvanta.tbMedActualDoctor (
            ActualDoctorID {ID},
            IDNum TEXT NOT NULL,
            DoctorID TEXT,
            Actual NUMERIC(18,2) DEFAULT 0,
            UserID TEXT))",
             // The insurer's payments of a claim; Amount is the four shares less Tax.
             R"(CREATE TABLE Solvanta.tbMedPayment (
            PaymentID {ID},
            IDNum TEXT NOT NULL,
            ORNumber TEXT,
            PaymentOrder INTEGER,
            Amount NUMERIC(18,2) DEFAULT 0,
            Tax NUMERIC(18,2) DEFAULT 0,
            RoomBoardAmt NUMERIC(18,2) DEFAULT 0,
            DrugAmt NUMERIC(18,2) DEFAULT 0,
            OthersAmt NUMERIC(18,2) DEFAULT 0,
            ORAmt NUMERIC(18,2) DEFAULT 0,
            APVNum TEXT,
            DatePaid TIMESTAMP,
            UserID TEXT,
            DateEntered TIMESTAMP))",
             // Transmittal runs recorded by the claim record (user, date, when).
             R"(CREATE TABLE Solvanta.tbMedTransmittalRun (
            RunID {ID},
            UserID TEXT,
            TransmittalDate TIMESTAMP,
            RunDate TIMESTAMP))",
             // Each Claim Form 2 print of a claim, recorded after its save.
             R"(CREATE TABLE Solvanta.tbMedClaimPrintLog (
            PrintLogID {ID},
            IDNum TEXT NOT NULL,
            UserID TEXT,
            PrintDate TIMESTAMP))"});
    // Indexes follow run because the tables they name must exist first. tbMedClaim and tbMedActual
    // need none on IDNum, which is their primary key, and tbMedDiagnosis and tbMedClaimDoctors
    // start their composite keys with it. The three tables indexed here are keyed by a generated
    // number, which says nothing about the claim a row belongs to.
    const QString own = QStringLiteral("Solvanta");
    // PaymentID alone keeps payments apart, so the table accepts several rows for one claim, even
    // with equal PaymentOrder or ORNumber. Without this index, gathering a claim's payments would
    // mean reading the whole table.
    createIndex(cn, own, QStringLiteral("ixMedPaymentIDNum"), QStringLiteral("tbMedPayment"), QStringLiteral("IDNum"));
    // The column order matters: with IDNum first, the index serves both a search for all fees of a
    // claim and a search for one doctor within it. Reversed, it would no longer suit the search by
    // claim alone. The table's own key is DoctorsID, so one doctor may have two rows on a claim,
    // for instance under two DocType values.
    createIndex(cn, own, QStringLiteral("ixMedDoctorsIDNum"), QStringLiteral("tbMedDoctors"),
                QStringLiteral("IDNum, DocCode"));
    // IDNum is enough here, as a claim has few doctors to read through. DoctorID may be null in
    // this table, unlike DocCode in tbMedDoctors, so code that matches the two must expect rows
    // without a doctor.
    createIndex(cn, own, QStringLiteral("ixMedActualDoctorIDNum"), QStringLiteral("tbMedActualDoctor"),
                QStringLiteral("IDNum"));
}

// Creates the member side and the code lists. tbMedRelationship holds one row per confinement and
// leads through MemberNumber to tbMedMember, whose EmployerNum leads to tbMedEmployer. A package
// reaches its diagnoses through tbMed_MedicalCaseRates and its procedures through
// tbMed_Procedures; their composite keys refuse a repeated pair but let one code belong to several
// packages. In tbMedRVS a procedure finds its category by Parent_Key, which holds the category's
// Node_Key.
void membersAndReference(db::Connection &cn)
{
    // tbMedType.Code has no {ID} marker because its values are fixed: fillReferenceRows supplies 1
    // to 6 itself. Code is INTEGER while tbMedRates.Type is TEXT, so membership type 3 appears
    // there as '3' and a comparison mixes types. A DEFAULT applies only when an insert leaves the
    // column out; an explicit NULL is still stored. TrackingNumber is UNIQUE but may be null, and
    // several null rows do not clash.
    run(cn, {R"(
        CREATE TABLE Solvanta.tbMedEmployer (
            EmployerNum TEXT PRIMARY KEY,
            EmployerName TEXT,
            EmployerAddress TEXT))",
             R"(CREATE TABLE Solvanta.tbMedMember (
            MemberNumber TEXT PRIMARY KEY,
            MemberType TEXT,
            LastName TEXT,
            FirstName TEXT,
            MiddleName TEXT,
            Street TEXT,
            Barangay TEXT,
            ZipCode TEXT,
            BirthDate TIMESTAMP,
            EmployerNum TEXT))",
             R"(CREATE TABLE Solvanta.tbMedRelationship (
            IDNum TEXT PRIMARY KEY,
            MemberNumber TEXT,
            Relationship TEXT))",
             // Membership types: the code is the position in the list (1, 2, ...).
             R"(CREATE TABLE Solvanta.tbMedType (
            Code INTEGER PRIMARY KEY,
            Name TEXT NOT NULL,
            OfficeAddress1 TEXT,
            OfficeAddress2 TEXT))",
             // Earliest benefit rates: Category O/I/C/D (case type), Type = membership type code.
             R"(CREATE TABLE Solvanta.tbMedRates (
            Category TEXT NOT NULL,
            Type TEXT NOT NULL,
            RoomAndBoard NUMERIC(18,2) DEFAULT 0,
            Drugs NUMERIC(18,2) DEFAULT 0,
            Others NUMERIC(18,2) DEFAULT 0,
            PRIMARY KEY (Category, Type)))",
             // Earliest O.R. ceilings of a membership type, case 1 to 4.
             R"(CREATE TABLE Solvanta.tbMedTypeORCeiling (
            Type TEXT NOT NULL,
            CaseNo INTEGER NOT NULL,
            Value NUMERIC(18,2) DEFAULT 0,
            PRIMARY KEY (Type, CaseNo)))",
             R"(CREATE TABLE Solvanta.tbMedPackage (
            PackageID TEXT PRIMARY KEY,
            Package TEXT,
            Amount NUMERIC(18,2) DEFAULT 0,
            PF NUMERIC(18,2) DEFAULT 0,
            Status INTEGER DEFAULT 1,
            Type TEXT,
            isACR INTEGER DEFAULT 0,
            isAllowSecondCR INTEGER DEFAULT 0,
            isAllowSlashing INTEGER DEFAULT 0,
            isZBenefit INTEGER DEFAULT 0,
            canMultiple INTEGER DEFAULT 0,
            HCIPercentage NUMERIC(18,2) DEFAULT 0,
            PFPercentage NUMERIC(18,2) DEFAULT 0,
            MedRoomBoard NUMERIC(18,2) DEFAULT 0,
            MedDrugs NUMERIC(18,2) DEFAULT 0,
            MedOthers NUMERIC(18,2) DEFAULT 0,
            MedOR NUMERIC(18,2) DEFAULT 0))",
             R"(CREATE TABLE Solvanta.tbMed_MedicalCaseRates (
            PackageID TEXT NOT NULL,
            ICDCode TEXT NOT NULL,
            PRIMARY KEY (PackageID, ICDCode)))",
             R"(CREATE TABLE Solvanta.tbMed_Procedures (
            PackageID TEXT NOT NULL,
            RVSCode TEXT NOT NULL,
            PRIMARY KEY (PackageID, RVSCode)))",
             // Relative value scale: categories (Level 1) and procedures (Level 2) under them.
             R"(CREATE TABLE Solvanta.tbMedRVS (
            Node_Key TEXT PRIMARY KEY,
            Parent_Key TEXT,
            Level INTEGER DEFAULT 2,
            Description TEXT,
            Unit NUMERIC(18,2),
            NewUnit NUMERIC(18,2)))",
             R"(CREATE TABLE Solvanta.tbMedICD10 (
            ICDCode TEXT PRIMARY KEY,
            Description TEXT NOT NULL))",
             // The stand-in insurer service: members it knows, and tracking numbers it issued.
             R"(CREATE TABLE Solvanta.tbMedEClaimsMember (
            MemberNumber TEXT PRIMARY KEY,
            LastName TEXT,
            FirstName TEXT,
            isActive INTEGER DEFAULT 1))",
             R"(CREATE TABLE Solvanta.tbMedEClaimsTracking (
            TrackingID {ID},
            TrackingNumber TEXT UNIQUE,
            MemberNumber TEXT,
            HospitalCode TEXT,
            TotalActual NUMERIC(18,2),
            TotalClaim NUMERIC(18,2),
            UserID TEXT,
            RequestDate TIMESTAMP))"});
}

// ---- Patient_Data --------------------------------------------------------------------------

void patients(db::Connection &cn)
{
    // tbMaster has one row per person, while tbPatient and tbOutPatient have one per stay or visit
    // and point back by HospNum. IDNum is unique within each table only; the trailing "B" is what
    // keeps visit 1024B distinct from admission 1024 in tables that hold both kinds, such as
    // tbMedPatient. HospNum must be given, but nothing checks that tbMaster has it. The two
    // history tables share IDNum with their parent tables and differ in columns, so a reader must
    // pick the right pair.
    run(cn, {R"(
        CREATE TABLE Patient_Data.tbMaster (
            HospNum TEXT PRIMARY KEY,
            LastName TEXT,
            FirstName TEXT,
            MiddleName TEXT,
            Sex TEXT,
            BirthDate TIMESTAMP,
            HouseStreet TEXT,
            Barangay TEXT,
            ZipCode TEXT,
            SSSGSIS TEXT))",
             // Admissions: IDNum all digits.
             R"(CREATE TABLE Patient_Data.tbPatient (
            IDNum TEXT PRIMARY KEY,
            HospNum TEXT NOT NULL,
            AccountNum TEXT,
            AdmDate TIMESTAMP,
            DcrDate TIMESTAMP,
            RoomID TEXT,
            AttendingDr1 TEXT,
            PatientCondition TEXT,
            InvoiceNumber TEXT,
            isAdjust INTEGER DEFAULT 0,
            IsHemodialysis INTEGER DEFAULT 0,
            IsRadiotherapy INTEGER DEFAULT 0,
            IsChemo INTEGER DEFAULT 0))",
             // Out-patient visits: IDNum ends in "B".
             R"(CREATE TABLE Patient_Data.tbOutPatient (
            IDNum TEXT PRIMARY KEY,
            HospNum TEXT NOT NULL,
            AccountNum TEXT,
            AdmDate TIMESTAMP,
            DcrDate TIMESTAMP,
            HemoNum TEXT,
            ERNum TEXT,
            InvoiceNumber TEXT,
            isAdjust INTEGER DEFAULT 0,
            IsHemodialysis INTEGER DEFAULT 0,
            IsRadiotherapy INTEGER DEFAULT 0,
            IsChemo INTEGER DEFAULT 0))",
             R"(CREATE TABLE Patient_Data.tbPatientHistory (
            IDNum TEXT PRIMARY KEY,
            AdmDiagnosis TEXT,
            FinalDiagnosis TEXT))",
             R"(CREATE TABLE Patient_Data.tbOutPatientHistory (
            IDNum TEXT PRIMARY KEY,
            Findings TEXT,
            DiagnosisID1 TEXT))",
             R"(CREATE TABLE Patient_Data.tbZipCode (
            ZipCode TEXT PRIMARY KEY,
            Town TEXT NOT NULL,
            Province TEXT))",
             // The hospital's company accounts (what the code search offers).
             R"(CREATE TABLE Patient_Data.tbCompany (
            AccountNum TEXT PRIMARY KEY,
            Company TEXT))"});
    // The primary key finds one admission by IDNum; this index finds all admissions of one person,
    // who may have many rows with the same HospNum.
    createIndex(cn, QStringLiteral("Patient_Data"), QStringLiteral("ixPatientHospNum"), QStringLiteral("tbPatient"),
                QStringLiteral("HospNum"));
    // Visits live in their own table, so the index on tbPatient does not help them. A search for a
    // person's whole history by HospNum uses both indexes.
    createIndex(cn, QStringLiteral("Patient_Data"), QStringLiteral("ixOutPatientHospNum"),
                QStringLiteral("tbOutPatient"), QStringLiteral("HospNum"));
}

// ---- Billing -------------------------------------------------------------------------------

void bills(db::Connection &cn)
{
    // Admission and out-patient charges have the same columns in two tables, so a new column
    // usually belongs in both. BillID is the only key, and repeated RefNum or ItemID values are
    // accepted. A line inserted without Quantity counts as 1, and without Amount as 0. HMO rows
    // carry no BillID and can be matched to charges only by IDNum, ItemID and RevenueID. Under
    // SQLite, NUMERIC(18,2) does not round: 10.005 is not cut to two decimals on storing.
    run(cn, {R"(
        CREATE TABLE Billing.tbBillDailyBill (
            BillID {ID},
            RefNum TEXT,
            IDNum TEXT NOT NULL,
            ItemID TEXT,
            RevenueID TEXT,
            TransDate TIMESTAMP,
            Quantity NUMERIC(18,2) DEFAULT 1,
            Amount NUMERIC(18,2) DEFAULT 0))",
             R"(CREATE TABLE Billing.tbBillOPDailyOut (
            BillID {ID},
            RefNum TEXT,
            IDNum TEXT NOT NULL,
            ItemID TEXT,
            RevenueID TEXT,
            TransDate TIMESTAMP,
            Quantity NUMERIC(18,2) DEFAULT 1,
            Amount NUMERIC(18,2) DEFAULT 0))",
             R"(CREATE TABLE Billing.tbBillHMOChargesDetailed (
            HMOID {ID},
            IDNum TEXT NOT NULL,
            ItemID TEXT,
            RevenueID TEXT,
            HMO NUMERIC(18,2) DEFAULT 0))"});
    // A bill has many lines and is read by confinement, while the key is a generated BillID. This
    // index spares a scan of every admission's charges.
    createIndex(cn, QStringLiteral("Billing"), QStringLiteral("ixDailyBillIDNum"), QStringLiteral("tbBillDailyBill"),
                QStringLiteral("IDNum"));
    // The out-patient counterpart of the index above, needed separately because an index covers
    // one table.
    createIndex(cn, QStringLiteral("Billing"), QStringLiteral("ixOPDailyOutIDNum"), QStringLiteral("tbBillOPDailyOut"),
                QStringLiteral("IDNum"));
}

// ---- Build_File ----------------------------------------------------------------------------

void buildFile(db::Connection &cn)
{
    // Items of all classified sections share one table, so ItemID alone is not unique: item 15 may
    // exist under both LB and XR, and a lookup must give SectionCode too. isCovered has no
    // default, so an item never classified is NULL, which is different from 0; a test for = 0
    // misses it. taxwithheld is likewise NULL until entered. The mixed tbco and tbCo spellings
    // work because unquoted SQL names ignore case.
    run(cn, {R"(
        CREATE TABLE Build_File.tbcoDoctor (
            DoctorID TEXT PRIMARY KEY,
            LastName TEXT,
            FirstName TEXT,
            MiddleName TEXT,
            Specialization TEXT,
            PHICNumber TEXT,
            TinNumber TEXT,
            PMCC TEXT,
            taxwithheld NUMERIC(18,2)))",
             // The items of every classified section: SectionCode names the section
             // (CT, INV, HS, LB, NU, PT, PA, XR, US, OT, RC). isCovered 1 = the insurer covers it;
             // SolvantaType "1".."4", Category "A".."D".
             R"(CREATE TABLE Build_File.tbcoBuildFileItem (
            SectionCode TEXT NOT NULL,
            ItemID TEXT NOT NULL,
            Description TEXT,
            isCovered INTEGER,
            SolvantaType TEXT,
            Category TEXT,
            PRIMARY KEY (SectionCode, ItemID)))",
             R"(CREATE TABLE Build_File.tbCoSection (
            SectionID TEXT PRIMARY KEY,
            SectionName TEXT,
            RevenueID TEXT))",
             R"(CREATE TABLE Build_File.tbcoOtherRevenue (
            OtherRevenueID TEXT PRIMARY KEY,
            Description TEXT,
            SectionID TEXT,
            OtherSectionID TEXT,
            NM_Compensable INTEGER))",
             R"(CREATE TABLE Build_File.tbcoRevenueCode (
            RevenueID TEXT PRIMARY KEY,
            ItemName TEXT,
            LGRP TEXT,
            LocationID TEXT))",
             R"(CREATE TABLE Build_File.tbCoLabExam (
            LabExamID TEXT PRIMARY KEY,
            Description TEXT,
            SolvantaType TEXT))"});
}

// The hospital's own packages, kept by its patient module: what the hospital information's
// package code is checked against.
void packageList(db::Connection &cn)
{
    // This table is separate from Solvanta.tbMedPackage, which is keyed by PackageID and holds the
    // amounts. A package inserted without isActive counts as active.
    run(cn, {R"(
        CREATE TABLE Patient_Data.tbPackageList (
            PackageCode TEXT PRIMARY KEY,
            Description TEXT,
            isActive INTEGER DEFAULT 1))"});
}

} // namespace claims_steps

// Nothing is created here: the calls append step entries to out, each naming a database, a number,
// a label and the function to run. Numbers are counted per database, so 100 can appear four times.
// To change a table that installations already have, add a new step with ALTER TABLE, as
// billingDate does, since editing a CREATE TABLE does not alter an existing table.
void addClaims(std::vector<db::Migration> &out)
{
    using namespace claims_steps;
    // Must be applied before Solvanta step 700, which adds OrderNum to the tbMedDoctors table
    // created here.
    add(out, "Solvanta", 100, "claim record", claimRecord);
    // fillReferenceRows needs tbMedType from this step, and step 703 indexes its tbMedMember.
    add(out, "Solvanta", 101, "members, membership types and reference codes", membersAndReference);
    // Step 1000 of this database later adds BillingDate to tbPatient, so that table has to exist
    // by then.
    add(out, "Patient_Data", 100, "patients, admissions, visits and zip codes", patients);
    // Uses none of the tables of step 100; it takes the next number because both belong to
    // Patient_Data.
    add(out, "Patient_Data", 101, "the hospital's package list", packageList);
    // The only step registered here for Billing; its tables refer to confinements of Patient_Data
    // by IDNum alone.
    add(out, "Billing", 100, "bill lines", bills);
    // Room classes are not part of this step; they come with step 600 of the same database.
    add(out, "Build_File", 100, "doctors and build file sections", buildFile);
}

} // namespace database::steps
