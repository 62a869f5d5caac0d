#include "slashing/frmNewSlashing.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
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

#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

using values::Money;

namespace {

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

const int Widths[ColCount] = {250, 800, 4750, 1200, 900, 1000, 1000, 0, 0, 0, 0, 0, 0};

} // namespace

frmNewSlashing::frmNewSlashing(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmNewSlashing"));
    setWindowTitle(QStringLiteral("SLASHING OF ITEMS"));
    setEscapeCloses(false);

    cmdActivate = ui::make<QPushButton>(this, QStringLiteral("cmdActivate"), QStringLiteral("ACTIVATE"));
    auto *search = new QHBoxLayout;
    const char *options[5] = {"All", "Room And Board", "Drugs", "Xray, Lab. && Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        OptSearch[i] = ui::make<QRadioButton>(this, QStringLiteral("OptSearch%1").arg(i), QLatin1String(options[i]));
        search->addWidget(OptSearch[i]);
        connect(OptSearch[i], &QRadioButton::clicked, this,
                [this, i] { ui::guard([this, i] { OptSearch_Click(i); }); });
    }
    search->addStretch();
    search->addWidget(cmdActivate);

    fraCompensable =
        ui::make<QGroupBox>(this, QStringLiteral("fraCompensable"), QStringLiteral("List of Slashed Items"));
    grdCompensable = ui::make<ui::FlexGrid>(fraCompensable, QStringLiteral("grdCompensable"));
    auto *inFrame = new QVBoxLayout(fraCompensable);
    inFrame->addWidget(grdCompensable, 1);
    auto *legend = new QHBoxLayout;
    auto *check = new QLabel(fraCompensable);
    check->setPixmap(slashing::imgCheck());
    auto *cross = new QLabel(fraCompensable);
    cross->setPixmap(slashing::imgCross());
    legend->addWidget(new QLabel(QStringLiteral("Legend:"), fraCompensable));
    legend->addWidget(check);
    legend->addWidget(new QLabel(QStringLiteral("Compensable"), fraCompensable));
    legend->addSpacing(20);
    legend->addWidget(cross);
    legend->addWidget(new QLabel(QStringLiteral("Non Compensable"), fraCompensable));
    legend->addStretch();
    legend->addWidget(
        new QLabel(QStringLiteral("Double Click the selected Items to tag Non-Compensable  Item"), fraCompensable));
    inFrame->addLayout(legend);

    fraLateCharges = ui::make<QGroupBox>(this, QStringLiteral("fraLateCharges"),
                                         QStringLiteral("List of Late Charges After Slashing"));
    grdLateCharges = ui::make<ui::FlexGrid>(fraLateCharges, QStringLiteral("grdLateCharges"));
    auto *lateFrame = new QVBoxLayout(fraLateCharges);
    lateFrame->addWidget(grdLateCharges);

    lblTotal1 = ui::make<QLabel>(this, QStringLiteral("lblTotal1"), QStringLiteral("0.00"));
    lblTOTAL = ui::make<QLabel>(this, QStringLiteral("lblTOTAL"), QStringLiteral("0.00"));
    for (QLabel *l : {lblTotal1, lblTOTAL}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(120);
    }
    pb1 = ui::make<QProgressBar>(this, QStringLiteral("pb1"));

    // The button bar: picture buttons known by their tool tips.
    picButton = ui::make<QWidget>(this, QStringLiteral("picButton"));
    auto *bar = new QHBoxLayout(picButton);
    bar->setContentsMargins(0, 0, 0, 0);
    const struct
    {
        QPushButton **button;
        const char *name, *tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {{&cmdDx, "cmdDx", "Patient Diagnosis", QStyle::SP_FileDialogDetailedView},
                   {&cmdUpdate, "cmdUpdate", "Update Charges", QStyle::SP_FileDialogContentsView},
                   {&cmdRecompute, "cmdRecompute", "Recompute", QStyle::SP_BrowserReload},
                   {&cmdSave, "cmdSave", "Save", QStyle::SP_DialogSaveButton},
                   {&cmdExit, "cmdExit", "Exit", QStyle::SP_DialogCloseButton}};
    for (const auto &b : buttons) {
        *b.button = ui::make<QPushButton>(picButton, QLatin1String(b.name));
        (*b.button)->setIcon(style()->standardIcon(b.icon));
        (*b.button)->setIconSize(QSize(24, 24));
        (*b.button)->setToolTip(QLatin1String(b.tip));
        (*b.button)->setAutoDefault(false);
        bar->addWidget(*b.button);
    }
    cmdActivate->setAutoDefault(false);
    sbSlashing = ui::make<QStatusBar>(this, QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        sbPanel[i] = new QLabel(sbSlashing);
        sbSlashing->addWidget(sbPanel[i], i == 0 ? 1 : 0);
    }
    sbPanel[0]->setText(QStringLiteral("SLASHING OF ITEMS"));

    auto *root = new QVBoxLayout(this);
    root->addLayout(search);
    root->addWidget(fraCompensable, 3);
    auto *totals = new QHBoxLayout;
    totals->addWidget(pb1, 1);
    totals->addStretch();
    totals->addWidget(new QLabel(QStringLiteral("TOTAL OF COMPENSABLE"), this));
    totals->addWidget(lblTotal1);
    totals->addSpacing(16);
    totals->addWidget(new QLabel(QStringLiteral("TOTAL OF NONCOMPENSABLE"), this));
    totals->addWidget(lblTOTAL);
    root->addLayout(totals);
    root->addWidget(fraLateCharges, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(picButton);
    root->addLayout(bottom);
    root->addWidget(sbSlashing);
    resize(ui::twipsToPixels(14000), ui::twipsToPixels(9500));

    connect(cmdActivate, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdActivate_Click));
    connect(grdCompensable, &ui::FlexGrid::DblClick, this,
            [this] { ui::guard([this] { tagRow(grdCompensable->Row()); }); });
    connect(grdCompensable, &ui::FlexGrid::KeyPress, this, [this](int &key) {
        if (key == 32) {
            key = 0;
            ui::guard([this] { tagRow(grdCompensable->Row()); });
        }
    });
    connect(cmdDx, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdDx_Click));
    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdUpdate_Click));
    connect(cmdRecompute, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdRecompute_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdSave_Click));
    connect(cmdExit, &QPushButton::clicked, this, ui::slot(this, &frmNewSlashing::cmdExit_Click));
}

