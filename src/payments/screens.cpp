/*
 * Connects screen names to handlers that open the payment forms on request. A handler gets its
 * form from ui::single, copies the request's properties into it through setters, and then passes
 * form and request to screenRequests::show, whose result goes back to the requester. The setters
 * run before show, so the form has its input by the time it is shown. Property names are plain
 * strings shared with the requesters, so renaming one here without changing them makes the handler
 * fall back to its default. Forms that need no input are shown directly.
 */
#include "payments/screens.h"

#include "payments/frmBatchUpdateDeniedClaims.h"
#include "payments/frmDeferredClaims.h"
#include "payments/frmDenied.h"
#include "payments/frmMedPaymentByPatient.h"
#include "payments/frmNearlyElapsedClaims.h"
#include "payments/frmOREntry.h"
#include "payments/frmORList.h"
#include "payments/frmPHICReceived.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"
#include "payments/frmPurging.h"
#include "payments/frmRTHList.h"
#include "payments/frmReason.h"
#include "payments/frmSearchOR.h"
#include "payments/frmStatusofClaims.h"

#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"

namespace payments {

namespace {

// A property the request lacks comes back as an empty string, not as an error, so the form has to
// cope with an empty value.
QString text(const screenRequests::Request &r, const char *name)
{
    return r.properties.value(QLatin1String(name)).toString();
}

} // namespace

// Must run before another subsystem requests one of these screens by name. It only stores the
// handlers: the forms are not fetched until a handler is called, and the handlers capture nothing,
// so they depend on no local of this function.
void registerScreens()
{
    using screenRequests::Request;
    screenRequests::registerScreen(screens::frmPaymentList, [](const Request &r) {
        frmPaymentList &f = ui::single<frmPaymentList>();
        // Set on each request, even when IdNum is absent, so that a number left in the form by an
        // earlier request is replaced by an empty one.
        f.setIdNum(text(r, "IdNum"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmPayment, [](const Request &r) {
        frmPayment &f = ui::single<frmPayment>();
        // The default 1 applies only when EntryMode is absent. A value that is present but not
        // numeric converts to 0.
        f.setEntryMode(r.properties.value(QStringLiteral("EntryMode"), 1).toInt());
        f.setIdNum(text(r, "IdNum"));
        // Without a Payment property this sets 0, since an invalid QVariant converts to 0.0.
        f.setPayment(r.properties.value(QStringLiteral("Payment")).toDouble());
        f.setORNumber(text(r, "ORNumber"));
        // Today's date is worked out when the request arrives, not at registration, so a program
        // left running overnight still offers the right day. It stands in only for an absent
        // DatePaid; a value that is present but no date gives a null QDate.
        f.setDatePaid(r.properties.value(QStringLiteral("DatePaid"), QDate::currentDate()).toDate());
        f.setPaymentOrder(text(r, "PaymentOrder"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmReason, [](const Request &r) {
        frmReason &f = ui::single<frmReason>();
        f.setIdNum(text(r, "IdNum"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmPurging,
                                   [](const Request &r) { return screenRequests::show(ui::single<frmPurging>(), r); });
    screenRequests::registerScreen(screens::frmSearchOR, [](const Request &r) {
        frmSearchOR &f = ui::single<frmSearchOR>();
        // The result is kept in a variable instead of being returned at once, because the form's
        // answers have to be added to it. They are read after show returns; reading them earlier
        // would miss what happened while the form was shown.
        screenRequests::Result result = screenRequests::show(f, r);
        // The requester finds the answers under these three keys. OK goes along with the number
        // and the amount, so a requester should test it before using the other two.
        result.values.insert(QStringLiteral("OK"), f.OK());
        result.values.insert(QStringLiteral("ORNumber"), f.ORNumber());
        result.values.insert(QStringLiteral("ORAmount"), f.ORAmount());
        return result;
    });
    screenRequests::registerScreen(screens::frmPaymentBatchEntry, [](const Request &r) {
        return screenRequests::show(ui::single<frmPaymentBatchEntry>(), r);
    });
    screenRequests::registerScreen(screens::frmPHICReceived, [](const Request &r) {
        frmPHICReceived &f = ui::single<frmPHICReceived>();
        f.setIdNum(text(r, "IdNum"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmDeferredClaims, [](const Request &r) {
        frmDeferredClaims &f = ui::single<frmDeferredClaims>();
        f.setIdNum(text(r, "IdNum"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmRTHList,
                                   [](const Request &r) { return screenRequests::show(ui::single<frmRTHList>(), r); });
    screenRequests::registerScreen(screens::frmNearlyElapsedClaims, [](const Request &r) {
        return screenRequests::show(ui::single<frmNearlyElapsedClaims>(), r);
    });
    screenRequests::registerScreen(screens::frmStatusofClaims, [](const Request &r) {
        frmStatusofClaims &f = ui::single<frmStatusofClaims>();
        // Both dates travel as text for this form, whereas frmMedPaymentByPatient below takes
        // QDate values under the same property names.
        f.setStartDate(text(r, "StartDate"));
        f.setEndDate(text(r, "EndDate"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmDenied, [](const Request &r) {
        frmDenied &f = ui::single<frmDenied>();
        // The patient's name comes from the request and is not looked up here, so a requester that
        // sends only IdNum leaves the name empty.
        f.setIdNum(text(r, "IdNum"));
        f.setPatientName(text(r, "PatientName"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmBatchUpdateDeniedClaims, [](const Request &r) {
        return screenRequests::show(ui::single<frmBatchUpdateDeniedClaims>(), r);
    });
    screenRequests::registerScreen(
        screens::frmPettyCash, [](const Request &r) { return screenRequests::show(ui::single<frmPettyCash>(), r); });
    screenRequests::registerScreen(screens::frmORList, [](const Request &r) {
        frmORList &f = ui::single<frmORList>();
        // An absent DescriptionType gives 0, while an absent ReportType gives 2. frmOREntry reads
        // a property of the same name with default 1, so the two defaults are not interchangeable.
        f.setDescriptionType(r.properties.value(QStringLiteral("DescriptionType")).toInt());
        f.setReportType(r.properties.value(QStringLiteral("ReportType"), 2).toInt());
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmMedPaymentByPatient, [](const Request &r) {
        frmMedPaymentByPatient &f = ui::single<frmMedPaymentByPatient>();
        // ReportType is text for this form, unlike the whole number that frmORList and frmOREntry
        // take.
        f.setReportType(text(r, "ReportType"));
        // FromReport and ViewAll are false when absent, so a requester has to switch them on
        // explicitly.
        f.setFromReport(r.properties.value(QStringLiteral("FromReport")).toBool());
        // An absent date gives a null QDate here; unlike DatePaid of frmPayment, it is not
        // replaced by today.
        f.setStartDate(r.properties.value(QStringLiteral("StartDate")).toDate());
        f.setEndDate(r.properties.value(QStringLiteral("EndDate")).toDate());
        f.setMedType(text(r, "MedType"));
        f.setPatientType(text(r, "PatientType"));
        f.setViewAll(r.properties.value(QStringLiteral("ViewAll")).toBool());
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(screens::frmOREntry, [](const Request &r) {
        frmOREntry &f = ui::single<frmOREntry>();
        f.setReportType(r.properties.value(QStringLiteral("ReportType"), 1).toInt());
        return screenRequests::show(f, r);
    });
}

} // namespace payments
