#pragma once

#include "platform/ui/form.h"

#include <array>

class QDateEdit;
class QLabel;
class QPushButton;
class QFrame;
namespace ui {
class FlexGrid;
}

// Picks one of the cashier's official receipts of the insurer for a period and hands its
// number and amount back to the payment entry. Reads only.
class frmSearchOR final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmSearchOR(QWidget *parent = nullptr);

    bool OK() const { return m_ok; }
    QString ORNumber() const { return m_orNumber; }
    double ORAmount() const { return m_orAmount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void dpStart_Change();
    void dpEnd_Change();
    void SearchReceipts();
    void FormatReceiptGrid();
    void chooseRow();
    void lblCancel_Click();
    void moveMarker(QLabel *label);

    QPushButton *cmdExit = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QLabel *lblSelect = nullptr;
    QLabel *lblSearch = nullptr;
    QLabel *lblCancel = nullptr;
    QFrame *shapeSwitch = nullptr;
    ui::FlexGrid *grdOR = nullptr;
    std::array<QPushButton *, 3> cmdGrid{};

    bool m_ok = false;
    QString m_orNumber;
    double m_orAmount = 0;
};
