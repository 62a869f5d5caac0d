/*
 * Spreads a patient's PHIC amounts for drugs, others and operating room over the items of the
 * bill, automatically or by typing into the PHIC column, then saves the result and can open a
 * report on it. One class serves two forms, told apart by the m_older flag. LoadGrid fetches the
 * items and Grid_Init must follow it to number and label them. The grid cells hold the working
 * state: Distribute and the entry box write PHIC cells, and ComputeAmount and Save read them back.
 * m_left holds the amounts still to distribute, while m_phicText holds the stored amounts for
 * display.
 */
#include "reference/frmPHICAmountNew.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"
#include "platform/values/number.h"
#include "reference/referenceQueries.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using values::Money;

namespace phicamount_impl {

// Grid column numbers, in the order in which the fetched fields are laid into the grid from column
// 0. The headers and widths in Grid_Init follow the same order, and Columns must stay one above
// the last entry: Type is 9, so there are 10.
enum : int { Number = 0, Revenue, ItemID, Description, Quantity, Amount, Unused, Category, PHIC, Type };
constexpr int Columns = 10;
const QString ClientTQRW = QStringLiteral("TQRW");
const QString ClientZURKA = QStringLiteral("ZURKA");

// An empty result stands for a category without a label; Grid_Init then leaves the Type cell as it
// was filled.
QString typeText(int category)
{
    switch (category) {
    case moneyRules::Drugs:
        return QStringLiteral("DRUGS");
    case moneyRules::Others:
        return QStringLiteral("XLO");
    case moneyRules::OperatingRoom:
        return QStringLiteral("OR");
    default:
        return {};
    }
}

QLabel *figure(QWidget *parent, const char *name)
{
    auto *l = ui::make<QLabel>(parent, QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace phicamount_impl

using namespace phicamount_impl;

// The flag decides which controls exist: the combo box and the tabs are built for the older
// screen, the four radio buttons for the newer one. Code that touches either set has to test
// m_older first.
PHICAmountScreen::PHICAmountScreen(bool older, QWidget *parent) : ui::Form(parent), m_older(older)
{
    setWindowTitle(older ? QStringLiteral("Distribution of PHIC Amount/Discount")
                         : QStringLiteral("Distribution of PHIC Amount"));
    lblPatientName = ui::make<QLabel>(this, QStringLiteral("lblPatientName"));
    lblAdmission = ui::make<QLabel>(this, QStringLiteral("lblAdmission"));
    lblAdmDate = ui::make<QLabel>(this, QStringLiteral("lblAdmDate"));
    lblDcrDate = ui::make<QLabel>(this, QStringLiteral("lblDcrDate"));
    grdPHICAmount = ui::make<ui::FlexGrid>(this, QStringLiteral("grdPHICAmount"));
    // The entry box is a child of the grid, so the cell positions the grid reports can be used
    // directly as the box's geometry.
    txtEntry = ui::make<QLineEdit>(grdPHICAmount, QStringLiteral("txtEntry"));
    txtEntry->setStyleSheet(QStringLiteral("background: rgb(192, 255, 192);"));
    txtEntry->hide();
    lblPHICAmount = figure(this, "lblPHICAmount");
    lblTotalCompensable = figure(this, "lblTotalCompensable");
    lblAmountLeft = figure(this, "lblAmountLeft");
    const char *captions[] = {"PHIC AMOUNT:", "Total Compensable :", "AMOUNT LEFT:"};
    for (int i = 0; i < 3; ++i)
        figureCaptions[size_t(i)] = new QLabel(QString::fromLatin1(captions[i]), this);
    cmdDistribute = ui::make<QPushButton>(this, QStringLiteral("cmdDistribute"), QStringLiteral("&Distribute"));
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPart34 = ui::make<QPushButton>(this, QStringLiteral("cmdPart34"), QStringLiteral("&Part 3 && 4"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"));
    for (QPushButton *b : {cmdDistribute, cmdSave, cmdPart34, cmdCancel})
        b->setAutoDefault(false);

    auto *header = new QGroupBox(this);
    auto *headerLayout = new QGridLayout(header);
    const char *headerCaptions[] = {"Patient Name:", "Admission #   :", "Adm. Date   :", "Dcr. Date     :"};
    QLabel *values[] = {lblPatientName, lblAdmission, lblAdmDate, lblDcrDate};
    for (int i = 0; i < 4; ++i) {
        headerLayout->addWidget(new QLabel(QString::fromLatin1(headerCaptions[i]), header), i / 2, (i % 2) * 2);
        headerLayout->addWidget(values[i], i / 2, (i % 2) * 2 + 1);
    }
    headerLayout->setColumnStretch(1, 1);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search by:"), this));
    if (older) {
        cmbSearch = ui::make<QComboBox>(this, QStringLiteral("cmbSearch"));
        cmbSearch->addItems(
            {QStringLiteral("All"), QStringLiteral("Drugs"), QStringLiteral("Others"), QStringLiteral("OR")});
        search->addWidget(cmbSearch);
        // activated, like clicked on the radio buttons, is emitted for the user's choice and not
        // when code sets the selection. Form_Load can therefore reset the option without starting
        // a refresh, and has to load the rows itself.
        connect(cmbSearch, &QComboBox::activated, this, ui::slot(this, &PHICAmountScreen::refresh));
    } else {
        const char *options[] = {"All", "Drugs", "X-ray, Lab. && Others", "OR"};
        for (int i = 0; i < 4; ++i) {
            OptSearch[size_t(i)] =
                ui::make<QRadioButton>(this, QStringLiteral("OptSearch(%1)").arg(i), QString::fromLatin1(options[i]));
            search->addWidget(OptSearch[size_t(i)]);
            connect(OptSearch[size_t(i)], &QRadioButton::clicked, this, ui::slot(this, &PHICAmountScreen::refresh));
        }
    }
    search->addStretch();

    auto *figures = new QGridLayout;
    figures->addWidget(figureCaptions[0], 0, 0);
    figures->addWidget(lblPHICAmount, 0, 1);
    figures->addWidget(figureCaptions[1], 1, 0);
    figures->addWidget(lblTotalCompensable, 1, 1);
    figures->addWidget(figureCaptions[2], 2, 0);
    figures->addWidget(lblAmountLeft, 2, 1);
    figures->setRowStretch(3, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addLayout(figures);
    buttons->addStretch();
    for (QPushButton *b : {cmdDistribute, cmdSave, cmdPart34, cmdCancel})
        buttons->addWidget(b);

    auto *page = new QWidget(this);
    auto *pageLayout = new QHBoxLayout(page);
    pageLayout->addWidget(grdPHICAmount, 1);
    pageLayout->addLayout(buttons);
    auto *root = new QVBoxLayout(this);
    root->addWidget(header);
    root->addLayout(search);
    if (older) {
        // The controls stand on the "PHIC AMOUNT" page; the "DISCOUNT" page is empty.
        tabPages = ui::make<QTabWidget>(this, QStringLiteral("tabPages"));
        tabPages->addTab(page, QStringLiteral("PHIC AMOUNT"));
        tabPages->addTab(new QWidget(tabPages), QStringLiteral("DISCOUNT"));
        root->addWidget(tabPages, 1);
        // The older screen keeps the amount left out of sight; grdPHICAmount_EnterCell must skip
        // it as well when it shows the other figures.
        lblAmountLeft->setVisible(false);
        figureCaptions[2]->setVisible(false);
    } else {
        root->addWidget(page, 1);
    }
    resize(ui::twipsToPixels(13500), ui::twipsToPixels(7500));

    // Enter stores the amount being edited; Escape does nothing here.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    txtEntry->installEventFilter(this);
    connect(grdPHICAmount, &ui::FlexGrid::EnterCell, this, ui::slot(this, &PHICAmountScreen::grdPHICAmount_EnterCell));
    connect(grdPHICAmount, &ui::FlexGrid::Click, this, ui::slot(this, &PHICAmountScreen::grdPHICAmount_EnterCell));
    connect(cmdDistribute, &QPushButton::clicked, this, ui::slot(this, &PHICAmountScreen::cmdDistribute_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &PHICAmountScreen::cmdSave_Click));
    connect(cmdPart34, &QPushButton::clicked, this, ui::slot(this, &PHICAmountScreen::cmdPart34_Click));
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

frmPHICAmountNew::frmPHICAmountNew(QWidget *parent) : PHICAmountScreen(false, parent)
{
    setObjectName(QStringLiteral("frmPHICAmountNew"));
}

frmPHICAmount::frmPHICAmount(QWidget *parent) : PHICAmountScreen(true, parent)
{
    setObjectName(QStringLiteral("frmPHICAmount"));
}

// Both screens use the same numbering, which indexes the argument table in LoadGrid: 0 all, 1
// drugs, 2 others, 3 operating room. A combo box without a selection gives -1, which is raised to
// 0.
int PHICAmountScreen::selectedOption() const
{
    if (m_older)
        return qMax(0, cmbSearch->currentIndex());
    for (int i = 0; i < 4; ++i)
        if (OptSearch[size_t(i)]->isChecked())
            return i;
    return 0;
}

// Distribute and the two saving buttons are enabled in turn: once the amounts are distributed,
// Distribute stays off until a refresh turns it on again.
void PHICAmountScreen::setButtons(bool distributed)
{
    cmdDistribute->setEnabled(!distributed);
    cmdSave->setEnabled(distributed);
    cmdPart34->setEnabled(distributed);
}

void PHICAmountScreen::Form_Load()
{
    // These must be emptied here, because LoadMedActual and GetTotalPHIC leave the old values
    // standing when the patient has no tbMedActual row.
    m_left = {};
    m_phicText = {};
    m_figureShown = false;
    lblPHICAmount->clear();
    lblTotalCompensable->clear();
    lblAmountLeft->clear();
    for (QLabel *l : {lblPHICAmount, lblTotalCompensable, lblAmountLeft})
        l->setVisible(false);
    for (QLabel *l : figureCaptions)
        l->setVisible(false);
    grdPHICAmount->Clear();
    grdPHICAmount->setFixedCols(0);
    grdPHICAmount->setFixedRows(1);
    grdPHICAmount->setCols(Columns);
    grdPHICAmount->setRows(2);
    for (QLabel *l : {lblPatientName, lblAdmission, lblAdmDate, lblDcrDate})
        l->clear();
    if (m_older) {
        cmbSearch->setCurrentIndex(0);
        setButtons(false);
        txtEntry->hide();
        LoadMedActual();
        LoadInfo();
        LoadGrid();
        Grid_Init();
        return;
    }
    OptSearch[0]->setChecked(true);
    // The "All" option stays checked, so the first list holds all categories, but just one client
    // may choose it again later. Save also reads this enabled state to decide whether an amount
    // left over blocks saving.
    OptSearch[0]->setEnabled(false);
    refresh();
    if (app::isClient(ClientTQRW))
        OptSearch[0]->setEnabled(true);
    LoadMedActual();
    LoadInfo();
    LoadGrid();
    Grid_Init();
    // Has to come after refresh, which sets the buttons back to the undistributed state. A
    // distribution already on record can then be saved again or printed at once.
    if (mdlMembers::IsSlashingDistributed(m_idNum))
        setButtons(true);
}

// Starts the chosen category afresh. m_left is read again because Distribute has replaced it with
// what remained, and a second distribution must begin from the stored amounts. Grid_Init comes
// after LoadGrid, as it numbers and labels the rows just filled.
void PHICAmountScreen::refresh()
{
    txtEntry->hide();
    setButtons(false);
    LoadGrid();
    Grid_Init();
    LoadMedActual();
    GetTotalPHIC();
}

// The form of the id chooses the source: digits alone mean an admission, anything else an
// outpatient visit. When the record can't be opened, the labels stay blank from Form_Load.
void PHICAmountScreen::LoadInfo()
{
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    patient.Connect(app::cn());
    const auto name = [](const PatientLib::PatientPerson &p) {
        return p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') +
               p.MiddleName.trimmed();
    };
    if (values::isAllDigits(m_idNum.trimmed())) {
        PatientLib::clsAdmission &a = patient.Admission();
        if (!a.OpenAdmission(m_idNum))
            return;
        lblPatientName->setText(name(a.Patient));
        lblAdmission->setText(a.IDNumber);
        // A date at or before ZeroDate counts as no date, and the label stays blank.
        if (a.AdmissionDate.isValid() && a.AdmissionDate.date() > values::ZeroDate)
            lblAdmDate->setText(a.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy")));
        const QString discharge = mdlMembers::GetValidDischargeDate(m_idNum);
        if (!discharge.isEmpty())
            lblDcrDate->setText(discharge);
    } else {
        PatientLib::clsOutPatient &v = patient.OutPatient();
        if (!v.OpenOutPatient(m_idNum))
            return;
        lblPatientName->setText(name(v.Patient));
        lblAdmission->setText(v.IDNumber);
        // An outpatient visit shows its one date as both admission and discharge.
        lblAdmDate->setText(v.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy")));
        lblDcrDate->setText(v.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy")));
    }
}

void PHICAmountScreen::LoadGrid()
{
    // Each pair is the category argument and the selector, indexed by selectedOption. Option 2
    // sends "3" and "3" from the newer screen, but "3" and "2" from the older one.
    static const char *const args[4][2] = {{"", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}};
    const int option = selectedOption();
    // The older screen asks with the selector "2" for every single category.
    const QString selector = m_older && option > 0 ? QStringLiteral("2") : QString::fromLatin1(args[option][1]);
    const db::Recordset rows = app::cn().Call(QStringLiteral("Medic_GetCompensablePHIC"),
                                              {m_idNum, QString::fromLatin1(args[option][0]), selector});
    // Without rows the grid is left untouched; on first load that is the heading and one blank row
    // set up by Form_Load.
    if (rows.rowCount() == 0)
        return;
    grdPHICAmount->setEnabled(true);
    grdPHICAmount->setFixedCols(0);
    grdPHICAmount->setFixedRows(1);
    grdPHICAmount->fillRecordset(rows, 0);
}

// Gives the filled grid its headings, widths, row numbers and type labels. It must run after each
// LoadGrid, since the row count and the category codes come from the fetched rows.
void PHICAmountScreen::Grid_Init()
{
    grdPHICAmount->setRedraw(false);
    grdPHICAmount->setCols(Columns);
    static const char *const headers[Columns] = {"#",      "Revenue", "Item ID", "Description", "Quantity",
                                                 "Amount", "",        "",        "PHIC",        "Type"};
    // Width 0 hides the Unused and Category columns. Category must still be there, because
    // ComputeAmount and cmdDistribute_Click read each item's category from it.
    static const int widths[Columns] = {300, 1000, 1000, 3000, 1100, 1100, 0, 0, 1100, 900};
    for (int c = 0; c < Columns; ++c) {
        grdPHICAmount->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        grdPHICAmount->setColWidth(c, widths[c]);
        grdPHICAmount->setColAlignment(c, c <= Revenue ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    }
    for (int r = 1; r < grdPHICAmount->Rows(); ++r) {
        grdPHICAmount->setTextMatrix(r, Number, QString::number(r));
        const QString type = typeText(moneyRules::categoryOfCode(grdPHICAmount->TextMatrix(r, Category)));
        if (!type.isEmpty())
            grdPHICAmount->setTextMatrix(r, Type, type);
    }
    // PHIC is the one column left open, and MoveToNextCell looks here for the next cell that can
    // be edited.
    LockedCols.fill(true);
    LockedCols[PHIC] = false;
    grdPHICAmount->setRedraw(true);
}

// Sets the amounts that Distribute draws on, indexed by category. Distribute overwrites them with
// the remainder, so this is called again before another distribution.
void PHICAmountScreen::LoadMedActual()
{
    const db::Recordset r = app::cn().Open(QStringLiteral("SELECT MedDrug, MedOthers, MedOR FROM tbMedActual "
                                                          "WHERE IDNum = :idNum"),
                                           {{QStringLiteral(":idNum"), m_idNum}});
    if (r.Eof())
        return;
    m_left[moneyRules::Drugs] = Money::fromVariant(r.Fields(QStringLiteral("MedDrug")));
    m_left[moneyRules::Others] = Money::fromVariant(r.Fields(QStringLiteral("MedOthers")));
    m_left[moneyRules::OperatingRoom] = Money::fromVariant(r.Fields(QStringLiteral("MedOR")));
}

// Keeps the same stored amounts as text for the PHIC figure, apart from m_left, so the figure does
// not shrink after Distribute. The masks have no thousands separators, as ComputeAmount turns the
// text back into a number.
void PHICAmountScreen::GetTotalPHIC()
{
    const db::Recordset r = app::cn().Open(QStringLiteral("SELECT MedDrug, MedOthers, MedOR FROM tbMedActual "
                                                          "WHERE IDNum = :idNum"),
                                           {{QStringLiteral(":idNum"), m_idNum}});
    if (r.Eof())
        return;
    m_phicText[moneyRules::Drugs] =
        values::formatMask(Money::fromVariant(r.Fields(QStringLiteral("MedDrug"))), QStringLiteral("#######0.00"));
    m_phicText[moneyRules::Others] =
        values::formatMask(Money::fromVariant(r.Fields(QStringLiteral("MedOthers"))), QStringLiteral("######0.00"));
    m_phicText[moneyRules::OperatingRoom] =
        values::formatMask(Money::fromVariant(r.Fields(QStringLiteral("MedOR"))), QStringLiteral("######0.00"));
}

// Shows the figures for the category of the given row, worked out from the PHIC cells of all rows
// now in the grid. A cell must therefore be written before this is called. A row outside the data
// is treated as row 0, with category 0, and a category that is not distributed shows a blank PHIC
// amount and zeros.
void PHICAmountScreen::ComputeAmount(int row)
{
    if (row < 1 || row >= grdPHICAmount->Rows())
        row = 0;
    const int category = row > 0 ? moneyRules::categoryOfCode(grdPHICAmount->TextMatrix(row, Category)) : 0;
    if (!moneyRules::isDistributed(category)) {
        lblPHICAmount->clear();
        lblTotalCompensable->setText(QStringLiteral("0.00"));
        lblAmountLeft->setText(QStringLiteral("0.00"));
        m_figureShown = true;
        return;
    }
    std::vector<moneyRules::ItemShare> items;
    for (int r = 1; r < grdPHICAmount->Rows(); ++r)
        items.push_back({moneyRules::categoryOfCode(grdPHICAmount->TextMatrix(r, Category)),
                         Money::fromDouble(values::val(grdPHICAmount->TextMatrix(r, PHIC)))});
    const QString phic = m_phicText[size_t(category)];
    const moneyRules::CategoryFigures f =
        moneyRules::categoryFigures(items, category, Money::fromDouble(values::val(phic)));
    lblPHICAmount->setText(phic);
    lblTotalCompensable->setText(values::formatMask(f.totalCompensable, QStringLiteral("#######0.00")));
    lblAmountLeft->setText(values::formatMask(f.amountLeft, QStringLiteral("#######0.00")));
    // Tells Save that the amount-left label now holds a computed figure.
    m_figureShown = true;
}

// Lays the entry box over the current PHIC cell with its text selected, so typing replaces the old
// amount. In other columns and on the heading it returns without touching the box. The figures are
// worked out anew because the row entered may belong to another category.
void PHICAmountScreen::grdPHICAmount_EnterCell()
{
    if (grdPHICAmount->Col() != PHIC || grdPHICAmount->Row() < 1)
        return;
    txtEntry->setGeometry(ui::twipsToPixels(grdPHICAmount->CellLeft()), ui::twipsToPixels(grdPHICAmount->CellTop()),
                          ui::twipsToPixels(grdPHICAmount->CellWidth() - 10),
                          ui::twipsToPixels(grdPHICAmount->CellHeight() - 10));
    txtEntry->setText(grdPHICAmount->Text());
    txtEntry->selectAll();
    txtEntry->show();
    txtEntry->raise();
    txtEntry->setFocus();
    lblPHICAmount->clear();
    lblTotalCompensable->clear();
    lblAmountLeft->clear();
    for (QLabel *l : {lblPHICAmount, lblTotalCompensable})
        l->setVisible(true);
    figureCaptions[0]->setVisible(true);
    figureCaptions[1]->setVisible(true);
    if (!m_older) {
        lblAmountLeft->setVisible(true);
        figureCaptions[2]->setVisible(true);
    }
    ComputeAmount(grdPHICAmount->Row());
}

// Looks for an open column to the right, then goes down a row. From PHIC in row 4, column 9 is
// locked, so the next cell is PHIC in row 5; on the last row the cell stays where it is.
void PHICAmountScreen::MoveToNextCell()
{
    const int row = grdPHICAmount->Row();
    for (int c = grdPHICAmount->Col() + 1; c < grdPHICAmount->Cols(); ++c)
        if (!LockedCols[size_t(c)]) {
            grdPHICAmount->setCol(c);
            return;
        }
    if (row < grdPHICAmount->Rows() - 1)
        grdPHICAmount->setRow(row + 1);
    grdPHICAmount->setCol(PHIC);
}

void PHICAmountScreen::storeEntry()
{
    // Only the PHIC column takes an amount; elsewhere Enter is ignored.
    if (grdPHICAmount->Col() != PHIC || grdPHICAmount->Row() < 1)
        return;
    const Money typed = Money::fromDouble(values::val(txtEntry->text()), values::Rounding::HalfAwayFromZero);
    // The cell is written first because ComputeAmount reads the grid and not the entry box. Moving
    // on and reopening the box then lets amounts be entered down the column with Enter alone.
    grdPHICAmount->setText(values::plainNumber(typed));
    ComputeAmount(grdPHICAmount->Row());
    MoveToNextCell();
    grdPHICAmount_EnterCell();
}

// Moves one cell without storing the typed text; storeEntry alone copies it into the grid, and
// reopening the box on another PHIC cell replaces it.
void PHICAmountScreen::moveCell(int rowStep, int colStep)
{
    const int row = grdPHICAmount->Row();
    const int col = grdPHICAmount->Col();
    // Row 0 holds the headings, so moving up stops at row 1, and moving left stops at column 1. At
    // an edge the function returns before the box is reopened, so the text being typed is kept.
    if (rowStep < 0 && row > 1)
        grdPHICAmount->setRow(row - 1);
    else if (rowStep > 0 && row < grdPHICAmount->Rows() - 1)
        grdPHICAmount->setRow(row + 1);
    else if (colStep > 0 && col < grdPHICAmount->Cols() - 1)
        grdPHICAmount->setCol(col + 1);
    else if (colStep < 0 && col >= 2)
        grdPHICAmount->setCol(col - 1);
    else
        return;
    grdPHICAmount_EnterCell();
}

// Hands over one item per data row, in grid order, and relies on getting the shares back in that
// order: grid row 3 takes shares[2]. Rows whose share is neither the whole amount nor a remainder
// keep the PHIC cell they had.
void PHICAmountScreen::cmdDistribute_Click()
{
    std::vector<moneyRules::DistributionItem> items;
    for (int r = 1; r < grdPHICAmount->Rows(); ++r)
        items.push_back({moneyRules::categoryOfCode(grdPHICAmount->TextMatrix(r, Category)),
                         Money::fromDouble(values::val(grdPHICAmount->TextMatrix(r, Amount)))});
    const moneyRules::Distribution d = moneyRules::distribute(items, m_left);
    for (int r = 1; r < grdPHICAmount->Rows(); ++r) {
        const moneyRules::DistributionShare &share = d.shares[size_t(r - 1)];
        if (share.kind == moneyRules::ShareKind::WholeAmount)
            grdPHICAmount->setTextMatrix(r, PHIC, grdPHICAmount->TextMatrix(r, Amount));
        else if (share.kind == moneyRules::ShareKind::Remainder)
            grdPHICAmount->setTextMatrix(r, PHIC, values::formatMask(share.amount, QStringLiteral("######0.00")));
    }
    // What remains becomes the new starting point, until a refresh or a load reads the stored
    // amounts again.
    m_left = d.left;
    setButtons(true);
}

// Validates the user first, then checks for an amount left, and writes after both have passed. The
// outcome tells cmdPart34_Click whether it may go on to the report.
PHICAmountScreen::SaveOutcome PHICAmountScreen::Save()
{
    if (!app::validateUser(QStringLiteral("Save PHIC Amount")))
        return SaveOutcome::ValidationRefused;
    // m_older is tested first because the radio buttons are created for the newer screen alone.
    // The amount-left check applies while "All" is disabled and a figure has been computed; it
    // reads the label, so it sees the category shown last.
    const bool allDisabled = !m_older && !OptSearch[0]->isEnabled();
    if (allDisabled && m_figureShown && Money::fromDouble(values::val(lblAmountLeft->text())) != Money{}) {
        ui::msgBox(QStringLiteral("Unable to save succesfully! Please distribute the remaining amount left!"),
                   ui::Information, QStringLiteral("MESSAGE"));
        return SaveOutcome::AmountLeft;
    }
    std::vector<referenceQueries::DistributedItem> items;
    // Takes the rows now listed, with the PHIC cells as they stand, whether distributed or typed.
    // A row with a zero amount is passed on too.
    for (int r = 1; r < grdPHICAmount->Rows(); ++r)
        items.push_back({grdPHICAmount->TextMatrix(r, ItemID).trimmed(),
                         grdPHICAmount->TextMatrix(r, Revenue).trimmed(),
                         Money::fromDouble(values::val(grdPHICAmount->TextMatrix(r, PHIC)))});
    referenceQueries::saveDistribution(app::cn(), m_idNum, items, app::session().EmployeeCode());
    // The older screen closes as soon as the save is done; the newer one asks and may stay open,
    // and reports Saved either way.
    if (m_older) {
        accept();
        return SaveOutcome::Saved;
    }
    if (ui::msgBox(QStringLiteral("Successfully saved! Do you want to exit?"), ui::YesNo | ui::Question,
                   QStringLiteral("MESSAGE")) == ui::Answer::Yes)
        accept();
    return SaveOutcome::Saved;
}

void PHICAmountScreen::cmdSave_Click()
{
    Save();
}

// Saves before printing. A refused validation is the one outcome that stops the report; after
// AmountLeft it still opens.
void PHICAmountScreen::cmdPart34_Click()
{
    if (Save() == SaveOutcome::ValidationRefused)
        return;
    printPart34();
}

void PHICAmountScreen::printPart34()
{
    const db::Recordset totals = app::cn().Call(QStringLiteral("Medic_GetDeductionAndPF"), {m_idNum});
    // Gives an empty text for a missing row or a zero amount, so the report receives a blank and
    // not 0.00. An amount of 1234.5 becomes "1,234.50".
    const auto amount = [&](const char *field) {
        if (totals.Eof())
            return QString();
        const Money m = Money::fromVariant(totals.Fields(QLatin1String(field)));
        return m == Money{} ? QString() : values::formatMask(m, QStringLiteral("###,###,##0.00"));
    };
    int report = 2;
    int reportType = -1;
    // Picks the report. Without the hospital setting it stays 2 with no type. With it, the first
    // client gets 2 with type 1 for package 4 and 61 for other packages; other clients get 61 when
    // a distribution is on record, otherwise 2.
    if (app::hospital().isAllowDistributeSlashing) {
        if (app::isClient(ClientTQRW)) {
            if (mdlMembers::GetPackageID(m_idNum) == 4)
                reportType = 1;
            else
                report = 61;
        } else if (!m_older && app::isClient(ClientZURKA)) {
            // Repeats the default on purpose of the order: this branch keeps the newer screen at
            // report 2 for this client, whether or not a distribution is on record.
            report = 2;
        } else if (mdlMembers::IsSlashingDistributed(m_idNum)) {
            report = 61;
        }
    }
    QVariantMap properties{{QStringLiteral("PatientName"), lblPatientName->text().trimmed()},
                           {QStringLiteral("TotalDeduction"), amount("TotalSolvanta")},
                           {QStringLiteral("TotalPF"), amount("TotalPF")},
                           {QStringLiteral("WhatReport"), report},
                           {QStringLiteral("UserID"), app::session().EmployeeCode()},
                           {QStringLiteral("IdNum"), m_idNum}};
    // -1 means no type was chosen, and the property is then left out altogether.
    if (reportType >= 0)
        properties.insert(QStringLiteral("ReportType"), reportType);
    screenRequests::open({screens::frmView, properties});
}

// While the entry box has the focus, the arrow keys move between grid cells, so Left and Right do
// not move the text cursor. Returning true keeps these keys and Enter from the box; other keys go
// on to the form's own filter.
bool PHICAmountScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        switch (ke->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ui::guard([this] { storeEntry(); });
            return true;
        case Qt::Key_Up:
            ui::guard([this] { moveCell(-1, 0); });
            return true;
        case Qt::Key_Down:
            ui::guard([this] { moveCell(1, 0); });
            return true;
        case Qt::Key_Right:
            ui::guard([this] { moveCell(0, 1); });
            return true;
        case Qt::Key_Left:
            ui::guard([this] { moveCell(0, -1); });
            return true;
        default:
            break;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
