/*
 * Answers the database's named procedures for a confinement in C++: each function takes a
 * connection and positional arguments, runs its SQL and returns a recordset. The reading functions
 * hand back a query's rows as they come, or rebuild them in memory where names, ages, periods or
 * amounts are put into display form. The writing functions do their statements inside one
 * transaction, commit last and return an empty recordset. No state is kept between calls; what the
 * functions share is the SQL for a confinement's doctors, the maternity column list and small
 * helpers for parameters, dates and names. Callers reach the functions by the names that
 * registerConfinement, at the end, adds to the registry.
 */
#include "database/procedures/procedures.h"

#include "platform/components/patientlib.h"
#include "platform/db/error.h"

#include <QDate>
#include <QDateTime>

// Procedures of confinement details: Form 1, member records, clinical records, a confinement's doctors.
namespace database::procs {

namespace confinement_procs {

// Serves the statements that name the confinement once, as :idNum, and takes its number from the
// first argument. A statement that needs the number in two places binds it under separate names
// instead, as twice() does.
db::Params idParam(const db::ProcArgs &a)
{
    return {{QStringLiteral(":idNum"), a.trimmed(0)}};
}

// ---- admitting membership type

db::Recordset getAdmSolvantaType(db::Connection &cn, const db::ProcArgs &a)
{
    // Codes match the table's without regard to case, as the server compared them.
    return cn.Open(QStringLiteral(R"(
        SELECT t.Code AS code, COALESCE(p.PHICDescription, '') AS Description
          FROM Solvanta.tbMedAdmSolvantaType t
          LEFT JOIN Solvanta.tbAdmPHICTable p ON UPPER(p.PHICCode) = UPPER(t.Code)
         WHERE t.IDNum = :idNum AND COALESCE(t.Code, '') <> '')"),
                   idParam(a));
}

// Update first, insert when no row was touched: this leaves an existing row in place and creates
// one for a confinement that has none. The same pattern returns in the member, employer,
// relationship and Form 1 saves below.
db::Recordset updateAdmSolvantaType(db::Connection &cn, const db::ProcArgs &a)
{
    // The code is stored in upper case whatever the caller typed. Both statements below use these
    // same two named values, so a change to a placeholder name has to be made in both texts and
    // here.
    const db::Params p{{QStringLiteral(":code"), a.trimmed(1).toUpper()}, {QStringLiteral(":idNum"), a.trimmed(0)}};
    db::Transaction tx(cn);
    // The count of changed rows decides whether the insert runs. A blank code is written like any
    // other, and getAdmSolvantaType then leaves that row out, so saving a blank code has the
    // effect of clearing the type for readers.
    if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedAdmSolvantaType SET Code = :code, UpdatedDate = {NOW} "
                                  "WHERE IDNum = :idNum"),
                   p) == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedAdmSolvantaType (Code, IDNum, UpdatedDate) "
                                  "VALUES (:code, :idNum, {NOW})"),
                   p);
    // The commit comes after both statements, so the update attempt and the insert it may lead to
    // count as one change.
    tx.commit();
    return {};
}

// ---- quality objective: (confinement, user name, stage, member number, employee code)

db::Recordset updateQualityObjective(db::Connection &cn, const db::ProcArgs &a)
{
    // The stage picks which pair of columns receives the user and the time. Stage "2", for
    // example, makes the update below set ComputationUser and ComputationDate and leaves the Form
    // 1 and claim form pairs as they were.
    const QString stage = a.trimmed(2);
    QString user, date;
    if (stage == QLatin1String("1")) {
        user = QStringLiteral("Form1User");
        date = QStringLiteral("Form1Date");
    } else if (stage == QLatin1String("2")) {
        user = QStringLiteral("ComputationUser");
        date = QStringLiteral("ComputationDate");
    } else if (stage == QLatin1String("3")) {
        user = QStringLiteral("ClaimFormUser");
        date = QStringLiteral("ClaimFormDate");
    } else {
        // An unknown or blank stage leaves before the transaction starts, so not even the bare row
        // for the confinement is created. The caller gets an empty recordset and no error.
        return {};
    }
    const QString idNum = a.trimmed(0);
    db::Transaction tx(cn);
    // All three stages share one row per confinement. The row is created bare when it is missing,
    // because the update that follows needs a row to write to and does not insert one itself.
    // EmployeeCode is overwritten at each stage, while a blank member number keeps the one already
    // stored; that test is why the member number is bound twice.
    if (cn.Open(QStringLiteral("SELECT IDNum FROM Solvanta.tbQualityObjective WHERE IDNum = ?"), QVariantList{idNum})
            .Eof())
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbQualityObjective (IDNum) VALUES (?)"), QVariantList{idNum});
    // The column names come from the fixed list above, never from the arguments.
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbQualityObjective SET %1 = :user, %2 = {NOW}, EmployeeCode = :emp, "
                              "MemberNumber = CASE WHEN :member = '' THEN MemberNumber ELSE :member2 END "
                              "WHERE IDNum = :idNum")
                   .arg(user, date),
               {{QStringLiteral(":user"), a.trimmed(1)},
                {QStringLiteral(":emp"), a.trimmed(4)},
                {QStringLiteral(":member"), a.trimmed(3)},
                {QStringLiteral(":member2"), a.trimmed(3)},
                {QStringLiteral(":idNum"), idNum}});
    // The bare insert and the update are committed together, so a row without any stage filled in
    // is not left behind by a first save that stops halfway.
    tx.commit();
    return {};
}

// ---- medical records

db::Recordset getDiagnosisNew(db::Connection &cn, const db::ProcArgs &a)
{
    // Every coded line with the confinement's written diagnoses; a confinement with written
    // diagnoses only answers one row without codes.
    const db::Params p{{QStringLiteral(":id1"), a.trimmed(0)},
                       {QStringLiteral(":id2"), a.trimmed(0)},
                       {QStringLiteral(":id3"), a.trimmed(0)}};
    // The coded lines drive this query and the written diagnoses are joined to them, so the same
    // written text repeats on each coded line. An out-patient visit has no admitting diagnosis:
    // its Findings are given as FinalDiagnosis and AdmDiagnosis is blank. The LEFT JOIN keeps
    // coded lines that have no written history.
    db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT COALESCE(h.AdmDiagnosis, '') AS AdmDiagnosis, COALESCE(h.FinalDiagnosis, '') AS FinalDiagnosis,
               COALESCE(d.ICDDiagnosis, '') AS ICDDiagnosis, COALESCE(d.ICDDescription, '') AS ICDDescription,
               COALESCE(d.ICDCode, '') AS ICDCode
          FROM Patient_Data.tbMRDiagnosis d
          LEFT JOIN (SELECT IDNum, AdmDiagnosis, FinalDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = :id1
                     UNION ALL
                     SELECT IDNum, '' AS AdmDiagnosis, Findings AS FinalDiagnosis
                       FROM Patient_Data.tbOutPatientHistory WHERE IDNum = :id2) h ON h.IDNum = d.IDNum
         WHERE d.IDNum = :id3
         ORDER BY d.LineNo)"),
                              p);
    // Any coded line settles the answer here; the query below is for confinements that have none.
    if (r.rowCount() > 0)
        return r;
    // The columns have the same names and order as in the first query, with the three code columns
    // blank, so a caller reads both answers alike. A confinement with neither coded lines nor
    // history gives no rows at all.
    return cn.Open(QStringLiteral(R"(
        SELECT COALESCE(AdmDiagnosis, '') AS AdmDiagnosis, COALESCE(FinalDiagnosis, '') AS FinalDiagnosis,
               '' AS ICDDiagnosis, '' AS ICDDescription, '' AS ICDCode
          FROM Patient_Data.tbPatientHistory WHERE IDNum = :id1
        UNION ALL
        SELECT '' AS AdmDiagnosis, COALESCE(Findings, '') AS FinalDiagnosis,
               '' AS ICDDiagnosis, '' AS ICDDescription, '' AS ICDCode
          FROM Patient_Data.tbOutPatientHistory WHERE IDNum = :id2)"),
                   {{QStringLiteral(":id1"), a.trimmed(0)}, {QStringLiteral(":id2"), a.trimmed(0)}});
}

