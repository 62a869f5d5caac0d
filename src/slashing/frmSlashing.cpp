/*
 * Lists an admission's charge lines in a grid, lets the user switch lines between compensable and
 * slashed, and passes the outcome to the opener on Close. The admission id must be set before the
 * form loads, since Form_Load queries with it and chooses between saving, editing and viewing.
 * Outside viewing, Activate copies the grid into work rows, reads them back and opens the grid for
 * tagging; a tag is stored first and the compensable figures are recomputed after it. m_viewing
 * decides whose rows are read and what Close does.
 */
#include "slashing/frmSlashing.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "slashing/frmOverMedication.h"
#include "slashing/itemsPanel.h"
#include "slashing/markers.h"
#include "slashing/slashingWork.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace slashing::items;

namespace {

const int Widths[LoadedCols] = {250, 800, 4000, 1200, 900, 1000, 1000, 0, 0, 0, 0, 0, 0};

} // namespace

frmSlashing::frmSlashing(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSlashing"));
    setWindowTitle(QStringLiteral("SLASHING OF ITEMS"));
    // Escape would leave without cmdExit_Click, and the opener would then get neither its totals
    // nor its button states.
    setEscapeCloses(false);

    const slashing::items::ActivateBar activate = slashing::items::makeActivateBar(this);
    fraActivate = activate.frame;
    cmdActivate = activate.activate;
    cmbSearch = activate.search;
    const slashing::items::ItemsFrame items = slashing::items::makeItemsFrame(
        this, QString(), QStringLiteral("Double Click the selected items to tag as Non-Compensable  Item"), false);
    fraCompensable = items.frame;
    grdCompensable = items.grid;
    const slashing::items::TotalsBar totals = slashing::items::makeTotalsBar(this);
    lblTotal1 = totals.compensable;
    lblTOTAL = totals.slashed;
    pb1 = totals.progress;
    cmdDx = ui::make<QPushButton>(this, QStringLiteral("cmdDx"), QStringLiteral("IC&D"));
    cmdDx->setToolTip(QStringLiteral("Click here to view Final Diagnosis"));
    cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update Charges"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Close"));
    sbSlashing = slashing::items::makeStatusBar(this, sbPanel, QStringLiteral("SLASHING OF ITEMS"));

    auto *root = new QVBoxLayout(this);
    root->addLayout(activate.row);
    root->addWidget(fraCompensable, 1);
    root->addLayout(totals.row);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdDx);
    buttons->addWidget(cmdUpdate);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);
    root->addWidget(sbSlashing);
    resize(ui::twipsToPixels(13000), ui::twipsToPixels(8000));

    for (QPushButton *b : {cmdActivate, cmdDx, cmdUpdate, cmdExit})
        b->setAutoDefault(false);
    connect(cmdActivate, &QPushButton::clicked, this, ui::slot(this, &frmSlashing::cmdActivate_Click));
    // activated fires only on a choice by the user, so the reset to -1 in Form_Load runs no
    // search.
    connect(cmbSearch, &QComboBox::activated, this, ui::slot(this, &frmSlashing::cmbSearch_Click));
    slashing::items::tagOnDoubleClickOrSpace(this, grdCompensable, [this](int row) { tagRow(row); });
    connect(cmdDx, &QPushButton::clicked, this, ui::slot(this, &frmSlashing::cmdDx_Click));
    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &frmSlashing::cmdUpdate_Click));
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmSlashing::cmdExit_Click));
}

// Panels count from 1 here but from 0 in sbPanel: 3 gives sbPanel[2], the mode text, and 0 or 4
// gives an empty string.
QString frmSlashing::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 3 ? sbPanel[panel - 1]->text() : QString();
}

// Whose rows to read: the computation's owner while viewing, otherwise the signed-in user.
// Form_Load must settle m_viewing and m_owner before it loads items.
QString frmSlashing::workingUser() const
{
    return m_viewing ? m_owner : app::session().EmployeeCode();
}

