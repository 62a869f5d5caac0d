#include "slashing/frmSlashing.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"
#include "platform/values/number.h"
#include "slashing/frmOverMedication.h"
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

using values::Money;

namespace {

// The grid's columns: 0 the marker, 1 to 12 the item's values in the loads' order.
enum Col {
    Marker = 0,
    Code,
    Description,
    Amount,
    RevenueID,
    Quantity,
    Position,
    Slashed,
    ItemClass,
    Unused9,
    LocationID,
    RefNum,
    Unused12,
    ColCount
};

} // namespace

frmSlashing::frmSlashing(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSlashing"));
    setWindowTitle(QStringLiteral("SLASHING OF ITEMS"));
    setEscapeCloses(false);

    fraActivate = ui::make<QGroupBox>(this, QStringLiteral("fraActivate"));
    cmdActivate = ui::make<QPushButton>(fraActivate, QStringLiteral("cmdActivate"), QStringLiteral("ACTIVATE"));
    auto *activateLine = new QHBoxLayout(fraActivate);
    activateLine->addWidget(new QLabel(QStringLiteral("Click Activate to proceed"), fraActivate), 1);
    activateLine->addWidget(cmdActivate);
    cmbSearch = ui::make<QComboBox>(this, QStringLiteral("cmbSearch"));
    cmbSearch->addItems(
        {QStringLiteral("PHARMACY"), QStringLiteral("OTHERS"), QStringLiteral("OR"), QStringLiteral("ALL")});
    fraCompensable = ui::make<QGroupBox>(this, QStringLiteral("fraCompensable"));
    grdCompensable = ui::make<ui::FlexGrid>(fraCompensable, QStringLiteral("grdCompensable"));
    auto *inFrame = new QVBoxLayout(fraCompensable);
    inFrame->addWidget(grdCompensable, 1);
    auto *legend = new QHBoxLayout;
    auto *check = new QLabel(fraCompensable);
    check->setPixmap(slashing::imgCheck());
    auto *cross = new QLabel(fraCompensable);
    cross->setPixmap(slashing::imgCross());
    legend->addWidget(check);
    legend->addWidget(new QLabel(QStringLiteral("Compensable"), fraCompensable));
    legend->addSpacing(20);
    legend->addWidget(cross);
    legend->addWidget(new QLabel(QStringLiteral("Non Compensable"), fraCompensable));
    legend->addStretch();
    legend->addWidget(
        new QLabel(QStringLiteral("Double Click the selected items to tag as Non-Compensable  Item"), fraCompensable));
    inFrame->addLayout(legend);
    lblTotal1 = ui::make<QLabel>(this, QStringLiteral("lblTotal1"), QStringLiteral("0.00"));
    lblTOTAL = ui::make<QLabel>(this, QStringLiteral("lblTOTAL"), QStringLiteral("0.00"));
    for (QLabel *l : {lblTotal1, lblTOTAL}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(120);
    }
    pb1 = ui::make<QProgressBar>(this, QStringLiteral("pb1"));
    cmdDx = ui::make<QPushButton>(this, QStringLiteral("cmdDx"), QStringLiteral("IC&D"));
    cmdDx->setToolTip(QStringLiteral("Click here to view Final Diagnosis"));
    cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("Update Charges"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Close"));
    sbSlashing = ui::make<QStatusBar>(this, QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        sbPanel[i] = new QLabel(sbSlashing);
        sbSlashing->addWidget(sbPanel[i], i == 0 ? 1 : 0);
    }
    sbPanel[0]->setText(QStringLiteral("SLASHING OF ITEMS"));

    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(fraActivate, 1);
    top->addSpacing(20);
    top->addWidget(new QLabel(QStringLiteral("SEARCH"), this));
    top->addWidget(cmbSearch);
    root->addLayout(top);
    root->addWidget(fraCompensable, 1);
    auto *totals = new QHBoxLayout;
    totals->addWidget(pb1, 1);
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("TOTAL OF COMPENSABLE"), this));
    totals->addWidget(lblTotal1);
    totals->addSpacing(16);
    totals->addWidget(new QLabel(QStringLiteral("TOTAL OF NONCOMPENSABLE"), this));
    totals->addWidget(lblTOTAL);
    root->addLayout(totals);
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
    connect(cmbSearch, &QComboBox::activated, this, ui::slot(this, &frmSlashing::cmbSearch_Click));
    connect(grdCompensable, &ui::FlexGrid::DblClick, this,
            [this] { ui::guard([this] { tagRow(grdCompensable->Row()); }); });
    connect(grdCompensable, &ui::FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 32) {
            key = 0;
            ui::guard([this] { tagRow(grdCompensable->Row()); });
        }
    });
    connect(cmdDx, &QPushButton::clicked, this, ui::slot(this, &frmSlashing::cmdDx_Click));
    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &frmSlashing::cmdUpdate_Click));
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmSlashing::cmdExit_Click));
}

