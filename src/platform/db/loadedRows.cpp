/*
 * Keeps rows as they were when loaded, so that a save can tell which of them changed in the
 * database since. Reads and records fill one Recorded per shape, each row under a key normalised
 * by keyOf, with nullopt for a key known to have no row. A save opens a transaction, reads those
 * rows again under lock, compares them column by column, runs the caller's write and reads the
 * stored values into a copy that replaces this object after the commit. The locks end with the
 * transaction, so check, write and re-read have to share one.
 */
#include "platform/db/loadedRows.h"

#include "platform/db/connection.h"
#include "platform/values/money.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace db {

namespace {

QString selectList(const RowShape &shape)
{
    // Key columns come first, then the shape's own, so a result row splits at the key count: with
    // a two-column key the shape's first column is at index 2. readRows and readCondition count on
    // this order.
    QStringList names = shape.key;
    for (const Column &c : shape.columns)
        names << c.name;
    return names.join(QStringLiteral(", "));
}

bool isWholeNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A key value as the database gives it back or a screen holds it: text trimmed, a whole number
// as a 64-bit number, so the key 7 read from PostgreSQL (an int) and from SQLite (a long) is one key.
QVariant keyValue(const QVariant &v)
{
    if (Recordset::isNullValue(v))
        return QVariant();
    if (isWholeNumber(v))
        return QVariant(v.toLongLong());
    if (v.typeId() == QMetaType::QString)
        return QVariant(v.toString().trimmed());
    return v;
}

QVariantList keyOf(const QVariantList &key)
{
    QVariantList out;
    for (const QVariant &v : key)
        out << keyValue(v);
    return out;
}

// A day as stored ("yyyy-MM-dd ...") or as some tables keep it in text ("MM/dd/yyyy"); no date when
// neither reads.
QDate dayOf(const QVariant &v)
{
    const QDate stored = toDate(v);
    if (stored.isValid())
        return stored;
    const QString text = Recordset::toText(v).trimmed();
    for (const char *format : {"MM/dd/yyyy", "M/d/yyyy"})
        if (const QDate d = QDate::fromString(text, QLatin1String(format)); d.isValid())
            return d;
    return {};
}

// A key as text, column by column, to find a row read back among the keys asked for whatever
// type the caller held a value in (the number 7 and the text "7" are one key).
QStringList looseKey(const QVariantList &key)
{
    QStringList out;
    for (const QVariant &v : key)
        out << Recordset::toText(keyValue(v)).trimmed();
    return out;
}

// Whether the key column holds text, told by the database once per column and kept: texts are
// ordered by code point, the order the key order of LoadedRows gives them. On SQLite every column
// orders so by itself.
bool isTextColumn(Connection &cn, const QString &table, const QString &column)
{
    if (cn.driver() == Driver::SQLite)
        return false;
    // Shared by every call in the process. The lock is not held during the query, so two threads
    // may both ask about one column; they store the same answer, and neither waits for the other's
    // round trip.
    static std::mutex guard;
    static std::map<QString, bool> known;
    const QString name = table.toLower() + QLatin1Char('.') + column.toLower();
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (const auto k = known.find(name); k != known.end())
            return k->second;
    }
    // The regclass cast lets the server resolve the table name, and the column is looked up in
    // lower case because PostgreSQL folds unquoted names. Category S covers the string types; a
    // column that is not found gives no row and counts as not text.
    const Recordset r = cn.Open(QStringLiteral("SELECT t.typcategory FROM pg_attribute a JOIN pg_type t "
                                               "ON t.oid = a.atttypid WHERE a.attrelid = CAST(? AS regclass) "
                                               "AND a.attname = ?"),
                                QVariantList{table, column.toLower()});
    const bool text = !r.Eof() && Recordset::toText(r.value(0, 0)) == QLatin1String("S");
    const std::lock_guard<std::mutex> lock(guard);
    known[name] = text;
    return text;
}

