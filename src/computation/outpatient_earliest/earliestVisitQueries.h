#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

// The earliest out-patient computation's reads and small writes that are no stored procedure.
namespace earliestVisit {

// The account a claim number names: an all-digit number is an admission (the in-patient records),
// any other a visit (the out-patient records).
QString patientTable(const QString &number);

struct Endorsement
{
    bool found = false;
    bool endorsed = false; // an invoice number and no permission to adjust
};
Endorsement endorsement(db::Connection &cn, const QString &number);

// Takes back the permission to adjust once the computation is saved.
void clearAdjust(db::Connection &cn, const QString &number);

// The stored computation's hospital-claim answer, the cataract flag and, when `maximize` holds a value,
// the maximize flag.
void updateFlags(db::Connection &cn, const QString &idNum, bool hospitalClaim, std::optional<bool> maximize,
                 bool cataract);

// The "MF" lines billing put on the visit's bill (one hospital's practice).
void deleteMFBillLines(db::Connection &cn, const QString &idNum);

} // namespace earliestVisit
