#pragma once

#include "platform/db/config.h"

#include <QString>
#include <QVariant>

// The few places where SQLite and PostgreSQL differ. Statements are written once in a
// common subset; these helpers cover the rest.
namespace db::dialect {

// Expands the tokens our statements may use:
//   {ID}   an integer key the database numbers itself
//   {NOW}  the server's local date and time
//   {BLOB} a binary column
//   {FOR UPDATE} at the end of a query inside a transaction: the rows read stay locked until it
//          ends (PostgreSQL's row locks; on SQLite the transaction holds the write lock already)
// and, in SQLite, writes the own database's prefix "Solvanta." as "main." (the own
// database is the main file there; in PostgreSQL it is the first schema of the search path).
// In PostgreSQL a LIKE or ILIKE with a bound pattern ("LIKE ?", "ILIKE :name") gets ESCAPE '':
// no character of a searched text escapes another, as in SQLite.
QString translate(Driver driver, const QString &sql);

// A value as it is bound: dates and times travel as "yyyy-MM-dd HH:mm:ss" text to both
// databases (no time-zone conversion by a driver), Booleans as 1/0. Null is an invalid
// QVariant (or an invalid date); any QString, a null one too, is bound as text ("" for empty).
QVariant bindable(Driver driver, const QVariant &value);

// Case-insensitive LIKE: "ILIKE" in PostgreSQL, "LIKE" in SQLite (already so for ASCII); its
// bound pattern has no escape character on either (translate).
QString likeCaseInsensitive(Driver driver);

// Name of a sibling database in SQL text: the same text on both (a schema in PostgreSQL).
QString schemaName(const QString &database); // lower case, as PostgreSQL folds it

} // namespace db::dialect
