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

// The main window's two checks and list N as it opens read a few claims of a large file: the
// claims returned and not refiled, the untransmitted claims of a span of discharges, the claims
// computed today. Each gets an index that holds what it reads, the first two only the claims
// that meet their fixed terms (written as the checks write them), so that a check reads no
// claim it does not answer.
void checksAndComputedToday(db::Connection &cn)
{
    const QString own = QStringLiteral("Solvanta");
    createIndex(cn, own, QStringLiteral("ixMedPatientReturned"), QStringLiteral("tbMedPatient"),
                QStringLiteral("DcrDate, IDNum"), QStringLiteral("isTagRTH = 1 AND RefiledDate IS NULL"));
    createIndex(cn, own, QStringLiteral("ixMedPatientUntransmitted"), QStringLiteral("tbMedPatient"),
                QStringLiteral("DcrDate, IDNum"), QStringLiteral("TransDate IS NULL"));
    createIndex(cn, own, QStringLiteral("ixMedActualDateComputed"), QStringLiteral("tbMedActual"),
                QStringLiteral("DateComputed"));
}

} // namespace mainwindow_steps

void addMainWindow(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 400, "the last character of a claim's number, for the posted-claims list",
        mainwindow_steps::directFilingSuffix);
    add(out, "Solvanta", 401, "the returned, untransmitted and computed claims, for the checks and list N",
        mainwindow_steps::checksAndComputedToday);
}

} // namespace database::steps
