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
        return QVariant(QMetaType(QMetaType::QString));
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
}

} // namespace database::procs
