/*
 * Provides the building blocks of a slashing form: its frames and bars, the filling of the item
 * grid, the totals, the lines to be written as work rows and the checks made before a tag. The
 * functions keep no state of their own; everything is read from the grid's cells by column, so a
 * grid must be filled through showItems or in the same layout before the others are used. Callers
 * pass the column widths, and may thereby add columns of their own after the loaded ones. Optional
 * callbacks let a form leave out rows or choose a line's owner.
 */
#include "slashing/itemsPanel.h"

#include "app/modTemp.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"
#include "platform/values/money.h"
#include "platform/values/number.h"
#include "slashing/markers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace slashing::items {

using values::Money;

ItemsFrame makeItemsFrame(QWidget *form, const QString &title, const QString &tagHint, bool legendCaption)
{
    auto *frame = ui::make<QGroupBox>(form, QStringLiteral("fraCompensable"), title);
    auto *grid = ui::make<ui::FlexGrid>(frame, QStringLiteral("grdCompensable"));
    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(grid, 1);
    auto *legend = new QHBoxLayout;
    auto *check = new QLabel(frame);
    // The legend uses the same two pictures that mark the lines, so a changed marker shows up in
    // both places.
    check->setPixmap(imgCheck());
    auto *cross = new QLabel(frame);
    cross->setPixmap(imgCross());
    if (legendCaption)
        legend->addWidget(new QLabel(QStringLiteral("Legend:"), frame));
    legend->addWidget(check);
    legend->addWidget(new QLabel(QStringLiteral("Compensable"), frame));
    legend->addSpacing(20);
    legend->addWidget(cross);
    legend->addWidget(new QLabel(QStringLiteral("Non Compensable"), frame));
    legend->addStretch();
    legend->addWidget(new QLabel(tagHint, frame));
    inFrame->addLayout(legend);
    return {frame, grid};
}

ActivateBar makeActivateBar(QWidget *form)
{
    auto *frame = ui::make<QGroupBox>(form, QStringLiteral("fraActivate"));
    auto *activate = ui::make<QPushButton>(frame, QStringLiteral("cmdActivate"), QStringLiteral("ACTIVATE"));
    auto *activateLine = new QHBoxLayout(frame);
    activateLine->addWidget(new QLabel(QStringLiteral("Click Activate to proceed"), frame), 1);
    activateLine->addWidget(activate);
    auto *search = ui::make<QComboBox>(form, QStringLiteral("cmbSearch"));
    // The order of the entries matters, because frmSlashingNew derives its search code from the
    // index.
    search->addItems(
        {QStringLiteral("PHARMACY"), QStringLiteral("OTHERS"), QStringLiteral("OR"), QStringLiteral("ALL")});
    // This layout has no parent yet; the caller must add it to the form's own layout, which then
    // takes it over. The same holds for the row from makeTotalsBar.
    auto *row = new QHBoxLayout;
    row->addWidget(frame, 1);
    row->addSpacing(20);
    row->addWidget(new QLabel(QStringLiteral("SEARCH"), form));
    row->addWidget(search);
    return {frame, activate, search, row};
}

TotalsBar makeTotalsBar(QWidget *form)
{
    auto *compensable = ui::make<QLabel>(form, QStringLiteral("lblTotal1"), QStringLiteral("0.00"));
    auto *slashed = ui::make<QLabel>(form, QStringLiteral("lblTOTAL"), QStringLiteral("0.00"));
    for (QLabel *l : {compensable, slashed}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(120);
    }
    auto *progress = ui::make<QProgressBar>(form, QStringLiteral("pb1"));
    auto *row = new QHBoxLayout;
    row->addWidget(progress, 1);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("TOTAL OF COMPENSABLE"), form));
    row->addWidget(compensable);
    row->addSpacing(16);
    row->addWidget(new QLabel(QStringLiteral("TOTAL OF NONCOMPENSABLE"), form));
    row->addWidget(slashed);
    return {compensable, slashed, progress, row};
}

QStatusBar *makeStatusBar(QWidget *form, QLabel *(&panels)[3], const QString &caption)
{
    auto *bar = ui::make<QStatusBar>(form, QStringLiteral("sbSlashing"));
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        panels[i] = new QLabel(bar);
        // Stretch 1 gives the caption panel the spare width, while the other two take only what
        // their text needs.
        bar->addWidget(panels[i], i == 0 ? 1 : 0);
    }
    panels[0]->setText(caption);
    return bar;
}

// Both ways of tagging act on the grid's current row. The form is the context object, so the
// connections end when it is destroyed.
void tagOnDoubleClickOrSpace(QWidget *form, ui::FlexGrid *grid, const std::function<void(int row)> &tag)
{
    QObject::connect(grid, &ui::FlexGrid::DblClick, form, [grid, tag] { ui::guard([&] { tag(grid->Row()); }); });
    QObject::connect(grid, &ui::FlexGrid::KeyPress, form, [grid, tag](int &key) {
        if (key == 32) {
            // The key is passed by reference; setting it to 0 before tagging tells the grid that
            // the space has been used up.
            key = 0;
            ui::guard([&] { tag(grid->Row()); });
        }
    });
}

