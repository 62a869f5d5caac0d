/*
 * Shows a member's confinements in other hospitals in a grid. The caller sets the id first;
 * Form_Load then runs the query, fills the grid and leaves headings and widths to Grid_Init.
 */
#include "confinement/frmListOtherHospital.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"

#include <QPushButton>
#include <QVBoxLayout>

frmListOtherHospital::frmListOtherHospital(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmListOtherHospital"));
    setWindowTitle(QStringLiteral("List of Confinement in Other Hospital"));
    grdOtherHospital = ui::make<ui::FlexGrid>(this, QStringLiteral("grdOtherHospital"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    // Qt makes push buttons in a dialog auto-default, which would let Enter press Exit.
    cmdExit->setAutoDefault(false);
    auto *root = new QVBoxLayout(this);
    root->addWidget(grdOtherHospital, 1);
    root->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(13500), ui::twipsToPixels(4500));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

void frmListOtherHospital::Form_Load()
{
    const db::Recordset rs = app::cn().Call(QStringLiteral("Medic_ConfinementinOtherHospital"), {m_idNum});
    grdOtherHospital->setFixedRows(1);
    grdOtherHospital->setFixedCols(1);
    // One heading row plus one blank row, so an empty result still shows a grid with a line under
    // its headings.
    grdOtherHospital->setRows(2);
    grdOtherHospital->gridModel()->clearCells();
    if (rs.rowCount() > 0)
        grdOtherHospital->fillRecordset(rs, 1);
    // Runs whether or not rows were found, so the headings also appear over an empty list.
    Grid_Init();
}

void frmListOtherHospital::Grid_Init()
{
    grdOtherHospital->setCols(8);
    grdOtherHospital->setFormatString(
        QStringLiteral("|<Member # |<Confinement Period |<Hospital Name |>Room and Board |>Drugs |>Others |>OR Fee"));
    // One width for each of the eight columns in the format string, the first being the narrow
    // fixed column without a heading; a new column needs an entry here and in both counts.
    static const int widths[] = {200, 1500, 2000, 3000, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 8; ++c)
        grdOtherHospital->setColWidth(c, widths[c]);
}
