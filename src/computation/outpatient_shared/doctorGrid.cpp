/*
 * Fills and edits the doctors' grid shared by the out-patient screens, where row 0 is the header
 * and doctors start at row 1. The cells carry the state between calls: a typed or picked code is
 * resolved through the shared DoctorLookup, whose current record gives the row its name and fees,
 * and role tagging and the RVS allocation later rewrite column 3. initDoctorGrid has to run first,
 * because the other functions take the five columns and the first doctor row for granted.
 */
#include "computation/outpatient_shared/doctorGrid.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/core/outpatientRules.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/outpatientRules.h"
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

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>

#include <cmath>

using values::Money;
namespace mr = moneyRules;

namespace outpatient {

namespace {

const QString FeeMask = QStringLiteral("########0.00");

// Starts at column 1, so name, both fees and role go while the code cell is left to the caller.
// Moving to column 1 takes the cursor off the code column.
void clearDoctorRow(ui::GridEntry &g, int row)
{
    for (int c = 1; c < g.Cols(); ++c)
        g.setCellText(row, c, QString());
    g.setCol(1);
}

void fillDoctorRow(ui::GridEntry &g, int row, const QString &idNum)
{
    // Reads whatever record the shared look-up stands on, so a successful Find for the wanted
    // doctor must come right before this call. Column 4 is not written: a role tagged earlier
    // stays when another doctor takes the row.
    DoctorLookup &d = DoctorLookup::instance();
    g.setEditText(d.DoctorCode());
    g.setCellText(row, 0, d.DoctorCode());
    g.setCellText(row, 1, d.DoctorName());
    // The last argument picks the fee: 1 for the Actual column, 2 for the insurer column. FeeMask
    // gives zero as "0.00", the text lookUpDoctor compares with.
    g.setCellText(row, 2, values::formatMask(modTemp::GetDoctorFee(idNum, d.DoctorCode(), 1), FeeMask));
    g.setCellText(row, 3, values::formatMask(modTemp::GetDoctorFee(idNum, d.DoctorCode(), 2), FeeMask));
}

} // namespace

void initDoctorGrid(ui::GridEntry &g, int gridWidth)
{
    g.setCols(5);
    // The header plus one empty row; addDoctorRow recognises this state by its row count of 2.
    g.setRows(2);
    g.setFixedRows(1);
    g.setFormatString(QStringLiteral("<Code |<Doctor's Name |>Actual |>Solvanta |"));
    for (int c = 0; c < 5; ++c)
        g.setCellText(1, c, QString());
    g.verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(285));
    // Shares the width out in twips: 400 off the total, a fifth of the rest, less 75. A width of
    // 7440 gives 7040 / 5 - 75 = 1333. Dividing by 5.0 keeps the fraction until lround.
    computation::layDoctorColumns(g, int(std::lround(double(gridWidth - 400) / 5.0 - 75)),
                                  app::hospital().isAllowUpdateDoctorPF);
}

void loadStoredDoctors(ui::GridEntry &g, const QString &idNum, bool asStored)
{
    const db::Recordset fees = app::cn().Call(QStringLiteral("Medic_GetDoctorPF"), {idNum});
    // Leaves before the grid is resized, so rows already there stay. The single empty row
    // therefore has to come from initDoctorGrid.
    if (fees.Eof())
        return;
    g.setRows(1 + fees.rowCount());
    for (int i = 0; i < fees.rowCount(); ++i) {
        // The order of the names is the column order: `c` picks both the field and the cell, so a
        // change here must follow the grid's columns.
        const char *fields[] = {"DoctorID", "DoctorName", "Amount", "Solvanta", "DocType"};
        for (int c = 0; c < 5; ++c) {
            const QString text = db::Recordset::toText(fees.value(i, QString::fromLatin1(fields[c])));
            if (asStored)
                g.setCellText(i + 1, c, text);
            else
                g.setCellText(i + 1, c,
                              c == 2 || c == 3 ? values::formatMaskText(text, QStringLiteral("0.00")) : text.trimmed());
        }
    }
}

