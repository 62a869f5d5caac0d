/*
 * Answers short database questions about one patient, confinement or claim, loads start settings
 * into the shared hospital and run objects, and holds the Claim Form 2 values in static storage.
 * Queries pass through two small helpers on the session's connection, and further helpers shape
 * dates, counts and amounts into the texts that screens expect. Database errors travel on to the
 * caller, except in the claim-filed check, which shows them, and the payment split, which returns
 * them as text. The stored form values outlive each call, so they must be set or cleared before
 * the next form is filled.
 */
#include "app/modTemp.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/mdlMembers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/msgbox.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>

#include <cmath>

namespace modTemp {

namespace temp_impl {

db::Recordset open(const QString &sql, const db::Params &params = {})
{
    return app::cn().Open(sql, params);
}

db::Recordset call(const QString &procedure, const QVariantList &args)
{
    return app::cn().Call(procedure, args);
}

db::Params idParam(const QString &idNum)
{
    return {{QStringLiteral(":idNum"), idNum}};
}

// A value that does not convert to a valid date gives empty text, so callers with an empty default
// cannot tell a missing row from a missing date.
QString mmddyyyy(const QVariant &v)
{
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() ? dt.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

qint16 toInt16(const QVariant &v, const char *what)
{
    const qint64 n = db::toInt(v);
    // Checked before the cast because narrowing would silently change the count: 40000 would
    // become -25536.
    if (n > 32767 || n < -32768)
        throw db::Error(QStringLiteral("Overflow: %1 %2 is beyond a 16-bit number.").arg(QLatin1String(what)).arg(n));
    return qint16(n);
}

// "###,##0.00": grouped, two decimals.
QString grouped(double v)
{
    // The locale is fixed so that the separators do not follow the desktop's regional settings:
    // 1234.5 always reads 1,234.50.
    QLocale c(QLocale::English, QLocale::UnitedStates);
    return c.toString(v, 'f', 2);
}

// "#######.00": two decimals, no grouping, no leading zero (0 gives .00).
QString noLeadingZero(double v)
{
    // The sign is taken off first because the leading zero is only recognised at the very start of
    // the text: -0.5 becomes 0.50, then .50, then -.50.
    QString s = QString::number(std::fabs(v), 'f', 2);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    return v < 0 ? QLatin1Char('-') + s : s;
}

} // namespace temp_impl

using temp_impl::call;
using temp_impl::idParam;
using temp_impl::open;

// ---- settings loaders

void LoadPCF()
{
    const db::Recordset r = open(QStringLiteral("SELECT PCF FROM tbMedHospital"));
    // Without a settings row the value already held stays in force; the other loaders below that
    // return early on an empty result do the same with their settings.
    if (r.Eof())
        return;
    // Held rounded to two decimals, as its formatted text reads back.
    const double pcf = db::toDouble(r.Fields(QStringLiteral("PCF")));
    app::hospital().PCF = QString::number(pcf, 'f', 2).toDouble();
}

void LoadHospitalInfo()
{
    const db::Recordset r =
        open(QStringLiteral("SELECT Company, Address1, ClientName FROM Patient_Data.tbHospitalInfo"));
    if (r.Eof())
        return;
    app::run().Company = r.text(QStringLiteral("Company"));
    app::run().Address1 = r.text(QStringLiteral("Address1"));
    app::run().ClientCode = r.text(QStringLiteral("ClientName"));
}

void LoadVerificationSetting()
{
    // Set before the query, so it holds even when the settings row is missing or its value is
    // rejected further down.
    app::run().UserValidated = true;
    const db::Recordset r = open(QStringLiteral("SELECT isAllowUserVerification FROM Build_File.tbcoBuildFileSetting"));
    if (r.Eof())
        return;
    const QVariant v = r.Fields(QStringLiteral("isAllowUserVerification"));
    bool on = false;
    // The column may arrive as a number, a word or a single letter. Null means off, and any number
    // other than 0 means on, so both 1 and -1 switch it on. Empty text or an unknown word throws,
    // which leaves the setting unchanged.
    if (!db::Recordset::isNullValue(v)) {
        const QString text = db::Recordset::toText(v).trimmed();
        bool isNumber = false;
        const double n = text.toDouble(&isNumber);
        if (isNumber)
            on = n != 0;
        else if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                 text.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0)
            on = true;
        else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ||
                 text.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0)
            on = false;
        else
            throw db::Error(
                QStringLiteral("Type mismatch: isAllowUserVerification \"%1\" is no truth value.").arg(text));
    }
    app::hospital().isAllowUserVerification = on;
}

