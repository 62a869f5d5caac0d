// What the hospital's other sections keep for every demonstration confinement, settled after all
// areas have written their rows, so that no screen meets a confinement the hospital would not
// have: the patients' birth dates and the claim records' ages and members' birth dates that follow
// from them, the member file that holds every member a claim names, billing's bill lines for every stay and its "SS"
// lines (the hospital's claim on the insurer) for every saved computation, the diagnosis and doctor of every filed
// claim and the disposition of every expired patient.
#include "database/demo/demo.h"

#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

#include <QDateTime>

#include <array>

namespace database::demo {

namespace records_demo {

QString t(const char *s)
{
    return QString::fromUtf8(s);
}

// A birth date that reads as a real one: no record of this hospital is older than 1900.
bool realBirthDate(const QDate &d)
{
    return d.isValid() && d.year() > 1900;
}

// Patients registered without a birth date get one from their hospital number, the same on every fill.
void birthDates(db::Connection &cn)
{
    for (db::Recordset r = cn.Open(t("SELECT HospNum, BirthDate FROM Patient_Data.tbMaster ORDER BY HospNum"));
         !r.Eof(); r.MoveNext()) {
        if (realBirthDate(db::toDate(r.Fields(t("BirthDate")))))
            continue;
        const QString hospNum = r.text(t("HospNum"));
        const int seed = hospNum.right(4).toInt();
        const QDate birth = QDate(1950, 1, 1).addDays((seed * 397) % 16000);
        cn.Execute(t("UPDATE Patient_Data.tbMaster SET BirthDate = ? WHERE HospNum = ?"),
                   {QDateTime(birth, QTime(0, 0)), hospNum});
    }
}

// Each claim record's age agrees with the patient's birth date and the admission, as the
// hospital's forms give it.
void ages(db::Connection &cn)
{
    for (db::Recordset r = cn.Open(t("SELECT p.IDNum, p.Age, p.AdmDate, m.BirthDate FROM Solvanta.tbMedPatient p "
                                     "JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum"));
         !r.Eof(); r.MoveNext()) {
        const QDate birth = db::toDate(r.Fields(t("BirthDate")));
        const QDate admitted = db::toDate(r.Fields(t("AdmDate")));
        if (!realBirthDate(birth) || !admitted.isValid() || admitted < birth)
            continue;
        const QString age = PatientLib::ageText(birth, admitted);
        if (r.text(t("Age")).trimmed() != age)
            cn.Execute(t("UPDATE Solvanta.tbMedPatient SET Age = ? WHERE IDNum = ?"), {age, r.text(t("IDNum"))});
    }
}

// The member's birth date: the member record's; the patient's own when the patient is the member;
// otherwise about a generation or a couple of years apart, as the relationship says.
void memberBirthDates(db::Connection &cn)
{
    for (db::Recordset r = cn.Open(t("SELECT MemberNumber, BirthDate FROM Solvanta.tbMedMember")); !r.Eof();
         r.MoveNext()) {
        if (realBirthDate(db::toDate(r.Fields(t("BirthDate")))))
            continue;
        const int seed = r.text(t("MemberNumber")).right(4).toInt();
        cn.Execute(
            t("UPDATE Solvanta.tbMedMember SET BirthDate = ? WHERE MemberNumber = ?"),
            {QDateTime(QDate(1955, 1, 1).addDays((seed * 211) % 14000), QTime(0, 0)), r.text(t("MemberNumber"))});
    }
    for (db::Recordset r = cn.Open(t("SELECT p.IDNum, p.Relationship, p.MemberBirthDate, mm.BirthDate AS Member, "
                                     "m.BirthDate AS Patient FROM Solvanta.tbMedPatient p "
                                     "LEFT JOIN Solvanta.tbMedMember mm ON mm.MemberNumber = p.MemberNumber "
                                     "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                                     "WHERE COALESCE(p.MemberNumber, '') <> ''"));
         !r.Eof(); r.MoveNext()) {
        if (realBirthDate(db::toDate(r.Fields(t("MemberBirthDate")))))
            continue;
        QDate birth = db::toDate(r.Fields(t("Member")));
        const QDate patient = db::toDate(r.Fields(t("Patient")));
        const QString relationship = r.text(t("Relationship")).trimmed();
        if (!realBirthDate(birth) && realBirthDate(patient)) {
            if (relationship == QLatin1String("C"))
                birth = patient.addYears(-28);
            else if (relationship == QLatin1String("P"))
                birth = patient.addYears(27);
            else if (relationship == QLatin1String("S"))
                birth = patient.addYears(-2);
            else
                birth = patient;
        }
        if (realBirthDate(birth))
            cn.Execute(t("UPDATE Solvanta.tbMedPatient SET MemberBirthDate = ? WHERE IDNum = ?"),
                       {QDateTime(birth, QTime(0, 0)), r.text(t("IDNum"))});
    }
}

// The claims whose members the hospital never put on its member file: one patient who is the
// member, one spouse. Their claims keep the member and employer the clerk typed.
const char *const membersOffFile[] = {"2024013003", "2024013002"};

// The member file holds every member a claim names, as the claim names him: a claim whose member
// is filed carries the member's record and employer; a patient who is the member is his own
// member on the claim; a member not yet filed is filed as his first claim names him.
void memberFile(db::Connection &cn)
{
    const QString member = t("Solvanta.tbMedMember m WHERE m.MemberNumber = tbMedPatient.MemberNumber");
    const QString employer = t("Solvanta.tbMedMember m JOIN Solvanta.tbMedEmployer e ON e.EmployerNum = m.EmployerNum "
                               "WHERE m.MemberNumber = tbMedPatient.MemberNumber");
    QString offList;
    for (const char *id : membersOffFile)
        offList += (offList.isEmpty() ? QString() : t(", ")) + QLatin1Char('\'') + t(id) + QLatin1Char('\'');
    const QString filed = t("EXISTS (SELECT 1 FROM %1)").arg(member);

    // A patient who is the member and is not filed yet: the claim names the patient.
    cn.Execute(t("UPDATE Solvanta.tbMedPatient SET MemberLastName = LastName, MemberFirstName = FirstName, "
                 "MemberMiddleName = MiddleName, MemberStreet = Street, MemberBarangay = Barangay, "
                 "MemberZipCode = ZipCode WHERE COALESCE(MemberNumber, '') <> '' AND COALESCE(Relationship, '') = '' "
                 "AND COALESCE(MemberLastName, '') = '' AND NOT %1 AND IDNum NOT IN (%2)")
                   .arg(filed, offList));
    // Members not on file yet, as the first claim that names each stores him.
    const db::Recordset unfiled =
        cn.Open(t("SELECT p.IDNum, p.MemberNumber, p.MemberType, p.MemberLastName, p.MemberFirstName, "
                  "p.MemberMiddleName, p.MemberStreet, p.MemberBarangay, p.MemberZipCode, p.MemberBirthDate, "
                  "p.EmployerNum FROM Solvanta.tbMedPatient p WHERE COALESCE(p.MemberNumber, '') <> '' "
                  "AND p.IDNum NOT IN (%1) AND NOT EXISTS (SELECT 1 FROM Solvanta.tbMedMember m "
                  "WHERE m.MemberNumber = p.MemberNumber) ORDER BY p.MemberNumber, p.IDNum")
                    .arg(offList));
    QString last;
    for (db::Recordset r = unfiled; !r.Eof(); r.MoveNext()) {
        const QString number = r.text(t("MemberNumber"));
        if (number == last)
            continue;
        last = number;
        cn.Execute(t("INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, "
                     "Street, Barangay, ZipCode, BirthDate, EmployerNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {number, r.text(t("MemberType")), r.text(t("MemberLastName")), r.text(t("MemberFirstName")),
                    r.text(t("MemberMiddleName")), r.text(t("MemberStreet")), r.text(t("MemberBarangay")),
                    r.text(t("MemberZipCode")), r.Fields(t("MemberBirthDate")), r.text(t("EmployerNum"))});
    }
    // A filed member's type is the one his claims were computed under.
    cn.Execute(t("UPDATE Solvanta.tbMedMember SET MemberType = (SELECT MIN(p.MemberType) FROM Solvanta.tbMedPatient "
                 "p WHERE p.MemberNumber = tbMedMember.MemberNumber) WHERE EXISTS (SELECT 1 FROM "
                 "Solvanta.tbMedPatient p WHERE p.MemberNumber = tbMedMember.MemberNumber)"));
    // Every claim of a filed member carries the member's record and employer.
    cn.Execute(t("UPDATE Solvanta.tbMedPatient SET "
                 "MemberLastName = (SELECT m.LastName FROM %1), MemberFirstName = (SELECT m.FirstName FROM %1), "
                 "MemberMiddleName = (SELECT m.MiddleName FROM %1), MemberStreet = (SELECT m.Street FROM %1), "
                 "MemberBarangay = (SELECT m.Barangay FROM %1), MemberZipCode = (SELECT m.ZipCode FROM %1), "
                 "MemberBirthDate = (SELECT m.BirthDate FROM %1), EmployerNum = (SELECT m.EmployerNum FROM %1), "
                 "EmployerName = (SELECT e.EmployerName FROM %2), EmployerAddress = (SELECT e.EmployerAddress FROM %2) "
                 "WHERE %3")
                   .arg(member, employer, filed));
}

// The stays and their bill tables: admissions, then out-patient visits.
const struct
{
    const char *stays, *bill;
    bool visit;
} stayKinds[] = {{"Patient_Data.tbPatient", "Billing.tbBillDailyBill", false},
                 {"Patient_Data.tbOutPatient", "Billing.tbBillOPDailyOut", true}};

using Amounts = std::array<double, 4>; // room and board, drugs, X-ray/lab/others, O.R.

Amounts read(const db::Recordset &r, const char *const (&columns)[4])
{
    Amounts a{};
    for (int i = 0; i < 4; ++i)
        a[i] = db::toDouble(r.Fields(t(columns[i])));
    return a;
}

double total(const Amounts &a)
{
    return a[0] + a[1] + a[2] + a[3];
}

// A stay without bill lines gets the bill its claim stands on: per category the largest of the
// claim's actual charges, its hospital and patient claim together, and its saved shares together;
// a stay without a claim a plain bill of room and board, drugs and laboratory.
void bills(db::Connection &cn)
{
    const char *const items[4][2] = {{"RB01", "RB"}, {"PH01", "PH"}, {"LB01", "LB"}, {"OR01", "OR"}};
    for (const auto &k : stayKinds) {
        const db::Recordset stays =
            cn.Open(t("SELECT s.IDNum, s.AdmDate, s.DcrDate FROM %1 s WHERE NOT EXISTS (SELECT 1 FROM %2 b "
                      "JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID WHERE b.IDNum = s.IDNum "
                      "AND r.LGRP IN ('1', '2', '3', '4')) ORDER BY s.IDNum")
                        .arg(t(k.stays), t(k.bill)));
        for (db::Recordset s = stays; !s.Eof(); s.MoveNext()) {
            const QString idNum = s.text(t("IDNum"));
            const QDateTime admitted = db::toDateTime(s.Fields(t("AdmDate")));
            Amounts bill{};
            const db::Recordset claim = cn.Open(t("SELECT * FROM Solvanta.tbMedClaim WHERE IDNum = ?"), {idNum});
            if (!claim.Eof()) {
                const Amounts actual = read(claim, {"ActualRoomBoard", "ActualDrug", "ActualOthers", "ActualOR"});
                const Amounts hospital =
                    read(claim, {"HospitalRoomBoard", "HospitalDrug", "HospitalOthers", "HospitalOR"});
                const Amounts patient = read(claim, {"PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"});
                for (int i = 0; i < 4; ++i)
                    bill[i] = qMax(actual[i], hospital[i] + patient[i]);
            }
            const db::Recordset saved = cn.Open(t("SELECT * FROM Solvanta.tbMedActual WHERE IDNum = ?"), {idNum});
            if (!saved.Eof()) {
                const Amounts insurer = read(saved, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"});
                const Amounts patient = read(saved, {"PatientRoomBoard", "PatientDrug", "PatientOthers", "PatientOR"});
                for (int i = 0; i < 4; ++i)
                    bill[i] = qMax(bill[i], insurer[i] + patient[i]);
            }
            if (total(bill) <= 0) {
                const QDateTime discharged = db::toDateTime(s.Fields(t("DcrDate")));
                const qint64 days = discharged.isValid() && admitted.isValid()
                                        ? qMax<qint64>(1, admitted.date().daysTo(discharged.date()))
                                        : 1;
                bill = k.visit ? Amounts{0, 850.00, 420.00, 0} : Amounts{1200.00 * double(days), 1850.50, 650.00, 0};
            }
            int line = 0;
            for (int i = 0; i < 4; ++i)
                if (bill[i] > 0)
                    cn.Execute(t("INSERT INTO %1 (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                                 "VALUES (?, ?, ?, ?, ?, ?)")
                                   .arg(t(k.bill)),
                               {QStringLiteral("BL-%1-%2").arg(idNum.right(5)).arg(++line), idNum, t(items[i][0]),
                                t(items[i][1]), admitted, bill[i]});
        }
    }
}

// Billing posts the hospital's claim on the insurer ("SS") for the insurer share of every saved
// computation of an admission or a visit; a computation saved without its shares keeps those of
// its claim record.
void hospitalClaims(db::Connection &cn)
{
    cn.Execute(
        t("UPDATE Solvanta.tbMedActual SET "
          "MedRoomBoard = (SELECT c.HospitalRoomBoard FROM Solvanta.tbMedClaim c WHERE c.IDNum = tbMedActual.IDNum), "
          "MedDrug = (SELECT c.HospitalDrug FROM Solvanta.tbMedClaim c WHERE c.IDNum = tbMedActual.IDNum), "
          "MedOthers = (SELECT c.HospitalOthers FROM Solvanta.tbMedClaim c WHERE c.IDNum = tbMedActual.IDNum), "
          "MedOR = (SELECT c.HospitalOR FROM Solvanta.tbMedClaim c WHERE c.IDNum = tbMedActual.IDNum) "
          "WHERE COALESCE(MedRoomBoard, 0) + COALESCE(MedDrug, 0) + COALESCE(MedOthers, 0) + "
          "COALESCE(MedOR, 0) = 0 AND EXISTS (SELECT 1 FROM Solvanta.tbMedClaim c WHERE c.IDNum = "
          "tbMedActual.IDNum AND COALESCE(c.HospitalRoomBoard, 0) + COALESCE(c.HospitalDrug, 0) + "
          "COALESCE(c.HospitalOthers, 0) + COALESCE(c.HospitalOR, 0) > 0)"));
    for (const auto &k : stayKinds) {
        const db::Recordset computed = cn.Open(
            t("SELECT a.IDNum, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR, s.DcrDate, s.AdmDate "
              "FROM Solvanta.tbMedActual a JOIN %1 s ON s.IDNum = a.IDNum "
              "WHERE NOT EXISTS (SELECT 1 FROM %2 b WHERE b.IDNum = a.IDNum AND b.RevenueID = 'SS') ORDER BY a.IDNum")
                .arg(t(k.stays), t(k.bill)));
        for (db::Recordset r = computed; !r.Eof(); r.MoveNext()) {
            const double share = total(read(r, {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"}));
            if (share <= 0)
                continue;
            QDateTime posted = db::toDateTime(r.Fields(t("DcrDate")));
            if (!posted.isValid())
                posted = db::toDateTime(r.Fields(t("AdmDate")));
            const QString idNum = r.text(t("IDNum"));
            cn.Execute(t("INSERT INTO %1 (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                         "VALUES (?, ?, 'SS01', 'SS', ?, ?)")
                           .arg(t(k.bill)),
                       {QStringLiteral("SS-") + idNum.right(5), idNum, posted, share});
        }
    }
}

// A filed or transmitted claim carries the diagnosis medical records wrote for the stay and the
// doctor who attended it.
void filedClaims(db::Connection &cn)
{
    const db::Recordset withoutDiagnosis =
        cn.Open(t("SELECT p.IDNum, p.AdmittingDiagnosis, h.FinalDiagnosis, o.Findings, o.DiagnosisID1 "
                  "FROM Solvanta.tbMedPatient p "
                  "LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = p.IDNum "
                  "LEFT JOIN Patient_Data.tbOutPatientHistory o ON o.IDNum = p.IDNum "
                  "WHERE (p.isFiled = 1 OR p.TagTransmittal = 1) "
                  "AND NOT EXISTS (SELECT 1 FROM Solvanta.tbMedDiagnosis d WHERE d.IDNum = p.IDNum)"));
    for (db::Recordset r = withoutDiagnosis; !r.Eof(); r.MoveNext()) {
        QString text = r.text(t("FinalDiagnosis")).trimmed();
        QString code;
        const int open = text.indexOf(QLatin1Char('('));
        if (open > 0 && text.endsWith(QLatin1Char(')'))) {
            code = text.mid(open + 1, text.size() - open - 2).trimmed();
            text = text.left(open).trimmed();
        }
        if (text.isEmpty()) {
            text = r.text(t("Findings")).trimmed();
            code = r.text(t("DiagnosisID1")).trimmed();
        }
        if (text.isEmpty())
            text = r.text(t("AdmittingDiagnosis")).trimmed();
        if (text.isEmpty()) {
            text = t("ACUTE GASTROENTERITIS");
            code = t("A09");
        }
        cn.Execute(t("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES (?, 1, ?, ?)"),
                   {r.text(t("IDNum")), text, code});
    }
    const db::Recordset withoutDoctor =
        cn.Open(t("SELECT p.IDNum, p.DcrDate, s.AttendingDr1 FROM Solvanta.tbMedPatient p "
                  "LEFT JOIN Patient_Data.tbPatient s ON s.IDNum = p.IDNum "
                  "WHERE (p.isFiled = 1 OR p.TagTransmittal = 1) "
                  "AND NOT EXISTS (SELECT 1 FROM Solvanta.tbMedClaimDoctors d WHERE d.IDNum = p.IDNum)"));
    for (db::Recordset r = withoutDoctor; !r.Eof(); r.MoveNext()) {
        const QString idNum = r.text(t("IDNum"));
        QString doctor = r.text(t("AttendingDr1")).trimmed();
        double actual = 3000.00, insurer = 1500.00;
        const db::Recordset computed =
            cn.Open(t("SELECT DocCode, ActualPF, SolvantaPF FROM Solvanta.tbMedDoctors WHERE IDNum = ? "
                      "ORDER BY DocType, DocCode"),
                    {idNum});
        if (!computed.Eof() && db::toDouble(computed.Fields(t("ActualPF"))) > 0) {
            doctor = computed.text(t("DocCode")).trimmed();
            actual = db::toDouble(computed.Fields(t("ActualPF")));
            insurer = db::toDouble(computed.Fields(t("SolvantaPF")));
        }
        if (doctor.isEmpty())
            doctor = t("D001");
        cn.Execute(t("INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, Services, "
                     "DatePerformed, ActualPF, SolvantaPF, PatientPF) "
                     "SELECT ?, 'P', 1, ?, d.LastName || ', ' || d.FirstName || ' ' || d.MiddleName, 'DAILY VISIT', ?, "
                     "?, ?, ? FROM Build_File.tbcoDoctor d WHERE d.DoctorID = ?"),
                   {idNum, doctor, db::toDate(r.Fields(t("DcrDate"))), actual, insurer, actual - insurer, doctor});
    }
    // The doctors' accreditation and tax numbers, as the entry screens copy them from the doctor master.
    cn.Execute(t("UPDATE Solvanta.tbMedClaimDoctors SET "
                 "DoctorText2 = (SELECT d.PHICNumber FROM Build_File.tbcoDoctor d WHERE d.DoctorID = "
                 "tbMedClaimDoctors.DocCode), "
                 "DoctorText1 = (SELECT d.TinNumber FROM Build_File.tbcoDoctor d WHERE d.DoctorID = "
                 "tbMedClaimDoctors.DocCode) WHERE DoctorText1 IS NULL AND DoctorText2 IS NULL"));
}

// An expired patient's claim records the disposition "Expired", as the entry screens save it.
void dispositions(db::Connection &cn)
{
    if (!cn.procedures() || !cn.procedures()->contains(t("Medic_SaveConfinementInfo")))
        return;
    const QStringList expired = [&] {
        QStringList out;
        for (db::Recordset r = cn.Open(t("SELECT p.IDNum FROM Solvanta.tbMedPatient p WHERE p.PatientCondition = 'E' "
                                         "AND NOT EXISTS (SELECT 1 FROM Solvanta.tbMedConfinementInfo c "
                                         "WHERE c.IDNum = p.IDNum) ORDER BY p.IDNum"));
             !r.Eof(); r.MoveNext())
            out << r.text(t("IDNum"));
        return out;
    }();
    for (const QString &idNum : expired) {
        // not referred, disposition "E", accommodation; no special procedures, packages or newborn care
        QVariantList details{idNum, t("0"), QString(), QString(), QString(), t("E"), t("P")};
        for (int i = 0; i < 8; ++i)
            details << t("0");
        for (int i = 0; i < 8; ++i)
            details << QString();
        details << QString();
        for (int i = 0; i < 9; ++i)
            details << t("01/01/1900");
        for (int i = 0; i < 9; ++i)
            details << t("0");
        details << QString() << QString() << QString();
        cn.Call(t("Medic_SaveConfinementInfo"), details);
    }
}

} // namespace records_demo

// Settles what every confinement of the demonstration set needs from the hospital's other sections.
void fillRecords(db::Connection &cn)
{
    using namespace records_demo;
    db::Transaction tx(cn);
    birthDates(cn);
    ages(cn);
    memberBirthDates(cn);
    memberFile(cn);
    bills(cn);
    hospitalClaims(cn);
    filedClaims(cn);
    dispositions(cn);
    tx.commit();
}

} // namespace database::demo