// " ORDER BY" the shape's key: numbers as numbers, texts by code point.
QString keyOrder(Connection &cn, const RowShape &shape)
{
    // PostgreSQL locks the rows of a locking query in the order it returns them, so this order
    // also makes two savers take a table's rows in the same sequence instead of each waiting for
    // the other.
    QStringList parts;
    for (const QString &k : shape.key)
        parts << (isTextColumn(cn, shape.table, k) ? k + QStringLiteral(" COLLATE \"C\"") : k);
    return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

// The condition that takes a set of keys of several columns: "(k1 = ? AND k2 = ?) OR ...", binding
// `values`.
QString rowsIn(const RowShape &shape, const std::vector<LoadedRows::Key> &keys, QVariantList &values)
{
    // The keys (1, A) and (2, B) give "((k1 = ? AND k2 = ?) OR (k1 = ? AND k2 = ?))" and append 1,
    // A, 2, B to `values`, key by key as the placeholders stand.
    QStringList one;
    for (const QString &k : shape.key)
        one << k + QStringLiteral(" = ?");
    const QString row = QLatin1Char('(') + one.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    QStringList each;
    for (const LoadedRows::Key &key : keys) {
        each << row;
        for (qsizetype i = 0; i < shape.key.size(); ++i)
            values << key.value(i);
    }
    return QLatin1Char('(') + each.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// A value as one text under its column's comparison, two values being the same (LoadedRows::same)
// when their texts are equal: money to the centavo (Null is 0), a date as its day (Null or text that
// reads as none: the text trimmed), text trimmed (Null is ""), a number to a millionth (Null is 0), and
// an allowed quantity or amount whose Null (the billed value) equals only Null.
QString comparedValue(Compare compare, const QVariant &v)
{
    // Rounding absorbs the noise of binary fractions: 0.1 + 0.2 and 0.3 both become 300000.
    const auto number = [](const QVariant &n) { return QString::number(std::llround(toDouble(n) * 1e6)); };
    switch (compare) {
    case Compare::Money:
        return QString::number(values::Money::fromVariant(v).centavos);
    case Compare::Date: {
        const QDate day = dayOf(v);
        // The leading apostrophe keeps text that is no date apart from the ISO text of a real day.
        return day.isValid() ? day.toString(Qt::ISODate) : QLatin1Char('\'') + Recordset::toText(v).trimmed();
    }
    case Compare::Text:
        return Recordset::toText(v).trimmed();
    case Compare::Number:
        return number(v);
    case Compare::NullIsBilled:
        // Blank text counts as Null here, while 0 gives "0": allowing nothing is different from
        // allowing the billed value.
        return Recordset::isNullValue(v) || Recordset::toText(v).trimmed().isEmpty() ? QStringLiteral("billed")
                                                                                     : number(v);
    case Compare::Ignored:
        // Both sides give the same empty text, so an ignored column makes no difference, neither
        // in same() nor when rows are matched by their values.
        return {};
    }
    return {};
}

} // namespace

// Appends to `values` just what the returned condition binds, so a caller with more placeholders
// must keep their order. Keys 7 and 9 of a number column become one bound text "{7,9}" on
// PostgreSQL and two bound values under "IN (?, ?)" on SQLite.
QString LoadedRows::keysIn(Connection &cn, const QString &table, const QString &column, const QVariantList &keys,
                           QVariantList &values)
{
    if (cn.driver() == Driver::PostgreSQL && !keys.isEmpty()) {
        // One array: the server plans "= ANY" once for any number of keys, where a list of
        // hundreds of bound values is planned afresh at every run.
        const bool text = isTextColumn(cn, table, column);
        QStringList elements;
        bool wholeNumbers = true;
        for (const QVariant &key : keys) {
            const QVariant k = keyValue(key);
            if (text) {
                QString e = Recordset::toText(k);
                // Backslashes are doubled before quotes are escaped; the other way round, the
                // backslash added for a quote would be doubled too and the quote would end the
                // element. The quotes around the element keep commas, braces and the word NULL
                // inside a key plain text.
                e.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
                elements << QLatin1Char('"') + e + QLatin1Char('"');
            } else if (isWholeNumber(k)) {
                elements << QString::number(k.toLongLong());
            } else {
                // A key that is no whole number, in a column that is not text, fits neither array
                // type. Nothing has been bound at this point, so the plain list below can take
                // over with all the keys.
                wholeNumbers = false;
                break;
            }
        }
        if (text || wholeNumbers) {
            values << QVariant(QLatin1Char('{') + elements.join(QLatin1Char(',')) + QLatin1Char('}'));
            return column +
                   (text ? QStringLiteral(" = ANY(CAST(? AS TEXT[]))") : QStringLiteral(" = ANY(CAST(? AS BIGINT[]))"));
        }
    }
    // On PostgreSQL `keys` must not be empty, as "IN ()" is a syntax error there; readRows calls
    // this only for batches that hold at least one key.
    QStringList marks;
    for (const QVariant &key : keys) {
        marks << QStringLiteral("?");
        values << key;
    }
    return column + QStringLiteral(" IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

bool LoadedRows::KeyLess::operator()(const Key &a, const Key &b) const
{
    // Columns are compared left to right and the first difference decides: whole numbers by value
    // (9 before 10), the rest as text, case-sensitively. Null and empty text both compare as ""
    // and so are one key. The number 7 and the text "7" are two keys here, which is why rows read
    // back are matched through looseKey instead.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        const QVariant &x = a[i], &y = b[i];
        const bool xn = isWholeNumber(x), yn = isWholeNumber(y);
        if (xn && yn) {
            if (x.toLongLong() != y.toLongLong())
                return x.toLongLong() < y.toLongLong();
            continue;
        }
        if (xn != yn)
            return xn; // numbers before texts
        const int c = x.typeId() == QMetaType::QString && y.typeId() == QMetaType::QString
                          ? QString::compare(*static_cast<const QString *>(x.constData()),
                                             *static_cast<const QString *>(y.constData()))
                          : QString::compare(x.toString(), y.toString());
        if (c != 0)
            return c < 0;
    }
    return a.size() < b.size();
}

bool LoadedRows::same(Compare compare, const QVariant &loaded, const QVariant &now)
{
    return comparedValue(compare, loaded) == comparedValue(compare, now);
}

QString LoadedRows::signature(const RowShape &shape)
{
    // This text identifies a shape in m_shapes. Table, key and column names count, in their order
    // and case; comparisons and flags do not, so shapes that differ only in those share one entry.
    QStringList columns;
    for (const Column &c : shape.columns)
        columns << c.name;
    return shape.table + QLatin1Char('|') + shape.key.join(QLatin1Char(',')) + QLatin1Char('|') +
           columns.join(QLatin1Char(','));
}

LoadedRows::Recorded &LoadedRows::recorded(const RowShape &shape)
{
    const auto [r, added] = m_shapes.try_emplace(signature(shape));
    // The first shape seen under a signature stays with the entry, and a check of the whole entry
    // uses its comparisons, not those of a shape passed later.
    if (added)
        r->second.shape = shape;
    return r->second;
}

const LoadedRows::Recorded *LoadedRows::find(const RowShape &shape) const
{
    // Creates no entry, unlike recorded(), so const queries leave the record as it is; null means
    // the shape has none.
    const auto r = m_shapes.find(signature(shape));
    return r == m_shapes.end() ? nullptr : &r->second;
}

LoadedRows::Rows LoadedRows::readRows(Connection &cn, const RowShape &shape, const std::vector<Key> &keys, bool locked)
{
    // The set drops duplicate keys and puts the rest in order, so successive batches ascend and
    // rows are locked in key order across statements as well as within one.
    std::set<Key, KeyLess> sorted;
    for (const Key &key : keys)
        sorted.insert(keyOf(key));
    const std::vector<Key> wanted(sorted.begin(), sorted.end());
    // Leads from the text of a returned key to the key asked for, so the result uses the caller's
    // normalised key whatever type the driver hands back.
    std::map<QStringList, Key> byText;
    for (const Key &key : wanted)
        byText[looseKey(key)] = key;

    const qsizetype keyCount = std::max<qsizetype>(1, shape.key.size());
    // Each key binds one value per key column, so wide keys get smaller batches: with a limit of
    // 900 bound values, a three-column key would allow at most 300 keys per statement.
    const qsizetype perStatement = std::min<qsizetype>(KeysPerStatement, BoundValuesPerStatement / keyCount);
    const QString order = keyOrder(cn, shape) + (locked ? QStringLiteral(" {FOR UPDATE}") : QString());
    Rows out;
    for (qsizetype from = 0; from < qsizetype(wanted.size()); from += perStatement) {
        const qsizetype count = std::min<qsizetype>(perStatement, qsizetype(wanted.size()) - from);
        const std::vector<Key> part(wanted.begin() + from, wanted.begin() + from + count);
        QVariantList values;
        QString in;
        if (keyCount == 1) {
            QVariantList single;
            for (const Key &key : part)
                single << key.value(0);
            in = keysIn(cn, shape.table, shape.key.first(), single, values);
        } else {
            in = rowsIn(shape, part, values);
        }
        const Recordset r = cn.Open(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selectList(shape), shape.table, in) + order, values);
        for (int row = 0; row < r.rowCount(); ++row) {
            Key read;
            for (int i = 0; i < int(keyCount); ++i)
                read << r.value(row, i);
            // A row whose key text was not asked for is left out. A key without a row gets no
            // entry in the result, which the callers take as absent.
            const auto asked = byText.find(looseKey(read));
            if (asked == byText.end())
                continue;
            QVariantList now;
            for (int i = 0; i < int(shape.columns.size()); ++i)
                now << r.value(row, int(keyCount) + i);
            out[asked->second] = now;
        }
    }
    return out;
}

LoadedRows::Rows LoadedRows::readCondition(Connection &cn, const RowShape &shape, const QString &where,
                                           const QVariantList &values, const std::vector<Key> &loadedKeys, bool locked)
{
    // Unlike readRows, this can return keys not known before, which is how rows added elsewhere
    // come to light. `where` goes into the statement as it stands, so values belong in `values`,
    // in placeholder order.
    std::map<QStringList, Key> byText;
    for (const Key &key : loadedKeys)
        byText[looseKey(key)] = key;
    const Recordset r =
        cn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selectList(shape), shape.table, where) +
                    keyOrder(cn, shape) + (locked ? QStringLiteral(" {FOR UPDATE}") : QString()),
                values);
    const int keyCount = int(shape.key.size());
    Rows out;
    for (int row = 0; row < r.rowCount(); ++row) {
        Key key;
        for (int i = 0; i < keyCount; ++i)
            key << r.value(row, i);
        // a key loaded before keeps the type it was held in
        const auto known = byText.find(looseKey(key));
        key = known == byText.end() ? keyOf(key) : known->second;
        QVariantList now;
        for (int i = 0; i < int(shape.columns.size()); ++i)
            now << r.value(row, keyCount + i);
        out[key] = now;
    }
    return out;
}

