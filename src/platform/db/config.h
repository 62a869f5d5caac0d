#pragma once

#include <QString>
#include <QStringList>

namespace db {

enum class Driver { SQLite, PostgreSQL };

// The program's own database and the sibling modules' databases it reads. In SQLite each
// is a file attached under its name; in PostgreSQL each is a schema of one database.
inline const QString OwnDatabase = QStringLiteral("Solvanta");
const QStringList &siblingDatabases(); // Patient_Data, Billing, Station, Build_File, Password, Inventory, REPORTS
const QStringList &allDatabases();     // OwnDatabase first, then the siblings

// Where to connect. The password is held only here, for the driver; it never appears in
// ConnectionString(), in a message or in the log.
struct Config
{
    Driver driver = Driver::SQLite;
    QString folder;         // SQLite: the folder of the database files
    QString host;           // PostgreSQL
    int port = 5432;
    QString database;       // PostgreSQL database that holds the schemas
    QString user;
    QString password;

    QString describe() const; // e.g. "PostgreSQL database claims on db.local:5432 as claims"
    static Config sqlite(const QString &folder);
    // "host=… port=… dbname=… user=… password=…" (libpq keyword form); unknown keys are ignored.
    static Config postgresFromKeywords(const QString &keywords);
};

} // namespace db
