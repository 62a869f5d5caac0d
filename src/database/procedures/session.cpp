/*
 * Answers named database procedures in C++: registerSession ties a name to a function that takes
 * the connection and positional text arguments, runs parameterised SQL and hands back a recordset.
 * Lookups differ in how they report nothing found: some return no row, others one row holding Null
 * or zero, so a caller has to know which it is using. Writers check their arguments first and
 * throw db::Error on bad input, and those that need several statements to stand together wrap them
 * in a transaction. The confinement counts share one day-counting routine, and dates arrive as
 * text in one fixed format.
 */
#include "database/procedures/procedures.h"
#include "database/schema.h"

#include "platform/db/error.h"

#include <QDate>

#include <cmath>

// The procedures and database functions that the shared queries, the late-submission and
// additional classes call. Each answers the columns its callers read.
namespace database::procs {

namespace session_procs {

// Builds a result of exactly one row and one column. Passing QVariant() still yields a row, with
// Null in it, which callers can tell apart from the rowless result of returning {}.
db::Recordset one(const QString &column, const QVariant &value)
{
    return db::Recordset(QStringList{column}, {QVariantList{value}});
}

// Empty or malformed text gives an invalid QDate rather than an error, so each caller decides
// whether that means Null, the current year or a thrown error.
QDate textDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
}

// ---- names

db::Recordset getUserName(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Params key{{QStringLiteral(":user"), a.trimmed(0)}};
    db::Recordset r = cn.Open(QStringLiteral("SELECT FirstName, LastName FROM Password.tbPasswordMaster "
                                             "WHERE EmployeeID = :user"),
                              key);
    // The second table is asked only when the first has no row for the user; a row with blank
    // names in the first table still ends the search.
    if (r.Eof())
        r = cn.Open(QStringLiteral("SELECT FirstName, LastName FROM Password.tbPasswordMain WHERE EmployeeID = :user"),
                    key);
    if (r.Eof())
        return {};
    // The outer trim removes the joining space when one part is blank: "" and "Cruz" give "Cruz",
    // not " Cruz".
    const QString name = (r.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ') +
                          r.text(QStringLiteral("LastName")).trimmed())
                             .trimmed();
    return one(QStringLiteral("UserName"), name);
}

db::Recordset getFullName(db::Connection &cn, const db::ProcArgs &a)
{
    // The visit number may belong to an inpatient or an outpatient, so both tables are searched
    // for the hospital number that leads to the master record. The same value is bound under two
    // names, one for each half of the UNION.
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT m.LastName, m.FirstName, m.MiddleName FROM Patient_Data.tbMaster m
        WHERE m.HospNum IN (SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = :id1
                            UNION SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = :id2))"),
                                    {{QStringLiteral(":id1"), a.text(0)}, {QStringLiteral(":id2"), a.text(0)}});
    // An unknown visit gives one row with a Null name, unlike getUserName, which gives no row.
    if (r.Eof())
        return one(QStringLiteral("PatientName"), QVariant());
    QString name = r.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") +
                   r.text(QStringLiteral("FirstName")).trimmed();
    const QString middle = r.text(QStringLiteral("MiddleName")).trimmed();
    // Without this test a patient with no middle name would get a trailing space: "Cruz, Ana "
    // instead of "Cruz, Ana".
    if (!middle.isEmpty())
        name += QLatin1Char(' ') + middle;
    return one(QStringLiteral("PatientName"), name);
}

