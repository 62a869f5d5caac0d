#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/msgbox.h"
#include "registration.h"
#include "support/laterTests.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char **argv)
{
    // Screens are real widgets without a display: discovery, CTest and runs by hand alike.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test process keeps its settings, data and documents in a home of its own, made
    // before anything reads a location: no test reads or writes the user's files, and no test
    // passes only because of what another left behind.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/solvanta-test-home-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary home for the tests: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("XDG_STATE_HOME", root + "/.local/state");
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZelkraTests"));
    QApplication::setApplicationName(QStringLiteral("SOLVANTA"));
    program::installDatabaseParts(); // as the program: a session's database gets schema and demo
    testing::InitGoogleTest(&argc, argv);
    support::registerLaterTests();
    // Nothing waits for the clerk while a save holds rows: another workstation's write to them would
    // wait until the clerk answered.
    ui::setShowingCheck([](const QString &what) {
        // The main window's status text, opened not modal, keeps no clerk waiting; a test without
        // the main window is told that nobody opens it.
        if (!app::hasSession() || what == QLatin1String("Unable to open frmSolvanta.Status."))
            return;
        try {
            if (app::cn().inTransaction())
                ADD_FAILURE() << "shown while the program's connection holds an open transaction: "
                              << what.toStdString();
        } catch (const db::Error &) {
            // a session without a connection holds no transaction
        }
    });
    return RUN_ALL_TESTS();
}
