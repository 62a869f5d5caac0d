/*
 * Opens a database and makes it ready for use in a fixed order: connect, apply the schema steps,
 * then fill demonstration data if the conditions for it hold. What to apply and fill comes from
 * databaseParts(), which must be set before the first call.
 */
#include "app/database.h"

#include "app/modEncryption.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/migrations.h"

namespace app {

DatabaseParts &databaseParts()
{
    static DatabaseParts parts;
    return parts;
}

std::unique_ptr<db::Connection> openDatabase(const platform::InstallationSettings &settings, bool *createdDemo)
{
    const DatabaseParts &parts = databaseParts();
    auto cn = std::make_unique<db::Connection>(parts.procedures);
    try {
        cn->open(settings.database);
    } catch (const db::Error &e) {
        const QString setting = settings.database.driver == db::Driver::SQLite
                                    ? QStringLiteral("Database/Folder")
                                    : QStringLiteral("Database/Host, Database/Port, Database/Name and Database/User");
        // Keeps the driver's message and adds which settings to check, chosen by driver, and the
        // path of the settings file.
        throw db::Error(QStringLiteral("%1\nCheck the setting %2 in %3.")
                            .arg(e.message(), setting, platform::InstallationSettings::filePath()));
    }
    if (parts.migrations)
        db::migrate(*cn, *parts.migrations);
    bool demo = false;
    // The emptiness check runs last, after the schema steps, and only on the default database; a
    // configured one is never filled.
    if (settings.databaseIsDefault && parts.isEmpty && parts.fillDemoData && parts.isEmpty(*cn)) {
        const QString key = settings.cipherKey;
        const int start = settings.cipherStart;
        db::Transaction tx(*cn);
        // Uses the key and start value of the settings passed in. Sign-in enciphers with those of
        // app::installation(), so the two must agree for the demonstration users to log in.
        parts.fillDemoData(*cn, [&](const QString &password) {
            return modEncryption::PasswordCipher(QStringLiteral("E"), key, password, start);
        });
        tx.commit();
        demo = true;
    }
    if (createdDemo)
        *createdDemo = demo;
    return cn;
}

} // namespace app
