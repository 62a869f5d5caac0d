/*
 * Screen for dividing a package amount over the chargeable items of one admission, one revenue
 * center at a time. Choosing a center loads its items into the item grid and records in m_loaded
 * the allocations they came with; edits go through a text box laid over the amount cell and live
 * in the grid until a store. Enter stores the current item and Save the center's changed items,
 * both handing over m_loaded so that a change made elsewhere is noticed. When one is, the center
 * is loaded again and m_loaded with it. The caller's admission and package values must be in place
 * before Form_Load runs.
 */
#include "reference/frmManualComputation.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/modTemp.h"
#include "computation/core/moneyRules.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/numberBoxes.h"
#include "platform/values/format.h"
#include "platform/values/number.h"
#include "reference/referenceQueries.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using values::Money;

namespace manualcomputation_impl {

// Item grid columns.
enum : int { Marker = 0, Code, Description, PHIC, Location, ItemAmount, Base, Unused, Senior, CameSenior };
// Must equal the number of enum values above: Marker is 0 and CameSenior 9, so 10. The header and
// width tables in InitGrids are sized by it, and hasItemRow tests the grid against it before cells
// are read.
constexpr int ItemColumns = 10;
const QString Mask = QStringLiteral("#######0.00");

QPixmap seniorPicture()
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 192, 0));
    painter.setPen(QColor(128, 96, 0));
    painter.drawEllipse(1, 1, 12, 12);
    return p;
}

// Same 14 by 14 size as the senior mark but fully transparent, so setting it on a row replaces an
// earlier mark.
QPixmap emptyPicture()
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    return p;
}

// The amounts the listing gives an item (its amount, the base of the senior discount).
Money cellMoney(const QString &text, values::Rounding rounding = values::Rounding::HalfAwayFromZero)
{
    // The rounding matters to the callers: LoadItems and the senior toggle ask for HalfEven, while
    // the comparisons that cap an amount at the item's own use the default.
    return Money::fromDouble(values::val(text), rounding);
}

const QString AmountCaption = QStringLiteral("PHIC Amount");

} // namespace manualcomputation_impl

using namespace manualcomputation_impl;

