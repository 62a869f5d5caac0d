#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The untransmitted claims whose filing period is about to run out, by membership type, with
// data entry, Parts III and IV, the list's print and the transmittal screen at hand.
class frmNearlyElapsedClaims final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmNearlyElapsedClaims(QWidget *parent = nullptr);

    void LoadGrid();

private:
    void Form_Load() override;
    QString selectedIdNum() const;
    void cmdDataEntry_Click();
    void cmdPart34_Click();
    void cmdPrint_Click();
    void cmdTransmittal_Click();

    QComboBox *cmbType = nullptr;
    ui::FlexGrid *grdElapsed = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdTransmittal = nullptr;
    QPushButton *cmdPart34 = nullptr;
    QPushButton *cmdDataEntry = nullptr;
    QPushButton *cmdExit = nullptr;
};