// A stored Null comes back as empty text, but a confinement without a record gives no row, so the
// caller has to check for the end of the recordset before reading.
db::Recordset getWrittenProcedure(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(
        QStringLiteral("SELECT COALESCE(Procedures, '') AS Procedures FROM Patient_Data.tbMRWrittenProcedure "
                       "WHERE IDNum = :idNum"),
        idParam(a));
}

// LineNo decides the order of the rows, though it is not itself returned; a caller that needs the
// sequence has to rely on the row order.
db::Recordset getICDProcedure(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT COALESCE(RVSCode, '') AS RVSCode, COALESCE(Description, '') AS Description "
                                  "FROM Patient_Data.tbMRProcedure WHERE IDNum = :idNum ORDER BY LineNo"),
                   idParam(a));
}

// ---- a confinement's doctors, their roles and order

// The doctors of a confinement: those of the computation (tbMedDoctors, with their role and
// order) and those recorded with an actual fee only, in the clerk's order.
const char *confinementDoctors = R"(
    SELECT d.DocCode AS DoctorID, COALESCE(d.DocType, '') AS DocType, COALESCE(d.OrderNum, '') AS OrderNum,
           COALESCE(d.ActualPF, 0) AS ActualPF, COALESCE(d.SolvantaPF, 0) AS SolvantaPF, d.DoctorsID AS Seq,
           d.DoctorsID AS RowKey
      FROM Solvanta.tbMedDoctors d
     WHERE d.IDNum = :id1
    UNION ALL
    SELECT a.DoctorID, '' AS DocType, '' AS OrderNum, COALESCE(a.Actual, 0) AS ActualPF, 0 AS SolvantaPF,
           1000000 + a.ActualDoctorID AS Seq, NULL AS RowKey
      FROM Solvanta.tbMedActualDoctor a
     WHERE a.IDNum = :id2 AND COALESCE(a.DoctorID, '') <> ''
       AND NOT EXISTS (SELECT 1 FROM Solvanta.tbMedDoctors x WHERE x.IDNum = a.IDNum AND x.DocCode = a.DoctorID))";

// Wraps the shared doctor query in the caller's SELECT. The text passed in must hold %1 where the
// subquery goes and call it q, since the sort added at the end reads q.OrderNum and q.Seq.
QString orderedDoctors(const QString &select)
{
    // OrderNum is text, so it is sorted by length before value: "2" (length 1) comes before "10"
    // (length 2), where plain text order would reverse them. Rows with a blank order go last. Seq
    // settles ties: a fee-only doctor with ActualDoctorID 7 gets 1000007, which puts it after the
    // computation's doctors as long as their DoctorsID stays at or below a million.
    return select.arg(QString::fromLatin1(confinementDoctors)) +
           QStringLiteral(" ORDER BY CASE WHEN q.OrderNum = '' THEN 1 ELSE 0 END, "
                          "LENGTH(q.OrderNum), q.OrderNum, q.Seq");
}

// Fits the two halves of the doctor query, each of which filters by confinement under its own
// placeholder. The statements here use a placeholder name once, so a value needed twice is bound
// under two names.
db::Params twice(const db::ProcArgs &a)
{
    return {{QStringLiteral(":id1"), a.trimmed(0)}, {QStringLiteral(":id2"), a.trimmed(0)}};
}

// Gives roles and fees without names or row keys; getDoctorType reads the same doctors in the same
// order and adds both.
db::Recordset listActualDoctor(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(orderedDoctors(QStringLiteral("SELECT q.DocType, q.DoctorID, q.OrderNum, q.ActualPF, q.SolvantaPF "
                                                 "FROM (%1) q")),
                   twice(a));
}

// The LEFT JOIN keeps a doctor whose code is missing from the doctors' master; the name then
// shrinks to a lone ",". RowKey is the DoctorsID that updateDoctorType takes as its fifth
// argument. It is Null for a doctor recorded with an actual fee alone, because there is no
// tbMedDoctors row to name yet.
db::Recordset getDoctorType(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(orderedDoctors(QStringLiteral(R"(
        SELECT q.DoctorID AS "DoctorID",
               TRIM(COALESCE(c.LastName, '') || ', ' || COALESCE(c.FirstName, '') || ' ' || COALESCE(c.MiddleName, ''))
                   AS "DoctorName",
               q.ActualPF AS "Amount", q.SolvantaPF AS "Solvanta", q.OrderNum AS "Order",
               q.RowKey AS "RowKey"
          FROM (%1) q LEFT JOIN Build_File.tbcoDoctor c ON c.DoctorID = q.DoctorID)")),
                   twice(a));
}

// (confinement, doctor, role slot, order[, row key]): an empty slot keeps the row's stored role. The
// row key (the sixth column of the doctor list) names the one row of a doctor listed more than once;
// without it, or when that row is gone, every row of the doctor takes the order, and a doctor with no
// row gets one.
db::Recordset updateDoctorType(db::Connection &cn, const db::ProcArgs &a)
{
    // A blank slot keeps the stored role, but the order is overwritten even when it is blank. The
    // statement ends in its WHERE clause on purpose: the row key condition is appended to it
    // below.
    const QString setRole = QStringLiteral("UPDATE Solvanta.tbMedDoctors SET DocType = CASE WHEN :slot = '' THEN "
                                           "DocType ELSE :slot2 END, OrderNum = :order WHERE IDNum = :idNum AND "
                                           "DocCode = :doc");
    // These values fit the statement without the row key. The keyed attempt works on a copy, so
    // that :key is not passed to a statement that has no such placeholder.
    db::Params p{{QStringLiteral(":slot"), a.trimmed(2)},
                 {QStringLiteral(":slot2"), a.trimmed(2)},
                 {QStringLiteral(":order"), a.trimmed(3)},
                 {QStringLiteral(":idNum"), a.trimmed(0)},
                 {QStringLiteral(":doc"), a.trimmed(1)}};
    db::Transaction tx(cn);
    // Stays false when no key was given or the keyed update found no row, and that is what lets
    // the wider update below run.
    bool done = false;
    if (!a.trimmed(4).isEmpty()) {
        db::Params one = p;
        one.emplace_back(QStringLiteral(":key"), a.trimmed(4).toLongLong());
        // The key narrows the confinement and doctor conditions and does not replace them. A key
        // that belongs to another doctor or another confinement therefore changes nothing here,
        // and the wider update takes over.
        done = cn.Execute(setRole + QStringLiteral(" AND DoctorsID = :key"), one) > 0;
    }
    // The order of these tests matters. The wider update runs when the keyed one did not succeed,
    // and the insert follows when that update also found no row and a doctor code was given. This
    // is how a doctor listed from the actual fees alone gets a tbMedDoctors row. On insert a blank
    // slot is stored as Null, which the doctor query reads back as blank.
    if (!done && cn.Execute(setRole, p) == 0 && !a.trimmed(1).isEmpty())
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (DocType, OrderNum, IDNum, DocCode) "
                                  "VALUES (NULLIF(:slot, ''), :order, :idNum, :doc)"),
                   {{QStringLiteral(":slot"), a.trimmed(2)},
                    {QStringLiteral(":order"), a.trimmed(3)},
                    {QStringLiteral(":idNum"), a.trimmed(0)},
                    {QStringLiteral(":doc"), a.trimmed(1)}});
    // One commit covers whichever of the three statements ran.
    tx.commit();
    return {};
}