frmManualComputation::frmManualComputation(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmManualComputation"));
    setWindowTitle(QStringLiteral("Manual Computation"));
    grdRevenueCenters = ui::make<ui::FlexGrid>(this, QStringLiteral("grdRevenueCenters"));
    grdManualAllocation = ui::make<ui::FlexGrid>(this, QStringLiteral("grdManualAllocation"));
    // The box is a child of the grid, not of the form, so the cell position ShowAmountBox takes
    // from the grid can be used directly as its geometry.
    txtPHICAmount = ui::make<QLineEdit>(grdManualAllocation, QStringLiteral("txtPHICAmount"));
    lblPackageName = ui::make<QLabel>(this, QStringLiteral("lblPackageName"));
    lblPackageAmount = ui::make<QLabel>(this, QStringLiteral("lblPackageAmount"));
    lblAllocatableAmount = ui::make<QLabel>(this, QStringLiteral("lblAllocatableAmount"));
    lblSenior = ui::make<QLabel>(this, QStringLiteral("lblSenior"), QStringLiteral("w/ Senior Citizen Discount"));
    lblTotalAmount = ui::make<QLabel>(this, QStringLiteral("lblTotalAmount"));
    lblAlert = ui::make<QLabel>(this, QStringLiteral("lblAlert"));
    tmrSave = ui::make<QTimer>(this, QStringLiteral("tmrSave"));
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdAutoAllocate = ui::make<QPushButton>(this, QStringLiteral("cmdAutoAllocate"), QStringLiteral("&Auto Allocate"));
    cmdRecompute = ui::make<QPushButton>(this, QStringLiteral("cmdRecompute"), QStringLiteral("&Recompute"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    // In a Qt dialog an auto-default button can answer the Enter key. Enter belongs to the amount
    // box here, so no button may take it.
    for (QPushButton *b : {cmdSave, cmdAutoAllocate, cmdRecompute, cmdExit})
        b->setAutoDefault(false);
    lblPackageName->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblAllocatableAmount->setStyleSheet(QStringLiteral("font-weight: bold; color: #800000;"));
    lblSenior->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblAlert->setStyleSheet(QStringLiteral("color: #006000; font-weight: bold;"));
    txtPHICAmount->setStyleSheet(QStringLiteral("background: rgb(255, 255, 192);"));

    auto *header = new QGroupBox(this);
    auto *headerLayout = new QGridLayout(header);
    headerLayout->addWidget(new QLabel(QStringLiteral("Package:"), header), 0, 0);
    headerLayout->addWidget(lblPackageName, 0, 1);
    headerLayout->addWidget(new QLabel(QStringLiteral("Package Amount:"), header), 1, 0);
    headerLayout->addWidget(lblPackageAmount, 1, 1);
    headerLayout->addWidget(lblSenior, 0, 2);
    headerLayout->addWidget(new QLabel(QStringLiteral("Allocatable Amount:"), header), 1, 2, Qt::AlignRight);
    headerLayout->addWidget(lblAllocatableAmount, 1, 3);
    headerLayout->setColumnStretch(1, 1);

    auto *grids = new QHBoxLayout;
    grids->addWidget(grdRevenueCenters, 1);
    grids->addWidget(grdManualAllocation, 3);

    auto *legendPicture = new QLabel(this);
    legendPicture->setPixmap(seniorPicture());
    auto *legendEmpty = new QLabel(this);
    legendEmpty->setPixmap(emptyPicture());
    legendEmpty->setFrameShape(QFrame::Box);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("LEGEND:"), this));
    bottom->addWidget(legendPicture);
    bottom->addWidget(new QLabel(QStringLiteral("W/ SENIOR CITIZEN DISCOUNT"), this));
    bottom->addWidget(legendEmpty);
    bottom->addWidget(new QLabel(QStringLiteral("W/O SENIOR CITIZEN DISCOUNT"), this));
    bottom->addStretch();
    bottom->addWidget(lblAlert);
    bottom->addWidget(new QLabel(QStringLiteral("Total:"), this));
    bottom->addWidget(lblTotalAmount);
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdAutoAllocate);
    bottom->addWidget(cmdRecompute);
    bottom->addWidget(cmdExit);

    auto *root = new QVBoxLayout(this);
    root->addWidget(header);
    root->addLayout(grids, 1);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(8500));

    tmrSave->setInterval(100);
    // Enter has its own meaning on this screen: the event filter installed on the next line turns
    // it into storing the current item.
    setEnterMovesFocus(false);
    txtPHICAmount->installEventFilter(this);
    connect(grdRevenueCenters, &ui::FlexGrid::Click, this,
            ui::slot(this, &frmManualComputation::grdRevenueCenters_Click));
    connect(grdManualAllocation, &ui::FlexGrid::Click, this,
            ui::slot(this, &frmManualComputation::grdManualAllocation_Click));
    // EnterCell shares the Click handler, so the box follows the current cell however it was
    // reached, by mouse or from code.
    connect(grdManualAllocation, &ui::FlexGrid::EnterCell, this,
            ui::slot(this, &frmManualComputation::grdManualAllocation_Click));
    connect(grdManualAllocation, &ui::FlexGrid::LeaveCell, this,
            ui::slot(this, &frmManualComputation::grdManualAllocation_LeaveCell));
    connect(grdManualAllocation, &ui::FlexGrid::DblClick, this,
            ui::slot(this, &frmManualComputation::grdManualAllocation_DblClick));
    // Each edit in the box is copied to its cell at once. The stores and the total therefore read
    // only the grid, never the box.
    connect(txtPHICAmount, &QLineEdit::textChanged, this, ui::slot(this, &frmManualComputation::txtPHICAmount_Change));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmManualComputation::cmdSave_Click));
    connect(cmdAutoAllocate, &QPushButton::clicked, this, ui::slot(this, &frmManualComputation::cmdAutoAllocate_Click));
    connect(cmdRecompute, &QPushButton::clicked, this, ui::slot(this, &frmManualComputation::cmdRecompute_Click));
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmManualComputation::cmdExit_Click));
    connect(tmrSave, &QTimer::timeout, this, ui::slot(this, &frmManualComputation::tmrSave_Timer));
}

