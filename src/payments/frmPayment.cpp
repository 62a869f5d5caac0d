#include "payments/frmPayment.h"

#include "payments/claimPanels.h"
#include "payments/frmSearchOR.h"
#include "payments/paymentQueries.h"
#include "payments/paymentRules.h"
#include "payments/paymentWidgets.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "app/remarks.h"
#include "platform/components/claiminfo.h"
#include "platform/components/receipts.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"
#include "platform/values/number.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

using paymentWidgets::buddyLabel;
using paymentWidgets::isEnter;
using paymentWidgets::toUpper;
using values::Money;

namespace {

const QString BoxMask = QStringLiteral("#######0.00");
const QString LabelMask = QStringLiteral("#########0.00");

} // namespace

frmPayment::frmPayment(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Solvanta Payment Entry"));

    static const char *const captions[] = {"Name", "Hospital #", "Confinement", "Member", "Number", "Date of Claim"};
    const claimPanels::PatientFrame patient = claimPanels::makePatientFrame(this, lblPatInfo, captions, 220);
    auto *fraPatient = patient.frame;
    QGridLayout *patientGrid = patient.grid;
    const char *totals[] = {"Total Hospital Claim", "Total Payments"};
    for (int i = 0; i < int(lblPayment.size()); ++i) {
        lblPayment[i] = ui::make<QLabel>(fraPatient, QStringLiteral("lblPayment(%1)").arg(i));
        lblPayment[i]->setFrameShape(QFrame::StyledPanel);
        lblPayment[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        patientGrid->addWidget(new QLabel(QString::fromLatin1(totals[i]), fraPatient), 6 + i, 0);
        patientGrid->addWidget(lblPayment[i], 6 + i, 1);
    }

    auto *fraEntry = ui::make<QGroupBox>(this, QStringLiteral("fraEntry"), QStringLiteral("Hospital Payment Entry"));
    auto *grid = new QGridLayout(fraEntry);
    txtPayment = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtPayment"));
    txtPayment->setMaxLength(15);
    cmdSearch = ui::make<QPushButton>(fraEntry, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setEnabled(false);
    cmdSearch->setMaximumWidth(32);
    dtPayment = ui::make<QDateEdit>(fraEntry, QStringLiteral("dtPayment"));
    dtPayment->setCalendarPopup(true);
    dtPayment->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtRoomBoard = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtRoomBoard"));
    txtDrugs = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtDrugs"));
    txtOthers = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtOthers"));
    txtORAmt = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtORAmt"));
    txtTax = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtTax"));
    txtEntry = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtEntry"));
    txtORAmount = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtORAmount"));
    txtORAmount->setReadOnly(true);
    txtAPVNum = ui::make<QLineEdit>(fraEntry, QStringLiteral("txtAPVNum"));
    txtAPVNum->setMaxLength(100);
    cmdAutoAllocate = ui::make<QPushButton>(fraEntry, QStringLiteral("cmdAutoAllocate"), QStringLiteral("<<<"));
    cmdAutoAllocate->setEnabled(false);
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry, txtORAmount}) {
        box->setMaxLength(10);
        box->setAlignment(Qt::AlignRight);
    }
    lblTax = new QLabel(QStringLiteral("Tax"), fraEntry);

    auto *orRow = new QHBoxLayout;
    orRow->addWidget(txtPayment, 1);
    orRow->addWidget(cmdSearch);
    grid->addWidget(buddyLabel(QStringLiteral("&OR Number"), txtPayment), 0, 0);
    grid->addLayout(orRow, 0, 1);
    grid->addWidget(buddyLabel(QStringLiteral("&Date"), dtPayment), 0, 2);
    grid->addWidget(dtPayment, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Room and Board "), fraEntry), 1, 0);
    grid->addWidget(txtRoomBoard, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Drugs "), fraEntry), 1, 2);
    grid->addWidget(txtDrugs, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Xray/Lab/Others "), fraEntry), 2, 0);
    grid->addWidget(txtOthers, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("OR "), fraEntry), 2, 2);
    grid->addWidget(txtORAmt, 2, 3);
    grid->addWidget(lblTax, 3, 0);
    grid->addWidget(txtTax, 3, 1);
    grid->addWidget(cmdAutoAllocate, 3, 3, Qt::AlignLeft);
    grid->addWidget(buddyLabel(QStringLiteral("&Payment"), txtEntry), 4, 0);
    grid->addWidget(txtEntry, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("OR Amount "), fraEntry), 4, 2);
    grid->addWidget(txtORAmount, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("APV Number "), fraEntry), 5, 0);
    grid->addWidget(txtAPVNum, 5, 1, 1, 3);

    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    cmdDoctorsPayment = ui::make<QPushButton>(this, QStringLiteral("cmdDoctorsPayment"), QStringLiteral("View Doctor"));

    auto *root = new QVBoxLayout(this);
    root->addWidget(fraPatient);
    root->addWidget(fraEntry);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdDoctorsPayment);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);

    connect(txtPayment, &QLineEdit::textEdited, this, ui::slot(this, &frmPayment::txtPayment_Edited));
    connect(txtAPVNum, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int caret = txtAPVNum->cursorPosition();
        txtAPVNum->setText(text.toUpper());
        txtAPVNum->setCursorPosition(caret);
    });
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt})
        connect(box, &QLineEdit::textChanged, this, [this] { ui::guard([this] { amountChanged(false); }); });
    connect(txtTax, &QLineEdit::textChanged, this, [this] { ui::guard([this] { amountChanged(true); }); });
    connect(cmdSearch, &QPushButton::clicked, this, ui::slot(this, &frmPayment::cmdSearch_Click));
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmPayment::cmdSave_Click));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAutoAllocate, &QPushButton::clicked, this, ui::slot(this, &frmPayment::cmdAutoAllocate_Click));
    connect(cmdDoctorsPayment, &QPushButton::clicked, this, ui::slot(this, &frmPayment::cmdDoctorsPayment_Click));
    resize(620, 560);
}

