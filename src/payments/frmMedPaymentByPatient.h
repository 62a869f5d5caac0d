/*
 * Declares a dialog with a payment grid whose filters exist twice: as widgets the user changes and
 * as plain values the opener hands in. The inline setters only store their value; none of them
 * touches a widget or reloads the list.
 */
#pragma once

#include "platform/ui/form.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// The confinements of a period whose insurer payments leave the claim under-, over- or fully
// paid, by grouping, with the payment record of each ticked confinement printed.
class frmMedPaymentByPatient final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMedPaymentByPatient(QWidget *parent = nullptr);

    // A string here, while the setting of the same name on the two receipt forms is an int, so a
    // value cannot go from one to the other unconverted.
    QString ReportType() const { return m_reportType; }
    void setReportType(const QString &kind) { m_reportType = kind; }
    bool FromReport() const { return m_fromReport; }
    void setFromReport(bool on) { m_fromReport = on; }
    QDate StartDate() const { return m_startDate; }
    void setStartDate(const QDate &d) { m_startDate = d; }
    QDate EndDate() const { return m_endDate; }
    void setEndDate(const QDate &d) { m_endDate = d; }
    QString MedType() const { return m_medType; }
    void setMedType(const QString &t) { m_medType = t; }
    QString PatientType() const { return m_patientType; }
    void setPatientType(const QString &t) { m_patientType = t; }
    bool ViewAll() const { return m_viewAll; }
    void setViewAll(bool on) { m_viewAll = on; }

    void LoadPatientList();
    void Grid_Init();

private:
    void Form_Load() override;
    void cmdSearch_Click();
    void cmdPrint_Click();
    void tick(int row);

    QComboBox *cmbType = nullptr;
    QCheckBox *chkViewAll = nullptr;
    QComboBox *cmbPatientType = nullptr;
    QDateEdit *dpStart = nullptr;
    QDateEdit *dpEnd = nullptr;
    QPushButton *cmdSearch = nullptr;
    ui::FlexGrid *grdMedPayment = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdClose = nullptr;

    QString m_reportType, m_medType, m_patientType;
    bool m_fromReport = false, m_viewAll = false;
    // A default-built QDate is null, so both stay invalid until their setters run; test isValid()
    // before use.
    QDate m_startDate, m_endDate;
};
