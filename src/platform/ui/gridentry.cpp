/*
 * Lets the user type into the cells of a table through one line edit laid over the current cell.
 * The model holds the stored text, the editor holds the text being typed, and m_row and m_col name
 * the cell both belong to. Typing a character, F2 or a double-click opens the editor through
 * beginEdit(); commitEdit() stores its text and raises the change signals, while cancelEdit()
 * drops it. Keys sent to the editor or to the grid meet in editKey(), so both routes follow the
 * same rules. Code that moves the current cell must commit first, because the commit writes to
 * wherever m_row and m_col point.
 */
#include "platform/ui/gridentry.h"

#include "platform/ui/form.h"
#include "platform/ui/gridview.h"
#include "platform/values/format.h"
#include "platform/values/money.h"
#include "platform/values/number.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include <cstdlib>

namespace ui {

namespace gridentry_impl {

// A whole cell read as an amount in centavos ("1,234.56" is 123456); blank or unreadable
// text counts 0.
qint64 readCentavos(const QString &text)
{
    bool ok = false;
    values::parseAmount(text, &ok);
    if (!ok)
        return 0;
    // parseAmount() above just decides whether the text is readable. The value comes from this
    // comma-free copy in whole centavos, so sums are made of integers and gather no rounding
    // error.
    QString plain = text.trimmed();
    plain.remove(QLatin1Char(','));
    return values::Money::fromVariant(plain).centavos;
}

// "###,##0.00": 1234.5 -> "1,234.50", 0 -> "0.00", negative with a leading "-".
QString formatAmount(qint64 centavos)
{
    return values::formatMask(values::Money{centavos}, QStringLiteral("###,##0.00"));
}

// What an amount or a count column takes while it is typed (a number, no grouping).
const QRegularExpression &amountTyping()
{
    // Matches unfinished numbers too, since it is tested after each key: "", "-", "-1" and "-1."
    // all pass on the way to "-1.5". A comma does not match, which is why stored amounts lose
    // their commas before they are edited.
    static const QRegularExpression re(QStringLiteral(R"(^-?\d*\.?\d*$)"));
    return re;
}

const QRegularExpression &countTyping()
{
    static const QRegularExpression re(QStringLiteral(R"(^\d*$)"));
    return re;
}

} // namespace gridentry_impl

GridEntry::GridEntry(QWidget *parent) : QTableView(parent)
{
    // The model must exist before resizeSettings(), which asks it for the number of rows and
    // columns.
    m_model = gridview::setUp(this);
    resizeSettings();

    // A child of the viewport, so the rectangle visualRect() gives can be used as its geometry
    // unchanged.
    m_editor = new QLineEdit(viewport());
    m_editor->setObjectName(QStringLiteral("editor"));
    m_editor->setFrame(false);
    m_editor->hide();
    // Pasted text is held to the column's kind as typed text is.
    m_amountValidator = new QRegularExpressionValidator(gridentry_impl::amountTyping(), m_editor);
    m_countValidator = new QRegularExpressionValidator(gridentry_impl::countTyping(), m_editor);
    // Installed last, so it sees the keys before a form's Enter-moves-focus filter.
    m_editor->installEventFilter(this);
    // A screen may select a box's whole text soon after it gets the focus. The in-cell editor
    // got it for the key just typed, which the next key must follow, not replace.
    connect(m_editor, &QLineEdit::selectionChanged, this, [this] {
        if (!m_typedStart || !m_editing || m_editor->selectedText() != m_editor->text())
            return;
        // Cleared before deselect(), which raises selectionChanged again. Example: "5" is typed,
        // the screen selects all, the selection is undone and the caret goes to the end, so a
        // following "0" gives "50" and not "0".
        m_typedStart = false;
        m_editor->deselect();
        m_editor->setCursorPosition(int(m_editor->text().size()));
    });

    connect(m_model, &QAbstractItemModel::modelReset, this, &GridEntry::applyLayout);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex &, int first, int last) {
        // The settings must grow first, because applyColumn() skips a column that has no entry in
        // m_colWidth.
        resizeSettings();
        for (int c = first; c <= last; ++c)
            applyColumn(c);
    });
    // Scrolling or resizing a column moves the cell under the open editor, so the editor is placed
    // again each time.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridEntry::placeEditor);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridEntry::placeEditor);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &GridEntry::placeEditor);
    applyLayout();
}

