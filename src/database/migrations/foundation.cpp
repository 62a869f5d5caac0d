/*
 * Creates the base tables and indexes that other parts of the program read, one function per step.
 * Each step function takes an open connection and sends plain CREATE statements; addFoundation
 * lists those functions under a database name and a number, and does not run them. The steps share
 * no state and none refers to another's tables, but within a step a table has to exist before its
 * index. No statement says IF NOT EXISTS, so running a step again on the same database fails on
 * its first table. No table declares a foreign key, so the links through IDNum or EmployeeID hold
 * only as far as the code that writes the rows keeps them.
 */
#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

#include <initializer_list>

// The foundation's tables: the hospital settings, users and rights, the transaction log, the
// rate tables and work tables the shared queries read, and the few columns of the sibling
// modules' databases (patients' hospital header, cashier receipts, nurse notices, stock cards,
// password database) that this program reads. A landed step is never edited: changes are new
// steps, numbered on within 1..99 of their database.
namespace database::steps {

namespace foundation_steps {

// ---- Solvanta ------------------------------------------------------------------------------

void hospitalSettings(db::Connection &cn)
{
    // One row: the hospital's header data and every switch, text and date of the settings
    // record. Switches are 0/1 and may be Null (read as off).
    run(cn, {R"(
        CREATE TABLE Solvanta.tbMedHospital (
            HospitalID {ID},
            HospitalName TEXT,
            HospitalAddress TEXT,
            AccreditationNo TEXT,
            Beds TEXT,
            Category TEXT,
            AuthorizedBeds TEXT,
            HospitalCode TEXT,
            PCF NUMERIC(18,4),
            AccountNum TEXT,
            NewBornPackageID TEXT,
            Administrator TEXT,
            AdminTitle TEXT,
            MSSD TEXT,
            FormsImplementationDate TIMESTAMP,
            ACRFormsImplementationDate TIMESTAMP,
            BenefitsImplementationDate TIMESTAMP,
            ActivatePhase1 INTEGER DEFAULT 0,
            ActivatePhase1_2 INTEGER DEFAULT 0,
            ActivatePhase2 INTEGER DEFAULT 0,
            isAllowShowReportDescription INTEGER DEFAULT 0,
            isAllowCashMeds INTEGER DEFAULT 0,
            isAllowOperationDate INTEGER DEFAULT 0,
            isAllowUpdateSlashingCharges INTEGER DEFAULT 0,
            isAllowDistributeSlashing INTEGER DEFAULT 0,
            isAllowPrintOutDiagnosis INTEGER DEFAULT 0,
            AllowedPrintOutDiagnosis INTEGER DEFAULT 0,
            isAllowTentativeTransmittal INTEGER DEFAULT 0,
            isAllowShowElapsedClaims INTEGER DEFAULT 0,
            isAllowShowRTHClaims INTEGER DEFAULT 0,
            isAllowMaximize INTEGER DEFAULT 0,
            isAllowPrintPartV INTEGER DEFAULT 0,
            isAllowUpdateDoctorPF INTEGER DEFAULT 0,
            isAllowLateSubmission INTEGER DEFAULT 0,
            isAllowTransmittalRefiled INTEGER DEFAULT 0,
            SlashingForm TEXT,
            isAllowSlashing INTEGER DEFAULT 0,
            isAllowSignatoryUserAccount INTEGER DEFAULT 0,
            isAllowPatientAutomaticCompute INTEGER DEFAULT 0,
            isAllowEntryAutomaticCompute INTEGER DEFAULT 0,
            isAllowBuildFileNew INTEGER DEFAULT 0,
            IsAllowIndexNumber INTEGER DEFAULT 0,
            isAllowDirectAutomaticCompute INTEGER DEFAULT 0,
            IsAllowDeleteTransmittal INTEGER DEFAULT 0,
            IsAllowShowPerformedDate INTEGER DEFAULT 0,
            IsAllowLockedFormsPrinting INTEGER DEFAULT 0,
            IsAllowSeparatePart45 INTEGER DEFAULT 0,
            IsAllowEditPatientDays INTEGER DEFAULT 0,
            IsAllowPart23Signatory INTEGER DEFAULT 0
        ))"});
}

// tbMedUserSetting holds at most one row for an employee and a menu: E1 may have rows for M1 and
// M2, but a second insert of E1 with M1 fails, so changing a right means updating its row. MenuID
// is not tied to tbMedMenu by the schema, so a setting may name a menu that has no row there. The
// single active signatory is likewise a rule for the writers, as the table itself accepts several
// rows with isActive = 1.
void usersAndRights(db::Connection &cn)
{
    // No separate index is created here. The key of tbMedUserSetting starts with EmployeeID, so
    // its own index also finds all settings of one employee; a search by MenuID alone gets no such
    // help.
    run(cn, {
                // The transaction log: exactly three columns, inserted in table order.
                R"(CREATE TABLE Solvanta.tbMedLogs (
                    UserID TEXT,
                    Remarks TEXT,
                    LogDate TIMESTAMP))",
                R"(CREATE TABLE Solvanta.tbMedMenu (
                    MenuID TEXT NOT NULL PRIMARY KEY,
                    Status INTEGER DEFAULT 0))",
                R"(CREATE TABLE Solvanta.tbMedUserSetting (
                    EmployeeID TEXT NOT NULL,
                    MenuID TEXT NOT NULL,
                    Status INTEGER DEFAULT 0,
                    PRIMARY KEY (EmployeeID, MenuID)))",
                R"(CREATE TABLE Solvanta.tbReportsDescription (
                    ReportID TEXT NOT NULL PRIMARY KEY,
                    Name TEXT,
                    Description TEXT))",
                // The printed signing officer; one row carries isActive = 1.
                R"(CREATE TABLE Solvanta.tbMedSignatory (
                    SignatoryID {ID},
                    Name TEXT,
                    Capacity TEXT,
                    isActive INTEGER DEFAULT 0))",
            });
}

