#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of payments and claim follow-up. Numbered 1300 in each database.
namespace database::steps {

namespace payments_steps {

void letterFormats(db::Connection &cn)
{
    // The underpayment letter's formats: a one-character code, its description and the
    // template as the letter editor's document text.
    run(cn, {R"(CREATE TABLE Solvanta.tbMedDefaultDocument (
                    code TEXT PRIMARY KEY,
                    Description TEXT,
                    Document TEXT))"});
}

void deletedReportUser(db::Connection &cn)
{
    // The one employee code that sees the purge screen's report of deleted claims; empty: nobody.
    run(cn, {"ALTER TABLE Solvanta.tbMedHospital ADD COLUMN DeletedReportEmployeeCode TEXT"});
}

void receiptIndexes(db::Connection &cn)
{
    // What a receipt has paid is summed by its number over both tables.
    const QString own = QStringLiteral("Solvanta");
    createIndex(cn, own, QStringLiteral("ixMedPaymentORNumber"), QStringLiteral("tbMedPayment"),
                QStringLiteral("ORNumber"));
    createIndex(cn, own, QStringLiteral("ixMedDoctorsORNumber"), QStringLiteral("tbMedDoctors"),
                QStringLiteral("ORNumber"));
}

} // namespace payments_steps

void addPayments(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 1300, "underpayment letter formats", payments_steps::letterFormats);
    add(out, "Solvanta", 1301, "user of the deleted-claims report", payments_steps::deletedReportUser);
    add(out, "Solvanta", 1302, "receipt number indexes", payments_steps::receiptIndexes);
}

} // namespace database::steps
