/*
 * Puts a flex-grid interface on top of QTableView: rows are counted with the header rows included,
 * sizes are in twips, and the current cell and selection ends are kept here as well as in the
 * view. Setters store into the model or the members, and the apply functions carry that into the
 * view. While the model is frozen, column, row and selection updates are skipped, and applyLayout
 * makes up for them when redraw returns. Moves by the user and by setRow or setCol meet in
 * moveCurrent, which raises the cell events.
 */
#include "platform/ui/flexgrid.h"

#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/gridview.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <stdexcept>

namespace ui {

namespace flexgrid_impl {

// The keys the view itself acts on (moving the current cell); typed characters are the
// screen's, never a jump to a matching row.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace flexgrid_impl

FlexGrid::FlexGrid(QWidget *parent) : QTableView(parent)
{
    m_model = gridview::setUp(this);
    // Move events then arrive with no button held, which keeps the tracked mouse cell current.
    setMouseTracking(true);

    connect(m_model, &QAbstractItemModel::modelReset, this, &FlexGrid::applyLayout);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        // The width list must grow first, since applyColumn skips a column that has no entry in
        // it. -1 marks a width that was not set.
        m_colWidth.resize(size_t(Cols()), -1);
        for (int c = first; c <= last; ++c)
            applyColumn(c);
    });
    // The header is a widget of its own, so a press on it does not reach mousePressEvent; the
    // mouse cell is recorded here as row 0.
    connect(horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
        m_mouseRow = 0;
        m_mouseCol = section;
    });
    applyLayout();
}

int FlexGrid::Rows() const
{
    return m_model->rows();
}

int FlexGrid::Cols() const
{
    return m_model->cols();
}

int FlexGrid::FixedRows() const
{
    return m_model->fixedRows();
}

int FlexGrid::FixedCols() const
{
    return m_model->fixedCols();
}

void FlexGrid::setRows(int rows)
{
    m_model->setRows(rows);
    // Keeps the current row inside the grid: with row 7 current, cutting to 4 rows makes it 3, and
    // an empty grid leaves 0. The cell events are not raised for this.
    if (m_row >= Rows())
        m_row = m_rowSel = std::max(0, Rows() - 1);
    applyHeader();
}

void FlexGrid::setCols(int cols)
{
    m_model->setCols(cols);
    m_colWidth.resize(size_t(Cols()), -1);
    if (m_col >= Cols())
        m_col = m_colSel = std::max(0, Cols() - 1);
}

void FlexGrid::setFixedRows(int n)
{
    m_model->setFixedRows(n);
    applyHeader();
}

void FlexGrid::setFixedCols(int n)
{
    m_model->setFixedCols(n);
}

void FlexGrid::checkCell(int row, int col) const
{
    if (!m_model->contains(row, col))
        throw std::out_of_range("Subscript out of range");
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkCell(row, col);
    return m_model->text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    checkCell(row, col);
    m_model->setText(row, col, text);
}

void FlexGrid::setFormatString(const QString &format)
{
    // The text is remembered only when it was applied.
    if (gridview::applyFormatString(*this, *m_model, format))
        m_formatString = format;
}

