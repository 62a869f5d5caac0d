/*
 * Holds one insurance claim in memory for the whole program and moves it between the entry screens
 * and the database. Connect comes first, because the member, charges, payments and bill summary
 * reach the database through the one context it fills. Load replaces the record with a stored
 * claim, and Save writes header, relationship, diagnoses, doctors and amounts in one transaction
 * under a number that may be drawn on the spot. recordLoaded notes the claim's rows as they were
 * read, so that a screen can compare them before it saves. Payments and computed shares are stored
 * by their own calls, and the last methods supply the main window's patient lists.
 */
#include "platform/components/claiminfo.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"
#include "platform/values/dates.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace claiminfo_impl {

values::Money money(const db::Recordset &r, const char *field)
{
    return values::Money::fromVariant(r.Fields(QString::fromLatin1(field)));
}

QString text(const db::Recordset &r, const char *field)
{
    return r.text(QString::fromLatin1(field));
}

// An unset date is passed on as an empty QVariant instead of an invalid date value, so the column
// receives no date at all. The overload below does the same for plain days.
QVariant dateOrNull(const QDateTime &value)
{
    return value.isValid() ? QVariant(value) : QVariant();
}

QVariant dateOrNull(const QDate &value)
{
    return value.isValid() ? QVariant(value) : QVariant();
}

// Builds "Last, First Middle" from trimmed parts; the outer trim removes the space left by a
// missing middle name, so "Cruz", "Ana" and "" give "Cruz, Ana". With all three parts empty a lone
// comma remains, which is why MemberName tests for that case before it calls this.
QString fullName(const QString &last, const QString &first, const QString &middle)
{
    return (last.trimmed() + QStringLiteral(", ") + first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
}

// A blank zip code or a context without a connection yields an empty town without a query, so
// address texts can be built before Connect. An unknown zip code gives an empty town as well.
// Nothing is cached: every call with a zip code and a connection reads the table again.
QString townOf(const ClaimContext &context, const QString &zip)
{
    if (zip.trimmed().isEmpty() || !context.connection)
        return {};
    const db::Recordset r = context.cn().Open(
        QStringLiteral("SELECT Town FROM Patient_Data.tbZipCode WHERE ZipCode = ?"), QVariantList{zip.trimmed()});
    return r.Eof() ? QString() : r.text(QStringLiteral("Town"));
}

// Doctor roles as stored in tbMedClaimDoctors.
constexpr const char *Physician = "P";
constexpr const char *Surgeon = "S";
constexpr const char *Anesthesiologist = "A";
// The lines the record itself writes and replaces; later lines belong to other procedures.
constexpr int OwnDiagnosisLines = 5;
constexpr int OwnPhysicianLines = 2;

} // namespace claiminfo_impl

// The record's parts are constructed with the context before any connection exists, so the check
// has to be made at each use. Throwing here turns a call made before Connect into a database error
// with a message instead of a null dereference.
db::Connection &ClaimContext::cn() const
{
    if (!connection)
        throw db::Error(QStringLiteral("The claim record is not connected to the database."));
    return *connection;
}

// ---- employer and member -------------------------------------------------------------------

namespace claiminfo_impl {

// The values of the shape's columns in the first row read.
QVariantList fileValues(const db::RowShape &shape, const db::Recordset &r)
{
    // The values follow the order of shape.columns, not that of the query, and code that picks a
    // value by position relies on it (recordFileRows takes the last one). The query behind r has
    // to select every column the shape names.
    QVariantList values;
    for (const db::Column &c : shape.columns)
        values << r.Fields(c.name);
    return values;
}

// The row read under that number, or its absence, as `shown` records it.
void recordFileRow(db::LoadedRows *shown, const db::RowShape &shape, const QString &number, const db::Recordset &r)
{
    // A null collector means the caller does not track what it read, so Load can be used without
    // one.
    if (!shown)
        return;
    // Absence is recorded as well, which keeps "looked up and not there" apart from "not looked
    // up".
    if (r.Eof())
        shown->recordAbsent(shape, {number});
    else
        shown->record(shape, {number}, fileValues(shape, r));
}

} // namespace claiminfo_impl

// The shape is built at the first call and then shared by reference. Load selects these same
// columns itself, so a column added here must be added to its query too, or fileValues asks for a
// field that was not read.
const db::RowShape &ClaimEmployer::FileRow()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedEmployer"),
                                    {QStringLiteral("EmployerNum")},
                                    {{QStringLiteral("EmployerName")}, {QStringLiteral("EmployerAddress")}}};
    return shape;
}

// Finds the employer by trimmed number. When there is no such row it returns false and leaves the
// three fields as they were, so the caller decides what happens to the old values;
// ClaimMember::Load clears them.
bool ClaimEmployer::Load(const QString &employerNumber, db::LoadedRows *shown)
{
    const db::Recordset r = m_context.cn().Open(
        QStringLiteral("SELECT EmployerNum, EmployerName, EmployerAddress FROM Solvanta.tbMedEmployer "
                       "WHERE EmployerNum = ?"),
        QVariantList{employerNumber.trimmed()});
    // This comes before the end-of-rows test so that a number without a row is recorded too, under
    // the same trimmed key that the query used.
    claiminfo_impl::recordFileRow(shown, FileRow(), employerNumber.trimmed(), r);
    if (r.Eof())
        return false;
    EmployerNumber = r.text(QStringLiteral("EmployerNum"));
    EmployerName = r.text(QStringLiteral("EmployerName"));
    EmployerAddress = r.text(QStringLiteral("EmployerAddress"));
    return true;
}

// An SQL condition as text, to be placed in a WHERE clause. A Null payment counts as zero, so a
// row qualifies only with a stored amount other than zero, negative ones included. The column name
// has no table prefix, so the statement that uses it must have just one Payment column in reach.
const QString &doctorFeeRowHoldsPayment()
{
    static const QString condition = QStringLiteral("COALESCE(Payment, 0) <> 0");
    return condition;
}

void ClaimEmployer::clear()
{
    EmployerNumber.clear();
    EmployerName.clear();
    EmployerAddress.clear();
}

// These three columns are not among those saveHeader writes, so saving the claim leaves them as
// stored. The dates are marked for comparison as dates and the tag as a number, not as plain text.
const db::RowShape &ClaimInfo::ReceivedRow()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedPatient"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("TagRefiled"), db::Compare::Number},
                                     {QStringLiteral("PHICReceived"), db::Compare::Date},
                                     {QStringLiteral("PHICRefiledReceived"), db::Compare::Date}}};
    return shape;
}

// EmployerNum has to remain the last column: recordFileRows takes the member's employer number
// from the end of the recorded values. A column appended after it would be looked up as an
// employer number.
const db::RowShape &ClaimMember::FileRow()
{
    using db::Compare;
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedMember"),
                                    {QStringLiteral("MemberNumber")},
                                    {{QStringLiteral("MemberType")},
                                     {QStringLiteral("LastName")},
                                     {QStringLiteral("FirstName")},
                                     {QStringLiteral("MiddleName")},
                                     {QStringLiteral("Street")},
                                     {QStringLiteral("Barangay")},
                                     {QStringLiteral("ZipCode")},
                                     {QStringLiteral("BirthDate"), Compare::Date},
                                     {QStringLiteral("EmployerNum")}}};
    return shape;
}

// Records a member's file row and the row of the member's employer without touching the claim
// record. The employer number comes from the member row just recorded, not from a second query, so
// the two recorded rows belong together.
void ClaimMember::recordFileRows(db::LoadedRows &shown, db::Connection &cn, const QString &memberNumber)
{
    const db::LoadedRows::Key key{memberNumber.trimmed()};
    shown.read(cn, FileRow(), {key});
    // Empty when no member row was recorded for the key. The employer number is then empty too and
    // the employer file is not read.
    const std::optional<QVariantList> member = shown.loaded(FileRow(), key);
    const QString employer = member ? db::Recordset::toText(member->constLast()).trimmed() : QString();
    if (!employer.isEmpty())
        shown.read(cn, ClaimEmployer::FileRow(), {{employer}});
}

// Replaces the member's fields with those of the member file, followed by the employer's. An
// unknown number returns false and leaves the present member and employer untouched. This is
// separate from ClaimInfo::Load, which fills the same fields from the copies stored with the
// claim.
bool ClaimMember::Load(const QString &memberNumber, db::LoadedRows *shown)
{
    const db::Recordset r = m_context.cn().Open(
        QStringLiteral("SELECT MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, Barangay, "
                       "ZipCode, BirthDate, EmployerNum FROM Solvanta.tbMedMember WHERE MemberNumber = ?"),
        QVariantList{memberNumber.trimmed()});
    claiminfo_impl::recordFileRow(shown, FileRow(), memberNumber.trimmed(), r);
    if (r.Eof())
        return false;
    MemberNumber = r.text(QStringLiteral("MemberNumber"));
    MemberType = r.text(QStringLiteral("MemberType"));
    LastName = r.text(QStringLiteral("LastName"));
    FirstName = r.text(QStringLiteral("FirstName"));
    MiddleName = r.text(QStringLiteral("MiddleName"));
    Street = r.text(QStringLiteral("Street"));
    Barangay = r.text(QStringLiteral("Barangay"));
    ZipCode = r.text(QStringLiteral("ZipCode"));
    BirthDate = db::toDate(r.Fields(QStringLiteral("BirthDate")));
    const QString employer = r.text(QStringLiteral("EmployerNum"));
    // A member without an employer number, or with one the employer file does not have, ends up
    // with an empty employer. Without the clear the previous member's employer would stay on the
    // claim, because a failed employer Load changes nothing.
    if (employer.trimmed().isEmpty() || !m_employer.Load(employer, shown))
        m_employer.clear();
    return true;
}

