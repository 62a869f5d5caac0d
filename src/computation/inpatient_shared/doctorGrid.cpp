/*
 * Fills and edits the doctors' grid, one doctor a row: code, name, Actual fee, insurer's share,
 * role and a hidden base fee. Rows come from the stored fees or from the lookup and picker, whose
 * singleton holds the doctor last found; role tagging and the relative value's allocation then
 * work on the share in column 3. DoctorRules carries what differs between the screens, and client
 * tests change how the Actual fee is built. Two memories of Actual amounts, kept by the caller and
 * indexed by row, let the right button work a fee again without adding to it twice.
 */
#include "computation/inpatient_shared/doctorGrid.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "computation/core/doctorFeeRules.h"
#include "computation/shared/doctorGrid.h"
#include "platform/components/lookups.h"
#include "platform/components/pickers.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QMenu>

#include <cmath>

using values::Money;
namespace mr = moneyRules;

namespace inpatient {

namespace {

// For this client the Actual fee can be the insurer's share plus a base fee, and column 5 holds
// that base.
bool kavret()
{
    return app::isClient(QStringLiteral("KAVRET"));
}

double amount(const ui::GridEntry &g, int row, int col)
{
    return values::leadingAmount(g.cellText(row, col));
}

// Rows count from 1 and the memory from 0; gaps are filled with 0. Remembering row 3 in an empty
// memory makes three entries, the first two 0.
void remember(std::vector<double> &memory, int row, double value)
{
    const size_t i = size_t(row - 1);
    if (memory.size() <= i)
        memory.resize(i + 1, 0);
    memory[i] = value;
}

// A row never remembered answers 0, just like one remembered as 0, so callers can take 0 as
// "nothing known".
double recalled(const std::vector<double> &memory, int row)
{
    const size_t i = size_t(row - 1);
    return i < memory.size() ? memory[i] : 0;
}

} // namespace

DoctorRules caseRateDoctorRules()
{
    return {};
}

// With `zeroFeeBaseIsShare` set, `doctorEnter` takes its first way of filling a zero fee; the
// other two flags keep column 5 from being written by a found doctor or by the right button.
DoctorRules datedDoctorRules()
{
    DoctorRules r;
    r.enterCopiesActualToBase = false;
    r.zeroFeeBaseIsShare = true;
    r.rightButtonWritesBase = false;
    return r;
}

DoctorRules earliestDoctorRules()
{
    DoctorRules r;
    r.enterCopiesActualToBase = true;
    r.zeroFeeBaseIsShare = true;
    r.rightButtonWritesBase = true;
    return r;
}

void initDoctorGrid(ui::GridEntry &g, bool actualEditable, int gridWidthTwips)
{
    g.setCols(6);
    g.setRows(2);
    g.setFixedRows(1);
    g.setFormatString(QStringLiteral("<Code|<Doctor's Name|>Actual|>Solvanta|^Type|"));
    for (int c = 0; c < 6; ++c)
        g.setCellText(1, c, QString());
    // A fifth of the drawn width less 75 twips: a width of 6000 that is a whole number of pixels
    // gives 6000 / 5 - 75 = 1125.
    const int c2 = int(std::lround(double(ui::twipsToPixels(gridWidthTwips) * ui::TwipsPerPixel) / 5.0 - 75));
    computation::layDoctorColumns(g, c2, actualEditable);
    g.setColWidth(5, 0); // the base fee stays out of sight
    g.setColLocked(5, true);
}

// Without stored fees both the grid and the memory stay as they were.
void loadStoredDoctors(ui::GridEntry &g, const QString &idNum, std::vector<double> &loadedActual)
{
    const db::Recordset fees = app::cn().Call(QStringLiteral("Medic_GetDoctorPF"), {idNum});
    if (fees.Eof())
        return;
    g.setRows(1 + fees.rowCount());
    for (int i = 0; i < fees.rowCount(); ++i) {
        const auto text = [&](const char *f) { return db::Recordset::toText(fees.value(i, QString::fromLatin1(f))); };
        g.setCellText(i + 1, 0, text("DoctorID"));
        g.setCellText(i + 1, 1, text("DoctorName"));
        g.setCellText(i + 1, 2, values::formatMaskText(text("Amount"), QStringLiteral("0.00")));
        g.setCellText(i + 1, 3, values::formatMaskText(text("Solvanta"), QStringLiteral("0.00")));
        g.setCellText(i + 1, 4, text("DocType").trimmed());
    }
    // The amounts are read back from the grid, so the memory holds the two-decimal figure on show.
    // A row without a doctor's code is not remembered.
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.cellText(r, 0).trimmed().isEmpty())
            remember(loadedActual, r, amount(g, r, 2));
}