int FlexGrid::ColWidth(int col) const
{
    checkCell(0, col);
    const int w = m_colWidth[size_t(col)];
    // A set width is answered as it was given, even where applyColumn has made the column wider to
    // fit its texts. Only an unset width is measured from the view.
    return w >= 0 ? w : pixelsToTwips(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCell(0, col);
    // Negative widths become 0, which hides the column; stored as they are, they would read as
    // "not set".
    m_colWidth[size_t(col)] = std::max(0, twips);
    applyColumn(col);
}

int FlexGrid::ColAlignment(int col) const
{
    checkCell(0, col);
    return m_model->colAlignment(col);
}

void FlexGrid::setColAlignment(int col, int flexAlignment)
{
    checkCell(0, col);
    m_model->setColAlignment(col, flexAlignment);
}

int FlexGrid::RowHeight(int row) const
{
    checkCell(row, 0);
    // A negative height means none was set: a header row then answers the header's height, another
    // row the view's default.
    const int h = m_model->row(row).heightTwips;
    if (h >= 0)
        return h;
    if (row < m_model->headerRows())
        return pixelsToTwips(horizontalHeader()->height());
    return pixelsToTwips(verticalHeader()->defaultSectionSize());
}

void FlexGrid::setRowHeight(int row, int twips)
{
    checkCell(row, 0);
    m_model->setRowHeightTwips(row, std::max(0, twips));
    // Tells applyLayout that it has to visit the rows; without this flag it skips that loop.
    m_rowHeightsSet = true;
    applyRow(row);
}

void FlexGrid::setRow(int row)
{
    checkCell(row, std::min(m_col, std::max(0, Cols() - 1)));
    moveCurrent(row, m_col);
}

void FlexGrid::setCol(int col)
{
    checkCell(std::min(m_row, std::max(0, Rows() - 1)), col);
    moveCurrent(m_row, col);
}

void FlexGrid::setRowSel(int row)
{
    checkCell(row, 0);
    // Moves only the far end of the selection. The current row stays as the anchor, and the next
    // moveCurrent brings both ends together again.
    m_rowSel = row;
    applySelection();
}

void FlexGrid::setColSel(int col)
{
    checkCell(0, col);
    m_colSel = col;
    applySelection();
}

int FlexGrid::TopRow() const
{
    const int r = rowAt(0);
    // The view does not count header rows: with one header row, view row 3 is grid row 4. When no
    // row lies at the top edge, the first row after the fixed ones is answered.
    return r < 0 ? FixedRows() : r + m_model->headerRows();
}

void FlexGrid::setTopRow(int row)
{
    checkCell(row, 0);
    // The request is only stored here; applyLayout carries it out. During a frozen spell it waits
    // for setRedraw(true), and a later call replaces an earlier one.
    m_pendingTopRow = row;
    if (!m_model->frozen())
        applyLayout();
}

QColor FlexGrid::cellForeColor(int row, int col) const
{
    checkCell(row, col);
    const CellStyle *st = m_model->style(row, col);
    return st && st->fore.isValid() ? st->fore : palette().color(QPalette::Text);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor &c)
{
    checkCell(row, col);
    // The colour is written through the model's style record, so the change has to be announced
    // separately for the cell to be repainted.
    m_model->editStyle(row, col).fore = c;
    m_model->styleChanged(row, col);
}

QColor FlexGrid::cellBackColor(int row, int col) const
{
    checkCell(row, col);
    const CellStyle *st = m_model->style(row, col);
    if (st && st->back.isValid())
        return st->back;
    // Cells without a colour of their own look like a button in the fixed rows and columns and
    // like the list background elsewhere.
    const bool fixed = row < FixedRows() || col < FixedCols();
    return palette().color(fixed ? QPalette::Button : QPalette::Base);
}

void FlexGrid::setCellBackColor(int row, int col, const QColor &c)
{
    checkCell(row, col);
    m_model->editStyle(row, col).back = c;
    m_model->styleChanged(row, col);
}

bool FlexGrid::cellFontBold(int row, int col) const
{
    checkCell(row, col);
    const CellStyle *st = m_model->style(row, col);
    // Bold has three states: negative follows the grid's font, 0 is regular and 1 is bold.
    return st && st->bold >= 0 ? st->bold > 0 : font().bold();
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    checkCell(row, col);
    m_model->editStyle(row, col).bold = bold ? 1 : 0;
    m_model->styleChanged(row, col);
}

QPixmap FlexGrid::cellPicture(int row, int col) const
{
    checkCell(row, col);
    const CellStyle *st = m_model->style(row, col);
    return st ? st->picture : QPixmap();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap &p)
{
    checkCell(row, col);
    m_model->editStyle(row, col).picture = p;
    m_model->styleChanged(row, col);
}

void FlexGrid::setBackColorSel(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Highlight, c);
    setPalette(p);
}