void ClaimMember::clear()
{
    MemberNumber.clear();
    MemberType.clear();
    LastName.clear();
    FirstName.clear();
    MiddleName.clear();
    Street.clear();
    Barangay.clear();
    ZipCode.clear();
    BirthDate = QDate();
    m_employer.clear();
}

QString ClaimMember::Town() const
{
    return claiminfo_impl::townOf(m_context, ZipCode);
}

// A middle name alone does not count as a name. With neither last nor first name the result is
// empty instead of the bare comma that fullName would produce.
QString ClaimMember::MemberName() const
{
    if (LastName.trimmed().isEmpty() && FirstName.trimmed().isEmpty())
        return {};
    return claiminfo_impl::fullName(LastName, FirstName, MiddleName);
}

// Joins the parts that are not blank with commas and sets the zip code after a space. Street "5
// Oak St", no barangay, town "Pasig" and zip code "1600" give "5 Oak St, Pasig 1600". Town is
// looked up in the database on each call, so keep the result when it is needed repeatedly.
QString ClaimMember::AddressText() const
{
    QStringList parts;
    for (const QString &p : {Street, Barangay, Town()})
        if (!p.trimmed().isEmpty())
            parts << p.trimmed();
    QString out = parts.join(QStringLiteral(", "));
    if (!ZipCode.trimmed().isEmpty())
        out += QLatin1Char(' ') + ZipCode.trimmed();
    return out.trimmed();
}

// ---- lists ---------------------------------------------------------------------------------

DiagnosisItem &DiagnosisList::Item(int index)
{
    // Indexes count from 1 as the stored line numbers do, so 0 and Count() + 1 both throw. Item
    // does not lengthen the list; Add does that.
    if (index < 1 || index > Count())
        throw std::out_of_range("Subscript out of range");
    return m_items[size_t(index - 1)];
}

DiagnosisItem &DiagnosisList::Add(int index, const QString &text, const QString &icdCode)
{
    if (index < 1)
        throw std::out_of_range("Subscript out of range");
    while (Count() < index)
        m_items.push_back(DiagnosisItem{QString(), QString(), Count() + 1});
    DiagnosisItem &item = m_items[size_t(index - 1)];
    item.Text = text;
    item.ICDCode = icdCode;
    item.Extra = index;
    return item;
}

void DiagnosisList::dropEmptyTail()
{
    while (!m_items.empty() && m_items.back().Text.trimmed().isEmpty() && m_items.back().ICDCode.trimmed().isEmpty())
        m_items.pop_back();
}

void ClaimDiagnosis::clear()
{
    AdmittingDiagnosis.clear();
    m_finalList.clear();
}

DoctorItem &DoctorList::Item(int index)
{
    if (index < 1 || index > Count())
        throw std::out_of_range("Subscript out of range");
    return m_items[size_t(index - 1)];
}

// Places a doctor at line `index`, with blank entries filling any gap before it. Such entries have
// no doctor code, and saveDoctors stores no row for them, so a gap in the numbering survives
// loading and saving.
DoctorItem &DoctorList::Add(int index, const QString &code, const QString &name, const QString &services,
                            const QDateTime &datePerformed, values::Money actual, values::Money insurer,
                            values::Money patient, const QString &text1, const QString &text2)
{
    if (index < 1)
        throw std::out_of_range("Subscript out of range");
    while (Count() < index)
        m_items.emplace_back();
    DoctorItem &d = m_items[size_t(index - 1)];
    // The initializer is positional: the two free texts come before the date here although they
    // are the last parameters. Several neighbouring members are strings or amounts, so reordering
    // them in DoctorItem would mix up values without a compile error.
    d = DoctorItem{code, name, services, text1, text2, datePerformed, actual, insurer, patient};
    return d;
}

void ClaimDoctors::clear()
{
    m_physicians.clear();
    m_surgeons.clear();
    m_anesthesiologists.clear();
}

PaymentItem &PaymentList::Item(int index)
{
    // The index is the position in the list counted from 1. It need not equal the payment's
    // PaymentOrder, since load appends the rows one after another whatever their order numbers
    // are.
    if (index < 1 || index > Count())
        throw std::out_of_range("Subscript out of range");
    return m_items[size_t(index - 1)];
}

// ---- amounts and the stored computation ----------------------------------------------------

void ClaimAmounts::read(const db::Recordset &r)
{
    using claiminfo_impl::money;
    // The X-ray and laboratory fields are kept in the "Others" columns and the drug fields in
    // "Drug" columns. saveAmounts writes the same pairs, so a changed mapping has to be changed in
    // both places.
    ActualRoomBoard = money(r, "ActualRoomBoard");
    ActualDrugs = money(r, "ActualDrug");
    ActualXrayLab = money(r, "ActualOthers");
    ActualOR = money(r, "ActualOR");
    ActualOutside = money(r, "ActualOutside");
    HospitalRoomBoard = money(r, "HospitalRoomBoard");
    HospitalDrugs = money(r, "HospitalDrug");
    HospitalXrayLab = money(r, "HospitalOthers");
    HospitalOR = money(r, "HospitalOR");
    HospitalOutside = money(r, "HospitalOutside");
    PatientRoomBoard = money(r, "PatientRoomBoard");
    PatientDrugs = money(r, "PatientDrug");
    PatientXrayLab = money(r, "PatientOthers");
    PatientOR = money(r, "PatientOR");
    PatientOutside = money(r, "PatientOutside");
}

bool ClaimAmounts::Load(const QString &idNum)
{
    const db::Recordset r = m_context.cn().Open(QStringLiteral("SELECT * FROM Solvanta.tbMedClaim WHERE IDNum = ?"),
                                                QVariantList{idNum.trimmed()});
    // Clearing after the query means that a failing read leaves the old amounts in place, while a
    // claim without a row ends with zeros and not with the amounts of the claim loaded before.
    clear();
    if (r.Eof())
        return false;
    read(r);
    return true;
}

void ClaimAmounts::clear()
{
    for (values::Money *m : {&ActualRoomBoard, &ActualDrugs, &ActualXrayLab, &ActualOR, &ActualOutside,
                             &HospitalRoomBoard, &HospitalDrugs, &HospitalXrayLab, &HospitalOR, &HospitalOutside,
                             &PatientRoomBoard, &PatientDrugs, &PatientXrayLab, &PatientOR, &PatientOutside})
        *m = values::Money{};
}

void ClaimActual::read(const db::Recordset &r)
{
    using claiminfo_impl::money;
    // This table names the hospital shares "Med..." where the claim's own table says
    // "Hospital...", and no outside amounts are read from it. Store writes the same columns, so
    // the two must be kept in step.
    ActualRoomBoard = money(r, "ActualRoomBoard");
    ActualDrugs = money(r, "ActualDrug");
    ActualXrayLab = money(r, "ActualOthers");
    ActualOR = money(r, "ActualOR");
    HospitalRoomBoard = money(r, "MedRoomBoard");
    HospitalDrugs = money(r, "MedDrug");
    HospitalXrayLab = money(r, "MedOthers");
    HospitalOR = money(r, "MedOR");
    PatientRoomBoard = money(r, "PatientRoomBoard");
    PatientDrugs = money(r, "PatientDrug");
    PatientXrayLab = money(r, "PatientOthers");
    PatientOR = money(r, "PatientOR");
    RUV = db::toDouble(r.Fields(QStringLiteral("RUV")));
    RVSCode = r.text(QStringLiteral("RVS"));
    UserID = r.text(QStringLiteral("UserID"));
}

