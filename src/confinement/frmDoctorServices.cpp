/*
 * Shows the service dates of a confinement's doctors on tabs, one tab per doctor line, and writes
 * them back with the patient group. On load the caller's doctor lines are copied into the hidden
 * geDoctors1 and closed up, so that line r belongs to tab r - 1; the stored dates then fill the
 * grids. Typing goes through an edit box laid over the current cell, and every change is copied to
 * other tabs with the same doctor code. For each tab m_orderNum runs parallel to the date rows,
 * grid row r at index r - 1, and code that adds or removes a row must change both. Save and delete
 * pass m_rows, the dates as loaded, to the queries so that a changed record is refused, after
 * which the screen reloads.
 */
#include "confinement/frmDoctorServices.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/remarks.h"
#include "confinement/confinementQueries.h"
#include "confinement/overlayEditor.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/msgbox.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace services_impl {

const QString DateFormat = QStringLiteral("MM/dd/yyyy");

// Surrounding blanks are ignored, but the date must exist: 02/30/2024 fails. Empty text fails too,
// so callers that allow a blank row test for it first.
bool isDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), DateFormat).isValid();
}

} // namespace services_impl

using namespace services_impl;

frmDoctorServices::frmDoctorServices(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDoctorServices"));
    setWindowTitle(QString());
    imgHeading = ui::make<QLabel>(this, QStringLiteral("imgHeading"), QStringLiteral("LIST OF DAILY DISCHARGES"));
    QFont headingFont = imgHeading->font();
    headingFont.setBold(true);
    headingFont.setPointSize(headingFont.pointSize() + 4);
    imgHeading->setFont(headingFont);
    imgHeading->setAlignment(Qt::AlignCenter);
    auto *fraType = new QGroupBox(QStringLiteral("Patient Type"), this);
    cmbPatientType = ui::make<QComboBox>(fraType, QStringLiteral("cmbPatientType"));
    cmbPatientType->addItems(
        {QStringLiteral("HEMODIALYSIS"), QStringLiteral("CHEMOTHERAPY"), QStringLiteral("OTHERS")});
    (new QHBoxLayout(fraType))->addWidget(cmbPatientType);
    SSTab = ui::make<QTabWidget>(this, QStringLiteral("SSTab"));
    for (int k = 0; k < Tabs; ++k) {
        auto *page = new QWidget(SSTab);
        fraDrName[size_t(k)] = ui::make<QGroupBox>(page, QStringLiteral("fraDrName(%1)").arg(k));
        lblDrName[size_t(k)] = ui::make<QLabel>(fraDrName[size_t(k)], QStringLiteral("lblDrName(%1)").arg(k));
        (new QHBoxLayout(fraDrName[size_t(k)]))->addWidget(lblDrName[size_t(k)]);
        grdDoctor[size_t(k)] = ui::make<ui::FlexGrid>(page, QStringLiteral("grdDoctor(%1)").arg(k));
        txtDate[size_t(k)] = ui::make<QLineEdit>(page, QStringLiteral("txtDate(%1)").arg(k));
        // The box stays hidden until grdDoctor_EnterCell lays it over a cell; txtDate_Change
        // ignores text that changes while it is hidden.
        txtDate[size_t(k)]->hide();
        txtDate[size_t(k)]->installEventFilter(this);
        cmdDelete[size_t(k)] =
            ui::make<QPushButton>(page, QStringLiteral("cmdDelete(%1)").arg(k), QStringLiteral("&Delete"));
        cmdDelete[size_t(k)]->setAutoDefault(false);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(fraDrName[size_t(k)]);
        layout->addWidget(grdDoctor[size_t(k)], 1);
        layout->addWidget(cmdDelete[size_t(k)], 0, Qt::AlignRight);
        SSTab->addTab(page, QStringLiteral("Doctor %1").arg(k + 1));

        // Entering a cell, clicking it and focusing the grid all lead to the same handler, so the
        // edit box also comes back when the current cell has not changed. The lambdas capture k by
        // value because the loop variable is gone when they run.
        connect(grdDoctor[size_t(k)], &ui::FlexGrid::EnterCell, this,
                [this, k] { ui::guard([this, k] { grdDoctor_EnterCell(k); }); });
        connect(grdDoctor[size_t(k)], &ui::FlexGrid::Click, this,
                [this, k] { ui::guard([this, k] { grdDoctor_EnterCell(k); }); });
        connect(grdDoctor[size_t(k)], &ui::FlexGrid::GotFocus, this,
                [this, k] { ui::guard([this, k] { grdDoctor_EnterCell(k); }); });
        connect(txtDate[size_t(k)], &QLineEdit::textChanged, this,
                [this, k] { ui::guard([this, k] { txtDate_Change(k); }); });
        connect(cmdDelete[size_t(k)], &QPushButton::clicked, this,
                [this, k] { ui::guard([this, k] { cmdDelete_Click(k); }); });
    }
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setAutoDefault(false);
    geDoctors1 = ui::make<ui::GridEntry>(this, QStringLiteral("geDoctors1"));
    geDoctors1->hide();

    auto *root = new QVBoxLayout(this);
    root->addWidget(imgHeading);
    root->addWidget(fraType);
    root->addWidget(SSTab, 1);
    root->addWidget(cmdSave, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(6000), ui::twipsToPixels(8000));

    // No Escape here; Enter belongs to the date boxes.
    setEscapeCloses(false);
    setEnterMovesFocus(false);
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmDoctorServices::cmdSave_Click));
}