bool frmPayment::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == cmdSearch && !txtPayment->text().trimmed().isEmpty()) {
        txtRoomBoard->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return ui::Form::eventFilter(watched, event);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (watched == txtPayment && (isEnter(ke) || ke->key() == Qt::Key_Tab)) {
        ui::guard([this] { txtPayment_Enter(); });
        return true;
    }
    if (watched == txtORAmt && isEnter(ke)) {
        const bool handled = ui::Form::eventFilter(watched, event); // the focus moves on first
        ui::guard([this] { txtORAmt_Enter(); });
        return handled;
    }
    const QString typed = ke->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint() && ke->key() != Qt::Key_Delete;
    if (character) {
        const QChar c = typed.at(0);
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (watched == txtRoomBoard || watched == txtDrugs || watched == txtOthers || watched == txtORAmt ||
            watched == txtTax) {
            if (!paymentRules::categoryKeyAccepted(c, box->text()))
                return true;
        } else if (watched == txtEntry) {
            if (!paymentRules::paymentKeyAccepted(c, box->cursorPosition(), box->text()))
                return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

void frmPayment::clearBoxes()
{
    m_filling = true;
    for (QLineEdit *box :
         {txtPayment, txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry, txtORAmount, txtAPVNum})
        box->clear();
    m_filling = false;
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtEntry})
        box->setReadOnly(false);
    for (QLabel *l : lblPatInfo)
        l->clear();
    for (QLabel *l : lblPayment)
        l->clear();
}

void frmPayment::Form_Load()
{
    clearBoxes();
    m_available = Money{};
    m_searchedReceipt = {};
    m_acceptedReceipt.clear();
    const QString admission = mdlMembers::GetAdmissionDate(m_idNum);
    dtPayment->setMaximumDate(QDate::currentDate());
    const bool noTax = app::isClient(QStringLiteral("VTKR"));
    lblTax->setVisible(!noTax);
    txtTax->setVisible(!noTax);
    cmdSave->setEnabled(receiptAccepted());
    cmdSearch->setEnabled(newMode());
    m_sameReceiptConfirmed = false;

    // An edit writes the payment back only while it holds what this screen read and the receipt,
    // date and amount it was handed: the list's, which the screen shows and writes back, so that a
    // list read before another workstation's change never puts the old payment back.
    m_loaded.clear();
    if (!newMode())
        paymentQueries::recordEditedPayment(m_loaded, app::cn(), m_idNum, m_paymentOrder, m_orNumber,
                                            paymentQueries::ListedPayment{m_datePaid, Money::fromDouble(m_payment)});

    ClaimInfo &claim = ClaimInfo::instance();
    if (claim.Load(m_idNum)) {
        claimPanels::showPatient(lblPatInfo, claim, claim.HospitalNumber);
        txtPayment->setText(m_orNumber);
        if (m_payment > 0) {
            txtEntry->setText(values::formatMask(Money::fromDouble(m_payment), LabelMask));
            if (const auto receipt = receiptAmount(m_orNumber))
                LoadORAmount(*receipt);
            // The stored payment keeps its own amount: its split may be empty (a payment posted
            // without one) or may not add up to it, and only the clerk's change of the split or the
            // tax recalculates. The receipt's balance is shown after this payment.
            {
                const QScopedValueRollback filling(m_filling, true);
                LoadPaymentDetails(m_idNum, m_orNumber);
            }
            txtORAmount->setText(values::formatMask(m_available - value(txtEntry), BoxMask));
        }
        dtPayment->setDate(m_datePaid.isValid() ? m_datePaid : QDate::currentDate());

        const QDate admitted = QDate::fromString(admission, QStringLiteral("MM/dd/yyyy"));
        const QDate benefits = app::hospital().BenefitsImplementationDate.date();
        const bool packageClient = app::isClient(QStringLiteral("TJX")) || app::isClient(QStringLiteral("TWZ")) ||
                                   app::isClient(QStringLiteral("ZURKA"));
        if (packageClient && admitted.isValid() && admitted > benefits && mdlMembers::CheckPackageID(m_idNum)) {
            LoadPackageAmount(QString::number(mdlMembers::GetPackageID(m_idNum)));
        } else {
            ClaimActual &actual = claim.Charges().Actual();
            const Money total =
                actual.HospitalRoomBoard + actual.HospitalDrugs + actual.HospitalOR + actual.HospitalXrayLab;
            lblPayment[0]->setText(QLatin1Char(' ') + values::formatMask(total, LabelMask));
        }
        lblPayment[1]->setText(QLatin1Char(' ') +
                               values::formatMask(Money::fromDouble(claim.Payments().Total()), LabelMask));
    }
    cmdSave->setEnabled(receiptAccepted());
    cmdAutoAllocate->setEnabled(false);
    // A new payment starts at its receipt, whatever had the focus when the screen last closed: the
    // OR number typed and Enter check the receipt, never press a button.
    if (newMode())
        txtPayment->setFocus();
}

// A box's amount: what the clerk meant when the text is a number, grouped by thousands or
// not (a pasted "1,500.00" is 1500.00); any other text by the number it begins with.
Money frmPayment::value(const QLineEdit *box) const
{
    return paymentRules::boxValue(box->text());
}

Money frmPayment::categoriesTotal() const
{
    return value(txtRoomBoard) + value(txtDrugs) + value(txtOthers) + value(txtORAmt);
}

void frmPayment::setBox(QLineEdit *box, const QString &text)
{
    box->setText(text);
}

void frmPayment::amountChanged(bool taxBox)
{
    if (m_filling)
        return;
    SumORAmount();
    if (!taxBox && app::isClient(QStringLiteral("ZQ")))
        ComputeTax();
}

void frmPayment::SumORAmount()
{
    const Money amount = categoriesTotal() - value(txtTax);
    txtEntry->setText(values::formatMask(amount, BoxMask));
    txtORAmount->setText(values::formatMask(m_available - value(txtEntry), BoxMask));
    cmdSave->setEnabled(value(txtEntry) > Money{} && receiptAccepted());
}

// Whether the OR box holds a receipt a payment may be saved under: one the last receipt check
// found, the receipt search chose or the clerk confirmed as the claim's own. An edit also keeps the
// receipt it opened with, whether the cashier's tables hold it or not (older payments may not).
bool frmPayment::receiptAccepted() const
{
    const QString number = txtPayment->text().trimmed();
    if (number.isEmpty())
        return false;
    if (!newMode() && number == m_orNumber.trimmed())
        return true;
    return number == m_acceptedReceipt;
}

void frmPayment::ComputeTax()
{
    txtTax->setText(values::formatMask(paymentRules::liveTax(categoriesTotal()), BoxMask));
}

void frmPayment::txtORAmt_Enter()
{
    QString tax = QStringLiteral("0.00");
    if (!app::isClient(QStringLiteral("VTKR"))) {
        Money base = categoriesTotal();
        if (mdlMembers::CheckPackageID(m_idNum))
            base += GetDoctorsPayment();
        tax = values::formatMask(paymentRules::withholdingTax(base), BoxMask);
    }
    // A new tax recalculates through its box; the same tax recalculates here, so that Enter always
    // shows the categories less the tax (a stored payment opens with its own amount).
    if (txtTax->text() == tax)
        SumORAmount();
    else
        txtTax->setText(tax);
}

Money frmPayment::GetDoctorsPayment() const
{
    return paymentQueries::doctorsPayment(app::cn(), m_idNum);
}

// The receipt's balance before this payment, as the save counts it, shown less the payment typed.
// The amounts lock when nothing is left before this payment; an amount typed above what is left
// shows a negative balance and can still be corrected.
void frmPayment::LoadORAmount(const Money &receipt)
{
    m_available = receiptLeftBefore(app::cn(), txtPayment->text(), receipt, false);
    txtORAmount->setText(values::formatMask(m_available - value(txtEntry), BoxMask));
    if (m_available <= Money{} || txtPayment->text().trimmed().isEmpty())
        lockAmounts();
}

// What the receipt has left for this payment before it is counted: its amount less every other
// payment under it (an edit leaves out only the payment being edited, not the claim's other
// payments under the receipt) and less the doctors' payments under it. What the screen shows and
// what the save allows are this one figure; the save reads it with the receipt locked.
Money frmPayment::receiptLeftBefore(db::Connection &cn, const QString &orNumber, const Money &receipt,
                                    bool locked) const
{
    receipts::Rewritten edited;
    if (!newMode())
        edited = {m_idNum, m_paymentOrder, {}};
    return locked ? receipts::receiptLeft(cn, orNumber, receipt, edited)
                  : receipts::receiptBalance(cn, orNumber, receipt, edited);
}

void frmPayment::lockAmounts()
{
    cmdAutoAllocate->setEnabled(false);
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtEntry})
        box->setReadOnly(true);
}

