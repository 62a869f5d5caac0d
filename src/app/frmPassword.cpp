/*
 * Asks for a supervisor's ID and password before a protected action and checks them against the
 * accounts of given departments. The base dialog does the work; the two derived ones supply their
 * department codes, and one also centres itself. Enter in the password box and the button both
 * lead to cmdEnter_Click, which accepts, or counts a refusal. The session's user does not change:
 * only its connection is used.
 */
#include "app/frmPassword.h"

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace password_impl {

// The count starts again each time Form_Load runs. Three refusals leave the dialog open and the
// fourth closes it.
constexpr int AttemptsPerOpening = 4;

} // namespace password_impl

SupervisorPasswordDialog::SupervisorPasswordDialog(QStringList departments, QWidget *parent)
    : ui::Form(parent), m_departments(std::move(departments))
{
    setWindowTitle(QStringLiteral("Password"));
    setEnterMovesFocus(false); // Enter is handled per box below
    auto *frame = ui::make<QGroupBox>(this, QStringLiteral("Frame1"));
    txtUserID = ui::make<QLineEdit>(frame, QStringLiteral("txtUserID"));
    txtPassword = ui::make<QLineEdit>(frame, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(QFont(QStringLiteral("Symbol"), txtPassword->font().pointSize()));
    cmdEnter = ui::make<QPushButton>(this, QStringLiteral("cmdEnter"), QStringLiteral("&Enter"));
    // Enter in the ID box must only move the focus, not press this button.
    cmdEnter->setAutoDefault(false);

    auto *row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("ID"), frame));
    row->addWidget(txtUserID);
    row->addWidget(txtPassword);
    auto *root = new QHBoxLayout(this);
    root->addWidget(frame, 1);
    root->addWidget(cmdEnter);

    connect(cmdEnter, &QPushButton::clicked, this, ui::slot(this, &SupervisorPasswordDialog::cmdEnter_Click));
}

// Clears the approval as well as the boxes, so one supervisor's consent does not carry over to the
// next opening.
void SupervisorPasswordDialog::Form_Load()
{
    m_refusals = 0;
    m_okCharge = false;
    txtUserID->clear();
    txtPassword->clear();
    txtUserID->setFocus();
}

// Returning true consumes the Enter key; passed on, it would also reach the box and the dialog.
// Other events go to the base class.
bool SupervisorPasswordDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword && event->type() == QEvent::FocusIn)
        txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 183")); // a bullet in Symbol
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter && watched == txtUserID) {
            txtPassword->setFocus();
            return true;
        }
        if (enter && watched == txtPassword) {
            ui::guard([this] { cmdEnter_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

// The account must match the password, belong to one of the departments and hold both rights, A as
// the first code and S as the second.
bool SupervisorPasswordDialog::GetPassword(const QString &userCode, const QString &password)
{
    QStringList marks;
    db::Params params{{QStringLiteral(":user"), userCode},
                      {QStringLiteral(":password"), app::encipherPassword(password)}};
    // Builds one placeholder per department: 8 and 00 give ":dept0, :dept1" for the IN list, with
    // the codes bound as values. The list needs at least one department, or the brackets would be
    // empty.
    for (int i = 0; i < m_departments.size(); ++i) {
        const QString name = QStringLiteral(":dept%1").arg(i);
        marks << name;
        params.emplace_back(name, m_departments.at(i));
    }
    const QString sql = QStringLiteral("SELECT EmployeeID, Password FROM Password.tbPasswordMain "
                                       "WHERE EmployeeID = :user AND Password = :password "
                                       "AND DepartmentID IN (%1) AND Right_Code1 = 'A' AND Right_Code2 = 'S'")
                            .arg(marks.join(QStringLiteral(", ")));
    return app::cn().Open(sql, params).RecordCount() > 0;
}

// Both boxes are trimmed before the check. On a refusal the message comes before the count, so the
// fourth refusal is also announced before the dialog closes.
void SupervisorPasswordDialog::cmdEnter_Click()
{
    if (GetPassword(txtUserID->text().trimmed(), txtPassword->text().trimmed())) {
        m_okCharge = true;
        accept();
        return;
    }
    ui::msgBox(QStringLiteral("Password not valid!"), ui::Information);
    txtPassword->setFocus();
    if (++m_refusals >= password_impl::AttemptsPerOpening)
        reject();
}

// Accepts supervisors of department 46 alone; an account of department 00 is not accepted here.
frmPassword::frmPassword(QWidget *parent) : SupervisorPasswordDialog({QStringLiteral("46")}, parent)
{
    setObjectName(QStringLiteral("frmPassword"));
}

frmDeletePassword::frmDeletePassword(QWidget *parent)
    : SupervisorPasswordDialog({QStringLiteral("8"), QStringLiteral("00")}, parent)
{
    setObjectName(QStringLiteral("frmDeletePassword"));
}

// Centring waits for the base class to handle the show event and then uses the frame's size, title
// bar included. On an available area of 1920 by 1040 at the origin, a frame of 400 by 100 gets its
// corner at 760, 470.
void frmDeletePassword::showEvent(QShowEvent *event)
{
    SupervisorPasswordDialog::showEvent(event);
    if (const QScreen *screen = this->screen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}
