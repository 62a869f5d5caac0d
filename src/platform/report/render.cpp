/*
 * Lays a report out page by page in twips and sends the result to a sink: a text dump, a PDF, page
 * images or a printer. RowSource runs the query and yields rows; Layout points RenderScope at the
 * current row, evaluates visibility, keys and fields against it, and places the bands down the
 * page, opening and closing pages as the body fills. A sink gets beginPage before anything is
 * drawn on a page and endPage after the page footer. A subreport has its own Layout, scope and
 * query but draws into its parent's sink. The functions at the end each join one sink to one
 * output and clean up when rendering throws.
 */
#include "platform/report/render.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/report/format.h"
#include "platform/report/formula.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace report {

namespace render_impl {

// Rows of the report's query, read forward only so that a long report never holds all
// of its rows at once.
class RowSource
{
public:
    // Prepares, binds and executes the query at once. Layout::run builds the source before it
    // opens a page, so a closed connection or a failing statement throws while the sink has not
    // yet been touched.
    explicit RowSource(Report &report) : m_report(report)
    {
        const Definition &def = report.definition();
        // A report without a query yields exactly one empty row, so its detail band still prints
        // once and its totals count one row.
        if (!def.hasQuery) {
            m_single = true;
            return;
        }
        db::Connection *cn = report.connection();
        if (!cn || !cn->isOpen())
            throw Error(QStringLiteral("The report %1 reads data but has no open database connection.").arg(def.file));
        QString sql = def.query.sql;
        static const QRegularExpression ref(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
        QString out;
        qsizetype last = 0;
        // Puts the table's qualified name in place of each {Name}. If orders stands for
        // shop.orders, "from {orders} o" becomes "from shop.orders o"; last marks the end of the
        // previous match, so the text between matches is copied unchanged.
        for (auto it = ref.globalMatch(sql); it.hasNext();) {
            const auto m = it.next();
            ReportTable *t = report.Database().find(m.captured(1));
            out += sql.mid(last, m.capturedStart() - last);
            out += t->qualifiedName();
            last = m.capturedEnd();
        }
        out += sql.mid(last);
        // Translation comes after the substitution, so that it works on the statement with its
        // real table names.
        sql = db::dialect::translate(cn->driver(), out);
        m_query.emplace(cn->qt());
        // Has to be set before the query is executed. The driver then need not keep rows already
        // passed, and rows can only be read with next().
        m_query->setForwardOnly(true);
        if (!m_query->prepare(sql))
            fail(m_query->lastError().text());
        for (const auto &[placeholder, param] : def.query.binds) {
            ReportParameter *p = report.ParameterFields().find(param);
            QVariant v = p ? p->value() : QVariant();
            if (v.typeId() == QMetaType::QVariantList) // several values: the query takes the first
                v = v.toList().value(0);
            // Shifts a date parameter by whole days for this placeholder alone: with an offset of
            // 1, 31 March is bound as 1 April. The parameter itself keeps its value, a null stays
            // null, and values that are not dates pass through unshifted.
            const auto offset = def.query.dayOffsets.find(placeholder);
            if (offset != def.query.dayOffsets.end() && !v.isNull()) {
                if (v.typeId() == QMetaType::QDate)
                    v = v.toDate().addDays(offset->second);
                else if (v.typeId() == QMetaType::QDateTime)
                    v = v.toDateTime().addDays(offset->second);
            }
            m_query->bindValue(placeholder, db::dialect::bindable(cn->driver(), v));
        }
        if (!m_query->exec())
            fail(m_query->lastError().text());
        // The column names are known once the query has run, even when it returns no rows.
        const QSqlRecord rec = m_query->record();
        for (int i = 0; i < rec.count(); ++i)
            m_columns << rec.fieldName(i);
    }

    // Fills row with the next row and returns false at the end. The caller's list is reused, so
    // whoever needs the earlier row must copy it first, as Layout::run does with previous.
    bool next(QVariantList &row)
    {
        if (m_single) {
            if (m_done)
                return false;
            m_done = true;
            row.clear();
            return true;
        }
        if (!m_query->next()) {
            // QSqlQuery::next() returns false both at the end of the data and on a failure.
            // Without this check a connection lost halfway would look like a complete, shorter
            // report.
            if (m_query->lastError().isValid())
                fail(m_query->lastError().text());
            return false;
        }
        row.resize(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i) {
            const QVariant v = m_query->value(i);
            // A driver may give a null that still carries a type. Turning it into an empty
            // QVariant leaves the formulas a single form of null to deal with.
            row[i] = v.isNull() ? QVariant() : v;
        }
        return true;
    }

    const QStringList &columns() const { return m_columns; }

private:
    // Puts the definition file and the line of its query in front of the driver's message. The
    // message is filled in last, so a percent sign in it is not taken for a place marker.
    [[noreturn]] void fail(const QString &why) const
    {
        const Definition &def = m_report.definition();
        throw Error(QStringLiteral("%1:%2: the query failed: %3").arg(def.file).arg(def.query.line).arg(why));
    }

    Report &m_report;
    std::optional<QSqlQuery> m_query;
    QStringList m_columns;
    bool m_single = false;
    bool m_done = false;
};

// Resolves the references of formulas for one Layout. It holds what changes during a run: the
// current row, the page number and the declared variables, which keep their values from row to row
// until they are assigned again.
class RenderScope final : public Scope
{
public:
    explicit RenderScope(Report &report) : m_report(report) {}

