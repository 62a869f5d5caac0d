#include "app/LateSubmission.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/db/connection.h"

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

bool LateSubmission::ComputationInBilling(const QString &idNum) const
{
    try {
        return !app::cn().Call(QStringLiteral("Medic_ComputationInBilling"), {idNum.trimmed()}).Eof();
    } catch (const db::Error &e) {
        throw app::SourcedError(e, QStringLiteral("LateSubmission"));
    }
}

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

bool AdditionalClass::PurgeData(const QString &admissionNumber) const
{
    const db::Recordset r = app::cn().Call(QStringLiteral("Medic_PurgeMarkedPermanently"),
                                           {admissionNumber, app::session().EmployeeCode()});
    return !r.Eof() && db::toBool(r.Fields(QStringLiteral("Purged")));
}

bool AdditionalClass::SavePaymentDoctor(const QString &idNum, const QString &orNumber, const QString &docCode,
                                        double amount, const QString &datePaid, double taxWithheld, double net,
                                        const QString &userCode) const
{
    try {
        db::Connection &cn = app::cn();
        // At ZURKA the payment is also recorded by a procedure: both writes stand or fall together.
        db::Transaction tx(cn);
        cn.Execute(QStringLiteral("UPDATE tbMedDoctors SET ORNumber = :or, Payment = :payment, DatePaid = :date, "
                                  "WTax = :tax, Net = :net WHERE IDNum = :idNum AND DocCode = :doc"),
                   {{QStringLiteral(":or"), orNumber},
                    {QStringLiteral(":payment"), amount},
                    {QStringLiteral(":date"), datePaid},
                    {QStringLiteral(":tax"), taxWithheld},
                    {QStringLiteral(":net"), net},
                    {QStringLiteral(":idNum"), idNum},
                    {QStringLiteral(":doc"), docCode}});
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
