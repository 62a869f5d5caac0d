/*
 * Looks up claim, discharge, receipt, package and fee data, mostly with one query per function
 * over the session's connection. The loaders copy hospital values into the run settings, which
 * later lookups such as the receipt check read, so they have to run first. Most other functions
 * return a text, number or flag and fall back to a default when no row is found. Some also leave
 * their result in the shared State, where it stays until the next call or resetState. Numbers that
 * do not fit their type raise db::Error instead of being cut.
 */
#include "app/mdlMembers.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <cmath>

namespace mdlMembers {

namespace members_impl {

db::Recordset open(const QString &sql, const db::Params &params = {})
{
    return app::cn().Open(sql, params);
}

db::Recordset call(const QString &procedure, const QVariantList &args)
{
    return app::cn().Call(procedure, args);
}

bool inPatient(const QString &idNum)
{
    // The last character decides: "1234" is an in-patient number, "1234B" is not, and an empty
    // number is not either.
    return !idNum.isEmpty() && idNum.back() >= QLatin1Char('0') && idNum.back() <= QLatin1Char('9');
}

QString mmddyyyy(const QVariant &v)
{
    // Null and unreadable dates both become an empty text; the time of day is dropped.
    if (db::Recordset::isNullValue(v))
        return {};
    const QDateTime dt = db::toDateTime(v);
    return dt.isValid() ? dt.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// The server's zero date-time, what a missing date reads as in the discharge check.
QDateTime serverZero()
{
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0));
}

// A number in its plain text form: no grouping, no trailing zeros.
QString plainNumber(double v)
{
    // Six fixed decimals are cut from the right: 1250.5 goes from "1250.500000" to "1250.5". For
    // 300 the zeros go, then the point, and the loop stops because no point is left, so the zeros
    // of "300" itself survive.
    QString s = QString::number(v, 'f', 6);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and would otherwise show as
    // "-0".
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

QDateTime fieldDate(const db::Recordset &r, const QString &name)
{
    return r.isNull(name) ? app::zeroDate() : db::toDateTime(r.Fields(name));
}

// A package number held as text: empty, Null or 0 give 1; what is no whole number up to
// 32767 is an error for the caller.
int packageNumber(const db::Recordset &r, const QString &column)
{
    if (r.Eof())
        return 1;
    const QString text = r.text(column).trimmed();
    if (text.isEmpty())
        return 1;
    bool ok = false;
    // Whole numbers only: "12" passes, "2.0" fails and raises the error below. Negative numbers
    // within the 16-bit range are returned as they are.
    const int n = text.toInt(&ok);
    if (!ok || n > 32767 || n < -32768)
        throw db::Error(QStringLiteral("Type mismatch: the package number \"%1\" is not a whole number.").arg(text));
    return n == 0 ? 1 : n;
}

} // namespace members_impl

using members_impl::call;
using members_impl::open;

State &state()
{
    static State s;
    return s;
}

void resetState()
{
    // Assigns into the existing object, so references handed out by state() remain usable and see
    // the start values.
    state() = State{};
}

// ---- settings loaders

void LoadHospitalCode()
{
    const db::Recordset r = open(QStringLiteral("SELECT HospitalCode, DeletedReportEmployeeCode FROM tbMedHospital"));
    // With an empty table both settings keep the values they had.
    if (!r.Eof()) {
        app::hospital().HospitalCode = r.text(QStringLiteral("HospitalCode"));
        app::hospital().DeletedReportEmployeeCode = r.text(QStringLiteral("DeletedReportEmployeeCode")).trimmed();
    }
}

void LoadHospitalSettings()
{
    const db::Recordset r = call(QStringLiteral("Medic_ValidateHospitalInfo"), {});
    // Without a row nothing is assigned, so the settings stay at their start values or at those of
    // the last load.
    if (r.Eof())
        return;
    app::HospitalSettings &h = app::hospital();
    // The three helpers read from the single row by column name; a Null date becomes the zero date
    // of the settings rather than an invalid one.
    auto text = [&](const char *name) { return r.text(QLatin1String(name)); };
    auto flag = [&](const char *name) { return db::toBool(r.Fields(QLatin1String(name))); };
    auto date = [&](const char *name) { return members_impl::fieldDate(r, QLatin1String(name)); };
    h.Administrator = text("Administrator");
    h.AdminTitle = text("AdminTitle");
    h.isAllowCashMeds = flag("isAllowCashMeds");
    h.isAllowOperationDate = flag("isAllowOperationDate");
    h.isAllowUpdateSlashingCharges = flag("isAllowUpdateSlashingCharges");
    h.isAllowDistributeSlashing = flag("isAllowDistributeSlashing");
    h.isAllowPrintOutDiagnosis = flag("isAllowPrintOutDiagnosis");
    {
        const QVariant v = r.Fields(QStringLiteral("AllowedPrintOutDiagnosis"));
        const qint64 n = db::toInt(v);
        // Checked before the cast, since narrowing would wrap silently: 32768 would turn into
        // -32768.
        if (n > 32767 || n < -32768)
            throw db::Error(QStringLiteral("Overflow: AllowedPrintOutDiagnosis %1 is beyond a 16-bit number.").arg(n));
        h.AllowedPrintOutDiagnosis = qint16(n);
    }
    h.isAllowTentativeTransmittal = flag("isAllowTentativeTransmittal");
    h.isAllowShowElapsedClaims = flag("isAllowShowElapsedClaims");
    h.isAllowShowRTHClaims = flag("isAllowShowRTHClaims");
    h.isAllowMaximize = flag("isAllowMaximize");
    h.isAllowPrintPartV = flag("isAllowPrintPartV");
    h.isAllowUpdateDoctorPF = flag("isAllowUpdateDoctorPF");
    h.isAllowLateSubmission = flag("isAllowLateSubmission");
    h.isAllowTransmittalRefiled = flag("isAllowTransmittalRefiled");
    h.SlashingForm = text("SlashingForm");
    h.isAllowSlashing = flag("isAllowSlashing");
    h.isAllowSignatoryUserAccount = flag("isAllowSignatoryUserAccount");
    h.isAllowPatientAutomaticCompute = flag("isAllowPatientAutomaticCompute");
    h.isAllowEntryAutomaticCompute = flag("isAllowEntryAutomaticCompute");
    h.isAllowBuildFileNew = flag("isAllowBuildFileNew");
    h.IsAllowIndexNumber = flag("IsAllowIndexNumber");
    h.isAllowDirectAutomaticCompute = flag("isAllowDirectAutomaticCompute");
    h.IsAllowDeleteTransmittal = flag("IsAllowDeleteTransmittal");
    h.IsAllowShowPerformedDate = flag("IsAllowShowPerformedDate");
    h.IsAllowLockedFormsPrinting = flag("IsAllowLockedFormsPrinting");
    h.FormsImplementationDate = date("FormsImplementationDate");
    h.ACRFormsImplementationDate = date("ACRFormsImplementationDate");
    h.IsAllowSeparatePart45 = flag("IsAllowSeparatePart45");
    h.IsAllowEditPatientDays = flag("IsAllowEditPatientDays");
    h.IsAllowPart23Signatory = flag("IsAllowPart23Signatory");
    h.AccountNum = text("AccountNum");
    h.BenefitsImplementationDate = date("BenefitsImplementationDate");
}

void LoadServerDate()
{
    // Takes the database server's clock, so workstations with differing clocks work from the same
    // date.
    app::run().ServerDate = app::cn().serverNow();
}

// ---- date texts

QString dateTimeText(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    QString s = value.toString(QStringLiteral("MM/dd/yyyy"));
    // Midnight stands for "no time known" and is left out: 5 March 2024 00:00 gives "03/05/2024",
    // while 14:30 gives "03/05/2024 14:30:00". parseDateTimeText reads both forms back.
    if (value.time() != QTime(0, 0))
        s += value.toString(QStringLiteral(" HH:mm:ss"));
    return s;
}

QDateTime parseDateTimeText(const QString &text)
{
    const QString t = text.trimmed();
    // The longer form is tried first; a text without time then fails here and is read as a date at
    // midnight.
    QDateTime dt = QDateTime::fromString(t, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(t, QStringLiteral("MM/dd/yyyy")), QTime(0, 0));
    // Text that fits neither form yields an invalid QDateTime, which callers can test with
    // isValid.
    return dt.date().isValid() ? dt : QDateTime();
}

// ---- confinement dates

QString GetAdmissionDate(const QString &idNum)
{
    QString sql = QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = :idNum");
    // The suffix picks the table: B for out-patients, D for tbMedPatient, anything else for
    // in-patients. This differs from admissionRecord, which tests for a final digit and knows two
    // tables only.
    if (idNum.endsWith(QLatin1Char('B')))
        sql = QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = :idNum");
    else if (idNum.endsWith(QLatin1Char('D')))
        sql = QStringLiteral("SELECT AdmDate FROM tbMedPatient WHERE IDNum = :idNum");
    const db::Recordset r = open(sql, {{QStringLiteral(":idNum"), idNum}});
    return r.Eof() ? QString() : members_impl::mmddyyyy(r.Fields(QStringLiteral("AdmDate")));
}

bool IsDischargeAfterAdmission(const QDateTime &discharge, const QDateTime &admission, bool inPatient)
{
    // An in-patient must leave later than the admission to the second. For an out-patient the
    // admission's time is ignored: admitted 03/05 at 14:00 and discharged 03/05 at 00:00 is
    // accepted, though the same pair fails for an in-patient.
    if (inPatient)
        return discharge > admission;
    return discharge >= QDateTime(admission.date(), QTime(0, 0));
}

namespace members_impl {

db::Recordset admissionRecord(const QString &idNum)
{
    // Both queries return the same two columns, so callers need not know which table was read.
    const QString sql =
        inPatient(idNum)
            ? QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data.tbPatient WHERE IDNum = :idNum")
            : QStringLiteral("SELECT AdmDate, DcrDate FROM Patient_Data.tbOutPatient WHERE IDNum = :idNum");
    return open(sql, {{QStringLiteral(":idNum"), idNum}});
}

} // namespace members_impl

QString GetValidDischargeDate(const QString &idNum)
{
    const db::Recordset r = members_impl::admissionRecord(idNum);
    if (r.Eof())
        return {};
    // A Null date is read as 1 January 1900, so a confinement with a later admission and no
    // discharge date fails the comparison below and gives an empty text.
    auto read = [&](const char *name) {
        return r.isNull(QLatin1String(name)) ? members_impl::serverZero()
                                             : db::toDateTime(r.Fields(QLatin1String(name)));
    };
    const QDateTime admission = read("AdmDate");
    const QDateTime discharge = read("DcrDate");
    if (!IsDischargeAfterAdmission(discharge, admission, members_impl::inPatient(idNum)))
        return {};
    return dateTimeText(discharge);
}

QString LoadDischargeDate(const QString &idNum)
{
    // Cleared before the query, so that an error in it cannot leave the previous confinement's
    // date behind.
    state().currentDischargeDate.clear();
    const db::Recordset r = members_impl::admissionRecord(idNum);
    QString result;
    // The stored date is taken as it is, without the comparison with the admission that
    // GetValidDischargeDate makes.
    if (!r.Eof() && !r.isNull(QStringLiteral("DcrDate")))
        result = dateTimeText(db::toDateTime(r.Fields(QStringLiteral("DcrDate"))));
    state().currentDischargeDate = result;
    return result;
}

QString GetOperationDate(const QString &idNum, const QString &)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT OperationDate FROM Station.tbNurseDischargeNotice WHERE IDNum = :idNum"),
             {{QStringLiteral(":idNum"), idNum}});
    return r.Eof() ? QString() : members_impl::mmddyyyy(r.Fields(QStringLiteral("OperationDate")));
}

