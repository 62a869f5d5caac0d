#pragma once

#include <QString>

#include <stdexcept>

namespace report {

// Any failure of the engine: a file that cannot be read, a parameter past the last, a
// subreport that does not exist, a query that fails, a formula that cannot be read. what() is
// the description.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace report
