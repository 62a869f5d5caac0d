/*
 * Shows one patient's confinements from a chosen start date, with charges and days used, and opens
 * the printed account. The caller sets the hospital number before the form loads, because loading
 * runs the lookup at once. A later search or a double click in the pick list replaces m_hospNum
 * and then calls SearchPatientAccount, which fills the grid, counts the days and writes the total.
 * SearchPatientAccount only displays the number it is given; the form's own callers keep m_hospNum
 * current, and printing relies on that.
 */
#include "confinement/frmPatientAccount.h"

#include "app/clsSessionUser.h"
#include "app/modTemp.h"
#include "confinement/accountGrids.h"
#include "confinement/accountSearch.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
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
    // Static so that the array behind the list outlives the call. Diagnosis has width 0: it keeps
    // its place among the columns but takes no room on the screen.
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
    m_search = accountSearch::makeLine(
        this, {QStringLiteral("Last Name"), QStringLiteral("Adm. #"), QStringLiteral("Hospital #")},
        [this] { cmdSearch_Click(); }, [this] { grdSearch_DblClick(); });
    grdPatientAccountList = ui::make<ui::FlexGrid>(this, QStringLiteral("grdPatientAccountList"));
    lblTotal = ui::make<QLabel>(this, QStringLiteral("lblTotal"), QStringLiteral("TOTAL:"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdExit = ui::make<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    // Push buttons in a QDialog are auto-default, so Enter in the search box could press one of
    // them. Turning this off for all three leaves Enter without that side effect.
    for (QPushButton *b : {m_search.search, cmdPrint, cmdExit})
        b->setAutoDefault(false);

    auto *root = new QVBoxLayout(this);
    root->addLayout(m_search.row);
    root->addWidget(m_search.pickList);
    root->addWidget(grdPatientAccountList, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdExit);
    root->addLayout(bottom);
    resize(ui::twipsToPixels(13500), ui::twipsToPixels(6500));

    setEnterMovesFocus(false);
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmPatientAccount::cmdPrint_Click));
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
}

// Prepares the search line and then looks up the patient in m_hospNum without waiting for a click.
// Everything SearchPatientAccount reads or overwrites, the start date and the total label
// included, has to be set before the last line.
void frmPatientAccount::Form_Load()
{
    // The third choice, the hospital number, fits the text put into the search box below.
    m_search.by->setCurrentIndex(2);
    m_search.pickList->hide();
    lblTotal->setText(QStringLiteral("TOTAL:"));
    initGridPatient();
    accountSearch::clearPickList(m_search.pickList);
    // Must come before the lookup, which reads this picker: a form opened on any day of 2024
    // starts from 01/01/2024.
    m_search.start->setDate(QDate(QDate::currentDate().year(), 1, 1));
    m_search.text->setText(m_hospNum);
    SearchPatientAccount(m_hospNum);
}

void frmPatientAccount::initGridPatient()
{
    accountGrids::fill(grdPatientAccountList, db::Recordset(), patientaccount_impl::columns());
}

void frmPatientAccount::cmdSearch_Click()
{
    // Empties the grid before the search, so that a search ending without a patient does not leave
    // the former account on the screen.
    initGridPatient();
    accountSearch::clearPickList(m_search.pickList);
    if (const std::optional<QString> patient =
            accountSearch::findOne(m_search, QStringLiteral("Medic_SearchPatientAccount"))) {
        // Kept before the lookup because cmdPrint_Click takes the patient from m_hospNum, not from
        // the grid or the search box.
        m_hospNum = *patient;
        SearchPatientAccount(m_hospNum);
    }
}

void frmPatientAccount::grdSearch_DblClick()
{
    // Without a picked patient the number, the grid and the total stay as they are.
    if (const std::optional<QString> patient = accountSearch::picked(m_search)) {
        m_hospNum = *patient;
        SearchPatientAccount(m_hospNum);
    }
}

void frmPatientAccount::SearchPatientAccount(const QString &hospNum)
{
    // One text for both calls below, so the listed confinements and the counted days begin on the
    // same date.
    const QString start = m_search.start->date().toString(QStringLiteral("MM/dd/yyyy"));
    accountGrids::fill(grdPatientAccountList,
                       app::cn().Call(QStringLiteral("Medic_GetPatientAccount"), {hospNum, start}),
                       patientaccount_impl::columns());
    const int days = modTemp::CountPatientConfinementDays(hospNum, start, false);
    // Comes after the fill because it is handed the grid along with the day count.
    accountSearch::showDaysUsed(lblTotal, grdPatientAccountList, days, QStringLiteral("Patient"));
}

void frmPatientAccount::cmdPrint_Click()
{
    // The report gets its start date from the picker as it stands at the click, in the same text
    // form the lookup uses, and the patient last stored in m_hospNum.
    screenRequests::open({screens::frmView3,
                          {{QStringLiteral("WhatReport"), 15},
                           {QStringLiteral("StartDate"), m_search.start->date().toString(QStringLiteral("MM/dd/yyyy"))},
                           {QStringLiteral("HospNum"), m_hospNum}}});
    // Takes back one override cursor if one is set; Qt ignores the call when there is none.
    QApplication::restoreOverrideCursor();
}
