/*
 * Stores a grid as rows of texts or of bound result values and presents it to a Qt table view.
 * Callers count grid rows with the header included, while the view's model rows start below
 * headerRows(), so each change converts between the two counts before announcing itself. Bound
 * values stay unconverted until read, and a row turns into plain texts at its first differing
 * write. While frozen, the view is told the old row and column counts and hears nothing; thawing
 * then sends one reset or one repaint. Free functions beside the model translate colours,
 * alignments, format strings, key codes and cell positions.
 */
#include "platform/ui/gridmodel.h"

#include "platform/values/dates.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

#include "platform/db/recordset.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace ui {

namespace gridmodel_impl {

// Commas are dropped wherever they stand, so "1,234.56" counts as a number and so does "1e5";
// blank text does not.
bool looksNumeric(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.remove(QLatin1Char(','));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

// The palette is read at each call, so a changed application palette shows at the next lookup. An
// index not listed gets the window colour.
QColor systemColor(long index)
{
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
    case 0x01:
        return pal.color(QPalette::Window); // desktop
    case 0x05:
        return pal.color(QPalette::Base); // window background
    case 0x08:
        return pal.color(QPalette::Text); // window text
    case 0x0D:
        return pal.color(QPalette::Highlight);
    case 0x0E:
        return pal.color(QPalette::HighlightedText);
    case 0x0F:
        return pal.color(QPalette::Button); // button face
    case 0x12:
        return pal.color(QPalette::ButtonText);
    case 0x18:
        return pal.color(QPalette::ToolTipBase); // info background
    default:
        return pal.color(QPalette::Window);
    }
}

} // namespace gridmodel_impl

// A top byte of 0x80 marks a system colour whose index is the low byte: 0x8000000F gives the
// button face. Other values are plain colours.
QColor vbColor(long bgr)
{
    if ((bgr & 0xFF000000L) == 0x80000000L)
        return gridmodel_impl::systemColor(bgr & 0xFF);
    // Red sits in the lowest byte, the reverse of the usual RGB order: 0x0000FF is red and
    // 0xFF0000 is blue.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Codes inside the range run down each horizontal position in turn: 7 gives 7 / 3 = 2, right, and
// 7 % 3 = 1, centred vertically. Codes outside it, the general alignment among them, are decided
// by the text: numbers right, the rest left.
Qt::Alignment toQtAlignment(int a, const QString &text)
{
    if (a < flexAlignLeftTop || a > flexAlignRightBottom)
        return Qt::AlignVCenter | (gridmodel_impl::looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft);
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[a / 3] | vertical[a % 3];
}

// "<Code |>Amount" gives "Code " left and "Amount" right; the trailing space is kept. An empty
// part, as in "A||B", still yields a caption, so positions keep matching columns.
std::vector<GridCaption> parseFormatString(const QString &format)
{
    std::vector<GridCaption> captions;
    // Splitting an empty string would give one empty part, and so one caption where there should
    // be none.
    if (format.isEmpty())
        return captions;
    const QStringList parts = format.split(QLatin1Char('|'));
    captions.reserve(size_t(parts.size()));
    for (const QString &part : parts) {
        GridCaption c;
        c.text = part;
        if (!part.isEmpty()) {
            switch (part.at(0).unicode()) {
            case '<':
                c.alignment = flexAlignLeftCenter;
                break;
            case '>':
                c.alignment = flexAlignRightCenter;
                break;
            case '^':
                c.alignment = flexAlignCenterCenter;
                break;
            default:
                break;
            }
            // Only the first character is taken as a mark, and it is cut off only when it was one:
            // "<>x" becomes ">x", left aligned.
            if (c.alignment != flexAlignGeneral) {
                c.hasAlignment = true;
                c.text = part.mid(1);
            }
        }
        captions.push_back(std::move(c));
    }
    return captions;
}

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent)
{}

