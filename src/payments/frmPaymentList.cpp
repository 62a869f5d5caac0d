/*
 * Shows one claim's payments against its hospital claim amount and lets the user add, edit or
 * delete payments, tag the claim denied and record a refund. Form_Load resets the shared state,
 * reads the totals, the stored flags and the refund for m_idNum, then calls LoadList, which fills
 * the rows and works out the status from totals already held. Those totals are as fresh as the
 * last readTotals, so afterEntry and cmdDelete_Click call it before LoadList. Deletes and refund
 * saves work against m_listed and m_refund, recorded when the data was read, so that a record
 * changed in the meantime is refused.
 */
#include "payments/frmPaymentList.h"

#include "payments/claimPanels.h"
#include "payments/frmPayment.h"
#include "payments/paymentQueries.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "app/frmPassword.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/modTemp.h"
#include "app/remarks.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/dates.h"
#include "platform/values/format.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

using paymentRules::PaymentStatus;
using values::Money;

namespace {

// All three roles sit on column 0 of a row. They keep the typed order, date and centavos beside
// the display text, so cmdEdit_Click and cmdDelete_Click need not parse what the list shows.
constexpr int OrderRole = Qt::UserRole;
constexpr int DateRole = Qt::UserRole + 1;
constexpr int AmountRole = Qt::UserRole + 2;

// Reads the claim number back from a patient label. The trim matters because label text can carry
// padding, as the account number set in Form_Load does with its leading space.
QString claimNumber(const QLabel *label)
{
    return label->text().trimmed();
}

} // namespace

