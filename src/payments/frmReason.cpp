#include "payments/frmReason.h"

#include "payments/paymentQueries.h"

#include "app/clsSessionUser.h"
#include "platform/components/claiminfo.h"
#include "platform/components/controls.h"
#include "platform/db/connection.h"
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

frmReason::frmReason(QWidget *parent) : ui::Form(parent)
{
    setWindowTitle(QStringLiteral("@@@@ REASON FOR UNDERPAYMENT @@@@"));

    auto *fraPatient = ui::make<QGroupBox>(this, QStringLiteral("fraPatient"), QStringLiteral(" Patient Information"));
    auto *patientGrid = new QGridLayout(fraPatient);
    const char *captions[] = {"Name", "Adm. #", "Confinement", "Member", "Number", "Date of Claim"};
    for (int i = 0; i < int(lblPatInfo.size()); ++i) {
        lblPatInfo[i] = ui::make<QLabel>(fraPatient, QStringLiteral("lblPatInfo(%1)").arg(i));
        lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        lblPatInfo[i]->setMinimumWidth(200);
        patientGrid->addWidget(new QLabel(QString::fromLatin1(captions[i]), fraPatient), i, 0);
        patientGrid->addWidget(lblPatInfo[i], i, 1);
    }
    auto *fraDetails = ui::make<QGroupBox>(this, QStringLiteral("fraDetails"), QStringLiteral("Details"));
    auto *detailGrid = new QGridLayout(fraDetails);
    Label1_6 = ui::make<QLabel>(fraDetails, QStringLiteral("Label1(6)"), QStringLiteral("Balance"));
    QLabel *detailCaptions[] = {new QLabel(QStringLiteral("Total Hospital Claim"), fraDetails),
                                new QLabel(QStringLiteral("Total Payments"), fraDetails), Label1_6};
    for (int i = 0; i < int(lblDetails.size()); ++i) {
        lblDetails[i] = ui::make<QLabel>(fraDetails, QStringLiteral("lblDetails(%1)").arg(i));
        lblDetails[i]->setFrameShape(QFrame::StyledPanel);
        lblDetails[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblDetails[i]->setMinimumWidth(120);
        detailGrid->addWidget(detailCaptions[i], i, 0);
        detailGrid->addWidget(lblDetails[i], i, 1);
    }
    auto *fraStatus = ui::make<QGroupBox>(fraDetails, QStringLiteral("fraStatus"), QStringLiteral(" Status "));
    auto *statusBox = new QVBoxLayout(fraStatus);
    optUnder = ui::make<QRadioButton>(fraStatus, QStringLiteral("optUnder"), QStringLiteral("Under Paid"));
    optFull = ui::make<QRadioButton>(fraStatus, QStringLiteral("optFull"), QStringLiteral("Fully Paid"));
    optOver = ui::make<QRadioButton>(fraStatus, QStringLiteral("optOver"), QStringLiteral("Over Paid"));
    for (QRadioButton *o : {optUnder, optFull, optOver}) {
        o->setAutoExclusive(false);
        statusBox->addWidget(o);
    }
    fraStatus->setEnabled(false);
    detailGrid->addWidget(fraStatus, 3, 0, 1, 2);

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
        lblPatInfo[0]->setText(QLatin1Char(' ') + claim.PatientName());
        lblPatInfo[1]->setText(QLatin1Char(' ') + claim.IdNum);
        lblPatInfo[2]->setText(QLatin1Char(' ') + values::formatDate(claim.AdmissionDate, QStringLiteral("mm/dd/yyyy")) +
                               QLatin1Char('-') +
                               values::formatDate(claim.dischargeDateTime(), QStringLiteral("mm/dd/yyyy")));
        lblPatInfo[3]->setText(QLatin1Char(' ') + claim.Member().MemberName());
        lblPatInfo[4]->setText(QLatin1Char(' ') + claim.Member().MemberNumber);
        lblPatInfo[5]->setText(QLatin1Char(' ') + QLocale().toString(claim.ClaimDate, QLocale::ShortFormat));
    }
    showAmounts();
    fillFormats();
    txtLetter->setDocumentText(paymentQueries::savedLetter(app::cn(), m_idNum).value_or(QString()));
}

void frmReason::showAmounts()
{
    for (QLabel *l : lblDetails)
        l->clear();
    for (QRadioButton *o : {optUnder, optFull, optOver})
        o->setChecked(false);
    ClaimInfo &claim = ClaimInfo::instance();
    if (!claim.Load(m_idNum))
        return;
    const Money hospital = Money::fromDouble(claim.Charges().Actual().HospitalTotal());
    const Money paid = Money::fromDouble(claim.Payments().Total());
    lblDetails[1]->setText(paymentRules::amountLabel(paid));
    lblDetails[0]->setText(paymentRules::amountLabel(hospital));
    const PaymentStatus status = paymentRules::paymentStatus(hospital, paid);
    optUnder->setChecked(status == PaymentStatus::UnderPaid);
    optFull->setChecked(status == PaymentStatus::FullyPaid);
    optOver->setChecked(status == PaymentStatus::OverPaid);
    Label1_6->setText(status == PaymentStatus::OverPaid ? QStringLiteral("Refund") : QStringLiteral("Balance"));
    // The letter shows an overpayment as a positive figure.
    lblDetails[2]->setText(status == PaymentStatus::FullyPaid   ? QStringLiteral(" 0.00 ")
                           : status == PaymentStatus::OverPaid ? paymentRules::amountLabel(paid - hospital)
                                                               : paymentRules::amountLabel(hospital - paid));
    cmdNew->setEnabled(paymentRules::newPaymentAllowed(hospital, status));
}

void frmReason::fillFormats()
{
    const QSignalBlocker b(cboFormat);
    cboFormat->clear();
    for (const auto &f : paymentQueries::letterFormats(app::cn()))
        cboFormat->addItem(f.code + QStringLiteral(" - ") + f.description);
    cboFormat->setCurrentIndex(-1);
    cboFormat->setEditText(QString());
}

void frmReason::cboFormat_Change()
{
    const QString code = cboFormat->currentText().left(1).trimmed();
    if (const auto document = paymentQueries::letterFormat(app::cn(), code))
        txtLetter->setDocumentText(*document);
}

void frmReason::cmdNewFormat_Click()
{
    const QString code = cboFormat->currentText().left(1).trimmed();
    int changed = 0;
    try {
        changed = paymentQueries::replaceLetterFormat(app::cn(), code, txtLetter->DocumentText());
    } catch (const std::exception &e) {
        ui::msgBox(QStringLiteral("error : ") + QString::fromUtf8(e.what()), ui::Critical, QStringLiteral("Message"));
        return;
    }
    // Only a format that exists takes the template; no format is added here.
    if (changed > 0)
        ui::msgBox(QStringLiteral("Data successfuly saved."), ui::Information, QStringLiteral("Message"));
    else
        ui::msgBox(QStringLiteral("No format with code %1 was found; nothing was saved.").arg(code), ui::Information,
                   QStringLiteral("Message"));
}

void frmReason::cmdNew_Click()
{
    app::cn().Call(QStringLiteral("Medic_SaveLetterUnderPayment"),
                   {m_idNum.trimmed(), txtLetter->DocumentText(), app::session().EmployeeCode()});
    screenRequests::open({QStringLiteral("frmView"),
                          {{QStringLiteral("WhatReport"), 23}, {QStringLiteral("IdNum"), m_idNum}},
                          true});
}
