#include "database/procedures/procedures.h"

#include <QDate>
#include <QDateTime>

// Procedures of the report and logbook window: the preparations that fill a user's work rows
// for a period, and their clean-ups. Period ends arrive as bare dates "mm/dd/yyyy"; a stored
// date counts by its date part, so the last day of a period counts whole.
namespace database::procs {

namespace reportwindow_procs {

// The bound form of a period end; Null for an empty text (that end stays open).
QVariant dayStart(const QString &text, int addDays = 0)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        return QVariant(); // bound as Null (a null text would be bound as "")
    return d.addDays(addDays).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// The daily deductions of the discharges of a period: one row per claim with the insurer's
// hospital share and the doctors' shares, "I" for admissions, "O" for visits (numbers
// ending in "B"). Kind: "" every claim, "I" or "O" one kind only.
db::Recordset fillDailySolvanta(db::Connection &cn, const db::ProcArgs &a, const QString &mark, const QString &kind)
{
    const QString user = a.trimmed(2);
    const QString patientType = QStringLiteral("CASE WHEN UPPER(p.IDNum) LIKE '%B' THEN 'O' ELSE 'I' END");
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepDailySolvanta WHERE UserID = ?"), QVariantList{user});
    cn.Execute(
        QStringLiteral("INSERT INTO tbMedRepDailySolvanta (UserID, ReportType, IDNum, PatientName, PatientType, "
                       "MemberType, AdmDate, DcrDate, HospitalAmount, PFAmount) "
                       "SELECT :user, :mark, p.IDNum, "
                       "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '') || ' ' || "
                       "COALESCE(p.MiddleName, '')), "
                       "%1, p.MemberType, p.AdmDate, p.DcrDate, "
                       "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
                       "COALESCE(x.MedOR, 0), "
                       "COALESCE((SELECT SUM(d.SolvantaPF) FROM tbMedDoctors d WHERE d.IDNum = p.IDNum), 0) "
                       "FROM tbMedPatient p LEFT JOIN tbMedActual x ON x.IDNum = p.IDNum "
                       "WHERE (:start IS NULL OR p.DcrDate >= :start2) AND (:until IS NULL OR p.DcrDate < :until2) "
                       "AND (:kind = '' OR %1 = :kind2)")
            .arg(patientType),
        {{QStringLiteral(":user"), user},
         {QStringLiteral(":mark"), mark},
         {QStringLiteral(":start"), dayStart(a.text(0))},
         {QStringLiteral(":start2"), dayStart(a.text(0))},
         {QStringLiteral(":until"), dayStart(a.text(1), 1)},
         {QStringLiteral(":until2"), dayStart(a.text(1), 1)},
         {QStringLiteral(":kind"), kind},
         {QStringLiteral(":kind2"), kind}});
    tx.commit();
    return {};
}

db::Recordset deleteDailySolvanta(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepDailySolvanta WHERE UserID = ?"), QVariantList{a.trimmed(0)});
    return {};
}

// The admissions discharged on a day, for the day's discharge list: the rows of that date
// are replaced, the rows of other dates (other users' requests) stay.
db::Recordset admDailyDischarges(db::Connection &cn, const db::ProcArgs &a)
{
    const QVariant day = dayStart(a.text(0));
    if (day.isNull())
        return {};
    const QVariant next = dayStart(a.text(0), 1);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Patient_Data.tbAdmDailyDischarges WHERE DischargeDate >= ? AND "
                              "DischargeDate < ?"),
               QVariantList{day, next});
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT a.IDNum, a.HospNum, a.RoomID, a.DcrDate, m.LastName, m.FirstName, m.MiddleName, "
                       "d.LastName AS DocLast, d.FirstName AS DocFirst, c.MemberType "
                       "FROM Patient_Data.tbPatient a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                       "LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = a.AttendingDr1 "
                       "LEFT JOIN tbMedPatient c ON c.IDNum = a.IDNum "
                       "WHERE a.DcrDate >= ? AND a.DcrDate < ? ORDER BY a.DcrDate, a.IDNum"),
        QVariantList{day, next});
    for (db::Recordset x = r; !x.Eof(); x.MoveNext()) {
        auto name = [&](const char *last, const char *first, const char *middle) {
            QString out = x.text(QLatin1String(last)).trimmed();
            const QString rest = (x.text(QLatin1String(first)).trimmed() + QLatin1Char(' ') +
                                  (middle ? x.text(QLatin1String(middle)).trimmed() : QString()))
                                     .trimmed();
            if (!rest.isEmpty())
                out += QStringLiteral(", ") + rest;
            return out;
        };
        const QDateTime discharged = db::toDateTime(x.Fields(QStringLiteral("DcrDate")));
        cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbAdmDailyDischarges (DischargeDate, IDNum, HospNum, "
                                  "PatientName, RoomID, Doctor, MemberType, DischargeTime) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   QVariantList{day, x.text(QStringLiteral("IDNum")), x.text(QStringLiteral("HospNum")),
                                name("LastName", "FirstName", "MiddleName"), x.text(QStringLiteral("RoomID")),
                                name("DocLast", "DocFirst", nullptr), x.text(QStringLiteral("MemberType")),
                                discharged.time().toString(QStringLiteral("hh:mm AP"))});
    }
    tx.commit();
    return {};
}