// The doctor must have been found in DoctorLookup just before, because code and name come from its
// current entry. The role and the base fee of the row are left alone.
void fillDoctorRow(ui::GridEntry &g, int row, const QString &idNum)
{
    DoctorLookup &d = DoctorLookup::instance();
    g.setCellText(row, 0, d.DoctorCode());
    g.setCellText(row, 1, d.DoctorName());
    g.setCellText(row, 2, values::formatMask(modTemp::GetDoctorFee(idNum, d.DoctorCode(), 1), QStringLiteral("0.00")));
    g.setCellText(row, 3, values::formatMask(modTemp::GetDoctorFee(idNum, d.DoctorCode(), 2), QStringLiteral("0.00")));
}

void doctorEnter(ui::GridEntry &g, const QString &idNum, const DoctorRules &rules)
{
    const int row = g.Row();
    if (g.Col() == 0) {
        const QString text = g.cellText(row, 0).trimmed();
        if (text.isEmpty()) {
            for (int c = 1; c <= 5; ++c)
                g.setCellText(row, c, QString());
            g.setCol(1);
        } else {
            DoctorLookup &d = DoctorLookup::instance();
            d.Connect(app::cn());
            QString code = text;
            if (!d.Find(code)) {
                DoctorPicker::instance().Connect(app::cn());
                code = DoctorPicker::instance().Pick(text);
            }
            // This second Find makes a picked doctor the lookup's current entry, which
            // `fillDoctorRow` reads. An empty code means nothing was picked, and the row keeps its
            // contents.
            if (!code.isEmpty() && d.Find(code)) {
                fillDoctorRow(g, row, idNum);
                if (rules.enterCopiesActualToBase)
                    g.setCellText(row, 5, g.cellText(row, 2));
            }
        }
    }
    // This part runs for Enter in any column: a zero or empty Actual is filled from the insurer's
    // share where the hospital allows the fee to be changed.
    if (amount(g, row, 2) != 0 || !app::hospital().isAllowUpdateDoctorPF)
        return;
    if (rules.zeroFeeBaseIsShare) {
        g.setCellText(row, 2, g.cellText(row, 3));
        // The base is copied after Actual has taken the share, so it equals the share. A share of
        // 500 gives Actual 500, base 500 and then Actual 500 + 500 = 1000.00.
        if (kavret()) {
            g.setCellText(row, 5, g.cellText(row, 2));
            g.setCellText(row, 2,
                          values::formatMask(amount(g, row, 3) + amount(g, row, 5), QStringLiteral("#######0.00")));
        }
        return;
    }
    // Here the base is taken before Actual is overwritten, so it keeps the old zero fee. A share
    // of 500 ends as Actual 500 + 0 = 500.00.
    if (kavret())
        g.setCellText(row, 5, g.cellText(row, 2));
    g.setCellText(row, 2, g.cellText(row, 3));
    if (kavret())
        g.setCellText(row, 2, values::formatMask(amount(g, row, 3) + amount(g, row, 5), QStringLiteral("0.00")));
}

void doctorLookup(ui::GridEntry &g, const QString &idNum)
{
    const int row = g.Row();
    // An emptied editor over a cell that still holds a code means the doctor is being removed, so
    // the rest of the row is cleared and no picker opens.
    if (g.editText().trimmed().isEmpty() && !g.cellText(row, 0).trimmed().isEmpty()) {
        for (int c = 1; c <= 5; ++c)
            g.setCellText(row, c, QString());
        g.setCol(1);
    } else {
        DoctorPicker::instance().Connect(app::cn());
        DoctorLookup &d = DoctorLookup::instance();
        d.Connect(app::cn());
        const QString code = DoctorPicker::instance().Pick(QString());
        if (!code.isEmpty() && d.Find(code))
            fillDoctorRow(g, row, idNum);
    }
}

// False comes back only when the sole row has no doctor. An empty last row is not doubled, yet
// still answers true.
bool addDoctorRow(ui::GridEntry &g)
{
    const int last = g.Rows() - 1;
    if (g.cellText(1, 0).trimmed().isEmpty() && g.Rows() == 2) {
        ui::msgBox(QStringLiteral("Please enter at least one doctor."), ui::OKOnly | ui::Information,
                   QStringLiteral("TITLE"));
        return false;
    }
    if (g.cellText(last, 0).trimmed().isEmpty())
        return true;
    // With three doctors `last` is 3: the grid grows to 5 rows, header included, and the cursor
    // goes to the new row 4.
    g.setRows(last + 2);
    g.setRow(last + 1);
    g.setCol(0);
    g.setFocus();
    return true;
}