QString frmNewSlashing::statusPanel(int panel) const
{
    return panel >= 1 && panel <= 3 ? sbPanel[panel - 1]->text() : QString();
}

QString frmNewSlashing::workingUser() const
{
    return m_viewing ? m_owner : app::session().EmployeeCode();
}

void frmNewSlashing::resetProgress()
{
    pb1->setMinimum(0);
    pb1->setMaximum(std::max(1, grdCompensable->Rows() - 1));
    pb1->setValue(0);
}

void frmNewSlashing::Form_Load()
{
    m_closed = false;
    sbPanel[1]->setText(app::session().Initial());
    m_viewing = false;
    m_saved = true;
    m_searchBlocked = false;
    m_slashedDate.clear();
    sbPanel[2]->setText(QStringLiteral("Saving Mode..."));
    cmdActivate->setVisible(true);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    for (QPushButton *b : {cmdSave, cmdRecompute, cmdUpdate})
        b->setEnabled(true);
    pb1->setVisible(false);
    {
        const QSignalBlocker block(OptSearch[0]);
        OptSearch[0]->setChecked(true);
    }
    grdLateCharges->Clear();
    grdLateCharges->setRows(1);
    InitLateGrid();

    bool stored = false;
    m_owner = slashing::work::computationOwner(app::cn(), m_idNum, &stored);
    if (stored && m_owner == app::session().EmployeeCode()) {
        sbPanel[2]->setText(QStringLiteral("Editing Mode..."));
        InitGrid();
        LoadItems();
        MarkItems();
        ComputeTotals();
        if (HasWorkRows()) {
            cmdActivate->setVisible(false);
            fraCompensable->setEnabled(true);
            fraLateCharges->setEnabled(true);
            picButton->setEnabled(true);
        } else {
            resetProgress();
        }
        InitLateGrid();
        LoadLateCharges();
        return;
    }
    if (stored && ui::msgBox(QStringLiteral("Items already been post by ") + modTemp::GetUserName(m_owner) +
                                 QStringLiteral(". Do you want to view?"),
                             ui::YesNo | ui::Question, QStringLiteral("Notice")) == ui::Answer::Yes) {
        sbPanel[2]->setText(QStringLiteral("Viewing Mode"));
        m_viewing = true;
        InitGrid();
        LoadItems();
        MarkItems();
        ComputeTotals();
        fraCompensable->setEnabled(true);
        picButton->setEnabled(true);
        cmdActivate->setVisible(false);
        for (QPushButton *b : {cmdSave, cmdRecompute, cmdUpdate})
            b->setEnabled(false);
        fraLateCharges->setEnabled(false);
        InitLateGrid();
        LoadLateCharges();
        return;
    }
    InitGrid();
    LoadItems();
    MarkItems();
    ComputeTotals();
    resetProgress();
}

