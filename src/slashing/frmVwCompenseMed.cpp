/*
 * Lists the compensable medicines and moves to the first one that begins with the text in the
 * search box. Form_Load empties the box, fills the grid and has Grid_Initialization lay out and
 * number it. After that no further query is made: each change of the text, or the Search button,
 * runs cmdSearch_Click over the loaded rows. The event filter turns typed letters into capitals
 * before they reach the box, which matters because the comparison is case-sensitive.
 */
#include "slashing/frmVwCompenseMed.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/values/number.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmVwCompenseMed::frmVwCompenseMed(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmVwCompenseMed"));
    setWindowTitle(QStringLiteral("View Compensable Medicine"));
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    grdCompenseMed = ui::make<ui::FlexGrid>(this, QStringLiteral("grdCompenseMed"));
    cmdSearch->setAutoDefault(false);
    cmdExit->setAutoDefault(false);
    auto *root = new QVBoxLayout(this);
    auto *line = new QHBoxLayout;
    line->addWidget(new QLabel(QStringLiteral("Search:"), this));
    line->addWidget(txtSearch, 1);
    line->addWidget(cmdSearch);
    root->addLayout(line);
    root->addWidget(grdCompenseMed, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(7000));

    setEnterMovesFocus(false);
    txtSearch->installEventFilter(this);
    // Searching on every text change makes the selection follow the typing; the button repeats the
    // search for unchanged text.
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmVwCompenseMed::cmdSearch_Click));
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmVwCompenseMed::cmdSearch_Click));
    connect(cmdExit, &QPushButton::clicked, this, [this] { accept(); });
}

void frmVwCompenseMed::Form_Load()
{
    {
        // Clearing the box emits textChanged, which would start a search over the rows still in
        // the grid from before.
        const QSignalBlocker block(txtSearch);
        txtSearch->clear();
    }
    const db::Recordset rows = app::cn().Call(QStringLiteral("Medic_ViewCompensableMed"));
    grdCompenseMed->Clear();
    grdCompenseMed->setRows(1);
    if (rows.rowCount() > 0)
        grdCompenseMed->fillRecordset(rows, 1);
    grdCompenseMed->setEnabled(rows.rowCount() > 0);
    // Has to follow the fill, because the numbering loop needs the final row count.
    Grid_Initialization();
}

void frmVwCompenseMed::Grid_Initialization()
{
    grdCompenseMed->setFixedRows(1);
    grdCompenseMed->setFixedCols(1);
    grdCompenseMed->setCols(5);
    grdCompenseMed->setFormatString(QStringLiteral("<# |<Item ID |< Description |^ Med Type |< Generic Name"));
    const int widths[5] = {500, 800, 3000, 1000, 3000};
    for (int c = 0; c < 5; ++c)
        grdCompenseMed->setColWidth(c, widths[c]);
    // Column 0 gets a running number from 1, in place of anything the fill put there.
    for (int row = 1; row < grdCompenseMed->Rows(); ++row)
        grdCompenseMed->setTextMatrix(row, 0, QString::number(row));
}

// Compares the start of one column, row by row, and stops at the first match. Typing 12 looks in
// the item IDs and finds 1204 but not 312; text that is not numeric looks in the descriptions.
// Empty text matches row 1, and with no match the current row stays where it was.
void frmVwCompenseMed::cmdSearch_Click()
{
    const QString text = txtSearch->text();
    const int col = values::isNumeric(text) ? 1 : 2;
    grdCompenseMed->setRedraw(false);
    for (int row = 1; row < grdCompenseMed->Rows(); ++row) {
        if (grdCompenseMed->TextMatrix(row, col).left(text.size()) == text &&
            grdCompenseMed->TextMatrix(row, col).size() >= text.size()) {
            grdCompenseMed->setRow(row);
            grdCompenseMed->setTopRow(row);
            break;
        }
    }
    grdCompenseMed->setRedraw(true);
}

bool frmVwCompenseMed::eventFilter(QObject *watched, QEvent *event)
{
    // Typed letters go in as upper case.
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString upper = key->text().toUpper();
        // Keys without text, control characters and characters with no different upper case take
        // the normal path: "a" is replaced, "5" is not.
        if (!key->text().isEmpty() && upper != key->text() && key->text().at(0).isPrint()) {
            txtSearch->insert(upper);
            // Returning true swallows the original key press; otherwise the lower-case letter
            // would be entered as well.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