bool ClaimActual::Load(const QString &idNum)
{
    const db::Recordset r = m_context.cn().Open(QStringLiteral("SELECT * FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                                                QVariantList{idNum.trimmed()});
    clear();
    if (r.Eof())
        return false;
    read(r);
    return true;
}

void ClaimActual::clear()
{
    for (values::Money *m :
         {&ActualRoomBoard, &ActualDrugs, &ActualXrayLab, &ActualOR, &HospitalRoomBoard, &HospitalDrugs,
          &HospitalXrayLab, &HospitalOR, &PatientRoomBoard, &PatientDrugs, &PatientXrayLab, &PatientOR})
        *m = values::Money{};
    RUV = 0;
    RVSCode.clear();
    UserID.clear();
}

double ClaimActual::HospitalTotal() const
{
    // The four shares are added as Money and converted once at the end, so the additions
    // themselves are not done in floating point.
    return (HospitalRoomBoard + HospitalDrugs + HospitalXrayLab + HospitalOR).toDouble();
}

// Writes one computation for a confinement, updating its row or creating it. The work is
// transactional by itself and may also run inside a transaction the caller has open. A blank
// confinement number throws before anything is written.
void ClaimActual::Store(db::Connection &cn, const StoredComputation &c)
{
    const QString id = c.idNum.trimmed();
    if (id.isEmpty())
        throw db::Error(QStringLiteral("A computation cannot be stored without its confinement number."));
    // Both statements below take this one list, so its order has to fit the placeholders of each:
    // six leading fields, then the shares, then the confinement number. That is why the INSERT
    // names IDNum after the amounts, where the UPDATE has it in its WHERE clause.
    QVariantList values{c.hospitalNumber.trimmed(),
                        c.employeeCode.trimmed(),
                        c.filingCode,
                        c.patientKind,
                        values::Money::fromDouble(c.ruv).toVariant(),
                        c.rvsCode.trimmed()};
    // Actual, hospital and patient in turn, each as room and board, drugs, others, operating room.
    // The order has to match the column order in both statements.
    for (const auto *part : {&c.actual, &c.hospital, &c.patient})
        for (const values::Money &m : *part)
            values << m.toVariant();
    values << id;
    db::Transaction tx(cn); // a savepoint inside the screen's save
    // The row's other columns (package, flags) belong to the screens' own statements: update
    // only what the computation stores.
    const int changed = cn.Execute(QStringLiteral(R"(
        UPDATE Solvanta.tbMedActual SET HospNum = ?, UserID = ?, FilingCode = ?, PatientKind = ?, RUV = ?, RVS = ?,
               ActualRoomBoard = ?, ActualDrug = ?, ActualOthers = ?, ActualOR = ?, MedRoomBoard = ?, MedDrug = ?,
               MedOthers = ?, MedOR = ?, PatientRoomBoard = ?, PatientDrug = ?, PatientOthers = ?, PatientOR = ?,
               DateComputed = {NOW}
         WHERE IDNum = ?)"),
                                   values);
    // No changed row means that the confinement has no computation yet, since the UPDATE matches
    // on the confinement number alone and also sets DateComputed. Only this first insert gives the
    // two package columns their starting '1'; a later computation leaves whatever the screens
    // stored there.
    if (changed == 0)
        cn.Execute(QStringLiteral(R"(
            INSERT INTO Solvanta.tbMedActual
                   (HospNum, UserID, FilingCode, PatientKind, RUV, RVS, ActualRoomBoard, ActualDrug, ActualOthers,
                    ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers,
                    PatientOR, IDNum, DateComputed, PackageID, PackageIDSecondary)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, {NOW}, '1', '1'))"),
                   values);
    tx.commit();
}

// Packs the separate amounts into a StoredComputation and hands it to Store. The last two
// parameters are accepted but not used. The result is true whenever the call returns; a failure,
// such as a blank confinement number, comes as an exception.
bool ClaimActual::SaveOutPatient(const QString &idNum, const QString &hospitalNumber, double actualRoomBoard,
                                 double actualDrugs, double actualXrayLab, double actualOR, double hospitalRoomBoard,
                                 double hospitalDrugs, double hospitalXrayLab, double hospitalOR,
                                 double patientRoomBoard, double patientDrugs, double patientXrayLab, double patientOR,
                                 const QString &employeeCode, int filingCode, int patientKind, double ruv,
                                 const QString &rvsCode, bool, int)
{
    auto m = [](double v) { return values::Money::fromDouble(v); };
    StoredComputation c;
    c.idNum = idNum;
    c.hospitalNumber = hospitalNumber;
    c.employeeCode = employeeCode;
    c.filingCode = filingCode;
    c.patientKind = patientKind;
    c.ruv = ruv;
    c.rvsCode = rvsCode;
    // Room and board, drugs, X-ray and laboratory, operating room: Store writes the entries by
    // position, so all three groups must keep this order.
    c.actual = {m(actualRoomBoard), m(actualDrugs), m(actualXrayLab), m(actualOR)};
    c.hospital = {m(hospitalRoomBoard), m(hospitalDrugs), m(hospitalXrayLab), m(hospitalOR)};
    c.patient = {m(patientRoomBoard), m(patientDrugs), m(patientXrayLab), m(patientOR)};
    Store(m_context.cn(), c);
    return true;
}

// ---- payments ------------------------------------------------------------------------------

double ClaimPayments::Total() const
{
    return m_total;
}

// Rebuilds the payment list and its total from the database. The list is cleared before the query,
// so after a failed read it is empty instead of showing another claim's payments. PaymentID
// settles the sequence of rows that share an order number.
void ClaimPayments::load(const QString &idNum)
{
    clear();
    const db::Recordset r = m_context.cn().Open(
        QStringLiteral("SELECT ORNumber, DatePaid, Amount, Tax, PaymentOrder FROM Solvanta.tbMedPayment "
                       "WHERE IDNum = ? ORDER BY PaymentOrder, PaymentID"),
        QVariantList{idNum.trimmed()});
    values::Money total;
    // Moving through the rows changes the recordset, and r is const, so the loop works on a copy.
    db::Recordset rows = r;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        PaymentItem item;
        item.ORNumber = rows.text(QStringLiteral("ORNumber"));
        item.DatePaid = db::toDate(rows.Fields(QStringLiteral("DatePaid")));
        item.Amount = values::Money::fromVariant(rows.Fields(QStringLiteral("Amount")));
        item.PaymentOrder = int(db::toInt(rows.Fields(QStringLiteral("PaymentOrder"))));
        // The total counts the tax along with the amount, though the item gets the amount alone:
        // 900 paid with 100 tax adds 1000. Total() can therefore be higher than the sum of the
        // listed amounts.
        total += item.Amount + values::Money::fromVariant(rows.Fields(QStringLiteral("Tax")));
        m_items.items().push_back(item);
    }
    m_total = total.toDouble();
}

// Stores one payment and returns the order number it was given. Lock, reading of the last order
// and insert share one transaction; reading the order before taking the lock would let two
// workstations arrive at the same number.
int ClaimPayments::Insert(db::Connection &cn, const NewPayment &p)
{
    const QString id = p.idNum.trimmed();
    db::Transaction tx(cn);
    // One workstation at a time numbers a claim's payments: the claim's lock is held until the
    // transaction ends, so the next order is read after any other payment of the claim has been
    // stored (the unique index on claim and order keeps it so for any other writer).
    cn.holdLock(QStringLiteral("payment order"), id);
    const db::Recordset last = cn.Open(
        QStringLiteral("SELECT COALESCE(MAX(PaymentOrder), 0) AS Last FROM Solvanta.tbMedPayment WHERE IDNum = ?"),
        QVariantList{id});
    // A claim without payments gives 0 and so starts at 1; one whose highest order is 3 continues
    // with 4. Gaps left lower down are not filled.
    const int order = int(db::toInt(last.value(0, 0))) + 1;
    cn.Execute(QStringLiteral(R"(
        INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt, DrugAmt,
                                           OthersAmt, ORAmt, DatePaid, UserID, DateEntered)
        VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, ?, ?, {NOW}))"),
               QVariantList{id, p.orNumber.trimmed(), order, p.amount.toVariant(), p.tax.toVariant(),
                            claiminfo_impl::dateOrNull(p.datePaid), p.employeeCode.trimmed()});
    tx.commit();
    return order;
}

// Posts a payment without tax and then reads the claim's payments again, so the list and total
// also show what other workstations have posted. The four category amounts of the new row are
// zero.
int ClaimPayments::Add(const QString &idNum, double amount, const QDate &datePaid, const QString &orNumber,
                       const QString &employeeCode)
{
    const int order = db::operation(QStringLiteral("Posting the payment"), [&] {
        return Insert(m_context.cn(),
                      {idNum, orNumber, values::Money::fromDouble(amount), values::Money{}, datePaid, employeeCode});
    });
    // Runs after the insert, and on the whole claim instead of appending one item, because the
    // total and the sequence come from the stored rows.
    load(idNum.trimmed());
    return order;
}

// ---- hospital and bill summary -------------------------------------------------------------

QString ClaimHospital::addressPart(int index) const
{
    // Picks one comma-separated part of the hospital's address, counted from 0. For "Main St,
    // Cebu, Philippines" index 1 gives "Cebu" and index 3 an empty string. A negative index is not
    // caught here and must not be passed.
    const QStringList parts = Address.split(QLatin1Char(','));
    return index < parts.size() ? parts.at(index).trimmed() : QString();
}

// Prepares the bill: the user's charge work rows of the confinement (bill and claimable amount
// per category) and the classification of its items are rebuilt from the bill as it stands.
void BillSummary::Open(const QString &idNum, const QString &employeeCode)
{
    // The totals are zeroed before the number is looked at, so a blank number leaves an empty
    // summary and not the previous bill's. Open itself does not fill them; Compute does.
    m_roomAndBoard = m_drugs = m_xrayLabOthers = m_orFee = 0;
    const QString id = idNum.trimmed();
    if (id.isEmpty())
        return;
    // The last character decides which charge procedure runs: "1024" ends in a digit and is
    // treated as an admission, "1024B" is not. back() needs at least one character, which the
    // empty test above ensures.
    const bool admission = id.back().isDigit();
    db::Connection &cn = m_context.cn();
    const QVariantList args{id, employeeCode.trimmed()};
    cn.Call(QStringLiteral("Medic_CreateTempTable"), args);
    cn.Call(admission ? QStringLiteral("Medic_AutoComputeCharges") : QStringLiteral("Medic_AutoComputeChargesOP"),
            args);
}

