/*
 * Runs the claim entry screens' SQL for packages, patient columns, the saved computation,
 * diagnosis lines and the medical records, on a connection the caller passes in. Readers copy
 * columns into plain values; a missing row gives nothing, or for patientColumns a record with
 * found false. Writers change or delete existing rows and add none, so a write for an unknown id
 * has no effect. No transaction is started here, so a caller whose writes must stand or fall
 * together has to arrange that itself.
 */
#include "entry/entryQueries.h"

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace entryQueries {

namespace {

// Only a null name is replaced by "1"; a name stored as empty text is not null and passes through
// as it is.
QString nameOrOne(const db::Recordset &r)
{
    return r.isNull(QStringLiteral("Package")) ? QStringLiteral("1") : r.text(QStringLiteral("Package"));
}

} // namespace

// The recordset is not const because MoveNext advances it. An empty table gives an empty list, not
// an error.
std::vector<PackageRow> casePackages(db::Connection &cn)
{
    db::Recordset r = cn.Open(QStringLiteral(
        "SELECT Package, PackageID FROM Solvanta.tbMedPackage WHERE Status = 1 AND isACR = 1 ORDER BY PackageID"));
    std::vector<PackageRow> rows;
    for (; !r.Eof(); r.MoveNext())
        rows.push_back({r.text(QStringLiteral("PackageID")), nameOrOne(r)});
    return rows;
}

// Repeats the filters of casePackages, so an id that was stored earlier is found only while its
// package is still active and a case rate. Nothing returned therefore does not prove that the id
// is absent from the table.
std::optional<PackageRow> casePackage(db::Connection &cn, const QString &packageId)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT Package, PackageID FROM Solvanta.tbMedPackage "
                                                   "WHERE PackageID = ? AND Status = 1 AND isACR = 1"),
                                    QVariantList{packageId.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return PackageRow{r.text(QStringLiteral("PackageID")), nameOrOne(r)};
}

std::vector<PackageRow> activePackages(db::Connection &cn)
{
    db::Recordset r = cn.Open(
        QStringLiteral("SELECT Package, PackageID FROM Solvanta.tbMedPackage WHERE Status = 1 ORDER BY PackageID"));
    std::vector<PackageRow> rows;
    for (; !r.Eof(); r.MoveNext())
        rows.push_back({r.text(QStringLiteral("PackageID")), nameOrOne(r)});
    return rows;
}

// Without the isACR condition this also finds active packages that casePackage turns down, so use
// the lookup that matches the list the id was chosen from.
std::optional<PackageRow> activePackage(db::Connection &cn, const QString &packageId)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT Package, PackageID FROM Solvanta.tbMedPackage "
                                                   "WHERE PackageID = ? AND Status = 1"),
                                    QVariantList{packageId.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return PackageRow{r.text(QStringLiteral("PackageID")), nameOrOne(r)};
}

// The found flag tells a confinement without a row from one whose columns are merely empty; the
// other members keep their defaults in the first case.
PatientColumns patientColumns(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT FirstICDRVS, SecondICDRVS, IllnessCode, RVS, "
                                                   "TransMemberType, PatientDays FROM Solvanta.tbMedPatient "
                                                   "WHERE IDNum = ?"),
                                    QVariantList{idNum.trimmed()});
    PatientColumns c;
    if (r.Eof())
        return c;
    c.found = true;
    c.firstICDRVS = r.text(QStringLiteral("FirstICDRVS"));
    c.secondICDRVS = r.text(QStringLiteral("SecondICDRVS"));
    c.illnessCode = r.text(QStringLiteral("IllnessCode"));
    c.rvs = r.text(QStringLiteral("RVS"));
    c.transMemberType = r.text(QStringLiteral("TransMemberType"));
    c.patientDays = int(db::toInt(r.Fields(QStringLiteral("PatientDays"))));
    return c;
}

// No row and a null answer are different results: without a computation nothing comes back, while
// a computation whose isPTB is null reads as "Y". The id is bound as given, without trimming.
std::optional<ComputationCase> computationCase(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT CaseType, isPTB FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                                    QVariantList{idNum});
    if (r.Eof())
        return std::nullopt;
    return ComputationCase{r.text(QStringLiteral("CaseType")),
                           r.isNull(QStringLiteral("isPTB")) ? QStringLiteral("Y") : r.text(QStringLiteral("isPTB"))};
}