// The order matters. CheckPackageChange may delete stored allocations, so it runs before the first
// center's items are loaded; otherwise the grid and m_loaded would hold amounts that are already
// gone.
void frmManualComputation::Form_Load()
{
    lblAlert->hide();
    tmrSave->stop();
    tmrSave->setInterval(100);
    grdRevenueCenters->Clear();
    grdRevenueCenters->setFixedCols(0);
    grdRevenueCenters->setFixedRows(1);
    grdRevenueCenters->setCols(2);
    grdRevenueCenters->setRows(2);
    grdManualAllocation->Clear();
    grdManualAllocation->setFixedCols(0);
    grdManualAllocation->setFixedRows(1);
    grdManualAllocation->setCols(ItemColumns);
    grdManualAllocation->setRows(2);
    const db::Recordset centres = referenceQueries::allocationRevenueCentres(app::cn(), m_idNum, m_packageId);
    // With no centers the grid keeps its one blank row below the header, and currentCentre then
    // gives an empty code.
    if (centres.rowCount() > 0)
        grdRevenueCenters->fillRecordset(centres, 0);
    InitGrids();
    CheckPackageChange();
    // Row 0 is the header, so the first center is row 1. The handler is called directly to load
    // its items without waiting for a click.
    grdRevenueCenters->setRow(1);
    grdRevenueCenters_Click();
    hideBox();
    lblSenior->setVisible(modTemp::GetCFAmount(m_idNum) > 0);
}

void frmManualComputation::InitGrids()
{
    static const char *const headers[ItemColumns] = {"", "Code", "Description", "PHIC Amount", "", "Amount", "", "",
                                                     "", ""};
    // The columns of width 0 are working data, not leftovers: Location, Base, Senior and
    // CameSenior are read back through TextMatrix by the load, store and discount code.
    static const int widths[ItemColumns] = {270, 1300, 4200, 1400, 0, 1400, 0, 250, 0, 0};
    for (int c = 0; c < ItemColumns; ++c) {
        grdManualAllocation->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        grdManualAllocation->setColWidth(c, widths[c]);
        grdManualAllocation->setColAlignment(c, c == PHIC || c == ItemAmount ? ui::flexAlignRightCenter
                                                                             : ui::flexAlignLeftCenter);
    }
    grdRevenueCenters->setTextMatrix(0, 0, QStringLiteral("Code"));
    grdRevenueCenters->setTextMatrix(0, 1, QStringLiteral("Revenue Center"));
    grdRevenueCenters->setColWidth(0, 700);
    grdRevenueCenters->setColWidth(1, 2400);
}

// Asks only when something is saved for the admission under another package id. Yes deletes the
// earlier allocations and shows the new package's name; any other answer keeps them and shows the
// saved name. With nothing saved, or the same package, the new name is shown without a question.
void frmManualComputation::CheckPackageChange()
{
    const referenceQueries::SavedPackage saved = referenceQueries::savedPackage(app::cn(), m_idNum);
    if (saved.exists && saved.packageId != m_packageId) {
        const ui::Answer answer = ui::msgBox(
            QStringLiteral("The type of package has been changed. Do you want to delete previous allocations?"),
            ui::YesNo | ui::Question, QStringLiteral("Solvanta"));
        if (answer == ui::Answer::Yes) {
            modTemp::DeleteOverComputedSOA(m_idNum, QStringLiteral("1"));
            lblPackageName->setText(m_package);
        } else {
            lblPackageName->setText(saved.package);
        }
    } else {
        lblPackageName->setText(m_package);
    }
    lblPackageAmount->setText(values::plainNumber(m_packageAmount));
    // Comes after the possible deletion, because the figure is worked out from the allocations
    // stored at that moment.
    ShowAllocatableAmount();
}

// Reads the allocated total from the database on each call, so it has to be called again after
// every successful write. Amounts typed in the grid but not stored yet do not move this label.
void frmManualComputation::ShowAllocatableAmount()
{
    const Money allocatable = moneyRules::allocatableAmount(Money::fromDouble(m_packageAmount),
                                                            {referenceQueries::allocatedTotal(app::cn(), m_idNum)});
    lblAllocatableAmount->setText(values::formatMask(allocatable, Mask));
}

// Gives the code of the selected center, or an empty string when the current row is the header or
// outside the grid.
QString frmManualComputation::currentCentre() const
{
    const int row = grdRevenueCenters->Row();
    return row >= 1 && row < grdRevenueCenters->Rows() ? grdRevenueCenters->TextMatrix(row, 0) : QString();
}

