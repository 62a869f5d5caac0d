#pragma once

#include "platform/ui/form.h"

class QPushButton;
namespace ui {
class FlexGrid;
}

// "List of Confinement in Other Hospital": the member's other-hospital rows, read only.
class frmListOtherHospital final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmListOtherHospital(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

protected:
    void Form_Load() override;

private:
    void Grid_Init();

    ui::FlexGrid *grdOtherHospital = nullptr;
    QPushButton *cmdExit = nullptr;
    QString m_idNum;
};