GridModel::Row GridModel::makeRow(int cols)
{
    Row r;
    r.cells.resize(size_t(std::max(0, cols)));
    return r;
}

// The cells of a bound row stay empty here, so code must test isBound before indexing them. The
// values become text in text() or unbind().
GridModel::Row GridModel::boundRow(const QVariantList &values)
{
    Row r;
    r.bound = values;
    r.isBound = true;
    return r;
}

// A bound row becomes texts when one of its cells is written.
namespace gridmodel_impl {

// A value of a bound result as the grid shows it. Dates and times read back from either
// database (a date-time, or ISO text from SQLite) show as the screens write them,
// "MM/dd/yyyy", with the time only when there is one.
QString boundText(const QVariant &value)
{
    // The pattern is anchored at both ends, so a note that merely begins with a date, such as
    // "2024-01-15 call back", stays as written.
    static const QRegularExpression isoDate(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}( \d{2}:\d{2}:\d{2}(\.\d+)?)?$)"));
    const bool isDate = value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate ||
                        (value.typeId() == QMetaType::QString && isoDate.match(value.toString()).hasMatch());
    if (!isDate)
        return db::Recordset::toText(value);
    const QDateTime dt = db::toDateTime(value);
    // Text can have the shape of a date without being one; it is then shown like other values.
    if (!dt.isValid())
        return db::Recordset::toText(value);
    // Midnight stands for "no time", so "2024-01-15 00:00:00" shows as the date alone.
    return dt.time() == QTime(0, 0) ? values::dateText(dt.date()) : values::dateTimeText(dt);
}

} // namespace gridmodel_impl

// Fills the row's cells with the same texts that text() showed while it was bound, so writing one
// cell leaves its neighbours looking the same.
void GridModel::unbind(Row &r) const
{
    if (!r.isBound)
        return;
    r.cells.assign(size_t(m_cols), QString());
    // Bound values start at column m_boundFrom and end at the nearest of three limits. With 3
    // values from column 1, a bound limit of 3 and 5 columns, end is min(4, 3, 5) = 3: columns 1
    // and 2 are filled, the others stay blank.
    const int end = std::min({m_boundFrom + int(r.bound.size()), m_boundLimit, m_cols});
    for (int c = std::max(0, m_boundFrom); c < end; ++c)
        r.cells[size_t(c)] = gridmodel_impl::boundText(r.bound.at(c - m_boundFrom));
    r.bound = QVariantList();
    r.isBound = false;
}

// Runs a change that inserted or removed rows or columns cannot describe to the view. When frozen,
// the change still happens at once, and the flag makes setFrozen(false) send the reset later.
void GridModel::reset(const std::function<void()> &change)
{
    if (m_frozen) {
        change();
        m_shapeChanged = true;
        return;
    }
    beginResetModel();
    change();
    endResetModel();
}

void GridModel::setRows(int n)
{
    n = std::max(0, n);
    if (n == rows())
        return;
    // Fewer rows than fixed rows moves the header: the mapping changes, so start afresh.
    if (n < m_fixedRows || m_frozen || rows() == 0) {
        reset([&] {
            m_fixedRows = std::min(m_fixedRows, n);
            while (rows() < n)
                m_rows.push_back(makeRow(m_cols));
            m_rows.resize(size_t(n));
        });
        return;
    }
    // From here the header stays as it is and only body rows change. Going from 2 to 5 rows with
    // one header row means model rows 1 to 4, so rows 1 to 3 are announced as inserted.
    const int oldModelRows = rowCount();
    const int newModelRows = n - headerRows();
    if (newModelRows > oldModelRows) {
        beginInsertRows({}, oldModelRows, newModelRows - 1);
        m_rows.reserve(size_t(n));
        while (rows() < n)
            m_rows.push_back(makeRow(m_cols));
        endInsertRows();
    } else {
        beginRemoveRows({}, newModelRows, oldModelRows - 1);
        m_rows.resize(size_t(n));
        endRemoveRows();
    }
}

