/*
 * Small lookups for one confinement or patient, written as free functions that keep no state and
 * can be called in any order. Three of them query through the caller's connection with trimmed,
 * bound parameters, and the fourth only compares a date. A search that finds nothing gives a plain
 * default, not an error.
 */
#include "computation/inpatient_earliest/earliestQueries.h"

#include "app/mdlMembers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QDate>

namespace earliestQueries {

bool firstItemDistributed(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT isDistribute FROM Solvanta.Medic_Compensable "
                               "WHERE IDNum = ? AND isCompensable = 0 AND Position IN ('2', '3', '4') "
                               "ORDER BY CompensableID"),
                QVariantList{idNum.trimmed()});
    if (r.Eof() || r.isNull(QStringLiteral("isDistribute")))
        return false;
    return db::toInt(r.Fields(QStringLiteral("isDistribute"))) != 0;
}

int admissionsInYear(db::Connection &cn, const QString &hospNum, const QString &admissionDate)
{
    const QDate admitted = mdlMembers::parseDateTimeText(admissionDate.trimmed()).date();
    if (hospNum.trimmed().isEmpty() || !admitted.isValid())
        return 0;
    // The year is compared here on the parsed date, so a row without a valid AdmDate is skipped.
    // For "03/02/2009", a row of 5 January 2009 counts and one of 30 December 2008 does not.
    const db::Recordset r = cn.Open(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE HospNum = ?"),
                                    QVariantList{hospNum.trimmed()});
    int count = 0;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QDate d = db::toDateTime(r.value(i, QStringLiteral("AdmDate"))).date();
        if (d.isValid() && d.year() == admitted.year())
            ++count;
    }
    return count;
}

StoredClaimKind storedClaimKind(db::Connection &cn, const QString &idNum)
{
    StoredClaimKind out;
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT isPTB, isMaximize FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                QVariantList{idNum.trimmed()});
    if (r.Eof())
        return out;
    out.ptb = r.isNull(QStringLiteral("isPTB")) ? QStringLiteral("Y") : r.text(QStringLiteral("isPTB"));
    out.maximize = db::toInt(r.Fields(QStringLiteral("isMaximize"))) != 0;
    return out;
}

bool beforeNewRelativeValues(const QString &admissionDate)
{
    const QDate admitted = mdlMembers::parseDateTimeText(admissionDate.trimmed()).date();
    // The bound is strict: 03/31/2009 gives true, 04/01/2009 gives false.
    return !admitted.isValid() || admitted < QDate(2009, 4, 1);
}

} // namespace earliestQueries