// A zero Actual takes the share and is remembered in `filled`. Otherwise only kavret() changes the
// row.
void rightButtonFees(ui::GridEntry &g, int row, std::vector<double> &loaded, std::vector<double> &filled,
                     const DoctorRules &rules)
{
    if (amount(g, row, 2) == 0) {
        if (kavret() && rules.rightButtonWritesBase)
            g.setCellText(row, 5, g.cellText(row, 2));
        g.setCellText(row, 2, g.cellText(row, 3));
        remember(filled, row, amount(g, row, 2));
    } else if (kavret()) {
        // The base comes from memory and not from the current Actual, so repeated presses do not
        // pile up. With 800 loaded and a share of 500, each press gives base 800 and Actual
        // 1300.0. A loaded amount of 0 falls back to the one filled here.
        const double own = recalled(loaded, row) != 0 ? recalled(loaded, row) : recalled(filled, row);
        g.setCellText(row, 5, values::plainNumber(own));
        g.setCellText(row, 2, values::formatMask(amount(g, row, 3) + own, QStringLiteral("0.0")));
    }
}

const std::vector<doctorRoles::RoleEntry> &roleTable(RoleMenuKind kind)
{
    if (kind == RoleMenuKind::CaseRate)
        return doctorRoles::roleMenu();
    if (kind == RoleMenuKind::Earliest) {
        // Built once and kept, so the returned reference stays valid. Dropping the codes that
        // begin with C moves later entries up, so a menu must be built from the same table it is
        // checked against.
        static const std::vector<doctorRoles::RoleEntry> earliest = [] {
            std::vector<doctorRoles::RoleEntry> t;
            for (const doctorRoles::RoleEntry &e : doctorRoles::roleMenu())
                if (!e.code.startsWith(QLatin1Char('C')))
                    t.push_back(e);
            return t;
        }();
        return earliest;
    }
    // A changed copy, so that the shared table the case-rate screens use keeps its `notOwnCode`
    // values.
    static const std::vector<doctorRoles::RoleEntry> dated = [] {
        std::vector<doctorRoles::RoleEntry> t = doctorRoles::roleMenu();
        for (doctorRoles::RoleEntry &e : t)
            if (e.code == QLatin1String("P2") || e.code == QLatin1String("S2") || e.code == QLatin1String("C2"))
                e.notOwnCode.clear();
        return t;
    }();
    return dated;
}

int checkedRoleEntries(RoleMenuKind kind)
{
    return kind == RoleMenuKind::Earliest ? 9 : 12;
}

// Menu actions and table entries are matched by position. Entry 0 is skipped, and the others in
// range are set on or off, which also clears the previous role's tick.
void checkRole(QMenu &menu, const std::vector<doctorRoles::RoleEntry> &table, const QString &role, int checkedEntries)
{
    const QList<QAction *> actions = menu.actions();
    for (int i = 1; i <= checkedEntries && i < actions.size() && i < int(table.size()); ++i)
        actions[i]->setChecked(table[size_t(i)].code == role.trimmed());
}

bool tagRole(ui::GridEntry &g, const doctorRoles::RoleEntry &e, int days, const QString &ruv)
{
    // A role that could not be placed leaves the fee alone too.
    if (!computation::placeRole(g, e))
        return false;
    if (kavret() && e.fee != doctorRoles::RoleFee::None)
        g.setCellText(g.Row(), 3,
                      values::formatMask(mr::roleFee(computation::feeRole(e.fee), days, values::val(ruv)),
                                         QStringLiteral("0.00")));
    return true;
}

void allocateRvsFees(ui::GridEntry &g, const QString &ruvLabel, const QString &rvuProcedure)
{
    const db::Recordset r = app::cn().Call(rvuProcedure, {ruvLabel});
    // A relative value without a row counts as an amount of zero, and the allocation still runs.
    const Money a = r.Eof() ? Money{} : Money::fromVariant(r.Fields(QStringLiteral("Amount")));
    std::vector<mr::DoctorFeeRow> rows;
    // Every row goes in, even one without a doctor, so that position i in the answer stays grid
    // row i + 1. The flag in the middle tells whether a name is present.
    for (int row = 1; row < g.Rows(); ++row)
        rows.push_back({g.cellText(row, 4).trimmed(), !g.cellText(row, 1).trimmed().isEmpty(),
                        Money::fromDouble(amount(g, row, 2)), Money::fromDouble(amount(g, row, 3))});
    mr::RvsFeeOptions options;
    options.skipAll = app::isClient(QStringLiteral("TWK"));
    options.fillEmptyFees = !app::isClient(QStringLiteral("TWZ")) && !kavret();
    const auto changes = mr::allocateRvsFees(rows, a, {}, options);
    // Only the insurer's share is written. CopyActual takes the Actual text as it stands, without
    // formatting it again, and a row with neither kind of change keeps its share.
    for (size_t i = 0; i < changes.size(); ++i) {
        const int row = int(i) + 1;
        if (changes[i].kind == mr::DoctorFeeChange::CopyActual)
            g.setCellText(row, 3, g.cellText(row, 2));
        else if (changes[i].kind == mr::DoctorFeeChange::Write)
            g.setCellText(row, 3, values::formatMask(changes[i].amount, QStringLiteral("0.00")));
    }
}

} // namespace inpatient
