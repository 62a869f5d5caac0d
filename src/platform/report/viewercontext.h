#pragma once

#include <QString>

#include <initializer_list>

namespace db {
class Connection;
}

namespace report {

// What the report viewers need of the session and the start-up state. The start-up fills
// it once the user has signed in; tests fill it themselves. No password is part of it:
// reports read through the session's open connection.
struct ViewerContext
{
    db::Connection *connection = nullptr; // the session's one connection
    QString company;                      // hospital name (Company of the hospital information)
    QString address1;                     // its first address line (Address1)
    QString clientCode;                   // ClientName of the hospital information, compared as exact text
    QString employeeName;                 // the signed-in user's name
    QString employeeCode;                 // the signed-in user's employee code
    QString userID;                       // the signed-in user's log-on name: log-on user of subreport tables
    QString reportLogOnUser;              // installation setting: log-on user of main-report tables
    QString exportFolder;                 // installation setting: where spreadsheet exports go
    QString reportsFolder;                // the report definitions; empty: "Reports" beside the program

    QString serverName() const;  // the database server the connection reaches
    QString reportsPath() const; // reportsFolder, or the default
    QString exportPath() const;  // exportFolder, or the user's documents folder
    // Whether the hospital's client code is one of `codes`, compared as exact text.
    bool isClient(std::initializer_list<const char *> codes) const;
};

// The run's context, one for all viewers.
ViewerContext &viewerContext();

} // namespace report
