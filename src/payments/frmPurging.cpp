/*
 * Searches claims by kind, period and last name, toggles their purge mark and deletes the marked
 * ones. Load_Marked fills the grid from a stored procedure, and the grid then serves as the
 * working state: the tag and delete handlers take the admission number and the mark from its
 * cells. Tagging updates the database first and the cell after it, while both delete handlers
 * finish by running Load_Marked again. Tagging and deleting each ask for user validation before
 * anything else.
 */
#include "payments/frmPurging.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/remarks.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Positions in the grid's six columns, counted from the fixed column 0. They must match the order
// of the captions in formatGrid and of the columns the stored procedure returns.
enum PurgeColumn { MarkedCol = 1, AdmCol = 2, NameCol = 4 };
// Maps the combo's index to the kind sent to the stored procedure, so its order must follow the
// items added in Init_Table: index 0, all marked items, gives 5, and index 3, under payment, gives
// 3.
const int PurgeTypes[] = {5, 1, 2, 3, 4};
} // namespace

frmPurging::frmPurging(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Purging"));
    cmbPurging = ui::make<QComboBox>(this, QStringLiteral("cmbPurging"));
    DTstart = ui::make<QDateEdit>(this, QStringLiteral("DTstart"));
    DTend = ui::make<QDateEdit>(this, QStringLiteral("DTend"));
    for (QDateEdit *d : {DTstart, DTend}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    txtName = ui::make<QLineEdit>(this, QStringLiteral("txtName"));
    auto *fraList = ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("Repords to Purge"));
    gridPurging = ui::make<ui::FlexGrid>(fraList, QStringLiteral("gridPurging"));
    (new QVBoxLayout(fraList))->addWidget(gridPurging);
    cmdSearch = ui::make<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("&Start Search"));
    cmdTag = ui::make<QPushButton>(this, QStringLiteral("cmdTag"), QStringLiteral("&Tag Selected"));
    cmdDelete = ui::make<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDeleteAll = ui::make<QPushButton>(this, QStringLiteral("cmdDeleteAll"), QStringLiteral("Delete &All"));
    cmdReport = ui::make<QPushButton>(this, QStringLiteral("cmdReport"), QStringLiteral("&Deleted Rep."));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Purge"), this), 0, 0);
    filters->addWidget(cmbPurging, 0, 1, 1, 3);
    filters->addWidget(new QLabel(QStringLiteral("Start Date"), this), 1, 0);
    filters->addWidget(DTstart, 1, 1);
    filters->addWidget(new QLabel(QStringLiteral("End Date"), this), 1, 2);
    filters->addWidget(DTend, 1, 3);
    filters->addWidget(new QLabel(QStringLiteral("LastName"), this), 2, 0);
    filters->addWidget(txtName, 2, 1, 1, 3);
    filters->addWidget(cmdSearch, 2, 4);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdTag, cmdDelete, cmdDeleteAll, cmdReport})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto *root = new QVBoxLayout(this);
    root->addLayout(filters);
    root->addWidget(fraList, 1);
    root->addLayout(buttons);

    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmPurging::cmdSearch_Click));
    connect(cmdTag, &QPushButton::clicked, this, ui::slot(this, &frmPurging::cmdTag_Click));
    connect(gridPurging, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmPurging::cmdTag_Click));
    // Enter on a grid row does the same as a double click or the tag button. The lambda is not
    // wrapped by ui::slot, hence its own ui::guard.
    connect(gridPurging, &ui::FlexGrid::KeyPress, this, [this](int &key) {
        if (key == Qt::Key_Return || key == 13)
            ui::guard([this] { cmdTag_Click(); });
    });
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmPurging::cmdDelete_Click));
    connect(cmdDeleteAll, &QPushButton::clicked, this, ui::slot(this, &frmPurging::cmdDeleteAll_Click));
    connect(cmdReport, &QPushButton::clicked, this, ui::slot(this, &frmPurging::cmdReport_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(860, 600);
}

void frmPurging::Form_Load()
{
    Init_Table();
}

// Resets the filters and empties the grid without searching; rows appear only after Load_Marked.
void frmPurging::Init_Table()
{
    cmbPurging->clear();
    cmbPurging->addItems({QStringLiteral("ALL ITEMS MARKED FOR PURGING"), QStringLiteral("FULLY PAID PATIENTS"),
                          QStringLiteral("SOLVANTA REFUNDABLE"), QStringLiteral("UNDER PAYMENT"),
                          QStringLiteral("DISAPPROVED CLAIMS")});
    cmbPurging->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    for (QDateEdit *d : {DTend, DTstart}) {
        // The maximum is raised before the date is set: on a form kept open past midnight, the old
        // maximum would keep the new day out. It also bars future dates from both pickers.
        d->setMaximumDate(today);
        d->setDate(today);
    }
    const QString code = app::hospital().DeletedReportEmployeeCode;
    // The report button shows only for the one employee named in the hospital settings. The test
    // for an empty code keeps an unset setting from matching a session whose own code is empty.
    cmdReport->setVisible(!code.isEmpty() && app::session().EmployeeCode() == code);
    gridPurging->Clear();
    gridPurging->setRows(2);
    formatGrid();
}

// Sets the captions and widths of columns 0 to 5. In this class it follows each Clear, after the
// rows or the data source are set.
void frmPurging::formatGrid()
{
    gridPurging->setFormatString(QStringLiteral(
        " |Marked|ADM #    |Hosp #   |Full Name                             |Confinement                  "));
}

void frmPurging::cmdSearch_Click()
{
    const int index = cmbPurging->currentIndex();
    // No selection gives index -1, which falls back to 5, the same kind as the first entry.
    m_purgeType = index >= 0 && index < 5 ? PurgeTypes[index] : 5;
    Load_Marked();
}

// Uses the kind stored by the last search but reads the dates and the name from the form as they
// stand now. A reload after a delete therefore ignores a combo changed since, yet follows changed
// dates.
void frmPurging::Load_Marked()
{
    ui::BusyCursor busy;
    const db::Recordset r = app::cn().Call(
        QStringLiteral("Medic_PatientLoadForPurging"),
        {DTstart->date().toString(QStringLiteral("MM/dd/yyyy")), DTend->date().toString(QStringLiteral("MM/dd/yyyy")),
         QString::number(m_purgeType), txtName->text()});
    gridPurging->Clear();
    if (r.Eof()) {
        // Leaves the header and one blank row. The handlers turn that row away: tagging needs an
        // admission number and deleting needs a mark.
        gridPurging->setRows(2);
        formatGrid();
        ui::msgBox(QStringLiteral("No record found."), ui::Information, QStringLiteral("Message"));
        return;
    }
    gridPurging->setFixedCols(1);
    gridPurging->setCols(6);
    gridPurging->setDataSource(r);
    formatGrid();
}

// Toggles the mark of the current row after validation and a confirmation.
void frmPurging::cmdTag_Click()
{
    if (!app::validateUser(remarks::TagSelected))
        return;
    const int row = gridPurging->Row();
    if (row < 1 || row >= gridPurging->Rows() || gridPurging->TextMatrix(row, AdmCol).trimmed().isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Are sure you want to Tag/Untaged this record for purging?"),
                   ui::Question | ui::YesNo, QStringLiteral("QUESTION")) != ui::Answer::Yes) {
        ui::msgBox(QStringLiteral("Cancelled"), ui::OKOnly);
        return;
    }
    // The direction comes from the mark the grid shows, not from a fresh read: a blank cell stores
    // 1 and becomes *, any other text stores 0 and becomes blank.
    const bool tag = gridPurging->TextMatrix(row, MarkedCol).trimmed().isEmpty();
    app::cn().Execute(QStringLiteral("UPDATE tbMedPatient SET ForPurging = :flag, UpdateUserID = :user WHERE IDNum = :idNum"),
                      {{QStringLiteral(":flag"), tag ? QStringLiteral("1") : QStringLiteral("0")},
                       {QStringLiteral(":user"), app::session().EmployeeCode()},
                       {QStringLiteral(":idNum"), gridPurging->TextMatrix(row, AdmCol).trimmed()}});
    // Changed only after the update has run, so an exception there leaves the old mark on screen.
    // The * must stay the text that both delete handlers compare with.
    gridPurging->setTextMatrix(row, MarkedCol, tag ? QStringLiteral("*") : QString());
}

