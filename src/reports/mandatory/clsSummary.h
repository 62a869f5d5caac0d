#pragma once

#include <QString>

// The monthly summary of activities as it was last printed: one record for the whole run,
// written by the monthly summary screen at each print and read by report 35 of frmView.
class clsSummary
{
public:
    static clsSummary &instance();

    QString TotalDischarges;
    QString NHIP;
    QString Director;
    QString Remaining;
    QString Discharged; // the discharges without the insurer's benefit, not the total
    QString Admitted;
    QString PrevMonth;
    QString Month;
};
