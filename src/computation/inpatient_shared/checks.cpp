/*
 * Answers the screens' questions about a confinement from the database and keeps nothing between
 * calls. Where the clerk must be asked or told something, the function shows the message itself
 * and returns a bool for the caller to act on. A missing row becomes a plain default such as
 * false, empty or 0 rather than an error.
 */
#include "computation/inpatient_shared/checks.h"

#include "app/clsSessionUser.h"
#include "app/mdlMembers.h"
#include "app/modTemp.h"
#include "computation/shared/computationQueries.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/msgbox.h"

namespace inpatient {

const QString EndorsedText =
    QStringLiteral("You cannot make any adjustments in this account because its already been endorsed. Kindly asked "
                   "permission from TUGL to Adjust the Account.");

bool confirmConfinementDays(const QString &hospNum)
{
    const auto ask = [&](bool owwa, const char *who) {
        // 44 days pass without a question; 45 asks.
        if (modTemp::CountPatientConfinementDays(hospNum, QString(), owwa) < 45)
            return true;
        return ui::msgBox(QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for "
                                         "%1.\r\nDo you wish to continue?")
                              .arg(QString::fromLatin1(who)),
                          ui::YesNo | ui::Information, QStringLiteral("Warning")) != ui::Answer::No;
    };
    // A No to the first question ends the check, so the second count is not run.
    return ask(true, "OWWA") && ask(false, "PhilHealth");
}

bool checkCompensable(const QString &idNum, const QString &admissionNumber)
{
    // Without a session the user code is empty, and the query still runs with it.
    const QString user = app::hasSession() ? app::session().EmployeeCode() : QString();
    if (mdlMembers::CheckPackageID(idNum.trimmed()))
        return computationQueries::hasStatementRows(app::cn(), admissionNumber, user);
    return computationQueries::checkCompensable(app::cn(), admissionNumber, user);
}

bool computeOK(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetBillingDateAndSysDate"), {idNum.trimmed()});
    if (r.Eof())
        return false;
    // An empty billing date must be caught before the conversion below, as there would be no day
    // to compare.
    if (r.isNull(QStringLiteral("BillingDate")) || r.text(QStringLiteral("BillingDate")).trimmed().isEmpty())
        return true;
    // Times are dropped on both sides: a bill closed this morning still passes this afternoon, one
    // closed late yesterday does not.
    const QDate billing = db::toDateTime(r.Fields(QStringLiteral("BillingDate"))).date();
    const QDate server = db::toDateTime(r.Fields(QStringLiteral("ServerDate"))).date();
    if (billing >= server)
        return true;
    ui::msgBox(QStringLiteral("Patient's bill was closed last ") + r.text(QStringLiteral("BillingDate")) +
                   QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
               ui::OKOnly | ui::Exclamation);
    return false;
}

QString caseType(const QString &idNum)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetCaseType"), {idNum});
    return r.Eof() ? QString() : r.text(QStringLiteral("CaseType")).trimmed();
}

SavedAnswers savedAnswers(const QString &idNum)
{
    SavedAnswers out;
    const db::Recordset r =
        app::cn().Open(QStringLiteral("SELECT isPTB, isMaximize, isCataract FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                       QVariantList{idNum.trimmed()});
    // Without a row `ptb` stays empty, which keeps a missing computation apart from the null
    // answer that becomes "Y" below.
    if (r.Eof())
        return out;
    out.maximize = db::toInt(r.Fields(QStringLiteral("isMaximize"))) != 0;
    out.cataract = db::toInt(r.Fields(QStringLiteral("isCataract"))) != 0;
    out.ptb = r.isNull(QStringLiteral("isPTB")) ? QStringLiteral("Y") : r.text(QStringLiteral("isPTB"));
    return out;
}

int daysDiffer(const QString &hospNum, const QString &idNumber)
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_GetConfinedDaysDiffer"), {hospNum, idNumber});
    // No row reads as 0 days, which show90Days() counts as within 90 when `previous` is set.
    return r.Eof() ? 0 : db::toInt(r.Fields(QStringLiteral("DaysDiffer")));
}

Notices notices(const QString &idNum, const QString &idNumber, const QString &hospNum, const QString &admissionDate)
{
    Notices n;
    // A count of 1 does not raise the flag; it takes 2 or more.
    n.previous = computationQueries::previousConfinements(app::cn(), idNumber, hospNum, admissionDate.trimmed()) > 1;
    n.otherHospital = mdlMembers::HasConfinementInOtherHospital(idNum);
    // Spares the query when there is no previous confinement; the 0 then says nothing about days.
    n.daysSince = n.previous ? daysDiffer(hospNum, idNumber) : 0;
    return n;
}

bool endorsed(const QString &admissionNumber, bool showMessage)
{
    const auto e = computationQueries::endorsement(app::cn(), admissionNumber.trimmed());
    if (!e.endorsed)
        return false;
    if (showMessage)
        ui::msgBox(EndorsedText, ui::OKOnly | ui::Information, QStringLiteral("MESSAGE"));
    return true;
}

} // namespace inpatient
