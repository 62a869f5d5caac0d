#pragma once

#include "computation/shared/computationQueries.h"
#include "platform/values/money.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

// The out-patient computation's reads and small writes that are no stored procedure. The other
// out-patient computation screens use them too.
namespace outpatientQueries {

// The patient's out-patient visits with an insurer share whose registration falls in the year of
// `registered` or no more than 90 days before the visit `idNumber`'s own registration (later visits
// count too); the visit itself counts when it has such a share.
int computedVisits(db::Connection &cn, const QString &idNumber, const QString &hospNum, const QDate &registered);

// An active case rate by its ID whether or not it is a first case rate (the second slot's restore).
std::optional<computationQueries::CaseRateEntry> activeCaseRate(db::Connection &cn, const QString &packageId);

// The visit's slashed amounts were distributed: the first compensable drugs, others or O.R. line found
// does not hold a distribution flag of 0 (a flag not set counts as distributed); false without one.
bool slashingDistributed(db::Connection &cn, const QString &idNum);

// The stored hospital-claim answer ("Y" when not stored, "" without a stored computation) with the
// maximize and cataract flags of the visit's computation.
struct StoredAnswers
{
    QString isPTB;
    bool maximize = false;
    bool cataract = false;
};
StoredAnswers storedAnswers(db::Connection &cn, const QString &idNum);

// The visit's hospital number in the out-patient records; empty when there is none.
QString visitHospNum(db::Connection &cn, const QString &idNum);

// The slashing work rows of the visit, every user's, but the pharmacy's (location "20").
void clearNonPharmacyWorkRows(db::Connection &cn, const QString &idNum);

// The stored insurer amounts of drugs, others and O.R.; false without a stored computation.
struct StoredSplit
{
    values::Money drugs, others, operatingRoom;
};
bool storedSplit(db::Connection &cn, const QString &idNum, StoredSplit &out);

// The flags and case rates of the stored computation, keyed by the shown visit number; the
// maximize flag only when `maximize` holds a value.
void updateComputationFlags(db::Connection &cn, const QString &idNum, bool hospitalClaim, std::optional<bool> maximize,
                            bool cataract, const QString &firstPackage, const QString &secondPackage);

// What the manual allocation gave the visit: every user's rows of every revenue code.
values::Money allocatedTotal(db::Connection &cn, const QString &idNum);

// The credit memo of the visit is taken back.
void deleteCreditMemo(db::Connection &cn, const QString &idNum);
// The visit's actual doctors' fees, before the grid's are written.
void deleteActualDoctors(db::Connection &cn, const QString &idNum);
// The compensable items of the visit before they are computed again.
void deleteCompensableItems(db::Connection &cn, const QString &idNum);
// The doctors' lines billing put on the visit's bill under `revenueId` (one hospital's practice).
void deleteDoctorBillLines(db::Connection &cn, const QString &idNum, const QString &revenueId);

} // namespace outpatientQueries