void frmNewSlashing::InitGrid()
{
    grdCompensable->setFixedRows(1);
    grdCompensable->setFixedCols(0);
    grdCompensable->setCols(ColCount);
    if (grdCompensable->Rows() < 2)
        grdCompensable->setRows(2);
    for (int c = 0; c < ColCount; ++c)
        grdCompensable->setColWidth(c, Widths[c]);
    grdCompensable->setColAlignment(Description, ui::flexAlignLeftCenter);
}

void frmNewSlashing::InitLateGrid()
{
    grdLateCharges->setFixedRows(1);
    grdLateCharges->setFixedCols(0);
    grdLateCharges->setCols(ColCount);
    if (grdLateCharges->Rows() < 2)
        grdLateCharges->setRows(2);
    const char *headers[7] = {"#", "Code", "Description", "Amount", "Revenue ID", "Quantity", "Position"};
    for (int c = 0; c < 7; ++c) {
        grdLateCharges->setTextMatrix(0, c, QLatin1String(headers[c]));
        grdLateCharges->setColAlignment(c, c == 0 ? ui::flexAlignCenterCenter : ui::flexAlignLeftCenter);
    }
    for (int c = 0; c < ColCount; ++c)
        grdLateCharges->setColWidth(c, Widths[c]);
}

void frmNewSlashing::showItems(const db::Recordset &rows)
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

void frmNewSlashing::LoadItems()
{
    showItems(app::cn().Call(QStringLiteral("Medic_GetCompensable"), {m_idNum, workingUser()}));
}

void frmNewSlashing::ReloadItems()
{
    showItems(app::cn().Call(QStringLiteral("Medic_GetLoadCompensable"), {m_idNum, workingUser()}));
}

bool frmNewSlashing::CheckCompensable()
{
    const db::Recordset r = app::cn().Open(
        QStringLiteral("SELECT SlashedDate FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ? "
                       "ORDER BY DumpID"),
        QVariantList{m_idNum, workingUser()});
    if (r.Eof())
        return false;
    const QDateTime date = db::toDateTime(r.Fields(QStringLiteral("SlashedDate")));
    m_slashedDate =
        (date.isValid() ? date : QDateTime::currentDateTime()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return true;
}

bool frmNewSlashing::HasWorkRows()
{
    return slashing::work::hasWorkRows(app::cn(), m_idNum, m_owner);
}

void frmNewSlashing::MarkItems()
{
    const bool dumped = CheckCompensable();
    grdCompensable->setRedraw(false);
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const QString flag = grdCompensable->TextMatrix(row, Slashed);
        if (flag.isEmpty())
            grdCompensable->setCellPicture(row, Marker, QPixmap());
        else
            grdCompensable->setCellPicture(
                row, Marker, dumped && flag == QLatin1String("1") ? slashing::imgCross() : slashing::imgCheck());
    }
    grdCompensable->setRedraw(true);
}

