/*
 * Defines the screen and service names as compile-time constants of one small type, and gathers
 * them in an array. A Name only wraps a pointer to a string literal; it becomes a QString when
 * text is needed and compares by its characters. The constants are grouped by area, and the array
 * at the end repeats them in the same order. Nothing ties the two together at compile time, so a
 * new constant has to be entered in both places, or a check that walks the array will not see it.
 */
#pragma once

#include <QString>

#include <array>
#include <string_view>

// The names under which the subsystems open one another's screens and services. A screen is
// requested and registered through these constants only, so a misspelt name does not compile.
namespace screens {

// A value type the size of one pointer, cheap to copy and usable in constant expressions. The
// constructor from text is explicit, so a function that takes a Name does not accept a bare string
// literal; the caller has to use one of the constants.
class Name
{
public:
    // Gives a Name without text, which still compares and converts normally because its pointer is
    // not null.
    constexpr Name() = default;
    // Only this header makes names.
    constexpr explicit Name(const char *text) : m_text(text) {}

    // The stored pointer itself, without a copy. It stays valid for the whole run when the Name
    // was made from a literal, as the constants here are.
    constexpr const char *latin1() const { return m_text; }
    // Builds a new QString on each call, reading one byte as one character. The names are plain
    // ASCII, so nothing is lost in the conversion.
    QString text() const { return QString::fromLatin1(m_text); }
    // Deliberately not explicit: a Name can be passed directly where a QString is expected, for
    // example to ui::checkShowing, at the cost of building a string each time.
    operator QString() const { return text(); }