void LoadPhaseSettings()
{
    const db::Recordset r = open(
        QStringLiteral("SELECT isAllowShowReportDescription, ActivatePhase1, ActivatePhase1_2 FROM tbMedHospital"));
    if (r.Eof())
        return;
    app::HospitalSettings &h = app::hospital();
    h.isAllowShowReportDescription = db::toBool(r.Fields(QStringLiteral("isAllowShowReportDescription")));
    h.ActivatePhase1 = db::toBool(r.Fields(QStringLiteral("ActivatePhase1")));
    h.ActivatePhase1_2 = db::toBool(r.Fields(QStringLiteral("ActivatePhase1_2")));
}

// ---- patient facts and confinement days

QString &form2BirthDate()
{
    // One value for the whole program, handed out by reference: whoever holds the reference can
    // write it and sees the change made by the next birth date lookup.
    static QString birthDate;
    return birthDate;
}

namespace {
QString procedureDates, payOption, payeeOption;
} // namespace

QString ProcedureDates()
{
    return procedureDates;
}
void setProcedureDates(const QString &text)
{
    procedureDates = text;
}
QString PayOption()
{
    return payOption;
}
void setPayOption(const QString &text)
{
    payOption = text;
}
QString PayeeOption()
{
    return payeeOption;
}
void setPayeeOption(const QString &text)
{
    payeeOption = text;
}

Form2State &form2()
{
    static Form2State state;
    return state;
}

// Resets only what belongs to a single fill. The print format flag, the maternity box, the
// diagnosis lines with the confinement they were saved for, the total deduction, the diagnosis
// count and the see-attached flag keep their values, so the fill has to set those itself where it
// needs them fresh.
void clearForm2Scratch()
{
    Form2State &s = form2();
    s.operations.fill(Form2Operation{});
    s.firstCaseRate.clear();
    s.secondCaseRate.clear();
    s.caseRvs.clear();
    s.illnessCode.clear();
    s.packageAmount = 0;
    s.packageFee = 0;
}

void setForm2SavedLines(const QString &idNum, const std::array<Form2DiagnosisLine, 21> &lines)
{
    Form2State &s = form2();
    for (int i = 6; i <= 20; ++i)
        s.diagnosis[i] = lines[i];
    // Stored trimmed, so a comparison has to use a trimmed confinement number too.
    s.diagnosisSavedFor = idNum.trimmed();
}

QString GetBirthDate(const QString &hospNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = :hospNum"),
                                 {{QStringLiteral(":hospNum"), hospNum}});
    // An unknown patient empties the shared value as well, so the birth date of the patient looked
    // up before does not linger.
    form2BirthDate() = r.Eof() ? QString() : temp_impl::mmddyyyy(r.Fields(QStringLiteral("BirthDate")));
    return form2BirthDate();
}

QString GetAge(const QString &birthDate)
{
    // Today's date comes from this computer's clock, not from the database server, and is passed
    // as text in the same month-first form that the birth date lookup returns.
    const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    const db::Recordset r = call(QStringLiteral("Fn_GetAge"), {birthDate, today});
    return r.Eof() ? QString() : r.text(QStringLiteral("Age"));
}

QString GetAccountNumber(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT AccountNum FROM Patient_Data.tbPatient WHERE IDNum = :idNum"), idParam(idNum));
    return r.Eof() ? QStringLiteral("0") : r.text(QStringLiteral("AccountNum"));
}