void frmPayment::GetPaymentAllocation(const QString &idNum)
{
    const auto shares = paymentQueries::computedShares(app::cn(), idNum);
    if (!shares)
        return;
    QLineEdit *boxes[] = {txtRoomBoard, txtDrugs, txtOthers, txtORAmt};
    Money total;
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setText(values::plainNumber((*shares)[size_t(i)]));
        total += (*shares)[size_t(i)];
    }
    txtTax->setText(app::isClient(QStringLiteral("VTKR"))
                        ? QStringLiteral("0.00")
                        : values::formatMask(paymentRules::withholdingTax(total), BoxMask));
    txtEntry->setText(values::formatMask(categoriesTotal() - value(txtTax), BoxMask));
    cmdSave->setEnabled(receiptAccepted());
}

void frmPayment::cmdAutoAllocate_Click()
{
    GetPaymentAllocation(m_idNum.trimmed());
}

bool frmPayment::ORExists(const QString &idNum, const QString &orNumber) const
{
    try {
        return paymentQueries::orExists(app::cn(), idNum, orNumber);
    } catch (const db::Error &e) {
        throw db::Error(QStringLiteral("frmPayment.ORExists: ") +
                            db::deskText(e, QStringLiteral("Checking the OR number")),
                        e.statement());
    }
}

