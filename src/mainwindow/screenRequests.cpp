#include "mainwindow/screenRequests.h"

#include "admin/frmHospInfo.h"
#include "admin/frmSignatory.h"
#include "admin/frmUserSetting.h"
#include "app/clsSessionUser.h"
#include "mainwindow/ListPatients.h"
#include "mainwindow/frmSearch.h"
#include "platform/components/zelkra.h"

#include "platform/ui/form.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"

namespace screenRequests {

namespace screenrequests_impl {

QString text(const QVariantMap &p, const char *name)
{
    return p.value(QLatin1String(name)).toString();
}

// The request values the main window sends; a value not in the request is left as the last
// request left it.
template<class V> void setCommon(V &v, const QVariantMap &p)
{
    if (p.contains(QStringLiteral("WhatReport")))
        v.setWhatReport(qint16(p.value(QStringLiteral("WhatReport")).toInt()));
    if (p.contains(QStringLiteral("ReportType")))
        v.setReportType(qint16(p.value(QStringLiteral("ReportType")).toInt()));
    if (p.contains(QStringLiteral("IdNum")))
        v.setIdNum(text(p, "IdNum"));
}

template<class V> void setClaimValues(V &v, const QVariantMap &p)
{
    if (p.contains(QStringLiteral("UserID")))
        v.setUserID(text(p, "UserID"));
    if (p.contains(QStringLiteral("PatientName")))
        v.setPatientName(text(p, "PatientName"));
    if (p.contains(QStringLiteral("TotalDeduction")))
        v.setTotalDeduction(text(p, "TotalDeduction"));
    if (p.contains(QStringLiteral("TotalPF")))
        v.setTotalPF(text(p, "TotalPF"));
    if (p.contains(QStringLiteral("HospNum")))
        v.setHospNum(text(p, "HospNum"));
    if (p.contains(QStringLiteral("RoomID")))
        v.setRoomID(text(p, "RoomID"));
    if (p.contains(QStringLiteral("MedicType")))
        v.setMedicType(text(p, "MedicType"));
    if (p.contains(QStringLiteral("Title")))
        v.setTitle(text(p, "Title"));
    if (p.contains(QStringLiteral("Signatory")))
        v.setSignatory(text(p, "Signatory"));
    if (p.contains(QStringLiteral("OffCap")))
        v.setOffCap(text(p, "OffCap"));
}

// Every request gets its own load: a viewer still open from an earlier request (a modeless
// "PHIC Summary", a ledger) is closed first, so a modal request never shows the earlier report.
Result showLoaded(QDialog &viewer, const Request &r)
{
    if (viewer.isVisible())
        viewer.close();
    return show(viewer, r);
}

} // namespace screenrequests_impl

void registerViewers()
{
    using namespace screenrequests_impl;
    // A name registered already (a test's stand-in) keeps its opener.
    const auto add = registerIfFree;
    add(QStringLiteral("frmView"), [](const Request &r) {
        frmView &v = ui::single<frmView>();
        setCommon(v, r.properties);
        setClaimValues(v, r.properties);
        return showLoaded(v, r);
    });
    add(QStringLiteral("frmView2"), [](const Request &r) {
        frmView2 &v = ui::single<frmView2>();
        setCommon(v, r.properties);
        setClaimValues(v, r.properties);
        return showLoaded(v, r);
    });
    add(QStringLiteral("frmView3"), [](const Request &r) {
        frmView3 &v = ui::single<frmView3>();
        setCommon(v, r.properties);
        if (r.properties.contains(QStringLiteral("StartDate")))
            v.setStartDate(text(r.properties, "StartDate"));
        if (r.properties.contains(QStringLiteral("HospNum")))
            v.setHospNum(text(r.properties, "HospNum"));
        // The waiver values of the direct-filing screen.
        if (r.properties.contains(QStringLiteral("WaiverType")))
            v.setWaiverType(text(r.properties, "WaiverType"));
        if (r.properties.contains(QStringLiteral("ExamNameVarious")))
            v.setExamNameVarious(text(r.properties, "ExamNameVarious"));
        if (r.properties.contains(QStringLiteral("Session")))
            v.setSession(text(r.properties, "Session"));
        if (r.properties.contains(QStringLiteral("RefNum")))
            v.setRefNum(text(r.properties, "RefNum"));
        if (r.properties.contains(QStringLiteral("TransDate")))
            v.setTransDate(text(r.properties, "TransDate"));
        if (r.properties.contains(QStringLiteral("isSingleOR")))
            v.setisSingleOR(r.properties.value(QStringLiteral("isSingleOR")).toBool());
        if (r.properties.contains(QStringLiteral("AmountVariousOR")))
            v.setAmountVariousOR(r.properties.value(QStringLiteral("AmountVariousOR")).toDouble());
        return showLoaded(v, r);
    });
}

void registerLandedScreens()
{
    const auto add = registerIfFree;
    add(QStringLiteral("frmHospInfo"),
        [](const Request &r) { return show(ui::single<frmHospInfo>(), r); });
    add(QStringLiteral("frmSignatory"),
        [](const Request &r) { return show(ui::single<frmSignatory>(), r); });
    add(QStringLiteral("frmSearch"), [](const Request &r) {
        frmSearch &f = ui::single<frmSearch>();
        f.setSearch(r.properties.value(QStringLiteral("Search")).toString());
        return show(f, r);
    });
    add(QStringLiteral("frmUserSetting"),
        [](const Request &r) { return show(ui::single<frmUserSetting>(), r); });
    add(QStringLiteral("ResultsViewer.clsPatientResults"), [](const Request &r) {
        if (!app::sessionConnected())
            return Result{};
        // A new viewer object per command, given the user's code and name only.
        ResultsViewer::clsPatientResults viewer(app::session().SQLConnection());
        viewer.mvarIDNum = r.properties.value(QStringLiteral("mvarIDNum")).toString();
        viewer.mvarHospNum = r.properties.value(QStringLiteral("mvarHospNum")).toString();
        viewer.user = EClaimsUser{app::session().EmployeeCode(), app::session().EmployeeName()};
        viewer.ShowForm();
        return Result{true, {}};
    });
    // The patient list picker for screens of other subsystems: answers the picked
    // confinement number as "IdNum" ("" when cancelled).
    add(QStringLiteral("ListPatients.ShowList"), [](const Request &r) {
        ListPatients list;
        const QString picked = list.ShowList(r.properties.value(QStringLiteral("Search")).toString(),
                                             r.properties.value(QStringLiteral("ListOptions")).toString());
        return Result{true, {{QStringLiteral("IdNum"), picked}}};
    });
}

} // namespace screenRequests