QStringList LoadedRows::comparedValues(const RowShape &shape, const QVariantList &row)
{
    // Two rows give equal lists exactly when same() holds for each column, which lets movedIn use
    // the lists as lookup keys.
    QStringList out;
    for (size_t i = 0; i < shape.columns.size(); ++i)
        out << comparedValue(shape.columns[i].compare, row.value(qsizetype(i)));
    return out;
}

bool LoadedRows::holds(const RowShape &shape, const QStringList &columns, const std::optional<QVariantList> &loaded,
                       const std::optional<QVariantList> &now)
{
    // Two absences agree, while a row on one side alone is a difference whatever `columns` names.
    if (!loaded || !now)
        return !loaded && !now;
    // An empty `columns` means that every column of the shape counts.
    for (size_t i = 0; i < shape.columns.size(); ++i)
        if ((columns.isEmpty() || columns.contains(shape.columns[i].name, Qt::CaseInsensitive)) &&
            !same(shape.columns[i].compare, loaded->value(qsizetype(i)), now->value(qsizetype(i))))
            return false;
    return true;
}

void LoadedRows::read(Connection &cn, const RowShape &shape, const std::vector<Key> &keys)
{
    Recorded &r = recorded(shape);
    Rows now = readRows(cn, shape, keys, false);
    for (const Key &key : keys) {
        const auto found = now.find(keyOf(key));
        // Each key asked for gets an entry, nullopt where no row exists, so a row inserted there
        // later by someone else shows up as moved.
        r.rows[keyOf(key)] = found == now.end() ? std::nullopt : std::optional<QVariantList>(found->second);
    }
}

