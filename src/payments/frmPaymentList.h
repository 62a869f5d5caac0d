#pragma once

#include "payments/claimPanels.h"
#include "payments/paymentRules.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>
#include <optional>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QTreeWidget;
class QWidget;
class frmPayment;

// The insurer's payments of one claim with its paid status; adds, edits and deletes payments,
// tags the claim denied and records the refund of an overpayment.
class frmPaymentList final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPaymentList(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

    // Refills the rows from the claim record and shows the held totals and the status.
    void LoadList();
    // The order of the claim's first payment with that amount; "0" when none.
    QString GetPaymentOrder(double amount) const;
    // Reads the recorded refund into the refund boxes and the total refunded.
    void TotalRefunded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void Form_Unload() override;
    void readTotals();
    void showStatus(paymentRules::PaymentStatus status);
    void setDeniedEffects(bool denied);
    void setRefundedEffects(bool refunded);
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void chkDenied_Click();
    void chkRefund_Click();
    void Command1_Click();
    void cmdActivate_Click();
    void cmdOk_Click();
    void cmdSaveRefunded_Click();
    void txtRefund_KeyPress();
    void txtDoctorRefunded_KeyPress();
    void Timer1_Timer();
    void Timer2_Timer();
    void afterEntry();
    void showEntry(frmPayment &entry);
    void entrySaved();

    std::array<QLabel *, 7> lblPatInfo{};
    std::array<QLabel *, 3> lblDetails{};
    claimPanels::DetailsFrame m_details{}; // its balance caption reads "Balance" or "Refund"
    QTreeWidget *lvPayment = nullptr;
    QCheckBox *chkDenied = nullptr;
    QGroupBox *fraReason = nullptr;
    QPushButton *Command1 = nullptr;
    QCheckBox *chkRefund = nullptr;
    QGroupBox *fraRefund = nullptr;
    QDateEdit *dpRefund = nullptr;
    QPushButton *cmdActivate = nullptr;
    QPushButton *cmdSaveRefunded = nullptr;
    QWidget *picRefunded = nullptr;
    QLineEdit *txtRefund = nullptr;
    QLineEdit *txtVoucherNum = nullptr;
    QLineEdit *txtDebitMemo = nullptr;
    QLineEdit *txtDoctorRefunded = nullptr;
    QPushButton *cmdOk = nullptr;
    QLabel *lblLate = nullptr;
    QLabel *lblRefunded = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClose = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    QString m_idNum;
    values::Money m_billingSolvantaAmount; // the hospital claim amount
    values::Money m_solvantaPaymentAmount; // the payments total, tax included
    values::Money m_totalRefunded;
    bool m_late = false;
    bool m_refundedNotice = false;
    bool m_refundPanelHold = true;
    std::optional<paymentRules::PaymentStatus> m_status;
    db::LoadedRows m_listed; // the payments as listed, which a delete takes
    db::LoadedRows m_refund; // the claim's refund as read when the list opened
};
