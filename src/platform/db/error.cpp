/*
 * Turns a refused statement into words for a clerk. restated() logs the driver's text and builds a
 * new message from the cause; deskText() does the same for an error that ends in a message box.
 */
#include "platform/db/error.h"

#include <QtGlobal>

namespace db {

Error Error::restated(const QString &operation) const
{
    // Program errors and those already restated come back as a plain copy, so one operation's
    // sentence never wraps another's.
    if (!fromDriver())
        return *this;
    qWarning("%s: the database refused a statement: %s [%s]", qUtf8Printable(operation), qUtf8Printable(m_driverText),
             qUtf8Printable(m_statement.simplified()));
    QString why;
    switch (m_cause) {
    case Cause::Busy:
        why = QStringLiteral("another workstation is changing the same records. Please try again.");
        break;
    case Cause::Duplicate:
        why = QStringLiteral("another workstation stored the same entry at the same moment. Please try again.");
        break;
    case Cause::Connection:
        why = QStringLiteral("the connection to the database was lost.");
        break;
    default:
        why = QStringLiteral("the database refused it.");
        break;
    }
    Error out(operation + QStringLiteral(" did not complete: ") + why, m_statement);
    // The driver's text and cause survive the restating, so a caller can still branch on Busy or
    // Duplicate.
    out.m_driverText = m_driverText;
    out.m_cause = m_cause;
    out.m_restated = true;
    return out;
}

QString deskText(const std::exception &e, const QString &operation)
{
    if (const auto *dbe = dynamic_cast<const Error *>(&e))
        return dbe->restated(operation).message();
    return QString::fromLocal8Bit(e.what());
}

QString deskText(const std::exception &e)
{
    return deskText(e, QStringLiteral("The request"));
}

} // namespace db
