#include "database/procedures/procedures.h"

#include "platform/values/money.h"
#include "platform/values/rounding.h"

#include <algorithm>
#include <vector>

#include <QDate>
#include <QDateTime>

// The procedures the report viewers run before opening a report.
namespace database::procs {

namespace reports_procs {

// The confinement number, account number and the two date-times of an admission (digits)
// or an out-patient visit (ending in "B"), for the Part III/IV reports of some clients.
db::Recordset addInfoPart34(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    const bool visit = idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
    const QString sql = visit ? QStringLiteral("SELECT IDNum AS Confinement, AccountNum AS AccountNumber, AdmDate, "
                                               "DcrDate AS DCRDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?")
                              : QStringLiteral("SELECT IDNum AS Confinement, AccountNum AS AccountNumber, AdmDate, "
                                               "DcrDate AS DCRDate FROM Patient_Data.tbPatient WHERE IDNum = ?");
    return cn.Open(sql, QVariantList{idNum});
}

bool isVisit(const QString &idNum)
{
    return idNum.endsWith(QLatin1Char('B'), Qt::CaseInsensitive);
}

QString dateText(const QVariant &v, const char *format)
{
    if (db::Recordset::isNullValue(v))
        return {};
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() ? dt.toString(QLatin1String(format)) : QString();
}

// The patient and stay of a confinement for a statement of account: the admission (digits)
// or the visit ("B"), its patient, company account and attending doctor.
db::Recordset stay(db::Connection &cn, const QString &idNum)
{
    const QString table =
        isVisit(idNum) ? QStringLiteral("Patient_Data.tbOutPatient") : QStringLiteral("Patient_Data.tbPatient");
    const QString room = isVisit(idNum) ? QStringLiteral("'OPD'") : QStringLiteral("a.RoomID");
    const QString doctor = isVisit(idNum) ? QStringLiteral("NULL") : QStringLiteral("a.AttendingDr1");
    return cn.Open(QStringLiteral("SELECT a.IDNum, a.AccountNum, a.HospNum, a.AdmDate, a.DcrDate, %1 AS RoomID, "
                                  "m.LastName, m.FirstName, m.MiddleName, m.HouseStreet, m.Barangay, m.BirthDate, "
                                  "c.Company, d.LastName AS DocLast, d.FirstName AS DocFirst "
                                  "FROM %2 a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                                  "LEFT JOIN Patient_Data.tbCompany c ON c.AccountNum = a.AccountNum "
                                  "LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = %3 "
                                  "WHERE a.IDNum = ?")
                       .arg(room, table, doctor),
                   QVariantList{idNum});
}

QString nameOf(const db::Recordset &r)
{
    QString name = r.text(QStringLiteral("LastName")).trimmed();
    const QString rest = (r.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ') +
                          r.text(QStringLiteral("MiddleName")).trimmed())
                             .trimmed();
    if (!rest.isEmpty())
        name += QStringLiteral(", ") + rest;
    return name;
}

QString addressOf(const db::Recordset &r)
{
    QStringList parts{r.text(QStringLiteral("HouseStreet")).trimmed(), r.text(QStringLiteral("Barangay")).trimmed()};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

// Medic_GetPatientInfoForSOA: the information row of the complete statement (14 columns).
db::Recordset patientInfoForSOA(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = stay(cn, a.trimmed(0));
    QStringList columns({QStringLiteral("AccountNum"), QStringLiteral("HospAdd"), QStringLiteral("PatientName"),
                         QStringLiteral("Address"), QStringLiteral("Company"), QStringLiteral("HospNum"),
                         QStringLiteral("AdmDate"), QStringLiteral("DCRDate"), QStringLiteral("Room"),
                         QStringLiteral("RoomRate"), QStringLiteral("AdmTIME"), QStringLiteral("DcrTIME"),
                         QStringLiteral("BillingDate"), QStringLiteral("BillingTime")});
    if (r.Eof())
        return db::Recordset(columns, {});
    const db::Recordset hospital = cn.Open(QStringLiteral("SELECT Address1 FROM Patient_Data.tbHospitalInfo"));
    const QDateTime now = QDateTime::currentDateTime();
    const QVariant adm = r.Fields(QStringLiteral("AdmDate")), dcr = r.Fields(QStringLiteral("DcrDate"));
    return db::Recordset(
        columns,
        {{r.text(QStringLiteral("AccountNum")), hospital.Eof() ? QString() : hospital.text(QStringLiteral("Address1")),
          nameOf(r), addressOf(r), r.text(QStringLiteral("Company")), r.text(QStringLiteral("HospNum")),
          dateText(adm, "MM/dd/yyyy"), dateText(dcr, "MM/dd/yyyy"), r.text(QStringLiteral("RoomID")), QString(),
          dateText(adm, "hh:mm AP"), dateText(dcr, "hh:mm AP"), now.toString(QStringLiteral("MM/dd/yyyy")),
          now.toString(QStringLiteral("hh:mm AP"))}});
}

// sp_adm_loadoutpatient_phic: the information row of the summarized statement (15 columns).
db::Recordset loadOutPatientPhic(db::Connection &cn, const db::ProcArgs &a)
{
    const db::Recordset r = stay(cn, a.trimmed(0));
    QStringList columns({QStringLiteral("AccountNum"), QStringLiteral("Age"), QStringLiteral("PatientName"),
                         QStringLiteral("Address"), QStringLiteral("Company"), QStringLiteral("HospNum"),
                         QStringLiteral("AdmDate"), QStringLiteral("DCRDate"), QStringLiteral("RoomID"),
                         QStringLiteral("RoomRate"), QStringLiteral("AdmTIME"), QStringLiteral("DcrTIME"),
                         QStringLiteral("Remarks"), QStringLiteral("Doctor"), QStringLiteral("creditlimit")});
    if (r.Eof())
        return db::Recordset(columns, {});
    const QVariant adm = r.Fields(QStringLiteral("AdmDate")), dcr = r.Fields(QStringLiteral("DcrDate"));
    QString age;
    const QDate born = db::toDateTime(r.Fields(QStringLiteral("BirthDate"))).date();
    const QDate admitted = db::toDateTime(adm).date();
    if (born.isValid() && admitted.isValid()) {
        int years = admitted.year() - born.year();
        if (QDate(admitted.year(), born.month(), born.day() > 28 ? 28 : born.day()) > admitted)
            --years;
        age = QString::number(years);
    }
    QString doctor;
    if (!r.text(QStringLiteral("DocLast")).isEmpty())
        doctor = QStringLiteral("DR. ") + r.text(QStringLiteral("DocFirst")) + QLatin1Char(' ') +
                 r.text(QStringLiteral("DocLast"));
    return db::Recordset(
        columns, {{r.text(QStringLiteral("AccountNum")), age, nameOf(r), addressOf(r),
                   r.text(QStringLiteral("Company")), r.text(QStringLiteral("HospNum")), dateText(adm, "MM/dd/yyyy"),
                   dateText(dcr, "MM/dd/yyyy"), r.text(QStringLiteral("RoomID")), QString(), dateText(adm, "hh:mm AP"),
                   dateText(dcr, "hh:mm AP"), QString(), doctor, QString()}});
}

QString billTable(const QString &idNum)
{
    return isVisit(idNum) ? QStringLiteral("Billing.tbBillOPDailyOut") : QStringLiteral("Billing.tbBillDailyBill");
}

// Medic_SaveDiscount / Medic_SaveHMO: the claim's discount lines ("CF", stored as a positive
// amount) and its HMO coverage, kept for its statement lines.
void storeClaimAmount(db::Connection &cn, const QString &idNum, const QString &column, const QVariant &amount)
{
    db::Transaction tx(cn);
    if (cn.Open(QStringLiteral("SELECT IDNum FROM Billing.tbBillSOAClaim WHERE IDNum = ?"), QVariantList{idNum}).Eof())
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbBillSOAClaim (IDNum, Discount, HMO) VALUES (?, 0, 0)"),
                   QVariantList{idNum});
    cn.Execute(QStringLiteral("UPDATE Billing.tbBillSOAClaim SET %1 = ? WHERE IDNum = ?").arg(column),
               QVariantList{amount, idNum});
    tx.commit();
}

QVariant discountOf(db::Connection &cn, const QString &idNum)
{
    return cn
        .Open(QStringLiteral("SELECT COALESCE(-SUM(Amount), 0) AS Total FROM %1 WHERE IDNum = ? AND RevenueID = 'CF'")
                  .arg(billTable(idNum)),
              QVariantList{idNum})
        .Fields(QStringLiteral("Total"));
}

QVariant hmoOf(db::Connection &cn, const QString &idNum)
{
    return cn
        .Open(QStringLiteral("SELECT COALESCE(SUM(HMO), 0) AS Total FROM Billing.tbBillHMOChargesDetailed "
                             "WHERE IDNum = ?"),
              QVariantList{idNum})
        .Fields(QStringLiteral("Total"));
}

// Revenues of the doctors' fees on a bill.
bool isDoctorsFee(const QString &revenue)
{
    return revenue == QLatin1String("FD") || revenue == QLatin1String("MD");
}

// `total` shared over lines in proportion to `weights`, each line's part rounded to the centavo and at
// most its `room`; what the rounding leaves over (a centavo or so) goes on the last line with room for
// it. The total given is at most the sum of the rooms.
std::vector<values::Money> spreadOver(values::Money total, const std::vector<values::Money> &weights,
                                      const std::vector<values::Money> &room)
{
    values::Money weightSum, roomSum;
    for (size_t i = 0; i < weights.size(); ++i) {
        weightSum += weights[i];
        roomSum += room[i];
    }
    total = std::min(total, roomSum);
    std::vector<values::Money> parts(weights.size());
    values::Money left = total;
    for (size_t i = 0; i < weights.size(); ++i) {
        parts[i] = std::min(room[i], values::scaled(total, weights[i].centavos, weightSum.centavos,
                                                    values::Rounding::HalfAwayFromZero));
        left -= parts[i];
    }
    for (size_t i = parts.size(); i-- > 0 && left != values::Money{};) {
        // a positive rest fills the line up to its room; a negative one takes back at most its part
        const values::Money step =
            left > values::Money{} ? std::min(left, room[i] - parts[i]) : std::max(left, -parts[i]);
        parts[i] += step;
        left -= step;
    }
    return parts;
}

// sp_TUGL_LoadSOA: replaces the user's statement lines of the claim with one line per
// revenue of its bill. Each line first takes the insurer's share of the saved computation
// beside its category, at most the line: the others share goes to the hospital revenues other
// than room and board, drugs and O.R., in revenue order; the doctors' line carries the doctors'
// insurer fees. The claim's discount and HMO are then shared over what stays of the lines, in
// proportion, so that no line's excess is below zero and the excesses add up to the charges less
// the discount, the HMO and the insurer's shares. The "SS" line (the hospital's claim on the
// insurer) and the discount lines are not charges.
void loadStatementLines(db::Connection &cn, const QString &idNum, const QString &complete, const QString &user,
                        const QVariant &discount, const QVariant &hmo)
{
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM Billing.tbBillSOALines WHERE UserID = ? AND IDNum = ?"),
               QVariantList{user, idNum});
    const db::Recordset lines =
        cn.Open(QStringLiteral(
                    "SELECT b.RevenueID, MIN(r.ItemName) AS ItemName, SUM(b.Amount) AS Amount FROM %1 b "
                    "LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
                    "WHERE b.IDNum = ? AND b.RevenueID NOT IN ('CF', 'SS') GROUP BY b.RevenueID ORDER BY b.RevenueID")
                    .arg(billTable(idNum)),
                QVariantList{idNum});
    const db::Recordset saved =
        cn.Open(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM tbMedActual WHERE IDNum = ?"),
                QVariantList{idNum});
    const auto share = [&saved](const char *column) {
        return saved.Eof() ? values::Money{} : values::Money::fromVariant(saved.Fields(QLatin1String(column)));
    };
    const values::Money doctors = values::Money::fromVariant(
        cn.Open(QStringLiteral("SELECT COALESCE(SUM(SolvantaPF), 0) AS Total FROM tbMedDoctors WHERE IDNum = ?"),
                QVariantList{idNum})
            .Fields(QStringLiteral("Total")));