void FlexGrid::setForeColorSel(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::HighlightedText, c);
    setPalette(p);
}

QRect FlexGrid::currentCellRect() const
{
    // With no valid current cell this throws, and so do CellLeft, CellTop, CellWidth and
    // CellHeight.
    checkCell(m_row, m_col);
    return gridCellRect(*this, *m_model, m_row, m_col);
}

int FlexGrid::CellLeft() const
{
    return pixelsToTwips(currentCellRect().left());
}

int FlexGrid::CellTop() const
{
    return pixelsToTwips(currentCellRect().top());
}

int FlexGrid::CellWidth() const
{
    return pixelsToTwips(currentCellRect().width());
}

int FlexGrid::CellHeight() const
{
    return pixelsToTwips(currentCellRect().height());
}

void FlexGrid::Clear()
{
    m_model->clearCells();
}

void FlexGrid::RemoveItem(int row)
{
    checkCell(row, 0);
    if (row < FixedRows())
        throw std::out_of_range("Cannot remove a fixed row");
    m_model->removeRow(row);
    if (m_row >= Rows())
        m_row = m_rowSel = std::max(0, Rows() - 1);
}

void FlexGrid::AddItem(const QString &tabbedText, int row)
{
    if (row > Rows())
        throw std::out_of_range("Subscript out of range");
    // A negative row appends, as does a row equal to Rows(); only a larger one is refused above.
    m_model->insertRow(row < 0 ? Rows() : row, tabbedText.split(QLatin1Char('\t')));
    // An empty grid hides its header, so the first row added has to bring it back.
    if (Rows() == 1)
        applyHeader();
}

void FlexGrid::setRedraw(bool on)
{
    // Calls do not nest: after two calls with false, a single true turns drawing on again.
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (!on) {
        m_model->setFrozen(true);
        setUpdatesEnabled(false);
        return;
    }
    setUpdatesEnabled(true);
    // Must come before applyLayout, which returns at once while the model is frozen.
    m_model->setFrozen(false);
    applyLayout();
}

void FlexGrid::setDataSource(const db::Recordset &rs)
{
    // Data starts after the fixed columns, and an empty result still leaves one blank row, unlike
    // fillRecordset.
    fill(rs, FixedCols(), true);
}

void FlexGrid::fillRecordset(const db::Recordset &rs, int firstCol)
{
    fill(rs, std::max(0, firstCol), false);
}

// Replaces all rows, the fixed ones included, so captions set earlier give way to field names.
// With one fixed row, one fixed column, three fields and an empty result, the grid has 4 columns,
// names in columns 1 to 3 of row 0 and, if keepEmptyRow is set, one blank row below.
void FlexGrid::fill(const db::Recordset &rs, int firstCol, bool keepEmptyRow)
{
    const int fields = rs.fieldCount();
    const int cols = firstCol + fields;
    const int fixedRows = FixedRows();
    const int n = rs.rowCount();

    std::vector<GridModel::Row> rows;
    rows.reserve(size_t(fixedRows + std::max(n, 1)));
    for (int r = 0; r < fixedRows; ++r)
        rows.push_back(GridModel::makeRow(cols));
    if (fixedRows > 0) {
        for (int k = 0; k < fields; ++k)
            rows[0].cells[size_t(firstCol + k)] = rs.fieldName(k);
    }
    // The rows share the result's values; texts are made as cells are shown or read.
    for (const QVariantList &values : rs.rows())
        rows.push_back(GridModel::boundRow(values));
    if (n == 0 && keepEmptyRow)
        rows.push_back(GridModel::makeRow(cols));

    m_model->assignRows(std::move(rows), cols, firstCol);
    m_colWidth.resize(size_t(Cols()), -1);
    // The current cell goes to the first one that is not fixed, limited to what exists: with one
    // fixed row and no data it is row 0.
    m_row = m_rowSel = std::min(FixedRows(), std::max(0, Rows() - 1));
    m_col = m_colSel = std::min(FixedCols(), std::max(0, Cols() - 1));
    if (m_model->frozen())
        return;
    applyLayout();
}

