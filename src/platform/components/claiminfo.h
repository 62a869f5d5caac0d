#pragma once

#include "platform/db/loadedRows.h"
#include "platform/values/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

#include <vector>

namespace db {
class Connection;
class Recordset;
} // namespace db

// The claim record: one confinement's claim held in memory with its parts, loaded from and
// saved to the claim tables (tbMedPatient and the tables beside it). Every part is owned by the
// record and its getter answers the same object every time, so what one screen sets is what
// the next reads. Lists count from 1, as their callers do.
class ClaimInfo;

// What every part needs of its record: the connection given at Connect.
class ClaimContext
{
public:
    db::Connection &cn() const; // throws db::Error when the record was never connected
    db::Connection *connection = nullptr;
};

class ClaimEmployer
{
public:
    explicit ClaimEmployer(const ClaimContext &context) : m_context(context) {}
    // The employer file's row (Solvanta.tbMedEmployer by EmployerNum): the name and address Form 1
    // writes and the deletion of an employer removes.
    static const db::RowShape &FileRow();
    // Replaces the employer with the one stored under that number; false (nothing changed)
    // when there is none. With `shown`, records the row read (or its absence) there as the screen
    // that shows it loaded it.
    bool Load(const QString &employerNumber, db::LoadedRows *shown = nullptr);
    void clear();

    QString EmployerNumber, EmployerName, EmployerAddress;

private:
    const ClaimContext &m_context;
};

class ClaimMember
{
public:
    explicit ClaimMember(const ClaimContext &context) : m_context(context), m_employer(context) {}
    // The member file's row (Solvanta.tbMedMember by MemberNumber): every column Form 1 writes and
    // the deletion of a member removes.
    static const db::RowShape &FileRow();
    // Records, as a screen that shows them loads them, the member's row of the file (or its absence)
    // and the row of the employer it names.
    static void recordFileRows(db::LoadedRows &shown, db::Connection &cn, const QString &memberNumber);
    // Replaces the member (and the member's employer) with the one stored under that member
    // number, the number a patient's SSS/GSIS field holds; false (nothing changed) when none.
    // With `shown`, records the rows read (or the member's absence) there, as recordFileRows does.
    bool Load(const QString &memberNumber, db::LoadedRows *shown = nullptr);
    void clear();

    QString MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, ZipCode;
    QDate BirthDate;
    QString Town() const;        // of the zip code
    QString MemberName() const;  // "Last, First Middle"
    QString AddressText() const; // street, barangay, town and zip on one line
    ClaimEmployer &Employer() { return m_employer; }

private:
    const ClaimContext &m_context;
    ClaimEmployer m_employer;
};

struct DiagnosisItem
{
    QString Text;
    QString ICDCode;
    int Extra = 0; // the line's DiagID: its number in the claim's diagnosis table
};

class DiagnosisList
{
public:
    int Count() const { return int(m_items.size()); }
    DiagnosisItem &Item(int index); // 1-based; throws std::out_of_range past Count
    // Puts the line at that position (1-based), appending empty lines up to it.
    DiagnosisItem &Add(int index, const QString &text, const QString &icdCode);
    void clear() { m_items.clear(); }
    // Drops the empty lines after the last one with a text or a code.
    void dropEmptyTail();

private:
    std::vector<DiagnosisItem> m_items;
};

class ClaimDiagnosis
{
public:
    QString AdmittingDiagnosis;
    DiagnosisList &FinalList() { return m_finalList; }
    void clear();

private:
    DiagnosisList m_finalList;
};

struct DoctorItem
{
    QString DoctorCode, DoctorName, Services, DoctorText1, DoctorText2;
    QDateTime DatePerformed; // invalid or on/before 01/01/1900: none
    values::Money ActualPF, InsurerPF, PatientPF;
    QDateTime Extra() const { return DatePerformed; } // a surgeon's date performed
};

// A doctor's fee row (tbMedDoctors) holds a payment when its payment is not zero: a receipt number
// stamped on a row paid 0.00 holds none. As a condition on the table's columns, the one rule of the
// purge (which keeps such rows), the computation's save (which never removes them) and the doctors'
// payment list (which leaves one of another receipt on its receipt).
const QString &doctorFeeRowHoldsPayment();

// One role's doctors. Position k is the role's line k of the claim.
class DoctorList
{
public:
    int Count() const { return int(m_items.size()); }
    DoctorItem &Item(int index); // 1-based; throws std::out_of_range past Count
    // Puts the doctor at that position, appending empty lines up to it. The code comes
    // before the name for every role.
    DoctorItem &Add(int index, const QString &code, const QString &name, const QString &services,
                    const QDateTime &datePerformed, values::Money actual, values::Money insurer, values::Money patient,
                    const QString &text1 = {}, const QString &text2 = {});
    void clear() { m_items.clear(); }
    std::vector<DoctorItem> &items() { return m_items; }

private:
    std::vector<DoctorItem> m_items;
};

