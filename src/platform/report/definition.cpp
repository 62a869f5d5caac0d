/*
 * Reads the text of a report file into a Definition and stops with a DefinitionError at the first
 * mistake it meets. readDefinition decodes the file, parseDefinition cuts it into lines, and the
 * Parser splits each statement into tokens with a LineReader before filling the matching part of
 * the Definition. One line index serves the whole file, so a subreport is read by a nested call of
 * block that runs to its "end". Order counts: a group comes before its bands, a band before its
 * items, and parameters and formulas before the items that refer to them.
 */
#include "platform/report/definition.h"

#include "platform/report/formula.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace report {

// The base class gets the whole message, such as "sales:12: report takes one name"; the file, line
// and bare text are also kept apart.
DefinitionError::DefinitionError(const QString &file, int line, const QString &what)
    : Error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what)), m_file(file), m_line(line), m_what(what)
{}

// Names are compared exactly, case included, and subreports nested inside another one are not
// searched. Null means that the name is not defined here.
std::shared_ptr<const Definition> Definition::subreport(const QString &name) const
{
    for (const auto &s : subreports)
        if (s->name == name)
            return s;
    return nullptr;
}

namespace definition_impl {

// One piece of a statement after its first word. The quotes are remembered because they change the
// meaning: a trailing bold is a font flag, while "bold" in quotes at that place is refused.
struct Token
{
    QString key; // "font" of font=Arial; empty for a positional token
    QString value;
    bool quoted = false;
};

// Cuts one line into tokens and converts them. It carries the file and line number, so that a
// helper given the reader can report a mistake at its place.
class LineReader
{
public:
    LineReader(const QString &file, int line) : m_file(file), m_line(line) {}

    // Does not return, so a function with a result may end in a call to it without a return
    // statement.
    [[noreturn]] void fail(const QString &what) const { throw DefinitionError(m_file, m_line, what); }

    // Cuts a text such as 0 0 1440 240 "Net ""A""" align=right into six tokens: four numbers, the
    // quoted text Net "A", and the value right under the key align. An empty text gives no tokens.
    std::vector<Token> split(const QString &text) const
    {
        std::vector<Token> out;
        const int n = int(text.size());
        int i = 0;
        while (i < n) {
            while (i < n && text.at(i).isSpace())
                ++i;
            if (i >= n)
                break;
            Token t;
            // key=value: the key is a plain word followed by "=".
            int j = i;
            // j only looks ahead. When no "=" follows the word, i has not moved and the same
            // characters are read again as a value. An expression such as a=1 would be taken for
            // the key a, so it has to be quoted.
            while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == QLatin1Char('_')))
                ++j;
            if (j > i && j < n && text.at(j) == QLatin1Char('=')) {
                // Keys are lowered so that options match in any case; values keep theirs.
                t.key = text.mid(i, j - i).toLower();
                i = j + 1;
            }
            if (i < n && text.at(i) == QLatin1Char('"')) {
                t.quoted = true;
                ++i;
                for (;;) {
                    if (i >= n)
                        fail(QStringLiteral("a quoted text has no closing quote"));
                    if (text.at(i) == QLatin1Char('"')) {
                        // A doubled quote stands for one quote within the text. It must be tested
                        // before the closing quote, or the text would end at the first of the two.
                        if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                            t.value += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    t.value += text.at(i++);
                }
            } else if (i < n && text.at(i) == QLatin1Char('{')) {
                // A reference keeps its braces and may contain spaces, so {?Start Date} is one
                // token without quotes.
                const int close = int(text.indexOf(QLatin1Char('}'), i));
                if (close < 0)
                    fail(QStringLiteral("a reference has no closing \"}\""));
                t.value = text.mid(i, close - i + 1);
                i = close + 1;
            } else {
                // A value without quotes runs to the next space. With nothing after "key=" the
                // value stays empty.
                while (i < n && !text.at(i).isSpace())
                    t.value += text.at(i++);
            }
            out.push_back(t);
        }
        return out;
    }

    // A twip is 1/1440 inch, so 720 is half an inch. Fractions, unit names and numbers too large
    // for an int are refused. Negative numbers pass, and callers that cannot use them test for
    // that.
    int twips(const Token &t, const QString &what) const
    {
        bool ok = false;
        const int v = t.value.toInt(&ok);
        if (!ok)
            fail(QStringLiteral("%1 must be a whole number of twips, not \"%2\"").arg(what, t.value));
        return v;
    }

private:
    QString m_file;
    int m_line;
};