    // Names are stored in upper case, so {Name} and {NAME} find the same column. If two columns
    // share a name, the later one replaces the earlier in the index.
    void setColumns(const QStringList &columns)
    {
        m_columnIndex.clear();
        for (int i = 0; i < columns.size(); ++i)
            m_columnIndex.insert(columns[i].toUpper(), i);
    }
    // Only the pointer is kept, so the list must outlive the evaluations that use it, and a new
    // row read into the same list is seen at once. Null means that there is no row.
    void setRow(const QVariantList *row) { m_row = row; }
    void setPage(int page) { m_page = page; }

    QVariant parameter(const QString &name) override
    {
        ReportParameter *p = m_report.ParameterFields().find(name);
        if (!p)
            throw Error(QStringLiteral("The report %1 has no parameter field %2.").arg(m_report.fileName(), name));
        return p->value();
    }

    // Evaluates the formula afresh at each reference, against the current row and page; only its
    // parsed form is cached.
    QVariant formula(const QString &name) override
    {
        ReportFormula *f = m_report.FormulaFields().find(name);
        if (!f)
            throw Error(QStringLiteral("The report %1 has no formula %2.").arg(m_report.fileName(), name));
        // Holds the names of the formulas now being evaluated. If A refers to B and B back to A,
        // the second call for A finds its key here and throws instead of recursing until the stack
        // runs out.
        if (m_evaluating.contains(nameKey(name)))
            throw Error(QStringLiteral("The formula %1 refers to itself.").arg(name));
        m_evaluating.insert(nameKey(name));
        // Takes the name out again on return and also when the evaluation throws, so that a later
        // reference to the formula is not mistaken for a cycle.
        struct Done
        {
            std::set<QString> &set;
            QString key;
            ~Done() { set.erase(key); }
        } done{m_evaluating, nameKey(name)};
        return expression(f->Text()).evaluate(*this);
    }

    QVariant column(const QString &name) override
    {
        // With no row, or the empty row of a report without a query, a column reads as null before
        // its name is even looked up. A wrong column name is therefore reported only once there is
        // a real row.
        if (!m_row || m_row->isEmpty())
            return QVariant();
        const auto it = m_columnIndex.constFind(name.trimmed().toUpper());
        if (it == m_columnIndex.constEnd())
            throw Error(QStringLiteral("The query of %1 gives no column %2.").arg(m_report.fileName(), name));
        return m_row->value(*it);
    }

    QVariant name(const QString &name) override
    {
        // The built-in names are tested before the variables, so a variable declared as PageNumber
        // can be assigned but reading it still gives the page.
        const QString key = name.toUpper();
        if (key == QLatin1String("PAGENUMBER"))
            return m_page;
        if (key == QLatin1String("SUMMARYTEXT1"))
            return m_report.SummaryText1();
        if (key == QLatin1String("SUMMARYTEXT2"))
            return m_report.SummaryText2();
        if (key == QLatin1String("PRINTDATE"))
            return m_report.PrintDate();
        const auto it = m_variables.constFind(key);
        if (it != m_variables.constEnd())
            return *it;
        throw Error(QStringLiteral("The report %1 knows no name %2.").arg(m_report.fileName(), name));
    }

    void assign(const QString &name, const QVariant &value) override { m_variables.insert(name.toUpper(), value); }

    // Parses each distinct text once and keeps the result. The map matters: evaluating an
    // expression can reach other formulas and add entries here, and std::map leaves references to
    // existing entries valid. A text that fails to parse throws and is not stored.
    const Expression &expression(const QString &text)
    {
        auto it = m_cache.find(text);
        if (it == m_cache.end())
            it = m_cache.emplace(text, Expression::parse(text)).first;
        return it->second;
    }

    QVariant evaluate(const QString &text) { return expression(text).evaluate(*this); }

    // Runs every formula once, in the file's order, so that the variables they declare
    // exist before any band asks for them.
    void declareVariables()
    {
        // Layout calls this before the first row is set, so columns read as null here, and a
        // formula that cannot be parsed stops the report before its first page.
        for (ReportFormula &f : m_report.FormulaFields())
            formula(f.Name());
    }

private:
    Report &m_report;
    const QVariantList *m_row = nullptr;
    QHash<QString, int> m_columnIndex;
    QHash<QString, QVariant> m_variables;
    std::map<QString, Expression> m_cache;
    std::set<QString> m_evaluating;
    int m_page = 0;
};

// Running total of one aggregate item since it was last drawn. Both figures are kept for each row,
// and draw() picks the one that the item asks for.
struct Accumulator
{
    double sum = 0;
    qint64 count = 0;
};

// Places the bands of one report. m_y is the top of the next band and m_bodyTop the place where
// the body of the open page began. One object serves one pass through run(), visit() or
// runInline(), as totals, variables and page state carry over.
class Layout
{
public:
    // Totals are gathered only for items in the page, report and group footers. An aggregate item
    // in another band has no entry in m_totals and is drawn as a plain expression.
    Layout(Report &report, PageSink &sink) : m_report(report), m_def(report.definition()), m_sink(sink), m_scope(report)
    {
        collectTotals(m_def.pageFooter);
        collectTotals(m_def.reportFooter);
        for (const Group &g : m_def.groups)
            collectTotals(g.footer);
    }