// A rate row covers a span from FromRUV to ToRUV for one Type. The table does not stop spans from
// overlapping or leaving gaps, so whoever edits the rates keeps them apart. tbMedNewORRates
// repeats the columns of tbMedORRates and adds AppliedDate, so the same span can be stored again
// with a later date, and a reader has to choose by date as well as by span.
void rates(db::Connection &cn)
{
    // NUMERIC(18,2) rounds on PostgreSQL but not on SQLite: 12.345 is stored as 12.35 on the first
    // and stays 12.345 on the second, so amounts need rounding before they are written if both are
    // to agree. The index statements name their tables without a database, so they work only while
    // a bare name resolves to Solvanta on this connection.
    run(cn, {
                R"(CREATE TABLE Solvanta.tbMedORRates (
                    ORRateID {ID},
                    Type TEXT,
                    FromRUV NUMERIC(18,2),
                    ToRUV NUMERIC(18,2),
                    RUVRate NUMERIC(18,2)))",
                R"(CREATE INDEX ixMedORRatesType ON tbMedORRates (Type))",
                R"(CREATE TABLE Solvanta.tbMedNewORRates (
                    ORRateID {ID},
                    Type TEXT,
                    FromRUV NUMERIC(18,2),
                    ToRUV NUMERIC(18,2),
                    RUVRate NUMERIC(18,2),
                    AppliedDate TIMESTAMP))",
                R"(CREATE INDEX ixMedNewORRatesType ON tbMedNewORRates (Type))",
                // The dated benefit schedule: per membership type and case category.
                R"(CREATE TABLE Solvanta.tbMedNewRates (
                    RateID {ID},
                    Type TEXT,
                    Category TEXT,
                    AppliedDate TIMESTAMP,
                    RoomAndBoard NUMERIC(18,2),
                    Drugs NUMERIC(18,2),
                    Others NUMERIC(18,2)))",
                R"(CREATE INDEX ixMedNewRatesApplied ON tbMedNewRates (AppliedDate))",
            });
}

