#include "reports/viewers/frmView.h"

#include "reports/viewers/viewercontext.h"

namespace reports {
void addMainViewerEntries(Catalogue<frmView> &catalogue);
}

frmView::frmView(QWidget *parent) : reports::ReportViewer(QStringLiteral("Form1"), parent)
{
    setObjectName(QStringLiteral("frmView"));
}

reports::Catalogue<frmView> &frmView::catalogue()
{
    static reports::Catalogue<frmView> entries = [] {
        reports::Catalogue<frmView> c;
        reports::addMainViewerEntries(c);
        return c;
    }();
    return entries;
}

void frmView::runEntry(reports::ReportLoad &load)
{
    const auto *entry = catalogue().find(WhatReport());
    if (!entry)
        throw report::Error(QStringLiteral("The main report window has no report number %1.").arg(WhatReport()));
    (*entry)(*this, load);
}

bool frmView::exportOffered() const
{
    const QString &client = reports::viewerContext().clientCode;
    if (client == QLatin1String("ZURKA") && WhatReport() == 5)
        return ReportType() == 4;
    if (client == QLatin1String("TWZ") && WhatReport() == 24)
        return PaymentRegisterByDate();
    if (client == QLatin1String("KWV"))
        return WhatReport() == 12 || WhatReport() == 17;
    return false;
}
