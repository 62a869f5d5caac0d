#pragma once

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db {

// A client-side result: every row held in memory, read with a cursor as the old
// recordsets were (Eof/MoveNext) or by position. Field names are matched without
// regard to case. A database Null is an invalid QVariant, distinct from "".
class Recordset
{
public:
    Recordset() = default;
    Recordset(QStringList columns, std::vector<QVariantList> rows);

    // Cursor
    bool Eof() const { return m_pos >= rowCount(); }
    bool Bof() const { return m_pos < 0 || rowCount() == 0; }
    void MoveFirst() { m_pos = 0; }
    void MoveNext() { ++m_pos; }
    void MoveTo(int row) { m_pos = row; }
    int position() const { return m_pos; }
    int RecordCount() const { return rowCount(); }

    // Shape
    int rowCount() const { return int(m_rows.size()); }
    int fieldCount() const { return int(m_columns.size()); }
    const QStringList &fieldNames() const { return m_columns; }
    QString fieldName(int col) const { return m_columns.value(col); }
    int fieldIndex(const QString &name) const; // -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    // Values of the current row; an unknown field name throws db::Error.
    QVariant Fields(const QString &name) const;
    QVariant Fields(int col) const;
    bool isNull(const QString &name) const { return isNullValue(Fields(name)); }
    QString text(const QString &name) const { return toText(Fields(name)); }

    // Values by position.
    QVariant value(int row, int col) const;
    QVariant value(int row, const QString &name) const;
    const QVariantList &row(int row) const { return m_rows.at(size_t(row)); }
    const std::vector<QVariantList> &rows() const { return m_rows; }

    static bool isNullValue(const QVariant &v) { return !v.isValid() || v.isNull(); }
    static QString toText(const QVariant &v); // Null -> ""

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
    int m_pos = 0;
};

// Conversions of values read from either database.
bool toBool(const QVariant &v);          // 1, -1, "1", "True", "true", "t", "Y" are true; Null is false
QDateTime toDateTime(const QVariant &v); // ISO text (SQLite) or a date-time (PostgreSQL); Null -> invalid
QDate toDate(const QVariant &v);
double toDouble(const QVariant &v);      // Null or unreadable -> 0
qint64 toInt(const QVariant &v);         // Null or unreadable -> 0

} // namespace db