// Takes the column count from the widths, so a width list that is too short cuts columns off. At
// least one row is kept below the heading, blank when nothing is loaded.
void initGrid(ui::FlexGrid *grid, std::span<const int> widths)
{
    const int cols = static_cast<int>(widths.size());
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setCols(cols);
    if (grid->Rows() < 2)
        grid->setRows(2);
    for (int c = 0; c < cols; ++c)
        grid->setColWidth(c, widths[c]);
    grid->setColAlignment(Description, ui::flexAlignLeftCenter);
}

// Replaces the grid's whole content, with redrawing off until the end. With emptyDisables an empty
// result leaves just the heading and a disabled grid; without it the blank row stays and the
// enabled state is not touched.
void showItems(ui::FlexGrid *grid, const db::Recordset &rows, std::span<const int> widths, bool emptyDisables)
{
    grid->setRedraw(false);
    grid->Clear();
    grid->setRows(1);
    grid->fillRecordset(rows, 1);
    grid->setTextMatrix(0, Marker, QString());
    initGrid(grid, widths);
    if (emptyDisables) {
        // Must follow initGrid, which has just raised an empty grid from one row to two.
        if (rows.rowCount() == 0)
            grid->setRows(1);
        grid->setEnabled(rows.rowCount() > 0);
    } else if (rows.rowCount() > 0) {
        grid->setEnabled(true);
    }
    grid->setRedraw(true);
}

// Splits the amounts by the Slashed cell: "1" goes to the slashed sum, anything else to the
// compensable one. Lines of 100.00 at "0" and 50.00 at "1" show 100.00 and 50.00. If counts is
// given, rows it rejects enter neither sum.
void showTotals(const ui::FlexGrid *grid, QLabel *compensable, QLabel *slashed,
                const std::function<bool(int row)> &counts)
{
    Money compensableSum, slashedSum;
    for (int row = 1; row < grid->Rows(); ++row) {
        if (counts && !counts(row))
            continue;
        const Money amount = Money::fromDouble(values::val(grid->TextMatrix(row, Amount)));
        (grid->TextMatrix(row, Slashed) == QLatin1String("1") ? slashedSum : compensableSum) += amount;
    }
    slashed->setText(values::formatMask(slashedSum, QStringLiteral("###,##0.00")));
    compensable->setText(values::formatMask(compensableSum, QStringLiteral("###,##0.00")));
}

void resetProgress(QProgressBar *progress, const ui::FlexGrid *grid)
{
    progress->setMinimum(0);
    // The maximum is the number of lines without the heading, but at least 1: a QProgressBar whose
    // minimum and maximum are both 0 shows an endless busy animation.
    progress->setMaximum(std::max(1, grid->Rows() - 1));
    progress->setValue(0);
}

// Flattens the grid into one argument list, 13 values for each line, so 3 lines give 39. The
// procedure tells the values apart by place alone, so their order and number must not change by
// themselves. Rows that skip accepts are left out, and the Slashed cell is not sent.
QVariantList workLines(const ui::FlexGrid *grid, const QString &idNum, const QString &caseType, const QString &medType,
                       const std::function<QString(int row)> &owner, const std::function<bool(int row)> &skip)
{
    const QString caseCode = caseType.trimmed();
    const QString medCode = medType.trimmed();
    QVariantList lines;
    lines.reserve((grid->Rows() - 1) * 13);
    for (int row = 1; row < grid->Rows(); ++row) {
        if (skip && skip(row))
            continue;
        const auto cell = [&](int c) { return grid->TextMatrix(row, c); };
        QString description = cell(Description);
        // Apostrophes are removed from the copy that is sent; the grid keeps its text.
        description.remove(QLatin1Char('\''));
        lines << cell(Code) << description << values::val(cell(Quantity)) << values::val(cell(Amount))
              << cell(RevenueID) << cell(Position) << idNum << owner(row) << cell(ItemClass) << cell(LocationID)
              << caseCode << medCode << cell(RefNum);
    }
    return lines;
}

// Decides whether a line may be tagged. Viewing mode and the positions "1" and "4" are refused
// with a message.
bool mayTag(const ui::FlexGrid *grid, int row, bool viewing)
{
    if (viewing) {
        ui::msgBox(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), ui::OKOnly,
                   QStringLiteral("Slashing Message"));
        return false;
    }
    // Refused without a message: the heading, a row outside the grid, and the blank row that
    // initGrid leaves in an empty grid.
    if (row < 1 || row >= grid->Rows() || grid->TextMatrix(row, Code).isEmpty())
        return false;
    const ui::BusyCursor busy;
    const QString position = grid->TextMatrix(row, Position);
    if (position == QLatin1String("1") || position == QLatin1String("4")) {
        ui::msgBox(QStringLiteral("This item is Viewing only!"));
        return false;
    }
    return true;
}

// Shows the owner's name in place of the code. Any answer other than Yes counts as no, and
// Form_Load then carries on in saving mode.
bool askToViewPosted(const QString &owner)
{
    return ui::msgBox(QStringLiteral("Items already been post by ") + modTemp::GetUserName(owner) +
                          QStringLiteral(". Do you want to view?"),
                      ui::YesNo | ui::Question, QStringLiteral("Notice")) == ui::Answer::Yes;
}

} // namespace slashing::items
