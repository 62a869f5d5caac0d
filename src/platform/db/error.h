#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// A failed statement, procedure call, connection or migration. what() carries the
// driver's text; statement() the SQL (never with values pasted in: values are bound).
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message, const QString &statement = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_statement(statement)
    {
    }
    QString message() const { return m_message; }
    QString statement() const { return m_statement; }

private:
    QString m_message;
    QString m_statement;
};

} // namespace db