// Rows here belong to a confinement through IDNum alone. Deleting the claim leaves them in place
// unless each table is cleared too. Only tbMedForm1 is limited to one row per IDNum; the others
// take many, so writing a computation again without removing its old rows would double its lines.
void claimWorkTables(db::Connection &cn)
{
    // Cancelled is text with the default '0', unlike the integer switches, so it is compared with
    // '0' in quotes; PostgreSQL refuses to compare a text column with the number 0. In
    // Medic_DumpCompensable, Quantity falls back to 0 but QtyAllowed and AmountAllowed have no
    // default, so an insert that omits them leaves Null, and a sum such as Amount - AmountAllowed
    // is then Null as well. The index on (IDNum, UserID) serves a search by claim or by claim and
    // user, not by user alone.
    run(cn, {
                // The insurer's statement-of-account lines of a computation.
                R"(CREATE TABLE Solvanta.tbMedSOA (
                    SOAID {ID},
                    IDNum TEXT NOT NULL,
                    UserID TEXT,
                    RevenueID TEXT,
                    Code TEXT,
                    Description TEXT,
                    Amount NUMERIC(18,2),
                    PhicAmount NUMERIC(18,2)))",
                R"(CREATE INDEX ixMedSOAIDNum ON tbMedSOA (IDNum))",
                // Out-patient service dates, several per visit.
                R"(CREATE TABLE Solvanta.tbMedicOutDischarges (
                    OutDischargeID {ID},
                    IDNum TEXT NOT NULL,
                    DocID TEXT,
                    OrderNum INTEGER,
                    DateDischarges TIMESTAMP,
                    GroupNum INTEGER))",
                R"(CREATE INDEX ixMedicOutDischargesIDNum ON tbMedicOutDischarges (IDNum))",
                // The Form 1 record, one per confinement.
                R"(CREATE TABLE Solvanta.tbMedForm1 (
                    IDNum TEXT NOT NULL PRIMARY KEY,
                    UserID TEXT,
                    EntryDate TIMESTAMP,
                    Cancelled TEXT DEFAULT '0',
                    CancelledRemarks TEXT,
                    CancelledBy TEXT,
                    CancelledDate TIMESTAMP,
                    UncancelledBy TEXT,
                    UncancelledDate TIMESTAMP))",
                // The compensable and non-compensable items of a computation.
                R"(CREATE TABLE Solvanta.Medic_Compensable (
                    CompensableID {ID},
                    IDNum TEXT NOT NULL,
                    RevenueID TEXT,
                    Code TEXT,
                    Description TEXT,
                    Quantity NUMERIC(18,2),
                    Amount NUMERIC(18,2),
                    isCompensable INTEGER DEFAULT 0,
                    Position TEXT,
                    isDistribute INTEGER DEFAULT 0,
                    PHICAmount NUMERIC(18,2)))",
                R"(CREATE INDEX ixMedicCompensableIDNum ON Medic_Compensable (IDNum))",
                // The per-user work table of bill items for slashing and manual allocation.
                R"(CREATE TABLE Solvanta.Medic_DumpCompensable (
                    DumpID {ID},
                    IDNum TEXT NOT NULL,
                    UserID TEXT,
                    Code TEXT,
                    RevenueID TEXT,
                    RefNum TEXT,
                    LocationID TEXT,
                    Description TEXT,
                    Amount NUMERIC(18,2),
                    Quantity NUMERIC(18,2) DEFAULT 0,
                    isCompensable INTEGER DEFAULT 0,
                    QtyAllowed NUMERIC(18,2),
                    AmountAllowed NUMERIC(18,2),
                    isHMO INTEGER DEFAULT 0,
                    SlashedDate TIMESTAMP))",
                R"(CREATE INDEX ixMedicDumpCompensableIDNum ON Medic_DumpCompensable (IDNum, UserID))",
            });
}

// tbMedLateSubmission keeps one row per claim, and a claim without a row is a case readers have to
// handle apart from LateSubmission = 0. Vouchers, fee payments and purges may repeat for the same
// IDNum. Because the purge log has no foreign key, its row can outlive the claim it names.
void sharedClassTables(db::Connection &cn)
{
    // The payment log's index starts with IDNum, so it finds all payments of a claim as well as
    // those of one doctor on it. tbMedPurgeLog has no index on IDNum, so looking up one claim
    // there reads the whole table.
    run(cn, {
                // The late-submission mark of a claim.
                R"(CREATE TABLE Solvanta.tbMedLateSubmission (
                    IDNum TEXT NOT NULL PRIMARY KEY,
                    LateSubmission INTEGER DEFAULT 0,
                    UpdatedDate TIMESTAMP))",
                // Petty cash vouchers of refunds.
                R"(CREATE TABLE Solvanta.tbMedPettyCash (
                    VoucherID {ID},
                    IDNum TEXT NOT NULL,
                    ORNumber TEXT,
                    DatePaid TIMESTAMP,
                    PaymentFor TEXT,
                    Entry TEXT,
                    EntryDate TIMESTAMP))",
                R"(CREATE INDEX ixMedPettyCashIDNum ON tbMedPettyCash (IDNum))",
                // Doctors' fee payments as recorded by the doctor-fee payment procedure.
                R"(CREATE TABLE Solvanta.tbMedDoctorPFPaymentLog (
                    PaymentLogID {ID},
                    IDNum TEXT NOT NULL,
                    DocCode TEXT,
                    UserID TEXT,
                    Amount NUMERIC(18,2),
                    ORNumber TEXT,
                    LogDate TIMESTAMP))",
                R"(CREATE INDEX ixMedDoctorPFPaymentLogIDNum ON tbMedDoctorPFPaymentLog (IDNum, DocCode))",
                // Who purged which claim permanently, and when.
                R"(CREATE TABLE Solvanta.tbMedPurgeLog (
                    PurgeLogID {ID},
                    IDNum TEXT NOT NULL,
                    UserID TEXT,
                    PurgedDate TIMESTAMP))",
            });
}