bool frmPayment::HasPayment(const QString &idNum, const QString &orNumber) const
{
    return paymentQueries::orExists(app::cn(), idNum, orNumber) && values::val(m_paymentOrder) > 1;
}

void frmPayment::LoadPaymentDetails(const QString &idNum, const QString &orNumber)
{
    claimPanels::showStoredBreakdown({txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum}, idNum, orNumber,
                                     m_paymentOrder);
}

void frmPayment::LoadPackageAmount(const QString &packageId)
{
    const auto amount = paymentQueries::packageAmount(app::cn(), packageId);
    if (amount)
        lblPayment[0]->setText(QLatin1Char(' ') + values::plainNumber(*amount));
}

void frmPayment::txtPayment_Edited()
{
    const int caret = txtPayment->cursorPosition();
    const QString upper = txtPayment->text().toUpper();
    if (upper != txtPayment->text()) {
        txtPayment->setText(upper);
        txtPayment->setCursorPosition(caret);
    }
    cmdSave->setEnabled(false);
}

void frmPayment::txtPayment_Enter()
{
    const QString number = txtPayment->text().trimmed();
    if (ORExists(m_idNum, number)) {
        if (!number.startsWith(QLatin1String("OR")))
            txtPayment->setText(QStringLiteral("OR") + number);
        if (app::isClient(QStringLiteral("ZPOF")) && !txtPayment->text().trimmed().endsWith(QLatin1Char('N')))
            txtPayment->setText(txtPayment->text() + QLatin1Char('N'));
        if (ui::msgBox(QStringLiteral("OR # already exists. Do you want to insert the new payment with the same OR #"),
                       ui::YesNo, QStringLiteral("MESSAGE")) != ui::Answer::Yes)
            return;
        // On to room and board, as when the search button gets the focus with a receipt typed: the
        // amounts the clerk types next land there.
        txtRoomBoard->setFocus();
        // The receipt is looked up again: the amount the last check kept may be another receipt's,
        // from this opening or an earlier one. One the cashier does not hold counts as 0.00 (a new
        // payment under it is refused at the save).
        LoadORAmount(receiptAmount(txtPayment->text()).value_or(Money{}));
        m_sameReceiptConfirmed = true;
        m_acceptedReceipt = txtPayment->text().trimmed();
        cmdSave->setEnabled(true);
        return;
    }
    if (mdlMembers::ValidateORNumber(QString(number))) {
        m_acceptedReceipt = number;
        cmdAutoAllocate->setEnabled(!HasPayment(m_idNum, m_orNumber));
        focusNextChild();
        LoadORAmount(paymentRules::typedAmount(mdlMembers::state().checkedReceiptAmount));
        cmdSave->setEnabled(true);
    } else {
        m_acceptedReceipt.clear();
        ui::msgBox(QStringLiteral("OR Number does not exists!"), ui::OKOnly);
        txtPayment->setFocus();
        cmdSave->setEnabled(false);
    }
}

