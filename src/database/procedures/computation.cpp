#include "database/procedures/procedures.h"
#include "database/schema.h"

#include "computation/core/caseRateRules.h"
#include "platform/components/claiminfo.h"

#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/values/format.h"
#include "platform/values/money.h"
#include "platform/values/rounding.h"

// Procedures of the computation screens of every generation and their shared money rules.
namespace database::procs {

namespace computation_procs {

using values::Money;

db::Recordset row(const QStringList &columns, const QVariantList &values)
{
    return db::Recordset(columns, {values});
}

// The stored case of a confinement with its credit memo (number and the four amounts) and operation.
db::Recordset getMemberCaseType(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(
        QStringLiteral("SELECT a.CaseType, cm.CMNumber, a.OperationType, cm.RoomBoard, cm.Drug AS Drugs, cm.Others, "
                       "cm.ORFee AS \"OR\" FROM Solvanta.tbMedActual a "
                       "LEFT JOIN Solvanta.tbMedCM cm ON cm.IDNum = a.IDNum WHERE a.IDNum = ?"),
        QVariantList{a.trimmed(0)});
}

// The case the claim entry stored ("O", "I", "C", "D") in the letters of the case options.
db::Recordset getCaseType(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT CaseType FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                    QVariantList{a.trimmed(0)});
    if (r.Eof())
        return {};
    static const QHash<QString, QString> letters{{QStringLiteral("O"), QStringLiteral("A")},
                                                 {QStringLiteral("I"), QStringLiteral("B")},
                                                 {QStringLiteral("C"), QStringLiteral("C")},
                                                 {QStringLiteral("D"), QStringLiteral("D")}};
    const QString stored = r.text(QStringLiteral("CaseType")).trimmed().toUpper();
    return row({QStringLiteral("CaseType")}, {letters.value(stored, stored)});
}

// The stored doctors' fees of the confinement in the order they were saved.
db::Recordset getDoctorPF(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(
        QStringLiteral("SELECT d.DocCode AS DoctorID, "
                       "COALESCE(dr.LastName, '') || ', ' || COALESCE(dr.FirstName, '') AS DoctorName, "
                       "d.ActualPF AS Amount, d.SolvantaPF AS Solvanta, d.DocType "
                       "FROM Solvanta.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor dr ON dr.DoctorID = d.DocCode "
                       "WHERE d.IDNum = ? ORDER BY d.DoctorsID"),
        QVariantList{a.trimmed(0)});
}

db::Recordset getBillingDateAndSysDate(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT BillingDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                                    QVariantList{a.trimmed(0)});
    if (r.Eof())
        return {};
    return row({QStringLiteral("BillingDate"), QStringLiteral("ServerDate")},
               {r.Fields(QStringLiteral("BillingDate")), cn.serverNow()});
}

