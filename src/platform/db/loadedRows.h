#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace db {

class Connection;

// How a column's value as a screen loaded it is compared with its value at the save.
enum class Compare {
    Money,        // as an amount to the centavo; Null is 0
    Date,         // as a day, stored or kept as MM/dd/yyyy text; Null is no date
    Text,         // trimmed; Null is ""
    Number,       // as a number; Null is 0
    NullIsBilled, // as a number, but Null (the billed value) equals only Null
    Ignored,      // never differs: a check of some named columns leaves the others out so
};

struct Column
{
    QString name;
    Compare compare = Compare::Text;
};

// The rows of one table a save may write back: the table ("Solvanta.tbMedPayment"), the columns
// of its key and the columns compared. Names are the program's own, never outside input.
struct RowShape
{
    QString table;
    QStringList key;
    std::vector<Column> columns;
    // The key is a number the database hands out as it inserts a row ({ID}). The rows a condition
    // takes are then matched by their compared columns alone, never by that number: a save that
    // deletes a claim's rows and inserts them again with the same values changed nothing, and equal
    // rows match by count (a doctor on two equal lines is two rows).
    bool keyHandedOut = false;
    // The save writes none of these rows but derives what it writes from them (the entry's doctor
    // lines from the computation's fee rows): every move of them stops it (overwritten()).
    bool derivedFrom = false;
};

// What a screen loaded of the rows its save may write back, so that the save writes them only
// while they still hold it: a change another workstation made after the screen loaded is never
// undone unseen.
//
// As it loads, the screen records the rows: by key (read() reads them as they stand, record() takes
// the values it shows; a key without a row is recorded as absent, and a row there at the save then
// counts as moved) or by condition (readWhere(): every row the save's own condition takes, such as a
// claim's lines; the condition is kept, so a row that appears under it later, under a key not
// loaded, counts as moved too).
//
// Inside the save's transaction, before anything is written, moved() reads the recorded rows again,
// locked (PostgreSQL's row lock; SQLite's transaction already holds the write lock): each condition
// by one statement, the other keys by sets of at most KeysPerStatement keys, each statement in key
// order (numbers as numbers, texts by code point), shapes one after the other in the order of their
// tables, so two saves never wait for each other crosswise. Rows are matched by key, but for a shape
// whose key the database hands out (keyHandedOut): its conditions' rows are matched by their values,
// as many rows of equal values now as were loaded. A save that finds a row moved or gone
// writes nothing and tells the clerk (staleSaveText). After the writes, still inside the
// transaction, readAgain() makes what is stored what was loaded, conditions read afresh, so rows the
// save itself deleted and inserted count as loaded and a second save of the same sitting is not
// refused. Rows are recorded by their shape: two shapes of one table (another key, other columns)
// are recorded side by side.
class LoadedRows
{
public:
    using Key = QVariantList;

    // The most keys one statement reads: within SQLite's lowest limit of 999 bound values.
    static constexpr int KeysPerStatement = 500;
    static constexpr int BoundValuesPerStatement = 999;

    // The condition that takes these keys of the one-column key `column` of `table` in one
    // statement, appending what it binds to `values`: "column IN (?, ...)", or on PostgreSQL
    // "column = ANY(?)" with the keys bound as one array, which the server plans once for any
    // number of keys.
    static QString keysIn(Connection &cn, const QString &table, const QString &column, const QVariantList &keys,
                          QVariantList &values);

    // Forgets every row and condition recorded, or those of one shape.
    void clear() { m_shapes.clear(); }
    void clear(const RowShape &shape) { m_shapes.erase(signature(shape)); }

    // Reads the rows of these keys as they stand and records them, in place of what was recorded
    // of them before.
    void read(Connection &cn, const RowShape &shape, const std::vector<Key> &keys);
    // Reads and records every row the condition takes (a WHERE with bound values; the save's own),
    // and answers their keys in key order. The condition is kept with the keys it took, in place of
    // what the same condition took before: moved() reads it again, and readAgain() takes what it
    // takes then.
    std::vector<Key> readWhere(Connection &cn, const RowShape &shape, const QString &where, const QVariantList &values);
    // Records a row's values as the screen loaded them, in the order of the shape's columns.
    void record(const RowShape &shape, const Key &key, const QVariantList &values);
    void recordAbsent(const RowShape &shape, const Key &key);
    // Records many keys of one shape at once (a row's values, or nullopt for a key without a row);
    // keys given in key order are recorded without searching.
    using Loaded = std::vector<std::pair<Key, std::optional<QVariantList>>>;
    void record(const RowShape &shape, Loaded rows);
    void forget(const RowShape &shape, const Key &key);

    bool isRecorded(const RowShape &shape, const Key &key) const;
    // The row's values as loaded; nullopt when it was absent or never recorded.
    std::optional<QVariantList> loaded(const RowShape &shape, const Key &key) const;
    // The keys recorded of a shape, in key order.
    std::vector<Key> keys(const RowShape &shape) const;

    struct Moved
    {
        QString table;
        Key key;
        bool gone = false;               // loaded, and no longer there
        std::optional<QVariantList> now; // the row as found, nullopt when gone
        QString shape;                   // the signature of the shape it was recorded by
    };
    // Inside the save's transaction: reads again, locked, every recorded row and condition (or the
    // rows of `keys` of one shape) and answers those that no longer hold what was loaded, gone, or
    // taken now by a kept condition under a key not loaded, shape by shape in key order. With
    // `compared`, only the shape's first `compared` columns count.
    // With `columns`, only the shape's columns of these names count.
    std::vector<Moved> moved(Connection &cn) const;
    std::vector<Moved> moved(Connection &cn, const RowShape &shape, const std::vector<Key> &keys,
                             const QStringList &columns = {}) const;