// Tells only that the row can be read, not that it lists an item: the blank row of an empty center
// passes. Callers that need an item also test the Code cell. The column check keeps reads up to
// CameSenior inside the grid.
bool frmManualComputation::hasItemRow(int row) const
{
    return row >= 1 && row < grdManualAllocation->Rows() && grdManualAllocation->Cols() >= ItemColumns;
}

// The stores get the package amount from the label's text, which CheckPackageChange fills. That
// text is thus an input as well as a display, and its format must stay one that values::val can
// read.
Money frmManualComputation::packageLabelAmount() const
{
    return Money::fromDouble(values::val(lblPackageAmount->text()));
}

// Changes the picture only. The Senior column, which the toggle reads, has to be set by the
// caller.
void frmManualComputation::markRow(int row, bool senior)
{
    grdManualAllocation->setCellPicture(row, Marker, senior ? seniorPicture() : emptyPicture());
}

// The cells are read by the column enum, so the procedure must return its columns in that order.
// Each load replaces the whole item grid, unsaved edits included.
void frmManualComputation::LoadItems(const QString &revenueId)
{
    const db::Recordset rows = app::cn().Call(QStringLiteral("Medic_GetLoadRev"),
                                              {m_idNum, app::session().EmployeeCode(), revenueId, m_packageId});
    grdManualAllocation->setRedraw(false);
    if (rows.rowCount() == 0) {
        // Another centre's items must not stay: Save writes the grid under this centre's code.
        grdManualAllocation->Clear();
        grdManualAllocation->setCols(ItemColumns);
        grdManualAllocation->setRows(2);
    } else {
        grdManualAllocation->fillRecordset(rows, 0);
        for (int r = 1; r < grdManualAllocation->Rows(); ++r) {
            // The mark starts from CameSenior, the flag the item arrived with. Rows that came with
            // it set cannot be toggled by a double click.
            markRow(r, db::toBool(grdManualAllocation->TextMatrix(r, CameSenior)));
            if (grdManualAllocation->TextMatrix(r, PHIC) == QLatin1String("0"))
                grdManualAllocation->setTextMatrix(r, PHIC, QStringLiteral("0.00"));
            // The amount is put in plain form because fitToItem copies this text unchanged into
            // the PHIC cell, where values::boxAmount has to read it.
            grdManualAllocation->setTextMatrix(
                r, ItemAmount,
                values::plainNumber(
                    cellMoney(grdManualAllocation->TextMatrix(r, ItemAmount), values::Rounding::HalfEven)));
        }
    }
    // Clear and the refill affect the heading row, so captions, widths and alignment are set again
    // after either branch.
    InitGrids();
    grdManualAllocation->setRedraw(true);
    // Must follow the fill: the locations to record are collected from the rows now in the grid.
    recordAllocations(revenueId);
}

void frmManualComputation::recordAllocations(const QString &revenueId)
{
    // Save replaces the centre's rows of the changed items; the single-item store finds an item's rows
    // by its code and location: the centre's rows and those of the listed locations are recorded.
    QStringList locations;
    for (int r = 1; r < grdManualAllocation->Rows(); ++r) {
        if (!hasItemRow(r) || grdManualAllocation->TextMatrix(r, Code).isEmpty())
            continue;
        const QString location = grdManualAllocation->TextMatrix(r, Location);
        // Each location is passed once: rows at A, B and A give the list A, B. A blank location
        // counts as a value of its own.
        if (!locations.contains(location))
            locations << location;
    }
    referenceQueries::recordAllocations(m_loaded, app::cn(), m_idNum, revenueId, locations);
}

std::optional<Money> frmManualComputation::cellAmount(int row) const
{
    // The cell's whole text: a pasted "3O00" is no amount, nor is a negative one, which no key types.
    const std::optional<Money> amount = values::boxAmount(grdManualAllocation->TextMatrix(row, PHIC));
    // Zero is a valid amount, so a cell of 0.00 passes. An empty result means the cell must be
    // refused, not that it is worth nothing.
    if (amount && *amount >= Money{})
        return amount;
    return std::nullopt;
}

