/*
 * Guards and fills a new installation's databases. The two checks ask whether a database is
 * already in use, and the two fills write rows. Neither fill calls a check, so the caller has to
 * ask first. The demonstration rows come from the demo namespace, called in a fixed sequence.
 */
#include "database/demodata.h"

#include "database/demo/demo.h"
#include "platform/db/connection.h"

namespace database {

bool isEmpty(db::Connection &cn)
{
    return demo::isEmpty(cn);
}

bool holdsPatientsOrUsers(db::Connection &cn)
{
    for (const char *table : {"Patient_Data.tbMaster", "Patient_Data.tbPatient", "Patient_Data.tbOutPatient",
                              "Solvanta.tbMedPatient", "Password.tbPasswordMain", "Password.tbPasswordMaster"}) {
        if (!cn.Open(QStringLiteral("SELECT 1 FROM %1").arg(QLatin1String(table))).Eof())
            return true;
    }
    return false;
}

void fillReferenceRows(db::Connection &cn)
{
    // The membership types, in the order of their codes: the position in the list is the code.
    const char *types[] = {"SSS", "GSIS", "Indigent", "OWP", "Voluntary", "Lifetime"};
    db::Transaction tx(cn);
    for (int i = 0; i < 6; ++i) {
        // A code already present is skipped whatever its name, so an edited name survives a second
        // run. Index 0, "SSS", gets code 1 and index 5, "Lifetime", gets code 6.
        if (cn.Open(QStringLiteral("SELECT 1 FROM Solvanta.tbMedType WHERE Code = ?"), QVariantList{i + 1}).Eof())
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name, OfficeAddress1, OfficeAddress2) "
                                      "VALUES (?, ?, '', '')"),
                       QVariantList{i + 1, QString::fromLatin1(types[i])});
    }
    tx.commit();
}

void fillDemoData(db::Connection &cn, const std::function<QString(const QString &)> &encipher)
{
    // The foundation comes first, and it is the one step that receives encipher, so stored
    // passwords are made there.
    demo::fillFoundation(cn, encipher);
    demo::fillClaims(cn);
    demo::fillClaimForm(cn);
    demo::fillConfinement(cn);
    demo::fillEntry(cn);
    demo::fillReference(cn);
    demo::fillComputation(cn);
    demo::fillOutPatientComputation(cn);
    demo::fillSlashing(cn);
    demo::fillTransmittal(cn);
    demo::fillPayments(cn);
    demo::fillReports(cn);
    demo::fillReportWindow(cn);
    demo::fillMandatory(cn);
    demo::fillDirectFiling(cn);
    demo::fillOlderEntries(cn);
    demo::fillOlderComputations(cn);
    demo::fillWorkedClaims(cn);
    demo::fillRecords(cn);
}

} // namespace database
