#pragma once

#include "platform/components/receipts.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/values/money.h"

#include <array>

class FlatButton;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// Posts one official receipt of the insurer over many claims, one claim after another, each
// payment with its split by benefit category; lists the receipt's payments with their total
// and what the receipt still has.
class frmPaymentBatchEntry final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPaymentBatchEntry(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; } // the claim in hand
    QString PaymentOrder() const { return m_paymentOrder; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void cmdOK_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdPrint_Click();
    void cmdDoc_Click();
    void cmdSearch_Click();
    void chkRefunded_Click();
    void flexMSHList_DblClick();
    void txtPayment_Edited();

    bool ValidateOR(const QString &orNumber);
    bool LoadORListPayments(const QString &orNumber);
    void ComputeTotal();
    void LoadORAmount();
    receipts::Rewritten pickedPayment() const;
    bool LoadClaim(const QString &idNum);
    void Load_PatientPersonal(const QString &idNum);
    QString GetPaymentOrder(values::Money amount) const;
    void LoadPaymentDetails(const QString &idNum, const QString &orNumber);
    void ComputeTotalEntry();
    void searchClaim();
    void clearClaimLabels();
    void emptyList();
    void letClaimGo(const QString &orNumber);
    void showReceiptAgain(const QString &orNumber);
    // The sum of the listed amounts, counted once each time the list changes.
    values::Money listedTotal() const { return m_listedTotal; }
    void countListed();

    QLineEdit *txtPayment = nullptr;
    QDateEdit *dtPayment = nullptr;
    QPushButton *cmdOK = nullptr;
    ui::FlexGrid *flexMSHList = nullptr;
    QLineEdit *txtTotalAmount = nullptr;
    QPushButton *cmdDoc = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdCancel = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    FlatButton *cmdSearch = nullptr;
    QCheckBox *chkRefunded = nullptr;
    std::array<QLabel *, 6> lblPatInfo{};
    std::array<QLabel *, 2> lblPayment{};
    QLineEdit *txtRoomBoard = nullptr;
    QLineEdit *txtDrugs = nullptr;
    QLineEdit *txtOthers = nullptr;
    QLineEdit *txtORAmt = nullptr;
    QLineEdit *txtTax = nullptr;
    QLabel *Label1_19 = nullptr;
    QLineEdit *txtAPVNum = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLineEdit *txtORAmount = nullptr;
    QPushButton *cmdSave = nullptr;

    QString m_idNum;
    QString m_paymentOrder = QStringLiteral("0");
    bool m_firstActivation = true;
    values::Money m_listedTotal;
    values::Money m_receiptAmount; // the accepted receipt's amount, as the cashier holds it
    db::LoadedRows m_listed;       // the receipt's payments as the list shows them, which a delete takes
    db::LoadedRows m_picked;       // the listed payment picked for an update, as it was picked
};
