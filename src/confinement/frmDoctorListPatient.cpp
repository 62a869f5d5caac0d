/*
 * Lists the doctors of one patient and saves the payment, tax and net amounts a clerk enters for
 * them under one receipt. LoadDoctors fills the grid and records in m_rows what is stored for each
 * line. Add Payment opens the frame for editing, where a single line edit is laid over the current
 * cell and writes what is typed back into the grid. Save compares the grid with m_rows, sends only
 * changed lines, and then reloads, reports or leaves the entries as typed, according to the
 * outcome. The row key ties a grid line to its stored row throughout.
 */
#include "confinement/frmDoctorListPatient.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/remarks.h"
#include "confinement/confinementQueries.h"
#include "confinement/doctorRowKey.h"
#include "confinement/doctorRules.h"
#include "confinement/overlayEditor.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace doctorlist_impl {

// gridDoctors_EnterCell treats these three as one range from PaymentCol to NetCol, so they have to
// stay next to each other and in this order.
constexpr int PaymentCol = 3;
constexpr int TaxCol = 4;
constexpr int NetCol = 5;

// Brings typed text to two decimals, so 1250.5 becomes "1250.50".
QString amountText(const QString &typed)
{
    return QString::number(doctorRules::leadingNumber(typed), 'f', 2);
}

// Amounts are compared as money and not as text, so that "100" and "100.00" in a cell count as the
// same.
values::Money cellAmount(const ui::FlexGrid &grid, int row, int col)
{
    return values::Money::fromDouble(doctorRules::leadingNumber(grid.TextMatrix(row, col)));
}

// The key as a number, used for sorting and for finding the line's loaded values. Text that is not
// a number gives 0.
qint64 rowKey(const ui::FlexGrid &grid, int row)
{
    return doctorRowKey::of(grid, row).toLongLong();
}

// "D002 SALVADOR, MIGUEL C.: paid under receipt OR-0240320 on 03/20/2024"
QString paidUnder(const QString &doctor, const confinementQueries::LoadedFee &loaded)
{
    const QString &receipt = loaded.receipt;
    const QString &date = loaded.datePaid;
    // The three texts go into one arg call, which fills the places in a single pass, so a % sign
    // in a doctor's name is not taken for a place. A missing receipt reads "no receipt", and a
    // missing date drops the "on" part.
    return QStringLiteral("Payment Not Saved for %1: paid under %2%3.")
        .arg(doctor, receipt.isEmpty() ? QStringLiteral("no receipt") : QStringLiteral("receipt ") + receipt,
             date.isEmpty() ? QString() : QStringLiteral(" on ") + date);
}

} // namespace doctorlist_impl

using namespace doctorlist_impl;

frmDoctorListPatient::frmDoctorListPatient(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmDoctorListPatient"));
    setWindowTitle(QStringLiteral("Doctors List"));
    txtORNumber = ui::make<QLineEdit>(this, QStringLiteral("txtORNumber"));
    lblHospPayment = ui::make<QLabel>(this, QStringLiteral("lblHospPayment"), QStringLiteral("Hospital Payment:"));
    Frame2 = ui::make<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("&List of Doctors"));
    dtdate = ui::make<QDateEdit>(Frame2, QStringLiteral("dtdate"));
    dtdate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtdate->setCalendarPopup(true);
    gridDoctors = ui::make<ui::FlexGrid>(Frame2, QStringLiteral("gridDoctors"));
    // Not added to a layout, because overlayEditor places it over a grid cell. As a child of
    // Frame2 it is disabled together with the frame.
    txtDocAmount = ui::make<QLineEdit>(Frame2, QStringLiteral("txtDocAmount"));
    txtDocAmount->hide();
    txtDocAmount->installEventFilter(this);
    cmdAddPayment = ui::make<QPushButton>(this, QStringLiteral("cmdAddPayment"), QStringLiteral("Add Payment"));
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    for (QPushButton *b : {cmdAddPayment, cmdSave, cmdCancel})
        b->setAutoDefault(false);

    auto *root = new QVBoxLayout(this);
    auto *top = new QFormLayout;
    top->addRow(QStringLiteral("OR Number:"), txtORNumber);
    root->addLayout(top);
    root->addWidget(lblHospPayment);
    auto *frame = new QVBoxLayout(Frame2);
    auto *dateLine = new QFormLayout;
    dateLine->addRow(QStringLiteral("Date Paid:"), dtdate);
    frame->addLayout(dateLine);
    frame->addWidget(gridDoctors, 1);
    root->addWidget(Frame2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAddPayment);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);
    resize(ui::twipsToPixels(11000), ui::twipsToPixels(6000));

    // Enter in the amount box is used by txtDocAmount_KeyDown to store the cell and move down the
    // list.
    setEnterMovesFocus(false);
    connect(gridDoctors, &ui::FlexGrid::EnterCell, this, ui::slot(this, &frmDoctorListPatient::gridDoctors_EnterCell));
    // Click is connected as well as EnterCell, so the editor is also placed when the click lands
    // on the cell that is already current.
    connect(gridDoctors, &ui::FlexGrid::Click, this, ui::slot(this, &frmDoctorListPatient::gridDoctors_EnterCell));
    connect(txtDocAmount, &QLineEdit::textChanged, this, ui::slot(this, &frmDoctorListPatient::txtDocAmount_Change));
    connect(cmdAddPayment, &QPushButton::clicked, this, ui::slot(this, &frmDoctorListPatient::cmdAddPayment_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmDoctorListPatient::cmdSave_Click));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