// Cells, styles, alignments and the bound limit must change together, because the readers index
// them by column after checking only against the grid's size.
void GridModel::setCols(int n)
{
    n = std::max(0, n);
    if (n == m_cols)
        return;
    auto resizeAll = [&] {
        for (Row &r : m_rows) {
            if (!r.isBound)
                r.cells.resize(size_t(n));
            if (r.styles)
                r.styles->resize(size_t(n));
        }
        m_cols = n;
        // The limit shrinks but does not grow back here. After going from 5 columns to 3 and back
        // to 5, bound rows show blanks in columns 3 and 4, just as text rows do, whose cells were
        // really dropped.
        m_boundLimit = std::min(m_boundLimit, n);
        m_alignment.resize(size_t(n), flexAlignGeneral);
        m_fixedCols = std::min(m_fixedCols, n);
    };
    if (m_frozen || n < m_fixedCols) {
        reset(resizeAll);
    } else if (n > m_cols) {
        beginInsertColumns({}, m_cols, n - 1);
        resizeAll();
        endInsertColumns();
    } else {
        beginRemoveColumns({}, n, m_cols - 1);
        resizeAll();
        endRemoveColumns();
    }
}

void GridModel::setFixedRows(int n)
{
    n = std::clamp(n, 0, rows());
    if (n == m_fixedRows)
        return;
    // Rows move between header and body, so the model row of each cell may shift and the view has
    // to start afresh.
    reset([&] { m_fixedRows = n; });
}

