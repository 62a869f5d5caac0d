#pragma once

#include "platform/ui/gridmodel.h"

#include <QColor>
#include <QPixmap>
#include <QTableView>

#include <vector>

namespace db {
class Recordset;
}

namespace ui {

// The list grid of the screens (the old "hierarchical flex grid"). It answers the old
// calls under their old names, so a list algorithm reads as it was written:
//
//     flexList->setRedraw(false);
//     flexList->setFormatString("<# |<Adm. # |<Patient Name |>Claims");
//     flexList->setColWidth(1, 0);                         // twips; 0 hides, values stay
//     for (int i = 1; i < flexList->Rows(); ++i) {
//         flexList->setRow(i); flexList->setCol(2);
//         flexList->setCellBackColor(ui::vbColor(10344695)); // BGR long, as given
//     }
//     flexList->setRedraw(true);
//
// Cells are text, addressed row first, in grid rows: row 0 is the header row when
// FixedRows >= 1 and is drawn as the column header; data rows start at FixedRows.
// Out-of-range cells and rows throw std::out_of_range ("Subscript out of range"), as the
// old grid raised its run-time error; a screen's handler guard shows it.
// The cells live in one GridModel (a vector per row): 100,000 rows fill with one reset.
//
// QTableView::setRowHeight (pixels) is hidden by setRowHeight (twips) here, on purpose:
// the grid speaks twips only.
class FlexGrid : public QTableView
{
    Q_OBJECT
public:
    explicit FlexGrid(QWidget *parent = nullptr);

    // Shape (header row and fixed columns counted). Defaults as the old grid: 2 x 2, 1 fixed each.
    int Rows() const;
    void setRows(int rows); // fewer drops rows at the end, more appends empty ones
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const;
    void setFixedRows(int n);
    int FixedCols() const;
    void setFixedCols(int n);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // The current cell's text.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }

    // "|"-separated captions, each optionally "<" left, ">" right, "^" centre. Sets Cols, the
    // header texts and each column's width from its caption (blanks widen it); "|<Name"
    // starts with an empty caption.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format);

    int ColWidth(int col) const;          // twips
    void setColWidth(int col, int twips); // 0 hides the column; its values stay
    int ColAlignment(int col) const;      // FlexAlignment
    void setColAlignment(int col, int flexAlignment);
    int RowHeight(int row) const;          // twips
    void setRowHeight(int row, int twips); // 0 hides the row (row 0: the header)

    // The current cell. Setting it (or the user moving) raises LeaveCell, EnterCell and
    // RowColChange when it changes, and resets RowSel/ColSel to it.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    // The far corner of the selection from the current cell (whole-row selection: ColSel = Cols - 1).
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    int TopRow() const; // the first data row shown
    void setTopRow(int row);
    int MouseRow() const { return m_mouseRow; } // the cell under the pointer at its last move or press
    int MouseCol() const { return m_mouseCol; }

    // The look of the current cell (set Row and Col first, as the old code does).
    QColor CellForeColor() const { return cellForeColor(m_row, m_col); }
    void setCellForeColor(const QColor &c) { setCellForeColor(m_row, m_col, c); }
    QColor CellBackColor() const { return cellBackColor(m_row, m_col); }
    void setCellBackColor(const QColor &c) { setCellBackColor(m_row, m_col, c); }
    bool CellFontBold() const { return cellFontBold(m_row, m_col); }
    void setCellFontBold(bool bold) { setCellFontBold(m_row, m_col, bold); }
    QPixmap CellPicture() const { return cellPicture(m_row, m_col); }
    void setCellPicture(const QPixmap &p) { setCellPicture(m_row, m_col, p); }
    // A colour long is BGR: write vbColor(long). A bare number would be read as RGB, so it is refused.
    void setCellForeColor(long) = delete;
    void setCellBackColor(long) = delete;
    void setCellForeColor(Qt::GlobalColor c) { setCellForeColor(QColor(c)); }
    void setCellBackColor(Qt::GlobalColor c) { setCellBackColor(QColor(c)); }

    // The look of any cell. An invalid colour returns the cell to the grid's own.
    QColor cellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &c);
    void setCellForeColor(int row, int col, long) = delete;
    void setCellBackColor(int row, int col, long) = delete;
    void setCellForeColor(int row, int col, Qt::GlobalColor c) { setCellForeColor(row, col, QColor(c)); }
    void setCellBackColor(int row, int col, Qt::GlobalColor c) { setCellBackColor(row, col, QColor(c)); }
    QColor cellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &c);
    bool cellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    QPixmap cellPicture(int row, int col) const;
    void setCellPicture(int row, int col, const QPixmap &p);

    // The colours of selected cells.
    void setBackColorSel(const QColor &c);
    void setForeColorSel(const QColor &c);
    void setBackColorSel(long) = delete;
    void setForeColorSel(long) = delete;

    // The current cell's place in twips, relative to the grid (for boxes laid over a cell).
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;

    void Clear();                                          // every cell's text and look, header included
    void RemoveItem(int row);                              // rows below move up
    void AddItem(const QString &tabbedText, int row = -1); // "a\tb\tc"; at the end unless row is given
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on); // off: changes are gathered and shown at once when turned on

    // Binding a result as the old grid's DataSource: the header row takes the column names,
    // field k lands in column FixedCols + k, data from row FixedRows; Nulls are "". An empty
    // result leaves one empty data row, as the old bound grid did.
    void setDataSource(const db::Recordset &rs);
    // Filling from a result with field k in column firstCol + k (firstCol 0: the first field
    // in the fixed column). Rows = FixedRows + the result's rows; the header row takes the names.
    void fillRecordset(const db::Recordset &rs, int firstCol = 0);

    GridModel *gridModel() const { return m_model; }

signals:
    void Click();
    void DblClick();
    void KeyDown(int &keyCode, int shift); // set keyCode to 0 to drop the key
    void KeyPress(int &keyAscii);          // set keyAscii to 0 to drop the key
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void GotFocus();
    void LostFocus();
    void MouseDown(int button, int shift, int x, int y); // button 1 left, 2 right, 4 middle; x, y twips

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    void checkCell(int row, int col) const;
    void moveCurrent(int row, int col);
    void showCurrent();
    void applyLayout();
    void applyColumn(int col);
    int textWidth(int col) const; // pixels for the widest header or sampled text of a column
    void applyRow(int row);
    void applyHeader();
    void applySelection();
    void fill(const db::Recordset &rs, int firstCol, bool keepEmptyRow);
    void trackMouse(const QPoint &viewportPos);
    QRect currentCellRect() const;

    GridModel *m_model = nullptr;
    std::vector<int> m_colWidth; // twips, -1 as the view's default
    QString m_formatString;
    int m_row = 1;
    int m_col = 1;
    int m_rowSel = 1;
    int m_colSel = 1;
    int m_mouseRow = 0;
    int m_mouseCol = 0;
    bool m_redraw = true;
    bool m_syncing = false;
    int m_pendingTopRow = -1;     // TopRow given while Redraw was off
    bool m_rowHeightsSet = false; // some row was given a height of its own
};

} // namespace ui
