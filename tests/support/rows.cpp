/*
 * Stores test records through INSERT statements on the caller's connection. Each overload of add
 * writes one row from a struct whose defaults fill whatever the test left unnamed, and addDemoData
 * loads the demonstration set, enciphering each password through a callback.
 */
#include "support/rows.h"

#include "app/modEncryption.h"
#include "database/demodata.h"
#include "platform/db/connection.h"

namespace support::rows {

void add(db::Connection &cn, const Patient &p)
{
    cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                              "BirthDate) VALUES (?, ?, ?, ?, ?, ?)"),
               QVariantList{p.hospNum, p.lastName, p.firstName, p.middleName, p.sex, p.birthDate});
}

void add(db::Connection &cn, const Confinement &c)
{
    // The last character alone picks the table: "1001B" goes to tbOutPatient, "1001" to tbPatient.
    // An empty number or a small "b" at the end counts as an admission too.
    const QString table = c.idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("Patient_Data.tbOutPatient")
                                                             : QStringLiteral("Patient_Data.tbPatient");
    // Only the table name is spliced into the text; the values are bound, and an invalid discharge
    // goes in as NULL.
    cn.Execute(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?, ?)")
                   .arg(table),
               QVariantList{c.idNum, c.hospNum, c.accountNum, c.admitted,
                            c.discharged.isValid() ? QVariant(c.discharged) : QVariant()});
}

void add(db::Connection &cn, const Claim &c)
{
    cn.Execute(QStringLiteral("INSERT INTO tbMedPatient (IDNum, HospNum, LastName, FirstName, AdmDate, DcrDate, "
                              "MemberNumber) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               QVariantList{c.idNum, c.hospNum, c.lastName, c.firstName, c.admitted,
                            c.discharged.isValid() ? QVariant(c.discharged) : QVariant(), c.memberNumber});
}

void addDemoData(db::Connection &cn)
{
    database::fillDemoData(cn, [](const QString &password) {
        return modEncryption::PasswordCipher(QStringLiteral("E"), QStringLiteral("TESTKEY"), password, 0x30);
    });
}

} // namespace support::rows
