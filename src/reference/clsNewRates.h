#pragma once

#include "platform/values/money.h"

#include <QString>

#include <array>

namespace db {
class Connection;
}

// The dated benefit schedule: for a case type ("O", "I", "C", "D"), a membership type and a schedule
// date, the room-and-board (per day), drugs and other ceilings, and the four operating-room band rates.
// The program keeps one shared instance (newRates()); callers load, then read only after a True load.
class clsNewRates
{
public:
    // Queries run on the given connection, or on the session's when none is given.
    explicit clsNewRates(db::Connection *connection = nullptr) : m_cn(connection) {}

    double RoomandBoardRates() const { return m_roomAndBoard.toDouble(); }
    double OtherRates() const { return m_others.toDouble(); }
    double DrugRates() const { return m_drugs.toDouble(); }
    // The number of O.R. rate rows of the membership type the last load used; 0 when it has none.
    qint16 ORRatesCount() const { return m_orRatesCount; }
    // Index 1 to 4: the bands 0-30, 31-80, 81-200, 201-500; 0 and 5 stay zero. Any other index throws.
    double ORRates(int index) const { return ORRate(index).toDouble(); }

    values::Money RoomAndBoard() const { return m_roomAndBoard; }
    values::Money Drugs() const { return m_drugs; }
    values::Money Others() const { return m_others; }
    values::Money ORRate(int index) const;
    // The membership type the last load read the rates of: the given one, or "1" when the given one
    // has no rates for the case type at any date.
    QString LoadedMemberType() const { return m_loadedType; }

    // scheduleDate is "MM/DD/YYYY" text; an empty or unreadable date finds no rate row (False).
    bool LoadNewRates(const QString &caseType, const QString &memberType, const QString &scheduleDate);

private:
    bool RatesExist(const QString &caseType, const QString &memberType);
    void LoadORRatesCount(const QString &memberType);
    values::Money GetBandORRate(int lowerBound, int upperBound, const QDate &scheduleDate);
    db::Connection &cn() const;

    db::Connection *m_cn = nullptr;
    values::Money m_roomAndBoard;
    values::Money m_drugs;
    values::Money m_others;
    qint16 m_orRatesCount = 0;
    std::array<values::Money, 6> m_orRates{};
    QString m_loadedType;
};

// The program's one instance, made on first use.
clsNewRates &newRates();
