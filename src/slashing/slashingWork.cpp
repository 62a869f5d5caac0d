/*
 * Keeps the work rows of Medic_DumpCompensable in step with what is tagged and allowed on the
 * grid. The free functions run statements and procedures directly: computing, tagging, looking up
 * owners and charges. LoadedLines remembers for a grid row the condition and the keys its database
 * rows had at loading; save() later refuses when rows moved or came meanwhile, and names the
 * items. SlashedLines builds the saving of tags on it and AllowanceLines that of quantities and
 * amounts, while LoadedCaseType does the like for a confinement's case type. Recording has to come
 * before saving.
 */
#include "slashing/slashingWork.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <algorithm>
#include <set>

namespace slashing::work {

using values::Money;

// Rebuilds both tables of a confinement in one transaction: the old rows are deleted before each
// procedure fills in new ones, and the commit comes last, after the charge lines are stored. An
// empty user selects the procedure that takes no user.
void computeCompensable(db::Connection &cn, const QString &idNum, const QString &user)
{
    {
        db::Transaction tx(cn);
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_Compensable WHERE IDNum = ?"), QVariantList{idNum});
        if (user.isEmpty())
            cn.Call(QStringLiteral("Medic_AutoComputeCompensableNew"), {idNum});
        else
            cn.Call(QStringLiteral("Medic_AutoComputeCompensable"), {idNum, user});
        cn.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCharges WHERE IDNum = ?"), QVariantList{idNum});
        // The charge lines as Medic_GetDumpChargesNew gives them, stored in one statement.
        cn.Call(QStringLiteral("Medic_InsertDumpCharges"), {idNum});
        tx.commit();
    }
}

void refreshChargeFill(db::Connection &cn, const QString &idNum, const QString &user)
{
    // Only the last character decides: "1234" runs the admission procedure, "1234A" the OP one,
    // and so does an empty number, for which back() must not be called.
    const bool admission = !idNum.isEmpty() && idNum.back().isDigit();
    cn.Call(admission ? QStringLiteral("Medic_AutoComputeCharges") : QStringLiteral("Medic_AutoComputeChargesOP"),
            {idNum, user});
}

// Writes a tag to the work rows of one item. Slashing sets the flag isCompensable to 1 and the
// allowance to zero; untagging sets the flag to 0 and the allowance to the given quantity and
// amount. With an empty user the rows of all users are updated.
void tag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue, const QString &refNum,
         bool slashed, double quantity, Money amount, const QString &user)
{
    const QString own = user.isEmpty() ? QString() : QStringLiteral(" AND UserID = :user");
    // The values the WHERE clause needs, shared by both updates. Each update then gets its own
    // copy with just the names its statement uses, and ":user" is added only when the clause
    // contains it.
    db::Params key{{QStringLiteral(":idNum"), idNum},
                   {QStringLiteral(":code"), code.trimmed()},
                   {QStringLiteral(":revenue"), revenue.trimmed()},
                   {QStringLiteral(":refNum"), refNum.trimmed()}};
    if (!user.isEmpty())
        key.emplace_back(QStringLiteral(":user"), user);
    db::Params a = key;
    a.emplace_back(QStringLiteral(":flag"), slashed ? 1 : 0);
    db::Params b = key;
    b.emplace_back(QStringLiteral(":qty"), slashed ? 0.0 : quantity);
    b.emplace_back(QStringLiteral(":amount"), (slashed ? Money{} : amount).toVariant());
    const QString where = QStringLiteral(" WHERE IDNum = :idNum AND Code = :code AND RevenueID = :revenue "
                                         "AND COALESCE(RefNum, '') = :refNum") +
                          own;
    // Flag and allowance change together, so that no other reader finds a line flagged as slashed
    // with its old allowance still standing.
    db::Transaction tx(cn);
    cn.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET isCompensable = :flag") + where, a);
    cn.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = :qty, AmountAllowed = :amount") +
                   where,
               b);
    tx.commit();
}

// Changes the flag alone and leaves the allowance as it is, and always for one user's rows. As in
// tag(), 1 stands for slashed, and a Null RefNum is compared as an empty one.
void tagFlag(db::Connection &cn, const QString &idNum, const QString &code, const QString &revenue,
             const QString &refNum, bool slashed, const QString &user)
{
    cn.Execute(
        QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET isCompensable = ? WHERE IDNum = ? AND UserID = ? "
                       "AND Code = ? AND RevenueID = ? AND COALESCE(RefNum, '') = ?"),
        QVariantList{slashed ? 1 : 0, idNum, user, code.trimmed(), revenue.trimmed(), refNum.trimmed()});
}

