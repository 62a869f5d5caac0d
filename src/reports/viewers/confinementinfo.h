#pragma once

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

namespace reports {

// The additional confinement data some clients print on Parts III and IV
// (MedicRep_AddInfo_Part34): dates as "MM/dd/yyyy hh:mm am/pm"; all empty without a row.
struct AdditionalConfinement
{
    QString confinement;
    QString accountNumber;
    QString admDate;
    QString dcrDate;
};
AdditionalConfinement additionalConfinement(db::Connection &cn, const QString &idNum);

// The admission date of a confinement as the claim documents compare it; throws
// report::Error when the confinement has none (no record, or an empty date).
QDate admissionDateOf(const QString &idNum);

} // namespace reports