// Builds the widgets and wires the handlers, but reads no claim data and starts no timer.
// Form_Load does both, for the claim set through setIdNum.
frmPaymentList::frmPaymentList(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Payment List"));

    // The order of the captions is relied on elsewhere: index 0 is read back as the patient name,
    // index 1 as the claim number, and index 6 is filled with the account number.
    static const char *const patientCaptions[] = {"Name",   "Adm. #",        "Confinement", "Member",
                                                  "Number", "Date of Claim", "Acc. #"};
    auto *fraPatient = claimPanels::makePatientFrame(this, lblPatInfo, patientCaptions, 200).frame;
    // The whole frame structure is kept, not just its widget, because showStatus and Form_Load
    // later reach its status controls and option buttons through m_details.
    m_details = claimPanels::makeDetailsFrame(this, lblDetails, QStringLiteral("Total Deduction"));
    auto *fraDetails = m_details.frame;
    QGridLayout *detailGrid = m_details.grid;

    lblLate = ui::make<QLabel>(this, QStringLiteral("lblLate"), QStringLiteral("Late!"));
    lblRefunded = ui::make<QLabel>(this, QStringLiteral("lblRefunded"), QStringLiteral("Refunded!"));
    // Each notice blinks in a place of its own, kept while it is hidden, so that its blinking moves
    // nothing else on the screen (a line of the list clicked is the line meant).
    for (QLabel *l : {lblLate, lblRefunded}) {
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 14pt;"));
        QSizePolicy keep = l->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        l->setSizePolicy(keep);
        l->setVisible(false);
    }
    detailGrid->addWidget(lblLate, 4, 0);
    detailGrid->addWidget(lblRefunded, 4, 1);

    auto *fraList =
        ui::make<QGroupBox>(this, QStringLiteral("fraList"), QStringLiteral("List of Payments for &Hospital Claim"));
    auto *listBox = new QVBoxLayout(fraList);
    lvPayment = ui::make<QTreeWidget>(fraList, QStringLiteral("lvPayment"));
    lvPayment->setRootIsDecorated(false);
    lvPayment->setHeaderLabels(
        {QStringLiteral("OR Number"), QStringLiteral("Date of Payment"), QStringLiteral("Amount")});
    lvPayment->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    lvPayment->header()->setSectionResizeMode(QHeaderView::Stretch);
    lvPayment->setSelectionMode(QAbstractItemView::SingleSelection);
    listBox->addWidget(lvPayment);

    chkDenied = ui::make<QCheckBox>(this, QStringLiteral("chkDenied"), QStringLiteral("&Denied"));
    fraReason = ui::make<QGroupBox>(this, QStringLiteral("fraReason"));
    auto *reasonBox = new QHBoxLayout(fraReason);
    Command1 = ui::make<QPushButton>(fraReason, QStringLiteral("Command1"), QStringLiteral("Enter Details for Denial"));
    // Room for the whole caption, whatever the style's button margins.
    Command1->setMinimumWidth(Command1->fontMetrics().horizontalAdvance(Command1->text()) + 32);
    reasonBox->addWidget(Command1);
    // Denial details can be entered only while the claim is tagged denied; setDeniedEffects opens
    // and closes this frame.
    fraReason->setEnabled(false);

    chkRefund = ui::make<QCheckBox>(this, QStringLiteral("chkRefund"), QStringLiteral("&Refunded"));
    fraRefund = ui::make<QGroupBox>(this, QStringLiteral("fraRefund"));
    auto *refundBox = new QHBoxLayout(fraRefund);
    dpRefund = ui::make<QDateEdit>(fraRefund, QStringLiteral("dpRefund"));
    dpRefund->setCalendarPopup(true);
    dpRefund->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    refundBox->addWidget(new QLabel(QStringLiteral("Refund Date"), fraRefund));
    refundBox->addWidget(dpRefund);
    cmdActivate = ui::make<QPushButton>(this, QStringLiteral("cmdActivate"), QStringLiteral("&Activate"));
    cmdSaveRefunded = ui::make<QPushButton>(this, QStringLiteral("cmdSaveRefunded"), QStringLiteral("&Save"));
    cmdSaveRefunded->setEnabled(false);

    picRefunded = ui::make<QGroupBox>(this, QStringLiteral("picRefunded"));
    auto *panel = new QGridLayout(picRefunded);
    txtRefund = ui::make<QLineEdit>(picRefunded, QStringLiteral("txtRefund"));
    txtVoucherNum = ui::make<QLineEdit>(picRefunded, QStringLiteral("txtVoucherNum"));
    txtDebitMemo = ui::make<QLineEdit>(picRefunded, QStringLiteral("txtDebitMemo"));
    txtDoctorRefunded = ui::make<QLineEdit>(picRefunded, QStringLiteral("txtDoctorRefunded"));
    const char *refundCaptions[] = {"Amount Refunded ", "Voucher Number", "Debit Memo Number", "Doctor Refunded "};
    QLineEdit *refundBoxes[] = {txtRefund, txtVoucherNum, txtDebitMemo, txtDoctorRefunded};
    for (int i = 0; i < 4; ++i) {
        // Ten characters hold the largest value the mask "######0.00" has places for: 9999999.99
        // is seven digits, the point and two decimals.
        refundBoxes[i]->setMaxLength(10);
        panel->addWidget(new QLabel(QString::fromLatin1(refundCaptions[i]), picRefunded), i, 0);
        panel->addWidget(refundBoxes[i], i, 1);
    }
    txtRefund->setAlignment(Qt::AlignRight);
    txtDoctorRefunded->setAlignment(Qt::AlignRight);
    cmdOk = ui::make<QPushButton>(picRefunded, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    panel->addWidget(cmdOk, 4, 1, Qt::AlignRight);
    picRefunded->setVisible(false);

    cmdNew = ui::make<QPushButton>(this, QStringLiteral("cmdNew"), QStringLiteral("&New"));
    cmdEdit = ui::make<QPushButton>(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit"));
    cmdDelete = ui::make<QPushButton>(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *root = new QGridLayout(this);
    root->addWidget(fraPatient, 0, 0);
    root->addWidget(fraDetails, 0, 1);
    root->addWidget(fraList, 1, 0, 1, 2);
    auto *denial = new QHBoxLayout;
    denial->addWidget(chkDenied);
    denial->addWidget(fraReason);
    denial->addStretch();
    root->addLayout(denial, 2, 0, 1, 2);
    auto *refund = new QHBoxLayout;
    refund->addWidget(chkRefund);
    refund->addWidget(fraRefund);
    refund->addWidget(cmdActivate);
    refund->addWidget(cmdSaveRefunded);
    refund->addStretch();
    root->addLayout(refund, 3, 0, 1, 2);
    root->addWidget(picRefunded, 4, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdNew, cmdEdit, cmdDelete, cmdClose})
        buttons->addWidget(b);
    root->addLayout(buttons, 5, 0, 1, 2);
    root->setRowStretch(1, 1);

    // Each timer flips one notice per tick, so a full blink takes two ticks: one second for
    // "Late!" at 500 ms and two seconds for "Refunded!" at 1000 ms.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);

    connect(cmdNew, &QPushButton::clicked, this, ui::slot(this, &frmPaymentList::cmdNew_Click));
    connect(cmdEdit, &QPushButton::clicked, this, ui::slot(this, &frmPaymentList::cmdEdit_Click));
    connect(cmdDelete, &QPushButton::clicked, this, ui::slot(this, &frmPaymentList::cmdDelete_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    // clicked, not toggled: the screen sets both boxes itself without writing.
    connect(chkDenied, &QCheckBox::clicked, this, ui::slot(this, &frmPaymentList::chkDenied_Click));
    connect(chkRefund, &QCheckBox::clicked, this, ui::slot(this, &frmPaymentList::chkRefund_Click));
    connect(Command1, &QPushButton::clicked, this, ui::slot(this, &frmPaymentList::Command1_Click));
    connect(cmdActivate, &QPushButton::clicked, this, ui::slot(this, &frmPaymentList::cmdActivate_Click));
    connect(cmdOk, &QPushButton::clicked, this, ui::slot(this, &frmPaymentList::cmdOk_Click));
    connect(cmdSaveRefunded, &QPushButton::clicked, this, ui::slot(this, &frmPaymentList::cmdSaveRefunded_Click));
    connect(Timer1, &QTimer::timeout, this, ui::slot(this, &frmPaymentList::Timer1_Timer));
    connect(Timer2, &QTimer::timeout, this, ui::slot(this, &frmPaymentList::Timer2_Timer));
    resize(820, 620);
}

// Return or Enter in either refund amount box runs that box's handler. The key is not consumed:
// the event still goes on to the base form, which decides the result.
bool frmPaymentList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtRefund)
                ui::guard([this] { txtRefund_KeyPress(); });
            else if (watched == txtDoctorRefunded)
                ui::guard([this] { txtDoctorRefunded_KeyPress(); });
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// Brings the screen to the stored state of m_idNum. It also runs again after a refused refund
// save, so it must reset everything a previous load or the user could have left behind. If the
// claim cannot be loaded, the totals stay zero and the notices stay off.
void frmPaymentList::Form_Load()
{
    m_late = false;
    m_refundedNotice = false;
    // Holds back the refund panel during loading. Without it, setRefundedEffects would pop the
    // panel open and take the focus for any claim already stored as refunded.
    m_refundPanelHold = true;
    m_totalRefunded = Money{};
    // An empty status differs from every real one, so the first showStatus after a load always
    // takes its change branch.
    m_status.reset();
    lblLate->setVisible(false);
    lblRefunded->setVisible(false);
    picRefunded->setVisible(false);
    cmdSaveRefunded->setEnabled(false);
    fraReason->setEnabled(false);
    m_details.status->setEnabled(false);
    for (QLabel *l : lblPatInfo)
        l->clear();
    {
        // The blockers keep the boxes from signalling while they are reset, so clearing them here
        // cannot be taken for a change of the claim.
        const QSignalBlocker b1(chkDenied), b2(chkRefund);
        chkDenied->setChecked(false);
        chkRefund->setChecked(false);
    }
    for (QRadioButton *o : {m_details.under, m_details.full, m_details.over})
        o->setChecked(false);
    m_billingSolvantaAmount = m_solvantaPaymentAmount = Money{};
    // The refund boxes hold nothing of an earlier claim: a claim without a recorded refund shows them
    // empty (and "Amount Refunded " 0.00).
    for (QLineEdit *box : {txtRefund, txtVoucherNum, txtDebitMemo, txtDoctorRefunded})
        box->clear();
    // The refund panel writes the claim's refund back only while it holds what was read here.
    paymentQueries::recordRefund(m_refund, app::cn(), m_idNum);

    ClaimInfo &claim = ClaimInfo::instance();
    if (claim.Load(m_idNum)) {
        // Must come before LoadList below, which computes the balance and status from these held
        // totals and does not read them itself.
        readTotals();
        claimPanels::showPatient(lblPatInfo, claim, claim.IdNum);
        lblPatInfo[6]->setText(QLatin1Char(' ') + modTemp::GetAccountNumber(m_idNum));

        // The stored flags are shown with their effects, but opening writes nothing and asks
        // for no validation: only a user's change tags or untags the claim.
        {
            const QSignalBlocker b(chkDenied);
            chkDenied->setChecked(claim.Denied);
        }
        setDeniedEffects(claim.Denied);
        if (claim.Refunded) {
            // A refunded claim with no valid stored date shows today's date instead of an invalid
            // one.
            dpRefund->setDate(claim.RefundDate.isValid() ? claim.RefundDate : QDate::currentDate());
            {
                const QSignalBlocker b(chkRefund);
                chkRefund->setChecked(true);
            }
            setRefundedEffects(true);
            // Fills m_totalRefunded before LoadList runs, because the balance text there takes the
            // refunded amount into account.
            TotalRefunded();
            m_refundedNotice = true;
        } else {
            dpRefund->setDate(QDate::currentDate());
            dpRefund->setMaximumDate(QDate::currentDate());
            txtRefund->setText(values::formatMask(Money{}, QStringLiteral("######0.00")));
        }
        m_late = lateSubmission().IsLate(m_idNum);
    }
    LoadList();
    // LoadList may just have enabled these for an overpaid claim. They are shut again here, after
    // it, so that on opening the refund has to be unlocked with Activate.
    chkRefund->setEnabled(false);
    fraRefund->setEnabled(false);
    Timer1->start();
    Timer2->start();
}

// Stops the blinking while the form is unloaded; the next Form_Load starts both timers again.
void frmPaymentList::Form_Unload()
{
    Timer1->stop();
    Timer2->stop();
}

// Refreshes the two amounts that LoadList compares. The payments total arrives as a double and is
// turned into Money at once, so the later subtraction works on centavos and not on binary
// fractions.
void frmPaymentList::readTotals()
{
    db::Connection &cn = app::cn();
    m_billingSolvantaAmount = paymentQueries::hospitalClaimAmount(cn, m_idNum);
    m_solvantaPaymentAmount = Money::fromDouble(modTemp::GetPaymentTotal(m_idNum));
}

// Rebuilds rows, snapshot, labels and buttons together. The rows and m_listed are cleared first,
// so when the claim cannot be loaded the list is empty, the amounts are blank and Edit is off.
void frmPaymentList::LoadList()
{
    lvPayment->clear();
    m_listed.clear();
    for (QLabel *l : lblDetails)
        l->clear();
    ClaimInfo &claim = ClaimInfo::instance();
    if (claim.Load(m_idNum)) {
        PaymentList &items = claim.Payments().Items();
        std::vector<paymentQueries::ListedLine> lines;
        // The payment collection counts from 1, so the loop runs from 1 up to and including
        // Count().
        for (int i = 1; i <= items.Count(); ++i) {
            const PaymentItem &p = items.Item(i);
            // Each line mirrors the row added below it. The snapshot is recorded from these lines,
            // so a field changed in one place must be changed in the other.
            lines.push_back({m_idNum, QString::number(p.PaymentOrder), p.ORNumber, p.DatePaid, p.Amount});
            auto *row = new QTreeWidgetItem(lvPayment);
            row->setText(0, p.ORNumber);
            row->setText(1, values::dateText(p.DatePaid));
            row->setText(2, values::formatMask(p.Amount, QStringLiteral("#########0.00")));
            row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
            row->setData(0, OrderRole, p.PaymentOrder);
            row->setData(0, DateRole, p.DatePaid);
            // The raw centavos are stored so the amount survives exactly: 1234.50 is kept as
            // 123450 and cmdEdit_Click rebuilds the Money from that number.
            row->setData(0, AmountRole, QVariant::fromValue(p.Amount.centavos));
        }
        // Each listed payment whole, as stored now: a delete takes it only while it still holds it.
        paymentQueries::recordListedPayments(m_listed, app::cn(), paymentQueries::ListedBy::Claim, m_idNum, lines);
        Money deduction;
        // Without listed payments the payments label stays blank and deduction stays zero, so the
        // status is judged as if nothing had been paid.
        if (items.Count() > 0) {
            lblDetails[1]->setText(paymentRules::amountLabel(m_solvantaPaymentAmount));
            deduction = m_solvantaPaymentAmount;
        }
        lblDetails[0]->setText(paymentRules::amountLabel(m_billingSolvantaAmount));
        lblDetails[2]->setText(paymentRules::amountLabel(m_billingSolvantaAmount - m_solvantaPaymentAmount));
        const PaymentStatus status = paymentRules::paymentStatus(m_billingSolvantaAmount, deduction);
        showStatus(status);
        // Needs the status just worked out and m_totalRefunded, which is why TotalRefunded is
        // called before LoadList both on opening and after a refund save.
        lblDetails[2]->setText(
            paymentRules::balanceText(status, m_billingSolvantaAmount, m_solvantaPaymentAmount, m_totalRefunded));
        cmdNew->setEnabled(paymentRules::newPaymentAllowed(m_billingSolvantaAmount, status));
    }
    // Clearing the list dropped the selection. Choosing the first row gives Edit and Delete a row
    // to act on, but it also means a reload does not keep the user's earlier choice.
    if (lvPayment->topLevelItemCount() > 0)
        lvPayment->setCurrentItem(lvPayment->topLevelItem(0));
    cmdEdit->setEnabled(lvPayment->topLevelItemCount() > 0);
}

void frmPaymentList::showStatus(PaymentStatus status)
{
    claimPanels::showStatus(m_details, status);
    // Only a change of status opens or closes the refund.
    if (m_status != status) {
        const bool over = status == PaymentStatus::OverPaid;
        chkRefund->setEnabled(over);
        fraRefund->setEnabled(over);
    }
    m_status = status;
}

// Looks the order up by amount alone, so it cannot tell two equal payments apart. Edit and Delete
// use the order stored in the row instead.
QString frmPaymentList::GetPaymentOrder(double amount) const
{
    return paymentQueries::paymentOrderByAmount(app::cn(), m_idNum, Money::fromDouble(amount));
}

void frmPaymentList::TotalRefunded()
{
    const auto r = paymentQueries::refund(app::cn(), m_idNum);
    // With no recorded refund, the boxes and m_totalRefunded keep their present values; Form_Load
    // has cleared them beforehand.
    if (!r)
        return;
    txtRefund->setText(values::formatMask(r->totalRefunded, QStringLiteral("#######0.00")));
    txtVoucherNum->setText(r->voucherNum);
    txtDebitMemo->setText(r->debitMemo);
    txtDoctorRefunded->setText(values::formatMask(r->doctorRefunded, QStringLiteral("#######0.00")));
    m_totalRefunded = r->totalRefunded;
}

void frmPaymentList::setDeniedEffects(bool denied)
{
    cmdNew->setEnabled(!denied);
    cmdEdit->setEnabled(!denied);
    fraReason->setEnabled(denied);
}

void frmPaymentList::setRefundedEffects(bool refunded)
{
    fraRefund->setEnabled(refunded);
    cmdNew->setEnabled(refunded);
    cmdEdit->setEnabled(refunded);
    // The hold works once: the first call after a load skips the panel and clears the hold below,
    // and later calls with a ticked box open it. For a claim that was not refunded, Activate
    // clears the hold, so ticking the box then opens the panel with the cursor in the voucher
    // number.
    if (refunded && !m_refundPanelHold) {
        picRefunded->setVisible(true);
        txtVoucherNum->setFocus();
    }
    m_refundPanelHold = false;
}

// Runs once the entry screen has closed, whether or not anything was saved, and reads the totals
// again before the rows and status are redrawn.
void frmPaymentList::afterEntry()
{
    if (lvPayment->isEnabled())
        lvPayment->setFocus();
    readTotals();
    LoadList();
}

// The entry screen, shown modally; each payment it stores reloads the list at once.
void frmPaymentList::showEntry(frmPayment &entry)
{
    // The entry form comes from ui::single and may be one that was connected before. The unique
    // connection keeps repeated openings from stacking up, which would reload the list several
    // times for one save.
    connect(&entry, &frmPayment::saved, this, &frmPaymentList::entrySaved, Qt::UniqueConnection);
    ui::showModal(entry);
    afterEntry();
}

void frmPaymentList::entrySaved()
{
    // Refills the rows only while this form is loaded. The held totals are not read here;
    // afterEntry does that when the entry screen closes.
    if (loaded())
        LoadList();
}

void frmPaymentList::cmdNew_Click()
{
    frmPayment &entry = ui::single<frmPayment>();
    // Mode 1 is a new payment and mode 2, in cmdEdit_Click, an existing one. Every value is set,
    // even the empty ones, so that nothing of an earlier entry remains in the form.
    entry.setEntryMode(1);
    entry.setIdNum(m_idNum);
    entry.setPayment(0);
    entry.setORNumber(QString());
    entry.setDatePaid(QDate::currentDate());
    entry.setPaymentOrder(QString());
    showEntry(entry);
}

void frmPaymentList::cmdEdit_Click()
{
    QTreeWidgetItem *row = lvPayment->currentItem();
    if (row == nullptr)
        return;
    frmPayment &entry = ui::single<frmPayment>();
    entry.setEntryMode(2);
    entry.setIdNum(m_idNum);
    entry.setPayment(Money{row->data(0, AmountRole).toLongLong()}.toDouble());
    entry.setORNumber(row->text(0));
    entry.setDatePaid(row->data(0, DateRole).toDate());
    // The payment's own order: two payments of one amount are never taken for each other.
    entry.setPaymentOrder(QString::number(row->data(0, OrderRole).toInt()));
    showEntry(entry);
}

void frmPaymentList::cmdDelete_Click()
{
    // A delete passes two gates, the user validation here and the delete password below, and needs
    // a selected row between them.
    if (!app::validateUser(remarks::DeletePayment))
        return;
    QTreeWidgetItem *row = lvPayment->currentItem();
    if (row == nullptr)
        return;
    // The receipt number and order are copied before the password screen opens, so the delete does
    // not depend on the row object after that.
    const QString orNumber = row->text(0);
    const QString order = QString::number(row->data(0, OrderRole).toInt());
    frmDeletePassword &password = ui::single<frmDeletePassword>();
    ui::showModal(password);
    if (!password.OKCharge()) {
        ui::msgBox(QStringLiteral("Sorry.. you are not allowed to remove payments."), ui::Information,
                   QStringLiteral("Message"));
        return;
    }
    // A false result means the payment was not deleted and the user is told so. The totals and
    // rows are read again in either case, so the list shows what is now stored.
    const bool deleted = db::operation(QStringLiteral("Removing the payment"), [&] {
        return paymentQueries::deleteListedPayment(app::cn(), m_listed, m_idNum, orNumber, order);
    });
    if (!deleted)
        ui::msgBox(paymentQueries::deleteRefusedText(), ui::Information, QStringLiteral("MESSAGE"));
    readTotals();
    LoadList();
}

void frmPaymentList::chkDenied_Click()
{
    if (!app::validateUser(remarks::TaggedAsDenied))
        return;
    // The box already holds its new state when clicked arrives, so this is the value to store: "1"
    // tags the claim and "0" untags it.
    const bool denied = chkDenied->isChecked();
    setDeniedEffects(denied);
    app::cn().Call(QStringLiteral("Medic_UpdatePaymentDenied"),
                   {claimNumber(lblPatInfo[1]), denied ? QStringLiteral("1") : QStringLiteral("0"), QString(),
                    app::session().EmployeeCode()});
}

void frmPaymentList::chkRefund_Click()
{
    // Refunded and denied exclude each other. Setting the box from code does not emit clicked, so
    // chkDenied_Click is called directly to validate and store the untagging.
    if (chkRefund->isChecked() && chkDenied->isChecked()) {
        {
            const QSignalBlocker b(chkDenied);
            chkDenied->setChecked(false);
        }
        chkDenied_Click();
    }
    setRefundedEffects(chkRefund->isChecked());
}

void frmPaymentList::Command1_Click()
{
    screenRequests::open({screens::frmDenied,
                          {{QStringLiteral("IdNum"), claimNumber(lblPatInfo[1])},
                           {QStringLiteral("PatientName"), lblPatInfo[0]->text().trimmed()}},
                          true});
}

// Unlocks the refund for a change. If the box is already ticked, the panel opens at once;
// otherwise only the hold is lifted, and the panel opens when the user ticks the box.
void frmPaymentList::cmdActivate_Click()
{
    chkRefund->setEnabled(true);
    cmdSaveRefunded->setEnabled(true);
    if (chkRefund->isChecked()) {
        fraRefund->setEnabled(true);
        picRefunded->setVisible(true);
    } else {
        m_refundPanelHold = false;
    }
}

void frmPaymentList::cmdOk_Click()
{
    // Only hides the panel. The boxes keep their text, and nothing is stored until
    // cmdSaveRefunded_Click reads them.
    picRefunded->setVisible(false);
}

void frmPaymentList::txtRefund_KeyPress()
{
    txtRefund->setText(values::formatMaskText(txtRefund->text(), QStringLiteral("######0.00")));
}

void frmPaymentList::txtDoctorRefunded_KeyPress()
{
    txtDoctorRefunded->setText(values::formatMaskText(txtDoctorRefunded->text(), QStringLiteral("######0.00")));
    // This is the last box of the panel, so Enter here also closes it, as the Ok button does.
    cmdOk_Click();
}

// Stores the refund as the boxes stand, including an unticked one, which is saved with its flag
// off. Both amounts must be readable first.
void frmPaymentList::cmdSaveRefunded_Click()
{
    if (!app::validateUser(remarks::Refunded))
        return;
    const auto refunded = values::boxAmount(txtRefund->text());
    const auto doctor = values::boxAmount(txtDoctorRefunded->text());
    if (!refunded || !doctor) {
        ui::msgBox(QStringLiteral("Please enter a valid amount."), ui::Information, QStringLiteral("Message"));
        // The panel may have been closed with Ok, so it is shown again before the focus moves to
        // the faulty box. If both amounts are unreadable, the refund amount comes first.
        picRefunded->setVisible(true);
        (refunded ? txtDoctorRefunded : txtRefund)->setFocus();
        return;
    }
    const bool ticked = chkRefund->isChecked();
    // A refund corrected elsewhere since the list opened is never written over.
    const bool saved = db::operation(QStringLiteral("Saving the refund"), [&] {
        return paymentQueries::saveRefund(
            app::cn(), m_refund, claimNumber(lblPatInfo[1]),
            {ticked, dpRefund->date(), *refunded, txtVoucherNum->text(), txtDebitMemo->text(), *doctor});
    });
    if (!saved) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The refund")), ui::Information, QStringLiteral("Message"));
        Form_Load(); // the claim, its refund and its payments as they now stand
        return;
    }
    // The refund is locked again after a save, so another change starts with Activate.
    fraRefund->setEnabled(false);
    chkRefund->setEnabled(false);
    picRefunded->setVisible(false);
    cmdSaveRefunded->setEnabled(false);
    TotalRefunded();
    LoadList();
    m_refundedNotice = ticked;
    // The timer stops flipping the notice once the flag is off, which could leave it standing in
    // its visible half, so it is hidden here.
    if (!ticked)
        lblRefunded->setVisible(false);
}

void frmPaymentList::Timer1_Timer()
{
    // When the claim is not late the label is left alone, hidden as Form_Load set it.
    if (m_late)
        lblLate->setVisible(!lblLate->isVisible());
}

void frmPaymentList::Timer2_Timer()
{
    if (m_refundedNotice)
        lblRefunded->setVisible(!lblRefunded->isVisible());
}