// A doctor's name from the doctors' master, "" for an unknown code.
db::Recordset getDrName(db::Connection &cn, const db::ProcArgs &a)
{
    // The code is matched as trimmed text. The name parts are fetched separately and put together
    // below, so that a missing middle name leaves no trailing space.
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT LastName, FirstName, MiddleName FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                QVariantList{a.trimmed(0)});
    QString name;
    // The name stays empty when no doctor was found. A doctor on file with blank names gives ", "
    // instead, so the two cases can be told apart.
    if (!r.Eof()) {
        name = r.text(QStringLiteral("LastName")).trimmed() + QStringLiteral(", ") +
               r.text(QStringLiteral("FirstName")).trimmed();
        const QString middle = r.text(QStringLiteral("MiddleName")).trimmed();
        if (!middle.isEmpty())
            name += QLatin1Char(' ') + middle;
    }
    // One row is returned in both cases, so a caller can read DoctorName without first checking
    // that there is a row.
    return db::Recordset(QStringList{QStringLiteral("DoctorName")}, {QVariantList{name}});
}

// ---- doctors' service dates: (confinement, date "MM/dd/yyyy", order, doctor, group)

db::Recordset saveOPServices(db::Connection &cn, const db::ProcArgs &a)
{
    // The text has to be a real calendar date in this layout; "02/30/2024" is refused. The check
    // comes before the transaction, so a bad date raises the error while the earlier entry is
    // still in place.
    const QDate date = QDate::fromString(a.trimmed(1), QStringLiteral("MM/dd/yyyy"));
    if (!date.isValid())
        throw db::Error(QStringLiteral("Invalid Date Format: ") + a.trimmed(1));
    // Confinement, doctor and order together identify an entry. The group is not part of the key,
    // so saving the same three with another group replaces the entry. A blank or non-numeric order
    // counts as 0, here and in the insert alike.
    const db::Params key{{QStringLiteral(":idNum"), a.trimmed(0)},
                         {QStringLiteral(":doc"), a.trimmed(3)},
                         {QStringLiteral(":order"), a.trimmed(2).toInt()}};
    db::Transaction tx(cn);
    // Removing the earlier entry first means that saving twice leaves one row. The delete and the
    // insert belong to one transaction, since the delete alone would lose the service date.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedicOutDischarges WHERE IDNum = :idNum AND DocID = :doc "
                              "AND OrderNum = :order"),
               key);
    // The values follow the column list by position. The service date is stored as midnight of the
    // given day, as no time is passed in.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedicOutDischarges (IDNum, DocID, OrderNum, DateDischarges, "
                              "GroupNum) VALUES (?, ?, ?, ?, ?)"),
               QVariantList{a.trimmed(0), a.trimmed(3), a.trimmed(2).toInt(), QDateTime(date, QTime(0, 0)),
                            a.trimmed(4).toInt()});
    tx.commit();
    return {};
}

// The doctors' fee rows of a confinement with what the insurer's payment gave each, one line per row
// with the row's key last: (confinement, "1", "").
db::Recordset doctorListPatient(db::Connection &cn, const db::ProcArgs &a)
{
    // Reads tbMedDoctors alone, so a doctor recorded with an actual fee and nothing else is not
    // listed here, unlike in getDoctorType. Amount turns Null into 0, while Payment, W/Tax and NET
    // keep their Null, which leaves "not yet set" distinct from zero. A doctor with two rows
    // appears twice, and RowKey tells the rows apart.
    return cn.Open(QStringLiteral(R"(
        SELECT d.DocCode AS "DoctorID",
               TRIM(COALESCE(c.LastName, '') || ', ' || COALESCE(c.FirstName, '') || ' ' || COALESCE(c.MiddleName, ''))
                   AS "Doctor",
               COALESCE(d.SolvantaPF, 0) AS "Amount", d.Payment AS "Payment", d.WTax AS "W/Tax", d.Net AS "NET",
               d.DoctorsID AS "RowKey"
          FROM Solvanta.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor c ON c.DoctorID = d.DocCode
         WHERE d.IDNum = :idNum
         ORDER BY d.DoctorsID)"),
                   idParam(a));
}

// ---- Form 1

// A date as "MM/dd/yyyy", empty for none. The text SQLite holds ("yyyy-MM-dd HH:mm:ss") is cut
// by hand into its calendar date: a long list shows tens of thousands of dates, and making a
// local date-time of each costs a look at the time zone every time.
QString dateText(const QVariant &v)
{
    // Text may qualify for the quick route below; a value of another type goes straight to the
    // general conversion at the end.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString();
        // Reads count digits starting at position at. In "2024-03-09 14:30:00", number(5, 2) takes
        // '0' and then '3' and gives 3. It does no length check of its own, so it may be called
        // only after the size test below.
        const auto number = [&s](int at, int count) {
            int n = 0;
            for (int i = at; i < at + count; ++i) {
                const char16_t c = s.at(i).unicode();
                // Tests for the plain digits 0 to 9, since the subtraction of u'0' below gives the
                // right value for those alone.
                if (c < u'0' || c > u'9')
                    return -1;
                n = n * 10 + int(c - u'0');
            }
            return n;
        };
        // The length is tested first because at() must not be called past the end of the text. A
        // bare date or a value with fractions of a second is not 19 characters long and is left to
        // the general conversion.
        if (s.size() == 19 && s.at(4) == QLatin1Char('-') && s.at(7) == QLatin1Char('-') &&
            s.at(10) == QLatin1Char(' ') && s.at(13) == QLatin1Char(':') && s.at(16) == QLatin1Char(':')) {
            const QDate d(number(0, 4), number(5, 2), number(8, 2));
            const QTime t(number(11, 2), number(14, 2), number(17, 2));
            // The time is checked too, although it is not shown: "2024-03-09 25:00:00" has a good
            // date but no valid hour, so it is handed to db::toDateTime and not cut here.
            if (d.isValid() && t.isValid()) {
                QString out;
                out.reserve(10);
                // The pieces are copied from the source and not formatted again. "2024-03-09
                // 14:30:00" gives "03", "/", "09", "/" and "2024", ten characters in all, which
                // matches the reserve above.
                out.append(QStringView(s).mid(5, 2)).append(QLatin1Char('/'));
                out.append(QStringView(s).mid(8, 2)).append(QLatin1Char('/'));
                return out.append(QStringView(s).left(4));
            }
        }
    }
    // Takes what the quick route did not handle. A value that does not convert to a valid
    // date-time becomes empty text, so callers can join the result into a longer string without a
    // check.
    const QDateTime d = db::toDateTime(v);
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// Builds "Last, First Middle" from one row, which must carry columns of these three names. When a
// LEFT JOIN found no person the parts are blank and the result is ", ", not empty text.
QString personName(const db::Recordset &r, int row)
{
    QString name = r.value(row, QStringLiteral("LastName")).toString().trimmed() + QStringLiteral(", ") +
                   r.value(row, QStringLiteral("FirstName")).toString().trimmed();
    const QString middle = r.value(row, QStringLiteral("MiddleName")).toString().trimmed();
    if (!middle.isEmpty())
        name += QLatin1Char(' ') + middle;
    return name;
}