bool HasOutDischarges(const QString &idNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT IDNum FROM tbMedicOutDischarges WHERE IDNum = :idNum"),
                                 {{QStringLiteral(":idNum"), idNum}});
    return !r.Eof();
}

bool HasOutDischargeList(const QString &idNum)
{
    return HasOutDischarges(idNum);
}

QString GetFirstDischargeDate(const QString &idNum)
{
    // The aggregate below returns a row even when nothing matches, so the absence of discharges
    // has to be found out separately.
    if (!HasOutDischarges(idNum))
        return {};
    // A row without date counts as now.
    const db::Recordset r =
        open(QStringLiteral("SELECT MIN(COALESCE(DateDischarges, {NOW})) AS FirstDate FROM tbMedicOutDischarges "
                            "WHERE IDNum = :idNum"),
             {{QStringLiteral(":idNum"), idNum}});
    if (r.Eof() || r.isNull(QStringLiteral("FirstDate")))
        return {};
    return dateTimeText(db::toDateTime(r.Fields(QStringLiteral("FirstDate"))));
}

QString GetLastDischargeDate(const QString &idNum)
{
    if (!HasOutDischarges(idNum))
        return {};
    // MAX skips rows without a date. If none of the rows has one the result is Null and the text
    // empty, whereas GetFirstDischargeDate answers with the current time in that case.
    const db::Recordset r =
        open(QStringLiteral("SELECT MAX(DateDischarges) AS LastDate FROM tbMedicOutDischarges WHERE IDNum = :idNum"),
             {{QStringLiteral(":idNum"), idNum}});
    if (r.Eof() || r.isNull(QStringLiteral("LastDate")))
        return {};
    return dateTimeText(db::toDateTime(r.Fields(QStringLiteral("LastDate"))));
}