// Leaves only Activate usable, then picks the mode from the stored computation. None stored keeps
// Saving Mode; one owned by this user gives Editing Mode; one owned by someone else gives Viewing
// Mode if askToViewPosted answers true, and otherwise Saving Mode on the user's own rows.
void frmSlashing::Form_Load()
{
    sbPanel[1]->setText(app::session().Initial());
    m_viewing = false;
    sbPanel[2]->setText(QStringLiteral("Saving Mode..."));
    cmbSearch->setCurrentIndex(-1);
    fraActivate->setVisible(true);
    cmdActivate->setVisible(true);
    cmdActivate->setEnabled(true);
    fraCompensable->setEnabled(false);
    cmbSearch->setEnabled(false);
    cmdExit->setEnabled(false);
    cmdDx->setVisible(false);
    cmdUpdate->setVisible(false);
    pb1->setVisible(false);
    lblTOTAL->setText(QStringLiteral("0.00"));
    lblTotal1->setText(QStringLiteral("0.00"));

    bool stored = false;
    m_owner = slashing::work::computationOwner(app::cn(), m_idNum, &stored);
    if (stored) {
        if (m_owner == app::session().EmployeeCode()) {
            sbPanel[2]->setText(QStringLiteral("Editing Mode..."));
        } else if (askToViewPosted(m_owner)) {
            sbPanel[2]->setText(QStringLiteral("Viewing Mode"));
            // Set before LoadItems and MarkItems, which would otherwise ask for the signed-in
            // user's rows.
            m_viewing = true;
            InitGrid();
            LoadItems();
            MarkItems();
            if (m_itemsFound)
                ComputeTotals();
            cmdActivate->setEnabled(false);
            cmdActivate->setVisible(false);
            cmdExit->setEnabled(true);
            fraCompensable->setEnabled(true);
            fraActivate->setVisible(false);
            cmbSearch->setEnabled(true);
            // Viewing ends here with Activate hidden, so DumpItems cannot write the owner's lines
            // under the viewer's code.
            return;
        }
    }
    InitGrid();
    LoadItems();
    MarkItems();
    if (m_itemsFound)
        ComputeTotals();
    resetProgress(pb1, grdCompensable);
}

void frmSlashing::InitGrid()
{
    initGrid(grdCompensable, Widths);
}

void frmSlashing::showItems(const db::Recordset &rows)
{
    slashing::items::showItems(grdCompensable, rows, Widths, false);
}

// m_itemsFound, set here and left alone by ReloadItems, decides whether Form_Load totals the grid
// and whether Activate goes on to write work rows.
void frmSlashing::LoadItems()
{
    const db::Recordset rows = app::cn().Call(QStringLiteral("Medic_GetCompensable"), {m_idNum, workingUser()});
    showItems(rows);
    m_itemsFound = rows.rowCount() > 0;
}

void frmSlashing::ReloadItems()
{
    showItems(app::cn().Call(QStringLiteral("Medic_GetLoadCompensable"), {m_idNum, workingUser()}));
}

// A line gets a cross only if the working user has work rows and its Slashed is 1. Without work
// rows even a line with 1 gets a check. Row 0 is the heading, so the loop starts at 1.
void frmSlashing::MarkItems()
{
    const bool dumped = slashing::work::hasWorkRows(app::cn(), m_idNum, workingUser());
    grdCompensable->setRedraw(false);
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const bool slashed = dumped && grdCompensable->TextMatrix(row, Slashed) == QLatin1String("1");
        grdCompensable->setCellPicture(row, Marker, slashed ? slashing::imgCross() : slashing::imgCheck());
    }
    grdCompensable->setRedraw(true);
}

void frmSlashing::ComputeTotals()
{
    showTotals(grdCompensable, lblTotal1, lblTOTAL);
}

void frmSlashing::DumpItems()
{
    const ui::BusyCursor busy;
    const QString employee = app::session().EmployeeCode();
    // Every line in one call: the procedure writes them a few hundred at a time in one transaction.
    const QVariantList lines = workLines(
        grdCompensable, m_idNum, m_caseType, m_medType, [&](int) { return employee; },
        [this](int row) { return grdCompensable->TextMatrix(row, Code).isEmpty(); });
    if (!lines.isEmpty())
        app::cn().Call(QStringLiteral("Medic_InsertCompensable"), lines);
    pb1->setValue(pb1->maximum());
}

