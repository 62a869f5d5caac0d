#pragma once

#include <QDateTime>
#include <QString>

namespace db {
class Connection;
class Recordset;
} // namespace db

// The hospital's own record of an admission or an out-patient visit, read from the patient
// module's tables. Nothing is written through it.
namespace PatientLib {

struct PatientAddress
{
    QString HouseStreet, Barangay, ZipCode, Province;
};

struct PatientPerson
{
    QString LastName, FirstName, MiddleName;
    QString Sex;     // "F" female
    QString Age;     // whole years at the admission, or months ("M") or days ("D") for babies
    QString SSSGSIS; // the insurer member number the claim record finds the member under
    PatientAddress Address;
};

struct PatientAccount
{
    QString AccountNum;
    QString Company;
    QString text() const { return Company.isEmpty() ? AccountNum : Company; }
};

struct PatientHistory
{
    QString AdmittingDiagnosis;
};

struct AttendingDoctor
{
    QString code;
    QString CompleteName;
};

class clsPatient;

// One admission (a confinement number of digits).
class clsAdmission
{
public:
    // Selects that admission; true when it exists. A failed open leaves an empty record.
    bool OpenAdmission(const QString &idNum);
    bool Found() const { return m_found; }

    QString IDNumber, HospitalNumber;
    PatientAccount Account;
    QDateTime AdmissionDate;
    QDateTime DischargeDate; // the zero date 12/30/1899 while the patient is still confined
    QString Condition;       // "4" expired
    PatientPerson Patient;
    PatientHistory History;
    AttendingDoctor AttendingDoctor1;

private:
    friend class clsPatient;
    explicit clsAdmission(clsPatient &owner) : m_owner(owner) {}
    void clear();
    clsPatient &m_owner;
    bool m_found = false;
};

// One out-patient visit (a confinement number ending in "B").
class clsOutPatient
{
public:
    bool OpenOutPatient(const QString &idNum);
    bool Found() const { return m_found; }

    QString IDNumber, HospitalNumber;
    PatientAccount Account;
    QDateTime AdmissionDate; // the visit's registration
    QDateTime DischargeDate; // the zero date when none
    QString ERNumber;
    PatientPerson Patient;

private:
    friend class clsPatient;
    explicit clsOutPatient(clsPatient &owner) : m_owner(owner) {}
    void clear();
    clsPatient &m_owner;
    bool m_found = false;
};

class clsPatient
{
public:
    clsPatient();
    clsPatient(const clsPatient &) = delete;
    clsPatient &operator=(const clsPatient &) = delete;

    static clsPatient &instance(); // the program's one patient object

    bool Connect(db::Connection &cn);
    // The old calls of the start-up and the lock screen.
    bool OpenConnection(db::Connection &cn) { return Connect(cn); }
    bool ActiveConnection() const { return m_cn != nullptr; }
    void CloseConnection() { m_cn = nullptr; }

    clsAdmission &Admission() { return m_admission; }    // clsPatient.clsAdmission
    clsOutPatient &OutPatient() { return m_outPatient; } // clsPatient.clsOutPatient
    // The object opened last, as the routines after an opening read it.
    QString IDNumber() const { return m_lastIsVisit ? m_outPatient.IDNumber : m_admission.IDNumber; }
    QString HospitalNumber() const { return m_lastIsVisit ? m_outPatient.HospitalNumber : m_admission.HospitalNumber; }

    db::Connection &cn() const; // throws db::Error when not connected
    void readPerson(const QString &hospNum, const QDateTime &at, PatientPerson &person) const;
    QString company(const QString &accountNum) const;
    void setLastIsVisit(bool visit) { m_lastIsVisit = visit; }

private:
    db::Connection *m_cn = nullptr;
    clsAdmission m_admission;
    clsOutPatient m_outPatient;
    bool m_lastIsVisit = false;
};

// Age as the hospital's forms give it: whole years; under a year in months ("5M"); under a
// month in days ("12D").
QString ageText(const QDate &birth, const QDate &at);

} // namespace PatientLib
