/*
 * Shows a claim's hospital charges against its payments and edits the letter about the difference.
 * Form_Load needs m_idNum to be set; it shows the patient and the amounts, fills the format combo
 * and puts the saved letter in the editor. Naming a format replaces the editor's text with its
 * template. Each read records what was found in m_letter or m_format, and the matching save is
 * given that record, so a save must follow the read it belongs to.
 */
#include "payments/frmReason.h"

#include "payments/claimPanels.h"
#include "payments/followUpQueries.h"
#include "payments/paymentQueries.h"

#include "app/clsSessionUser.h"
#include "platform/components/claiminfo.h"
#include "platform/components/controls.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/format.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using paymentRules::PaymentStatus;
using values::Money;

namespace {

// Takes the first character of entries that fillFormats builds as code, dash and description: "A -
// Short letter" gives A. This relies on codes of one character; empty text gives an empty code.
QString formatCode(const QComboBox *combo)
{
    return combo->currentText().left(1).trimmed();
}

} // namespace

frmReason::frmReason(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("@@@@ REASON FOR UNDERPAYMENT @@@@"));

    static const char *const captions[] = {"Name", "Adm. #", "Confinement", "Member", "Number", "Date of Claim"};
    auto *fraPatient = claimPanels::makePatientFrame(this, lblPatInfo, captions, 200).frame;
    m_details = claimPanels::makeDetailsFrame(this, lblDetails, QStringLiteral("Total Payments"));
    auto *fraDetails = m_details.frame;

    cboFormat = ui::make<QComboBox>(this, QStringLiteral("cboFormat"));
    cboFormat->setEditable(true);
    cboFormat->setMinimumWidth(320);
    cmdNewFormat = ui::make<QPushButton>(this, QStringLiteral("cmdNewFormat"), QStringLiteral("Save New Format"));
    txtLetter = ui::make<KorvelTextEditor>(this, QStringLiteral("KorvelTextEditor1"));
    cmdNew = ui::make<QPushButton>(this, QStringLiteral("cmdNew"), QStringLiteral("&Print && Save"));
    cmdClose = ui::make<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));

    auto *root = new QGridLayout(this);
    root->addWidget(fraPatient, 0, 0);
    root->addWidget(fraDetails, 0, 1);
    auto *format = new QHBoxLayout;
    format->addWidget(new QLabel(QStringLiteral("Format"), this));
    format->addWidget(cboFormat, 1);
    format->addWidget(cmdNewFormat);
    root->addLayout(format, 1, 0, 1, 2);
    root->addWidget(txtLetter, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons, 3, 0, 1, 2);
    root->setRowStretch(2, 1);

    // The combo is editable, so this signal comes both from picking an entry and from typing a
    // code.
    connect(cboFormat, &QComboBox::editTextChanged, this, ui::slot(this, &frmReason::cboFormat_Change));
    connect(cmdNewFormat, &QPushButton::clicked, this, ui::slot(this, &frmReason::cmdNewFormat_Click));
    connect(cmdNew, &QPushButton::clicked, this, ui::slot(this, &frmReason::cmdNew_Click));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    setEnterMovesFocus(false); // Enter belongs to the letter
    resize(860, 680);
}

void frmReason::Form_Load()
{
    for (QLabel *l : lblPatInfo)
        l->clear();
    ClaimInfo &claim = ClaimInfo::instance();
    if (claim.Load(m_idNum)) {
        claimPanels::showPatient(lblPatInfo, claim, claim.IdNum);
    }
    showAmounts();
    fillFormats();
    showSavedLetter();
}

// Also records the letter in m_letter, which cmdNew_Click hands to the save. A claim without a
// letter empties the editor.
void frmReason::showSavedLetter()
{
    txtLetter->setDocumentText(
        followUpQueries::recordLetter(m_letter, app::cn(), m_idNum.trimmed()).value_or(QString()));
}

std::optional<QString> frmReason::readFormat(const QString &code)
{
    return followUpQueries::recordLetterFormat(m_format, app::cn(), code);
}

