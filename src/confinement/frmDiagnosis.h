#pragma once

#include "platform/ui/form.h"

#include <array>

class QPlainTextEdit;
class QPushButton;

// What medical records coded for one confinement: admission and final diagnoses and the coded
// lines. The first five codes and descriptions and up to five history diagnoses are handed
// back to the opener, who reads them after the window has closed.
class frmDiagnosis final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmDiagnosis(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }
    QString ICD(int n) const { return m_icd.at(size_t(n - 1)); }         // ICD1 .. ICD5
    QString ICDDesc(int n) const { return m_icdDesc.at(size_t(n - 1)); } // ICDDesc1 .. ICDDesc5
    QString Diag(int n) const { return m_diag.at(size_t(n - 1)); }       // Diag1 .. Diag5

protected:
    void Form_Load() override;

private:
    void cdmClose_Click();

    QPlainTextEdit *txtAdmDx = nullptr;
    QPlainTextEdit *txtDiagnosis = nullptr;
    QPlainTextEdit *txtICD = nullptr;
    QPlainTextEdit *txtDescription = nullptr;
    QPushButton *cdmClose = nullptr;

    QString m_idNum;
    std::array<QString, 5> m_icd, m_icdDesc, m_diag;
};
