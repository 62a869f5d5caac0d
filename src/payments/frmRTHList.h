#pragma once

#include "platform/ui/form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// The claims the insurer returned to the hospital that are not refiled yet; read only.
class frmRTHList final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmRTHList(QWidget *parent = nullptr);

private:
    void Form_Load() override;
    void LoadGrid();

    ui::FlexGrid *grdRTH = nullptr;
    QPushButton *cmdExit = nullptr;
};
