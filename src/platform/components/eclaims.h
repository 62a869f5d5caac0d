#pragma once

#include "platform/values/money.h"

#include <QString>

namespace db {
class Connection;
}

// What the insurer client may know of the signed-in user: never the session itself, which
// holds the database server's password.
struct EClaimsUser
{
    QString EmployeeCode;
    QString EmployeeName;
};

// The insurer's online client: member checks and claim tracking numbers. It talks to the
// service the installation's settings name. The only service built is "local", a stand-in in
// the database that answers member checks from Solvanta.tbMedEClaimsMember and issues tracking
// numbers itself; no real insurer connection is made.
class EClaimsClient
{
public:
    static EClaimsClient &instance();

    // Takes the database and the service name of the installation settings; false for a
    // service that is not available here.
    bool Connect(db::Connection &cn, const QString &service = QStringLiteral("local"));
    void setSession(const EClaimsUser &user) { m_user = user; }
    const EClaimsUser &Session() const { return m_user; }
    bool Reset(); // empties the request

    QString MemberNumber;
    QString MemberNumberDigits;
    QString HospitalCode;
    QString HospitalName;
    values::Money TotalActual;
    values::Money TotalClaim;
    int RequestTracking = 0; // 1: TrackingNumber asks the insurer for a number

    // The member's standing with the insurer: "ACTIVE", "INACTIVE" or "NOT FOUND".
    QString CheckMember(const QString &idNum);
    // Sends the request: the number the insurer issued, "" when it issued none (no tracking
    // request, an unknown or inactive member); LastMessage then says why.
    QString TrackingNumber();
    QString LastMessage() const { return m_message; }

private:
    db::Connection &cn() const;
    QString memberKey() const;

    db::Connection *m_cn = nullptr;
    QString m_service;
    EClaimsUser m_user;
    QString m_message;
};
