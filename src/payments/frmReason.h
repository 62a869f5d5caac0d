#pragma once

#include "payments/claimPanels.h"
#include "payments/paymentRules.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>
#include <optional>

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
    // Puts the claim's saved letter in the editor, recorded as shown.
    void showSavedLetter();
    // Records the template of the format with that code as read now, and answers it; none when no
    // format has that code.
    std::optional<QString> readFormat(const QString &code);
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
    db::LoadedRows m_letter; // the claim's saved letter as the editor was given it
    db::LoadedRows m_format; // the template of the format the combo names, as it was read
};