bool IsHemodialysisOutPatient(const QString &idNum)
{
    // A row alone is not enough: the number must also hold something other than blanks. The
    // emergency-room check below applies the same test to its own column.
    const db::Recordset r = open(QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE IDNum = :idNum "
                                                "AND HemoNum IS NOT NULL AND TRIM(HemoNum) <> ''"),
                                 idParam(idNum));
    return !r.Eof();
}

QString GetERFlag(const QString &idNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT IDNum FROM Patient_Data.tbOutPatient WHERE IDNum = :idNum "
                                                "AND ERNum IS NOT NULL AND TRIM(ERNum) <> ''"),
                                 idParam(idNum));
    return r.Eof() ? QString() : QStringLiteral("W/ ER");
}

qint16 CountPatientConfinementDays(const QString &hospNum, const QString &startDate, bool owwa)
{
    const QString procedure = owwa ? QStringLiteral("Medic_PatientCountConfinementNoticeOWWA")
                                   : QStringLiteral("Medic_PatientCountConfinementNotice");
    const db::Recordset r = call(procedure, {hospNum, startDate});
    // 0 stands both for a counted zero and for no row; a count beyond 16 bits throws instead of
    // being cut.
    return r.Eof() ? 0 : temp_impl::toInt16(r.Fields(QStringLiteral("CountPeriod")), "CountPeriod");
}

qint16 CountMemberConfinementDays(const QString &memberNumber, const QString &startDate)
{
    const db::Recordset r = call(QStringLiteral("Medic_MemberCountConfinementNotice"), {memberNumber, startDate});
    return r.Eof() ? 0 : temp_impl::toInt16(r.Fields(QStringLiteral("CountPeriod")), "CountPeriod");
}

// ---- claim status, amounts and payments

bool IsClaimFiled(const QString &idNum)
{
    try {
        const db::Recordset r =
            open(QStringLiteral("SELECT isFiled FROM tbMedPatient WHERE IDNum = :idNum"), idParam(idNum));
        // Only the exact value 1 counts as filed; a missing claim row answers false.
        return !r.Eof() && db::toInt(r.Fields(QStringLiteral("isFiled"))) == 1;
    } catch (const std::exception &e) {
        // The failure is shown here and then answered as not filed, so a caller that gets false
        // cannot tell an unfiled claim from a failed query.
        ui::msgBox(QStringLiteral("ERROR : ") + db::deskText(e), ui::OKOnly | ui::Information | ui::Critical,
                   QStringLiteral("Message"));
        return false;
    }
}

QString GetTransmittalDate(const QString &idNum)
{
    const db::Recordset r = call(QStringLiteral("Medic_PatientTagForTransmittal"), {idNum});
    return r.Eof() ? QString() : temp_impl::mmddyyyy(r.Fields(QStringLiteral("TransDate")));
}

QString GetInsurerReceivedDate(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT PHICReceived FROM tbMedPatient WHERE IDNum = :idNum"), idParam(idNum));
    if (r.Eof())
        return {};
    // Keeps three cases apart: no claim row gives empty text, a claim without a receipt date gives
    // "Not Yet", and otherwise the date is returned.
    if (r.isNull(QStringLiteral("PHICReceived")))
        return QStringLiteral("Not Yet");
    return temp_impl::mmddyyyy(r.Fields(QStringLiteral("PHICReceived")));
}

bool HasSavedComputation(const QString &idNum)
{
    return !open(QStringLiteral("SELECT IDNum FROM tbMedActual WHERE IDNum = :idNum"), idParam(idNum)).Eof();
}

bool HasCompensableDump(const QString &idNum)
{
    return !open(QStringLiteral("SELECT IDNum FROM Medic_DumpCompensable WHERE IDNum = :idNum"), idParam(idNum)).Eof();
}

