/*
 * Loads one dated set of benefit ceilings and operating-room band rates and keeps it in the object
 * for its getters. LoadNewRates first settles the membership type, then reads the ceilings, the
 * count of band rows and the four bands. A day is matched as a range from its midnight up to the
 * next one, so a row dated with a time of day is found too. newRates hands out one shared object,
 * so a load changes what its other users read.
 */
#include "reference/clsNewRates.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"

#include <QDate>

#include <stdexcept>

namespace newrates_impl {

const QString DefaultType = QStringLiteral("1");

// The schedule date at the boundary: "MM/DD/YYYY"; anything else is no date.
QDate scheduleDay(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("MM/dd/yyyy"));
}

QVariant dayStart(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

// The upper bound, itself left out of the range; addDays carries over month and year ends, so
// 12/31/2010 gives 01/01/2011 at 00:00.
QVariant nextDayStart(const QDate &d)
{
    return QDateTime(d.addDays(1), QTime(0, 0));
}

} // namespace newrates_impl

using namespace newrates_impl;

// Resolved at each call, so an object made without a connection uses whatever app::cn() returns at
// that moment.
db::Connection &clsNewRates::cn() const
{
    return m_cn ? *m_cn : app::cn();
}

values::Money clsNewRates::ORRate(int index) const
{
    if (index < 0 || index >= int(m_orRates.size()))
        throw std::out_of_range("O.R. rate index out of range");
    return m_orRates[size_t(index)];
}

// Asks about no date: a membership type that has rates only on other days still counts as having
// them and is not replaced by the default.
bool clsNewRates::RatesExist(const QString &caseType, const QString &memberType)
{
    const db::Recordset r =
        cn().Open(QStringLiteral("SELECT COUNT(*) AS N FROM tbMedNewRates WHERE Type = :type AND Category = :category"),
                  {{QStringLiteral(":type"), memberType}, {QStringLiteral(":category"), caseType}});
    return db::toInt(r.Fields(0)) > 0;
}

// Counts rows of all dates and caps the number at 32767, the most a qint16 holds, before narrowing
// it.
void clsNewRates::LoadORRatesCount(const QString &memberType)
{
    const db::Recordset r = cn().Open(QStringLiteral("SELECT COUNT(*) AS N FROM tbMedNewORRates WHERE Type = :type"),
                                      {{QStringLiteral(":type"), memberType}});
    // A type without O.R. rows counts 0, so that its callers take the case band.
    m_orRatesCount = qint16(qMin<qint64>(db::toInt(r.Fields(0)), 32767));
}

// The bounds must equal a row's FromRUV and ToRUV; this does not look for the band that contains a
// value. The query uses DefaultType, whatever type the load settled on. Rows of the same day are
// ordered by ORRateID, and no row or an invalid date gives 0.
values::Money clsNewRates::GetBandORRate(int lowerBound, int upperBound, const QDate &scheduleDate)
{
    if (!scheduleDate.isValid())
        return {};
    const db::Recordset r = cn().Open(QStringLiteral("SELECT RUVRate FROM tbMedNewORRates WHERE FromRUV = :from "
                                                     "AND ToRUV = :to AND Type = :type AND AppliedDate >= :day "
                                                     "AND AppliedDate < :next ORDER BY ORRateID"),
                                      {{QStringLiteral(":from"), lowerBound},
                                       {QStringLiteral(":to"), upperBound},
                                       {QStringLiteral(":type"), DefaultType},
                                       {QStringLiteral(":day"), dayStart(scheduleDate)},
                                       {QStringLiteral(":next"), nextDayStart(scheduleDate)}});
    return r.Eof() ? values::Money{} : values::Money::fromVariant(r.Fields(QStringLiteral("RUVRate")));
}

bool clsNewRates::LoadNewRates(const QString &caseType, const QString &memberType, const QString &scheduleDate)
{
    const QString type = RatesExist(caseType, memberType) ? memberType : DefaultType;
    m_loadedType = type;
    const QDate day = scheduleDay(scheduleDate);
    bool found = false;
    if (day.isValid()) {
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT RoomAndBoard, Drugs, Others FROM tbMedNewRates WHERE Type = :type "
                                     "AND Category = :category AND AppliedDate >= :day AND AppliedDate < :next "
                                     "ORDER BY RateID"),
                      {{QStringLiteral(":type"), type},
                       {QStringLiteral(":category"), caseType},
                       {QStringLiteral(":day"), dayStart(day)},
                       {QStringLiteral(":next"), nextDayStart(day)}});
        // Without a row the three ceilings keep the values of an earlier load, so a caller must
        // heed a false result before reading them.
        if (!r.Eof()) {
            m_roomAndBoard = values::Money::fromVariant(r.Fields(QStringLiteral("RoomAndBoard")));
            m_drugs = values::Money::fromVariant(r.Fields(QStringLiteral("Drugs")));
            m_others = values::Money::fromVariant(r.Fields(QStringLiteral("Others")));
            found = true;
        }
    }
    // The count and the bands are refreshed even when no ceiling row was found; with an invalid
    // day the bands all become 0.
    LoadORRatesCount(type);
    static const int bands[4][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
    // Band i goes to slot i + 1, so 31 to 80 (i = 1) is read as ORRate(2), and slots 0 and 5 are
    // never written.
    for (int i = 0; i < 4; ++i)
        m_orRates[size_t(i + 1)] = GetBandORRate(bands[i][0], bands[i][1], day);
    return found;
}

clsNewRates &newRates()
{
    static clsNewRates instance;
    return instance;
}
