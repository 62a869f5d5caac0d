#pragma once

#include "computation/core/caseRateRules.h"
#include "computation/packages/packageQueries.h"

#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace db {
class Connection;
}
namespace ui {
class GridEntry;
}

namespace packages {

// The category rows of a computation grid that a package covers: rows `first` to `last`, the TOTAL row
// right below; `firstCode` is the charge work tables' category code of row `first` (the rows after it
// take the following codes).
struct GridRows
{
    int first = 1;
    int last = 4;
    int firstCode = 1;
    int total() const { return last + 1; }
    int count() const { return last - first + 1; }
};

// A package flag as the package list holds it ("True" or "False").
bool truth(const QString &flag);

// The package block of a dated-schedule computation screen: the package combo with its list, the
// chosen package, the "Case Rate" and "Z-Benefit" captions and the edit boxes over the insurer cells.
// The screen decides when each step runs; the block only does it on the grid it is given.
class PackageBlock
{
public:
    using Entry = packageQueries::PackageEntry;

    explicit PackageBlock(GridRows rows) : m_rows(rows) {}

    // The screen's controls; `createEditBoxes` makes one hidden box per category row, named
    // txtHidePackage(0) and on, inside `parent`.
    void attach(ui::GridEntry *grid, QComboBox *combo, QLabel *caseRateCaption, QLabel *zBenefitCaption);
    void createEditBoxes(QWidget *parent);
    const std::vector<QLineEdit *> &editBoxes() const { return m_boxes; }
    const GridRows &rows() const { return m_rows; }

    // Fresh for an opening: no package chosen ("1"), the boxes hidden.
    void reset();
    // Fills the combo with the package list, nothing selected.
    void loadList(db::Connection &cn, bool includeCaseRates);
    // Selects an active package by its ID without running the combo's handling; false when there is none
    // (the current package then stays).
    bool load(db::Connection &cn, const QString &packageId);
    // Takes the list's entry at `index` as the current package; false when there is no such entry.
    bool choose(int index);
    const Entry &current() const { return m_current; }
    bool chosen() const { return m_current.id != QLatin1String("1"); }
    QString currentText() const;

    // "Z-Benefit" dark red and "Case Rate" in the highlight colour for a Z-benefit package, else the reverse.
    void colourCaptions();
    // Column 2 current; with a package chosen each box lies exactly over its row's insurer cell, else the
    // boxes hide.
    void placeEditBoxes();
    bool editBoxesShown() const;

    // The proportional spread of `amount` over the bills of rows `fromRow` to the last, written as
    // "########0.00" into both Solvanta and Actual. A bill of 0 writes nothing and answers false.
    bool spread(values::Money amount, moneyRules::SpreadRetry retry, int fromRow);
    // Solvanta and Actual of rows `fromRow` to the last become "0.00"; Patient of those rows and of the
    // TOTAL row take their Actual HB.
    void clearShares(int fromRow);
    // Actual of every category row takes its Solvanta text (a bill of 0 leaves nothing to spread by).
    void copyInsurerToActual(int fromRow);
    // The stored insurer amounts of the computation into Solvanta and the user's claimable amounts into
    // Actual; false, with nothing written, when no computation is stored.
    bool loadSavedSplit(db::Connection &cn, const QString &idNum);

    // The buttons by the current package's slashing flag: TWZ slashing with the flag and manual
    // allocation without, save and Part 3 and 4 off; ZPOF unchanged; any other client slashing with the
    // flag, save and Part 3 and 4 without.
    void applyButtons(QPushButton *slashing, QPushButton *manual, QPushButton *save, QPushButton *print34) const;

    // What a package choice reaches of the screen beside the block's own controls.
    struct ChoiceSteps
    {
        QString idNum;                // the screen's IdNum
        QWidget *caseFrame = nullptr; // the case-type frame, locked while a package is chosen
        QRadioButton *cataractYes = nullptr, *cataractNo = nullptr;
        QPushButton *slashing = nullptr, *manual = nullptr, *save = nullptr, *print34 = nullptr;
        std::function<void()> spread, clearShares, totals; // the screen's package spread, cleared shares, totals
    };
    // The combo's choice of entry `index` (nothing happens without one): ZQ's boxes move over the cells and
    // the captions take the package's colours. For an admission after the benefits' start a package locks
    // the case type and spreads its amount (TWZ clears the shares instead); no package unlocks it and shows
    // the saved split again (TWZ with a CF amount clears the shares first); then the totals. Last the
    // buttons by the package's slashing flag, and the cataract answer: "Yes" for the seventh entry only.
    void picked(int index, const ChoiceSteps &steps);

private:
    GridRows m_rows;
    ui::GridEntry *m_grid = nullptr;
    QComboBox *m_combo = nullptr;
    QLabel *m_caseRateCaption = nullptr;
    QLabel *m_zBenefitCaption = nullptr;
    std::vector<QLineEdit *> m_boxes;
    std::vector<Entry> m_list;
    Entry m_current;
};

} // namespace packages
