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
    // The file the screen deletes from, as its rows are recorded.
    const db::RowShape &fileRow() const;

    QGroupBox *fraSearch = nullptr;
    QGroupBox *fraList = nullptr;
    QLineEdit *txtSearch = nullptr;
    ui::FlexGrid *flexMSHList = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdClose = nullptr;

    bool m_deleteType = true;
    // The listed members' or employers' rows as they stood when the list was filled: a delete
    // removes the chosen one only while it holds that.
    db::LoadedRows m_listed;
};