// Enter, Up and Down in a date box are consumed here and become row commands; other keys go on to
// the base class and the box itself.
bool frmDoctorServices::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        for (int k = 0; k < Tabs; ++k) {
            if (watched != txtDate[size_t(k)])
                continue;
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) {
                ui::guard([this, k, key] { txtDate_KeyDown(k, key); });
                return true;
            }
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// The id and the doctor grid must be set before this runs. The order matters: CheckGrdDoctor needs
// the copied lines, and LoadDataGrid needs both the closed-up lines and the codes and order
// numbers that GridInit has reset.
void frmDoctorServices::Form_Load()
{
    geDoctor_Init();
    SetGrid();
    CheckGrdDoctor();
    LoadPatientType();
    GridInit();
    LoadDataGrid();
    SSTab->setCurrentIndex(0);
}

void frmDoctorServices::geDoctor_Init()
{
    geDoctors1->clear();
    geDoctors1->setCols(8);
    geDoctors1->setRows(11);
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 8; ++c)
            geDoctors1->setCellText(r, c, QString());
}

// m_grdDoctors is a QPointer and turns null if the caller's grid is destroyed; the copy then stays
// blank and the form shows no doctors.
void frmDoctorServices::SetGrid()
{
    if (!m_grdDoctors)
        return;
    for (int r = 1; r <= 10 && r < m_grdDoctors->Rows(); ++r)
        for (int c = 1; c <= 7; ++c)
            geDoctors1->setCellText(r, c, m_grdDoctors->cellText(r, c));
}

int frmDoctorServices::doctorCount() const
{
    int n = 0;
    for (int r = 1; r < geDoctors1->Rows(); ++r)
        if (!geDoctors1->cellText(r, 1).trimmed().isEmpty())
            ++n;
    return n;
}

void frmDoctorServices::CheckGrdDoctor()
{
    int r = 1;
    while (r < geDoctors1->Rows()) {
        if (!geDoctors1->cellText(r, 1).trimmed().isEmpty()) {
            ++r;
            continue;
        }
        if (r == geDoctors1->Rows() - 1) {
            // The last row without a code ends the walk; it stays as an empty row.
            break;
        }
        geDoctors1->deleteRow(r);
    }
    const int n = doctorCount();
    for (int k = 0; k < Tabs; ++k) {
        // The first tab stays visible even when there are no doctors.
        SSTab->setTabVisible(k, k < n || k == 0);
        lblDrName[size_t(k)]->clear();
    }
    imgHeading->setVisible(n <= 5);
    for (int row = 1; row <= n && row <= Tabs; ++row)
        GetDrName(row);
}

// The name is looked up only for a doctor recorded for this confinement; otherwise the label stays
// empty, as CheckGrdDoctor left it.
void frmDoctorServices::GetDrName(int row)
{
    const QString code = geDoctors1->cellText(row, 1).trimmed();
    db::Connection &cn = app::cn();
    if (cn.Open(QStringLiteral("SELECT DoctorID FROM Solvanta.tbMedActualDoctor WHERE DoctorID = ? AND IDNum = ?"),
                QVariantList{code, m_idNum})
            .Eof())
        return;
    const db::Recordset name = cn.Call(QStringLiteral("fn_GetDrName"), {code});
    if (!name.Eof())
        lblDrName[size_t(row - 1)]->setText(name.text(QStringLiteral("DoctorName")));
}