Money positionAmount(db::Connection &cn, const QString &idNum, const QString &position)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT SUM(PHICAmount2) AS Amount FROM Solvanta.Medic_DumpCharges "
                                                   "WHERE Position = ? AND IDNum = ?"),
                                    QVariantList{position, idNum});
    // A SUM without GROUP BY gives one row even when no charge line matches. The sum is then Null,
    // so that case passes through fromVariant and not through Eof().
    return r.Eof() ? Money{} : Money::fromVariant(r.Fields(QStringLiteral("Amount")));
}

bool hasDumpCharges(db::Connection &cn, const QString &idNum, const QString &user)
{
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.Medic_DumpCharges WHERE IDNum = ? AND UserID = ?"),
                    QVariantList{idNum, user})
                .Eof();
}

bool hasWorkRows(db::Connection &cn, const QString &idNum, const QString &user)
{
    return !cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
                    QVariantList{idNum, user})
                .Eof();
}

QString computationOwner(db::Connection &cn, const QString &idNum, bool *stored)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT UserID FROM Solvanta.tbMedActual WHERE IDNum = ?"), QVariantList{idNum});
    // Lets the caller tell a confinement with no stored computation from one whose UserID is
    // empty, as both return an empty string. The pointer may be null.
    if (stored)
        *stored = !r.Eof();
    return r.Eof() ? QString() : r.text(QStringLiteral("UserID"));
}

namespace {

// The work rows by DumpID, on these columns, in this order.
db::RowShape workRows(const std::vector<db::Column> &columns)
{
    return {QStringLiteral("Solvanta.Medic_DumpCompensable"), {QStringLiteral("DumpID")}, columns};
}

// These names have to stay above the two columns below: objects at namespace scope are initialized
// in the order they are written, and the columns copy the names.
const QString QtyAllowed = QStringLiteral("QtyAllowed");
const QString AmountAllowed = QStringLiteral("AmountAllowed");
const QString IsCompensable = QStringLiteral("isCompensable");
const QString IsHmo = QStringLiteral("isHMO");

// An allowance is Null while the line's billed value stands; Null equals only Null.
const db::Column AllowedQuantity{QtyAllowed, db::Compare::NullIsBilled};
const db::Column AllowedAmount{AmountAllowed, db::Compare::NullIsBilled};

} // namespace

LoadedLines::LoadedLines(db::RowShape shape, QStringList compared)
    : m_shape(std::move(shape)), m_compared(std::move(compared))
{}

void LoadedLines::clear()
{
    // Both go together, because the lines hold keys of rows recorded in m_rows.
    m_rows.clear();
    m_lines.clear();
}

void LoadedLines::record(db::Connection &cn, int row, Line line)
{
    // One grid row can stand for several work rows; the keys of all that match the condition are
    // kept with it. Recording the same grid row again replaces its line.
    line.keys = m_rows.readWhere(cn, m_shape, line.where, line.values);
    m_lines.insert_or_assign(row, std::move(line));
}

// Null for a grid row that was never recorded. The pointer leads into m_lines, so nothing may be
// recorded or cleared while save() holds it.
const LoadedLines::Line *LoadedLines::line(int row) const
{
    const auto found = m_lines.find(row);
    return found == m_lines.end() ? nullptr : &found->second;
}

QVariant LoadedLines::loadedValue(const Key &key, const QString &column) const
{
    return m_rows.loadedValue(m_shape, key, column);
}

// Finds the lines whose condition now matches a row that was not there at loading. Loaded with
// DumpIDs 11 and 12 and now giving 11, 12 and 15, a line is returned; giving only 11, it is not,
// as rows that went away do not count here.
std::set<const LoadedLines::Line *> LoadedLines::withRowsAdded(db::Connection &cn,
                                                               const std::vector<const Line *> &lines) const
{
    std::set<const Line *> out;
    for (const Line *line : lines) {
        const std::set<qint64> loaded = [&] {
            std::set<qint64> ids;
            for (const Key &key : line->keys)
                ids.insert(key.value(0).toLongLong());
            return ids;
        }();
        // Locked as the rows read again are: a row that came meanwhile is held too until the save ends.
        const db::Recordset now = cn.Open(QStringLiteral("SELECT DumpID FROM Solvanta.Medic_DumpCompensable WHERE %1 "
                                                         "ORDER BY DumpID {FOR UPDATE}")
                                              .arg(line->where),
                                          line->values);
        for (int r = 0; r < now.rowCount(); ++r)
            if (!loaded.count(db::toInt(now.value(r, 0)))) {
                out.insert(line);
                break;
            }
    }
    return out;
}