// The editor outlives this part of the grid while the widgets go down: it must not call back.
GridEntry::~GridEntry()
{
    m_editor->removeEventFilter(this);
}

int GridEntry::Rows() const
{
    return m_model->rows();
}

int GridEntry::Cols() const
{
    return m_model->cols();
}

int GridEntry::FixedRows() const
{
    return m_model->fixedRows();
}

int GridEntry::FixedCols() const
{
    return m_model->fixedCols();
}

void GridEntry::resizeSettings()
{
    const auto cols = size_t(Cols());
    // Existing entries keep their values. New columns start with -1 (the view's own width),
    // unlocked, as plain text and with 0 for no length limit; new rows start unlocked.
    m_colWidth.resize(cols, -1);
    m_colLocked.resize(cols, 0);
    m_colKind.resize(cols, TextEntry);
    m_colMaxLength.resize(cols, 0);
    m_rowLocked.resize(size_t(Rows()), 0);
}

void GridEntry::setRows(int rows)
{
    // The row being typed in is about to go, so its text is dropped and not stored. This comes
    // before the model shrinks, while m_row still names a real cell.
    if (m_editing && m_row >= rows)
        cancelEdit();
    m_model->setRows(rows);
    resizeSettings();
    // Keeps m_row on a real row: if it is still 9 after setRows(5), it becomes 4. With no rows
    // left it is 0. This adjustment itself raises no currentCellChanged.
    if (m_row >= Rows())
        m_row = std::max(0, Rows() - 1);
    horizontalHeader()->setVisible(m_model->headerRows() > 0);
}

void GridEntry::setCols(int cols)
{
    if (m_editing && m_col >= cols)
        cancelEdit();
    m_model->setCols(cols);
    resizeSettings();
    if (m_col >= Cols())
        m_col = std::max(0, Cols() - 1);
}

void GridEntry::setFixedRows(int n)
{
    m_model->setFixedRows(n);
    horizontalHeader()->setVisible(m_model->headerRows() > 0);
}

void GridEntry::setFixedCols(int n)
{
    m_model->setFixedCols(n);
}

void GridEntry::setFormatString(const QString &format)
{
    if (gridview::applyFormatString(*this, *m_model, format))
        m_formatString = format;
}

int GridEntry::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    const int w = m_colWidth[size_t(col)];
    // A width that was set comes back as given, not as drawn: 100 twips are drawn as 7 pixels,
    // which would read back as 105. A hidden column answers 0.
    return w >= 0 ? w : pixelsToTwips(columnWidth(col));
}

void GridEntry::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    m_colWidth[size_t(col)] = std::max(0, twips);
    applyColumn(col);
}

