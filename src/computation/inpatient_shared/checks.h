#pragma once

#include <QString>

// The checks the in-patient screens make at opening, at each activation and before saving.
namespace inpatient {

// The 45-day questions, OWWA first, then the insurer's: false when the clerk answered No to either.
bool confirmConfinementDays(const QString &hospNum);

// The bill may be computed now: true without a billing date or when billing closed it today or later;
// a bill closed on an earlier day shows the late-submission reminder and answers false. No bill: false.
bool computeOK(const QString &idNum);

// The case letter the confinement's entry suggests ("A" to "D"; empty when none).
QString caseType(const QString &idNum);

// The saved hospital-claim answer ("Y" for a saved computation without one; empty without a
// computation) and the saved maximize and cataract flags.
struct SavedAnswers
{
    QString ptb;
    bool maximize = false;
    bool cataract = false;
};
SavedAnswers savedAnswers(const QString &idNum);

// The notices of earlier confinements: another computed confinement in the same year or within 90
// days, one at another hospital, and the days since the last one.
struct Notices
{
    bool previous = false;      // another computed confinement
    bool otherHospital = false; // one at another hospital
    int daysSince = 0;          // days from the previous one (read only when `previous`)
    bool show90Days() const { return previous && daysSince <= 90; }
};
Notices notices(const QString &idNum, const QString &idNumber, const QString &hospNum, const QString &admissionDate);

// Days since the previous confinement (`Medic_GetConfinedDaysDiffer`, hospital number first).
int daysDiffer(const QString &hospNum, const QString &idNumber);

// The user's slashing work for the admission is done: with a package above "1" in the saved computation
// (IdNum) the user's statement-of-account rows count, otherwise the user's slashing work rows; both
// kept under the admission number the screen shows.
bool checkCompensable(const QString &idNum, const QString &admissionNumber);

// The endorsement refusal: true (with the message when asked) when the account is endorsed.
bool endorsed(const QString &admissionNumber, bool showMessage);

extern const QString EndorsedText;

} // namespace inpatient
