#pragma once

#include "support/database.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QDate>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace transmittalTest {

struct Claim
{
    QString idNum{};
    QString memberType = QStringLiteral("1");
    QString packageId{};      // empty: no computation stored
    QString trackingNumber{}; // empty: none
    QString transmittalNum{};
    QDate transmitted{}; // invalid: not transmitted
    bool filed = true;
    QString lastName = QStringLiteral("DELA CRUZ");
    QString memberNumber = QStringLiteral("0312345678");
    bool tbDots = false;
};
void add(db::Connection &cn, const Claim &c);

// Signs user EMP1 in on the connection and connects the components to it, as a workstation.
void signIn(db::Connection &cn);

// A fresh database with membership types, a signed-in user and the components connected;
// the letter and the batch screen are stand-ins that record each request.
class Screens : public support::DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<QVariantMap> letters;
    std::vector<QVariantMap> handOffs;
    support::MessageScript script;
};

} // namespace transmittalTest
