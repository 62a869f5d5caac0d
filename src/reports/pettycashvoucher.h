#pragma once

#include <QString>

namespace reports {

// The petty cash voucher last saved, as its screen's save leaves it; the voucher report
// prints these values. Empty (and Amount 0) until a voucher is saved.
struct PettyCashVoucher
{
    QString Patient;   // the name box
    QString PayFor;    // what the payment is for
    QString DateNow;   // the date of payment as typed
    double Amount = 0; // the refund amount
    QString Entry;     // the entry box
    QString ORandDate; // receipt number and date, without blanks around it
    QString DatePrint; // the voucher's date, "mm/dd/yyyy"
};

// The one voucher of the run.
PettyCashVoucher &pettyCashVoucher();

} // namespace reports
