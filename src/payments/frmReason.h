#pragma once

#include "payments/claimPanels.h"
#include "payments/paymentRules.h"
#include "platform/ui/form.h"

#include <array>

class KorvelTextEditor;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The letter that explains the insurer's underpayment of one claim, written from a stored
// format, saved as the claim's letter and printed.
class frmReason final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmReason(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

private:
    void Form_Load() override;
    void showAmounts();
    void fillFormats();
    void cboFormat_Change();
    void cmdNewFormat_Click();
    void cmdNew_Click();

    std::array<QLabel *, 6> lblPatInfo{};
    std::array<QLabel *, 3> lblDetails{};
    claimPanels::DetailsFrame m_details{}; // its balance caption reads "Balance" or "Refund"
    QComboBox *cboFormat = nullptr;
    QPushButton *cmdNewFormat = nullptr;
    KorvelTextEditor *txtLetter = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdClose = nullptr;

    QString m_idNum;
};
