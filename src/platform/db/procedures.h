#pragma once

#include "platform/db/recordset.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <functional>

namespace db {

class Connection;

// Positional arguments of a stored procedure, read leniently as the old calls passed them:
// a missing argument reads as Null.
class ProcArgs
{
public:
    ProcArgs() = default;
    ProcArgs(QVariantList values) : m_values(std::move(values)) {}
    int size() const { return int(m_values.size()); }
    QVariant value(int i) const { return m_values.value(i); }
    QString text(int i) const { return Recordset::toText(value(i)); }
    QString trimmed(int i) const { return text(i).trimmed(); }
    double number(int i) const;
    bool isNull(int i) const { return Recordset::isNullValue(value(i)); }
    const QVariantList &values() const { return m_values; }
    // The caller asks only whether the procedure answers a row (Connection::CallHasRows): a body
    // may then stop at its first row. One that does not answers all of them, as ever.
    bool firstRowOnly() const { return m_firstRowOnly; }
    void setFirstRowOnly(bool on) { m_firstRowOnly = on; }

private:
    QVariantList m_values;
    bool m_firstRowOnly = false;
};

// A stored procedure's body: a C++ function that runs portable statements on the
// connection it is given and answers its result rows (an empty Recordset when it has none).
using Procedure = std::function<Recordset(Connection &, const ProcArgs &)>;

// Procedures by name. Names are matched without regard to case, as the database server
// matched them; a name that is not registered is an error, never a statement.
class ProcedureRegistry
{
public:
    void add(const QString &name, Procedure body);
    bool contains(const QString &name) const;
    const Procedure &find(const QString &name) const; // throws db::Error for an unknown name
    QStringList names() const;
    // Names added more than once: the later body replaced the earlier one, which is a mistake in the
    // system's own registry (a test may still replace a procedure on purpose).
    QStringList replaced() const { return m_replaced; }

private:
    QHash<QString, Procedure> m_procedures; // key: lower-case name
    QStringList m_replaced;
};

} // namespace db