    // After the writes of a save that found rows moved (moved(), inside the same transaction): the
    // moved rows whose change the writes undid: a column another workstation changed since the
    // load that the save left other than that workstation stored it, or a row it added or took
    // away that the save did not leave so. Empty when the save wrote over none of it: it wrote other
    // columns, or the same values (an untouched save elsewhere that filled in what this screen shows
    // as well). Every moved row of a shape the save derives from (derivedFrom) or matches by values
    // (keyHandedOut) counts.
    std::vector<Moved> overwritten(Connection &cn, const std::vector<Moved> &moved) const;

    // After the save's writes, inside its transaction: reads every recorded row and condition
    // again (or the rows of `keys`) as what was loaded.
    void readAgain(Connection &cn);
    void readAgain(Connection &cn, const RowShape &shape, const std::vector<Key> &keys);

    // ---- The checked save ------------------------------------------------------------------------
    //
    // Every save of rows a screen recorded goes through save() or saveHeld(): one transaction; the
    // lock, when given, taken first; the recorded rows read again, locked; the write run only when
    // they hold; and what is stored then taken as loaded once the commit went through, so a second
    // save of the same sitting starts from it. Nothing else of a screen opens the transaction or
    // reads the rows again.

    // Which recorded rows a save reads again: of one shape, these keys (every row and condition
    // recorded of the shape when `keys` is nullopt), and of its columns only those named (every
    // column when `columns` is empty).
    struct Part
    {
        RowShape shape;
        std::optional<std::vector<Key>> keys{};
        QStringList columns{};
    };

    struct Save
    {
        // Taken first, inside the transaction, before the rows are read again: a hold on a receipt,
        // the allocations' lock. It may throw as any statement does.
        std::function<void()> lock{};
        // What is read again; empty: every row and condition recorded.
        std::vector<Part> parts{};
        // Runs inside the transaction when every part held. Answers false to decline: the
        // transaction is rolled back, nothing of the record changes, and the caller, which knows
        // why, tells the clerk.
        std::function<bool()> write{};
    };

    enum class Saved {
        Written,  // the rows held, the write ran and was committed; what it stored is the record now
        Moved,    // a row moved: nothing was written and the record is as it was
        Declined, // the write declined: rolled back, the record as it was
    };
    struct Outcome
    {
        Saved saved = Saved::Moved;
        std::vector<Moved> moved; // the rows that moved (save(): only when it answers Moved)
        bool written() const { return saved == Saved::Written; }
    };

    Outcome save(Connection &cn, const Save &step);

    // The batch save, which writes what held and names what moved: in one transaction (the lock
    // first), reads the part's rows again, locked, and runs `write` with the keys that held, in key
    // order (it may decline as above). Answers Written with the rows that moved, which the write
    // left alone and the caller names to the clerk; the rows that held are taken as stored once
    // the commit went through.
    Outcome saveHeld(Connection &cn, const Part &part, const std::function<bool(const std::vector<Key> &held)> &write,
                     const std::function<void()> &lock = {});

    // A named column of a row as loaded (an invalid value when the row was absent, never recorded
    // or has no such column), and whether a value a screen shows is that value under the column's
    // comparison: how a screen tells what the clerk changed.
    QVariant loadedValue(const RowShape &shape, const Key &key, const QString &column) const;
    bool shows(const RowShape &shape, const Key &key, const QString &column, const QVariant &shown) const;

    // Whether two values of a column are the same under its comparison.
    static bool same(Compare compare, const QVariant &loaded, const QVariant &now);

private:
    struct KeyLess
    {
        bool operator()(const Key &a, const Key &b) const;
    };
    using Rows = std::map<Key, std::optional<QVariantList>, KeyLess>;
    // A condition a screen read its rows by, and the keys it took then.
    struct Condition
    {
        QString where;
        QVariantList values;
        std::vector<Key> keys;
    };
    struct Recorded
    {
        RowShape shape;
        Rows rows;
        std::vector<Condition> conditions;
    };
    // The shape as one text: its table, key and columns.
    static QString signature(const RowShape &shape);
    Recorded &recorded(const RowShape &shape);
    const Recorded *find(const RowShape &shape) const;
    // The rows of these keys as stored now (a key without a row is left out), in sets, in key order.
    static Rows readRows(Connection &cn, const RowShape &shape, const std::vector<Key> &keys, bool locked);
    // The rows the condition takes now, in key order.
    static Rows readCondition(Connection &cn, const RowShape &shape, const QString &where, const QVariantList &values,
                              const std::vector<Key> &loadedKeys, bool locked);
    static void readAgain(Connection &cn, Recorded &r);
    static void movedIn(Connection &cn, const Recorded &r, std::vector<Moved> &out);
    std::vector<Moved> moved(Connection &cn, const Part &part) const;
    std::vector<Moved> moved(Connection &cn, const std::vector<Part> &parts) const;
    void keepAsStored(Connection &cn, const std::vector<Part> &parts);
    static bool holds(const RowShape &shape, const QStringList &columns, const std::optional<QVariantList> &loaded,
                      const std::optional<QVariantList> &now);
    // A row's compared columns, each as one text under its comparison: equal lists hold the same.
    static QStringList comparedValues(const RowShape &shape, const QVariantList &row);

    std::map<QString, Recorded> m_shapes; // by signature
};

// What the clerk is told when a save found what it loaded changed: "<what> was changed on another
// workstation after you opened it. Nothing was saved." (`what` with its capital: "The payment").
QString staleSaveText(const QString &what);
// What the clerk is told when a delete found the row changed or gone: "<what> was changed or deleted
// on another workstation after you opened it. Nothing was deleted."
QString deleteRefusedText(const QString &what);

} // namespace db
