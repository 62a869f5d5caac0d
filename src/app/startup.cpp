/*
 * Takes the program from sign-in to the main window, and down again at the end. Main creates the
 * session, shows the sign-in and, once connected, passes the session's connection through the
 * component chain, loads the hospital's settings, makes the main window and applies the menu
 * rights. The parts that belong to other subsystems are reached through the shared StartupParts,
 * which has to be filled beforehand. The chain, the library list and the splash's progress bar
 * advance together, so the bar's value doubles as the index of the library being connected.
 */
#include "app/startup.h"

#include "app/clsSessionUser.h"
#include "app/frmSplash.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "platform/components/benefittypes.h"
#include "platform/components/buildfile.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/components/pickers.h"
#include "platform/components/zelkra.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <QWidget>
#include <cstdio>

namespace app {

StartupParts &startupParts()
{
    static StartupParts parts;
    return parts;
}

std::vector<ComponentConnect> standardComponents()
{
    // The order has to match startupLibraries, shifted by one because that list begins with the
    // session: entry 0 here, ClaimInfo, is library 1, "ClassSolvanta", and entry 10, RvsLookup, is
    // library 11, "RVSZelkra".
    return {
        [](db::Connection &cn) { return ClaimInfo::instance().Connect(cn); },
        [](db::Connection &cn) { return DoctorLookup::instance().Connect(cn); },
        [](db::Connection &cn) { return DoctorPicker::instance().Connect(cn); },
        [](db::Connection &cn) { return ZipLookup::instance().Connect(cn); },
        [](db::Connection &cn) { return ZipPicker::instance().Connect(cn); },
        [](db::Connection &cn) { return BenefitTypes::instance().Connect(cn); },
        [](db::Connection &cn) {
            // The patient object counts as connected when it holds a connection afterwards.
            PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
            patient.OpenConnection(cn);
            return patient.ActiveConnection();
        },
        [](db::Connection &cn) { return MemberPicker::instance().Connect(cn); },
        [](db::Connection &cn) { return EmployerPicker::instance().Connect(cn); },
        [](db::Connection &cn) { return BuildFileClasses::instance().Connect(cn); },
        [](db::Connection &cn) { return RvsLookup::instance().Connect(cn); },
    };
}

void closeStandardPatientConnection()
{
    PatientLib::clsPatient &patient = PatientLib::clsPatient::instance();
    // With no connection open this does nothing, so it can be called whether or not start-up got
    // as far as the patient object.
    if (patient.ActiveConnection())
        patient.CloseConnection();
}

const QStringList &startupLibraries()
{
    static const QStringList list{
        QStringLiteral("SessionUser"),     QStringLiteral("ClassSolvanta"),  QStringLiteral("DOCTORLIB"),
        QStringLiteral("DOCTORLISTLIB"),   QStringLiteral("PostalCodes"),    QStringLiteral("PostalCodeList"),
        QStringLiteral("SolvantaType"),    QStringLiteral("PatientProfile"), QStringLiteral("MEMBERLISTLIB"),
        QStringLiteral("EMPLOYERLISTLIB"), QStringLiteral("BUILDFILESLIB"),  QStringLiteral("RVSZelkra")};
    return list;
}

void applyMenuRights(int tab)
{
    StartupParts &parts = startupParts();
    // The main window is fetched, and so made if need be, before the procedures run. Its own load
    // would otherwise come after them and overwrite the rights.
    MainShell *main = parts.mainWindow ? parts.mainWindow() : nullptr;
    for (const auto &procedure : parts.menuProcedures)
        if (procedure)
            procedure();
    // Runs last, so what it sets for the tab stands over what the menu procedures set.
    if (main)
        main->EnableDisableOptions(tab);
}

void shutDown()
{
    StartupParts &parts = startupParts();
    if (parts.closePatientConnection)
        parts.closePatientConnection();
    // Shut-down can come before Main has created a session, and session() is not touched then.
    if (hasSession()) {
        UserSession::clsSessionUser &s = session();
        if (s.Connected() && s.SQLConnection().State() == 1)
            s.SQLConnection().Close();
    }
    // The session goes before the components are released, so a release function must not count on
    // a session being there.
    setSession(nullptr);
    if (parts.releaseComponents)
        parts.releaseComponents();
    // Only asks the event loop to end; control still returns to the caller.
    QCoreApplication::quit();
}

} // namespace app

