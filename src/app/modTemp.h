#pragma once

#include <QString>

#include <array>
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

// ---- Claim Form 2: what the screens that print hand the fill, and the fill's own values.
// The entry screens of every generation set these before they call "modTemp.PrintForm2";
// they live here so that those screens need not link the claim-form library.

// Procedure dates, pay option ("Pay" or "Service") and payee option ("Pay to the Doctor" or
// "Pay to the Chief"): plain texts that start empty and keep the last value given.
QString ProcedureDates();
void setProcedureDates(const QString &text);
QString PayOption();
void setPayOption(const QString &text);
QString PayeeOption();
void setPayeeOption(const QString &text);

// One line of the Claim Form 2 diagnosis list: final diagnosis text and ICD-10 code.
struct Form2DiagnosisLine
{
    QString text;
    QString icdCode;
};

// One operation slot of a case-rate diagnosis line.
struct Form2Operation
{
    QString laterality, relatedOperation, rvsCode, dateOfOperation;
};

struct Form2State
{
    bool preprinted = false; // the print format flag: true for "Pre-printed", false for "Printed"
    bool maternity = false;  // the "Maternity Care Package" box of the printing screen

    // Diagnosis lines 1 to 20 (index 0 unused). The entry screens save lines 6 to 20 and name
    // the confinement they saved them for; the fill writes lines 1 to 10 from the claim.
    std::array<Form2DiagnosisLine, 21> diagnosis{};
    QString diagnosisSavedFor; // trimmed confinement number of the last save of lines 6 to 20

    // Values of one fill, read by the printing after the fill.
    double totalDeduction = 0;                   // the patient claim total, rounded to two decimals
    qint16 diagnosisCount = 0;                   // final diagnosis lines with a text or a code
    bool seeAttached = false;                    // a doctor's services text did not fit on the form
    std::array<Form2Operation, 11> operations{}; // slots 1 to 10 (index 0 unused)
    QString firstCaseRate, secondCaseRate;       // FirstICDRVS, SecondICDRVS
    QString caseRvs, illnessCode;                // RVS, IllnessCode
    double packageAmount = 0, packageFee = 0;    // Amount and PF of the claim's package
};
Form2State &form2();
// Empties the values of one fill (operation slots, case codes, package amounts): each fill
// starts so, and nothing of an earlier claim prints.
void clearForm2Scratch();
// Lines 6 to 20 as an entry screen saves them for a confinement (lines past the list empty).
void setForm2SavedLines(const QString &idNum, const std::array<Form2DiagnosisLine, 21> &lines);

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
// Stores a payment's split inside the caller's save; answers what the clerk is told once the save's
// transaction is rolled back when it failed, empty when it was stored.
QString UpdatePaymentRoomDrugOthers(const QString &idNum, const QString &orNumber, double roomAndBoard, double drugs,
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