std::vector<LoadedRows::Key> LoadedRows::readWhere(Connection &cn, const RowShape &shape, const QString &where,
                                                   const QVariantList &values)
{
    Recorded &r = recorded(shape);
    // The same text with equal values is the same condition. Reading it again replaces its keys
    // instead of adding a second entry that every check would run as well.
    auto condition = std::find_if(r.conditions.begin(), r.conditions.end(),
                                  [&](const Condition &c) { return c.where == where && c.values == values; });
    if (condition == r.conditions.end()) {
        r.conditions.push_back(Condition{where, values, {}});
        condition = std::prev(r.conditions.end());
    }
    // What the condition took before and takes no longer is no longer recorded.
    for (const Key &key : condition->keys)
        r.rows.erase(key);
    const Rows now = readCondition(cn, shape, where, values, condition->keys, false);
    // Cleared only after the read, which needs the former keys to give known rows the type their
    // keys were held in.
    condition->keys.clear();
    for (const auto &[key, row] : now) {
        r.rows[key] = row;
        condition->keys.push_back(key);
    }
    return condition->keys;
}

void LoadedRows::record(const RowShape &shape, const Key &key, const QVariantList &values)
{
    // `values` must follow the order of shape.columns, because comparisons go by position; missing
    // values at the end read as Null.
    recorded(shape).rows[keyOf(key)] = values;
}

