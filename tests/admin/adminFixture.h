#pragma once

#include "admin/menuTable.h"
#include "app/clsSessionUser.h"
#include "support/database.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include <memory>

namespace admintest {

// A stand-in main window with the table's 58 entries and a few entries outside the table,
// in their design-time state, found the way the program finds the real one (its name).
inline std::unique_ptr<QMainWindow> makeMainWindow()
{
    auto w = std::make_unique<QMainWindow>();
    w->setObjectName(QStringLiteral("frmSolvanta"));
    QMenu *menu = w->menuBar()->addMenu(QStringLiteral("Op&tions"));
    for (const admin::MenuNumber &row : admin::menuNumbers())
        if (row.window == admin::MenuWindow::Main)
            menu->addAction(row.captionText())->setObjectName(row.entryName());
    for (const char *name : {"mnuLock", "mnuUserSetting", "mnuExit", "mnuFeeAdjustment"})
        menu->addAction(QString::fromLatin1(name))->setObjectName(QString::fromLatin1(name));
    for (const char *hidden : {"mnuFeeAdjustment", "mnuViewResults", "mnuBatchUpdate", "mnuSOAMaternity"})
        if (QAction *a = w->findChild<QAction *>(QString::fromLatin1(hidden)))
            a->setVisible(false);
    w->findChild<QAction *>(QStringLiteral("mnuPHICReceived"))->setEnabled(false);
    return w;
}

// The enabled switch of an entry whatever its visibility: a hidden QAction reports itself
// disabled, and shows its own switch again once it is shown.
inline bool enabledSwitch(QAction *a)
{
    if (a->isVisible())
        return a->isEnabled();
    a->setVisible(true);
    const bool on = a->isEnabled();
    a->setVisible(false);
    return on;
}

// Hands the test's database and a signed-in employee code to the screens.
inline void signIn(support::TempDatabase &db, const QString &employeeCode)
{
    app::setSession(UserSession::clsSessionUser::signedIn(db.cn(), employeeCode));
}

inline void signOut()
{
    app::setSession(nullptr);
}

inline void menuRow(db::Connection &cn, const QString &menuId, const QVariant &status)
{
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedMenu (MenuID, Status) VALUES (?, ?)"),
               QVariantList{menuId, status});
}

inline void rightRow(db::Connection &cn, const QString &employee, const QString &menuId, const QVariant &status)
{
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, ?)"),
               QVariantList{employee, menuId, status});
}

} // namespace admintest

#include "platform/ui/flexgrid.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace admintest {

// A click (or double-click) on a grid cell as the user makes it; the grid's tab is shown first.
inline void clickCell(ui::FlexGrid *grid, int row, int col, bool twice = false)
{
    for (QWidget *w = grid; w && w->parentWidget(); w = w->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget());
        if (tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    }
    QApplication::processEvents();
    const QRect r = grid->visualRect(grid->gridModel()->index(row - grid->FixedRows(), col));
    if (twice)
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    else
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
}

inline void employee(db::Connection &cn, const QString &id, const QVariant &lastName, const QString &firstName,
                     const QString &department, bool withMainRow = true)
{
    cn.Execute(
        QStringLiteral("INSERT INTO Password.tbPasswordMaster (EmployeeID, LastName, FirstName) VALUES (?, ?, ?)"),
        QVariantList{id, lastName, firstName});
    if (withMainRow)
        cn.Execute(
            QStringLiteral("INSERT INTO Password.tbPasswordMain (EmployeeID, DepartmentID, LastName) VALUES (?, ?, ?)"),
            QVariantList{id, department, lastName});
}

} // namespace admintest
