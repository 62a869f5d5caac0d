#include "confinement/frmPatientAccount.h"

#include "app/clsSessionUser.h"
#include "app/modTemp.h"
#include "confinement/accountGrids.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace patientaccount_impl {

using ui::flexAlignCenterCenter;
using ui::flexAlignLeftCenter;
using ui::flexAlignRightCenter;

const std::initializer_list<accountGrids::Column> &columns()
{
    static const std::initializer_list<accountGrids::Column> list{
        {"Adm. No.", 1000, flexAlignCenterCenter},      {"Hospital No.", 1000, flexAlignLeftCenter},
        {"Adm. Date", 1200, flexAlignCenterCenter},     {"Dcr. Date", 1200, flexAlignCenterCenter},
        {"PERIOD", 800, flexAlignCenterCenter},         {"Diagnosis", 0, flexAlignLeftCenter},
        {"Room and Board", 1500, flexAlignRightCenter}, {"Medicine and Drugs", 1500, flexAlignRightCenter},
        {"Others", 1500, flexAlignRightCenter},         {"OR", 1500, flexAlignRightCenter},
        {"Outside Med", 1500, flexAlignRightCenter}};
    return list;
}

} // namespace patientaccount_impl

frmPatientAccount::frmPatientAccount(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmPatientAccount"));
    setWindowTitle(QStringLiteral("Patient Account"));
    cmbSearch = ui::make<QComboBox>(this, QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Adm. #"), QStringLiteral("Hospital #")});
    txtSearch = ui::make<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    dtpStart = ui::make<QDateEdit>(this, QStringLiteral("dtpStart"));
    dtpStart->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpStart->setCalendarPopup(true);
    grdSearch = ui::make<ui::FlexGrid>(this, QStringLiteral("grdSearch"));
    grdSearch->hide();
    grdPatientAccountList = ui::make<ui::FlexGrid>(this, QStringLiteral("grdPatientAccountList"));
    lblTotal = ui::make<QLabel>(this, QStringLiteral("lblTotal"), QStringLiteral("TOTAL:"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdSearch, cmdPrint, cmdExit})
        b->setAutoDefault(false);

    auto *root = new QVBoxLayout(this);
    auto *line = new QHBoxLayout;
    line->addWidget(cmbSearch);
    line->addWidget(txtSearch, 1);
    line->addWidget(cmdSearch);
    line->addWidget(new QLabel(QStringLiteral("Start Date:"), this));
    line->addWidget(dtpStart);
    root->addLayout(line);
    root->addWidget(grdSearch);
    root->addWidget(grdPatientAccountList, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdExit);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(13500), ui::twipsToPixels(6500));

    setEnterMovesFocus(false);
    txtSearch->installEventFilter(this);
    connect(txtSearch, &QLineEdit::textEdited, txtSearch, [this](const QString &text) {
        if (text == text.toUpper())
            return;
        const int cursor = txtSearch->cursorPosition();
        txtSearch->setText(text.toUpper());
        txtSearch->setCursorPosition(cursor);
    });
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmPatientAccount::cmdSearch_Click));
    connect(grdSearch, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmPatientAccount::grdSearch_DblClick));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmPatientAccount::cmdPrint_Click));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

bool frmPatientAccount::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::guard([this] { cmdSearch_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmPatientAccount::Form_Load()
{
    cmbSearch->setCurrentIndex(2);
    grdSearch->hide();
    lblTotal->setText(QStringLiteral("TOTAL:"));
    initGridPatient();
    initGridSearch();
    dtpStart->setDate(QDate(QDate::currentDate().year(), 1, 1));
    txtSearch->setText(m_hospNum);
    SearchPatientAccount(m_hospNum);
}

void frmPatientAccount::initGridPatient()
{
    accountGrids::fill(grdPatientAccountList, db::Recordset(), patientaccount_impl::columns());
}

void frmPatientAccount::initGridSearch()
{
    grdSearch->setRows(1);
    grdSearch->gridModel()->clearCells();
    accountGrids::layoutPickList(grdSearch);
}

void frmPatientAccount::cmdSearch_Click()
{
    initGridPatient();
    initGridSearch();
    const db::Recordset rs =
        app::cn().Call(QStringLiteral("Medic_SearchPatientAccount"),
                       {txtSearch->text().trimmed(), QString::number(cmbSearch->currentIndex() + 1)});
    if (rs.rowCount() == 1) {
        grdSearch->hide();
        m_hospNum = rs.value(0, 1).toString();
        SearchPatientAccount(m_hospNum);
    } else if (rs.rowCount() > 1) {
        accountGrids::fillPickList(grdSearch, rs);
        grdSearch->show();
    }
}

void frmPatientAccount::grdSearch_DblClick()
{
    const int row = grdSearch->Row();
    if (row < 0 || row >= grdSearch->Rows())
        return;
    txtSearch->setText(grdSearch->TextMatrix(row, 0));
    m_hospNum = grdSearch->TextMatrix(row, 1);
    grdSearch->hide();
    SearchPatientAccount(m_hospNum);
}

void frmPatientAccount::SearchPatientAccount(const QString &hospNum)
{
    const QString start = dtpStart->date().toString(QStringLiteral("MM/dd/yyyy"));
    accountGrids::fill(grdPatientAccountList,
                       app::cn().Call(QStringLiteral("Medic_GetPatientAccount"), {hospNum, start}),
                       patientaccount_impl::columns());
    const int days = modTemp::CountPatientConfinementDays(hospNum, start, false);
    lblTotal->setText(QStringLiteral("TOTAL: %1").arg(days));
    if (days >= 45)
        ui::msgBox(accountGrids::warningText(QStringLiteral("Patient"),
                                             grdPatientAccountList->TextMatrix(grdPatientAccountList->Rows() - 1, 3)),
                   ui::Information, QStringLiteral("Warning"));
}

void frmPatientAccount::cmdPrint_Click()
{
    screenRequests::open({QStringLiteral("frmView3"),
                          {{QStringLiteral("WhatReport"), 15},
                           {QStringLiteral("StartDate"), dtpStart->date().toString(QStringLiteral("MM/dd/yyyy"))},
                           {QStringLiteral("HospNum"), m_hospNum}}});
    QApplication::restoreOverrideCursor();
}
