/*
 * Keeps procedure bodies under their lower-cased names, so adding, checking and finding agree
 * whatever case a caller writes.
 */
#include "platform/db/procedures.h"

#include "platform/db/error.h"

namespace db {

double ProcArgs::number(int i) const
{
    return toDouble(value(i));
}

void ProcedureRegistry::add(const QString &name, Procedure body)
{
    // Checked before the insert, which overwrites the earlier body and would leave no sign that
    // the name was already taken.
    if (m_procedures.contains(name.toLower()))
        m_replaced << name;
    m_procedures.insert(name.toLower(), std::move(body));
}

bool ProcedureRegistry::contains(const QString &name) const
{
    return m_procedures.contains(name.toLower());
}

const Procedure &ProcedureRegistry::find(const QString &name) const
{
    const auto it = m_procedures.constFind(name.toLower());
    if (it == m_procedures.cend())
        throw Error(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
    return it.value();
}

QStringList ProcedureRegistry::names() const
{
    QStringList out = m_procedures.keys();
    out.sort();
    return out;
}

} // namespace db
