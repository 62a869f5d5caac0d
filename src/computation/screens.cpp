#include "computation/screens.h"

#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/inpatient_dated/frmMedComputationNew.h"
#include "computation/inpatient_earliest/frmMedComputation.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"
#include "computation/outpatient_dated/frmMedComputationOPNew.h"
#include "computation/outpatient_earliest/frmMedComputationOP.h"
#include "platform/ui/screenRequests.h"

namespace computation {

void registerScreens()
{
    using screenRequests::Request;
    // The main window's "&Automatic Computation" for in-patient case-rate confinements and emergency-room
    // visits: sets IdNum, shows the screen and reads SavedEntry after it has closed.
    screenRequests::registerScreen(screens::frmMedComputationACR, [](const Request &r) {
        frmMedComputationACR &f = ui::single<frmMedComputationACR>();
        f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        screenRequests::Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("SavedEntry"), f.SavedEntry());
        return result;
    });
    // The same for in-patient admissions on the dated schedule (from 5 April 2009 until the case
    // rates) and ZPOF's emergency-room visits of that period.
    screenRequests::registerScreen(screens::frmMedComputationNew, [](const Request &r) {
        frmMedComputationNew &f = ui::single<frmMedComputationNew>();
        f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        screenRequests::Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("SavedEntry"), f.SavedEntry());
        return result;
    });
    // The same for in-patient admissions before 5 April 2009, on the earliest benefit tables. SavedEntry
    // goes back through the result: nothing of the screen outlives its window.
    screenRequests::registerScreen(screens::frmMedComputation, [](const Request &r) {
        frmMedComputation &f = ui::single<frmMedComputation>();
        f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        screenRequests::Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("SavedEntry"), f.SavedEntry());
        return result;
    });
    // The same for out-patient case-rate visits.
    screenRequests::registerScreen(screens::frmMedComputationOPACR, [](const Request &r) {
        frmMedComputationOPACR &f = ui::single<frmMedComputationOPACR>();
        f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        screenRequests::Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("SavedEntry"), f.SavedEntry());
        return result;
    });
    // The same for out-patient visits on the dated schedule (from 5 April 2009 until the case rates).
    screenRequests::registerScreen(screens::frmMedComputationOPNew, [](const Request &r) {
        frmMedComputationOPNew &f = ui::single<frmMedComputationOPNew>();
        f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        screenRequests::Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("SavedEntry"), f.SavedEntry());
        return result;
    });
    // The same for out-patient visits registered before 5 April 2009 (the earliest benefit tables).
    screenRequests::registerScreen(screens::frmMedComputationOP, [](const Request &r) {
        frmMedComputationOP &f = ui::single<frmMedComputationOP>();
        f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        screenRequests::Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("SavedEntry"), f.SavedEntry());
        return result;
    });
}

} // namespace computation
