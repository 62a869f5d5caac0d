#pragma once

#include "platform/ui/form.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The patient list picker's window: discharged patients narrowed by the typed text, the
// discharge period and the payment state; hands back the first column of the chosen row.
class frmListPatients final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmListPatients(QWidget *parent = nullptr);

    QString Search() const { return m_search; }
    void setSearch(const QString &search) { m_search = search; }
    QString ListOptions() const { return m_listOptions; }
    void setListOptions(const QString &options) { m_listOptions = options; }
    QString TypeName() const { return m_typeName; }
    void setTypeName(const QString &typeName) { m_typeName = typeName; }
    QString MemberNumber() const { return m_memberNumber; }
    void setMemberNumber(const QString &number) { m_memberNumber = number; }

    void LoadList();

protected:
    void Form_Load() override;

private:
    void chkRange_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void layoutGrid();

    QLineEdit *txtSearch = nullptr;
    QCheckBox *chkRange = nullptr;
    QGroupBox *fraRange = nullptr;
    QDateEdit *dtStart = nullptr;
    QDateEdit *dtEnd = nullptr;
    QCheckBox *chkWithOutPayment = nullptr;
    ui::FlexGrid *flexMSHList = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;

    QString m_search, m_listOptions, m_typeName, m_memberNumber;
    bool m_opening = false;
};
