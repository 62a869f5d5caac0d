#pragma once

#include "computation/core/caseRateRules.h"
#include "computation/core/scheduleRules.h"
#include "computation/shared/saveRules.h"
#include "platform/db/loadedRows.h"
#include "platform/values/money.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The computation screens' reads and small writes that are no stored procedure, in-patient and out-patient alike.
namespace computationQueries {

// One active case-rate package as the slot lists show it.
struct CaseRateEntry
{
    QString id = QStringLiteral("1"); // "1": no case rate
    QString name;
    QString slashing;       // "True" or "False"
    QString hospitalAmount; // Amount less PF, plain number text
};

// Active case rates ordered by their number; `second` lists those allowed as a second case rate.
std::vector<CaseRateEntry> caseRateList(db::Connection &cn, bool second);
// One active case rate by its ID.
std::optional<CaseRateEntry> caseRate(db::Connection &cn, const QString &packageId);

// What the case-rate computation gives the two slots ("ID~repetitions" each), asked slot by slot and
// added up; a slot whose package holds no category amounts pays its hospital part over `bill`
// (moneyRules::splitOverBill). `found` tells whether the computation answered at all.
moneyRules::CaseRateAmounts caseRateAmounts(db::Connection &cn, const QString &first, const QString &second,
                                            const moneyRules::CategoryAmounts &bill, bool *found = nullptr);

// The slashing work rows of a confinement, every user's: the allocation rows and, with `compensable`,
// the compensable rows too.
void clearWorkRows(db::Connection &cn, const QString &idNum, bool compensable);

// The slashing work rows of a confinement before a slashing screen starts afresh, every user's:
// with `keepPharmacy` those of the pharmacy (location "20") stay.
void clearSlashingRows(db::Connection &cn, const QString &idNum, bool keepPharmacy);

// The user has slashing work rows for the confinement.
bool checkCompensable(db::Connection &cn, const QString &idNum, const QString &employeeCode);
// The user has statement-of-account rows of the confinement.
bool hasStatementRows(db::Connection &cn, const QString &idNum, const QString &employeeCode);
// Some compensable row of the confinement has been distributed.
bool checkIsDistribute(db::Connection &cn, const QString &idNum);

// The patient's computed admissions in the year of `admissionDate` ("MM/DD/YYYY") or within 90 days
// before the current admission; a saved computation counts when its four insurer amounts are all
// there and add up to more than 0.
int previousConfinements(db::Connection &cn, const QString &idNumber, const QString &hospNum,
                         const QString &admissionDate);

struct Endorsement
{
    bool found = false;
    bool endorsed = false; // an invoice number and no permission to adjust
};
// The account's endorsement: out-patient records for a number ending in "B".
Endorsement endorsement(db::Connection &cn, const QString &admissionNumber);
// Takes back the permission to adjust once the computation is saved.
void clearAdjust(db::Connection &cn, const QString &admissionNumber);

// The doctors' step of every computation save, after its other steps: the grid's lines are matched to
// the confinement's stored rows first (saveRules::planDoctorRows); each line then writes its fees and role
// on its row, or adds one (Medic_SaveDoctorPF), and its actual fee (Medic_SaveActualDoctorPF); after the
// last line the rows no line took are removed, but for those that hold a payment (Medic_DeleteDoctor):
// of every doctor when `everyDoctor` (KWV's clearing), else of the grid's doctors.
void saveDoctorFees(db::Connection &cn, const QString &idNum, const std::vector<saveRules::DoctorLine> &lines,
                    const QString &user, bool everyDoctor);

// What the manual allocation gave the confinement, every user's rows but room and board.
values::Money allocatedTotal(db::Connection &cn, const QString &idNum);

// The hospital number and room of an in-patient admission; both empty when none.
struct Place
{
    QString hospNum, roomId;
};
Place place(db::Connection &cn, const QString &idNum);

// The membership type and Maximize flag of the user's tentative row of the admission.
void markTentative(db::Connection &cn, const QString &idNum, const QString &user, const QString &memberType,
                   bool maximize);

// The dated schedule's rates of the case letter `code` for the member type on the rates' applied date;
// none when the schedule holds no rates for them.
std::optional<moneyRules::RateSet> scheduleRates(db::Connection &cn, const QString &code, const QString &memberType,
                                                 const QString &appliedDate);

// ---- What a computation screen loaded, and the checked save -------------------------------------------

// Records, by the claim's number (one statement per table), the rows its computation save writes back:
// the claim's computation row on every column the save writes but its stamps (who computed it and when),
// the claim record's membership and case types, its credit memo and late-submission mark, its doctors'
// fee rows on the doctor, role and both fees, and its doctors' actual fee rows. Not the work rows of
// slashing and the statement rebuilt from them: every opening writes those afresh.
void recordLoaded(db::LoadedRows &rows, db::Connection &cn, const QString &claim);

// Every computation save: in one transaction, what recordLoaded recorded read again, locked; `write`
// runs only while all of it holds what was loaded, and may decline (false: rolled back, and the caller
// tells why); once the commit went through, what is stored is the record the sitting's next save
// checks. Answers Written, Moved (nothing written) or Declined.
db::LoadedRows::Saved saveLoaded(db::Connection &cn, db::LoadedRows &loaded, const std::function<bool()> &write);

} // namespace computationQueries
