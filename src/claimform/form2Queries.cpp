/*
 * Turns rows of the patient, diagnosis, package, doctor, stock and billing tables into the values
 * the claim form prints. The void readers copy their columns into the shared form2() state and
 * leave it untouched when no row matches, so values from an earlier claim stay until something
 * else overwrites them. The other functions return their answer and write nothing shared. Lookups
 * that go through billOf pick the billing table from the ID itself, and fee totals are added up as
 * values::Money and become double only on return.
 */
#include "claimform/form2Queries.h"

#include "app/clsSessionUser.h"
#include "app/modTemp.h"
#include "claimform/form2Rules.h"
#include "platform/db/connection.h"
#include "platform/values/money.h"

namespace modTemp {

namespace queries_impl {

db::Recordset open(const QString &sql, const db::Params &params)
{
    return app::cn().Open(sql, params);
}

// Binds the ID exactly as given; a caller that wants it trimmed does so before the call.
db::Params id(const QString &idNum)
{
    return {{QStringLiteral(":idNum"), idNum}};
}

// The last character decides: "10234" counts as inpatient, "10234B" does not. An empty ID gives
// false, as does one with a trailing blank.
bool inPatient(const QString &idNum)
{
    return !idNum.isEmpty() && idNum.back().isDigit();
}

// A table name cannot be a bound value, so callers put this one into the SQL with arg(). It is one
// of two constants, so no text from the ID gets into the statement.
QString billOf(const QString &idNum)
{
    return inPatient(idNum) ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
}

// A whole sum prints without decimals.
QString quantityText(const QVariant &sum)
{
    // A sum of 3.0 gives "3" and 2.5 gives "2.5"; a Null sum converts to 0 and gives "0".
    const double n = sum.toDouble();
    return n == std::floor(n) ? QString::number(qint64(n)) : QString::number(n);
}

} // namespace queries_impl

using queries_impl::id;
using queries_impl::open;

void FillForm2Operations(const QString &idNum, const QString &diagnosisNumber, int slot)
{
    // DiagID is cast to text so that it compares with the diagnosis number, which arrives as a
    // string.
    const db::Recordset r =
        open(QStringLiteral(R"(
        SELECT Laterality, RelatedOperation, DateOfOperation, RVSCode FROM tbMedDiagnosis
         WHERE IDNum = :idNum AND CAST(DiagID AS TEXT) = :diagId)"),
             {{QStringLiteral(":idNum"), idNum.trimmed()}, {QStringLiteral(":diagId"), diagnosisNumber}});
    // The slot is the index itself, not slot - 1, so element 0 of operations is never written
    // here.
    if (r.Eof() || slot < 1 || slot > 10)
        return;
    Form2Operation &op = form2().operations[size_t(slot)];
    op.laterality = r.text(QStringLiteral("Laterality"));
    op.relatedOperation = r.text(QStringLiteral("RelatedOperation"));
    op.rvsCode = r.text(QStringLiteral("RVSCode"));
    const QDateTime date = db::toDateTime(r.Fields(QStringLiteral("DateOfOperation")));
    // A stored date that does not convert is printed as its raw text. One that converts follows
    // formDate, which blanks 01/01/1900 and earlier.
    op.dateOfOperation = date.isValid() ? form2::formDate(date) : r.text(QStringLiteral("DateOfOperation"));
}

void GetCaseRateCodes(const QString &idNum)
{
    const db::Recordset r = open(
        QStringLiteral("SELECT FirstICDRVS, SecondICDRVS FROM tbMedPatient WHERE IDNum = :idNum"), id(idNum.trimmed()));
    if (r.Eof())
        return;
    form2().firstCaseRate = r.text(QStringLiteral("FirstICDRVS"));
    form2().secondCaseRate = r.text(QStringLiteral("SecondICDRVS"));
}

void LoadCaseCodes(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT RVS, IllnessCode FROM tbMedPatient WHERE IDNum = :idNum"), id(idNum.trimmed()));
    if (r.Eof())
        return;
    form2().caseRvs = r.text(QStringLiteral("RVS"));
    form2().illnessCode = r.text(QStringLiteral("IllnessCode"));
}

void GetPackageAmounts(const QString &packageId)
{
    // A package with any Status other than 1 counts as not found, and both amounts in form2() then
    // keep their former values.
    const db::Recordset r =
        open(QStringLiteral("SELECT Amount, PF FROM tbMedPackage WHERE Status = 1 AND PackageID = :id"),
             {{QStringLiteral(":id"), packageId.trimmed()}});
    if (r.Eof())
        return;
    form2().packageAmount = values::Money::fromVariant(r.Fields(QStringLiteral("Amount"))).toDouble();
    form2().packageFee = values::Money::fromVariant(r.Fields(QStringLiteral("PF"))).toDouble();
}

QString GetMembershipName(int code)
{
    const db::Recordset r = open(QStringLiteral("SELECT Name AS Membership FROM tbMedType WHERE Code = :code"),
                                 {{QStringLiteral(":code"), code}});
    return r.Eof() ? QString() : r.text(QStringLiteral("Membership"));
}

QString GetAgeInMonths(const QString &birthDate, const QString &referenceDate)
{
    // The clock is read here and passed in, so the rule depends on its arguments alone.
    return form2::ageInMonths(birthDate, referenceDate, QDateTime::currentDateTime());
}

QString GetRoomClass(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Fn_GetRoomClass"), {idNum});
    return r.Eof() ? QString() : r.text(QStringLiteral("RoomClass"));
}

int GetPatientDays(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT PatientDays FROM tbMedPatient WHERE IDNum = :idNum"), id(idNum.trimmed()));
    return r.Eof() ? 0 : int(db::toInt(r.Fields(QStringLiteral("PatientDays"))));
}

QString GetDialysisSessions(const QString &idNum)
{
    // A line with a location takes its revenue code from that location, and one without takes its
    // own RevenueID. The LEFT JOIN is needed for the second kind, which an inner join would drop.
    // Packaged lines, lines with a Status and the four RefNum prefixes are left out.
    const db::Recordset r = open(QStringLiteral(R"(
        SELECT COUNT(*) AS Lines, SUM(COALESCE(s.Quantity, 0)) AS Total
          FROM Inventory.TBINVSTOCKCARD s
          LEFT JOIN Build_File.tbcoRevenueCode c ON c.LocationID = s.LocationID
         WHERE s.IDNUM = :idNum AND s.PackageID IS NULL AND COALESCE(s.Status, '') = ''
           AND SUBSTR(COALESCE(s.RefNum, ''), 1, 2) NOT IN ('OR', 'AS', 'CC', 'AC')
           AND (CASE WHEN COALESCE(s.LocationID, '') = '' THEN s.RevenueID ELSE c.RevenueID END) = 'KS')"),
                                 id(idNum));
    // An aggregate query returns a row even when nothing matches, so the line count tells the
    // cases apart. No lines give "0", lines of 1 and 2 give "(3 session/s)", and lines that cancel
    // out give "(0 session/s)".
    if (r.Eof() || db::toInt(r.Fields(QStringLiteral("Lines"))) == 0)
        return QStringLiteral("0");
    return QStringLiteral("(%1 session/s)").arg(queries_impl::quantityText(r.Fields(QStringLiteral("Total"))));
}

QString GetBloodBags(const QString &idNum)
{
    // Only 'LB' lines whose item is a lab exam of SolvantaType '2' count as bags.
    const db::Recordset r = open(QStringLiteral(R"(
        SELECT COUNT(*) AS Lines, SUM(COALESCE(b.Quantity, 0)) AS Total
          FROM %1 b
         WHERE b.IDNum = :idNum AND b.RevenueID = 'LB'
           AND b.ItemID IN (SELECT LabExamID FROM Build_File.tbCoLabExam WHERE SolvantaType = '2'))")
                                     .arg(queries_impl::billOf(idNum)),
                                 id(idNum));
    if (r.Eof() || db::toInt(r.Fields(QStringLiteral("Lines"))) == 0)
        return QStringLiteral("0");
    return QStringLiteral("(%1 bag/s)").arg(queries_impl::quantityText(r.Fields(QStringLiteral("Total"))));
}

bool HasSpecialRevenue(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT COUNT(*) AS Lines FROM %1 WHERE IDNum = :idNum AND RevenueID IN ('EA', 'EC')")
                 .arg(queries_impl::billOf(idNum)),
             id(idNum));
    return !r.Eof() && db::toInt(r.Fields(QStringLiteral("Lines"))) > 0;
}

