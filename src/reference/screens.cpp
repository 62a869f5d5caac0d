#include "reference/screens.h"

#include "platform/ui/screenRequests.h"
#include "reference/frmBuildCaseRate.h"
#include "reference/frmBuildFileLogs.h"
#include "reference/frmBuildFiles.h"
#include "reference/frmMedType.h"
#include "reference/frmRVS.h"

namespace reference {

using screenRequests::Request;
using screenRequests::Result;

void registerScreens()
{
    // The entry screens' "..." buttons read the picked type back; an empty code is no pick.
    screenRequests::registerScreen(QStringLiteral("frmMedType"), [](const Request &r) {
        frmMedType &f = ui::single<frmMedType>();
        Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("PHICCode"), f.PHICCode());
        result.values.insert(QStringLiteral("PHICDescription"), f.PHICDescription());
        return result;
    });
    // The main window's Options menu opens the classification screens and the case-rate file.
    screenRequests::registerScreen(QStringLiteral("frmBuildFilesNew"), [](const Request &r) {
        return screenRequests::show(ui::single<frmBuildFilesNew>(), r);
    });
    screenRequests::registerScreen(QStringLiteral("frmBuildFiles"), [](const Request &r) {
        return screenRequests::show(ui::single<frmBuildFiles>(), r);
    });
    screenRequests::registerScreen(QStringLiteral("frmBuildFileLogs"), [](const Request &r) {
        return screenRequests::show(ui::single<frmBuildFileLogs>(), r);
    });
    screenRequests::registerScreen(QStringLiteral("frmBuildCaseRate"), [](const Request &r) {
        return screenRequests::show(ui::single<frmBuildCaseRate>(), r);
    });
    // The computation screens read the picked procedure's code and points back.
    screenRequests::registerScreen(QStringLiteral("frmRVS"), [](const Request &r) {
        frmRVS &f = ui::single<frmRVS>();
        Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("RVSCode"), f.RVSCode());
        result.values.insert(QStringLiteral("RVSPoints"), f.RVSPoints());
        result.values.insert(QStringLiteral("RVSClassification"), f.RVSClassification());
        result.values.insert(QStringLiteral("RVSDescription"), f.RVSDescription());
        result.values.insert(QStringLiteral("TheresSelection"), f.TheresSelection());
        return result;
    });
}

} // namespace reference