// Takes Enter, Up and Down away from the amount box and uses them to move through the grid.
// Returning true keeps the key from being handled a second time by the box or the dialog.
bool frmDoctorListPatient::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDocAmount && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) {
            ui::guard([this, key] { txtDocAmount_KeyDown(key); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmDoctorListPatient::Form_Load()
{
    // The form opens for viewing: the frame and Save stay disabled until Add Payment is pressed.
    Frame2->setEnabled(false);
    cmdSave->setEnabled(false);
    txtDocAmount->hide();
    // A payment date outside the picker's usual range widens it rather than being lost.
    QDateTime from(QDate(2000, 1, 1), QTime(0, 0));
    // A payment dated 12/31/1999 moves the lower limit to that day, and one dated after today
    // moves the upper limit to the end of its day.
    QDateTime to = QDateTime::currentDateTime();
    if (m_datePaid.isValid()) {
        from = std::min(from, QDateTime(m_datePaid, QTime(0, 0)));
        to = std::max(to, QDateTime(m_datePaid, QTime(23, 59, 59)));
    }
    // The range has to be set before the date, since a QDateEdit forces a date outside its range
    // to the nearest limit.
    dtdate->setDateTimeRange(from, to);
    // Adding payments is offered at the start only if the form was opened with a receipt number.
    cmdAddPayment->setEnabled(!m_orNumber.isEmpty());
    dtdate->setDate(m_datePaid.isValid() ? m_datePaid : QDate::currentDate());
    txtORNumber->setText(m_orNumber);
    LoadDoctors();
    FormatGrid();
    // The first row by PaymentID supplies the figure: an amount of 1000 with a tax of 50 shows
    // 1050. NULL counts as 0, and so does having no row.
    const db::Recordset pay = app::cn().Open(
        QStringLiteral("SELECT COALESCE(Amount, 0) + COALESCE(Tax, 0) AS Total FROM Solvanta.tbMedPayment "
                       "WHERE IDNum = ? ORDER BY PaymentID"),
        QVariantList{m_idNumber});
    const double total = pay.Eof() ? 0.0 : db::toDouble(pay.Fields(0));
    lblHospPayment->setText(QStringLiteral("Hospital Payment: ") + doctorRules::plainNumber(total));
}

// Reads the list and the stored fees anew, which discards unsaved entries in the grid. Each call
// is followed by FormatGrid, which sets the headings and hides the key column.
void frmDoctorListPatient::LoadDoctors()
{
    const db::Recordset rs =
        app::cn().Call(QStringLiteral("Medic_DoctorList_Patient"), {m_idNumber, QStringLiteral("1"), QString()});
    // Keeps the grid from reporting cell changes during the fill, which would place the amount
    // editor over a half-built list.
    const QSignalBlocker block(gridDoctors);
    gridDoctors->setFixedCols(0);
    gridDoctors->setFixedRows(1);
    if (rs.rowCount() > 0) {
        gridDoctors->fillRecordset(rs);
    } else {
        gridDoctors->setRows(1);
    }
    // each line's row as stored, so that a save tells the lines the clerk changed and writes them
    // only while their rows hold what was loaded
    std::vector<qint64> keys;
    // Starts below the heading, so an empty list gives no keys.
    for (int r = 1; r < gridDoctors->Rows(); ++r)
        keys.push_back(rowKey(*gridDoctors, r));
    confinementQueries::recordDoctorFees(app::cn(), m_rows, keys);
}

// Number and name as shown in messages; cmdSave_Click also uses this text to avoid naming a doctor
// twice.
QString frmDoctorListPatient::doctorOf(int row) const
{
    return gridDoctors->TextMatrix(row, 0).trimmed() + QLatin1Char(' ') + gridDoctors->TextMatrix(row, 1).trimmed();
}

// Returns to the state before Add Payment; cmdAddPayment_Click makes the opposite changes.
void frmDoctorListPatient::viewing()
{
    Frame2->setEnabled(false);
    cmdAddPayment->setEnabled(true);
    cmdSave->setEnabled(false);
    txtDocAmount->hide();
}

// The order is payment, tax, net, and cmdSave_Click relies on it when it passes the entries by
// index.
std::array<values::Money, 3> frmDoctorListPatient::lineAmounts(int row) const
{
    return {cellAmount(*gridDoctors, row, PaymentCol), cellAmount(*gridDoctors, row, TaxCol),
            cellAmount(*gridDoctors, row, NetCol)};
}

void frmDoctorListPatient::FormatGrid()
{
    gridDoctors->setFormatString(
        QStringLiteral("<DoctorID |<Doctor                                                          |Amount            "
                       "|Payment           |W/Tax             |NET                    |"));
    // Width 0 hides the key, but the cell stays in the row for rowKey to read.
    gridDoctors->setColWidth(doctorRowKey::KeyCol, 0);
    // The grid, and so the window, is wide enough for every column, NET included, without scrolling
    // sideways.
    const QHeaderView *rowHeader = gridDoctors->verticalHeader();
    // Adds up the columns, both frame edges, the row header if shown, and the scroll bar: 900 + 2
    // + 17 makes 919 without a row header. The scroll bar is counted even while it is not needed,
    // so that its appearing does not cover part of a column.
    gridDoctors->setMinimumWidth(gridDoctors->horizontalHeader()->length() + 2 * gridDoctors->frameWidth() +
                                 (rowHeader->isVisible() ? rowHeader->width() : 0) +
                                 gridDoctors->verticalScrollBar()->sizeHint().width());
}

void frmDoctorListPatient::gridDoctors_EnterCell()
{
    // Placing the editor can make the grid report a cell again; without this flag the call could
    // enter itself.
    if (m_placing)
        return;
    const int col = gridDoctors->Col();
    // The heading and the columns outside payment, tax and net cannot be edited, so the editor is
    // put away and the grid takes the focus.
    if (gridDoctors->Row() < 1 || col < PaymentCol || col > NetCol) {
        txtDocAmount->hide();
        gridDoctors->setFocus();
        return;
    }
    m_placing = true;
    {
        // Without the block, text put into the editor while it is placed would count as typing,
        // and txtDocAmount_Change would rewrite the cell.
        const QSignalBlocker block(txtDocAmount);
        overlayEditor::place(txtDocAmount, gridDoctors, 20, 30);
    }
    m_placing = false;
}

// Writes each change into the current cell with two decimals, while the box keeps the text as
// typed: "12" in the box is "12.00" in the cell. While the editor is hidden, changes of its text
// leave the grid alone.
void frmDoctorListPatient::txtDocAmount_Change()
{
    if (txtDocAmount->isVisible() && gridDoctors->Row() >= 1)
        gridDoctors->setText(amountText(txtDocAmount->text()));
}

// Enter stores the amount, and in the payment column it also fills tax and net and moves down one
// line. In the other two columns it stays on the same cell. Up and Down only move, so they leave
// tax and net as they were.
void frmDoctorListPatient::txtDocAmount_KeyDown(int key)
{
    const int row = gridDoctors->Row();
    const int last = gridDoctors->Rows() - 1;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        gridDoctors->setText(amountText(txtDocAmount->text()));
        if (gridDoctors->Col() == PaymentCol) {
            const db::Recordset doctor =
                app::cn().Open(QStringLiteral("SELECT taxwithheld FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
                               QVariantList{gridDoctors->TextMatrix(row, 0).trimmed()});
            // A doctor who is not found gets a rate of 0.
            const double rate = doctor.Eof() ? 0.0 : db::toDouble(doctor.Fields(0));
            // Read back from the cell, so the net is worked out from the payment as rounded to two
            // decimals.
            const double payment = doctorRules::leadingNumber(gridDoctors->TextMatrix(row, PaymentCol));
            // The tax cell receives the doctor's rate itself; the net cell receives what
            // netOfPayment makes of the payment and that rate.
            gridDoctors->setTextMatrix(row, TaxCol, doctorRules::plainNumber(rate));
            gridDoctors->setTextMatrix(row, NetCol, doctorRules::plainNumber(doctorRules::netOfPayment(payment, rate)));
            // Stops at the last line instead of running past the end.
            gridDoctors->setRow(std::min(last, row + 1));
        }
        // Called even if the row did not change, as on the last line, so that the editor shows the
        // cell as it was stored.
        gridDoctors_EnterCell();
    } else if (key == Qt::Key_Down) {
        gridDoctors->setRow(std::min(last, row + 1));
        gridDoctors_EnterCell();
    } else if (key == Qt::Key_Up) {
        // Row 0 is the heading, so 1 is the lowest row to move to.
        gridDoctors->setRow(std::max(1, row - 1));
        gridDoctors_EnterCell();
    }
}

void frmDoctorListPatient::cmdAddPayment_Click()
{
    // The frame is enabled before the editor is placed, because a child of a disabled frame cannot
    // take the focus.
    Frame2->setEnabled(true);
    cmdAddPayment->setEnabled(false);
    cmdSave->setEnabled(true);
    if (gridDoctors->Rows() < 2)
        return;
    gridDoctors->setRow(1);
    gridDoctors->setCol(PaymentCol);
    gridDoctors_EnterCell();
}

void frmDoctorListPatient::cmdSave_Click()
{
    if (!app::validateUser(remarks::SaveDoctorsPayment))
        return;
    if (txtORNumber->text().isEmpty()) {
        ui::msgBox(QStringLiteral("Payment Not Saved.. Provide ORNUMBER"), ui::Information);
        return;
    }
    const QString receipt = txtORNumber->text();
    const QString employee = app::session().EmployeeCode();
    // A receipt the cashier holds limits what its doctors' payments take, with the insurer's payments
    // under it; one the cashier does not hold is not counted.
    std::optional<values::Money> receiptAmount;
    // The check leaves the receipt's amount in the shared state of mdlMembers, so it is copied at
    // once. An empty receiptAmount tells the save that there is no limit to apply.
    if (mdlMembers::ValidateORNumber(receipt.trimmed()))
        receiptAmount = values::Money::fromVariant(mdlMembers::state().checkedReceiptAmount);
    // The lines the clerk changed, in the order of their rows' keys. A line left as it was is neither
    // written nor checked, whatever became of its row.
    std::vector<int> lines;
    for (int r = 1; r < gridDoctors->Rows(); ++r) {
        const std::array<values::Money, 3> shown = lineAmounts(r);
        // The grid is compared with what LoadDoctors recorded, so a line typed over and then set
        // back to its old amounts does not count as changed.
        if (!confinementQueries::doctorLineAsLoaded(m_rows, rowKey(*gridDoctors, r), shown[0], shown[1], shown[2]))
            lines.push_back(r);
    }
    // Lines with the keys 31, 12 and 20 are handled as 12, 20, 31, whatever their order on the
    // screen.
    std::stable_sort(lines.begin(), lines.end(),
                     [this](int a, int b) { return rowKey(*gridDoctors, a) < rowKey(*gridDoctors, b); });
    QStringList moved;         // doctors whose changed line's row another workstation changed
    QStringList paidElsewhere; // changed lines of rows paid under another receipt: left as they are
    bool notSaved = false;     // a line whose row is gone, or whose write failed
    bool wrote = false;        // a line the clerk changed, written by this save
    bool overReceipt = false;  // the payments written would take more than is left of the receipt
    bool committed = false;
    // The list of lines starts empty and is filled by the loop below. Patient, receipt, date and
    // employee are the same for all of them.
    confinementQueries::DoctorPaymentsSave save{
        m_idNumber, receipt, dtdate->date().toString(QStringLiteral("MM/dd/yyyy")), employee, receiptAmount, {}};
    for (const int r : lines) {
        const qint64 key = rowKey(*gridDoctors, r);
        const std::optional<confinementQueries::LoadedFee> loaded = confinementQueries::loadedDoctorFee(m_rows, key);
        // A line loaded as paid under one receipt cannot be changed under another. It is set aside
        // for the message, and the remaining lines still go to the save. A line without a loaded
        // fee passes on to saveDoctorPayments.
        if (loaded && loaded->heldPayment && loaded->receipt != receipt.trimmed()) {
            paidElsewhere << paidUnder(doctorOf(r), *loaded);
            continue;
        }
        const auto amount = [&](int col) { return doctorRules::leadingNumber(gridDoctors->TextMatrix(r, col)); };
        save.lines.push_back(
            {key, gridDoctors->TextMatrix(r, 0).trimmed(), amount(PaymentCol), amount(TaxCol), amount(NetCol)});
    }
    db::operation(QStringLiteral("Saving the doctors' payments"), [&] {
        const confinementQueries::DoctorPaymentsSaved saved =
            confinementQueries::saveDoctorPayments(app::cn(), m_rows, save);
        // Taken over for every outcome, since a line may fail to be saved in a run that wrote
        // others.
        notSaved = saved.notSaved;
        switch (saved.outcome) {
        case confinementQueries::DoctorPaymentsSaved::Written:
            committed = true;
            wrote = saved.wrote;
            break;
        // Turns the keys back into doctors' names while the grid still holds the list that was
        // saved; the reload comes later. A doctor with several moved lines is named once.
        case confinementQueries::DoctorPaymentsSaved::Moved:
            for (const qint64 key : saved.moved)
                for (int r = 1; r < gridDoctors->Rows(); ++r)
                    if (rowKey(*gridDoctors, r) == key && !moved.contains(doctorOf(r)))
                        moved << doctorOf(r);
            break;
        case confinementQueries::DoctorPaymentsSaved::OverReceipt:
            overReceipt = true;
            break;
        }
    });
    if (committed) {
        // what is stored now is what the list loaded: a second save of this sitting starts from it.
        // A commit that failed leaves the lines as typed and as loaded, for the clerk to save again.
        LoadDoctors();
        FormatGrid();
    }
    if (overReceipt) {
        // nothing was written: the amounts stay as typed, for the clerk to correct
        ui::msgBox(QStringLiteral("You have already reached the maximum OR Amount!"), ui::OKOnly);
        // Leaves before viewing or close is reached, so the frame stays open for editing.
        return;
    }
    // For this client the window closes after the save, so a list about to disappear is not read
    // again below.
    const bool closes = app::isClient(QStringLiteral("KWV"));
    if (!moved.isEmpty()) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The doctors' list (%1)").arg(moved.join(QStringLiteral("; ")))),
                   ui::Exclamation);
        if (!closes) {
            // The reload replaces the typed amounts with the stored ones and records them in
            // m_rows, so the next save is compared with the newer state.
            LoadDoctors();
            FormatGrid();
        }
    } else {
        // the changed lines left as they were, and whether the clerk's other changes were saved with them
        if (!paidElsewhere.isEmpty())
            ui::msgBox(paidElsewhere.join(QLatin1Char('\n')) +
                           (wrote ? QStringLiteral(" The other lines were saved.") : QString()),
                       ui::Exclamation);
        if (notSaved)
            ui::msgBox(QStringLiteral("Payment Not Saved.. check your entries!"), ui::OKOnly);
    }
    // Also reached when nothing had changed or a line was not saved: the form then goes back to
    // viewing, and Add Payment opens it again.
    if (closes)
        close();
    else
        viewing();
}