// ---- sibling databases -----------------------------------------------------------------------

void hospitalInfo(db::Connection &cn)
{
    // The step inserts no row and the table does not limit their number, so a reader has to cope
    // with an empty table and with Null in any column but the key.
    run(cn, {R"(CREATE TABLE Patient_Data.tbHospitalInfo (
                    HospitalInfoID {ID},
                    Company TEXT,
                    Address1 TEXT,
                    Address2 TEXT,
                    TelNo TEXT,
                    ClientName TEXT))"});
}

// The default 0 applies only when a row is inserted without the column. After this step the table
// is empty, so a query for the switch returns no row at all, not 0.
void buildFileSetting(db::Connection &cn)
{
    run(cn, {R"(CREATE TABLE Build_File.tbcoBuildFileSetting (
                    SettingID {ID},
                    isAllowUserVerification INTEGER DEFAULT 0))"});
}

// EmployeeID may repeat in tbPasswordMain but is the key of tbPasswordMaster. Joining the two
// gives one row per department: an employee with two departments appears twice, which matters to
// any count or list of users.
void passwordDatabase(db::Connection &cn)
{
    // An employee may hold rows in several departments; the checks look a user up by
    // EmployeeID and read the department and rights of the row.
    run(cn, {
                R"(CREATE TABLE Password.tbPasswordMain (
                    PasswordID {ID},
                    EmployeeID TEXT NOT NULL,
                    Password TEXT,
                    DepartmentID TEXT,
                    Right_Code1 TEXT,
                    Right_Code2 TEXT,
                    LastName TEXT,
                    FirstName TEXT,
                    MiddleName TEXT))",
                R"(CREATE TABLE Password.tbPasswordMaster (
                    EmployeeID TEXT NOT NULL PRIMARY KEY,
                    Initial TEXT,
                    LastName TEXT,
                    FirstName TEXT,
                    MiddleName TEXT))",
            });
    // The index comes after run because its table must exist first. It has to allow duplicates, or
    // an employee's second department would be refused; tbPasswordMaster needs none, as its
    // primary key already covers EmployeeID.
    createIndex(cn, QStringLiteral("Password"), QStringLiteral("ixPasswordMainEmployee"),
                QStringLiteral("tbPasswordMain"), QStringLiteral("EmployeeID"));
}

// RefNum is required but not unique in either table, so a lookup by receipt may return several
// rows. tbCashLumpSum has no IDNum, so its rows cannot be found by confinement, only by RefNum or
// by the other columns.
void cashierReceipts(db::Connection &cn)
{
    run(cn, {
                R"(CREATE TABLE Billing.tbCashORMaster (
                    ORMasterID {ID},
                    RefNum TEXT NOT NULL,
                    TransDate TIMESTAMP,
                    RevenueID TEXT,
                    IDNum TEXT,
                    PaymentFrom TEXT,
                    Amount NUMERIC(18,2),
                    CheckAmount NUMERIC(18,2)))",
                R"(CREATE TABLE Billing.tbCashLumpSum (
                    LumpSumID {ID},
                    RefNum TEXT NOT NULL,
                    TransDate TIMESTAMP,
                    PaymentFrom TEXT,
                    Amount NUMERIC(18,2)))",
            });
    // The database is passed apart from the table because the dialects place it differently:
    // SQLite puts it before the index name, PostgreSQL before the table name.
    createIndex(cn, QStringLiteral("Billing"), QStringLiteral("ixCashORMasterRefNum"), QStringLiteral("tbCashORMaster"),
                QStringLiteral("RefNum"));
    createIndex(cn, QStringLiteral("Billing"), QStringLiteral("ixCashLumpSumRefNum"), QStringLiteral("tbCashLumpSum"),
                QStringLiteral("RefNum"));
}