    // The whole report, page after page.
    int run()
    {
        RowSource rows(m_report);
        m_scope.setColumns(rows.columns());
        m_scope.declareVariables();

        QVariantList current, previous;
        std::vector<QString> keys(m_def.groups.size()), previousKeys;
        bool first = true;
        while (rows.next(current)) {
            m_scope.setRow(&current);
            // Group keys are compared as printed text, so two values that print alike belong to
            // the same group.
            for (size_t g = 0; g < m_def.groups.size(); ++g)
                keys[g] = plainText(m_scope.evaluate(m_def.groups[g].expression));
            // Index of the outermost group whose key changed; that group and those inside it start
            // again. It is 0 for the first row, so every group header prints, and equals the
            // number of groups when nothing changed, so none does.
            size_t changed = 0;
            if (!first) {
                changed = m_def.groups.size();
                for (size_t g = 0; g < m_def.groups.size(); ++g)
                    if (keys[g] != previousKeys[g]) {
                        changed = g;
                        break;
                    }
                if (changed < m_def.groups.size()) {
                    // The footers belong to the group that just ended, so their columns must come
                    // from its last row and not from the row that began the next group. This also
                    // holds for a page footer drawn by a page break here.
                    m_scope.setRow(&previous);
                    // Closes the groups from the innermost outwards. With three groups and a
                    // change in group 1, the footers of 2 and then 1 print, and below the headers
                    // of 1 and then 2.
                    for (size_t g = m_def.groups.size(); g-- > changed;) {
                        place(m_def.groups[g].footer);
                        // An inner group may have closed the page already. Without the m_open test
                        // the page would be ended twice and its footer drawn again.
                        if (m_def.groups[g].newPageAfter && m_open)
                            closePage();
                    }
                    m_scope.setRow(&current);
                }
            }
            for (size_t g = changed; g < m_def.groups.size(); ++g)
                place(m_def.groups[g].header);
            // Runs after the footers of the ended groups have been drawn and reset. For rows A 10,
            // A 5, B 7 the footer of A shows 15, and 7 then starts the total of B.
            accumulate();
            place(m_def.detail);
            // The copy is cheap because the list is implicitly shared; reading the next row into
            // current detaches it and leaves previous as it was.
            previous = current;
            previousKeys = keys;
            first = false;
        }
        // The closing bands use the last row, or null columns when the query gave no rows.
        // newPageAfter is not applied to the last groups, so the report footer can follow them on
        // the same page.
        m_scope.setRow(first ? nullptr : &previous);
        if (!first)
            for (size_t g = m_def.groups.size(); g-- > 0;)
                place(m_def.groups[g].footer);
        // With no rows, or no visible band so far, no page is open yet. Opening one here prints
        // the report and page headers and gives closePage() a page to end, so even an empty report
        // has one page.
        if (!m_open)
            openPage();
        place(m_def.reportFooter);
        closePage();
        return m_page;
    }

    // The detail rows only, for the spreadsheet export.
    void visit(const std::function<void(const std::vector<DetailColumn> &)> &columns,
               const std::function<void(const QVariantList &)> &row)
    {
        std::vector<const Item *> fields;
        for (const Item &it : m_def.detail.items)
            if (it.kind == ItemKind::Field)
                fields.push_back(&it);
        // Orders the columns from left to right as they stand on the page, whatever their order in
        // the definition; fields at the same x keep their definition order.
        std::stable_sort(fields.begin(), fields.end(), [](const Item *a, const Item *b) { return a->x < b->x; });
        std::vector<DetailColumn> cols;
        for (const Item *it : fields) {
            QString caption = it->caption;
            if (caption.isEmpty()) {
                caption = it->text;
                // Without a caption the field's expression serves as one, stripped of its
                // reference marks: {@Total} becomes Total.
                caption.remove(QRegularExpression(QStringLiteral("[{}?@]")));
            }
            cols.push_back({caption, it->format});
        }
        // The columns are announced before the query runs, so the receiver gets them even when
        // there are no rows or the query fails.
        columns(cols);

        RowSource rows(m_report);
        m_scope.setColumns(rows.columns());
        m_scope.declareVariables();
        QVariantList current, values;
        while (rows.next(current)) {
            m_scope.setRow(&current);
            values.clear();
            // The values go out as evaluated, not as formatted text; the format was passed along
            // with the column.
            for (const Item *it : fields)
                values.push_back(m_scope.evaluate(it->text));
            row(values);
        }
    }