// Totals the bill by benefit category; `kind` 2 reads the out-patient bill and any other value the
// daily bill. The second parameter is not used. The result is false, with all totals at zero, when
// the bill has no line in one of the four groups.
bool BillSummary::Compute(const QString &idNum, const QString &, int kind)
{
    m_roomAndBoard = m_drugs = m_xrayLabOthers = m_orFee = 0;
    // The revenue code's ledger group names the benefit category: 1 room and board, 2 drugs,
    // 3 X-ray, laboratory and others, 4 operating room. Doctors' fees and discounts are no
    // hospital charges and have other groups.
    const QString table =
        kind == 2 ? QStringLiteral("Billing.tbBillOPDailyOut") : QStringLiteral("Billing.tbBillDailyBill");
    const db::Recordset r =
        m_context.cn().Open(QStringLiteral("SELECT rc.LGRP AS Grp, SUM(b.Amount) AS Total, COUNT(*) AS Lines FROM %1 b "
                                           "JOIN Build_File.tbcoRevenueCode rc ON rc.RevenueID = b.RevenueID "
                                           "WHERE b.IDNum = ? AND rc.LGRP IN ('1', '2', '3', '4') GROUP BY rc.LGRP")
                                .arg(table),
                            QVariantList{idNum.trimmed()});
    if (r.Eof())
        return false;
    // The query returns one row per group that has lines, so a category without charges keeps the
    // zero set at the start. Rows are read by index, which leaves the recordset's own position
    // alone.
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString group = db::Recordset::toText(r.value(i, QStringLiteral("Grp")));
        const double total = values::Money::fromVariant(r.value(i, QStringLiteral("Total"))).toDouble();
        // Groups are compared as text, like the quoted values in the query. The WHERE clause lets
        // through no others than '1' to '4', so the final else can stand for group 4; widening the
        // filter would add foreign charges there.
        if (group == QLatin1String("1"))
            m_roomAndBoard = total;
        else if (group == QLatin1String("2"))
            m_drugs = total;
        else if (group == QLatin1String("3"))
            m_xrayLabOthers = total;
        else
            m_orFee = total;
    }
    return true;
}

// ---- the record ----------------------------------------------------------------------------

ClaimInfo::ClaimInfo() : m_member(m_context), m_charges(m_context), m_payments(m_context), m_billSummary(m_context)
{}

// One claim record serves the whole process, created at the first call. Loading another claim
// through it replaces what every holder of the reference sees.
ClaimInfo &ClaimInfo::instance()
{
    static ClaimInfo claim;
    return claim;
}

// Attaches the record to a connection and reads the hospital and signatory details. A closed
// connection is refused and the earlier one stays in use. Only the address is kept, so the
// connection has to outlive the record's use of it.
bool ClaimInfo::Connect(db::Connection &cn)
{
    if (!cn.isOpen())
        return false;
    m_context.connection = &cn;
    // Of several hospital rows the one with the lowest HospitalID is used. Without any row the
    // fields keep their present values and Connect still succeeds; the signatory below is handled
    // the same way, taking the first active one.
    const db::Recordset h = cn.Open(QStringLiteral(
        "SELECT HospitalName, HospitalAddress, AccreditationNo, Beds, Category FROM Solvanta.tbMedHospital "
        "ORDER BY HospitalID"));
    if (!h.Eof()) {
        m_hospital.Name = h.text(QStringLiteral("HospitalName"));
        m_hospital.Address = h.text(QStringLiteral("HospitalAddress"));
        m_hospital.AccreditationNo = h.text(QStringLiteral("AccreditationNo"));
        m_hospital.Beds = h.text(QStringLiteral("Beds"));
        m_hospital.Category = h.text(QStringLiteral("Category"));
    }
    const db::Recordset s = cn.Open(
        QStringLiteral("SELECT Name, Capacity FROM Solvanta.tbMedSignatory WHERE isActive = 1 ORDER BY SignatoryID"));
    if (!s.Eof()) {
        m_signatory.Name = s.text(QStringLiteral("Name"));
        m_signatory.Capacity = s.text(QStringLiteral("Capacity"));
    }
    return true;
}

// Empties what belongs to a claim. The connection, hospital and signatory are left alone because
// they come from Connect, which is not repeated for each claim. The bill summary is reset by its
// own Open and Compute.
void ClaimInfo::clear()
{
    IdNum.clear();
    HospitalNumber.clear();
    PatientLastName.clear();
    PatientFirstName.clear();
    PatientMiddleName.clear();
    Street.clear();
    Barangay.clear();
    ZipCode.clear();
    Age.clear();
    Sex.clear();
    Relationship.clear();
    Condition.clear();
    CaseType.clear();
    PTB = 0;
    AdmissionDate = QDateTime();
    ClaimDate = QDate();
    Denied = Refunded = false;
    RefundDate = QDate();
    m_discharge = QDateTime();
    m_member.clear();
    m_diagnosis.clear();
    m_charges.Amounts().clear();
    m_charges.Actual().clear();
    m_doctors.clear();
    m_encoder.User().EmployeeCode.clear();
    m_payments.clear();
}

// Gives the discharge as text, with 01/01/1900 standing for "not discharged". 5 March 2024 at
// 14:30 becomes "03/05/2024 14:30:00", and the same day at midnight just "03/05/2024". Code that
// reads this text must treat the 1900 date as no date.
QString ClaimInfo::DischargeDate() const
{
    if (!m_discharge.isValid() || values::isNoDate(m_discharge.date()))
        return QStringLiteral("01/01/1900");
    // The general date form the entry screens compare with (mdlMembers.LoadDischargeDate):
    // the time only when it is not midnight.
    QString out = m_discharge.toString(QStringLiteral("MM/dd/yyyy"));
    if (m_discharge.time() != QTime(0, 0))
        out += m_discharge.toString(QStringLiteral(" HH:mm:ss"));
    return out;
}

// Text that cannot be parsed, or that parses to one of the dates meaning "none", removes the
// discharge without an error. It is then saved as an empty date, not as a placeholder day.
void ClaimInfo::setDischargeDate(const QString &text)
{
    const QDateTime parsed = values::parseDateTime(text);
    m_discharge = parsed.isValid() && !values::isNoDate(parsed.date()) ? parsed : QDateTime();
}