// ---- member type, hospital claim answer, computing user

qint16 GetMemberType(const QString &idNum)
{
    const db::Recordset r = call(QStringLiteral("Medic_GetMemberType"), {idNum});
    // Both a missing row and a stored 0 lead to member type 1. The value is held in 64 bits until
    // its range is checked, because the cast to 16 bits would wrap.
    const qint64 type = r.Eof() ? 1 : db::toInt(r.Fields(QStringLiteral("MemberType")));
    if (type > 32767 || type < -32768)
        throw db::Error(QStringLiteral("Overflow: member type %1 is beyond a 16-bit number.").arg(type));
    return type == 0 ? 1 : qint16(type);
}

bool CheckPTB(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT isPTB FROM tbMedActual WHERE IDNum = :idNum"), {{QStringLiteral(":idNum"), idNum}});
    // True means that no answer is recorded yet, either because the row is missing or because the
    // field is empty; the shared answer is then left untouched.
    if (r.Eof())
        return true;
    const QString ptb = r.text(QStringLiteral("isPTB"));
    if (ptb.isEmpty())
        return true;
    // Any recorded text other than "N" counts as "Y". The false returned next tells the caller
    // that the shared answer has been set.
    state().hospitalClaimAnswer = ptb == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
    return false;
}

QString GetComputationUser(const QString &idNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT UserID FROM tbMedActual WHERE IDNum = :idNum"),
                                 {{QStringLiteral(":idNum"), idNum}});
    // Also set when there is no row, so the user of an earlier confinement does not linger in the
    // state.
    state().computingUser = r.Eof() ? QString() : r.text(QStringLiteral("UserID"));
    return state().computingUser;
}

