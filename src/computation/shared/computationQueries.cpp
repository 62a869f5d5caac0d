/*
 * Does the database work around a claim's computation: case rates and their amounts, the
 * allocation work tables, earlier confinements, the invoice state, doctor fees and schedule rates.
 * The functions keep no claim data between calls; they bind the claim number into SQL or stored
 * procedures and leave the splitting of amounts and the matching of doctor rows to moneyRules and
 * saveRules. Saving takes two steps on one LoadedRows object: recordLoaded fills it with the
 * claim's stored rows, and saveLoaded later runs the caller's write through it.
 */
#include "computation/shared/computationQueries.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/values/format.h"
#include "reference/clsNewRates.h"

#include <QStringList>

#include <algorithm>

namespace computationQueries {

namespace {

// Turns one row selected with `packageColumns` into a list entry. The ID and name are trimmed and
// fall back to "1" when blank, so neither is ever empty.
CaseRateEntry entryOf(const db::Recordset &r, int row)
{
    const auto text = [&](const char *f) {
        return db::Recordset::toText(r.value(row, QString::fromLatin1(f))).trimmed();
    };
    CaseRateEntry e;
    e.id = text("PackageID").isEmpty() ? QStringLiteral("1") : text("PackageID");
    e.name = text("Package").isEmpty() ? QStringLiteral("1") : text("Package");
    e.slashing =
        db::toInt(r.value(row, QStringLiteral("isAllowSlashing"))) ? QStringLiteral("True") : QStringLiteral("False");
    // The amount shown is what remains after the professional part: 12000 less a PF of 4800 gives
    // "7200".
    e.hospitalAmount = values::plainNumber(values::Money::fromVariant(r.value(row, QStringLiteral("Amount"))) -
                                           values::Money::fromVariant(r.value(row, QStringLiteral("PF"))));
    return e;
}

const char *packageColumns = "SELECT PackageID, Package, Amount, PF, isAllowSlashing FROM Solvanta.tbMedPackage ";

using db::Compare;

// Describes the stored rows that recordLoaded reads: for each table its key column, then the
// columns to compare and whether they compare as text, number or money. A column not named here
// takes no part in the comparison, so a new column that a save must guard has to be added to its
// table's entry.
const std::vector<db::RowShape> &recordedShapes()
{
    // Built once, on the first call, and shared afterwards; callers get a reference to this one
    // list.
    static const std::vector<db::RowShape> shapes{
        {QStringLiteral("Solvanta.tbMedActual"),
         {QStringLiteral("IDNum")},
         {{QStringLiteral("HospNum"), Compare::Text},
          {QStringLiteral("FilingCode"), Compare::Number},
          {QStringLiteral("PatientKind"), Compare::Number},
          {QStringLiteral("RUV"), Compare::Money},
          {QStringLiteral("RVS"), Compare::Text},
          {QStringLiteral("CaseType"), Compare::Text},
          {QStringLiteral("isPTB"), Compare::Text},
          {QStringLiteral("isCataract"), Compare::Number},
          {QStringLiteral("PackageID"), Compare::Text},
          {QStringLiteral("PackageIDSecondary"), Compare::Text},
          {QStringLiteral("isMaximize"), Compare::Number},
          {QStringLiteral("OperationType"), Compare::Text},
          {QStringLiteral("ActualRoomBoard"), Compare::Money},
          {QStringLiteral("ActualDrug"), Compare::Money},
          {QStringLiteral("ActualOthers"), Compare::Money},
          {QStringLiteral("ActualOR"), Compare::Money},
          {QStringLiteral("MedRoomBoard"), Compare::Money},
          {QStringLiteral("MedDrug"), Compare::Money},
          {QStringLiteral("MedOthers"), Compare::Money},
          {QStringLiteral("MedOR"), Compare::Money},
          {QStringLiteral("PatientRoomBoard"), Compare::Money},
          {QStringLiteral("PatientDrug"), Compare::Money},
          {QStringLiteral("PatientOthers"), Compare::Money},
          {QStringLiteral("PatientOR"), Compare::Money}}},
        {QStringLiteral("Solvanta.tbMedPatient"),
         {QStringLiteral("IDNum")},
         {{QStringLiteral("MemberType"), Compare::Text}, {QStringLiteral("CaseType"), Compare::Text}}},
        {QStringLiteral("Solvanta.tbMedCM"),
         {QStringLiteral("IdNum")},
         {{QStringLiteral("CMNumber"), Compare::Text},
          {QStringLiteral("RoomBoard"), Compare::Money},
          {QStringLiteral("Drug"), Compare::Money},
          {QStringLiteral("Others"), Compare::Money},
          {QStringLiteral("ORFee"), Compare::Money}}},
        {QStringLiteral("Solvanta.tbMedLateSubmission"),
         {QStringLiteral("IDNum")},
         {{QStringLiteral("LateSubmission"), Compare::Number}}},
        // the payment columns are the payment desk's: a payment posted meanwhile refuses nothing
        {QStringLiteral("Solvanta.tbMedDoctors"),
         {QStringLiteral("DoctorsID")},
         {{QStringLiteral("DocCode"), Compare::Text},
          {QStringLiteral("DocType"), Compare::Text},
          {QStringLiteral("ActualPF"), Compare::Money},
          {QStringLiteral("SolvantaPF"), Compare::Money}},
         true},
        // written afresh by every computation's save, each row under a new number
        {QStringLiteral("Solvanta.tbMedActualDoctor"),
         {QStringLiteral("ActualDoctorID")},
         {{QStringLiteral("DoctorID"), Compare::Text}, {QStringLiteral("Actual"), Compare::Money}},
         true},
    };
    return shapes;
}

} // namespace

std::vector<CaseRateEntry> caseRateList(db::Connection &cn, bool second)
{
    // With `second` the list narrows to the case rates that may stand in second place; a NULL
    // isAllowSecondCR does not equal 1 and so leaves the case rate out.
    const db::Recordset r =
        cn.Open(QString::fromLatin1(packageColumns) + QStringLiteral("WHERE Status = 1 AND isACR = 1") +
                (second ? QStringLiteral(" AND isAllowSecondCR = 1") : QString()));
    std::vector<CaseRateEntry> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out.push_back(entryOf(r, i));
    // ordered by the package number, not its text: "10" after "9"
    std::stable_sort(out.begin(), out.end(), [](const CaseRateEntry &a, const CaseRateEntry &b) {
        // An ID that is no number converts to 0 and so sorts ahead of the positive numbers; the
        // stable sort keeps several of them in the order the query returned.
        return a.id.toLongLong() < b.id.toLongLong();
    });
    return out;
}

std::optional<CaseRateEntry> caseRate(db::Connection &cn, const QString &packageId)
{
    // The isACR condition means the ID of an ordinary package yields nullopt here, even when that
    // package is active.
    const db::Recordset r = cn.Open(QString::fromLatin1(packageColumns) +
                                        QStringLiteral("WHERE Status = 1 AND PackageID = ? AND isACR = 1"),
                                    QVariantList{packageId.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return entryOf(r, 0);
}

// Adds up the amounts of up to two case rates. Each is fetched by its own procedure call, split
// over the bill by splitOverBill and then added, so the total holds amounts already split and not
// the raw package figures.
moneyRules::CaseRateAmounts caseRateAmounts(db::Connection &cn, const QString &first, const QString &second,
                                            const moneyRules::CategoryAmounts &bill, bool *found)
{
    const QString none = QStringLiteral("1~1");
    moneyRules::CaseRateAmounts total;
    bool any = false;
    for (int k = 0; k < 2; ++k) {
        // The procedure takes both places at once, so the place not being asked for is filled with
        // `none`: the first pass sends (first, none), the second (none, second). That keeps the
        // two results apart for the split.
        const db::Recordset r =
            cn.Call(QStringLiteral("Medic_CaseRateComputation"), {k == 0 ? first : none, k == 0 ? none : second});
        // A place without a row adds nothing, and the other place still counts.
        if (r.Eof())
            continue;
        any = true;
        const auto money = [&](const char *f) { return values::Money::fromVariant(r.Fields(QString::fromLatin1(f))); };
        moneyRules::CaseRateAmounts slot;
        const char *fields[] = {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"};
        // Categories are numbered from 1 while `fields` starts at 0: category 1 takes MedRoomBoard
        // and category 4 takes MedOR.
        for (int c = 1; c <= 4; ++c)
            slot.categories[size_t(c)] = money(fields[c - 1]);
        slot.amount = money("Amount");
        slot.pf = money("PF");
        // Both passes split over the same whole bill; it is not reduced by what the first case
        // rate covered.
        total = total + moneyRules::splitOverBill(slot, bill);
    }
    // Tells a case rate whose amounts are all zero from one that returned no row. One row from
    // either place is enough, and a caller that doesn't need the answer may pass null.
    if (found)
        *found = any;
    return total;
}

void clearWorkRows(db::Connection &cn, const QString &idNum, bool compensable)
{
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?"),
               QVariantList{idNum.trimmed()});
    // checkIsDistribute reads this table, so once these rows are gone it answers false for the
    // claim.
    if (compensable)
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable WHERE IDNum = ?"),
                   QVariantList{idNum.trimmed()});
}

void clearSlashingRows(db::Connection &cn, const QString &idNum, bool keepPharmacy)
{
    // COALESCE lets a row with a NULL location be deleted too: a bare `LocationID <> '20'` would
    // be unknown for it and the row would stay. Only rows at location '20' survive when
    // `keepPharmacy` is set.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?") +
                   (keepPharmacy ? QStringLiteral(" AND COALESCE(LocationID, '') <> '20'") : QString()),
               QVariantList{idNum.trimmed()});
}

bool checkCompensable(db::Connection &cn, const QString &idNum, const QString &employeeCode)
{
    // Only the presence of a row counts, and only for this user: rows another user left for the
    // same claim don't answer true, although clearWorkRows deletes those as well.
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
                    QVariantList{idNum.trimmed(), employeeCode.trimmed()})
                .Eof();
}