void GridModel::setFixedCols(int n)
{
    n = std::clamp(n, 0, m_cols);
    if (n == m_fixedCols)
        return;
    // Fixed columns remain ordinary model columns and differ only in background, so a repaint is
    // enough. When frozen, thawing does that repaint.
    m_fixedCols = n;
    if (!m_frozen && rowCount() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

QString GridModel::text(int row, int col) const
{
    if (!contains(row, col))
        return {};
    const Row &r = m_rows[size_t(row)];
    if (!r.isBound)
        return r.cells[size_t(col)];
    // These limits must agree with those in unbind(), or a write to one cell would alter others in
    // its row.
    const int k = col - m_boundFrom;
    if (k < 0 || k >= r.bound.size() || col >= m_boundLimit)
        return {};
    return gridmodel_impl::boundText(r.bound.at(k));
}

void GridModel::setText(int row, int col, const QString &text)
{
    if (!contains(row, col))
        return;
    Row &r = m_rows[size_t(row)];
    // Writing the text already shown keeps the row bound and spares converting all its values.
    if (r.isBound && text == this->text(row, col))
        return;
    // This must come before the cell reference is taken, since unbinding refills the cell vector.
    unbind(r);
    QString &cell = r.cells[size_t(col)];
    if (cell == text)
        return;
    cell = text;
    announceCell(row, col);
}

// Null means outside the grid or a row without styles. The pointer is not for keeping: setCols(),
// clearCells() and removing the row can invalidate it.
const CellStyle *GridModel::style(int row, int col) const
{
    if (!contains(row, col))
        return nullptr;
    const Row &r = m_rows[size_t(row)];
    return r.styles ? &(*r.styles)[size_t(col)] : nullptr;
}

// The first use creates styles for the whole row. Positions outside the grid throw
// std::out_of_range, unlike in text(). Nothing is announced, so the caller must follow with
// styleChanged() for the view to repaint.
CellStyle &GridModel::editStyle(int row, int col)
{
    Row &r = m_rows.at(size_t(row));
    if (!r.styles)
        r.styles = std::make_unique<std::vector<CellStyle>>(size_t(m_cols));
    return r.styles->at(size_t(col));
}

void GridModel::styleChanged(int row, int col)
{
    announceCell(row, col);
}

int GridModel::colAlignment(int col) const
{
    return col >= 0 && col < int(m_alignment.size()) ? m_alignment[size_t(col)] : int(flexAlignGeneral);
}

void GridModel::setColAlignment(int col, int flexAlignment)
{
    if (col < 0 || col >= m_cols)
        return;
    m_alignment[size_t(col)] = flexAlignment;
    if (m_frozen)
        return;
    // Header cells take the column's alignment too, so both parts need the signal.
    if (headerRows() > 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    if (rowCount() > 0)
        emit dataChanged(index(0, col), index(rowCount() - 1, col));
}

// A position past the end appends. Missing texts leave blank cells and surplus ones are ignored.
void GridModel::insertRow(int at, const QStringList &texts)
{
    at = std::clamp(at, 0, rows());
    Row r = makeRow(m_cols);
    for (int c = 0; c < m_cols && c < texts.size(); ++c)
        r.cells[size_t(c)] = texts.at(c);
    // A row put in above the body pushes the header rows down while m_fixedRows stays the same, so
    // the view needs a reset.
    if (m_frozen || at < headerRows() || rows() == 0) {
        reset([&] { m_rows.insert(m_rows.begin() + at, std::move(r)); });
        return;
    }
    const int modelRow = at - headerRows();
    beginInsertRows({}, modelRow, modelRow);
    m_rows.insert(m_rows.begin() + at, std::move(r));
    endInsertRows();
}

void GridModel::removeRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    // Removing a header row lets the next row move up into its place; the fixed count drops only
    // when too few rows remain.
    if (m_frozen || row < headerRows()) {
        reset([&] {
            m_rows.erase(m_rows.begin() + row);
            m_fixedRows = std::min(m_fixedRows, rows());
        });
        return;
    }
    const int modelRow = row - headerRows();
    beginRemoveRows({}, modelRow, modelRow);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

// Styles go along with the texts, and bound rows become blank text rows. Row and column counts,
// fixed counts and column alignments stay.
void GridModel::clearCells()
{
    for (Row &r : m_rows) {
        if (r.isBound) {
            r.bound = QVariantList();
            r.isBound = false;
            r.cells.assign(size_t(m_cols), QString());
        } else {
            std::fill(r.cells.begin(), r.cells.end(), QString());
        }
        r.styles.reset();
    }
    if (m_frozen)
        return;
    if (headerRows() > 0 && m_cols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    if (rowCount() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

// Replaces all rows at once because boundFrom and the limit hold for every bound row. Text rows
// must arrive with a cell for each column, as text() does not check their length.
void GridModel::assignRows(std::vector<Row> newRows, int cols, int boundFrom)
{
    reset([&] {
        m_rows = std::move(newRows);
        m_cols = std::max(0, cols);
        m_boundFrom = boundFrom;
        m_boundLimit = m_cols;
        m_alignment.resize(size_t(m_cols), flexAlignGeneral);
        m_fixedRows = std::min(m_fixedRows, rows());
        m_fixedCols = std::min(m_fixedCols, m_cols);
    });
}

// Calls do not nest: one setFrozen(false) ends the freeze however many times it was switched on.
void GridModel::setFrozen(bool frozen)
{
    if (frozen == m_frozen)
        return;
    if (frozen) {
        // The counts must be taken before m_frozen is set, because afterwards rowCount() and
        // columnCount() return these stored values.
        m_shownRows = rowCount();
        m_shownCols = columnCount();
        m_shapeChanged = false;
        m_frozen = true;
        return;
    }
    if (m_shapeChanged) {
        // The freeze is lifted inside the reset, so the view sees the old counts until the reset
        // begins and the new ones when it ends.
        beginResetModel();
        m_frozen = false;
        endResetModel();
        return;
    }
    // Only texts and looks changed: the view keeps its scroll position and hidden sections.
    m_frozen = false;
    if (headerRows() > 0 && m_cols > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    if (rowCount() > 0 && m_cols > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_cols - 1));
}

// Header rows have no model index, so they give an invalid one, as do cells outside the grid.
QModelIndex GridModel::cellIndex(int row, int col) const
{
    if (!contains(row, col) || row < headerRows())
        return {};
    return index(row - headerRows(), col);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child items, so a valid parent gets 0.
    if (parent.isValid())
        return 0;
    return m_frozen ? m_shownRows : std::max(0, rows() - headerRows());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_frozen ? m_shownCols : m_cols;
}

void GridModel::announceCell(int row, int col)
{
    if (m_frozen)
        return;
    if (row < headerRows())
        emit headerDataChanged(Qt::Horizontal, col, col);
    else
        emit dataChanged(index(row - headerRows(), col), index(row - headerRows(), col));
}

QVariant GridModel::cellData(int row, int col, int role) const
{
    // During a freeze the view may still ask for rows or columns already removed; they come back
    // empty.
    if (!contains(row, col))
        return {};
    const Row &r = m_rows[size_t(row)];
    const CellStyle *st = r.styles ? &(*r.styles)[size_t(col)] : nullptr;
    switch (role) {
    case Qt::DisplayRole:
        return text(row, col);
    case Qt::TextAlignmentRole:
        // With general alignment each cell decides for itself, so "12" sits right and "abc" left
        // in the same column.
        return QVariant::fromValue(toQtAlignment(colAlignment(col), text(row, col)));
    case Qt::ForegroundRole:
        if (st && st->fore.isValid())
            return st->fore;
        return {};
    case Qt::BackgroundRole:
        if (st && st->back.isValid())
            return st->back;
        // The shared colour of the fixed area applies only where the cell has no background of its
        // own.
        if ((row < m_fixedRows || col < m_fixedCols) && m_fixedBack.isValid())
            return m_fixedBack;
        return {};
    case Qt::FontRole:
        // A negative value means bold was not set; 0 asks for normal weight outright. Only the
        // weight is set on the font, so Qt's item drawing takes the rest from the view's font.
        if (st && st->bold >= 0) {
            QFont f;
            f.setBold(st->bold > 0);
            return f;
        }
        return {};
    case Qt::DecorationRole:
        if (st && !st->picture.isNull())
            return st->picture;
        return {};
    default:
        return {};
    }
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    return cellData(gridRow(index), index.column(), role);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The empty text keeps Qt from showing its default column numbers.
    if (headerRows() == 0)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return cellData(0, section, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Leaving out the editable flag keeps the view from opening its own cell editors.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace ui

namespace ui {

int vbKeyCode(int key)
{
    // Qt's codes for letters and digits are already their upper-case ASCII values.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F16)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Shift+Tab arrives as its own Qt key; with the same code here, only the shift bits from
    // vbShift() tell the two apart.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

// The bits add up: Shift with Ctrl gives 3, Ctrl with Alt gives 6.
int vbShift(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

// Returns 0 for keys that type no character, including control characters such as Ctrl+C and Tab.
// Enter, Escape and Backspace are matched by key first, since the range test below would drop
// their characters.
int vbKeyAscii(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    return c >= 0x20 && c != 0x7F ? int(c) : 0;
}

// The result is relative to the view itself, not its viewport. Header rows take their place from
// the horizontal header, so each of them gets the same rectangle for a column.
QRect gridCellRect(const QTableView &view, const GridModel &model, int row, int col)
{
    if (row < model.headerRows()) {
        const QHeaderView *h = view.horizontalHeader();
        return {h->x() + h->sectionViewportPosition(col), h->y(), h->sectionSize(col), h->height()};
    }
    const QModelIndex idx = model.cellIndex(row, col);
    // Qt gives these positions relative to the viewport; adding its offset accounts for the
    // headers and frame around it.
    return QRect(view.columnViewportPosition(idx.column()), view.rowViewportPosition(idx.row()),
                 view.columnWidth(idx.column()), view.rowHeight(idx.row()))
        .translated(view.viewport()->pos());
}

} // namespace ui