// Days from the patient's previous admission to this one; no row when there is none.
db::Recordset getConfinedDaysDiffer(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset cur = cn.Open(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                                      QVariantList{a.trimmed(1)});
    if (cur.Eof())
        return {};
    const QDateTime admitted = db::toDateTime(cur.Fields(QStringLiteral("AdmDate")));
    if (!admitted.isValid()) // no admission date: nothing comes before it
        return {};
    const db::Recordset prev =
        cn.Open(QStringLiteral("SELECT MAX(COALESCE(DcrDate, AdmDate)) AS Last FROM Patient_Data.tbPatient "
                               "WHERE HospNum = ? AND IDNum <> ? AND AdmDate < ?"),
                QVariantList{a.trimmed(0), a.trimmed(1), admitted.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    if (prev.Eof() || prev.isNull(QStringLiteral("Last")))
        return {};
    return row({QStringLiteral("DaysDiffer")},
               {db::toDateTime(prev.Fields(QStringLiteral("Last"))).date().daysTo(admitted.date())});
}

// The benefits the patient (hospital number) used in earlier confinements with a stored computation:
// those admitted before this one, in its year or within 90 days before it, latest first. Columns:
// IDNum, Confinement ("MM/dd/yyyy - MM/dd/yyyy"), Room, Drugs, Others, OR (the insurer's amounts)
// and Days (admission to discharge).
db::Recordset getBenefitsList(db::Connection &cn, const db::ProcArgs &a)
{
    const QStringList columns{QStringLiteral("IDNum"), QStringLiteral("Confinement"), QStringLiteral("Room"),
                              QStringLiteral("Drugs"), QStringLiteral("Others"),      QStringLiteral("OR"),
                              QStringLiteral("Days")};
    const QString hospNum = a.trimmed(0);
    const QString idNum = a.trimmed(1);
    const db::Recordset cur =
        cn.Open(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"), QVariantList{idNum});
    if (hospNum.isEmpty() || cur.Eof())
        return db::Recordset(columns, {});
    const QDate admitted = db::toDateTime(cur.Fields(QStringLiteral("AdmDate"))).date();
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT p.IDNum AS IDNum, p.AdmDate AS AdmDate, p.DcrDate AS DcrDate, a.MedRoomBoard AS Room,
               a.MedDrug AS Drugs, a.MedOthers AS Others, a.MedOR AS ORFee
          FROM Patient_Data.tbPatient p
          JOIN Solvanta.tbMedActual a ON a.IDNum = p.IDNum
         WHERE p.HospNum = ? AND p.IDNum <> ?
         ORDER BY p.AdmDate DESC, p.IDNum)"),
                                    QVariantList{hospNum, idNum});
    const auto date = [](const QDateTime &d) {
        return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    };
    const auto amount = [](const QVariant &v) {
        return QVariant(values::formatMask(Money::fromVariant(v), QStringLiteral("#,##0.00")));
    };
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QDateTime adm = db::toDateTime(r.value(i, QStringLiteral("AdmDate")));
        const QDateTime dcr = db::toDateTime(r.value(i, QStringLiteral("DcrDate")));
        if (!adm.isValid() || adm.date() >= admitted)
            continue;
        if (adm.date().year() != admitted.year() && adm.date().daysTo(admitted) > 90)
            continue;
        rows.push_back({r.value(i, QStringLiteral("IDNum")), date(adm) + QStringLiteral(" - ") + date(dcr),
                        amount(r.value(i, QStringLiteral("Room"))), amount(r.value(i, QStringLiteral("Drugs"))),
                        amount(r.value(i, QStringLiteral("Others"))), amount(r.value(i, QStringLiteral("ORFee"))),
                        dcr.isValid() ? QVariant(adm.date().daysTo(dcr.date())) : QVariant(0)});
    }
    return db::Recordset(columns, std::move(rows));
}

// "ID~n" of a case-rate slot.
struct Slot
{
    QString id;
    int repetitions = 0;
};

Slot slotOf(const QString &text)
{
    const int tilde = text.indexOf(QLatin1Char('~'));
    if (tilde < 0)
        return {text.trimmed(), 1};
    return {text.left(tilde).trimmed(), text.mid(tilde + 1).trimmed().toInt()};
}

