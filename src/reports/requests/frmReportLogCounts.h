#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <QDate>

#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The claims logbook, detailed (type 1) or as a summary (type 2), with its first entry number
// and the count remaining from the previous month.
class frmReportLogOthers final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportLogOthers(QWidget *parent = nullptr);

    // The remainder of the month before the date's month, as the box shows it ("0" without one).
    static QString GetRemainingPreviousMonth(const QString &date);
    // The previous-month count of a summary: the leading number of the text, halves to the even
    // whole number; nothing when it does not fit the viewer's 16-bit field.
    static std::optional<qint16> previousMonthCount(const QString &text);

    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QLineEdit *txtNumber = nullptr;
    QLineEdit *txtPrevious = nullptr;
    QPushButton *cmdGenerate = nullptr; // cmdGenerate(0)
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void dpStart_Change();
    void cmdGenerate_Click();
};

// The logbooks of the client TWZ: the admission logbook (type 1) and the laboratory logbook of
// in- or out-patients (type 2), from a first case and a first page.
class frmReportLogTWZ final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmReportLogTWZ(QWidget *parent = nullptr);

    int ReportType() const { return m_reportType; }
    void setReportType(int value) { m_reportType = value; }
    bool setRequestProperty(const QString &name, const QVariant &value);

    // A case or page box's text when it is a number, else "0".
    static QString countText(const QString &text);

    QLabel *Animation1 = nullptr;
    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdGenerate = nullptr; // cmdGenerate(0)
    QPushButton *cmdClose = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtStartCase = nullptr;
    QLineEdit *txtStartPage = nullptr;
    QGroupBox *fraPatientType = nullptr;
    QRadioButton *optPatientType[2] = {};

protected:
    void Form_Load() override;

private:
    void optPatientType_Click();
    void cmdGenerate_Click();

    int m_reportType = 0;
};