bool HasConfinementInOtherHospital(const QString &idNum)
{
    return !call(QStringLiteral("Medic_ConfinementinOtherHospital"), {idNum}).Eof();
}

// ---- doctors' fees, operating-room rates and hospital figures

void LoadDoctorSolvantaPF(const QString &docCode, const QString &role)
{
    // The confinement is not a parameter but the main window's current one, so CurrentIdNum must
    // be set before the call.
    const db::Recordset r =
        open(QStringLiteral("SELECT SolvantaPF FROM tbMedDoctors WHERE IDNum = :idNum AND DocCode = :doc"),
             {{QStringLiteral(":idNum"), app::run().CurrentIdNum}, {QStringLiteral(":doc"), docCode}});
    DoctorFeeTotals &fees = state().doctorFees;
    if (!r.Eof()) {
        const double fee = db::toDouble(r.Fields(QStringLiteral("SolvantaPF")));
        // The role letter decides which of the three fees is replaced; another letter changes none
        // of them.
        if (role == QLatin1String("P"))
            fees.physician = fee;
        else if (role == QLatin1String("S"))
            fees.surgeon = fee;
        else if (role == QLatin1String("A"))
            fees.anaesthetist = fee;
    }
    // Rebuilt from the three parts on each call rather than added to, so loading the same doctor
    // twice does not count twice. Fees of 500, 2000 and 0 give 2500.
    fees.sum = fees.physician + fees.surgeon + fees.anaesthetist;
}

