/*
 * Lists a confinement's bill items in a grid and lets the user switch lines between compensable
 * and slashed, keeping the database work rows and the opening screen's figures in step. Form_Load
 * chooses saving, viewing or editing from whether a computation is stored and who owns it. Unless
 * viewing, cmdActivate_Click must run next: it writes the grid's lines as work rows, refills the
 * grid and unlocks the form. From then on tagRow changes one work row at a time, recomputes and
 * passes the category amount to the opener. The grid's cells, hidden columns included, are the
 * state that marking, totals and writing all read.
 */
#include "slashing/frmSlashingNew.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/modTemp.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/number.h"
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

#include <set>

using values::Money;

using namespace slashing::items;

namespace {

// The grid's columns: the loaded item's, then the pharmacist who owns a drug line.
enum ExtraCol { DrugOwner = LoadedCols, ColCount };

// Seven columns are visible; those of width 0 only carry data, the drug owner among them, which
// the code reads back through TextMatrix. The order must follow the column enum.
const int Widths[ColCount] = {250, 800, 4000, 1200, 900, 1000, 1000, 0, 0, 0, 0, 0, 0, 0};

const QColor SlashedBack(192, 255, 192);

} // namespace

frmSlashingNew::frmSlashingNew(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSlashingNew"));
    setWindowTitle(QStringLiteral("Slashing of Items"));
    // Escape must not offer a way round the Close button, which Form_Load disables until ACTIVATE
    // has finished or viewing is chosen.
    setEscapeCloses(false);

    const ActivateBar activate = makeActivateBar(this);
    fraActivate = activate.frame;
    cmdActivate = activate.activate;
    cmbSearch = activate.search;
    // Filling a combo box selects its first entry, so the selection is cleared to show that no
    // search has been made.
    cmbSearch->setCurrentIndex(-1);

    const ItemsFrame items = makeItemsFrame(
        this, QString(), QStringLiteral("Double Click the selected items to tag as Non-Compensable  Item"), false);
    fraCompensable = items.frame;
    grdCompensable = items.grid;

    const TotalsBar totals = makeTotalsBar(this);
    lblTotal1 = totals.compensable;
    lblTOTAL = totals.slashed;
    pb1 = totals.progress;
    cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update Charges"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print Charges"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Close"));
    sbSlashing = makeStatusBar(this, sbPanel, QStringLiteral("Slashing of Items"));
    for (int i = 0; i < 3; ++i)
        sbPanel[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));

    auto *root = new QVBoxLayout(this);
    root->addLayout(activate.row);
    root->addWidget(fraCompensable, 1);
    root->addLayout(totals.row);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdUpdate);
    buttons->addWidget(cmdPrint);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);
    root->addWidget(sbSlashing);
    resize(ui::twipsToPixels(13000), ui::twipsToPixels(8000));

    // An auto-default button in a dialog can be pressed by Enter while another control has the
    // focus.
    for (QPushButton *b : {cmdActivate, cmdUpdate, cmdPrint, cmdExit})
        b->setAutoDefault(false);
    connect(cmdActivate, &QPushButton::clicked, this, ui::slot(this, &frmSlashingNew::cmdActivate_Click));
    connect(cmbSearch, &QComboBox::activated, this, ui::slot(this, &frmSlashingNew::cmbSearch_Click));
    tagOnDoubleClickOrSpace(this, grdCompensable, [this](int) { grdCompensable_DblClick(); });
    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &frmSlashingNew::cmdUpdate_Click));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmSlashingNew::cmdPrint_Click));
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmSlashingNew::cmdExit_Click));
}

// Panels count from 1, so panel 3 is sbPanel[2]. A number outside 1 to 3 gives an empty string.
QString frmSlashingNew::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 3 ? sbPanel[panel - 1]->text() : QString();
}

// Counts from 1 like statusPanel but without its range check, so callers must pass 1 to 3.
void frmSlashingNew::setStatus(int panel, const QString &text)
{
    sbPanel[panel - 1]->setText(text);
}

// Whose work rows the form reads: the stored computation's owner while viewing, otherwise the
// logged-in user. m_viewing is set only after CheckMedActual has filled m_owner.
QString frmSlashingNew::workingUser() const
{
    return m_viewing ? m_owner : app::session().EmployeeCode();
}