QString frmSlashing::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 3 ? sbPanel[panel - 1]->text() : QString();
}

QString frmSlashing::workingUser() const
{
    return m_viewing ? m_owner : app::session().EmployeeCode();
}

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
        } else if (ui::msgBox(QStringLiteral("Items already been post by ") + modTemp::GetUserName(m_owner) +
                                  QStringLiteral(". Do you want to view?"),
                              ui::YesNo | ui::Question, QStringLiteral("Notice")) == ui::Answer::Yes) {
            sbPanel[2]->setText(QStringLiteral("Viewing Mode"));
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
            return;
        }
    }
    InitGrid();
    LoadItems();
    MarkItems();
    if (m_itemsFound)
        ComputeTotals();
    pb1->setMinimum(0);
    pb1->setMaximum(std::max(1, grdCompensable->Rows() - 1));
    pb1->setValue(0);
}

void frmSlashing::InitGrid()
{
    static const int widths[ColCount] = {250, 800, 4000, 1200, 900, 1000, 1000, 0, 0, 0, 0, 0, 0};
    grdCompensable->setFixedRows(1);
    grdCompensable->setFixedCols(0);
    grdCompensable->setCols(ColCount);
    if (grdCompensable->Rows() < 2)
        grdCompensable->setRows(2);
    for (int c = 0; c < ColCount; ++c)
        grdCompensable->setColWidth(c, widths[c]);
    grdCompensable->setColAlignment(Description, ui::flexAlignLeftCenter);
}

void frmSlashing::showItems(const db::Recordset &rows)
{
    grdCompensable->setRedraw(false);
    grdCompensable->Clear();
    grdCompensable->setRows(1);
    grdCompensable->fillRecordset(rows, 1);
    grdCompensable->setTextMatrix(0, Marker, QString());
    InitGrid();
    if (rows.rowCount() > 0)
        grdCompensable->setEnabled(true);
    grdCompensable->setRedraw(true);
}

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
    Money compensable, slashed;
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const Money amount = Money::fromDouble(values::val(grdCompensable->TextMatrix(row, Amount)));
        (grdCompensable->TextMatrix(row, Slashed) == QLatin1String("1") ? slashed : compensable) += amount;
    }
    lblTOTAL->setText(values::formatMask(slashed, QStringLiteral("###,##0.00")));
    lblTotal1->setText(values::formatMask(compensable, QStringLiteral("###,##0.00")));
}

void frmSlashing::DumpItems()
{
    const ui::BusyCursor busy;
    const QString employee = app::session().EmployeeCode();
    // Every line in one call: the procedure writes them a few hundred at a time in one transaction.
    QVariantList lines;
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c); };
        if (cell(Code).isEmpty())
            continue;
        QString description = cell(Description);
        description.remove(QLatin1Char('\''));
        lines << cell(Code) << description << values::val(cell(Quantity)) << values::val(cell(Amount))
              << cell(RevenueID) << cell(Position) << m_idNum << employee << cell(ItemClass) << cell(LocationID)
              << m_caseType.trimmed() << m_medType.trimmed() << cell(RefNum);
    }
    if (!lines.isEmpty())
        app::cn().Call(QStringLiteral("Medic_InsertCompensable"), lines);
    pb1->setValue(pb1->maximum());
}

void frmSlashing::ComputeCompensable()
{
    const QString employee = app::session().EmployeeCode();
    slashing::work::computeCompensable(app::cn(), m_idNum, employee);
    slashing::work::refreshChargeFill(app::cn(), m_idNum, employee);
}

void frmSlashing::cmdActivate_Click()
{
    if (!m_itemsFound) {
        InitGrid();
        LoadItems();
        MarkItems();
        return;
    }
    pb1->setVisible(true);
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
    const QString code = QString::number(cmbSearch->currentIndex() + 2);
    showItems(app::cn().Call(QStringLiteral("Medic_GetSearchCompensable"), {m_idNum, workingUser(), code}));
    MarkItems();
    ComputeTotals();
}

void frmSlashing::tagRow(int row)
{
    if (m_viewing) {
        ui::msgBox(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), ui::OKOnly,
                   QStringLiteral("Slashing Message"));
        return;
    }
    if (row < 1 || row >= grdCompensable->Rows() || grdCompensable->TextMatrix(row, Code).isEmpty())
        return;
    const ui::BusyCursor busy;
    const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c); };
    if (cell(Position) == QLatin1String("1") || cell(Position) == QLatin1String("4")) {
        ui::msgBox(QStringLiteral("This item is Viewing only!"));
        return;
    }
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
    screenRequests::open({QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), m_idNum}}, true});
}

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
    if (m_viewing) {
        m_opener.setButton("cmdSave", false);
        m_opener.setButton("cmdPrint34", false);
        m_opener.setButton("cmdDistribute", false);
    } else {
        slashing::writeTotalsRow(m_opener, m_patientType == QLatin1String("INPATIENT"));
    }
    accept();
}