// The patient frame of Form 1: an admission or an out-patient visit of that number.
db::Recordset getForm1PatientInfo(db::Connection &cn, const db::ProcArgs &a)
{
    // The two halves of the union give the same columns, with a blank room for an out-patient
    // visit. The joined person may be missing without losing the row. The membership type is read
    // by a subquery, not by a join, so it does not multiply the rows.
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT c.IDNum, c.HospNum, c.AdmDate, c.DcrDate, c.RoomID, m.LastName, m.FirstName, m.MiddleName, m.BirthDate,
               (SELECT t.Code FROM Solvanta.tbMedAdmSolvantaType t WHERE t.IDNum = c.IDNum) AS SolvantaType
          FROM (SELECT IDNum, HospNum, AdmDate, DcrDate, RoomID FROM Patient_Data.tbPatient WHERE IDNum = :id1
                UNION ALL
                SELECT IDNum, HospNum, AdmDate, DcrDate, '' AS RoomID FROM Patient_Data.tbOutPatient
                 WHERE IDNum = :id2) c
          LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = c.HospNum)"),
                                    {{QStringLiteral(":id1"), a.trimmed(0)}, {QStringLiteral(":id2"), a.trimmed(0)}});
    // These names pair by position with the values pushed in the loop below; a column added or
    // moved here needs the same change there.
    const QStringList columns{QStringLiteral("Patient Name"), QStringLiteral("Confinement"), QStringLiteral("HospNum"),
                              QStringLiteral("IdNum"),        QStringLiteral("BirthDate"),   QStringLiteral("Age"),
                              QStringLiteral("RoomID"),       QStringLiteral("SolvantaType")};
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        // The admission date is converted for the age and formatted separately for the period. The
        // age is the one at admission, not today's, and stays blank unless both the birth date and
        // the admission date are valid.
        const QDateTime adm = db::toDateTime(r.value(i, QStringLiteral("AdmDate")));
        const QDate birth = db::toDate(r.value(i, QStringLiteral("BirthDate")));
        const QString dcr = dateText(r.value(i, QStringLiteral("DcrDate")));
        // A stay from March 1 to March 5, 2024 reads "03/01/2024 - 03/05/2024". Without a
        // discharge date the text ends after the dash, as "03/01/2024 - ".
        const QString period = dateText(r.value(i, QStringLiteral("AdmDate"))) + QStringLiteral(" - ") + dcr;
        rows.push_back({personName(r, i), period, r.value(i, QStringLiteral("HospNum")),
                        r.value(i, QStringLiteral("IDNum")),
                        birth.isValid() ? birth.toString(QStringLiteral("MM/dd/yyyy")) : QString(),
                        birth.isValid() && adm.isValid() ? PatientLib::ageText(birth, adm.date()) : QString(),
                        r.value(i, QStringLiteral("RoomID")), r.value(i, QStringLiteral("SolvantaType"))});
    }
    return db::Recordset(columns, std::move(rows));
}

// The stored Form 1 of a confinement with its member and employer.
db::Recordset getForm1(db::Connection &cn, const db::ProcArgs &a)
{
    // The LEFT JOINs return the form even when its member or employer is not on file. Form1User is
    // the person's name where the user code is found in the password master, and the code itself
    // where it is not. Both dates come back as stored, not as "MM/dd/yyyy" text.
    return cn.Open(QStringLiteral(R"(
        SELECT f.MemberNumber AS "MemberNumber", m.BirthDate AS "BirthDate", m.MemberType AS "MemberType",
               m.LastName AS "LastName", m.FirstName AS "FirstName", m.MiddleName AS "MiddleName",
               m.Street AS "Street", m.Barangay AS "Barangay", m.ZipCode AS "ZipCode",
               m.EmployerNum AS "EmployerNum", e.EmployerName AS "Employer Name",
               e.EmployerAddress AS "Employer Address",
               COALESCE((SELECT TRIM(COALESCE(p.FirstName, '') || ' ' || COALESCE(p.LastName, ''))
                           FROM Password.tbPasswordMaster p WHERE p.EmployeeID = f.UserID), f.UserID) AS "Form1User",
               f.EntryDate AS "Form1date"
          FROM Solvanta.tbMedForm1 f
          LEFT JOIN Solvanta.tbMedMember m ON m.MemberNumber = f.MemberNumber
          LEFT JOIN Solvanta.tbMedEmployer e ON e.EmployerNum = m.EmployerNum
         WHERE f.IDNum = :idNum)"),
                   idParam(a));
}

// (hospital number, mode): "10" the patient's confinements, "11" the patient's own record.
db::Recordset barSearchPatient(db::Connection &cn, const db::ProcArgs &a)
{
    const QString hospNum = a.trimmed(0);
    // The patient's own record is returned straight from the query, with the birth date as stored
    // and no row for an unknown number.
    if (a.trimmed(1) == QLatin1String("11"))
        return cn.Open(QStringLiteral(R"(
            SELECT LastName AS "Last Name", FirstName AS "First Name", MiddleName AS "Middle Name",
                   HouseStreet AS "HouseStreet", Barangay AS "Barangay", ZipCode AS "ZipCode", BirthDate AS "Birth Date"
              FROM Patient_Data.tbMaster WHERE HospNum = :h)"),
                       {{QStringLiteral(":h"), hospNum}});
    // Another mode gets an empty recordset, without columns and without a query.
    if (a.trimmed(1) != QLatin1String("10"))
        return {};
    // Admissions and out-patient visits are listed together, newest first. The town is found
    // through the patient's zip code, and the LEFT JOIN keeps the confinement when that code is
    // blank or unknown.
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT c.HospNum, c.IDNum, c.AdmDate, c.DcrDate, c.AccountNum, m.BirthDate, m.HouseStreet, m.Barangay, m.ZipCode,
               z.Town
          FROM (SELECT HospNum, IDNum, AdmDate, DcrDate, AccountNum FROM Patient_Data.tbPatient WHERE HospNum = :h1
                UNION ALL
                SELECT HospNum, IDNum, AdmDate, DcrDate, AccountNum FROM Patient_Data.tbOutPatient WHERE HospNum = :h2) c
          LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = c.HospNum
          LEFT JOIN Patient_Data.tbZipCode z ON z.ZipCode = m.ZipCode
         ORDER BY c.AdmDate DESC)"),
                                    {{QStringLiteral(":h1"), hospNum}, {QStringLiteral(":h2"), hospNum}});
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QDate birth = db::toDate(r.value(i, QStringLiteral("BirthDate")));
        const QDateTime adm = db::toDateTime(r.value(i, QStringLiteral("AdmDate")));
        // Blank parts are skipped before joining, so no stray commas appear: a street, no barangay
        // and a town give "street, town".
        QStringList address;
        for (const char *part : {"HouseStreet", "Barangay", "Town"}) {
            const QString text = r.value(i, QString::fromLatin1(part)).toString().trimmed();
            if (!text.isEmpty())
                address << text;
        }
        // The age belongs to each admission, so one patient can show different ages from row to
        // row. The values follow the order of the column names below.
        rows.push_back({r.value(i, QStringLiteral("HospNum")), r.value(i, QStringLiteral("IDNum")),
                        dateText(r.value(i, QStringLiteral("AdmDate"))),
                        dateText(r.value(i, QStringLiteral("DcrDate"))),
                        birth.isValid() && adm.isValid() ? PatientLib::ageText(birth, adm.date()) : QString(),
                        address.join(QStringLiteral(", ")), r.value(i, QStringLiteral("AccountNum"))});
    }
    return db::Recordset(QStringList{QStringLiteral("Hospital #"), QStringLiteral("Admission #"),
                                     QStringLiteral("Admission Date"), QStringLiteral("Discharge Date"),
                                     QStringLiteral("Age"), QStringLiteral("Address"), QStringLiteral("Account #")},
                         std::move(rows));
}

