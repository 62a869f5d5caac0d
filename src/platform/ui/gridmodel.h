#pragma once

#include <QRect>

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTableView;

namespace ui {

// The old screens give colours as longs in BGR order (&HBBGGRR): 10344695 is RGB(247, 216, 157).
// System colours (&H80000000 + index) map onto the application palette.
QColor vbColor(long bgr);

// System colours of the old screens, for vbColor().
enum VbSystemColor : long {
    vbDesktop = 0x80000001L,
    vbButtonFace = 0x8000000FL,
    vbHighlight = 0x8000000DL,
    vbHighlightText = 0x8000000EL,
    vbWindowBackground = 0x80000005L,
    vbWindowText = 0x80000008L,
    vbButtonText = 0x80000012L,
    vbInfoBackground = 0x80000018L,
};

// Column alignments with their old numbers (ColAlignment).
enum FlexAlignment : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9, // texts left, numbers right
};
Qt::Alignment toQtAlignment(int flexAlignment, const QString &text);

// Key codes and shift states as the old screens' key events gave them (vbKeyReturn 13,
// vbKeyF1 112, vbKeyDown 40 ...; shift 1, ctrl 2, alt 4). 0 for a key without a code.
int vbKeyCode(int qtKey);
int vbShift(Qt::KeyboardModifiers modifiers);
// The character code of a typed key (13 Enter, 27 Escape, 8 Backspace), 0 when none.
int vbKeyAscii(int qtKey, const QString &text);

// One caption of a format string: "<" left, ">" right, "^" centre; no mark keeps the
// column's alignment (hasAlignment false). Blanks are kept: they widen the column.
struct GridCaption
{
    QString text;
    int alignment = flexAlignGeneral;
    bool hasAlignment = false;
};
// "<Name |>Amount|^Days" -> three captions; "|<Name" -> an empty first caption, then "Name".
std::vector<GridCaption> parseFormatString(const QString &format);

// How one cell looks when it differs from its column.
struct CellStyle
{
    QColor fore;
    QColor back;
    signed char bold = -1; // -1 as the grid's font
    QPixmap picture;
};

// The cell matrix behind FlexGrid and GridEntry: text cells addressed in the old grids'
// coordinates (row 0 the header row when FixedRows >= 1). The model shows rows from 1 on;
// row 0 is given to the view as its horizontal header. One vector per row, no object per
// cell, so a list of 100,000 rows fills with one reset.
class GridModel final : public QAbstractTableModel
{
public:
    // A row holds its texts, or, filled from a result, that result's values (shared with
    // the result, not copied) until one of its cells is written.
    struct Row
    {
        std::vector<QString> cells; // Cols texts, unless bound
        QVariantList bound;         // values from column boundFrom on
        bool isBound = false;
        std::unique_ptr<std::vector<CellStyle>> styles; // only for rows that were coloured
        int heightTwips = -1;                           // -1 default, 0 hidden
    };

    explicit GridModel(QObject *parent = nullptr);

    // Shape in grid rows and columns (the header row counted).
    int rows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    void setRows(int rows);
    void setCols(int cols);
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setFixedRows(int n);
    void setFixedCols(int n);
    bool contains(int row, int col) const { return row >= 0 && row < rows() && col >= 0 && col < m_cols; }

    QString text(int row, int col) const; // "" outside the grid
    void setText(int row, int col, const QString &text);
    const CellStyle *style(int row, int col) const; // nullptr when the cell has none
    CellStyle &editStyle(int row, int col);         // the cell must exist
    void styleChanged(int row, int col);
    const Row &row(int row) const { return m_rows.at(size_t(row)); }
    void setRowHeightTwips(int row, int twips) { m_rows.at(size_t(row)).heightTwips = twips; }

    int colAlignment(int col) const;
    void setColAlignment(int col, int flexAlignment);

    // Rows in and out. texts fill the new row from column 0; the rest stay empty.
    void insertRow(int at, const QStringList &texts);
    void removeRow(int row);
    void clearCells(); // every text, picture and colour; the shape stays
    // Replaces every row at once (one model reset). Bound rows show their values from
    // column boundFrom on.
    void assignRows(std::vector<Row> rows, int cols, int boundFrom = 0);
    static Row makeRow(int cols);
    static Row boundRow(const QVariantList &values);

    // While frozen, the view keeps the shape it last saw and no change is announced; thawing
    // announces everything at once (the old grids' Redraw = False during a fill).
    void setFrozen(bool frozen);
    bool frozen() const { return m_frozen; }

    // Grid coordinates <-> model indexes.
    int headerRows() const { return m_fixedRows > 0 ? 1 : 0; }
    QModelIndex cellIndex(int row, int col) const;
    int gridRow(const QModelIndex &index) const { return index.row() + headerRows(); }

    // The background of fixed cells (the old grids' grey label cells).
    void setFixedBackground(const QColor &c) { m_fixedBack = c; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QVariant cellData(int row, int col, int role) const;
    void announceCell(int row, int col);
    void reset(const std::function<void()> &change);
    void unbind(Row &r) const;

    std::vector<Row> m_rows;
    int m_cols = 0;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    std::vector<int> m_alignment; // per column, flexAlignment
    int m_boundFrom = 0;          // the column of a bound row's first value
    int m_boundLimit = 0;         // bound values at or past this column were cut off (Cols made smaller)
    QColor m_fixedBack;
    bool m_frozen = false;
    bool m_shapeChanged = false; // while frozen: rows or columns came or went
    int m_shownRows = 0;         // the shape the view knows, while frozen
    int m_shownCols = 0;
};

// Where a grid cell lies in the grid widget, in pixels: a header-row cell on the header,
// any other on the viewport. Both grids place overlay boxes by it.
QRect gridCellRect(const QTableView &view, const GridModel &model, int row, int col);

} // namespace ui
