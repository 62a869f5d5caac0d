#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/values/money.h"

#include <QDate>

#include <array>
#include <optional>
#include <utility>

namespace db {
class Connection;
}

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// Posts one insurer payment of a claim under one official receipt, with its split by benefit
// category and the tax withheld, or changes one payment already posted.
class frmPayment final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPayment(QWidget *parent = nullptr);

    int EntryMode() const { return m_entryMode; }
    void setEntryMode(int mode) { m_entryMode = mode; }
    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    double Payment() const { return m_payment; }
    void setPayment(double payment) { m_payment = payment; }
    QString ORNumber() const { return m_orNumber; }
    void setORNumber(const QString &orNumber) { m_orNumber = orNumber; }
    QDate DatePaid() const { return m_datePaid; }
    void setDatePaid(const QDate &date) { m_datePaid = date; }
    QString PaymentOrder() const { return m_paymentOrder; }
    void setPaymentOrder(const QString &order) { m_paymentOrder = order; }

    // The receipt's free amount before this payment.
    values::Money availableReceiptAmount() const { return m_available; }

signals:
    // A payment was stored: the claim's payment list reloads while this screen may stay open.
    void saved();

public:
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    bool newMode() const { return m_entryMode == 1; }
    void clearBoxes();
    void setBox(QLineEdit *box, const QString &text); // as the program fills it: the recalculation runs
    values::Money value(const QLineEdit *box) const;
    values::Money categoriesTotal() const;
    void lockAmounts();
    bool receiptAccepted() const;

    void txtPayment_Enter();
    void txtPayment_Edited();
    void cmdSearch_Click();
    void cmdSave_Click();
    void cmdAutoAllocate_Click();
    void cmdDoctorsPayment_Click();
    void txtORAmt_Enter();
    void amountChanged(bool taxBox);

    bool ORExists(const QString &idNum, const QString &orNumber) const;
    bool HasPayment(const QString &idNum, const QString &orNumber) const;
    void LoadPaymentDetails(const QString &idNum, const QString &orNumber);
    void LoadPackageAmount(const QString &packageId);
    void SumORAmount();
    void ComputeTax();
    void LoadORAmount(const values::Money &receipt);
    values::Money receiptLeftBefore(db::Connection &cn, const QString &orNumber, const values::Money &receipt,
                                    bool locked) const;
    void GetPaymentAllocation(const QString &idNum);
    values::Money GetDoctorsPayment() const;
    std::optional<values::Money> receiptAmount(const QString &orNumber) const;

    QLineEdit *txtPayment = nullptr;
    QPushButton *cmdSearch = nullptr;
    QDateEdit *dtPayment = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLineEdit *txtRoomBoard = nullptr;
    QLineEdit *txtDrugs = nullptr;
    QLineEdit *txtOthers = nullptr;
    QLineEdit *txtORAmt = nullptr;
    QLineEdit *txtTax = nullptr;
    QLabel *lblTax = nullptr;
    QPushButton *cmdAutoAllocate = nullptr;
    QLineEdit *txtORAmount = nullptr;
    QLineEdit *txtAPVNum = nullptr;
    std::array<QLabel *, 2> lblPayment{};
    std::array<QLabel *, 6> lblPatInfo{};
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdDoctorsPayment = nullptr;

    int m_entryMode = 1;
    QString m_idNum;
    double m_payment = 0;
    QString m_orNumber;
    QDate m_datePaid;
    QString m_paymentOrder;
    values::Money m_available;
    std::pair<QString, values::Money> m_searchedReceipt; // the receipt search's number and amount
    // The receipt number the last receipt check found, the search chose or the clerk confirmed as
    // the claim's own: a new payment is saved under no other.
    QString m_acceptedReceipt;
    bool m_sameReceiptConfirmed = false;
    bool m_filling = false;
    db::LoadedRows m_loaded; // the payment being edited, as the screen opened on it
};
