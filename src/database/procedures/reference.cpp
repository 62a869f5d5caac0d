#include "database/procedures/procedures.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"
#include "platform/values/format.h"
#include "platform/values/money.h"

#include <QDate>
#include <QDateTime>

// Procedures of benefit reference data, manual allocation and charge classification.
namespace database::procs {

namespace reference_procs {

// The relative value scale as the picker's tree wants it: list 1 the categories, list 2 the procedures,
// each row with Parent_Key, Node_Key and Description. Category keys are given a leading "_" (the top
// ones hang under the root "_0"), so that a procedure's code is its key cut before the first "_".
db::Recordset listRVSTree(db::Connection &cn, const db::ProcArgs &a)
{
    static const QString categories = QStringLiteral(R"(
        SELECT CASE WHEN TRIM(COALESCE(Parent_Key, '')) = '' THEN '_0' ELSE '_' || TRIM(Parent_Key) END
                   AS Parent_Key,
               '_' || TRIM(Node_Key) AS Node_Key, Description
        FROM tbMedRVS WHERE Level = 1
        ORDER BY CASE WHEN TRIM(COALESCE(Parent_Key, '')) = '' THEN 0 ELSE 1 END, Description, Node_Key)");
    static const QString procedures = QStringLiteral(R"(
        SELECT '_' || TRIM(Parent_Key) AS Parent_Key, TRIM(Node_Key) AS Node_Key, Description
        FROM tbMedRVS WHERE Level = 2 ORDER BY Node_Key, Parent_Key)");
    return cn.Open(a.trimmed(0) == QLatin1String("1") ? categories : procedures);
}

// The procedures and categories whose description or code contains the text, with the key text the
// picker finds in its tree.
db::Recordset listRVS(db::Connection &cn, const db::ProcArgs &a)
{
    static const QString sql = QStringLiteral(R"(
        SELECT Description,
               CASE WHEN Level = 1 THEN '_' || TRIM(Node_Key) ELSE TRIM(Node_Key) END AS RVS
        FROM tbMedRVS
        WHERE LOWER(Description) LIKE '%' || LOWER(:inText) || '%' OR LOWER(Node_Key) LIKE LOWER(:codeText) || '%'
        ORDER BY Level, Description, Node_Key)");
    return cn.Open(sql, {{QStringLiteral(":inText"), a.trimmed(0)}, {QStringLiteral(":codeText"), a.trimmed(0)}});
}

// The non-Solvanta writes of the classification screens, one per section: the item becomes not
// covered, then takes the type ("1" to "4") or category ("A" to "D") given; an empty value changes
// only the coverage.
db::Procedure nonSolvantaUpdate(const char *section)
{
    const QString sectionCode = QString::fromLatin1(section);
    return [sectionCode](db::Connection &cn, const db::ProcArgs &a) {
        const QString code = a.trimmed(0);
        const QString k = a.trimmed(1).toUpper();
        const QVariantList where{sectionCode, code};
        db::Transaction tx(cn);
        cn.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET isCovered = 0 "
                                  "WHERE SectionCode = ? AND ItemID = ?"),
                   where);
        if (k == QLatin1String("1") || k == QLatin1String("2") || k == QLatin1String("3") || k == QLatin1String("4"))
            cn.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET SolvantaType = ? "
                                      "WHERE SectionCode = ? AND ItemID = ?"),
                       QVariantList{k} + where);
        else if (k == QLatin1String("A") || k == QLatin1String("B") || k == QLatin1String("C") ||
                 k == QLatin1String("D"))
            cn.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET Category = ? "
                                      "WHERE SectionCode = ? AND ItemID = ?"),
                       QVariantList{k} + where);
        else if (!k.isEmpty())
            throw db::Error(QStringLiteral("\"%1\" is not a Solvanta type or category.").arg(a.trimmed(1)));
        tx.commit();
        return db::Recordset();
    };
}