void FlexGrid::moveCurrent(int row, int col)
{
    const bool changed = row != m_row || col != m_col;
    // LeaveCell goes out while the old cell is still current, so a handler can store its text.
    // EnterCell and RowColChange follow once the new position is in place.
    if (changed)
        emit LeaveCell();
    m_row = m_rowSel = row;
    m_col = m_colSel = col;
    showCurrent();
    if (changed) {
        emit EnterCell();
        emit RowColChange();
    }
}

void FlexGrid::showCurrent()
{
    if (m_model->frozen())
        return;
    const QModelIndex idx = m_model->cellIndex(m_row, m_col);
    if (!idx.isValid() || idx == currentIndex())
        return;
    // Setting the current cell from code neither scrolls (TopRow does) nor raises the
    // cell events twice.
    const bool autoScrollWas = hasAutoScroll();
    // setCurrentIndex calls currentChanged before it returns, so the flag has to be up across the
    // call to keep moveCurrent from running again.
    m_syncing = true;
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    setAutoScroll(autoScrollWas);
    m_syncing = false;
}

void FlexGrid::applySelection()
{
    if (m_model->frozen())
        return;
    // The ends may lie in either order: current row 5 and far end 2 select rows 2 to 5. The top is
    // kept below the header rows, which are not part of the view's rows.
    const int top = std::max(std::min(m_row, m_rowSel), m_model->headerRows());
    const int bottom = std::max(m_row, m_rowSel);
    const QModelIndex tl = m_model->cellIndex(top, std::min(m_col, m_colSel));
    const QModelIndex br = m_model->cellIndex(bottom, std::max(m_col, m_colSel));
    if (tl.isValid() && br.isValid())
        selectionModel()->select(QItemSelection(tl, br), QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::applyHeader()
{
    const bool hasHeader = m_model->headerRows() > 0 && Rows() > 0;
    // Only row 0 decides the header's height: 0 hides it and a positive value fixes it. For an
    // unset height both limits are released, since setFixedHeight had set both.
    const int h = hasHeader ? m_model->row(0).heightTwips : -1;
    horizontalHeader()->setVisible(hasHeader && h != 0);
    if (h > 0) {
        horizontalHeader()->setFixedHeight(twipsToPixels(h));
    } else {
        horizontalHeader()->setMinimumHeight(0);
        horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void FlexGrid::applyColumn(int col)
{
    if (m_model->frozen() || col < 0 || col >= int(m_colWidth.size()) || col >= m_model->columnCount())
        return;
    const int w = m_colWidth[size_t(col)];
    // An unset width (-1) shows the column and leaves its size to the view.
    setColumnHidden(col, w == 0);
    // A width given is a minimum: the column widens so that its header and its texts (a full
    // date, an amount) show at the font of the day. 0 hides the column and stays 0.
    if (w > 0)
        setColumnWidth(col, std::max(twipsToPixels(w), textWidth(col)));
}

int FlexGrid::textWidth(int col) const
{
    // The header rows and the first rows of the list: enough to see its dates and amounts
    // without reading a list of 100,000 rows on every layout.
    constexpr int SampledRows = 200;
    constexpr int Margin = 2 * gridview::CaptionMargin + 4;
    const QFontMetrics header(horizontalHeader()->font());
    const QFontMetrics cells(font());
    const int headerRows = m_model->headerRows();
    int widest = 0;
    for (int r = 0; r < headerRows; ++r)
        widest = std::max(widest, header.horizontalAdvance(m_model->text(r, col)));
    // With one header row this samples grid rows 1 to 200; a longer text further down does not
    // widen the column.
    const int last = std::min(Rows(), headerRows + SampledRows);
    for (int r = headerRows; r < last; ++r)
        widest = std::max(widest, cells.horizontalAdvance(m_model->text(r, col)));
    // No text at all gives 0, so the width that was set wins.
    return widest > 0 ? widest + Margin : 0;
}

void FlexGrid::applyRow(int row)
{
    if (m_model->frozen())
        return;
    if (row < m_model->headerRows()) {
        applyHeader();
        return;
    }
    const int h = m_model->row(row).heightTwips;
    const int viewRow = row - m_model->headerRows();
    if (h < 0)
        return;
    // The base class's setRowHeight is named in full below because this class's own takes grid
    // rows and twips and would call applyRow again.
    setRowHidden(viewRow, h == 0);
    if (h > 0)
        QTableView::setRowHeight(viewRow, twipsToPixels(h));
}

// After a reset the view forgets hidden sections and sizes: give them back.
void FlexGrid::applyLayout()
{
    if (m_model->frozen())
        return;
    m_colWidth.resize(size_t(Cols()), -1);
    applyHeader();
    for (int c = 0; c < Cols(); ++c)
        applyColumn(c);
    if (m_rowHeightsSet) {
        for (int r = m_model->headerRows(); r < Rows(); ++r)
            applyRow(r);
    }
    // The current cell and the scroll come last, when columns and rows have their final sizes.
    showCurrent();
    if (m_pendingTopRow >= 0) {
        const int top = m_pendingTopRow;
        // Cleared before scrolling, so the request acts once and later layouts leave the user's
        // scroll position alone. A row that has no cell in the view scrolls to the start instead.
        m_pendingTopRow = -1;
        const QModelIndex idx = m_model->cellIndex(top, std::min(m_col, std::max(0, Cols() - 1)));
        if (idx.isValid())
            scrollTo(idx, QAbstractItemView::PositionAtTop);
        else
            verticalScrollBar()->setValue(0);
    }
}

void FlexGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    // The user's move arrives in view rows and is turned into a grid row. The view already stands
    // on that cell, so showCurrent has nothing left to do.
    moveCurrent(m_model->gridRow(current), current.column());
}

void FlexGrid::trackMouse(const QPoint &pos)
{
    const int r = rowAt(pos.y());
    const int c = columnAt(pos.x());
    // A miss stays -1; adding one header row to it would give 0 and pass for the header.
    m_mouseRow = r < 0 ? -1 : r + m_model->headerRows();
    m_mouseCol = c;
}

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    // A KeyDown handler can set the code to 0 to swallow the key, and a KeyPress handler can do
    // the same with the character. Either one ends the handling before the view sees the key.
    int code = vbKeyCode(event->key());
    if (code != 0) {
        emit KeyDown(code, vbShift(event->modifiers()));
        if (code == 0) {
            event->accept();
            return;
        }
    }
    int ascii = vbKeyAscii(event->key(), event->text());
    if (ascii != 0 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape) {
        event->ignore(); // the screen's Escape
        return;
    }
    if (flexgrid_impl::isNavigationKey(event->key())) {
        QTableView::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QTableView::keyPressEvent(event);
        return;
    }
    // Remaining keys, Enter and Ctrl+C among them, stop here: they reach neither the view's own
    // handling nor the parent.
    event->accept();
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Tracked before MouseDown goes out, so a handler already reads the pressed cell.
    trackMouse(pos);
    // Event positions count from the viewport; adding its offset makes them count from the grid's
    // corner, headers included.
    const QPoint inGrid = pos + viewport()->pos();
    emit MouseDown(gridview::vbButton(event->button()), vbShift(event->modifiers()), pixelsToTwips(inGrid.x()),
                   pixelsToTwips(inGrid.y()));
    // As the old grid: the right button leaves the current cell where it is (the screen
    // moves it to MouseRow itself when it wants to).
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // The view finishes the release before Click goes out. A double-click ends with a release too,
    // so the order is Click, DblClick, Click.
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    trackMouse(event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // Qt also sends this event when the window is deactivated or a popup opens, so LostFocus does
    // not prove that another control took over.
    emit LostFocus();
}

} // namespace ui
