/*
 * Moves amounts between the out-patient grid's cells and the money rules. The cells are the only
 * store: a calculation parses their text, lets the rules work on rows counted from 0 and writes
 * formatted text back, so what one step writes is what the next one reads. Order therefore
 * matters: Actual has to be filled before ceilings are capped by it, insurer shares come before
 * patient shares, and totals come last.
 */
#include "computation/outpatient_shared/computeGrid.h"

#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QHeaderView>

using values::Money;
namespace mr = moneyRules;

namespace outpatient {

namespace {

const QString F9 = QStringLiteral("#########0.00");
const QString F8 = QStringLiteral("########0.00");
const QString F6 = QStringLiteral("######0.00");

} // namespace

void layoutComputeGrid(ui::GridEntry &g, int columnWidth)
{
    g.setCols(5);
    g.setRows(5);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setFormatString(QStringLiteral("<Category |>Actual HB |>Solvanta |>Patient |>Actual"));
    const char *rows[] = {"Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    for (int r = 1; r <= 4; ++r)
        g.setCellText(r, 0, QString::fromLatin1(rows[r - 1]));
    g.verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(285));
    g.setColWidth(0, 2 * columnWidth);
    for (int c = 1; c <= 4; ++c) {
        g.setColWidth(c, columnWidth);
        g.setColEntryKind(c, 2);
        if (c >= 2)
            g.setColMaxLength(c, 12);
    }
    // These locks leave Solvanta and Patient of rows 1 to 3 as the cells open to typing.
    g.setColLocked(1, true);
    g.setColLocked(4, true);
    g.setRowLocked(TotalRow, true);
}

Money cellMoney(const QString &text)
{
    return Money::fromDouble(values::leadingAmount(text));
}

mr::OutPatientRows readRows(const ui::GridEntry &g)
{
    mr::OutPatientRows rows{};
    // The braces fill the row by position, so columns 1 to 4 must stay in the order of its fields.
    // Grid row r lands at index r - 1, and TOTAL is not read.
    for (int r = 1; r <= 3; ++r)
        rows[size_t(r - 1)] = {cellMoney(g.cellText(r, 1)), cellMoney(g.cellText(r, 2)), cellMoney(g.cellText(r, 3)),
                               cellMoney(g.cellText(r, 4))};
    return rows;
}

void writeShares(ui::GridEntry &g, const std::vector<Money> &shares)
{
    for (int r = 1; r <= 3 && r <= int(shares.size()); ++r) {
        g.setCellText(r, 2, values::formatMask(shares[size_t(r - 1)], F8));
        g.setCellText(r, 4, g.cellText(r, 2));
    }
}

void fillClaimable(ui::GridEntry &g, const QString &idNum)
{
    // Row 1 asks for category "2" and row 3 for "4". No amount gives an empty cell rather than
    // 0.00, a difference writeCeilingRow can act on.
    for (int r = 1; r <= 3; ++r)
        g.setCellText(r, 4, modTemp::GetTempActualTotal(idNum, QString::number(r + 1)).value_or(QString()));
}

void writePatientShares(ui::GridEntry &g)
{
    for (int r = 1; r <= 3; ++r)
        g.setCellText(
            r, 3, values::formatMask(mr::patientShare(cellMoney(g.cellText(r, 1)), cellMoney(g.cellText(r, 2))), F9));
}

void patientSharesFollowInsurer(ui::GridEntry &g)
{
    writePatientShares(g);
    g.totalColumn(3, TotalRow, 3);
}

void writeCeilings(ui::GridEntry &g, const std::array<mr::CellChange, 5> &ceilings, bool emptyActualEmptiesInsurer)
{
    // each row reads only its own cells, so row by row gives what column by column would
    for (int r = 1; r <= 3; ++r)
        writeCeilingRow(g, r, ceilings[size_t(r + 1)], emptyActualEmptiesInsurer);
}

// Works in a fixed order of ceiling, cap and patient share, as each step reads the Solvanta text
// left by the one before. With a bill of 1000, a ceiling of 800 and an Actual of 600, Solvanta
// becomes 800.00, then 600.00, and Patient 400.00. A ceiling that neither writes nor empties keeps
// the cell's text, which still goes through the cap.
void writeCeilingRow(ui::GridEntry &g, int r, const mr::CellChange &ceiling, bool emptyActualEmptiesInsurer)
{
    if (ceiling.kind == mr::CellChange::Write)
        g.setCellText(r, 2, values::formatMask(ceiling.amount, F9));
    else if (ceiling.kind == mr::CellChange::Empty)
        g.setCellText(r, 2, QString());
    const QString actual = g.cellText(r, 4);
    if (mr::capsAtClaimable(cellMoney(actual), cellMoney(g.cellText(r, 2)))) {
        // An empty Actual reads as 0 and would turn the capped cell into 0.00; the flag keeps it
        // blank instead.
        if (emptyActualEmptiesInsurer && actual.trimmed().isEmpty())
            g.setCellText(r, 2, QString());
        else
            g.setCellText(r, 2, values::formatMask(cellMoney(actual), F9));
    }
    g.setCellText(r, 3,
                  values::formatMask(mr::patientShare(cellMoney(g.cellText(r, 1)), cellMoney(g.cellText(r, 2))), F9));
}

// Leaves Actual and TOTAL alone, so the totals have to be computed afterwards.
void showStoredShares(ui::GridEntry &g, const ClaimActual &a)
{
    const Money insurer[] = {a.HospitalDrugs, a.HospitalXrayLab, a.HospitalOR};
    const Money patient[] = {a.PatientDrugs, a.PatientXrayLab, a.PatientOR};
    for (int r = 1; r <= 3; ++r) {
        g.setCellText(r, 2, values::formatMask(insurer[r - 1], F9));
        g.setCellText(r, 3, values::formatMask(patient[r - 1], F9));
    }
}

void computeTotals(ui::GridEntry &g, mr::TotalsOptions options)
{
    mr::OutPatientRows rows = readRows(g);
    // The rules count rows from 0: the header gives -1 and TOTAL gives 3, and the range check
    // below keeps both out of the copy.
    options.currentRow = g.Row() - 1;
    const mr::GridRow total = mr::totalsEvent(rows, options);
    if (options.caseRateChosen && options.currentRow >= 0 && options.currentRow < 3)
        g.setCellText(options.currentRow + 1, 4, g.cellText(options.currentRow + 1, 2));
    if (options.patientFollowsInsurer)
        for (int r = 1; r <= 3; ++r)
            g.setCellText(r, 3, values::formatMask(rows[size_t(r - 1)].patient, F6));
    g.setCellText(TotalRow, 2, values::formatMask(total.insurer, F6));
    g.setCellText(TotalRow, 3, values::formatMask(total.patient, F6));
    g.setCellText(TotalRow, 4, values::formatMask(total.actual, F6));
}

void recapAfterSlashing(ui::GridEntry &g, const mr::RateSet &rates)
{
    mr::OutPatientRows rows = readRows(g);
    mr::recapRowsAfterSlashing(rows, rates);
    // Only Solvanta of drugs and others is rewritten; O.R., the patient shares and TOTAL keep
    // their text.
    for (int r = 1; r <= 2; ++r)
        g.setCellText(r, 2, values::formatMask(rows[size_t(r - 1)].insurer, F9));
}

void recapOnLeaving(ui::GridEntry &g, const mr::RateSet &rates)
{
    mr::OutPatientRows rows = readRows(g);
    // The rule answers indexes from 0, hence r + 1 for the cell; rows it leaves out keep their
    // text as typed.
    for (int r : mr::recapRowsOnLeavingGrid(rows, rates))
        g.setCellText(r + 1, 2, values::formatMask(rows[size_t(r)].insurer, F9));
}

std::array<double, 4> applyCreditMemo(ui::GridEntry &g, ui::GridEntry &doctors)
{
    // Read before anything is written, because the memo amounts come from cells that the loops
    // below overwrite.
    mr::OutPatientRows rows = readRows(g);
    const mr::CategoryAmounts memo = mr::creditMemoOutPatient(rows);
    for (int r = 1; r <= 3; ++r)
        g.setCellText(r, 4, values::plainNumber(rows[size_t(r - 1)].actual));
    for (int r = 1; r <= 4; ++r) {
        g.setCellText(r, 2, QStringLiteral("0.00"));
        g.setCellText(r, 3, g.cellText(r, 1));
    }
    g.totalColumn(1, 4, 3);
    for (int r = 1; r < doctors.Rows(); ++r)
        doctors.setCellText(r, 3, QString());
    g.setEditable(false);
    doctors.setEditable(false);
    return {0, memo[mr::Drugs].toDouble(), memo[mr::Others].toDouble(), memo[mr::OperatingRoom].toDouble()};
}

void copyInsurerToActual(ui::GridEntry &g)
{
    // TOTAL is copied as text too, not summed again, so Solvanta's total has to be current
    // beforehand.
    for (int r = 1; r <= 4; ++r)
        g.setCellText(r, 4, g.cellText(r, 2));
}

} // namespace outpatient