std::optional<QString> GetTempActualTotal(const QString &idNum, const QString &category)
{
    db::Recordset r;
    // Category "5" is read under the user who made the computation, which the lookup also records
    // in the members module's state; the other categories are read under the signed-in user.
    if (category == QLatin1String("5")) {
        const QString user = mdlMembers::GetComputationUser(idNum);
        r = call(QStringLiteral("Medic_GetTempActualAmounts"), {category, idNum, user});
    } else {
        r = call(QStringLiteral("Medic_GetTempActualMedAmounts"), {category, idNum, app::session().EmployeeCode()});
    }
    if (r.Eof() || r.isNull(QStringLiteral("Total")))
        return std::nullopt;
    return temp_impl::grouped(db::toDouble(r.Fields(QStringLiteral("Total"))));
}

double GetCFAmount(const QString &idNum)
{
    // The last character decides: a number ending in a digit is read from the daily bill, one
    // ending in anything else, or an empty one, from the out-patient table. So "1234" and "1234B"
    // go to different tables.
    const bool inPatient = !idNum.isEmpty() && idNum.back() >= QLatin1Char('0') && idNum.back() <= QLatin1Char('9');
    const QString table =
        inPatient ? QStringLiteral("Billing.tbBillDailyBill") : QStringLiteral("Billing.tbBillOPDailyOut");
    // A table name cannot be bound as a parameter, so it is placed into the statement from the two
    // fixed names above, while the confinement number stays bound.
    const db::Recordset r = open(
        QStringLiteral("SELECT Amount FROM %1 WHERE IDNum = :idNum AND RevenueID = 'CF'").arg(table), idParam(idNum));
    // Only the first matching row is read, without summing, and its sign is dropped: a stored -150
    // answers 150.
    return r.Eof() ? 0.0 : std::fabs(db::toDouble(r.Fields(QStringLiteral("Amount"))));
}

QString GetOutsideCharges(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT ActualOutside FROM tbMedClaim WHERE IDNum = :idNum"), idParam(idNum));
    if (r.Eof())
        return QStringLiteral("0");
    // A claim with a zero amount reads .00, while a missing claim reads 0, so compare the result
    // as a number rather than as text.
    return temp_impl::noLeadingZero(db::toDouble(r.Fields(QStringLiteral("ActualOutside"))));
}

QString GetSolvantaCategory(const QString &idNum)
{
    const db::Recordset r = call(QStringLiteral("Medic_GetSolvantaCategory"), {idNum});
    return r.Eof() ? QString() : r.text(QStringLiteral("Category"));
}

double GetDoctorFee(const QString &idNum, const QString &docCode, int kind)
{
    // Kind 1 selects the first procedure and every other value the second; no kind is rejected.
    const QString procedure = kind == 1 ? QStringLiteral("Medic_GetPF") : QStringLiteral("Medic_GetSolvantaPF");
    const db::Recordset r = call(procedure, {idNum, docCode});
    if (r.Eof())
        return 0.0;
    // A currency amount: four decimals.
    return std::round(db::toDouble(r.Fields(QStringLiteral("Amount"))) * 10000.0) / 10000.0;
}

double GetPaymentTotal(const QString &idNum)
{
    // Each sum has its own COALESCE, because a null on one side would make the whole total null:
    // payments of 500 with no tax recorded still give 500. With no payments at all the query
    // yields one row holding 0.
    const db::Recordset r = open(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) + COALESCE(SUM(Tax), 0) AS Total "
                                                "FROM tbMedPayment WHERE IDNum = :idNum"),
                                 idParam(idNum.trimmed()));
    return r.Eof() ? 0.0 : db::toDouble(r.Fields(QStringLiteral("Total")));
}

