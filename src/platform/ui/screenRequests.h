#pragma once

#include "platform/ui/screenNames.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class QDialog;

// How one subsystem opens the screens and services of another: by name (screenNames.h), with the
// properties the caller sets. Each subsystem registers its screens (its registerScreens(), called
// at start-up), so no subsystem includes another's screen headers. A name nobody registered
// opens nothing and says so: "Unable to open <name>." and a line in the log.
namespace screenRequests {

struct Request
{
    screens::Name screen;   // screens::frmEntryACR, screens::frmView, screens::modTemp_PrintForm2 ...
    QVariantMap properties; // set in this order of meaning before showing
    bool modal = true;
};

struct Result
{
    bool opened = false;
    QVariantMap values; // what the caller reads back ("SavedEntry", "OKCharge")
};

using Opener = std::function<Result(const Request &)>;

void registerScreen(screens::Name screen, Opener opener);
// Registers only when the name is free: a test's stand-in registered first keeps its place.
void registerIfFree(screens::Name screen, Opener opener);
void unregisterScreen(screens::Name screen);
bool available(screens::Name screen);
// Opens what is registered under the request's name. The opener may answer "not opened" on
// purpose (the results viewer without a connection) and says what it has to say itself.
Result open(const Request &request);

// Shows a screen for a request: modally, or modeless (a modeless screen still open from an
// earlier request is closed first, so that it loads again for this one).
Result show(QDialog &form, const Request &request);

} // namespace screenRequests