    const int count = lines.RecordCount();
    std::vector<values::Money> amounts, phic, open;
    values::Money others = share("MedOthers");
    bool doctorsPlaced = false;
    for (int i = 0; i < count; ++i) {
        const QString revenue = lines.value(i, QStringLiteral("RevenueID")).toString();
        const values::Money amount = values::Money::fromVariant(lines.value(i, QStringLiteral("Amount")));
        values::Money insurer;
        if (revenue == QLatin1String("RB"))
            insurer = share("MedRoomBoard");
        else if (revenue == QLatin1String("PH"))
            insurer = share("MedDrug");
        else if (revenue == QLatin1String("OR"))
            insurer = share("MedOR");
        else if (isDoctorsFee(revenue)) {
            insurer = doctorsPlaced ? values::Money{} : doctors;
            doctorsPlaced = true;
        } else {
            insurer = std::min(others, amount);
            others -= insurer;
        }
        // The insurer never covers more than the line, nor less than nothing.
        insurer = std::clamp(insurer, values::Money{}, std::max(values::Money{}, amount));
        amounts.push_back(amount);
        phic.push_back(insurer);
        open.push_back(std::max(values::Money{}, amount - insurer));
    }
    const std::vector<values::Money> lineDiscount =
        spreadOver(std::max(values::Money{}, values::Money::fromVariant(discount)), open, open);
    std::vector<values::Money> room(open.size());
    for (size_t i = 0; i < open.size(); ++i)
        room[i] = open[i] - lineDiscount[i];
    const std::vector<values::Money> lineHmo =
        spreadOver(std::max(values::Money{}, values::Money::fromVariant(hmo)), open, room);

