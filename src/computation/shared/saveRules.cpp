#include "computation/shared/saveRules.h"

#include "platform/values/number.h"

namespace saveRules {

QString logRemark(bool hasSavedComputation, bool sameUser, bool refreshedSlashed, const QString &otherUserName)
{
    if (!hasSavedComputation)
        return QStringLiteral("Computed!");
    if (sameUser)
        return QStringLiteral("Recompute ") +
               (refreshedSlashed ? QStringLiteral("with refreshing the Slashed Items")
                                 : QStringLiteral("without refreshing the Slashed Items")) +
               QStringLiteral("!");
    return QStringLiteral("Recompute from the last computation of ") + otherUserName + QStringLiteral("!");
}

bool mayFileWithoutHospitalClaim(bool packageTicked, bool companyAccount, values::Money unpaidBalance)
{
    return packageTicked || companyAccount || unpaidBalance <= values::Money{};
}

bool isCompanyAccountNumber(const QString &accountNum)
{
    return !values::isNumeric(accountNum);
}

} // namespace saveRules
