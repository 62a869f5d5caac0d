/*
 * Shows claims in a grid filtered by benefit type and opens other screens from it. Form_Load fills
 * the type box and calls LoadGrid, which later changes of the box call as well. The buttons that
 * work on one claim ask selectedIdNum for the current row at the moment of the click, so no
 * selection is kept in a member. The list print and the transmittal screen take nothing from the
 * grid.
 */
#include "payments/frmNearlyElapsedClaims.h"

#include "payments/followUpGrid.h"

#include "app/clsSessionUser.h"
#include "app/mdlMembers.h"
#include "platform/components/benefittypes.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

frmNearlyElapsedClaims::frmNearlyElapsedClaims(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Nearly Elapsed Patient"));
    cmbType = ui::make<QComboBox>(this, QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    cmbType->setMinimumWidth(260);
    grdElapsed = ui::make<ui::FlexGrid>(this, QStringLiteral("grdElapsed"));
    struct Button
    {
        // A reference to the form's own pointer, so the assignment in the loop below sets cmdPrint
        // and the other members, although the array itself is const.
        QPushButton *&button;
        const char *name;
        QStyle::StandardPixmap picture;
        const char *help;
    };
    const Button buttons[] = {
        {cmdPrint, "cmdPrint", QStyle::SP_FileDialogDetailedView, "Print List"},
        {cmdTransmittal, "cmdTransmittal", QStyle::SP_ArrowForward, "Transmittal Report"},
        {cmdPart34, "cmdPart34", QStyle::SP_FileIcon, "Print Part 3 and 4"},
        {cmdDataEntry, "cmdDataEntry", QStyle::SP_FileDialogContentsView, "Data Entry"},
        {cmdExit, "cmdExit", QStyle::SP_DialogCloseButton, "Exit"},
    };
    auto *row = new QHBoxLayout;
    for (const Button &b : buttons) {
        b.button = ui::make<QPushButton>(this, QString::fromLatin1(b.name));
        b.button->setIcon(style()->standardIcon(b.picture));
        b.button->setIconSize(QSize(24, 24));
        b.button->setToolTip(QString::fromLatin1(b.help));
        row->addWidget(b.button);
    }
    row->addStretch();

    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Search by Solvanta Type"), this));
    filter->addWidget(cmbType);
    filter->addStretch();
    auto *root = new QVBoxLayout(this);
    root->addLayout(filter);
    root->addWidget(grdElapsed, 1);
    root->addLayout(row);

    connect(cmbType, &QComboBox::editTextChanged, this, ui::slot(this, &frmNearlyElapsedClaims::LoadGrid));
    // activated also fires when the entry already shown is picked again; the text does not change
    // then, so this connection is what reloads the grid.
    connect(cmbType, qOverload<int>(&QComboBox::activated), this, ui::slot(this, &frmNearlyElapsedClaims::LoadGrid));
    connect(cmdDataEntry, &QPushButton::clicked, this, ui::slot(this, &frmNearlyElapsedClaims::cmdDataEntry_Click));
    connect(cmdPart34, &QPushButton::clicked, this, ui::slot(this, &frmNearlyElapsedClaims::cmdPart34_Click));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmNearlyElapsedClaims::cmdPrint_Click));
    connect(cmdTransmittal, &QPushButton::clicked, this, ui::slot(this, &frmNearlyElapsedClaims::cmdTransmittal_Click));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 460);
}

void frmNearlyElapsedClaims::Form_Load()
{
    {
        // Without the blocker, clearing and filling the box would run LoadGrid on a half-filled
        // list. Its scope ends before the single load below.
        const QSignalBlocker b(cmbType);
        cmbType->clear();
        const BenefitTypeList &types = BenefitTypes::instance().Types();
        // Types counts from 1 and the combo box from 0, so type n sits at index n - 1, which
        // LoadGrid relies on.
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
        cmbType->setCurrentIndex(types.Count() > 0 ? 0 : -1);
    }
    LoadGrid();
}

void frmNearlyElapsedClaims::LoadGrid()
{
    // The chosen type's place in the list from 1; text that names no entry asks for every type.
    const int index = cmbType->findText(cmbType->currentText());
    // The third entry has index 2 and is sent as "3". findText wants the whole text with matching
    // case; otherwise it returns -1 and the type stays empty.
    const QString type = index >= 0 ? QString::number(index + 1) : QString();
    followUpGrid::load(*grdElapsed, app::cn().Call(QStringLiteral("Medic_CheckNearlyElapsedClaims"), {type}));
}

// Row 0 holds the headings, so that row and a row outside the grid give an empty string.
QString frmNearlyElapsedClaims::selectedIdNum() const
{
    const int row = grdElapsed->Row();
    if (row < 1 || row >= grdElapsed->Rows())
        return {};
    return grdElapsed->TextMatrix(row, followUpGrid::AdmCol);
}

void frmNearlyElapsedClaims::cmdDataEntry_Click()
{
    screenRequests::open({screens::frmDirect, {{QStringLiteral("IdNum"), selectedIdNum()}}, true});
}

void frmNearlyElapsedClaims::cmdPart34_Click()
{
    const QString idNum = selectedIdNum().trimmed();
    const QString user = mdlMembers::GetComputationUser(idNum).trimmed();
    db::Connection &cn = app::cn();
    // Keep the order: the temporary table is set up before the charges are computed, and the
    // report opens last, with the same id and user.
    cn.Call(QStringLiteral("Medic_CreateTempTable"), {idNum, user});
    // The last character picks the procedure: an id ending in 7 goes to Medic_AutoComputeCharges,
    // one ending in B to the OP variant. The isEmpty test must come first, because back() needs at
    // least one character.
    const bool admission = !idNum.isEmpty() && idNum.back().isDigit();
    cn.Call(admission ? QStringLiteral("Medic_AutoComputeCharges") : QStringLiteral("Medic_AutoComputeChargesOP"),
            {idNum, user});
    cn.Execute(QStringLiteral("UPDATE tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"), QVariantList{idNum});
    screenRequests::open({screens::frmView,
                          {{QStringLiteral("PatientName"), mdlMembers::GetPatientName(idNum)},
                           {QStringLiteral("TotalDeduction"), QString()},
                           {QStringLiteral("TotalPF"), QString()},
                           {QStringLiteral("UserID"), user},
                           {QStringLiteral("IdNum"), idNum},
                           {QStringLiteral("WhatReport"), 2}},
                          true});
}

void frmNearlyElapsedClaims::cmdPrint_Click()
{
    screenRequests::open({screens::frmView, {{QStringLiteral("WhatReport"), 62}}, true});
}

void frmNearlyElapsedClaims::cmdTransmittal_Click()
{
    screenRequests::open({screens::frmTransmittalReport, {}, true});
}