// Age on a reference date, both "MM/dd/yyyy": whole years, or months or days for the
// youngest; Null when either date is no date.
db::Recordset getAge(db::Connection &, const db::ProcArgs &a)
{
    const QDate birth = textDate(a.text(0));
    const QDate on = textDate(a.text(1));
    // A birth date after the reference date also gives Null, so the arithmetic below never meets a
    // negative span.
    if (!birth.isValid() || !on.isValid() || birth > on)
        return one(QStringLiteral("Age"), QVariant());
    int years = on.year() - birth.year();
    // Takes back the year whose birthday has not been reached: born 03/15/2000, on 03/14/2024
    // gives 24, then 23.
    if (on.month() < birth.month() || (on.month() == birth.month() && on.day() < birth.day()))
        --years;
    if (years >= 1)
        return one(QStringLiteral("Age"), QString::number(years));
    // Reached only under one year of age, though the two dates may lie in different calendar
    // years, hence the factor 12. Born 11/20/2023, on 02/10/2024: 12 + 2 - 11 = 3, less one
    // because day 10 is before day 20, gives "2 mos.".
    int months = (on.year() - birth.year()) * 12 + on.month() - birth.month();
    if (on.day() < birth.day())
        --months;
    if (months >= 1)
        return one(QStringLiteral("Age"), QStringLiteral("%1 mos.").arg(months));
    // Less than one full month: 01/31/2024 to 02/29/2024 gives "29 days", and the day of birth
    // itself "0 days".
    return one(QStringLiteral("Age"), QStringLiteral("%1 days").arg(birth.daysTo(on)));
}

// ---- confinement days of the year: the days of each confinement that fall in the year of
// the start date (this year when it is empty), an undischarged one counted up to today.

int daysInYear(const db::Recordset &rows, int year)
{
    // Each stay is clipped to the first and last day of the year before it is measured. A stay
    // from 12/28/2023 to 01/04/2024 counted for 2024 runs from 01/01 to 01/04 and adds 3. Stays
    // are added row by row, so overlapping rows each count in full.
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    int days = 0;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QDateTime adm = db::toDateTime(rows.value(i, QStringLiteral("AdmDate")));
        // A row without a usable admission date has no start to count from and adds nothing.
        if (!adm.isValid())
            continue;
        QDateTime dcr = db::toDateTime(rows.value(i, QStringLiteral("DcrDate")));
        QDate from = std::max(adm.date(), first);
        QDate to = std::min(dcr.isValid() ? dcr.date() : QDate::currentDate(), last);
        // After clipping, a stay wholly outside the year has its end before its start. It must be
        // skipped here, because the minimum of one day below would otherwise count it.
        if (to < from)
            continue;
        // The difference leaves out the last day, so a stay that begins and ends on the same date
        // would give 0; the minimum makes it one day.
        days += std::max<qint64>(1, from.daysTo(to));
    }
    return days;
}

// Text that is not a date is treated like an empty argument and selects the current year.
int yearOf(const db::ProcArgs &a, int i)
{
    const QDate d = textDate(a.text(i));
    return d.isValid() ? d.year() : QDate::currentDate().year();
}

// Gathers every confinement under the hospital number in argument 0, not just one visit.
// CountPeriod is therefore a total of days, not a number of stays.
db::Recordset patientCount(db::Connection &cn, const db::ProcArgs &a, bool owwa)
{
    QString sql =
        QStringLiteral("SELECT p.AdmDate, p.DcrDate FROM Patient_Data.tbPatient p WHERE p.HospNum = :hospNum");
    // The inner joins drop confinements that have no claim record or whose member type matches no
    // row of the type table. The code is cast to text because it is compared with the claim's
    // MemberType.
    if (owwa)
        // OWWA members only: the claim's membership type names the administration.
        sql = QStringLiteral(R"(
            SELECT p.AdmDate, p.DcrDate FROM Patient_Data.tbPatient p
                JOIN tbMedPatient c ON c.IDNum = p.IDNum
                JOIN tbMedType t ON CAST(t.Code AS TEXT) = c.MemberType
            WHERE p.HospNum = :hospNum AND UPPER(t.Name) LIKE '%OWWA%')");
    const db::Recordset rows = cn.Open(sql, db::Params{{QStringLiteral(":hospNum"), a.trimmed(0)}});
    return one(QStringLiteral("CountPeriod"), daysInYear(rows, yearOf(a, 1)));
}

