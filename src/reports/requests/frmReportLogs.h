#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <QDate>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The section logbooks: a period and a starting number. frmReportLog prepares the
// laboratory, X-ray or operating-room rows first; frmReportLogNew prints the admission and
// emergency-room logbooks as they stand.
class frmReportLogBase : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtNumber = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

    // The viewer request; a starting number of value 0 (or none) becomes "1" in the box.
    reports::requests::ViewerRequest request();

protected:
    frmReportLogBase(const QString &name, int report, int tallTwips, int shortTwips, QWidget *parent);
    void loadLog(const QString &caption);
    virtual void prepare(const QString &start, const QString &end) = 0;

private:
    void cmdGenerate_Click();
    int m_report;
};

class frmReportLog final : public frmReportLogBase
{
    Q_OBJECT
public:
    explicit frmReportLog(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    void prepare(const QString &start, const QString &end) override;
};

class frmReportLogNew final : public frmReportLogBase
{
    Q_OBJECT
public:
    explicit frmReportLogNew(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    void prepare(const QString &, const QString &) override {}
};
