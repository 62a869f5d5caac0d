#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"

#include <QPixmap>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "CANCELLATION OF PHILHEALTH": confinements with their Form 1; a double click cancels one
// with a reason, or takes a cancellation back, each only while the record holds the cancellation the
// list shows.
class frmCancellation final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmCancellation(QWidget *parent = nullptr);

    void LoadGridInfo(const QString &search);

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormatGrid();
    void SetGrid();
    void setPicture(int row);
    void ChkHideShow_Click();
    void grdCancel_DblClick();
    void cmdOK_Click();
    void abandonPending();
    void uncancel(int row);
    void refused(int row);
    void txtSearch_Change();

    QComboBox *cmbSearch = nullptr;
    QLineEdit *txtSearch = nullptr;
    QCheckBox *ChkHideShow = nullptr;
    ui::FlexGrid *grdCancel = nullptr;
    QGroupBox *pc1 = nullptr;
    QLineEdit *txtRemarks = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdClose = nullptr;

    // The row whose cancellation waits for its reason, with what it showed before.
    int m_pendingRow = -1;
    QString m_pendingFlag;
    QString m_pendingRemarks;
    // The record the clerk acts on, as its row showed it at the double click.
    db::LoadedRows m_acted;
    // The two status pictures, drawn once: a list of tens of thousands of rows shares them.
    QPixmap m_accepted;
    QPixmap m_cancelled;
};