// Counts by the member number written on the claims, so confinements of different patients claimed
// under the same number add up together. A confinement without a claim record is not included.
db::Recordset memberCount(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset rows = cn.Open(QStringLiteral(R"(
        SELECT p.AdmDate, p.DcrDate FROM Patient_Data.tbPatient p
            JOIN tbMedPatient c ON c.IDNum = p.IDNum
        WHERE c.MemberNumber = :member)"),
                                       db::Params{{QStringLiteral(":member"), a.trimmed(0)}});
    return one(QStringLiteral("CountPeriod"), daysInYear(rows, yearOf(a, 1)));
}

// ---- claim

db::Recordset tagForTransmittal(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT TransDate FROM tbMedPatient WHERE IDNum = :idNum"),
                   db::Params{{QStringLiteral(":idNum"), a.trimmed(0)}});
}

// Category "1".."4" of the user's computation; "5" adds the four.
db::Recordset tempTotal(db::Connection &cn, const db::ProcArgs &a, const char *column)
{
    // The column name is pasted into the SQL because an identifier cannot be bound as a parameter;
    // it must stay a fixed name supplied by the code, as the two registrations do. SUM without
    // GROUP BY always returns one row, so a user with no matching lines gets a Null Total, not an
    // empty result.
    const QString category = a.trimmed(0);
    db::Params params{{QStringLiteral(":idNum"), a.trimmed(1)}, {QStringLiteral(":user"), a.trimmed(2)}};
    QString sql = QStringLiteral("SELECT SUM(%1) AS Total FROM tbMedTempActual WHERE IDNum = :idNum AND UserID = :user")
                      .arg(QLatin1String(column));
    // For "5" the filter is simply left out. The :category parameter is added together with the
    // SQL that names it, so the statement and its parameters stay in step.
    if (category != QLatin1String("5")) {
        sql += QStringLiteral(" AND Category = :category");
        params.emplace_back(QStringLiteral(":category"), category);
    }
    return cn.Open(sql, params);
}

db::Recordset solvantaCategory(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Params key{{QStringLiteral(":idNum"), a.trimmed(0)}};
    db::Recordset r = cn.Open(QStringLiteral("SELECT CaseType AS Category FROM tbMedActual WHERE IDNum = :idNum"), key);
    // A blank or Null case type in the first table counts as no answer, just like a missing row,
    // and the claim record is asked instead. What that second query returns is passed on as it is.
    if (r.Eof() || r.text(QStringLiteral("Category")).trimmed().isEmpty())
        r = cn.Open(QStringLiteral("SELECT CaseType AS Category FROM tbMedPatient WHERE IDNum = :idNum"), key);
    return r;
}

// The fee column is spliced into the SQL, so it has to come from the code, never from an argument.
// No row comes back when the doctor is not on the claim.
db::Recordset doctorFee(db::Connection &cn, const db::ProcArgs &a, const char *column)
{
    return cn.Open(QStringLiteral("SELECT %1 AS Amount FROM tbMedDoctors WHERE IDNum = :idNum AND DocCode = :doc")
                       .arg(QLatin1String(column)),
                   {{QStringLiteral(":idNum"), a.trimmed(0)}, {QStringLiteral(":doc"), a.trimmed(1)}});
}

