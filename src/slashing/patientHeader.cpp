/*
 * Opens a confinement through the shared clsPatient instance and copies name, dates and account
 * out of it, so that callers hold plain strings and not the shared object.
 */
#include "slashing/patientHeader.h"

#include "app/clsSessionUser.h"
#include "app/mdlMembers.h"
#include "platform/components/patientlib.h"
#include "platform/values/number.h"

namespace slashing {

namespace {

using namespace PatientLib;

QString fullName(const PatientPerson &p)
{
    return p.LastName.trimmed() + QStringLiteral(", ") + p.FirstName.trimmed() + QLatin1Char(' ') +
           p.MiddleName.trimmed();
}

QString dateText(const QDateTime &d)
{
    // A year up to 1900 prints as empty, as an invalid date does: 01/01/1900 gives no text, March
    // 5, 2024 gives "03/05/2024".
    return d.isValid() && d.date().year() > 1900 ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

PatientHeader patientHeader(const QString &idNum)
{
    PatientHeader h;
    clsPatient &patient = clsPatient::instance();
    patient.Connect(app::cn());
    if (values::isAllDigits(idNum.trimmed())) {
        clsAdmission &a = patient.Admission();
        if (!a.OpenAdmission(idNum))
            return h;
        h.name = fullName(a.Patient);
        h.admissionDate = dateText(a.AdmissionDate);
        h.dischargeDate = mdlMembers::GetValidDischargeDate(idNum);
        h.idNumber = a.IDNumber;
        h.account = a.Account.AccountNum;
    } else {
        clsOutPatient &o = patient.OutPatient();
        if (!o.OpenOutPatient(idNum))
            return h;
        h.name = fullName(o.Patient);
        h.admissionDate = dateText(o.AdmissionDate);
        h.dischargeDate = h.admissionDate;
        h.idNumber = o.IDNumber;
        // A visit puts its account's Company here, where an admission puts the AccountNum.
        h.account = o.Account.Company;
    }
    return h;
}

} // namespace slashing
