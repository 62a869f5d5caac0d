/*
 * Loads an inpatient admission or an outpatient visit by its ID number, together with the person
 * and the company account behind it. One shared patient object owns the connection and both record
 * objects, which call back to it for queries, for the person's details and for the company name.
 * Opening a record empties it first, then reads its own row, then the related data, and marks it
 * found last. The patient object also remembers which of the two kinds was opened last.
 */
#include "platform/components/patientlib.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/values/dates.h"

namespace PatientLib {

namespace patientlib_impl {

// Turns a missing or unreadable date into midnight of ZeroDate. A loaded record without a
// discharge thus holds ZeroDate, while a cleared one holds an invalid date.
QDateTime orZeroDate(const QVariant &v)
{
    const QDateTime d = db::toDateTime(v);
    return d.isValid() ? d : QDateTime(values::ZeroDate, QTime(0, 0));
}

} // namespace patientlib_impl

// Gives the age in the largest unit that reaches one: plain years, then months with "M", then days
// with "D". An invalid date, or a birth after the given day, gives an empty text.
QString ageText(const QDate &birth, const QDate &at)
{
    if (!birth.isValid() || !at.isValid() || at < birth)
        return {};
    int years = at.year() - birth.year();
    // The year counts only once the birthday is reached: born 15 March 2000, a patient is 2 on 14
    // March 2003, not 3.
    if (at.month() < birth.month() || (at.month() == birth.month() && at.day() < birth.day()))
        --years;
    if (years >= 1)
        return QString::number(years);
    // Counts across the turn of the year: from 20 November to 10 February is 12 + 2 - 11 = 3, less
    // one because day 10 comes before day 20, so "2M".
    int months = (at.year() - birth.year()) * 12 + at.month() - birth.month();
    if (at.day() < birth.day())
        --months;
    if (months >= 1)
        return QString::number(months) + QLatin1Char('M');
    // Under one full month: 20 January to 10 February gives "21D", and the day of birth itself
    // gives "0D".
    return QString::number(birth.daysTo(at)) + QLatin1Char('D');
}

// Both record objects get a reference to this patient object and reach the connection through it.
clsPatient::clsPatient() : m_admission(*this), m_outPatient(*this)
{}

clsPatient &clsPatient::instance()
{
    static clsPatient patient;
    return patient;
}

bool clsPatient::Connect(db::Connection &cn)
{
    if (!cn.isOpen())
        return false;
    m_cn = &cn;
    return true;
}

// Throws before a successful Connect, so the open methods fail with an error rather than answer
// "not found".
db::Connection &clsPatient::cn() const
{
    if (!m_cn)
        throw db::Error(QStringLiteral("The patient object is not connected to the database."));
    return *m_cn;
}

// The age is worked out for the moment passed in, here the admission date, so an old record shows
// the age the patient had then.
void clsPatient::readPerson(const QString &hospNum, const QDateTime &at, PatientPerson &person) const
{
    // Blanked first, so a hospital number without a master row leaves an empty person. The caller
    // isn't told, and its record still counts as found.
    person = PatientPerson{};
    // The left join keeps a patient whose zip code is missing from the zip table.
    const db::Recordset r = cn().Open(QStringLiteral(R"(
        SELECT m.LastName, m.FirstName, m.MiddleName, m.Sex, m.BirthDate, m.HouseStreet, m.Barangay, m.ZipCode,
               m.SSSGSIS, z.Province
          FROM Patient_Data.tbMaster m
          LEFT JOIN Patient_Data.tbZipCode z ON z.ZipCode = m.ZipCode
         WHERE m.HospNum = ?)"),
                                      QVariantList{hospNum});
    if (r.Eof())
        return;
    person.LastName = r.text(QStringLiteral("LastName"));
    person.FirstName = r.text(QStringLiteral("FirstName"));
    person.MiddleName = r.text(QStringLiteral("MiddleName"));
    person.Sex = r.text(QStringLiteral("Sex"));
    person.Age = ageText(db::toDate(r.Fields(QStringLiteral("BirthDate"))), at.date());
    person.SSSGSIS = r.text(QStringLiteral("SSSGSIS"));
    person.Address.HouseStreet = r.text(QStringLiteral("HouseStreet"));
    person.Address.Barangay = r.text(QStringLiteral("Barangay"));
    person.Address.ZipCode = r.text(QStringLiteral("ZipCode"));
    person.Address.Province = r.text(QStringLiteral("Province"));
}

QString clsPatient::company(const QString &accountNum) const
{
    // No account means no query and an empty company name; an unknown account number gives the
    // same result.
    if (accountNum.trimmed().isEmpty())
        return {};
    const db::Recordset r = cn().Open(QStringLiteral("SELECT Company FROM Patient_Data.tbCompany WHERE AccountNum = ?"),
                                      QVariantList{accountNum.trimmed()});
    return r.Eof() ? QString() : r.text(QStringLiteral("Company"));
}

void clsAdmission::clear()
{
    m_found = false;
    IDNumber.clear();
    HospitalNumber.clear();
    Account = {};
    AdmissionDate = QDateTime();
    DischargeDate = QDateTime();
    Condition.clear();
    Patient = {};
    History = {};
    AttendingDoctor1 = {};
}

bool clsAdmission::OpenAdmission(const QString &idNum)
{
    clear();
    // Set before the query, so it records the attempt even when no row is found.
    m_owner.setLastIsVisit(false);
    db::Connection &cn = m_owner.cn();
    // Left joins again: an admission without a history row or a known attending doctor still
    // opens.
    const db::Recordset r = cn.Open(QStringLiteral(R"(
        SELECT p.IDNum, p.HospNum, p.AccountNum, p.AdmDate, p.DcrDate, p.PatientCondition, p.AttendingDr1,
               h.AdmDiagnosis, d.LastName AS DrLast, d.FirstName AS DrFirst, d.MiddleName AS DrMiddle
          FROM Patient_Data.tbPatient p
          LEFT JOIN Patient_Data.tbPatientHistory h ON h.IDNum = p.IDNum
          LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = p.AttendingDr1
         WHERE p.IDNum = ?)"),
                                    QVariantList{idNum.trimmed()});
    if (r.Eof())
        return false;
    IDNumber = r.text(QStringLiteral("IDNum"));
    HospitalNumber = r.text(QStringLiteral("HospNum"));
    Account.AccountNum = r.text(QStringLiteral("AccountNum"));
    Account.Company = m_owner.company(Account.AccountNum);
    AdmissionDate = db::toDateTime(r.Fields(QStringLiteral("AdmDate")));
    DischargeDate = patientlib_impl::orZeroDate(r.Fields(QStringLiteral("DcrDate")));
    Condition = r.text(QStringLiteral("PatientCondition"));
    History.AdmittingDiagnosis = r.text(QStringLiteral("AdmDiagnosis"));
    AttendingDoctor1.code = r.text(QStringLiteral("AttendingDr1")).trimmed();
    // The name is put together as first, middle, last, unlike DoctorLookup's "Last, First Middle".
    // Simplifying closes the double space that a missing middle name leaves.
    if (!AttendingDoctor1.code.isEmpty())
        AttendingDoctor1.CompleteName = (r.text(QStringLiteral("DrFirst")).trimmed() + QLatin1Char(' ') +
                                         r.text(QStringLiteral("DrMiddle")).trimmed() + QLatin1Char(' ') +
                                         r.text(QStringLiteral("DrLast")).trimmed())
                                            .simplified();
    // Needs HospitalNumber and AdmissionDate, so it comes after both are set.
    m_owner.readPerson(HospitalNumber, AdmissionDate, Patient);
    // Set last, so an error thrown by one of the queries above leaves the record marked as not
    // found.
    m_found = true;
    return true;
}

void clsOutPatient::clear()
{
    m_found = false;
    IDNumber.clear();
    HospitalNumber.clear();
    Account = {};
    AdmissionDate = QDateTime();
    DischargeDate = QDateTime();
    ERNumber.clear();
    Patient = {};
}

// Follows the same steps as OpenAdmission on the outpatient table, with an ER number in place of
// condition, diagnosis and doctor.
bool clsOutPatient::OpenOutPatient(const QString &idNum)
{
    clear();
    // Marks the visit as the last kind opened; the admission object keeps whatever it held.
    m_owner.setLastIsVisit(true);
    const db::Recordset r = m_owner.cn().Open(
        QStringLiteral("SELECT IDNum, HospNum, AccountNum, AdmDate, DcrDate, ERNum FROM Patient_Data.tbOutPatient "
                       "WHERE IDNum = ?"),
        QVariantList{idNum.trimmed()});
    if (r.Eof())
        return false;
    IDNumber = r.text(QStringLiteral("IDNum"));
    HospitalNumber = r.text(QStringLiteral("HospNum"));
    Account.AccountNum = r.text(QStringLiteral("AccountNum"));
    Account.Company = m_owner.company(Account.AccountNum);
    AdmissionDate = db::toDateTime(r.Fields(QStringLiteral("AdmDate")));
    DischargeDate = patientlib_impl::orZeroDate(r.Fields(QStringLiteral("DcrDate")));
    ERNumber = r.text(QStringLiteral("ERNum"));
    m_owner.readPerson(HospitalNumber, AdmissionDate, Patient);
    m_found = true;
    return true;
}

} // namespace PatientLib
