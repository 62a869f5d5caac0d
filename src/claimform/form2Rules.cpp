/*
 * Holds the decisions and text formats of the claim form as plain functions: which report file a
 * print kind uses, how amounts, dates and ages are written, and when long text gives way to a
 * short note. Nothing here queries a database, reads the clock or keeps state, so the caller
 * supplies the cut-off dates, the server date and the current time. Admission is compared with
 * formsDate and caseRateDate, and a moment equal to a cut-off already belongs to the newer period.
 */
#include "claimform/form2Rules.h"

#include <QLocale>

#include <cmath>

namespace form2 {

Period periodOf(const QDateTime &admission, const QDateTime &formsDate, const QDateTime &caseRateDate)
{
    // The later cut-off is tested first. The order relies on caseRateDate not being before
    // formsDate; otherwise the Forms period could never be reached.
    if (admission >= caseRateDate)
        return Period::CaseRate;
    if (admission >= formsDate)
        return Period::Forms;
    return Period::Old;
}

QString reportFileFor(int kind, const QDateTime &serverDate, const QDateTime &admission, const QDateTime &formsDate,
                      const QDateTime &caseRateDate)
{
    // Both dates must have reached the cut-off, so an older admission printed today still gets the
    // older layout.
    const bool formsNow = serverDate >= formsDate && admission >= formsDate;
    switch (kind) {
    case 1:
        return QStringLiteral("NewClaim.rpt");
    case 2:
        return QStringLiteral("NewClaim_Old.rpt");
    case 3:
        // Until the server date reaches caseRateDate, the admission period is not looked at and
        // kind 3 uses the ICD layout.
        if (serverDate >= caseRateDate) {
            switch (periodOf(admission, formsDate, caseRateDate)) {
            case Period::CaseRate:
                return QStringLiteral("NewClaimForm2ACR.rpt");
            case Period::Forms:
                return QStringLiteral("NewClaimForm2.rpt");
            case Period::Old:
                // This leaves only the inner switch, and control goes on to the ICD layout below.
                break;
            }
        }
        return QStringLiteral("NewClaimWithICD.rpt");
    case 4:
        return formsNow ? QStringLiteral("NewClaimForm2_Preprinted.rpt")
                        : QStringLiteral("NewClaimWithICD_PrePrinted.rpt");
    case 5:
        return formsNow ? QStringLiteral("NewClaimForm2.rpt") : QStringLiteral("NewClaimMaternity.rpt");
    case 6:
        return formsNow ? QStringLiteral("NewClaimForm2_Preprinted.rpt")
                        : QStringLiteral("NewClaimMaternity_Preprinted.rpt");
    case 7:
        return QStringLiteral("NewClaimTBDots.rpt");
    case 8:
        return QStringLiteral("NewClaimTBDotsPreprinted.rpt");
    case 9:
        return QStringLiteral("NewClaimForm2_Preprinted_2.rpt");
    case 10:
        return QStringLiteral("NewClaimForm2_2.rpt");
    case 11:
        return QStringLiteral("NewClaimForm2_Preprinted_3.rpt");
    case 12:
        return QStringLiteral("NewClaimForm2_3.rpt");
    default:
        return {};
    }
}

bool isMainForm(int kind)
{
    return kind >= 3 && kind <= 8;
}

// This list is kept by hand beside the switch in reportFileFor, so a new kind must be considered
// in both.
bool isPreprintedKind(int kind)
{
    return kind == 2 || kind == 4 || kind == 6 || kind == 8 || kind == 9 || kind == 11;
}

QString filledCaption(const QDateTime &admission, const QDateTime &formsDate)
{
    return admission >= formsDate ? QStringLiteral("PHIC Form 2 ( New )") : QStringLiteral("PHIC Form 2 ( Old )");
}

bool trackingShown(const QString &setting)
{
    // "1" and "-1" show the number; "0", an empty setting and text that is not a number hide it.
    bool ok = false;
    const double n = setting.trimmed().toDouble(&ok);
    return ok && n != 0;
}

QString optionsFormula(bool shown)
{
    return shown ? QStringLiteral("BooleanVar ShowTrackingNumber:=true")
                 : QStringLiteral("BooleanVar ShowTrackingNumber:=false");
}

QString clientFormula(const QString &clientCode)
{
    QString quoted = clientCode;
    // A quote inside the code is doubled, so A"B becomes "A""B"; a single one would end the
    // formula's string early.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QStringLiteral("StringVar Client:=\"%1\"").arg(quoted);
}

QString amountText(values::Money amount)
{
    // The fixed locale keeps comma grouping the same on every machine: 123456789 centavos give
    // "1,234,567.89". The sign is added separately, since -50 centavos have a whole part of 0 and
    // would otherwise lose it.
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    const qint64 whole = std::abs(amount.centavos) / 100;
    const qint64 cents = std::abs(amount.centavos) % 100;
    QString text = c.toString(whole) + QLatin1Char('.') + QStringLiteral("%1").arg(cents, 2, 10, QLatin1Char('0'));
    return amount.centavos < 0 ? QLatin1Char('-') + text : text;
}

QString amountText(double amount)
{
    return amountText(values::Money::fromDouble(amount));
}

QString doctorDate(const QDateTime &date)
{
    // Dates up to 01/01/1900 count as not entered. The doctors' blocks show "n/a" for them, where
    // formDate leaves the field empty.
    if (!date.isValid() || date.date() <= QDate(1900, 1, 1))
        return QStringLiteral("n/a");
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QString formDate(const QDateTime &date)
{
    if (!date.isValid() || date.date() <= QDate(1900, 1, 1))
        return {};
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

QString formDate(const QString &monthDayYear)
{
    // Text that does not parse is returned unchanged, while "01/01/1900" parses and comes back
    // empty.
    const QDate date = QDate::fromString(monthDayYear.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!date.isValid())
        return monthDayYear;
    return formDate(QDateTime(date, QTime(0, 0)));
}

bool isPrintedDoctorCode(const QString &code)
{
    return !code.isEmpty() && code != QLatin1String("37M") && code != QLatin1String("36M");
}

QString servicesText(const QString &services, const QString &clientCode, bool formsOrLater, bool cardiologist,
                     bool *seeAttached)
{
    if (clientCode != QLatin1String("TWK"))
        return services;
    const qsizetype length = services.trimmed().size();
    // The limit is 110 characters for a cardiologist and for formsOrLater, otherwise 137. A text
    // of 120 therefore prints in full only in the last case.
    const bool tooLong = cardiologist ? length > 110 : (length > 137 || (length > 110 && formsOrLater));
    if (!tooLong)
        return services;
    // The flag is only ever set, never cleared, so one variable can collect the result of several
    // calls if it starts as false. A null pointer is accepted.
    if (seeAttached)
        *seeAttached = true;
    return QStringLiteral("SEE ATTACHED");
}

// With 1000 actual, 600 insurer, 200 hmo and 50 fd the share is 150. It goes negative when the
// payers cover more than the actual fee.
values::Money tqrwPatientShare(values::Money actual, values::Money insurer, double hmo, double fd)
{
    return actual - (insurer + values::Money::fromDouble(hmo) + values::Money::fromDouble(fd));
}

QString ageInMonths(const QString &birthDate, const QString &referenceDate, const QDateTime &now)
{
    // An untouched input mask counts as empty, and the birth date is then taken as today.
    const QString mask = QStringLiteral("  /  /    ");
    QDate birth = (birthDate.isEmpty() || birthDate == mask)
                      ? now.date()
                      : QDate::fromString(birthDate.trimmed().left(10), QStringLiteral("MM/dd/yyyy"));
    const QDate reference = QDate::fromString(referenceDate.trimmed().left(10), QStringLiteral("MM/dd/yyyy"));
    if (!birth.isValid() || !reference.isValid())
        return QStringLiteral("0M");
    // Years are ignored, so the result is 0 to 11 and an age of 14 months gives "2M". Birth 11/15
    // and reference 02/10 give 2 - 11 - 1 = -10, which the next step wraps to 2.
    int months = reference.month() - birth.month() - (reference.day() < birth.day() ? 1 : 0);
    months = ((months % 12) + 12) % 12;
    return QStringLiteral("%1M").arg(months);
}

QString daysText(const QDate &admission, const QDate &discharge)
{
    // 03/01 to 03/04 gives "3". The same day gives an empty text, and so does an invalid date, for
    // which daysTo returns 0.
    const qint64 days = admission.daysTo(discharge);
    return days == 0 ? QString() : QString::number(days);
}

QString confinementDate(const QDateTime &date)
{
    QString text = date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : QString();
    return text.replace(QLatin1Char('/'), QLatin1Char('-'));
}

} // namespace form2
