/*
 * Registers one opener per screen name, so that a request naming a screen ends up at its form. An
 * opener fetches the form through ui::single, copies the request's properties into it and then
 * calls show. Where a caller expects values back, they are read from the form after show has
 * returned and are added to its Result.
 */
#include "confinement/screens.h"

#include "confinement/frmCancellation.h"
#include "confinement/frmDeleteMember.h"
#include "confinement/frmDiagnosis.h"
#include "confinement/frmDoctorListPatient.h"
#include "confinement/frmDoctorServices.h"
#include "confinement/frmDoctorType.h"
#include "confinement/frmForm1Entry.h"
#include "confinement/frmListOtherHospital.h"
#include "confinement/frmMaternity.h"
#include "confinement/frmMemberAccount.h"
#include "confinement/frmPatientAccount.h"
#include "confinement/frmProcedures.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"

namespace confinement {

namespace screens_impl {

// A property that the request lacks comes out as an empty string, so an opener passes on an empty
// IdNum instead of failing.
QString text(const screenRequests::Request &r, const char *name)
{
    return r.properties.value(QLatin1String(name)).toString();
}

} // namespace screens_impl

void registerScreens()
{
    using namespace screenRequests;
    using screens_impl::text;
    registerScreen(screens::frmDiagnosis, [](const Request &r) {
        frmDiagnosis &f = ui::single<frmDiagnosis>();
        f.setIdNum(text(r, "IdNum"));
        Result result = show(f, r);
        // Slots count from 1, giving fifteen keys from ICD1, ICDDesc1 and Diag1 up to ICD5,
        // ICDDesc5 and Diag5. Callers find the values by exactly these names.
        for (int n = 1; n <= 5; ++n) {
            result.values.insert(QStringLiteral("ICD%1").arg(n), f.ICD(n));
            result.values.insert(QStringLiteral("ICDDesc%1").arg(n), f.ICDDesc(n));
            result.values.insert(QStringLiteral("Diag%1").arg(n), f.Diag(n));
        }
        return result;
    });
    registerScreen(screens::frmProcedures, [](const Request &r) {
        frmProcedures &f = ui::single<frmProcedures>();
        f.setIdNum(text(r, "IdNum"));
        return show(f, r);
    });
    registerScreen(screens::frmDoctorType, [](const Request &r) {
        frmDoctorType &f = ui::single<frmDoctorType>();
        f.setIdNum(text(r, "IdNum"));
        Result result = show(f, r);
        result.values.insert(QStringLiteral("OrderSaved"), f.OrderSaved());
        return result;
    });
    registerScreen(screens::frmDoctorServices, [](const Request &r) {
        frmDoctorServices &f = ui::single<frmDoctorServices>();
        f.setIdNum(text(r, "IdNum"));
        // The grid travels as a QObject pointer. If the property is missing or the object is not a
        // ui::GridEntry, qobject_cast gives null and setGrdDoctors receives that null.
        f.setGrdDoctors(
            qobject_cast<ui::GridEntry *>(r.properties.value(QStringLiteral("GrdDoctors")).value<QObject *>()));
        return show(f, r);
    });
    // Modeless and single: a second command brings it forward and loads nothing.
    registerScreen(screens::frmForm1Entry, [](const Request &r) {
        frmForm1Entry &f = ui::single<frmForm1Entry>();
        // On this path nothing is taken from the request, so its properties have no effect on a
        // form that is already open.
        if (f.isVisible()) {
            f.raise();
            f.activateWindow();
            return Result{true, {}};
        }
        return show(f, r);
    });
    registerScreen(screens::frmMaternity, [](const Request &r) {
        frmMaternity &f = ui::single<frmMaternity>();
        f.setIdNum(r.properties.value(QStringLiteral("IdNum")).toString());
        return show(f, r);
    });
    registerScreen(screens::frmCancellation, [](const Request &r) { return show(ui::single<frmCancellation>(), r); });
    registerScreen(screens::frmDeleteMember, [](const Request &r) {
        frmDeleteMember &f = ui::single<frmDeleteMember>();
        // Without a DeleteType property the form gets true, so a caller wanting the other case has
        // to pass false explicitly.
        f.setDeleteType(r.properties.value(QStringLiteral("DeleteType"), true).toBool());
        return show(f, r);
    });
    registerScreen(screens::frmMemberAccount, [](const Request &r) { return show(ui::single<frmMemberAccount>(), r); });
    registerScreen(screens::frmPatientAccount, [](const Request &r) {
        frmPatientAccount &f = ui::single<frmPatientAccount>();
        f.setHospNum(text(r, "HospNum"));
        return show(f, r);
    });
    registerScreen(screens::frmListOtherHospital, [](const Request &r) {
        frmListOtherHospital &f = ui::single<frmListOtherHospital>();
        f.setIdNum(text(r, "IdNum"));
        return show(f, r);
    });
    registerScreen(screens::frmDoctorListPatient, [](const Request &r) {
        frmDoctorListPatient &f = ui::single<frmDoctorListPatient>();
        f.setIDNumber(text(r, "IDNumber"));
        f.setORNumber(text(r, "ORNumber"));
        // A missing DatePaid, or one that does not convert, reaches the form as an invalid QDate.
        f.setDatePaid(r.properties.value(QStringLiteral("DatePaid")).toDate());
        return show(f, r);
    });
}

} // namespace confinement
