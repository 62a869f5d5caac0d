/*
 * Lets the user find a patient by name or number and keeps the first column of the chosen row for
 * the caller. Form_Load resets the fields and runs the first search when there is a search text;
 * afterwards changes to the text, the dates or the payment filter call LoadList, which rebuilds
 * the grid and queries again. OK, a double click and Enter in the grid all end in cmdOK_Click. The
 * flag m_opening keeps the field handlers quiet while Form_Load fills the fields.
 */
#include "mainwindow/frmListPatients.h"

#include "app/clsSessionUser.h"
#include "app/modTemp.h"
#include "mainwindow/typing.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/values/dates.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

frmListPatients::frmListPatients(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmListPatients"));
    setWindowTitle(QStringLiteral("List of Patients"));
    setEscapeCloses(false);

    auto *fraSearch = ui::make<QGroupBox>(this, QStringLiteral("fraSearch"),
                                          QStringLiteral("&1. Type first few letters of name or Member Number"));
    txtSearch = ui::make<QLineEdit>(fraSearch, QStringLiteral("txtSearch"));
    chkRange = ui::make<QCheckBox>(this, QStringLiteral("chkRange"), QStringLiteral("Discharges Range"));
    fraRange = ui::make<QGroupBox>(this, QStringLiteral("fraRange"));
    dtStart = ui::make<QDateEdit>(fraRange, QStringLiteral("dtStart"));
    dtEnd = ui::make<QDateEdit>(fraRange, QStringLiteral("dtEnd"));
    chkWithOutPayment =
        ui::make<QCheckBox>(this, QStringLiteral("chkWithOutPayment"), QStringLiteral("Without Payment"));
    auto *fraList =
        ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("2. Select patient then click OK."));
    flexMSHList = ui::make<ui::FlexGrid>(fraList, QStringLiteral("flexMSHList"));
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QDateEdit *d : {dtStart, dtEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    }
    chkRange->setChecked(true);
    chkWithOutPayment->setChecked(true);

    auto *root = new QVBoxLayout(this);
    (new QVBoxLayout(fraSearch))->addWidget(txtSearch);
    root->addWidget(fraSearch);
    auto *range = new QHBoxLayout(fraRange);
    range->addWidget(dtStart);
    range->addWidget(new QLabel(QStringLiteral("TO"), fraRange));
    range->addWidget(dtEnd);
    auto *filters = new QHBoxLayout;
    filters->addWidget(chkRange);
    filters->addWidget(fraRange, 1);
    filters->addWidget(chkWithOutPayment);
    root->addLayout(filters);
    (new QVBoxLayout(fraList))->addWidget(flexMSHList);
    root->addWidget(fraList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(6500));

    setEnterMovesFocus(false);
    // Down moves from the search text into the list, but only if the first row under the headings
    // has both a number and a name. It answers true for Down even when the focus stays, and false
    // for every other key.
    typing::capitals(txtSearch, typing::Quote::Keep, [this](QKeyEvent *e) {
        if (e->key() != Qt::Key_Down)
            return false;
        if (!flexMSHList->gridModel()->text(1, 0).isEmpty() && !flexMSHList->gridModel()->text(1, 1).isEmpty())
            flexMSHList->setFocus();
        return true;
    });
    // textChanged also fires for setText, so without the flag Form_Load would start a query of its
    // own here, before the grid is laid out.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        if (!m_opening)
            ui::guard([this] { LoadList(); });
    });
    // clicked comes from the user's clicks and not from setChecked, so the two check boxes need no
    // m_opening test.
    connect(chkRange, &QCheckBox::clicked, this, ui::slot(this, &frmListPatients::chkRange_Click));
    connect(chkWithOutPayment, &QCheckBox::clicked, this, ui::slot(this, &frmListPatients::LoadList));
    for (QDateEdit *d : {dtStart, dtEnd})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!m_opening)
                ui::guard([this] { LoadList(); });
        });
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmListPatients::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::slot(this, &frmListPatients::cmdCancel_Click));
    connect(flexMSHList, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmListPatients::cmdOK_Click));
    // Key code 13 is Enter. It is zeroed through the reference before the row is accepted, so the
    // key is not left for further handling once the form closes.
    connect(flexMSHList, &ui::FlexGrid::KeyDown, this, [this](int &keyCode, int) {
        if (keyCode == 13) {
            keyCode = 0;
            ui::guard([this] { cmdOK_Click(); });
        }
    });
}

