/*
 * Lists the doctors of one confinement and lets the clerk type an order number for each, which
 * UPDATE writes back. Form_Load fills the header and then the grid, and Load_Grid keeps each line
 * as loaded in m_rows; cmdUpdate_Click later compares the grid with m_rows and passes on the lines
 * that differ. Cells are edited through txtEntry, one box laid over the current cell, whose keys
 * eventFilter hands to txtEntry_KeyDown. The number given to setIdNum has to be there before the
 * form loads, as LoadInfo and Load_Grid both read it.
 */
#include "confinement/frmDoctorType.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/mdlMembers.h"
#include "app/remarks.h"
#include "confinement/confinementQueries.h"
#include "confinement/doctorRowKey.h"
#include "confinement/overlayEditor.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace doctortype_impl {

constexpr int OrderCol = 5;

// Gives "LAST, FIRST MIDDLE" with each part trimmed. The separators are added whatever the parts
// hold, so an empty middle name leaves a blank at the end.
QString patientName(const PatientLib::PatientPerson &p)
{
    return p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') +
           p.MiddleName.trimmed();
}

} // namespace doctortype_impl

using namespace doctortype_impl;

frmDoctorType::frmDoctorType(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDoctorType"));
    setWindowTitle(QStringLiteral("Update Doctor Type"));
    txtPatientName = ui::make<QLineEdit>(this, QStringLiteral("txtPatientName"));
    txtIDNum = ui::make<QLineEdit>(this, QStringLiteral("txtIDNum"));
    txtAdmDate = ui::make<QLineEdit>(this, QStringLiteral("txtAdmDate"));
    txtDcrDate = ui::make<QLineEdit>(this, QStringLiteral("txtDcrDate"));
    for (QLineEdit *box : {txtPatientName, txtIDNum, txtAdmDate, txtDcrDate})
        box->setReadOnly(true);
    grdOrder = ui::make<ui::FlexGrid>(this, QStringLiteral("grdOrder"));
    txtEntry = ui::make<QLineEdit>(this, QStringLiteral("txtEntry"));
    txtEntry->hide();
    cmdUpdate = ui::make<QPushButton>(this, QStringLiteral("cmdUpdate"), QStringLiteral("UPDATE"));
    cmdUpdate->setAutoDefault(false);

    auto *root = new QVBoxLayout(this);
    auto *header = new QFormLayout;
    header->addRow(QStringLiteral("Patient Name"), txtPatientName);
    header->addRow(QStringLiteral("Adm #"), txtIDNum);
    header->addRow(QStringLiteral("Adm. Date"), txtAdmDate);
    header->addRow(QStringLiteral("Dcr. Date"), txtDcrDate);
    root->addLayout(header);
    root->addWidget(grdOrder, 1);
    root->addWidget(cmdUpdate, 0, Qt::AlignRight);
    resize(ui::twipsToPixels(7800), ui::twipsToPixels(6000));

    setEnterMovesFocus(false);
    txtEntry->installEventFilter(this);
    connect(grdOrder, &ui::FlexGrid::EnterCell, this, ui::slot(this, &frmDoctorType::grdOrder_EnterCell));
    // Click shares the handler of EnterCell so that a click on the cell that is already current
    // opens the editor again after it was hidden.
    connect(grdOrder, &ui::FlexGrid::Click, this, ui::slot(this, &frmDoctorType::grdOrder_EnterCell));
    connect(cmdUpdate, &QPushButton::clicked, this, ui::slot(this, &frmDoctorType::cmdUpdate_Click));
}

