#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

// How the main window opens the screens and services of other subsystems: by name, with the
// properties the command sets. A subsystem registers its screen when it lands; a name nobody
// registered opens nothing. The report viewers are registered by the main window itself.
namespace screenRequests {

struct Request
{
    QString screen;         // "frmEntryACR", "frmView", "modTemp.PrintForm2" ...
    QVariantMap properties; // set in this order of meaning before showing
    bool modal = true;
};

struct Result
{
    bool opened = false;
    QVariantMap values; // what the caller reads back ("SavedEntry", "OKCharge")
};

using Opener = std::function<Result(const Request &)>;

void registerScreen(const QString &screen, Opener opener);
void unregisterScreen(const QString &screen);
bool available(const QString &screen);
Result open(const Request &request);

// The report viewers frmView, frmView2 and frmView3 under their names (done once by the window).
void registerViewers();
// The screens of the subsystems that have landed before the main window's: the rights, hospital
// information and signatory editors, and the examination-results viewer (done once by the window).
void registerLandedScreens();

} // namespace screenRequests
