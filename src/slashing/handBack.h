#pragma once

#include "platform/values/money.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace ui {
class GridEntry;
class FlexGrid;
} // namespace ui

// The computation screen that opened a slashing screen, and what the slashing hands back to it.
//
// A computation screen opens a slashing screen by name and hands itself over as the request's
// "Opener" property (a QObject pointer). The slashing screen reaches it only through its named
// controls, which every computation screen carries under the same names: the computation grid
// "geCompute", the buttons "cmdSave", "cmdPrint34" and "cmdDistribute" and the check box
// "chkRecompute". So the computation library never links this one, nor this one the computation.
namespace slashing {

class OpenerLink
{
public:
    OpenerLink() = default;
    explicit OpenerLink(QObject *opener);

    bool isSet() const { return !m_opener.isNull(); }
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    void refreshGrid();
    void setButton(const char *name, bool enabled);
    void untickRecompute();

private:
    QPointer<QWidget> m_opener;
};

// The computation grid's row of a benefit position ("1" to "4"): in-patient rows 1 to 4, out-patient
// rows 1 to 3 for "2" to "4"; 0 when the layout has no row for it.
int categoryRow(const QString &position, bool inPatient);
int totalsRow(bool inPatient);

// Rewrites the insurer and patient cells of the category row of position "2" or "3" with the insurer
// amount after slashing (the patient share is the row's hospital bill less it, to the centavo), then
// refreshes the grid. Other positions write nothing.
void writeCategoryRow(OpenerLink &opener, const QString &position, values::Money amount, bool inPatient);

// Writes the sums of the insurer and patient cells of the category rows into the totals row and
// unticks the opener's refresh box.
void writeTotalsRow(OpenerLink &opener, bool inPatient);

} // namespace slashing
