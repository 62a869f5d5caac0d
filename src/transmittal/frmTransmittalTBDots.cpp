#include "transmittal/frmTransmittalTBDots.h"

#include "transmittal/transmittalFrames.h"
#include "transmittal/transmittalQueries.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace frmTransmittalTBDots_impl {

const QString Message = QStringLiteral("MESSAGE");
const QString DateFormat = QStringLiteral("MM/dd/yyyy");

} // namespace frmTransmittalTBDots_impl
using namespace frmTransmittalTBDots_impl;

frmTransmittalTBDots::frmTransmittalTBDots(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Transmittal Report for TB-Dots Patient"));
    // Escape asks the closing question only when the window itself has the focus.
    setEscapeCloses(false);
    auto *fra1 = transmittalFrames::admissionEntry(this, txtAdmNum, cmdAdd);
    auto *fra3 = transmittalFrames::transmittalDate(this, dpTransDate);
    auto *fra2 = ui::make<QGroupBox>(this, QStringLiteral("fraClaims"), QStringLiteral("&2. Claims for Transmittal"));
    flexMSHEntry = ui::make<ui::FlexGrid>(fra2, QStringLiteral("flexMSHEntry"));
    cmdDelete = ui::make<QPushButton>(fra2, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    auto *l2 = new QVBoxLayout(fra2);
    l2->addWidget(flexMSHEntry, 1);
    l2->addWidget(cmdDelete, 0, Qt::AlignRight);
    cmdGenerate =
        ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Transmittal Report"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *top = new QHBoxLayout;
    top->addWidget(fra1, 2);
    top->addWidget(fra3, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(fra2, 1);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(9600), ui::twipsToPixels(7000));

    connect(txtAdmNum, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int pos = txtAdmNum->cursorPosition();
            txtAdmNum->setText(t.toUpper());
            txtAdmNum->setCursorPosition(pos);
        }
    });
    connect(txtAdmNum, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (cmdAdd->text() == QLatin1String("&Add"))
            cmdAdd->setEnabled(!t.isEmpty());
    });
    connect(cmdAdd, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalTBDots::cmdAdd_Click));
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalTBDots::cmdDelete_Click));
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmTransmittalTBDots::cmdGenerate_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(dpTransDate, &QDateEdit::dateChanged, this,
            [this](const QDate &d) { ui::guard([this, d] { LoadList(d); }); });
    connect(flexMSHEntry, &ui::FlexGrid::Click, this, ui::slot(this, &frmTransmittalTBDots::rowChosen));
    connect(flexMSHEntry, &ui::FlexGrid::EnterCell, this, ui::slot(this, &frmTransmittalTBDots::rowChosen));
    connect(flexMSHEntry, &ui::FlexGrid::GotFocus, this, ui::slot(this, &frmTransmittalTBDots::rowChosen));
}

void frmTransmittalTBDots::Form_Load()
{
    {
        const QSignalBlocker block(dpTransDate);
        dpTransDate->setMaximumDate(QDate::currentDate());
        dpTransDate->setDate(QDate::currentDate());
    }
    cmdAdd->setEnabled(false);
    txtAdmNum->clear();
    LoadList(dpTransDate->date());
}

void frmTransmittalTBDots::ClearGrid()
{
    const int unit = qRound(ui::pixelsToTwips(flexMSHEntry->width()) / 10.0);
    flexMSHEntry->Clear();
    flexMSHEntry->setFormatString(QStringLiteral("># |<Adm. # |<Patient Name |<Member Name"));
    flexMSHEntry->setCols(5);
    flexMSHEntry->setRows(2);
    flexMSHEntry->setColWidth(0, unit);
    flexMSHEntry->setColWidth(1, 2 * unit);
    flexMSHEntry->setColWidth(2, 7 * unit);
    flexMSHEntry->setColWidth(3, 7 * unit);
    flexMSHEntry->setColWidth(4, 0);
}

void frmTransmittalTBDots::numberRows()
{
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        flexMSHEntry->setTextMatrix(r, 0, QString::number(r));
}

void frmTransmittalTBDots::LoadList(const QDate &date)
{
    flexMSHEntry->setRedraw(false);
    ClearGrid();
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_TBDotsTransmittalList"), {date.toString(DateFormat)});
    if (r.rowCount() > 0) {
        flexMSHEntry->setDataSource(r);
        flexMSHEntry->setRows(flexMSHEntry->Rows() + 1);
        flexMSHEntry->setCols(5);
        flexMSHEntry->setColWidth(4, 0);
    }
    numberRows();
    flexMSHEntry->setRow(flexMSHEntry->Rows() - 1);
    flexMSHEntry->setRedraw(true);
    cmdAdd->setText(QStringLiteral("&Add"));
    cmdDelete->setEnabled(false);
}

int frmTransmittalTBDots::SearchFromList(const QString &idNum) const
{
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (flexMSHEntry->TextMatrix(r, 1).trimmed() == idNum.trimmed())
            return r;
    return 0;
}

bool frmTransmittalTBDots::ThereAreEntries() const
{
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (!flexMSHEntry->TextMatrix(r, 1).isEmpty())
            return true;
    return false;
}

bool frmTransmittalTBDots::isTBDotsPatient(const QString &idNum)
{
    return transmittalQueries::isTBDotsPatient(app::cn(), idNum);
}