// Selects the cell before opening the box, since ShowAmountBox places itself over the current
// cell. The result is false in every case, so that a store can report and fail in one statement
// with "return refuseCell(row)".
bool frmManualComputation::refuseCell(int row)
{
    ui::msgBox(ui::invalidAmountText(AmountCaption), ui::Information, QStringLiteral("MESSAGE"));
    grdManualAllocation->setRow(row);
    grdManualAllocation->setCol(PHIC);
    ShowAmountBox();
    return false;
}

// Compares the cell with what was recorded at load time, not with the database. Text that is no
// amount counts as changed, and so does a negative amount, which differs from the record; on exit
// such a cell therefore reaches SaveCurrentItem and is refused there instead of being dropped
// silently.
bool frmManualComputation::rowChanged(int row) const
{
    if (!hasItemRow(row) || grdManualAllocation->TextMatrix(row, Code).isEmpty())
        return false;
    const std::optional<Money> now = values::boxAmount(grdManualAllocation->TextMatrix(row, PHIC));
    return !now || *now != referenceQueries::recordedAllocation(m_loaded, currentCentre(),
                                                                grdManualAllocation->TextMatrix(row, Code));
}

Money frmManualComputation::fittedAmount(int row) const
{
    const std::optional<Money> amount = cellAmount(row);
    const Money item = cellMoney(grdManualAllocation->TextMatrix(row, ItemAmount));
    return amount && item < *amount ? item : amount.value_or(Money{});
}

// Names the center for the message about changed data, falling back to its code when the name is
// blank.
QString frmManualComputation::allocationName() const
{
    const int row = grdRevenueCenters->Row();
    QString name =
        row >= 1 && row < grdRevenueCenters->Rows() ? grdRevenueCenters->TextMatrix(row, 1).trimmed() : QString();
    if (name.isEmpty())
        name = currentCentre();
    return QStringLiteral("The allocation of %1").arg(name);
}

// Drops the clerk's unsaved edits for this center. LoadItems also renews m_loaded, so the next
// store compares with the state now shown and not with the outdated one.
void frmManualComputation::showStored()
{
    hideBox();
    LoadItems(currentCentre());
    refreshTotal();
    ShowAllocatableAmount();
}

// Covers the listed center only and includes edits not stored yet, so it can differ from the total
// that ShowAllocatableAmount takes from the database.
double frmManualComputation::GetGridTotal() const
{
    // each cell read whole, as the stores read it ("1,500" is 1500.00); one that holds no amount
    // counts nothing, and no store takes it
    std::vector<double> cells;
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        cells.push_back(values::boxAmount(grdManualAllocation->TextMatrix(r, PHIC)).value_or(Money{}).toDouble());
    return moneyRules::gridTotal(cells).toDouble();
}

// The kind picks which stored amount is read: "1" for the admission's other items, "2" for its
// other centers, "3" for the current item in the current center. Another kind gives 0. The item is
// the grid's current row, so that row must be the intended one at the time of the call.
double frmManualComputation::GetAllocatedAmount(const QString &kind) const
{
    db::Connection &cn = app::cn();
    const int row = grdManualAllocation->Row();
    const QString code = hasItemRow(row) ? grdManualAllocation->TextMatrix(row, Code) : QString();
    if (kind == QLatin1String("1"))
        return referenceQueries::allocatedToOtherItems(cn, m_idNum, code).toDouble();
    if (kind == QLatin1String("2"))
        return referenceQueries::allocatedToOtherCentres(cn, m_idNum, currentCentre()).toDouble();
    if (kind == QLatin1String("3"))
        return referenceQueries::storedAllocation(cn, m_idNum, currentCentre(), code).toDouble();
    return 0;
}

void frmManualComputation::refreshTotal()
{
    lblTotalAmount->setText(values::formatMask(GetGridTotal(), Mask));
}

void frmManualComputation::hideBox()
{
    txtPHICAmount->hide();
}

void frmManualComputation::grdRevenueCenters_Click()
{
    hideBox();
    LoadItems(currentCentre());
    refreshTotal();
}