void frmPurging::cmdDelete_Click()
{
    if (!app::validateUser(remarks::DeletePurging))
        return;
    const int row = gridPurging->Row();
    if (row < 1 || row >= gridPurging->Rows() || gridPurging->TextMatrix(row, MarkedCol) != QLatin1String("*"))
        return;
    if (ui::msgBox(QStringLiteral("Permanently delete this record?"), ui::Question | ui::YesNo,
                   QStringLiteral("Message")) != ui::Answer::Yes) {
        ui::msgBox(QStringLiteral("Cancelled"), ui::Information);
        return;
    }
    const QString name = gridPurging->TextMatrix(row, NameCol);
    // Only a claim still tagged is purged: another workstation may have untagged it meanwhile.
    if (additionalClass().PurgeData(gridPurging->TextMatrix(row, AdmCol).trimmed()))
        ui::msgBox(name + QStringLiteral(" was successfully deleted"), ui::Information);
    else
        ui::msgBox(name + QStringLiteral(" was not deleted."), ui::Information);
    // Runs whether or not the claim was purged, so the grid shows the current marks again. When
    // nothing is left to list, the user also gets the no record message.
    Load_Marked();
}

// Works on the marked rows of the current list only; marked claims outside the period, kind or
// name searched for are not touched.
void frmPurging::cmdDeleteAll_Click()
{
    if (!app::validateUser(remarks::DeleteAll))
        return;
    if (ui::msgBox(QStringLiteral("Permanently delete this all marked record?"), ui::Question | ui::YesNo,
                   QStringLiteral("Message")) != ui::Answer::Yes) {
        ui::msgBox(QStringLiteral("Cancelled"), ui::Information);
        return;
    }
    int purged = 0;
    // Row 0 is the header. The grid is not reloaded until the loop ends, so the row numbers hold.
    // PurgeData is called for marked rows only and counted when it answers true: three marked rows
    // with one refused give 2.
    for (int row = 1; row < gridPurging->Rows(); ++row)
        if (gridPurging->TextMatrix(row, MarkedCol) == QLatin1String("*") &&
            additionalClass().PurgeData(gridPurging->TextMatrix(row, AdmCol).trimmed()))
            ++purged;
    ui::msgBox(QString::number(purged) + QStringLiteral("  Record Deleted!"), ui::Information, QStringLiteral("Message"));
    Load_Marked();
}

// Sends the two dates as they stand on the form; neither the kind nor the name filter goes to the
// report.
void frmPurging::cmdReport_Click()
{
    screenRequests::open({screens::frmView,
                          {{QStringLiteral("WhatReport"), 26},
                           {QStringLiteral("StartDate"), DTstart->date().toString(QStringLiteral("MM/dd/yyyy"))},
                           {QStringLiteral("EndDate"), DTend->date().toString(QStringLiteral("MM/dd/yyyy"))}},
                          true});
}
