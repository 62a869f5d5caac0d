/*
 * Posts the payments of many claims against one receipt. cmdOK_Click checks the receipt number,
 * keeps the receipt's amount and opens the claim frame; searchClaim then puts a claim in m_idNum,
 * the category boxes are summed into txtEntry, and cmdSave_Click writes the payment with its
 * split. A double-click on the list picks a stored payment for an update instead, and the caption
 * of cmdSave ("Update" or not) is the mode the rest of the code reads. m_idNum, m_paymentOrder,
 * m_receiptAmount and m_picked carry the state between these steps. After a save letClaimGo
 * empties the claim and reads the receipt again, ready for the next one.
 */
#include "payments/frmPaymentBatchEntry.h"

#include "payments/claimPanels.h"
#include "payments/paymentQueries.h"
#include "payments/paymentRules.h"
#include "payments/paymentWidgets.h"

#include "app/clsSessionUser.h"
#include "app/frmPassword.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "app/remarks.h"
#include "platform/components/claiminfo.h"
#include "platform/components/controls.h"
#include "platform/components/patientlib.h"
#include "platform/components/receipts.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using paymentWidgets::buddyLabel;
using paymentWidgets::isEnter;
using paymentWidgets::toUpper;
using values::Money;

namespace {

// The bars part the columns, beginning with the blank fixed column 0, so PaymentOrder is column 8.
// The Column values below must move with this text and with the field order of
// Medic_LoadListORPayment.
const QString ListFormat = QStringLiteral(
    "    |<Adm #      |<Patient Name                         |<Confinement                    |<Date Paid        "
    "|Amount              |Claim                 |Status               |PaymentOrder");
enum Column { AdmCol = 1, DateCol = 4, AmountCol = 5, OrderCol = 8 };
constexpr int FirstField = 1; // the list's first field shows in column 1, after the fixed column

} // namespace