bool hasStatementRows(db::Connection &cn, const QString &idNum, const QString &employeeCode)
{
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.tbMedSOA WHERE IDNum = ? AND UserID = ?"),
                    QVariantList{idNum.trimmed(), employeeCode.trimmed()})
                .Eof();
}

bool checkIsDistribute(db::Connection &cn, const QString &idNum)
{
    // One distributed row is enough, whichever user it came from.
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.Medic_Compensable WHERE IDNum = ? AND isDistribute = 1"),
                    QVariantList{idNum.trimmed()})
                .Eof();
}

// Counts the patient's admissions with a positive stored insurer amount that fall in the year of
// `admissionDate` or no more than 90 days before the admission `idNumber`. The year comes from the
// argument, the 90 days from the stored admission date.
int previousConfinements(db::Connection &cn, const QString &idNumber, const QString &hospNum,
                         const QString &admissionDate)
{
    // Without a hospital number there is no patient to match, so the count is 0 and no query runs.
    if (hospNum.trimmed().isEmpty())
        return 0;
    const db::Recordset cur = cn.Open(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                                      QVariantList{idNumber.trimmed()});
    const QDate current = cur.Eof() ? QDate() : db::toDateTime(cur.Fields(QStringLiteral("AdmDate"))).date();
    // Text that is not in MM/dd/yyyy form gives an invalid date whose year is 0, which no real
    // admission date matches; the 90-day test then decides alone.
    const int year = QDate::fromString(admissionDate, QStringLiteral("MM/dd/yyyy")).year();
    // The join drops admissions without a stored computation, and the sum drops those where the
    // insurer paid nothing.
    const db::Recordset r = cn.Open(
        QStringLiteral(
            "SELECT p.IDNum, p.AdmDate FROM Patient_Data.tbPatient p JOIN Solvanta.tbMedActual a ON a.IDNum = p.IDNum "
            "WHERE p.HospNum = ? AND a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR > 0"),
        QVariantList{hospNum.trimmed()});
    int count = 0;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QDate d = db::toDateTime(r.value(i, QStringLiteral("AdmDate"))).date();
        // For a current admission of 15 February 2010, one of 1 December 2009 lies 76 days back
        // and counts despite the other year; 1 November 2009 lies 106 days back and doesn't. When
        // the current admission or its date isn't found, every row counts.
        if (d.year() == year || !current.isValid() || d.daysTo(current) <= 90)
            ++count;
    }
    return count;
}

