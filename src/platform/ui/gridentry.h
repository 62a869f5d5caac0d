#pragma once

#include "platform/ui/gridmodel.h"

#include <QTableView>

#include <vector>

class QLineEdit;
class QValidator;

namespace ui {

// The editable grid of the entry screens (charges, doctors, diagnoses, computation grids).
//
// !!! CELLS ARE ADDRESSED ROW FIRST: cellText(row, col). Most old screens wrote
// !!! CellText(col, row), column first; a few wrote (row, col). Swap the arguments at each
// !!! call site as the screen's own code reads, never pass them through unchanged.
//
// The old code named the members several ways; one name here each:
//
//   old names                                          here
//   CellText                                           cellText(row, col), setCellText(row, col, text)
//   Rows, Cols                                         Rows()/setRows(), Cols()/setCols()  (header row counted)
//   FixedRows, FixedCols                               FixedRows()/setFixedRows(), FixedCols()/setFixedCols()
//   FormatString, HeaderText                           setFormatString("<Code |>Amount")
//   ColWidth, ColumnWidth                              ColWidth()/setColWidth()  (twips; 0 hides)
//   ColLocked, ColumnLocked, LockColumn                colLocked()/setColLocked()
//   RowLocked, LockRow                                 rowLocked()/setRowLocked()
//   ColEntryKind, ColKind, ColType, ColInputKind,      colEntryKind()/setColEntryKind()
//     AmountColumn, ColumnType                           (0 text, 1 code with look-up, 2 amount, 3 count)
//   ColMaxLength, MaxLength                            colMaxLength()/setColMaxLength()
//   ColLookup, LookupColumn                            lookupColumn()/setLookupColumn()
//   TotalColumn, SumColumn, ColumnTotal, ColTotal      totalColumn(firstCol, totalRow, lastCol)
//   Row, Col                                           Row()/setRow(), Col()/setCol()
//   Text, EditText                                     editText()/setEditText()
//   Editable(False), the Boolean set after a credit memo  setEditable(false)
//   RefreshGrid, the argument-less repaint             refreshGrid()
//   CellTop, CellLeft, CellWidth, CellHeight           cellTop(), cellLeft(), cellWidth(), cellHeight() (twips)
//   Clear                                              clear()
//   DeleteRow                                          deleteRow(row)
//   ScrollBars                                         setScrollBars(0 none, 1 horizontal, 2 vertical, 3 both)
//   Enabled, SetFocus                                  isEnabled(), setFocus()
//   TotalsRow, EditMode, the unnamed start settings    none: the grid works the same; drop the call
//   events:
//   EditKeyPress, KeyPress, CellKeyPress               keyPress(int &key)  (at 13 the cell holds the value)
//   KeyDown                                            keyDown(int keyCode, int shift)
//   LookupRequest                                      lookupRequest(row, col)
//   CellClick                                          cellClick()
//   the current-cell-changed event                     currentCellChanged(row, col)
//   MouseDown                                          mouseDown(button, shift, x, y)  (button 2 right)
//   LostFocus                                          focusLost()
//   Validate(Cancel)                                   validate(bool &cancel)
//   TotalsRequested, the totals event                  totalsRequested()
//   AfterCellEdit, the after-edit event                afterCellEdit()
//   LeaveCell, CellLeave                               leaveCell()
//
// Typing: a character typed on an editable cell (not fixed, column and row unlocked, grid
// editable) starts editing it afresh; F2 or a double-click edits the text there. Amount
// columns take only a number ("-", digits, one "."), count columns only digits; the column's
// most characters is enforced. Enter stores the text in the cell, raises afterCellEdit and
// totalsRequested when it changed, then keyPress(13). Leaving the cell (arrows, Tab, a click,
// focus leaving) stores it the same way and raises leaveCell instead. Escape drops the typing.
// Delete empties an editable cell. Alt+Down or a double-click on a look-up cell (the look-up
// column or a code column) raises lookupRequest. Writes from code land in any cell.
class GridEntry : public QTableView
{
    Q_OBJECT
public:
    enum EntryKind { TextEntry = 0, CodeEntry = 1, AmountEntry = 2, CountEntry = 3 };

    explicit GridEntry(QWidget *parent = nullptr);
    ~GridEntry() override;

