/*
 * Declares a small prompt that takes over the typed number on OK; the caller shows the form first
 * and reads the number through TransmittalNum() once it has closed.
 */
#pragma once

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the number the transmittal letter prints (client TQRW).
class frmTransmittalNumEntry final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTransmittalNumEntry(QWidget *parent = nullptr);
    QString TransmittalNum() const { return m_transmittalNum; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void btnOK_Click();
    void setHover(bool over);

    QLabel *Label1 = nullptr;
    QLineEdit *txtTransmittalNum = nullptr;
    QPushButton *btnOK = nullptr;
    QString m_transmittalNum;
};