// (confinement, member number, employee code): the Form 1 record. Who received it and when ("Received
// By", "Date") are the user and the moment of its first save; later saves, by anyone, keep them.
db::Recordset insertUpdateForm1(db::Connection &cn, const db::ProcArgs &a)
{
    const QString member = a.trimmed(1), idNum = a.trimmed(0);
    db::Transaction tx(cn);
    // The update sets the member number alone. User, entry date and the starting Cancelled value
    // '0' appear in the insert, which is what keeps the first receiver; saving again also leaves a
    // cancellation as it was.
    if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedForm1 SET MemberNumber = ? WHERE IDNum = ?"),
                   QVariantList{member, idNum}) == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedForm1 (MemberNumber, UserID, IDNum, EntryDate, Cancelled) "
                                  "VALUES (:member, :user, :idNum, {NOW}, '0')"),
                   {{QStringLiteral(":member"), member},
                    {QStringLiteral(":user"), a.trimmed(2)},
                    {QStringLiteral(":idNum"), idNum}});
    tx.commit();
    return {};
}

// The 13 values: member, type, last, first, middle, street, barangay, zip, employer number,
// birth date, employer name, employer address, hospital number. The member holds the employer's
// number; the employer file takes the name and address given with it, but a blank name and address
// leave the employer file as it is.
db::Recordset saveMemberInfo(db::Connection &cn, const db::ProcArgs &a)
{
    const QString member = a.trimmed(0);
    const QString employer = a.trimmed(8);
    // The birth date may arrive as text or as a date value. Text is read as "MM/dd/yyyy" and
    // becomes Null when it is blank or not a date, so no unreadable text reaches the column. A
    // value of another type is passed on unchanged.
    QVariant birth = a.value(9);
    if (birth.typeId() == QMetaType::QString) {
        const QDate d = QDate::fromString(a.trimmed(9), QStringLiteral("MM/dd/yyyy"));
        birth = d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
    }
    db::Transaction tx(cn);
    // The order serves both statements: the UPDATE has its nine set columns first and the member
    // number last, for its WHERE, and the INSERT lists its columns in that same order. Moving a
    // value means changing both statements.
    const QVariantList values{a.trimmed(1), a.trimmed(2), a.trimmed(3), a.trimmed(4), a.trimmed(5),
                              a.trimmed(6), a.trimmed(7), birth,        employer,     member};
    if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedMember SET MemberType = ?, LastName = ?, FirstName = ?, "
                                  "MiddleName = ?, Street = ?, Barangay = ?, ZipCode = ?, BirthDate = ?, "
                                  "EmployerNum = ? WHERE MemberNumber = ?"),
                   values) == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedMember (MemberType, LastName, FirstName, MiddleName, "
                                  "Street, Barangay, ZipCode, BirthDate, EmployerNum, MemberNumber) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   values);
    // The employer file is touched when there is an employer number and at least one of name and
    // address. Both are then written, so a given name with a blank address also blanks the stored
    // address.
    if (!employer.isEmpty() && !(a.trimmed(10).isEmpty() && a.trimmed(11).isEmpty())) {
        // Name, address, then number, the order that both employer statements use.
        const QVariantList e{a.trimmed(10), a.trimmed(11), employer};
        if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedEmployer SET EmployerName = ?, EmployerAddress = ? "
                                      "WHERE EmployerNum = ?"),
                       e) == 0)
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedEmployer (EmployerName, EmployerAddress, EmployerNum) "
                                      "VALUES (?, ?, ?)"),
                       e);
    }
    // Member and employer are committed together, so a member is not saved with a new employer
    // number while the employer's own row is still missing.
    tx.commit();
    return {};
}

db::Recordset saveMemberRelationship(db::Connection &cn, const db::ProcArgs &a)
{
    // The arguments arrive as confinement, member, relationship, but the confinement is put last
    // here because it is the WHERE value of the update; the insert lists its columns to match.
    const QVariantList v{a.trimmed(1), a.trimmed(2), a.trimmed(0)};
    db::Transaction tx(cn);
    // One relationship is kept per confinement. The member number written here is the one
    // confinementInOtherHospital looks for first, so changing it also changes which other-hospital
    // rows are shown.
    if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedRelationship SET MemberNumber = ?, Relationship = ? "
                                  "WHERE IDNum = ?"),
                   v) == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedRelationship (MemberNumber, Relationship, IDNum) "
                                  "VALUES (?, ?, ?)"),
                   v);
    tx.commit();
    return {};
}

// A confinement's Form 1 entry and the relationship it recorded.
db::Recordset deleteForm1Entry(db::Connection &cn, const db::ProcArgs &a)
{
    // Both deletes stand or fall together, so a relationship does not outlive its form. The member
    // and employer records stay, as other confinements may use them. For a confinement with no
    // entry the deletes find nothing and raise no error.
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedForm1 WHERE IDNum = ?"), QVariantList{a.trimmed(0)});
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedRelationship WHERE IDNum = ?"), QVariantList{a.trimmed(0)});
    tx.commit();
    return {};
}

// The Form 1 records with their patient and member: member number, confinement, patient,
// member, date received, cancellation reason, cancelled flag. A confinement is an admission or a
// visit: both tables are looked up by their key for each record, so that a list of tens of
// thousands of records never joins to a union of them. A number held in both tables (which the
// numbering never makes) lists once more under the visit's patient, as a join to their union
// did; only then is the second part of the statement read.
db::Recordset searchListWithPHIC(db::Connection &cn, const db::ProcArgs &a)
{
    // A blank search text becomes "%" and matches every record, including those without a patient,
    // whose last name is compared as empty text.
    const QString like = a.trimmed(0) + QLatin1Char('%');
    // Both parts of the statement start with this same text, so their columns line up for the
    // UNION ALL. The enum further down gives the positions of these columns and has to follow any
    // change here.
    const QString columns = QStringLiteral(R"(
        SELECT f.MemberNumber AS MemberNumber, f.IDNum AS IDNum, p.LastName AS LastName,
               p.FirstName AS FirstName, p.MiddleName AS MiddleName, m.LastName AS MLast, m.FirstName AS MFirst,
               m.MiddleName AS MMiddle, f.EntryDate AS EntryDate, COALESCE(f.CancelledRemarks, '') AS Remarks,
               COALESCE(f.Cancelled, '0') AS Cancelled
          FROM Solvanta.tbMedForm1 f)");
    // The admission's hospital number is taken first and the visit's is used when there is no
    // admission, so one row per form comes out of the two lookups.
    QString sql = columns + QStringLiteral(R"(
          LEFT JOIN Patient_Data.tbPatient c ON c.IDNum = f.IDNum
          LEFT JOIN Patient_Data.tbOutPatient v ON v.IDNum = f.IDNum
          LEFT JOIN Patient_Data.tbMaster p ON p.HospNum = COALESCE(c.HospNum, v.HospNum)
          LEFT JOIN Solvanta.tbMedMember m ON m.MemberNumber = f.MemberNumber
         WHERE COALESCE(p.LastName, '') LIKE :l1)");
    db::Params params{{QStringLiteral(":l1"), like}};
    // Asks whether any form number is in both tables, without regard to the search text. LIMIT 1
    // is enough, as the answer needed is yes or no.
    if (!cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.tbMedForm1 f "
                                "JOIN Patient_Data.tbPatient c ON c.IDNum = f.IDNum "
                                "JOIN Patient_Data.tbOutPatient v ON v.IDNum = f.IDNum LIMIT 1"))
             .Eof()) {
        // Plain joins restrict this part to the numbers held in both tables, and the patient is
        // found through v.HospNum, since the first part has already listed the admission's
        // patient. Its search text needs its own placeholder, :l2, which is bound only when this
        // part is added.
        sql += QStringLiteral(" UNION ALL") + columns + QStringLiteral(R"(
          JOIN Patient_Data.tbPatient c ON c.IDNum = f.IDNum
          JOIN Patient_Data.tbOutPatient v ON v.IDNum = f.IDNum
          LEFT JOIN Patient_Data.tbMaster p ON p.HospNum = v.HospNum
          LEFT JOIN Solvanta.tbMedMember m ON m.MemberNumber = f.MemberNumber
         WHERE COALESCE(p.LastName, '') LIKE :l2)");
        params.push_back({QStringLiteral(":l2"), like});
    }
    // The sort is added last so that it covers the whole union, and it therefore names the output
    // columns, not those of a table.
    const db::Recordset r = cn.Open(sql + QStringLiteral(" ORDER BY LastName, FirstName, IDNum"), params);
    // Positions in the select list above, from 0 for the member number to 10 for the cancelled
    // flag. Last, First and Middle must stay next to each other, and so must the three member
    // names, because name() reads the two columns after the one it is given.
    enum { Member, IDNum, Last, First, Middle, MLast, MFirst, MMiddle, Entry, Remarks, Cancelled };
    // "Last, First Middle", each part trimmed; empty without a last name.
    const auto name = [](const QVariantList &v, int last) {
        const QString l = v.at(last).toString().trimmed();
        if (l.isEmpty())
            return QString();
        const QString f = v.at(last + 1).toString().trimmed();
        const QString m = v.at(last + 2).toString().trimmed();
        QString n;
        // The 3 extra characters are the comma and space after the last name and the space before
        // the middle name.
        n.reserve(l.size() + f.size() + m.size() + 3);
        n.append(l).append(QLatin1String(", ")).append(f);
        if (!m.isEmpty())
            n.append(QLatin1Char(' ')).append(m);
        return n;
    };
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &v : r.rows())
        rows.push_back({v.at(Member), v.at(IDNum), name(v, Last), name(v, MLast), dateText(v.at(Entry)), v.at(Remarks),
                        v.at(Cancelled)});
    return db::Recordset(QStringList{QStringLiteral("MemberNumber"), QStringLiteral("IDNum"),
                                     QStringLiteral("PatientName"), QStringLiteral("MemberName"),
                                     QStringLiteral("SubmittedDate"), QStringLiteral("Remarks"),
                                     QStringLiteral("Cancelled")},
                         std::move(rows));
}