// Unlike DischargeDate, this shows midnight, as "00:00:00"; an empty text means that there is no
// discharge.
QString ClaimInfo::DischargeTime() const
{
    return m_discharge.isValid() ? m_discharge.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString ClaimInfo::AdmissionTime() const
{
    return AdmissionDate.isValid() ? AdmissionDate.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString ClaimInfo::Town() const
{
    return claiminfo_impl::townOf(m_context, ZipCode);
}

QString ClaimInfo::PatientName() const
{
    return claiminfo_impl::fullName(PatientLastName, PatientFirstName, PatientMiddleName);
}

// Replaces the whole record with the stored claim: header and member copy first, then diagnoses,
// doctors, amounts, computation and payments. A number without a claim returns false and leaves
// the record empty.
bool ClaimInfo::Load(const QString &idNum)
{
    using claiminfo_impl::text;
    db::Connection &cn = m_context.cn();
    // The number is copied before clear() runs. A caller may pass the record's own IdNum, which
    // clear() empties, so from here on id is used and not the parameter.
    const QString id = idNum.trimmed();
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT * FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QVariantList{id});
    // Placed after the query so that a read that fails with an exception leaves the record on
    // screen as it was.
    clear();
    if (r.Eof())
        return false;

    IdNum = text(r, "IDNum");
    HospitalNumber = text(r, "HospNum");
    PatientLastName = text(r, "LastName");
    PatientFirstName = text(r, "FirstName");
    PatientMiddleName = text(r, "MiddleName");
    Street = text(r, "Street");
    Barangay = text(r, "Barangay");
    ZipCode = text(r, "ZipCode");
    Age = text(r, "Age");
    Sex = text(r, "Sex");
    Relationship = text(r, "Relationship");
    Condition = text(r, "PatientCondition");
    CaseType = text(r, "CaseType");
    PTB = int(db::toInt(r.Fields(QStringLiteral("PTB"))));
    AdmissionDate = db::toDateTime(r.Fields(QStringLiteral("AdmDate")));
    m_discharge = db::toDateTime(r.Fields(QStringLiteral("DcrDate")));
    ClaimDate = db::toDate(r.Fields(QStringLiteral("ClaimDate")));
    Denied = db::toBool(r.Fields(QStringLiteral("isDenied")));
    Refunded = db::toBool(r.Fields(QStringLiteral("isRefunded")));
    RefundDate = db::toDate(r.Fields(QStringLiteral("RefundDate")));
    m_diagnosis.AdmittingDiagnosis = text(r, "AdmittingDiagnosis");
    m_encoder.User().EmployeeCode = text(r, "EncoderID");

    // Member and employer are taken from the copies in the claim's own row, not from the member
    // and employer files. A later change in those files therefore does not alter a claim already
    // stored; ClaimMember::Load is what brings in the file's current data.
    m_member.MemberNumber = text(r, "MemberNumber");
    m_member.MemberType = text(r, "MemberType");
    m_member.LastName = text(r, "MemberLastName");
    m_member.FirstName = text(r, "MemberFirstName");
    m_member.MiddleName = text(r, "MemberMiddleName");
    m_member.Street = text(r, "MemberStreet");
    m_member.Barangay = text(r, "MemberBarangay");
    m_member.ZipCode = text(r, "MemberZipCode");
    m_member.BirthDate = db::toDate(r.Fields(QStringLiteral("MemberBirthDate")));
    m_member.Employer().EmployerNumber = text(r, "EmployerNum");
    m_member.Employer().EmployerName = text(r, "EmployerName");
    m_member.Employer().EmployerAddress = text(r, "EmployerAddress");

    db::Recordset d = cn.Open(QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM Solvanta.tbMedDiagnosis "
                                             "WHERE IDNum = ? ORDER BY DiagID"),
                              QVariantList{id});
    for (; !d.Eof(); d.MoveNext()) {
        const int line = int(db::toInt(d.Fields(QStringLiteral("DiagID"))));
        // DiagID is the line number and becomes the position in the list. Numbers below 1 are
        // skipped because Add would throw on them and end the load halfway.
        if (line >= 1)
            m_diagnosis.FinalList().Add(line, d.text(QStringLiteral("Diagnosis")), d.text(QStringLiteral("ICDCode")));
    }
    // The entry screens store lines 6 to 20 even when empty; the list ends at its last real
    // line, so the claim form counts the diagnoses the claim has.
    m_diagnosis.FinalList().dropEmptyTail();

    db::Recordset doc =
        cn.Open(QStringLiteral("SELECT DocType, LineNo, DocCode, DoctorName, Services, DatePerformed, ActualPF, "
                               "SolvantaPF, PatientPF, DoctorText1, DoctorText2 FROM Solvanta.tbMedClaimDoctors "
                               "WHERE IDNum = ? ORDER BY DocType, LineNo"),
                QVariantList{id});
    for (; !doc.Eof(); doc.MoveNext()) {
        const QString role = doc.text(QStringLiteral("DocType"));
        DoctorList *list = role == QLatin1String(claiminfo_impl::Physician)          ? &m_doctors.Physicians()
                           : role == QLatin1String(claiminfo_impl::Surgeon)          ? &m_doctors.Surgeons()
                           : role == QLatin1String(claiminfo_impl::Anesthesiologist) ? &m_doctors.Anesthesiologists()
                                                                                     : nullptr;
        const int line = int(db::toInt(doc.Fields(QStringLiteral("LineNo"))));
        // Rows with a role other than the three known ones, or with a line number below 1, are
        // passed over. They do not enter the record, and the rest of the claim still loads.
        if (!list || line < 1)
            continue;
        list->Add(line, doc.text(QStringLiteral("DocCode")), doc.text(QStringLiteral("DoctorName")),
                  doc.text(QStringLiteral("Services")), db::toDateTime(doc.Fields(QStringLiteral("DatePerformed"))),
                  claiminfo_impl::money(doc, "ActualPF"), claiminfo_impl::money(doc, "SolvantaPF"),
                  claiminfo_impl::money(doc, "PatientPF"), doc.text(QStringLiteral("DoctorText1")),
                  doc.text(QStringLiteral("DoctorText2")));
    }

    // The results of these loads are ignored on purpose of the data: a claim may have no charges
    // or computation yet, and its amounts then simply stand at zero.
    m_charges.Amounts().Load(id);
    m_charges.Actual().Load(id);
    m_payments.load(id);
    return true;
}

// Draws the next number and returns it in full, for example "2025000042D". It has to be called
// inside a transaction, as Save does: the lock that keeps two workstations apart lasts until that
// transaction ends, and a rollback also takes back the draw.
QString ClaimInfo::nextDirectFilingNumber(db::Connection &cn)
{
    // Direct filings are numbered yyyy + six digits + "D" within the server's year. The year's
    // counter row is written before it is read (PostgreSQL's row lock; SQLite's transaction
    // holds the write lock), so a second workstation waits and reads the advanced number.
    const QString year = QString::number(cn.serverNow().date().year());
    const QVariantList key{year};
    // When the year has no counter row the UPDATE changes nothing, the body creates the row, and
    // the loop tries again. If the highest stored number is 2025000041D, the row starts at 41 and
    // the second UPDATE makes it 42.
    while (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedDirectFilingNumber SET Sequence = Sequence + 1 "
                                     "WHERE FilingYear = ?"),
                      key) == 0) {
        // The year's first draw starts after the highest number the year already has.
        const db::Recordset r = cn.Open(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE IDNum LIKE ?"),
                                        QVariantList{year + QStringLiteral("%D")});
        qint64 last = 0;
        for (int i = 0; i < r.rowCount(); ++i) {
            const QString n = db::Recordset::toText(r.value(i, 0));
            bool ok = false;
            // Strips the four digits of the year and the final "D": "2025000041D" has 11
            // characters, so 6 are taken from position 4 and give 41. Numbers whose middle is not
            // numeric match the LIKE pattern too and are skipped by way of ok.
            const qint64 serial = n.mid(4, n.size() - 5).toLongLong(&ok);
            if (ok && serial > last)
                last = serial;
        }
        // Another workstation may create the row first: then this one counts on from it.
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDirectFilingNumber (FilingYear, Sequence) "
                                  "VALUES (?, ?) ON CONFLICT (FilingYear) DO NOTHING"),
                   QVariantList{year, last});
    }
    // Read after the UPDATE in the same transaction, so this is the value the UPDATE has just set,
    // with the row still held against other writers.
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT Sequence FROM Solvanta.tbMedDirectFilingNumber WHERE FilingYear = ?"), key);
    // The serial is padded with zeros to six digits, 42 becoming "000042". Six is a minimum width:
    // a larger serial is written in full and not cut.
    return year + QStringLiteral("%1D").arg(db::toInt(r.value(0, 0)), 6, 10, QLatin1Char('0'));
}

// Stores the claim with all its parts. A blank number or "NEW" in any case asks for a fresh
// direct-filing number; any other number updates that claim or creates it. If a step throws, the
// transaction is not committed and the exception goes on to the caller.
void ClaimInfo::Save()
{
    db::Connection &cn = m_context.cn();
    const QString requested = IdNum.trimmed();
    const bool isNew = requested.isEmpty() || requested.compare(QLatin1String("NEW"), Qt::CaseInsensitive) == 0;
    db::operation(QStringLiteral("Saving the claim"), [&] {
        db::Transaction tx(cn); // the claim and all its parts, or nothing
        const QString previous = IdNum;
        try {
            if (isNew) {
                // A new record only ever creates a claim: a number some claim already holds
                // (stored by other means) is passed over and the next one drawn.
                constexpr int Draws = 1000;
                int draw = 0;
                // saveHeader answers false when the drawn number is already taken, and the next
                // number is tried. Each draw advances the counter, so the loop moves past occupied
                // numbers; the limit of 1000 ends it with an error instead of running on.
                do {
                    if (++draw > Draws)
                        throw db::Error(QStringLiteral("No free direct-filing number was found for the new claim."));
                    IdNum = nextDirectFilingNumber(cn);
                } while (!saveHeader(cn, true));
            } else {
                // The trimmed number is put into the record before anything is written, because
                // the save steps below take their key from IdNum and not from a parameter.
                IdNum = requested;
                saveHeader(cn, false);
                // For a stored claim saveHeader leaves the denial and refund columns alone, so the
                // record takes over the stored marks here. Otherwise it would go on showing the
                // ones from its last load.
                loadPaymentDeskMarks(cn);
            }
            // The parts follow the header because only then is IdNum final; for a new claim it is
            // settled by the loop above.
            saveRelationship(cn);
            saveDiagnoses(cn);
            saveDoctors(cn);
            saveAmounts(cn);
            tx.commit();
        } catch (...) {
            // The drawn number was rolled back with the transaction. Left in the record, it would
            // make the next Save treat the claim as an existing one.
            IdNum = previous; // a "NEW" record keeps asking for a number
            throw;
        }
    });
    // Outside the transaction, after the commit: an error while reading the payments no longer
    // undoes the save.
    m_payments.load(IdNum);
}

