#pragma once

#include <QString>

#include <optional>

namespace ui {
class FlexGrid;
}

// Shared procedures of the start-up module: settings loaders, the facts about one patient
// or claim that screens of every subsystem read, and the start procedure. Each query runs
// on the session's connection and answers its default when nothing is found.
namespace modTemp {

// The program's entry point: sign-in, splash with the connection chain, settings, menus,
// main window. Answers when the main window is shown or the program is to end.
void Main();

// Settings loaders of the start (in the order Main runs them after LoadPCF and the three
// of mdlMembers).
void LoadPCF();
void LoadHospitalInfo();
void LoadVerificationSetting();
void LoadPhaseSettings();

// Patient facts and confinement days.
QString GetBirthDate(const QString &hospNum);
QString GetAge(const QString &birthDate);
QString GetAccountNumber(const QString &idNum);
bool IsHemodialysisOutPatient(const QString &idNum);
QString GetERFlag(const QString &idNum);
qint16 CountPatientConfinementDays(const QString &hospNum, const QString &startDate, bool owwa);
qint16 CountMemberConfinementDays(const QString &memberNumber, const QString &startDate);
// The birth date of the Claim Form 2 fill, written by every GetBirthDate.
QString &form2BirthDate();

// Claim status, amounts and payments.
bool IsClaimFiled(const QString &idNum);
QString GetTransmittalDate(const QString &idNum);
QString GetInsurerReceivedDate(const QString &idNum);
bool HasSavedComputation(const QString &idNum);
bool HasCompensableDump(const QString &idNum);
std::optional<QString> GetTempActualTotal(const QString &idNum, const QString &category);
double GetCFAmount(const QString &idNum);
QString GetOutsideCharges(const QString &idNum);
QString GetSolvantaCategory(const QString &idNum);
double GetDoctorFee(const QString &idNum, const QString &docCode, int kind); // four decimals
double GetPaymentTotal(const QString &idNum);
bool UpdatePaymentRoomDrugOthers(const QString &idNum, const QString &orNumber, double roomAndBoard, double drugs,
                                 double others, double operatingRoom, double tax, const QString &paymentDate,
                                 const QString &employeeCode, const QString &paymentOrder, const QString &apvNumber);
void DeleteOverComputedSOA(const QString &idNum, const QString &kind);

// User names, menu rights, report texts, grid cells.
QString GetUserName(const QString &employeeCode);
bool HasMenuRight(const QString &menuNumber);
QString GetReportDescription(const QString &reportNumber);
void HighlightGridCell(ui::FlexGrid *grid, bool entering, qint32 colour);

} // namespace modTemp

namespace modUtils {

// Replaces every occurrence of `search` (found without regard to case) by `replacement`,
// searching again from the start after each replacement. An empty search text leaves the
// text as it is; a replacement that holds the search text is done in one left-to-right
// pass, since searching again would never end.
void ReplaceText(QString &text, const QString &search, const QString &replacement);

} // namespace modUtils
