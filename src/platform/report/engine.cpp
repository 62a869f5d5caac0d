/*
 * Builds the live, changeable state of a report on top of its parsed, read-only definition.
 * ReportEngine reads a definition and wraps it in a Report, whose constructor copies the
 * parameters, formulas and tables into lists that callers then look up by position or name and
 * alter. Parameter values are converted to the declared type on the way in, and table locations
 * are checked against the databases known to the db layer. Bad input is reported by throwing
 * Error, whereas a lookup by name returns null. Subreports are Reports too, created on first
 * request and kept by their parent.
 */
#include "platform/report/engine.h"

#include "platform/db/config.h"
#include "platform/db/connection.h"
#include "platform/report/formula.h"

#include <QDateTime>
#include <QRegularExpression>

namespace report {

namespace engine_impl {

QString typeName(ValueType t)
{
    switch (t) {
    case ValueType::Text:
        return QStringLiteral("a text");
    case ValueType::Number:
        return QStringLiteral("a number");
    case ValueType::Integer:
        return QStringLiteral("a whole number");
    case ValueType::Boolean:
        return QStringLiteral("True or False");
    case ValueType::Date:
        return QStringLiteral("a date");
    }
    return {};
}

// Formats are tried in order and the whole text must fit one. Slashed dates are read month first,
// so "03/04/2024" is March 4; "3/4/2024" falls through to the second pattern. Text with a time is
// accepted in a single form and loses its time. An invalid QDate means nothing matched.
QDate dateFromText(const QString &text)
{
    for (const char *f : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(text, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    const QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return dt.isValid() ? dt.date() : QDate();
}

} // namespace engine_impl

QVariant ReportParameter::converted(const QVariant &value) const
{
    // Null stays Null for every type, before any type check can refuse it.
    if (!value.isValid() || value.isNull())
        return QVariant();
    // Builds the error without throwing it, so each failing branch still reads as a throw and ends
    // there.
    const auto refuse = [&] {
        return Error(QStringLiteral("The parameter field %1 takes %2, not \"%3\".")
                         .arg(m_def.name.trimmed(), engine_impl::typeName(m_def.type), value.toString()));
    };
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = value.toString().trimmed();
    switch (m_def.type) {
    case ValueType::Text:
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        // Handed back as given: text keeps its outer blanks, and a number or date keeps its own
        // variant type.
        return value;
    case ValueType::Number: {
        if (isText && text.isEmpty())
            return QVariant();
        bool ok = false;
        // Grouping commas are dropped from text, so "1,234.5" gives 1234.5. The Integer case does
        // not do this and refuses "1,234".
        const double d = isText ? QString(text).remove(QLatin1Char(',')).toDouble(&ok) : value.toDouble(&ok);
        // The Bool test is needed because QVariant converts True to 1 and reports success.
        if (!ok || value.typeId() == QMetaType::Bool)
            throw refuse();
        return d;
    }
    case ValueType::Integer: {
        if (isText && text.isEmpty())
            return QVariant();
        bool ok = false;
        const qlonglong n = isText ? text.toLongLong(&ok) : value.toLongLong(&ok);
        if (!ok || value.typeId() == QMetaType::Bool)
            throw refuse();
        return n;
    }
    case ValueType::Boolean:
        if (value.typeId() == QMetaType::Bool)
            return value;
        // Any nonzero number counts as True, so 2 is accepted here, while the text "2" is refused
        // below.
        if (!isText)
            return value.toDouble() != 0;
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
            return false;
        throw refuse();
    case ValueType::Date: {
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            return value.toDate();
        if (isText && text.isEmpty())
            return QVariant();
        const QDate d = engine_impl::dateFromText(text);
        if (!d.isValid())
            throw refuse();
        return d;
    }
    }
    return value;
}

void ReportParameter::SetValue(const QVariant &value)
{
    // Converting first means a refused value throws while the earlier values are still in place.
    const QVariant v = converted(value);
    m_values = {v};
}

void ReportParameter::AddValue(const QVariant &value)
{
    m_values.push_back(converted(value));
}

// The shape of the result depends on the count: one value comes back bare, several as a list. A
// field set to Null holds one value, so it yields Null and not the default. The default is
// converted on each call, so a default that does not suit the type throws here, not when the
// report is opened.
QVariant ReportParameter::value() const
{
    if (m_values.size() == 1)
        return m_values.first();
    if (m_values.size() > 1)
        return m_values;
    if (m_def.hasDefault)
        return converted(m_def.defaultValue);
    return QVariant();
}

ReportParameter &ParameterFieldList::Item(int position)
{
    if (position < 1 || position > Count())
        throw Error(QStringLiteral("The report has %1 parameter fields; there is none at position %2.")
                        .arg(Count())
                        .arg(position));
    // Positions start at 1 and the vector at 0: with three fields, position 3 reads index 2.
    return m_items[size_t(position - 1)];
}

ReportParameter *ParameterFieldList::find(const QString &name)
{
    const QString key = nameKey(name);
    for (ReportParameter &p : m_items)
        if (nameKey(p.Name()) == key)
            return &p;
    return nullptr;
}

void ReportFormula::setText(const QString &text)
{
    Expression::parse(text); // refuses what is not a formula before it is kept
    m_text = text;
}

ReportFormula &FormulaFieldList::Item(int position)
{
    if (position < 1 || position > Count())
        throw Error(QStringLiteral("The report has %1 formula fields; there is none at position %2.")
                        .arg(Count())
                        .arg(position));
    return m_items[size_t(position - 1)];
}

// Brings the name to the braced form the definition uses, so "Options", "@Options" and
// "{@Options}" are all looked up as "{@OPTIONS}". A name that already starts with a brace is
// compared as it stands.
ReportFormula *FormulaFieldList::find(const QString &name)
{
    QString key = nameKey(name);
    if (!key.startsWith(QLatin1Char('{')))
        key = QStringLiteral("{@%1}").arg(key.startsWith(QLatin1Char('@')) ? key.mid(1) : key);
    for (ReportFormula &f : m_items)
        if (nameKey(f.Name()) == key)
            return &f;
    return nullptr;
}

// Ignores case and outer blanks but returns the spelling from the db layer's list, which is what
// qualifiedName() puts in front of the table.
QString databaseOf(const QString &name)
{
    for (const QString &d : db::allDatabases())
        if (d.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return d;
    return {};
}

void ReportTable::SetLogOnInfo(const QString &server, const QString &database, const QString &user,
                               const QString &password)
{
    Q_UNUSED(password); // never kept: the data comes through the session's open connection
    if (!m_owner->connection() || !m_owner->connection()->isOpen())
        throw Error(QStringLiteral("The table %1 cannot log on: there is no open database connection.").arg(m_name));
    // Both checks come before the assignments, so a refused log on leaves the previous details
    // unchanged. The details are only recorded: qualifiedName() takes its database from the
    // location, not from here.
    if (databaseOf(database).isEmpty())
        throw Error(
            QStringLiteral("The table %1 cannot log on to the database \"%2\": the connection does not reach it.")
                .arg(m_name, database));
    m_server = server;
    m_database = database;
    m_user = user;
}

QString ReportTable::qualifiedName() const
{
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const int dot = int(m_location.indexOf(QLatin1Char('.')));
    if (dot < 0)
        throw Error(
            QStringLiteral("The table %1 has the location \"%2\", which names no database.").arg(m_name, m_location));
    const QString database = databaseOf(m_location.left(dot));
    if (database.isEmpty())
        throw Error(QStringLiteral("The table %1 has the location \"%2\": there is no database \"%3\".")
                        .arg(m_name, m_location, m_location.left(dot)));
    // Only the parts before the first dot and after the last are used, so the owner is dropped:
    // "BILLING.dbo.tbItem" becomes "Billing.tbItem" when the db layer spells it "Billing".
    const QString table = m_location.mid(m_location.lastIndexOf(QLatin1Char('.')) + 1);
    if (!ident.match(table).hasMatch())
        throw Error(QStringLiteral("The table %1 has the location \"%2\", whose table name is not valid.")
                        .arg(m_name, m_location));
    return database + QLatin1Char('.') + table;
}

ReportTable &TableList::Item(int position)
{
    if (position < 1 || position > Count())
        throw Error(
            QStringLiteral("The report has %1 tables; there is none at position %2.").arg(Count()).arg(position));
    return m_items[size_t(position - 1)];
}

// Unlike the parameter and formula lookups, this one does not trim the name.
ReportTable *TableList::find(const QString &name)
{
    for (ReportTable &t : m_items)
        if (t.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// The definition must not be null, since it is read at once. The lists keep the definition's
// order, which is what callers' positions rely on. Each table stores a pointer to this Report to
// reach its connection; that holds because a Report cannot be copied.
Report::Report(std::shared_ptr<const Definition> definition, db::Connection *connection)
    : m_def(std::move(definition)), m_cn(connection)
{
    for (const ParameterDef &p : m_def->parameters)
        m_parameters.m_items.emplace_back(p);
    for (const FormulaDef &f : m_def->formulas)
        m_formulas.m_items.emplace_back(f.name, f.text);
    for (const TableDef &t : m_def->tables)
        m_tables.m_items.emplace_back(this, t);
}

// Keeping the object lets values set on a subreport through one call be seen by the next. It
// starts from its own definition's fields and shares only the connection, taking over no parameter
// values from the parent.
std::shared_ptr<Report> Report::OpenSubreport(const QString &name)
{
    auto it = m_subreports.find(name);
    if (it != m_subreports.end())
        return it->second;
    const auto def = m_def->subreport(name);
    if (!def)
        throw Error(QStringLiteral("The report %1 has no subreport \"%2\".").arg(m_def->file, name));
    auto sub = std::make_shared<Report>(def, m_cn);
    m_subreports.emplace(name, sub);
    return sub;
}

// Each call reads the file again and returns an independent Report. The connection is passed on as
// a plain pointer, so it has to outlive the reports that use it.
std::shared_ptr<Report> ReportEngine::OpenReport(const QString &path) const
{
    return std::make_shared<Report>(readDefinition(path), m_cn);
}

} // namespace report
