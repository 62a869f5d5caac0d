/*
 * Keeps a grid of claims with a header in row 0, one claim per row and a blank entry row at the
 * end. A list is shown by clear, then showList if there are rows, then listShown; after that place
 * and removeRow keep the numbering and the entry row in order. The caption of the add button is
 * the shared state that tells adding from changing.
 */
#include "transmittal/heldGrid.h"

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace heldGrid {

namespace heldGrid_impl {

// The caption is the mode itself, so it must match the text set in listShown and rowChosen,
// ampersand included.
bool adding(const QPushButton *add)
{
    return add->text() == QLatin1String("&Add");
}

} // namespace heldGrid_impl
using namespace heldGrid_impl;

void connectBox(QLineEdit *box, QPushButton *add)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            // setText moves the cursor to the end; restoring it lets the user type in the middle
            // of the number.
            const int pos = box->cursorPosition();
            box->setText(upper);
            box->setCursorPosition(pos);
        }
    });
    // While changing, the button is left alone, as rowChosen has enabled it whatever the box
    // holds.
    QObject::connect(box, &QLineEdit::textChanged, add, [add](const QString &text) {
        if (adding(add))
            add->setEnabled(!text.isEmpty());
    });
}

bool enterAdds(QObject *watched, QEvent *event, QLineEdit *box, const std::function<void()> &add)
{
    if (watched != box || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    ui::guard(add);
    return true;
}

// Column widths are in tenths of the grid: at 6000 twips the unit is 600 and the columns get 600,
// 1200, 4200 and 4200. Columns from the fifth on are hidden.
int clear(ui::FlexGrid *grid, const QString &format, int cols)
{
    const int unit = qRound(ui::pixelsToTwips(grid->width()) / 10.0);
    grid->Clear();
    grid->setFormatString(format);
    grid->setCols(cols);
    grid->setRows(2);
    const int widths[] = {unit, 2 * unit, 7 * unit, 7 * unit};
    for (int c = 0; c < cols; ++c)
        grid->setColWidth(c, c < 4 ? widths[c] : 0);
    grid->setTextMatrix(1, 0, QStringLiteral("1"));
    return unit;
}

void showList(ui::FlexGrid *grid, const db::Recordset &rows)
{
    grid->setDataSource(rows);
    // Adds the entry row: three claims below the header make 4 rows, and the fifth, row 4, is
    // blank.
    grid->setRows(grid->Rows() + 1);
    grid->setCols(5);
    grid->setColWidth(4, 0);
}

void listShown(ui::FlexGrid *grid, QPushButton *add, QPushButton *del)
{
    numberRows(grid);
    grid->setRow(grid->Rows() - 1);
    grid->setRedraw(true);
    add->setText(QStringLiteral("&Add"));
    del->setEnabled(false);
}

void numberRows(ui::FlexGrid *grid)
{
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 0, QString::number(r));
}

// Row 0 is the header, so 0 can stand for "not found".
int rowOf(const ui::FlexGrid *grid, const QString &idNum)
{
    const QString wanted = idNum.trimmed();
    for (int r = 1; r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 1).trimmed() == wanted)
            return r;
    return 0;
}

bool hasEntries(const ui::FlexGrid *grid)
{
    for (int r = 1; r < grid->Rows(); ++r)
        if (!grid->TextMatrix(r, 1).isEmpty())
            return true;
    return false;
}

QStringList ids(const ui::FlexGrid *grid)
{
    QStringList held;
    for (int r = 1; r < grid->Rows(); ++r)
        if (const QString id = grid->TextMatrix(r, 1).trimmed(); !id.isEmpty())
            held << id;
    return held;
}

void rowChosen(ui::FlexGrid *grid, QLineEdit *box, QPushButton *add, QPushButton *del, bool deleteAllowed)
{
    const bool entryRow = grid->Row() == grid->Rows() - 1;
    add->setText(entryRow ? QStringLiteral("&Add") : QStringLiteral("&Change"));
    add->setEnabled(!entryRow || !box->text().isEmpty());
    del->setEnabled(!entryRow && deleteAllowed);
}

// With 5 rows, adding fills entry row 4, appends row 5 as the new entry row and moves to it.
// Changing overwrites the current row and adds none.
int place(ui::FlexGrid *grid, QPushButton *add, const QString &idNum, const QString &patientName)
{
    const bool change = !adding(add);
    const int row = change ? grid->Row() : grid->Rows() - 1;
    grid->setTextMatrix(row, 1, idNum);
    grid->setTextMatrix(row, 2, patientName);
    if (!change) {
        grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(row + 1, 0, QString::number(row + 1));
        grid->setRow(row + 1);
    }
    return row;
}

// The rows below move up, so the numbers are written again. The caller must not pass the entry
// row.
void removeRow(ui::FlexGrid *grid, int row)
{
    grid->RemoveItem(row);
    numberRows(grid);
}

bool closingConfirmed()
{
    return ui::msgBox(QStringLiteral("Are sure to close Transmittal Report windows?"), ui::YesNo | ui::Question,
                      QStringLiteral("MESSAGE")) == ui::Answer::Yes;
}

} // namespace heldGrid