void LoadedRows::recordAbsent(const RowShape &shape, const Key &key)
{
    // From now on the check expects no row under this key, and one found there counts as moved.
    recorded(shape).rows[keyOf(key)] = std::nullopt;
}

void LoadedRows::record(const RowShape &shape, Loaded rows)
{
    Rows &r = recorded(shape).rows;
    // The end hint makes insertion cheap when rows arrive in ascending key order. Any other order
    // works too, and a repeated key keeps its last values.
    for (auto &[key, values] : rows)
        r.insert_or_assign(r.end(), keyOf(key), std::move(values));
}

void LoadedRows::forget(const RowShape &shape, const Key &key)
{
    const auto r = m_shapes.find(signature(shape));
    if (r == m_shapes.end())
        return;
    // The key leaves the row map and the conditions together, so no check expects it any more. If
    // a condition still takes the row, the next check sees it as one not loaded.
    r->second.rows.erase(keyOf(key));
    for (Condition &c : r->second.conditions)
        c.keys.erase(std::remove(c.keys.begin(), c.keys.end(), keyOf(key)), c.keys.end());
}

bool LoadedRows::isRecorded(const RowShape &shape, const Key &key) const
{
    const Recorded *r = find(shape);
    // Also true for a key recorded as absent, which loaded() alone cannot tell from a key that was
    // never recorded, since both give nullopt there.
    return r && r->rows.count(keyOf(key)) > 0;
}

std::optional<QVariantList> LoadedRows::loaded(const RowShape &shape, const Key &key) const
{
    const Recorded *r = find(shape);
    if (!r)
        return std::nullopt;
    const auto row = r->rows.find(keyOf(key));
    return row == r->rows.end() ? std::nullopt : row->second;
}

std::vector<LoadedRows::Key> LoadedRows::keys(const RowShape &shape) const
{
    // Keys recorded as absent are included, so a key in this list need not have a stored row.
    std::vector<Key> out;
    if (const Recorded *r = find(shape))
        for (const auto &[key, row] : r->rows)
            out.push_back(key);
    return out;
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn) const
{
    // The rows are read with locks, so this belongs in the transaction that writes afterwards;
    // once the locks are gone, the answer may already be out of date.
    std::vector<Moved> out;
    for (const auto &[name, r] : m_shapes)
        movedIn(cn, r, out);
    return out;
}

