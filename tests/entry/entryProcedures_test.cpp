/*
 * Checks the stored procedures and tables behind claim entry by calling them over a connection,
 * without opening a screen. Each test puts in the rows it needs, calls a procedure or saves the
 * claim record, and reads the outcome back with plain SQL or a second call. Every test runs once
 * for each database backend, so an expectation here has to hold on all of them.
 */
#include "support/database.h"

#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <gtest/gtest.h>

namespace {

class EntryProcedures : public support::DatabaseTest
{
protected:
    // Puts in a bare, unfiled claim, so that the filed status has a row to change.
    void claim(const QString &idNum)
    {
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, isFiled) VALUES (?, 'X', 0)"),
                     QVariantList{idNum});
    }
};

TEST_P(EntryProcedures, filed_status_and_footer_remarks_are_stored_per_confinement)
{
    claim(QStringLiteral("1001"));
    cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {QStringLiteral("1001"), 1});
    // The query has no WHERE, so it relies on the claim put in above being the only row.
    EXPECT_EQ(db::toInt(db().scalar(QStringLiteral("SELECT isFiled FROM Solvanta.tbMedPatient"))), 1);
    // Going back to 0 shows that the procedure stores the value it is given and does not merely
    // switch the flag on.
    cn().Call(QStringLiteral("Medic_UpdatePatientFiledStatus"), {QStringLiteral("1001"), 0});
    EXPECT_EQ(db::toInt(db().scalar(QStringLiteral("SELECT isFiled FROM Solvanta.tbMedPatient"))), 0);

    const QString search = QStringLiteral("Medic_SearchFooterRemarks");
    EXPECT_TRUE(cn().Call(search, {QStringLiteral("1001")}).Eof());
    // The first save has blanks round number and text, the second has none. The search must then
    // give a single row with the later text, so saving again replaces the remarks.
    cn().Call(QStringLiteral("Medic_SaveFooterRemarks"), {QStringLiteral(" 1001 "), QStringLiteral(" FIRST ")});
    cn().Call(QStringLiteral("Medic_SaveFooterRemarks"), {QStringLiteral("1001"), QStringLiteral("SECOND")});
    const db::Recordset r = cn().Call(search, {QStringLiteral("1001")});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text(QStringLiteral("FooterRemarks")), QStringLiteral("SECOND"));
}

TEST_P(EntryProcedures, final_diagnosis_of_medical_records_answers_a_row)
{
    // The diagnosis of 1002 is only blanks and must count as none, so its call below answers no
    // row, just like the unknown number 9999.
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientHistory (IDNum, FinalDiagnosis) VALUES "
                                "('1001', 'PNEUMONIA'), ('1002', '  ')"));
    // 1003B has no row in tbPatientHistory, so its answer can only come from the findings of the
    // out-patient table.
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings) VALUES "
                                "('1003B', 'FEVER')"));
    const QString proc = QStringLiteral("Medic_GetDiagnosis");
    EXPECT_FALSE(cn().Call(proc, {QStringLiteral("1001")}).Eof());
    EXPECT_TRUE(cn().Call(proc, {QStringLiteral("1002")}).Eof());
    EXPECT_FALSE(cn().Call(proc, {QStringLiteral("1003B")}).Eof());
    EXPECT_TRUE(cn().Call(proc, {QStringLiteral("9999")}).Eof());
}

TEST_P(EntryProcedures, package_one_is_an_active_case_rate_for_both_pickers)
{
    // Nothing is inserted here: the row has to come with the database as it is set up.
    const db::Recordset r = cn().Open(QStringLiteral(
        "SELECT Package, Status, isACR, isAllowSecondCR FROM Solvanta.tbMedPackage WHERE PackageID = '1'"));
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.text(QStringLiteral("Package")), QStringLiteral("NONE"));
    for (const char *flag : {"Status", "isACR", "isAllowSecondCR"})
        EXPECT_EQ(db::toInt(r.Fields(QString::fromLatin1(flag))), 1) << flag;
}

TEST_P(EntryProcedures, the_date_of_operation_is_kept_as_typed)
{
    // Neither text is a plain date, so the column has to stay a text column; a conversion to a
    // date would lose "AM" and could not take "ON ADMISSION".
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, DateOfOperation) VALUES "
                                "('1001', 1, '02/06/2024 AM'), ('1001', 2, 'ON ADMISSION')"));
    const db::Recordset r =
        cn().Open(QStringLiteral("SELECT DateOfOperation FROM Solvanta.tbMedDiagnosis ORDER BY DiagID"));
    EXPECT_EQ(db::Recordset::toText(r.value(0, 0)), QStringLiteral("02/06/2024 AM"));
    EXPECT_EQ(db::Recordset::toText(r.value(1, 0)), QStringLiteral("ON ADMISSION"));
}

TEST_P(EntryProcedures, the_claim_record_saves_inside_the_screens_transaction)
{
    // The claim record is a single shared object, so it is connected to this test's database and
    // cleared of what an earlier user left in it.
    ClaimInfo &claim = ClaimInfo::instance();
    claim.Connect(cn());
    claim.clear();
    claim.IdNum = QStringLiteral("2001");
    claim.PatientLastName = QStringLiteral("INSIDE");
    {
        // Without commit() the destructor undoes the outer transaction, and the row saved within
        // it goes too. The count is 1 inside the block and 0 after it.
        db::Transaction outer(cn());
        claim.Save(); // a savepoint of the outer transaction
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = '2001'")), 1);
    } // rolled back
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = '2001'")), 0);
    {
        db::Transaction outer(cn());
        // The same object is saved again without being refilled: the rollback took the row, not
        // the fields in memory.
        claim.Save();
        outer.commit();
    }
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = '2001'")), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, EntryProcedures, support::backends(), support::backendName);

} // namespace
