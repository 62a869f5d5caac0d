#include "admin/reportTargets.h"

#include "app/hospitalsettings.h"

namespace admin {

namespace targets_impl {

screenRequests::Request blankForm(int kind)
{
    return {QStringLiteral("modTemp.PrintBlankForm"), {{QStringLiteral("Kind"), kind}}, true};
}

} // namespace targets_impl

const std::vector<ReportTarget> &reportTargets()
{
    using targets_impl::blankForm;
    static const std::vector<ReportTarget> targets = {
        {"mnuBFOF", [] { return blankForm(1); }},
        // From the forms date on, the second viewer's blank Claim Form 2 (report 2).
        {"mnuBFNF",
         [] {
             if (app::run().ServerDate < app::hospital().FormsImplementationDate)
                 return blankForm(2);
             return screenRequests::Request{QStringLiteral("frmView2"), {{QStringLiteral("WhatReport"), 2}}, true};
         }},
        {"mnuBlankForm4", [] { return blankForm(3); }},
        {"mnuGenerateQO",
         [] {
             return screenRequests::Request{QStringLiteral("frmGenerateQO"), {}, true};
         }},
    };
    return targets;
}

} // namespace admin
