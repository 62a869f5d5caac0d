#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "View Compensable Medicine": the medicines the insurer compensates, with a search that jumps to the
// first medicine whose code (digits typed) or description begins with the typed upper-case text.
class frmVwCompenseMed final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmVwCompenseMed(QWidget *parent = nullptr);

    void cmdSearch_Click();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Grid_Initialization();

    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdExit = nullptr;
    ui::FlexGrid *grdCompenseMed = nullptr;
};
