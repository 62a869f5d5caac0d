#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"

#include "platform/values/money.h"

#include <QDate>
#include <QHash>

// Procedures of Claim Form 2 assembly and claim-form printing.
namespace database::procs {

namespace claimform_procs {

// The 44 columns of the confinement details after the key, in the order the case-rate entry
// sends them.
enum class Kind { Flag, Text, Date, Code };
struct Column
{
    const char *name;
    Kind kind;
};
constexpr Column confinementColumns[] = {
    {"isPatientReferred", Kind::Flag},
    {"NameOfReferralHCI", Kind::Text},
    {"ReferralAddress", Kind::Text},
    {"ReferralReason", Kind::Text},
    {"PatientDisposition", Kind::Text},
    {"AccomodationType", Kind::Text},
    {"isHemoProcedure", Kind::Flag},
    {"isPDProcedure", Kind::Flag},
    {"isRLINACProcedure", Kind::Flag},
    {"isRCOBALTProcedure", Kind::Flag},
    {"isBTProcedure", Kind::Flag},
    {"isBrachyProcedure", Kind::Flag},
    {"isChemoProcedure", Kind::Flag},
    {"isSDProcedure", Kind::Flag},
    {"HemoProcedureDates", Kind::Text},
    {"PDProcedureDates", Kind::Text},
    {"RLINACProcedureDates", Kind::Text},
    {"RCOBALTProcedureDates", Kind::Text},
    {"BTProcedureDates", Kind::Text},
    {"BrachyProcedureDates", Kind::Text},
    {"ChemoProcedureDates", Kind::Text},
    {"SDProcedureDates", Kind::Text},
    {"ZBPCode", Kind::Text},
    {"ABPackageDayZero", Kind::Date},
    {"ABPackageDayThree", Kind::Date},
    {"ABPackageDaySeven", Kind::Date},
    {"ABPackageRIG", Kind::Date},
    {"ABPackageOthers", Kind::Date},
    {"MCPPackageFirst", Kind::Date},
    {"MCPPackageSecond", Kind::Date},
    {"MCPPackageThird", Kind::Date},
    {"MCPPackageFourth", Kind::Date},
    {"ENewbornCareIDON", Kind::Code},
    {"ENewbornCareEStSC", Kind::Code},
    {"ENewbornCareTCC", Kind::Code},
    {"ENewbornCareEP", Kind::Code},
    {"ENewbornCareWotN", Kind::Code},
    {"ENewbornCareVkA", Kind::Code},
    {"ENewbornCareBCGV", Kind::Code},
    {"ENewbornCareNsoMBfEBFI", Kind::Code},
    {"ENewbornCareHepaB", Kind::Code},
    {"TBDotsPackge", Kind::Text},
    {"NewbornCarePackge", Kind::Text},
    {"LaboratoryNumber", Kind::Text},
};
constexpr int confinementColumnCount = int(std::size(confinementColumns));
static_assert(confinementColumnCount == 44);

// A flag sent as "1"/"0", a number or a Boolean.
int flagOf(const QVariant &v)
{
    return db::toBool(v) ? 1 : 0;
}

// A picker's date: a date value or its text ("MM/dd/yyyy", or as the database writes it).
QVariant dateOf(const QVariant &v, const char *column)
{
    if (db::Recordset::isNullValue(v) || db::Recordset::toText(v).trimmed().isEmpty())
        return {};
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v;
    const QString text = db::Recordset::toText(v).trimmed();
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("MM/dd/yyyy"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text.left(19), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    if (!dt.isValid())
        dt = db::toDateTime(v);
    if (!dt.isValid())
        throw db::Error(
            QStringLiteral("The %1 date \"%2\" is not a date (MM/dd/yyyy).").arg(QLatin1String(column), text));
    return dt;
}

db::Recordset getConfinementInfo(db::Connection &cn, const db::ProcArgs &a)
{
    QStringList names;
    for (const Column &c : confinementColumns)
        names << QLatin1String(c.name);
    const db::Recordset stored =
        cn.Open(QStringLiteral("SELECT %1 FROM tbMedConfinementInfo WHERE IDNum = :idNum").arg(names.join(u", ")),
                {{QStringLiteral(":idNum"), a.trimmed(0)}});
    std::vector<QVariantList> rows;
    if (!stored.Eof()) {
        QVariantList row;
        for (const Column &c : confinementColumns) {
            const QVariant v = stored.Fields(QLatin1String(c.name));
            switch (c.kind) {
            case Kind::Flag:
                row << QVariant(db::toBool(v));
                break;
            case Kind::Code:
                row << QVariant(db::toBool(v) ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            case Kind::Date: {
                // No Nulls: a date never given reads as the untouched picker's 1 January 1900.
                const QDateTime dt = db::toDateTime(v);
                row << QVariant(dt.isValid() ? dt : QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
                break;
            }
            case Kind::Text:
                row << QVariant(db::Recordset::toText(v));
                break;
            }
        }
        rows.push_back(row);
    }
    return db::Recordset(names, std::move(rows));
}

// 45 values: the confinement number as the screen shows it, then the 44 columns. A later
// save of the same (trimmed) number replaces the earlier one.
db::Recordset saveConfinementInfo(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    if (idNum.isEmpty())
        throw db::Error(QStringLiteral("The confinement details need a confinement number."));
    QStringList names{QStringLiteral("IDNum")}, marks{QStringLiteral(":c0")};
    db::Params params{{QStringLiteral(":c0"), idNum}};
    for (int i = 0; i < confinementColumnCount; ++i) {
        const Column &c = confinementColumns[i];
        const QVariant v = a.value(i + 1);
        QVariant bound;
        switch (c.kind) {
        case Kind::Flag:
            bound = flagOf(v);
            break;
        case Kind::Code:
            bound = QStringLiteral("%1").arg(flagOf(v));
            break;
        case Kind::Date:
            bound = dateOf(v, c.name);
            break;
        case Kind::Text:
            bound = db::Recordset::toText(v);
            break;
        }
        const QString mark = QStringLiteral(":c%1").arg(i + 1);
        names << QLatin1String(c.name);
        marks << mark;
        params.emplace_back(mark, bound);
    }
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedConfinementInfo WHERE IDNum = :idNum"),
               {{QStringLiteral(":idNum"), idNum}});
    cn.Execute(
        QStringLiteral("INSERT INTO tbMedConfinementInfo (%1) VALUES (%2)").arg(names.join(u", "), marks.join(u", ")),
        params);
    tx.commit();
    return {};
}

// ---- the computing user's charge work table

// Clears the user's rows of the confinement, so that a fill starts from nothing.
db::Recordset createTempTable(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("DELETE FROM tbMedTempActual WHERE IDNum = :idNum AND UserID = :user"),
               {{QStringLiteral(":idNum"), a.trimmed(0)}, {QStringLiteral(":user"), a.trimmed(1)}});
    return {};
}

// Rebuilds the user's rows of the confinement, one per benefit category "1" to "4" (the
// revenue's LGRP): the bill's amount, and the claimable amount, the bill less what the user's
// slashing work rows take out (a slashed row its whole amount, an allowed row the part above
// its allowance; revenue "RA" is not a charge). A pharmacy line (location "20") that the
// pharmacy's slashing holds under its own code counts too, unless the user has a row of it.
// It also classifies the confinement's charged items in medic_dumptable: each item of the bill
// once, with its revenue's category as Position, "N" when the revenue has none of the four.
// That table has no user column: every fill of the confinement writes the same rows.
void fillTempActual(db::Connection &cn, const db::ProcArgs &a, const QString &billTable)
{
    const QString idNum = a.trimmed(0);
    const QString user = a.trimmed(1);
    const db::Params key{{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":user"), user}};
    const db::Recordset bill = cn.Open(QStringLiteral(R"(
        SELECT r.LGRP AS Category, SUM(COALESCE(b.Amount, 0)) AS Amount
          FROM %1 b
          JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID
         WHERE b.IDNum = :idNum AND r.LGRP IN ('1', '2', '3', '4')
         GROUP BY r.LGRP)")
                                           .arg(billTable),
                                       {{QStringLiteral(":idNum"), idNum}});
    const db::Recordset cut = cn.Open(QStringLiteral(R"(
        SELECT r.LGRP AS Category,
               SUM(CASE WHEN d.isCompensable = 1 THEN COALESCE(d.Amount, 0)
                        WHEN d.AmountAllowed IS NOT NULL AND d.AmountAllowed < COALESCE(d.Amount, 0)
                            THEN COALESCE(d.Amount, 0) - d.AmountAllowed
                        ELSE 0 END) AS Cut
          FROM Medic_DumpCompensable d
          JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = d.RevenueID
         WHERE d.IDNum = :idNum AND d.RevenueID <> 'RA'
           AND (d.UserID = :user
                OR (d.LocationID = '20'
                    AND NOT EXISTS (SELECT 1 FROM Medic_DumpCompensable o
                                     WHERE o.IDNum = d.IDNum AND o.UserID = :user AND o.Code = d.Code
                                       AND o.RevenueID = d.RevenueID
                                       AND COALESCE(o.RefNum, '') = COALESCE(d.RefNum, ''))))
         GROUP BY r.LGRP)"),
                                      key);
    QHash<QString, values::Money> cuts;
    for (db::Recordset r = cut; !r.Eof(); r.MoveNext())
        cuts.insert(r.text(QStringLiteral("Category")), values::Money::fromVariant(r.Fields(QStringLiteral("Cut"))));
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedTempActual WHERE IDNum = :idNum AND UserID = :user"), key);
    for (db::Recordset r = bill; !r.Eof(); r.MoveNext()) {
        const QString category = r.text(QStringLiteral("Category"));
        const values::Money amount = values::Money::fromVariant(r.Fields(QStringLiteral("Amount")));
        values::Money claimable = amount - cuts.value(category);
        if (claimable < values::Money{})
            claimable = values::Money{};
        cn.Execute(QStringLiteral(R"(
            INSERT INTO tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount)
            VALUES (:user, :idNum, :category, :actual, :claimable))"),
                   {{QStringLiteral(":user"), user},
                    {QStringLiteral(":idNum"), idNum},
                    {QStringLiteral(":category"), category},
                    {QStringLiteral(":actual"), amount.toVariant()},
                    {QStringLiteral(":claimable"), claimable.toVariant()}});
    }
    cn.Execute(QStringLiteral("DELETE FROM medic_dumptable WHERE IDNum = :idNum"), {{QStringLiteral(":idNum"), idNum}});
    cn.Execute(QStringLiteral(R"(
        INSERT INTO medic_dumptable (IDNum, RevenueID, Code, Position)
        SELECT DISTINCT b.IDNum, b.RevenueID, b.ItemID,
               CASE WHEN r.LGRP IN ('1', '2', '3', '4') THEN r.LGRP ELSE 'N' END
          FROM %1 b
          LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID
         WHERE b.IDNum = :idNum)")
                   .arg(billTable),
               {{QStringLiteral(":idNum"), idNum}});
    tx.commit();
}

// The room class of the confinement's room; the number is matched as given.
db::Recordset roomClass(db::Connection &cn, const db::ProcArgs &a)
{
    return cn.Open(QStringLiteral(R"(
        SELECT r.RoomClass AS RoomClass
          FROM Patient_Data.tbPatient p
          JOIN Build_File.tbcoRoom r ON r.RoomID = p.RoomID
         WHERE p.IDNum = :idNum)"),
                   {{QStringLiteral(":idNum"), a.text(0)}});
}

// The computed claims of a last name (kind "1") or an admission number (kind "2"), for the
// batch reprint of Parts III and IV: ten columns, the marker first, the print mark (column 8)
// "1" once the claim's Parts III and IV were printed.
// A date column as "MM/dd/yyyy" text, written in SQL both databases run (their text form of
// a date starts "yyyy-MM-dd"); empty for none.
QString sqlDate(const QString &column)
{
    const QString t = QStringLiteral("CAST(%1 AS TEXT)").arg(column);
    return QStringLiteral("CASE WHEN %1 IS NULL THEN '' ELSE SUBSTR(%2, 6, 2) || '/' || SUBSTR(%2, 9, 2) || '/' || "
                          "SUBSTR(%2, 1, 4) END")
        .arg(column, t);
}

// The computed claims of a last name (kind "1") or an admission number (kind "2"), for the
// batch reprint of Parts III and IV: ten columns, the marker first, the print mark (column 8)
// "1" once the claim's Parts III and IV were printed. Thousands of rows: the columns are made
// in the statement.
db::Recordset computedClaims(db::Connection &cn, const db::ProcArgs &a, bool filedOnly)
{
    const QString text = a.trimmed(0);
    const bool byNumber = a.trimmed(1) == QLatin1String("2");
    const QString sql =
        QStringLiteral(R"(
        SELECT '' AS Mark, p.IDNum AS IDNum,
               COALESCE(p.LastName, '')
                   || CASE WHEN COALESCE(p.FirstName, '') <> '' THEN ', ' || p.FirstName ELSE '' END
                   || CASE WHEN COALESCE(p.MiddleName, '') <> '' THEN ' ' || p.MiddleName ELSE '' END AS PatientName,
               %1 || ' - ' || %2 AS Confinement,
               COALESCE(p.MemberNumber, '') AS MemberNumber,
               COALESCE(NULLIF(COALESCE(u.LastName, '')
                   || CASE WHEN COALESCE(u.FirstName, '') <> '' THEN ', ' || u.FirstName ELSE '' END, ''),
                   COALESCE(a.UserID, '')) AS ComputedBy,
               COALESCE(a.UserID, '') AS UserID,
               %3 AS DateComputed,
               CASE WHEN COALESCE(a.CountPrinting, 0) >= 1 THEN '1' ELSE '0' END AS Printed,
               COALESCE(a.PackageID, '') AS PackageID
          FROM tbMedActual a
          JOIN tbMedPatient p ON p.IDNum = a.IDNum
          LEFT JOIN Password.tbPasswordMaster u ON u.EmployeeID = a.UserID
         WHERE %4 LIKE :text %5
         ORDER BY %6)")
            .arg(sqlDate(QStringLiteral("p.AdmDate")), sqlDate(QStringLiteral("p.DcrDate")),
                 sqlDate(QStringLiteral("a.DateComputed")),
                 byNumber ? QStringLiteral("p.IDNum") : QStringLiteral("UPPER(p.LastName)"),
                 filedOnly ? QStringLiteral("AND p.isFiled = 1") : QString(),
                 byNumber ? QStringLiteral("p.IDNum") : QStringLiteral("p.LastName, p.FirstName, p.IDNum"));
    QString pattern = text.toUpper();
    pattern.remove(QLatin1Char('%')).remove(QLatin1Char('_'));
    return cn.Open(sql, {{QStringLiteral(":text"), pattern + QLatin1Char('%')}});
}

} // namespace claimform_procs

