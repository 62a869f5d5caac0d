/*
 * Fills a grid with the codes and descriptions that match a search text and keeps the row the user
 * picks for the opener to read. Loading the form empties the kept code and description and lists
 * the rows for an empty search; each later change of the text runs the query again and rebuilds
 * the grid. A pick is read back from the grid's own cells, so the columns set up in layoutGrid and
 * those read in cmdSelect_Click must stay in step.
 */
#include "reference/frmMedType.h"

#include "app/clsSessionUser.h"
#include "platform/ui/flexgrid.h"
#include "reference/referenceQueries.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMedType::frmMedType(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmMedType"));
    setWindowTitle(QStringLiteral("Solvanta Type"));
    auto *frame = new QGroupBox(this);
    Label1 = ui::make<QLabel>(frame, QStringLiteral("Label1"), QStringLiteral("Search"));
    txtSearch = ui::make<QLineEdit>(frame, QStringLiteral("txtSearch"));
    GridMedType = ui::make<ui::FlexGrid>(frame, QStringLiteral("GridMedType"));
    cmdSelect = ui::make<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    cmdSelect->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *inFrame = new QVBoxLayout(frame);
    auto *line = new QHBoxLayout;
    line->addWidget(Label1);
    line->addWidget(txtSearch, 1);
    inFrame->addLayout(line);
    inFrame->addWidget(GridMedType, 1);
    auto *root = new QVBoxLayout(this);
    root->addWidget(frame, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(6000));

    // Enter searches in the box and picks in the grid; Escape cancels through the form.
    setEnterMovesFocus(false);
    txtSearch->installEventFilter(this);
    GridMedType->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textChanged, this, ui::slot(this, &frmMedType::txtSearch_Change));
    // Enter runs the same handler as typing, so it repeats the query even when the text has not
    // changed.
    connect(txtSearch, &QLineEdit::returnPressed, this, ui::slot(this, &frmMedType::txtSearch_Change));
    connect(GridMedType, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmMedType::cmdSelect_Click));
    connect(cmdSelect, &QPushButton::clicked, this, ui::slot(this, &frmMedType::cmdSelect_Click));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

std::optional<db::Recordset> frmMedType::LoadSolvantaType(const QString &search)
{
    db::Recordset r = referenceQueries::solvantaTypes(app::cn(), search);
    if (r.rowCount() == 0)
        return std::nullopt;
    return r;
}

void frmMedType::layoutGrid()
{
    const QFontMetrics fm(GridMedType->font());
    // Column widths are in twips, so the pixel width of a "W" is converted first. With a "W" of
    // 150 twips the code column gets 17 * 150 = 2550 twips.
    const int charTwips = ui::pixelsToTwips(fm.horizontalAdvance(QLatin1Char('W')));
    GridMedType->setFixedRows(1);
    GridMedType->setFixedCols(1);
    GridMedType->setCols(3);
    GridMedType->setTextMatrix(0, 1, QStringLiteral("CODE"));
    GridMedType->setTextMatrix(0, 2, QStringLiteral("DESCRIPTION"));
    GridMedType->setColWidth(0, 200);
    GridMedType->setColWidth(1, 17 * charTwips);
    GridMedType->setColWidth(2, 60 * charTwips);
    GridMedType->setColAlignment(1, ui::flexAlignLeftCenter);
    GridMedType->setColAlignment(2, ui::flexAlignLeftCenter);
}

// Starts from a heading and one blank row, which is what remains when the search finds nothing.
// The layout is applied again after the fill, so its headings, widths and alignments are the ones
// that stand.
void frmMedType::fillGrid(const QString &search)
{
    GridMedType->setRedraw(false);
    GridMedType->Clear();
    GridMedType->setRows(2);
    layoutGrid();
    if (const std::optional<db::Recordset> rows = LoadSolvantaType(search)) {
        GridMedType->fillRecordset(*rows, 1);
        layoutGrid();
    }
    GridMedType->setRedraw(true);
}

void frmMedType::Form_Load()
{
    m_code.clear();
    m_description.clear();
    {
        // Clearing a box that still holds text would emit textChanged and run the query here, and
        // then a second time in the fillGrid call below.
        const QSignalBlocker block(txtSearch);
        txtSearch->clear();
    }
    fillGrid(QString());
}

void frmMedType::showEvent(QShowEvent *event)
{
    ui::Form::showEvent(event);
    txtSearch->setFocus();
}

void frmMedType::txtSearch_Change()
{
    fillGrid(txtSearch->text());
}

// Closes with accept even when no data row is current. The code then keeps its earlier value,
// empty since Form_Load unless the opener set one, so the opener has to look at the code and not
// just at the dialog result.
void frmMedType::cmdSelect_Click()
{
    const int row = GridMedType->Row();
    if (row >= 1 && row < GridMedType->Rows()) {
        m_code = GridMedType->TextMatrix(row, 1).trimmed();
        m_description = GridMedType->TextMatrix(row, 2).trimmed();
    }
    accept();
}

bool frmMedType::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Down leaves the search box for the first data row; row 0 holds the headings.
        if (watched == txtSearch && key == Qt::Key_Down) {
            GridMedType->setFocus();
            GridMedType->setRow(1);
            return true;
        }
        // Up returns to the search box from the first data row alone; on lower rows the key goes
        // on to the grid.
        if (watched == GridMedType && key == Qt::Key_Up && GridMedType->Row() == 1) {
            txtSearch->setFocus();
            return true;
        }
        if (watched == GridMedType && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            ui::guard([this] { cmdSelect_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
