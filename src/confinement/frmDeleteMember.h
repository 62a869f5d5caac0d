#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// Deletes a member (DeleteType true) or an employer (false) found by a few typed letters.
class frmDeleteMember final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDeleteMember(QWidget *parent = nullptr);

    bool DeleteType() const { return m_deleteType; }
    void setDeleteType(bool members) { m_deleteType = members; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtSearch_Change();
    void cmdDelete_Click();

    QGroupBox *fraSearch = nullptr;
    QGroupBox *fraList = nullptr;
    QLineEdit *txtSearch = nullptr;
    ui::FlexGrid *flexMSHList = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClose = nullptr;

    bool m_deleteType = true;
    // The member or employer chosen, as its row showed it at Delete: the delete removes it only while
    // it still shows that.
    db::LoadedRows m_chosen;
};