Endorsement endorsement(db::Connection &cn, const QString &admissionNumber)
{
    const QString id = admissionNumber.trimmed();
    // A number ending in a capital B is looked up among the out-patients, any other among the
    // in-patients. clearAdjust picks its table by the same test, and the two must stay alike.
    const QString table = id.endsWith(QLatin1Char('B')) ? QStringLiteral("Patient_Data.tbOutPatient")
                                                        : QStringLiteral("Patient_Data.tbPatient");
    // A table name can't be bound as a parameter, so it is put into the text from the two literals
    // above; the admission number itself is bound.
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?").arg(table), QVariantList{id});
    if (r.Eof())
        return {};
    const bool invoiced = !r.text(QStringLiteral("InvoiceNumber")).trimmed().isEmpty();
    // A NULL isAdjust counts as adjustable, so only a stored 0 can close an invoiced admission.
    const bool adjustable =
        r.isNull(QStringLiteral("isAdjust")) || db::toInt(r.Fields(QStringLiteral("isAdjust"))) != 0;
    // The first value says the admission exists. The second is true only with an invoice number
    // and isAdjust at 0; without an invoice it is false whatever the flag.
    return {true, invoiced && !adjustable};
}

void clearAdjust(db::Connection &cn, const QString &admissionNumber)
{
    const QString id = admissionNumber.trimmed();
    const QString table = id.endsWith(QLatin1Char('B')) ? QStringLiteral("Patient_Data.tbOutPatient")
                                                        : QStringLiteral("Patient_Data.tbPatient");
    // Writing 0 and not NULL is what counts: endorsement reads NULL as still adjustable, so after
    // this an invoiced admission has its second value true.
    cn.Execute(QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(table), QVariantList{id});
}

