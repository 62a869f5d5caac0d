#pragma once

#include "platform/ui/form.h"

#include <array>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The petty cash voucher with which the hospital pays out the refund of one confinement:
// found by confinement number or the patient list, stored and printed.
class frmPettyCash final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPettyCash(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    void LoadList();

    // The voucher as the last save set it; the voucher report prints these.
    QString Patient() const { return m_patient; }
    QString PayFor() const { return m_payFor; }
    QString DateNow() const { return m_dateNow; }
    double Amount() const { return m_amount; }
    QString Entry() const { return m_entry; }
    QString ORandDate() const { return m_orAndDate; }
    QString DatePrint() const { return m_datePrint; }

private:
    void Form_Load() override;
    void cmdSearch_Click();
    bool save();
    void cmdSave_Click();
    void cmdSavePrint_Click();

    QLineEdit *txtName = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    std::array<QLabel *, 3> lblPatInfo{};
    QDateEdit *dtDateNow = nullptr;
    QLineEdit *txtOR = nullptr;
    QLineEdit *txtDateofPayment = nullptr;
    QLineEdit *txtRefund = nullptr;
    QLineEdit *txtPaymentFor = nullptr;
    QPlainTextEdit *txtEntry = nullptr;
    QPushButton *cmdSavePrint = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    QString m_idNum;
    QString m_loadedIdNum; // the confinement the boxes show
    QString m_patient, m_payFor, m_dateNow, m_entry, m_orAndDate, m_datePrint;
    double m_amount = 0;
};
