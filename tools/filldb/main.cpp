// Prepares a new database for its first start: creates the schemas and fills the rows the program
// cannot start without (the membership types), or with --demo the whole demonstration set. It works
// on the database the installation's settings name, the same file the program reads, and refuses a
// database that already holds patients or users.
//   solvanta_filldb [--demo]

#include "app/modEncryption.h"
#include "database/demodata.h"
#include "database/procedures.h"
#include "database/schema.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/migrations.h"
#include "platform/settings/installation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prepares a new database of the claims desk for its first start, on the database that the "
                       "installation's settings name (%1).")
            .arg(platform::InstallationSettings::filePath()));
    parser.addHelpOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Fill the demonstration hospital, users and patients as well."));
    parser.addOption(demo);
    parser.process(app);

    try {
        const platform::InstallationSettings settings = platform::InstallationSettings::load();
        db::Connection cn(&database::procedures());
        cn.open(settings.database);
        db::migrate(cn, database::migrations());
        if (database::holdsPatientsOrUsers(cn)) {
            std::fprintf(stderr, "The database already holds patients or users; nothing was filled.\n");
            return 1;
        }
        if (parser.isSet(demo)) {
            if (!database::isEmpty(cn)) {
                std::fprintf(stderr, "The database already holds a hospital's settings; the demonstration set "
                                     "goes only into a new database. Nothing was filled.\n");
                return 1;
            }
            db::Transaction tx(cn);
            // Membership types an earlier run filled give way to the demonstration's own.
            cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedType"));
            database::fillDemoData(cn, [&](const QString &password) {
                return modEncryption::PasswordCipher(QStringLiteral("E"), settings.cipherKey, password,
                                                     settings.cipherStart);
            });
            tx.commit();
            std::printf("The demonstration set was filled. Users: ADMIN and CLERK.\n");
        } else {
            database::fillReferenceRows(cn);
            std::printf("The membership types were filled. Enter the hospital's settings on the Hospital "
                        "Information screen and its users in the user-accounts module.\n");
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