db::Recordset updatePaymentSplit(db::Connection &cn, const db::ProcArgs &a)
{
    // The payment date may be left empty, which stores Null in DatePaid; text that is present but
    // not a date is refused before anything is written.
    const QDate paid = textDate(a.text(7));
    if (!a.trimmed(7).isEmpty() && !paid.isValid())
        throw db::Error(QStringLiteral("The payment date \"%1\" is not a date (MM/dd/yyyy).").arg(a.trimmed(7)));
    // The payment is found by its claim and order (their unique index), then its receipt.
    auto none = [&] {
        return db::Error(QStringLiteral("No payment %1 of order %2 is posted for %3.")
                             .arg(a.trimmed(1), a.trimmed(9), a.trimmed(0)));
    };
    // An order that is not a whole number cannot match a payment, so it gets the same error as one
    // that is not found, without running the update.
    bool numbered = false;
    const qint64 order = a.trimmed(9).toLongLong(&numbered);
    if (!numbered)
        throw none();
    const int changed = cn.Execute(QStringLiteral(R"(
        UPDATE tbMedPayment SET RoomBoardAmt = :room, DrugAmt = :drugs, OthersAmt = :others, ORAmt = :orAmount,
               Tax = :tax, DatePaid = :paid, UserID = :user, APVNum = :apv
        WHERE IDNum = :idNum AND PaymentOrder = :paymentOrder AND ORNumber = :or)"),
                                   {{QStringLiteral(":room"), a.number(2)},
                                    {QStringLiteral(":drugs"), a.number(3)},
                                    {QStringLiteral(":others"), a.number(4)},
                                    {QStringLiteral(":orAmount"), a.number(5)},
                                    {QStringLiteral(":tax"), a.number(6)},
                                    {QStringLiteral(":paid"), paid.isValid() ? QVariant(paid) : QVariant()},
                                    {QStringLiteral(":user"), a.trimmed(8)},
                                    {QStringLiteral(":apv"), a.trimmed(10)},
                                    {QStringLiteral(":idNum"), a.trimmed(0)},
                                    {QStringLiteral(":or"), a.trimmed(1)},
                                    {QStringLiteral(":paymentOrder"), order}});
    // The claim, order and receipt number must all match. A right order with a different receipt
    // number changes no row, and the caller gets an error instead of a silent success.
    if (changed == 0)
        throw none();
    return {};
}

// The claim's member type: the claim record's; before the claim has a record, the type its
// computation chose; where neither chose one, the type of the member on file under the patient's
// SSS/GSIS number. No row when none of them gives a type.
db::Recordset memberType(db::Connection &cn, const db::ProcArgs &a)
{
    db::Recordset r = cn.Open(QStringLiteral("SELECT MemberType FROM tbMedPatient WHERE IDNum = :idNum"),
                              db::Params{{QStringLiteral(":idNum"), a.trimmed(0)}});
    // The next source is tried only when there is no row. A claim record whose type is Null ends
    // the search and comes back as one row holding Null.
    if (r.Eof())
        r = cn.Open(QStringLiteral("SELECT MemberType FROM tbMedComputedMemberType WHERE IDNum = :idNum"),
                    db::Params{{QStringLiteral(":idNum"), a.trimmed(0)}});
    if (r.Eof()) {
        const db::Recordset patient =
            cn.Open(QStringLiteral(R"(
            SELECT m.SSSGSIS FROM Patient_Data.tbMaster m
            WHERE m.HospNum IN (SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = :id1
                                UNION SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = :id2))"),
                    {{QStringLiteral(":id1"), a.trimmed(0)}, {QStringLiteral(":id2"), a.trimmed(0)}});
        const QString memberNumber = patient.Eof() ? QString() : patient.text(QStringLiteral("SSSGSIS")).trimmed();
        // Stops before the member lookup when the patient or the number is missing, so a blank
        // number can never match a member stored with a blank one.
        if (memberNumber.isEmpty())
            return {};
        r = cn.Open(QStringLiteral("SELECT MemberType FROM Solvanta.tbMedMember WHERE MemberNumber = :member"),
                    db::Params{{QStringLiteral(":member"), memberNumber}});
    }
    if (r.Eof())
        return {};
    // Null is passed on as Null because converting it through text would turn it into 0, which
    // reads like a real code.
    return one(QStringLiteral("MemberType"), r.isNull(QStringLiteral("MemberType"))
                                                 ? QVariant()
                                                 : QVariant(r.text(QStringLiteral("MemberType")).trimmed().toInt()));
}