// The classification list of the operating-room items (Others items of the "OR" section) or of the
// supplies (Drugs items marked as supplies), in the twelve columns of the section lists; a second
// argument "NC" asks for the older screen's compensable flag as the twelfth column.
db::Procedure buildList(bool operatingRoom)
{
    return [operatingRoom](db::Connection &cn, const db::ProcArgs &a) {
        const QString like = db::dialect::likeCaseInsensitive(cn.driver());
        const QString text = a.trimmed(0);
        const QString last =
            a.trimmed(1) == QLatin1String("NC")
                ? QStringLiteral("COALESCE((SELECT MAX(o.NM_Compensable) FROM Build_File.tbcoOtherRevenue o "
                                 "WHERE o.OtherRevenueID = i.ItemID), 'N') AS NC")
                : QStringLiteral("CASE WHEN i.Category = 'D' THEN 'X' ELSE '' END AS D");
        const QString which =
            operatingRoom
                ? QStringLiteral("i.SectionCode = 'OT' AND EXISTS (SELECT 1 FROM Build_File.tbcoOtherRevenue o "
                                 "WHERE o.OtherRevenueID = i.ItemID AND o.SectionID = 'OR')")
                : QStringLiteral("i.SectionCode = 'INV' AND i.isSupply = 1");
        return cn.Open(QStringLiteral(R"(
            SELECT i.ItemID AS Code, i.Description AS Description,
                   CASE WHEN i.isCovered = 1 THEN 'X' ELSE '' END AS M,
                   CASE WHEN i.isCovered = 0 THEN 'X' ELSE '' END AS NM,
                   CASE WHEN i.SolvantaType = '1' THEN 'X' ELSE '' END AS RB,
                   CASE WHEN i.SolvantaType = '2' THEN 'X' ELSE '' END AS PH,
                   CASE WHEN i.SolvantaType = '3' THEN 'X' ELSE '' END AS OT,
                   CASE WHEN i.SolvantaType = '4' THEN 'X' ELSE '' END AS "OR",
                   CASE WHEN i.Category = 'A' THEN 'X' ELSE '' END AS A,
                   CASE WHEN i.Category = 'B' THEN 'X' ELSE '' END AS B,
                   CASE WHEN i.Category = 'C' THEN 'X' ELSE '' END AS C,
                   %2
              FROM Build_File.tbcoBuildFileItem i
             WHERE %3 AND (i.ItemID %1 ? OR i.Description %1 ?)
             ORDER BY i.Description, i.ItemID)")
                           .arg(like, last, which),
                       QVariantList{text + QLatin1Char('%'), QLatin1Char('%') + text + QLatin1Char('%')});
    };
}

db::Recordset insertBuildFileLog(db::Connection &cn, const db::ProcArgs &a)
{
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedBuildFileLog (Code, Section, EmployeeID, Description, "
                              "LogDate) VALUES (?, ?, ?, ?, {NOW})"),
               QVariantList{a.trimmed(0), a.trimmed(1), a.trimmed(2), a.text(3)});
    return db::Recordset();
}

// The change log of one section, newest first: by employee (mode "1") or by the day of the change
// (mode "2", "MM/dd/yyyy"). "OT" takes every Others section (and the rows logged without one), "RC"
// the revenue centres, logged under their own code.
db::Recordset getBuildFileLog(db::Connection &cn, const db::ProcArgs &a)
{
    const QString value = a.trimmed(0);
    const QString section = a.trimmed(1);
    const bool byEmployee = a.trimmed(2) == QLatin1String("1");
    QString where;
    QVariantList args;
    if (section == QLatin1String("OT")) {
        where = QStringLiteral("(COALESCE(l.Section, '') = '' OR l.Section IN (SELECT o.SectionID FROM "
                               "Build_File.tbcoOtherRevenue o WHERE o.SectionID IS NOT NULL))");
    } else if (section == QLatin1String("RC")) {
        where = QStringLiteral("l.Section = l.Code");
    } else {
        where = QStringLiteral("l.Section = ?");
        args << section;
    }
    if (byEmployee) {
        where += QStringLiteral(" AND UPPER(l.EmployeeID) = UPPER(?)");
        args << value;
    } else {
        const QDate day = QDate::fromString(value, QStringLiteral("MM/dd/yyyy"));
        if (!day.isValid())
            return db::Recordset({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Change Date"),
                                  QStringLiteral("User Name"), QStringLiteral("Remarks")},
                                 {});
        where += QStringLiteral(" AND l.LogDate >= ? AND l.LogDate < ?");
        args << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(1), QTime(0, 0));
    }
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT l.Code,
               (SELECT MAX(i.Description) FROM Build_File.tbcoBuildFileItem i WHERE i.ItemID = l.Code) AS ItemName,
               l.LogDate,
               (SELECT MAX(TRIM(COALESCE(p.LastName, '')) || ', ' || TRIM(COALESCE(p.FirstName, '')))
                  FROM Password.tbPasswordMaster p WHERE p.EmployeeID = l.EmployeeID) AS UserName,
               l.EmployeeID, l.Description
          FROM Solvanta.tbMedBuildFileLog l
         WHERE %1
         ORDER BY l.LogDate DESC, l.LogID DESC)")
                                        .arg(where),
                                    args);
    std::vector<QVariantList> rows;
    rows.reserve(size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString user = r.value(i, QStringLiteral("UserName")).toString();
        rows.push_back({r.value(i, QStringLiteral("Code")),
                        db::Recordset::toText(r.value(i, QStringLiteral("ItemName"))),
                        db::toDateTime(r.value(i, QStringLiteral("LogDate"))).toString(QStringLiteral("MM/dd/yyyy")),
                        user.isEmpty() ? r.value(i, QStringLiteral("EmployeeID")) : QVariant(user),
                        r.value(i, QStringLiteral("Description"))});
    }
    return db::Recordset({QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Change Date"),
                          QStringLiteral("User Name"), QStringLiteral("Remarks")},
                         std::move(rows));
}

