#pragma once

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modEncryption.h"
#include "app/modTemp.h"
#include "app/startup.h"
#include "database/demodata.h"
#include "mainwindow/frmSolvanta.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QLineEdit>
#include <QPushButton>

namespace apptest {

// A test cipher, not the installations' one.
inline const QString TestKey = QStringLiteral("TESTKEY");
constexpr int TestStart = 0x30;

inline platform::InstallationSettings testSettings(const db::Config &database)
{
    platform::InstallationSettings s;
    s.database = database;
    s.databaseIsDefault = false;
    s.cipherKey = TestKey;
    s.cipherStart = TestStart;
    return s;
}

// The sign-in screen answered as the user would.
inline std::function<void(QDialog &)> signIn(const QString &user, const QString &password)
{
    return [user, password](QDialog &d) {
        support::child<QLineEdit>(d, QStringLiteral("txtUserID"))->setText(user);
        support::child<QLineEdit>(d, QStringLiteral("txtPassword"))->setText(password);
        support::child<QPushButton>(d, QStringLiteral("cmdOK"))->click();
    };
}

// The demonstration rows, the users' passwords enciphered with the test cipher.
inline void fillDemo(db::Connection &cn)
{
    database::fillDemoData(cn, [](const QString &text) {
        return modEncryption::PasswordCipher(QStringLiteral("E"), TestKey, text, TestStart);
    });
}

// The program's own start with the real start-up parts, the user signing in; the main window stands
// open afterwards (the caller resets app::startupParts()).
inline void startSignedIn(const QString &user, const QString &password)
{
    app::setSession(nullptr);
    app::StartupParts &parts = app::startupParts();
    parts.components = app::standardComponents();
    parts.closePatientConnection = app::closeStandardPatientConnection;
    parts.mainWindow = []() -> app::MainShell * { return &mainWindow(); };
    support::ModalScript modal;
    modal.then(signIn(user, password));
    modTemp::Main();
}

// The program's own start on the demonstration rows, as startSignedIn.
inline void startOnDemo(db::Connection &cn, const QString &user, const QString &password)
{
    fillDemo(cn);
    startSignedIn(user, password);
}

// A fresh database, a signed-in session of user EMP1 on it and the program's values back
// at their start.
class SessionTest : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        app::resetRun();
        mdlMembers::resetState();
        modTemp::form2BirthDate().clear();
        app::setInstallation(testSettings(db().config()));
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("EMP1")));
    }
    void TearDown() override
    {
        app::endRun(); // the session and any connection a sign-in opened for the run
        support::DatabaseTest::TearDown();
    }

    void exec(const QString &sql, const QVariantList &args = {}) { cn().Execute(sql, args); }

    // A user of the password database with a password stored as the user-accounts module does.
    void addUser(const QString &id, const QString &password, const QString &dept, const QString &right1,
                 const QString &right2, const QString &lastName = {}, const QString &initial = {})
    {
        exec(QStringLiteral("INSERT INTO Password.tbPasswordMain (EmployeeID, Password, DepartmentID, Right_Code1, "
                            "Right_Code2, LastName) VALUES (?, ?, ?, ?, ?, ?)"),
             {id, modEncryption::PasswordCipher(QStringLiteral("E"), TestKey, password, TestStart), dept, right1,
              right2, lastName});
        if (!initial.isNull())
            exec(QStringLiteral(
                     "INSERT INTO Password.tbPasswordMaster (EmployeeID, Initial, LastName) VALUES (?, ?, ?)"),
                 {id, initial, lastName});
    }

    support::MessageScript messages;
};

} // namespace apptest