// Builds the widgets, lays them out and connects them; the starting values are set in Form_Load.
// The event filter tells the boxes apart by pointer, so a new category box also has to be added
// there, in the sums and in the save.
frmPaymentBatchEntry::frmPaymentBatchEntry(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Solvanta Payment Entry"));

    txtPayment = ui::make<QLineEdit>(this, QStringLiteral("txtPayment"));
    txtPayment->setMaxLength(15);
    dtPayment = ui::make<QDateEdit>(this, QStringLiteral("dtPayment"));
    dtPayment->setCalendarPopup(true);
    dtPayment->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("&Ok"));
    flexMSHList = ui::make<ui::FlexGrid>(this, QStringLiteral("flexMSHList"));
    txtTotalAmount = ui::make<QLineEdit>(this, QStringLiteral("txtTotalAmount"));
    txtTotalAmount->setReadOnly(true);
    txtTotalAmount->setAlignment(Qt::AlignRight);
    cmdDoc = ui::make<QPushButton>(this, QStringLiteral("cmdDoc"), QStringLiteral("View Doctor"));
    cmdDelete = ui::make<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdPrint = ui::make<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));

    Frame1 = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral(" Patient Information"));
    auto *frame = new QGridLayout(Frame1);
    txtSearch = ui::make<QLineEdit>(Frame1, QStringLiteral("txtSearch"));
    // One confinement number whole: ten digits, and the letter of a visit or a direct filing.
    txtSearch->setMaxLength(11);
    cmdSearch = ui::make<FlatButton>(Frame1, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    // Follows the text from here on: the textChanged connection below enables it as soon as
    // txtSearch holds something.
    cmdSearch->setEnabled(false);
    chkRefunded = ui::make<QCheckBox>(Frame1, QStringLiteral("chkRefunded"), QStringLiteral("No Deductions"));
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(txtSearch, 1);
    searchRow->addWidget(cmdSearch);
    searchRow->addWidget(chkRefunded);
    frame->addWidget(new QLabel(QStringLiteral("Adm. #"), Frame1), 0, 0);
    frame->addLayout(searchRow, 0, 1, 1, 3);
    const char *captions[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    // Two caption and value pairs go on a row: i = 3 (Member) lands in row 2, with its caption in
    // column 2 and its value in column 3. captions needs an entry for each element of lblPatInfo,
    // and LoadClaim fills the labels by the same indexes.
    for (int i = 0; i < int(lblPatInfo.size()); ++i) {
        lblPatInfo[i] = ui::make<QLabel>(Frame1, QStringLiteral("lblPatInfo(%1)").arg(i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        lblPatInfo[i]->setMinimumWidth(200);
        frame->addWidget(new QLabel(QString::fromLatin1(captions[i]), Frame1), 1 + i / 2, (i % 2) * 2);
        frame->addWidget(lblPatInfo[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    const char *totals[] = {"Hospital Claim", "Total Payments"};
    for (int i = 0; i < int(lblPayment.size()); ++i) {
        lblPayment[i] = ui::make<QLabel>(Frame1, QStringLiteral("lblPayment(%1)").arg(i));
        lblPayment[i]->setFrameShape(QFrame::StyledPanel);
        lblPayment[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        frame->addWidget(new QLabel(QString::fromLatin1(totals[i]), Frame1), 4, i * 2);
        frame->addWidget(lblPayment[i], 4, i * 2 + 1);
    }
    txtRoomBoard = ui::make<QLineEdit>(Frame1, QStringLiteral("txtRoomBoard"));
    txtDrugs = ui::make<QLineEdit>(Frame1, QStringLiteral("txtDrugs"));
    txtOthers = ui::make<QLineEdit>(Frame1, QStringLiteral("txtOthers"));
    txtORAmt = ui::make<QLineEdit>(Frame1, QStringLiteral("txtORAmt"));
    txtTax = ui::make<QLineEdit>(Frame1, QStringLiteral("txtTax"));
    txtEntry = ui::make<QLineEdit>(Frame1, QStringLiteral("txtEntry"));
    txtORAmount = ui::make<QLineEdit>(Frame1, QStringLiteral("txtORAmount"));
    txtORAmount->setReadOnly(true);
    txtAPVNum = ui::make<QLineEdit>(Frame1, QStringLiteral("txtAPVNum"));
    txtAPVNum->setMaxLength(100);
    // Ten characters hold at most 9999999.99 without separators. QLineEdit applies the limit to
    // text set from code as well as to typed text.
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry, txtORAmount}) {
        box->setMaxLength(10);
        box->setAlignment(Qt::AlignRight);
    }
    // Kept as a member, unlike the other captions, because Form_Load shows or hides it together
    // with txtTax.
    Label1_19 = buddyLabel(QStringLiteral("&Tax"), txtTax);
    Label1_19->setObjectName(QStringLiteral("Label1(19)"));
    frame->addWidget(buddyLabel(QStringLiteral("&Room and Board"), txtRoomBoard), 5, 0);
    frame->addWidget(txtRoomBoard, 5, 1);
    frame->addWidget(buddyLabel(QStringLiteral("&Drugs"), txtDrugs), 5, 2);
    frame->addWidget(txtDrugs, 5, 3);
    frame->addWidget(buddyLabel(QStringLiteral("&Xray/Lab/Others"), txtOthers), 6, 0);
    frame->addWidget(txtOthers, 6, 1);
    frame->addWidget(buddyLabel(QStringLiteral("&OR"), txtORAmt), 6, 2);
    frame->addWidget(txtORAmt, 6, 3);
    frame->addWidget(Label1_19, 7, 0);
    frame->addWidget(txtTax, 7, 1);
    frame->addWidget(new QLabel(QStringLiteral("APV Number "), Frame1), 7, 2);
    frame->addWidget(txtAPVNum, 7, 3);
    frame->addWidget(buddyLabel(QStringLiteral("&Payment"), txtEntry), 8, 0);
    frame->addWidget(txtEntry, 8, 1);
    frame->addWidget(new QLabel(QStringLiteral("OR Amount:"), Frame1), 8, 2);
    frame->addWidget(txtORAmount, 8, 3);
    cmdSave = ui::make<QPushButton>(Frame1, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    frame->addWidget(cmdSave, 9, 3, Qt::AlignRight);

    auto *root = new QVBoxLayout(this);
    auto *receipt = new QHBoxLayout;
    receipt->addWidget(buddyLabel(QStringLiteral("&OR Number"), txtPayment));
    receipt->addWidget(txtPayment);
    receipt->addWidget(buddyLabel(QStringLiteral("&Date"), dtPayment));
    receipt->addWidget(dtPayment);
    receipt->addWidget(cmdOK);
    receipt->addStretch();
    root->addLayout(receipt);
    root->addWidget(Frame1);
    root->addWidget(flexMSHList, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cmdDoc);
    bottom->addWidget(cmdDelete);
    bottom->addWidget(cmdPrint);
    bottom->addStretch();
    bottom->addWidget(new QLabel(QStringLiteral("Total Amount"), this));
    bottom->addWidget(txtTotalAmount);
    bottom->addWidget(cmdCancel);
    root->addLayout(bottom);

    // textEdited fires on the user's typing but not on setText, so upper-casing the text inside
    // the handler does not call it again. The enabling of buttons uses textChanged instead,
    // because it must also follow numbers filled in from code.
    connect(txtPayment, &QLineEdit::textEdited, this, ui::slot(this, &frmPaymentBatchEntry::txtPayment_Edited));
    connect(txtPayment, &QLineEdit::textChanged, this, [this] { cmdSave->setEnabled(!txtPayment->text().isEmpty()); });
    connect(txtSearch, &QLineEdit::textEdited, this, [this] { toUpper(txtSearch); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { cmdSearch->setEnabled(!txtSearch->text().isEmpty()); });
    connect(txtAPVNum, &QLineEdit::textEdited, this, [this] { toUpper(txtAPVNum); });
    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmPaymentBatchEntry::cmdOK_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmPaymentBatchEntry::cmdSave_Click));
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmPaymentBatchEntry::cmdDelete_Click));
    connect(cmdPrint, &QPushButton::clicked, this, ui::slot(this, &frmPaymentBatchEntry::cmdPrint_Click));
    connect(cmdDoc, &QPushButton::clicked, this, ui::slot(this, &frmPaymentBatchEntry::cmdDoc_Click));
    connect(cmdSearch, &QToolButton::clicked, this, ui::slot(this, &frmPaymentBatchEntry::cmdSearch_Click));
    connect(chkRefunded, &QCheckBox::clicked, this, ui::slot(this, &frmPaymentBatchEntry::chkRefunded_Click));
    connect(flexMSHList, &ui::FlexGrid::DblClick, this, ui::slot(this, &frmPaymentBatchEntry::flexMSHList_DblClick));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(980, 720);
}

// Adds the form's own keys to what ui::Form does with them. Returning true consumes the event, so
// the box never sees it; what is not handled here goes on to the base class. The handlers run
// inside ui::guard because they are called from event delivery and not through ui::slot.
bool frmPaymentBatchEntry::eventFilter(QObject *watched, QEvent *event)
{
    QLineEdit *categories[] = {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax};
    const bool category = std::find(std::begin(categories), std::end(categories), watched) != std::end(categories);
    // Leaving a category box renews the payment and the remainder, so they follow the split even
    // when the user moves on with the mouse or Tab.
    if (event->type() == QEvent::FocusOut && category) {
        ui::guard([this] { ComputeTotalEntry(); });
        return ui::Form::eventFilter(watched, event);
    }
    // The selection waits for the next turn of the event loop: a mouse click gives the focus first
    // and then places the cursor, which would undo a selection made right here.
    if (event->type() == QEvent::FocusIn && watched == txtSearch)
        QTimer::singleShot(0, txtSearch, &QLineEdit::selectAll);
    if (event->type() != QEvent::KeyPress)
        return ui::Form::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (isEnter(ke)) {
        if (watched == txtPayment) {
            ui::guard([this] { cmdOK_Click(); });
            return true;
        }
        if (watched == txtSearch) {
            ui::guard([this] { searchClaim(); });
            return true;
        }
        if (watched == txtEntry) {
            ui::guard([this] { cmdSave_Click(); });
            return true;
        }
        // The base class deals with Enter first and its answer is passed on unchanged; the total
        // is only worked out in between.
        if (category) {
            const bool handled = ui::Form::eventFilter(watched, event);
            ui::guard([this] { ComputeTotalEntry(); });
            return handled;
        }
    }
    // Only a single printable character is tested against the payment rules. Editing keys and
    // shortcuts such as paste pass through, which is why cmdSave_Click reads the whole text again
    // before it writes.
    if (watched == txtEntry) {
        const QString typed = ke->text();
        if (typed.size() == 1 && typed.at(0).isPrint() &&
            !paymentRules::paymentKeyAccepted(typed.at(0), txtEntry->cursorPosition(), txtEntry->text()))
            return true;
    }
    return ui::Form::eventFilter(watched, event);
}

// Returns the form to the state before a receipt is chosen: the number can be typed, the claim
// frame is closed, and no claim, picked payment or receipt amount is left from earlier use.
void frmPaymentBatchEntry::Form_Load()
{
    // Lifts the limit of today that LoadClaim sets, so the date of a receipt can be shown before a
    // claim is loaded.
    dtPayment->setMaximumDate(QDate(7999, 12, 31));
    dtPayment->setDate(QDate::currentDate());
    txtPayment->clear();
    txtPayment->setEnabled(true);
    // Stays closed until cmdOK_Click has checked the receipt and the user has confirmed its number
    // and date.
    Frame1->setEnabled(false);
    // For this client the tax box is hidden, and ComputeTotalEntry leaves the tax out of the
    // payment under the same test; the two must agree.
    const bool noTax = app::isClient(QStringLiteral("VTKR"));
    txtTax->setVisible(!noTax);
    Label1_19->setVisible(!noTax);
    for (QLineEdit *box : {txtSearch, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum, txtEntry,
                           txtORAmount, txtTotalAmount})
        box->clear();
    clearClaimLabels();
    chkRefunded->setChecked(false);
    // Any caption other than "Update" means that the save adds a payment, so both "&Save" here and
    // "Save" in letClaimGo serve.
    cmdSave->setText(QStringLiteral("&Save"));
    m_idNum.clear();
    m_paymentOrder = QStringLiteral("0");
    m_receiptAmount = Money{};
    m_picked.clear();
    emptyList();
    // The focus is set on the first load only; later loads leave it where it is.
    if (m_firstActivation) {
        m_firstActivation = false;
        txtPayment->setFocus();
    }
}

void frmPaymentBatchEntry::txtPayment_Edited()
{
    toUpper(txtPayment);
}

// Leaves the heading row and one blank row. Code that acts on a row therefore tests for an empty
// admission number as well as for the row's range.
void frmPaymentBatchEntry::emptyList()
{
    flexMSHList->Clear();
    flexMSHList->setFixedCols(1);
    flexMSHList->setRows(2);
    flexMSHList->setFormatString(ListFormat);
    // Width 0 hides the payment order from the user, but its text stays in the cell, where the
    // double-click and the delete read it.
    flexMSHList->setColWidth(OrderCol, 0);
    flexMSHList->setColWidth(AdmCol, 1300); // twips: the whole admission number
    m_listedTotal = Money{};
    // The recorded lines go together with the rows they describe, so nothing recorded outlives the
    // list it came from.
    m_listed.clear();
}

void frmPaymentBatchEntry::clearClaimLabels()
{
    for (QLabel *l : lblPatInfo)
        l->clear();
    for (QLabel *l : lblPayment)
        l->clear();
}

// Checks the receipt, asks the user to confirm it, then opens the claim frame and loads what is
// already paid under it. An empty number only returns the focus, and an unknown one stops with a
// message, leaving the frame as it was.
void frmPaymentBatchEntry::cmdOK_Click()
{
    const QString number = txtPayment->text().trimmed();
    if (number.isEmpty()) {
        txtPayment->setFocus();
        return;
    }
    // This has to run before the next statement, which takes the amount from the state mdlMembers
    // keeps about the number checked.
    const bool held = mdlMembers::ValidateORNumber(QString(number));
    // the receipt's amount as the cashier holds it, kept for this receipt's payments
    m_receiptAmount = paymentRules::typedAmount(mdlMembers::state().checkedReceiptAmount);
    if (!held) {
        ui::msgBox(QStringLiteral("OR Number does not exists!"), ui::OKOnly);
        return;
    }
    if (ui::msgBox(QStringLiteral("Pls make sure that the ORNumber and Date of payment are correct. Do you wish to "
                                  "continue?"),
                   ui::Question | ui::YesNo, QStringLiteral("Message")) == ui::Answer::Yes) {
        Frame1->setEnabled(true);
        // The order matters: ValidateOR may replace both the number and the date with the stored
        // ones, and LoadORListPayments selects by both. That is why the number is read again from
        // txtPayment for the second call instead of reusing the local one.
        db::operation(QStringLiteral("Loading the receipt's payments"), [&] {
            ValidateOR(number);
            LoadORListPayments(txtPayment->text().trimmed());
        });
        ComputeTotal();
        txtSearch->setFocus();
    } else {
        txtPayment->setEnabled(true);
        txtPayment->setFocus();
    }
    LoadORAmount();
}

// Looks for payments already stored under the receipt and takes over their number and date. When
// there are none, the typed number and the chosen date stand; the return value tells the two cases
// apart.
bool frmPaymentBatchEntry::ValidateOR(const QString &orNumber)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_ValidateORPayment"), {orNumber.trimmed()});
    bool found = false;
    if (!r.Eof()) {
        const QDateTime paid = db::toDateTime(r.Fields(QStringLiteral("DatePaid")));
        // A row without a usable date leaves the date the user chose.
        if (paid.isValid())
            dtPayment->setDate(paid.date());
        txtPayment->setText(r.text(QStringLiteral("ORNumber")));
        found = true;
    }
    // From here on the list, the remainder and the save all read the receipt from this box, so it
    // is locked whether or not a row was found. Form_Load opens it again.
    txtPayment->setEnabled(false);
    return found;
}

// Fills the grid with the payments under the receipt on the date in dtPayment, and from the same
// rows sets m_listedTotal and m_listed. Returns false when there are none, with the grid blank and
// both emptied.
bool frmPaymentBatchEntry::LoadORListPayments(const QString &orNumber)
{
    const db::Recordset r =
        app::cn().Call(QStringLiteral("Medic_LoadListORPayment"),
                       {orNumber.trimmed(), dtPayment->date().toString(QStringLiteral("MM/dd/yyyy"))});
    if (r.Eof()) {
        emptyList();
        return false;
    }
    // Drawing is held back until data, headings and widths are all in place, so the user does not
    // see the steps between; it must be turned on again before leaving.
    flexMSHList->setRedraw(false);
    flexMSHList->Clear();
    flexMSHList->setFixedCols(1);
    // The fixed column and the eight fields up to OrderCol.
    flexMSHList->setCols(9);
    flexMSHList->setDataSource(r);
    flexMSHList->setFormatString(ListFormat);
    flexMSHList->setColWidth(OrderCol, 0);
    flexMSHList->setColWidth(AdmCol, 1300); // twips: the whole admission number
    flexMSHList->setRedraw(true);
    // The listed total from the same rows, read once here rather than cell by cell; each line is
    // recorded as shown, so that a delete takes it only while it is still that payment.
    Money total;
    std::vector<paymentQueries::ListedLine> lines;
    lines.reserve(size_t(r.rowCount()));
    // Grid columns are one ahead of the recordset's fields: AmountCol 5 is field 4. Rows without
    // an admission number are neither counted nor recorded, the same rule countListed follows.
    for (const QVariantList &row : r.rows()) {
        const QString adm = db::Recordset::toText(row.value(AdmCol - FirstField)).trimmed();
        if (adm.isEmpty())
            continue;
        const Money amount =
            Money::fromDouble(values::leadingAmount(db::Recordset::toText(row.value(AmountCol - FirstField))));
        total += amount;
        lines.push_back(
            {adm, db::Recordset::toText(row.value(OrderCol - FirstField)), orNumber,
             QDate::fromString(db::Recordset::toText(row.value(DateCol - FirstField)), QStringLiteral("MM/dd/yyyy")),
             amount});
    }
    paymentQueries::recordListedPayments(m_listed, app::cn(), paymentQueries::ListedBy::Receipt, orNumber, lines);
    m_listedTotal = total;
    return true;
}

// Adds up the amounts from the cells after a row was taken out for an update, without going back
// to the database. Row 0 holds the headings. With rows of 1,500.00 and 500.00, picking the second
// leaves a total of 1,500.00.
void frmPaymentBatchEntry::countListed()
{
    Money total;
    for (int row = 1; row < flexMSHList->Rows(); ++row)
        if (!flexMSHList->TextMatrix(row, AdmCol).trimmed().isEmpty())
            total += Money::fromDouble(values::leadingAmount(flexMSHList->TextMatrix(row, AmountCol)));
    m_listedTotal = total;
}

void frmPaymentBatchEntry::ComputeTotal()
{
    txtTotalAmount->setText(values::formatMask(listedTotal(), QStringLiteral("###,###,#00.00")));
}

// The payment picked for an update, which the save writes again: the receipt's use leaves it out, as
// the list does while it is picked.
receipts::Rewritten frmPaymentBatchEntry::pickedPayment() const
{
    // The button's caption decides: outside an update the empty value is returned, and no payment
    // is left out of the receipt's use.
    if (cmdSave->text() != QLatin1String("Update"))
        return {};
    return {m_idNum, m_paymentOrder, {}};
}

// What is left of the receipt less the payment typed: its amount less every insurer payment and every
// doctors' payment under it, as the save counts it, whatever the list shows.
void frmPaymentBatchEntry::LoadORAmount()
{
    // With a receipt of 10,000.00, 6,000.00 posted and 1,500.00 typed, the box shows 2,500.00. If
    // 2,000.00 of the posted sum is the payment picked for an update, it is not counted, and the
    // box shows 4,500.00. The result may go below zero; this is display only, and cmdSave_Click
    // makes its own check.
    const Money left = receipts::receiptBalance(app::cn(), txtPayment->text(), m_receiptAmount, pickedPayment());
    const Money remaining = left - paymentRules::boxValue(txtEntry->text());
    txtORAmount->setText(values::formatMask(remaining, QStringLiteral("#######0.00")));
}

void frmPaymentBatchEntry::cmdSearch_Click()
{
    txtSearch->setFocus();
    searchClaim();
}

// Ticking the box searches at once when at least two characters are there; clearing it does
// nothing until the next search.
void frmPaymentBatchEntry::chkRefunded_Click()
{
    if (chkRefunded->isChecked() && txtSearch->text().trimmed().size() >= 2)
        searchClaim();
}

// Puts a claim in hand. With "No Deductions" ticked only the patient is looked up, without
// ClaimInfo. Otherwise the text is tried as a claim number, and if no claim loads, the patient
// list opens with the text as its search.
void frmPaymentBatchEntry::searchClaim()
{
    const QString text = txtSearch->text().trimmed();
    if (chkRefunded->isChecked()) {
        Load_PatientPersonal(text);
        return;
    }
    QString number;
    if (!text.isEmpty() && ClaimInfo::instance().Load(text)) {
        number = text;
    } else {
        const screenRequests::Result r = screenRequests::open(
            {screens::ListPatients_ShowList,
             {{QStringLiteral("Search"), text}, {QStringLiteral("ListOptions"), QStringLiteral("1")}},
             true});
        number = r.values.value(QStringLiteral("IdNum")).toString().trimmed();
    }
    // Set before LoadClaim, which reads the payment order and the split by m_idNum and not by its
    // own argument. An empty answer from the patient list clears it too, so the save then has no
    // claim to post to.
    m_idNum = number;
    txtSearch->setText(number);
    if (number.isEmpty()) {
        txtSearch->setFocus();
        return;
    }
    if (LoadClaim(number))
        txtRoomBoard->setFocus();
    else
        clearClaimLabels();
}

// Shows the claim, its hospital charges and its payments so far, then the stored split that
// matches the current entry. Returns false if the claim does not load, leaving the labels to the
// caller.
bool frmPaymentBatchEntry::LoadClaim(const QString &idNum)
{
    // Payments to a claim may not be dated ahead: QDateEdit pulls a later date back to the new
    // maximum.
    dtPayment->setMaximumDate(QDate::currentDate());
    cmdSave->setEnabled(!txtPayment->text().isEmpty());
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.Load(idNum))
        return false;
    lblPatInfo[0]->setText(QLatin1Char(' ') + claim.PatientName());
    lblPatInfo[1]->setText(QLatin1Char(' ') + claim.HospitalNumber);
    lblPatInfo[2]->setText(QLatin1Char(' ') + values::formatDate(claim.AdmissionDate, QStringLiteral("mm/dd/yyyy")) +
                           QLatin1Char('-') +
                           values::formatDate(claim.dischargeDateTime(), QStringLiteral("mm/dd/yyyy")));
    lblPatInfo[3]->setText(QLatin1Char(' ') + claim.Member().MemberName());
    lblPatInfo[4]->setText(QLatin1Char(' ') + claim.Member().MemberNumber);
    lblPatInfo[5]->setText(QLatin1Char(' ') + QLocale().toString(claim.ClaimDate, QLocale::ShortFormat));
    ClaimAmounts &amounts = claim.Charges().Amounts();
    const Money hospital =
        amounts.HospitalRoomBoard + amounts.HospitalDrugs + amounts.HospitalOR + amounts.HospitalXrayLab;
    lblPayment[0]->setText(QLatin1Char(' ') + values::formatMask(hospital, QStringLiteral("#########0.00")));
    lblPayment[1]->setText(QLatin1Char(' ') + values::formatMask(Money::fromDouble(claim.Payments().Total()),
                                                                 QStringLiteral("#########0.00")));
    // The order has to be known first, as LoadPaymentDetails uses it to find the split. It is
    // found by the amount now in txtEntry; flexMSHList_DblClick later replaces it with the picked
    // row's own order and loads the split again.
    m_paymentOrder = GetPaymentOrder(paymentRules::boxValue(txtEntry->text()));
    LoadPaymentDetails(m_idNum, txtPayment->text().trimmed());
    return true;
}

// Shows the patient behind a number without loading a claim. What was found is written back to
// txtSearch and m_idNum in its stored form, and the user goes straight to the payment box.
void frmPaymentBatchEntry::Load_PatientPersonal(const QString &idNum)
{
    clearClaimLabels();
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    bool found = false;
    // The last character picks the kind of record: a number such as 2300000123 ends in a digit and
    // is opened as an admission, while 2300000123A ends in a letter and is opened as an
    // out-patient visit. An empty number opens neither and counts as not found.
    if (!idNum.isEmpty() && idNum.back().isDigit()) {
        PatientLib::clsAdmission &a = patient.Admission();
        if ((found = a.OpenAdmission(idNum))) {
            lblPatInfo[0]->setText(QLatin1Char(' ') + a.Patient.LastName.trimmed() + QStringLiteral(", ") +
                                   a.Patient.FirstName.trimmed() + QLatin1Char(' ') + a.Patient.MiddleName.trimmed());
            lblPatInfo[1]->setText(QLatin1Char(' ') + a.HospitalNumber);
            if (a.AdmissionDate.isValid())
                lblPatInfo[2]->setText(
                    QLatin1Char(' ') + values::formatDate(a.AdmissionDate, QStringLiteral("mm/dd/yyyy")) +
                    QLatin1Char('-') + values::formatDate(a.DischargeDate, QStringLiteral("mm/dd/yyyy")));
            txtSearch->setText(a.IDNumber);
            m_idNum = a.IDNumber;
        }
    } else if (!idNum.isEmpty()) {
        PatientLib::clsOutPatient &v = patient.OutPatient();
        if ((found = v.OpenOutPatient(idNum))) {
            lblPatInfo[0]->setText(QLatin1Char(' ') + v.Patient.LastName.trimmed() + QStringLiteral(", ") +
                                   v.Patient.FirstName.trimmed() + QLatin1Char(' ') + v.Patient.MiddleName.trimmed());
            lblPatInfo[1]->setText(QLatin1Char(' ') + v.HospitalNumber);
            lblPatInfo[2]->setText(QLatin1Char(' ') +
                                   values::formatDate(v.AdmissionDate, QStringLiteral("mm/dd/yyyy")));
            txtSearch->setText(v.IDNumber);
            m_idNum = v.IDNumber;
        }
    }
    // A look-up that finds nothing leaves no claim in hand, so no payment goes to the last one.
    if (!found)
        m_idNum.clear();
    txtEntry->clear();
    txtEntry->setFocus();
}

QString frmPaymentBatchEntry::GetPaymentOrder(Money amount) const
{
    return paymentQueries::paymentOrderByAmount(app::cn(), m_idNum, amount);
}

// Fills the category boxes and the APV number from the payment stored for this claim and receipt.
// m_paymentOrder must already be right, since it tells apart several payments of one claim.
void frmPaymentBatchEntry::LoadPaymentDetails(const QString &idNum, const QString &orNumber)
{
    claimPanels::showStoredBreakdown({txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum}, idNum, orNumber,
                                     m_paymentOrder);
}

void frmPaymentBatchEntry::ComputeTotalEntry()
{
    using paymentRules::boxValue;
    Money payment = boxValue(txtRoomBoard->text()) + boxValue(txtDrugs->text()) + boxValue(txtOthers->text()) +
                    boxValue(txtORAmt->text());
    if (!app::isClient(QStringLiteral("VTKR")))
        payment -= boxValue(txtTax->text());
    txtEntry->setText(values::formatMask(payment, QStringLiteral("######0.00")));
    // Comes after the payment is set, because the remainder is worked out from the text in
    // txtEntry.
    LoadORAmount();
}

// Takes a listed payment back into the boxes for an update. The row leaves the grid, though the
// database is not touched until the save; reading the list again brings it back.
void frmPaymentBatchEntry::flexMSHList_DblClick()
{
    const int row = flexMSHList->Row();
    if (row < 1 || row >= flexMSHList->Rows())
        return;
    const QString adm = flexMSHList->TextMatrix(row, AdmCol).trimmed();
    if (adm.isEmpty())
        return;
    if (ui::msgBox(QStringLiteral("Do you want to update this patient?"), ui::YesNo, QStringLiteral("Message")) !=
        ui::Answer::Yes)
        return;
    cmdSave->setText(QStringLiteral("Update"));
    // Kept before the search, and before the row is blanked or removed at the end.
    const QString amount = flexMSHList->TextMatrix(row, AmountCol);
    const QString order = flexMSHList->TextMatrix(row, OrderCol).trimmed();
    txtSearch->setText(adm);
    txtSearch->setFocus();
    searchClaim();
    // Set after the search, since the patient look-up empties this box.
    txtEntry->setText(amount);
    // The picked payment's own order, so that two payments of one amount are never mixed up.
    m_paymentOrder = order.isEmpty() ? GetPaymentOrder(paymentRules::typedAmount(amount)) : order;
    LoadPaymentDetails(m_idNum, txtPayment->text().trimmed());
    // The update writes the payment back only while it holds the list's amount and date and the
    // split just shown.
    m_picked.clear();
    paymentQueries::recordEditedPayment(
        m_picked, app::cn(), m_idNum, m_paymentOrder, txtPayment->text(),
        paymentQueries::ListedPayment{
            QDate::fromString(flexMSHList->TextMatrix(row, DateCol).trimmed(), QStringLiteral("MM/dd/yyyy")),
            paymentRules::typedAmount(amount)});
    // The last payment's row is blanked and not removed, so the grid keeps the heading and one
    // empty row, as emptyList leaves it.
    if (flexMSHList->Rows() == 2) {
        for (int col = 1; col < flexMSHList->Cols(); ++col)
            flexMSHList->setTextMatrix(1, col, QString());
    } else {
        flexMSHList->RemoveItem(row);
    }
    // Both follow the removal: the listed total no longer holds the picked payment, and
    // pickedPayment keeps it out of the receipt's use, so its own amount is free to be entered
    // again.
    countListed();
    LoadORAmount();
}

// Checks the claim, the user, the amounts and the receipt's remainder, asks for confirmation, and
// then adds or updates the payment together with its split in one transaction. Checks that fail
// return before anything is written.
void frmPaymentBatchEntry::cmdSave_Click()
{
    // Without a claim in hand there is nothing to save: the search comes first.
    if (m_idNum.trimmed().isEmpty()) {
        txtSearch->setFocus();
        return;
    }
    if (!app::validateUser(remarks::SavePaymentBatch))
        return;
    if (txtEntry->text().trimmed().isEmpty()) {
        ui::msgBox(QStringLiteral("Please insert payment amount!"), ui::OKOnly);
        return;
    }
    // Every box read whole: a pasted "1,500.00" is 1,500.00; a text that is no amount is refused
    // with the focus in its box, and nothing is written.
    Money parts[6];
    QLineEdit *boxes[] = {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry};
    // The order of boxes fixes the meaning of parts: 0 to 3 are the categories, 4 the tax, 5 the
    // payment itself. The calls below pick them by index.
    for (int i = 0; i < 6; ++i) {
        const auto v = values::boxAmount(boxes[i]->text());
        if (!v) {
            ui::msgBox(QStringLiteral("Please enter a valid amount."), ui::Information, QStringLiteral("MESSAGE"));
            boxes[i]->setFocus();
            return;
        }
        parts[i] = *v;
    }
    const Money payment = parts[5];
    const Money receipt = m_receiptAmount;
    const receipts::Rewritten picked = pickedPayment();
    const Money remaining = receipts::receiptBalance(app::cn(), txtPayment->text(), receipt, picked);
    // With 1,000.00 left, a payment of 1,000.00 passes and 1,000.01 is refused; with nothing left
    // any payment is refused. This check spares the user the question, but the one made under the
    // lock is the one that decides.
    if (remaining <= Money{} || payment > remaining) {
        ui::msgBox(QStringLiteral("You have already reached the maximum OR Amount!"), ui::OKOnly);
        showReceiptAgain(txtPayment->text());
        return;
    }
    if (ui::msgBox(QStringLiteral("Are you sure?"), ui::Question | ui::YesNo, QStringLiteral("MESSAGE")) !=
        ui::Answer::Yes)
        return;

    db::Connection &cn = app::cn();
    const QString orNumber = txtPayment->text();
    const QString employee = app::session().EmployeeCode();
    const QDate paid = dtPayment->date();
    const bool update = cmdSave->text() == QLatin1String("Update");
    // Why a save wrote nothing though the payment held: told once the transaction is rolled back.
    enum class Declined { No, OverReceipt, OrExists, Split };
    Declined declined = Declined::No;
    QString splitFailure;
    // An update keeps the order of the picked payment; an add replaces this below with the number
    // Add returns, so that the split is stored under the new payment.
    QString order = m_paymentOrder;
    // Stays empty for an add, which has no stored payment to compare with the one picked.
    std::optional<paymentQueries::EditedPayment> edited;
    if (update)
        edited = paymentQueries::EditedPayment{m_idNum, m_paymentOrder};
    const db::LoadedRows::Outcome outcome = db::operation(QStringLiteral("Saving the payment"), [&] {
        // The first callback returns nothing and can only note a refusal in declined; the second
        // turns that note into false before it writes. A false from the second means that nothing
        // is to be kept.
        return paymentQueries::savePayment(
            cn, m_picked, edited,
            [&] {
                // What is left of the receipt is read again with the receipt locked: another
                // workstation may have posted to it since the list was loaded.
                if (payment > receipts::receiptLeft(cn, orNumber, receipt, picked))
                    declined = Declined::OverReceipt;
            },
            [&] {
                if (declined != Declined::No)
                    return false;
                // Only an add is tested for a payment of this claim under the same receipt. An
                // update works on such a payment, so the test would refuse it.
                if (!update) {
                    if (paymentQueries::orExists(cn, m_idNum, orNumber)) {
                        declined = Declined::OrExists;
                        return false;
                    }
                    order = QString::number(
                        ClaimInfo::instance().Payments().Add(m_idNum, payment.toDouble(), paid, orNumber, employee));
                } else {
                    cn.Call(QStringLiteral("Medic_EditPayment"), {m_idNum, payment.toText(), paid, orNumber.trimmed(),
                                                                  orNumber.trimmed(), employee, m_paymentOrder});
                }
                // The payment and its split are one: a split that fails leaves no payment row or change.
                splitFailure = modTemp::UpdatePaymentRoomDrugOthers(
                    m_idNum.trimmed(), orNumber.trimmed(), parts[0].toDouble(), parts[1].toDouble(),
                    parts[2].toDouble(), parts[3].toDouble(), parts[4].toDouble(),
                    paid.toString(QStringLiteral("MM/dd/yyyy")), employee, order, txtAPVNum->text().trimmed());
                if (!splitFailure.isEmpty())
                    declined = Declined::Split; // the boxes keep their values
                return declined == Declined::No;
            });
    });
    // The messages wait until db::operation has returned, so no transaction or lock is held while
    // the user reads them. After a failed split the claim, the boxes and the picked payment all
    // stay, and the save can be tried again.
    if (declined == Declined::Split) {
        ui::msgBox(splitFailure, ui::Critical, QStringLiteral("Error"));
        return;
    }
    // The receipt is told first: it is held and counted before the payment is read again.
    if (declined == Declined::OverReceipt) {
        ui::msgBox(QStringLiteral("You have already reached the maximum OR Amount!"), ui::OKOnly);
        showReceiptAgain(orNumber);
        return;
    }
    if (declined == Declined::OrExists)
        ui::msgBox(QStringLiteral("OR # already exists.  Please type the correct OR #."), ui::Information,
                   QStringLiteral("MESSAGE"));
    if (outcome.saved == db::LoadedRows::Saved::Moved) {
        // As after a save: the list shows the payment as it now stands, to be picked again.
        ui::msgBox(db::staleSaveText(QStringLiteral("The payment")), ui::Information, QStringLiteral("MESSAGE"));
        letClaimGo(orNumber);
        return;
    }
    // Nothing was written, so the claim and what was typed stay on the form.
    if (!outcome.written())
        return;
    m_paymentOrder = order;
    letClaimGo(orNumber);
}

// The receipt's list, total and remainder read again, what other workstations posted under it included.
void frmPaymentBatchEntry::showReceiptAgain(const QString &orNumber)
{
    if (LoadORListPayments(orNumber.trimmed()))
        ComputeTotal();
    LoadORAmount();
}

// The state after a save: the caption "Save" (the next save adds a payment), the claim and its
// boxes emptied, the receipt's list, total and remainder read again.
void frmPaymentBatchEntry::letClaimGo(const QString &orNumber)
{
    // The caption changes before the receipt is read again: pickedPayment goes by it, and with
    // "Update" still there the remainder would be worked out as if a payment were being rewritten.
    if (cmdSave->text() == QLatin1String("Update"))
        cmdSave->setText(QStringLiteral("Save"));
    m_picked.clear();
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum})
        box->clear();
    clearClaimLabels();
    // Emptied before showReceiptAgain as well, so that the saved amount, now counted among the
    // posted payments, is not subtracted from the remainder a second time.
    txtEntry->clear();
    txtSearch->clear();
    m_idNum.clear();
    showReceiptAgain(orNumber);
    txtSearch->setFocus();
}

