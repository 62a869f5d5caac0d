#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace db {

class Connection;

// One numbered step of one database's schema. Numbers rise per database; a step that
// has landed is never edited: a change is a new step.
struct Migration
{
    QString database; // "Solvanta", "Patient_Data", …
    int number = 0;
    QString name;
    std::function<void(Connection &)> apply;
};

// Applies, database by database and in number order, every step not yet recorded in that
// database's schema_migrations table. Each step runs in its own transaction: a failing
// step leaves nothing behind and throws db::Error naming the database, number and name.
// A step recorded under its number with another name than the step of that number here throws
// db::Error naming both, before any step is applied. Connections that migrate one database at
// once take turns (PostgreSQL: an advisory lock around the whole; SQLite: each step's
// transaction asks again under its write lock whether the step is recorded), so each step is
// applied once and every caller succeeds. Answers how many steps this call applied.
int migrate(Connection &cn, const std::vector<Migration> &migrations);

// The highest step applied to a database (0 for none).
int schemaVersion(Connection &cn, const QString &database);

// Creates the database's schema_migrations table when it has none. On SQLite every database of
// a connection has one from its opening: a transaction takes a database's write lock through it.
void ensureVersionTable(Connection &cn, const QString &database);

} // namespace db