// Writes the claim's row and tells whether a row was written. With createOnly an occupied number
// leaves the stored claim unchanged and gives false, which Save uses to draw again. Without it an
// existing row is updated.
bool ClaimInfo::saveHeader(db::Connection &cn, bool createOnly)
{
    using claiminfo_impl::dateOrNull;
    ClaimMember &m = m_member;
    ClaimEmployer &e = m.Employer();
    // A claim saved without a date of claim is dated the day it is saved.
    const QDate claimDate = ClaimDate.isValid() ? ClaimDate : cn.serverNow().date();
    // The values are bound by position: they must follow the columns array below entry for entry,
    // with IdNum after the last of them. Nothing checks this at compile time, so a new column
    // needs its value at the same place here.
    const QVariantList values{HospitalNumber.trimmed(),
                              PatientLastName,
                              PatientFirstName,
                              PatientMiddleName,
                              Street,
                              Barangay,
                              ZipCode.trimmed(),
                              Age,
                              Sex,
                              Relationship,
                              Condition,
                              CaseType,
                              PTB,
                              dateOrNull(AdmissionDate),
                              dateOrNull(m_discharge),
                              dateOrNull(claimDate),
                              m.MemberNumber.trimmed(),
                              m.MemberType.trimmed(),
                              m.LastName,
                              m.FirstName,
                              m.MiddleName,
                              m.Street,
                              m.Barangay,
                              m.ZipCode.trimmed(),
                              dateOrNull(m.BirthDate),
                              e.EmployerNumber.trimmed(),
                              e.EmployerName,
                              e.EmployerAddress,
                              m_diagnosis.AdmittingDiagnosis.trimmed(),
                              m_encoder.User().EmployeeCode.trimmed(),
                              Denied ? 1 : 0,
                              Refunded ? 1 : 0,
                              dateOrNull(RefundDate),
                              IdNum};
    // One statement creates the row or, for a claim already stored, changes it. The record checks
    // nothing itself: an entry screen's save first reads again, locked, what it loaded of the claim
    // (recordLoaded) and writes nothing when another workstation changed it meanwhile.
    static const char *const columns[] = {"HospNum",
                                          "LastName",
                                          "FirstName",
                                          "MiddleName",
                                          "Street",
                                          "Barangay",
                                          "ZipCode",
                                          "Age",
                                          "Sex",
                                          "Relationship",
                                          "PatientCondition",
                                          "CaseType",
                                          "PTB",
                                          "AdmDate",
                                          "DcrDate",
                                          "ClaimDate",
                                          "MemberNumber",
                                          "MemberType",
                                          "MemberLastName",
                                          "MemberFirstName",
                                          "MemberMiddleName",
                                          "MemberStreet",
                                          "MemberBarangay",
                                          "MemberZipCode",
                                          "MemberBirthDate",
                                          "EmployerNum",
                                          "EmployerName",
                                          "EmployerAddress",
                                          "AdmittingDiagnosis",
                                          "EncoderID",
                                          "isDenied",
                                          "isRefunded",
                                          "RefundDate"};
    // The payment desk's denial and refund marks are its own: a new claim starts with the record's,
    // a stored claim keeps what is stored, so a save of the claim never undoes a denial or refund
    // marked on another workstation after the record was loaded.
    static const char *const paymentDesk[] = {"isDenied", "isRefunded", "RefundDate"};
    QStringList names, placeholders, changes;
    for (const char *c : columns) {
        names << QLatin1String(c);
        placeholders << QStringLiteral("?");
        // Compares the text and not the pointers, since the two arrays hold separate strings. The
        // payment desk's columns are still inserted with a new claim but are left out of the
        // update part; "excluded" is the row that the INSERT tried to add.
        if (std::none_of(std::begin(paymentDesk), std::end(paymentDesk),
                         [c](const char *desk) { return qstrcmp(c, desk) == 0; }))
            changes << QStringLiteral("%1 = excluded.%1").arg(QLatin1String(c));
    }
    changes << QStringLiteral("DateEncoded = excluded.DateEncoded");
    // The statement is assembled from the literals above, while everything entered by a user is
    // bound as a value. IDNum stands after the listed columns because its value is the last in the
    // list.
    QString sql = QStringLiteral("INSERT INTO Solvanta.tbMedPatient (%1, IDNum, DateEncoded) VALUES (%2, ?, {NOW}) ")
                      .arg(names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    sql += createOnly ? QStringLiteral("ON CONFLICT (IDNum) DO NOTHING")
                      : QStringLiteral("ON CONFLICT (IDNum) DO UPDATE SET ") + changes.join(QStringLiteral(", "));
    // With DO NOTHING a conflict changes no row, so the count of 0 means that the number is taken.
    // With DO UPDATE the existing row counts as changed.
    return cn.Execute(sql, values) > 0;
}

void ClaimInfo::loadPaymentDeskMarks(db::Connection &cn)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT isDenied, isRefunded, RefundDate FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                QVariantList{IdNum});
    // Without a row the record keeps its own marks.
    if (r.Eof())
        return;
    Denied = db::toBool(r.Fields(QStringLiteral("isDenied")));
    Refunded = db::toBool(r.Fields(QStringLiteral("isRefunded")));
    RefundDate = db::toDate(r.Fields(QStringLiteral("RefundDate")));
}

// Replaces the claim's relationship row by deleting and inserting, so changing the member leaves
// no row for the former one. It runs inside Save's transaction, which keeps the moment between the
// two statements from becoming permanent on a failure.
void ClaimInfo::saveRelationship(db::Connection &cn)
{
    const ClaimMember &m = m_member;
    // The relationship of the patient to the member, as the shared queries read it.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedRelationship WHERE IDNum = ?"), QVariantList{IdNum});
    // A claim without a member number ends up with no relationship row at all.
    if (!m.MemberNumber.trimmed().isEmpty())
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedRelationship (IDNum, MemberNumber, Relationship) "
                                  "VALUES (?, ?, ?)"),
                   QVariantList{IdNum, m.MemberNumber.trimmed(), Relationship});
}

void ClaimInfo::saveDiagnoses(db::Connection &cn)
{
    // Every line keeps its row (IDNum, DiagID = line number), so the operation details that
    // the entry screens write onto a line after the save stay with it. The record owns lines 1
    // to 5: a stored line of those the record no longer has is deleted. Lines 6 to 20 past the
    // count are left alone: the entry screens write them through their own procedure.
    DiagnosisList &list = m_diagnosis.FinalList();
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedDiagnosis WHERE IDNum = ? AND DiagID > ? AND DiagID <= ?"),
               QVariantList{IdNum, list.Count(), claiminfo_impl::OwnDiagnosisLines});
    for (int k = 1; k <= list.Count(); ++k) {
        DiagnosisItem &item = list.Item(k);
        const QVariantList values{item.Text.trimmed(), item.ICDCode.trimmed(), IdNum, k};
        // Update first and insert only when no row was changed: deleting and inserting would lose
        // the other columns of the line. Both statements take the same values, so text, code,
        // claim and line have to stay in this order.
        if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET Diagnosis = ?, ICDCode = ? "
                                      "WHERE IDNum = ? AND DiagID = ?"),
                       values) == 0)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (Diagnosis, ICDCode, IDNum, DiagID) "
                                      "VALUES (?, ?, ?, ?)"),
                       values);
        // Brings the item's number in line with the row it was just stored under.
        item.Extra = k;
    }
}

void ClaimInfo::saveDoctors(db::Connection &cn)
{
    // The record owns physicians 1 and 2 and every surgeon and anaesthetist line: a stored line
    // of those the record no longer has is deleted. Physicians 3 and 4 are written by their own
    // procedure and come back on the next load.
    struct Role
    {
        const char *type;
        DoctorList *list;
        int ownLines; // 0: every line
    };
    const Role roles[] = {
        {claiminfo_impl::Physician, &m_doctors.Physicians(), claiminfo_impl::OwnPhysicianLines},
        {claiminfo_impl::Surgeon, &m_doctors.Surgeons(), 0},
        {claiminfo_impl::Anesthesiologist, &m_doctors.Anesthesiologists(), 0},
    };
    // Each role goes through two steps: stored lines beyond the list's end are deleted, then every
    // line in the list is written again under its own number.
    for (const auto &[role, list, ownLines] : roles) {
        const QString type = QString::fromLatin1(role);
        if (ownLines > 0)
            cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedClaimDoctors WHERE IDNum = ? AND DocType = ? "
                                      "AND LineNo > ? AND LineNo <= ?"),
                       QVariantList{IdNum, type, list->Count(), ownLines});
        else
            cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedClaimDoctors WHERE IDNum = ? AND DocType = ? "
                                      "AND LineNo > ?"),
                       QVariantList{IdNum, type, list->Count()});
        for (int k = 1; k <= list->Count(); ++k) {
            const DoctorItem &d = list->Item(k);
            cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedClaimDoctors WHERE IDNum = ? AND DocType = ? "
                                      "AND LineNo = ?"),
                       QVariantList{IdNum, type, k});
            // The stored line has already been deleted at this point, so an entry whose doctor
            // code was emptied disappears from the table. Later lines keep their numbers and do
            // not move up.
            if (d.DoctorCode.trimmed().isEmpty())
                continue;
            cn.Execute(QStringLiteral(R"(
                INSERT INTO Solvanta.tbMedClaimDoctors
                       (IDNum, DocType, LineNo, DocCode, DoctorName, Services, DatePerformed, ActualPF,
                        SolvantaPF, PatientPF, DoctorText1, DoctorText2)
                VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
                       QVariantList{IdNum, type, k, d.DoctorCode.trimmed(), d.DoctorName, d.Services,
                                    claiminfo_impl::dateOrNull(d.DatePerformed), d.ActualPF.toVariant(),
                                    d.InsurerPF.toVariant(), d.PatientPF.toVariant(), d.DoctorText1, d.DoctorText2});
        }
    }
}

