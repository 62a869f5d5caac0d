#pragma once

#include <QString>

namespace db {
class Connection;
}

// The reads of the earliest in-patient computation that no other generation makes.
namespace earliestQueries {

// The first non-compensable drugs, others or O.R. item of the confinement (in the order the table holds
// them) says whether the slashed bill was distributed; a null flag, or no such item, reads not distributed.
bool firstItemDistributed(db::Connection &cn, const QString &idNum);

// The patient's admissions in the calendar year of `admissionDate` (a date text such as "03/02/2009"),
// this one included. An empty hospital number or date counts none.
int admissionsInYear(db::Connection &cn, const QString &hospNum, const QString &admissionDate);

// The stored hospital-claim answer of the confinement ("Y" when the row holds none; empty when nothing
// is stored) and its maximize flag.
struct StoredClaimKind
{
    QString ptb;
    bool maximize = false;
};
StoredClaimKind storedClaimKind(db::Connection &cn, const QString &idNum);

// The admission falls before 1 April 2009, when the relative value scale changed; a missing or
// unreadable admission date counts as before. `admissionDate` as mdlMembers::GetAdmissionDate gives it.
bool beforeNewRelativeValues(const QString &admissionDate);

} // namespace earliestQueries