QString GetDoctorPMCC(const QString &doctorId)
{
    const db::Recordset r = open(QStringLiteral("SELECT PMCC FROM Build_File.tbcoDoctor WHERE DoctorID = :id"),
                                 {{QStringLiteral(":id"), doctorId}});
    return r.Eof() ? QString() : r.text(QStringLiteral("PMCC"));
}

namespace members_impl {

QString orRate(const QString &table, const QString &ruv, const QString &type)
{
    // A table name cannot be bound as a parameter, so it is inserted into the text; it must come
    // from fixed names, as in the two callers below. Both limits are inclusive: a row from 31 to
    // 80 covers 31 as well as 80.
    const db::Recordset r = open(
        QStringLiteral("SELECT RUVRate FROM %1 WHERE Type = :type AND FromRUV <= :ruv1 AND ToRUV >= :ruv2").arg(table),
        {{QStringLiteral(":type"), type}, {QStringLiteral(":ruv1"), ruv}, {QStringLiteral(":ruv2"), ruv}});
    // A missing rate stays an empty text and so can be told from a rate of zero, which gives "0".
    if (r.Eof() || r.isNull(QStringLiteral("RUVRate")))
        return {};
    return plainNumber(db::toDouble(r.Fields(QStringLiteral("RUVRate"))));
}

} // namespace members_impl

QString GetORRate(const QString &ruv, const QString &type)
{
    return members_impl::orRate(QStringLiteral("tbMedORRates"), ruv, type);
}

QString GetNewORRate(const QString &ruv, const QString &type)
{
    return members_impl::orRate(QStringLiteral("tbMedNewORRates"), ruv, type);
}

QString GetAuthorizedBeds()
{
    const db::Recordset r = open(QStringLiteral("SELECT AuthorizedBeds FROM tbMedHospital"));
    if (r.Eof())
        return {};
    // An unfilled column stands for 300 beds, but a missing hospital row gives an empty text.
    return r.isNull(QStringLiteral("AuthorizedBeds")) ? QStringLiteral("300")
                                                      : r.text(QStringLiteral("AuthorizedBeds"));
}

QString GetMSSD()
{
    const db::Recordset r = open(QStringLiteral("SELECT MSSD FROM tbMedHospital"));
    return r.Eof() ? QString() : r.text(QStringLiteral("MSSD"));
}

// ---- official receipt check

bool ValidateORNumber(const QString &orNumber)
{
    // Reset first, so a receipt that is not found, or a failing query, leaves "0" and not the
    // amount of the receipt checked before.
    state().checkedReceiptAmount = QStringLiteral("0");
    QString number = orNumber;
    // Users may leave out the prefix: "12345" becomes "OR12345", while "OR12345" stays as it is.
    if (!orNumber.trimmed().startsWith(QLatin1String("OR")))
        number = QStringLiteral("OR") + orNumber;
    // This client's receipts also end in N, so "OR12345" is looked up as "OR12345N"; an N already
    // there is not doubled.
    if (app::isClient(QStringLiteral("ZPOF")) && !number.trimmed().endsWith(QLatin1Char('N')))
        number += QLatin1Char('N');
    const QString refNum = number.trimmed();

    QString sql;
    db::Params params{{QStringLiteral(":ref"), refNum}};
    // Must name the column that the chosen query selects, since the amount is read by this name at
    // the end; a branch that selects another column has to change it too.
    QString amountColumn = QStringLiteral("Amount");
    if (app::isClient(QStringLiteral("KQJ")) || app::isClient(QStringLiteral("ZURKA"))) {
        sql = QStringLiteral("SELECT Amount FROM Billing.tbCashLumpSum WHERE RefNum = :ref");
    } else if (app::isClient(QStringLiteral("KWV"))) {
        sql = QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = :ref "
                             "AND RevenueID IN ('MU', 'PM') AND IDNum = 'CASH'");
    } else if (app::isClient(QStringLiteral("QKRZWF"))) {
        sql = QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = :ref "
                             "AND RevenueID = 'CP' AND IDNum = 'P12'");
    } else if (app::isClient(QStringLiteral("ZPOF"))) {
        sql = QStringLiteral("SELECT CheckAmount FROM Billing.tbCashORMaster WHERE RefNum = :ref");
        amountColumn = QStringLiteral("CheckAmount");
    } else {
        sql = QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = :ref AND RevenueID = 'CP' "
                             "AND IDNum IN ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW', :account)");
        // Bound in this branch alone because the other queries have no such placeholder. The
        // account number comes from LoadHospitalSettings, which must have run before.
        params.emplace_back(QStringLiteral(":account"), app::hospital().AccountNum);
    }
    const db::Recordset r = open(sql, params);
    if (r.Eof())
        return false;
    // Kept as text with two decimals: 1500 becomes "1500.00".
    state().checkedReceiptAmount = QString::number(db::toDouble(r.Fields(amountColumn)), 'f', 2);
    return true;
}

