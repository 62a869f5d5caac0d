#pragma once

#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

// The written and the coded procedures medical records recorded for one confinement.
class frmProcedures final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmProcedures(QWidget *parent = nullptr);

    QString IdNum() const { return m_idNum; }
    void setIdNum(const QString &idNum) { m_idNum = idNum; }

protected:
    void Form_Load() override;

private:
    QPlainTextEdit *txtWrittenProc = nullptr;
    QPlainTextEdit *txtICDProc = nullptr;
    QPushButton *cdmClose = nullptr;

    QString m_idNum;
};
