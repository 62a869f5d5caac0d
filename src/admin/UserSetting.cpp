/*
 * Sets the visibility and enabled state of the menu actions in the main and report windows, and
 * fills the shared right flags. Stored rows of tbMedMenu and tbMedUserSetting are matched to the
 * menu table, sorted by number and applied to the QAction found by name in the registered window.
 * Each kind of setting has a start pass that resets the entries and a load pass that applies the
 * rows, and the start pass must run first or it would undo them. Windows or entries that do not
 * exist are skipped.
 */
#include "admin/UserSetting.h"

#include "admin/adminSession.h"
#include "app/startup.h"
#include "platform/db/connection.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <vector>

namespace admin {

namespace usersetting_impl {

std::array<QPointer<QWidget>, 3> &windows()
{
    // QPointer turns null when its widget is destroyed, so a closed window reads as not registered
    // instead of leaving a dangling pointer. The slot is the numeric value of MenuWindow.
    static std::array<QPointer<QWidget>, 3> w;
    return w;
}

// A stored row resolved through the table.
struct Row
{
    // Not owned, and never null in a resolved row, because resolve drops numbers the table does
    // not know.
    const MenuNumber *menu;
    bool status;
};

// Rows are applied in menu-number order, so neither which of 212 and 214 decides nor whether
// a guarded row comes after its guard entry's row depends on the database's scan order
// (every guard entry has a lower number than the entries it guards).
std::vector<Row> resolve(const db::Recordset &rs, bool visibilityRows)
{
    std::vector<Row> rows;
    for (int i = 0; i < rs.rowCount(); ++i) {
        const MenuNumber *menu = menuEntry(db::Recordset::toText(rs.value(i, QStringLiteral("MenuID"))));
        if (!menu || (visibilityRows && menu->number == RightsOnlyNumber))
            continue;
        rows.push_back({menu, statusIsTrue(rs.value(i, QStringLiteral("Status")))});
    }
    // With 214 read before 212, 212 is still applied first and 214 after it. Rows with the same
    // number keep the order they were read in, so the later one wins.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.menu->number < b.menu->number; });
    return rows;
}

// No guard means no condition. A guard that is named but cannot be found counts as hidden, so the
// row depending on it is skipped.
bool guardVisible(const MenuNumber &row, const char *guard)
{
    if (!guard)
        return true;
    const QAction *a = findMenuEntry(row.window, QString::fromLatin1(guard));
    return a && a->isVisible();
}

} // namespace usersetting_impl

RightFlags &rightFlags()
{
    static RightFlags flags;
    return flags;
}

void setMenuWindow(MenuWindow window, QWidget *widget)
{
    // Registering a null widget removes the registration, after which the main window is again
    // searched for by name.
    usersetting_impl::windows()[size_t(window)] = widget;
}

QWidget *menuWindow(MenuWindow window)
{
    if (QWidget *w = usersetting_impl::windows()[size_t(window)])
        return w;
    // qApp is null before the application object exists, so an early call returns null instead of
    // asking for its widgets.
    if (window == MenuWindow::Main && qApp) {
        const QWidgetList tops = QApplication::topLevelWidgets();
        for (QWidget *w : tops)
            if (w->objectName() == QLatin1String("frmSolvanta"))
                return w;
    }
    return nullptr;
}

QAction *findMenuEntry(MenuWindow window, const QString &entry)
{
    QWidget *w = menuWindow(window);
    return w ? w->findChild<QAction *>(entry) : nullptr;
}

QAction *findMenuEntry(const MenuNumber &row)
{
    return row.hasEntry() ? findMenuEntry(row.window, row.entryName()) : nullptr;
}

QStringList missingMenuEntries(MenuWindow window)
{
    QStringList missing;
    // Several rows may address one entry; its name is listed once.
    for (const MenuNumber &row : menuNumbers())
        if (row.window == window && !findMenuEntry(row) && !missing.contains(row.entryName()))
            missing << row.entryName();
    return missing;
}

bool statusIsTrue(const QVariant &status)
{
    if (db::Recordset::isNullValue(status))
        return false;
    switch (status.metaType().id()) {
    case QMetaType::Bool:
        return status.toBool();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // The comparison is exact: "True" and "1" count, while "true" or " 1" do not.
        const QString text = status.toString();
        return text == QLatin1String("True") || text == QLatin1String("1");
    }
    default: {
        bool ok = false;
        const qlonglong n = status.toLongLong(&ok);
        return ok && n == 1;
    }
    }
}

