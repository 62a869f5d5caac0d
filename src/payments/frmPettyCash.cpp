/*
 * Shows the refund and payment details of one confinement, lets the user complete them, stores
 * them as a voucher and opens its report. A search turns the typed number or a pick from the
 * patient list into m_idNum; LoadList then fills the boxes and notes in m_loadedIdNum which
 * confinement they show. Saving compares both ids with the search box before it writes, and keeps
 * copies of the boxes in members that the print step passes on. Form_Load clears both ids, so an
 * id given by setIdNum must come after it and be followed by LoadList.
 */
#include "payments/frmPettyCash.h"

#include "payments/paymentRules.h"

#include "app/LateSubmission.h"
#include "app/clsSessionUser.h"
#include "platform/components/claiminfo.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmPettyCash::frmPettyCash(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Petty Cash Voucher"));
    auto *frame = ui::make<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral(" Patient Information"));
    txtName = ui::make<QLineEdit>(frame, QStringLiteral("txtName"));
    txtSearch = ui::make<QLineEdit>(frame, QStringLiteral("txtSearch"));
    cmdSearch = ui::make<QPushButton>(frame, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    cmdSearch->setFlat(true);
    cmdSearch->setEnabled(false);
    // Starts at 1 because slot 0 has no label on this form and stays null; the clearing loop in
    // Form_Load skips it for the same reason.
    for (int i = 1; i < int(lblPatInfo.size()); ++i) {
        lblPatInfo[i] = ui::make<QLabel>(frame, QStringLiteral("lblPatInfo(%1)").arg(i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        lblPatInfo[i]->setMinimumWidth(300);
    }
    dtDateNow = ui::make<QDateEdit>(frame, QStringLiteral("dtDateNow"));
    dtDateNow->setCalendarPopup(true);
    dtDateNow->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    txtOR = ui::make<QLineEdit>(frame, QStringLiteral("txtOR"));
    txtDateofPayment = ui::make<QLineEdit>(frame, QStringLiteral("txtDateofPayment"));
    txtDateofPayment->setInputMask(QStringLiteral("99/99/9999"));
    txtRefund = ui::make<QLineEdit>(frame, QStringLiteral("txtRefund"));
    txtPaymentFor = ui::make<QLineEdit>(frame, QStringLiteral("txtPaymentFor"));
    txtEntry = ui::make<QPlainTextEdit>(frame, QStringLiteral("txtEntry"));
    txtEntry->setMinimumHeight(90);

    auto *grid = new QGridLayout(frame);
    int row = 0;
    // Adds one captioned row and moves on to the next. A box alone spans columns 1 and 2; with a
    // companion, as the search box has, it takes column 1 and the companion column 2.
    auto add = [&](const char *label, QWidget *w, QWidget *extra = nullptr) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), frame), row, 0);
        grid->addWidget(w, row, 1, 1, extra ? 1 : 2);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };
    add("Name", txtName);
    add("Adm Num.", txtSearch, cmdSearch);
    add("Solvanta Type", lblPatInfo[2]);
    add("Confinement", lblPatInfo[1]);
    add("Print Date", dtDateNow);
    add("OR. Number", txtOR);
    add("Date ", txtDateofPayment);
    add("Refund", txtRefund);
    add("Payment For", txtPaymentFor);
    add("Entry", txtEntry);

    cmdSavePrint = ui::make<QPushButton>(this, QStringLiteral("cmdSavePrint"), QStringLiteral("Save &Print"));
    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSavePrint, cmdSave, cmdClose})
        buttons->addWidget(b);
    auto *root = new QVBoxLayout(this);
    root->addWidget(frame);
    root->addLayout(buttons);

    // Enter is wired box by box below: it searches in txtSearch, and leads from txtOR to
    // txtPaymentFor and on to txtEntry.
    setEnterMovesFocus(false);
    // textEdited fires for the user's own edits only, so the setText inside does not call this
    // handler again. setText also moves the cursor to the end, which is why the position is read
    // first and put back: typing b between A and C gives ABC with the cursor still after the B.
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper()) {
            const int at = txtSearch->cursorPosition();
            txtSearch->setText(t.toUpper());
            txtSearch->setCursorPosition(at);
        }
    });
    // textChanged also covers text set by code, so the button follows when LoadList fills the box
    // or Form_Load empties it.
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this](const QString &t) { cmdSearch->setEnabled(!t.isEmpty()); });
    connect(txtSearch, &QLineEdit::returnPressed, this, ui::slot(this, &frmPettyCash::cmdSearch_Click));
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        txtSearch->setFocus();
        ui::guard([this] { cmdSearch_Click(); });
    });
    connect(txtOR, &QLineEdit::returnPressed, txtPaymentFor, [this] { txtPaymentFor->setFocus(); });
    connect(txtPaymentFor, &QLineEdit::returnPressed, txtEntry, [this] { txtEntry->setFocus(); });
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmPettyCash::cmdSave_Click));
    connect(cmdSavePrint, &QPushButton::clicked, this, ui::slot(this, &frmPettyCash::cmdSavePrint_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 480);
}

void frmPettyCash::Form_Load()
{
    dtDateNow->setDate(QDate::currentDate());
    for (QLineEdit *e : {txtName, txtSearch, txtOR, txtDateofPayment, txtRefund, txtPaymentFor})
        e->clear();
    txtEntry->clear();
    for (int i = 1; i < int(lblPatInfo.size()); ++i)
        lblPatInfo[i]->clear();
    m_idNum.clear();
    m_loadedIdNum.clear();
}