// Runs on each opening and resets what the last one left behind. With no stored computation, or
// another user's that this user declines to view, the form stays in saving mode; the user's own
// gives editing mode; another user's, once accepted, gives viewing mode, which skips ACTIVATE and
// unlocks the grid, the search and Close at once.
void frmSlashingNew::Form_Load()
{
    setStatus(2, app::session().Initial());
    m_viewing = false;
    setStatus(3, QStringLiteral("Saving Mode..."));
    cmbSearch->setCurrentIndex(-1);
    // Opened for work: ACTIVATE first; the grid, the search and Close wait for it.
    fraActivate->setVisible(true);
    cmdActivate->setVisible(true);
    cmdActivate->setEnabled(true);
    // Disabling the frame blocks the grid inside it even though showItems enables the grid itself
    // when lines are found.
    fraCompensable->setEnabled(false);
    cmbSearch->setEnabled(false);
    cmdExit->setEnabled(false);
    cmdUpdate->setVisible(false);
    cmdPrint->setVisible(false);
    pb1->setVisible(false);

    const auto resetProgress = [this] { slashing::items::resetProgress(pb1, grdCompensable); };
    // Must come before the owner comparison, because this call is what fills m_owner.
    if (CheckMedActual()) {
        if (m_owner != app::session().EmployeeCode()) {
            if (askToViewPosted(m_owner)) {
                setStatus(3, QStringLiteral("Viewing Mode"));
                // Set before MarkItems, which looks up work rows through workingUser() and would
                // otherwise ask for the logged-in user's instead of the owner's.
                m_viewing = true;
                InitGrid();
                LoadItems();
                MarkItems();
                ComputeTotals();
                cmdActivate->setEnabled(false);
                cmdActivate->setVisible(false);
                fraActivate->setVisible(false);
                fraCompensable->setEnabled(true);
                cmbSearch->setEnabled(true);
                cmdExit->setEnabled(true);
            } else {
                InitGrid();
                LoadItems();
                MarkItems();
                HideItems();
                ComputeTotals();
                // Comes after loading, since the bar's maximum is taken from the number of grid
                // lines.
                resetProgress();
            }
        } else {
            setStatus(3, QStringLiteral("Editing Mode..."));
            InitGrid();
            LoadItems();
            MarkItems();
            ComputeTotals();
            resetProgress();
        }
    } else {
        InitGrid();
        LoadItems();
        MarkItems();
        HideItems();
        ComputeTotals();
        resetProgress();
    }
    // The refreshed query serves one opening only; LoadItems has read the flag by now, and the
    // opener must set it again for the next.
    m_refreshed = false;
}

void frmSlashingNew::InitGrid()
{
    initGrid(grdCompensable, Widths);
}

void frmSlashingNew::showItems(const db::Recordset &rows)
{
    slashing::items::showItems(grdCompensable, rows, Widths, true);
}

// Fills the grid before activation. The refreshed query is used only when m_refreshed is set and
// the department is BILLING ("1") or PHARMA ("2"); every other case takes the plain query.
void frmSlashingNew::LoadItems()
{
    db::Recordset rows;
    if (m_refreshed && m_department == QLatin1String("BILLING"))
        rows = app::cn().Call(QStringLiteral("Medic_GetNewCompensable"), {m_idNum, QStringLiteral("1")});
    else if (m_refreshed && m_department == QLatin1String("PHARMA"))
        rows = app::cn().Call(QStringLiteral("Medic_GetNewCompensable"), {m_idNum, QStringLiteral("2")});
    else
        rows = app::cn().Call(QStringLiteral("Medic_GetCompensableNew"), {m_idNum});
    showItems(rows);
}

// Replaces LoadItems once the work rows are written, so neither m_refreshed nor the department
// affects what is fetched.
void frmSlashingNew::ReloadItems()
{
    showItems(app::cn().Call(QStringLiteral("Medic_GetLoadCompensable"), {m_idNum}));
}

bool frmSlashingNew::CheckCompensable()
{
    return slashing::work::hasWorkRows(app::cn(), m_idNum, workingUser());
}

// Returns whether a computation is stored. When none is, m_owner keeps its earlier value, so it
// may be relied on only after a true result.
bool frmSlashingNew::CheckMedActual()
{
    bool stored = false;
    const QString owner = slashing::work::computationOwner(app::cn(), m_idNum, &stored);
    if (stored)
        m_owner = owner;
    return stored;
}

// Changes only the picture and the colours. The Slashed cell, which the totals and tagRow read,
// has to be set by the caller.
void frmSlashingNew::markRow(int row, bool slashed)
{
    grdCompensable->setCellPicture(row, Marker, slashed ? slashing::imgCross() : slashing::imgCheck());
    for (int c = Code; c < ColCount; ++c)
        grdCompensable->setCellBackColor(row, c, slashed ? SlashedBack : QColor(Qt::white));
}