// Members and employers whose number or name begins with the search text.
db::Recordset membersList(db::Connection &cn, const db::ProcArgs &a)
{
    // The same prefix is tested against number, last name and first name, so one match is enough
    // to list a member. The middle name is shown but not searched.
    const QString like = a.trimmed(0) + QLatin1Char('%');
    return cn.Open(QStringLiteral(R"(
        SELECT MemberNumber AS "MemberNumber",
               TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || COALESCE(MiddleName, ''))
                   AS "MemberName"
          FROM Solvanta.tbMedMember
         WHERE MemberNumber LIKE :l1 OR LastName LIKE :l2 OR FirstName LIKE :l3
         ORDER BY LastName, FirstName, MemberNumber)"),
                   {{QStringLiteral(":l1"), like}, {QStringLiteral(":l2"), like}, {QStringLiteral(":l3"), like}});
}

// Works as membersList does, on employer number and name. An employer without a name is still
// found by number and is listed with blank text.
db::Recordset employersList(db::Connection &cn, const db::ProcArgs &a)
{
    const QString like = a.trimmed(0) + QLatin1Char('%');
    return cn.Open(QStringLiteral(R"(
        SELECT EmployerNum AS "EmployerNum", COALESCE(EmployerName, '') AS "EmployerName"
          FROM Solvanta.tbMedEmployer
         WHERE EmployerNum LIKE :l1 OR EmployerName LIKE :l2
         ORDER BY EmployerName, EmployerNum)"),
                   {{QStringLiteral(":l1"), like}, {QStringLiteral(":l2"), like}});
}

// ---- availment

// The confinements of a member (tbMedPatient.MemberNumber) or a patient (HospNum) admitted on the
// start date ("MM/dd/yyyy") or later, every one without a start date, with the insurer's amounts
// per category. No start date is bound as Null: an empty text is no date on every database.
db::Recordset accountRows(db::Connection &cn, const QString &keyColumn, const QString &key, const QString &start)
{
    // A start text that is blank or not a date in this layout counts as no start date, so the full
    // list is returned and no error is raised.
    const QDate from = QDate::fromString(start.trimmed(), QStringLiteral("MM/dd/yyyy"));
    // The key column is put into the SQL text itself, so it has to be a fixed column name of this
    // query; both callers pass a literal. The rows come from tbPatient, which means out-patient
    // visits are not included. A confinement without a claim stays in the list with its five
    // amounts at 0.
    const QString sql = QStringLiteral(R"(
        SELECT p.IDNum, p.HospNum, m.LastName, m.FirstName, m.MiddleName, p.AdmDate, p.DcrDate,
               COALESCE(h.FinalDiagnosis, '') AS Diagnosis,
               COALESCE(c.HospitalRoomBoard, 0) AS RB, COALESCE(c.HospitalDrug, 0) AS DM,
               COALESCE(c.HospitalOthers, 0) AS OT, COALESCE(c.HospitalOR, 0) AS ORF,
               COALESCE(c.HospitalOutside, 0) AS OS
          FROM Patient_Data.tbPatient p
          LEFT JOIN Solvanta.tbMedPatient k ON k.IDNum = p.IDNum
          LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum
          LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = p.IDNum
          LEFT JOIN Solvanta.tbMedClaim c ON c.IDNum = p.IDNum
         WHERE %1 = :key AND (:from1 IS NULL OR p.AdmDate >= :from2)
         ORDER BY p.AdmDate)")
                            .arg(keyColumn);
    // Midnight of the start day lets in the whole of that day: with 03/01/2024, an admission on
    // March 1 at 08:15 is listed and one on February 29 at 23:50 is not. When the value is Null
    // the :from1 test is true and the date comparison no longer matters.
    const QVariant fromValue = from.isValid() ? QVariant(QDateTime(from, QTime(0, 0))) : QVariant();
    return cn.Open(
        sql,
        {{QStringLiteral(":key"), key}, {QStringLiteral(":from1"), fromValue}, {QStringLiteral(":from2"), fromValue}});
}

// Amounts leave as text with two decimals and no thousands separator: 1234.5 becomes "1234.50". A
// caller that wants to add them up has to convert them back.
QString amount(const QVariant &v)
{
    return QString::number(db::toDouble(v), 'f', 2);
}

// Counts calendar days from admission to discharge, ignoring the time of day: March 1 to March 5
// gives 4, and the same day gives 0. A missing date also gives 0, so a patient still admitted
// shows the same figure as a one-day stay.
int periodDays(const QVariant &adm, const QVariant &dcr)
{
    const QDate a = db::toDate(adm);
    const QDate d = db::toDate(dcr);
    return a.isValid() && d.isValid() ? int(a.daysTo(d)) : 0;
}