void enterDoctor(ui::GridEntry &g, int key, const QString &idNum)
{
    if (key != 13 || g.Col() != 0)
        return;
    const int row = g.Row();
    // The editor's text wins over the cell's. With a blank editor the cell's code is used, so
    // Enter on a filled row looks its doctor up again and refreshes both fees.
    QString text = g.editText().trimmed();
    if (text.isEmpty())
        text = g.cellText(row, 0).trimmed();
    if (text.isEmpty()) {
        clearDoctorRow(g, row);
        return;
    }
    DoctorLookup &d = DoctorLookup::instance();
    d.Connect(app::cn());
    if (!d.Find(text)) {
        DoctorPicker::instance().Connect(app::cn());
        text = DoctorPicker::instance().Pick(text);
    }
    // Find is needed again after a pick, since it puts the look-up on the picked doctor before the
    // row is filled. An empty pick leaves the row as it was.
    if (!text.isEmpty() && d.Find(text))
        fillDoctorRow(g, row, idNum);
}

void lookUpDoctor(ui::GridEntry &g, const QString &idNum, bool unlockZeroActual)
{
    const int row = g.Row();
    // A blank editor over a cell that still holds a code means the user has just emptied it, so
    // the row is cleared and no picker opens. A row blank in both goes on to the picker.
    if (g.editText().trimmed().isEmpty() && !g.cellText(row, 0).trimmed().isEmpty()) {
        clearDoctorRow(g, row);
        return;
    }
    DoctorPicker::instance().Connect(app::cn());
    DoctorLookup &d = DoctorLookup::instance();
    d.Connect(app::cn());
    const QString code = DoctorPicker::instance().Pick(QString());
    if (!code.isEmpty() && d.Find(code)) {
        fillDoctorRow(g, row, idNum);
        // The lock is set for a column and not for a row, so opening it affects the Actual cells
        // of the other doctors too.
        if (unlockZeroActual && app::hospital().isAllowUpdateDoctorPF && g.cellText(row, 2) == QLatin1String("0.00"))
            g.setColLocked(2, false);
    }
}

void showSpecialization(const ui::GridEntry &g, QFrame *strip, QLabel *text, bool codeOnly)
{
    const int row = g.Row();
    // The row test keeps the header, or a grid without a current row, from being read as a doctor.
    const QString code = row >= 1 ? g.cellText(row, 0).trimmed() : QString();
    if (g.Col() != 0 || code.isEmpty()) {
        strip->hide();
        return;
    }
    const QString pmcc = mdlMembers::GetDoctorPMCC(code).trimmed();
    QFont f = text->font();
    if (pmcc.isEmpty()) {
        f.setPointSize(9);
        text->setText(QStringLiteral("No Doctor's Specialization! Contact EDP for more assistance!"));
    } else {
        f.setPointSize(12);
        text->setText(codeOnly ? pmcc : QStringLiteral("Specialization Code: ") + pmcc);
    }
    text->setFont(f);
    strip->show();
    // The strip shares its place with the RVS and RUV labels, so it has to be raised above them
    // once shown.
    strip->raise();
}

void addDoctorRow(ui::GridEntry &g)
{
    const int last = g.Rows() - 1;
    // Only a lone empty row brings the message; in a longer grid an empty last row just stops the
    // addition, so there is at most one new blank row at the end.
    if (g.cellText(1, 0).trimmed().isEmpty() && g.Rows() == 2) {
        ui::msgBox(QStringLiteral("Please enter at least one doctor."), ui::OKOnly | ui::Information,
                   QStringLiteral("TITLE"));
        return;
    }
    if (g.cellText(last, 0).trimmed().isEmpty())
        return;
    // `last` is an index and setRows takes a count: with 3 rows `last` is 2, the count becomes 4
    // and the new row is 3. The cursor then goes to its code column, where enterDoctor acts.
    g.setRows(last + 2);
    g.setRow(last + 1);
    g.setCol(0);
    g.setFocus();
}