// A section logbook of a period: the bill lines of one revenue ("LB" laboratory, "XR" X-ray)
// of admissions and visits, dated in the period, as the employee's rows of that log.
db::Recordset fillSectionLog(db::Connection &cn, const db::ProcArgs &a, const QString &log, const QString &revenue)
{
    const QString user = a.trimmed(2);
    const QString lines = QStringLiteral(
        "SELECT b.IDNum, b.TransDate, b.RefNum, b.ItemID, b.Amount FROM Billing.tbBillDailyBill b WHERE b.RevenueID = "
        ":rev "
        "UNION ALL SELECT o.IDNum, o.TransDate, o.RefNum, o.ItemID, o.Amount FROM Billing.tbBillOPDailyOut o "
        "WHERE o.RevenueID = :rev2");
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepSectionLogBook WHERE UserID = ? AND LogType = ?"),
               QVariantList{user, log});
    cn.Execute(QStringLiteral("INSERT INTO tbMedRepSectionLogBook (UserID, LogType, IDNum, PatientName, TransDate, "
                              "RefNum, Description, Amount) "
                              "SELECT :user, :log, l.IDNum, TRIM(COALESCE(p.LastName, '') || ', ' || "
                              "COALESCE(p.FirstName, '')), l.TransDate, l.RefNum, l.ItemID, l.Amount "
                              "FROM (%1) l LEFT JOIN tbMedPatient p ON p.IDNum = l.IDNum "
                              "WHERE (:start IS NULL OR l.TransDate >= :start2) AND "
                              "(:until IS NULL OR l.TransDate < :until2)")
                   .arg(lines),
               {{QStringLiteral(":user"), user},
                {QStringLiteral(":log"), log},
                {QStringLiteral(":rev"), revenue},
                {QStringLiteral(":rev2"), revenue},
                {QStringLiteral(":start"), dayStart(a.text(0))},
                {QStringLiteral(":start2"), dayStart(a.text(0))},
                {QStringLiteral(":until"), dayStart(a.text(1), 1)},
                {QStringLiteral(":until2"), dayStart(a.text(1), 1)}});
    tx.commit();
    return {};
}

// The operating-room logbook: the operations of the period from the stations' records.
db::Recordset fillOrLog(db::Connection &cn, const db::ProcArgs &a)
{
    const QString user = a.trimmed(2);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepSectionLogBook WHERE UserID = ? AND LogType = 'OR'"),
               QVariantList{user});
    cn.Execute(
        QStringLiteral("INSERT INTO tbMedRepSectionLogBook (UserID, LogType, IDNum, PatientName, TransDate, "
                       "Description, Amount) "
                       "SELECT :user, 'OR', o.IdNum, TRIM(COALESCE(p.LastName, '') || ', ' || "
                       "COALESCE(p.FirstName, '')), o.ORDate, o.Operation, COALESCE(x.ActualOR, 0) "
                       "FROM Station.tbORMasterFile o LEFT JOIN tbMedPatient p ON p.IDNum = o.IdNum "
                       "LEFT JOIN tbMedActual x ON x.IDNum = o.IdNum "
                       "WHERE (:start IS NULL OR o.ORDate >= :start2) AND (:until IS NULL OR o.ORDate < :until2)"),
        {{QStringLiteral(":user"), user},
         {QStringLiteral(":start"), dayStart(a.text(0))},
         {QStringLiteral(":start2"), dayStart(a.text(0))},
         {QStringLiteral(":until"), dayStart(a.text(1), 1)},
         {QStringLiteral(":until2"), dayStart(a.text(1), 1)}});
    tx.commit();
    return {};
}