// One argument: the Form 1 tab's nine columns; two: the member screen's eleven.
db::Recordset getMemberAccount(db::Connection &cn, const db::ProcArgs &a)
{
    // The number of arguments decides the layout, not their content. A blank second argument still
    // gives the eleven columns, with no limit on the date.
    const bool withStart = a.size() >= 2;
    const db::Recordset r =
        accountRows(cn, QStringLiteral("k.MemberNumber"), a.trimmed(0), withStart ? a.text(1) : QString());
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        // The name is last and first alone, without the middle name that personName would add.
        QString name = r.value(i, QStringLiteral("LastName")).toString().trimmed() + QStringLiteral(", ") +
                       r.value(i, QStringLiteral("FirstName")).toString().trimmed();
        const QVariant adm = r.value(i, QStringLiteral("AdmDate"));
        const QVariant dcr = r.value(i, QStringLiteral("DcrDate"));
        // Hospital number and day count are put in at their places as the row grows. The column
        // names below are built with the same two conditions, and both have to change together or
        // values will appear under the wrong heading.
        QVariantList row{r.value(i, QStringLiteral("IDNum"))};
        if (withStart)
            row << r.value(i, QStringLiteral("HospNum"));
        row << name << dateText(adm) << dateText(dcr);
        if (withStart)
            row << periodDays(adm, dcr);
        // These are the short column names that accountRows gives the claim amounts, in the order
        // of the five headings from "Room and Board" to "Outside Med".
        for (const char *c : {"RB", "DM", "OT", "ORF", "OS"})
            row << amount(r.value(i, QString::fromLatin1(c)));
        rows.push_back(row);
    }
    QStringList columns{QStringLiteral("Adm. No.")};
    if (withStart)
        columns << QStringLiteral("Hospital No.");
    columns << QStringLiteral("Patient Name") << QStringLiteral("Adm. Date") << QStringLiteral("Dcr. Date");
    if (withStart)
        columns << QStringLiteral("PERIOD");
    columns << QStringLiteral("Room and Board") << QStringLiteral("Medicine and Drugs") << QStringLiteral("Others")
            << QStringLiteral("OR") << QStringLiteral("Outside Med");
    return db::Recordset(columns, std::move(rows));
}

// Uses the query of getMemberAccount with the hospital number as key. The layout is fixed at
// eleven columns, and the final diagnosis takes the place of the patient's name, which the caller
// already knows from its search.
db::Recordset getPatientAccount(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = accountRows(cn, QStringLiteral("p.HospNum"), a.trimmed(0), a.text(1));
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QVariant adm = r.value(i, QStringLiteral("AdmDate"));
        const QVariant dcr = r.value(i, QStringLiteral("DcrDate"));
        // Six values, then the five amounts from the loop below, in the order of the column names
        // at the end.
        QVariantList row{r.value(i, QStringLiteral("IDNum")),
                         r.value(i, QStringLiteral("HospNum")),
                         dateText(adm),
                         dateText(dcr),
                         periodDays(adm, dcr),
                         r.value(i, QStringLiteral("Diagnosis"))};
        for (const char *c : {"RB", "DM", "OT", "ORF", "OS"})
            row << amount(r.value(i, QString::fromLatin1(c)));
        rows.push_back(row);
    }
    return db::Recordset(QStringList{QStringLiteral("Adm. No."), QStringLiteral("Hospital No."),
                                     QStringLiteral("Adm. Date"), QStringLiteral("Dcr. Date"), QStringLiteral("PERIOD"),
                                     QStringLiteral("Diagnosis"), QStringLiteral("Room and Board"),
                                     QStringLiteral("Medicine and Drugs"), QStringLiteral("Others"),
                                     QStringLiteral("OR"), QStringLiteral("Outside Med")},
                         std::move(rows));
}

// (text, kind "1" last name, "2" admission number, "3" member number): name, member number.
db::Recordset searchMemberAccount(db::Connection &cn, const db::ProcArgs &a)
{
    const QString like = a.trimmed(0) + QLatin1Char('%');
    const QString kind = a.trimmed(1);
    // Kind "1" and any unknown kind search by last name. Each form of the condition holds :text
    // once, so the single binding below fits them all; the typed text is bound and only these
    // fixed conditions go into the SQL.
    QString where = QStringLiteral("m.LastName LIKE :text");
    // The admission number is not in the member table, so it is looked up through tbMedPatient. IN
    // lists a member once even when several of the member's admissions match.
    if (kind == QLatin1String("2"))
        where =
            QStringLiteral("m.MemberNumber IN (SELECT MemberNumber FROM Solvanta.tbMedPatient WHERE IDNum LIKE :text)");
    else if (kind == QLatin1String("3"))
        where = QStringLiteral("m.MemberNumber LIKE :text");
    return cn.Open(QStringLiteral(R"(
        SELECT TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''))
                   AS "Name", m.MemberNumber AS "MemberNumber"
          FROM Solvanta.tbMedMember m WHERE %1 ORDER BY m.LastName, m.FirstName)")
                       .arg(where),
                   {{QStringLiteral(":text"), like}});
}

// (text, kind "1" last name, "2" admission number, "3" hospital number): name, hospital number.
db::Recordset searchPatientAccount(db::Connection &cn, const db::ProcArgs &a)
{
    const QString like = a.trimmed(0) + QLatin1Char('%');
    const QString kind = a.trimmed(1);
    // The same choice as in searchMemberAccount, on the patients' master. Admission numbers are
    // looked up in tbPatient, so the number of an out-patient visit finds no one.
    QString where = QStringLiteral("m.LastName LIKE :text");
    if (kind == QLatin1String("2"))
        where = QStringLiteral("m.HospNum IN (SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum LIKE :text)");
    else if (kind == QLatin1String("3"))
        where = QStringLiteral("m.HospNum LIKE :text");
    return cn.Open(QStringLiteral(R"(
        SELECT TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, ''))
                   AS "Name", m.HospNum AS "HospNum"
          FROM Patient_Data.tbMaster m WHERE %1 ORDER BY m.LastName, m.FirstName)")
                       .arg(where),
                   {{QStringLiteral(":text"), like}});
}

// ---- confinements in other hospitals

// (member, period, hospital, room and board, drugs, others, O.R. fee, order, physician,
// surgeon, anaesthetist fee): replaces the member's row of that order number.
db::Recordset saveOtherHospital(db::Connection &cn, const db::ProcArgs &a)
{
    // Rounds to two decimals by way of text, so the value stored is the one a screen with two
    // decimals would show: 1234.567 becomes "1234.57" and then 1234.57.
    const auto money = [&a](int i) { return QVariant(QString::number(a.number(i), 'f', 2).toDouble()); };
    const QString member = a.trimmed(0);
    // A fraction is cut off, not rounded. The same whole number is used by the delete and the
    // insert, which is what makes them meet on one row.
    const int order = int(a.number(7));
    db::Transaction tx(cn);
    // The earlier row is removed whole, so the caller has to pass every value again and not just
    // the changed ones.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbPHICOtherHospital WHERE MemberNumber = ? AND OrderNum = ?"),
               QVariantList{member, order});
    // Argument 7 is the order number, which is why the amounts are taken from 3 to 6 and then from
    // 8 to 10.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbPHICOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, "
                              "HospitalName, RoomAndBoard, Drugs, Others, ORFee, PhysicianFee, SurgeonFee, AnesFee) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{member, order, a.trimmed(1), a.trimmed(2), money(3), money(4), money(5), money(6), money(8),
                            money(9), money(10)});
    tx.commit();
    return {};
}

