#pragma once

#include "platform/values/money.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

// The packages of the dated-schedule computations (in-patient and out-patient), read from the package
// file directly.
namespace packageQueries {

// One package as the screen's package list holds it.
struct PackageEntry
{
    QString id = QStringLiteral("1"); // "1": no package
    QString name;
    QString slashing = QStringLiteral("False");   // "True" or "False"
    QString hospitalAmount = QStringLiteral("0"); // Amount less PF, plain number text (7500, 8500.5)
    QString zBenefit = QStringLiteral("False");   // "True" or "False"
};

// The active packages and the row "1" whatever its status, ordered by the package number. Without
// `includeCaseRates` a case rate is not listed (nor a package whose case-rate flag is not set).
std::vector<PackageEntry> packageList(db::Connection &cn, bool includeCaseRates = false);

// An active package by its ID.
std::optional<PackageEntry> activePackage(db::Connection &cn, const QString &packageId);

// A package's amounts whatever its status: the hospital part (Amount less PF) and the four category
// amounts (index 0 to 3). nullopt when there is no such package.
struct PackageAmounts
{
    values::Money hospitalPart;
    values::Money categories[4];
};
std::optional<PackageAmounts> packageAmounts(db::Connection &cn, const QString &packageId);

} // namespace packageQueries
