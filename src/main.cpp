#include "admin/UserSetting.h"
#include "admin/frmHospInfo.h"
#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "app/startup.h"
#include "app/viewerSession.h"
#include "mainwindow/ListPatients.h"
#include "mainwindow/frmSolvanta.h"
#include "platform/db/error.h"
#include "platform/settings/installation.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "registration.h"

#include <QApplication>

#include <cstdio>

namespace program_impl {

bool anyWindowOpen()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    ui::msgBox(message, ui::Critical, QStringLiteral("ERROR"));
}

// The report viewers read the signed-in user and the hospital's header texts; both change
// at UNLOCK, so they are taken again whenever the menu rights are applied.
void refreshViewerContext()
{
    report::ViewerContext &context = report::viewerContext();
    app::fillViewerContext(context);
    context.reportLogOnUser = app::installation().reportLogOnUser;
    context.exportFolder = app::installation().exportFolder;
}

// Every way out passes here while Qt is still running: the windows go, then the session and
// the run's connection, so nothing of the database or the screens is left to static clean-up.
void endRun()
{
    releaseMainWindow();
    ui::releaseScreens();
    app::endRun();
}

int run()
{
    try {
        modTemp::Main();
        if (!anyWindowOpen())
            return 0; // sign-in given up: the program ends without a word
        return QApplication::exec();
    } catch (const platform::SettingsError &e) {
        fail(e.message());
    } catch (const db::Error &e) {
        fail(e.message());
    } catch (const std::exception &e) {
        fail(QString::fromLocal8Bit(e.what()));
    }
    return 1;
}

} // namespace program_impl

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zelkra"));
    QApplication::setApplicationName(QStringLiteral("SOLVANTA"));
    QApplication::setApplicationVersion(QStringLiteral(SOLVANTA_VERSION));

    program::installStartupParts();
    app::StartupParts &parts = app::startupParts();
    parts.menuProcedures[0] = [first = parts.menuProcedures[0]] {
        program_impl::refreshViewerContext();
        if (first)
            first();
    };
    admin::setPackageSearch([](const QString &code, QString *found, QString *description) {
        static ListPatients search;
        if (!search.SearchPackage(code))
            return false;
        *found = search.code();
        *description = search.Description();
        return true;
    });

    program::registerScreens();
    const int status = program_impl::run();
    program_impl::endRun();
    return status;
}
