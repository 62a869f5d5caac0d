/*
 * Fills a grid from a stored procedure when the dialog loads and offers an exit button besides.
 * Nothing is edited or kept here, and the query runs only from Form_Load, so the list stays as it
 * was then.
 */
#include "payments/frmRTHList.h"

#include "payments/followUpGrid.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmRTHList::frmRTHList(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Returned To Hospital"));
    grdRTH = ui::make<ui::FlexGrid>(this, QStringLiteral("grdRTH"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"));
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit->setToolTip(QStringLiteral("Exit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    auto *root = new QVBoxLayout(this);
    root->addWidget(grdRTH, 1);
    root->addLayout(buttons);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    resize(640, 420);
}

void frmRTHList::Form_Load()
{
    LoadGrid();
}

void frmRTHList::LoadGrid()
{
    // The procedure takes no arguments, and followUpGrid::load receives its result together with
    // the grid.
    followUpGrid::load(*grdRTH, app::cn().Call(QStringLiteral("Medic_CheckRTHClaims")));
}