// The four category amounts, the package amount and PF of a first and a second case rate together.
// A first case rate gives its package's amounts, a second its hospital part in the package's
// proportions; each times its repetitions (below 1 counts once); "1" adds nothing.
db::Recordset caseRateComputation(db::Connection &cn, const db::ProcArgs &a)
{
    moneyRules::CaseRateAmounts total;
    for (int k = 0; k < 2; ++k) {
        const Slot s = slotOf(a.text(k));
        if (s.id.isEmpty() || s.id == QLatin1String("1"))
            continue;
        const db::Recordset p =
            cn.Open(QStringLiteral("SELECT * FROM Solvanta.tbMedPackage WHERE PackageID = ?"), QVariantList{s.id});
        if (p.Eof())
            continue;
        const auto money = [&](const char *f) { return Money::fromVariant(p.Fields(QString::fromLatin1(f))); };
        moneyRules::CaseRatePackage pkg;
        pkg.roomAndBoard = money("MedRoomBoard");
        pkg.drugs = money("MedDrugs");
        pkg.others = money("MedOthers");
        pkg.operatingRoom = money("MedOR");
        pkg.amount = money("Amount");
        pkg.pf = money("PF");
        pkg.hciBasisPoints = money("HCIPercentage").centavos;
        pkg.pfBasisPoints = money("PFPercentage").centavos;
        total = total + (k == 0 ? moneyRules::firstCaseRate(pkg, s.repetitions)
                                : moneyRules::secondCaseRate(pkg, s.repetitions));
    }
    return row({QStringLiteral("Amount"), QStringLiteral("PF"), QStringLiteral("MedRoomBoard"),
                QStringLiteral("MedDrugs"), QStringLiteral("MedOthers"), QStringLiteral("MedOR")},
               {total.amount.toVariant(), total.pf.toVariant(), total.categories[1].toVariant(),
                total.categories[2].toVariant(), total.categories[3].toVariant(), total.categories[4].toVariant()});
}

// The claim's procedure code in the relative value scale and its unit.
db::Recordset getAutomaticRUVPoint(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral("SELECT r.Node_Key AS code, r.Unit FROM Solvanta.tbMedPatient p "
                                  "JOIN Solvanta.tbMedRVS r ON r.Node_Key = p.RVS WHERE p.IDNum = ? AND p.RVS <> ''"),
                   QVariantList{a.trimmed(0)});
}

// The amount of a relative value: the units times the hospital's peso conversion factor.
db::Recordset rvuPoints(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset h = cn.Open(QStringLiteral("SELECT PCF FROM Solvanta.tbMedHospital"));
    const Money pcf = h.Eof() ? Money{} : Money::fromVariant(h.Fields(QStringLiteral("PCF")));
    const Money units = Money::fromDouble(a.text(0).trimmed().toDouble());
    return row({QStringLiteral("Amount")},
               {values::scaled(pcf, units.centavos, 100, values::Rounding::HalfAwayFromZero).toVariant()});
}

db::Recordset saveComputedLog(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(
        QStringLiteral(
            "INSERT INTO Solvanta.tbMedComputedLog (IDNum, UserID, Remarks, DateLogged) VALUES (?, ?, ?, {NOW})"),
        QVariantList{a.trimmed(0), a.trimmed(1), a.text(2)});
    return {};
}

// What the patient still owes on the confinement's account, and the account number.
db::Recordset computeAccounts(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset p = cn.Open(QStringLiteral("SELECT AccountNum FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                                    QVariantList{a.trimmed(0)});
    if (p.Eof())
        return {};
    const db::Recordset bill =
        cn.Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Total FROM Billing.tbBillDailyBill WHERE IDNum = ?"),
                QVariantList{a.trimmed(0)});
    const db::Recordset paid =
        cn.Open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Total FROM Billing.tbCashORMaster WHERE IDNum = ?"),
                QVariantList{a.trimmed(0)});
    const Money owed = Money::fromVariant(bill.Fields(QStringLiteral("Total"))) -
                       Money::fromVariant(paid.Fields(QStringLiteral("Total")));
    return row({QStringLiteral("Amount"), QStringLiteral("AccountNum")},
               {owed.toVariant(), p.Fields(QStringLiteral("AccountNum"))});
}

