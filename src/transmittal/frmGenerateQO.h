#pragma once

#include "platform/ui/form.h"

class QDateEdit;
class QProgressBar;
class QPushButton;

// Fills the quality-objective table month by month from the transmittals and prints it.
class frmGenerateQO final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmGenerateQO(QWidget *parent = nullptr);

    // The first days of the months from the start month to the end month, across years; none
    // when the end lies before the start.
    static QList<QDate> months(const QDate &start, const QDate &end);

private:
    void Form_Load() override;
    void cmdGenerate_Click();
    void cmdPrint_Click();

    QDateEdit *dtpStartDate = nullptr;
    QDateEdit *dtpEndDate = nullptr;
    QProgressBar *pb1 = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdclose = nullptr;
};
