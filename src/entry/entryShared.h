#pragma once

#include <QString>

namespace db {
class Connection;
}

// What the claim entry screens keep beside the claim record, one value per confinement: the
// footer remarks of the claim form and the admitting membership type.
namespace entry {

// The stored footer remarks; "" when none.
QString footerRemarks(db::Connection &cn, const QString &idNum);
// Stores the remarks (both trimmed); throws db::Error on failure.
void saveFooterRemarks(db::Connection &cn, const QString &idNum, const QString &remarks);

struct AdmittingType
{
    QString code, description; // both empty when none is stored
};
AdmittingType admittingType(db::Connection &cn, const QString &idNum);

} // namespace entry
