#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// The main window's lists. Numbered 400..499 in each database.
namespace database::steps {

namespace mainwindow_steps {

// The list of posted claims takes every direct filing, whose number ends in "D", beside the
// computed claims. The last character of the number is indexed so that the list reads the
// few direct filings instead of every claim. The expression is the list's own test, written as
// each database's LIKE compares: SQLite ignores the case of ASCII letters, PostgreSQL does not
// (the list procedure writes the same expression).
void directFilingSuffix(db::Connection &cn)
{
    const QString suffix = cn.driver() == db::Driver::SQLite
                               ? QStringLiteral("(UPPER(SUBSTR(IDNum, LENGTH(IDNum), 1)))")
                               : QStringLiteral("(SUBSTR(IDNum, LENGTH(IDNum), 1))");
    createIndex(cn, QStringLiteral("Solvanta"), QStringLiteral("ixMedPatientNumberSuffix"),
                QStringLiteral("tbMedPatient"), suffix);
}

} // namespace mainwindow_steps

void addMainWindow(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 400, "the last character of a claim's number, for the posted-claims list",
        mainwindow_steps::directFilingSuffix);
}

} // namespace database::steps