// The rows of the member a confinement's claim names; the first seven columns are what the
// list and the computation screens read.
db::Recordset confinementInOtherHospital(db::Connection &cn, const db::ProcArgs &a)
{
    // The member is the one in the recorded relationship, and the one of tbMedPatient when the
    // relationship gives none. If neither has a member the comparison is with Null and no rows
    // come back. The rows belong to the member, so each confinement of that member shows the same
    // list.
    return cn.Open(QStringLiteral(R"(
        SELECT o.MemberNumber AS "Member #", o.ConfinementPeriod AS "Confinement Period",
               o.HospitalName AS "Hospital Name", o.RoomAndBoard AS "Room and Board", o.Drugs AS "Drugs",
               o.Others AS "Others", o.ORFee AS "OR Fee"
          FROM Solvanta.tbPHICOtherHospital o
         WHERE o.MemberNumber = (SELECT COALESCE((SELECT r.MemberNumber FROM Solvanta.tbMedRelationship r
                                                   WHERE r.IDNum = :id1),
                                                  (SELECT c.MemberNumber FROM Solvanta.tbMedPatient c
                                                   WHERE c.IDNum = :id2)))
         ORDER BY o.OrderNum)"),
                   {{QStringLiteral(":id1"), a.trimmed(0)}, {QStringLiteral(":id2"), a.trimmed(0)}});
}

// The maternity care package record's values, in the order the record screen saves them.
const char *const MaternityColumns[] = {"PrenatalDate",
                                        "PrenatalVitalSigns",
                                        "PrenatalAscertain",
                                        "MenstrualHistLMP",
                                        "MenarcheAge",
                                        "ObstetricHist",
                                        "ObstetricRisk",
                                        "MedSurgRisk",
                                        "AdmDiagnosis",
                                        "BenefitsAvailment",
                                        "ExpectedDeliveryDate",
                                        "VisitDate",
                                        "AOG",
                                        "Weight",
                                        "CR",
                                        "RR",
                                        "BP",
                                        "Temperature",
                                        "DeliveryDate",
                                        "ObstetricIndex",
                                        "AOGbyLMP",
                                        "DeliveryManner",
                                        "Presentation",
                                        "FetalOutcome",
                                        "Sex",
                                        "BirthWeight",
                                        "APGARScore",
                                        "PostpartumDate",
                                        "DCRDate",
                                        "PostpartumCare",
                                        "PospartumRemarks"};

// The confinement's maternity record: one row of the 31 values as stored; no row without one.
db::Recordset getMaternityInfo(db::Connection &cn, const db::ProcArgs &a)
{
    // The columns are written out in the order of MaternityColumns, so the value at position i
    // here is the one saveMaternity took from argument i + 1. A change to the list belongs in both
    // places, with the column names spelled exactly as in the table.
    return cn.Open(
        QStringLiteral(
            "SELECT PrenatalDate, PrenatalVitalSigns, PrenatalAscertain, MenstrualHistLMP, MenarcheAge, ObstetricHist, "
            "ObstetricRisk, MedSurgRisk, AdmDiagnosis, BenefitsAvailment, ExpectedDeliveryDate, VisitDate, AOG, "
            "Weight, CR, RR, BP, Temperature, DeliveryDate, ObstetricIndex, AOGbyLMP, DeliveryManner, Presentation, "
            "FetalOutcome, Sex, BirthWeight, APGARScore, PostpartumDate, DCRDate, PostpartumCare, PospartumRemarks "
            "FROM Solvanta.tbMedMaternity WHERE IDNum = ?"),
        QVariantList{a.trimmed(0)});
}

// Keeps the confinement's maternity record, replacing an earlier one: the confinement number
// and the 31 values as texts, in the order of MaternityColumns.
db::Recordset saveMaternity(db::Connection &cn, const db::ProcArgs &a)
{
    // Names, marks and values grow in step, which keeps each value under its own column. The
    // values start with the confinement number, which has the first mark in the insert.
    QStringList names, marks;
    QVariantList values{a.trimmed(0)};
    // The limit must equal the length of MaternityColumns. Argument 0 is the confinement, so
    // column i takes argument i + 1: PrenatalDate (0) comes from argument 1 and PospartumRemarks
    // (30) from argument 31.
    for (int i = 0; i < 31; ++i) {
        names << QString::fromLatin1(MaternityColumns[i]);
        marks << QStringLiteral("?");
        values << a.text(i + 1);
    }
    db::Transaction tx(cn);
    // The old record goes before the new one is written, in one transaction, so a confinement
    // keeps a single record and does not lose it between the two steps.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedMaternity WHERE IDNum = ?"), QVariantList{a.trimmed(0)});
    // The finished statement has 32 marks, one for the confinement and 31 for the values, matching
    // the 32 entries bound. UpdatedDate has no mark because {NOW} fills it in the text. Only the
    // fixed column names go into the SQL; the record's contents are bound.
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedMaternity (IDNum, %1, UpdatedDate) VALUES (?, %2, {NOW})")
                   .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
    tx.commit();
    return {};
}

} // namespace confinement_procs

// Ties each procedure name to its function. The text is what a caller asks for, so a function can
// be renamed freely while a changed text breaks its callers. A new procedure needs a line here to
// be found by name; the helpers above, such as accountRows and dateText, are called directly and
// have none.
void registerConfinement(db::ProcedureRegistry &r)
{
    using namespace confinement_procs;
    r.add(QStringLiteral("Medic_GetAdmSolvantaType"), getAdmSolvantaType);
    r.add(QStringLiteral("Medic_UpdateAdmSolvantaType"), updateAdmSolvantaType);
    r.add(QStringLiteral("sp_Medic_UpdateQualityObjective"), updateQualityObjective);
    r.add(QStringLiteral("Medic_GetDiagnosisNew"), getDiagnosisNew);
    r.add(QStringLiteral("Medic_GetWrittenProcedure"), getWrittenProcedure);
    r.add(QStringLiteral("Medic_GetICDProcedure"), getICDProcedure);
    r.add(QStringLiteral("Medic_ListActualDoctor"), listActualDoctor);
    r.add(QStringLiteral("Medic_GetDoctorType"), getDoctorType);
    r.add(QStringLiteral("Medic_UpdateDoctorType"), updateDoctorType);
    r.add(QStringLiteral("fn_GetDrName"), getDrName);
    r.add(QStringLiteral("Medic_SaveOPServices"), saveOPServices);
    r.add(QStringLiteral("Medic_DoctorList_Patient"), doctorListPatient);
    r.add(QStringLiteral("Medic_GetForm1PatientInfo"), getForm1PatientInfo);
    r.add(QStringLiteral("Medic_GetForm1"), getForm1);
    r.add(QStringLiteral("proc_Bar_Search_Patient"), barSearchPatient);
    r.add(QStringLiteral("Medic_InsertUpdateForm1"), insertUpdateForm1);
    r.add(QStringLiteral("Medic_SaveMemberInfo"), saveMemberInfo);
    r.add(QStringLiteral("Medic_SaveMemberRelationship"), saveMemberRelationship);
    r.add(QStringLiteral("Medic_DeleteForm1Entry"), deleteForm1Entry);
    r.add(QStringLiteral("Medic_SearchListWithPHIC"), searchListWithPHIC);
    r.add(QStringLiteral("Medic_MembersList"), membersList);
    r.add(QStringLiteral("sp_PHIC_OtherHospital"), saveOtherHospital);
    r.add(QStringLiteral("Medic_ConfinementinOtherHospital"), confinementInOtherHospital);
    r.add(QStringLiteral("Medic_GetMemberAccount"), getMemberAccount);
    r.add(QStringLiteral("Medic_GetPatientAccount"), getPatientAccount);
    r.add(QStringLiteral("Medic_SearchMemberAccount"), searchMemberAccount);
    r.add(QStringLiteral("Medic_SearchPatientAccount"), searchPatientAccount);
    r.add(QStringLiteral("Medic_EmployersList"), employersList);
    r.add(QStringLiteral("Medic_GetMaternityInfo"), getMaternityInfo);
    r.add(QStringLiteral("Medic_SaveMaternity"), saveMaternity);
}

} // namespace database::procs