void checkRole(QMenu &menu, const std::vector<doctorRoles::RoleEntry> &roles, const QString &role)
{
    const QList<QAction *> actions = menu.actions();
    // Action i is paired with role i, so the menu must be built in the order of `roles`. Entry 0,
    // the blank one, is skipped, and an empty role unticks the others.
    for (int i = 1; i < int(roles.size()) && i < actions.size(); ++i)
        actions[i]->setChecked(!role.trimmed().isEmpty() && roles[size_t(i)].code == role.trimmed());
}

void tagRole(ui::GridEntry &g, const doctorRoles::RoleEntry &e, const QString &ruvText)
{
    if (!computation::placeRole(g, e))
        return;
    // Written only after placeRole has accepted the tag. Entries without a fee kind, such as the
    // cardiologists and the second doctors, keep the insurer fee they had.
    if (app::isClient(QStringLiteral("KAVRET")) && e.fee != doctorRoles::RoleFee::None)
        g.setCellText(g.Row(), 3,
                      values::formatMask(mr::roleFee(computation::feeRole(e.fee), 0, values::val(ruvText.trimmed()),
                                                     mr::outPatientRoleFeeRates()),
                                         QStringLiteral("0.00")));
}

void copyInsurerIntoZeroActual(ui::GridEntry &g, int row)
{
    if (values::leadingAmount(g.cellText(row, 2)) == 0)
        g.setCellText(row, 2, g.cellText(row, 3));
}

const std::vector<doctorRoles::RoleEntry> &roleMenuWithoutOwnRowTest()
{
    // Built once, on the first call, from a copy, so the list behind outpatientRules::roleMenu()
    // keeps its own-row test. The other fields of each entry stay the same.
    static const std::vector<doctorRoles::RoleEntry> menu = [] {
        std::vector<doctorRoles::RoleEntry> m = outpatientRules::roleMenu();
        for (doctorRoles::RoleEntry &e : m)
            e.notOwnCode.clear();
        return m;
    }();
    return menu;
}

void allocateRvsFees(ui::GridEntry &g, const QString &ruvText)
{
    const Money amount = mr::rvsAmount(values::val(ruvText.trimmed()), app::hospital().PCF);
    // Blank grid rows go in as well, marked by the second field (whether there is a name), so that
    // entry i stays tied to grid row i + 1 when the changes come back.
    std::vector<mr::DoctorFeeRow> rows;
    for (int row = 1; row < g.Rows(); ++row)
        rows.push_back({g.cellText(row, 4).trimmed(), !g.cellText(row, 1).trimmed().isEmpty(),
                        cellMoney(g.cellText(row, 2)), cellMoney(g.cellText(row, 3))});
    mr::OutPatientFeeOptions options;
    options.skipRowsWithActual = app::isClient(QStringLiteral("TWK"));
    options.keepReachedFees = app::isClient(QStringLiteral("KAVRET"));
    const auto changes = mr::allocateRvsFeesOutPatient(rows, amount, {}, options);
    for (size_t i = 0; i < changes.size(); ++i) {
        const int row = int(i) + 1;
        // CopyActual takes over the Actual cell's text as it stands, while Write formats a
        // computed amount. For other kinds the insurer cell is left alone.
        if (changes[i].kind == mr::DoctorFeeChange::CopyActual)
            g.setCellText(row, 3, g.cellText(row, 2));
        else if (changes[i].kind == mr::DoctorFeeChange::Write)
            g.setCellText(row, 3, values::formatMask(changes[i].amount, FeeMask));
    }
}

QString rvsAmountText(const QString &ruvText)
{
    const double ruv = values::val(ruvText.trimmed());
    if (ruv == 0)
        return {};
    return values::formatMask(mr::rvsAmount(ruv, app::hospital().PCF), QStringLiteral("#,###,###,##0.00"));
}

} // namespace outpatient