void frmTransmittalTBDots::rowChosen()
{
    const bool entryRow = flexMSHEntry->Row() == flexMSHEntry->Rows() - 1;
    cmdAdd->setText(entryRow ? QStringLiteral("&Add") : QStringLiteral("&Change"));
    cmdAdd->setEnabled(entryRow ? !txtAdmNum->text().isEmpty() : true);
    cmdDelete->setEnabled(!entryRow);
}

void frmTransmittalTBDots::cmdAdd_Click()
{
    const QString n = txtAdmNum->text().trimmed();
    QString refusal;
    if (const int row = SearchFromList(n))
        refusal = n + QStringLiteral(" is already in line number ") + QString::number(row) + QStringLiteral(".");
    else if (const QString date = modTemp::GetTransmittalDate(n); !date.isEmpty())
        refusal = QStringLiteral("Patients already transmitted.! ") + date;
    else if (!isTBDotsPatient(n))
        refusal = QStringLiteral("Record does not belong to TBDots Patient! ");
    else if (!ClaimInfo::instance().Load(n))
        refusal = QStringLiteral("Record not found!");
    else if (ClaimInfo::instance().Member().MemberNumber.isEmpty())
        refusal = QStringLiteral("You have not yet entered data for member.");
    if (!refusal.isEmpty()) {
        ui::msgBox(refusal, ui::Information, Message);
        txtAdmNum->clear();
        txtAdmNum->setFocus();
        return;
    }
    AddPatientToGrid();
}

void frmTransmittalTBDots::AddPatientToGrid()
{
    ClaimInfo &claim = ClaimInfo::instance();
    if (cmdAdd->text() == QLatin1String("&Add")) {
        const int row = flexMSHEntry->Rows() - 1;
        flexMSHEntry->setTextMatrix(row, 1, claim.IdNum);
        flexMSHEntry->setTextMatrix(row, 2, claim.PatientName());
        flexMSHEntry->setRows(flexMSHEntry->Rows() + 1);
        flexMSHEntry->setTextMatrix(row + 1, 0, QString::number(row + 1));
        flexMSHEntry->setRow(row + 1);
        txtAdmNum->clear();
        txtAdmNum->setFocus();
    } else {
        const int row = flexMSHEntry->Row();
        flexMSHEntry->setTextMatrix(row, 1, claim.IdNum);
        flexMSHEntry->setTextMatrix(row, 2, claim.PatientName());
        txtAdmNum->clear();
        flexMSHEntry->setFocus();
    }
}

void frmTransmittalTBDots::cmdDelete_Click()
{
    const int row = flexMSHEntry->Row();
    const QString idNum = flexMSHEntry->TextMatrix(row, 1).trimmed();
    // The empty entry row holds no claim: nothing to delete, and the grid keeps its entry row.
    if (row >= flexMSHEntry->Rows() - 1 || idNum.isEmpty())
        return;
    if (!app::validateUser(QStringLiteral("Deleted TBDots Patient for transmittal")))
        return;
    if (ui::msgBox(QStringLiteral("Are you sure to delete?"), ui::YesNo | ui::Question, Message) != ui::Answer::Yes)
        return;
    app::cn().Call(QStringLiteral("Medic_DeleteTransmittal"), {idNum, 0});
    flexMSHEntry->RemoveItem(row);
    numberRows();
}

void frmTransmittalTBDots::cmdGenerate_Click()
{
    if (!ThereAreEntries()) {
        ui::msgBox(QStringLiteral("There are not entries."), ui::Information, Message);
        txtAdmNum->setFocus();
        return;
    }
    db::Connection &cn = app::cn();
    const QString d = dpTransDate->date().toString(DateFormat);
    const QString u = app::session().EmployeeCode().trimmed();
    {
        // The tags and log rows of the run are written together, before the letter reads them.
        db::Transaction tx(cn);
        ClaimInfo::instance().TransmittalRun(u, d);
        for (int r = 1; r < flexMSHEntry->Rows(); ++r) {
            const QString a = flexMSHEntry->TextMatrix(r, 1).trimmed();
            if (a.isEmpty())
                continue;
            cn.Call(QStringLiteral("Medic_UpdateTransmittal"), {a, u, d, false, 1, QStringLiteral("O")});
            cn.Call(QStringLiteral("Medic_InsertTransmittal"), {a, u, d, false, 1});
        }
        tx.commit();
    }
    const ClaimSignatory &s = ClaimInfo::instance().Signatory();
    screenRequests::open({screens::frmView2,
                          {{QStringLiteral("WhatReport"), 13},
                           {QStringLiteral("Title"), QStringLiteral("Transmittal Letter")},
                           {QStringLiteral("UserID"), u},
                           {QStringLiteral("Signatory"), s.Name.toUpper()},
                           {QStringLiteral("OffCap"), s.Capacity}}});
    ClaimInfo::instance().TransmittalRun(u, d);
}

void frmTransmittalTBDots::done(int result)
{
    if (ui::msgBox(QStringLiteral("Are sure to close Transmittal Report windows?"), ui::YesNo | ui::Question,
                   Message) != ui::Answer::Yes)
        return;
    ui::Form::done(result);
}

void frmTransmittalTBDots::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    ui::Form::keyPressEvent(event);
}

bool frmTransmittalTBDots::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtAdmNum && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([this] { cmdAdd_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}
