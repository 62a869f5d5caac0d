#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <QDate>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

// The monthly operations of one operating-room section; the viewer reads the request from
// ReportDate and SectionID while the dialog is open.
class frmReportOR final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportOR(QWidget *parent = nullptr);

    QString ReportDate() const { return m_reportDate; }
    void setReportDate(const QString &value) { m_reportDate = value; }
    QString SectionID() const { return m_sectionID; }
    void setSectionID(const QString &value) { m_sectionID = value; }

    QGroupBox *Frame1 = nullptr;
    QComboBox *cmbOption = nullptr;
    QLabel *Animation1 = nullptr;
    QGroupBox *Period = nullptr;
    QDateEdit *dtDate = nullptr;
    QPushButton *cmdGenerate = nullptr; // cmdGenerate(1)
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void LoadOptionCombo();
    void cmdGenerate_Click();

    QString m_reportDate;
    QString m_sectionID;
};

// The claims register summary over a range of months for one membership type.
class frmReportMonthMember final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportMonthMember(QWidget *parent = nullptr);

    static reports::requests::ViewerRequest request(const QDate &from, const QDate &to, int memberTypeIndex,
                                                    const QString &typeName);

    QGroupBox *Frame1 = nullptr;
    QComboBox *cmbType = nullptr;
    QLabel *Animation1 = nullptr;
    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdGenerate = nullptr; // cmdGenerate(0)
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();
};

namespace reports::requests {
// The information icon that stands in the frames where the old dialogs played a clip.
QLabel *makeInformationIcon(QWidget *parent, const QString &name);
} // namespace reports::requests
