#pragma once

#include "platform/report/definition.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

// The report engine: the calls the viewers and the claim forms make on a report, over
// our own definition files. Reports read their data through the session's connection.
namespace report {

class Report;

// One parameter field. A field given several values (AddValue) prints them all, in the
// order given, one per line.
class ReportParameter
{
public:
    explicit ReportParameter(const ParameterDef &def) : m_def(def) {}

    QString Name() const { return m_def.name; }
    ValueType type() const { return m_def.type; }
    // Replaces the field's values with this one; throws Error when the value does not
    // suit the field's type.
    void SetValue(const QVariant &value);
    // Adds one more value after those already given.
    void AddValue(const QVariant &value);

    bool hasValue() const { return !m_values.isEmpty(); }
    const QVariantList &values() const { return m_values; }
    // What the report prints: the one value, the list of values, the file's default or Null.
    QVariant value() const;

private:
    QVariant converted(const QVariant &value) const;

    ParameterDef m_def;
    QVariantList m_values;
};

// The parameter fields in the report's own order, addressed by position from 1.
class ParameterFieldList
{
public:
    int Count() const { return int(m_items.size()); }
    ReportParameter &Item(int position); // throws Error past the last
    ReportParameter &operator()(int position) { return Item(position); }
    ReportParameter *find(const QString &name); // trimmed, upper-cased match; null when none
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }

private:
    friend class Report;
    std::vector<ReportParameter> m_items;
};

class ReportFormula
{
public:
    ReportFormula(QString name, QString text) : m_name(std::move(name)), m_text(std::move(text)) {}
    QString Name() const { return m_name; } // with braces: "{@Options}"
    QString Text() const { return m_text; }
    void setText(const QString &text); // throws Error when the text is not a formula

private:
    QString m_name;
    QString m_text;
};

class FormulaFieldList
{
public:
    int Count() const { return int(m_items.size()); }
    ReportFormula &Item(int position); // from 1; throws Error past the last
    ReportFormula *find(const QString &name);
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }

private:
    friend class Report;
    std::vector<ReportFormula> m_items;
};

// A table the report reads: its location names the database its queries resolve in.
class ReportTable
{
public:
    ReportTable(const Report *owner, const TableDef &def) : m_owner(owner), m_name(def.alias), m_location(def.location)
    {}

    QString Name() const { return m_name; }
    QString Location() const { return m_location; }
    void setLocation(const QString &location) { m_location = location; }
    // Accepted for a database the session's connection reaches (throws Error otherwise).
    // The password is not kept: the report reads through the connection already open.
    void SetLogOnInfo(const QString &server, const QString &database, const QString &user,
                      const QString &password = {});
    QString logOnServer() const { return m_server; }
    QString logOnDatabase() const { return m_database; }
    QString logOnUser() const { return m_user; }

    // The name the queries use: our name of the location's database, then the table.
    QString qualifiedName() const; // throws Error for a location that names no database we have

private:
    const Report *m_owner;
    QString m_name;
    QString m_location;
    QString m_server, m_database, m_user;
};

class TableList
{
public:
    int Count() const { return int(m_items.size()); }
    ReportTable &Item(int position); // from 1
    ReportTable *find(const QString &name);
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }

private:
    friend class Report;
    std::vector<ReportTable> m_items;
};

constexpr int DestinationDiskFile = 1;
constexpr int FormatSpreadsheet = 29;

struct ExportSettings
{
    QString DiskFileName;
    int DestinationType = 0;
    int FormatType = 0;
};

class Report
{
public:
    Report(std::shared_ptr<const Definition> definition, db::Connection *connection);
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const Definition &definition() const { return *m_def; }
    QString fileName() const { return m_def->file; }
    db::Connection *connection() const { return m_cn; }

    QString SummaryText1() const { return m_summary1; }
    void setSummaryText1(const QString &text) { m_summary1 = text; }
    QString SummaryText2() const { return m_summary2; }
    void setSummaryText2(const QString &text) { m_summary2 = text; }
    QDate PrintDate() const { return m_printDate.isValid() ? m_printDate : QDate::currentDate(); }
    void setPrintDate(const QDate &date) { m_printDate = date; }

    ParameterFieldList &ParameterFields() { return m_parameters; }
    FormulaFieldList &FormulaFields() { return m_formulas; }
    TableList &Database() { return m_tables; }
    ExportSettings &ExportOptions() { return m_export; }

    // The subreport of that exact name; the same object on every call. Throws Error when
    // the report has none of that name.
    std::shared_ptr<Report> OpenSubreport(const QString &name);
    // Writes the spreadsheet of the detail rows to ExportOptions' file; never prompts.
    // Throws Error when the options ask for something else or the file cannot be written.
    void Export(bool promptUser = false);

private:
    std::shared_ptr<const Definition> m_def;
    db::Connection *m_cn;
    QString m_summary1, m_summary2;
    QDate m_printDate;
    ParameterFieldList m_parameters;
    FormulaFieldList m_formulas;
    TableList m_tables;
    ExportSettings m_export;
    std::map<QString, std::shared_ptr<Report>> m_subreports;
};

// The engine's application object: opens report files for one connection.
class ReportEngine
{
public:
    explicit ReportEngine(db::Connection *connection = nullptr) : m_cn(connection) {}
    // Throws Error when the file is missing or unreadable, DefinitionError when it is
    // not a report definition.
    std::shared_ptr<Report> OpenReport(const QString &path) const;

private:
    db::Connection *m_cn;
};

// The database name of ours that a location's database name stands for ("BILLING" ->
// "Billing"); empty when none.
QString databaseOf(const QString &name);

} // namespace report
