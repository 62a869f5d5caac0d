#pragma once

#include <QString>

// Who a confinement is, as the slashing and over-medication screens head their pages.
namespace slashing {

struct PatientHeader
{
    QString name, admissionDate, dischargeDate, idNumber, account;
};

// An all-digit number is an admission, any other a visit (whose visit date stands for both dates).
// A confinement not found gives an empty header.
PatientHeader patientHeader(const QString &idNum);

} // namespace slashing