void frmNewSlashing::ComputeTotals()
{
    Money compensable, slashed;
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        if (grdCompensable->TextMatrix(row, RevenueID).trimmed() != QLatin1String("RA") &&
            grdCompensable->TextMatrix(row, Code).isEmpty())
            continue;
        const Money amount = Money::fromDouble(values::val(grdCompensable->TextMatrix(row, Amount)));
        (grdCompensable->TextMatrix(row, Slashed) == QLatin1String("1") ? slashed : compensable) += amount;
    }
    lblTOTAL->setText(values::formatMask(slashed, QStringLiteral("###,##0.00")));
    lblTotal1->setText(values::formatMask(compensable, QStringLiteral("###,##0.00")));
}

void frmNewSlashing::LoadLateCharges()
{
    const db::Recordset rows =
        app::cn().Call(QStringLiteral("Medic_GetLateCompensable"), {m_idNum, workingUser(), m_slashedDate});
    if (rows.rowCount() == 0)
        return;
    grdLateCharges->setRedraw(false);
    grdLateCharges->Clear();
    grdLateCharges->setRows(1);
    grdLateCharges->fillRecordset(rows, 1);
    InitLateGrid();
    for (int row = 1; row < grdLateCharges->Rows(); ++row)
        grdLateCharges->setTextMatrix(row, 0, QString::number(row));
    grdLateCharges->setEnabled(true);
    grdLateCharges->setRedraw(true);
    cmdRecompute->setEnabled(true);
}

void frmNewSlashing::DumpItems()
{
    const ui::BusyCursor busy;
    const QString employee = app::session().EmployeeCode();
    // Every line in one call: the procedure writes them a few hundred at a time in one transaction.
    QVariantList lines;
    for (int row = 1; row < grdCompensable->Rows(); ++row) {
        const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c); };
        if (cell(Code).isEmpty() && cell(RevenueID).isEmpty())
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

void frmNewSlashing::cmdActivate_Click()
{
    cmdActivate->setVisible(false);
    pb1->setVisible(true);
    fraCompensable->setEnabled(true);
    picButton->setEnabled(true);
    fraLateCharges->setEnabled(true);
    DumpItems();
    pb1->setVisible(false);
    m_searchBlocked = false;
}

void frmNewSlashing::tagRow(int row)
{
    if (m_viewing) {
        ui::msgBox(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"), ui::OKOnly,
                   QStringLiteral("Slashing Message"));
        return;
    }
    if (row < 1 || row >= grdCompensable->Rows() || grdCompensable->TextMatrix(row, Code).isEmpty())
        return;
    const ui::BusyCursor busy;
    const QString position = grdCompensable->TextMatrix(row, Position);
    if (position == QLatin1String("1") || position == QLatin1String("4")) {
        ui::msgBox(QStringLiteral("This item is Viewing only!"));
        return;
    }
    const bool slash = grdCompensable->TextMatrix(row, Slashed) == QLatin1String("0");
    grdCompensable->setTextMatrix(row, Slashed, slash ? QStringLiteral("1") : QStringLiteral("0"));
    grdCompensable->setCellPicture(row, Marker, slash ? slashing::imgCross() : slashing::imgCheck());
    ComputeTotals();
    grdCompensable->setRow(row);
    m_saved = false;
    m_searchBlocked = false;
}

void frmNewSlashing::OptSearch_Click(int index)
{
    if (m_viewing) {
        SearchItems(index, m_owner);
        return;
    }
    if (m_searchBlocked)
        return;
    if (!m_saved) {
        if (ui::msgBox(QStringLiteral("Changes have been made! Do you want to save it?"), ui::YesNo,
                       QStringLiteral(" ")) == ui::Answer::Yes)
            cmdSave_Click();
        else
            m_saved = true;
    }
    SearchItems(index, app::session().EmployeeCode());
}

