/*
 * Callers can drive the list without the search button by setting the purge type and then calling
 * Load_Marked, which also reads the dates and the name from the form.
 */
#pragma once

#include "platform/ui/form.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// Lists the claims of one purge kind for a period, tags them for purging and purges the
// tagged ones permanently.
class frmPurging final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmPurging(QWidget *parent = nullptr);

    int PurgeType() const { return m_purgeType; }
    void setPurgeType(int type) { m_purgeType = type; }
    void Init_Table();
    void Load_Marked();

private:
    void Form_Load() override;
    void cmdSearch_Click();
    void cmdTag_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdReport_Click();
    void formatGrid();

    QComboBox *cmbPurging = nullptr;
    QDateEdit *DTstart = nullptr;
    QDateEdit *DTend = nullptr;
    QLineEdit *txtName = nullptr;
    ui::FlexGrid *gridPurging = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdTag = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdDeleteAll = nullptr;
    QPushButton *cmdReport = nullptr;
    QPushButton *cmdClose = nullptr;

    // Equals the kind of the combo's first entry, so a Load_Marked before the first search agrees
    // with the selection Init_Table makes.
    int m_purgeType = 5;
};
