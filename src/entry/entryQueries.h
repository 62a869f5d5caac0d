#pragma once

#include "platform/values/money.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

// Every statement the claim entry screens send themselves, with bound values. The stored
// procedures they call are named where they are called.
namespace entryQueries {

struct PackageRow
{
    QString id, name;
};
// Active case-rate packages (Status 1, isACR 1), a missing name as "1".
std::vector<PackageRow> casePackages(db::Connection &cn);
std::optional<PackageRow> casePackage(db::Connection &cn, const QString &packageId);
// Every active package (Status 1), case rate or not, ordered by PackageID; a missing name as "1".
std::vector<PackageRow> activePackages(db::Connection &cn);
std::optional<PackageRow> activePackage(db::Connection &cn, const QString &packageId);

// tbMedPatient columns of one confinement.
struct PatientColumns
{
    bool found = false;
    QString firstICDRVS, secondICDRVS, illnessCode, rvs, transMemberType;
    int patientDays = 0;
};
PatientColumns patientColumns(db::Connection &cn, const QString &idNum);
// The case type and PTB answer of the saved computation; nothing without a computation.
struct ComputationCase
{
    QString caseType, isPTB;
};
std::optional<ComputationCase> computationCase(db::Connection &cn, const QString &idNum);
std::optional<QString> computationRvs(db::Connection &cn, const QString &idNum);
void setComputationCaseType(db::Connection &cn, const QString &idNum, const QString &caseType);

// The Save and Print writes of the claim's own columns, each one statement.
void setCashMeds(db::Connection &cn, const QString &idNum, bool cashMeds);
void setIllnessAndRvs(db::Connection &cn, const QString &idNum, const QString &illnessCode, const QString &rvs);
void setCaseRateCodes(db::Connection &cn, const QString &idNum, const QString &first, const QString &second);
// A package left unselected (empty) keeps the stored one.
void setPackages(db::Connection &cn, const QString &idNum, const QString &first, const QString &second);
void setPatientDays(db::Connection &cn, const QString &idNum, int days);
void setTransMemberType(db::Connection &cn, const QString &idNum, const QString &category);
void setForm2Printed(db::Connection &cn, const QString &idNum);
void setTrackingNumber(db::Connection &cn, const QString &idNum, const QString &trackingNumber);

// Operation details of one stored diagnosis line.
struct DiagnosisDetails
{
    QString rvsCode, relatedOperation, dateOfOperation, laterality;
};
std::optional<DiagnosisDetails> diagnosisDetails(db::Connection &cn, const QString &idNum, const QString &diagId);
void setDiagnosisDetails(db::Connection &cn, const QString &idNum, const QString &diagId, const DiagnosisDetails &d);
// Removes the confinement's diagnosis lines that hold nothing: no text, no code, no detail.
void dropEmptyDiagnosisLines(db::Connection &cn, const QString &idNum);

// The medical records' final diagnosis of an admission, or of a visit ("Findings(code)").
std::optional<QString> medicalRecordsDiagnosis(db::Connection &cn, const QString &idNum);

// Paid by and the outside purchases of tbMedActual.
struct OutsidePurchases
{
    QString paidBy;
    values::Money drugs, lab;
};
std::optional<OutsidePurchases> outsidePurchases(db::Connection &cn, const QString &idNum);
void setOutsidePurchases(db::Connection &cn, const QString &idNum, const OutsidePurchases &p);

// The admitting membership type codes (tbAdmPHICTable), compared without regard to case.
bool admittingTypeExists(db::Connection &cn, const QString &code);

} // namespace entryQueries
