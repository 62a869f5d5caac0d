#pragma once

#include "computation/shared/doctorRoles.h"

#include <QString>

#include <optional>
#include <vector>

// The out-patient computation screens' decisions that need no database: the doctors' role menu, the
// hospital claim code of the save and the Part 3 and 4 report of a visit.
namespace outpatientRules {

// The nine entries of the "Doctors" menu: the first physician, surgeon, cardiologist and
// anaesthetist, then the second of each, which a row takes only when another row holds the first and
// none the second, and the row itself is not the first.
const std::vector<doctorRoles::RoleEntry> &roleMenu();

// The claim code stored with the computation: 2 for a late submission where the hospital allows it,
// else 1 with the hospital claim and 2 without.
int hospitalClaimCode(bool allowLateSubmission, bool lateTicked, bool hospitalClaim);

struct ReportChoice
{
    int report = 73;
    std::optional<int> reportType;
    friend bool operator==(const ReportChoice &, const ReportChoice &) = default;
};

// The Part 3 and 4 report of a visit: 73 unless the hospital distributes slashing; then 2, except for
// the one hospital's distributed claims (61, or 2 of type 1 for its package "4").
ReportChoice part34Report(bool distributeSlashing, const QString &client, bool distributed,
                          const QString &firstPackage);

} // namespace outpatientRules
