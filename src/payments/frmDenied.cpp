/*
 * Shows and stores the course of one claim's denial, and prints the returned-to-hospital or denial
 * letter for it. Loading fills the boxes and records the same details in m_loaded; Save and Print
 * both pass through mayWrite and then write, which refuses when the stored details have changed
 * since. Print skips the write if the boxes still match m_loaded, then closes the form, flags the
 * letter as printed and opens it. The claim number and patient name must be set before the form
 * loads.
 */
#include "payments/frmDenied.h"

#include "payments/followUpQueries.h"
#include "payments/paymentRules.h"

#include "app/clsSessionUser.h"
#include "app/frmTransaction_UserValidation.h"
#include "app/remarks.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/screenRequests.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Each 9 takes one digit and the slashes are fixed, so a box with nothing typed reads "//" and not
// an empty text. That is why blank dates are recognised through paymentRules::dateBoxEmpty.
const QString DeniedDateMask = QStringLiteral("99/99/9999");

} // namespace

frmDenied::frmDenied(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("Denied Claims"));
    for (int i = 0; i < 2; ++i) {
        lblPatInfo[i] = ui::make<QLabel>(this, QStringLiteral("lblPatInfo(%1)").arg(i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        lblPatInfo[i]->setMinimumWidth(300);
    }
    dtDenied = ui::make<QLineEdit>(this, QStringLiteral("dtDenied"));
    txtReasonForDenial = ui::make<QLineEdit>(this, QStringLiteral("txtReasonForDenial"));
    dtAppeal = ui::make<QLineEdit>(this, QStringLiteral("dtAppeal"));
    dtApproved = ui::make<QLineEdit>(this, QStringLiteral("dtApproved"));
    dtDeniedMan = ui::make<QLineEdit>(this, QStringLiteral("dtDeniedMan"));
    txtReasonDenied = ui::make<QLineEdit>(this, QStringLiteral("txtReasonDenied"));
    for (QLineEdit *d : {dtDenied, dtAppeal, dtApproved, dtDeniedMan}) {
        d->setInputMask(DeniedDateMask);
        d->setMaximumWidth(110);
    }
    // The limit holds for both reasons, whether typed or filled in by LoadInfo.
    for (QLineEdit *r : {txtReasonForDenial, txtReasonDenied})
        r->setMaxLength(100);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Name"), lblPatInfo[0]);
    fields->addRow(QStringLiteral("Adm. #"), lblPatInfo[1]);
    fields->addRow(QStringLiteral("Date of Denial from Regional Office"), dtDenied);
    fields->addRow(QStringLiteral("Reason of Denial"), txtReasonForDenial);
    fields->addRow(QStringLiteral("Date of Appeal to Manila"), dtAppeal);
    fields->addRow(QStringLiteral("Date of Approval"), dtApproved);
    fields->addRow(QStringLiteral("Date Denied"), dtDeniedMan);
    fields->addRow(QStringLiteral("Reason of Denial"), txtReasonDenied);

    auto *fraLetter = ui::make<QGroupBox>(this, QStringLiteral("fraLetter"), QStringLiteral("Type of Letter"));
    auto *letterRow = new QHBoxLayout(fraLetter);
    letterRow->addWidget(new QLabel(QStringLiteral("Type of Letter:"), fraLetter));
    optLetter[0] = ui::make<QRadioButton>(fraLetter, QStringLiteral("optLetter(0)"), QStringLiteral("RTH"));
    optLetter[1] = ui::make<QRadioButton>(fraLetter, QStringLiteral("optLetter(1)"), QStringLiteral("Denied"));
    Command1 = ui::make<QPushButton>(fraLetter, QStringLiteral("Command1"), QStringLiteral("&Print"));
    Command1->setToolTip(QStringLiteral("Save Entries"));
    letterRow->addWidget(optLetter[0]);
    letterRow->addWidget(optLetter[1]);
    letterRow->addStretch();
    letterRow->addWidget(Command1);

    cmdSave = ui::make<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Close"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto *root = new QVBoxLayout(this);
    root->addLayout(fields);
    root->addWidget(fraLetter);
    root->addLayout(buttons);

    // Enter in a date box moves on, then holds the focus at an invalid date.
    for (QLineEdit *d : {dtDenied, dtAppeal, dtApproved, dtDeniedMan})
        connect(d, &QLineEdit::returnPressed, this, [this, d] {
            focusNextChild();
            if (!ValidDate(d->text()))
                d->setFocus();
        });
    connect(cmdSave, &QPushButton::clicked, this, ui::slot(this, &frmDenied::cmdSave_Click));
    connect(Command1, &QPushButton::clicked, this, ui::slot(this, &frmDenied::Command1_Click));
    // Close goes straight to reject, so entries not yet saved are dropped without a question.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmDenied::Form_Load()
{
    lblPatInfo[0]->setText(m_patientName);
    // This must come before LoadInfo: loading, comparing and saving all take the claim number from
    // this label, while the letter takes it from m_idNum.
    lblPatInfo[1]->setText(m_idNum);
    optLetter[0]->setChecked(true);
    ClearAll();
    LoadInfo();
}

// Leaves all six boxes blank. It has to run before LoadInfo, which touches nothing when the claim
// has no denial to show.
void frmDenied::ClearAll()
{
    for (QLineEdit *d : {dtDenied, dtAppeal, dtApproved, dtDeniedMan}) {
        d->setInputMask(DeniedDateMask);
        d->clear();
    }
    txtReasonForDenial->clear();
    txtReasonDenied->clear();
}

// Fills the boxes and, through recordDenial, the snapshot in m_loaded, so that what the clerk sees
// and what a save is checked against come from the same read.
void frmDenied::LoadInfo()
{
    const std::optional<followUpQueries::Denial> d =
        followUpQueries::recordDenial(m_loaded, app::cn(), lblPatInfo[1]->text().trimmed());
    if (!d)
        return;
    auto date = [](QLineEdit *box, const QDate &day) {
        // Month and day are written with two digits to fit the mask: 5 March 2024 becomes
        // "03/05/2024". An absent date leaves the box blank.
        box->setText(day.isValid() ? day.toString(QStringLiteral("MM/dd/yyyy")) : QString());
    };
    date(dtDenied, d->denied);
    date(dtAppeal, d->appealed);
    date(dtApproved, d->approved);
    date(dtDeniedMan, d->deniedMain);
    txtReasonForDenial->setText(d->reason);
    txtReasonDenied->setText(d->reasonMain);
}

// The six values must keep this order, which write uses too, because showsDenial gets them by
// position and not by name. A blank date box becomes a null value instead of an invalid date.
QVariantList frmDenied::shownDetails() const
{
    auto date = [](const QLineEdit *box) {
        return paymentRules::dateBoxEmpty(box->text())
                   ? QVariant()
                   : QVariant(QDate::fromString(box->text().trimmed(), QStringLiteral("MM/dd/yyyy")));
    };
    return {date(dtDenied),   txtReasonForDenial->text(), date(dtAppeal),
            date(dtApproved), date(dtDeniedMan),          txtReasonDenied->text()};
}

bool frmDenied::unchanged() const
{
    return followUpQueries::showsDenial(m_loaded, lblPatInfo[1]->text().trimmed(), shownDetails());
}

// The message is shown here, so callers have only the focus to place.
bool frmDenied::ValidDate(const QString &text)
{
    if (paymentRules::denialDateValid(text))
        return true;
    ui::msgBox(QStringLiteral("Invalid date!"), ui::Exclamation | ui::OKOnly);
    return false;
}

// RTH is the answer whenever the second button is not checked.
QString frmDenied::letterType() const
{
    return optLetter[1]->isChecked() ? QStringLiteral("Denied") : QStringLiteral("RTH");
}

// The clerk is validated first, under a remark that names the chosen letter, even for a plain save
// without printing.
bool frmDenied::mayWrite()
{
    if (!app::validateUser(remarks::printLetter(letterType())))
        return false;
    bool valid = true;
    // The loop does not stop at the first bad date: each one brings its own message, and the focus
    // ends in the last. With dtDenied and dtApproved both invalid, the clerk sees two messages and
    // lands in dtApproved.
    for (QLineEdit *d : {dtDenied, dtAppeal, dtApproved, dtDeniedMan})
        if (!ValidDate(d->text())) {
            d->setFocus();
            valid = false;
        }
    return valid;
}

bool frmDenied::write()
{
    // Dates are handed over as the box text, with a blank box as an empty text instead of "//".
    auto date = [](QLineEdit *box) { return paymentRules::dateBoxEmpty(box->text()) ? QString() : box->text(); };
    if (followUpQueries::saveDenial(app::cn(), m_loaded, lblPatInfo[1]->text().trimmed(),
                                    {date(dtDenied), txtReasonForDenial->text(), date(dtAppeal), date(dtApproved),
                                     date(dtDeniedMan), txtReasonDenied->text()},
                                    app::session().EmployeeCode()))
        return true;
    ui::msgBox(db::staleSaveText(QStringLiteral("The claim's denial")), ui::Exclamation | ui::OKOnly);
    // The refused entries are cleared before the reload, so none of them stays beside the stored
    // details. LoadInfo also renews m_loaded, which lets the clerk enter the changes again and
    // save.
    ClearAll();
    LoadInfo();
    return false;
}

bool frmDenied::save()
{
    // write runs only after mayWrite has agreed, and if either fails the form stays open.
    if (!mayWrite() || !write())
        return false;
    accept();
    return true;
}

void frmDenied::cmdSave_Click()
{
    save();
}

void frmDenied::Command1_Click()
{
    ui::BusyCursor busy;
    // Read once at the start, so the printed flag and the report further down follow the same
    // choice.
    const QString type = letterType();
    if (!mayWrite())
        return;
    // Details the clerk left as they were are not written again: the letter prints what is stored.
    if (!unchanged() && !write())
        return;
    // accept only hides the dialog and sets its result; the rest of this method still runs, and
    // the letter opens with this form already out of the way.
    accept();
    const bool rth = type == QLatin1String("RTH");
    // Each letter has its own flag: RTH sets isLetterPrintedRTH, Denied sets isLetterPrinted, and
    // the other one is left alone. The column name comes from these two literals, while the claim
    // number is bound as a parameter.
    app::cn().Execute(QStringLiteral("UPDATE tbMedPatient SET %1 = 1 WHERE IDNum = ?")
                          .arg(rth ? QStringLiteral("isLetterPrintedRTH") : QStringLiteral("isLetterPrinted")),
                      QVariantList{m_idNum.trimmed()});
    // ReportType tells the viewer which letter to show: 1 for RTH, 2 for Denied.
    screenRequests::open({screens::frmView2,
                          {{QStringLiteral("ReportType"), rth ? 1 : 2},
                           {QStringLiteral("IdNum"), m_idNum.trimmed()},
                           {QStringLiteral("WhatReport"), 29}},
                          true});
}