class ClaimDoctors
{
public:
    DoctorList &Physicians() { return m_physicians; }
    DoctorList &Surgeons() { return m_surgeons; }
    DoctorList &Anesthesiologists() { return m_anesthesiologists; }
    void clear();

private:
    DoctorList m_physicians, m_surgeons, m_anesthesiologists;
};

// The claim's charges grid: actual charges, the hospital's claim on the insurer and the
// patient's share, each by category.
class ClaimAmounts
{
public:
    explicit ClaimAmounts(const ClaimContext &context) : m_context(context) {}
    bool Load(const QString &idNum); // false (all zero) when the claim has no amounts stored
    void clear();
    void read(const db::Recordset &r);

    values::Money ActualRoomBoard, ActualDrugs, ActualXrayLab, ActualOR, ActualOutside;
    values::Money HospitalRoomBoard, HospitalDrugs, HospitalXrayLab, HospitalOR, HospitalOutside;
    values::Money PatientRoomBoard, PatientDrugs, PatientXrayLab, PatientOR, PatientOutside;

private:
    const ClaimContext &m_context;
};

// The stored computation of a confinement (tbMedActual).
// A computation as the claim record stores it: one row per confinement, whoever computed it and
// whichever screen (in-patient or out-patient) saved it.
struct StoredComputation
{
    QString idNum, hospitalNumber, employeeCode;
    int filingCode = 2;  // the claim code
    int patientKind = 1; // 1 in-patient, 2 out-patient
    double ruv = 0;
    QString rvsCode;
    // room and board, drugs, X-ray/laboratory/others, operating room
    std::array<values::Money, 4> actual{}, hospital{}, patient{};
};

class ClaimActual
{
public:
    explicit ClaimActual(const ClaimContext &context) : m_context(context) {}
    // The one store of a computation: creates or replaces the confinement's row (its package and
    // flags stay), in the caller's transaction when one is open. A failure throws db::Error and
    // leaves the stored row as it was.
    static void Store(db::Connection &cn, const StoredComputation &c);
    bool Load(const QString &idNum); // true when a computation is stored
    void clear();
    void read(const db::Recordset &r);

    // Stores an out-patient computation (creating or replacing the visit's row) with the
    // computing user. The amounts are the actual charges, the insurer's and the patient's
    // shares; room and board is 0 for a visit. Runs in the caller's transaction when one is
    // open. The last two arguments are accepted and not used.
    bool SaveOutPatient(const QString &idNum, const QString &hospitalNumber, double actualRoomBoard, double actualDrugs,
                        double actualXrayLab, double actualOR, double hospitalRoomBoard, double hospitalDrugs,
                        double hospitalXrayLab, double hospitalOR, double patientRoomBoard, double patientDrugs,
                        double patientXrayLab, double patientOR, const QString &employeeCode, int filingCode,
                        int patientKind, double ruv, const QString &rvsCode, bool replace = true, int reserved = 0);

    values::Money ActualRoomBoard, ActualDrugs, ActualXrayLab, ActualOR;
    values::Money HospitalRoomBoard, HospitalDrugs, HospitalXrayLab, HospitalOR;
    values::Money PatientRoomBoard, PatientDrugs, PatientXrayLab, PatientOR;
    double RUV = 0;
    QString RVSCode;
    QString UserID;
    double HospitalTotal() const;

private:
    const ClaimContext &m_context;
};

class ClaimCharges
{
public:
    explicit ClaimCharges(const ClaimContext &context) : m_amounts(context), m_actual(context) {}
    ClaimAmounts &Amounts() { return m_amounts; }
    ClaimActual &Actual() { return m_actual; }

private:
    ClaimAmounts m_amounts;
    ClaimActual m_actual;
};

struct PaymentItem
{
    QString ORNumber;
    QDate DatePaid;
    values::Money Amount;
    int PaymentOrder = 0;
};

class PaymentList
{
public:
    int Count() const { return int(m_items.size()); }
    PaymentItem &Item(int index); // 1-based
    std::vector<PaymentItem> &items() { return m_items; }

private:
    std::vector<PaymentItem> m_items;
};

// A payment as it is first stored: the net amount and the tax, no category split yet.
struct NewPayment
{
    QString idNum, orNumber;
    values::Money amount, tax;
    QDate datePaid;
    QString employeeCode;
};