// Brings the claim's stored doctor rows in line with `lines`. The stored rows are read first,
// planDoctorRows pairs them with the lines, every line is then saved, and the rows the plan lists
// as untaken are deleted last.
void saveDoctorFees(db::Connection &cn, const QString &idNum, const std::vector<saveRules::DoctorLine> &lines,
                    const QString &user, bool everyDoctor)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT DoctorsID, DocCode, DocType, ActualPF, SolvantaPF FROM "
                                                   "Solvanta.tbMedDoctors WHERE IDNum = ? ORDER BY DoctorsID"),
                                    QVariantList{idNum});
    std::vector<saveRules::StoredDoctorRow> stored;
    // Columns are read by position, so this order must follow the SELECT above: key, code, type,
    // actual fee, insurer fee.
    for (int i = 0; i < r.rowCount(); ++i)
        stored.push_back({r.value(i, 0).toLongLong(), db::Recordset::toText(r.value(i, 1)).trimmed(),
                          db::Recordset::toText(r.value(i, 2)).trimmed(), values::Money::fromVariant(r.value(i, 3)),
                          values::Money::fromVariant(r.value(i, 4))});
    const saveRules::DoctorRowPlan plan = saveRules::planDoctorRows(lines, stored, everyDoctor);
    for (size_t i = 0; i < lines.size(); ++i) {
        const saveRules::DoctorLine &l = lines[i];
        // The values go to the procedures by position. The last is the key of the stored row
        // paired with this line, or an empty text when the plan gives it none.
        const QVariantList doctor{idNum,
                                  l.code,
                                  l.actual,
                                  l.insurer,
                                  l.role,
                                  user,
                                  plan.lineRow[i] ? QString::number(*plan.lineRow[i]) : QString()};
        cn.Call(QStringLiteral("Medic_SaveDoctorPF"), doctor);
        cn.Call(QStringLiteral("Medic_SaveActualDoctorPF"), doctor);
    }
    QStringList untaken;
    for (const qint64 key : plan.untaken)
        untaken << QString::number(key);
    // All keys go in one call, joined as in "12|15"; with nothing left over no call is made.
    if (!untaken.isEmpty())
        cn.Call(QStringLiteral("Medic_DeleteDoctor"), {idNum, untaken.join(QLatin1Char('|'))});
}

