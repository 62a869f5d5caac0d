#include "app/modTemp.h"
#include "app/startup.h"
#include "mainwindow/frmSolvanta.h"
#include "platform/db/error.h"
#include "platform/settings/installation.h"
#include "platform/ui/msgbox.h"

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

} // namespace program_impl

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zelkra"));
    QApplication::setApplicationName(QStringLiteral("SOLVANTA"));
    QApplication::setApplicationVersion(QStringLiteral(SOLVANTA_VERSION));

    app::StartupParts &parts = app::startupParts();
    parts.components = app::standardComponents();
    parts.closePatientConnection = app::closeStandardPatientConnection;
    parts.mainWindow = []() -> app::MainShell * { return &mainWindow(); };

    try {
        modTemp::Main();
        if (!program_impl::anyWindowOpen())
            return 0; // sign-in given up: the program ends without a word
        return QApplication::exec();
    } catch (const platform::SettingsError &e) {
        program_impl::fail(e.message());
    } catch (const db::Error &e) {
        program_impl::fail(e.message());
    } catch (const std::exception &e) {
        program_impl::fail(QString::fromLocal8Bit(e.what()));
    }
    return 1;
}
