#pragma once

#include <QString>

// The small readers and queries of the Claim Form 2 fill, in module modTemp as the screens
// know them. The readers leave their results in modTemp::form2(); the queries answer one
// value. Each runs on the session's connection with bound values.
namespace modTemp {

// Operation details of one diagnosis line into slot 1 to 10 (another slot stores nothing).
void FillForm2Operations(const QString &idNum, const QString &diagnosisNumber, int slot);
void GetCaseRateCodes(const QString &idNum);      // FirstICDRVS, SecondICDRVS
void LoadCaseCodes(const QString &idNum);         // RVS, IllnessCode
void GetPackageAmounts(const QString &packageId); // Amount and PF of the active package; Null as 0

QString GetMembershipName(int code);
QString GetAgeInMonths(const QString &birthDate, const QString &referenceDate);
QString GetRoomClass(const QString &idNum); // Null as ""
int GetPatientDays(const QString &idNum);
QString GetDialysisSessions(const QString &idNum);
QString GetBloodBags(const QString &idNum);
bool HasSpecialRevenue(const QString &idNum);
QString GetBloodComponentFlag(const QString &idNum);

// Professional-fee totals of the claim's doctors.
double GetActualPFTotal(const QString &idNum);
double GetTotalPF(const QString &idNum);

} // namespace modTemp