// An empty text means that a computation exists but has no scale; nothing means that there is no
// computation at all.
std::optional<QString> computationRvs(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT RVS FROM Solvanta.tbMedActual WHERE IDNum = ?"), QVariantList{idNum.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return r.text(QStringLiteral("RVS"));
}

void setComputationCaseType(db::Connection &cn, const QString &idNum, const QString &caseType)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET CaseType = ? WHERE IDNum = ?"),
               QVariantList{caseType, idNum});
}

void setCashMeds(db::Connection &cn, const QString &idNum, bool cashMeds)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isCashMeds = ? WHERE IDNum = ?"),
               QVariantList{cashMeds ? 1 : 0, idNum});
}

// Both columns are written each time, empty values included, so a caller changing one must pass
// the current value of the other as well.
void setIllnessAndRvs(db::Connection &cn, const QString &idNum, const QString &illnessCode, const QString &rvs)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET IllnessCode = ?, RVS = ? WHERE IDNum = ?"),
               QVariantList{illnessCode, rvs, idNum});
}

void setCaseRateCodes(db::Connection &cn, const QString &idNum, const QString &first, const QString &second)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET FirstICDRVS = ?, SecondICDRVS = ? WHERE IDNum = ?"),
               QVariantList{first, second, idNum});
}

// Each id has its own statement, sent only when it is not empty. With first "12" and second empty,
// PackageID becomes "12" and PackageIDSecondary stays untouched. It follows that a stored package
// cannot be cleared through this function.
void setPackages(db::Connection &cn, const QString &idNum, const QString &first, const QString &second)
{
    if (!first.isEmpty())
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET PackageID = ? WHERE IDNum = ?"),
                   QVariantList{first, idNum});
    if (!second.isEmpty())
        cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET PackageIDSecondary = ? WHERE IDNum = ?"),
                   QVariantList{second, idNum});
}

void setPatientDays(db::Connection &cn, const QString &idNum, int days)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET PatientDays = ? WHERE IDNum = ?"),
               QVariantList{days, idNum});
}

void setTransMemberType(db::Connection &cn, const QString &idNum, const QString &category)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransMemberType = ? WHERE IDNum = ?"),
               QVariantList{category, idNum});
}

// The flag is only raised here, so calling this again for a second print changes nothing.
void setForm2Printed(db::Connection &cn, const QString &idNum)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isForm2Printed = 1 WHERE IDNum = ?"),
               QVariantList{idNum});
}

void setTrackingNumber(db::Connection &cn, const QString &idNum, const QString &trackingNumber)
{
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TrackingNumber = ? WHERE IDNum = ?"),
               QVariantList{trackingNumber, idNum});
}

// DiagID is compared as a number, so the grid's text is converted first. An empty or non-numeric
// text returns nothing without a query being sent.
std::optional<DiagnosisDetails> diagnosisDetails(db::Connection &cn, const QString &idNum, const QString &diagId)
{
    bool ok = false;
    const int line = diagId.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const db::Recordset r = cn.Open(QStringLiteral("SELECT Laterality, RVSCode, RelatedOperation, DateOfOperation "
                                                   "FROM Solvanta.tbMedDiagnosis WHERE IDNum = ? AND DiagID = ?"),
                                    QVariantList{idNum.trimmed(), line});
    if (r.Eof())
        return std::nullopt;
    // The values follow the order of the struct's members, not that of the SELECT: laterality is
    // selected first but goes last. All four are texts, so the compiler would not notice a swap.
    return DiagnosisDetails{r.text(QStringLiteral("RVSCode")), r.text(QStringLiteral("RelatedOperation")),
                            r.text(QStringLiteral("DateOfOperation")), r.text(QStringLiteral("Laterality"))};
}