class ClaimPayments
{
public:
    // Stores one insurer payment under the claim's next payment order and answers that order;
    // inside the caller's transaction when one is open (as a savepoint). Two workstations
    // posting to one claim at once get orders one after the other. Throws db::Error.
    static int Insert(db::Connection &cn, const NewPayment &payment);
    explicit ClaimPayments(const ClaimContext &context) : m_context(context) {}
    double Total() const; // the claim's insurer payments, tax included
    PaymentList &Items() { return m_items; }
    // Adds one insurer payment of the claim (the whole amount, no category split) with the
    // next payment order of the claim and answers that order; runs inside the caller's
    // transaction when one is open (as a savepoint); throws db::Error on failure.
    int Add(const QString &idNum, double amount, const QDate &datePaid, const QString &orNumber,
            const QString &employeeCode);
    void load(const QString &idNum);
    void clear()
    {
        m_items.items().clear();
        m_total = 0;
    }

private:
    const ClaimContext &m_context;
    PaymentList m_items;
    double m_total = 0;
};

class EncoderUser
{
public:
    QString EmployeeCode;
};

class ClaimEncoder
{
public:
    EncoderUser &User() { return m_user; }

private:
    EncoderUser m_user;
};

// The hospital header of the running program: loaded at Connect, changed by the hospital
// information screen after its save.
class ClaimHospital
{
public:
    QString Name, Address, AccreditationNo, Beds, Category;
    // The address cut at its commas: street, barangay, municipality, province, zip code.
    QString HeaderText4() const { return addressPart(0); }
    QString HeaderText5() const { return addressPart(1); }
    QString HeaderText6() const { return addressPart(2); }
    QString HeaderText7() const { return addressPart(3); }
    QString HeaderText8() const { return addressPart(4); }

private:
    QString addressPart(int index) const;
};

class ClaimSignatory
{
public:
    QString Name, Capacity;
};

// A hospital bill summed by benefit category.
class BillSummary
{
public:
    explicit BillSummary(const ClaimContext &context) : m_context(context) {}
    // Prepares the bill: rebuilds the user's charge work rows of the confinement.
    void Open(const QString &idNum, const QString &employeeCode);
    // Sums the confinement's bill (kind 1 in-patient, 2 out-patient); true when it has lines.
    bool Compute(const QString &idNum, const QString &employeeCode, int kind);
    double RoomAndBoard() const { return m_roomAndBoard; }
    double Drugs() const { return m_drugs; }
    double XrayLabOthers() const { return m_xrayLabOthers; }
    double ORFee() const { return m_orFee; }

private:
    const ClaimContext &m_context;
    double m_roomAndBoard = 0, m_drugs = 0, m_xrayLabOthers = 0, m_orFee = 0;
};

// The columns an entry screen's own statements write of its claim beside the claim record's, by
// table: only where the screen writes them.
struct ClaimColumnsWritten
{
    std::vector<db::Column> patient;     // tbMedPatient
    std::vector<db::Column> diagnosis;   // the claim's tbMedDiagnosis lines
    std::vector<db::Column> actual;      // its tbMedActual row
    std::vector<db::Column> confinement; // its tbMedConfinementInfo row (none: not written)
    // A claim without charges of its own (no tbMedClaim row) shows its computation's shares, which
    // the save then stores as the claim's charges.
    bool showsComputedShares = false;
};

class ClaimInfo
{
public:
    ClaimInfo();
    ClaimInfo(const ClaimInfo &) = delete;
    ClaimInfo &operator=(const ClaimInfo &) = delete;

    // The program's one claim record.
    static ClaimInfo &instance();

    // Takes the session's connection and loads the hospital header and the active signatory.
    bool Connect(db::Connection &cn);
    bool connected() const { return m_context.connection != nullptr; }

