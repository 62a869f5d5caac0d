/*
 * Maps the name of a menu entry to the screen it opens and the properties that screen receives.
 * The whole menu is one static table, and a lookup by name returns a pointer to the matching row
 * or null. A row holds a function that returns a Request, not the Request itself, so choices that
 * depend on the client or on the server date are made when the function is called. Small helpers
 * build these functions: some return the same request on each call, others pick between two.
 * Nothing is opened here; the caller runs the row's function and acts on the result.
 */
#include "reports/window/reportTargets.h"

#include "app/hospitalsettings.h"

#include <utility>

namespace reports {

namespace targets_impl {

using screenRequests::Request;
using Property = std::pair<const char *, QVariant>;

// Builds the request for one screen from a braced list of name and value pairs. For example, the
// mnuDedInpatient row yields frmReportOthersNew with DescriptionType 20 and ReportType 3. A
// property left out of the list is absent from the request, not set to zero or to empty text, so
// the screen gets no value for it. With no list at all, as for mnuClaimsRegisterSummary, the
// property set is empty.
Request to(screens::Name screen, std::initializer_list<Property> properties = {})
{
    // The properties start out empty and the loop below fills them. The last member is true for
    // each request made here, so a row that needs it false could not use this helper as it stands.
    Request r{screen, {}, true};
    // The QVariant keeps the type written in the table: 3 arrives as an integer, "3" as text and
    // false as a boolean. Names are taken over unchecked, so a misspelled property compiles and
    // passes through here without an error.
    for (const Property &p : properties)
        r.properties.insert(QString::fromLatin1(p.first), p.second);
    // By now the request holds its own property names and values, so it can outlive the
    // initializer list, whose elements last only for the call.
    return r;
}

// Wraps a finished request in a function, so that rows with one unchanging answer have the same
// shape as rows that decide at call time. The request is built once, together with the table, and
// later calls only hand it out.
std::function<Request()> fixed(Request r)
{
    // The request is moved into the lambda, but each call returns a copy. The lambda is not
    // mutable, so its captured request is const and cannot be moved out or changed; a caller may
    // alter what it gets without affecting the next opening of the same entry.
    return [r = std::move(r)] { return r; };
}

// Shorthand for the common row that names a screen and its properties directly. The first argument
// selects the overload: a screen name comes here, while a ready Request, such as the result of
// blankForm, goes to the overload above.
std::function<Request()> fixed(screens::Name screen, std::initializer_list<Property> properties = {})
{
    // The call to the other helper yields a Request, so this resolves to the overload above and
    // does not call itself.
    return fixed(to(screen, properties));
}

// One branch for the named client, another for every other client (exact text).
std::function<Request()> byClient(const char *client, Request forClient, Request others)
{
    // Both requests are built in advance and only the choice waits. The client text is captured as
    // a bare pointer, not copied, so it must live as long as the table; the string literals used
    // in the rows do. Passing the characters of a temporary string would leave the pointer
    // dangling.
    return [client, forClient = std::move(forClient), others = std::move(others)] {
        // The client is tested on each call, so building the table does not need the client to be
        // known. For mnuUnderPaid, the named client gets frmReportWPatienttype with ReportType "2"
        // as text, and all others get frmReport with the integer 1 and DescriptionType 34. A
        // ReportType number therefore has to be read together with its screen, and must not be
        // carried from one branch to the other.
        return app::isClient(QString::fromLatin1(client)) ? forClient : others;
    };
}

// Request for the screen that prints a blank form, chosen by number. The rows use 1 for mnuBFOF, 2
// for mnuBFNF before the forms date and 3 for mnuBlankForm4, so the kind does not follow the digit
// in an entry's name.
Request blankForm(int kind)
{
    // Kind is passed as an integer and is the only property set. Its range is not checked here.
    return to(screens::modTemp_PrintBlankForm, {{"Kind", kind}});
}

} // namespace targets_impl

// Returns the one table, built on the first call and kept until the program ends, so references
// and pointers to its rows stay valid meanwhile. C++ makes that first construction safe when
// threads race for it. Several rows may share a screen and differ only in properties: mnuACaseRate
// to mnuAHemo all use frmReportOthers with ReportType 43 and are told apart by PatientType 1 to 5.
// In the mnuDocIn and mnuDocOut rows PatientType is text instead, "I" or "O". Only
// mnuHospConsultants sets the row's third field.
const std::vector<ReportTarget> &reportTargets()
{
    using namespace targets_impl;
    // clang-format off
    static const std::vector<ReportTarget> targets = {
        // Reports
        {"mnuDailyMedCensusIP", fixed(screens::frmReportDate, {{"ReportType", "D"}})},
        {"mnuDailyMedCensusOP", fixed(screens::frmReportDate, {{"ReportType", "E"}})},
        {"mnuDedInpatient", fixed(screens::frmReportOthersNew, {{"DescriptionType", 20}, {"ReportType", 3}})},
        {"mnuDedOutPatient", fixed(screens::frmReportOthersNew, {{"DescriptionType", 21}, {"ReportType", 4}})},
        {"mnuMedDedClaims", fixed(screens::frmReportOthersNew, {{"ReportType", 1}})},
        {"mnuDedSummaryInPatient", fixed(screens::frmReportOthersNew, {{"DescriptionType", 24}, {"ReportType", 5}})},
        {"mnuDedSummaryOutPatient", fixed(screens::frmReportOthersNew, {{"DescriptionType", 25}, {"ReportType", 6}})},
        {"mnuMedDedSummary", fixed(screens::frmReportOthersNew, {{"ReportType", 2}})},
        {"mnuPaymentSummaryPHIC", byClient("KWV", to(screens::frmReportOthersNew, {{"ReportType", 7}}),
                                           to(screens::frmReportOthers, {{"DescriptionType", 27}, {"ReportType", 10}}))},
        {"mnuWithHoldingTax", fixed(screens::frmReport, {{"DescriptionType", 174}, {"ReportType", 20}})},
        {"mnuDifferenceOnPackage", fixed(screens::frmReport, {{"DescriptionType", 175}, {"ReportType", 19}})},
        {"mnuPackagePayment", fixed(screens::frmReport, {{"DescriptionType", 176}, {"ReportType", 18}})},
        {"mnuOverPayment", fixed(screens::frmReport, {{"DescriptionType", 177}, {"ReportType", 17}})},
        {"mnuPaymentSum", fixed(screens::frmReportOthers, {{"DescriptionType", 139}, {"ReportType", 21}})},
        {"mnuPS", byClient("TWZ", to(screens::frmReport, {{"ReportType", 12}}), to(screens::frmReportOthers, {{"ReportType", 5}}))},
        {"mnuPaymentSumByOR", fixed(screens::frmOREntry, {{"ReportType", 1}})},
        {"mnuPaymentCollection", fixed(screens::frmReport, {{"DescriptionType", 164}, {"ReportType", 14}})},
        {"mnuPaymentRegister", fixed(screens::frmORList, {{"DescriptionType", 29}, {"ReportType", 2}})},
        {"mnuClaimsRegisterSummary", fixed(screens::frmReportMonthMember)},
        {"mnuSkedperOR", fixed(screens::frmORList, {{"DescriptionType", 30}, {"ReportType", 3}})},
        {"mnuDSD", fixed(screens::frmReportOthers, {{"ReportType", 4}})},
        {"mnuUnderPaid", byClient("TWK", to(screens::frmReportWPatienttype, {{"ReportType", "2"}, {"isUpdated", false}}),
                                  to(screens::frmReport, {{"DescriptionType", 34}, {"ReportType", 1}, {"isUpdated", false}}))},
        {"mnuOverPaidClaims", byClient("TWK", to(screens::frmReportWPatienttype, {{"ReportType", "4"}, {"isUpdated", false}}),
                                       to(screens::frmReport, {{"DescriptionType", 35}, {"ReportType", 2}, {"isUpdated", false}}))},
        {"mnuFullyPaid", byClient("TWK", to(screens::frmReportWPatienttype, {{"ReportType", "3"}, {"isUpdated", false}}),
                                  to(screens::frmReport, {{"DescriptionType", 36}, {"ReportType", 3}, {"isUpdated", false}}))},
        {"mnuUnpaid", byClient("TWK", to(screens::frmReportWPatienttype, {{"ReportType", "1"}, {"isUpdated", false}}),
                               to(screens::frmReport, {{"DescriptionType", 37}, {"ReportType", 4}, {"isUpdated", false}}))},
        {"mnuUnpaidClaimsNewFormat", fixed(screens::frmReportOthersNew, {{"ReportType", 14}})},
        {"mnuUnderpaidUpdated", fixed(screens::frmReport, {{"DescriptionType", 39}, {"ReportType", 1}, {"isUpdated", true}})},
        {"mnuOverPaidUpdated", fixed(screens::frmReport, {{"DescriptionType", 40}, {"ReportType", 2}, {"isUpdated", true}})},
        {"mnuFullyPaidUpdated", fixed(screens::frmReport, {{"DescriptionType", 41}, {"ReportType", 3}, {"isUpdated", true}})},
        {"mnuUpaidUpdated", fixed(screens::frmReport, {{"DescriptionType", 42}, {"ReportType", 4}, {"isUpdated", true}})},
        {"mnuPSCUnpaid", fixed(screens::frmReportNew)},
        {"mnuPSCUnpaidbyYear", fixed(screens::frmReportByYearNew)},
        {"mnuMedicpaymentUnpaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "5"}, {"isUpdated", false}})},
        {"mnuMedicpaymentOverpaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "6"}, {"isUpdated", false}})},
        {"mnuMedicpaymentFullypaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "7"}, {"isUpdated", false}})},
        {"mnuMedicPaymentByPxIndividualUnderpaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "4"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxIndividualOverpaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "5"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxIndividualFullypaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "6"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxCompanyUnderpaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "7"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxCompanyOverpaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "8"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxCompanyFullypaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "9"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxUnpaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "1"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxOverpaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "2"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxFullypaid", fixed(screens::frmMedPaymentByPatient, {{"ReportType", "3"}, {"FromReport", false}})},
        {"mnuMedicpaymentbyIndividuaUnderpaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "8"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyIndividualOverpaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "9"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyIndividualFullypaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "10"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyCompanyUnderpaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "11"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyCompanyOverpaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "12"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyCompanyFullypaid", fixed(screens::frmReportWPatienttype, {{"ReportType", "13"}, {"isUpdated", false}})},
        {"mnuARMTY", fixed(screens::frmReportOthersNew, {{"ReportType", 15}})},
        {"mnuARMTYORIG", fixed(screens::frmReportByYear, {{"DescriptionType", 73}, {"ReportType", 1}})},
        {"mnuARAPY", fixed(screens::frmReportAllYear, {{"DescriptionType", 75}, {"ReportType", 1}})},
        {"mnuYearlyGroupedAging", fixed(screens::frmReportAllYear, {{"ReportType", 3}})},
        {"mnuYearlyAgingSummary", fixed(screens::frmReportAllYear, {{"ReportType", 4}})},
        {"mnuARTDMemberType", fixed(screens::frmReportByYear, {{"ReportType", 2}})},
        {"mnuARTDAPYearly", fixed(screens::frmReportAllYear, {{"ReportType", 5}})},
        {"mnuARTDAPYearlyGrouped", fixed(screens::frmReportAllYear, {{"ReportType", 6}})},
        {"mnuARTDAPYearlySummary", fixed(screens::frmReportAllYear, {{"ReportType", 7}})},
        {"mnuPHICLapsingSummary", fixed(screens::frmReportOthers, {{"ReportType", 19}})},
        {"mnuPHICLapsingDetailed", fixed(screens::frmReportOthers, {{"ReportType", 20}})},
        // Once the dialog has loaded: its own caption and the "view all" box enabled.
        {"mnuDenied", fixed(screens::frmReport, {{"DescriptionType", 84}, {"ReportType", 6},
                                          {"LoadedCaption", QStringLiteral("DENIED CLAIMS")}, {"LoadedViewAll", true}})},
        {"mnuRefund", fixed(screens::frmReport, {{"ReportType", 7}})},
        // From the forms date on, the second viewer's blank Claim Form 2 (report 2).
        {"mnuBFNF",
         [] {
             // Compares calendar days and ignores the time of day. With a forms date of 1 March, a
             // server date of 28 February gives the blank form of kind 2, and 1 March itself
             // already gives the second viewer. The test runs on each call, so a program left
             // running over the changeover switches without a restart, provided the server date it
             // holds has moved on.
             if (app::run().ServerDate.date() < app::hospital().FormsImplementationDate.date())
                 return blankForm(2);
             // The lambda states no return type, so both branches must yield exactly the same
             // type; blankForm and this helper both return a Request.
             return to(screens::frmView2, {{"WhatReport", 2}});
         }},
        {"mnuBFOF", fixed(blankForm(1))},
        {"mnuHemoCF2", fixed(screens::frmView3, {{"WhatReport", 19}})},
        {"mnuBlankForm4", fixed(blankForm(3))},
        {"mnuBlankForm1", fixed(screens::frmView2, {{"WhatReport", 1}})},
        {"mnuRefundCompany", fixed(screens::frmReportCompany, {{"ReportType", 1}})},
        {"mnuSummPHICUnderpaid", fixed(screens::frmReportCompany, {{"ReportType", 2}})},
        {"mnuDetailTransmittalRep", fixed(screens::frmReportByMonth, {{"DescriptionType", 93}, {"ReportType", 1}})},
        {"mnuSummaryTransmittalRep", fixed(screens::frmReportByMonth, {{"DescriptionType", 94}, {"ReportType", 2}})},
        {"mnuMonthlyTransmittalList", fixed(screens::frmReportOthers, {{"ReportType", 18}})},
        {"mnuClassSolvantaClaims", fixed(screens::frmReportOthers, {{"DescriptionType", 155}, {"ReportType", 26}})},
        {"mnuDSCIP", fixed(screens::frmReportDate, {{"DescriptionType", 141}, {"ReportType", "D"}})},
        {"mnuDSCOP", fixed(screens::frmReportDate, {{"DescriptionType", 142}, {"ReportType", "E"}})},
        {"mnuMachineFee", fixed(screens::frmReportOthers, {{"ReportType", 42}})},
        {"mnuPFPackage", fixed(screens::frmReportOthers, {{"DescriptionType", 178}, {"ReportType", 30}})},
        {"mnuDocIn", fixed(screens::frmReport, {{"DescriptionType", 144}, {"ReportType", 11}, {"PatientType", "I"}})},
        {"mnuDocOut", fixed(screens::frmReport, {{"DescriptionType", 145}, {"ReportType", 11}, {"PatientType", "O"}})},
        {"mnuPaymentSumDoc", fixed(screens::frmReportOthers, {{"ReportType", 22}})},
        {"mnuDoctorsAll", fixed(screens::frmReportOthers, {{"ReportType", 23}})},
        {"mnuSortedbyDay", fixed(screens::frmReportOthers, {{"DescriptionType", 152}, {"ReportType", 24}})},
        {"mnuSortedbyDayDirectFiler", fixed(screens::frmReportOthers, {{"ReportType", 32}})},
        {"mnuSortedbyDoctor", fixed(screens::frmReportOthers, {{"ReportType", 25}})},
        {"mnuSummPhilhealth", fixed(screens::frmReport, {{"DescriptionType", 157}, {"ReportType", 13}})},
        {"mnuTotalRec", fixed(screens::frmReport, {{"DescriptionType", 149}, {"ReportType", 9}})},
        {"mnuGeneralLedger", fixed(screens::frmReport, {{"DescriptionType", 150}, {"ReportType", 10}})},
        {"mnuDOHYearly", fixed(screens::frmReportAllYear, {{"DescriptionType", 97}, {"ReportType", 2}})},
        {"mnuPHICLicensing", fixed(screens::frmReportOthers, {{"DescriptionType", 98}, {"ReportType", 9}})},
        {"mnuDocPatientWithPhic", fixed(screens::frmReportOthers, {{"ReportType", 8}})},
        {"mnuDocPatientWithPhicPerDoc", fixed(screens::frmReportRangeWithDoc, {{"DescriptionType", 100}, {"ReportType", 1}})},
        {"mnuMonthlyPHICReport", fixed(screens::frmReportOthers, {{"ReportType", 27}})},
        {"mnuMonthlyPDPS", fixed(screens::frmReportByMonth, {{"ReportType", 4}})},
        {"mnuQaulity", fixed(screens::frmReportOthers, {{"ReportType", 11}})},
        {"mnuClaimStatus", fixed(screens::frmReportOthers, {{"ReportType", 12}})},
        {"mnuCEWSPatientList", fixed(screens::frmReport, {{"ReportType", 16}})},
        {"mnuCF2Tracking", fixed(screens::frmReportOthersNew, {{"ReportType", 13}})},
        {"mnuClaimsWithoutPayments", fixed(screens::frmView2, {{"WhatReport", 28}})},
        {"mnuCreditMemo", fixed(screens::frmReportOthers, {{"ReportType", 34}})},
        {"mnuSPO", fixed(screens::frmReportOthers, {{"ReportType", 37}})},
        {"mnuDetailsPHIC", fixed(screens::frmReportOthers, {{"ReportType", 38}})},
        {"mnuDetailsOnly", fixed(screens::frmReportOthers, {{"ReportType", 39}})},
        {"mnuSummaryPHIC", fixed(screens::frmReportOthers, {{"ReportType", 40}})},
        {"mnuRPA", fixed(screens::frmReportOthers, {{"ReportType", 36}})},
        {"mnuPaymentAPVPosted", fixed(screens::frmReportOthers, {{"ReportType", 41}})},
        {"mnuServicePatientsList", fixed(screens::frmView3, {{"WhatReport", 13}})},
        {"mnuServicePatients", fixed(screens::frmReportDate, {{"ReportType", "F"}})},
        {"mnuACaseRate", fixed(screens::frmReportOthers, {{"ReportType", 43}, {"PatientType", 1}})},
        {"mnuADirectFiler", fixed(screens::frmReportOthers, {{"ReportType", 43}, {"PatientType", 2}})},
        {"mnuAZBenefit", fixed(screens::frmReportOthers, {{"ReportType", 43}, {"PatientType", 3}})},
        {"mnuAER", fixed(screens::frmReportOthers, {{"ReportType", 43}, {"PatientType", 4}})},
        {"mnuAHemo", fixed(screens::frmReportOthers, {{"ReportType", 43}, {"PatientType", 5}})},
        // Logbooks
        {"mnuNewPHICAdm", byClient("TWZ", to(screens::frmReportLogTWZ, {{"ReportType", 1}}),
                                   to(screens::frmReportLogNew, {{"DescriptionType", 103}, {"ReportType", 1}}))},
        {"mnuERLogbook", fixed(screens::frmReportLogNew, {{"ReportType", 2}})},
        {"mnuSolvantaLogBook", fixed(screens::frmReportLogOthers, {{"ReportType", 1}})},
        {"mnuSolvantaLogBookSum", fixed(screens::frmReportLogOthers, {{"ReportType", 2}})},
        {"mnuLabLogbook", byClient("TWZ", to(screens::frmReportLogTWZ, {{"ReportType", 2}}), to(screens::frmReportLog, {{"ReportType", 1}}))},
        {"mnuXrayLogBook", fixed(screens::frmReportLog, {{"ReportType", 2}})},
        {"mnuORLogbook", fixed(screens::frmReportLog, {{"ReportType", 3}})},
        {"mnuDailyClaims", fixed(screens::frmReportOthers, {{"ReportType", 6}})},
        {"mnuDailyClaimsLogbook", fixed(screens::frmReportOthers, {{"ReportType", 7}})},
        {"mnuHospConsultants", fixed(screens::frmView, {{"WhatReport", 30}}), true},
        {"mnuSummary", fixed(screens::frmMonthlySummary)},
        {"mnuMonthlyOR", fixed(screens::frmReportOR, {{"ReportType", 1}})},
        {"mnulistHemo", fixed(screens::frmView, {{"WhatReport", 40}, {"ReportType", 1}})},
        {"mnuListChemo", fixed(screens::frmView, {{"WhatReport", 40}, {"ReportType", 3}})},
        {"mnulistRadio", fixed(screens::frmView, {{"WhatReport", 40}, {"ReportType", 2}})},
        {"mnuFiledMedClaimsIn", fixed(screens::frmReportDate, {{"ReportType", "A"}})},
        {"mnuFiledMedClaimsOut", fixed(screens::frmReportDate, {{"ReportType", "B"}})},
        {"mnuDailyDischarge", fixed(screens::frmReportDate, {{"DescriptionType", 127}, {"ReportType", "C"}})},
        {"mnuUntaggedClaims", fixed(screens::frmReportOthers, {{"ReportType", 14}})},
        {"mnuUnprintedClaimOut", fixed(screens::frmReportOthers, {{"ReportType", 15}})},
        {"mnuUnprintedClaimIN", fixed(screens::frmReportOthers, {{"ReportType", 16}})},
        {"mnuUntransmittedClaimsIN", fixed(screens::frmReportOthers, {{"ReportType", 13}})},
        {"mnuUntransmittedClaimsOP", fixed(screens::frmReportOthers, {{"ReportType", 17}})},
        {"mnuUnReceivedClaims", fixed(screens::frmReportOthers, {{"ReportType", 28}})},
        {"mnuGenerateQO", fixed(screens::frmGenerateQO)},
        {"mnuMonthlyStatistical", fixed(screens::frmReportByMonth, {{"ReportType", 3}})},
        // Special Reports
        {"mnuBackLog", fixed(screens::frmReport, {{"ReportType", 15}})},
        {"mnuClaimsPayment", fixed(screens::frmReportOthersNew, {{"ReportType", 8}})},
        {"mnuUnpaidRep", fixed(screens::frmReportOthersNew, {{"ReportType", 9}})},
        {"mnuUnderPaidRep", fixed(screens::frmReportOthersNew, {{"ReportType", 10}})},
        {"mnuUnallocatedPayment", fixed(screens::frmReportOthersNew, {{"ReportType", 11}})},
        {"mnuUnclaimRefunds", fixed(screens::frmReportOthersNew, {{"DescriptionType", 171}, {"ReportType", 12}})},
    };
    // clang-format on
    return targets;
}

// Finds the row for a menu entry's object name. The match is exact and case-sensitive, so unusual
// spellings in the table, such as mnuUpaidUpdated or mnuQaulity, must be the same in the menu;
// correcting one side alone breaks the link. The returned pointer refers to the static table: the
// caller must not delete it, and must test it for null before use.
const ReportTarget *reportTarget(const QString &entry)
{
    // Searches from the top, so if two rows ever had the same name the first would win and the
    // second could not be reached. The loop variable has to be a reference, because its address is
    // returned; a copy would be gone once the function ends.
    for (const ReportTarget &t : reportTargets())
        if (entry == QLatin1String(t.entry))
            return &t;
    // Reached for a name without a row, including an empty one, since no row has an empty name. An
    // entry added to the menu but not to the table ends up here.
    return nullptr;
}

} // namespace reports