// All four details are overwritten together. To change one, read the line with diagnosisDetails
// first and pass the other three back. The operation date is bound as the text it came in, with no
// check that it is a date.
void setDiagnosisDetails(db::Connection &cn, const QString &idNum, const QString &diagId, const DiagnosisDetails &d)
{
    bool ok = false;
    const int line = diagId.trimmed().toInt(&ok);
    if (!ok)
        return; // an unnumbered row has no stored line to update
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET RVSCode = ?, RelatedOperation = ?, "
                              "DateOfOperation = ?, Laterality = ? WHERE IDNum = ? AND DiagID = ?"),
               QVariantList{d.rvsCode, d.relatedOperation, d.dateOfOperation, d.laterality, idNum, line});
}

// COALESCE and TRIM make null, empty and blank columns count alike, and all six must be blank for
// a line to go. A line with nothing but a laterality therefore stays. The remaining lines keep
// their DiagID, so gaps in the numbering can follow.
void dropEmptyDiagnosisLines(db::Connection &cn, const QString &idNum)
{
    cn.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedDiagnosis WHERE IDNum = ? "
                              "AND COALESCE(TRIM(Diagnosis), '') = '' AND COALESCE(TRIM(ICDCode), '') = '' "
                              "AND COALESCE(TRIM(RVSCode), '') = '' AND COALESCE(TRIM(RelatedOperation), '') = '' "
                              "AND COALESCE(TRIM(Laterality), '') = '' AND COALESCE(TRIM(DateOfOperation), '') = ''"),
               QVariantList{idNum.trimmed()});
}

// The last character of the trimmed id chooses the source: a capital "B" reads the out-patient
// history, anything else the admission's history. The test is case-sensitive.
std::optional<QString> medicalRecordsDiagnosis(db::Connection &cn, const QString &idNum)
{
    const QString id = idNum.trimmed();
    if (id.endsWith(QLatin1Char('B'))) {
        const db::Recordset r = cn.Open(QStringLiteral("SELECT Findings, DiagnosisID1 FROM "
                                                       "Patient_Data.tbOutPatientHistory WHERE IDNum = ?"),
                                        QVariantList{id});
        if (r.Eof())
            return std::nullopt;
        // The findings are cut to 250 characters before the code is added, so the code is never
        // cut off, but the result can be longer than 250. "Acute bronchitis" with code "J20.9"
        // gives "Acute bronchitis(J20.9)", a form that entry::SplitDiagnosisTextWithCodes can take
        // apart again. Without a code no parentheses are added.
        QString text = r.text(QStringLiteral("Findings")).left(250);
        const QString code = r.text(QStringLiteral("DiagnosisID1"));
        if (!code.isEmpty())
            text += QLatin1Char('(') + code + QLatin1Char(')');
        return text;
    }
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT FinalDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"), QVariantList{id});
    if (r.Eof())
        return std::nullopt;
    return r.text(QStringLiteral("FinalDiagnosis"));
}

std::optional<OutsidePurchases> outsidePurchases(db::Connection &cn, const QString &idNum)
{
    const db::Recordset r =
        cn.Open(QStringLiteral("SELECT PaidBy, DrugsOutside, LabOutside FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                QVariantList{idNum.trimmed()});
    if (r.Eof())
        return std::nullopt;
    return OutsidePurchases{r.text(QStringLiteral("PaidBy")),
                            values::Money::fromVariant(r.Fields(QStringLiteral("DrugsOutside"))),
                            values::Money::fromVariant(r.Fields(QStringLiteral("LabOutside")))};
}

// One statement stores the payer and both amounts, so they cannot end up half updated. Values
// loaded by outsidePurchases must be passed back even where unchanged.
void setOutsidePurchases(db::Connection &cn, const QString &idNum, const OutsidePurchases &p)
{
    cn.Execute(
        QStringLiteral("UPDATE Solvanta.tbMedActual SET PaidBy = ?, DrugsOutside = ?, LabOutside = ? WHERE IDNum = ?"),
        QVariantList{p.paidBy, p.drugs.toVariant(), p.lab.toVariant(), idNum});
}

// UPPER on both sides makes "abc" match a stored "ABC". The code is not trimmed here, so the
// caller passes it without surrounding blanks.
bool admittingTypeExists(db::Connection &cn, const QString &code)
{
    return !cn.Open(QStringLiteral("SELECT PHICCode FROM Solvanta.tbAdmPHICTable WHERE UPPER(PHICCode) = UPPER(?)"),
                    QVariantList{code})
                .Eof();
}

} // namespace entryQueries