void UserSetting::Initialize_MenuVisibility()
{
    // The main window's entries come first in the table's order, then the report window's.
    for (MenuWindow window : {MenuWindow::Main, MenuWindow::Report}) {
        for (const MenuNumber &row : menuNumbers()) {
            if (row.window != window)
                continue;
            QAction *a = findMenuEntry(row);
            if (!a)
                continue;
            // Entries marked HiddenDisabled are only hidden here; Initialize_Menu does the
            // disabling.
            if (row.start == StartState::HiddenDisabled)
                a->setVisible(false);
            else if (row.start == StartState::DisabledBothPasses)
                a->setEnabled(false);
        }
    }
}

void UserSetting::Load_MenuSetting()
{
    const db::Recordset rs = connection().Open(QStringLiteral("SELECT MenuID, Status FROM Solvanta.tbMedMenu"));
    for (const usersetting_impl::Row &row : usersetting_impl::resolve(rs, true)) {
        // Guards are read from the live actions, so they reflect the start pass and the
        // lower-numbered rows applied just before. A skipped row leaves its entry as it was.
        if (!usersetting_impl::guardVisible(*row.menu, row.menu->guard1) ||
            !usersetting_impl::guardVisible(*row.menu, row.menu->guard2))
            continue;
        if (QAction *a = findMenuEntry(*row.menu))
            a->setVisible(row.status);
    }
}

void UserSetting::Initialize_Menu()
{
    for (const MenuNumber &row : menuNumbers()) {
        if (!row.hasEntry() || row.start == StartState::Untouched)
            continue;
        if (QAction *a = findMenuEntry(row))
            a->setEnabled(false);
    }
    // The load pass sets flags only for rows it finds, so without this a right lacking a row would
    // keep its former value.
    rightFlags().clear();
}

void UserSetting::Load_UserSetting()
{
    try {
        const db::Recordset rs = connection().Open(
            QStringLiteral("SELECT MenuID, Status FROM Solvanta.tbMedUserSetting WHERE EmployeeID = :employee"),
            {{QStringLiteral(":employee"), employeeCode().trimmed()}});
        for (const usersetting_impl::Row &row : usersetting_impl::resolve(rs, false)) {
            if (QAction *a = findMenuEntry(*row.menu))
                a->setEnabled(row.status);
            // The flag is set even when the action was not found, so rights do not depend on the
            // window being open.
            rightFlags().set(row.menu->flag, row.status);
        }
    } catch (const std::exception &e) {
        // The rows applied so far stay applied; the rest keep the start pass's state.
        qWarning() << "Menu rights not fully applied:" << e.what();
    }
}

UserSetting &userSetting()
{
    static UserSetting instance;
    return instance;
}

void applyMenuSettings()
{
    UserSetting &u = userSetting();
    u.Initialize_MenuVisibility();
    u.Load_MenuSetting();
    u.Initialize_Menu();
    u.Load_UserSetting();
}

void installMenuProcedures()
{
    // The lambdas fetch the shared instance when called, so nothing is applied at this point.
    // Their order is that of applyMenuSettings.
    app::startupParts().menuProcedures = {
        [] { userSetting().Initialize_MenuVisibility(); },
        [] { userSetting().Load_MenuSetting(); },
        [] { userSetting().Initialize_Menu(); },
        [] { userSetting().Load_UserSetting(); },
    };
}

} // namespace admin
