#pragma once

#include "platform/db/error.h"

#include <QString>

namespace app {

// A database error raised again by a class for its caller, with the class's source text.
class SourcedError : public db::Error
{
public:
    SourcedError(const db::Error &e, QString source)
        : db::Error(e.message(), e.statement()), m_source(std::move(source))
    {}
    QString source() const { return m_source; }

private:
    QString m_source;
};

} // namespace app

// The late-submission mark of a claim and whether billing has computed its bill. The
// confinement number is trimmed before use.
class LateSubmission
{
public:
    bool IsLate(const QString &idNum) const; // the class's LateSubmission
    bool ComputationInBilling(const QString &idNum) const;
    void UpdateLateSubmission(const QString &idNum, bool late) const;
};

LateSubmission &lateSubmission(); // the one shared instance

// Three shared writes of other screens: a petty cash voucher, a permanent purge and a
// doctor's fee payment.
class AdditionalClass
{
public:
    void InsertPettycash(const QString &idNum, const QString &orNumber, const QString &datePaid,
                         const QString &paymentFor, const QString &entry) const;
    // Purges a claim still tagged for purging; answers whether it was purged.
    bool PurgeData(const QString &admissionNumber) const;
    // One doctor line of an insurer payment's shares: true when it was saved; any failure answers false
    // and leaves nothing saved. With the line's row key the one row the line shows is written, and a key
    // whose row is gone writes nothing and answers false; without a key every row of the doctor code is.
    // A line the clerk left `unchanged` moves no payment from another receipt: a row that holds a payment
    // (not zero) under a receipt other than `orNumber`, an empty one included, is left as it is, and is
    // not sent at ZURKA either (true).
    bool SavePaymentDoctor(const QString &idNum, const QString &orNumber, const QString &docCode, double amount,
                           const QString &datePaid, double taxWithheld, double net, const QString &userCode,
                           const QString &rowKey = {}, bool unchanged = false) const;
};

AdditionalClass &additionalClass(); // the one shared instance