// Works on the grid's current cell, so Row and Col must be set first. The cell measures are in
// twips, and the box is made slightly smaller than the cell, by 20 twips in height and 30 in
// width.
void frmManualComputation::ShowAmountBox()
{
    const int height = ui::twipsToPixels(grdManualAllocation->CellHeight() - 20);
    const int width = ui::twipsToPixels(grdManualAllocation->CellWidth() - 30);
    txtPHICAmount->setGeometry(ui::twipsToPixels(grdManualAllocation->CellLeft()),
                               ui::twipsToPixels(grdManualAllocation->CellTop()), width, height);
    {
        // Loading the cell's text is not an edit, so textChanged is held back and
        // txtPHICAmount_Change does not write it to the grid again.
        const QSignalBlocker block(txtPHICAmount);
        txtPHICAmount->setText(grdManualAllocation->Text());
    }
    txtPHICAmount->show();
    txtPHICAmount->raise();
    txtPHICAmount->setFocus();
    // With the whole text selected, the first digit typed replaces the old amount.
    txtPHICAmount->selectAll();
}

// Only the PHIC column can be edited. In other columns the box is hidden and the focus goes to the
// grid, so typing cannot alter the cell last edited.
void frmManualComputation::grdManualAllocation_Click()
{
    if (grdManualAllocation->Col() == PHIC && hasItemRow(grdManualAllocation->Row())) {
        ShowAmountBox();
    } else {
        hideBox();
        grdManualAllocation->setFocus();
    }
}

// Leaving a cell fills an empty amount with 0.00 and renews the total; it stores nothing.
void frmManualComputation::grdManualAllocation_LeaveCell()
{
    const int row = grdManualAllocation->Row();
    if (hasItemRow(row) && grdManualAllocation->TextMatrix(row, PHIC).isEmpty())
        grdManualAllocation->setTextMatrix(row, PHIC, QStringLiteral("0.00"));
    refreshTotal();
}

// Switches the senior discount of one item on or off. Blank rows and items that came with the
// discount are left as they are. The new amount stays in the grid until Enter, Save or Exit stores
// it.
void frmManualComputation::grdManualAllocation_DblClick()
{
    const int row = grdManualAllocation->Row();
    if (hasItemRow(row) && !grdManualAllocation->TextMatrix(row, Code).isEmpty() &&
        !db::toBool(grdManualAllocation->TextMatrix(row, CameSenior))) {
        const bool on = !db::toBool(grdManualAllocation->TextMatrix(row, Senior));
        grdManualAllocation->setTextMatrix(row, Senior, on ? QStringLiteral("True") : QStringLiteral("False"));
        markRow(row, on);
        // The amount is worked out from the Base column each time, not from the current PHIC cell,
        // so repeated double clicks do not pile one discount on another. An amount typed earlier
        // is replaced.
        const Money base = cellMoney(grdManualAllocation->TextMatrix(row, Base), values::Rounding::HalfEven);
        grdManualAllocation->setTextMatrix(row, PHIC, values::plainNumber(moneyRules::seniorAmount(base, on)));
    }
    refreshTotal();
}

void frmManualComputation::txtPHICAmount_Change()
{
    // A hidden box belongs to no cell, so text it receives then must not reach whatever row
    // happens to be current.
    if (txtPHICAmount->isVisible() && hasItemRow(grdManualAllocation->Row()))
        grdManualAllocation->setText(txtPHICAmount->text());
}

void frmManualComputation::fitToItem(int row)
{
    // an item takes at most its own amount; an empty cell is 0.00
    const QString typed = grdManualAllocation->TextMatrix(row, PHIC);
    const QString item = grdManualAllocation->TextMatrix(row, ItemAmount);
    const std::optional<Money> amount = values::boxAmount(typed);
    // Only a larger amount is replaced: with an item of 750.50, a typed 900 becomes 750.50 and a
    // typed 750.50 is left alone.
    if (amount && cellMoney(item) < *amount)
        grdManualAllocation->setTextMatrix(row, PHIC, item);
    else if (typed.isEmpty())
        grdManualAllocation->setTextMatrix(row, PHIC, QStringLiteral("0.00"));
}

void frmManualComputation::txtPHICAmount_Enter()
{
    const int row = grdManualAllocation->Row();
    if (hasItemRow(row)) {
        // The check comes before fitToItem and the store, so a refused text stays in the cell for
        // the clerk to correct.
        if (!cellAmount(row)) {
            refuseCell(row); // the box stays over the cell
            return;
        }
        // The cap is applied before the store, so SaveCurrentItem reads the amount already limited
        // to the item's own.
        fitToItem(row);
        SaveCurrentItem();
    }
    hideBox();
    refreshTotal();
    grdManualAllocation->setFocus();
}

