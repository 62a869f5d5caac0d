#pragma once

#include "platform/report/error.h"

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

// A report definition: the parsed content of one ".rpt" file (docs/report-format.md).
namespace report {

// A definition file that cannot be used: names the file, the line and what is wrong.
class DefinitionError : public Error
{
public:
    DefinitionError(const QString &file, int line, const QString &what);
    QString file() const { return m_file; }
    int line() const { return m_line; }
    QString problem() const { return m_what; }

private:
    QString m_file;
    int m_line = 0;
    QString m_what;
};

enum class ValueType { Text, Number, Integer, Boolean, Date };
enum class Align { Left, Center, Right };
enum class ItemKind { Text, Field, Line, Box, Picture, Barcode, Subreport };
enum class Aggregate { None, Sum, Count };

struct FontStyle
{
    QString family = QStringLiteral("Arial");
    double size = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One thing placed in a band. Positions are twips from the band's top-left corner; a line
// runs from (x, y) to (x2, y2).
struct Item
{
    ItemKind kind = ItemKind::Text;
    int line = 0; // line of the definition file, for messages
    int x = 0, y = 0, w = 0, h = 0;
    int x2 = 0, y2 = 0;
    QString text;      // literal text, field or barcode expression, picture file, subreport name
    QString format;    // format mask of a field
    QString caption;   // column heading of a field in the spreadsheet export
    QString visible;   // expression: the item prints only when it is true
    QString symbology; // barcode kind
    Aggregate aggregate = Aggregate::None;
    FontStyle font;
    Align align = Align::Left;
    bool wrap = false;
    // A field that prints a stored document: wrapped to its width, its band grows down the
    // page (and on to the next pages) to hold it all.
    bool document = false;
    int penWidth = 15;
};

struct Band
{
    QString name;
    bool present = false;
    int height = 0;
    QString visible;
    std::vector<Item> items;
};

struct Group
{
    QString expression; // rows change group when this value changes
    bool newPageAfter = false;
    Band header;
    Band footer;
};

struct ParameterDef
{
    QString name; // as written, blanks and case kept
    ValueType type = ValueType::Text;
    QString defaultValue;
    bool hasDefault = false;
};

struct FormulaDef
{
    QString name; // with braces, as "{@Options}"
    QString text;
};

struct TableDef
{
    QString alias;    // the name a query writes in braces: {tbMedPatient}
    QString location; // database.owner.table
};

struct QueryDef
{
    int line = 0;
    QString sql;
    std::vector<std::pair<QString, QString>> binds; // placeholder (":start") -> parameter name
    std::map<QString, int> dayOffsets;              // placeholder -> days added to its date value
};

struct PageSetup
{
    int width = 12240; // Letter, twips
    int height = 15840;
    int left = 720, top = 720, right = 720, bottom = 720;
};

struct Definition
{
    QString file;
    QString name;
    PageSetup page;
    FontStyle font;
    std::vector<ParameterDef> parameters;
    std::vector<FormulaDef> formulas;
    std::vector<TableDef> tables;
    bool hasQuery = false;
    QueryDef query;
    Band reportHeader, pageHeader, detail, pageFooter, reportFooter;
    std::vector<Group> groups;
    std::vector<std::shared_ptr<const Definition>> subreports;

    std::shared_ptr<const Definition> subreport(const QString &name) const; // exact name; null when none
};

// Reads a definition file; throws DefinitionError (file, line, what) or Error when the
// file is missing or unreadable.
std::shared_ptr<const Definition> readDefinition(const QString &path);
std::shared_ptr<const Definition> parseDefinition(const QString &text, const QString &file);

// Names are matched as the viewers match them: blanks trimmed, upper case.
inline QString nameKey(const QString &name)
{
    return name.trimmed().toUpper();
}

} // namespace report