bool frmDoctorType::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down ||
            key == Qt::Key_Left || key == Qt::Key_Right) {
            ui::guard([this, key] { txtEntry_KeyDown(key); });
            // The key is used up here, so Left and Right change the cell and do not move the caret
            // inside the box.
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmDoctorType::Form_Load()
{
    m_orderSaved = false;
    txtEntry->hide();
    for (QLineEdit *box : {txtPatientName, txtIDNum, txtAdmDate, txtDcrDate})
        box->clear();
    LoadInfo();
    Load_Grid();
    Grid_Init();
}

void frmDoctorType::LoadInfo()
{
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    bool numeric = false;
    m_idNum.toLongLong(&numeric);
    // A number made of digits alone is an admission, and one with a letter in it, such as 1234B,
    // an out-patient visit. An empty number does not convert either and takes the second way.
    if (numeric) {
        PatientLib::clsAdmission &adm = patient.Admission();
        adm.OpenAdmission(m_idNum);
        if (!adm.Found())
            return;
        txtPatientName->setText(QLatin1Char(' ') + patientName(adm.Patient));
        if (adm.AdmissionDate.isValid() && adm.AdmissionDate.date() > QDate(1899, 12, 30))
            txtAdmDate->setText(QLatin1Char(' ') + adm.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy")));
        const QString discharge = mdlMembers::GetValidDischargeDate(m_idNum);
        if (!discharge.isEmpty())
            txtDcrDate->setText(QLatin1Char(' ') + discharge);
        txtIDNum->setText(QLatin1Char(' ') + adm.IDNumber);
    } else {
        PatientLib::clsOutPatient &visit = patient.OutPatient();
        if (!visit.OpenOutPatient(m_idNum))
            return;
        txtPatientName->setText(patientName(visit.Patient));
        txtIDNum->setText(visit.IDNumber);
        // A visit has one date, shown as both admission and discharge.
        const QString date = visit.AdmissionDate.toString(QStringLiteral("MM/dd/yyyy"));
        txtAdmDate->setText(date);
        txtDcrDate->setText(date);
    }
}

void frmDoctorType::Load_Grid()
{
    const db::Recordset rs = app::cn().Call(QStringLiteral("Medic_GetDoctorType"), {m_idNum});
    grdOrder->setFixedRows(1);
    grdOrder->setFixedCols(1);
    if (rs.rowCount() > 0) {
        grdOrder->setEnabled(true);
        grdOrder->setDataSource(rs);
    } else {
        grdOrder->setRows(1);
    }
    // each line's row as loaded, so that UPDATE writes only the orders the clerk changed, each only
    // while its row still holds the role and order loaded
    std::vector<confinementQueries::OrderLine> lines;
    for (int r = 1; r < grdOrder->Rows(); ++r)
        lines.push_back(line(r));
    confinementQueries::recordDoctorOrders(app::cn(), m_rows, m_idNum, lines);
}

// Load_Grid records lines through this and cmdUpdate_Click compares through it, so both read a
// line from the same columns in the same way.
confinementQueries::OrderLine frmDoctorType::line(int row) const
{
    return {grdOrder->TextMatrix(row, 1).trimmed(), doctorRowKey::of(*grdOrder, row),
            grdOrder->TextMatrix(row, OrderCol)};
}

void frmDoctorType::Grid_Init()
{
    grdOrder->setCols(7);
    grdOrder->setFormatString(QStringLiteral("^# |^Doctor ID |<Doctor Name |<Amount |<Solvanta |<Order |"));
    static const int widths[] = {300, 800, 2950, 1000, 1000, 800, 50};
    for (int c = 0; c < 7; ++c)
        grdOrder->setColWidth(c, widths[c]);
    for (int r = 1; r < grdOrder->Rows(); ++r)
        grdOrder->setTextMatrix(r, 0, QString::number(r));
    // Columns 0 to 4 are closed, which leaves Order (5) and the narrow unnamed column 6 open to
    // the editor.
    m_readOnly.fill(false);
    for (int c = 0; c <= 4; ++c)
        m_readOnly[size_t(c)] = true;
}

void frmDoctorType::grdOrder_EnterCell()
{
    const int row = grdOrder->Row();
    const int col = grdOrder->Col();
    if (row < 1 || row >= grdOrder->Rows() || grdOrder->RowHeight(row) <= 0 || col > 10 || m_readOnly[size_t(col)]) {
        txtEntry->hide();
        return;
    }
    overlayEditor::place(txtEntry, grdOrder, 10);
}

void frmDoctorType::moveTo(int row, int col)
{
    // Setting the row and column to what they already are enters no new cell, so the handler is
    // called directly to put the editor back.
    if (row == grdOrder->Row() && col == grdOrder->Col())
        grdOrder_EnterCell();
    else {
        grdOrder->setRow(row);
        grdOrder->setCol(col);
    }
}

void frmDoctorType::txtEntry_KeyDown(int key)
{
    const int row = grdOrder->Row();
    const int col = grdOrder->Col();
    const int last = grdOrder->Rows() - 1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (col == OrderCol)
            grdOrder->setTextMatrix(row, col, txtEntry->text());
        // Column 0 stands for "no open column further right". Enter in column 5 goes on to 6;
        // Enter in column 6 finds none and goes to 0, a closed column where grdOrder_EnterCell
        // keeps the editor hidden.
        int next = 0;
        for (int c = col + 1; c < grdOrder->Cols() && c <= 10; ++c)
            if (!m_readOnly[size_t(c)]) {
                next = c;
                break;
            }
        txtEntry->hide();
        moveTo(row, next);
        break;
    }
    case Qt::Key_Up:
        moveTo(std::max(1, row - 1), col);
        break;
    case Qt::Key_Down:
        moveTo(std::min(last, row + 1), col);
        break;
    case Qt::Key_Left:
        moveTo(row, std::max(1, col - 1));
        break;
    case Qt::Key_Right:
        moveTo(row, std::min(grdOrder->Cols() - 1, col + 1));
        break;
    default:
        break;
    }
}

void frmDoctorType::cmdUpdate_Click()
{
    if (!app::validateUser(remarks::UpdateDoctorType))
        return;
    std::vector<confinementQueries::OrderLine> changed;
    for (int r = 1; r < grdOrder->Rows(); ++r)
        if (!confinementQueries::orderAsLoaded(m_rows, m_idNum, line(r)))
            changed.push_back(line(r));
    const bool moved = !confinementQueries::saveDoctorOrders(app::cn(), m_rows, m_idNum, changed);
    // Once true it stays true until the next Form_Load, so a later refused UPDATE does not hide an
    // earlier one that stored something.
    m_orderSaved = m_orderSaved || (!moved && !changed.empty());
    if (moved) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The doctors' order")), ui::Exclamation);
        txtEntry->hide();
        // Loading again also records the rows again, so the next UPDATE is compared with what is
        // stored now and not with the values just refused.
        Load_Grid();
        Grid_Init();
        return;
    }
    close();
}
