/*
 * Shows the login dialog and passes what is typed to the sign-in function given at construction.
 * An accepted user sets the flag read by SignedIn and closes the dialog; a refused one can try
 * again without limit.
 */
#include "app/frmLogin.h"

#include "platform/ui/msgbox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLogin::frmLogin(SignIn signIn, QWidget *parent) : ui::Form(parent), m_signIn(std::move(signIn))
{
    setWindowTitle(QStringLiteral("Solvanta - Log In"));
    txtUserID = ui::make<QLineEdit>(this, QStringLiteral("txtUserID"));
    txtPassword = ui::make<QLineEdit>(this, QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = ui::make<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdCancel = ui::make<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    setEnterMovesFocus(false); // Enter in the password box signs in
    // Buttons in a Qt dialog are auto-default, so Enter in the user box would press OK as well as
    // move the focus.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("User Code / ID"), txtUserID);
    fields->addRow(QStringLiteral("Password"), txtPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *root = new QVBoxLayout(this);
    root->addLayout(fields);
    root->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, ui::slot(this, &frmLogin::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, ui::slot(this, &frmLogin::cmdCancel_Click));
    connect(txtUserID, &QLineEdit::returnPressed, this, [this] { txtPassword->setFocus(); });
    connect(txtPassword, &QLineEdit::returnPressed, this, ui::slot(this, &frmLogin::cmdOK_Click));
}

// Resets the flag and both boxes, so a result from an earlier showing does not linger.
void frmLogin::Form_Load()
{
    m_signedIn = false;
    txtUserID->clear();
    txtPassword->clear();
    txtUserID->setFocus();
}

// The user code is trimmed but the password is passed as typed, so spaces around it count. The
// flag is set before accept() ends the modal call, after which ShowMain reads it.
void frmLogin::cmdOK_Click()
{
    if (m_signIn(txtUserID->text().trimmed(), txtPassword->text())) {
        m_signedIn = true;
        accept();
        return;
    }
    // Only the password is emptied; the user code stays for the next try.
    txtPassword->clear();
    ui::msgBox(QStringLiteral("Invalid User! Please verify your department!"), ui::Information,
               QStringLiteral("Message"));
    txtPassword->setFocus();
}

// The flag is still false from Form_Load, which is how the caller knows that nobody signed in.
void frmLogin::cmdCancel_Click()
{
    reject();
}