// HMO share and discounts of the charges of one benefit category: the items whose build
// file type is the category.
db::Recordset hmoAmount(db::Connection &cn, const db::ProcArgs &a)
{
    // COALESCE makes a category without charges answer 0 rather than Null, still in one row.
    return cn.Open(QStringLiteral(R"(
        SELECT COALESCE(SUM(HMO), 0) AS HMO FROM Billing.tbBillHMOChargesDetailed
        WHERE IDNum = :idNum
          AND ItemID IN (SELECT ItemID FROM Build_File.tbcoBuildFileItem WHERE SolvantaType = :category))"),
                   {{QStringLiteral(":idNum"), a.trimmed(0)}, {QStringLiteral(":category"), a.trimmed(1)}});
}

db::Recordset discountAmount(db::Connection &cn, const db::ProcArgs &a)
{
    // Discounts are the negative lines of the bill; the "CF" line is the whole bill's.
    const db::Params params{{QStringLiteral(":id1"), a.trimmed(0)},
                            {QStringLiteral(":c1"), a.trimmed(1)},
                            {QStringLiteral(":id2"), a.trimmed(0)},
                            {QStringLiteral(":c2"), a.trimmed(1)}};
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT (SELECT COALESCE(SUM(Amount), 0) FROM Billing.tbBillDailyBill
                 WHERE IDNum = :id1 AND Amount < 0 AND RevenueID <> 'CF'
                   AND ItemID IN (SELECT ItemID FROM Build_File.tbcoBuildFileItem WHERE SolvantaType = :c1))
             + (SELECT COALESCE(SUM(Amount), 0) FROM Billing.tbBillOPDailyOut
                 WHERE IDNum = :id2 AND Amount < 0 AND RevenueID <> 'CF'
                   AND ItemID IN (SELECT ItemID FROM Build_File.tbcoBuildFileItem WHERE SolvantaType = :c2))
               AS Discount)"),
                                    params);
    // The lines summed are negative, and callers get the size of the discount: -150 and -50 give
    // 200. Null is kept out by the COALESCE in each subquery.
    return one(QStringLiteral("Discount"),
               std::fabs(r.Eof() ? 0.0 : db::toDouble(r.Fields(QStringLiteral("Discount")))));
}

db::Recordset companyAccount(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT AccountNum, Company FROM Patient_Data.tbCompany WHERE AccountNum = :account"),
                   db::Params{{QStringLiteral(":account"), a.trimmed(0)}});
}

// ---- late submission, petty cash, purge, doctor-fee payment

db::Recordset lateSubmissionInfo(db::Connection &cn, const db::ProcArgs &a)
{
    // No row means no mark was ever saved for the claim, which differs from a row holding 0.
    return cn.Open(QStringLiteral("SELECT LateSubmission FROM tbMedLateSubmission WHERE IDNum = :idNum"),
                   db::Params{{QStringLiteral(":idNum"), a.trimmed(0)}});
}

db::Recordset computationInBilling(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT IDNum, ComputedDate FROM Billing.tbBillPHICComputation WHERE IDNum = :idNum"),
                   db::Params{{QStringLiteral(":idNum"), a.trimmed(0)}});
}

