#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

class QDialog;

// How one subsystem opens the screens and services of another: by name, with the properties the
// caller sets. Each subsystem registers its screens (its registerScreens(), called at start-up);
// a name nobody registered opens nothing, so no subsystem includes another's screen headers.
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
// Registers only when the name is free: a test's stand-in registered first keeps its place.
void registerIfFree(const QString &screen, Opener opener);
void unregisterScreen(const QString &screen);
bool available(const QString &screen);
Result open(const Request &request);

// Shows a screen for a request: modally, or modeless (a modeless screen still open from an
// earlier request is closed first, so that it loads again for this one).
Result show(QDialog &form, const Request &request);

} // namespace screenRequests