// Groups 1 to 3 map to items 0 to 2, and cmdSave_Click adds the 1 back. A NULL group counts as 1,
// and a confinement without a discharge row also gets the first item.
void frmDoctorServices::LoadPatientType()
{
    const db::Recordset rs = app::cn().Open(
        QStringLiteral("SELECT COALESCE(GroupNum, 1) AS GroupNum FROM Solvanta.tbMedicOutDischarges WHERE IDNum = ?"),
        QVariantList{m_idNum});
    if (rs.Eof()) {
        cmbPatientType->setCurrentIndex(0);
        return;
    }
    const qint64 group = db::toInt(rs.Fields(0));
    // A group without an item (0, above 3) selects nothing.
    cmbPatientType->setCurrentIndex(group >= 1 && group <= 3 ? int(group) - 1 : -1);
}

void frmDoctorServices::GridInit()
{
    for (int k = 0; k < Tabs; ++k) {
        ui::FlexGrid *g = grdDoctor[size_t(k)];
        // Signals are blocked so that rebuilding the grid does not open the edit box on a
        // half-built row.
        const QSignalBlocker block(g);
        g->Clear();
        g->setRows(2);
        g->setCols(2);
        g->setFixedRows(1);
        g->setFixedCols(1);
        g->setFormatString(QStringLiteral("#|Date of Discharges"));
        g->setColWidth(0, 300);
        g->setColWidth(1, 4000);
        g->setTextMatrix(1, 0, QStringLiteral("1"));
        txtDate[size_t(k)]->hide();
        m_docCode[size_t(k)].clear();
        // This is a list of one element with the value 0, not an empty list: it matches the single
        // blank row and marks it as not stored.
        m_orderNum[size_t(k)] = {0};
    }
}

void frmDoctorServices::LoadDataGrid()
{
    // Every stored date of the confinement, as the save and the deletes may write over them; the keys
    // come in key order, each code's dates by their places.
    const std::vector<confinementQueries::ServiceDate> stored =
        confinementQueries::recordServiceDates(app::cn(), m_rows, m_idNum);
    for (int row = 1; row <= Tabs && row < geDoctors1->Rows(); ++row) {
        const QString code = geDoctors1->cellText(row, 1).trimmed();
        if (code.isEmpty())
            continue;
        const size_t k = size_t(row - 1);
        // The code is kept before the check for dates, because a doctor without stored dates still
        // needs it for saving and for matching tabs.
        m_docCode[k] = code;
        std::vector<std::pair<int, QDate>> dates;
        for (const confinementQueries::ServiceDate &date : stored)
            if (date.doctor == code)
                dates.emplace_back(date.place, date.date);
        if (dates.empty())
            continue;
        ui::FlexGrid *g = grdDoctor[k];
        const QSignalBlocker block(g);
        // One extra row holds the header: three dates give four rows, and the third date sits in
        // row 3 with its order number at index 2.
        g->setRows(int(dates.size()) + 1);
        m_orderNum[k].assign(dates.size(), 0);
        for (size_t i = 0; i < dates.size(); ++i) {
            g->setTextMatrix(int(i) + 1, 0, QString::number(i + 1));
            g->setTextMatrix(int(i) + 1, 1, dates[i].second.toString(DateFormat));
            m_orderNum[k][i] = dates[i].first;
        }
    }
}

// After a refusal: the group and the dates as stored now.
void frmDoctorServices::showStored()
{
    LoadPatientType();
    // The grids must be emptied first: LoadDataGrid skips a doctor who has no stored dates, so
    // rows deleted elsewhere would otherwise stay on screen.
    GridInit();
    LoadDataGrid();
}

// m_placing stops the grid's own signals from calling this again while the box is being placed.
// The header row and the number column get no box.
void frmDoctorServices::grdDoctor_EnterCell(int index)
{
    ui::FlexGrid *g = grdDoctor[size_t(index)];
    if (m_placing || g->Row() < 1 || g->Col() != 1)
        return;
    m_placing = true;
    overlayEditor::place(txtDate[size_t(index)], g, 10);
    m_placing = false;
}