    // A subreport drawn inside a rectangle of its parent's page: its header, every row's
    // detail and its footer, as far as the rectangle reaches.
    void runInline(const QRect &area, const QString &prefix)
    {
        m_prefix = prefix;
        m_originX = area.left();
        m_y = area.top();
        // QRect::bottom() is top + height - 1, so one is added to get the first position below the
        // area. A band that ends exactly on the lower edge still fits.
        m_limit = area.bottom() + 1;
        RowSource rows(m_report);
        m_scope.setColumns(rows.columns());
        m_scope.declareVariables();
        QVariantList current, previous;
        bool any = false;
        placeInline(m_def.reportHeader);
        while (rows.next(current)) {
            m_scope.setRow(&current);
            accumulate();
            // The first detail that does not fit ends the subreport: the remaining rows are not
            // read and its footer is not drawn.
            if (!placeInline(m_def.detail))
                return;
            previous = current;
            any = true;
        }
        m_scope.setRow(any ? &previous : nullptr);
        placeInline(m_def.reportFooter);
    }

    void setPageNumber(int page) { m_page = page; }

private:
    // The totals are keyed by the address of the item inside the definition, so the bands must not
    // be changed while this object lives.
    void collectTotals(const Band &band)
    {
        for (const Item &it : band.items)
            if (it.aggregate != Aggregate::None)
                m_totals.emplace(&it, Accumulator());
    }

    // Adds the current row to every total, whichever footer it belongs to. A value that is null or
    // not a number adds 0 to the sum but is still counted: 10, null, 5 gives a sum of 15 and a
    // count of 3.
    void accumulate()
    {
        for (auto &[item, acc] : m_totals) {
            const QVariant v = m_scope.evaluate(item->text);
            ++acc.count;
            acc.sum += v.toDouble();
        }
    }

    // Lowest position the body may reach. The page footer's height is set aside whenever the band
    // is present, even if its condition hides it. A page 16838 high with a bottom margin of 720
    // and a footer of 400 ends its body at 15718.
    int bodyBottom() const
    {
        return m_def.page.height - m_def.page.bottom - (m_def.pageFooter.present ? m_def.pageFooter.height : 0);
    }

    bool visible(const Band &band)
    {
        return band.present && (band.visible.isEmpty() || truthOf(m_scope.evaluate(band.visible)));
    }

    // The page number is set before any band is drawn, because the headers may refer to it. The
    // report header prints above the page header, on page 1 only.
    void openPage()
    {
        ++m_page;
        m_scope.setPage(m_page);
        m_sink.beginPage(m_page);
        m_open = true;
        m_y = m_def.page.top;
        if (m_page == 1 && visible(m_def.reportHeader)) {
            draw(m_def.reportHeader, m_def.page.left, m_y);
            m_y += m_def.reportHeader.height;
        }
        if (visible(m_def.pageHeader)) {
            draw(m_def.pageHeader, m_def.page.left, m_y);
            m_y += m_def.pageHeader.height;
        }
        // Remembered so that place() can tell a page with nothing in its body yet from one that is
        // partly filled.
        m_bodyTop = m_y;
    }

    // The page footer stands at a fixed place above the bottom margin, however full the body is.
    // It must be drawn before endPage(), after which the sink may already have saved the page.
    void closePage()
    {
        if (visible(m_def.pageFooter))
            draw(m_def.pageFooter, m_def.page.left, m_def.page.height - m_def.page.bottom - m_def.pageFooter.height);
        m_sink.endPage();
        m_open = false;
    }

    // Draws a band at the current position, starting a page first if none is open or the band does
    // not fit.
    void place(const Band &band)
    {
        if (!visible(band))
            return;
        // The first visible document field decides how the whole band is laid out; other document
        // fields in the band are then drawn like ordinary items.
        for (const Item &it : band.items)
            if (it.document && (it.visible.isEmpty() || truthOf(m_scope.evaluate(it.visible)))) {
                placeWithDocument(band, it);
                return;
            }
        // A band moves to a new page only if the current body already holds something. One taller
        // than a whole body is drawn where it is and runs over, since another page would give it
        // no more room.
        if (!m_open)
            openPage();
        else if (m_y + band.height > bodyBottom() && m_y > m_bodyTop) {
            closePage();
            openPage();
        }
        draw(band, m_def.page.left, m_y);
        m_y += band.height;
    }

