#include "reference/screens.h"

#include "platform/ui/screenRequests.h"
#include "reference/frmBuildCaseRate.h"
#include "reference/frmBuildFileLogs.h"
#include "reference/frmBuildFiles.h"
#include "reference/frmManualComputation.h"
#include "reference/frmMedType.h"
#include "reference/frmPHICAmountNew.h"
#include "reference/frmRVS.h"

namespace reference {

using screenRequests::Request;
using screenRequests::Result;

void registerScreens()
{
    // The entry screens' "..." buttons read the picked type back; an empty code is no pick.
    screenRequests::registerScreen(screens::frmMedType, [](const Request &r) {
        frmMedType &f = ui::single<frmMedType>();
        Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("PHICCode"), f.PHICCode());
        result.values.insert(QStringLiteral("PHICDescription"), f.PHICDescription());
        return result;
    });
    // The main window's Options menu opens the classification screens and the case-rate file.
    screenRequests::registerScreen(screens::frmBuildFilesNew, [](const Request &r) {
        return screenRequests::show(ui::single<frmBuildFilesNew>(), r);
    });
    screenRequests::registerScreen(
        screens::frmBuildFiles, [](const Request &r) { return screenRequests::show(ui::single<frmBuildFiles>(), r); });
    screenRequests::registerScreen(screens::frmBuildFileLogs, [](const Request &r) {
        return screenRequests::show(ui::single<frmBuildFileLogs>(), r);
    });
    screenRequests::registerScreen(screens::frmBuildCaseRate, [](const Request &r) {
        return screenRequests::show(ui::single<frmBuildCaseRate>(), r);
    });
    // The computation screens read the picked procedure's code and points back.
    screenRequests::registerScreen(screens::frmRVS, [](const Request &r) {
        frmRVS &f = ui::single<frmRVS>();
        Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("RVSCode"), f.RVSCode());
        result.values.insert(QStringLiteral("RVSPoints"), f.RVSPoints());
        result.values.insert(QStringLiteral("RVSClassification"), f.RVSClassification());
        result.values.insert(QStringLiteral("RVSDescription"), f.RVSDescription());
        result.values.insert(QStringLiteral("TheresSelection"), f.TheresSelection());
        return result;
    });
    // The computation screens set the case rate to allocate; they read the allocations back from the
    // database, not from the screen.
    screenRequests::registerScreen(screens::frmManualComputation, [](const Request &r) {
        frmManualComputation &f = ui::single<frmManualComputation>();
        const QVariantMap &p = r.properties;
        const auto text = [&p](const char *name) { return p.value(QLatin1String(name)).toString(); };
        if (p.contains(QStringLiteral("PackageID")))
            f.setPackageID(text("PackageID"));
        if (p.contains(QStringLiteral("PackageIDSecondary")))
            f.setPackageIDSecondary(text("PackageIDSecondary"));
        if (p.contains(QStringLiteral("PackageAmount")))
            f.setPackageAmount(p.value(QStringLiteral("PackageAmount")).toDouble());
        if (p.contains(QStringLiteral("Package")))
            f.setPackage(text("Package"));
        if (p.contains(QStringLiteral("PatientType")))
            f.setPatientType(text("PatientType"));
        if (p.contains(QStringLiteral("IdNum")))
            f.setIdNum(text("IdNum"));
        return screenRequests::show(f, r);
    });
    // The computation screens' "&Distribute" saves first, then shows the distribution of the claim.
    const auto distribution = [](auto &f, const Request &r) {
        if (r.properties.contains(QStringLiteral("IdNum")))
            f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        return screenRequests::show(f, r);
    };
    screenRequests::registerScreen(screens::frmPHICAmountNew, [distribution](const Request &r) {
        return distribution(ui::single<frmPHICAmountNew>(), r);
    });
    screenRequests::registerScreen(screens::frmPHICAmount, [distribution](const Request &r) {
        return distribution(ui::single<frmPHICAmount>(), r);
    });
}

} // namespace reference