QString GetBloodComponentFlag(const QString &idNum)
{
    static const QString items =
        QStringLiteral("('1938', '1939', '1937', '1936', '1935', '228', '229', '230', '234', '235')");
    // Both billing tables are counted whatever the ID looks like, unlike the lookups that use
    // billOf. One arg() call fills both %1 places with the item list, while the ID is bound under
    // two names.
    const db::Recordset r = open(QStringLiteral(R"(
        SELECT (SELECT COUNT(*) FROM Billing.tbBillDailyBill
                 WHERE IDNum = :idNum AND RevenueID = 'LB' AND ItemID IN %1)
             + (SELECT COUNT(*) FROM Billing.tbBillOPDailyOut
                 WHERE IDNum = :idNum2 AND RevenueID = 'LB' AND ItemID IN %1) AS Lines)")
                                     .arg(items),
                                 {{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":idNum2"), idNum}});
    return !r.Eof() && db::toInt(r.Fields(QStringLiteral("Lines"))) > 0 ? QStringLiteral("BLOOD COMPONENT") : QString();
}

double GetActualPFTotal(const QString &idNum)
{
    values::Money total;
    const db::Recordset r =
        open(QStringLiteral("SELECT ActualPF FROM tbMedDoctors WHERE IDNum = :idNum"), id(idNum.trimmed()));
    // The loop walks a copy because r is const and MoveNext changes the recordset. Adding in Money
    // keeps rounding errors of double from building up over many doctors.
    for (db::Recordset rows = r; !rows.Eof(); rows.MoveNext())
        total += values::Money::fromVariant(rows.Fields(QStringLiteral("ActualPF")));
    return total.toDouble();
}

double GetTotalPF(const QString &idNum)
{
    const QString trimmed = idNum.trimmed();
    values::Money total = values::Money::fromDouble(GetActualPFTotal(trimmed));
    const db::Recordset r = open(
        QStringLiteral("SELECT SUM(COALESCE(Amount, 0)) AS Total FROM %1 WHERE IDNum = :idNum AND RevenueID = 'MD'")
            .arg(queries_impl::billOf(idNum)),
        id(trimmed));
    if (!r.Eof())
        total += values::Money::fromVariant(r.Fields(QStringLiteral("Total")));
    return total.toDouble();
}

} // namespace modTemp
