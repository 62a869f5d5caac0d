/*
 * Turns the installation's INI file into one settings object, checking values as it goes. Loading
 * picks the database branch by driver name, reads the keys that belong to that branch, then the
 * cipher, report, claims and program keys. Missing keys fall back to defaults, while an unknown
 * driver or a number out of range stops the load with a SettingsError. The two user-setting
 * functions at the end work on a separate per-user store and do not touch this file.
 */
#include "platform/settings/installation.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// The existing installations' cipher values; kept as settings defaults so that a stored
// password enciphered by the user-accounts module compares equal.
const QString DefaultCipherKey = QStringLiteral("QUINTALEMBORG");
constexpr int DefaultCipherStart = 0x5A;

int intValue(const QSettings &s, const QString &key, int fallback, int min, int max)
{
    // Only a missing key takes the fallback, which is not itself range-checked. A key that is
    // present but blank fails the conversion below and throws.
    if (!s.contains(key))
        return fallback;
    const QString text = s.value(key).toString().trimmed();
    bool ok = false;
    // Both notations are accepted: "0x5A" loses its prefix and is read in base 16 as 90, the same
    // as a plain "90".
    const int v = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                              : text.toInt(&ok);
    if (!ok || v < min || v > max)
        throw SettingsError(QStringLiteral("The setting %1 in %2 is not valid: \"%3\" (a whole number from %4 to %5 "
                                           "is expected).")
                                .arg(key, QDir::toNativeSeparators(s.fileName()), text)
                                .arg(min)
                                .arg(max));
    return v;
}

} // namespace

QString InstallationSettings::filePath()
{
    const QString env = qEnvironmentVariable("SOLVANTA_SETTINGS");
    // A variable that is set but empty counts as not set.
    if (!env.isEmpty())
        return env;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Zelkra/solvanta.ini"));
}

QString InstallationSettings::defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Zelkra/Solvanta"));
}

InstallationSettings InstallationSettings::load(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    // A file that does not exist is no format error: it reads as empty, and the defaults below
    // apply.
    if (s.status() == QSettings::FormatError)
        throw SettingsError(QStringLiteral("The settings file %1 cannot be read.").arg(QDir::toNativeSeparators(path)));

    InstallationSettings out;
    const QString driver = s.value(QStringLiteral("Database/Driver")).toString().trimmed().toLower();
    if (driver.isEmpty() || driver == QLatin1String("sqlite")) {
        // An explicit "sqlite" takes the same branch as a blank driver but leaves this flag false.
        out.databaseIsDefault = driver.isEmpty();
        out.database = db::Config::sqlite(s.value(QStringLiteral("Database/Folder"), defaultDataFolder()).toString());
    } else if (driver == QLatin1String("postgresql") || driver == QLatin1String("postgres")) {
        out.databaseIsDefault = false;
        out.database.driver = db::Driver::PostgreSQL;
        out.database.host = s.value(QStringLiteral("Database/Host"), QStringLiteral("localhost")).toString();
        out.database.port = intValue(s, QStringLiteral("Database/Port"), 5432, 1, 65535);
        out.database.database = s.value(QStringLiteral("Database/Name"), QStringLiteral("solvanta")).toString();
        out.database.user = s.value(QStringLiteral("Database/User")).toString();
        out.database.password = s.value(QStringLiteral("Database/Password")).toString();
    } else {
        throw SettingsError(QStringLiteral("The setting Database/Driver in %1 is not valid: \"%2\" (sqlite or postgresql "
                                           "is expected).")
                                .arg(QDir::toNativeSeparators(path), driver));
    }

    out.cipherKey = s.value(QStringLiteral("Cipher/Key"), DefaultCipherKey).toString();
    out.cipherStart = intValue(s, QStringLiteral("Cipher/Start"), DefaultCipherStart, 16, 255);
    out.reportLogOnUser = s.value(QStringLiteral("Reports/LogOnUser")).toString();
    out.exportFolder = s.value(QStringLiteral("Reports/ExportFolder"),
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .toString();
    out.eclaimsService = s.value(QStringLiteral("EClaims/Service"), QStringLiteral("local")).toString();
    out.calculator = s.value(QStringLiteral("Programs/Calculator")).toString();
    return out;
}

QString userSetting(const QString &key)
{
    // Organisation and application names select the platform's native per-user store.
    QSettings s(QStringLiteral("Zelkra"), QStringLiteral("SOLVANTA"));
    return s.value(key).toString();
}

void setUserSetting(const QString &key, const QString &value)
{
    QSettings s(QStringLiteral("Zelkra"), QStringLiteral("SOLVANTA"));
    // The QSettings object writes pending changes out when it is destroyed at the end of this
    // function.
    s.setValue(key, value);
}

} // namespace platform