void frmPayment::cmdSearch_Click()
{
    frmSearchOR &search = ui::single<frmSearchOR>();
    ui::showModal(search);
    if (search.OK()) {
        const QString number = search.ORNumber().trimmed();
        txtPayment->setText(number);
        // The chosen receipt's balance as after a receipt check, so that no receipt is allocated
        // twice; the check's kept amount belongs to another receipt here.
        const Money receipt = Money::fromDouble(search.ORAmount());
        m_searchedReceipt = {number, receipt};
        m_acceptedReceipt = number;
        LoadORAmount(receipt);
    }
    cmdAutoAllocate->setEnabled(!HasPayment(m_idNum, m_orNumber) && !txtRoomBoard->isReadOnly());
}

// The receipt's amount a save is limited by, the receipt read again: the cashier's, or the one the
// receipt search chose while the cashier's lines still hold it; none when neither knows the receipt.
std::optional<Money> frmPayment::receiptAmount(const QString &orNumber) const
{
    if (mdlMembers::ValidateORNumber(QString(orNumber.trimmed())))
        return paymentRules::typedAmount(mdlMembers::state().checkedReceiptAmount);
    if (!m_searchedReceipt.first.isEmpty() && m_searchedReceipt.first == orNumber.trimmed() &&
        paymentQueries::searchedReceiptHeld(app::cn(), app::clientCode(), orNumber))
        return m_searchedReceipt.second;
    return std::nullopt;
}

