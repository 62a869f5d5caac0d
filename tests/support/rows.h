#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

// Builders of the common records a test needs, with plain defaults: name only what the test is about.
namespace support::rows {

struct Patient
{
    QString hospNum = QStringLiteral("000001");
    QString lastName = QStringLiteral("DELA CRUZ");
    QString firstName = QStringLiteral("JUAN");
    QString middleName = QStringLiteral("SANTOS");
    QString sex = QStringLiteral("M");
    QDate birthDate{1970, 1, 15};
};
void add(db::Connection &cn, const Patient &p); // Patient_Data.tbMaster

// A confinement of the hospital's admission module: an all-digit number is an admission
// (Patient_Data.tbPatient), one ending in "B" an out-patient visit (Patient_Data.tbOutPatient).
struct Confinement
{
    QString idNum = QStringLiteral("1001");
    QString hospNum = QStringLiteral("000001");
    QDateTime admitted{QDate(2014, 3, 1), QTime(8, 0)};
    QDateTime discharged; // invalid: still confined
    QString accountNum;
};
void add(db::Connection &cn, const Confinement &c);

// A stored claim record (Solvanta.tbMedPatient) with its header fields.
struct Claim
{
    QString idNum = QStringLiteral("1001");
    QString hospNum = QStringLiteral("000001");
    QString lastName = QStringLiteral("DELA CRUZ");
    QString firstName = QStringLiteral("JUAN");
    QDateTime admitted{QDate(2014, 3, 1), QTime(8, 0)};
    QDateTime discharged;
    QString memberNumber;
};
void add(db::Connection &cn, const Claim &c);

// The demonstration data set, its users' passwords enciphered with a test key.
void addDemoData(db::Connection &cn);

} // namespace support::rows
