/*
 * Asks for a user code and password, checks them once against the password table and leaves the
 * verdict in the run settings. app::validateUser is the entry: it hands over the text to be
 * logged, shows the dialog modally and reads the flag after it has closed. Form_Load sets the flag
 * to refused, and cmdOK_Click raises it after a match has been logged. OK and Enter in the
 * password box lead to the same check.
 */
#include "app/frmTransaction_UserValidation.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/ui/msgbox.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setWindowTitle(QString());
    setEnterMovesFocus(false); // Enter is handled per box below
    auto *lblHeading = ui::make<QLabel>(this, QStringLiteral("lblHeading"), QStringLiteral("Access Code Entry"));
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    auto *lblLine =
        ui::make<QLabel>(this, QStringLiteral("lblLine"), QStringLiteral("Please sign in to validate user..."));
    txtUserID = ui::make<QLineEdit>(this, QStringLiteral("txtUserID"));
    txtAccessCode = ui::make<QLineEdit>(this, QStringLiteral("txtAccessCode"));
    txtAccessCode->setEchoMode(QLineEdit::Password);
    txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setAutoDefault(false);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("User Code / ID"), this), 0, 0);
    grid->addWidget(txtUserID, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("User Password"), this), 1, 0);
    grid->addWidget(txtAccessCode, 1, 1);
    auto *root = new QVBoxLayout(this);
    root->addWidget(lblHeading);
    root->addWidget(lblLine);
    root->addLayout(grid);
    root->addWidget(cmdOK, 0, Qt::AlignRight); // lies below the height set on load

    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmTransaction_UserValidation::cmdOK_Click));
}

void frmTransaction_UserValidation::Form_Load()
{
    // Starts from a refusal, so closing the window without pressing OK counts as a no.
    app::run().UserValidated = false;
    txtUserID->clear();
    txtAccessCode->clear();
    // A twip is 1/1440 inch, so 2505 twips come to 167 pixels at 96 dpi; this cuts the OK button
    // off from view, and Enter does its work.
    setFixedHeight(ui::twipsToPixels(2505));
    txtUserID->setFocus();
}

bool frmTransaction_UserValidation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->text() == QLatin1String("'"))
            return true; // no apostrophe in either box
        // Qt reports the main Enter key and the one on the keypad as different keys.
        const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
        if (enter && watched == txtUserID) {
            txtAccessCode->setFocus();
            return true;
        }
        if (enter && watched == txtAccessCode) {
            // The check can throw a database error, which must not travel out through Qt's event
            // handling; hence the guard around the direct call.
            ui::guard([this] { cmdOK_Click(); });
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

bool frmTransaction_UserValidation::ValidateUserAccess(const QString &userCode, const QString &password)
{
    static const QString sql = QStringLiteral(R"(
        SELECT EmployeeID, Password FROM Password.tbPasswordMain
        WHERE EmployeeID = :user AND Password = :password
          AND DepartmentID IN ('8', '00') AND Right_Code1 = 'A' AND Right_Code2 = 'S')");
    // The typed password is enciphered first and compared in that form with the stored column;
    // user, password, department and both rights must match in the same row.
    const db::Recordset r = app::cn().Open(
        sql, {{QStringLiteral(":user"), userCode}, {QStringLiteral(":password"), app::encipherPassword(password)}});
    return r.RecordCount() > 0;
}

void frmTransaction_UserValidation::cmdOK_Click()
{
    // The dialog closes after one check whatever happens, also on a database error.
    struct CloseAfter
    {
        // The destructor runs on each way out of cmdOK_Click, an exception included; on a refusal
        // that is after the message box has been answered.
        frmTransaction_UserValidation *form;
        ~CloseAfter() { form->close(); }
    } closeAfter{this};

    if (ValidateUserAccess(txtUserID->text(), txtAccessCode->text())) {
        // The log entry comes before the verdict: if the insert throws, the flag keeps the refusal
        // from Form_Load and the operation does not go ahead unlogged.
        app::cn().Execute(
            QStringLiteral("INSERT INTO tbMedLogs (UserID, Remarks, LogDate) VALUES (:user, :remarks, {NOW})"),
            {{QStringLiteral(":user"), txtUserID->text()}, {QStringLiteral(":remarks"), m_remarks}});
        app::run().UserValidated = true;
    } else {
        app::run().UserValidated = false;
        ui::msgBox(QStringLiteral("Unauthorized User on this department"), ui::Information, QStringLiteral("Message"));
    }
}

namespace app {

bool validateUser(const QString &remarks)
{
    // With verification switched off no dialog appears and the flag is returned as it stands; it
    // starts as true, so operations go on.
    if (hospital().isAllowUserVerification) {
        auto &dialog = ui::single<frmTransaction_UserValidation>();
        // The dialog object is shared between calls, so the text must be replaced before each
        // showing or the log would name the previous operation.
        dialog.setRemarks(remarks);
        ui::showModal(dialog);
    }
    return run().UserValidated;
}

} // namespace app