    // Shape (header row and label column counted). Defaults: 2 x 2, one fixed row and column.
    int Rows() const;
    void setRows(int rows); // fewer drops rows at the end, more appends empty unlocked rows
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int n);
    int FixedCols() const;
    void setFixedCols(int n);
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format); // "<" left, ">" right, "^" centre, "|" between
    int ColWidth(int col) const;                 // twips
    void setColWidth(int col, int twips);        // 0 hides the column
    void setScrollBars(int which);

    // Cells, row first. Outside the grid: "" read, write ignored.
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString &text);

    // Column and row settings of the typing.
    bool colLocked(int col) const;
    void setColLocked(int col, bool locked);
    bool rowLocked(int row) const;
    void setRowLocked(int row, bool locked);
    int colEntryKind(int col) const;
    void setColEntryKind(int col, int kind);
    int colMaxLength(int col) const; // 0: no limit
    void setColMaxLength(int col, int length);
    int lookupColumn() const { return m_lookupColumn; } // -1: none
    void setLookupColumn(int col) { m_lookupColumn = col; }
    bool editable() const { return m_editable; }
    void setEditable(bool on);

    // Each column from firstCol to lastCol gets the sum of its rows 1 .. totalRow - 1 in row
    // totalRow, written "###,##0.00". Cells are read whole ("1,234.56" is 1234.56); a blank
    // or unreadable cell counts 0.
    void totalColumn(int firstCol, int totalRow, int lastCol);

    // The current cell. Setting it from code ends any typing as leaving the cell does: the
    // text is stored and the same events follow.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    bool editing() const { return m_editing; }
    // The current cell's text as being typed (its stored text when no typing is going on);
    // setting it replaces the typed text, or the cell's text when not typing.
    QString editText() const;
    void setEditText(const QString &text);

    // The current cell's place in twips, relative to the grid (for boxes laid over a cell).
    int cellTop() const;
    int cellLeft() const;
    int cellWidth() const;
    int cellHeight() const;

    void refreshGrid();
    void clear();            // empties every cell, header included; shape and settings stay
    void deleteRow(int row); // a data row; the rows below move up and Rows drops by one

    QLineEdit *editor() const { return m_editor; } // the in-cell editor (tests, overlays)

signals:
    void keyPress(int &key); // set key to 0 to drop it; another character replaces it
    void keyDown(int keyCode, int shift);
    void lookupRequest(int row, int col);
    void cellClick();
    void currentCellChanged(int row, int col);
    void mouseDown(int button, int shift, int x, int y); // twips
    void focusLost();
    void validate(bool &cancel); // focus leaving: set cancel to keep it here
    void totalsRequested();
    void afterCellEdit();
    void leaveCell();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    enum class Commit { Enter, Leave };
    bool canEdit(int row, int col) const;
    bool isLookupCell(int row, int col) const;
    bool beginEdit(const QString &text);
    void commitEdit(Commit how);
    void cancelEdit();
    void hideEditor();
    bool editKey(QKeyEvent *event); // true when the key was used up
    void forwardToEditor(QKeyEvent *event);
    bool acceptsTyped(const QString &candidate) const;
    void typeCharacter(QChar c);
    void placeEditor();
    void focusLeft(Qt::FocusReason reason);
    void moveCurrent(int row, int col, bool fromView);
    void showCurrent();
    void applyLayout();
    void applyColumn(int col);
    void resizeSettings();
    QRect currentCellRect() const;

    GridModel *m_model = nullptr;
    QLineEdit *m_editor = nullptr;
    QValidator *m_amountValidator = nullptr;
    QValidator *m_countValidator = nullptr;
    QString m_formatString;
    std::vector<int> m_colWidth; // twips, -1 as the view's default
    std::vector<char> m_colLocked;
    std::vector<char> m_rowLocked;
    std::vector<int> m_colKind;
    std::vector<int> m_colMaxLength;
    int m_lookupColumn = -1;
    int m_row = 1;
    int m_col = 1;
    bool m_editable = true;
    bool m_editing = false;
    bool m_typedStart = false; // editing began with a typed key, no other key yet
    bool m_syncing = false;
    bool m_forwarding = false; // a key of the grid handed on to the editor
};

} // namespace ui
