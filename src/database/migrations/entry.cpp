#include "database/migrations/migrations.h"
#include "database/migrations/steps.h"

#include "platform/db/connection.h"

// Tables of the claim entry screens: case-rate, direct filing, single-package and oldest entry. Numbered 800, 1400,
// 1700, 1800 in each database.
namespace database::steps {

namespace entry_steps {

// The footer remarks of a claim form, one text per confinement.
void footerRemarks(db::Connection &cn)
{
    run(cn, {R"(
        CREATE TABLE Solvanta.tbMedFooterRemarks (
            IDNum TEXT PRIMARY KEY,
            FooterRemarks TEXT,
            UpdatedDate TIMESTAMP))"});
}

// Package "1" means no package: it is listed by the case-rate pickers and allowed as either
// case rate. An existing row keeps its name.
void packageNone(db::Connection &cn)
{
    if (cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPackage SET Status = 1, isACR = 1, isAllowSecondCR = 1 "
                                  "WHERE PackageID = '1'")) == 0)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPackage (PackageID, Package, Amount, PF, Status, isACR, "
                                  "isAllowSecondCR) VALUES ('1', 'NONE', 0, 0, 1, 1, 1)"));
}

// The date of operation is kept as typed; dates stored before keep their day as "MM/dd/yyyy".
void dateOfOperationAsText(db::Connection &cn)
{
    if (cn.driver() == db::Driver::PostgreSQL) {
        cn.Execute(QStringLiteral("ALTER TABLE Solvanta.tbMedDiagnosis ALTER COLUMN DateOfOperation TYPE TEXT "
                                  "USING to_char(DateOfOperation, 'MM/DD/YYYY')"));
        return;
    }
    cn.Execute(
        QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET DateOfOperation = substr(DateOfOperation, 6, 2) || '/' || "
                       "substr(DateOfOperation, 9, 2) || '/' || substr(DateOfOperation, 1, 4) "
                       "WHERE DateOfOperation LIKE '____-__-__%'"));
}

} // namespace entry_steps

void addEntry(std::vector<db::Migration> &out)
{
    add(out, "Solvanta", 800, "footer remarks of the claim form", entry_steps::footerRemarks);
    add(out, "Solvanta", 801, "package 1 stands for no case-rate package", entry_steps::packageNone);
    add(out, "Solvanta", 802, "date of operation kept as typed", entry_steps::dateOfOperationAsText);
}

} // namespace database::steps
