#pragma once

#include "platform/db/loadedRows.h"
#include "platform/ui/form.h"
#include "platform/values/money.h"

#include <QDate>

#include <array>
#include <vector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace ui {
class FlexGrid;
}

// "Doctors List": the doctors' shares of one insurer payment of a confinement, under one
// official receipt and one payment date.
class frmDoctorListPatient final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDoctorListPatient(QWidget *parent = nullptr);

    QString IDNumber() const { return m_idNumber; }
    void setIDNumber(const QString &idNumber) { m_idNumber = idNumber; }
    QString ORNumber() const { return m_orNumber; }
    void setORNumber(const QString &orNumber) { m_orNumber = orNumber; }
    QDate DatePaid() const { return m_datePaid; }
    void setDatePaid(const QDate &datePaid) { m_datePaid = datePaid; }

protected:
    void Form_Load() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadDoctors();
    std::array<values::Money, 3> lineAmounts(int row) const; // payment, W/Tax and NET as the line shows them
    void FormatGrid();
    void gridDoctors_EnterCell();
    void txtDocAmount_Change();
    void txtDocAmount_KeyDown(int key);
    void cmdAddPayment_Click();
    void cmdSave_Click();
    QString doctorOf(int row) const; // "code name" as the line shows the doctor
    void viewing();

    QLineEdit *txtORNumber = nullptr;
    QLabel *lblHospPayment = nullptr;
    QGroupBox *Frame2 = nullptr;
    QDateEdit *dtdate = nullptr;
    ui::FlexGrid *gridDoctors = nullptr;
    QLineEdit *txtDocAmount = nullptr;
    QPushButton *cmdAddPayment = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;

    QString m_idNumber;
    QString m_orNumber;
    QDate m_datePaid;
    bool m_placing = false;
    db::LoadedRows m_rows; // each line's row as the list loaded it
};