    for (int i = 0; i < count; ++i) {
        QString description = lines.value(i, QStringLiteral("ItemName")).toString();
        const QString revenue = lines.value(i, QStringLiteral("RevenueID")).toString();
        if (description.isEmpty())
            description = revenue;
        const size_t k = size_t(i);
        cn.Execute(
            QStringLiteral("INSERT INTO Billing.tbBillSOALines (UserID, IDNum, LineNo, RevenueID, Description, "
                           "Amount, Discount, HMO, PHIC, Excess, Complete) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            QVariantList{user, idNum, i + 1, revenue, description, amounts[k].toVariant(), lineDiscount[k].toVariant(),
                         lineHmo[k].toVariant(), phic[k].toVariant(),
                         (amounts[k] - lineDiscount[k] - lineHmo[k] - phic[k]).toVariant(), complete});
    }
    tx.commit();
}

db::Recordset loadSOA(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    loadStatementLines(cn, idNum, a.text(2), a.trimmed(3), discountOf(cn, idNum), hmoOf(cn, idNum));
    return {};
}

// The TWZ variant takes the discount and HMO that Medic_SaveDiscount and Medic_SaveHMO kept.
db::Recordset loadSOASolvanta(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    const db::Recordset kept = cn.Open(
        QStringLiteral("SELECT Discount, HMO FROM Billing.tbBillSOAClaim WHERE IDNum = ?"), QVariantList{idNum});
    loadStatementLines(cn, idNum, a.text(2), a.trimmed(3),
                       kept.Eof() ? QVariant(0) : kept.Fields(QStringLiteral("Discount")),
                       kept.Eof() ? QVariant(0) : kept.Fields(QStringLiteral("HMO")));
    return {};
}

// A period end as the requesters send it ("MM/dd/yyyy"), as bound; Null for empty text (that
// end stays open), with the day offset added. Any other text is refused.
QVariant periodEnd(const QString &text, int addDays)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant(); // bound as Null (a null text would be bound as "")
    const QDate d = QDate::fromString(t, QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        throw db::Error(QStringLiteral("The logbook period \"%1\" is not a date (mm/dd/yyyy).").arg(t));
    return d.addDays(addDays).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// MedicRep_LogBook: replaces the user's logbook rows with the claims discharged in the period
// (the end day counts whole), numbered in order of discharge.
db::Recordset logBook(db::Connection &cn, const db::ProcArgs &a)
{
    const QVariant from = periodEnd(a.text(0), 0), until = periodEnd(a.text(1), 1);
    const QString user = a.trimmed(2);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedRepLogBook WHERE UserID = ?"), QVariantList{user});
    const db::Recordset claims = cn.Open(
        QStringLiteral("SELECT p.IDNum, TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '') || ' ' || "
                       "COALESCE(p.MiddleName, '')) AS PatientName, p.MemberType, p.AdmDate, p.DcrDate, "
                       "COALESCE(NULLIF(h.FinalDiagnosis, ''), p.AdmittingDiagnosis, '') AS Diagnosis, "
                       "(SELECT MIN(d.DocCode) FROM tbMedDoctors d WHERE d.IDNum = p.IDNum) AS Doctor, "
                       "COALESCE(x.MedRoomBoard, 0) + COALESCE(x.MedDrug, 0) + COALESCE(x.MedOthers, 0) + "
                       "COALESCE(x.MedOR, 0) AS ClaimAmount "
                       "FROM tbMedPatient p LEFT JOIN tbMedActual x ON x.IDNum = p.IDNum "
                       "LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = p.IDNum "
                       "WHERE (:f1 IS NULL OR p.DcrDate >= :f2) AND (:u1 IS NULL OR p.DcrDate < :u2) "
                       "ORDER BY p.DcrDate, p.IDNum"),
        db::Params{{QStringLiteral(":f1"), from},
                   {QStringLiteral(":f2"), from},
                   {QStringLiteral(":u1"), until},
                   {QStringLiteral(":u2"), until}});
    int caseNumber = 0;
    for (int i = 0; i < claims.RecordCount(); ++i) {
        const auto v = [&](const char *column) { return claims.value(i, QLatin1String(column)); };
        cn.Execute(
            QStringLiteral("INSERT INTO tbMedRepLogBook (UserID, CaseNumber, IDNum, PatientName, MemberType, "
                           "AdmDate, DcrDate, Diagnosis, Doctor, ClaimAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            QVariantList{user, ++caseNumber, v("IDNum"), v("PatientName"), v("MemberType"), v("AdmDate"), v("DcrDate"),
                         v("Diagnosis"), v("Doctor"), v("ClaimAmount")});
    }
    tx.commit();
    return {};
}

} // namespace reports_procs

void registerReports(db::ProcedureRegistry &r)
{
    using namespace reports_procs;
    r.add(QStringLiteral("MedicRep_AddInfo_Part34"), addInfoPart34);
    r.add(QStringLiteral("Medic_GetPatientInfoForSOA"), patientInfoForSOA);
    r.add(QStringLiteral("sp_adm_loadoutpatient_phic"), loadOutPatientPhic);
    r.add(QStringLiteral("Medic_SaveDiscount"), [](db::Connection &cn, const db::ProcArgs &a) {
        storeClaimAmount(cn, a.trimmed(0), QStringLiteral("Discount"), discountOf(cn, a.trimmed(0)));
        return db::Recordset();
    });
    r.add(QStringLiteral("Medic_SaveHMO"), [](db::Connection &cn, const db::ProcArgs &a) {
        storeClaimAmount(cn, a.trimmed(0), QStringLiteral("HMO"), hmoOf(cn, a.trimmed(0)));
        return db::Recordset();
    });
    r.add(QStringLiteral("sp_TUGL_LoadSOA"), loadSOA);
    r.add(QStringLiteral("sp_TUGL_LoadSOA_Solvanta"), loadSOASolvanta);
    r.add(QStringLiteral("MedicRep_LogBook"), logBook);
}

} // namespace database::procs
