#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

namespace db {

// A failed statement, procedure call, connection or migration. what() carries the
// driver's text; statement() the SQL (never with values pasted in: values are bound).
class Error : public std::runtime_error
{
public:
    // Why a statement failed, as far as a clerk is told: the program's own words (a check of
    // ours, not the database's), another workstation holding the same rows, a key stored at the
    // same moment, the connection lost, or any other refusal of the database.
    enum class Cause { Program, Busy, Duplicate, Connection, Refused };

    explicit Error(const QString &message, const QString &statement = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_statement(statement)
    {}
    // A statement the database refused: its driver's text, kept apart for the log.
    Error(const QString &driverText, const QString &statement, Cause cause)
        : std::runtime_error(driverText.toStdString()), m_message(driverText), m_statement(statement),
          m_driverText(driverText), m_cause(cause)
    {}

    QString message() const { return m_message; }
    QString statement() const { return m_statement; }
    Cause cause() const { return m_cause; }
    // The database's own text of a refused statement; empty for the program's own errors.
    QString driverText() const { return m_driverText; }
    // True while message() is still the driver's text, not yet told in the desk's words.
    bool fromDriver() const { return m_cause != Cause::Program && !m_restated; }

    // The same failure told in the desk's words for an operation ("Saving the claim"): the
    // operation, then the cause. The driver's text and the statement go to the log.
    Error restated(const QString &operation) const;

private:
    QString m_message;
    QString m_statement;
    QString m_driverText;
    Cause m_cause = Cause::Program;
    bool m_restated = false;
};

// Runs one operation of the desk. A statement the database refuses inside it comes out as a
// db::Error in the desk's words naming the operation (Error::restated); errors in the program's
// own words, and those already restated, pass unchanged.
template<class Work> decltype(auto) operation(const QString &name, Work &&work)
{
    try {
        return std::forward<Work>(work)();
    } catch (const Error &e) {
        if (!e.fromDriver())
            throw;
        throw e.restated(name);
    }
}

// What a message box tells of a failure during an operation: a refused statement in the desk's
// words (its driver's text to the log), any other error by its own description.
QString deskText(const std::exception &e, const QString &operation);
// The same where the operation has no name of its own (a screen's error guard): "The request did
// not complete: ...".
QString deskText(const std::exception &e);

} // namespace db