// A confinement may have several notices, and either date may be Null, so a reader that expects
// one row has to choose among them.
void nurseDischargeNotice(db::Connection &cn)
{
    run(cn, {R"(CREATE TABLE Station.tbNurseDischargeNotice (
                    NoticeID {ID},
                    IDNum TEXT NOT NULL,
                    NoticeDate TIMESTAMP,
                    OperationDate TIMESTAMP))"});
    createIndex(cn, QStringLiteral("Station"), QStringLiteral("ixNurseDischargeNoticeIDNum"),
                QStringLiteral("tbNurseDischargeNotice"), QStringLiteral("IDNum"));
}

// The capitals in TBINVSTOCKCARD and IDNUM make no difference while the names stay unquoted:
// PostgreSQL folds them to lower case and SQLite ignores case. Quoting them in a query would break
// the match on PostgreSQL. IDNUM may be Null, so the table also accepts movements that belong to
// no confinement.
void stockCard(db::Connection &cn)
{
    run(cn, {R"(CREATE TABLE Inventory.TBINVSTOCKCARD (
                    StockCardID {ID},
                    IDNUM TEXT,
                    TransDate TIMESTAMP,
                    RefNum TEXT,
                    LocationID TEXT,
                    RevenueID TEXT,
                    ItemID TEXT,
                    PackageID TEXT,
                    Status TEXT,
                    Quantity NUMERIC(18,2)))"});
    createIndex(cn, QStringLiteral("Inventory"), QStringLiteral("ixInvStockCardIDNum"),
                QStringLiteral("TBINVSTOCKCARD"), QStringLiteral("IDNUM"));
}

// Both logbooks get the same columns from one text, so a column added to that text reaches both.
void logbooks(db::Connection &cn)
{
    // The admission and emergency-room logbooks that the logbook reports read.
    for (const char *table : {"tbAdmissionLogbook", "tbERLogbook"}) {
        // Only %1 is replaced by arg; {ID} is no place marker to QString and passes through
        // unchanged. For the second table the text becomes CREATE TABLE REPORTS.tbERLogbook.
        cn.Execute(QStringLiteral(R"(CREATE TABLE REPORTS.%1 (
                    LogbookID {ID},
                    LogDate TIMESTAMP,
                    IDNum TEXT,
                    HospNum TEXT,
                    PatientName TEXT,
                    Address TEXT,
                    Diagnosis TEXT,
                    Doctor TEXT,
                    Remarks TEXT))")
                       .arg(QLatin1String(table)));
        // The table's name goes into the index name, giving ixtbAdmissionLogbookDate and
        // ixtbERLogbookDate, because two indexes of one database cannot share a name.
        createIndex(cn, QStringLiteral("REPORTS"), QStringLiteral("ix%1Date").arg(QLatin1String(table)),
                    QLatin1String(table), QStringLiteral("LogDate"));
    }
}

} // namespace foundation_steps

// The database given here has to match the prefix written in the step's own SQL, as the two are
// separate texts that nothing in this function compares.
void addFoundation(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 1, "hospital settings", foundation_steps::hospitalSettings);
    add(out, "Solvanta", 2, "users, rights, logs and signatories", foundation_steps::usersAndRights);
    add(out, "Solvanta", 3, "operating-room rates and benefit schedule", foundation_steps::rates);
    add(out, "Solvanta", 4, "computation work tables and Form 1", foundation_steps::claimWorkTables);
    add(out, "Solvanta", 5, "late submission, petty cash, fee payments and purges",
        foundation_steps::sharedClassTables);
    // Numbers count separately in each database, so 1 recurs here without clashing with Solvanta's
    // 1. The next foundation step would be 6 for Solvanta but 2 for any of these.
    add(out, "Patient_Data", 1, "hospital information", foundation_steps::hospitalInfo);
    add(out, "Build_File", 1, "build file settings", foundation_steps::buildFileSetting);
    add(out, "Password", 1, "users of the product family", foundation_steps::passwordDatabase);
    add(out, "Billing", 1, "cashier receipts", foundation_steps::cashierReceipts);
    add(out, "Station", 1, "nurse discharge notices", foundation_steps::nurseDischargeNotice);
    add(out, "Inventory", 1, "stock cards", foundation_steps::stockCard);
    add(out, "REPORTS", 1, "admission and emergency-room logbooks", foundation_steps::logbooks);
}

} // namespace database::steps
