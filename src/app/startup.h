#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QWidget;
class frmSplash;

namespace db {
class Connection;
}

namespace app {

// What start-up needs of the main window; the main window implements it.
class MainShell
{
public:
    virtual ~MainShell() = default;
    virtual QWidget *window() = 0;
    virtual void EnableDisableOptions(int tab) = 0;
    virtual int currentTab() const = 0;
};

// One component of the connection chain: its Connect on the session's connection.
using ComponentConnect = std::function<bool(db::Connection &)>;

// The parts of other subsystems that start-up runs, set by the program before Main.
struct StartupParts
{
    // The eleven calls of the chain in order: ClaimInfo, DoctorLookup, DoctorPicker, ZipLookup,
    // ZipPicker, BenefitTypes, the patient object, MemberPicker, EmployerPicker,
    // BuildFileClasses, RvsLookup. An empty call answers true.
    std::vector<ComponentConnect> components;
    // Shut-down: closes the patient object's connection, then releases the components.
    std::function<void()> closePatientConnection;
    std::function<void()> releaseComponents;
    // Makes the main window (its load runs then) on first use and answers it.
    std::function<MainShell *()> mainWindow;
    // The four menu procedures, in the order they run: Initialize_MenuVisibility,
    // Load_MenuSetting, Initialize_Menu, Load_UserSetting.
    std::array<std::function<void()>, 4> menuProcedures;
};
StartupParts &startupParts();

// The in-house components in the chain's order, and the shut-down of the patient object.
std::vector<ComponentConnect> standardComponents();
void closeStandardPatientConnection();

// The start-up library list: what the chain checks at each progress value 0 to 11.
const QStringList &startupLibraries();

// Runs the four menu procedures, then the main window's EnableDisableOptions for `tab`.
void applyMenuRights(int tab);

// The shut-down steps after the main window has closed its own result sets.
void shutDown();

} // namespace app

namespace modTemp {

// The connection chain behind the splash: true when every component connected, false when
// one answered no, no answer after an error (the splash then names the failing library).
std::optional<bool> ConnectLibraries(frmSplash &splash);

} // namespace modTemp