db::Recordset updateLateSubmission(db::Connection &cn, const db::ProcArgs &a)
{
    const QString mark = a.trimmed(1);
    // Checked before the transaction opens, so a bad mark touches nothing. It also makes the toInt
    // below certain to give 1 or 0.
    if (mark != QLatin1String("1") && mark != QLatin1String("0"))
        throw db::Error(QStringLiteral("The late-submission mark \"%1\" is neither 1 nor 0.").arg(mark));
    const db::Params params{{QStringLiteral(":late"), mark.toInt()}, {QStringLiteral(":idNum"), a.trimmed(0)}};
    // Updates first and inserts only when no row was changed, so a claim's first mark creates its
    // row and later ones overwrite it. Both statements use the same parameters, and the
    // transaction keeps the pair together.
    db::Transaction tx(cn);
    if (cn.Execute(QStringLiteral("UPDATE tbMedLateSubmission SET LateSubmission = :late, UpdatedDate = {NOW} "
                                  "WHERE IDNum = :idNum"),
                   params) == 0)
        cn.Execute(QStringLiteral("INSERT INTO tbMedLateSubmission (IDNum, LateSubmission, UpdatedDate) "
                                  "VALUES (:idNum, :late, {NOW})"),
                   params);
    tx.commit();
    return {};
}

db::Recordset insertPettyCash(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate paid = textDate(a.text(2));
    // The date is required here, unlike in updatePaymentSplit, where an empty one is stored as
    // Null.
    if (!paid.isValid())
        throw db::Error(QStringLiteral("The date paid \"%1\" is not a date (MM/dd/yyyy).").arg(a.trimmed(2)));
    cn.Execute(QStringLiteral("INSERT INTO tbMedPettyCash (IDNum, ORNumber, DatePaid, PaymentFor, Entry, EntryDate) "
                              "VALUES (:idNum, :or, :paid, :for, :entry, {NOW})"),
               {{QStringLiteral(":idNum"), a.trimmed(0)},
                {QStringLiteral(":or"), a.trimmed(1)},
                {QStringLiteral(":paid"), paid},
                {QStringLiteral(":for"), a.trimmed(3)},
                {QStringLiteral(":entry"), a.trimmed(4)}});
    return {};
}

// Removes a claim marked for purging, every row of it in every table that holds it but what the
// hospital's books keep (database::purgedClaimTables), and records who did it, in one
// transaction. A claim that is not marked is left alone.
db::Recordset purgeMarkedPermanently(db::Connection &cn, const db::ProcArgs &a)
{
    // One key serves the mark check and all the deletes, so what is checked is exactly what is
    // removed.
    const db::Params key{{QStringLiteral(":idNum"), a.text(0)}};
    // The mark is read locked inside the purge's own transaction: an untag another workstation
    // committed after the list was read keeps the claim.
    db::Transaction tx(cn);
    const db::Recordset marked =
        cn.Open(QStringLiteral("SELECT ForPurging FROM tbMedPatient WHERE IDNum = :idNum {FOR UPDATE}"), key);
    // A missing claim, a Null or blank mark and "0" all count as not marked; any other text counts
    // as marked. Returning here happens before any change was made.
    const QString mark = marked.Eof() ? QString() : marked.text(QStringLiteral("ForPurging")).trimmed();
    if (mark.isEmpty() || mark == QLatin1String("0"))
        return one(QStringLiteral("Purged"), 0);
    // The table name and the keep condition are spliced in as SQL, so entries of this list must be
    // fixed text from the code, and each table needs an IDNum column. Rows that meet the keep
    // condition stay. So do rows for which it evaluates to Null, since NOT Null is not true in
    // SQL; write a condition over nullable columns with that in mind.
    for (const database::PurgedTable &t : database::purgedClaimTables()) {
        QString sql = QStringLiteral("DELETE FROM %1 WHERE IDNum = :idNum").arg(t.table);
        if (!t.keeps.isEmpty())
            sql += QStringLiteral(" AND NOT (%1)").arg(t.keeps);
        cn.Execute(sql, key);
    }
    // Written before the commit, so the deletions and the record of who made them take effect
    // together.
    cn.Execute(QStringLiteral("INSERT INTO tbMedPurgeLog (IDNum, UserID, PurgedDate) VALUES (:idNum, :user, {NOW})"),
               {{QStringLiteral(":idNum"), a.text(0)}, {QStringLiteral(":user"), a.trimmed(1)}});
    tx.commit();
    return one(QStringLiteral("Purged"), 1); // whether the claim was purged: only a tagged one is
}

