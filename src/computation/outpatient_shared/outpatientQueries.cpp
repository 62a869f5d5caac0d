/*
 * Reads and writes visit-level computation data with values bound to the statements. The functions
 * run on the caller's connection and neither begin nor commit a transaction, so their writes
 * belong to whatever transaction the caller has open. A read that finds no row answers with an
 * empty, zero or false value instead of an error, and the caller has to tell that case apart where
 * it matters.
 */
#include "computation/outpatient_shared/outpatientQueries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/values/format.h"

namespace outpatientQueries {

int computedVisits(db::Connection &cn, const QString &idNumber, const QString &hospNum, const QDate &registered)
{
    const db::Recordset own = cn.Open(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                                      QVariantList{idNumber});
    // Without a record for the visit this stays an invalid date, which turns the 90-day test off
    // and leaves only the year test.
    const QDate visit = own.Eof() ? QDate() : db::toDateTime(own.Fields(QStringLiteral("AdmDate"))).date();
    // COALESCE keeps one unset amount from making the whole sum NULL and dropping the visit: 0,
    // NULL and 150 add up to 150 and pass. A stored computation whose three shares are all zero
    // does not.
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT v.AdmDate
          FROM Patient_Data.tbOutPatient v
          JOIN Solvanta.tbMedActual a ON a.IDNum = v.IDNum
         WHERE v.HospNum = ?
           AND COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0) > 0)"),
                                    QVariantList{hospNum});
    int count = 0;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QDate d = db::toDateTime(r.value(i, QStringLiteral("AdmDate"))).date();
        if (!d.isValid())
            continue;
        const bool sameYear = registered.isValid() && d.year() == registered.year();
        // daysTo is positive for earlier visits: one 90 days before gives 90 and counts, one 91
        // days before does not. A visit ten days later gives -10 and passes too.
        const bool within90 = visit.isValid() && d.daysTo(visit) <= 90;
        // One combined test, so a visit that meets both conditions is counted once.
        if (sameYear || within90)
            ++count;
    }
    return count;
}

std::optional<computationQueries::CaseRateEntry> activeCaseRate(db::Connection &cn, const QString &packageId)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT PackageID, Package, Amount, PF, isAllowSlashing "
                                                   "FROM Solvanta.tbMedPackage WHERE Status = 1 AND PackageID = ?"),
                                    QVariantList{packageId.trimmed()});
    if (r.Eof())
        return std::nullopt;
    computationQueries::CaseRateEntry e;
    e.id = r.text(QStringLiteral("PackageID")).trimmed();
    e.name = r.text(QStringLiteral("Package")).trimmed();
    // The entry holds this flag as text, so the stored number is turned into "True" or "False".
    e.slashing =
        db::toInt(r.Fields(QStringLiteral("isAllowSlashing"))) ? QStringLiteral("True") : QStringLiteral("False");
    // The package amount includes the professional fee, which is taken off here: 10000 with a PF
    // of 4000 leaves 6000 for the hospital.
    e.hospitalAmount = values::plainNumber(values::Money::fromVariant(r.Fields(QStringLiteral("Amount"))) -
                                           values::Money::fromVariant(r.Fields(QStringLiteral("PF"))));
    return e;
}

bool slashingDistributed(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT isDistribute FROM Solvanta.Medic_Compensable "
                               "WHERE IDNum = ? AND isCompensable = 0 AND Position IN ('2', '3', '4') "
                               "ORDER BY Position, Code"),
                QVariantList{idNum.trimmed()});
    if (r.Eof())
        return false;
    // The first row alone decides, so the ORDER BY matters: a line at position 2 outranks those at
    // 3 and 4. NULL is tested first because it counts as distributed, unlike a stored 0.
    return r.isNull(QStringLiteral("isDistribute")) || db::toInt(r.Fields(QStringLiteral("isDistribute"))) != 0;
}

StoredAnswers storedAnswers(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT isPTB, isMaximize, isCataract FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                QVariantList{idNum.trimmed()});
    StoredAnswers out;
    if (r.Eof())
        return out;
    // NULL is caught before the text is read, so an unset answer becomes "Y" and stays distinct
    // from the empty text that means no stored computation.
    out.isPTB = r.isNull(QStringLiteral("isPTB")) ? QStringLiteral("Y") : r.text(QStringLiteral("isPTB")).trimmed();
    out.maximize = db::toInt(r.Fields(QStringLiteral("isMaximize"))) != 0;
    out.cataract = db::toInt(r.Fields(QStringLiteral("isCataract"))) != 0;
    return out;
}

