/*
 * Carries the slashing result into the screen that opened it, by looking up that screen's controls
 * by name on each call. OpenerLink does the reading and writing, and does nothing when the opener
 * or the control is absent. The free functions map benefit positions to grid rows and write
 * through the link: writeCategoryRow after a change to a category, writeTotalsRow at the end,
 * since it adds up the cells already there.
 */
#include "slashing/handBack.h"

#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace slashing {

using values::Money;

// A null pointer or an object that is not a widget leaves the link unset. QPointer also clears
// itself when the opener is destroyed, so later calls find null, not a dangling pointer.
OpenerLink::OpenerLink(QObject *opener) : m_opener(qobject_cast<QWidget *>(opener))
{}

// The compute grid may be either of two widget classes under one name, so both are tried. An empty
// string means no opener, no grid or an empty cell.
QString OpenerLink::cell(int row, int col) const
{
    if (!m_opener)
        return {};
    if (auto *g = m_opener->findChild<ui::GridEntry *>(QStringLiteral("geCompute")))
        return g->cellText(row, col);
    if (auto *g = m_opener->findChild<ui::FlexGrid *>(QStringLiteral("geCompute")))
        return g->TextMatrix(row, col);
    return {};
}

void OpenerLink::setCell(int row, int col, const QString &text)
{
    if (!m_opener)
        return;
    if (auto *g = m_opener->findChild<ui::GridEntry *>(QStringLiteral("geCompute")))
        g->setCellText(row, col, text);
    else if (auto *g = m_opener->findChild<ui::FlexGrid *>(QStringLiteral("geCompute")))
        g->setTextMatrix(row, col, text);
}

void OpenerLink::refreshGrid()
{
    if (!m_opener)
        return;
    if (auto *g = m_opener->findChild<ui::GridEntry *>(QStringLiteral("geCompute")))
        g->refreshGrid();
    else if (auto *g = m_opener->findChild<ui::FlexGrid *>(QStringLiteral("geCompute")))
        g->viewport()->update();
}

void OpenerLink::setButton(const char *name, bool enabled)
{
    if (!m_opener)
        return;
    if (auto *b = m_opener->findChild<QAbstractButton *>(QLatin1String(name)))
        b->setEnabled(enabled);
}

void OpenerLink::untickRecompute()
{
    if (!m_opener)
        return;
    if (auto *c = m_opener->findChild<QCheckBox *>(QStringLiteral("chkRecompute")))
        c->setChecked(false);
}

// Position "3" is row 3 for an in-patient and row 2 for an out-patient, whose layout has no row
// for "1". Text that is not a number converts to 0 and so gives 0.
int categoryRow(const QString &position, bool inPatient)
{
    const int p = position.trimmed().toInt();
    if (p < 1 || p > 4)
        return 0;
    if (inPatient)
        return p;
    return p == 1 ? 0 : p - 1;
}

int totalsRow(bool inPatient)
{
    return inPatient ? 5 : 4;
}

void writeCategoryRow(OpenerLink &opener, const QString &position, Money amount, bool inPatient)
{
    const bool drugs = position == QLatin1String("2");
    if (!drugs && position != QLatin1String("3"))
        return;
    // Only "2" and "3" get this far, and both layouts have a row for them, so the row is never 0
    // here.
    const int row = categoryRow(position, inPatient);
    opener.setCell(row, 2,
                   values::formatMask(amount, drugs ? QStringLiteral("###,###.00") : QStringLiteral("###,##0.00")));
    // Column 1 holds the bill, 2 the insurer's share and 3 the patient's. A bill of 500.00 with
    // 350.00 for the insurer leaves the patient 150.00.
    const Money bill = Money::fromDouble(values::leadingAmount(opener.cell(row, 1)));
    opener.setCell(
        row, 3,
        values::formatMask(bill - amount, drugs ? QStringLiteral("###,##0.00") : QStringLiteral("####,##0.00")));
    opener.refreshGrid();
}

void writeTotalsRow(OpenerLink &opener, bool inPatient)
{
    const int total = totalsRow(inPatient);
    Money insurer, patient;
    // Adds the rows above the totals row: 1 to 4 for an in-patient, 1 to 3 for an out-patient. The
    // sums come from the cell texts, so they agree with what the screen shows.
    for (int row = 1; row < total; ++row) {
        insurer += Money::fromDouble(values::parseAmount(opener.cell(row, 2)));
        patient += Money::fromDouble(values::parseAmount(opener.cell(row, 3)));
    }
    opener.setCell(total, 2, values::formatMask(insurer, QStringLiteral("###,###.00")));
    opener.setCell(total, 3, values::formatMask(patient, QStringLiteral("###,###.00")));
    opener.untickRecompute();
}

} // namespace slashing
