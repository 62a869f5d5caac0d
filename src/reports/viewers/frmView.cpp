/*
 * Runs the main window's reports: the requested number picks an entry from a catalogue built once,
 * and that entry opens and fills its report from the window's properties. Entries for Parts II to
 * IV can hand the filling to a common routine, which expects the report to be open already and
 * adds values by client and admission date. Export is offered for a few pairs of client and
 * report.
 */
#include "reports/viewers/frmView.h"

#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/report/viewercontext.h"
#include "reports/viewers/valuekinds.h"

#include <QDate>

namespace reports {
void addMainViewerEntries(Catalogue<frmView> &catalogue);
}

frmView::frmView(QWidget *parent) : reports::ReportViewer(QStringLiteral("Form1"), parent)
{
    setObjectName(QStringLiteral("frmView"));
}

reports::Catalogue<frmView> &frmView::catalogue()
{
    // Registration runs once, on the first call; every window of this class then shares the same
    // entries.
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
    // Each client has its own condition, and whatever matches none ends at false. ZURKA with
    // report 5 needs type 4; with report 6 it passes all three tests and gets no offer.
    const QString &client = report::viewerContext().clientCode;
    if (client == QLatin1String("ZURKA") && WhatReport() == 5)
        return ReportType() == 4;
    if (client == QLatin1String("TWZ") && WhatReport() == 24)
        return PaymentRegisterByDate();
    if (client == QLatin1String("KWV"))
        return WhatReport() == 12 || WhatReport() == 17;
    return false;
}

void frmView::setReportParameter(reports::ReportLoad &load, const QString &strAdmDate,
                                 const QString &strTempConfinement, const QString &strTempAdm,
                                 const QString &strTempDcr, const QString &strTempCompany, bool strOldForm)
{
    using reports::ParameterValues;
    namespace kinds = reports::kinds;
    ui::BusyCursor busy;
    load.setHeaderTexts();
    // The caller must have opened the report before: the pointer is used without a test.
    report::Report &r = *load.report();
    if (!strOldForm) {
        reports::ReportLoad::fillParameters(r, {{QStringLiteral("@IDNUM"), IdNum()}});
        return;
    }
    ParameterValues first{{QStringLiteral("@STRIDNUM"), IdNum()},
                          {QStringLiteral("IDNUM"), IdNum()},
                          {QStringLiteral("@STRUSERID"), UserID()},
                          {QStringLiteral("PATIENTNAME"), PatientName()},
                          {QStringLiteral("TOTALDEDUCTION"), TotalDeduction()},
                          {QStringLiteral("TOTALPF"), TotalPF()}};
    const QString &client = report::viewerContext().clientCode;
    ParameterValues more;
    // The account number is a parameter because ZQ sends its confinement text in that place; FKQZ
    // leaves the two dates out.
    const auto confinementData = [&](const QString &accountNumber, bool withDates) {
        more.push_back({QStringLiteral("HOSPNUMBER"), HospNum()});
        more.push_back({QStringLiteral("ROOMID"), RoomID()});
        more.push_back({QStringLiteral("ACCOUNTNUM"), accountNumber});
        more.push_back({QStringLiteral("CONFINEMENT"), strTempConfinement});
        if (withDates) {
            more.push_back({QStringLiteral("ADMDATE"), strTempAdm});
            more.push_back({QStringLiteral("DCRDATE"), strTempDcr});
        }
    };
    // At most one branch applies. A client not named here, such as TWK, adds nothing at this point
    // but can still gain values from the date rules below.
    if (client == QLatin1String("ZQ"))
        confinementData(strTempConfinement, true);
    else if (client == QLatin1String("FJXQW") || client == QLatin1String("TWZ"))
        confinementData(strTempCompany, true);
    else if (client == QLatin1String("VTKR"))
        more.push_back({QStringLiteral("USERNAME"), report::viewerContext().employeeName});
    else if (client == QLatin1String("ZPOF"))
        more.push_back({QStringLiteral("CONFINEMENT"), strTempConfinement});
    else if (client == QLatin1String("FKQZ")) {
        confinementData(strTempCompany, false);
        more.push_back({QStringLiteral("BENEFITDRUG"), BenefitDrug()});
        more.push_back({QStringLiteral("BENEFITOTHERS"), BenefitOthers()});
    }
    const QDate admitted = QDate::fromString(strAdmDate, QStringLiteral("MM/dd/yyyy"));
    // Text that does not parse counts as an old admission, so neither signatory nor cash medicines
    // are added. Only days are compared: an admission on the setting's own day is already new.
    const bool newForms = admitted.isValid() && admitted >= app::hospital().FormsImplementationDate.date();
    if (newForms && app::hospital().IsAllowPart23Signatory) {
        const ClaimSignatory &signatory = ClaimInfo::instance().Signatory();
        more.push_back({QStringLiteral("SIGNATORY"), signatory.Name});
        more.push_back({QStringLiteral("CAPACITY"), signatory.Capacity});
    }
    if (newForms && client == QLatin1String("TWK")) {
        more.push_back({QStringLiteral("ISCASHMEDS"), kinds::boolean(mdlMembers::IsCashMeds(IdNum()))});
        more.push_back({QStringLiteral("TOTALCASHMEDS"), modTemp::GetOutsideCharges(IdNum())});
    }
    reports::ReportLoad::fillParameters(r, first, more);
}
