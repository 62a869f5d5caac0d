#include "reference/referenceQueries.h"

#include "platform/db/connection.h"

namespace referenceQueries {

db::Recordset solvantaTypes(db::Connection &cn, const QString &search)
{
    static const QString all = QStringLiteral(R"(
        SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION
        FROM tbAdmPHICTable ORDER BY Sequence, PHICCode)");
    static const QString prefix = QStringLiteral(R"(
        SELECT COALESCE(PHICCode, '') AS CODE, COALESCE(PHICDescription, '') AS DESCRIPTION
        FROM tbAdmPHICTable WHERE LOWER(PHICDescription) LIKE LOWER(:search) || '%'
        ORDER BY Sequence, PHICCode)");
    if (search.isEmpty())
        return cn.Open(all);
    return cn.Open(prefix, {{QStringLiteral(":search"), search}});
}

db::Recordset allocationRevenueCentres(db::Connection &cn, const QString &idNum, const QString &packageId)
{
    static const QString fromAllocations = QStringLiteral(R"(
        SELECT d.RevenueID AS RevenueID, COALESCE(MAX(r.ItemName), '') AS ItemName
          FROM Medic_DumpCompensable d
          LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = d.RevenueID
         WHERE d.IDNum = :idNum AND COALESCE(d.RevenueID, '') <> 'RA'
         GROUP BY d.RevenueID)");
    static const QString fromCharges = QStringLiteral(R"(
        SELECT t.RevenueID AS RevenueID, COALESCE(MAX(r.ItemName), '') AS ItemName
          FROM medic_dumptable t
          JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = t.RevenueID
         WHERE t.IDNum = :idNum
           AND (t.Position IN ('1', '2', '3', '4')
                OR (t.Position = 'N' AND NOT EXISTS (
                    SELECT 1 FROM Billing.tbBillExamListing e
                     WHERE e.ItemID = t.Code AND e.RevenueID = t.RevenueID AND e.NM_SolvantaType = '4')))
           AND COALESCE(r.LGRP, '') <> '' AND r.LGRP NOT IN ('D', 'S', 'L', 'F')
           AND t.RevenueID NOT IN ('AA', 'BB', 'TB', 'RA')
         GROUP BY t.RevenueID)");
    return cn.Open(packageId.trimmed() == QLatin1String("1") ? fromAllocations : fromCharges,
                   {{QStringLiteral(":idNum"), idNum}});
}

namespace {

values::Money sum(db::Connection &cn, const QString &where, const db::Params &params)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT SUM(Amount) AS Total FROM Medic_DumpCompensable WHERE ") + where, params);
    return values::Money::fromVariant(r.Fields(QStringLiteral("Total")));
}

} // namespace

values::Money allocatedTotal(db::Connection &cn, const QString &idNum)
{
    return sum(cn, QStringLiteral("IDNum = :idNum"), {{QStringLiteral(":idNum"), idNum}});
}

values::Money allocatedToOtherItems(db::Connection &cn, const QString &idNum, const QString &code)
{
    return sum(cn, QStringLiteral("IDNum = :idNum AND COALESCE(Code, '') <> :code"),
               {{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":code"), code}});
}

values::Money allocatedToOtherCentres(db::Connection &cn, const QString &idNum, const QString &revenueId)
{
    return sum(cn, QStringLiteral("IDNum = :idNum AND COALESCE(RevenueID, '') <> :revenue"),
               {{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":revenue"), revenueId}});
}

values::Money storedAllocation(db::Connection &cn, const QString &idNum, const QString &revenueId, const QString &code)
{
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT Amount FROM Medic_DumpCompensable WHERE IDNum = :idNum "
                       "AND RevenueID = :revenue AND Code = :code ORDER BY DumpID"),
        {{QStringLiteral(":idNum"), idNum}, {QStringLiteral(":revenue"), revenueId}, {QStringLiteral(":code"), code}});
    return r.Eof() ? values::Money{} : values::Money::fromVariant(r.Fields(QStringLiteral("Amount")));
}

SavedPackage savedPackage(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT a.PackageID, p.Package FROM tbMedActual a "
                                                   "LEFT JOIN tbMedPackage p ON p.PackageID = a.PackageID "
                                                   "WHERE a.IDNum = :idNum"),
                                    {{QStringLiteral(":idNum"), idNum}});
    if (r.Eof())
        return {};
    const QString id = r.text(QStringLiteral("PackageID")).trimmed();
    return {true, id.isEmpty() ? QStringLiteral("1") : id, r.text(QStringLiteral("Package"))};
}

} // namespace referenceQueries
