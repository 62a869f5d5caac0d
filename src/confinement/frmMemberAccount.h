#pragma once

#include "confinement/accountSearch.h"
#include "platform/ui/form.h"

class QLabel;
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

private:
    void initGridMember();
    void cmdSearch_Click();
    void grdSearch_DblClick();

    ui::FlexGrid *grdMemberAccountList = nullptr;
    accountSearch::Line m_search{};
    QLabel *lblTotal = nullptr;
};