void registerClaimForm(db::ProcedureRegistry &r)
{
    using namespace claimform_procs;
    r.add(QStringLiteral("Medic_GetConfinementInfo"), getConfinementInfo);
    r.add(QStringLiteral("Medic_SaveConfinementInfo"), saveConfinementInfo);
    r.add(QStringLiteral("Medic_CreateTempTable"), createTempTable);
    r.add(QStringLiteral("Medic_AutoComputeCharges"), [](db::Connection &cn, const db::ProcArgs &a) {
        fillTempActual(cn, a, QStringLiteral("Billing.tbBillDailyBill"));
        return db::Recordset{};
    });
    r.add(QStringLiteral("Medic_AutoComputeChargesOP"), [](db::Connection &cn, const db::ProcArgs &a) {
        fillTempActual(cn, a, QStringLiteral("Billing.tbBillOPDailyOut"));
        return db::Recordset{};
    });
    r.add(QStringLiteral("Fn_GetRoomClass"), roomClass);
    r.add(QStringLiteral("Medic_GetComputedClaims"),
          [](db::Connection &cn, const db::ProcArgs &a) { return computedClaims(cn, a, false); });
    r.add(QStringLiteral("Medic_GetComputedFiledClaims"),
          [](db::Connection &cn, const db::ProcArgs &a) { return computedClaims(cn, a, true); });
}

} // namespace database::procs