// Writes the fifteen amounts of the claim, zeros included, so a claim that has been saved has a
// charges row of its own. recordLoaded depends on that row to tell whether computed shares stand
// in for missing charges.
void ClaimInfo::saveAmounts(db::Connection &cn)
{
    const ClaimAmounts &a = m_charges.Amounts();
    // Bound by position to the column list of the INSERT below, with the claim number last; the
    // grouping is actual, hospital, patient.
    const QVariantList values{a.ActualRoomBoard.toVariant(),  a.ActualDrugs.toVariant(),
                              a.ActualXrayLab.toVariant(),    a.ActualOR.toVariant(),
                              a.ActualOutside.toVariant(),    a.HospitalRoomBoard.toVariant(),
                              a.HospitalDrugs.toVariant(),    a.HospitalXrayLab.toVariant(),
                              a.HospitalOR.toVariant(),       a.HospitalOutside.toVariant(),
                              a.PatientRoomBoard.toVariant(), a.PatientDrugs.toVariant(),
                              a.PatientXrayLab.toVariant(),   a.PatientOR.toVariant(),
                              a.PatientOutside.toVariant(),   IdNum};
    // Created or changed in one statement, as the header is.
    cn.Execute(QStringLiteral(R"(
        INSERT INTO Solvanta.tbMedClaim
               (ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, ActualOutside, HospitalRoomBoard,
                HospitalDrug, HospitalOthers, HospitalOR, HospitalOutside, PatientRoomBoard, PatientDrug,
                PatientOthers, PatientOR, PatientOutside, IDNum)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)
        ON CONFLICT (IDNum) DO UPDATE
           SET ActualRoomBoard = excluded.ActualRoomBoard, ActualDrug = excluded.ActualDrug,
               ActualOthers = excluded.ActualOthers, ActualOR = excluded.ActualOR,
               ActualOutside = excluded.ActualOutside, HospitalRoomBoard = excluded.HospitalRoomBoard,
               HospitalDrug = excluded.HospitalDrug, HospitalOthers = excluded.HospitalOthers,
               HospitalOR = excluded.HospitalOR, HospitalOutside = excluded.HospitalOutside,
               PatientRoomBoard = excluded.PatientRoomBoard, PatientDrug = excluded.PatientDrug,
               PatientOthers = excluded.PatientOthers, PatientOR = excluded.PatientOR,
               PatientOutside = excluded.PatientOutside)"),
               values);
}

namespace claiminfo_impl {

// Turns a list of column names into columns that share one way of comparing. Columns with
// different comparisons are built in separate calls and joined with append.
std::vector<db::Column> columnsOf(std::initializer_list<const char *> names, db::Compare compare)
{
    std::vector<db::Column> out;
    for (const char *name : names)
        out.push_back({QString::fromLatin1(name), compare});
    return out;
}

void append(std::vector<db::Column> &to, const std::vector<db::Column> &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// Every row of the claim's table, by the claim, in the shape given; answers whether it has any.
bool recordByClaim(db::Connection &cn, db::LoadedRows &rows, const db::RowShape &shape, const QString &idNum)
{
    // A caller with no columns to track for a table passes an empty list. The table is then not
    // read, and the answer is false as if the claim had no row.
    if (shape.columns.empty())
        return false;
    return !rows.readWhere(cn, shape, QStringLiteral("IDNum = ?"), {idNum.trimmed()}).empty();
}

// The same for a table the save writes (or, `derivedFrom`, the doctor rows the entry derives its
// doctor lines from, numbered by the database and matched by their values).
bool recordByClaim(db::Connection &cn, db::LoadedRows &rows, const char *table, QStringList key,
                   std::vector<db::Column> columns, const QString &idNum, bool derivedFrom = false)
{
    // derivedFrom sets both closing flags of the shape at once, whereas computedSharesShape sets
    // just the last one. The key names the columns that identify a row, and the rows themselves
    // are found by the claim number.
    return recordByClaim(cn, rows,
                         {QStringLiteral("Solvanta.") + QLatin1String(table), std::move(key), std::move(columns),
                          derivedFrom, derivedFrom},
                         idNum);
}

// The computation's shares an entry shows as the charges of a claim without its own: the save does not
// write them, but stores what it shows of them as the claim's charges.
const db::RowShape &computedSharesShape()
{
    // recordLoaded records under this shape and forgetComputedShares clears by it, so both must go
    // through this function and not build a shape of their own.
    static const db::RowShape shape{
        QStringLiteral("Solvanta.tbMedActual"),
        {QStringLiteral("IDNum")},
        columnsOf({"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "MedRoomBoard", "MedDrug", "MedOthers",
                   "MedOR", "PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"},
                  db::Compare::Money),
        false,
        true};
    return shape;
}

} // namespace claiminfo_impl

// Reads the claim's rows into `rows` as the state the entry starts from. The column lists mirror
// what saveHeader, saveRelationship, saveDiagnoses, saveDoctors and saveAmounts write, and
// `written` adds the columns a screen stores itself. A column added to one of those saves belongs
// here too, or a change to it by another workstation goes unnoticed.
void ClaimInfo::recordLoaded(db::LoadedRows &rows, const QString &idNum, const ClaimColumnsWritten &written) const
{
    using claiminfo_impl::append;
    using claiminfo_impl::columnsOf;
    using claiminfo_impl::recordByClaim;
    using db::Compare;
    db::Connection &cn = m_context.cn();
    const QStringList byClaim{QStringLiteral("IDNum")};

    // The claim's row: what saveHeader writes but the payment desk's marks and the encoder stamp.
    std::vector<db::Column> patient =
        columnsOf({"HospNum", "LastName", "FirstName", "MiddleName", "Street", "Barangay", "ZipCode", "Age", "Sex",
                   "Relationship", "PatientCondition", "CaseType"},
                  Compare::Text);
    append(patient, columnsOf({"PTB"}, Compare::Number));
    // Compared as text because the time of day matters here; ClaimDate and the birth date below
    // are compared as dates.
    append(patient, columnsOf({"AdmDate", "DcrDate"}, Compare::Text)); // day and time
    append(patient, columnsOf({"ClaimDate"}, Compare::Date));
    append(patient, columnsOf({"MemberNumber", "MemberType", "MemberLastName", "MemberFirstName", "MemberMiddleName",
                               "MemberStreet", "MemberBarangay", "MemberZipCode"},
                              Compare::Text));
    append(patient, columnsOf({"MemberBirthDate"}, Compare::Date));
    append(patient, columnsOf({"EmployerNum", "EmployerName", "EmployerAddress", "AdmittingDiagnosis"}, Compare::Text));
    append(patient, written.patient);
    recordByClaim(cn, rows, "tbMedPatient", byClaim, patient, idNum);

    recordByClaim(cn, rows, "tbMedRelationship", byClaim, columnsOf({"MemberNumber", "Relationship"}, Compare::Text),
                  idNum);
    // Besides recording the charges, this tells whether the claim has a charges row of its own,
    // which decides whether the computed shares are recorded below.
    const bool ownCharges =
        recordByClaim(cn, rows, "tbMedClaim", byClaim,
                      columnsOf({"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR", "ActualOutside",
                                 "HospitalRoomBoard", "HospitalDrug", "HospitalOthers", "HospitalOR", "HospitalOutside",
                                 "PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR", "PatientOutside"},
                                Compare::Money),
                      idNum);
    // Shown in place of charges the claim does not have, the computation's shares stop a save that
    // would store them after a recomputation changed them (or computed a claim that had none).
    if (!ownCharges && written.showsComputedShares)
        recordByClaim(cn, rows, claiminfo_impl::computedSharesShape(), idNum);
    recordByClaim(cn, rows, "tbMedFooterRemarks", byClaim, columnsOf({"FooterRemarks"}, Compare::Text), idNum);
    recordByClaim(cn, rows, "tbMedConfinementInfo", byClaim, written.confinement, idNum);

    std::vector<db::Column> diagnosis = columnsOf({"Diagnosis", "ICDCode"}, Compare::Text);
    append(diagnosis, written.diagnosis);
    // A line is identified by claim and line number together, the same pair saveDiagnoses updates
    // by. The doctor rows below need the role as well, since each role counts its lines from 1.
    recordByClaim(cn, rows, "tbMedDiagnosis", {QStringLiteral("IDNum"), QStringLiteral("DiagID")}, diagnosis, idNum);

    std::vector<db::Column> doctors = columnsOf({"DocCode", "DoctorName", "Services"}, Compare::Text);
    append(doctors, columnsOf({"DatePerformed"}, Compare::Text));
    append(doctors, columnsOf({"ActualPF", "SolvantaPF", "PatientPF"}, Compare::Money));
    append(doctors, columnsOf({"DoctorText1", "DoctorText2"}, Compare::Text));
    recordByClaim(cn, rows, "tbMedClaimDoctors",
                  {QStringLiteral("IDNum"), QStringLiteral("DocType"), QStringLiteral("LineNo")}, doctors, idNum);

    // Here just the computation columns that the screen itself writes are recorded; with none of
    // them the table is not read at this point.
    recordByClaim(cn, rows, "tbMedActual", byClaim, written.actual, idNum);
    recordDoctors(rows, idNum);
}

// Drops the shares that recordLoaded took from the computation, so they no longer take part in a
// later comparison. This is for an entry that has stopped showing them as the claim's charges.
void ClaimInfo::forgetComputedShares(db::LoadedRows &rows)
{
    rows.clear(claiminfo_impl::computedSharesShape());
}

// Records the doctor rows from which an entry derives its lines. These are other tables than the
// tbMedClaimDoctors that the claim save writes. It is a method of its own so that these rows can
// be recorded without reading the whole claim again.
void ClaimInfo::recordDoctors(db::LoadedRows &rows, const QString &idNum) const
{
    using claiminfo_impl::append;
    using claiminfo_impl::columnsOf;
    using db::Compare;
    db::Connection &cn = m_context.cn();
    std::vector<db::Column> doctors = columnsOf({"DocCode", "DocType", "OrderNum"}, Compare::Text);
    append(doctors, columnsOf({"ActualPF", "SolvantaPF"}, Compare::Money));
    // The closing true marks the rows as derived from: their key is a number given by the
    // database, so a row stored anew with the same content has another key.
    claiminfo_impl::recordByClaim(cn, rows, "tbMedDoctors", {QStringLiteral("DoctorsID")}, doctors, idNum, true);
    std::vector<db::Column> actual = columnsOf({"DoctorID"}, Compare::Text);
    append(actual, columnsOf({"Actual"}, Compare::Money));
    claiminfo_impl::recordByClaim(cn, rows, "tbMedActualDoctor", {QStringLiteral("ActualDoctorID")}, actual, idNum,
                                  true);
}

// Notes that the claim was printed: the log gains a row for each call, while the claim's row keeps
// just the latest user and time. The transaction makes sure that the two do not disagree if one
// statement fails.
void ClaimInfo::AfterSave(const QString &idNum, const QString &employeeCode)
{
    db::Connection &cn = m_context.cn();
    db::Transaction tx(cn);
    cn.Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedClaimPrintLog (IDNum, UserID, PrintDate) VALUES (?, ?, {NOW})"),
        QVariantList{idNum.trimmed(), employeeCode.trimmed()});
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET LastPrintedBy = ?, LastPrintedDate = {NOW} "
                              "WHERE IDNum = ?"),
               QVariantList{employeeCode.trimmed(), idNum.trimmed()});
    tx.commit();
}