void GridEntry::setScrollBars(int which)
{
    // Bit 1 allows the horizontal bar and bit 2 the vertical one, so 0 shows neither and 3 both,
    // each when needed.
    setHorizontalScrollBarPolicy((which & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((which & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QString GridEntry::cellText(int row, int col) const
{
    return m_model->text(row, col);
}

void GridEntry::setCellText(int row, int col, const QString &text)
{
    m_model->setText(row, col, text);
    // A write from code to the cell being typed in wins over the typing.
    if (m_editing && row == m_row && col == m_col)
        m_editor->setText(text);
}

bool GridEntry::colLocked(int col) const
{
    // A column out of range answers unlocked; canEdit() refuses such a cell by its own check
    // against the model.
    return col >= 0 && col < Cols() && m_colLocked[size_t(col)];
}

void GridEntry::setColLocked(int col, bool locked)
{
    if (col >= 0 && col < Cols())
        m_colLocked[size_t(col)] = locked;
}

bool GridEntry::rowLocked(int row) const
{
    return row >= 0 && row < Rows() && m_rowLocked[size_t(row)];
}

void GridEntry::setRowLocked(int row, bool locked)
{
    if (row >= 0 && row < Rows())
        m_rowLocked[size_t(row)] = locked;
}

int GridEntry::colEntryKind(int col) const
{
    return col >= 0 && col < Cols() ? m_colKind[size_t(col)] : int(TextEntry);
}

void GridEntry::setColEntryKind(int col, int kind)
{
    if (col >= 0 && col < Cols())
        m_colKind[size_t(col)] = kind;
}

int GridEntry::colMaxLength(int col) const
{
    return col >= 0 && col < Cols() ? m_colMaxLength[size_t(col)] : 0;
}

void GridEntry::setColMaxLength(int col, int length)
{
    if (col >= 0 && col < Cols())
        m_colMaxLength[size_t(col)] = std::max(0, length);
}

void GridEntry::setEditable(bool on)
{
    // Typing in progress is stored, not lost, and its signals go out while the grid still counts
    // as editable.
    if (!on && m_editing)
        commitEdit(Commit::Leave);
    m_editable = on;
}

void GridEntry::totalColumn(int firstCol, int totalRow, int lastCol)
{
    if (totalRow < 0 || totalRow >= Rows())
        return;
    if (firstCol > lastCol)
        std::swap(firstCol, lastCol);
    for (int c = std::max(0, firstCol); c <= lastCol && c < Cols(); ++c) {
        qint64 sum = 0;
        // Adds rows 1 to totalRow - 1, whatever FixedRows is. Cells "1,200.50", "" and "300" give
        // 120050 + 0 + 30000 = 150050, written as "1,500.50".
        for (int r = 1; r < totalRow; ++r)
            sum += gridentry_impl::readCentavos(m_model->text(r, c));
        // setCellText() raises neither afterCellEdit nor totalsRequested, so a totalsRequested
        // handler can call this without setting itself off again.
        setCellText(totalRow, c, gridentry_impl::formatAmount(sum));
    }
}

void GridEntry::setRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Must come before the move: commitEdit() writes to m_row and m_col, so after the move the
    // typing would land in the new cell. Setting the row already current also ends the typing.
    if (m_editing)
        commitEdit(Commit::Leave);
    moveCurrent(row, m_col, false);
}

void GridEntry::setCol(int col)
{
    if (col < 0 || col >= Cols())
        return;
    if (m_editing)
        commitEdit(Commit::Leave);
    moveCurrent(m_row, col, false);
}

QString GridEntry::editText() const
{
    // Until the commit the model still holds the old text, so the typed text has to be read from
    // the editor.
    return m_editing ? m_editor->text() : cellText(m_row, m_col);
}

void GridEntry::setEditText(const QString &text)
{
    if (m_editing)
        m_editor->setText(text);
    else
        setCellText(m_row, m_col, text);
}

QRect GridEntry::currentCellRect() const
{
    // With no current cell the empty rectangle makes cellTop(), cellLeft(), cellWidth() and
    // cellHeight() all answer 0.
    if (!m_model->contains(m_row, m_col))
        return {};
    return gridCellRect(*this, *m_model, m_row, m_col);
}

int GridEntry::cellTop() const
{
    return pixelsToTwips(currentCellRect().top());
}

int GridEntry::cellLeft() const
{
    return pixelsToTwips(currentCellRect().left());
}

int GridEntry::cellWidth() const
{
    return pixelsToTwips(currentCellRect().width());
}

int GridEntry::cellHeight() const
{
    return pixelsToTwips(currentCellRect().height());
}

void GridEntry::refreshGrid()
{
    placeEditor();
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void GridEntry::clear()
{
    // Cancelled, not committed: a later commit would write the old typing back into the emptied
    // cell.
    if (m_editing)
        cancelEdit();
    m_model->clearCells();
}

void GridEntry::deleteRow(int row)
{
    if (row < FixedRows() || row >= Rows())
        return;
    // Ends typing in any row, not just the deleted one, since the rows below take new numbers and
    // m_row could then name another row.
    if (m_editing)
        cancelEdit();
    m_model->removeRow(row);
    // Locks follow their rows: with row 3 locked, deleting row 2 makes row 2 the locked one.
    // Shrinking the list from the end would leave the lock on the wrong row.
    m_rowLocked.erase(m_rowLocked.begin() + row);
    resizeSettings();
    if (m_row >= Rows())
        m_row = std::max(0, Rows() - 1);
    showCurrent();
}

bool GridEntry::canEdit(int row, int col) const
{
    return m_editable && isEnabled() && m_model->contains(row, col) && row >= FixedRows() && col >= FixedCols() &&
           !colLocked(col) && !rowLocked(row);
}

bool GridEntry::isLookupCell(int row, int col) const
{
    // Differs from canEdit() in leaving out the column lock: a locked lookup column cannot be
    // typed in but can still raise lookupRequest.
    return m_editable && isEnabled() && m_model->contains(row, col) && row >= FixedRows() && col >= FixedCols() &&
           !rowLocked(row) && (col == m_lookupColumn || colEntryKind(col) == CodeEntry);
}

bool GridEntry::beginEdit(const QString &text)
{
    if (!canEdit(m_row, m_col))
        return false;
    const int most = colMaxLength(m_col);
    // Set before the text, because QLineEdit cuts the text it is given to this length. 32767 is
    // the line edit's own default and stands for no limit.
    m_editor->setMaxLength(most > 0 ? most : 32767);
    const int kind = colEntryKind(m_col);
    m_editor->setValidator(kind == AmountEntry ? m_amountValidator : kind == CountEntry ? m_countValidator : nullptr);
    m_editor->setAlignment(toQtAlignment(m_model->colAlignment(m_col), text) & Qt::AlignHorizontal_Mask);
    m_editor->setText(text);
    m_typedStart = false;
    // Must be set before placeEditor(), which does nothing while no cell is being edited. The
    // editor is placed before it is shown, so it does not appear at its previous cell.
    m_editing = true;
    placeEditor();
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void GridEntry::commitEdit(Commit how)
{
    if (!m_editing)
        return;
    const QString text = m_editor->text();
    const QString before = m_model->text(m_row, m_col);
    // Cleared before the focus moves and the signals go out. A handler that calls setRow() or
    // setCol() then finds no edit open and does not commit a second time.
    m_editing = false;
    hideEditor();
    m_model->setText(m_row, m_col, text);
    // The model already holds the new text here, so handlers that add up totals read it. Unchanged
    // text raises neither signal, though leaveCell below still goes out for Commit::Leave.
    if (text != before) {
        emit afterCellEdit();
        emit totalsRequested();
    }
    if (how == Commit::Leave)
        emit leaveCell();
}

void GridEntry::cancelEdit()
{
    if (!m_editing)
        return;
    m_editing = false;
    hideEditor();
}

// The grid takes the focus back first: hiding a focused editor would pass the focus on to
// the next control.
void GridEntry::hideEditor()
{
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_editor->hide();
}

bool GridEntry::acceptsTyped(const QString &candidate) const
{
    const QRegularExpression &amount = gridentry_impl::amountTyping();
    const QRegularExpression &count = gridentry_impl::countTyping();
    const int most = colMaxLength(m_col);
    if (most > 0 && candidate.size() > most)
        return false;
    switch (colEntryKind(m_col)) {
    case AmountEntry:
        return amount.match(candidate).hasMatch();
    case CountEntry:
        return count.match(candidate).hasMatch();
    default:
        return true;
    }
}

void GridEntry::typeCharacter(QChar c)
{
    // Builds the text as it would stand after the key and tests the whole of it. In an amount
    // column, "12.5" with the "2" selected and "." typed would become "1..5", so the key is
    // dropped and the editor stays as it was.
    QString candidate = m_editor->text();
    if (m_editor->hasSelectedText())
        candidate.replace(m_editor->selectionStart(), m_editor->selectedText().size(), c);
    else
        candidate.insert(m_editor->cursorPosition(), c);
    if (acceptsTyped(candidate))
        m_editor->insert(QString(c));
}

// The keys of a cell being typed in, whether they reach the editor or the grid.
bool GridEntry::editKey(QKeyEvent *event)
{
    // Returns true when the key is dealt with and false when the editor should handle it itself.
    // Any key ends the protection of the first typed character against being selected.
    m_typedStart = false;
    const int key = event->key();
    if (const int code = vbKeyCode(key))
        emit keyDown(code, vbShift(event->modifiers()));
    if (!m_editing)
        return true; // a keyDown handler ended the typing
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Stored before keyPress goes out, so a handler for 13 reads the new cell text and may
        // move the current cell. This commit raises no leaveCell.
        commitEdit(Commit::Enter);
        int k = 13;
        emit keyPress(k);
        return true;
    }
    case Qt::Key_Escape:
        cancelEdit();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Committed while m_row still names the typed cell. The view then moves the current cell,
        // and currentChanged() finds no edit left to store.
        commitEdit(Commit::Leave);
        QTableView::keyPressEvent(event);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Committed before the move, which may change the focus or the current cell. Backtab and
        // Tab with Shift both go backwards.
        commitEdit(Commit::Leave);
        focusNextPrevChild(key == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return true;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false; // editing shortcuts (copy, paste, undo) of the editor
    int ascii = vbKeyAscii(key, event->text());
    if (ascii == 0)
        return false; // caret keys, Delete
    // A handler may replace the character or set it to 0 to drop the key, and it may end the
    // typing. Both are checked afterwards, before anything reaches the editor.
    emit keyPress(ascii);
    if (ascii == 0 || !m_editing)
        return true;
    // Backspace is left to the editor, which knows the caret and the selection. Other control
    // characters are swallowed below, as are codes too large for one QChar.
    if (ascii == 8)
        return false;
    if (ascii < 0x20 || ascii > 0xFFFF)
        return true;
    typeCharacter(QChar(char16_t(ascii)));
    return true;
}

bool GridEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::MouseButtonPress)
        m_typedStart = false; // the clerk's own selection
    // While a key is being forwarded the filter must let it through; otherwise editKey() would
    // take the same key again and forward it without end.
    if (watched == m_editor && !m_forwarding) {
        if (event->type() == QEvent::KeyPress && m_editing) {
            auto *ke = static_cast<QKeyEvent *>(event);
            if (!editKey(ke))
                forwardToEditor(ke);
            // True in both cases: the editor has already had the key through forwardToEditor() if
            // it was meant for it, and must not get it twice.
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            focusLeft(static_cast<QFocusEvent *>(event)->reason());
    }
    return QTableView::eventFilter(watched, event);
}

void GridEntry::keyPressEvent(QKeyEvent *event)
{
    if (m_forwarding) {
        event->ignore(); // a key the editor passed up: on to the screen
        return;
    }
    if (m_editing) {
        // Keys sent to the grid itself while a cell is typed in (tests, a screen's SendKeys).
        if (!editKey(event))
            forwardToEditor(event);
        return;
    }
    const int key = event->key();
    if (const int code = vbKeyCode(key))
        emit keyDown(code, vbShift(event->modifiers()));
    if (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
        if (isLookupCell(m_row, m_col))
            emit lookupRequest(m_row, m_col);
        event->accept();
        return;
    }
    switch (key) {
    case Qt::Key_F2:
        if (canEdit(m_row, m_col)) {
            QString text = cellText(m_row, m_col);
            // "1,234.50" opens as "1234.50", because amountTyping() refuses any text with a comma
            // and each further character would be dropped.
            if (colEntryKind(m_col) == AmountEntry)
                text.remove(QLatin1Char(','));
            beginEdit(text);
        }
        event->accept();
        return;
    case Qt::Key_Delete:
        if (canEdit(m_row, m_col) && !cellText(m_row, m_col).isEmpty()) {
            // Clearing a cell raises the same change signals as a commit, but no leaveCell, since
            // the current cell stays. An empty cell raises nothing.
            m_model->setText(m_row, m_col, QString());
            emit afterCellEdit();
            emit totalsRequested();
        }
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The view moves its own current index and reports it through currentChanged(), which
        // brings m_row and m_col into line.
        QTableView::keyPressEvent(event);
        return;
    default:
        break;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore();
        return;
    }
    int ascii = vbKeyAscii(key, event->text());
    if (ascii == 0) {
        event->ignore();
        return;
    }
    emit keyPress(ascii);
    // Passed on to the parent unless a keyPress handler set the code to 0, which uses the key up
    // here.
    if (key == Qt::Key_Escape && ascii != 0) {
        event->ignore(); // the screen's Escape
        return;
    }
    event->accept();
    // Also stops when a handler set the code to 0 or opened the editor itself, since starting
    // again would wipe what it put there.
    if (ascii < 0x20 || ascii > 0xFFFF || m_editing)
        return;
    // A typed character starts the cell afresh, as typing over a cell does in a sheet.
    if (beginEdit(QString()))
        typeCharacter(QChar(char16_t(ascii)));
    // Stays off when the first character was refused, for example a letter in an amount column:
    // the editor is then open but empty.
    m_typedStart = m_editing && !m_editor->text().isEmpty();
}

// The editor's own handling of a key (caret, Backspace, Delete, shortcuts). What it leaves
// passes up to the grid's parents, not back through the grid's typing.
void GridEntry::forwardToEditor(QKeyEvent *event)
{
    // sendEvent() passes through the event filters and climbs to the parents when the editor
    // ignores the key. The flag makes eventFilter() and keyPressEvent() let it pass at both
    // points.
    m_forwarding = true;
    QApplication::sendEvent(m_editor, event);
    m_forwarding = false;
}

void GridEntry::mousePressEvent(QMouseEvent *event)
{
    // The current cell moves to the cell pressed first, so a right-button menu acts on it.
    QTableView::mousePressEvent(event);
    // The event counts from the viewport, mouseDown from the grid with its headers. A press 10
    // pixels down in a viewport that starts at 20 is reported as 30 pixels, or 450 twips.
    const QPoint inGrid = event->position().toPoint() + viewport()->pos();
    emit mouseDown(gridview::vbButton(event->button()), vbShift(event->modifiers()), pixelsToTwips(inGrid.x()),
                   pixelsToTwips(inGrid.y()));
}

void GridEntry::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
        emit cellClick();
}

void GridEntry::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !indexAt(event->position().toPoint()).isValid())
        return;
    // Tested before editing, so a lookup cell that could also be typed in raises lookupRequest on
    // a double-click and does not open the editor.
    if (isLookupCell(m_row, m_col)) {
        emit lookupRequest(m_row, m_col);
        return;
    }
    if (!m_editing && canEdit(m_row, m_col)) {
        QString text = cellText(m_row, m_col);
        if (colEntryKind(m_col) == AmountEntry)
            text.remove(QLatin1Char(','));
        beginEdit(text);
    }
}

void GridEntry::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    focusLeft(event->reason());
}

// Focus going from the grid or its editor to another control: the typing is stored, the
// screen may keep the focus here (validate), then hears that it left.
void GridEntry::focusLeft(Qt::FocusReason reason)
{
    // Changing windows or opening a popup menu does not count as leaving, so the typing stays
    // open.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    QWidget *now = QApplication::focusWidget();
    // Focus passing between the grid and its editor is not a departure either. Having no focus
    // widget at all does count as one.
    if (now && (now == this || isAncestorOf(now)))
        return;
    // Stored before validate, so the handler checks the new text. The editor has already lost the
    // focus here, so hideEditor() does not pull it back.
    if (m_editing)
        commitEdit(Commit::Leave);
    bool cancel = false;
    emit validate(cancel);
    if (cancel) {
        // Queued because the focus change is still under way; the grid takes the focus back once
        // that is over. focusLost is not raised in this case.
        QMetaObject::invokeMethod(
            this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        return;
    }
    emit focusLost();
}

void GridEntry::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (m_syncing || !current.isValid())
        return;
    // The view has already moved on, but m_row and m_col still name the cell typed in, so the text
    // goes to the right place. moveCurrent() must come after.
    if (m_editing)
        commitEdit(Commit::Leave);
    moveCurrent(m_model->gridRow(current), current.column(), true);
}

void GridEntry::moveCurrent(int row, int col, bool fromView)
{
    const bool changed = row != m_row || col != m_col;
    m_row = row;
    m_col = col;
    // A move that came from the view is not sent back to it. For moves from code the view is
    // brought into line before currentCellChanged goes out.
    if (!fromView)
        showCurrent();
    if (changed)
        emit currentCellChanged(row, col);
}

void GridEntry::showCurrent()
{
    const QModelIndex idx = m_model->cellIndex(m_row, m_col);
    if (!idx.isValid() || idx == currentIndex())
        return;
    // setCurrentIndex() calls currentChanged() straight away. The flag makes it return early, so
    // one move is not handled twice.
    m_syncing = true;
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
}

void GridEntry::placeEditor()
{
    if (!m_editing)
        return;
    const QRect r = visualRect(m_model->cellIndex(m_row, m_col));
    m_editor->setGeometry(r);
}

void GridEntry::applyColumn(int col)
{
    if (col < 0 || col >= int(m_colWidth.size()) || col >= m_model->columnCount())
        return;
    const int w = m_colWidth[size_t(col)];
    // 0 hides the column, -1 shows it at the width the view has, and a positive value sets the
    // width: 1500 twips become 100 pixels.
    setColumnHidden(col, w == 0);
    if (w > 0)
        setColumnWidth(col, twipsToPixels(w));
}

void GridEntry::applyLayout()
{
    resizeSettings();
    horizontalHeader()->setVisible(m_model->headerRows() > 0);
    for (int c = 0; c < Cols(); ++c)
        applyColumn(c);
    // A model reset clears the view's current index, so it is set again from m_row and m_col.
    showCurrent();
}

} // namespace ui
