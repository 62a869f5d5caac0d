#pragma once

#include "platform/ui/form.h"
#include "transmittal/transmittalQueries.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace ui {
class FlexGrid;
}

// The claims transmitted and not transmitted in a period ("View"), or the claims transmitted on
// one date with the date the insurer received them, stored for many claims at once ("Tagging").
class frmViewTransmittal final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmViewTransmittal(QWidget *parent = nullptr);

    QString ViewType() const { return m_viewType; }
    void setViewType(const QString &v) { m_viewType = v; }

    void grdPHICReceived_Click(int row);
    bool IsRefiledTagged(const QString &idNum);

private:
    void Form_Load() override;
    void GetMemberType();
    void Grid_Init();
    void prepareReceived();
    void cmdSearch_Click();
    void cmdSearch2_Click();
    void cmdSearch3_Click();
    void chkSelectAll_Click();
    void chkShow_Click();
    void cmdSave_Click();
    bool CompleteRow(int row) const;
    void select(int row, bool on);
    bool rowInView(int row) const;
    void search(ui::FlexGrid *grid, int col, const QString &text);
    void load(ui::FlexGrid *grid, const QDate &from, const QDate &to, const QString &code, const QString &type);
    // The received list of the tab's date and type, and what it showed of each claim.
    void loadReceived();

    QTabWidget *tabTransmittal = nullptr;
    QComboBox *cmbMedType = nullptr;
    QComboBox *cmbMedType2 = nullptr;
    QComboBox *cmbMedType3 = nullptr;
    QDateEdit *dtpDate1 = nullptr;
    QDateEdit *dtpDate5 = nullptr;
    QDateEdit *dtpDate2 = nullptr;
    QDateEdit *dtpDate4 = nullptr;
    QDateEdit *dtpDate3 = nullptr;
    QDateEdit *dtpReceived = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdSearch2 = nullptr;
    QPushButton *cmdSearch3 = nullptr;
    QPushButton *cmdSave = nullptr;
    ui::FlexGrid *grdTransmit = nullptr;
    ui::FlexGrid *grdUntransmit = nullptr;
    ui::FlexGrid *grdPHICReceived = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLineEdit *txtSearch2 = nullptr;
    QLineEdit *txtSearch3 = nullptr;
    QCheckBox *chkSelectAll = nullptr;
    QCheckBox *chkShow = nullptr;

    QString m_viewType;
    transmittalQueries::ListedReceived m_listed; // the received list's claims as listed
};