void LoadedRows::movedIn(Connection &cn, const Recorded &r, std::vector<Moved> &out)
{
    // `found` below collects the present state of each row recorded or taken now, with nullopt for
    // one that is gone, and is then compared with r.rows. The signature travels in each Moved so
    // that overwritten() can find the entry again.
    const QString name = signature(r.shape);
    {
        // Every key a condition took is read by the condition; the others by key.
        std::map<Key, std::optional<QVariantList>, KeyLess> found;
        std::set<Key, KeyLess> byCondition;
        for (const Condition &c : r.conditions) {
            const Rows now = readCondition(cn, r.shape, c.where, c.values, c.keys, true);
            for (const Key &key : c.keys) {
                byCondition.insert(key);
                // emplace leaves alone a row that an earlier condition found, and the assignment
                // below replaces an absence noted by one. A key therefore counts as gone only when
                // none of the conditions takes it now.
                if (!now.count(key))
                    found.emplace(key, std::nullopt);
            }
            for (const auto &[key, row] : now) {
                byCondition.insert(key);
                found[key] = row;
            }
        }
        std::vector<Key> byKey;
        for (const auto &[key, row] : r.rows)
            if (!byCondition.count(key))
                byKey.push_back(key);
        for (const auto &[key, row] : readRows(cn, r.shape, byKey, true))
            found[key] = row;
        // Fills in only the keys that brought no row; emplace does not touch those just read.
        for (const Key &key : byKey)
            found.emplace(key, std::nullopt);

        // Under a handed-out key, a condition's rows are one set of values, loaded and now.
        const bool byValues = r.shape.keyHandedOut;
        std::multimap<QStringList, Key> loadedByValues;
        if (byValues)
            for (const Key &key : byCondition)
                if (const auto row = r.rows.find(key); row != r.rows.end() && row->second)
                    loadedByValues.emplace(comparedValues(r.shape, *row->second), key);

        for (const auto &[key, now] : found) {
            if (byValues && byCondition.count(key)) {
                if (!now)
                    continue; // a loaded row not taken now stays unmatched below
                const auto match = loadedByValues.find(comparedValues(r.shape, *now));
                if (match == loadedByValues.end())
                    out.push_back(Moved{r.shape.table, key, false, now, name}); // values not loaded
                else
                    loadedByValues.erase(match);
                continue;
            }
            const auto loadedRow = r.rows.find(key);
            const std::optional<QVariantList> was =
                loadedRow == r.rows.end() ? std::nullopt : std::optional<QVariantList>(loadedRow->second);
            // With neither an entry nor a row now, both sides are absent and holds() reports
            // nothing.
            if (loadedRow == r.rows.end() && now)
                out.push_back(Moved{r.shape.table, key, false, now, name}); // taken now under a key not loaded
            else if (!holds(r.shape, {}, was, now))
                out.push_back(Moved{r.shape.table, key, was.has_value() && !now.has_value(), now, name});
        }
        for (const auto &[values, key] : loadedByValues)
            out.push_back(Moved{r.shape.table, key, true, std::nullopt, name}); // loaded values no row holds now
    }
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn, const RowShape &shape, const std::vector<Key> &keys,
                                                 const QStringList &columns) const
{
    std::map<Key, std::optional<QVariantList>, KeyLess> wanted;
    // A key never recorded is treated as loaded absent, so an existing row under it counts as
    // moved. The comparisons come from the shape passed in, not from the one kept in the entry.
    for (const Key &key : keys)
        wanted[keyOf(key)] = loaded(shape, key);
    const Rows now = readRows(cn, shape, keys, true);
    std::vector<Moved> out;
    for (const auto &[key, row] : wanted) {
        const auto found = now.find(key);
        const std::optional<QVariantList> stored =
            found == now.end() ? std::nullopt : std::optional<QVariantList>(found->second);
        if (!holds(shape, columns, row, stored))
            out.push_back(Moved{shape.table, key, row.has_value() && !stored.has_value(), stored, signature(shape)});
    }
    return out;
}

std::vector<LoadedRows::Moved> LoadedRows::overwritten(Connection &cn, const std::vector<Moved> &moved) const
{
    // Tells which changes made elsewhere a save has wiped out, by reading the rows once more after
    // it. This object must still hold the values from before the save, since they show which
    // columns had been changed elsewhere.
    std::map<QString, std::vector<const Moved *>> byShape;
    for (const Moved &m : moved)
        byShape[m.shape].push_back(&m);
    std::vector<Moved> out;
    for (const auto &[name, rows] : byShape) {
        const auto r = m_shapes.find(name);
        if (r == m_shapes.end() || r->second.shape.derivedFrom || r->second.shape.keyHandedOut) {
            // not written by the save, or matched by values: their numbers tell nothing of what it wrote
            for (const Moved *m : rows)
                out.push_back(*m);
            continue;
        }
        std::vector<Key> keys;
        for (const Moved *m : rows)
            keys.push_back(m->key);
        const Rows after = readRows(cn, r->second.shape, keys, false);
        const RowShape &shape = r->second.shape;
        for (const Moved *m : rows) {
            const auto found = after.find(keyOf(m->key));
            const std::optional<QVariantList> written =
                found == after.end() ? std::nullopt : std::optional<QVariantList>(found->second);
            const auto loadedRow = r->second.rows.find(keyOf(m->key));
            const std::optional<QVariantList> was =
                loadedRow == r->second.rows.end() ? std::nullopt : loadedRow->second;
            bool undone = false;
            // A row deleted elsewhere but written again by the save is undone; one that is gone on
            // both sides stands.
            if (!was || !m->now || !written) {
                // a row added or taken away elsewhere stands only as the save leaves it the same
                undone = !holds(shape, {}, m->now, written);
            } else {
                // a column changed elsewhere stands only where the save wrote that value as well
                for (size_t i = 0; i < shape.columns.size() && !undone; ++i) {
                    const Compare compare = shape.columns[i].compare;
                    const qsizetype c = qsizetype(i);
                    // Loaded 10, changed elsewhere to 12: a save that leaves 10 or 15 undoes the
                    // change, one that leaves 12 does not. Where the column was still 10 elsewhere
                    // there is nothing to undo, whatever the save wrote.
                    undone = !same(compare, was->value(c), m->now->value(c)) &&
                             !same(compare, m->now->value(c), written->value(c));
                }
            }
            if (undone)
                out.push_back(*m);
        }
    }
    return out;
}