// The bill items of one revenue centre of an admission for the manual allocation, in ten columns:
// marker, Code, Description, the stored allocation ("0" when none), LocationID, the item's amount,
// the base of the senior discount, an unused column, and the current and original senior flags.
db::Recordset getLoadRev(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    const QString revenue = a.trimmed(2);
    const bool inPatient = !idNum.isEmpty() && idNum.back().isDigit();
    const QString bill =
        inPatient ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT b.ItemID AS Code,
               COALESCE((SELECT MAX(i.Description) FROM Build_File.tbcoBuildFileItem i WHERE i.ItemID = b.ItemID),
                        b.ItemID) AS Description,
               (SELECT SUM(d.Amount) FROM Medic_DumpCompensable d
                 WHERE d.IDNum = b.IDNum AND d.RevenueID = b.RevenueID AND d.Code = b.ItemID) AS Allocated,
               COALESCE((SELECT MAX(c.LocationID) FROM Build_File.tbcoRevenueCode c WHERE c.RevenueID = b.RevenueID),
                        '') AS LocationID,
               SUM(b.Amount) AS Amount
          FROM %1 b
         WHERE b.IDNum = ? AND b.RevenueID = ?
         GROUP BY b.IDNum, b.RevenueID, b.ItemID
        HAVING SUM(b.Amount) > 0
         ORDER BY b.ItemID)")
                                        .arg(bill),
                                    QVariantList{idNum, revenue});
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        const values::Money allocated = values::Money::fromVariant(r.value(i, QStringLiteral("Allocated")));
        const values::Money amount = values::Money::fromVariant(r.value(i, QStringLiteral("Amount")));
        rows.push_back({QString(), r.value(i, QStringLiteral("Code")), r.value(i, QStringLiteral("Description")),
                        allocated == values::Money{} ? QStringLiteral("0") : allocated.toText(),
                        r.value(i, QStringLiteral("LocationID")), amount.toText(), amount.toText(), QString(),
                        QStringLiteral("False"), QStringLiteral("False")});
    }
    return db::Recordset({QStringLiteral("Marker"), QStringLiteral("Code"), QStringLiteral("Description"),
                          QStringLiteral("PHICAmount"), QStringLiteral("LocationID"), QStringLiteral("Amount"),
                          QStringLiteral("BaseAmount"), QStringLiteral("Unused"), QStringLiteral("isSenior"),
                          QStringLiteral("wasSenior")},
                         std::move(rows));
}