// What a receipt has already paid: the net amounts of the insurer payments under it plus the
// doctors' payments under it, the same at every client. Tax is no part of a receipt's use
// (Amount is already net of it); a confinement given is left out (its own rows in edit mode).
double GetORPaymentTotal(const QString &orNumber, const QString &idNumToLeaveOut)
{
    const QString ref = orNumber.trimmed();
    const QString leaveOut = idNumToLeaveOut.trimmed();
    // Two separate sums instead of a join, which would repeat rows when a receipt has several
    // payments and several doctors. A side without rows counts as 0, so 1000 and nothing give
    // 1000.
    const db::Recordset r = open(QStringLiteral(R"(
        SELECT (SELECT COALESCE(SUM(Amount), 0) FROM tbMedPayment WHERE ORNumber = :or1 AND IDNum <> :id1)
             + (SELECT COALESCE(SUM(Payment), 0) FROM tbMedDoctors WHERE ORNumber = :or2 AND IDNum <> :id2) AS Amount)"),
                                 {{QStringLiteral(":or1"), ref},
                                  {QStringLiteral(":id1"), leaveOut},
                                  {QStringLiteral(":or2"), ref},
                                  {QStringLiteral(":id2"), leaveOut}});
    return r.Eof() ? 0.0 : db::toDouble(r.Fields(QStringLiteral("Amount")));
}

// ---- packages, rates and bill amounts

int GetPackageID(const QString &idNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT PackageID FROM tbMedActual WHERE IDNum = :idNum"),
                                 {{QStringLiteral(":idNum"), idNum}});
    // With no row, no package or package 0 the answer is 1, so callers get a usable number.
    return members_impl::packageNumber(r, QStringLiteral("PackageID"));
}

int GetSecondaryPackageID(const QString &idNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT PackageIDSecondary FROM tbMedActual WHERE IDNum = :idNum"),
                                 {{QStringLiteral(":idNum"), idNum}});
    return members_impl::packageNumber(r, QStringLiteral("PackageIDSecondary"));
}

bool CheckPackageID(const QString &idNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT PackageID FROM tbMedActual WHERE IDNum = :idNum"),
                                 {{QStringLiteral(":idNum"), idNum}});
    if (r.Eof())
        return false;
    if (r.isNull(QStringLiteral("PackageID")))
        return false;
    const QString text = r.text(QStringLiteral("PackageID")).trimmed();
    bool ok = false;
    // Read as a decimal, unlike in packageNumber, so "2.0" is accepted here. A text that is empty
    // but not Null is an error here, whereas packageNumber turns it into 1.
    const double n = text.toDouble(&ok);
    if (!ok)
        throw db::Error(QStringLiteral("Type mismatch: the package number \"%1\" is not a number.").arg(text));
    // Number 1 is what packageNumber returns when there is no package, so a package counts from 2
    // upwards.
    return n > 1;
}

QString GetPackageName(const QString &idNum)
{
    const db::Recordset actual = open(QStringLiteral("SELECT PackageID FROM tbMedActual WHERE IDNum = :idNum"),
                                      {{QStringLiteral(":idNum"), idNum}});
    // An empty text means that the confinement has no tbMedActual row; "NONE" below means that the
    // row exists but its package has no name on file.
    if (actual.Eof())
        return {};
    const db::Recordset r = open(QStringLiteral("SELECT Package FROM tbMedPackage WHERE PackageID = :id"),
                                 {{QStringLiteral(":id"), actual.text(QStringLiteral("PackageID"))}});
    if (r.Eof() || r.isNull(QStringLiteral("Package")))
        return QStringLiteral("NONE");
    return r.text(QStringLiteral("Package"));
}