    // Loads the stored claim of that confinement; false leaves an empty record.
    bool Load(const QString &idNum);
    // Stores the record as last set, creating it when absent (a direct filing without a number,
    // or "NEW", takes the next "D" number and only ever creates a claim). All its tables change in
    // one transaction: a failure leaves the stored claim as it was and throws db::Error, a refused
    // statement told in the desk's words. The payment desk's marks (Denied, Refunded, RefundDate)
    // are written for a new claim only; a stored claim keeps them as stored, and the record takes
    // them back from it. Save checks nothing of what another workstation saved meanwhile: the entry
    // screen's save does that first, in the same transaction (recordLoaded).
    void Save();
    // Records in `rows`, as stored now, what an entry screen's save of the claim `idNum` writes
    // back: the claim's row on the columns the record writes (not the payment desk's marks nor the
    // encoder stamps) and those `written` names, its relationship, charges, footer remarks and
    // confinement details, its diagnosis lines and its doctor lines of every role, the columns
    // `written` names of its computation, and the doctor rows the entry derives its doctors from
    // (recordDoctors), matched by their values; and, while the claim has no charges of its own and the
    // screen shows the computation's shares in their place (`written.showsComputedShares`), those
    // shares, as rows the save derives from. Each table by the claim's condition, one statement each;
    // a save checks them with LoadedRows::moved and, after its writes, overwritten.
    void recordLoaded(db::LoadedRows &rows, const QString &idNum, const ClaimColumnsWritten &written) const;
    // After a save stored the claim's charges: the computation's shares recorded by recordLoaded are
    // forgotten, since what the screen shows is the claim's own charges now.
    static void forgetComputedShares(db::LoadedRows &rows);
    // The claim's re-filed tag and its two insurer received dates (Solvanta.tbMedPatient by IDNum): a
    // received-date save writes one of the dates, the tag choosing which.
    static const db::RowShape &ReceivedRow();
    // The claim's tbMedDoctors rows (code, role, order and the two fees, never the payment columns)
    // and its tbMedActualDoctor rows, read into `rows` afresh by the claim.
    void recordDoctors(db::LoadedRows &rows, const QString &idNum) const;
    // After a Claim Form 2 print: records the print.
    void AfterSave(const QString &idNum, const QString &employeeCode);
    // Records a transmittal run of the user on that date ("MM/dd/yyyy").
    void TransmittalRun(const QString &employeeCode, const QString &transmittalDate);
    // Empties the record (every part too).
    void clear();

    // The confinement lists of the main window; search is a name prefix or a number.
    db::Recordset ConfinedPatientList(const QString &search);
    db::Recordset OutPatientList(const QString &search, const QString &regCode, const QString &sexCode);
    db::Recordset DischargedPatientList(const QString &search, const QString &sexCode);
    db::Recordset PatientConfinementList(const QString &hospNum);

    QString IdNum, HospitalNumber, PatientLastName, PatientFirstName, PatientMiddleName;
    QString Street, Barangay, ZipCode, Age, Sex, Relationship, Condition, CaseType;
    int PTB = 0;
    QDateTime AdmissionDate;
    QDate ClaimDate; // the date of claim; a claim saved without one is dated the day it is saved
    bool Denied = false;
    bool Refunded = false;
    QDate RefundDate;

    // "MM/dd/yyyy HH:mm:ss" ("MM/dd/yyyy" at midnight); "01/01/1900" when none. Set as any
    // date text the screens write.
    QString DischargeDate() const;
    void setDischargeDate(const QString &text);
    QDateTime dischargeDateTime() const { return m_discharge; }
    QString DischargeTime() const; // "HH:mm:ss"; "" when none
    QString AdmissionTime() const; // "HH:mm:ss"; "" when none
    QString Town() const;          // of the zip code
    QString PatientName() const;   // "Last, First Middle"

    ClaimMember &Member() { return m_member; }
    ClaimDiagnosis &Diagnosis() { return m_diagnosis; }
    ClaimCharges &Charges() { return m_charges; }
    ClaimDoctors &Doctors() { return m_doctors; }
    ClaimEncoder &Encoder() { return m_encoder; }
    ClaimPayments &Payments() { return m_payments; }
    ClaimHospital &Hospital() { return m_hospital; }
    ClaimSignatory &Signatory() { return m_signatory; }
    ::BillSummary &BillSummary() { return m_billSummary; }

private:
    // Writes the claim's row: createOnly stores a new claim and answers false, changing nothing,
    // when the number is already taken; otherwise the row is created or changed.
    bool saveHeader(db::Connection &cn, bool createOnly);
    // The payment desk's marks as stored, after the header's save.
    void loadPaymentDeskMarks(db::Connection &cn);
    void saveRelationship(db::Connection &cn);
    void saveDiagnoses(db::Connection &cn);
    void saveDoctors(db::Connection &cn);
    void saveAmounts(db::Connection &cn);
    QString nextDirectFilingNumber(db::Connection &cn);

    ClaimContext m_context;
    QDateTime m_discharge;
    ClaimMember m_member;
    ClaimDiagnosis m_diagnosis;
    ClaimCharges m_charges;
    ClaimDoctors m_doctors;
    ClaimEncoder m_encoder;
    ClaimPayments m_payments;
    ClaimHospital m_hospital;
    ClaimSignatory m_signatory;
    ::BillSummary m_billSummary;
};