// Saves the given grid rows through `write` and returns an empty list once written, otherwise the
// texts of the items that changed. Grid rows that were never recorded are passed over when the
// lines and keys are gathered.
QStringList LoadedLines::save(db::Connection &cn, const std::vector<int> &rows, const std::function<void()> &write)
{
    std::vector<const Line *> lines;
    std::vector<Key> keys;
    for (const int row : rows)
        if (const Line *l = line(row)) {
            lines.push_back(l);
            keys.insert(keys.end(), l->keys.begin(), l->keys.end());
        }
    std::set<const Line *> added;
    // Runs as the write step of m_rows.save(), so the search for new rows happens inside the save,
    // directly before writing. Returning false ends it with `write` not called, and `added` keeps
    // the lines to name.
    const auto writeUnlessAdded = [&] {
        added = withRowsAdded(cn, lines);
        if (!added.empty())
            return false;
        write();
        return true;
    };
    const db::LoadedRows::Outcome out =
        m_rows.save(cn, {.parts = {{m_shape, keys, m_compared}}, .write = writeUnlessAdded});
    if (out.written())
        return {};
    // The refusal names every line that moved: when rows moved, those with a row come meanwhile too.
    if (out.saved == db::LoadedRows::Saved::Moved)
        added = withRowsAdded(cn, lines);
    std::set<qint64> moved;
    for (const db::LoadedRows::Moved &m : out.moved)
        moved.insert(m.key.value(0).toLongLong());
    QStringList items;
    for (const Line *l : lines)
        if (added.count(l) || std::any_of(l->keys.begin(), l->keys.end(),
                                          [&](const Key &k) { return moved.count(k.value(0).toLongLong()); }))
            items << l->item;
    // Two grid rows can carry the same description and code, and the message should name the item
    // once.
    items.removeDuplicates();
    return items;
}

// The three columns are those that tag() writes, so a change to one of them by someone else
// concerns this save.
SlashedLines::SlashedLines()
    : LoadedLines(workRows({{IsCompensable, db::Compare::Number}, AllowedQuantity, AllowedAmount}), {})
{}

// The condition uses the columns tag() uses when it is given a user, so what is recorded here is
// what saveTags() will update.
void SlashedLines::record(db::Connection &cn, int row, const QString &idNum, const QString &user, const QString &code,
                          const QString &revenue, const QString &refNum, const QString &description)
{
    LoadedLines::record(cn, row,
                        {QStringLiteral("IDNum = ? AND UserID = ? AND Code = ? AND RevenueID = ? "
                                        "AND COALESCE(RefNum, '') = ?"),
                         {idNum, user, code, revenue, refNum},
                         itemText(description, code),
                         {}});
}

bool SlashedLines::slashedAsLoaded(int row) const
{
    const Line *l = line(row);
    // One slashed work row is enough: flags 0 and 1 behind the same grid row give true. A grid row
    // not recorded gives false.
    return l && std::any_of(l->keys.begin(), l->keys.end(),
                            [&](const Key &key) { return db::toInt(loadedValue(key, IsCompensable)) == 1; });
}

QStringList SlashedLines::saveTags(db::Connection &cn, const QString &idNum, const QString &user,
                                   const std::vector<Tag> &tags)
{
    std::vector<int> rows;
    for (const Tag &t : tags)
        rows.push_back(t.row);
    const QStringList moved = save(cn, rows, [&] {
        for (const Tag &t : tags)
            tag(cn, idNum, t.code, t.revenue, t.refNum, t.slashed, t.quantity, t.amount, user);
    });
    // The charges are filled again only after the tags are written; when items are returned as
    // moved, nothing was tagged and the fill stays as it was.
    if (moved.isEmpty())
        refreshChargeFill(cn, idNum, user);
    return moved;
}

