#pragma once

#include "platform/values/money.h"

#include <QString>

#include <optional>
#include <vector>

// The save's decisions that need no database: the log remark, the unpaid-bill refusal and the
// stored row each doctor line writes.
namespace saveRules {

// The remark of the computation log: "Computed!" for a first save; for a stored computation by the
// same user "Recompute with/without refreshing the Slashed Items!"; by another user "Recompute from
// the last computation of <name>!".
QString logRemark(bool hasSavedComputation, bool sameUser, bool refreshedSlashed, const QString &otherUserName);

// A hospital claim "No" may be saved when the package box is ticked, the account is a company account
// or nothing is owed.
bool mayFileWithoutHospitalClaim(bool packageTicked, bool companyAccount, values::Money unpaidBalance);

// Outside the one hospital that asks its company-account list, a company account is one whose number
// is not all a number (an empty number included).
bool isCompanyAccountNumber(const QString &accountNum);

// A line of a computation's doctors' grid, its cells' texts as they stand.
struct DoctorLine
{
    QString code, actual, insurer, role;
};

// A stored doctor's fee row of the confinement (tbMedDoctors), in the order the rows were made.
struct StoredDoctorRow
{
    qint64 key = 0; // DoctorsID
    QString code, role;
    values::Money actual, insurer;
};

// Which stored row each line of a save writes, and which rows no line takes.
struct DoctorRowPlan
{
    std::vector<std::optional<qint64>> lineRow; // per line: the row it updates; none: a row is added
    std::vector<qint64> untaken;                // the rows of the cleared doctors no line took, in the order made
};

// Lines are matched to the rows of their doctor before anything is written, so that what one line
// writes never moves another line to a different row. A line takes the earliest free row of its
// doctor with its role and its fees, then one with its role, then one with its fees (a role changed
// on the grid), then any; a doctor listed more than once keeps one row per line. `untaken` names the
// rows no line took: of every doctor when `everyDoctor` (KWV's clearing), else of the doctors the grid
// lists (a doctor not in the grid keeps his rows). Which of them hold a payment, and stay, is the
// store's to decide.
DoctorRowPlan planDoctorRows(const std::vector<DoctorLine> &lines, const std::vector<StoredDoctorRow> &stored,
                             bool everyDoctor);

} // namespace saveRules
