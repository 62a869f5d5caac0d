#pragma once

#include "platform/ui/form.h"

#include <array>

class QLabel;
class QPushButton;

// Claim Form 3 (the patient's clinical record): its front and back page of one claim, each
// through the main report viewer as often as the user asks.
class frmClaimForm3 final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmClaimForm3(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &v) { m_idNum = v; }
    QString PatientName() const { return m_patientName; }
    void setPatientName(const QString &v) { m_patientName = v; }
    QString DCRDate() const { return m_dcrDate; }
    void setDCRDate(const QString &v) { m_dcrDate = v; }

private:
    void Form_Load() override;
    void cmdPrint_Click(int Index);

    std::array<QLabel *, 7> lblHeading{};
    std::array<QPushButton *, 2> cmdPrint{};
    QPushButton *cmdClose = nullptr;
    QString m_idNum, m_patientName, m_dcrDate;
};
