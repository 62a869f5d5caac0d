#pragma once

#include <QString>

// What the case-rate look-up writes into the computation screen that opened it. The two
// case-rate computation screens implement it and register themselves under their patient type.
class CaseRateOpener
{
public:
    virtual ~CaseRateOpener() = default;
    virtual QString caseRateCaption(int slot) const = 0; // lblCaseRates(slot)
    virtual void setCaseRateCaption(int slot, const QString &caption) = 0;
    virtual void setFirstProcMultiplier(int multiplier) = 0;
    virtual void setSecondProcMultiplier(int multiplier) = 0;
    virtual void ComputePackage(int slot, const QString &value) = 0;
    virtual void setLookPackageEnabled(int slot, bool enabled) = 0; // cmdLookPackage(slot)
};
// patType "INPATIENT" or "OUTPATIENT"; nullptr removes the registration.
void registerCaseRateOpener(const QString &patType, CaseRateOpener *opener);
// The screen registered under patType, or nullptr.
CaseRateOpener *caseRateOpener(const QString &patType);