namespace modTemp {

std::optional<bool> ConnectLibraries(frmSplash &splash)
{
    const QStringList &libraries = app::startupLibraries();
    try {
        if (!app::session().Connected())
            return false;
        const std::vector<app::ComponentConnect> &components = app::startupParts().components;
        // The number of steps is fixed, not taken from the list. A shorter list counts its absent
        // calls as connected, and entries past the eleventh are not run.
        constexpr int Calls = 11;
        for (int i = 0; i < Calls; ++i) {
            // Advanced before the call, so that a failure finds the right name. With the bar
            // starting at 0, the third call runs at value 3, and its error names "DOCTORLISTLIB".
            splash.pb->setValue(splash.pb->value() + 1);
            // Lets the splash repaint while holding back clicks and keys until the chain is done.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            const app::ComponentConnect call = i < int(components.size()) ? components[size_t(i)] : nullptr;
            // The connection is read again for each call, as the session holds it now.
            if (call && !call(app::session().SQLConnection())) {
                // The splash keeps its progress and EXIT; the error output says which one stopped.
                std::fprintf(stderr, "Start-up stopped at %d: %s answered false.\n", splash.pb->value(),
                             qPrintable(libraries.value(splash.pb->value())));
                return false;
            }
        }
        splash.pb->setValue(splash.pb->value() + 1);
        return true;
    } catch (const std::exception &) {
        // Hiding the bar keeps its value, which the next statement still needs as the index.
        splash.pb->setVisible(false);
        splash.lblLoad->setText(libraries.value(splash.pb->value()) +
                                QStringLiteral(".dll was not able to connect to server."));
        return std::nullopt;
    }
}

void Main()
{
    // The session has to exist before anything below, as the chain and the settings reach the
    // connection through app::session().
    app::setSession(std::make_unique<UserSession::clsSessionUser>());
    UserSession::clsSessionUser &s = app::session();
    s.setPasswordDeptCode(QStringLiteral("8"));
    s.ShowMain();
    QCoreApplication::processEvents();
    // A sign-in that ends without a connection stops here, before the splash is made.
    if (!s.Connected())
        return;

    CodeFinder::clsCodeSearch &codeSearch = CodeFinder::clsCodeSearch::instance();
    codeSearch.SearchMode = true;
    codeSearch.Initialize_Classes();
    codeSearch.setConnection(s.SQLConnection());

    // The shared classes get the signed-in user (code and name only) and the program's folder.
    ZelkraClasses::clsZelkra &shared = ZelkraClasses::clsZelkra::instance();
    shared.ZelkraUser = EClaimsUser{s.EmployeeCode(), s.EmployeeName()};
    shared.EXEPath = QCoreApplication::applicationDirPath();

    frmSplash &splash = ui::single<frmSplash>();
    splash.setFormType(QString());
    splash.show();
    splash.repaint();

    db::Connection &cn = s.SQLConnection();
    // Set before the chain starts, because the components are handed this same connection.
    cn.setDefaultDatabase(QStringLiteral("Solvanta"));
    cn.setCommandTimeout(120);

    // A component that answered false and one that threw are treated alike here: both leave the
    // splash open with its exit button. On success the settings are loaded before the main window
    // is made, so its load can read them.
    if (ConnectLibraries(splash).value_or(false)) {
        LoadPCF();
        mdlMembers::LoadHospitalCode();
        mdlMembers::LoadHospitalSettings();
        mdlMembers::LoadServerDate();
        LoadHospitalInfo();
        LoadVerificationSetting();
        LoadPhaseSettings();
        // The main window loads before any menu right is applied, so the rights overwrite
        // what its load set.
        app::MainShell *main = app::startupParts().mainWindow ? app::startupParts().mainWindow() : nullptr;
        app::applyMenuRights(0);
        splash.close();
        if (main)
            main->window()->show();
        return;
    }
    splash.cmdExit->setVisible(true);
}

} // namespace modTemp