// The in-patient store: (IDNum, HospNum, 4 actual, 4 insurer, 4 patient, employee, RUV, RVS[, late,
// kind]) through the same store as the out-patient save. The form without late submission and kind
// stores claim code 2.
db::Recordset saveActualComputation(db::Connection &cn, const db::ProcArgs &a, bool withFiling)
{
    StoredComputation c;
    c.idNum = a.trimmed(0);
    c.hospitalNumber = a.trimmed(1);
    for (int i = 0; i < 4; ++i) {
        c.actual[size_t(i)] = Money::fromVariant(a.value(2 + i));
        c.hospital[size_t(i)] = Money::fromVariant(a.value(6 + i));
        c.patient[size_t(i)] = Money::fromVariant(a.value(10 + i));
    }
    c.employeeCode = a.trimmed(14);
    c.ruv = a.number(15);
    c.rvsCode = a.trimmed(16);
    c.filingCode = withFiling ? int(a.number(17)) : 2;
    c.patientKind = withFiling ? int(a.number(18)) : 1;
    ClaimActual::Store(cn, c);
    return {};
}

// The earliest screen's forms carry four further amounts (one per category) after the patient amounts,
// which the store does not keep: (IDNum, HospNum, 4 actual, 4 insurer, 4 patient, 4 further, employee,
// late, kind, RUV, RVS) for a hospital claim and (..., 4 further, employee, RUV, RVS) for a patient
// claim. They store into the same row as the other forms.
db::Recordset saveEarliestComputation(db::Connection &cn, const db::ProcArgs &a, bool withFiling)
{
    StoredComputation c;
    c.idNum = a.trimmed(0);
    c.hospitalNumber = a.trimmed(1);
    for (int i = 0; i < 4; ++i) {
        c.actual[size_t(i)] = Money::fromVariant(a.value(2 + i));
        c.hospital[size_t(i)] = Money::fromVariant(a.value(6 + i));
        c.patient[size_t(i)] = Money::fromVariant(a.value(10 + i));
    }
    c.employeeCode = a.trimmed(18);
    const int next = withFiling ? 21 : 19;
    c.ruv = a.number(next);
    c.rvsCode = a.trimmed(next + 1);
    c.filingCode = withFiling ? int(a.number(19)) : 2;
    c.patientKind = withFiling ? int(a.number(20)) : 1;
    ClaimActual::Store(cn, c);
    return {};
}

db::Recordset saveActualComputationDispatch(db::Connection &cn, const db::ProcArgs &a)
{
    if (a.size() == 19)
        return saveActualComputation(cn, a, true);
    if (a.size() == 17)
        return saveActualComputation(cn, a, false);
    if (a.size() == 23)
        return saveEarliestComputation(cn, a, true);
    if (a.size() == 21)
        return saveEarliestComputation(cn, a, false);
    throw db::Error(QStringLiteral("The computation store takes 17, 19, 21 or 23 values, not %1.").arg(a.size()));
}

// The case type of the computation. The claim has one case type: a case chosen is stored on the claim
// record as well, where one exists, so that its entry shows it and saves it back; with none chosen the
// claim record keeps its own.
db::Recordset updateCaseType(db::Connection &cn, const db::ProcArgs &a)
{
    const QVariantList values{a.trimmed(1), a.trimmed(0)};
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET CaseType = ? WHERE IDNum = ?"), values);
    if (!a.trimmed(1).isEmpty())
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET CaseType = ? WHERE IDNum = ?"), values);
    tx.commit();
    return {};
}

// (IDNum, room and board, drugs, others, O.R., CM number, employee): replaces the confinement's memo.
db::Recordset saveCM(db::Connection &cn, const db::ProcArgs &a)
{
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedCM WHERE IDNum = ?"), QVariantList{a.trimmed(0)});
    cn.Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedCM (IdNum, RoomBoard, Drug, Others, ORFee, CMNumber, EmployeeCode, "
                       "DateCreated) VALUES (?, ?, ?, ?, ?, ?, ?, {NOW})"),
        QVariantList{a.trimmed(0), Money::fromDouble(a.number(1)).toVariant(),
                     Money::fromDouble(a.number(2)).toVariant(), Money::fromDouble(a.number(3)).toVariant(),
                     Money::fromDouble(a.number(4)).toVariant(), a.trimmed(5), a.trimmed(6)});
    tx.commit();
    return {};
}

