/*
 * Makes the save's decisions from plain values, without reading or writing the database. The
 * largest is planDoctorRows, which pairs the grid's lines with stored fee rows in passes from
 * strict to loose and then lists the rows left over; its caller does the writing.
 */
#include "computation/shared/saveRules.h"

#include "platform/values/number.h"

#include <algorithm>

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
    // An overpaid account, with a balance below zero, passes like a settled one.
    return packageTicked || companyAccount || unpaidBalance <= values::Money{};
}

bool isCompanyAccountNumber(const QString &accountNum)
{
    return !values::isNumeric(accountNum);
}

DoctorRowPlan planDoctorRows(const std::vector<DoctorLine> &lines, const std::vector<StoredDoctorRow> &stored,
                             bool everyDoctor)
{
    // Fees are compared as Money, not as cell text.
    const auto fee = [](const QString &text) { return values::Money::fromDouble(values::leadingAmount(text)); };
    DoctorRowPlan plan;
    plan.lineRow.resize(lines.size());
    std::vector<bool> taken(stored.size(), false);
    // One pass over the lines still without a row. `taken` keeps a row from going to two lines,
    // and the scan in stored order gives the earliest fit.
    const auto give = [&](auto fits) {
        for (size_t line = 0; line < lines.size(); ++line) {
            if (plan.lineRow[line])
                continue;
            const DoctorLine &l = lines[line];
            // Only the line's code is trimmed here, so stored codes and roles must arrive without
            // padding.
            for (size_t r = 0; r < stored.size(); ++r)
                if (!taken[r] && stored[r].code == l.code.trimmed() && fits(l, stored[r])) {
                    plan.lineRow[line] = stored[r].key;
                    taken[r] = true;
                    break;
                }
        }
    };
    // Each pass covers all lines before a looser one starts. Say one doctor has row 1 (S, 500) and
    // row 2 (P, 300), and the grid lists (C, 300) then (S, 500), insurer fees equal: the second
    // line takes row 1 here, and the first gets row 2 by its fees in the third pass.
    give([&](const DoctorLine &l, const StoredDoctorRow &s) {
        return s.role == l.role.trimmed() && s.actual == fee(l.actual) && s.insurer == fee(l.insurer);
    });
    give([](const DoctorLine &l, const StoredDoctorRow &s) { return s.role == l.role.trimmed(); });
    give([&](const DoctorLine &l, const StoredDoctorRow &s) {
        return s.actual == fee(l.actual) && s.insurer == fee(l.insurer);
    });
    give([](const DoctorLine &, const StoredDoctorRow &) { return true; });

    for (size_t r = 0; r < stored.size(); ++r) {
        // Three stored rows of a doctor listed on two lines leave one untaken; a doctor absent
        // from the grid adds his rows only with everyDoctor.
        const bool listed = std::any_of(lines.begin(), lines.end(),
                                        [&](const DoctorLine &l) { return l.code.trimmed() == stored[r].code; });
        if (!taken[r] && (everyDoctor || listed))
            plan.untaken.push_back(stored[r].key);
    }
    return plan;
}

} // namespace saveRules
