#pragma once

#include "platform/db/migrations.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace database {

// Every schema step of the own database and of the sibling databases, in the order
// they were written. Subsystems add their tables as new steps here.
const std::vector<db::Migration> &migrations();

// The tables that hold a claim's rows under its admission number (the column IDNum, in any
// case), named with their database ("Solvanta.tbMedDenied"), as a permanent purge treats them.
// Every such table of every database is on exactly one of the two lists: a table added to the
// schema is put on one of them when it is written.
struct PurgedTable
{
    QString table;
    QString keeps; // a condition on the claim's rows that stay; empty: every row of the claim goes
};
// The claim's own rows: a purge deletes them, all but those the table's condition keeps, the
// claim record itself last.
const std::vector<PurgedTable> &purgedClaimTables();
// What a purge leaves: the hospital's books (the insurer's payments, the petty cash vouchers and
// the doctors' fee payments posted), the purge log, and the records of the hospital's other
// systems in the sibling databases (admission, billing, medical records, stations, inventory),
// which the desk reads but does not own.
const QStringList &keptClaimTables();

} // namespace database
