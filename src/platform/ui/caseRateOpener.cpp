/*
 * Maps each patient type to its registered screen. Registering again replaces the pointer; screens
 * are not owned, so they must unregister before destruction.
 */
#include "platform/ui/caseRateOpener.h"

#include <QHash>

namespace {

QHash<QString, CaseRateOpener *> &openers()
{
    static QHash<QString, CaseRateOpener *> map;
    return map;
}

} // namespace

void registerCaseRateOpener(const QString &patType, CaseRateOpener *opener)
{
    if (opener)
        openers().insert(patType, opener);
    else
        openers().remove(patType);
}

CaseRateOpener *caseRateOpener(const QString &patType)
{
    return openers().value(patType);
}