void frmSlashingNew::MarkItems()
{
    // Whether the working user holds work rows does not change from row to row: asked once.
    const bool dumped = CheckCompensable();
    grdCompensable->setRedraw(false);
    // A line is drawn as slashed only if the working user has work rows and its Slashed cell is
    // "1". Row 0 is the heading.
    for (int row = 1; row < grdCompensable->Rows(); ++row)
        markRow(row, dumped && grdCompensable->TextMatrix(row, Slashed) == QLatin1String("1"));
    grdCompensable->setRedraw(true);
}

// Hides the lines that belong to the other department: billing loses those of location "20",
// pharmacy loses all others. Viewing mode and other departments hide nothing. A row of height 0
// stays in the grid, so loops up to Rows() still reach it.
void frmSlashingNew::HideItems()
{
    if (m_viewing)
        return;
    const bool billing = m_department == QLatin1String("BILLING");
    const bool pharma = m_department == QLatin1String("PHARMA");
    if (!billing && !pharma)
        return;
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const bool pharmacyLine = grdCompensable->TextMatrix(row, LocationID) == QLatin1String("20");
        if ((billing && pharmacyLine) || (pharma && !pharmacyLine))
            grdCompensable->setRowHeight(row, 0);
    }
}

void frmSlashingNew::ComputeTotals()
{
    showTotals(grdCompensable, lblTotal1, lblTOTAL);
}

// Writes the lines now in the grid as work rows, so it has to run before the grid is refilled.
void frmSlashingNew::DumpItems()
{
    const ui::BusyCursor busy;
    const QString employee = app::session().EmployeeCode();
    // A drug line of a pharmacist is written as theirs; every other line as the working user's.
    const auto owner = [&](int row) {
        const QString drugOwner = grdCompensable->TextMatrix(row, DrugOwner);
        return grdCompensable->TextMatrix(row, Position) == QLatin1String("2") && !drugOwner.isEmpty() ? drugOwner
                                                                                                       : employee;
    };
    // Every line in one call: the procedure writes them a few hundred at a time in one transaction.
    const QVariantList lines = workLines(grdCompensable, m_idNum, m_caseType, m_medType, owner);
    // A grid holding only its heading gives an empty list, and the procedure is then not called.
    if (!lines.isEmpty())
        app::cn().Call(QStringLiteral("Medic_InsertCompensableNew"), lines);
    pb1->setValue(pb1->maximum());
}

void frmSlashingNew::ShowPrint()
{
    cmdPrint->setVisible(m_department == QLatin1String("PHARMA"));
    cmdUpdate->setVisible(true);
}

// Recomputes the confinement first and then refreshes the charge fill for the logged-in user;
// called after each change to the work rows.
void frmSlashingNew::ComputeCompensable()
{
    slashing::work::computeCompensable(app::cn(), m_idNum);
    slashing::work::refreshChargeFill(app::cn(), m_idNum, app::session().EmployeeCode());
}

// Hands the opener an amount for each distinct position in the grid, provided the user has dumped
// charges. Lines with positions 2, 3, 2 lead to two calls, because the set refuses the second 2.
void frmSlashingNew::AutoComputation()
{
    if (!slashing::work::hasDumpCharges(app::cn(), m_idNum, app::session().EmployeeCode()))
        return;
    // Each row's position is written back; the rows of one position write the same values.
    std::set<QString> done;
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        grdCompensable->setRow(row);
        const QString position = grdCompensable->TextMatrix(row, Position);
        if (done.insert(position).second)
            LoadPositionAmount(position);
    }
}

// Reads the position's amount from the database and passes it to the opener's category row. The
// pharmacy returns before the query, and writeCategoryRow ignores positions other than "2" and
// "3".
void frmSlashingNew::LoadPositionAmount(const QString &position)
{
    if (m_department == QLatin1String("PHARMA"))
        return;
    const Money amount = slashing::work::positionAmount(app::cn(), m_idNum, position);
    slashing::writeCategoryRow(m_opener, position, amount, inPatientLayout());
}