void LoadedRows::readAgain(Connection &cn, Recorded &r)
{
    std::set<Key, KeyLess> byCondition;
    // Conditions are run anew, so rows they no longer take drop out and new ones come in. Rows
    // loaded by key keep their entry even when the row is gone, then as nullopt.
    for (Condition &c : r.conditions) {
        for (const Key &key : c.keys)
            r.rows.erase(key);
        const Rows now = readCondition(cn, r.shape, c.where, c.values, c.keys, false);
        c.keys.clear();
        for (const auto &[key, row] : now) {
            r.rows[key] = row;
            c.keys.push_back(key);
            byCondition.insert(key);
        }
    }
    std::vector<Key> byKey;
    for (const auto &[key, row] : r.rows)
        if (!byCondition.count(key))
            byKey.push_back(key);
    const Rows now = readRows(cn, r.shape, byKey, false);
    for (const Key &key : byKey) {
        const auto found = now.find(key);
        r.rows[key] = found == now.end() ? std::nullopt : std::optional<QVariantList>(found->second);
    }
}

void LoadedRows::readAgain(Connection &cn)
{
    for (auto &[name, r] : m_shapes)
        readAgain(cn, r);
}

void LoadedRows::readAgain(Connection &cn, const RowShape &shape, const std::vector<Key> &keys)
{
    // Keys not recorded before are added, just as on a first read.
    read(cn, shape, keys);
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn, const Part &part) const
{
    if (part.keys)
        return moved(cn, part.shape, *part.keys, part.columns);
    std::vector<Moved> out;
    // A shape without an entry yields nothing, as there are no loaded values to compare with.
    if (const Recorded *r = find(part.shape)) {
        if (part.columns.isEmpty()) {
            movedIn(cn, *r, out);
        } else {
            // Only some columns count: the shape's rows read again with the other columns as loaded.
            Recorded narrowed = *r;
            // Only the comparisons of the copy change. The names stay, so the signature does too,
            // and a Moved still leads to the real entry.
            for (Column &c : narrowed.shape.columns)
                if (!part.columns.contains(c.name, Qt::CaseInsensitive))
                    c.compare = Compare::Ignored;
            movedIn(cn, narrowed, out);
        }
    }
    return out;
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn, const std::vector<Part> &parts) const
{
    // An empty list stands for everything recorded, here and in keepAsStored, so check and re-read
    // cover the same rows.
    if (parts.empty())
        return moved(cn);
    std::vector<const Part *> inOrder;
    for (const Part &p : parts)
        inOrder.push_back(&p);
    // Tables one after the other in name order, as the whole record's check reads them.
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](const Part *a, const Part *b) { return signature(a->shape) < signature(b->shape); });
    std::vector<Moved> out;
    for (const Part *p : inOrder) {
        std::vector<Moved> m = moved(cn, *p);
        out.insert(out.end(), std::make_move_iterator(m.begin()), std::make_move_iterator(m.end()));
    }
    return out;
}

