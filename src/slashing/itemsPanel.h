#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <span>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QWidget;
namespace db {
class Recordset;
}
namespace ui {
class FlexGrid;
}

// The items grid of the three slashing screens and the parts around it that they build alike: the
// frame with its legend, the ACTIVATE bar and search list, the totals under the grid, the status bar,
// the grid's loading and totals, the work lines written at ACTIVATE and the checks before a tag.
// Where the screens differ, the difference is a parameter.
namespace slashing::items {

// The grid's columns: 0 the marker, 1 to 12 the item's values in the loads' order.
enum Col {
    Marker = 0,
    Code,
    Description,
    Amount,
    RevenueID,
    Quantity,
    Position,
    Slashed,
    ItemClass,
    Unused9,
    LocationID,
    RefNum,
    Unused12,
    LoadedCols
};

// The frame "fraCompensable" holding the grid "grdCompensable" over the legend of the two markers
// (after a "Legend:" caption when `legendCaption`) and the screen's hint on how to tag.
struct ItemsFrame
{
    QGroupBox *frame;
    ui::FlexGrid *grid;
};
ItemsFrame makeItemsFrame(QWidget *form, const QString &title, const QString &tagHint, bool legendCaption);

// The "Click Activate to proceed" frame "fraActivate" with "cmdActivate", and the search list
// "cmbSearch" of the item groups, in one row.
struct ActivateBar
{
    QGroupBox *frame;
    QPushButton *activate;
    QComboBox *search;
    QHBoxLayout *row;
};
ActivateBar makeActivateBar(QWidget *form);

// The progress bar "pb1" and the two totals "lblTotal1" (compensable) and "lblTOTAL" (noncompensable)
// in the row under the grid.
struct TotalsBar
{
    QLabel *compensable;
    QLabel *slashed;
    QProgressBar *progress;
    QHBoxLayout *row;
};
TotalsBar makeTotalsBar(QWidget *form);

// The status bar "sbSlashing": the screen's caption, then the user's initials and the mode.
QStatusBar *makeStatusBar(QWidget *form, QLabel *(&panels)[3], const QString &caption);

// Tags the current row on a double-click or the space bar.
void tagOnDoubleClickOrSpace(QWidget *form, ui::FlexGrid *grid, const std::function<void(int row)> &tag);

// Shapes the grid: one header row, the columns at their widths (twips), the description left aligned
// and at least one item row.
void initGrid(ui::FlexGrid *grid, std::span<const int> widths);

// Fills the grid with loaded items behind the marker column. An empty load leaves one blank row and the
// grid as it was, or with `emptyDisables` no item row and the grid disabled.
void showItems(ui::FlexGrid *grid, const db::Recordset &rows, std::span<const int> widths, bool emptyDisables);

// Sums the amounts of the compensable and of the slashed rows into the two totals; `counts` passes
// over the rows it refuses.
void showTotals(const ui::FlexGrid *grid, QLabel *compensable, QLabel *slashed,
                const std::function<bool(int row)> &counts = {});

// The progress bar runs over the grid's item rows.
void resetProgress(QProgressBar *progress, const ui::FlexGrid *grid);

// The work lines ACTIVATE writes, thirteen values a grid row as the insert procedures take them:
// the item, the confinement, the row's owner, the item's class and place, the case and med types and
// the reference. `skip` passes over rows.
QVariantList workLines(const ui::FlexGrid *grid, const QString &idNum, const QString &caseType, const QString &medType,
                       const std::function<QString(int row)> &owner, const std::function<bool(int row)> &skip = {});

// Whether a row may be tagged: not while viewing another user's slashing, not a row without an item,
// not an item of a viewing-only position ("1" or "4"). Says why where the clerk has to know.
bool mayTag(const ui::FlexGrid *grid, int row, bool viewing);

// Asks whether to view the items another user posted; true for Yes.
bool askToViewPosted(const QString &owner);

} // namespace slashing::items
