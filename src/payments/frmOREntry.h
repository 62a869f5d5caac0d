#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

// Asks for one official receipt number and shows the payment summary of that receipt.
class frmOREntry final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmOREntry(QWidget *parent = nullptr);

    void setReportType(int kind) { m_reportType = kind; }

private:
    void Form_Load() override;
    void cmdOK_Click();

    QLineEdit *txtORNumber = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    int m_reportType = 0;
};