// Clears everything first, so a claim that does not load leaves no figures of an earlier one.
void frmReason::showAmounts()
{
    for (QLabel *l : lblDetails)
        l->clear();
    for (QRadioButton *o : {m_details.under, m_details.full, m_details.over})
        o->setChecked(false);
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.Load(m_idNum))
        return;
    // Both totals become Money before they are compared, so the status, the labels and the balance
    // all rest on the same two values.
    const Money hospital = Money::fromDouble(claim.Charges().Actual().HospitalTotal());
    const Money paid = Money::fromDouble(claim.Payments().Total());
    lblDetails[1]->setText(paymentRules::amountLabel(paid));
    lblDetails[0]->setText(paymentRules::amountLabel(hospital));
    const PaymentStatus status = paymentRules::paymentStatus(hospital, paid);
    claimPanels::showStatus(m_details, status);
    // The letter shows an overpayment as a positive figure.
    lblDetails[2]->setText(status == PaymentStatus::FullyPaid  ? QStringLiteral(" 0.00 ")
                           : status == PaymentStatus::OverPaid ? paymentRules::amountLabel(paid - hospital)
                                                               : paymentRules::amountLabel(hospital - paid));
    // Printing and saving the letter depends on the charges and the status; saving a format is not
    // restricted by them.
    cmdNew->setEnabled(paymentRules::newPaymentAllowed(hospital, status));
}

void frmReason::fillFormats()
{
    // Adding the first item to an empty combo makes it current and changes the edit text. Without
    // the blocker cboFormat_Change would run and put that format's template in the editor.
    const QSignalBlocker b(cboFormat);
    cboFormat->clear();
    for (const auto &f : paymentQueries::letterFormats(app::cn()))
        cboFormat->addItem(f.code + QStringLiteral(" - ") + f.description);
    cboFormat->setCurrentIndex(-1);
    cboFormat->setEditText(QString());
    // The answer is dropped on purpose; the call is made for what it records in m_format, which
    // should not go on describing a format chosen before.
    readFormat(formatCode(cboFormat)); // no format is chosen: the editor keeps the saved letter
}

// A code without a format leaves the editor's text alone, so half-typed or unknown input does not
// wipe the letter.
void frmReason::cboFormat_Change()
{
    if (const auto document = readFormat(formatCode(cboFormat)))
        txtLetter->setDocumentText(*document);
}

// The template is written over only while it is the one the editor was given; one changed on another
// workstation meanwhile is told and shown, and nothing is saved.
void frmReason::cmdNewFormat_Click()
{
    const QString code = formatCode(cboFormat);
    // Three outcomes: no value when the template has changed since it was read, 0 when no format
    // has the code, and more than 0 when it was written.
    std::optional<int> changed;
    try {
        changed = followUpQueries::saveLetterFormat(app::cn(), m_format, code, txtLetter->DocumentText());
    } catch (const std::exception &e) {
        ui::msgBox(QStringLiteral("error : ") + db::deskText(e), ui::Critical, QStringLiteral("Message"));
        // The editor keeps its text, so the user can try again.
        return;
    }
    if (!changed) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The letter format %1").arg(code)), ui::Exclamation | ui::OKOnly);
        // Reading again also renews the record in m_format, so the next save is compared with the
        // template now shown.
        if (const auto document = readFormat(code))
            txtLetter->setDocumentText(*document);
        return;
    }
    // Only a format that exists takes the template; no format is added here.
    if (*changed > 0)
        ui::msgBox(QStringLiteral("Data successfuly saved."), ui::Information, QStringLiteral("Message"));
    else
        ui::msgBox(QStringLiteral("No format with code %1 was found; nothing was saved.").arg(code), ui::Information,
                   QStringLiteral("Message"));
}

// The claim's letter is written over only while it is the one the editor was given; a letter saved on
// another workstation meanwhile is told and shown, and nothing is saved or printed.
void frmReason::cmdNew_Click()
{
    if (!followUpQueries::saveLetter(app::cn(), m_letter, m_idNum.trimmed(), txtLetter->DocumentText(),
                                     app::session().EmployeeCode())) {
        ui::msgBox(db::staleSaveText(QStringLiteral("The claim's underpayment letter")), ui::Exclamation | ui::OKOnly);
        // Replaces the user's text with the letter now stored and records it; a repeated save is
        // then compared with that one.
        showSavedLetter();
        return;
    }
    // The report is given only the claim's number and no letter text, so the letter has to be
    // stored before it opens.
    screenRequests::open(
        {screens::frmView, {{QStringLiteral("WhatReport"), 23}, {QStringLiteral("IdNum"), m_idNum}}, true});
}