// Each keystroke goes straight into the cell, so the grid can hold an unfinished date until Enter
// or the save checks it.
void frmDoctorServices::txtDate_Change(int index)
{
    ui::FlexGrid *g = grdDoctor[size_t(index)];
    if (txtDate[size_t(index)]->isVisible() && g->Row() >= 1 && g->Col() == 1) {
        g->setText(txtDate[size_t(index)]->text());
        keepTwinsInStep(index);
    }
}

// The other tabs of this tab's doctor code show its dates as they now stand, with the stored rows
// they were loaded with; their edit boxes close, since the rows under them may have moved.
void frmDoctorServices::keepTwinsInStep(int index)
{
    const QString &code = m_docCode[size_t(index)];
    // Tabs without a doctor all have an empty code and would otherwise count as twins of one
    // another.
    if (code.isEmpty())
        return;
    const ui::FlexGrid *from = grdDoctor[size_t(index)];
    for (int k = 0; k < Tabs; ++k) {
        if (k == index || m_docCode[size_t(k)] != code)
            continue;
        ui::FlexGrid *to = grdDoctor[size_t(k)];
        const QSignalBlocker block(to);
        txtDate[size_t(k)]->hide();
        to->setRows(from->Rows());
        for (int r = 1; r < from->Rows(); ++r) {
            to->setTextMatrix(r, 0, from->TextMatrix(r, 0));
            to->setTextMatrix(r, 1, from->TextMatrix(r, 1));
        }
        // The twin's current row may lie past the end of a shortened list: with row 4 current and
        // only rows 0 to 2 left, it becomes 2.
        if (to->Row() >= to->Rows())
            to->setRow(to->Rows() - 1);
        m_orderNum[size_t(k)] = m_orderNum[size_t(index)];
    }
}

// Drops a date row that was left blank, but never the last remaining one. The order number goes
// with it, so later rows keep their own: removing row 2 turns {1, 0, 3} into {1, 3}. The number
// column is then counted afresh.
void frmDoctorServices::RemoveRow(int index, int row)
{
    ui::FlexGrid *g = grdDoctor[size_t(index)];
    if (g->Rows() <= 2 || row < 1 || row >= g->Rows() || !g->TextMatrix(row, 1).trimmed().isEmpty())
        return;
    g->RemoveItem(row);
    auto &orders = m_orderNum[size_t(index)];
    if (size_t(row - 1) < orders.size())
        orders.erase(orders.begin() + (row - 1));
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

void frmDoctorServices::moveDateRow(int index, int row)
{
    ui::FlexGrid *g = grdDoctor[size_t(index)];
    // The row being left must be noted before setRow changes it.
    const int left = g->Row();
    g->setRow(row);
    g->setCol(1);
    RemoveRow(index, left);
    grdDoctor_EnterCell(index);
}

// Enter checks the date, adds an unstored row at the end and steps down one row; on a blank row,
// or on row MaxRows, it adds nothing. Up and Down move without checking the date, which is why the
// save checks every row again. Redraw is off meanwhile, so each way out has to turn it back on.
void frmDoctorServices::txtDate_KeyDown(int index, int key)
{
    ui::FlexGrid *g = grdDoctor[size_t(index)];
    g->setRedraw(false);
    const int row = g->Row();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const QString text = g->TextMatrix(row, 1).trimmed();
        if (!text.isEmpty() && !isDate(text)) {
            g->setRedraw(true);
            ui::msgBox(QStringLiteral("Invalid Date Format"), ui::Information);
            return;
        }
        if (!text.isEmpty() && row != MaxRows) {
            g->setRows(g->Rows() + 1);
            g->setTextMatrix(g->Rows() - 1, 0, QString::number(g->Rows() - 1));
            m_orderNum[size_t(index)].push_back(0);
            g->setRow(row + 1);
            g->setCol(1);
            grdDoctor_EnterCell(index);
        }
    } else if (key == Qt::Key_Up && row >= 2) {
        moveDateRow(index, row - 1);
    } else if (key == Qt::Key_Down && row < g->Rows() - 1) {
        moveDateRow(index, row + 1);
    }
    // Added and removed rows do not pass through txtDate_Change, so the twins are updated here.
    keepTwinsInStep(index);
    g->setRedraw(true);
}

