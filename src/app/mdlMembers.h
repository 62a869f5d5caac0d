#pragma once

#include <QDateTime>
#include <QString>

// Shared procedures of the members module: settings loaders and small questions about one
// confinement, its claim, its doctors and its receipts. Each query runs on the session's
// connection and answers its default when nothing is found; a few keep their answer in a
// module value that other screens read right after the call.
namespace mdlMembers {

// Settings loaders.
void LoadHospitalCode();
void LoadHospitalSettings();
void LoadServerDate();

// The date-time text of the results ("MM/dd/yyyy", then " HH:mm:ss" unless midnight) and
// its reading back.
QString dateTimeText(const QDateTime &value);
QDateTime parseDateTimeText(const QString &text);

// Confinement dates.
QString GetAdmissionDate(const QString &idNum);
QString GetValidDischargeDate(const QString &idNum);
bool IsDischargeAfterAdmission(const QDateTime &discharge, const QDateTime &admission, bool inPatient);
QString LoadDischargeDate(const QString &idNum);
QString GetOperationDate(const QString &idNum, const QString &unused = {});
bool HasOutDischarges(const QString &idNum);
bool HasOutDischargeList(const QString &idNum);
QString GetFirstDischargeDate(const QString &idNum);
QString GetLastDischargeDate(const QString &idNum);

// Member type, hospital claim answer and computing user.
qint16 GetMemberType(const QString &idNum);
bool CheckPTB(const QString &idNum);
QString GetComputationUser(const QString &idNum);
bool HasConfinementInOtherHospital(const QString &idNum);

// Doctors' fees, operating-room rates and hospital figures.
void LoadDoctorSolvantaPF(const QString &docCode, const QString &role);
QString GetDoctorPMCC(const QString &doctorId);
QString GetORRate(const QString &ruv, const QString &type);
QString GetNewORRate(const QString &ruv, const QString &type);
QString GetAuthorizedBeds();
QString GetMSSD();

// Official receipt check.
bool ValidateORNumber(const QString &orNumber);
double GetORPaymentTotal(const QString &orNumber, const QString &idNumToLeaveOut);

// Packages, rates and bill amounts.
int GetPackageID(const QString &idNum);
int GetSecondaryPackageID(const QString &idNum);
bool CheckPackageID(const QString &idNum);
QString GetPackageName(const QString &idNum);
QString GetRatesAppliedDate(const QString &date);
double GetHMOAmount(const QString &idNum, const QString &category);
double GetDiscountAmount(const QString &idNum, const QString &category);
double GetItemHMOAmount(const QString &idNum, const QString &item);
double GetItemFDAmount(const QString &idNum, const QString &item);
bool IsSlashingDistributed(const QString &idNum);
bool IsCompanyAccount(const QString &accountNumber);

// Claim flags, patient and member details.
bool LoadRelationship(const QString &idNum, const QString &hospNum);
bool IsCashMeds(const QString &idNum);
bool IsTransmitted(const QString &idNum);
bool IsForm2Printed(const QString &idNum);
QString GetTrackingNumber(const QString &idNum);
QString GetAdmittingDiagnosis(const QString &idNum);
QString GetPatientName(const QString &idNum);
QString GetAdmissionTime(const QString &idNum);
QString GetUserInitial();

// Module values that other screens read.
struct DoctorFeeTotals
{
    double physician = 0;    // role "P"
    double surgeon = 0;      // role "S"
    double anaesthetist = 0; // role "A"
    double sum = 0;
};
struct State
{
    QString currentDischargeDate; // LoadDischargeDate
    QString hospitalClaimAnswer;  // CheckPTB and the Claim Form 2 print: "Y" or "N"
    QString computingUser;        // GetComputationUser
    DoctorFeeTotals doctorFees;   // LoadDoctorSolvantaPF and the Claim Form 2 doctor parts
    QString checkedReceiptAmount; // ValidateORNumber
    QString currentRelationship;  // LoadRelationship
};
State &state();
void resetState();

} // namespace mdlMembers