db::Recordset deleteSectionLog(db::Connection &cn, const db::ProcArgs &a, const QString &log)
{
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepSectionLogBook WHERE UserID = ? AND LogType = ?"),
               QVariantList{a.trimmed(0), log});
    return {};
}

// The claims discharged in a period with their hospital claim and what was paid on them
// (Amount + Tax) up to :paid (Null: every payment), for the status rule below; of one
// membership type (:type) or of all (''). Bound: :paid, :paid2, :start, :start2, :until,
// :until2, :type, :type2.
QString claimStatusSource()
{
    const QString claim = QStringLiteral("(COALESCE(m.HospitalRoomBoard, 0) + COALESCE(m.HospitalDrug, 0) + "
                                         "COALESCE(m.HospitalOthers, 0) + COALESCE(m.HospitalOR, 0))");
    return QStringLiteral(R"(
        SELECT p.IDNum, TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '') || ' ' ||
                             COALESCE(p.MiddleName, '')) AS PatientName,
               p.MemberType, p.AdmDate, p.DcrDate, p.TransDate,
               CASE WHEN UPPER(p.IDNum) LIKE '%D' THEN '4' WHEN UPPER(p.IDNum) LIKE '%B' THEN '3'
                    ELSE '2' END AS PatientType,
               %1 AS Claim, COALESCE(q.Paid, 0) AS Paid, COALESCE(q.Payments, 0) AS Payments,
               ROUND(%1 * 100) AS ClaimCents, ROUND(COALESCE(q.Paid, 0) * 100) AS PaidCents
        FROM tbMedPatient p
        LEFT JOIN tbMedClaim m ON m.IDNum = p.IDNum
        LEFT JOIN (SELECT IDNum, COUNT(*) AS Payments, SUM(COALESCE(Amount, 0) + COALESCE(Tax, 0)) AS Paid
                   FROM tbMedPayment
                   WHERE :paid IS NULL OR DatePaid IS NULL OR DatePaid < :paid2
                   GROUP BY IDNum) q ON q.IDNum = p.IDNum
        WHERE (:start IS NULL OR p.DcrDate >= :start2) AND (:until IS NULL OR p.DcrDate < :until2)
          AND (:type = '' OR TRIM(p.MemberType) = :type2))")
        .arg(claim);
}

// The states of the status rule over claimStatusSource(), by kind 1 underpaid, 2 overpaid,
// 3 fully paid, 4 unpaid.
const char *const paidStates[] = {
    "s.Payments > 0 AND s.PaidCents < s.ClaimCents",
    "s.Payments > 0 AND s.PaidCents > s.ClaimCents",
    "s.Payments > 0 AND s.PaidCents = s.ClaimCents",
    "s.Payments = 0",
};

// The bound values of claimStatusSource() for a period (both ends as given) and a type.
db::Params claimStatusValues(const QString &start, const QString &end, const QVariant &paidUntil, const QString &type)
{
    return {{QStringLiteral(":paid"), paidUntil},
            {QStringLiteral(":paid2"), paidUntil},
            {QStringLiteral(":start"), dayStart(start)},
            {QStringLiteral(":start2"), dayStart(start)},
            {QStringLiteral(":until"), dayStart(end, 1)},
            {QStringLiteral(":until2"), dayStart(end, 1)},
            {QStringLiteral(":type"), type},
            {QStringLiteral(":type2"), type}};
}

// The receivable status of the claims discharged in a period (kinds 1 underpaid, 2 overpaid,
// 3 fully paid, 4 unpaid), as the employee's rows of the receivable work table. One rule with
// the payment-status preparations: the hospital claim of the claim record against the
// payments with their tax (Amount is net); no payment is unpaid, less is underpaid, exactly the
// claim fully paid, more overpaid. The plain and All variants count the payments made up to the
// period's end, the updated ones every payment up to today. Amounts compare in whole centavos.
enum class AgingVariant { Plain, All, Updated };