    // The lines of a document field: each paragraph wrapped to the field's width in its font.
    static QStringList documentLines(const QString &text, const Item &item, qreal &lineHeight)
    {
        QFont f(item.font.family);
        f.setPixelSize(qMax(1, qRound(item.font.size * 20))); // in twips, as the page is drawn
        f.setBold(item.font.bold);
        f.setItalic(item.font.italic);
        lineHeight = QFontMetricsF(f).lineSpacing();
        QStringList lines;
        for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
            QString para = paragraph;
            para.remove(QLatin1Char('\r'));
            if (para.trimmed().isEmpty()) {
                lines << QString();
                continue;
            }
            QTextLayout layout(para, f);
            layout.beginLayout();
            // createLine() returns an invalid line once the paragraph is used up. The width has to
            // be set before textStart() and textLength() are read, because setting it decides
            // where the line breaks.
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(item.w);
                lines << para.mid(line.textStart(), line.textLength()).trimmed();
            }
            layout.endLayout();
        }
        // Trailing blank lines are dropped so that they neither lengthen the band nor cause a page
        // with nothing on it. Blank lines between paragraphs stay.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // A band whose document field grows: the items above the field's bottom print with the
    // band's top, the document's lines follow down the page and on to new pages, and the
    // items below the field move down by what the document added.
    void placeWithDocument(const Band &band, const Item &doc)
    {
        qreal lineHeight = 0;
        const QStringList lines = documentLines(plainText(m_scope.evaluate(doc.text)), doc, lineHeight);
        // Rounded up to whole twips, so that the lines of a chunk fit the height set aside for
        // them.
        const int step = qMax(1, qCeil(lineHeight));
        const int docBottom = doc.y + doc.h;
        Band upper = band, lower = band;
        upper.items.clear();
        lower.items.clear();
        for (const Item &it : band.items) {
            if (&it == &doc)
                continue;
            (it.y >= docBottom ? lower : upper).items.push_back(it);
        }
        // The band starts on this page only if the field's first line fits too; otherwise the
        // items above it would be cut off from their text.
        const int firstPart = doc.y + std::min(doc.h, step);
        if (!m_open)
            openPage();
        else if (m_y + firstPart > bodyBottom() && m_y > m_bodyTop) {
            closePage();
            openPage();
        }
        const QString bandName = m_prefix + band.name;
        const int left = m_def.page.left;
        draw(upper, left, m_y);
        int cursor = m_y + doc.y;
        int chunkTop = cursor;
        QStringList chunk;
        bool broke = false;
        // The lines are already broken to the field's width. With wrapping left on, the painter
        // could break one again and push the text past its rectangle.
        Item drawn = doc;
        drawn.wrap = false;
        // Sends the lines collected for the current page as one text. It has to run before
        // closePage(), as the sink draws on the page that is open.
        const auto flush = [&] {
            if (!chunk.isEmpty())
                m_sink.text(bandName, QRect(left + doc.x, chunkTop, doc.w, cursor - chunkTop),
                            chunk.join(QLatin1Char('\n')), drawn);
            chunk.clear();
        };
        for (const QString &line : lines) {
            // A further page is started only if the cursor has moved below the top of the body, so
            // a line taller than the body cannot open pages without end.
            if (cursor + step > bodyBottom() && cursor > m_bodyTop) {
                flush();
                closePage();
                openPage();
                // Continued text starts at the top of the new body, without the offset doc.y that
                // applied below the band's upper items.
                cursor = chunkTop = m_y;
                broke = true;
            }
            chunk << line;
            cursor += step;
        }
        flush();
        // A short text leaves the items below the field where the definition puts them. After a
        // page break the field's original bottom lies on an earlier page and no longer counts.
        if (!broke) // the field's own height is the least the band takes
            cursor = std::max(cursor, m_y + docBottom);
        const int rest = band.height - docBottom;
        if (cursor + rest > bodyBottom() && cursor > m_bodyTop && !lower.items.empty()) {
            closePage();
            openPage();
            cursor = m_y;
        }
        // An item at docBottom lands exactly on the cursor. With doc.y 200, doc.h 300 and five
        // lines of 240, the cursor stands at m_y + 1400, so an item at y 600 prints at m_y + 1500:
        // 900 lower, which is what the text grew by.
        draw(lower, left, cursor - docBottom);
        // A field may reach below its band, which makes rest negative; the next band must still
        // not start above the end of the text.
        m_y = cursor + std::max(0, rest);
    }

    // Returns false only when a visible band does not fit into what is left of the rectangle. A
    // hidden band takes no room and returns true, so the rows go on.
    bool placeInline(const Band &band)
    {
        if (!visible(band))
            return true;
        if (m_y + band.height > m_limit)
            return false;
        draw(band, m_originX, m_y);
        m_y += band.height;
        return true;
    }

    void draw(const Band &band, int left, int top)
    {
        const QString bandName = m_prefix + band.name;
        for (const Item &it : band.items) {
            if (!it.visible.isEmpty() && !truthOf(m_scope.evaluate(it.visible)))
                continue;
            const QRect rect(left + it.x, top + it.y, it.w, it.h);
            switch (it.kind) {
            case ItemKind::Text:
                m_sink.text(bandName, rect, it.text, it);
                break;
            case ItemKind::Field: {
                QVariant v;
                auto total = m_totals.find(&it);
                // A total is reset as it is drawn, so the next drawing covers only the rows added
                // since. That makes one mechanism serve pages, groups and the whole report.
                if (total != m_totals.end()) {
                    v = it.aggregate == Aggregate::Sum ? QVariant(total->second.sum) : QVariant(total->second.count);
                    total->second = Accumulator();
                } else {
                    v = m_scope.evaluate(it.text);
                }
                m_sink.text(bandName, rect, formatValue(v, it.format), it);
                break;
            }
            case ItemKind::Line:
                m_sink.line(bandName, QPoint(left + it.x, top + it.y), QPoint(left + it.x2, top + it.y2), it.penWidth);
                break;
            case ItemKind::Box:
                m_sink.box(bandName, rect, it.penWidth);
                break;
            case ItemKind::Picture:
                m_sink.picture(bandName, rect, QFileInfo(m_def.file).dir().filePath(it.text));
                break;
            case ItemKind::Barcode: {
                const QVariant value = m_scope.evaluate(it.text);
                if (it.symbology == QLatin1String("code128font")) {
                    // The old font text: the one value (of several) that starts with the
                    // start character, read back to its number; nothing to draw without one.
                    const QString data = fontBarcodeData(value);
                    if (!data.isEmpty())
                        m_sink.barcode(bandName, rect, it.symbology, data);
                } else {
                    m_sink.barcode(bandName, rect, it.symbology, plainText(value));
                }
                break;
            }
            case ItemKind::Subreport: {
                const std::shared_ptr<Report> sub = m_report.OpenSubreport(it.text);
                // Nested bands carry the path of their parents in their names: subreport Lines in
                // band Detail gives names such as Detail/Lines/Header. The inner layout opens no
                // pages and draws on the page that is open.
                Layout inner(*sub, m_sink);
                inner.setPageNumber(m_page);
                inner.runInline(rect, bandName + QStringLiteral("/") + it.text + QStringLiteral("/"));
                break;
            }
            }
        }
    }

