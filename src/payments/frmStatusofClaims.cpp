/*
 * Lists the claims of one period in a five-column grid and opens the printed list for that period.
 * The caller sets the start and end dates, as text, before the form loads: Form_Load passes them
 * unchanged to the procedure, and the print button hands the same two values to the report screen.
 * Both dates stay in the form, so the grid and the printout cover the same period unless a setter
 * is called in between.
 */
#include "payments/frmStatusofClaims.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmStatusofClaims::frmStatusofClaims(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Claim Status"));
    auto *heading = new QLabel(QStringLiteral("List Of Claim Status"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    heading->setFont(bold);
    grdClaimStatus = ui::make<ui::FlexGrid>(this, QStringLiteral("grdClaimStatus"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExit);
    auto *root = new QVBoxLayout(this);
    root->addWidget(heading);
    root->addWidget(grdClaimStatus, 1);
    root->addLayout(buttons);
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmStatusofClaims::cmdPrint_Click));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    resize(860, 480);
}

void frmStatusofClaims::Form_Load()
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_ClaimStatus"), {m_startDate, m_endDate});
    grdClaimStatus->Clear();
    grdClaimStatus->setFixedCols(0);
    grdClaimStatus->setCols(5);
    grdClaimStatus->setRows(1);
    // With no claims the grid keeps the single row set above, which becomes the fixed heading row,
    // so an empty period shows headings only.
    if (r.rowCount() > 0) {
        grdClaimStatus->setDataSource(r);
        grdClaimStatus->setEnabled(true);
    }
    grdClaimStatus->setFixedRows(1);
    grdClaimStatus->setCols(5);
    grdClaimStatus->setFormatString(
        QStringLiteral("<Adm. Number |^Transmital Date |^Processed Date |^PHIC Received Date |^Reason Denied"));
    // The widths pair by position with the five headings of the format string. A new column needs
    // a heading, a width, both setCols counts and the loop bound changed together.
    const int widths[] = {1500, 2000, 2000, 2000, 4000};
    for (int c = 0; c < 5; ++c)
        grdClaimStatus->setColWidth(c, widths[c]);
}

void frmStatusofClaims::cmdPrint_Click()
{
    ui::BusyCursor busy;
    screenRequests::open({screens::frmView,
                          {{QStringLiteral("WhatReport"), 41},
                           {QStringLiteral("StartDate"), m_startDate},
                           {QStringLiteral("EndDate"), m_endDate}},
                          true});
}
