/*
 * Ties screen names to handlers that unpack a request's properties and then either call the
 * modTemp print functions or show a form's single instance. The printing and showing happen when a
 * name is requested, not at registration. What the caller needs back travels in the Result's
 * values, under OKCharge and Printed.
 */
#include "claimform/screens.h"

#include "app/frmPassword.h"
#include "claimform/frmClaimForm3.h"
#include "claimform/frmPrintParts34.h"
#include "claimform/printForm2.h"
#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"

namespace claimform {

using screenRequests::Request;
using screenRequests::Result;

namespace screens_impl {

// A name the request lacks gives an invalid QVariant, which the callers' conversions turn into
// empty text, 0 or false; a missing Kind therefore prints nothing.
QVariant property(const Request &r, const char *name)
{
    return r.properties.value(QLatin1String(name));
}

} // namespace screens_impl

void registerScreens()
{
    using namespace screens_impl;
    const auto add = screenRequests::registerIfFree;
    // The supervisor's pass of a reprint, until the start-up module names it itself (only if free).
    add(screens::frmPassword, [](const Request &r) {
        frmPassword &f = ui::single<frmPassword>();
        Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("OKCharge"), f.OKCharge());
        return result;
    });
    add(screens::modTemp_PrintForm2, [](const Request &r) {
        const bool printed = modTemp::PrintForm2(property(r, "IdNum").toString(), property(r, "Kind").toInt(),
                                                 property(r, "HideDoctors").toBool());
        // The leading true stands even when nothing was printed, so a caller has to read Printed
        // for the outcome.
        return Result{true, {{QStringLiteral("Printed"), printed}}};
    });
    add(screens::modTemp_PrintBlankForm, [](const Request &r) {
        modTemp::PrintBlankForm(property(r, "Kind").toInt());
        return Result{true, {}};
    });
    add(screens::frmClaimForm3, [](const Request &r) {
        frmClaimForm3 &f = ui::single<frmClaimForm3>();
        // Set before the form is shown, and all three each time, so that no value of an earlier
        // request stays in the shared instance.
        f.setIdNum(property(r, "IdNum").toString());
        f.setPatientName(property(r, "PatientName").toString());
        f.setDCRDate(property(r, "DCRDate").toString());
        return screenRequests::show(f, r);
    });
    add(screens::frmContinuousPrint,
        [](const Request &r) { return screenRequests::show(ui::single<frmContinuousPrint>(), r); });
    add(screens::frmFiledClaimsPrint,
        [](const Request &r) { return screenRequests::show(ui::single<frmFiledClaimsPrint>(), r); });
}

} // namespace claimform