values::Money allocatedTotal(db::Connection &cn, const QString &idNum)
{
    // SUM gives one row even when nothing matches, with a NULL Total, so a claim without rows goes
    // through Money::fromVariant and not the Eof branch. The sum takes in the rows of all users.
    const db::Recordset r = cn.Open(
        QStringLiteral(
            "SELECT SUM(Amount) AS Total FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND RevenueID <> 'RA'"),
        QVariantList{idNum.trimmed()});
    return r.Eof() ? values::Money{} : values::Money::fromVariant(r.Fields(QStringLiteral("Total")));
}

Place place(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                QVariantList{idNum.trimmed()});
    // Only the in-patient table is searched; a number without a row there gives a default Place.
    if (r.Eof())
        return {};
    return {r.text(QStringLiteral("HospNum")), r.text(QStringLiteral("RoomID"))};
}

void markTentative(db::Connection &cn, const QString &idNum, const QString &user, const QString &memberType,
                   bool maximize)
{
    // This only updates: when the user has no row for the claim, nothing is written and none is
    // added.
    cn.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpActual SET MemberType = ?, isMaximize = ? "
                              "WHERE IDNum = ? AND UserID = ?"),
               QVariantList{memberType, maximize ? 1 : 0, idNum.trimmed(), user.trimmed()});
}

std::optional<moneyRules::RateSet> scheduleRates(db::Connection &cn, const QString &code, const QString &memberType,
                                                 const QString &appliedDate)
{
    clsNewRates rates(&cn);
    // The getters below are read only after a successful load; a failed one gives nullopt, which
    // keeps missing rates apart from rates of zero.
    if (!rates.LoadNewRates(code, memberType, appliedDate))
        return std::nullopt;
    moneyRules::RateSet set;
    set.roomAndBoardPerDay = rates.RoomAndBoard();
    set.drugs = rates.Drugs();
    set.others = rates.Others();
    set.hasOrRates = rates.ORRatesCount() > 0;
    // Bands keep their own numbers 1 to 4 as index, so element 0 is not filled here.
    for (int k = 1; k <= 4; ++k)
        set.orByBand[size_t(k)] = rates.ORRate(k);
    return set;
}

void recordLoaded(db::LoadedRows &rows, db::Connection &cn, const QString &claim)
{
    // Rows from an earlier claim must go first, or they would be kept together with this claim's.
    rows.clear();
    for (const db::RowShape &shape : recordedShapes())
        rows.readWhere(cn, shape, QStringLiteral("IDNum = ?"), {claim.trimmed()});
}

db::LoadedRows::Saved saveLoaded(db::Connection &cn, db::LoadedRows &loaded, const std::function<bool()> &write)
{
    // The caller's `write` is handed to LoadedRows::save, and only the `saved` part of its result
    // goes back. `loaded` should be the object recordLoaded filled for the same claim.
    return loaded.save(cn, {.write = write}).saved;
}

} // namespace computationQueries