// Tries the text as a confinement number first; empty text, or text for which no claim loads,
// opens the patient list with that text as its search. A result without an IdNum leaves m_idNum
// empty, so LoadList changes nothing and save refuses.
void frmPettyCash::cmdSearch_Click()
{
    const QString text = txtSearch->text().trimmed();
    if (!text.isEmpty() && ClaimInfo::instance().Load(text)) {
        m_idNum = text;
    } else {
        const screenRequests::Result r =
            screenRequests::open({screens::ListPatients_ShowList,
                                  {{QStringLiteral("Search"), text}, {QStringLiteral("ListOptions"), QString()}},
                                  true});
        m_idNum = r.values.value(QStringLiteral("IdNum")).toString().trimmed();
    }
    LoadList();
    txtOR->setFocus();
}

// When m_idNum is empty or does not load, the boxes and m_loadedIdNum stay as they were; an
// m_idNum that is empty or differs from m_loadedIdNum then keeps save from writing.
void frmPettyCash::LoadList()
{
    ClaimInfo &claim = ClaimInfo::instance();
    if (m_idNum.isEmpty() || !claim.Load(m_idNum))
        return;
    // Taken from the loaded claim, not from m_idNum, so that it names what the boxes show; trimmed
    // because save compares it with trimmed text.
    m_loadedIdNum = claim.IdNum.trimmed();
    txtSearch->setText(claim.IdNum);
    txtName->setText(claim.PatientName());
    lblPatInfo[1]->setText(QLatin1Char(' ') + values::formatDate(claim.AdmissionDate, QStringLiteral("mm/dd/yyyy")) +
                           QLatin1Char('-') +
                           values::formatDate(claim.dischargeDateTime(), QStringLiteral("mm/dd/yyyy")));
    lblPatInfo[2]->setText(QStringLiteral(" (") + paymentRules::membershipTypeName(claim.Member().MemberType) +
                           QStringLiteral(") ") + claim.Member().MemberNumber);

    db::Connection &cn = app::cn();
    const db::Recordset refund =
        cn.Open(QStringLiteral("SELECT TotalRefunded FROM tbMedPatient WHERE IDNum = ?"), QVariantList{m_idNum});
    if (!refund.Eof())
        txtRefund->setText(paymentRules::voucherAmountText(
            values::Money::fromDouble(db::toDouble(refund.Fields(QStringLiteral("TotalRefunded"))))));
    const db::Recordset voucher = cn.Call(QStringLiteral("Medic_GetPettycash"), {m_idNum});
    if (!voucher.Eof()) {
        const QDate paid = db::toDate(voucher.Fields(QStringLiteral("DatePaid")));
        txtDateofPayment->setText(paid.isValid() ? paid.toString(QStringLiteral("MM/dd/yyyy")) : QString());
        txtOR->setText(voucher.text(QStringLiteral("ORNumber")));
        txtPaymentFor->setText(voucher.text(QStringLiteral("paymentfor")));
        txtEntry->setPlainText(voucher.text(QStringLiteral("Entry")));
    }
}

// Answers true once the voucher has gone to InsertPettycash. An exception from that call leaves
// before the return, so cmdSavePrint_Click opens no report.
bool frmPettyCash::save()
{
    // A voucher belongs to the confinement the boxes show, never to one the search left behind.
    if (m_idNum.isEmpty() || m_idNum != m_loadedIdNum || txtSearch->text().trimmed() != m_loadedIdNum) {
        ui::msgBox(QStringLiteral("Please select a patient first."), ui::Information, QStringLiteral("Message"));
        return false;
    }
    // Copies of the boxes for the report and the getters. m_dateNow is the payment date, not
    // today's; m_orAndDate holds the trimmed OR number alone.
    m_patient = txtName->text();
    m_payFor = txtPaymentFor->text();
    m_dateNow = txtDateofPayment->text();
    m_amount = values::val(txtRefund->text());
    m_entry = txtEntry->toPlainText();
    m_orAndDate = txtOR->text().trimmed();
    m_datePrint = dtDateNow->date().toString(QStringLiteral("MM/dd/yyyy"));
    // A real date is passed on as MM/dd/yyyy; text that is no calendar date, such as 02/30/2024,
    // does not parse and goes on as typed.
    const QDate paid = QDate::fromString(m_dateNow, QStringLiteral("MM/dd/yyyy"));
    additionalClass().InsertPettycash(m_idNum, txtOR->text(),
                                      paid.isValid() ? paid.toString(QStringLiteral("MM/dd/yyyy")) : m_dateNow,
                                      m_payFor, m_entry);
    return true;
}

void frmPettyCash::cmdSave_Click()
{
    save();
}

void frmPettyCash::cmdSavePrint_Click()
{
    if (!save())
        return;
    ui::BusyCursor busy;
    screenRequests::open({screens::frmView2,
                          {{QStringLiteral("WhatReport"), 30},
                           {QStringLiteral("Patient"), m_patient},
                           {QStringLiteral("PayFor"), m_payFor},
                           {QStringLiteral("DateNow"), m_dateNow},
                           {QStringLiteral("Amount"), m_amount},
                           {QStringLiteral("Entry"), m_entry},
                           {QStringLiteral("ORandDate"), m_orAndDate},
                           {QStringLiteral("DatePrint"), m_datePrint}},
                          true});
}