QString GetRatesAppliedDate(const QString &date)
{
    // Takes a plain date only: "03/05/2024 14:30:00" does not match the format and gives an empty
    // text.
    const QDate d = QDate::fromString(date.trimmed(), QStringLiteral("MM/dd/yyyy"));
    if (!d.isValid())
        return {};
    // Comparing with the start of the next day includes rates applied at any hour of the given
    // day: for 03/05/2024 the limit is 03/06/2024 00:00. The descending order puts the latest of
    // them in the first row, the one that is read.
    const db::Recordset r = open(QStringLiteral("SELECT AppliedDate FROM tbMedNewRates WHERE AppliedDate < :next "
                                                "ORDER BY AppliedDate DESC"),
                                 {{QStringLiteral(":next"), QDateTime(d.addDays(1), QTime(0, 0))}});
    return r.Eof() ? QString() : members_impl::mmddyyyy(r.Fields(QStringLiteral("AppliedDate")));
}

double GetHMOAmount(const QString &idNum, const QString &category)
{
    // The procedure is called with trimmed arguments; no row means an amount of 0, as in the other
    // amount lookups here.
    const db::Recordset r = call(QStringLiteral("Medic_GetHMOAmount"), {idNum.trimmed(), category.trimmed()});
    return r.Eof() ? 0.0 : db::toDouble(r.Fields(QStringLiteral("HMO")));
}

double GetDiscountAmount(const QString &idNum, const QString &category)
{
    const db::Recordset r = call(QStringLiteral("Medic_GetDiscountAmount"), {idNum.trimmed(), category.trimmed()});
    return r.Eof() ? 0.0 : db::toDouble(r.Fields(QStringLiteral("Discount")));
}

double GetItemHMOAmount(const QString &idNum, const QString &item)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT HMO FROM Billing.tbBillHMOChargesDetailed "
                            "WHERE IDNum = :idNum AND ItemID = :item AND RevenueID = 'MD'"),
             {{QStringLiteral(":idNum"), idNum.trimmed()}, {QStringLiteral(":item"), item.trimmed()}});
    return r.Eof() ? 0.0 : db::toDouble(r.Fields(QStringLiteral("HMO")));
}

double GetItemFDAmount(const QString &idNum, const QString &item)
{
    const db::Params params{{QStringLiteral(":idNum"), idNum.trimmed()}, {QStringLiteral(":item"), item.trimmed()}};
    // The tables are tried in this order and the first one with a matching row ends the search,
    // even if its amount is 0; amounts are not added up across the two.
    for (const QString &table :
         {QStringLiteral("Billing.tbBillDailyBill"), QStringLiteral("Billing.tbBillOPDailyOut")}) {
        const db::Recordset r =
            open(QStringLiteral("SELECT Amount FROM %1 WHERE IDNum = :idNum AND ItemID = :item AND RevenueID = 'FD'")
                     .arg(table),
                 params);
        if (!r.Eof())
            return db::toDouble(r.Fields(QStringLiteral("Amount")));
    }
    return 0.0;
}

bool IsSlashingDistributed(const QString &idNum)
{
    const db::Recordset r = open(QStringLiteral("SELECT isDistribute FROM Medic_Compensable WHERE IDNum = :idNum "
                                                "AND isCompensable = 0 AND Position IN ('2', '3')"),
                                 {{QStringLiteral(":idNum"), idNum.trimmed()}});
    // The first matching row decides; no row counts as not distributed.
    return !r.Eof() && db::toBool(r.Fields(QStringLiteral("isDistribute")));
}

bool IsCompanyAccount(const QString &accountNumber)
{
    return !call(QStringLiteral("SP_KEVU_CheckCompanyAccount"), {accountNumber.trimmed()}).Eof();
}

// ---- claim flags, patient and member details

