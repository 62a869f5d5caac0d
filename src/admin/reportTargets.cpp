/*
 * Maps menu entry names to functions that build the request for the screen or printout behind each
 * entry. Nothing is built until an entry's function is called, so a choice that depends on the
 * server date is made at that moment and not when the table is created.
 */
#include "admin/reportTargets.h"

#include "app/hospitalsettings.h"

namespace admin {

namespace targets_impl {

// Kind tells the blank forms apart; the table passes 1 to 3.
screenRequests::Request blankForm(int kind)
{
    return {QStringLiteral("modTemp.PrintBlankForm"), {{QStringLiteral("Kind"), kind}}, true};
}

// The numbers run by grouping and then by state: 1 to 3 ungrouped, 4 to 6 individual, 7 to 9
// company. Individual overpaid is thus 3 + 2 = 5. ReportType travels as text here, whereas the
// receipt screens below get it as a number.
screenRequests::Request paymentStatus(int kind)
{
    return {QStringLiteral("frmMedPaymentByPatient"),
            {{QStringLiteral("ReportType"), QString::number(kind)}, {QStringLiteral("FromReport"), false}},
            true};
}

} // namespace targets_impl

const std::vector<ReportTarget> &reportTargets()
{
    using targets_impl::blankForm;
    using targets_impl::paymentStatus;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers share one table.
    static const std::vector<ReportTarget> targets = {
        {"mnuBFOF", [] { return blankForm(1); }},
        // From the forms date on, the second viewer's blank Claim Form 2 (report 2).
        {"mnuBFNF",
         [] {
             // The comparison is strict: the day before the forms date still prints blank form 2,
             // and the date itself already opens frmView2.
             if (app::run().ServerDate < app::hospital().FormsImplementationDate)
                 return blankForm(2);
             return screenRequests::Request{QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 2}}, true};
         }},
        {"mnuBlankForm4", [] { return blankForm(3); }},
        // The payments' receipt screens.
        {"mnuPaymentRegister",
         [] {
             return screenRequests::Request{
                 QStringLiteral("frmORList"),
                 {{QStringLiteral("DescriptionType"), 29}, {QStringLiteral("ReportType"), 2}},
                 true};
         }},
        {"mnuSkedperOR",
         [] {
             // The same screen as the payment register; only the two numbers, 30 and 3 instead of
             // 29 and 2, set them apart.
             return screenRequests::Request{
                 QStringLiteral("frmORList"),
                 {{QStringLiteral("DescriptionType"), 30}, {QStringLiteral("ReportType"), 3}},
                 true};
         }},
        {"mnuPaymentSumByOR",
         [] {
             return screenRequests::Request{QStringLiteral("frmOREntry"), {{QStringLiteral("ReportType"), 1}}, true};
         }},
        // The nine payment-status lists: state within grouping, as the status list numbers them.
        {"mnuMedicPaymentByPxUnpaid", [] { return paymentStatus(1); }},
        {"mnuMedicPaymentByPxOverpaid", [] { return paymentStatus(2); }},
        {"mnuMedicPaymentByPxFullypaid", [] { return paymentStatus(3); }},
        {"mnuMedicPaymentByPxIndividualUnderpaid", [] { return paymentStatus(4); }},
        {"mnuMedicPaymentByPxIndividualOverpaid", [] { return paymentStatus(5); }},
        {"mnuMedicPaymentByPxIndividualFullypaid", [] { return paymentStatus(6); }},
        {"mnuMedicPaymentByPxCompanyUnderpaid", [] { return paymentStatus(7); }},
        {"mnuMedicPaymentByPxCompanyOverpaid", [] { return paymentStatus(8); }},
        {"mnuMedicPaymentByPxCompanyFullypaid", [] { return paymentStatus(9); }},
        {"mnuGenerateQO",
         [] {
             return screenRequests::Request{QStringLiteral("frmGenerateQO"), {}, true};
         }},
        {"mnuSummary",
         [] {
             return screenRequests::Request{QStringLiteral("frmMonthlySummary"), {}, true};
         }},
    };
    return targets;
}

} // namespace admin
