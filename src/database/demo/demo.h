#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

namespace db {
class Connection;
}

// The demonstration data set, by area, filled in this order on a new embedded installation.
namespace database::demo {

bool isEmpty(db::Connection &cn); // no hospital settings row yet
void fillFoundation(db::Connection &cn, const std::function<QString(const QString &)> &encipher);
void fillClaims(db::Connection &cn); // patients, confinements, visits, bills, doctors, members
void fillClaimForm(db::Connection &cn);
void fillConfinement(db::Connection &cn);
void fillEntry(db::Connection &cn);
void fillReference(db::Connection &cn);
void fillComputation(db::Connection &cn);
void fillSlashing(db::Connection &cn);
void fillTransmittal(db::Connection &cn);
void fillPayments(db::Connection &cn);
void fillReports(db::Connection &cn); // report work rows and saved report records
void fillReportWindow(db::Connection &cn);
void fillMandatory(db::Connection &cn);
void fillDirectFiling(db::Connection &cn);
void fillOlderEntries(db::Connection &cn);
void fillOlderComputations(db::Connection &cn);
void fillOutPatientComputation(db::Connection &cn);
void fillWorkedClaims(db::Connection &cn); // one claim of every kind, ready to be computed
void fillRecords(db::Connection &cn);      // last: bills, "SS" lines, birth dates and ages of every stay

// The cashier's receipt of an insurer's cheque, as the payment entry checks a receipt number: every
// payment the demonstration posts stands under one, for at least what is posted under it.
void insurerReceipt(db::Connection &cn, const QString &refNum, const QDateTime &received, double amount);

// The day of an ISO date-time ("2024-04-15T12:00:00" or "2024-04-15 12:00:00"), with no time of day:
// a claim's date and a doctor's service day are stored as days, as the entry screens store them.
QVariant dayOf(const char *iso);

} // namespace database::demo