// Several spellings share one type, in any case: number, double and currency all give Number.
ValueType parseType(const LineReader &r, const QString &t)
{
    const QString l = t.toLower();
    if (l == QLatin1String("text") || l == QLatin1String("string"))
        return ValueType::Text;
    if (l == QLatin1String("number") || l == QLatin1String("double") || l == QLatin1String("currency"))
        return ValueType::Number;
    if (l == QLatin1String("integer"))
        return ValueType::Integer;
    if (l == QLatin1String("boolean"))
        return ValueType::Boolean;
    if (l == QLatin1String("date"))
        return ValueType::Date;
    r.fail(QStringLiteral("unknown parameter type \"%1\" (text, number, integer, boolean or date)").arg(t));
}

// The message names the option by its key, so this is meant for key=value tokens.
bool parseYesNo(const LineReader &r, const Token &t)
{
    const QString l = t.value.toLower();
    if (l == QLatin1String("yes") || l == QLatin1String("true"))
        return true;
    if (l == QLatin1String("no") || l == QLatin1String("false"))
        return false;
    r.fail(QStringLiteral("%1 must be yes or no, not \"%2\"").arg(t.key, t.value));
}

// The parsed expression is thrown away, since the definition keeps the text. The parser of
// expressions knows neither file nor line, so its error is caught here and thrown again with both.
void checkExpression(const LineReader &r, const QString &text, const QString &what)
{
    try {
        Expression::parse(text);
    } catch (const Error &e) {
        r.fail(QStringLiteral("%1: %2").arg(what, e.message()));
    }
}

// Case matters, and a group band needs its number: groupHeader1 fits, groupHeader does not.
// Whether that group exists is left to bandOf.
bool isBandName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral(
        "^(reportHeader|pageHeader|detail|pageFooter|reportFooter|groupHeader[0-9]+|groupFooter[0-9]+)$"));
    return re.match(name).hasMatch();
}

// Fills the definitions in one forward pass over the lines, so what a statement may refer to
// depends on what was read before it.
class Parser
{
public:
    Parser(const QString &file, const QStringList &lines) : m_file(file), m_lines(lines) {}

