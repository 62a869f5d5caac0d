/*
 * Decides from fixed tables and its arguments alone which doctor roles are offered, which claim
 * code is stored and which report is printed. The role table is built on first use and handed out
 * by reference, so a caller that wants a variant has to copy it.
 */
#include "computation/outpatient_shared/outpatientRules.h"

namespace outpatientRules {

namespace {

// `first` goes in twice, as the list of codes and as a single code: "P2" gets {"P"} and "P". An
// empty one must give an empty list, not a list holding an empty text.
doctorRoles::RoleEntry entry(const char *menu, const char *caption, const char *code, const char *first,
                             const char *refusal, doctorRoles::RoleFee fee = doctorRoles::RoleFee::None)
{
    const QString f = QString::fromLatin1(first);
    return {QString::fromLatin1(menu),
            QString::fromLatin1(caption),
            QString::fromLatin1(code),
            f.isEmpty() ? QStringList{} : QStringList{f},
            QString::fromLatin1(refusal),
            f,
            fee};
}

} // namespace

const std::vector<doctorRoles::RoleEntry> &roleMenu()
{
    using doctorRoles::RoleFee;
    // The order is relied on: checkRole pairs entry i with menu action i and skips the blank entry
    // 0.
    static const std::vector<doctorRoles::RoleEntry> menu{
        entry("mnuBlank", "", "", "", ""),
        entry("mnuPhysician", "Physician", "P", "", "This item is already tag!", RoleFee::Physician),
        entry("mnuSurgeon", "Surgeon", "S", "", "This item is already tag!", RoleFee::Surgeon),
        entry("mnuCardio", "Cardiologist", "C", "", "This item is already tag!"),
        entry("mnuAnes", "Anesthesiologist", "A", "", "This item is already tag!", RoleFee::Anaesthetist),
        entry("mnuPhysician2", "Physician 2", "P2", "P", "Physician is still available!"),
        entry("mnuSurgeon2", "Surgeon 2", "S2", "S", "Surgeon is still available!"),
        entry("mnuCardio2", "Cardiologist 2", "C2", "C", "Cardiologist is still available!"),
        entry("mnuAnes2", "Anesthesiologist 2", "A2", "A", "Anesthesiologist is still available!"),
    };
    return menu;
}

int hospitalClaimCode(bool allowLateSubmission, bool lateTicked, bool hospitalClaim)
{
    // A permitted late submission outweighs the claim: ticked with a claim gives 2, but the same
    // tick where the hospital does not allow it gives 1.
    if (allowLateSubmission && lateTicked)
        return 2;
    return hospitalClaim ? 1 : 2;
}

ReportChoice part34Report(bool distributeSlashing, const QString &client, bool distributed, const QString &firstPackage)
{
    if (!distributeSlashing)
        return {73, std::nullopt};
    // For this client a distributed visit with package " 4 " gives report 2 of type 1, and with
    // "5" report 61. Undistributed visits fall through to report 2 without a type.
    if (client == QLatin1String("TQRW") && distributed)
        return firstPackage.trimmed() == QLatin1String("4") ? ReportChoice{2, 1} : ReportChoice{61, std::nullopt};
    return {2, std::nullopt};
}

} // namespace outpatientRules