// Stores the current row when the clerk changed it, and only while the item's rows hold what the grid
// was filled from: a change another workstation stored meanwhile is never undone.
bool frmManualComputation::SaveCurrentItem()
{
    // False tells cmdExit_Click to keep the screen open: either the amount was refused, or the
    // stored rows had moved and the center was loaded again.
    const int row = grdManualAllocation->Row();
    if (!hasItemRow(row) || grdManualAllocation->TextMatrix(row, Code).isEmpty())
        return true; // no item listed: nothing to store
    const std::optional<Money> typed = cellAmount(row);
    if (!typed)
        return refuseCell(row);
    if (!rowChanged(row))
        return true; // the amount as loaded: nothing to store
    const referenceQueries::AllocatedItem item{grdManualAllocation->TextMatrix(row, Code),
                                               grdManualAllocation->TextMatrix(row, Location), *typed};
    switch (referenceQueries::storeItemAllocation(app::cn(), m_loaded, m_idNum, currentCentre(), item,
                                                  packageLabelAmount())) {
    case referenceQueries::AllocationStored::Moved:
        ui::msgBox(db::staleSaveText(allocationName()), ui::Exclamation);
        showStored();
        return false;
    case referenceQueries::AllocationStored::Insufficient:
        ui::msgBox(QStringLiteral("Insufficient allocatable amount!"), ui::Information, QStringLiteral("MESSAGE"));
        // Puts the stored amount back over the one that did not fit. Kind "3" reads the grid's
        // current row, which is the row being stored here.
        grdManualAllocation->setTextMatrix(row, PHIC, values::plainNumber(GetAllocatedAmount(QStringLiteral("3"))));
        return true;
    case referenceQueries::AllocationStored::Written:
        break;
    }
    alert(QStringLiteral("Successfully updated an item.."));
    ShowAllocatableAmount();
    return true;
}

// Stores the amounts of the centre's items the clerk changed, each only while the item's rows hold
// what the grid was filled from; otherwise nothing is written, the clerk is told and the centre shows
// what is stored. An item left as loaded is neither written nor checked.
void frmManualComputation::cmdSave_Click()
{
    // All cells are checked before anything is stored, so one unusable amount stops the whole save
    // and nothing is written. Blank rows are passed over.
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        if (hasItemRow(r) && !grdManualAllocation->TextMatrix(r, Code).isEmpty() && !cellAmount(r)) {
            refuseCell(r);
            return;
        }
    const QString centre = currentCentre();
    std::vector<referenceQueries::AllocatedItem> changed;
    for (int r = 1; r < grdManualAllocation->Rows(); ++r) {
        const QString code = grdManualAllocation->TextMatrix(r, Code);
        if (!hasItemRow(r) || code.isEmpty())
            continue;
        // The capped amount goes into the list, while the cell keeps what was typed until the
        // write is confirmed below.
        const Money amount = fittedAmount(r);
        if (amount != Money{} && amount != referenceQueries::recordedAllocation(m_loaded, centre, code))
            changed.push_back({code, grdManualAllocation->TextMatrix(r, Location), amount});
    }
    switch (referenceQueries::saveCentreAllocations(app::cn(), m_loaded, m_idNum, centre, changed, packageLabelAmount(),
                                                    Money::fromDouble(GetGridTotal()))) {
    case referenceQueries::AllocationStored::Moved:
        ui::msgBox(db::staleSaveText(allocationName()), ui::Exclamation);
        showStored();
        return;
    case referenceQueries::AllocationStored::Insufficient:
        // The typed amounts stay in the grid so the clerk can lower them and save again, unlike
        // the single-item store, which puts the stored amount back.
        ui::msgBox(QStringLiteral("Insufficient allocatable amount!"), ui::Information, QStringLiteral("MESSAGE"));
        return;
    case referenceQueries::AllocationStored::Written:
        break;
    }
    // Runs only after a successful write and brings the cells into line with the capped amounts
    // that were sent.
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        fitToItem(r);
    alert(QStringLiteral("Successfully saved items.."));
    ShowAllocatableAmount();
}