    std::shared_ptr<Definition> run()
    {
        auto def = std::make_shared<Definition>();
        def->file = m_file;
        // The file name serves as the report's name until a report statement replaces it.
        def->name = QFileInfo(m_file).fileName();
        m_index = 0;
        block(*def, 0);
        return def;
    }

private:
    // Reads statements into def until the end of the file, or "end" when nested.
    void block(Definition &def, int openedOnLine)
    {
        // Line numbers start at 1, which leaves 0 free to mark the outermost block.
        const bool nested = openedOnLine > 0;
        // Receives the items that follow a band line; while it is null, an item is a mistake.
        Band *band = nullptr;
        while (m_index < m_lines.size()) {
            const int lineNo = int(m_index) + 1;
            const QString raw = m_lines.at(m_index++);
            const QString text = raw.trimmed();
            if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
                continue;
            LineReader r(m_file, lineNo);
            const int sp = int(text.indexOf(QRegularExpression(QStringLiteral("\\s"))));
            const QString word = sp < 0 ? text : text.left(sp);
            // One separating character is dropped, and any further spacing stays in the rest.
            const QString rest = sp < 0 ? QString() : text.mid(sp + 1);
            // Tokens are cut for every statement, sql included, so there too a token that opens
            // with a quote or a brace must close on the same line.
            const std::vector<Token> t = r.split(rest);

            if (word == QLatin1String("end")) {
                if (!nested)
                    r.fail(QStringLiteral("\"end\" without a subreport to close"));
                // Returns to the block that met the subreport line, which goes on with the line
                // after "end".
                finish(def, r);
                return;
            }
            if (word == QLatin1String("report")) {
                if (t.size() != 1)
                    r.fail(QStringLiteral("report takes one name"));
                def.name = t[0].value;
            } else if (word == QLatin1String("page")) {
                page(def, r, t);
            } else if (word == QLatin1String("font")) {
                // Starts from a fresh FontStyle, so a second font line takes nothing from the
                // first. Items copy the font when they are read, so the line affects the items
                // below it and not those above.
                def.font = font(r, t, FontStyle());
            } else if (word == QLatin1String("parameter")) {
                parameter(def, r, t);
            } else if (word == QLatin1String("formula")) {
                // A formula with spaces has to be quoted, or it would arrive as more than two
                // tokens.
                if (t.size() != 2 || !t[0].key.isEmpty() || !t[1].key.isEmpty())
                    r.fail(QStringLiteral("formula takes a name and its text"));
                if (!(t[0].value.startsWith(QLatin1String("{@")) && t[0].value.endsWith(QLatin1Char('}'))))
                    r.fail(QStringLiteral("a formula name is written {@Name}, not \"%1\"").arg(t[0].value));
                checkExpression(r, t[1].value, QStringLiteral("formula %1").arg(t[0].value));
                for (const FormulaDef &f : def.formulas)
                    if (nameKey(f.name) == nameKey(t[0].value))
                        r.fail(QStringLiteral("formula %1 is declared twice").arg(t[0].value));
                def.formulas.push_back({t[0].value, t[1].value});
            } else if (word == QLatin1String("table")) {
                table(def, r, t);
            } else if (word == QLatin1String("sql")) {
                // The first sql line opens the query and gives it the line number that finish
                // names for an undeclared table or parameter.
                if (!def.hasQuery) {
                    def.hasQuery = true;
                    def.query.line = lineNo;
                }
                if (!def.query.binds.empty())
                    r.fail(QStringLiteral("sql lines come before the bind lines"));
                // The text is stored rather than its tokens, so the quotes and inner spacing of
                // the SQL survive. The line break keeps the last word of one line apart from the
                // first word of the next.
                def.query.sql += rest + QLatin1Char('\n');
            } else if (word == QLatin1String("bind")) {
                if (!def.hasQuery)
                    r.fail(QStringLiteral("bind comes after the sql lines of the query"));
                if (t.size() < 2 || t.size() > 3 || !t[0].value.startsWith(QLatin1Char(':')))
                    r.fail(QStringLiteral("bind takes a placeholder such as :start and a parameter name"));
                def.query.binds.emplace_back(t[0].value, t[1].value);
                if (t.size() == 3) {
                    // A day offset for a date: ":until @ENDDATE +1" makes the period's last day count whole.
                    static const QRegularExpression days(QStringLiteral("^[+-][0-9]+$"));
                    if (!days.match(t[2].value).hasMatch())
                        r.fail(QStringLiteral("a bind's day offset is written +N or -N, not \"%1\"").arg(t[2].value));
                    // Filed under the placeholder with its colon: ":until @ENDDATE +1" stores 1
                    // under ":until". A bind without an offset gets no entry.
                    def.query.dayOffsets[t[0].value] = t[2].value.toInt();
                }
            } else if (word == QLatin1String("group")) {
                if (t.empty() || !t[0].key.isEmpty())
                    r.fail(QStringLiteral("group takes the expression that rows are grouped by"));
                checkExpression(r, t[0].value, QStringLiteral("group"));
                Group g;
                g.expression = t[0].value;
                for (size_t i = 1; i < t.size(); ++i) {
                    if (t[i].key == QLatin1String("newpage"))
                        g.newPageAfter = parseYesNo(r, t[i]);
                    else
                        r.fail(QStringLiteral("unknown option \"%1\" of group")
                                   .arg(t[i].key.isEmpty() ? t[i].value : t[i].key));
                }
                // The position gives the number: the first group line makes group 1, whose bands
                // are groupHeader1 and groupFooter1.
                def.groups.push_back(g);
            } else if (word == QLatin1String("band")) {
                band = bandOf(def, r, t);
            } else if (word == QLatin1String("subreport") && t.size() == 1 && t[0].key.isEmpty()) {
                // With just a name, subreport opens a definition that runs to "end". With a
                // position and size before the name it places an item and is handled below.
                subreportBlock(def, r, t[0].value, lineNo);
                // Items after the block need a new band line, so that none slips into the band
                // that was open before it.
                band = nullptr;
            } else if (word == QLatin1String("text") || word == QLatin1String("field") ||
                       word == QLatin1String("line") || word == QLatin1String("box") ||
                       word == QLatin1String("picture") || word == QLatin1String("barcode") ||
                       word == QLatin1String("subreport")) {
                if (!band)
                    r.fail(QStringLiteral("%1 must follow a band line").arg(word));
                band->items.push_back(item(def, r, lineNo, word, t));
                // The test goes by the band's name, which contains "Footer" for page, report and
                // group footers alike. The item has been added by then, but the error abandons the
                // whole definition.
                if (band->items.back().aggregate != Aggregate::None && !band->name.contains(QLatin1String("Footer")))
                    r.fail(QStringLiteral("a field with a total belongs in a footer band"));
            } else {
                r.fail(QStringLiteral("unknown statement \"%1\"").arg(word));
            }
        }
        // The lines ran out inside a subreport. The error names the line that opened it, where the
        // missing "end" is easier to trace than from the last line.
        if (nested)
            throw DefinitionError(m_file, openedOnLine,
                                  QStringLiteral("the subreport \"%1\" is not closed with \"end\"").arg(def.name));
        finish(def, LineReader(m_file, int(m_lines.size())));
    }

