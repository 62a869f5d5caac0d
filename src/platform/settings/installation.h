#pragma once

#include "platform/db/config.h"

#include <QString>

#include <stdexcept>

namespace platform {

// A settings value that cannot be used; the message names the key.
class SettingsError : public std::runtime_error
{
public:
    explicit SettingsError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The installation's settings: an INI file read through QSettings. The program has no
// command line; this file is where an installation names its database server and its
// secrets. Nothing here is ever written to the log or shown.
//
//   [Database]  Driver=sqlite|postgresql, Folder, Host, Port, Name, User, Password
//   [Cipher]    Key, Start              password cipher of the user-accounts module
//   [Reports]   LogOnUser, ExportFolder
//   [EClaims]   Service                 the insurer service the e-claims client talks to
//   [Programs]  Calculator
class InstallationSettings
{
public:
    // The file in use: $SOLVANTA_SETTINGS when set (tests and operators), else
    // <config folder>/Zelkra/solvanta.ini.
    static QString filePath();
    // Reads the file (missing keys take their defaults); throws SettingsError naming the key
    // of a malformed value.
    static InstallationSettings load(const QString &path = filePath());

    db::Config database;          // default: SQLite files in the user's data folder
    bool databaseIsDefault = true; // no Database/Driver in the file: the embedded demo
    QString cipherKey;             // default: the key of the existing installations
    int cipherStart = 0;           // default: see installation.cpp
    QString reportLogOnUser;
    QString exportFolder;          // default: the user's documents folder
    QString eclaimsService;        // default: "local" (the stand-in insurer in the database)
    QString calculator;            // default: empty (no calculator)

    static QString defaultDataFolder();
};

// The per-user value of the old registry (application Zelkra, section SOLVANTA).
QString userSetting(const QString &key);                   // missing -> ""
void setUserSetting(const QString &key, const QString &value);

} // namespace platform
