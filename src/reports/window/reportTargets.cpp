#include "reports/window/reportTargets.h"

#include "app/hospitalsettings.h"

#include <utility>

namespace reports {

namespace targets_impl {

using screenRequests::Request;
using Property = std::pair<const char *, QVariant>;

Request to(const char *screen, std::initializer_list<Property> properties = {})
{
    Request r{QString::fromLatin1(screen), {}, true};
    for (const Property &p : properties)
        r.properties.insert(QString::fromLatin1(p.first), p.second);
    return r;
}

std::function<Request()> fixed(Request r)
{
    return [r = std::move(r)] { return r; };
}

std::function<Request()> fixed(const char *screen, std::initializer_list<Property> properties = {})
{
    return fixed(to(screen, properties));
}

// One branch for the named client, another for every other client (exact text).
std::function<Request()> byClient(const char *client, Request forClient, Request others)
{
    return [client, forClient = std::move(forClient), others = std::move(others)] {
        return app::isClient(QString::fromLatin1(client)) ? forClient : others;
    };
}

Request blankForm(int kind)
{
    return to("modTemp.PrintBlankForm", {{"Kind", kind}});
}

} // namespace targets_impl

const std::vector<ReportTarget> &reportTargets()
{
    using namespace targets_impl;
    // clang-format off
    static const std::vector<ReportTarget> targets = {
        // Reports
        {"mnuDailyMedCensusIP", fixed("frmReportDate", {{"ReportType", "D"}})},
        {"mnuDailyMedCensusOP", fixed("frmReportDate", {{"ReportType", "E"}})},
        {"mnuDedInpatient", fixed("frmReportOthersNew", {{"DescriptionType", 20}, {"ReportType", 3}})},
        {"mnuDedOutPatient", fixed("frmReportOthersNew", {{"DescriptionType", 21}, {"ReportType", 4}})},
        {"mnuMedDedClaims", fixed("frmReportOthersNew", {{"ReportType", 1}})},
        {"mnuDedSummaryInPatient", fixed("frmReportOthersNew", {{"DescriptionType", 24}, {"ReportType", 5}})},
        {"mnuDedSummaryOutPatient", fixed("frmReportOthersNew", {{"DescriptionType", 25}, {"ReportType", 6}})},
        {"mnuMedDedSummary", fixed("frmReportOthersNew", {{"ReportType", 2}})},
        {"mnuPaymentSummaryPHIC", byClient("KWV", to("frmReportOthersNew", {{"ReportType", 7}}),
                                           to("frmReportOthers", {{"DescriptionType", 27}, {"ReportType", 10}}))},
        {"mnuWithHoldingTax", fixed("frmReport", {{"DescriptionType", 174}, {"ReportType", 20}})},
        {"mnuDifferenceOnPackage", fixed("frmReport", {{"DescriptionType", 175}, {"ReportType", 19}})},
        {"mnuPackagePayment", fixed("frmReport", {{"DescriptionType", 176}, {"ReportType", 18}})},
        {"mnuOverPayment", fixed("frmReport", {{"DescriptionType", 177}, {"ReportType", 17}})},
        {"mnuPaymentSum", fixed("frmReportOthers", {{"DescriptionType", 139}, {"ReportType", 21}})},
        {"mnuPS", byClient("TWZ", to("frmReport", {{"ReportType", 12}}), to("frmReportOthers", {{"ReportType", 5}}))},
        {"mnuPaymentSumByOR", fixed("frmOREntry", {{"ReportType", 1}})},
        {"mnuPaymentCollection", fixed("frmReport", {{"DescriptionType", 164}, {"ReportType", 14}})},
        {"mnuPaymentRegister", fixed("frmORList", {{"DescriptionType", 29}, {"ReportType", 2}})},
        {"mnuClaimsRegisterSummary", fixed("frmReportMonthMember")},
        {"mnuSkedperOR", fixed("frmORList", {{"DescriptionType", 30}, {"ReportType", 3}})},
        {"mnuDSD", fixed("frmReportOthers", {{"ReportType", 4}})},
        {"mnuUnderPaid", byClient("TWK", to("frmReportWPatienttype", {{"ReportType", "2"}, {"isUpdated", false}}),
                                  to("frmReport", {{"DescriptionType", 34}, {"ReportType", 1}, {"isUpdated", false}}))},
        {"mnuOverPaidClaims", byClient("TWK", to("frmReportWPatienttype", {{"ReportType", "4"}, {"isUpdated", false}}),
                                       to("frmReport", {{"DescriptionType", 35}, {"ReportType", 2}, {"isUpdated", false}}))},
        {"mnuFullyPaid", byClient("TWK", to("frmReportWPatienttype", {{"ReportType", "3"}, {"isUpdated", false}}),
                                  to("frmReport", {{"DescriptionType", 36}, {"ReportType", 3}, {"isUpdated", false}}))},
        {"mnuUnpaid", byClient("TWK", to("frmReportWPatienttype", {{"ReportType", "1"}, {"isUpdated", false}}),
                               to("frmReport", {{"DescriptionType", 37}, {"ReportType", 4}, {"isUpdated", false}}))},
        {"mnuUnpaidClaimsNewFormat", fixed("frmReportOthersNew", {{"ReportType", 14}})},
        {"mnuUnderpaidUpdated", fixed("frmReport", {{"DescriptionType", 39}, {"ReportType", 1}, {"isUpdated", true}})},
        {"mnuOverPaidUpdated", fixed("frmReport", {{"DescriptionType", 40}, {"ReportType", 2}, {"isUpdated", true}})},
        {"mnuFullyPaidUpdated", fixed("frmReport", {{"DescriptionType", 41}, {"ReportType", 3}, {"isUpdated", true}})},
        {"mnuUpaidUpdated", fixed("frmReport", {{"DescriptionType", 42}, {"ReportType", 4}, {"isUpdated", true}})},
        {"mnuPSCUnpaid", fixed("frmReportNew")},
        {"mnuPSCUnpaidbyYear", fixed("frmReportByYearNew")},
        {"mnuMedicpaymentUnpaid", fixed("frmReportWPatienttype", {{"ReportType", "5"}, {"isUpdated", false}})},
        {"mnuMedicpaymentOverpaid", fixed("frmReportWPatienttype", {{"ReportType", "6"}, {"isUpdated", false}})},
        {"mnuMedicpaymentFullypaid", fixed("frmReportWPatienttype", {{"ReportType", "7"}, {"isUpdated", false}})},
        {"mnuMedicPaymentByPxIndividualUnderpaid", fixed("frmMedPaymentByPatient", {{"ReportType", "4"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxIndividualOverpaid", fixed("frmMedPaymentByPatient", {{"ReportType", "5"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxIndividualFullypaid", fixed("frmMedPaymentByPatient", {{"ReportType", "6"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxCompanyUnderpaid", fixed("frmMedPaymentByPatient", {{"ReportType", "7"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxCompanyOverpaid", fixed("frmMedPaymentByPatient", {{"ReportType", "8"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxCompanyFullypaid", fixed("frmMedPaymentByPatient", {{"ReportType", "9"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxUnpaid", fixed("frmMedPaymentByPatient", {{"ReportType", "1"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxOverpaid", fixed("frmMedPaymentByPatient", {{"ReportType", "2"}, {"FromReport", false}})},
        {"mnuMedicPaymentByPxFullypaid", fixed("frmMedPaymentByPatient", {{"ReportType", "3"}, {"FromReport", false}})},
        {"mnuMedicpaymentbyIndividuaUnderpaid", fixed("frmReportWPatienttype", {{"ReportType", "8"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyIndividualOverpaid", fixed("frmReportWPatienttype", {{"ReportType", "9"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyIndividualFullypaid", fixed("frmReportWPatienttype", {{"ReportType", "10"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyCompanyUnderpaid", fixed("frmReportWPatienttype", {{"ReportType", "11"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyCompanyOverpaid", fixed("frmReportWPatienttype", {{"ReportType", "12"}, {"isUpdated", false}})},
        {"mnuMedicpaymentbyCompanyFullypaid", fixed("frmReportWPatienttype", {{"ReportType", "13"}, {"isUpdated", false}})},
        {"mnuARMTY", fixed("frmReportOthersNew", {{"ReportType", 15}})},
        {"mnuARMTYORIG", fixed("frmReportByYear", {{"DescriptionType", 73}, {"ReportType", 1}})},
        {"mnuARAPY", fixed("frmReportAllYear", {{"DescriptionType", 75}, {"ReportType", 1}})},
        {"mnuYearlyGroupedAging", fixed("frmReportAllYear", {{"ReportType", 3}})},
        {"mnuYearlyAgingSummary", fixed("frmReportAllYear", {{"ReportType", 4}})},
        {"mnuARTDMemberType", fixed("frmReportByYear", {{"ReportType", 2}})},
        {"mnuARTDAPYearly", fixed("frmReportAllYear", {{"ReportType", 5}})},
        {"mnuARTDAPYearlyGrouped", fixed("frmReportAllYear", {{"ReportType", 6}})},
        {"mnuARTDAPYearlySummary", fixed("frmReportAllYear", {{"ReportType", 7}})},
        {"mnuPHICLapsingSummary", fixed("frmReportOthers", {{"ReportType", 19}})},
        {"mnuPHICLapsingDetailed", fixed("frmReportOthers", {{"ReportType", 20}})},
        // Once the dialog has loaded: its own caption and the "view all" box enabled.
        {"mnuDenied", fixed("frmReport", {{"DescriptionType", 84}, {"ReportType", 6},
                                          {"LoadedCaption", QStringLiteral("DENIED CLAIMS")}, {"LoadedViewAll", true}})},
        {"mnuRefund", fixed("frmReport", {{"ReportType", 7}})},
        // From the forms date on, the second viewer's blank Claim Form 2 (report 2).
        {"mnuBFNF",
         [] {
             if (app::run().ServerDate.date() < app::hospital().FormsImplementationDate.date())
                 return blankForm(2);
             return to("frmView2", {{"WhatReport", 2}});
         }},
        {"mnuBFOF", fixed(blankForm(1))},
        {"mnuHemoCF2", fixed("frmView3", {{"WhatReport", 19}})},
        {"mnuBlankForm4", fixed(blankForm(3))},
        {"mnuBlankForm1", fixed("frmView2", {{"WhatReport", 1}})},
        {"mnuRefundCompany", fixed("frmReportCompany", {{"ReportType", 1}})},
        {"mnuSummPHICUnderpaid", fixed("frmReportCompany", {{"ReportType", 2}})},
        {"mnuDetailTransmittalRep", fixed("frmReportByMonth", {{"DescriptionType", 93}, {"ReportType", 1}})},
        {"mnuSummaryTransmittalRep", fixed("frmReportByMonth", {{"DescriptionType", 94}, {"ReportType", 2}})},
        {"mnuMonthlyTransmittalList", fixed("frmReportOthers", {{"ReportType", 18}})},
        {"mnuClassSolvantaClaims", fixed("frmReportOthers", {{"DescriptionType", 155}, {"ReportType", 26}})},
        {"mnuDSCIP", fixed("frmReportDate", {{"DescriptionType", 141}, {"ReportType", "D"}})},
        {"mnuDSCOP", fixed("frmReportDate", {{"DescriptionType", 142}, {"ReportType", "E"}})},
        {"mnuMachineFee", fixed("frmReportOthers", {{"ReportType", 42}})},
        {"mnuPFPackage", fixed("frmReportOthers", {{"DescriptionType", 178}, {"ReportType", 30}})},
        {"mnuDocIn", fixed("frmReport", {{"DescriptionType", 144}, {"ReportType", 11}, {"PatientType", "I"}})},
        {"mnuDocOut", fixed("frmReport", {{"DescriptionType", 145}, {"ReportType", 11}, {"PatientType", "O"}})},
        {"mnuPaymentSumDoc", fixed("frmReportOthers", {{"ReportType", 22}})},
        {"mnuDoctorsAll", fixed("frmReportOthers", {{"ReportType", 23}})},
        {"mnuSortedbyDay", fixed("frmReportOthers", {{"DescriptionType", 152}, {"ReportType", 24}})},
        {"mnuSortedbyDayDirectFiler", fixed("frmReportOthers", {{"ReportType", 32}})},
        {"mnuSortedbyDoctor", fixed("frmReportOthers", {{"ReportType", 25}})},
        {"mnuSummPhilhealth", fixed("frmReport", {{"DescriptionType", 157}, {"ReportType", 13}})},
        {"mnuTotalRec", fixed("frmReport", {{"DescriptionType", 149}, {"ReportType", 9}})},
        {"mnuGeneralLedger", fixed("frmReport", {{"DescriptionType", 150}, {"ReportType", 10}})},
        {"mnuDOHYearly", fixed("frmReportAllYear", {{"DescriptionType", 97}, {"ReportType", 2}})},
        {"mnuPHICLicensing", fixed("frmReportOthers", {{"DescriptionType", 98}, {"ReportType", 9}})},
        {"mnuDocPatientWithPhic", fixed("frmReportOthers", {{"ReportType", 8}})},
        {"mnuDocPatientWithPhicPerDoc", fixed("frmReportRangeWithDoc", {{"DescriptionType", 100}, {"ReportType", 1}})},
        {"mnuMonthlyPHICReport", fixed("frmReportOthers", {{"ReportType", 27}})},
        {"mnuMonthlyPDPS", fixed("frmReportByMonth", {{"ReportType", 4}})},
        {"mnuQaulity", fixed("frmReportOthers", {{"ReportType", 11}})},
        {"mnuClaimStatus", fixed("frmReportOthers", {{"ReportType", 12}})},
        {"mnuCEWSPatientList", fixed("frmReport", {{"ReportType", 16}})},
        {"mnuCF2Tracking", fixed("frmReportOthersNew", {{"ReportType", 13}})},
        {"mnuClaimsWithoutPayments", fixed("frmView2", {{"WhatReport", 28}})},
        {"mnuCreditMemo", fixed("frmReportOthers", {{"ReportType", 34}})},
        {"mnuSPO", fixed("frmReportOthers", {{"ReportType", 37}})},
        {"mnuDetailsPHIC", fixed("frmReportOthers", {{"ReportType", 38}})},
        {"mnuDetailsOnly", fixed("frmReportOthers", {{"ReportType", 39}})},
        {"mnuSummaryPHIC", fixed("frmReportOthers", {{"ReportType", 40}})},
        {"mnuRPA", fixed("frmReportOthers", {{"ReportType", 36}})},
        {"mnuPaymentAPVPosted", fixed("frmReportOthers", {{"ReportType", 41}})},
        {"mnuServicePatientsList", fixed("frmView3", {{"WhatReport", 13}})},
        {"mnuServicePatients", fixed("frmReportDate", {{"ReportType", "F"}})},
        {"mnuACaseRate", fixed("frmReportOthers", {{"ReportType", 43}, {"PatientType", 1}})},
        {"mnuADirectFiler", fixed("frmReportOthers", {{"ReportType", 43}, {"PatientType", 2}})},
        {"mnuAZBenefit", fixed("frmReportOthers", {{"ReportType", 43}, {"PatientType", 3}})},
        {"mnuAER", fixed("frmReportOthers", {{"ReportType", 43}, {"PatientType", 4}})},
        {"mnuAHemo", fixed("frmReportOthers", {{"ReportType", 43}, {"PatientType", 5}})},
        // Logbooks
        {"mnuNewPHICAdm", byClient("TWZ", to("frmReportLogTWZ", {{"ReportType", 1}}),
                                   to("frmReportLogNew", {{"DescriptionType", 103}, {"ReportType", 1}}))},
        {"mnuERLogbook", fixed("frmReportLogNew", {{"ReportType", 2}})},
        {"mnuSolvantaLogBook", fixed("frmReportLogOthers", {{"ReportType", 1}})},
        {"mnuSolvantaLogBookSum", fixed("frmReportLogOthers", {{"ReportType", 2}})},
        {"mnuLabLogbook", byClient("TWZ", to("frmReportLogTWZ", {{"ReportType", 2}}), to("frmReportLog", {{"ReportType", 1}}))},
        {"mnuXrayLogBook", fixed("frmReportLog", {{"ReportType", 2}})},
        {"mnuORLogbook", fixed("frmReportLog", {{"ReportType", 3}})},
        {"mnuDailyClaims", fixed("frmReportOthers", {{"ReportType", 6}})},
        {"mnuDailyClaimsLogbook", fixed("frmReportOthers", {{"ReportType", 7}})},
        {"mnuHospConsultants", fixed("frmView", {{"WhatReport", 30}}), true},
        {"mnuSummary", fixed("frmMonthlySummary")},
        {"mnuMonthlyOR", fixed("frmReportOR", {{"ReportType", 1}})},
        {"mnulistHemo", fixed("frmView", {{"WhatReport", 40}, {"ReportType", 1}})},
        {"mnuListChemo", fixed("frmView", {{"WhatReport", 40}, {"ReportType", 3}})},
        {"mnulistRadio", fixed("frmView", {{"WhatReport", 40}, {"ReportType", 2}})},
        {"mnuFiledMedClaimsIn", fixed("frmReportDate", {{"ReportType", "A"}})},
        {"mnuFiledMedClaimsOut", fixed("frmReportDate", {{"ReportType", "B"}})},
        {"mnuDailyDischarge", fixed("frmReportDate", {{"DescriptionType", 127}, {"ReportType", "C"}})},
        {"mnuUntaggedClaims", fixed("frmReportOthers", {{"ReportType", 14}})},
        {"mnuUnprintedClaimOut", fixed("frmReportOthers", {{"ReportType", 15}})},
        {"mnuUnprintedClaimIN", fixed("frmReportOthers", {{"ReportType", 16}})},
        {"mnuUntransmittedClaimsIN", fixed("frmReportOthers", {{"ReportType", 13}})},
        {"mnuUntransmittedClaimsOP", fixed("frmReportOthers", {{"ReportType", 17}})},
        {"mnuUnReceivedClaims", fixed("frmReportOthers", {{"ReportType", 28}})},
        {"mnuGenerateQO", fixed("frmGenerateQO")},
        {"mnuMonthlyStatistical", fixed("frmReportByMonth", {{"ReportType", 3}})},
        // Special Reports
        {"mnuBackLog", fixed("frmReport", {{"ReportType", 15}})},
        {"mnuClaimsPayment", fixed("frmReportOthersNew", {{"ReportType", 8}})},
        {"mnuUnpaidRep", fixed("frmReportOthersNew", {{"ReportType", 9}})},
        {"mnuUnderPaidRep", fixed("frmReportOthersNew", {{"ReportType", 10}})},
        {"mnuUnallocatedPayment", fixed("frmReportOthersNew", {{"ReportType", 11}})},
        {"mnuUnclaimRefunds", fixed("frmReportOthersNew", {{"DescriptionType", 171}, {"ReportType", 12}})},
    };
    // clang-format on
    return targets;
}

const ReportTarget *reportTarget(const QString &entry)
{
    for (const ReportTarget &t : reportTargets())
        if (entry == QLatin1String(t.entry))
            return &t;
    return nullptr;
}

} // namespace reports