// Proposes each listed item's full amount as its allocation. Only the grid changes: whether the
// package covers the sum is decided when the amounts are stored.
void frmManualComputation::cmdAutoAllocate_Click()
{
    // The box is closed first, since it would otherwise go on showing the old amount over a cell
    // that has just changed.
    hideBox();
    grdManualAllocation->setFocus();
    for (int r = 1; r < grdManualAllocation->Rows(); ++r)
        if (!grdManualAllocation->TextMatrix(r, Code).isEmpty())
            grdManualAllocation->setTextMatrix(
                r, PHIC, values::plainNumber(values::val(grdManualAllocation->TextMatrix(r, ItemAmount))));
    refreshTotal();
}

void frmManualComputation::cmdRecompute_Click()
{
    // Without a validated user nothing is deleted and the screen stays open.
    if (!app::validateUser(QStringLiteral("Computation - Recompute")))
        return;
    // Every user's allocations of the admission go: the computation starts over.
    app::cn().Execute(QStringLiteral("DELETE FROM Medic_DumpCompensable WHERE IDNum = :idNum"),
                      {{QStringLiteral(":idNum"), m_idNum}});
    // Closes without storing the grid, because writing its amounts now would bring back
    // allocations that were just deleted.
    accept();
}

// Only a row the clerk changed is stored on the way out; one refused keeps the screen open on what
// is stored.
void frmManualComputation::cmdExit_Click()
{
    if (rowChanged(grdManualAllocation->Row()) && !SaveCurrentItem())
        return;
    accept();
}

// Only sets the text and starts the timer; tmrSave_Timer shows and hides the label. A message that
// arrives while another is on view restarts the running interval, so it gets the full 3000 ms.
void frmManualComputation::alert(const QString &text)
{
    lblAlert->setText(text);
    tmrSave->start();
}

void frmManualComputation::tmrSave_Timer()
{
    // The label's hidden state tells the two ticks apart. From rest, the first tick comes after
    // 100 ms, shows the label and sets 3000 ms; the second hides it, sets 100 ms again for the
    // next message and stops the timer. Form_Load sets the same resting state.
    if (lblAlert->isHidden()) {
        tmrSave->setInterval(3000);
        lblAlert->show();
    } else {
        tmrSave->setInterval(100);
        lblAlert->hide();
        tmrSave->stop();
    }
}

void frmManualComputation::moveRow(int step)
{
    const int row = grdManualAllocation->Row();
    // Keeps the target between the first item row and the last. With 5 rows, Down on row 4 stays
    // on 4 and Up on row 1 stays on 1, so the header is not reached.
    const int target = qBound(1, row + step, grdManualAllocation->Rows() - 1);
    grdManualAllocation->setFocus();
    if (target != row)
        grdManualAllocation->setRow(target);
    // Called even when the row did not change: the focus has just gone to the grid, and in the
    // PHIC column this gives it back to the box.
    grdManualAllocation_Click();
}

// Handles key presses in the amount box. Returning true consumes the key, so the line edit does
// not see it; anything else goes on to the base form's filter.
bool frmManualComputation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPHICAmount && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            ui::guard([this] { txtPHICAmount_Enter(); });
            return true;
        }
        if (ke->key() == Qt::Key_Down || ke->key() == Qt::Key_Up) {
            // Unlike Enter, the arrow keys only move to the next or previous row. The typed amount
            // stays in the grid and is not stored by the move.
            ui::guard([this, ke] { moveRow(ke->key() == Qt::Key_Down ? 1 : -1); });
            return true;
        }
        // the platform's editing shortcuts reach the box: what they put in is read whole at the store
        if (ui::editingShortcut(ke))
            return ui::Form::eventFilter(watched, event);
        const QString text = ke->text();
        // Keys that produce no text, such as Home or Left, are not filtered.
        if (!text.isEmpty()) {
            const QChar c = text.at(0);
            // Lets through ASCII digits, Backspace (8), Delete (127) and a single decimal point:
            // with "12.5" in the box another point is swallowed. The limit of 128 is needed
            // because isDigit also accepts digits of other scripts. A minus sign does not pass, in
            // keeping with cellAmount, which refuses negative amounts.
            const bool passes = (c.isDigit() && c.unicode() < 128) || c.unicode() == 8 || c.unicode() == 127 ||
                                (c == QLatin1Char('.') && !txtPHICAmount->text().contains(QLatin1Char('.')));
            if (!passes)
                return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
