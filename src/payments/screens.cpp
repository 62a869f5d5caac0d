#include "payments/screens.h"

#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPurging.h"
#include "payments/frmReason.h"
#include "payments/frmSearchOR.h"

#include "platform/ui/form.h"
#include "platform/ui/screenRequests.h"

namespace payments {

namespace {

QString text(const screenRequests::Request &r, const char *name)
{
    return r.properties.value(QLatin1String(name)).toString();
}

} // namespace

void registerScreens()
{
    using screenRequests::Request;
    screenRequests::registerScreen(QStringLiteral("frmPaymentList"), [](const Request &r) {
        frmPaymentList &f = ui::single<frmPaymentList>();
        f.setIdNum(text(r, "IdNum"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(QStringLiteral("frmPayment"), [](const Request &r) {
        frmPayment &f = ui::single<frmPayment>();
        f.setEntryMode(r.properties.value(QStringLiteral("EntryMode"), 1).toInt());
        f.setIdNum(text(r, "IdNum"));
        f.setPayment(r.properties.value(QStringLiteral("Payment")).toDouble());
        f.setORNumber(text(r, "ORNumber"));
        f.setDatePaid(r.properties.value(QStringLiteral("DatePaid"), QDate::currentDate()).toDate());
        f.setPaymentOrder(text(r, "PaymentOrder"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(QStringLiteral("frmReason"), [](const Request &r) {
        frmReason &f = ui::single<frmReason>();
        f.setIdNum(text(r, "IdNum"));
        return screenRequests::show(f, r);
    });
    screenRequests::registerScreen(QStringLiteral("frmPurging"), [](const Request &r) {
        return screenRequests::show(ui::single<frmPurging>(), r);
    });
    screenRequests::registerScreen(QStringLiteral("frmSearchOR"), [](const Request &r) {
        frmSearchOR &f = ui::single<frmSearchOR>();
        screenRequests::Result result = screenRequests::show(f, r);
        result.values.insert(QStringLiteral("OK"), f.OK());
        result.values.insert(QStringLiteral("ORNumber"), f.ORNumber());
        result.values.insert(QStringLiteral("ORAmount"), f.ORAmount());
        return result;
    });
    screenRequests::registerScreen(QStringLiteral("frmPaymentBatchEntry"), [](const Request &r) {
        return screenRequests::show(ui::single<frmPaymentBatchEntry>(), r);
    });
}

} // namespace payments
