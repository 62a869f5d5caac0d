#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <QDate>

class QDateEdit;
class QPushButton;

// The month dialog: one month for the monthly transmittal, statistical and deduction reports.
class frmReportByMonth final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportByMonth(QWidget *parent = nullptr);

    // The request of a type for a picked date (types 1 and 2 send the date itself, 3 and 4
    // the month's first and last day).
    static reports::requests::ViewerRequest request(int type, const QDate &picked);

    QString FirstDay() const { return m_firstDay; }
    QString LastDay() const { return m_lastDay; }

    QDateEdit *dtpReportMonth = nullptr;
    QPushButton *cmdOptions[2] = {};

protected:
    void Form_Load() override;

private:
    void cmdOptions_Click(int index);
    QString m_firstDay;
    QString m_lastDay;
};

// The day dialog: one day for filed claims, the day's discharges, the daily census and the
// service patients of a payment date.
class frmReportDate final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportDate(QWidget *parent = nullptr);

    static reports::requests::ViewerRequest request(const QString &type, const QDate &date);

    QDateEdit *dtpReportDate = nullptr;
    QPushButton *cmdOptions[2] = {};

protected:
    void Form_Load() override;

private:
    void cmdOK_Click();
};
