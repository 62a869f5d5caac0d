/*
 * Ties the five transmittal screens to their registered names, so that a request by name reaches
 * the right form. Registration itself touches no form: each handler fetches its form through
 * ui::single when a request runs, and hands it with the request to screenRequests::show. The batch
 * and view screens first copy the request's properties into the form, so their setters have run
 * before the form is shown.
 */
#include "transmittal/screens.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/frmGenerateQO.h"
#include "transmittal/frmTransmittalByBatch.h"
#include "transmittal/frmTransmittalReport.h"
#include "transmittal/frmTransmittalTBDots.h"
#include "transmittal/frmViewTransmittal.h"

#include "platform/ui/screenRequests.h"

namespace transmittal {

void registerScreens()
{
    using screenRequests::Request;
    screenRequests::registerScreen(screens::frmTransmittalReport, [](const Request &r) {
        return screenRequests::show(ui::single<frmTransmittalReport>(), r);
    });
    screenRequests::registerScreen(screens::frmTransmittalByBatch, [](const Request &r) {
        // Every setter runs on every request, so a property the request leaves out is set to its
        // default and not skipped.
        frmTransmittalByBatch &f = ui::single<frmTransmittalByBatch>();
        const QVariantMap &p = r.properties;
        f.setMedicType(p.value(QStringLiteral("MedicType")).toInt());
        f.setCaseType(p.value(QStringLiteral("CaseType")).toInt());
        f.setCaseTypeName(p.value(QStringLiteral("CaseTypeName")).toString());
        f.setTransDate(p.value(QStringLiteral("TransDate")).toDate());
        // A missing PatientType becomes 1, while the other missing numbers become 0, which is what
        // toInt gives for an empty QVariant.
        f.setPatientType(p.value(QStringLiteral("PatientType"), 1).toInt());
        f.setBatchType(p.value(QStringLiteral("BatchType")).toString());
        f.setRefiled(p.value(QStringLiteral("Refiled")).toInt());
        f.setTransMemType(p.value(QStringLiteral("TransMemType")).toString());
        f.setDirectFile(p.value(QStringLiteral("DirectFile")).toInt() != 0);
        f.setOutRightDeduction(p.value(QStringLiteral("OutRightDeduction")).toBool());
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmTransmittalTBDots, [](const Request &r) {
        return screenRequests::show(ui::single<frmTransmittalTBDots>(), r);
    });
    screenRequests::registerScreen(screens::frmViewTransmittal, [](const Request &r) {
        frmViewTransmittal &f = ui::single<frmViewTransmittal>();
        f.setViewType(r.properties.value(QStringLiteral("ViewType")).toString());
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(
        screens::frmGenerateQO, [](const Request &r) { return screenRequests::show(ui::single<frmGenerateQO>(), r); });
    registerStartSteps();
}

} // namespace transmittal