    // Runs when the whole block has been read, so a table or parameter may be declared below the
    // query that uses it. A subreport is checked against its own declarations, not those of its
    // parent.
    void finish(Definition &def, const LineReader &r)
    {
        if (def.hasQuery) {
            // Every {alias} of the query must be a declared table; every placeholder bound.
            static const QRegularExpression ref(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
            // A plain word in braces counts as a table, such as {orders}; {?x} and {@x} do not fit
            // the pattern and are passed over.
            for (auto it = ref.globalMatch(def.query.sql); it.hasNext();) {
                const QString alias = it.next().captured(1);
                bool found = false;
                for (const TableDef &t : def.tables)
                    found = found || t.alias.compare(alias, Qt::CaseInsensitive) == 0;
                if (!found)
                    throw DefinitionError(
                        m_file, def.query.line,
                        QStringLiteral("the query names the table {%1}, which no table line declares").arg(alias));
            }
            for (const auto &[placeholder, param] : def.query.binds) {
                bool found = false;
                for (const ParameterDef &p : def.parameters)
                    found = found || nameKey(p.name) == nameKey(param);
                if (!found)
                    throw DefinitionError(m_file, def.query.line,
                                          QStringLiteral("%1 is bound to the parameter %2, which is not declared")
                                              .arg(placeholder, param));
            }
        }
        // Names the bands of every group, also those without a band line, so def.groups[1] has
        // groupHeader2 and groupFooter2.
        for (size_t i = 0; i < def.groups.size(); ++i) {
            def.groups[i].header.name = QStringLiteral("groupHeader%1").arg(i + 1);
            def.groups[i].footer.name = QStringLiteral("groupFooter%1").arg(i + 1);
        }
        Q_UNUSED(r);
    }

    // Options apply in the order given, so a width after size replaces the width that size set.
    void page(Definition &def, const LineReader &r, const std::vector<Token> &t)
    {
        bool landscape = false;
        for (const Token &k : t) {
            if (k.key == QLatin1String("size")) {
                // The sizes are in twips: letter is 8.5 by 11 inches, since 12240 / 1440 = 8.5,
                // long is 13 inches high and legal 14. A4 is 210 by 297 mm, rounded.
                const QString s = k.value.toLower();
                if (s == QLatin1String("letter"))
                    def.page.width = 12240, def.page.height = 15840;
                else if (s == QLatin1String("legal"))
                    def.page.width = 12240, def.page.height = 20160;
                else if (s == QLatin1String("long"))
                    def.page.width = 12240, def.page.height = 18720;
                else if (s == QLatin1String("a4"))
                    def.page.width = 11906, def.page.height = 16838;
                else
                    r.fail(QStringLiteral("unknown page size \"%1\" (letter, legal, long or a4)").arg(k.value));
            } else if (k.key == QLatin1String("width")) {
                def.page.width = r.twips(k, QStringLiteral("width"));
            } else if (k.key == QLatin1String("height")) {
                def.page.height = r.twips(k, QStringLiteral("height"));
            } else if (k.key == QLatin1String("orientation")) {
                if (k.value.toLower() == QLatin1String("landscape"))
                    landscape = true;
                else if (k.value.toLower() != QLatin1String("portrait"))
                    r.fail(QStringLiteral("orientation is portrait or landscape, not \"%1\"").arg(k.value));
            } else if (k.key == QLatin1String("margins")) {
                const QStringList m = k.value.split(QLatin1Char(','));
                if (m.size() != 4)
                    r.fail(QStringLiteral("margins are four numbers: left,top,right,bottom"));
                int v[4];
                // Each part is wrapped in a token so that it gets the same number check as other
                // measures. Margins of 720 on all sides leave 12240 - 1440 = 10800 twips of width
                // on letter.
                for (int i = 0; i < 4; ++i)
                    v[i] = r.twips(Token{QString(), m[i], false}, QStringLiteral("a margin"));
                def.page.left = v[0], def.page.top = v[1], def.page.right = v[2], def.page.bottom = v[3];
            } else {
                r.fail(QStringLiteral("unknown option \"%1\" of page").arg(k.key.isEmpty() ? k.value : k.key));
            }
        }
        // Done after all options, so orientation may stand before size. Letter becomes 15840 by
        // 12240; a page that is already wider than high is not turned back.
        if (landscape && def.page.width < def.page.height)
            std::swap(def.page.width, def.page.height);
        // Checked on the final size, after the swap. Margins that just meet are refused too, such
        // as 6120 and 6120 on a width of 12240.
        if (def.page.width <= 0 || def.page.height <= 0 || def.page.left + def.page.right >= def.page.width ||
            def.page.top + def.page.bottom >= def.page.height)
            r.fail(QStringLiteral("the margins leave no room on the page"));
    }

    // The style passed in is the base: family and size are replaced, and the flags are added to
    // it.
    FontStyle font(const LineReader &r, const std::vector<Token> &t, FontStyle f)
    {
        // font Family Size [bold] [italic] [underline]
        if (t.size() < 2)
            r.fail(QStringLiteral("font takes a family and a size in points"));
        f.family = t[0].value;
        bool ok = false;
        f.size = t[1].value.toDouble(&ok);
        if (!ok || f.size <= 0)
            r.fail(QStringLiteral("the font size must be a number of points, not \"%1\"").arg(t[1].value));
        for (size_t i = 2; i < t.size(); ++i)
            flag(r, f, t[i].value);
        return f;
    }

    // The answer is true whenever it returns, because an unknown word throws; the callers ignore
    // it.
    static bool flag(const LineReader &r, FontStyle &f, const QString &word)
    {
        if (word == QLatin1String("bold"))
            f.bold = true;
        else if (word == QLatin1String("italic"))
            f.italic = true;
        else if (word == QLatin1String("underline"))
            f.underline = true;
        else
            r.fail(QStringLiteral("unknown word \"%1\"").arg(word));
        return true;
    }

    void parameter(Definition &def, const LineReader &r, const std::vector<Token> &t)
    {
        if (t.empty() || !t[0].key.isEmpty() || t[0].value.trimmed().isEmpty())
            r.fail(QStringLiteral("parameter takes a name"));
        ParameterDef p;
        p.name = t[0].value;
        for (size_t i = 1; i < t.size(); ++i) {
            if (t[i].key == QLatin1String("type"))
                p.type = parseType(r, t[i].value);
            else if (t[i].key == QLatin1String("default")) {
                // Kept as text, not converted to the parameter's type here. hasDefault tells
                // default="" apart from no default at all.
                p.defaultValue = t[i].value;
                p.hasDefault = true;
            } else
                r.fail(QStringLiteral("unknown option \"%1\" of parameter")
                           .arg(t[i].key.isEmpty() ? t[i].value : t[i].key));
        }
        def.parameters.push_back(p);
    }

    void table(Definition &def, const LineReader &r, const std::vector<Token> &t)
    {
        static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (t.size() != 2 || !t[0].key.isEmpty() || t[1].key != QLatin1String("location"))
            r.fail(QStringLiteral("table takes a name and location=database.owner.table"));
        // The name is given bare, as orders, and the query writes it as {orders}. The pattern
        // allows the same names as the one in finish, so a declared table can be found there.
        if (!ident.match(t[0].value).hasMatch())
            r.fail(QStringLiteral("\"%1\" is not a table name").arg(t[0].value));
        if (t[1].value.trimmed().isEmpty())
            r.fail(QStringLiteral("the table %1 has an empty location").arg(t[0].value));
        // Case is ignored as it is in finish, so a name in the query fits one table at most.
        for (const TableDef &d : def.tables)
            if (d.alias.compare(t[0].value, Qt::CaseInsensitive) == 0)
                r.fail(QStringLiteral("the table %1 is declared twice").arg(t[0].value));
        def.tables.push_back({t[0].value, t[1].value});
    }

    // Finds the band's place in def, marks it as given and returns it, so that block can add the
    // items that follow.
    Band *bandOf(Definition &def, const LineReader &r, const std::vector<Token> &t)
    {
        if (t.empty() || !t[0].key.isEmpty() || !isBandName(t[0].value))
            r.fail(QStringLiteral("band takes one of reportHeader, pageHeader, groupHeaderN, detail, groupFooterN, "
                                  "pageFooter, reportFooter"));
        const QString name = t[0].value;
        Band *b = nullptr;
        if (name == QLatin1String("reportHeader"))
            b = &def.reportHeader;
        else if (name == QLatin1String("pageHeader"))
            b = &def.pageHeader;
        else if (name == QLatin1String("detail"))
            b = &def.detail;
        else if (name == QLatin1String("pageFooter"))
            b = &def.pageFooter;
        else if (name == QLatin1String("reportFooter"))
            b = &def.reportFooter;
        else {
            const bool header = name.startsWith(QLatin1String("groupHeader"));
            // Both words have eleven letters, so groupFooter2 leaves 2, which is def.groups[1].
            // The number 0, or one too large for an int, which converts to 0, fails the range test
            // below.
            const int n = name.mid(11).toInt(); // after "groupHeader" or "groupFooter"
            if (n < 1 || n > int(def.groups.size()))
                r.fail(QStringLiteral("%1 needs a group line for group %2 before it").arg(name).arg(n));
            b = header ? &def.groups[n - 1].header : &def.groups[n - 1].footer;
        }
        // Also keeps a second line from replacing the height and visibility set by the first.
        if (b->present)
            r.fail(QStringLiteral("the band %1 is given twice").arg(name));
        b->present = true;
        b->name = name;
        for (size_t i = 1; i < t.size(); ++i) {
            if (t[i].key == QLatin1String("height"))
                b->height = r.twips(t[i], QStringLiteral("height"));
            else if (t[i].key == QLatin1String("visible")) {
                checkExpression(r, t[i].value, QStringLiteral("visible"));
                // Stored as text after the check, like the other expressions of the definition.
                b->visible = t[i].value;
            } else
                r.fail(QStringLiteral("unknown option \"%1\" of band").arg(t[i].key.isEmpty() ? t[i].value : t[i].key));
        }
        if (b->height < 0)
            r.fail(QStringLiteral("a band height cannot be negative"));
        return b;
    }

    // Reads the fixed part by position, the measures and then the content, followed by flags and
    // key=value options. Everything is checked here, so a mistake is reported at the item's own
    // line.
    Item item(Definition &def, const LineReader &r, int lineNo, const QString &word, const std::vector<Token> &t)
    {
        Item it;
        it.line = lineNo;
        // A copy, so the item's own font, size and flags leave the report's font alone.
        it.font = def.font;
        size_t positional = 0;
        while (positional < t.size() && t[positional].key.isEmpty())
            ++positional;
        const bool isLine = word == QLatin1String("line");
        const bool isBox = word == QLatin1String("box");
        const size_t want = isBox || isLine ? 4 : 5;
        // Trailing plain words are font flags (bold, italic, underline) or wrap.
        size_t flagsFrom = positional;
        // Steps back over trailing words without quotes. In text 0 0 1440 240 "Net" bold
        // align=right there are 6 tokens before the first key, and bold is skipped, which leaves
        // the 5 wanted. A sixth token in quotes stops the walk and is refused.
        while (flagsFrom > want && !t[flagsFrom - 1].quoted)
            --flagsFrom;
        // Too few values fail here as well as too many. Past this test the tokens up to the wanted
        // count exist, and the lines below index them without checking again.
        if (flagsFrom != want)
            r.fail(QStringLiteral("%1 takes %2")
                       .arg(word, isLine  ? QStringLiteral("x1 y1 x2 y2")
                                  : isBox ? QStringLiteral("x y width height")
                                          : QStringLiteral("x y width height and its content")));
        it.x = r.twips(t[0], QStringLiteral("x"));
        it.y = r.twips(t[1], QStringLiteral("y"));
        if (isLine) {
            it.kind = ItemKind::Line;
            // A line is given by its two end points, so it has no width or height to test for a
            // negative value.
            it.x2 = r.twips(t[2], QStringLiteral("x2"));
            it.y2 = r.twips(t[3], QStringLiteral("y2"));
        } else {
            it.w = r.twips(t[2], QStringLiteral("width"));
            it.h = r.twips(t[3], QStringLiteral("height"));
            if (it.w < 0 || it.h < 0)
                r.fail(QStringLiteral("width and height cannot be negative"));
            if (!isBox)
                it.text = t[4].value;
        }
        // Takes the flags that stand before the first key=value option; those after it are taken
        // by the option loop further down.
        for (size_t i = want; i < positional; ++i) {
            if (t[i].value == QLatin1String("wrap"))
                it.wrap = true;
            else if (t[i].value == QLatin1String("document"))
                it.document = true;
            else
                flag(r, it.font, t[i].value);
        }
        if (word == QLatin1String("text"))
            it.kind = ItemKind::Text;
        else if (word == QLatin1String("field")) {
            it.kind = ItemKind::Field;
            // This must come before checkReferences, which parses the text again without adding
            // the line to a syntax error.
            checkExpression(r, it.text, QStringLiteral("field"));
            checkReferences(def, r, it.text);
        } else if (word == QLatin1String("box"))
            it.kind = ItemKind::Box;
        else if (word == QLatin1String("picture"))
            it.kind = ItemKind::Picture;
        else if (word == QLatin1String("barcode")) {
            it.kind = ItemKind::Barcode;
            // Holds unless a symbology option below replaces it.
            it.symbology = QStringLiteral("code128");
            checkExpression(r, it.text, QStringLiteral("barcode"));
            checkReferences(def, r, it.text);
        } else if (word == QLatin1String("subreport")) {
            it.kind = ItemKind::Subreport;
            if (!def.subreport(it.text))
                r.fail(QStringLiteral("no subreport \"%1\" is defined before this line").arg(it.text));
        }
        // Options and late flags may be mixed in any order. The kind is already set, because
        // format, caption, total and symbology depend on it; on another kind they end up as
        // unknown options.
        for (size_t i = positional; i < t.size(); ++i) {
            const Token &k = t[i];
            if (k.key.isEmpty() && !k.quoted && k.value == QLatin1String("wrap"))
                it.wrap = true;
            else if (k.key.isEmpty() && !k.quoted && k.value == QLatin1String("document"))
                it.document = true;
            else if (k.key.isEmpty() && !k.quoted)
                flag(r, it.font, k.value);
            else if (k.key.isEmpty())
                r.fail(QStringLiteral("\"%1\" is not expected after the options").arg(k.value));
            else if (k.key == QLatin1String("font"))
                it.font.family = k.value;
            else if (k.key == QLatin1String("size")) {
                bool ok = false;
                // Changes the size of this item alone and must be above zero.
                it.font.size = k.value.toDouble(&ok);
                if (!ok || it.font.size <= 0)
                    r.fail(QStringLiteral("size must be a number of points, not \"%1\"").arg(k.value));
            } else if (k.key == QLatin1String("align")) {
                const QString a = k.value.toLower();
                if (a == QLatin1String("left"))
                    it.align = Align::Left;
                else if (a == QLatin1String("center"))
                    it.align = Align::Center;
                else if (a == QLatin1String("right"))
                    it.align = Align::Right;
                else
                    r.fail(QStringLiteral("align is left, center or right, not \"%1\"").arg(k.value));
            } else if (k.key == QLatin1String("format") && it.kind == ItemKind::Field) {
                it.format = k.value;
            } else if (k.key == QLatin1String("caption") && it.kind == ItemKind::Field) {
                it.caption = k.value;
            } else if (k.key == QLatin1String("total") && it.kind == ItemKind::Field) {
                if (k.value == QLatin1String("sum"))
                    it.aggregate = Aggregate::Sum;
                else if (k.value == QLatin1String("count"))
                    it.aggregate = Aggregate::Count;
                else
                    r.fail(QStringLiteral("total is sum or count, not \"%1\"").arg(k.value));
            } else if (k.key == QLatin1String("visible")) {
                checkExpression(r, k.value, QStringLiteral("visible"));
                checkReferences(def, r, k.value);
                it.visible = k.value;
            } else if (k.key == QLatin1String("width") && (isLine || isBox)) {
                // For a line or a box, width= is the thickness of the pen. Other items give their
                // width by position, and the option is refused for them.
                it.penWidth = r.twips(k, QStringLiteral("width"));
            } else if (k.key == QLatin1String("symbology") && it.kind == ItemKind::Barcode) {
                const QString s = k.value.toLower();
                // A misspelt name has to be stopped here, since the drawing code takes an unknown
                // one for Code 128. It also compares exactly, which is why the lowered form is
                // stored.
                if (s != QLatin1String("code128") && s != QLatin1String("code39") && s != QLatin1String("qrcode") &&
                    s != QLatin1String("code128font"))
                    r.fail(
                        QStringLiteral("symbology is code128, code128font, code39 or qrcode, not \"%1\"").arg(k.value));
                it.symbology = s;
            } else {
                r.fail(QStringLiteral("unknown option \"%1\" of %2").arg(k.key, word));
            }
        }
        // Tested last, because the word document may stand before or after the options.
        if (it.document && it.kind != ItemKind::Field)
            r.fail(QStringLiteral("only a field can print a document"));
        return it;
    }

    // Parameters and formulas are declared in the same file: a reference to one that is
    // not is a mistake of the file, found when it is read rather than when it prints.
    void checkReferences(const Definition &def, const LineReader &r, const QString &text)
    {
        const Expression e = Expression::parse(text);
        for (const Reference &ref : e.references()) {
            // Parameters and formulas are looked up among those read so far; a reference of
            // another kind is passed over.
            if (ref.kind == RefKind::Parameter) {
                bool found = false;
                for (const ParameterDef &p : def.parameters)
                    found = found || nameKey(p.name) == nameKey(ref.name);
                if (!found)
                    r.fail(QStringLiteral("{?%1} names no parameter declared above").arg(ref.name));
            } else if (ref.kind == RefKind::Formula) {
                bool found = false;
                for (const FormulaDef &f : def.formulas)
                    found = found || nameKey(f.name) == nameKey(ref.name);
                if (!found)
                    r.fail(QStringLiteral("%1 names no formula declared above").arg(ref.name));
            }
        }
    }

    // The subreport starts with its parent's font and page as they stand at this line, and later
    // changes in either do not reach the other. Tables, parameters and formulas are not handed
    // down, so it must declare its own.
    void subreportBlock(Definition &def, const LineReader &r, const QString &name, int lineNo)
    {
        // Compares exactly, so names that differ in case are two subreports.
        if (def.subreport(name))
            r.fail(QStringLiteral("the subreport \"%1\" is defined twice").arg(name));
        auto sub = std::make_shared<Definition>();
        sub->file = m_file;
        sub->name = name;
        sub->font = def.font;
        sub->page = def.page;
        // Moves m_index past the matching "end", also when further subreports are nested inside.
        block(*sub, lineNo);
        // Added after its block is complete, so a subreport cannot find itself while it is being
        // read.
        def.subreports.push_back(sub);
    }

    QString m_file;
    QStringList m_lines;
    // The next line to read, counted from 0 and shared by outer and nested blocks.
    qsizetype m_index = 0;
};

} // namespace definition_impl

std::shared_ptr<const Definition> parseDefinition(const QString &text, const QString &file)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Files with Windows line ends leave a \r on each line after the split, which is cut here; the
    // line numbers stay those of the file.
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    definition_impl::Parser p(file, lines);
    return p.run();
}

// A file that is missing or cannot be opened gives a plain Error; content that cannot be used
// gives a DefinitionError.
std::shared_ptr<const Definition> readDefinition(const QString &path)
{
    QFile f(path);
    if (!f.exists())
        throw Error(QStringLiteral("The report file %1 does not exist.").arg(path));
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("The report file %1 cannot be read: %2").arg(path, f.errorString()));
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder does its work when the result is turned into a QString, so the type must stay
    // written out: with auto, hasError would be asked before anything was decoded.
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw DefinitionError(path, 1, QStringLiteral("the file is not UTF-8 text"));
    // The path becomes the file name in later error messages, and its last part the default name
    // of the report.
    return parseDefinition(text, path);
}

} // namespace report
