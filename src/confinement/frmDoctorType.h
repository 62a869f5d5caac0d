#pragma once

#include "confinement/confinementQueries.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <array>
#include <vector>

class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Update Doctor Type": the doctors of one confinement, each given an order 1 to 12 that
// decides the role slot on the claim. OrderSaved tells the opener whether this opening stored an
// order: a window closed without UPDATE, or UPDATE with no order changed, stores none.
class frmDoctorType final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDoctorType(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    bool OrderSaved() const { return m_orderSaved; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadInfo();
    void Load_Grid();
    void Grid_Init();
    void grdOrder_EnterCell();
    void txtEntry_KeyDown(int key);
    void moveTo(int row, int col);
    void cmdUpdate_Click();
    confinementQueries::OrderLine line(int row) const; // the doctor, row key and order the line shows

    QLineEdit *txtPatientName = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtAdmDate = nullptr;
    QLineEdit *txtDcrDate = nullptr;
    ui::FlexGrid *grdOrder = nullptr;
    QLineEdit *txtEntry = nullptr;
    QPushButton *cmdUpdate = nullptr;

    QString m_idNum;
    bool m_orderSaved = false;
    std::array<bool, 11> m_readOnly{}; // columns 0 to 10
    // the role and order of each line's row as loaded; a doctor listed without a row (an actual
    // fee only) is recorded by claim and code as absent
    db::LoadedRows m_rows;
};