// Neither step is given the grid, so a changed flag must be in the database before this runs.
void frmSlashing::ComputeCompensable()
{
    const QString employee = app::session().EmployeeCode();
    slashing::work::computeCompensable(app::cn(), m_idNum, employee);
    slashing::work::refreshChargeFill(app::cn(), m_idNum, employee);
}

// With nothing loaded, a click only looks for items again, and a later click goes on if some
// turned up. Otherwise the lines become work rows, the grid is refilled and tagging opens.
void frmSlashing::cmdActivate_Click()
{
    if (!m_itemsFound) {
        InitGrid();
        LoadItems();
        MarkItems();
        return;
    }
    pb1->setVisible(true);
    // Has to come before the grid is set up again, as it reads its lines from there.
    DumpItems();
    InitGrid();
    ReloadItems();
    MarkItems();
    ComputeTotals();
    ComputeCompensable();
    fraActivate->setVisible(false);
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    pb1->setVisible(false);
    cmdActivate->setEnabled(false);
    cmdActivate->setVisible(false);
    cmdExit->setEnabled(true);
    cmdDx->setVisible(true);
    cmdUpdate->setVisible(app::hospital().isAllowUpdateSlashingCharges);
}

void frmSlashing::cmbSearch_Click()
{
    // Codes start at 2: the first entry (index 0) asks for 2, the third for 4. The totals are then
    // taken over the lines this search returned.
    const QString code = QString::number(cmbSearch->currentIndex() + 2);
    showItems(app::cn().Call(QStringLiteral("Medic_GetSearchCompensable"), {m_idNum, workingUser(), code}));
    MarkItems();
    ComputeTotals();
}

// Flips one line: Slashed 0 becomes 1 with a cross, and another value becomes 0 with a check. The
// grid's copy is changed along with the work row, so no reload is needed.
void frmSlashing::tagRow(int row)
{
    if (!mayTag(grdCompensable, row, m_viewing))
        return;
    const ui::BusyCursor busy;
    const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c); };
    const bool slash = cell(Slashed) == QLatin1String("0");
    slashing::work::tagFlag(app::cn(), m_idNum, cell(Code), cell(RevenueID), cell(RefNum), slash,
                            app::session().EmployeeCode());
    grdCompensable->setTextMatrix(row, Slashed, slash ? QStringLiteral("1") : QStringLiteral("0"));
    grdCompensable->setCellPicture(row, Marker, slash ? slashing::imgCross() : slashing::imgCheck());
    ComputeCompensable();
    ComputeTotals();
    grdCompensable->setRow(row);
}

void frmSlashing::cmdDx_Click()
{
    screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), m_idNum}}, true});
}

// The limits screen is one shared instance, so user and admission are set again before it is
// shown. Its save can change the work rows, so the grid is reloaded and the figures recomputed
// afterwards, even if nothing was saved.
void frmSlashing::cmdUpdate_Click()
{
    if (!app::validateUser(QStringLiteral("Update Charges")))
        return;
    frmOverMedicationNew &f = ui::single<frmOverMedicationNew>();
    f.setUserID(workingUser());
    f.setIdNum(m_idNum);
    ui::showModal(f);
    InitGrid();
    ReloadItems();
    MarkItems();
    ComputeTotals();
    ComputeCompensable();
}

void frmSlashing::cmdExit_Click()
{
    // A viewer has no totals of their own to hand back; three of the opener's buttons are set to
    // false instead.
    if (m_viewing) {
        m_opener.setButton("cmdSave", false);
        m_opener.setButton("cmdPrint34", false);
        m_opener.setButton("cmdDistribute", false);
    } else {
        slashing::writeTotalsRow(m_opener, m_patientType == QLatin1String("INPATIENT"));
    }
    accept();
}
