#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// A request handed to one of the three report viewers: the viewer, its report number and
// the request properties in the order they are set. The request dialogs build these from
// their request tables and hand them over here.
namespace reports::requests {

struct ViewerRequest
{
    QString viewer; // "frmView", "frmView2", "frmView3"
    int number = 0; // WhatReport
    std::vector<std::pair<QString, QVariant>> properties;

    ViewerRequest &set(const QString &name, const QVariant &value)
    {
        properties.emplace_back(name, value);
        return *this;
    }
    QVariant value(const QString &name) const; // the last value set under the name
};

// Runs a delete procedure with the employee code when the scope ends, whatever way the viewer
// closed (a report that could not open, an error): the employee's work rows never stay.
class CleanUpAfter
{
public:
    CleanUpAfter(QString procedure, QString employee)
        : m_procedure(std::move(procedure)), m_employee(std::move(employee))
    {}
    ~CleanUpAfter();
    CleanUpAfter(const CleanUpAfter &) = delete;
    CleanUpAfter &operator=(const CleanUpAfter &) = delete;

private:
    QString m_procedure;
    QString m_employee;
};

// Sets the request on the viewer (report number, then the properties in order) and shows
// it modally. A property the viewer lacks is a programming error and throws.
void handOver(const ViewerRequest &request);

} // namespace reports::requests
