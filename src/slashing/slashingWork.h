#pragma once

#include "platform/db/loadedRows.h"
#include "platform/values/money.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

// The database side of slashing, shared by the three slashing screens.
namespace slashing::work {

// Recomputes the confinement after a slashing change: its compensable items and its charge lines
// with the insurer's amounts (one transaction), then the session user's charge work table, so that
// the computation screen rereads the category totals after slashing. `user` chooses the work rows of
// one user (the oldest slashing screen); empty takes each bill line once, whoever holds it.
void computeCompensable(db::Connection &cn, const QString &idNum, const QString &user = {});

// Refreshes the user's charge work table of the confinement (bill less what is slashed).
void refreshChargeFill(db::Connection &cn, const QString &idNum, const QString &user);

// Sets an item's slashed flag and allowances on its work rows of every user, or of `user` when
// given: slashed gives flag 1 and nothing allowed, compensable flag 0 and the quantity and amount.
// Both statements in one transaction.
void tag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue, const QString &refNum,
         bool slashed, double quantity, values::Money amount, const QString &user = {});
// Sets only the slashed flag of an item's work rows of one user.
void tagFlag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue,
             const QString &refNum, bool slashed, const QString &user);

// The insurer amount after slashing of a benefit position, over the confinement's charge lines.
values::Money positionAmount(db::Connection &cn, const QString &idNum, const QString &position);

bool hasDumpCharges(db::Connection &cn, const QString &idNum, const QString &user);
bool hasWorkRows(db::Connection &cn, const QString &idNum, const QString &user);
// The employee code of whoever stored the confinement's computation; empty when none is stored.
QString computationOwner(db::Connection &cn, const QString &idNum, bool *stored = nullptr);

// ---- What a slashing grid loaded of the work rows its save writes, and the checked saves ------------
//
// A grid line writes the work rows its condition takes, recorded as the grid loaded them, by grid row.
// A save writes only the lines the clerk changed, in one transaction, and only while each of their rows
// holds what was loaded (read again, locked, in key order) and no row came under their condition since;
// otherwise it writes nothing and answers the items of the lines that moved, each once, in grid order,
// for the clerk to be told (changedItemsText). What a save wrote is what is loaded then.
class LoadedLines
{
public:
    virtual ~LoadedLines() = default;
    // Forgets every line.
    virtual void clear();
    // Whether the grid row's line was recorded.
    bool recorded(int row) const { return m_lines.count(row) > 0; }

protected:
    using Key = db::LoadedRows::Key;
    struct Line
    {
        QString where; // the line's condition, with bound values
        QVariantList values;
        QString item;          // the line as the clerk is told of it: "URINALYSIS (SX-UA)"
        std::vector<Key> keys; // the rows the condition took, in key order
    };
    // The work rows by DumpID, on these columns; a save compares only those named `compared` (every one
    // when none is named).
    LoadedLines(db::RowShape shape, QStringList compared);
    // Reads the rows the line's condition takes, records them and keeps the line under its grid row.
    void record(db::Connection &cn, int row, Line line);
    const Line *line(int row) const;
    // A column of one of the line's rows as loaded (an invalid value when the row was absent).
    QVariant loadedValue(const Key &key, const QString &column) const;
    // The checked save of the lines of `rows`, which `write` writes; answers the items of the lines that
    // moved, empty when written.
    QStringList save(db::Connection &cn, const std::vector<int> &rows, const std::function<void()> &write);

private:
    // The lines under whose condition a row stands now that was not loaded.
    std::set<const Line *> withRowsAdded(db::Connection &cn, const std::vector<const Line *> &lines) const;

    db::RowShape m_shape;
    QStringList m_compared;
    db::LoadedRows m_rows;
    std::map<int, Line> m_lines;
};

// The lines of "SLASHING OF ITEMS" (frmNewSlashing): each the user's work rows of its item, revenue and
// reference number, compared on the slashed flag and the allowances.
class SlashedLines : public LoadedLines
{
public:
    SlashedLines();
    void record(db::Connection &cn, int row, const QString &idNum, const QString &user, const QString &code,
                const QString &revenue, const QString &refNum, const QString &description);
    // The flag the line showed as loaded: slashed when any of its rows is.
    bool slashedAsLoaded(int row) const;

    struct Tag
    {
        int row = 0;
        QString code, revenue, refNum;
        bool slashed = false;
        double quantity = 0;
        values::Money amount;
    };
    // Tags the lines (tag(), on the user's rows) while they hold what was loaded, then refreshes the
    // user's charge work table; answers the items that moved (nothing written), empty when saved.
    QStringList saveTags(db::Connection &cn, const QString &idNum, const QString &user, const std::vector<Tag> &tags);
};

// The lines of the over-medication screens (frmOverMedication, frmOverMedicationNew): by user, that
// user's work rows of the item; by department, every user's rows of the item and place, with their HMO
// flag. A line shows its rows not slashed of one reference number and place: the least allowed quantity
// and amount over them (the billed ones where none is set) and HMO when any is; lines of one item and
// place are such groups in the order of their first row.
class AllowanceLines : public LoadedLines
{
public:
    explicit AllowanceLines(bool byDepartment);
    void clear() override;
    // Records a grid line; `user` empty by department.
    void record(db::Connection &cn, int row, const QString &idNum, const QString &user, const QString &code,
                const QString &revenue, const QString &location, const QString &description);

    struct Allowance
    {
        double quantity = 0;
        values::Money amount;
        bool hmo = false; // by department only
    };
    // Whether the line shows what it loaded: `shown`, beside the line's billed quantity and amount. A
    // quantity is as loaded to the digits the grid showed it with, or to the last digit saved.
    bool showsAsLoaded(int row, const Allowance &shown, double billedQuantity, values::Money billedAmount) const;
    // Writes each line's allowance on every row of its condition while they hold what was loaded;
    // answers the items that moved (nothing written), empty when saved.
    QStringList saveAllowances(db::Connection &cn, const std::vector<std::pair<int, Allowance>> &lines);

private:
    bool m_byDepartment;
    struct Place
    {
        QString location;
        int sibling = 0; // the lines of the same condition and place above it
    };
    std::map<int, Place> m_places;
    std::map<QStringList, int> m_linesOfPlace; // by condition and place: the lines recorded
};

// The pharmacy's case type of a confinement (tbMedSlashingCase) as frmSlashingInfo loaded it.
class LoadedCaseType
{
public:
    // Reads and records the confinement's case type: the stored code, trimmed, empty when none.
    QString load(db::Connection &cn, const QString &idNum);
    // The code as loaded, or as last recorded.
    QString loaded() const;
    // Records `code` (Medic_InsertUpdatePatientCase) only while the stored case type is the one loaded;
    // false, with nothing written, when another workstation changed it.
    bool record(db::Connection &cn, const QString &code);

private:
    QString m_idNum;
    db::LoadedRows m_rows;
};

// An item as the clerk is told of it: "URINALYSIS (SX-UA)".
QString itemText(const QString &description, const QString &code);

// What the clerk is told when a save found items changed: "The slashing of URINALYSIS (SX-UA) was
// changed on another workstation after you opened it. Nothing was saved."
QString changedItemsText(const QString &what, const QStringList &items);

} // namespace slashing::work