// Adds a log row on each call and changes no other table; saving the same payment twice is not
// detected here.
db::Recordset saveDoctorPFPayment(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("INSERT INTO tbMedDoctorPFPaymentLog (IDNum, DocCode, UserID, Amount, ORNumber, LogDate) "
                              "VALUES (:idNum, :doc, :user, :amount, :or, {NOW})"),
               {{QStringLiteral(":idNum"), a.trimmed(0)},
                {QStringLiteral(":doc"), a.trimmed(1)},
                {QStringLiteral(":user"), a.trimmed(2)},
                {QStringLiteral(":amount"), a.number(3)},
                {QStringLiteral(":or"), a.trimmed(4)}});
    return {};
}

} // namespace session_procs

// Callers reach the functions through these names, so renaming one here means changing its callers
// too. The lambdas fix the extra argument of a shared function, such as the amount column or the
// OWWA switch, so that it fits the registry's two-parameter form.
void registerSession(db::ProcedureRegistry &r)
{
    using namespace session_procs;
    r.add(QStringLiteral("Medic_GetUserName"), getUserName);
    r.add(QStringLiteral("funcGetFullName"), getFullName);
    r.add(QStringLiteral("Fn_GetAge"), getAge);
    r.add(QStringLiteral("Medic_PatientCountConfinementNotice"),
          [](db::Connection &cn, const db::ProcArgs &a) { return patientCount(cn, a, false); });
    r.add(QStringLiteral("Medic_PatientCountConfinementNoticeOWWA"),
          [](db::Connection &cn, const db::ProcArgs &a) { return patientCount(cn, a, true); });
    r.add(QStringLiteral("Medic_MemberCountConfinementNotice"), memberCount);
    r.add(QStringLiteral("Medic_PatientTagForTransmittal"), tagForTransmittal);
    r.add(QStringLiteral("Medic_GetTempActualMedAmounts"),
          [](db::Connection &cn, const db::ProcArgs &a) { return tempTotal(cn, a, "MedAmount"); });
    r.add(QStringLiteral("Medic_GetTempActualAmounts"),
          [](db::Connection &cn, const db::ProcArgs &a) { return tempTotal(cn, a, "ActualAmount"); });
    r.add(QStringLiteral("Medic_GetSolvantaCategory"), solvantaCategory);
    r.add(QStringLiteral("Medic_GetPF"),
          [](db::Connection &cn, const db::ProcArgs &a) { return doctorFee(cn, a, "ActualPF"); });
    r.add(QStringLiteral("Medic_GetSolvantaPF"),
          [](db::Connection &cn, const db::ProcArgs &a) { return doctorFee(cn, a, "SolvantaPF"); });
    r.add(QStringLiteral("Medic_UpdatePaymentRoomDrugOthers"), updatePaymentSplit);
    r.add(QStringLiteral("Medic_GetMemberType"), memberType);
    r.add(QStringLiteral("Medic_GetHMOAmount"), hmoAmount);
    r.add(QStringLiteral("Medic_GetDiscountAmount"), discountAmount);
    r.add(QStringLiteral("SP_KEVU_CheckCompanyAccount"), companyAccount);
    r.add(QStringLiteral("Medic_LateSubmissionInfo"), lateSubmissionInfo);
    r.add(QStringLiteral("Medic_ComputationInBilling"), computationInBilling);
    r.add(QStringLiteral("Medic_UpdateLateSubmission"), updateLateSubmission);
    r.add(QStringLiteral("Medic_InsertPettyCash"), insertPettyCash);
    r.add(QStringLiteral("Medic_PurgeMarkedPermanently"), purgeMarkedPermanently);
    r.add(QStringLiteral("Medic_SaveDoctorPFPayment"), saveDoctorPFPayment);
}

} // namespace database::procs