    // Compares characters, not addresses: two Names made from separate but equal literals are
    // equal. Wrapping one side in string_view is what does this; comparing the two pointers would
    // depend on where the literals are stored. The whole text counts, as does its case.
    friend constexpr bool operator==(Name a, Name b) { return std::string_view(a.m_text) == b.m_text; }
    // For a name that arrives as text at run time. It cannot be constexpr like the comparison
    // above, since it builds a QString from the Name first.
    friend bool operator==(Name a, const QString &b) { return a.text() == b; }

private:
    // Not owned and never freed, so it must point to text that outlives the Name. It must not be
    // null either, because string_view measures the text up to its terminating zero.
    const char *m_text = "";
};

// The main window: its status line, pickers, editors of the options menu and the report viewers.
inline constexpr Name frmHospInfo{"frmHospInfo"};
inline constexpr Name frmLookUp{"frmLookUp"};
inline constexpr Name frmSearch{"frmSearch"};
inline constexpr Name frmSignatory{"frmSignatory"};
// A C++ identifier cannot hold a dot, so the constant has an underscore where the text has the
// dot. Code that looks a name up by text needs "frmSolvanta.Status", not the constant's spelling.
inline constexpr Name frmSolvanta_Status{"frmSolvanta.Status"};
inline constexpr Name frmUserSetting{"frmUserSetting"};
inline constexpr Name frmView{"frmView"};
// A name of its own, not a variant of frmView: comparison covers the full text, so neither matches
// the other.
inline constexpr Name frmView2{"frmView2"};
inline constexpr Name frmView3{"frmView3"};
// The text is "ListPatients.ShowList", again with a dot for the underscore.
inline constexpr Name ListPatients_ShowList{"ListPatients.ShowList"};
inline constexpr Name ResultsViewer_clsPatientResults{"ResultsViewer.clsPatientResults"};

// Claim forms and their printing.
inline constexpr Name frmClaimForm3{"frmClaimForm3"};
inline constexpr Name frmContinuousPrint{"frmContinuousPrint"};
inline constexpr Name frmFiledClaimsPrint{"frmFiledClaimsPrint"};
inline constexpr Name frmPassword{"frmPassword"};
inline constexpr Name frmViewForm2{"frmViewForm2"};
inline constexpr Name modTemp_PrintBlankForm{"modTemp.PrintBlankForm"};
inline constexpr Name modTemp_PrintForm2{"modTemp.PrintForm2"};

// Confinement records, members and doctors.
inline constexpr Name frmCancellation{"frmCancellation"};
inline constexpr Name frmDeleteMember{"frmDeleteMember"};
inline constexpr Name frmDiagnosis{"frmDiagnosis"};
inline constexpr Name frmDoctorListPatient{"frmDoctorListPatient"};
inline constexpr Name frmDoctorServices{"frmDoctorServices"};
inline constexpr Name frmDoctorType{"frmDoctorType"};
inline constexpr Name frmForm1Entry{"frmForm1Entry"};
inline constexpr Name frmListOtherHospital{"frmListOtherHospital"};
inline constexpr Name frmMaternity{"frmMaternity"};
inline constexpr Name frmMemberAccount{"frmMemberAccount"};
inline constexpr Name frmPatientAccount{"frmPatientAccount"};
inline constexpr Name frmProcedures{"frmProcedures"};

// The claim entry screens.
inline constexpr Name frmDirect{"frmDirect"};
inline constexpr Name frmEntry{"frmEntry"};
inline constexpr Name frmEntryACR{"frmEntryACR"};
inline constexpr Name frmOldEntry{"frmOldEntry"};

// Benefit rates, packages, pickers, manual allocation and distribution.
inline constexpr Name frmBuildCaseRate{"frmBuildCaseRate"};
inline constexpr Name frmBuildFileLogs{"frmBuildFileLogs"};
inline constexpr Name frmBuildFiles{"frmBuildFiles"};
inline constexpr Name frmBuildFilesNew{"frmBuildFilesNew"};
inline constexpr Name frmManualComputation{"frmManualComputation"};
inline constexpr Name frmMedType{"frmMedType"};
inline constexpr Name frmPHICAmount{"frmPHICAmount"};
inline constexpr Name frmPHICAmountNew{"frmPHICAmountNew"};
inline constexpr Name frmRVS{"frmRVS"};

// The computation screens.
inline constexpr Name frmMedComputation{"frmMedComputation"};
// Begins with the whole of frmMedComputation, yet the two stay distinct: 17 characters against 20.
// Any lookup by prefix would confuse them.
inline constexpr Name frmMedComputationACR{"frmMedComputationACR"};
inline constexpr Name frmMedComputationNew{"frmMedComputationNew"};
inline constexpr Name frmMedComputationOP{"frmMedComputationOP"};
inline constexpr Name frmMedComputationOPACR{"frmMedComputationOPACR"};
inline constexpr Name frmMedComputationOPNew{"frmMedComputationOPNew"};

// Slashing and medication checks.
inline constexpr Name frmNewSlashing{"frmNewSlashing"};
inline constexpr Name frmOverMedication{"frmOverMedication"};
inline constexpr Name frmOverMedicationNew{"frmOverMedicationNew"};
inline constexpr Name frmSlashing{"frmSlashing"};
inline constexpr Name frmSlashingInfo{"frmSlashingInfo"};
inline constexpr Name frmSlashingNew{"frmSlashingNew"};
inline constexpr Name frmVwCompenseMed{"frmVwCompenseMed"};

// Transmittals.
inline constexpr Name frmGenerateQO{"frmGenerateQO"};
inline constexpr Name frmTransmittalByBatch{"frmTransmittalByBatch"};
inline constexpr Name frmTransmittalReport{"frmTransmittalReport"};
inline constexpr Name frmTransmittalTBDots{"frmTransmittalTBDots"};
inline constexpr Name frmViewTransmittal{"frmViewTransmittal"};

// Payments and claim follow-up.
inline constexpr Name frmBatchUpdateDeniedClaims{"frmBatchUpdateDeniedClaims"};
inline constexpr Name frmDeferredClaims{"frmDeferredClaims"};
inline constexpr Name frmDenied{"frmDenied"};
inline constexpr Name frmMedPaymentByPatient{"frmMedPaymentByPatient"};
inline constexpr Name frmNearlyElapsedClaims{"frmNearlyElapsedClaims"};
inline constexpr Name frmOREntry{"frmOREntry"};
inline constexpr Name frmORList{"frmORList"};
inline constexpr Name frmPayment{"frmPayment"};
inline constexpr Name frmPaymentBatchEntry{"frmPaymentBatchEntry"};
inline constexpr Name frmPaymentList{"frmPaymentList"};
inline constexpr Name frmPettyCash{"frmPettyCash"};
inline constexpr Name frmPHICReceived{"frmPHICReceived"};
inline constexpr Name frmPurging{"frmPurging"};
inline constexpr Name frmReason{"frmReason"};
inline constexpr Name frmRTHList{"frmRTHList"};
inline constexpr Name frmSearchOR{"frmSearchOR"};
// The "of" is lower case in the text too, and comparison is case-sensitive, so "frmStatusOfClaims"
// would not match.
inline constexpr Name frmStatusofClaims{"frmStatusofClaims"};

// Reports and logbooks, the mandatory report and statistics.
inline constexpr Name frmMandatory{"frmMandatory"};
inline constexpr Name frmMonthlySummary{"frmMonthlySummary"};
inline constexpr Name frmReport{"frmReport"};
inline constexpr Name frmReportAllYear{"frmReportAllYear"};
inline constexpr Name frmReportByMonth{"frmReportByMonth"};
inline constexpr Name frmReportByYear{"frmReportByYear"};
inline constexpr Name frmReportByYearNew{"frmReportByYearNew"};
inline constexpr Name frmReportCompany{"frmReportCompany"};
inline constexpr Name frmReportDate{"frmReportDate"};
inline constexpr Name frmReportList{"frmReportList"};
inline constexpr Name frmReportLog{"frmReportLog"};
inline constexpr Name frmReportLogNew{"frmReportLogNew"};
inline constexpr Name frmReportLogOthers{"frmReportLogOthers"};
inline constexpr Name frmReportLogTWZ{"frmReportLogTWZ"};
inline constexpr Name frmReportMonthMember{"frmReportMonthMember"};
inline constexpr Name frmReportNew{"frmReportNew"};
inline constexpr Name frmReportOR{"frmReportOR"};
inline constexpr Name frmReportOthers{"frmReportOthers"};
inline constexpr Name frmReportOthersNew{"frmReportOthersNew"};
inline constexpr Name frmReportRangeWithDoc{"frmReportRangeWithDoc"};
// Lower-case "type", in the constant and in the text alike; a change to one needs the same change
// in the other to keep them in step.
inline constexpr Name frmReportWPatienttype{"frmReportWPatienttype"};

// The user validation of guarded operations.
inline constexpr Name frmTransaction_UserValidation{"frmTransaction_UserValidation"};

// Every name above, for the check that each one is registered at start-up.
inline constexpr std::array all{
    frmHospInfo,
    frmLookUp,
    frmSearch,
    frmSignatory,
    frmSolvanta_Status,
    frmUserSetting,
    frmView,
    frmView2,
    frmView3,
    ListPatients_ShowList,
    ResultsViewer_clsPatientResults,
    frmClaimForm3,
    frmContinuousPrint,
    frmFiledClaimsPrint,
    frmPassword,
    frmViewForm2,
    modTemp_PrintBlankForm,
    modTemp_PrintForm2,
    frmCancellation,
    frmDeleteMember,
    frmDiagnosis,
    frmDoctorListPatient,
    frmDoctorServices,
    frmDoctorType,
    frmForm1Entry,
    frmListOtherHospital,
    frmMaternity,
    frmMemberAccount,
    frmPatientAccount,
    frmProcedures,
    frmDirect,
    frmEntry,
    frmEntryACR,
    frmOldEntry,
    frmBuildCaseRate,
    frmBuildFileLogs,
    frmBuildFiles,
    frmBuildFilesNew,
    frmManualComputation,
    frmMedType,
    frmPHICAmount,
    frmPHICAmountNew,
    frmRVS,
    frmMedComputation,
    frmMedComputationACR,
    frmMedComputationNew,
    frmMedComputationOP,
    frmMedComputationOPACR,
    frmMedComputationOPNew,
    frmNewSlashing,
    frmOverMedication,
    frmOverMedicationNew,
    frmSlashing,
    frmSlashingInfo,
    frmSlashingNew,
    frmVwCompenseMed,
    frmGenerateQO,
    frmTransmittalByBatch,
    frmTransmittalReport,
    frmTransmittalTBDots,
    frmViewTransmittal,
    frmBatchUpdateDeniedClaims,
    frmDeferredClaims,
    frmDenied,
    frmMedPaymentByPatient,
    frmNearlyElapsedClaims,
    frmOREntry,
    frmORList,
    frmPayment,
    frmPaymentBatchEntry,
    frmPaymentList,
    frmPettyCash,
    frmPHICReceived,
    frmPurging,
    frmReason,
    frmRTHList,
    frmSearchOR,
    frmStatusofClaims,
    frmMandatory,
    frmMonthlySummary,
    frmReport,
    frmReportAllYear,
    frmReportByMonth,
    frmReportByYear,
    frmReportByYearNew,
    frmReportCompany,
    frmReportDate,
    frmReportList,
    frmReportLog,
    frmReportLogNew,
    frmReportLogOthers,
    frmReportLogTWZ,
    frmReportMonthMember,
    frmReportNew,
    frmReportOR,
    frmReportOthers,
    frmReportOthersNew,
    frmReportRangeWithDoc,
    frmReportWPatienttype,
    frmTransaction_UserValidation,
};

} // namespace screens
