/*
 * Answers member checks and issues tracking numbers from database tables, through one shared
 * client object. A caller connects, fills the public request fields, sets RequestTracking to 1 and
 * asks for the number; the member check runs as part of that request. The fields stay filled
 * between calls until Reset, so one request's values carry into the next unless they are cleared.
 */
#include "platform/components/eclaims.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <QUuid>

namespace eclaims_impl {

const char *const LocalService = "local";

} // namespace eclaims_impl

EClaimsClient &EClaimsClient::instance()
{
    static EClaimsClient client;
    return client;
}

bool EClaimsClient::Connect(db::Connection &cn, const QString &service)
{
    // A blank name means "local", and case and outer spaces don't matter: " LOCAL " is accepted
    // too.
    const QString name =
        service.trimmed().isEmpty() ? QString::fromLatin1(eclaims_impl::LocalService) : service.trimmed().toLower();
    // A refused call leaves an earlier connection in place.
    if (name != QLatin1String(eclaims_impl::LocalService) || !cn.isOpen())
        return false;
    // Only the address is kept, so the connection must outlive its use here.
    m_cn = &cn;
    m_service = name;
    return true;
}

// Every query goes through here, so use before a successful Connect throws instead of following a
// null pointer.
db::Connection &EClaimsClient::cn() const
{
    if (!m_cn)
        throw db::Error(QStringLiteral("The e-claims client is not connected to an insurer service."));
    return *m_cn;
}

// Empties the request and its message but keeps the connection, the service and the user.
bool EClaimsClient::Reset()
{
    MemberNumber.clear();
    MemberNumberDigits.clear();
    HospitalCode.clear();
    HospitalName.clear();
    TotalActual = {};
    TotalClaim = {};
    RequestTracking = 0;
    m_message.clear();
    return true;
}

// The digits-only form wins when it is filled; otherwise the number as entered is used. New
// tracking rows store this key.
QString EClaimsClient::memberKey() const
{
    return MemberNumberDigits.trimmed().isEmpty() ? MemberNumber.trimmed() : MemberNumberDigits.trimmed();
}

// The member comes from the request fields, not from the argument. Both forms of the number are
// tried, so a table row holding either one matches.
QString EClaimsClient::CheckMember(const QString &)
{
    const db::Recordset r = cn().Open(
        QStringLiteral("SELECT isActive FROM Solvanta.tbMedEClaimsMember WHERE MemberNumber = ? OR MemberNumber = ?"),
        QVariantList{memberKey(), MemberNumber.trimmed()});
    if (r.Eof())
        return QStringLiteral("NOT FOUND");
    return db::toBool(r.Fields(QStringLiteral("isActive"))) ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE");
}

QString EClaimsClient::TrackingNumber()
{
    m_message.clear();
    if (RequestTracking != 1) {
        m_message = QStringLiteral("No tracking number was requested.");
        return {};
    }
    const QString standing = CheckMember(QString());
    if (standing != QLatin1String("ACTIVE")) {
        // Both values go in with one arg call, so a percent sign in the member number isn't taken
        // for a placeholder.
        m_message = QStringLiteral("The insurer issued no tracking number: member %1 is %2.")
                        .arg(MemberNumber.trimmed(), standing.toLower());
        return {};
    }
    db::Connection &c = cn();
    db::Transaction tx(c);
    // The number follows from the row's own key: insert under a provisional token, read the key
    // back by the token, then write the number. Two workstations never share a number.
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    c.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedEClaimsTracking (TrackingNumber, MemberNumber, HospitalCode, "
                             "TotalActual, TotalClaim, UserID, RequestDate) VALUES (?, ?, ?, ?, ?, ?, {NOW})"),
              QVariantList{token, memberKey(), HospitalCode.trimmed(), TotalActual.toVariant(), TotalClaim.toVariant(),
                           m_user.EmployeeCode.trimmed()});
    const db::Recordset r = c.Open(QStringLiteral("SELECT TrackingID, RequestDate FROM Solvanta.tbMedEClaimsTracking "
                                                  "WHERE TrackingNumber = ?"),
                                   QVariantList{token});
    const qint64 id = db::toInt(r.Fields(QStringLiteral("TrackingID")));
    // The date is read back from the row, so it is the one stored there, not this workstation's.
    // The key is padded to seven digits: 42 becomes 0000042, and a longer key is printed in full.
    const QString number =
        QStringLiteral("LS-%1-%2")
            .arg(db::toDateTime(r.Fields(QStringLiteral("RequestDate"))).toString(QStringLiteral("yyyyMMdd")))
            .arg(id, 7, 10, QLatin1Char('0'));
    c.Execute(QStringLiteral("UPDATE Solvanta.tbMedEClaimsTracking SET TrackingNumber = ? WHERE TrackingID = ?"),
              QVariantList{number, id});
    // Commits only after the final number has replaced the token.
    tx.commit();
    return number;
}