// The step that turns a loaded list into a working one. Close is enabled last, after the work
// rows, the grid and the computation have all been brought up to date.
void frmSlashingNew::cmdActivate_Click()
{
    fraActivate->setVisible(false);
    cmbSearch->setEnabled(true);
    fraCompensable->setEnabled(true);
    pb1->setVisible(true);
    DumpItems();
    // Refreshes m_owner now that the lines have been written; the result itself is not needed
    // here.
    CheckMedActual();
    // The opener's category rows are filled here only when the confinement has neither a
    // compensable dump nor a saved computation.
    if (!modTemp::HasCompensableDump(m_idNum) && !modTemp::HasSavedComputation(m_idNum))
        AutoComputation();
    InitGrid();
    ReloadItems();
    MarkItems();
    HideItems();
    ComputeTotals();
    ShowPrint();
    ComputeCompensable();
    pb1->setVisible(false);
    cmdActivate->setEnabled(false);
    cmdActivate->setVisible(false);
    cmdExit->setEnabled(true);
}

// Replaces the grid's lines with those of the chosen group, so the totals then cover only the
// lines found. The pharmacy may choose only PHARMACY, and billing anything but that; a refused
// choice leaves the grid as it was.
void frmSlashingNew::cmbSearch_Click()
{
    const QString entry = cmbSearch->currentText();
    const bool pharmacy = entry == QLatin1String("PHARMACY");
    if ((m_department == QLatin1String("PHARMA") && !pharmacy) ||
        (m_department == QLatin1String("BILLING") && pharmacy)) {
        ui::msgBox(QStringLiteral("Sorry you cannot search this option!"), ui::Information);
        return;
    }
    // The search code is the entry's place plus 2: PHARMACY at index 0 sends "2" and ALL at index
    // 3 sends "5". Reordering the entries in makeActivateBar would change what is searched.
    const QString code = QString::number(cmbSearch->currentIndex() + 2);
    showItems(app::cn().Call(QStringLiteral("Medic_GetSearchCompensable"), {m_idNum, workingUser(), code}));
    MarkItems();
    ComputeTotals();
}

void frmSlashingNew::grdCompensable_DblClick()
{
    tagRow(grdCompensable->Row());
}

// Flips one line between compensable and slashed: the work row first, then the grid, then the
// computation and the opener. A line at "0" becomes "1", turns green with a cross, and its amount
// moves from the compensable to the slashed total.
void frmSlashingNew::tagRow(int row)
{
    if (!mayTag(grdCompensable, row, m_viewing))
        return;
    const ui::BusyCursor busy;
    const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c); };
    const QString position = cell(Position);
    // Only an exact "0" is slashed; any other content is treated as already slashed and goes back
    // to "0".
    const bool slash = cell(Slashed) == QLatin1String("0");
    slashing::work::tag(app::cn(), m_idNum, cell(Code), cell(RevenueID), cell(RefNum), slash,
                        values::val(cell(Quantity)), Money::fromDouble(values::val(cell(Amount))));
    grdCompensable->setRedraw(false);
    grdCompensable->setTextMatrix(row, Slashed, slash ? QStringLiteral("1") : QStringLiteral("0"));
    markRow(row, slash);
    grdCompensable->setRedraw(true);
    // Recomputed before LoadPositionAmount, so that the amount handed to the opener is read after
    // this tag has been taken into account.
    ComputeCompensable();
    if (m_department != QLatin1String("PHARMA"))
        LoadPositionAmount(position);
    ComputeTotals();
    grdCompensable->setRow(row);
}

// Needs a validated user before anything opens. The over-medication form is a shared instance, so
// its department and confinement are set on each use. After it closes, the grid is reloaded and
// recomputed however it was left.
void frmSlashingNew::cmdUpdate_Click()
{
    if (!app::validateUser(QStringLiteral("Update Charges")))
        return;
    frmOverMedication &f = ui::single<frmOverMedication>();
    f.setDepartment(m_department);
    f.setIdNum(m_idNum);
    ui::showModal(f);
    InitGrid();
    ReloadItems();
    MarkItems();
    HideItems();
    ComputeTotals();
    ShowPrint();
    ComputeCompensable();
}

void frmSlashingNew::cmdPrint_Click()
{
    screenRequests::open(
        {screens::frmView, {{QStringLiteral("WhatReport"), 60}, {QStringLiteral("IdNum"), m_idNum}}, true});
}

// Billing hands its result back on closing: after work, the totals row is written; after viewing,
// the opener's save, print and distribute buttons are disabled instead. The pharmacy changes
// nothing in the opener.
void frmSlashingNew::cmdExit_Click()
{
    if (m_department != QLatin1String("PHARMA")) {
        if (m_viewing) {
            m_opener.setButton("cmdSave", false);
            m_opener.setButton("cmdPrint34", false);
            m_opener.setButton("cmdDistribute", false);
        } else {
            slashing::writeTotalsRow(m_opener, inPatientLayout());
        }
    }
    accept();
}
