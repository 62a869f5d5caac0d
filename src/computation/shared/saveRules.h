#pragma once

#include "platform/values/money.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <vector>

// The save's decisions that need no database: the log remark and the unpaid-bill refusal.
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

// Doctor row `row` of the grid as the doctors' fee store takes it: (confinement, code, actual, insurer,
// role, user, the roles of the grid's rows of that doctor joined by "|", this row's place among them),
// so that a doctor listed more than once keeps one stored row per grid row.
template<class Doctor>
QVariantList doctorFeeRow(const QString &idNum, const std::vector<Doctor> &grid, size_t row, const QString &user)
{
    const Doctor &d = grid[row];
    QStringList roles;
    int place = 0;
    for (size_t i = 0; i < grid.size(); ++i)
        if (grid[i].code.trimmed() == d.code.trimmed()) {
            if (i == row)
                place = int(roles.size());
            roles << grid[i].role.trimmed();
        }
    return {idNum, d.code, d.actual, d.insurer, d.role, user, roles.join(QLatin1Char('|')), place};
}

} // namespace saveRules