void frmPayment::cmdSave_Click()
{
    if (!app::validateUser(remarks::SaveEditPaymentIndividual))
        return;
    // Text the key filter would have refused, pasted from another program, is saved only when it
    // is a number; a box that holds none is named and nothing is written.
    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtEntry}) {
        if (!values::boxAmount(box->text())) {
            ui::msgBox(QStringLiteral("Please enter a valid amount."), ui::Information, QStringLiteral("MESSAGE"));
            box->setFocus();
            return;
        }
    }
    const QString orNumber = txtPayment->text();
    const QString employee = app::session().EmployeeCode();
    const QDate paid = dtPayment->date();
    const Money amount = value(txtEntry);
    db::Connection &cn = app::cn();

    bool updateAll = false;
    if (newMode()) {
        updateAll =
            ui::msgBox(QStringLiteral("Do you want to update all payments with date ") +
                           paid.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral(" to OR # ") + orNumber,
                       ui::YesNo | ui::Question | ui::DefaultButton2, QStringLiteral("MESSAGE")) == ui::Answer::Yes;
        if (ORExists(m_idNum, orNumber) && !m_sameReceiptConfirmed) {
            txtPayment->setFocus();
            return;
        }
    }
    // A new payment, or an edit moved to another receipt, is saved only under a receipt the cashier
    // issued; an edit under the receipt it opened with keeps it, known or not.
    const bool issuedReceiptOnly = newMode() || orNumber.trimmed() != m_orNumber.trimmed();

    // Why a save wrote nothing though the payment held: told once the transaction is rolled back.
    enum class Declined { No, UnknownReceipt, OverReceipt, Split };
    Declined declined = Declined::No;
    QString splitFailure;
    QString order = m_paymentOrder;
    std::optional<paymentQueries::EditedPayment> edited;
    if (!newMode())
        edited = paymentQueries::EditedPayment{m_idNum, m_paymentOrder};
    const db::LoadedRows::Outcome outcome = db::operation(QStringLiteral("Saving the payment"), [&] {
        return paymentQueries::savePayment(
            cn, m_loaded, edited,
            [&] {
                // No payment takes more than is left of its receipt, counted with the receipt locked
                // so that two workstations posting to it at once cannot both take the same remainder.
                const std::optional<Money> receipt = receiptAmount(orNumber);
                if (issuedReceiptOnly && !receipt)
                    declined = Declined::UnknownReceipt;
                else if (receipt && amount > receiptLeftBefore(cn, orNumber, *receipt, true))
                    declined = Declined::OverReceipt;
            },
            [&] {
                if (declined != Declined::No)
                    return false;
                if (newMode()) {
                    if (app::isClient(QStringLiteral("TJX"))) {
                        const db::Recordset r =
                            cn.Call(QStringLiteral("Medic_InsertPayment"),
                                    {m_idNum, amount.toText(), paid, orNumber, employee, value(txtTax).toText()});
                        order = QString::number(r.Eof() ? 0 : db::toInt(r.Fields(QStringLiteral("PaymentOrder"))));
                    } else {
                        order = QString::number(
                            ClaimInfo::instance().Payments().Add(m_idNum, amount.toDouble(), paid, orNumber, employee));
                    }
                    if (updateAll)
                        cn.Call(QStringLiteral("Medic_UpdateAllPaymentsWithOR"),
                                {paid.toString(QStringLiteral("MM/dd/yyyy")), orNumber});
                } else {
                    QVariantList args{m_idNum, amount.toText(), paid, orNumber, m_orNumber, employee, m_paymentOrder};
                    if (app::isClient(QStringLiteral("TJX")))
                        args.push_back(txtTax->text());
                    cn.Call(QStringLiteral("Medic_EditPayment"), args);
                }
                // The payment and its split are one: a split that fails leaves no payment row or change.
                splitFailure = modTemp::UpdatePaymentRoomDrugOthers(
                    m_idNum.trimmed(), orNumber.trimmed(), value(txtRoomBoard).toDouble(), value(txtDrugs).toDouble(),
                    value(txtOthers).toDouble(), value(txtORAmt).toDouble(), value(txtTax).toDouble(),
                    paid.toString(QStringLiteral("MM/dd/yyyy")), employee, order, txtAPVNum->text().trimmed());
                if (!splitFailure.isEmpty())
                    declined = Declined::Split; // the boxes keep their values and the screen stays open
                return declined == Declined::No;
            });
    });
    // The receipt's refusals come first: it is held and counted before the payment is read again.
    if (declined == Declined::Split) {
        ui::msgBox(splitFailure, ui::Critical, QStringLiteral("Error"));
        return;
    }
    if (declined == Declined::UnknownReceipt) {
        m_acceptedReceipt.clear();
        ui::msgBox(QStringLiteral("OR Number does not exists!"), ui::OKOnly);
        cmdSave->setEnabled(false);
        txtPayment->setFocus();
        return;
    }
    if (declined == Declined::OverReceipt) {
        ui::msgBox(QStringLiteral("You have already reached the maximum OR Amount!"), ui::OKOnly);
        return;
    }
    if (outcome.saved == db::LoadedRows::Saved::Moved) {
        // The payment list beneath reads the payment again when this screen closes.
        ui::msgBox(db::staleSaveText(QStringLiteral("The payment")), ui::Information, QStringLiteral("MESSAGE"));
        reject();
        return;
    }
    if (!outcome.written())
        return;
    // What is stored is what a second save of this sitting starts from.
    m_paymentOrder = order;
    if (!newMode()) {
        m_orNumber = orNumber.trimmed();
        m_datePaid = paid;
        m_payment = amount.toDouble();
    }

    for (QLineEdit *box : {txtRoomBoard, txtDrugs, txtOthers, txtORAmt, txtTax, txtAPVNum})
        box->clear();
    emit saved();
    if (!app::isClient(QStringLiteral("KWV"))) {
        accept();
        return;
    }
    // The screen stays open for the next payment under the receipt: its balance now counts the
    // payment just saved.
    if (const auto receipt = receiptAmount(orNumber))
        LoadORAmount(*receipt);
}

void frmPayment::cmdDoctorsPayment_Click()
{
    screenRequests::open({screens::frmDoctorListPatient,
                          {{QStringLiteral("IDNumber"), m_idNum.trimmed()},
                           {QStringLiteral("DatePaid"), dtPayment->date()},
                           {QStringLiteral("ORNumber"), txtPayment->text()}},
                          true});
}
