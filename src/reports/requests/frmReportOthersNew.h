#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <map>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

// The newer general report request dialog: a period and, for two request types, a
// membership type. The daily deduction types prepare the employee's rows first and remove
// them after the viewer closes.
class frmReportOthersNew final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportOthersNew(QWidget *parent = nullptr);

    struct Request
    {
        reports::requests::ViewerRequest viewer; // without the period
        const char *preparation = nullptr;       // run before the viewer, its rows removed after
    };
    static const std::map<int, Request> &requestTable();
    reports::requests::ViewerRequest request(const QString &start, const QString &end) const;

    // The membership type code of the box ("0" for a typed text).
    QString chosenMemberType() const;

    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QGroupBox *Frame1 = nullptr;
    QComboBox *cmbType = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};
