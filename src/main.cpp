#include "app/database.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/settings/installation.h"
#include "platform/ui/msgbox.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zelkra"));
    QApplication::setApplicationName(QStringLiteral("SOLVANTA"));
    QApplication::setApplicationVersion(QStringLiteral(SOLVANTA_VERSION));

    try {
        const auto settings = platform::InstallationSettings::load();
        bool demo = false;
        auto cn = app::openDatabase(settings, &demo);
        const QString text = demo ? QStringLiteral("The demonstration database was created in %1.")
                                        .arg(settings.database.describe())
                                  : QStringLiteral("Connected to the %1.").arg(settings.database.describe());
        ui::msgBox(text, ui::Information, QStringLiteral("MESSAGE"));
        return 0;
    } catch (const platform::SettingsError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("ERROR"));
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        ui::msgBox(e.message(), ui::Critical, QStringLiteral("ERROR"));
    }
    return 1;
}
