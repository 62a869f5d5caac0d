#include "platform/db/loadedRows.h"

#include "platform/db/connection.h"
#include "platform/values/money.h"

#include <cmath>

namespace db {

namespace {

QString selectList(const RowShape &shape)
{
    QStringList names = shape.key;
    for (const Column &c : shape.columns)
        names << c.name;
    return names.join(QStringLiteral(", "));
}

QString keyCondition(const RowShape &shape)
{
    QStringList parts;
    for (const QString &k : shape.key)
        parts << k + QStringLiteral(" = ?");
    return parts.join(QStringLiteral(" AND "));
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

} // namespace

bool LoadedRows::KeyLess::operator()(const Key &a, const Key &b) const
{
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
        const int c = QString::compare(x.toString(), y.toString());
        if (c != 0)
            return c < 0;
    }
    return a.size() < b.size();
}

bool LoadedRows::same(Compare compare, const QVariant &loaded, const QVariant &now)
{
    switch (compare) {
    case Compare::Money:
        return values::Money::fromVariant(loaded) == values::Money::fromVariant(now);
    case Compare::Date: {
        const QDate a = dayOf(loaded), b = dayOf(now);
        if (a.isValid() || b.isValid())
            return a == b;
        return Recordset::toText(loaded).trimmed() == Recordset::toText(now).trimmed();
    }
    case Compare::Text:
        return Recordset::toText(loaded).trimmed() == Recordset::toText(now).trimmed();
    case Compare::Number:
        return std::abs(toDouble(loaded) - toDouble(now)) < 1e-9;
    case Compare::NullIsBilled: {
        const bool loadedNull = Recordset::isNullValue(loaded) || Recordset::toText(loaded).trimmed().isEmpty();
        const bool nowNull = Recordset::isNullValue(now) || Recordset::toText(now).trimmed().isEmpty();
        if (loadedNull || nowNull)
            return loadedNull == nowNull;
        return std::abs(toDouble(loaded) - toDouble(now)) < 1e-9;
    }
    }
    return false;
}

LoadedRows::Table &LoadedRows::table(const RowShape &shape)
{
    Table &t = m_tables[shape.table];
    t.shape = shape;
    return t;
}

std::optional<QVariantList> LoadedRows::readRow(Connection &cn, const RowShape &shape, const Key &key, bool locked)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selectList(shape), shape.table, keyCondition(shape));
    if (locked)
        sql += QStringLiteral(" {FOR UPDATE}");
    const Recordset r = cn.Open(sql, key);
    if (r.Eof())
        return std::nullopt;
    QVariantList values;
    for (qsizetype i = 0; i < qsizetype(shape.columns.size()); ++i)
        values << r.value(0, int(shape.key.size() + i));
    return values;
}

bool LoadedRows::holds(const RowShape &shape, const std::optional<QVariantList> &loaded,
                       const std::optional<QVariantList> &now)
{
    if (!loaded || !now)
        return !loaded && !now;
    for (size_t i = 0; i < shape.columns.size(); ++i)
        if (!same(shape.columns[i].compare, loaded->value(qsizetype(i)), now->value(qsizetype(i))))
            return false;
    return true;
}

void LoadedRows::read(Connection &cn, const RowShape &shape, const std::vector<Key> &keys)
{
    Table &t = table(shape);
    for (const Key &key : keys)
        t.rows[keyOf(key)] = readRow(cn, shape, key, false);
}

void LoadedRows::readWhere(Connection &cn, const RowShape &shape, const QString &where, const QVariantList &values)
{
    Table &t = table(shape);
    const Recordset r =
        cn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selectList(shape), shape.table, where), values);
    const int keyCount = int(shape.key.size());
    for (int row = 0; row < r.rowCount(); ++row) {
        Key key;
        for (int i = 0; i < keyCount; ++i)
            key << r.value(row, i);
        QVariantList loaded;
        for (int i = 0; i < int(shape.columns.size()); ++i)
            loaded << r.value(row, keyCount + i);
        t.rows[keyOf(key)] = loaded;
    }
}

void LoadedRows::record(const RowShape &shape, const Key &key, const QVariantList &values)
{
    table(shape).rows[keyOf(key)] = values;
}

void LoadedRows::recordAbsent(const RowShape &shape, const Key &key)
{
    table(shape).rows[keyOf(key)] = std::nullopt;
}

void LoadedRows::forget(const RowShape &shape, const Key &key)
{
    const auto t = m_tables.find(shape.table);
    if (t != m_tables.end())
        t->second.rows.erase(keyOf(key));
}

bool LoadedRows::isRecorded(const RowShape &shape, const Key &key) const
{
    const auto t = m_tables.find(shape.table);
    return t != m_tables.end() && t->second.rows.count(keyOf(key)) > 0;
}

std::optional<QVariantList> LoadedRows::loaded(const RowShape &shape, const Key &key) const
{
    const auto t = m_tables.find(shape.table);
    if (t == m_tables.end())
        return std::nullopt;
    const auto row = t->second.rows.find(keyOf(key));
    return row == t->second.rows.end() ? std::nullopt : row->second;
}

std::vector<LoadedRows::Key> LoadedRows::keys(const RowShape &shape) const
{
    std::vector<Key> out;
    const auto t = m_tables.find(shape.table);
    if (t != m_tables.end())
        for (const auto &[key, row] : t->second.rows)
            out.push_back(key);
    return out;
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn) const
{
    std::vector<Moved> out;
    for (const auto &[name, t] : m_tables)
        for (const auto &[key, row] : t.rows) {
            const std::optional<QVariantList> now = readRow(cn, t.shape, key, true);
            if (!holds(t.shape, row, now))
                out.push_back(Moved{name, key, row.has_value() && !now.has_value()});
        }
    return out;
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn, const RowShape &shape,
                                                 const std::vector<Key> &keys) const
{
    std::map<Key, std::optional<QVariantList>, KeyLess> wanted;
    const auto t = m_tables.find(shape.table);
    for (const Key &key : keys) {
        const Key k = keyOf(key);
        std::optional<QVariantList> row;
        if (t != m_tables.end()) {
            const auto found = t->second.rows.find(k);
            if (found != t->second.rows.end())
                row = found->second;
        }
        wanted[k] = row;
    }
    std::vector<Moved> out;
    for (const auto &[key, row] : wanted) {
        const std::optional<QVariantList> now = readRow(cn, shape, key, true);
        if (!holds(shape, row, now))
            out.push_back(Moved{shape.table, key, row.has_value() && !now.has_value()});
    }
    return out;
}

void LoadedRows::readAgain(Connection &cn)
{
    for (auto &[name, t] : m_tables)
        for (auto &[key, row] : t.rows)
            row = readRow(cn, t.shape, key, false);
}

void LoadedRows::readAgain(Connection &cn, const RowShape &shape, const std::vector<Key> &keys)
{
    read(cn, shape, keys);
}

QString staleSaveText(const QString &what)
{
    return QStringLiteral("%1 was changed on another workstation after you opened it. Nothing was saved.").arg(what);
}

} // namespace db
