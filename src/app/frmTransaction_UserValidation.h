#pragma once

#include "platform/ui/form.h"

class QLineEdit;
class QPushButton;

// Asks for a user code and password before a guarded operation and logs each accepted
// validation. The verdict is the application-wide user validation flag.
class frmTransaction_UserValidation final : public ui::Form
{
    Q_OBJECT
public:
    explicit frmTransaction_UserValidation(QWidget *parent = nullptr);

    // The text that names the guarded operation; logged unchanged on success.
    QString Remarks() const { return m_remarks; }
    void setRemarks(const QString &remarks) { m_remarks = remarks; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load() override;
    void cmdOK_Click();
    bool ValidateUserAccess(const QString &userCode, const QString &password);

    QLineEdit *txtUserID = nullptr;
    QLineEdit *txtAccessCode = nullptr;
    QPushButton *cmdOK = nullptr;
    QString m_remarks;
};

namespace app {

// The calling protocol of every guarded operation: with user verification on, asks the
// validation dialog with the operation's text; answers whether the operation may go on.
bool validateUser(const QString &remarks);

} // namespace app