// The last columns of each shape, isCompensable, RefNum and LocationID, are loaded because
// showsAsLoaded() sorts the rows by them. They are left out of the second list, which names just
// the columns that saveAllowances() writes.
AllowanceLines::AllowanceLines(bool byDepartment)
    : LoadedLines(byDepartment ? workRows({AllowedQuantity,
                                           AllowedAmount,
                                           {IsHmo, db::Compare::Number},
                                           {IsCompensable, db::Compare::Number},
                                           {QStringLiteral("RefNum"), db::Compare::Text},
                                           {QStringLiteral("LocationID"), db::Compare::Text}})
                               : workRows({AllowedQuantity,
                                           AllowedAmount,
                                           {IsCompensable, db::Compare::Number},
                                           {QStringLiteral("RefNum"), db::Compare::Text},
                                           {QStringLiteral("LocationID"), db::Compare::Text}}),
                  byDepartment ? QStringList{QtyAllowed, AmountAllowed, IsHmo}
                               : QStringList{QtyAllowed, AmountAllowed}),
      m_byDepartment(byDepartment)
{}

void AllowanceLines::record(db::Connection &cn, int row, const QString &idNum, const QString &user, const QString &code,
                            const QString &revenue, const QString &location, const QString &description)
{
    // By department the line is found by its place, whoever owns the rows. Otherwise it is found
    // by its user, and the rows may then belong to several places, which showsAsLoaded() separates
    // again.
    Line l = m_byDepartment ? Line{QStringLiteral("IDNum = ? AND Code = ? AND RevenueID = ? "
                                                  "AND COALESCE(LocationID, '') = ?"),
                                   {idNum, code, revenue, location},
                                   itemText(description, code),
                                   {}}
                            : Line{QStringLiteral("IDNum = ? AND Code = ? AND RevenueID = ? AND UserID = ?"),
                                   {idNum, code, revenue, user},
                                   itemText(description, code),
                                   {}};
    QStringList condition{location};
    for (const QVariant &v : l.values)
        condition << v.toString();
    LoadedLines::record(cn, row, std::move(l));
    // Numbers the grid rows that share item and place: the first gets sibling 0, the second 1.
    // showsAsLoaded() takes the number as an index into the reference numbers, so such rows must
    // be recorded in that order, and recording one twice without clear() would give it the next
    // number.
    m_places.insert_or_assign(row, Place{location, m_linesOfPlace[condition]++});
}

void AllowanceLines::clear()
{
    LoadedLines::clear();
    m_places.clear();
    // The counters have to start at 0 again, or the rows of the next load would be numbered past
    // their reference numbers.
    m_linesOfPlace.clear();
}

// Tells whether the grid still shows what was loaded, by working out the line's allowance from its
// recorded rows and comparing. A grid row that was not recorded gives false.
bool AllowanceLines::showsAsLoaded(int row, const Allowance &shown, double billedQuantity,
                                   values::Money billedAmount) const
{
    const Line *l = line(row);
    const auto place = m_places.find(row);
    if (!l || place == m_places.end())
        return false;
    // The line's rows: those not slashed of its place, grouped by reference number in key order.
    std::vector<QString> refNums;
    // The vector keeps the order in which the numbers first come up. The map sorts as text and
    // would put "10" before "9", which would pair siblings with the wrong group.
    std::map<QString, std::vector<const Key *>> groups;
    for (const Key &key : l->keys) {
        if (db::toInt(loadedValue(key, IsCompensable)) != 0 ||
            db::Recordset::toText(loadedValue(key, QStringLiteral("LocationID"))).trimmed() != place->second.location)
            continue;
        const QString refNum = db::Recordset::toText(loadedValue(key, QStringLiteral("RefNum"))).trimmed();
        if (!groups.count(refNum))
            refNums.push_back(refNum);
        groups[refNum].push_back(&key);
    }
    std::optional<double> quantity;
    std::optional<values::Money> amount;
    bool hmo = false;
    // A sibling number beyond the groups found leaves quantity and amount unset, and the billed
    // values are compared instead.
    if (size_t(place->second.sibling) < refNums.size())
        for (const Key *key : groups[refNums[size_t(place->second.sibling)]]) {
            const QVariant q = loadedValue(*key, QtyAllowed);
            const QVariant a = loadedValue(*key, AmountAllowed);
            // The smallest allowance of the group counts: 5 and 3 give 3. Null rows are passed
            // over, and if all are Null the billed quantity stands.
            if (!db::Recordset::isNullValue(q))
                quantity = std::min(quantity.value_or(db::toDouble(q)), db::toDouble(q));
            if (!db::Recordset::isNullValue(a))
                amount = std::min(amount.value_or(values::Money::fromVariant(a)), values::Money::fromVariant(a));
            hmo = hmo || db::toInt(loadedValue(*key, IsHmo)) == 1;
        }
    // The grid shows a quantity loaded to the hundredth, one typed and saved to the ten-thousandth.
    const double loadedQuantity = quantity.value_or(billedQuantity);
    // A loaded 2.3333 matches both 2.3333 as typed and 2.33 as the grid shows it; 2.34 is a
    // change.
    const bool sameQuantity =
        shown.quantity == loadedQuantity || shown.quantity == QString::number(loadedQuantity, 'f', 2).toDouble();
    return sameQuantity && shown.amount == amount.value_or(billedAmount) && (!m_byDepartment || shown.hmo == hmo);
}