QString visitHospNum(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                                    QVariantList{idNum.trimmed()});
    return r.Eof() ? QString() : r.text(QStringLiteral("HospNum")).trimmed();
}

void clearNonPharmacyWorkRows(db::Connection &cn, const QString &idNum)
{
    // The IS NULL arm is needed because in SQL NULL <> '20' is not true; without it, rows that
    // have no location would survive the delete.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? "
                              "AND (LocationID IS NULL OR LocationID <> '20')"),
               QVariantList{idNum.trimmed()});
}

bool storedSplit(db::Connection &cn, const QString &idNum, StoredSplit &out)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT MedDrug, MedOthers, MedOR FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                QVariantList{idNum.trimmed()});
    // `out` is not touched on this path, so the caller's earlier values remain and the return
    // value must be checked.
    if (r.Eof())
        return false;
    out.drugs = values::Money::fromVariant(r.Fields(QStringLiteral("MedDrug")));
    out.others = values::Money::fromVariant(r.Fields(QStringLiteral("MedOthers")));
    out.operatingRoom = values::Money::fromVariant(r.Fields(QStringLiteral("MedOR")));
    return true;
}

void updateComputationFlags(db::Connection &cn, const QString &idNum, bool hospitalClaim, std::optional<bool> maximize,
                            bool cataract, const QString &firstPackage, const QString &secondPackage)
{
    QString sql = QStringLiteral("UPDATE Solvanta.tbMedActual SET isPTB = :ptb, isCataract = :cataract, "
                                 "PackageID = :p1, PackageIDSecondary = :p2");
    db::Params params{{QStringLiteral(":ptb"), hospitalClaim ? QStringLiteral("Y") : QStringLiteral("N")},
                      {QStringLiteral(":cataract"), cataract ? 1 : 0},
                      {QStringLiteral(":p1"), firstPackage.trimmed()},
                      {QStringLiteral(":p2"), secondPackage.trimmed()},
                      {QStringLiteral(":id"), idNum.trimmed()}};
    // The clause is added before the WHERE, and parameters are bound by name, so their order in
    // the list does not matter. Without a value the stored isMaximize is kept.
    if (maximize) {
        sql += QStringLiteral(", isMaximize = :maximize");
        params.push_back({QStringLiteral(":maximize"), *maximize ? 1 : 0});
    }
    // An UPDATE that matches no row is no error, so the computation must already be stored for the
    // flags to land.
    cn.Execute(sql + QStringLiteral(" WHERE IDNum = :id"), params);
}

void deleteCreditMemo(db::Connection &cn, const QString &idNum)
{
    // Deleting where no memo exists does nothing, so a save without a memo can call this
    // unconditionally.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedCM WHERE IdNum = ?"), QVariantList{idNum});
}

void deleteActualDoctors(db::Connection &cn, const QString &idNum)
{
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedActualDoctor WHERE IdNum = ?"), QVariantList{idNum});
}

void deleteCompensableItems(db::Connection &cn, const QString &idNum)
{
    // Rows with isCompensable = 0 stay; they are the ones slashingDistributed reads.
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
               QVariantList{idNum});
}

values::Money allocatedTotal(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT SUM(Amount) AS Total FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?"),
                QVariantList{idNum.trimmed()});
    // A SUM without GROUP BY returns one row even when nothing matches, with NULL as its total, so
    // a visit without work rows goes through fromVariant and not through the Eof branch.
    return r.Eof() ? values::Money{} : values::Money::fromVariant(r.Fields(QStringLiteral("Total")));
}

void deleteDoctorBillLines(db::Connection &cn, const QString &idNum, const QString &revenueId)
{
    // Limited to one revenue code, so the visit's other bill lines remain. The save passes "MF"
    // for the earliest screen and "MD" for the others.
    cn.Execute(QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND RevenueID = ?"),
               QVariantList{idNum.trimmed(), revenueId});
}

} // namespace outpatientQueries
