/*
 * Shows a small dialog with one claim's number, patient name and date, and prints the front or
 * back page of its Claim Form 3 through the main report viewer. The three texts must be set before
 * the form loads, because Form_Load copies them into labels once. Both print buttons end in
 * cmdPrint_Click, which takes the claim number from the member and not from the label.
 */
#include "claimform/frmClaimForm3.h"

#include "platform/ui/screenRequests.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

frmClaimForm3::frmClaimForm3(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmClaimForm3"));
    setWindowTitle(QStringLiteral("Claim Form 3"));
    // The position decides the use: 0 is the title, 1 to 3 are row captions, and 4 to 6 are
    // placeholders that Form_Load overwrites.
    const char *captions[] = {"Claim Form 3 Printing................",
                              "Admission No.:",
                              "Patient Name:",
                              "Date Discharged:",
                              "IDNum",
                              "Patient",
                              "DCR"};
    for (int i = 0; i < int(lblHeading.size()); ++i)
        lblHeading[size_t(i)] =
            ui::make<QLabel>(this, QStringLiteral("lblHeading(%1)").arg(i), QString::fromLatin1(captions[i]));
    cmdPrint[0] =
        ui::make<QPushButton>(this, QStringLiteral("cmdPrint(0)"), QStringLiteral("Print Claim Form 3 Front"));
    cmdPrint[1] = ui::make<QPushButton>(this, QStringLiteral("cmdPrint(1)"), QStringLiteral("Print Claim Form 3 Back"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));

    QFont title = lblHeading[0]->font();
    title.setBold(true);
    lblHeading[0]->setFont(title);
    auto *grid = new QGridLayout(this);
    grid->addWidget(lblHeading[0], 0, 0, 1, 2);
    // Caption i stands beside value i + 3, so row 2 pairs lblHeading(2) with lblHeading(5).
    for (int i = 1; i <= 3; ++i) {
        grid->addWidget(lblHeading[size_t(i)], i, 0);
        grid->addWidget(lblHeading[size_t(i + 3)], i, 1);
    }
    grid->addWidget(cmdPrint[0], 4, 0, 1, 2);
    grid->addWidget(cmdPrint[1], 5, 0, 1, 2);
    grid->addWidget(cmdClose, 6, 1, Qt::AlignRight);

    // i is captured by value, since the loop variable is gone by the time a click arrives.
    for (int i = 0; i < 2; ++i)
        connect(cmdPrint[size_t(i)], &QPushButton::clicked, this, [this, i] { ui::guard([&] { cmdPrint_Click(i); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmClaimForm3::Form_Load()
{
    lblHeading[4]->setText(QLatin1Char(' ') + m_idNum);
    lblHeading[5]->setText(QLatin1Char(' ') + m_patientName);
    lblHeading[6]->setText(QLatin1Char(' ') + m_dcrDate);
}

void frmClaimForm3::cmdPrint_Click(int Index)
{
    // Index 0 asks for ReportType 1, the front page, and index 1 for ReportType 2, the back.
    screenRequests::open({screens::frmView,
                          {{QStringLiteral("ReportType"), Index == 0 ? 1 : 2},
                           {QStringLiteral("WhatReport"), 64},
                           {QStringLiteral("IdNum"), m_idNum.trimmed()},
                           {QStringLiteral("Direct"), false}},
                          true});
}