// Removes the selected payment after the user check and a separate password. Whatever the outcome,
// the list, the total and the remainder are read again at the end, so after a refusal the user
// sees the payments as they now stand.
void frmPaymentBatchEntry::cmdDelete_Click()
{
    if (!app::validateUser(remarks::DeletePaymentBatch))
        return;
    const int row = flexMSHList->Row();
    // A row out of range and the blank row of an empty list both give an empty number, and so end
    // in the same message.
    const QString adm =
        row >= 1 && row < flexMSHList->Rows() ? flexMSHList->TextMatrix(row, AdmCol).trimmed() : QString();
    if (adm.isEmpty()) {
        ui::msgBox(QStringLiteral("No payments to be deleted!"), ui::OKOnly);
        return;
    }
    frmDeletePassword &password = ui::single<frmDeletePassword>();
    ui::showModal(password);
    if (password.OKCharge()) {
        // The delete is checked against the line recorded in m_listed when the list was loaded.
        // The hidden order names which of the claim's payments is meant, as one claim may have
        // several under a receipt.
        const bool deleted = db::operation(QStringLiteral("Removing the payment"), [&] {
            return paymentQueries::deleteListedPayment(app::cn(), m_listed, adm, txtPayment->text().trimmed(),
                                                       flexMSHList->TextMatrix(row, OrderCol).trimmed());
        });
        if (!deleted)
            ui::msgBox(paymentQueries::deleteRefusedText(), ui::Information, QStringLiteral("MESSAGE"));
    } else {
        ui::msgBox(QStringLiteral("Sorry.. you are not allowed to remove payments."), ui::Information,
                   QStringLiteral("Message"));
    }
    LoadORListPayments(txtPayment->text().trimmed());
    ComputeTotal();
    LoadORAmount();
}

void frmPaymentBatchEntry::cmdPrint_Click()
{
    // A local object, so the busy cursor lasts until the function returns, on every way out.
    ui::BusyCursor busy;
    screenRequests::open({screens::frmView,
                          {{QStringLiteral("WhatReport"), 27},
                           {QStringLiteral("ReportDate"), dtPayment->date().toString(QStringLiteral("MM/dd/yyyy"))},
                           {QStringLiteral("ORNumber"), txtPayment->text().trimmed()}},
                          true});
}

// Opens the doctors' list for the number in the search box, the receipt and the payment date. The
// date goes as a QDate here, while cmdPrint_Click sends its report date as text.
void frmPaymentBatchEntry::cmdDoc_Click()
{
    screenRequests::open({screens::frmDoctorListPatient,
                          {{QStringLiteral("IDNumber"), txtSearch->text().trimmed()},
                           {QStringLiteral("DatePaid"), dtPayment->date()},
                           {QStringLiteral("ORNumber"), txtPayment->text()}},
                          true});
}
