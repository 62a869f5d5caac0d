#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Rules of the direct-filing screen that no other entry screen states: the transaction-date
// list of the waivers and of Claim Form 2, the Claim Form 2 layout chosen by the print options,
// the four waiver kinds and how the waiver amount box is read. No SQL, no widgets.
namespace entry {

// The transaction dates as one text: none ""; one "mm/dd/yyyy"; more "mm/dd, mm/dd & mm/dd/yyyy"
// (every date but the last without its year, the last after " & ").
QString transactionDatesText(const QList<QDate> &dates);

// The Claim Form 2 layout handed to the printing: pre-printed 4, printed 3; with TB-DOTS the
// TB-DOTS layouts 8 and 7. The print format flag is true for the pre-printed form.
struct Form2Layout
{
    int kind = 3;
    bool preprinted = false;
};
Form2Layout form2Layout(bool preprinted, bool tbDots);

// The waiver of each option: Confinement 0, Chemotherapy 1, CAPD 2, Other OPD w/ operation 3.
struct WaiverKind
{
    QString code;    // "CO", "CH", "CA", "OPD"
    int variant = 1; // the waiver report's variant, 1 to 4
    QString caption; // "CONFINEMENT WAIVER", ...
};
WaiverKind waiverKind(int option);
// Whether the option shows the transaction dates, and the examinations.
bool waiverShowsDates(int option);
bool waiverShowsExaminations(int option);
// The waiver's date of transaction: for a confinement the admission and discharge dates
// "mm/dd/yyyy - mm/dd/yyyy", for the other kinds the transaction-date text.
QString waiverTransDate(int option, const QDate &admitted, const QDate &discharged, const QList<QDate> &dates);
// The amount box as a number: the number it begins with; empty text or a lone "." reads 0.
double waiverAmount(const QString &text);

} // namespace entry