void frmNewSlashing::SearchItems(int index, const QString &user)
{
    const db::Recordset rows =
        app::cn().Call(QStringLiteral("Medic_SearchCompensable"), {m_idNum, user, QString::number(index)});
    if (rows.rowCount() == 0) {
        grdCompensable->Clear();
        grdCompensable->setRows(2);
        InitGrid();
    } else {
        showItems(rows);
    }
    MarkItems();
    ComputeTotals();
}

void frmNewSlashing::cmdSave_Click()
{
    if (!app::validateUser(QStringLiteral("Save Slashed Items")))
        return;
    {
        const ui::BusyCursor busy;
        db::Connection &cn = app::cn();
        const QString employee = app::session().EmployeeCode();
        db::Transaction tx(cn);
        for (int row = 1; row < grdCompensable->Rows(); ++row) {
            const auto cell = [&](int c) { return grdCompensable->TextMatrix(row, c); };
            if (cell(Code).isEmpty() && cell(RevenueID).isEmpty())
                continue;
            const bool slashed = cell(Slashed) != QLatin1String("0");
            slashing::work::tag(cn, m_idNum, cell(Code), cell(RevenueID), cell(RefNum), slashed,
                                values::val(cell(Quantity)), Money::fromDouble(values::val(cell(Amount))), employee);
        }
        tx.commit();
        slashing::work::refreshChargeFill(cn, m_idNum, employee);
    }
    ui::msgBox(QStringLiteral("Data saved successfully!"), ui::OKOnly, QStringLiteral("MESSAGE"));
    m_saved = true;
}

void frmNewSlashing::cmdRecompute_Click()
{
    if (!app::validateUser(QStringLiteral("Recompute Slashed Items")))
        return;
    if (ui::msgBox(QStringLiteral("Late charges has been found! Charges will be consolidated and it will require "
                                  "reslashing of the items.\nAre you sure do you want to recompute charges?"),
                   ui::YesNo | ui::Critical, QStringLiteral("WARNING")) != ui::Answer::Yes)
        return;
    app::cn().Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
                      QVariantList{m_idNum, app::session().EmployeeCode()});
    InitGrid();
    LoadItems();
    MarkItems();
    ComputeTotals();
    m_saved = true;
    m_searchBlocked = true;
    resetProgress();
    cmdActivate->setVisible(true);
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    OptSearch[0]->setChecked(true);
    OptSearch_Click(0);
}

void frmNewSlashing::cmdUpdate_Click()
{
    frmOverMedicationNew &f = ui::single<frmOverMedicationNew>();
    f.setUserID(workingUser());
    f.setIdNum(m_idNum);
    ui::showModal(f);
    InitGrid();
    ReloadItems();
    MarkItems();
    ComputeTotals();
}

void frmNewSlashing::cmdDx_Click()
{
    screenRequests::open({QStringLiteral("frmDiagnosis"), {{QStringLiteral("IdNum"), m_idNum}}, true});
}

void frmNewSlashing::handBack()
{
    if (m_closed)
        return;
    m_closed = true;
    if (m_viewing) {
        m_opener.setButton("cmdSave", false);
        m_opener.setButton("cmdPrint34", false);
        return;
    }
    if (!m_saved && ui::msgBox(QStringLiteral("Changes have been made! Do you want to save it?"), ui::YesNo,
                               QStringLiteral(" ")) == ui::Answer::Yes)
        cmdSave_Click();
    m_opener.setButton("cmdSave", true);
    m_opener.setButton("cmdPrint34", true);
}

void frmNewSlashing::cmdExit_Click()
{
    handBack();
    accept();
}

void frmNewSlashing::Form_Unload()
{
    ui::guard([this] { handBack(); });
}