// The tentative Part 3 and 4 of an admission for a user: what the computation grid shows now,
// unsaved. Arguments: admission number, hospital number, the bill, insurer and patient amounts of
// the four categories (room and board, drugs, X-ray/laboratory/others, operating room), the user,
// the case letter, the RVS code and its unit value. It replaces the user's earlier row of the
// admission; other users' rows stay.
db::Recordset insertDumpActual(db::Connection &cn, const db::ProcArgs &a)
{
    if (a.size() < 18)
        throw db::Error(QStringLiteral("The tentative computation needs 18 values, %1 were given.").arg(a.size()));
    const QString id = a.trimmed(0);
    const QString user = a.trimmed(14);
    if (id.isEmpty() || user.isEmpty())
        throw db::Error(QStringLiteral("The tentative computation needs the admission number and the user."));
    QVariantList values{id, a.trimmed(1)};
    for (int i = 2; i < 14; ++i)
        values << Money::fromDouble(a.number(i)).toVariant();
    values << user << a.trimmed(15) << a.text(16) << Money::fromDouble(a.number(17)).toVariant();
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"),
               QVariantList{id, user});
    cn.Execute(QStringLiteral(R"(
        INSERT INTO Solvanta.Medic_DumpActual
               (IDNum, HospNum, ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug,
                MedOthers, MedOR, PatientRoomBoard, PatientDrug, PatientOthers, PatientOR, UserID, CaseType, RVS,
                RUV)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))"),
               values);
    tx.commit();
    return {};
}

// The membership type of the computation; kept beside the claim record so that a claim without one
// still answers it.
db::Recordset updateMemberType(db::Connection &cn, const db::ProcArgs &a)
{
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberType = ? WHERE IDNum = ?"),
               QVariantList{a.trimmed(1), a.trimmed(0)});
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedComputedMemberType WHERE IDNum = ?"),
               QVariantList{a.trimmed(0)});
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedComputedMemberType (IDNum, MemberType) VALUES (?, ?)"),
               QVariantList{a.trimmed(0), a.trimmed(1)});
    tx.commit();
    return {};
}

// One statement-of-account line per benefit category: the stored insurer amounts.
db::Recordset savePHICSOA(db::Connection &cn, const db::ProcArgs &a)
{
    const QString id = a.trimmed(0);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedSOA WHERE IDNum = ?"), QVariantList{id});
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT ActualRoomBoard, ActualDrug, ActualOthers, ActualOR, MedRoomBoard, MedDrug, "
                               "MedOthers, MedOR FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                QVariantList{id});
    if (!r.Eof()) {
        const char *names[][3] = {{"1", "ActualRoomBoard", "MedRoomBoard"},
                                  {"2", "ActualDrug", "MedDrug"},
                                  {"3", "ActualOthers", "MedOthers"},
                                  {"4", "ActualOR", "MedOR"}};
        const char *captions[] = {"Room and Board", "Drugs and Medicines", "X-ray, Laboratory and Others",
                                  "Operating Room"};
        for (int i = 0; i < 4; ++i)
            cn.Execute(
                QStringLiteral(
                    "INSERT INTO Solvanta.tbMedSOA (IDNum, UserID, RevenueID, Code, Description, Amount, PhicAmount) "
                    "VALUES (?, ?, '', ?, ?, ?, ?)"),
                QVariantList{id, a.trimmed(1), QString::fromLatin1(names[i][0]), QString::fromLatin1(captions[i]),
                             Money::fromVariant(r.Fields(QString::fromLatin1(names[i][1]))).toVariant(),
                             Money::fromVariant(r.Fields(QString::fromLatin1(names[i][2]))).toVariant()});
    }
    tx.commit();
    return {};
}

