#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

// The statements the direct-filing screen sends itself, with bound values: the claim's TB-DOTS
// flag and the waiver data of a confinement. Patient days, transmittal category and case type
// go through entryQueries, as on the other entry screens.
namespace directQueries {

// The TB-DOTS flag of the claim (null reads false); nothing when the claim has no row.
std::optional<bool> tbDotsFlag(db::Connection &cn, const QString &idNum);
void setTBDotsFlag(db::Connection &cn, const QString &idNum, bool tbDots);

// The waiver data of a confinement for one waiver kind ("CO", "CH", "CA", "OPD").
struct WaiverData
{
    QString amount, examName, refNum;
    QDate confinement;
};
std::optional<WaiverData> waiverData(db::Connection &cn, const QString &idNum, const QString &waiverType);

} // namespace directQueries
