#pragma once

#include "admin/menuTable.h"

#include <QString>
#include <QVariant>

#include <array>

class QAction;
class QWidget;

namespace admin {

// The ten main-window right flags. All false when the program starts; the main window
// derives its toolbar and some entries per tab from them.
class RightFlags
{
public:
    bool operator[](RightFlag f) const { return f == RightFlag::None ? false : m_values[size_t(f)]; }
    void set(RightFlag f, bool on)
    {
        if (f != RightFlag::None)
            m_values[size_t(f)] = on;
    }
    void clear() { m_values.fill(false); }

private:
    std::array<bool, RightFlagCount> m_values{};
};
RightFlags &rightFlags();

// The windows whose menu entries the table addresses. A window registers itself when it is
// made; without a registration the main window is the top-level widget named "frmSolvanta".
// Entries are the window's QActions found by objectName; a window that does not exist (yet)
// is left alone.
void setMenuWindow(MenuWindow window, QWidget *widget);
QWidget *menuWindow(MenuWindow window);
QAction *findMenuEntry(MenuWindow window, const QString &entry);
QAction *findMenuEntry(const MenuNumber &row);
// The table's entries that a window lacks (for completeness checks).
QStringList missingMenuEntries(MenuWindow window);

// A stored Status counts as true only for a true bit: 1 or true. Null, 0 and any other
// value count as false.
bool statusIsTrue(const QVariant &status);

// Applies the installation's menu visibility and the signed-in employee's rights to the
// menus of both windows and to the right flags.
class UserSetting
{
public:
    // Rights start pass: disables every table entry but "SOA Complete" and "Op&tions" and
    // clears all ten right flags, so no right of an earlier user survives an UNLOCK.
    void Initialize_Menu();
    // Visibility start pass: hides the entries marked hidden-and-disabled, disables the three
    // marked disabled-in-both-passes.
    void Initialize_MenuVisibility();
    // Applies the signed-in employee's rows of tbMedUserSetting. Stops quietly at the first
    // error: the rows applied before it stay applied.
    void Load_UserSetting();
    // Applies every row of tbMedMenu.
    void Load_MenuSetting();
};
UserSetting &userSetting(); // the shared instance

// The four procedures in the order of start-up, UNLOCK and the report window's opening.
void applyMenuSettings();

// Hands the four procedures to start-up and UNLOCK (the program calls this before Main).
void installMenuProcedures();

} // namespace admin