// The user is validated first, then all dates are checked, and only then is anything written. A
// bad date brings its tab and row forward and leaves the form open.
void frmDoctorServices::cmdSave_Click()
{
    if (!app::validateUser(remarks::SaveDailyDischarge))
        return;
    const int n = std::min(doctorCount(), int(Tabs));
    // Every date is checked before anything is written.
    for (int row = 1; row <= n; ++row) {
        ui::FlexGrid *g = grdDoctor[size_t(row - 1)];
        for (int i = 1; i < g->Rows(); ++i) {
            const QString text = g->TextMatrix(i, 1).trimmed();
            if (!text.isEmpty() && !isDate(text)) {
                SSTab->setCurrentIndex(row - 1);
                txtDate[size_t(row - 1)]->hide();
                g->setRow(i);
                g->setCol(1);
                ui::msgBox(QStringLiteral("Invalid Date Format"), ui::Information);
                return;
            }
        }
    }
    // The tabs of one code hold one list, written once.
    std::vector<confinementQueries::DoctorDates> lists;
    QStringList listed;
    for (int row = 1; row <= n; ++row) {
        const QString code = geDoctors1->cellText(row, 1).trimmed();
        // With codes A, B, A the third tab is skipped; this loses nothing, because keepTwinsInStep
        // has kept it equal to the first.
        if (listed.contains(code))
            continue;
        listed << code;
        lists.push_back(shownDates(row - 1));
    }
    const confinementQueries::DatesSaved saved =
        confinementQueries::saveServiceDates(app::cn(), m_rows, m_idNum, cmbPatientType->currentIndex() + 1, lists);
    // The stored dates are no longer those loaded, so the reload replaces what was typed and the
    // form stays open for another try.
    if (saved == confinementQueries::DatesSaved::Moved) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The list of daily discharges")), ui::Exclamation);
        showStored();
        return;
    }
    close();
}

// Pairs each row's text with its order number, 0 for a row that was not stored. Blank rows are
// passed on too, with the number they hold.
confinementQueries::DoctorDates frmDoctorServices::shownDates(int index) const
{
    const ui::FlexGrid *g = grdDoctor[size_t(index)];
    const std::vector<int> &orders = m_orderNum[size_t(index)];
    confinementQueries::DoctorDates out{m_docCode[size_t(index)], {}};
    for (int i = 1; i < g->Rows(); ++i)
        out.rows.emplace_back(g->TextMatrix(i, 1), size_t(i - 1) < orders.size() ? orders[size_t(i - 1)] : 0);
    return out;
}

// A stored date is deleted from the database at once, without waiting for Save; a row with order
// number 0 exists only in the grid and is just removed there.
void frmDoctorServices::cmdDelete_Click(int index)
{
    if (!app::validateUser(remarks::DeleteDailyDischarge))
        return;
    ui::FlexGrid *g = grdDoctor[size_t(index)];
    const int row = g->Row();
    if (row < 1 || row >= g->Rows())
        return;
    auto &orders = m_orderNum[size_t(index)];
    const int stored = size_t(row - 1) < orders.size() ? orders[size_t(row - 1)] : 0;
    if (stored > 0) {
        // The stored date goes only while it is the date and group loaded.
        const QString &code = m_docCode[size_t(index)];
        if (!confinementQueries::deleteServiceDate(app::cn(), m_rows, m_idNum, code, stored)) {
            // The message takes the date from the loaded rows, since the cell may have been edited
            // since.
            const QDate shown = confinementQueries::loadedServiceDate(m_rows, m_idNum, code, stored);
            ui::msgBox(db::deleteRefusedText(QStringLiteral("The service date %1").arg(shown.toString(DateFormat))),
                       ui::Exclamation);
            showStored();
            return;
        }
    }
    // The edit box is closed first, as the row under it is about to go or change.
    txtDate[size_t(index)]->hide();
    const QSignalBlocker block(g);
    if (g->Rows() <= 2) {
        // The only row: an empty row stays for the next date.
        g->setTextMatrix(1, 1, QString());
        orders = {0};
    } else {
        g->RemoveItem(row);
        if (size_t(row - 1) < orders.size())
            orders.erase(orders.begin() + (row - 1));
        for (int r = 1; r < g->Rows(); ++r)
            g->setTextMatrix(r, 0, QString::number(r));
    }
    keepTwinsInStep(index);
}
