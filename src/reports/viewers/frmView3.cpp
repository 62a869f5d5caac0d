#include "reports/viewers/frmView3.h"

namespace reports {
void addThirdViewerEntries(Catalogue<frmView3> &catalogue);
}

// No export offer: the only test this window could inherit depends on a variant that its
// requests never set, so an offer would hang on what an earlier request left behind.
frmView3::frmView3(QWidget *parent) : reports::ReportViewer(QStringLiteral("frmView"), parent)
{
    setObjectName(QStringLiteral("frmView3"));
}

reports::Catalogue<frmView3> &frmView3::catalogue()
{
    static reports::Catalogue<frmView3> entries = [] {
        reports::Catalogue<frmView3> c;
        reports::addThirdViewerEntries(c);
        return c;
    }();
    return entries;
}

void frmView3::runEntry(reports::ReportLoad &load)
{
    const auto *entry = catalogue().find(WhatReport());
    if (!entry)
        throw report::Error(QStringLiteral("The third report window has no report number %1.").arg(WhatReport()));
    (*entry)(*this, load);
}
