#pragma once

#include "platform/ui/form.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The census of one month: carried over, admitted, discharged with and without the insurer's
// benefit and carried into the next month, counted by MedicRep_MonthlySummaryActivity,
// corrected by the staff and printed with the director's name (report 35).
class frmMonthlySummary final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMonthlySummary(QWidget *parent = nullptr);

    void cmdGenerate_Click();
    void cmdPrint_Click();
    void cmdExit_Click();
    void ClearText();
    // "MARCH 2024": the picker's month and year in capitals, English names.
    QString monthCaption() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void GenerateData();
    void dtDate_Change();
    void computeRemaining();
    void setButtons(bool generate, bool print, bool exit);

    QLabel *lblTitle = nullptr;
    QDateEdit *dtDate = nullptr;
    QLineEdit *txtPrevMo = nullptr;
    QLineEdit *txtAdmitted = nullptr;
    QLineEdit *txtNHIP = nullptr;
    QLineEdit *txtDischaged = nullptr;
    QLineEdit *txtTotalDischaged = nullptr;
    QLineEdit *txtRemaining = nullptr;
    QLineEdit *txtDirector = nullptr;
    QLabel *Label8 = nullptr;
    QProgressBar *progBar1 = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExit = nullptr;
    bool m_loading = false;
};