// Builds the confinement's compensable rows from a user's slashing work rows: every slashed item not
// yet present (isCompensable 1 marks an item the insurer does not pay).
void compensableFromWorkRows(db::Connection &cn, const QString &idNum, const QString &userId)
{
    QString sql = QStringLiteral(
        "INSERT INTO Solvanta.Medic_Compensable (IDNum, RevenueID, Code, Description, Quantity, Amount, "
        "isCompensable, isDistribute, PHICAmount) "
        "SELECT d.IDNum, d.RevenueID, d.Code, d.Description, d.Quantity, d.Amount, d.isCompensable, 0, 0 "
        "FROM Solvanta.Medic_DumpCompensable d WHERE d.IDNum = ? AND d.isCompensable = 1 "
        "AND NOT EXISTS (SELECT 1 FROM Solvanta.Medic_Compensable c WHERE c.IDNum = d.IDNum "
        "AND c.Code = d.Code AND c.RevenueID = d.RevenueID)");
    QVariantList args{idNum};
    if (!userId.isEmpty()) {
        sql += QStringLiteral(" AND d.UserID = ?");
        args << userId;
    }
    cn.Execute(sql, args);
}

db::Recordset autoComputeNonCompensable(db::Connection &cn, const db::ProcArgs &a)
{
    db::Transaction tx(cn);
    compensableFromWorkRows(cn, a.trimmed(0), a.trimmed(1));
    tx.commit();
    return {};
}

// Without an employee code: the work rows of the user who saved the computation.
db::Recordset autoComputeNonCompensableNew(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT UserID FROM Solvanta.tbMedActual WHERE IDNum = ?"), QVariantList{a.trimmed(0)});
    db::Transaction tx(cn);
    compensableFromWorkRows(cn, a.trimmed(0), r.Eof() ? QString() : r.text(QStringLiteral("UserID")).trimmed());
    tx.commit();
    return {};
}

db::Recordset reSlashing(db::Connection &cn, const db::ProcArgs &a)
{
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
               QVariantList{a.trimmed(0)});
    compensableFromWorkRows(cn, a.trimmed(0), QString());
    tx.commit();
    return {};
}

// (confinement[, row keys joined by "|"]): removes the rows named, of the confinement's doctors' fee
// rows, that hold no payment (doctorFeeRowHoldsPayment, the claim record's rule). A computation's save names, after its
// last doctor line, the rows no line took (KWV's clearing every doctor's, elsewhere the grid's doctors'),
// so a row a line takes keeps its order, and a paid row its payment. Called with the confinement alone,
// where KWV's screens call it before the lines, it removes nothing.
db::Recordset deleteDoctor(db::Connection &cn, const db::ProcArgs &a)
{
    QVariantList values{a.trimmed(0)};
    QStringList marks;
    for (const QString &key : a.text(1).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        values << key.trimmed().toLongLong();
        marks << QStringLiteral("?");
    }
    if (marks.isEmpty())
        return {};
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DoctorsID IN (%1) AND NOT (%2)")
                   .arg(marks.join(QStringLiteral(", ")), doctorFeeRowHoldsPayment()),
               values);
    return {};
}

// (IDNum, code, actual, insurer, role, employee[, row key]): the fees, role and user of one doctor's
// fee row of the confinement; the payment columns and the order stay as stored. A computation's save
// sends the key of the row it matched the line to (saveRules::planDoctorRows), empty when it matched
// none: the row is added, as it is when the key's row is gone. Without a key the doctor's earliest row
// of the role is written, else his earliest row, else a row is added.
db::Recordset saveDoctorPF(db::Connection &cn, const db::ProcArgs &a)
{
    const QString id = a.trimmed(0), code = a.trimmed(1), role = a.trimmed(4);
    const QVariant actual = Money::fromDouble(a.text(2).remove(QLatin1Char(',')).toDouble()).toVariant();
    const QVariant insurer = Money::fromDouble(a.text(3).remove(QLatin1Char(',')).toDouble()).toVariant();

    db::Transaction tx(cn);
    QVariant key;
    if (a.size() > 6) {
        if (!a.trimmed(6).isEmpty())
            key = a.trimmed(6).toLongLong();
    } else {
        const db::Recordset rows = cn.Open(QStringLiteral("SELECT DoctorsID FROM Solvanta.tbMedDoctors WHERE IDNum = ? "
                                                          "AND DocCode = ? ORDER BY CASE WHEN COALESCE(DocType, '') = "
                                                          "? THEN 0 ELSE 1 END, DoctorsID"),
                                           QVariantList{id, code, role});
        if (!rows.Eof())
            key = rows.value(0, 0);
    }
    if (key.isNull() ||
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET ActualPF = ?, SolvantaPF = ?, DocType = ?, "
                                  "UserID = ? WHERE IDNum = ? AND DoctorsID = ?"),
                   QVariantList{actual, insurer, role, a.trimmed(5), id, key}) == 0)
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, ActualPF, SolvantaPF, DocType, UserID) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            QVariantList{id, code, actual, insurer, role, a.trimmed(5)});
    tx.commit();
    return {};
}