void LoadedRows::keepAsStored(Connection &cn, const std::vector<Part> &parts)
{
    if (parts.empty()) {
        readAgain(cn);
        return;
    }
    // Shapes and keys outside the parts keep the values loaded earlier. These reads take no locks,
    // so the caller's order will do, where moved() has to sort.
    for (const Part &p : parts) {
        if (p.keys) {
            read(cn, p.shape, *p.keys);
        } else if (const auto r = m_shapes.find(signature(p.shape)); r != m_shapes.end()) {
            readAgain(cn, r->second);
        }
    }
}

LoadedRows::Outcome LoadedRows::save(Connection &cn, const Save &step)
{
    Transaction tx(cn);
    // The caller's lock comes before the check, so that what it guards cannot change between the
    // check and the write.
    if (step.lock)
        step.lock();
    Outcome out;
    out.moved = moved(cn, step.parts);
    // Leaves before write() runs and without a commit. The loaded values stay as they were, so
    // another attempt is still checked against them.
    if (!out.moved.empty()) {
        out.saved = Saved::Moved;
        return out;
    }
    // write() can still refuse after the check has passed, by returning false; a step without a
    // write function goes on to the commit.
    if (step.write && !step.write()) {
        out.saved = Saved::Declined;
        return out;
    }
    // Read before the commit, the rows show this transaction's own writes, and a change made by
    // others after the commit is not mistaken for ours. Working on a copy means that an exception
    // from the reads or the commit leaves this object with the values loaded earlier.
    LoadedRows stored = *this; // kept once the commit went through
    stored.keepAsStored(cn, step.parts);
    tx.commit();
    *this = std::move(stored);
    out.saved = Saved::Written;
    return out;
}

LoadedRows::Outcome LoadedRows::saveHeld(Connection &cn, const Part &part,
                                         const std::function<bool(const std::vector<Key> &held)> &write,
                                         const std::function<void()> &lock)
{
    Transaction tx(cn);
    if (lock)
        lock();
    // Saves what it can: with keys 1, 2 and 3 recorded and 2 moved, write() gets 1 and 3 while
    // out.moved names 2. The outcome is Written even so, and write() is also called when no key
    // held, with an empty list, so the caller has to look at out.moved.
    Outcome out;
    out.moved = moved(cn, part);
    std::set<Key, KeyLess> movedKeys;
    for (const Moved &m : out.moved)
        movedKeys.insert(keyOf(m.key));
    std::vector<Key> held;
    // Without explicit keys each recorded one is a candidate, those recorded as absent included. A
    // row that a condition takes for the first time is in out.moved only, as it has no entry yet.
    for (const Key &key : part.keys ? *part.keys : keys(part.shape))
        if (!movedKeys.count(keyOf(key)))
            held.push_back(key);
    if (write && !write(held)) {
        out.saved = Saved::Declined;
        return out;
    }
    LoadedRows stored = *this; // kept once the commit went through
    // Only the held rows are refreshed. Moved ones keep the values first loaded, so a later check
    // still compares against those.
    stored.read(cn, part.shape, held);
    tx.commit();
    *this = std::move(stored);
    out.saved = Saved::Written;
    return out;
}

QVariant LoadedRows::loadedValue(const RowShape &shape, const Key &key, const QString &column) const
{
    const std::optional<QVariantList> row = loaded(shape, key);
    // The invalid QVariant returned here also stands for a column outside the shape and can equal
    // a stored Null; a caller who needs the difference asks loaded().
    if (!row)
        return {};
    for (size_t i = 0; i < shape.columns.size(); ++i)
        if (shape.columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return row->value(qsizetype(i));
    return {};
}

bool LoadedRows::shows(const RowShape &shape, const Key &key, const QString &column, const QVariant &shown) const
{
    for (const Column &c : shape.columns)
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return loaded(shape, key).has_value() && same(c.compare, loadedValue(shape, key, column), shown);
    return false;
}

QString staleSaveText(const QString &what)
{
    // Fits Saved::Moved from save(), which writes nothing in that case; after saveHeld() the other
    // rows may well have been stored.
    return QStringLiteral("%1 was changed on another workstation after you opened it. Nothing was saved.").arg(what);
}

QString deleteRefusedText(const QString &what)
{
    return QStringLiteral("%1 was changed or deleted on another workstation after you opened it. Nothing was deleted.")
        .arg(what);
}

} // namespace db