db::Recordset prepareAging(db::Connection &cn, const db::ProcArgs &a, int kind, AgingVariant variant)
{
    const QString user = a.trimmed(3);
    QString type = a.trimmed(2);
    // Every membership type: the All variants; an updated request sends "0" for all types.
    if (variant == AgingVariant::All || (variant == AgingVariant::Updated && type == QLatin1String("0")))
        type.clear();
    const QVariant paidUntil =
        variant == AgingVariant::Updated
            ? QVariant(QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd 00:00:00")))
            : dayStart(a.text(1), 1);
    const QString sql = QStringLiteral(R"(
        INSERT INTO tbMedRepReceivable (UserID, ReportType, IDNum, PatientName, MemberType, PatientType, AdmDate,
                                        DcrDate, TransDate, ClaimAmount, PaidAmount, Difference)
        SELECT :user, :kind, s.IDNum, s.PatientName, s.MemberType, s.PatientType, s.AdmDate, s.DcrDate, s.TransDate,
               s.Claim, s.Paid, s.Claim - s.Paid
        FROM (%1) s
        WHERE %2)")
                            .arg(claimStatusSource(), QLatin1String(paidStates[kind - 1]));
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepReceivable WHERE UserID = ?"), QVariantList{user});
    auto values = claimStatusValues(a.text(0), a.text(1), paidUntil, type);
    values.emplace_back(QStringLiteral(":user"), user);
    values.emplace_back(QStringLiteral(":kind"), QString::number(kind));
    cn.Execute(sql, values);
    tx.commit();
    return {};
}

db::Recordset deleteReceivable(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepReceivable WHERE UserID = ?"), QVariantList{a.trimmed(0)});
    return {};
}

// A company item of the company lists: the name in the first 100 characters, the account
// number in the last 10.
QString companyItem(const QString &name, const QString &account)
{
    return name.trimmed().left(100).leftJustified(100, QLatin1Char(' ')) +
           account.trimmed().left(10).leftJustified(10, QLatin1Char(' '));
}

db::Recordset companyList(const db::Recordset &r)
{
    std::vector<QVariantList> rows;
    for (db::Recordset x = r; !x.Eof(); x.MoveNext())
        rows.push_back({companyItem(x.text(QStringLiteral("Company")), x.text(QStringLiteral("AccountNum")))});
    return db::Recordset({QStringLiteral("Company")}, std::move(rows));
}

db::Recordset solvantaCompany(db::Connection &cn, const db::ProcArgs &)
{
    return companyList(
        cn.Open(QStringLiteral("SELECT AccountNum, Company FROM Patient_Data.tbCompany ORDER BY Company, AccountNum")));
}

// The companies with an underpaid claim discharged in the period (the status rule of the
// receivable preparations, payments up to the period's end); an empty end leaves it open.
db::Recordset solvantaCompanyWithUnderpayment(db::Connection &cn, const db::ProcArgs &a)
{
    const QString sql = QStringLiteral(R"(
        SELECT c.AccountNum, c.Company FROM Patient_Data.tbCompany c
        WHERE EXISTS (SELECT 1 FROM (%1) s
                      JOIN (SELECT IDNum, AccountNum FROM Patient_Data.tbPatient
                            UNION ALL SELECT IDNum, AccountNum FROM Patient_Data.tbOutPatient) t ON t.IDNum = s.IDNum
                      WHERE t.AccountNum = c.AccountNum AND %2)
        ORDER BY c.Company, c.AccountNum)")
                            .arg(claimStatusSource(), QLatin1String(paidStates[0]));
    return companyList(cn.Open(sql, claimStatusValues(a.text(0), a.text(1), dayStart(a.text(1), 1), QString())));
}

// The claims desk's users (those given rights on its menus), by name.
db::Recordset solvantaUser(db::Connection &cn, const db::ProcArgs &)
{
    const db::Recordset r = cn.Open(QStringLiteral(
        "SELECT m.FirstName, m.LastName FROM Password.tbPasswordMaster m WHERE EXISTS (SELECT 1 FROM "
        "tbMedUserSetting s WHERE TRIM(s.EmployeeID) = TRIM(m.EmployeeID)) ORDER BY m.LastName, m.FirstName"));
    std::vector<QVariantList> rows;
    for (db::Recordset x = r; !x.Eof(); x.MoveNext()) {
        const QString name = (x.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ') +
                              x.text(QStringLiteral("LastName")).trimmed())
                                 .trimmed();
        if (!name.isEmpty())
            rows.push_back({name});
    }
    return db::Recordset({QStringLiteral("UserName")}, std::move(rows));
}

// The in-patients remaining from the month before the date's month: admitted before its first
// day and not discharged before it. No row for a text that is not a date.
db::Recordset remainingPreviousMonth(db::Connection &cn, const db::ProcArgs &a)
{
    const QDate d = QDate::fromString(a.text(0).trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        return db::Recordset({QStringLiteral("No. PrevMonth")}, {});
    const QString first = QDate(d.year(), d.month(), 1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    const db::Recordset r = cn.Open(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient p "
                                                   "WHERE p.AdmDate < ? AND (p.DcrDate IS NULL OR p.DcrDate >= ?)"),
                                    QVariantList{first, first});
    return db::Recordset({QStringLiteral("No. PrevMonth")},
                         {{QVariant(r.Eof() ? qint64(0) : qint64(db::toInt(r.Fields(0))))}});
}

} // namespace reportwindow_procs

void registerReportWindow(db::ProcedureRegistry &r)
{
    using namespace reportwindow_procs;
    r.add(QStringLiteral("MedicRep_DailySolvantaActual"), [](db::Connection &cn, const db::ProcArgs &a) {
        return fillDailySolvanta(cn, a, QStringLiteral("A"), QString());
    });
    r.add(QStringLiteral("MedicRep_DailySolvantaNew"), [](db::Connection &cn, const db::ProcArgs &a) {
        return fillDailySolvanta(cn, a, QStringLiteral("N"), QString());
    });
    r.add(QStringLiteral("MedicRep_IPDailySolvantaNew"), [](db::Connection &cn, const db::ProcArgs &a) {
        return fillDailySolvanta(cn, a, QStringLiteral("N"), QStringLiteral("I"));
    });
    r.add(QStringLiteral("MedicRep_OPDailySolvantaNew"), [](db::Connection &cn, const db::ProcArgs &a) {
        return fillDailySolvanta(cn, a, QStringLiteral("N"), QStringLiteral("O"));
    });
    r.add(QStringLiteral("MedicRep_DeleteDailySolvanta"), deleteDailySolvanta);
    r.add(QStringLiteral("sp_Adm_DailyDischarges"), admDailyDischarges);
    r.add(QStringLiteral("MedicRep_LabLogBook"), [](db::Connection &cn, const db::ProcArgs &a) {
        return fillSectionLog(cn, a, QStringLiteral("LB"), QStringLiteral("LB"));
    });
    r.add(QStringLiteral("MedicRep_XrayLogBook"), [](db::Connection &cn, const db::ProcArgs &a) {
        return fillSectionLog(cn, a, QStringLiteral("XR"), QStringLiteral("XR"));
    });
    r.add(QStringLiteral("MedicRep_DeleteLabLogBook"),
          [](db::Connection &cn, const db::ProcArgs &a) { return deleteSectionLog(cn, a, QStringLiteral("LB")); });
    r.add(QStringLiteral("MedicRep_DeleteXrayLogBook"),
          [](db::Connection &cn, const db::ProcArgs &a) { return deleteSectionLog(cn, a, QStringLiteral("XR")); });
    r.add(QStringLiteral("MedicRep_OrLogBook"), fillOrLog);
    const char *const agingKinds[] = {"UnderPaid", "OverPaid", "FullyPaid", "UnPaid"};
    const std::pair<const char *, AgingVariant> variants[] = {
        {"", AgingVariant::Plain}, {"All", AgingVariant::All}, {"Updated", AgingVariant::Updated}};
    for (int kind = 1; kind <= 4; ++kind)
        for (const auto &[suffix, variant] : variants)
            r.add(QStringLiteral("MedicRep_Get") + QLatin1String(agingKinds[kind - 1]) + QLatin1String(suffix),
                  [kind, variant](db::Connection &cn, const db::ProcArgs &a) {
                      return prepareAging(cn, a, kind, variant);
                  });
    r.add(QStringLiteral("MedicRep_DeleteUnderPaid"), deleteReceivable);
    r.add(QStringLiteral("Medic_GetSolvantaCompany"), solvantaCompany);
    r.add(QStringLiteral("Medic_GetSolvantaCompanyWithPHICUnderPaid"), solvantaCompanyWithUnderpayment);
    r.add(QStringLiteral("Medic_GetSolvantaUser"), solvantaUser);
    r.add(QStringLiteral("Medic_GetRemainingPreviousMonth"), remainingPreviousMonth);
}

} // namespace database::procs
