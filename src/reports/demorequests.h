#pragma once

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace db {
class Connection;
}
namespace report {
class Report;
}

namespace reports {

class ReportViewer;

// A report request that prints on the demonstration data: which viewer and number, the
// client code it runs under, the preparation its requester runs, and the properties it sets.
// The render check and `solvanta_render --catalogue` run every one of them.
struct DemoRequest
{
    QString viewer; // "frmView", "frmView2", "frmView3"
    int number = 0;
    QString caseName; // names the case in file names: letters, digits and "-"
    QString client;   // the client code it runs under; empty: the demo hospital's own
    // The requester's preparation; procedures not registered yet are skipped.
    std::vector<std::pair<QString, QVariantList>> preparation;
    std::function<void(ReportViewer &)> set; // WhatReport, ReportType and the request values
};

// Every demo request, viewer by viewer. Later catalogues add theirs.
std::vector<DemoRequest> &demoRequests();
std::vector<DemoRequest> demoRequestsOf(const QString &viewer);

// The demo user whose work rows the demo requests read.
inline const QString DemoUser = QStringLiteral("CLERK");

// The viewer window of that name.
ReportViewer &viewerNamed(const QString &viewer);

// Switches the viewers' client code for the request, runs its registered preparation and its
// catalogue entry: the report as the viewer would show it. A dialog the load shows is closed
// as it opens. Throws as the viewer's load fails.
std::shared_ptr<report::Report> loadDemoRequest(const DemoRequest &request, db::Connection &cn);

// Signs the demo user in on an open connection, loads the hospital's settings and fills the
// viewers' context (reports read from reportsFolder): what the program's start-up does.
void startDemoRun(db::Connection &cn, const QString &reportsFolder);

// Runs the request's registered preparation procedures.
void prepareDemoRequest(const DemoRequest &request, db::Connection &cn);

// Detail rows the report prints (its detail bands over every page).
int detailRows(report::Report &report);

} // namespace reports
