/*
 * Works the in-patient computation directly in the grid's cells: amounts are read back from cell
 * text and written as text again, so the order of the steps decides the result. The claimable
 * amounts must stand in column 4 before the ceilings go into column 2 and are capped. The
 * patient's share in column 3 is then the bill in column 1 less column 2, and the TOTAL row comes
 * last. The arithmetic itself is left to moneyRules; the code here picks rows, masks and what an
 * empty cell turns into.
 */
#include "computation/inpatient_shared/computeGrid.h"

#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/shared/computationQueries.h"
#include "platform/components/claiminfo.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include "app/clsSessionUser.h"

namespace mr = moneyRules;

namespace inpatient {

namespace {
// Ungrouped with two decimals, so a zero amount shows as "0.00" and not as an empty cell, which
// several steps here treat differently.
const QString F9 = QStringLiteral("#########0.00");
}

void layoutComputeGrid(ui::GridEntry &g, int gridWidthTwips)
{
    g.setCols(8);
    g.setRows(6);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setFormatString(QStringLiteral("<Category|>Actual HB|>Solvanta|>Patient|>Actual|>Refund|>|>"));
    const char *rows[] = {"Room and Board", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};
    for (int r = 1; r <= 5; ++r)
        g.setCellText(r, 0, QString::fromLatin1(rows[r - 1]));
    // The category names take what they need; the four amount columns share the rest, wide enough
    // for a grouped amount in the hundred thousands (the Refund column lies beyond, by scrolling).
    const int category = 1700;
    // The width goes through pixels and back so that the columns fit what is really drawn. When
    // the default 6405 is a whole number of pixels, each amount column gets (6405 - 420 - 1700) /
    // 4 = 1071 twips, the fraction dropped.
    const int w = (ui::twipsToPixels(gridWidthTwips) * ui::TwipsPerPixel - 420 - category) / 4; // the scroll bar
    g.setColWidth(0, category);
    for (int c = 1; c <= 4; ++c) {
        g.setColWidth(c, w);
        g.setColEntryKind(c, 2);
        g.setColMaxLength(c, 12);
    }
    g.setColMaxLength(5, 12);
    g.setColLocked(1, true);
    g.setColLocked(4, true);
    g.setRowLocked(5, true);
}

Money amountAt(const ui::GridEntry &g, int row, int col)
{
    return Money::fromDouble(values::leadingAmount(g.cellText(row, col)));
}

std::optional<mr::RateSet> scheduleRates(const QString &code, const QString &admissionNumber,
                                         const QString &scheduleDate)
{
    return computationQueries::scheduleRates(app::cn(), code,
                                             QString::number(mdlMembers::GetMemberType(admissionNumber)),
                                             mdlMembers::GetRatesAppliedDate(scheduleDate));
}

// Column 4 must be filled beforehand, since the cap reads it. With `roomOnly` the cap and the
// patient's share stop at row 1, so the other categories keep their shares when only the days
// change.
std::optional<Money> fillCeilings(ui::GridEntry &g, const mr::RateSet &rates, mr::CaseBand band, int days,
                                  bool roomOnly, const QString &ruvText, ClaimableCap cap)
{
    const QString ruv = ruvText.trimmed();
    std::optional<Money> ruvRate;
    // The O.R. rate is looked up only where it can matter: a relative value shows, all categories
    // are worked, the schedule has O.R. rates and a case is chosen. A blank answer leaves
    // `ruvRate` without a value, which is not the same as a rate of zero.
    if (!ruv.isEmpty() && !roomOnly && rates.hasOrRates && band != mr::CaseBand::None) {
        const QString rate = mdlMembers::GetNewORRate(ruv, QString::number(int(band)));
        if (!rate.trimmed().isEmpty())
            ruvRate = Money::fromDouble(values::leadingAmount(rate));
    }
    writeCeilings(g, mr::ceilings(rates, band, days, roomOnly, !ruv.isEmpty(), ruvRate));
    const int last = roomOnly ? 1 : 4;
    // The cap comes before the patient's share because the share is worked from the insurer cell
    // as it stands. The other way round, the patient would be short of what the cap takes off the
    // insurer.
    capAtClaimable(g, 1, last, cap);
    for (int r = 1; r <= last; ++r)
        g.setCellText(r, 3, values::formatMask(mr::patientShare(amountAt(g, r, 1), amountAt(g, r, 2)), F9));
    // Without a case the grid has still been written by now; only the returned ceiling is missing.
    if (band == mr::CaseBand::None)
        return std::nullopt;
    return mr::roomAndBoardCeiling(days, rates.roomAndBoardPerDay);
}

void writeCeilings(ui::GridEntry &g, const std::array<mr::CellChange, 5> &ceilings)
{
    // The array is indexed by grid row, so element 0 is not used.
    for (int r = 1; r <= 4; ++r) {
        const mr::CellChange &c = ceilings[size_t(r)];
        if (c.kind == mr::CellChange::Write)
            g.setCellText(r, 2, values::formatMask(c.amount, F9));
        else if (c.kind == mr::CellChange::Empty)
            g.setCellText(r, 2, QString());
    }
}

// Rows the rule does not cap keep their text. For a capped row 2 with Actual "1200.5", the copying
// ways write "1200.5" and TwoDecimals writes "1200.50".
void capAtClaimable(ui::GridEntry &g, int from, int to, ClaimableCap cap)
{
    for (int r = from; r <= to; ++r) {
        if (!mr::capsAtClaimable(amountAt(g, r, 4), amountAt(g, r, 2)))
            continue;
        if (cap == ClaimableCap::CopyActualTextEveryRow)
            g.setCellText(r, 2, g.cellText(r, 4));
        else if (cap == ClaimableCap::CopyActualText)
            g.setCellText(r, 2,
                          r < 4 ? g.cellText(r, 4) : values::formatMask(amountAt(g, r, 4), QStringLiteral("##0.00")));
        else
            g.setCellText(r, 2,
                          g.cellText(r, 4).trimmed().isEmpty() ? QString() : values::formatMask(amountAt(g, r, 4), F9));
    }
}

void zeroEmptyOperatingRoom(ui::GridEntry &g)
{
    if (g.cellText(4, 2).trimmed().isEmpty())
        g.setCellText(4, 2, values::formatMask(Money{}, QStringLiteral("###,##0.00")));
}

void writePatientShares(ui::GridEntry &g, const QString &mask)
{
    for (int r = 1; r <= 4; ++r)
        g.setCellText(r, 3, values::formatMask(mr::patientShare(amountAt(g, r, 1), amountAt(g, r, 2)), mask));
}

// The TOTAL row has to follow the shares, as it sums the column 3 cells just written.
void patientSharesFollowInsurer(ui::GridEntry &g)
{
    writePatientShares(g, F9);
    g.totalColumn(2, 5, 4);
}

void recapAfterSlashing(ui::GridEntry &g, const mr::RateSet &rates, bool emptyStaysEmpty)
{
    // Row 2 takes the first ceiling and row 3 the second, hence the index r - 2.
    const Money ceilings[] = {rates.drugs, rates.others};
    for (int r = 2; r <= 3; ++r) {
        const Money claimable = amountAt(g, r, 4);
        // An empty Actual reads as 0, so a ceiling of zero or more covers it. That is why the text
        // is tested as well: without `emptyStaysEmpty` such a row is written as an amount.
        const bool covered = ceilings[r - 2] >= claimable;
        if (emptyStaysEmpty && covered && g.cellText(r, 4).trimmed().isEmpty())
            g.setCellText(r, 2, QString());
        else
            g.setCellText(r, 2, values::formatMask(mr::recapAfterSlashing(ceilings[r - 2], claimable), F9));
    }
}

void recapOnLeavingGrid(ui::GridEntry &g, const mr::RateSet &rates)
{
    const Money ceilings[] = {rates.drugs, rates.others};
    // No value from the rule means the insurer cell is left exactly as it was typed.
    for (int r = 2; r <= 3; ++r)
        if (auto v = mr::recapOnLeavingGrid(ceilings[r - 2], amountAt(g, r, 4), amountAt(g, r, 2)))
            g.setCellText(r, 2, values::formatMask(*v, F9));
}

void computeTotals(ui::GridEntry &g, bool packageCurrent, bool patientAgain)
{
    if (packageCurrent) {
        // The copy precedes the sums so that column 4's total includes it. The row test keeps the
        // header and the TOTAL row from being copied.
        const int row = g.Row();
        if (row >= 1 && row <= 4)
            g.setCellText(row, 4, g.cellText(row, 2));
    }
    // the patient's shares first: a TOTAL cell always sums the cells as they end up
    if (patientAgain)
        writePatientShares(g, QStringLiteral("######0.00"));
    // Column 1 is not summed here, so the bill's total stays as it was written elsewhere.
    for (int c = 2; c <= 4; ++c) {
        mr::CategoryAmounts rows{};
        for (int r = 1; r <= 4; ++r)
            rows[size_t(r)] = amountAt(g, r, c);
        g.setCellText(5, c, values::formatMask(mr::categoryTotal(rows), QStringLiteral("######0.00")));
    }
}

void copyInsurerToActual(ui::GridEntry &g)
{
    for (int r = 1; r <= 4; ++r)
        g.setCellText(r, 4, g.cellText(r, 2));
}

// Neither the bill, the Actual column nor the TOTAL row is touched, so the totals must be worked
// again afterwards.
void showSavedShares(ui::GridEntry &g, const ClaimActual &a)
{
    const Money hospital[] = {a.HospitalRoomBoard, a.HospitalDrugs, a.HospitalXrayLab, a.HospitalOR};
    const Money patient[] = {a.PatientRoomBoard, a.PatientDrugs, a.PatientXrayLab, a.PatientOR};
    for (int r = 1; r <= 4; ++r) {
        g.setCellText(r, 2, values::formatMask(hospital[r - 1], F9));
        g.setCellText(r, 3, values::formatMask(patient[r - 1], F9));
    }
}

void fillClaimable(ui::GridEntry &g, const QString &idNum)
{
    // A category without a total gets empty text and not "0.00"; the TwoDecimals cap and
    // `emptyStaysEmpty` depend on that difference.
    for (int r = 1; r <= 4; ++r)
        g.setCellText(r, 4, modTemp::GetTempActualTotal(idNum, QString::number(r)).value_or(QString()));
}

} // namespace inpatient
