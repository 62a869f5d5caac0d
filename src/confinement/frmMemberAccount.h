#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Member Account": a member's availment from a start date, the days used and the 45-day warning.
class frmMemberAccount final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMemberAccount(QWidget *parent = nullptr);

    void SearchMemberAccount(const QString &memberNumber);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initGridMember();
    void initGridSearch();
    void cmdSearch_Click();
    void grdSearch_DblClick();

    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QPushButton *cmdSearch = nullptr;
    QDateEdit *dtpStart = nullptr;
    ui::FlexGrid *grdSearch = nullptr;
    ui::FlexGrid *grdMemberAccountList = nullptr;
    QLabel *lblTotal = nullptr;
};
