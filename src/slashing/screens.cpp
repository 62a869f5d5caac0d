/*
 * Registers a handler under the name of each slashing and medication screen. When a request
 * arrives, the handler fetches the single instance of its form, copies the request's properties
 * into it, shows it and returns the result. Because the same form serves each opening, what one
 * request sets is still there at the next: some handlers set a property only when the request
 * carries it, others overwrite it each time. Two handlers also add a value of the form to the
 * result.
 */
#include "slashing/screens.h"

#include "platform/ui/screenRequests.h"
#include "slashing/frmNewSlashing.h"
#include "slashing/frmOverMedication.h"
#include "slashing/frmSlashing.h"
#include "slashing/frmSlashingInfo.h"
#include "slashing/frmSlashingNew.h"
#include "slashing/frmVwCompenseMed.h"

namespace slashing {

using screenRequests::Request;
using screenRequests::Result;

namespace {

// A property the request lacks gives an empty string, the same as one sent empty. Handlers that
// must tell the two apart ask contains() first.
QString text(const Request &r, const char *name)
{
    return r.properties.value(QLatin1String(name)).toString();
}

} // namespace

// The forms are fetched inside the handlers, so registering touches none of them; that happens
// when a screen is requested.
void registerScreens()
{
    // The computation screens open the slashing screen with the confinement, its case and benefit
    // type, the patient type and the department, handing themselves over as "Opener". The
    // properties keep their values between openings unless the request sets them again.
    screenRequests::registerScreen(screens::frmSlashingNew, [](const Request &r) {
        frmSlashingNew &f = ui::single<frmSlashingNew>();
        const QVariantMap &p = r.properties;
        // With contains() left out, a request that brings only "IdNum" would blank the case type,
        // the patient type and the rest kept from the opening before.
        if (p.contains(QStringLiteral("IdNum")))
            f.setIdNum(text(r, "IdNum"));
        if (p.contains(QStringLiteral("CaseType")))
            f.setCaseType(text(r, "CaseType"));
        if (p.contains(QStringLiteral("MedType")))
            f.setMedType(text(r, "MedType"));
        if (p.contains(QStringLiteral("PatientType")))
            f.setPatientType(text(r, "PatientType"));
        if (p.contains(QStringLiteral("Department")))
            f.setDepartment(text(r, "Department"));
        if (p.contains(QStringLiteral("Refreshed")))
            f.setRefreshed(p.value(QStringLiteral("Refreshed")).toBool());
        if (p.contains(QStringLiteral("NewCircularPatient")))
            f.setNewCircularPatient(p.value(QStringLiteral("NewCircularPatient")).toBool());
        // Set without asking contains(): a request with no "Opener" yields a null pointer, which
        // replaces the opener of the previous request so that the form does not keep pointing at
        // it.
        f.setOpener(p.value(QStringLiteral("Opener")).value<QObject *>());
        return screenRequests::show(f, r);
    });
    // The older slashing screen; the opener reads ViewingOnly back.
    screenRequests::registerScreen(screens::frmSlashing, [](const Request &r) {
        frmSlashing &f = ui::single<frmSlashing>();
        const QVariantMap &p = r.properties;
        if (p.contains(QStringLiteral("IdNum")))
            f.setIdNum(text(r, "IdNum"));
        if (p.contains(QStringLiteral("CaseType")))
            f.setCaseType(text(r, "CaseType"));
        if (p.contains(QStringLiteral("MedType")))
            f.setMedType(text(r, "MedType"));
        if (p.contains(QStringLiteral("PatientType")))
            f.setPatientType(text(r, "PatientType"));
        if (p.contains(QStringLiteral("NewCircularPatient")))
            f.setNewCircularPatient(p.value(QStringLiteral("NewCircularPatient")).toBool());
        f.setOpener(p.value(QStringLiteral("Opener")).value<QObject *>());
        Result result = screenRequests::show(f, r);
        // Read after show() has returned, so that the caller gets the form's state from this
        // opening and not what the last one left behind.
        result.values.insert(QStringLiteral("ViewingOnly"), f.ViewingOnly());
        return result;
    });
    // The slashing screen with late charges; the opener reads ViewingOnly back.
    screenRequests::registerScreen(screens::frmNewSlashing, [](const Request &r) {
        frmNewSlashing &f = ui::single<frmNewSlashing>();
        const QVariantMap &p = r.properties;
        if (p.contains(QStringLiteral("IdNum")))
            f.setIdNum(text(r, "IdNum"));
        if (p.contains(QStringLiteral("CaseType")))
            f.setCaseType(text(r, "CaseType"));
        if (p.contains(QStringLiteral("MedType")))
            f.setMedType(text(r, "MedType"));
        if (p.contains(QStringLiteral("PatientType")))
            f.setPatientType(text(r, "PatientType"));
        if (p.contains(QStringLiteral("NewCircularPatient")))
            f.setNewCircularPatient(p.value(QStringLiteral("NewCircularPatient")).toBool());
        f.setOpener(p.value(QStringLiteral("Opener")).value<QObject *>());
        Result result = screenRequests::show(f, r);
        // As with frmSlashing, the value has to be taken from the form after show(), and it is
        // added to the values show() itself returned.
        result.values.insert(QStringLiteral("ViewingOnly"), f.ViewingOnly());
        return result;
    });
    // The main window's "Slashing for Pharmacy".
    screenRequests::registerScreen(screens::frmSlashingInfo, [](const Request &r) {
        frmSlashingInfo &f = ui::single<frmSlashingInfo>();
        // Here the number is set on each request, so one without "IdNum" empties it instead of
        // keeping the last confinement.
        f.setIdNum(text(r, "IdNum"));
        return screenRequests::show(f, r);
    });
    // The Options menu's "Compensable Medicine".
    screenRequests::registerScreen(screens::frmVwCompenseMed, [](const Request &r) {
        return screenRequests::show(ui::single<frmVwCompenseMed>(), r);
    });
    screenRequests::registerScreen(screens::frmOverMedication, [](const Request &r) {
        frmOverMedication &f = ui::single<frmOverMedication>();
        // Both values are overwritten at each opening; a property left out arrives as an empty
        // string.
        f.setIdNum(text(r, "IdNum"));
        f.setDepartment(text(r, "Department"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmOverMedicationNew, [](const Request &r) {
        frmOverMedicationNew &f = ui::single<frmOverMedicationNew>();
        f.setIdNum(text(r, "IdNum"));
        // This screen takes a user where frmOverMedication takes a department. It too is
        // overwritten each time, so no user carries over from an earlier request.
        f.setUserID(text(r, "UserID"));
        return screenRequests::show(f, r);
    });
}

} // namespace slashing