QStringList AllowanceLines::saveAllowances(db::Connection &cn, const std::vector<std::pair<int, Allowance>> &lines)
{
    std::vector<int> rows;
    for (const auto &[row, allowance] : lines)
        rows.push_back(row);
    return save(cn, rows, [&] {
        for (const auto &[row, shown] : lines) {
            const Line *l = line(row);
            if (!l)
                continue;
            // The order of the values follows the placeholders of the statement below: quantity,
            // amount, then isHMO by department, with the DumpID last.
            QVariantList allowed{shown.quantity, shown.amount.toVariant()};
            if (m_byDepartment)
                allowed << (shown.hmo ? 1 : 0);
            // Updating by DumpID reaches just the rows recorded at loading, and each gets the same
            // allowance. The list is copied for each row, as appending to `allowed` itself would
            // pile up the keys.
            for (const Key &key : l->keys)
                cn.Execute(m_byDepartment ? QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = ?, "
                                                           "AmountAllowed = ?, isHMO = ? WHERE DumpID = ?")
                                          : QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = ?, "
                                                           "AmountAllowed = ? WHERE DumpID = ?"),
                           QVariantList(allowed) << key.value(0));
        }
    });
}

namespace {

// The case type recorded for a confinement, the one column SLASHING writes.
const db::RowShape &recordedCase()
{
    static const db::RowShape shape{QStringLiteral("Solvanta.tbMedSlashingCase"),
                                    {QStringLiteral("IDNum")},
                                    {{QStringLiteral("CaseType"), db::Compare::Text}}};
    return shape;
}

} // namespace

QString LoadedCaseType::load(db::Connection &cn, const QString &idNum)
{
    // Set first, because loaded() and record() look the row up by this trimmed number.
    m_idNum = idNum.trimmed();
    m_rows.clear();
    const db::Recordset r = cn.Call(QStringLiteral("Medic_GetPatientCaseType"), {idNum});
    if (r.Eof())
        m_rows.recordAbsent(recordedCase(), {m_idNum});
    else
        m_rows.record(recordedCase(), {m_idNum}, {r.Fields(QStringLiteral("CaseType"))});
    return loaded();
}

QString LoadedCaseType::loaded() const
{
    return db::Recordset::toText(m_rows.loadedValue(recordedCase(), {m_idNum}, QStringLiteral("CaseType"))).trimmed();
}

// Needs load() before it, which sets the confinement and what was found for it. False means the
// case type was not written.
bool LoadedCaseType::record(db::Connection &cn, const QString &code)
{
    return m_rows
        .save(cn, {.write =
                       [&] {
                           cn.Call(QStringLiteral("Medic_InsertUpdatePatientCase"), {m_idNum, code});
                           return true;
                       }})
        .written();
}

QString itemText(const QString &description, const QString &code)
{
    // Both values go into one arg() call, so a "%2" inside a description stays as text. " Gauze "
    // and "77" give "Gauze (77)".
    return QStringLiteral("%1 (%2)").arg(description.trimmed(), code.trimmed());
}

QString changedItemsText(const QString &what, const QStringList &items)
{
    return db::staleSaveText(QStringLiteral("%1 of %2").arg(what, items.join(QStringLiteral(", "))));
}

} // namespace slashing::work