QString UpdatePaymentRoomDrugOthers(const QString &idNum, const QString &orNumber, double roomAndBoard, double drugs,
                                    double others, double operatingRoom, double tax, const QString &paymentDate,
                                    const QString &employeeCode, const QString &paymentOrder, const QString &apvNumber)
{
    try {
        call(QStringLiteral("Medic_UpdatePaymentRoomDrugOthers"),
             {idNum, orNumber, roomAndBoard, drugs, others, operatingRoom, tax, paymentDate, employeeCode, paymentOrder,
              apvNumber});
        // Empty text is the only sign of success. No standard exception leaves this method, so a
        // caller inside a transaction must test the answer and roll back itself.
        return {};
    } catch (const std::exception &e) {
        return db::deskText(e, QStringLiteral("Saving the payment's split"));
    }
}

void DeleteOverComputedSOA(const QString &idNum, const QString &kind)
{
    // The kind only decides whether the user is told. The message asks nothing, and the rows of
    // this confinement are deleted for every kind.
    if (kind == QLatin1String("2"))
        ui::msgBox(QStringLiteral("Previous computation is greater than the amount of this package. It will be "
                                  "automatically deleted. "),
                   ui::Information, QStringLiteral("MESSAGE"));
    app::cn().Execute(QStringLiteral("DELETE FROM tbMedSOA WHERE IDNum = :idNum"), idParam(idNum));
}

// ---- user names, menu rights, report texts, grid cells

QString GetUserName(const QString &employeeCode)
{
    const db::Recordset r = call(QStringLiteral("Medic_GetUserName"), {employeeCode});
    return r.Eof() ? QString() : r.text(QStringLiteral("UserName"));
}

bool HasMenuRight(const QString &menuNumber)
{
    // The employee code is trimmed before it is matched, and a right whose status is not 1 counts
    // as not granted.
    const db::Recordset r = open(
        QStringLiteral("SELECT MenuID FROM tbMedUserSetting WHERE EmployeeID = :user "
                       "AND MenuID = :menu AND Status = 1"),
        {{QStringLiteral(":user"), app::session().EmployeeCode().trimmed()}, {QStringLiteral(":menu"), menuNumber}});
    return !r.Eof();
}

QString GetReportDescription(const QString &reportNumber)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT Description, Name FROM tbReportsDescription WHERE ReportID = :id"),
             {{QStringLiteral(":id"), reportNumber}});
    if (r.Eof())
        return QStringLiteral("0");
    // Nulls are replaced one by one, so a row with only a name gives "0-Name" and a row with
    // neither gives "0-0"; a plain "0" means that the report has no row.
    auto orZero = [&](const char *name) {
        return r.isNull(QLatin1String(name)) ? QStringLiteral("0") : r.text(QLatin1String(name));
    };
    return orZero("Description") + QLatin1Char('-') + orZero("Name");
}

void HighlightGridCell(ui::FlexGrid *grid, bool, qint32)
{
    // Covers a missing grid and one without rows, where there is no cell to colour.
    if (!grid || grid->Rows() <= 0)
        return;
    grid->setCellForeColor(grid->palette().color(QPalette::WindowText));
}

} // namespace modTemp

namespace modUtils {

void ReplaceText(QString &text, const QString &search, const QString &replacement)
{
    if (search.isEmpty())
        return;
    if (replacement.contains(search, Qt::CaseInsensitive)) {
        // Searching again from the start would find the replacement itself for ever.
        QString out;
        qsizetype from = 0;
        for (qsizetype p = text.indexOf(search, 0, Qt::CaseInsensitive); p >= 0;
             p = text.indexOf(search, from, Qt::CaseInsensitive)) {
            // Positions refer to the untouched source text, so inserted text is never searched:
            // replacing "a" by "aa" in "a-A" gives "aa-aa".
            out += text.mid(from, p - from) + replacement;
            from = p + search.size();
        }
        text = out + text.mid(from);
        return;
    }
    // Starting over also catches matches that a replacement has just formed: turning two blanks
    // into one shrinks a run of four to three, two and finally one, where a single pass would
    // leave two.
    for (qsizetype p = text.indexOf(search, 0, Qt::CaseInsensitive); p >= 0;
         p = text.indexOf(search, 0, Qt::CaseInsensitive))
        text = text.left(p) + replacement + text.mid(p + search.size());
}

} // namespace modUtils