void frmListPatients::layoutGrid()
{
    flexMSHList->Clear();
    flexMSHList->setFixedCols(0);
    // Without a type name the list has three columns; with one, its trimmed text heads the first
    // column and there is no confinement column. The width settings below therefore check the
    // column count first.
    flexMSHList->setFormatString(m_typeName.isEmpty() ? QStringLiteral("Member # |<Name of Member |<Confinement")
                                                      : QStringLiteral("<") + m_typeName.trimmed() +
                                                            QStringLiteral(" # |<Name of Member"));
    // The columns share the width as 1 : 3 : 2 sixths, so 9000 twips give 1500, 4500 and 3000. The
    // minimum of 600 pixels keeps the columns usable while the grid is still narrow.
    const int width = std::max(ui::pixelsToTwips(flexMSHList->width()), ui::pixelsToTwips(600));
    const int col0 = int(std::lround(width / 6.0));
    flexMSHList->setColWidth(0, col0);
    if (flexMSHList->Cols() > 1)
        flexMSHList->setColWidth(1, col0 * 3);
    if (flexMSHList->Cols() > 2)
        flexMSHList->setColWidth(2, col0 * 2);
    // One heading row and one blank row, which is what stays on view when a search finds nothing.
    flexMSHList->setRows(2);
}

void frmListPatients::Form_Load()
{
    m_opening = true;
    dtStart->setDate(QDate::currentDate());
    dtEnd->setDate(QDate::currentDate());
    // Drops the choice of an earlier showing, so that it cannot be taken for the answer of this
    // one.
    m_memberNumber.clear();
    txtSearch->setText(m_search.trimmed());
    m_opening = false;
    layoutGrid();
    cmdOK->setEnabled(false);
    // An empty search shows no rows until the user types or changes a filter.
    if (!txtSearch->text().isEmpty())
        LoadList();
}

void frmListPatients::LoadList()
{
    ui::BusyCursor busy;
    // Clears the previous result before the query, so old patients do not remain when nothing
    // matches or the call fails.
    layoutGrid();
    // The last argument is the reverse of the check box: 0 when "Without Payment" is ticked, 1
    // when it is not.
    const db::Recordset rs = app::cn().Call(QStringLiteral("Medic_ListPatients_ByDischarges"),
                                            {txtSearch->text(), values::dateText(dtStart->date()),
                                             values::dateText(dtEnd->date()), chkWithOutPayment->isChecked() ? 0 : 1});
    if (rs.RecordCount() > 0) {
        flexMSHList->setDataSource(rs);
        cmdOK->setEnabled(true);
    } else {
        cmdOK->setEnabled(false);
    }
    // Row 0 holds the headings. After an empty result the blank row from layoutGrid still counts
    // here, so the condition holds then too.
    if (flexMSHList->Rows() > 1)
        modTemp::HighlightGridCell(flexMSHList, true, 0);
}

void frmListPatients::chkRange_Click()
{
    fraRange->setEnabled(chkRange->isChecked());
}

void frmListPatients::cmdOK_Click()
{
    // If the current row is the blank one, this stores an empty text, which the caller cannot tell
    // from a cancel.
    m_memberNumber = flexMSHList->TextMatrix(flexMSHList->Row(), 0);
    accept();
}

void frmListPatients::cmdCancel_Click()
{
    // ListPatients::ShowList reads only the number and not how the dialog ended, so clearing it is
    // what reports the cancel.
    m_memberNumber.clear();
    reject();
}
