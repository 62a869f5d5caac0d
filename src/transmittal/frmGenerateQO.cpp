/*
 * Regenerates the quality-objective rows for a span of months and opens their report.
 * cmdGenerate_Click() turns the two dates into a list of months, hands it to the query module and
 * moves the progress bar as that module reports months done. Printing is a separate step that
 * opens the report screen and generates nothing itself.
 */
#include "transmittal/frmGenerateQO.h"

#include "transmittal/abandonedRuns.h"
#include "transmittal/transmittalQueries.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmGenerateQO::frmGenerateQO(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    dtpStartDate = ui::make<QDateEdit>(this, QStringLiteral("dtpStartDate"));
    dtpEndDate = ui::make<QDateEdit>(this, QStringLiteral("dtpEndDate"));
    for (QDateEdit *d : {dtpStartDate, dtpEndDate}) {
        d->setDisplayFormat(QStringLiteral("M/yyyy"));
        d->setCalendarPopup(true);
    }
    pb1 = ui::make<QProgressBar>(this, QStringLiteral("pb1"));
    // The bar counts ten-thousandths of the run: with three months, one done gives 10000 * 1 / 3 =
    // 3333.
    pb1->setRange(0, 10000);
    pb1->setVisible(false);
    cmdGenerate = ui::make<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("GENERATE"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("PRINT"));
    cmdclose = ui::make<QPushButton>(this, QStringLiteral("cmdclose"), QStringLiteral("EXIT"));
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Start Month"), dtpStartDate);
    form->addRow(QStringLiteral("End Month"), dtpEndDate);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdclose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(form);
    root->addLayout(buttons);
    root->addWidget(pb1);
    connect(cmdGenerate, &QPushButton::clicked, this, ui::slot(this, &frmGenerateQO::cmdGenerate_Click));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmGenerateQO::cmdPrint_Click));
    connect(cmdclose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGenerateQO::Form_Load()
{
    // Runs before the clerk can generate, since the figures are drawn from the transmittals.
    transmittal::giveBackAbandoned();
    dtpStartDate->setDate(QDate::currentDate());
    dtpEndDate->setDate(QDate::currentDate());
    pb1->setValue(0);
    pb1->setVisible(false);
}

QList<QDate> frmGenerateQO::months(const QDate &start, const QDate &end)
{
    QList<QDate> out;
    // Both ends are moved to the first of their month, so the days picked do not matter:
    // 11/15/2023 to 02/02/2024 gives the first days of November, December, January and February.
    // Without this, 01/31 to 02/01 would lose February.
    const QDate last(end.year(), end.month(), 1);
    for (QDate m(start.year(), start.month(), 1); m <= last; m = m.addMonths(1))
        out << m;
    return out;
}

void frmGenerateQO::cmdGenerate_Click()
{
    ui::BusyCursor busy;
    pb1->setValue(0);
    pb1->setVisible(true);
    const QList<QDate> all = months(dtpStartDate->date(), dtpEndDate->date());
    // One run's rows at a time: a print never meets a half-filled table, and a failure keeps the
    // rows of the last run.
    transmittalQueries::generateQualityObjective(app::cn(), all,
                                                 [&](int done) { pb1->setValue(int(10000LL * done / all.size())); });
    pb1->setValue(10000);
    pb1->setVisible(false);
}

void frmGenerateQO::cmdPrint_Click()
{
    screenRequests::open({screens::frmView, {{QStringLiteral("WhatReport"), 51}}});
}
