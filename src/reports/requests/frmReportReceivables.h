#pragma once

#include "reports/requests/requestFrame.h"
#include "reports/requests/viewerRequest.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace reports::requests {

// What a receivable request is made of: the choices of the dialog as they stand at Generate.
struct ReceivableChoice
{
    int typeIndex = 0; // the membership list position (the code is position + 1)
    QString typeName;  // the chosen type's description
    bool viewAll = false;
    QDate start;
    QDate end;
};

// The four aging kinds' preparations: 1 underpaid, 2 overpaid, 3 fully paid, 4 unpaid, in
// the plain, every-type and updated variants; "" for a request type that prepares nothing.
QString agingPreparation(int kind, bool updated, bool viewAll);

} // namespace reports::requests

// The receivable status dialog: aging support of under-, over-, fully and unpaid claims,
// denied and refunded claims, receivables, ledgers, the doctors' receivables, summaries
// and the package breakdowns, for a period and one membership type or all of them.
class frmReport final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReport(QWidget *parent = nullptr);

    bool isUpdated() const { return m_isUpdated; }
    void setIsUpdated(bool value) { m_isUpdated = value; }
    QString PatientType() const { return m_patientType; }
    void setPatientType(const QString &value) { m_patientType = value; }
    bool setRequestProperty(const QString &name, const QVariant &value) override;

    // Whether the client is one of the five whose receivables go to the second viewer.
    static bool secondViewerClient(const QString &clientCode);
    // The viewer request of a request type; perDoctor is the "Per Doctor" box.
    static reports::requests::ViewerRequest request(int type, const reports::requests::ReceivableChoice &choice,
                                                    bool perDoctor, const QString &patientType, bool secondViewer);
    // Request types whose employee rows are removed after the viewer.
    static bool cleansUp(int type);

    QGroupBox *Frame1 = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *chkViewAll = nullptr;
    QCheckBox *chkPerDoctor = nullptr;
    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

    bool m_isUpdated = false;
    QString m_patientType;
    // What the opener asks for once the dialog has loaded (the denied claims entry): used by
    // the next opening only.
    QString m_loadedCaption;
    bool m_loadedViewAll = false;
};

// The receivable and payment status dialog by patient type: the aging support of one client
// and the payment reports of every client, then, on request, the payment list by patient.
class frmReportWPatienttype final : public reports::requests::RequestDialog
{
    Q_OBJECT
public:
    explicit frmReportWPatienttype(QWidget *parent = nullptr);

    bool isUpdated() const { return m_isUpdated; }
    void setIsUpdated(bool value) { m_isUpdated = value; }
    bool setRequestProperty(const QString &name, const QVariant &value) override;

    // The preparation of a request type ("1" to "13") and its arguments, in order.
    struct Preparation
    {
        QString procedure;
        QStringList arguments;
    };
    static Preparation preparation(int type, const reports::requests::ReceivableChoice &choice, int patientIndex,
                                   const QString &employee);
    static reports::requests::ViewerRequest request(int type, const reports::requests::ReceivableChoice &choice,
                                                    int patientIndex, const QString &typeText);

    QGroupBox *Frame2 = nullptr;
    QComboBox *cmbPatientType = nullptr;
    QGroupBox *Frame1 = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *chkViewAll = nullptr;
    QGroupBox *Period = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdGenerate = nullptr;
    QPushButton *cmdClose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdGenerate_Click();

    bool m_isUpdated = false;
};
