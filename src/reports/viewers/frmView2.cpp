/*
 * Runs the second window's reports by looking up the requested number in a catalogue that is built
 * on first use; an unknown number throws.
 */
#include "reports/viewers/frmView2.h"

#include "platform/report/viewercontext.h"

namespace reports {
void addSecondViewerEntries(Catalogue<frmView2> &catalogue);
}

frmView2::frmView2(QWidget *parent) : reports::ReportViewer(QStringLiteral("Form1"), parent)
{
    setObjectName(QStringLiteral("frmView2"));
}

reports::Catalogue<frmView2> &frmView2::catalogue()
{
    static reports::Catalogue<frmView2> entries = [] {
        reports::Catalogue<frmView2> c;
        reports::addSecondViewerEntries(c);
        return c;
    }();
    return entries;
}

void frmView2::runEntry(reports::ReportLoad &load)
{
    const auto *entry = catalogue().find(WhatReport());
    if (!entry)
        throw report::Error(QStringLiteral("The second report window has no report number %1.").arg(WhatReport()));
    (*entry)(*this, load);
}

bool frmView2::exportOffered() const
{
    // Report 28 offers export for every client, report 12 for KQJ alone.
    return WhatReport() == 28 || (WhatReport() == 12 && report::viewerContext().clientCode == QLatin1String("KQJ"));
}

// Joins the general message and the exception's text with a space, so the user also sees the
// cause.
QString frmView2::failureMessage(const std::exception &error) const
{
    return reports::UnableToOpenReport + QLatin1Char(' ') + QString::fromStdString(error.what());
}