db::Recordset saveActualDoctorPF(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(
        QStringLiteral("INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) VALUES (?, ?, ?, ?)"),
        QVariantList{a.trimmed(0), a.trimmed(1),
                     Money::fromDouble(a.text(2).remove(QLatin1Char(',')).toDouble()).toVariant(), a.trimmed(5)});
    return {};
}

} // namespace computation_procs

void registerComputation(db::ProcedureRegistry &r)
{
    using namespace computation_procs;
    r.add(QStringLiteral("Medic_GetMemberCaseType"), getMemberCaseType);
    r.add(QStringLiteral("Medic_GetCaseType"), getCaseType);
    r.add(QStringLiteral("Medic_GetDoctorPF"), getDoctorPF);
    r.add(QStringLiteral("Medic_GetBillingDateAndSysDate"), getBillingDateAndSysDate);
    r.add(QStringLiteral("Medic_GetConfinedDaysDiffer"), getConfinedDaysDiffer);
    r.add(QStringLiteral("Medic_GetBenefitsList"), getBenefitsList);
    r.add(QStringLiteral("Medic_CaseRateComputation"), caseRateComputation);
    r.add(QStringLiteral("Medic_GetAutomaticRUVPoint"), getAutomaticRUVPoint);
    // kept apart: the label's amount and the fee allocation's amount may take different factors
    r.add(QStringLiteral("Medic_GetRVUPts"), rvuPoints);
    r.add(QStringLiteral("Medic_GetNewRVUPts"), rvuPoints);
    r.add(QStringLiteral("Medic_SaveComputedLog"), saveComputedLog);
    r.add(QStringLiteral("Medic_ComputeAccounts"), computeAccounts);
    r.add(QStringLiteral("Medic_SaveActualComputation_New"), saveActualComputationDispatch);
    r.add(QStringLiteral("Medic_SaveActualComputationNew"), saveActualComputationDispatch);
    r.add(QStringLiteral("Medic_UpdateCaseType"), updateCaseType);
    r.add(QStringLiteral("Medic_SaveCM"), saveCM);
    r.add(QStringLiteral("Medic_InsertDumpActual"), insertDumpActual);
    r.add(QStringLiteral("Medic_UpdateMemberType"), updateMemberType);
    r.add(QStringLiteral("Medic_SavePHICSOA"), savePHICSOA);
    r.add(QStringLiteral("Medic_AutoComputeNonCompensable"), autoComputeNonCompensable);
    r.add(QStringLiteral("Medic_AutoComputeNonCompensableNew"), autoComputeNonCompensableNew);
    r.add(QStringLiteral("Medic_ReSlashing"), reSlashing);
    r.add(QStringLiteral("Medic_DeleteDoctor"), deleteDoctor);
    r.add(QStringLiteral("Medic_SaveDoctorPF"), saveDoctorPF);
    r.add(QStringLiteral("Medic_SaveActualDoctorPF"), saveActualDoctorPF);
}

} // namespace database::procs
