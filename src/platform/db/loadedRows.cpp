#include "platform/db/loadedRows.h"

#include "platform/db/connection.h"
#include "platform/values/money.h"

#include <algorithm>
#include <cmath>
#include <set>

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

QString LoadedRows::signature(const RowShape &shape)
{
    QStringList columns;
    for (const Column &c : shape.columns)
        columns << c.name;
    return shape.table + QLatin1Char('|') + shape.key.join(QLatin1Char(',')) + QLatin1Char('|') +
           columns.join(QLatin1Char(','));
}

LoadedRows::Recorded &LoadedRows::recorded(const RowShape &shape)
{
    Recorded &r = m_shapes[signature(shape)];
    r.shape = shape;
    return r;
}

const LoadedRows::Recorded *LoadedRows::find(const RowShape &shape) const
{
    const auto r = m_shapes.find(signature(shape));
    return r == m_shapes.end() ? nullptr : &r->second;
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

bool LoadedRows::holds(const RowShape &shape, int compared, const std::optional<QVariantList> &loaded,
                       const std::optional<QVariantList> &now)
{
    if (!loaded || !now)
        return !loaded && !now;
    const size_t count = compared < 0 ? shape.columns.size() : std::min(size_t(compared), shape.columns.size());
    for (size_t i = 0; i < count; ++i)
        if (!same(shape.columns[i].compare, loaded->value(qsizetype(i)), now->value(qsizetype(i))))
            return false;
    return true;
}

void LoadedRows::read(Connection &cn, const RowShape &shape, const std::vector<Key> &keys)
{
    Recorded &r = recorded(shape);
    for (const Key &key : keys)
        r.rows[keyOf(key)] = readRow(cn, shape, key, false);
}

std::vector<LoadedRows::Key> LoadedRows::readWhere(Connection &cn, const RowShape &shape, const QString &where,
                                                   const QVariantList &values)
{
    Recorded &recordedRows = recorded(shape);
    const Recordset r =
        cn.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selectList(shape), shape.table, where), values);
    const int keyCount = int(shape.key.size());
    std::set<Key, KeyLess> read;
    for (int row = 0; row < r.rowCount(); ++row) {
        Key key;
        for (int i = 0; i < keyCount; ++i)
            key << r.value(row, i);
        QVariantList loaded;
        for (int i = 0; i < int(shape.columns.size()); ++i)
            loaded << r.value(row, keyCount + i);
        key = keyOf(key);
        recordedRows.rows[key] = loaded;
        read.insert(key);
    }
    return {read.begin(), read.end()};
}

void LoadedRows::record(const RowShape &shape, const Key &key, const QVariantList &values)
{
    recorded(shape).rows[keyOf(key)] = values;
}

void LoadedRows::recordAbsent(const RowShape &shape, const Key &key)
{
    recorded(shape).rows[keyOf(key)] = std::nullopt;
}

void LoadedRows::forget(const RowShape &shape, const Key &key)
{
    const auto r = m_shapes.find(signature(shape));
    if (r != m_shapes.end())
        r->second.rows.erase(keyOf(key));
}

bool LoadedRows::isRecorded(const RowShape &shape, const Key &key) const
{
    const Recorded *r = find(shape);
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
    std::vector<Key> out;
    if (const Recorded *r = find(shape))
        for (const auto &[key, row] : r->rows)
            out.push_back(key);
    return out;
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn) const
{
    std::vector<Moved> out;
    for (const auto &[name, r] : m_shapes)
        for (const auto &[key, row] : r.rows) {
            const std::optional<QVariantList> now = readRow(cn, r.shape, key, true);
            if (!holds(r.shape, -1, row, now))
                out.push_back(Moved{r.shape.table, key, row.has_value() && !now.has_value()});
        }
    return out;
}

std::vector<LoadedRows::Moved> LoadedRows::moved(Connection &cn, const RowShape &shape, const std::vector<Key> &keys,
                                                 int compared) const
{
    std::map<Key, std::optional<QVariantList>, KeyLess> wanted;
    for (const Key &key : keys)
        wanted[keyOf(key)] = loaded(shape, key);
    std::vector<Moved> out;
    for (const auto &[key, row] : wanted) {
        const std::optional<QVariantList> now = readRow(cn, shape, key, true);
        if (!holds(shape, compared, row, now))
            out.push_back(Moved{shape.table, key, row.has_value() && !now.has_value()});
    }
    return out;
}

void LoadedRows::readAgain(Connection &cn)
{
    for (auto &[name, r] : m_shapes)
        for (auto &[key, row] : r.rows)
            row = readRow(cn, r.shape, key, false);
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
