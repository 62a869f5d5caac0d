/*
 * Takes a receipt number in a small dialog and opens a report view for it. Form_Load empties the
 * field and disables OK, typing enables it, and cmdOK_Click sends the trimmed number and closes
 * the dialog. The opener has to set the report type to 1 beforehand; with another value OK does
 * nothing.
 */
#include "payments/frmOREntry.h"

#include "platform/ui/screenRequests.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmOREntry::frmOREntry(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("OR Number"));
    txtORNumber = ui::make<QLineEdit>(this, QStringLiteral("txtORNumber"));
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOptions(0)"), QStringLiteral("&OK"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdOptions(1)"), QStringLiteral("&Cancel"));
    cmdOK->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("Enter OR Number"), this));
    root->addWidget(txtORNumber);
    root->addLayout(buttons);
    // Enter is meant for cmdOK, the default button, and not for moving the focus.
    setEnterMovesFocus(false);
    // Once a number was typed, OK stays available.
    connect(txtORNumber, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            cmdOK->setEnabled(true);
    });
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmOREntry::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOREntry::Form_Load()
{
    txtORNumber->clear();
    // Disabled by hand, since the textChanged handler can only enable it.
    cmdOK->setEnabled(false);
}

void frmOREntry::cmdOK_Click()
{
    if (m_reportType != 1)
        return;
    screenRequests::open(
        {screens::frmView2,
         {{QStringLiteral("WhatReport"), 15}, {QStringLiteral("ORNumber"), txtORNumber->text().trimmed()}},
         true});
    accept();
}
