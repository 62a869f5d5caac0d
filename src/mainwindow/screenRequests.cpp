#include "mainwindow/screenRequests.h"

#include "app/clsSessionUser.h"
#include "mainwindow/ListPatients.h"
#include "mainwindow/frmLookUp.h"
#include "mainwindow/frmSearch.h"
#include "platform/components/zelkra.h"
#include "platform/ui/form.h"

namespace screenRequests {

void registerLandedScreens()
{
    const auto add = registerIfFree;
    add(screens::frmSearch, [](const Request &r) {
        frmSearch &f = ui::single<frmSearch>();
        f.setSearch(r.properties.value(QStringLiteral("Search")).toString());
        return show(f, r);
    });
    // The case-rate look-up of the two case-rate computation screens: "strCase" ("1" the first
    // case rate, "2" the second) and "strPatType" ("INPATIENT", "OUTPATIENT").
    add(screens::frmLookUp, [](const Request &r) {
        frmLookUp &f = ui::single<frmLookUp>();
        f.strCase = r.properties.value(QStringLiteral("strCase")).toString();
        f.strPatType = r.properties.value(QStringLiteral("strPatType")).toString();
        return show(f, r);
    });
    add(screens::ResultsViewer_clsPatientResults, [](const Request &r) {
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
    add(screens::ListPatients_ShowList, [](const Request &r) {
        ListPatients list;
        const QString picked = list.ShowList(r.properties.value(QStringLiteral("Search")).toString(),
                                             r.properties.value(QStringLiteral("ListOptions")).toString());
        return Result{true, {{QStringLiteral("IdNum"), picked}}};
    });
}

} // namespace screenRequests
