/*
 * Reads and writes claim marks and payments over the session's connection, app::cn(), mainly by
 * stored procedure calls. Without a connection app::cn() throws, so a signed-in session comes
 * first. The two reads of a claim's state raise a database error again with a source text, the
 * plain writes let it through unchanged, and SavePaymentDoctor turns it into false. The classes
 * hold no state.
 */
#include "app/LateSubmission.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"

// A claim for which the procedure returns no row counts as not late.
bool LateSubmission::IsLate(const QString &idNum) const
{
    try {
        const db::Recordset r = app::cn().Call(QStringLiteral("Medic_LateSubmissionInfo"), {idNum.trimmed()});
        return !r.Eof() && db::toInt(r.Fields(QStringLiteral("LateSubmission"))) == 1 &&
               !r.text(QStringLiteral("LateSubmission")).trimmed().isEmpty();
    } catch (const db::Error &e) {
        throw app::SourcedError(e, QStringLiteral("LateSubmission.LateSubmission"));
    }
}

// Only the presence of a row matters here; its columns are not read.
bool LateSubmission::ComputationInBilling(const QString &idNum) const
{
    try {
        return !app::cn().Call(QStringLiteral("Medic_ComputationInBilling"), {idNum.trimmed()}).Eof();
    } catch (const db::Error &e) {
        throw app::SourcedError(e, QStringLiteral("LateSubmission"));
    }
}

// The mark travels as the text 1 or 0.
void LateSubmission::UpdateLateSubmission(const QString &idNum, bool late) const
{
    app::cn().Call(QStringLiteral("Medic_UpdateLateSubmission"),
                   {idNum.trimmed(), late ? QStringLiteral("1") : QStringLiteral("0")});
}

LateSubmission &lateSubmission()
{
    static LateSubmission instance;
    return instance;
}

void AdditionalClass::InsertPettycash(const QString &idNum, const QString &orNumber, const QString &datePaid,
                                      const QString &paymentFor, const QString &entry) const
{
    app::cn().Call(QStringLiteral("Medic_InsertPettyCash"),
                   {idNum.trimmed(), orNumber.trimmed(), datePaid.trimmed(), paymentFor.trimmed(), entry.trimmed()});
}

// The signed-in employee's code goes along with the number. The answer is read from the Purged
// column, and no row at all means false.
bool AdditionalClass::PurgeData(const QString &admissionNumber) const
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_PurgeMarkedPermanently"),
                                           {admissionNumber, app::session().EmployeeCode()});
    return !r.Eof() && db::toBool(r.Fields(QStringLiteral("Purged")));
}

// The number of rows the UPDATE changed steers the rest. With one or more, the payment goes on to
// the ZURKA call and the commit. With none, a second query tells a row that was deliberately left
// alone from a row that is not there.
bool AdditionalClass::SavePaymentDoctor(const QString &idNum, const QString &orNumber, const QString &docCode,
                                        double amount, const QString &datePaid, double taxWithheld, double net,
                                        const QString &userCode, const QString &rowKey, bool unchanged) const
{
    try {
        db::Connection &cn = app::cn();
        // At ZURKA the payment is also recorded by a procedure: both writes stand or fall together.
        db::Transaction tx(cn);
        const QString key = rowKey.trimmed();
        // Kept apart from the UPDATE's parameters, because the second query below binds these
        // alone.
        db::Params rowParams{{QStringLiteral(":idNum"), idNum}};
        QString rows = QStringLiteral(" WHERE IDNum = :idNum");
        if (key.isEmpty()) {
            rows += QStringLiteral(" AND DocCode = :doc");
            rowParams.push_back({QStringLiteral(":doc"), docCode});
        } else {
            rows += QStringLiteral(" AND DoctorsID = :key");
            rowParams.push_back({QStringLiteral(":key"), key.toLongLong()});
        }
        QString where = rows;
        db::Params params = rowParams;
        // The condition sits in the UPDATE itself, so check and write are one statement. With
        // :shown as 123, a row holding a payment under receipt 120 is skipped, while one under 123
        // or one holding no payment is written.
        if (unchanged) {
            // a row holding a payment under another receipt
            where += QStringLiteral(" AND NOT (%1 AND COALESCE(TRIM(ORNumber), '') <> :shown)")
                         .arg(doctorFeeRowHoldsPayment());
            params.push_back({QStringLiteral(":shown"), orNumber.trimmed()});
        }
        params.insert(params.end(), {{QStringLiteral(":or"), orNumber},
                                     {QStringLiteral(":payment"), amount},
                                     {QStringLiteral(":date"), datePaid},
                                     {QStringLiteral(":tax"), taxWithheld},
                                     {QStringLiteral(":net"), net}});
        if (cn.Execute(QStringLiteral("UPDATE tbMedDoctors SET ORNumber = :or, Payment = :payment, DatePaid = :date, "
                                      "WTax = :tax, Net = :net") +
                           where,
                       params) == 0) {
            // Asks again without the receipt condition: a row found now can only have been held
            // back by that condition.
            const bool found = !cn.Open(QStringLiteral("SELECT 1 FROM tbMedDoctors") + rows, rowParams).Eof();
            if (found)
                return true; // paid under another receipt: left as it is
            // Without a key, finding no row for the doctor code is not a failure, and the code
            // goes on to the ZURKA call and the commit.
            if (!key.isEmpty())
                return false; // the row the line showed is gone: the list is out of date
        }
        if (app::isClient(QStringLiteral("ZURKA")))
            cn.Call(QStringLiteral("Medic_SaveDoctorPFPayment"),
                    {idNum.trimmed(), docCode.trimmed(), userCode.trimmed(), amount, orNumber.trimmed()});
        tx.commit();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

AdditionalClass &additionalClass()
{
    static AdditionalClass instance;
    return instance;
}
