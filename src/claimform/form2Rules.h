#pragma once

#include "platform/values/money.h"

#include <QDateTime>
#include <QString>

// The rules of Claim Form 2 that need neither the database nor the report: which layout a
// print takes, the periods of an admission, and the texts the form's fields get.
namespace form2 {

// Periods of an admission against the two implementation dates (on or after: >=).
enum class Period { Old, Forms, CaseRate };
Period periodOf(const QDateTime &admission, const QDateTime &formsDate, const QDateTime &caseRateDate);

// The layout file of a claim form 2 kind (1 to 12) for the session's server date and the
// admission; empty for a kind outside 1 to 12, which prints nothing.
QString reportFileFor(int kind, const QDateTime &serverDate, const QDateTime &admission, const QDateTime &formsDate,
                      const QDateTime &caseRateDate);
// Kinds 3 to 8 fill the whole layout; 1, 2 and 9 to 12 stop after the certification.
bool isMainForm(int kind);
bool isPreprintedKind(int kind);

// The caption of a filled form by its admission: "PHIC Form 2 ( New )" on or after the
// forms date, else "PHIC Form 2 ( Old )".
QString filledCaption(const QDateTime &admission, const QDateTime &formsDate);

// The per-user tracking switch: shown when the setting's number is not 0 (empty or not a
// number counts as 0).
bool trackingShown(const QString &setting);
// The text of the "{@Options}" formula.
QString optionsFormula(bool shown);
// The text of the "{@Client}" formula.
QString clientFormula(const QString &clientCode);

// "##,###,##0.00": grouped, two decimals, halves away from zero; a minus in front.
QString amountText(values::Money amount);
QString amountText(double amount);
// A doctor's date: "MM/dd/yyyy", or "n/a" on or before 1 January 1900 (or none).
QString doctorDate(const QDateTime &date);
// Any other date the form prints: "MM/dd/yyyy", or empty text for no date: none, or one on or
// before 1 January 1900 (the zero date 30 December 1899, what an untouched date box stores).
QString formDate(const QDateTime &date);
// The same for a date a query answered as "MM/dd/yyyy" text; other text stays as it is.
QString formDate(const QString &monthDayYear);
// A doctor is printed unless the code is "37M", "36M" or empty (exact text; blanks count).
bool isPrintedDoctorCode(const QString &code);
// The services text of a doctor block: as stored, or "SEE ATTACHED" (and *seeAttached set)
// for client TWK when its trimmed length passes the limit: 137, or 110 on or after the forms
// date; the cardiologist block always 110.
QString servicesText(const QString &services, const QString &clientCode, bool formsOrLater, bool cardiologist,
                     bool *seeAttached);
// The TQRW patient share: actual less (insurer + HMO + FD), each double made money first.
values::Money tqrwPatientShare(values::Money actual, values::Money insurer, double hmo, double fd);

// The age in months at a reference date (both "MM/dd/yyyy"; an empty or blank-mask birth
// date stands for now): the month part of the age only, "0M" to "11M".
QString ageInMonths(const QString &birthDate, const QString &referenceDate, const QDateTime &now);

// Field 28, rule 3: calendar days from admission to discharge, "#####" (0 gives "").
QString daysText(const QDate &admission, const QDate &discharge);

// The dates of the confinement block: "MM/dd/yyyy" with "/" turned into "-".
QString confinementDate(const QDateTime &date);

} // namespace form2