    Report &m_report;
    const Definition &m_def;
    PageSink &m_sink;
    RenderScope m_scope;
    std::map<const Item *, Accumulator> m_totals;
    int m_page = 0;
    bool m_open = false;
    int m_y = 0;
    int m_bodyTop = 0;
    QString m_prefix;
    int m_originX = 0;
    int m_limit = 0;
};

// Makes a text fit on one line of the dump. Backslashes are doubled first; done later, those added
// for quotes and line breaks would be doubled as well. For example, a"b is written as "a\"b".
QString escaped(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    t.replace(QLatin1Char('"'), QLatin1String("\\\""));
    t.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Writes one line for each page and each drawn item, in drawing order and with positions in twips,
// so two layouts can be compared as text.
class DumpSink final : public PageSink
{
public:
    void beginPage(int number) override { m_out += QStringLiteral("page %1\n").arg(number); }
    void endPage() override {}
    void text(const QString &band, const QRect &r, const QString &text, const Item &item) override
    {
        QString font = QStringLiteral("%1 %2").arg(item.font.family).arg(item.font.size);
        if (item.font.bold)
            font += QStringLiteral(" bold");
        if (item.font.italic)
            font += QStringLiteral(" italic");
        m_out += QStringLiteral("  %1 %2 %3,%4 %5x%6 [%7] %8\n")
                     .arg(band, item.kind == ItemKind::Field ? QStringLiteral("field") : QStringLiteral("text"))
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(font, escaped(text));
    }
    void line(const QString &band, const QPoint &a, const QPoint &b, int width) override
    {
        m_out += QStringLiteral("  %1 line %2,%3-%4,%5 width %6\n")
                     .arg(band)
                     .arg(a.x())
                     .arg(a.y())
                     .arg(b.x())
                     .arg(b.y())
                     .arg(width);
    }
    void box(const QString &band, const QRect &r, int width) override
    {
        m_out += QStringLiteral("  %1 box %2,%3 %4x%5 width %6\n")
                     .arg(band)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(width);
    }
    void picture(const QString &band, const QRect &r, const QString &file) override
    {
        m_out += QStringLiteral("  %1 picture %2,%3 %4x%5 %6\n")
                     .arg(band)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(QFileInfo(file).fileName());
    }
    void barcode(const QString &band, const QRect &r, const QString &symbology, const QString &data) override
    {
        m_out += QStringLiteral("  %1 barcode %2,%3 %4x%5 %6 %7\n")
                     .arg(band)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(symbology, escaped(data));
    }
    QString result() const { return m_out; }

private:
    QString m_out;
};

// Draws on a paged device (PDF writer, printer, the preview's printer) in twips.
class PainterSink final : public PageSink
{
public:
    PainterSink(QPainter &painter, QPagedPaintDevice &device) : m_painter(painter), m_device(&device) {}
    // One device per page (page images): pageDevice gives the page's device, pageDone is
    // called once the page is drawn.
    PainterSink(QPainter &painter, std::function<QPaintDevice *(int)> pageDevice, std::function<void(int)> pageDone)
        : m_painter(painter), m_pageDevice(std::move(pageDevice)), m_pageDone(std::move(pageDone))
    {}

    // Image pages get a device of their own and begin the painter each time. A PDF or printer
    // begins it once, on page 1, and asks for a new page after that; the caller ends the painter
    // there.
    void beginPage(int number) override
    {
        m_number = number;
        QPaintDevice *device = m_device;
        if (m_pageDevice) {
            device = m_pageDevice(number);
            if (!m_painter.begin(device))
                throw Error(QStringLiteral("The report page cannot be drawn."));
        } else if (number == 1) {
            if (!m_painter.begin(m_device))
                throw Error(QStringLiteral("The report cannot be drawn on this printer or file."));
        } else if (!m_device->newPage()) {
            throw Error(QStringLiteral("The printer or file refused a new page."));
        }
        // Maps twips, 1440 to the inch, to device units: the factor is 1 at 1440 dpi and 1/15 at
        // 96 dpi. The reset keeps the scale of the previous page from being multiplied in on
        // devices where the painter stays active.
        m_painter.resetTransform();
        m_painter.scale(device->logicalDpiX() / 1440.0, device->logicalDpiY() / 1440.0);
        forgetState();
    }
    void endPage() override
    {
        if (m_pageDone) {
            // The painter must let go of the image before pageDone saves it and before the next
            // page replaces it.
            m_painter.end();
            m_pageDone(m_number);
        }
    }

    // Pages after this one are laid out but their texts, lines and boxes are not drawn
    // (pictures and barcodes still are, so that one that cannot be drawn still fails).
    void drawOnlyUpTo(int page) { m_lastDrawn = page; }

    void text(const QString &, const QRect &r, const QString &text, const Item &item) override
    {
        if (text.isEmpty() || m_number > m_lastDrawn)
            return;
        const int font = fontIndex(item.font);
        if (font != m_currentFont) {
            m_painter.setFont(m_fonts[size_t(font)].second);
            m_currentFont = font;
        }
        if (!m_textPen) {
            m_painter.setPen(Qt::black);
            m_textPen = true;
        }
        int flags = Qt::AlignTop;
        flags |= item.align == Align::Center  ? Qt::AlignHCenter
                 : item.align == Align::Right ? Qt::AlignRight
                                              : Qt::AlignLeft;
        if (item.wrap)
            flags |= Qt::TextWordWrap;
        m_painter.drawText(r, flags, text);
    }
    void line(const QString &, const QPoint &a, const QPoint &b, int width) override
    {
        if (m_number > m_lastDrawn)
            return;
        // The pen no longer suits text, so the next text sets its own again.
        m_textPen = false;
        m_painter.setPen(QPen(Qt::black, width));
        m_painter.drawLine(a, b);
    }
    void box(const QString &, const QRect &r, int width) override
    {
        if (m_number > m_lastDrawn)
            return;
        m_textPen = false;
        m_painter.setPen(QPen(Qt::black, width));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(r);
    }
    void picture(const QString &, const QRect &r, const QString &file) override
    {
        QImage img(file);
        if (img.isNull())
            throw Error(QStringLiteral("The picture %1 cannot be read.").arg(file));
        m_painter.drawImage(r, img);
    }
    void barcode(const QString &, const QRect &r, const QString &symbology, const QString &data) override
    {
        if (data.isEmpty())
            return;
        forgetState(); // the barcode sets its own pen, brush and font
        drawBarcode(m_painter, r, symbology, data);
    }

private:
    // The painter's font and pen are set only when a text needs others than it holds:
    // most items of a page share one font.
    void forgetState()
    {
        m_currentFont = -1;
        m_textPen = false;
    }

    // The font of a text item, made once per distinct font of the report.
    int fontIndex(const FontStyle &wanted)
    {
        // Returns an index, not a pointer, because adding a font may move the elements of the
        // vector.
        for (size_t i = 0; i < m_fonts.size(); ++i) {
            const FontStyle &s = m_fonts[i].first;
            if (s.size == wanted.size && s.bold == wanted.bold && s.italic == wanted.italic &&
                s.underline == wanted.underline && s.family == wanted.family)
                return int(i);
        }
        QFont f(wanted.family);
        f.setPixelSize(qMax(1, qRound(wanted.size * 20))); // 20 twips to a point
        f.setBold(wanted.bold);
        f.setItalic(wanted.italic);
        f.setUnderline(wanted.underline);
        m_fonts.emplace_back(wanted, f);
        return int(m_fonts.size() - 1);
    }

    std::vector<std::pair<FontStyle, QFont>> m_fonts;
    int m_currentFont = -1;
    bool m_textPen = false;
    QPainter &m_painter;
    QPagedPaintDevice *m_device = nullptr;
    std::function<QPaintDevice *(int)> m_pageDevice;
    std::function<void(int)> m_pageDone;
    int m_number = 0;
    int m_lastDrawn = std::numeric_limits<int>::max();
};

// Each page a PDF writer or printer finishes is compressed with a fresh compressor state
// and fresh scratch buffers of several megabytes, freed again at once. The C library maps
// such blocks anew for every page (or hands the freed heap back to the system) and faults
// them in again for the next page, which costs more than the compression itself. While a
// report is written, freed memory stays in the heap for the next page (only what a page
// touches is ever resident); afterwards fixed default thresholds return and what is free
// goes back to the system.
class KeptHeap
{
public:
    KeptHeap()
    {
#ifdef __GLIBC__
        // Until the destructor runs, blocks below 32 MiB come from the heap, and up to 128 MiB of
        // free memory at its top is kept. Both settings apply to the whole process.
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
    }
    ~KeptHeap()
    {
#ifdef __GLIBC__
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        malloc_trim(0);
#endif
    }
    KeptHeap(const KeptHeap &) = delete;
    KeptHeap &operator=(const KeptHeap &) = delete;
};

} // namespace render_impl

// Runs the whole report into the given sink and returns the number of pages, which is at least 1.
// An Error may leave it with a page still open, so callers that own a painter have to end it
// themselves.
int render(Report &report, PageSink &sink)
{
    render_impl::Layout layout(report, sink);
    return layout.run();
}

QString dump(Report &report)
{
    render_impl::DumpSink sink;
    render(report, sink);
    return sink.result();
}

QPageLayout pageLayoutOf(const Definition &definition)
{
    const PageSetup &p = definition.page;
    const bool landscape = p.width > p.height;
    // QPageSize describes the upright sheet and the orientation turns it, so the sides of a
    // landscape page are swapped: 16838 x 11906 twips is passed as about 8.27 x 11.69 inches. The
    // margins are zero because the layout already places everything from the edge of the sheet.
    const QSizeF portrait =
        landscape ? QSizeF(p.height / 1440.0, p.width / 1440.0) : QSizeF(p.width / 1440.0, p.height / 1440.0);
    return QPageLayout(QPageSize(portrait, QPageSize::Inch), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
}

int writePdf(Report &report, const QString &path)
{
    // Declared first and so destroyed last, when the painter and the writer have already freed
    // their buffers and the heap can be trimmed.
    const render_impl::KeptHeap keptHeap;
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a report that
    // fails halfway leaves an existing file at the path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("The file %1 cannot be written: %2").arg(path, file.errorString()));
    QPdfWriter writer(&file);
    // At 1440 dpi one device unit is one twip, so positions reach the PDF without scaling.
    writer.setResolution(1440);
    writer.setCreator(QStringLiteral("Solvanta"));
    writer.setTitle(report.definition().name);
    writer.setPageLayout(pageLayoutOf(report.definition()));
    QPainter painter;
    render_impl::PainterSink sink(painter, writer);
    int pages = 0;
    try {
        pages = render(report, sink);
    } catch (...) {
        // Rendering can throw before the first page has begun the painter, for instance when the
        // query fails, so it is ended only if active.
        if (painter.isActive())
            painter.end();
        file.cancelWriting();
        throw;
    }
    // Ending the painter completes the PDF, and that must happen before the file is committed.
    painter.end();
    if (!file.commit())
        throw Error(QStringLiteral("The file %1 cannot be written: %2").arg(path, file.errorString()));
    return pages;
}

int writePngPages(Report &report, const QString &pathPattern, int dpi)
{
    const render_impl::KeptHeap keptHeap;
    const PageSetup &page = report.definition().page;
    // Page size in pixels: 11906 twips at 96 dpi give 794.
    const QSize size(qRound(page.width / 1440.0 * dpi), qRound(page.height / 1440.0 * dpi));
    QImage image;
    QPainter painter;
    render_impl::PainterSink sink(
        painter,
        [&](int) -> QPaintDevice * {
            image = QImage(size, QImage::Format_RGB32);
            // The resolution is stored per metre, 3780 for 96 dpi. beginPage() takes its scale
            // from the image's dpi, so without this the drawing would not match the chosen size.
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
            image.fill(Qt::white);
            return &image;
        },
        [&](int number) {
            // With %1 in the pattern each page gets its own file; a pattern without it is used as
            // it stands.
            const QString path = pathPattern.contains(QLatin1String("%1")) ? pathPattern.arg(number) : pathPattern;
            if (!image.save(path, "PNG"))
                throw Error(QStringLiteral("The file %1 cannot be written.").arg(path));
        });
    try {
        return render(report, sink);
    } catch (...) {
        if (painter.isActive())
            painter.end();
        throw;
    }
}

int writePng(Report &report, const QString &path, int dpi)
{
    const render_impl::KeptHeap keptHeap;
    const PageSetup &page = report.definition().page;
    // At least one pixel each way, since QImage is null for an empty size and cannot be painted
    // on.
    const QSize size(qMax(1, qRound(page.width / 1440.0 * dpi)), qMax(1, qRound(page.height / 1440.0 * dpi)));
    QImage image;
    QPainter painter;
    // Every page is laid out (the count is the whole report's); only the first is kept, so
    // the later pages go on a one-pixel image and only what can fail is drawn on them.
    render_impl::PainterSink sink(
        painter,
        [&](int number) -> QPaintDevice * {
            image = QImage(number == 1 ? size : QSize(1, 1), QImage::Format_RGB32);
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
            image.fill(Qt::white);
            return &image;
        },
        [&](int number) {
            if (number == 1 && !image.save(path, "PNG"))
                throw Error(QStringLiteral("The file %1 cannot be written.").arg(path));
        });
    sink.drawOnlyUpTo(1);
    try {
        return render(report, sink);
    } catch (...) {
        if (painter.isActive())
            painter.end();
        throw;
    }
}

int print(Report &report, QPrinter &printer)
{
    const render_impl::KeptHeap keptHeap;
    // Full page puts the origin at the corner of the sheet instead of the printable area, matching
    // the zero margins of pageLayoutOf(). Both settings must be made before the painter begins on
    // the printer.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report.definition()));
    QPainter painter;
    render_impl::PainterSink sink(painter, printer);
    int pages = 0;
    try {
        pages = render(report, sink);
    } catch (...) {
        if (painter.isActive())
            painter.end();
        throw;
    }
    painter.end();
    return pages;
}

void visitDetailRows(Report &report, const std::function<void(const std::vector<DetailColumn> &)> &columns,
                     const std::function<void(const QVariantList &)> &row)
{
    // Layout needs a sink, but visit() places no bands, so nothing is written to this one.
    render_impl::DumpSink unused;
    render_impl::Layout layout(report, unused);
    layout.visit(columns, row);
}

} // namespace report