// The claim's items the insurer amount may go to (Medic_Compensable rows with isCompensable 0), in the
// distribution grid's ten columns; the category filter is "2", "3" or "4", or empty for all three. An
// item's amount, the distribution's ceiling, is what stays claimable of it: the amount over-medication
// allowed where it lowered the billed amount, else the billed amount.
db::Recordset getCompensablePHIC(db::Connection &cn, const db::ProcArgs &a)
{
    const QString category = a.trimmed(1);
    QString where = QStringLiteral("IDNum = ? AND isCompensable = 0");
    QVariantList args{a.trimmed(0)};
    if (category.isEmpty()) {
        where += QStringLiteral(" AND Position IN ('2', '3', '4')");
    } else {
        where += QStringLiteral(" AND Position = ?");
        args << category;
    }
    const db::Recordset r = cn.Open(QStringLiteral("SELECT RevenueID, Code, Description, Quantity, "
                                                   "COALESCE(AmountAllowed, Amount) AS Amount, CompensableID, "
                                                   "Position, PHICAmount FROM Medic_Compensable "
                                                   "WHERE %1 ORDER BY Position, CompensableID")
                                        .arg(where),
                                    args);
    std::vector<QVariantList> rows;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QVariant phic = r.value(i, QStringLiteral("PHICAmount"));
        rows.push_back(
            {QString(), r.value(i, QStringLiteral("RevenueID")), r.value(i, QStringLiteral("Code")),
             r.value(i, QStringLiteral("Description")),
             values::plainNumber(db::toDouble(r.value(i, QStringLiteral("Quantity")))),
             values::Money::fromVariant(r.value(i, QStringLiteral("Amount"))).toText(),
             r.value(i, QStringLiteral("CompensableID")), r.value(i, QStringLiteral("Position")),
             db::Recordset::isNullValue(phic) ? QStringLiteral("0.00") : values::Money::fromVariant(phic).toText(),
             QString()});
    }
    return db::Recordset({QStringLiteral("No"), QStringLiteral("RevenueID"), QStringLiteral("Code"),
                          QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Amount"),
                          QStringLiteral("CompensableID"), QStringLiteral("Position"), QStringLiteral("PHICAmount"),
                          QStringLiteral("Type")},
                         std::move(rows));
}

// The claim's insurer statement of account: one line per item with a distributed amount, under the
// employee given, in place of the claim's earlier lines.
db::Recordset savePHICSOANew(db::Connection &cn, const db::ProcArgs &a)
{
    const QString idNum = a.trimmed(0);
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("DELETE FROM tbMedSOA WHERE IDNum = ?"), QVariantList{idNum});
    cn.Execute(
        QStringLiteral("INSERT INTO tbMedSOA (IDNum, UserID, RevenueID, Code, Description, Amount, PhicAmount) "
                       "SELECT IDNum, ?, RevenueID, Code, Description, Amount, PHICAmount FROM Medic_Compensable "
                       "WHERE IDNum = ? AND isCompensable = 0 AND isDistribute = 1 AND PHICAmount <> 0"),
        QVariantList{a.trimmed(1), idNum});
    tx.commit();
    return db::Recordset();
}

} // namespace reference_procs

void registerReference(db::ProcedureRegistry &r)
{
    using namespace reference_procs;
    r.add(QStringLiteral("Med_ListRVSTree"), listRVSTree);
    r.add(QStringLiteral("Medic_ListRVS"), listRVS);

    static const char *const nonSolvanta[][2] = {
        {"MedicUpdate_CTScanNonMed", "CT"},        {"MedicUpdate_DrugsSuppliesNonMed", "INV"},
        {"MedicUpdate_HeartStationNonMed", "HS"},  {"MedicUpdate_LaboratoryNonMed", "LB"},
        {"MedicUpdate_NuclearNOnMed", "NU"},       {"MedicUpdate_PTNonMed", "PT"},
        {"MedicUpdate_RespiratoryNonMed", "PA"},   {"MedicUpdate_XrayNonMed", "XR"},
        {"MedicUpdate_UltrasoundNonMed", "US"},    {"MedicUpdate_OthersNonMed", "OT"},
        {"MedicUpdate_RevenueCentersNonMed", "RC"}};
    for (const auto &p : nonSolvanta)
        r.add(QString::fromLatin1(p[0]), nonSolvantaUpdate(p[1]));
    r.add(QStringLiteral("MedicBuild_OR"), buildList(true));
    r.add(QStringLiteral("MedicBuild_Supplies"), buildList(false));
    r.add(QStringLiteral("Medic_InsertBuildFileLog"), insertBuildFileLog);
    r.add(QStringLiteral("Medic_GetBuildFileLog"), getBuildFileLog);
    r.add(QStringLiteral("Medic_GetLoadRev"), getLoadRev);
    r.add(QStringLiteral("Medic_GetCompensablePHIC"), getCompensablePHIC);
    r.add(QStringLiteral("Medic_SavePHICSOANew"), savePHICSOANew);
}

} // namespace database::procs