// Logs a transmittal run with the server's time. A date text that does not give a valid date is
// stored as an empty transmittal date; the run is logged all the same. One statement does the
// work, so no transaction is opened.
void ClaimInfo::TransmittalRun(const QString &employeeCode, const QString &transmittalDate)
{
    const QDate date = values::parseDate(transmittalDate);
    m_context.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedTransmittalRun (UserID, TransmittalDate, "
                                          "RunDate) VALUES (?, ?, {NOW})"),
                           QVariantList{employeeCode.trimmed(), claiminfo_impl::dateOrNull(date)});
}

// ---- the main window's lists ---------------------------------------------------------------
// Columns are named as the lists' headers and ordered so that the main window finds the
// confinement number where it reads it: position 4 of the confined, 1 of the out-patients and of
// the discharged (hospital number at 2), 3 of one patient's confinements.

namespace claiminfo_impl {

// A missing part of the name must not blank the whole name (a Null joined gives Null).
const char *const PatientNameSql =
    "TRIM(TRIM(COALESCE(m.LastName, '')) || ', ' || TRIM(COALESCE(m.FirstName, '')) || ' ' || "
    "TRIM(COALESCE(m.MiddleName, '')))";

// Decides from the first character whether a search means a number or a last name: "1024" is a
// number, "Cruz" a name. Blank text counts as a name, and its pattern is then just "%", which
// matches any last name.
bool startsWithDigit(const QString &search)
{
    const QString s = search.trimmed();
    return !s.isEmpty() && s.at(0).isDigit();
}

// Code 2 restricts to male and 3 to female patients; other codes, blank text and text that is no
// number (toInt gives 0) add no restriction. The fragment begins with AND, so it has to follow an
// existing condition.
QString sexFilter(const QString &sexCode)
{
    const int code = sexCode.trimmed().toInt();
    if (code == 2)
        return QStringLiteral(" AND m.Sex = 'M'");
    if (code == 3)
        return QStringLiteral(" AND m.Sex = 'F'");
    return {};
}

} // namespace claiminfo_impl

// Lists the admitted patients without a discharge date whose admission number or last name begins
// with the search text. Column order matters as much as content here: the admission number must
// stay at position 4, counted from 0.
db::Recordset ClaimInfo::ConfinedPatientList(const QString &search)
{
    db::Connection &cn = m_context.cn();
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    const QString by =
        claiminfo_impl::startsWithDigit(search) ? QStringLiteral("p.IDNum") : QStringLiteral("m.LastName");
    return cn.Open(
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.AdmDate AS \"Admitted\", p.DcrDate AS \"Discharged\", "
                       "p.AccountNum AS \"Account #\", p.IDNum AS \"Admission #\" "
                       "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.DcrDate IS NULL AND %2 %3 ? ORDER BY m.LastName, m.FirstName, p.IDNum")
            .arg(QLatin1String(claiminfo_impl::PatientNameSql), by, like),
        QVariantList{search.trimmed() + QLatin1Char('%')});
}

// Lists out-patient visits found by visit number or last name, narrowed by registration and sex.
// Registration 1 gives the current visits and 2 the past ones; any other code gives both.
db::Recordset ClaimInfo::OutPatientList(const QString &search, const QString &regCode, const QString &sexCode)
{
    db::Connection &cn = m_context.cn();
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    const QString by =
        claiminfo_impl::startsWithDigit(search) ? QStringLiteral("o.IDNum") : QStringLiteral("m.LastName");
    // Current: registered today or not yet released; past: every other visit.
    QString registration;
    const int reg = regCode.trimmed().toInt();
    const QVariant today = cn.serverNow().date();
    QVariantList args{search.trimmed() + QLatin1Char('%')};
    // A visit from yesterday that is not yet released is current, and so is one registered and
    // released today; one registered and released yesterday is past. The day comes from the
    // server, so workstations with different clocks see the same split.
    if (reg == 1 || reg == 2) {
        registration = reg == 1 ? QStringLiteral(" AND (o.DcrDate IS NULL OR o.AdmDate >= ?)")
                                : QStringLiteral(" AND o.DcrDate IS NOT NULL AND o.AdmDate < ?");
        // Added only together with the condition that contains its placeholder. The search pattern
        // is first in the list because its placeholder comes first in the statement; the sex
        // filter has no placeholder.
        args << today;
    }
    return cn.Open(
        QStringLiteral("SELECT %1 AS \"Patient Name\", o.IDNum AS \"OPD Number\", "
                       "o.AccountNum AS \"Account Number\", m.BirthDate AS \"Birth Date\" "
                       "FROM Patient_Data.tbOutPatient o JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum "
                       "WHERE %2 %3 ?%4%5 ORDER BY m.LastName, m.FirstName, o.IDNum")
            .arg(QLatin1String(claiminfo_impl::PatientNameSql), by, like, registration,
                 claiminfo_impl::sexFilter(sexCode)),
        args);
}

// Lists discharged admissions, the latest first within one name. A search that begins with a digit
// looks for the hospital number here, not the admission number as in the other two searches, so
// one number can bring up several stays of a patient.
db::Recordset ClaimInfo::DischargedPatientList(const QString &search, const QString &sexCode)
{
    db::Connection &cn = m_context.cn();
    const QString like = db::dialect::likeCaseInsensitive(cn.driver());
    const QString by =
        claiminfo_impl::startsWithDigit(search) ? QStringLiteral("m.HospNum") : QStringLiteral("m.LastName");
    return cn.Open(
        QStringLiteral("SELECT %1 AS \"Patient Name\", p.IDNum AS \"Admission Number\", "
                       "m.HospNum AS \"Hospital Number\", m.BirthDate AS \"Birth Date\" "
                       "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                       "WHERE p.DcrDate IS NOT NULL AND %2 %3 ?%4 "
                       "ORDER BY m.LastName, m.FirstName, p.AdmDate DESC")
            .arg(QLatin1String(claiminfo_impl::PatientNameSql), by, like, claiminfo_impl::sexFilter(sexCode)),
        QVariantList{search.trimmed() + QLatin1Char('%')});
}

// Lists the admissions and out-patient visits of one patient together, latest admission date
// first. The hospital number has to match exactly after trimming; there is no prefix search. UNION
// ALL keeps the rows of both tables as they are, without removing equal ones.
db::Recordset ClaimInfo::PatientConfinementList(const QString &hospNum)
{
    return m_context.cn().Open(
        QStringLiteral(
            "SELECT %1 AS \"Patient Name\", c.DcrDate AS \"Discharged\", c.AccountNum AS \"Account Number\", "
            "c.IDNum AS \"Admission Number\" "
            "FROM (SELECT IDNum, HospNum, AccountNum, AdmDate, DcrDate FROM Patient_Data.tbPatient "
            "      UNION ALL "
            "      SELECT IDNum, HospNum, AccountNum, AdmDate, DcrDate FROM Patient_Data.tbOutPatient) c "
            "JOIN Patient_Data.tbMaster m ON m.HospNum = c.HospNum "
            "WHERE c.HospNum = ? ORDER BY c.AdmDate DESC")
            .arg(QLatin1String(claiminfo_impl::PatientNameSql)),
        QVariantList{hospNum.trimmed()});
}