bool LoadRelationship(const QString &idNum, const QString &hospNum)
{
    // The confinement's own row first; else the patient's earlier in-patient admissions.
    const db::Recordset r =
        open(QStringLiteral(R"(
        SELECT 0 AS Pick, Relationship FROM tbMedRelationship WHERE IDNum = :idNum
        UNION ALL
        SELECT 1 AS Pick, r.Relationship FROM tbMedRelationship r
            JOIN tbMedMember m ON m.MemberNumber = r.MemberNumber
            JOIN Patient_Data.tbPatient p ON p.IDNum = r.IDNum
        WHERE p.HospNum = :hospNum
        ORDER BY Pick)"),
             {{QStringLiteral(":idNum"), idNum.trimmed()}, {QStringLiteral(":hospNum"), hospNum.trimmed()}});
    // On false the shared relationship keeps its former value, so callers have to look at the
    // result before using it.
    if (r.Eof())
        return false;
    // Sorting by Pick puts the confinement's own row (0) before those found through the hospital
    // number (1), so reading the first row is enough.
    state().currentRelationship = r.text(QStringLiteral("Relationship"));
    return true;
}

namespace members_impl {

db::Recordset claimRecord(const QString &column, const QString &idNum)
{
    // The column name is inserted as text because it cannot be bound; callers must pass fixed
    // names, never input.
    return open(QStringLiteral("SELECT %1 FROM tbMedPatient WHERE IDNum = :idNum").arg(column),
                {{QStringLiteral(":idNum"), idNum}});
}

} // namespace members_impl

bool IsCashMeds(const QString &idNum)
{
    const db::Recordset r = members_impl::claimRecord(QStringLiteral("isCashMeds"), idNum.trimmed());
    return !r.Eof() && db::toBool(r.Fields(QStringLiteral("isCashMeds")));
}

bool IsTransmitted(const QString &idNum)
{
    const db::Recordset r = members_impl::claimRecord(QStringLiteral("TransDate"), idNum.trimmed());
    // Any text in the date column counts as transmitted; whether it is a readable date is not
    // checked.
    return !r.Eof() && !r.text(QStringLiteral("TransDate")).trimmed().isEmpty();
}

bool IsForm2Printed(const QString &idNum)
{
    const db::Recordset r = members_impl::claimRecord(QStringLiteral("isForm2Printed"), idNum);
    return !r.Eof() && db::toBool(r.Fields(QStringLiteral("isForm2Printed")));
}

QString GetTrackingNumber(const QString &idNum)
{
    const db::Recordset r = members_impl::claimRecord(QStringLiteral("TrackingNumber"), idNum);
    return r.Eof() ? QString() : r.text(QStringLiteral("TrackingNumber"));
}

QString GetAdmittingDiagnosis(const QString &idNum)
{
    const db::Recordset r =
        open(QStringLiteral("SELECT AdmDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = :idNum"),
             {{QStringLiteral(":idNum"), idNum.trimmed()}});
    return r.Eof() ? QString() : r.text(QStringLiteral("AdmDiagnosis"));
}

QString GetPatientName(const QString &idNum)
{
    const db::Recordset r = call(QStringLiteral("funcGetFullName"), {idNum});
    return r.Eof() ? QString() : r.text(QStringLiteral("PatientName"));
}

QString GetAdmissionTime(const QString &idNum)
{
    // Both tables are asked at once instead of going by the number's suffix; Pick puts an
    // in-patient row first.
    const db::Recordset r = open(QStringLiteral(R"(
        SELECT 0 AS Pick, AdmDate FROM Patient_Data.tbPatient WHERE IDNum = :id1
        UNION ALL
        SELECT 1 AS Pick, AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = :id2
        ORDER BY Pick)"),
                                 {{QStringLiteral(":id1"), idNum}, {QStringLiteral(":id2"), idNum}});
    // Only the first row counts: an in-patient row without a date gives an empty text even if an
    // out-patient row has one.
    if (r.Eof() || r.isNull(QStringLiteral("AdmDate")))
        return {};
    // 24-hour form, so five past two in the afternoon reads "14:05:00".
    return db::toDateTime(r.Fields(QStringLiteral("AdmDate"))).toString(QStringLiteral("HH:mm:ss"));
}

QString GetUserInitial()
{
    // Looks up the user of the current session, so someone must be signed in before this is
    // called.
    const db::Recordset r =
        open(QStringLiteral("SELECT Initial FROM Password.tbPasswordMaster WHERE EmployeeID = :user"),
             {{QStringLiteral(":user"), app::session().EmployeeCode().trimmed()}});
    return r.Eof() ? QString() : r.text(QStringLiteral("Initial"));
}

} // namespace mdlMembers
