/*
 * Declares a form with two pages, an employee list and a tabbed rights editor, that share one
 * chosen employee. The grids hold the edited state, while m_loaded holds the stored state that a
 * save is checked against; both must come from the same LoadMenus run.
 */
#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <QPixmap>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// The user rights editor: pick an employee of department "00" or "8", grant or withdraw the
// employee's menu rights tab by tab, save them all at once.
class frmUserSetting final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmUserSetting(QWidget *parent = nullptr);

    // The rights tabs, in tab order.
    static constexpr int RightsTabs = 6;
    // The index runs from 0 to RightsTabs - 1 and is not checked.
    ui::FlexGrid *rightsGrid(int tab) const { return m_grids[size_t(tab)]; }
    // Empty until an employee is chosen; going back to the list does not clear it.
    QString chosenEmployee() const { return m_employeeId; }

    static QPixmap imgCheck();
    static QPixmap imgUncheck();

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadEmployees();
    void Grid_Init();
    void grdMenu_Init();
    void grdFile_Init();
    void grdReports_Init();
    void grdOptions_Init();
    void grdLogbooks_Init();
    void grdSpecialButtons_Init();
    void layoutRightsGrid(int tab);
    void LoadMenus();
    void LoadGridImage();

    void txtSearch_Change();
    void txtSearch_KeyDown(int keyCode);
    void grdUsers_DblClick();
    void grdRights_Click(int tab);
    void chkSelect_Click();
    void tabMenu_Click();
    void sstUserSetting_Click(int index);
    void cmdSave_Click();
    void cmdClose_Click();

    QTabWidget *sstUserSetting = nullptr;
    QLineEdit *txtSearch = nullptr;
    ui::FlexGrid *grdUsers = nullptr;
    QLabel *lblName = nullptr;
    QTabWidget *tabMenu = nullptr;
    // These six point to the same grids as m_grids and own nothing extra.
    ui::FlexGrid *grdMenu = nullptr;
    ui::FlexGrid *gridFile = nullptr;
    ui::FlexGrid *grdReports = nullptr;
    ui::FlexGrid *grdOptions = nullptr;
    ui::FlexGrid *grdLogbooks = nullptr;
    ui::FlexGrid *grdSpecialButtons = nullptr;
    QCheckBox *chkSelect = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    std::array<ui::FlexGrid *, RightsTabs> m_grids{};
    // The Select All state last chosen on each tab, not worked out from its rows.
    std::array<bool, RightsTabs> m_selectAll{};
    QString m_employeeId;
    db::LoadedRows m_loaded; // the employee's rights as stored at the load
};
