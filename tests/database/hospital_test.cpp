/*
 * Checks the pair of stored calls behind the hospital information screen, on each database backend
 * the support code offers. Medic_UpdateHospitalInfo takes the sixteen values of a save and writes
 * them to the one row of tbMedHospital; Medic_ValidateHospitalInfo reads that row back as the
 * settings record. The tests write through one call, or by plain SQL, and read through the other
 * or straight from the table, so the two have to agree on where a value lives. Refused values and
 * a transaction that is never committed must leave the table as it was.
 */
#include "support/database.h"

#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;

// The tests count on tbMedHospital being empty at the start: one expects no row at all, another
// exactly one row after its own saves.
class HospitalInfo : public DatabaseTest
{
protected:
    // The sixteen values of the hospital information screen's save, in call order.
    static QVariantList saved()
    {
        // Tests replace single values by position, so the order is fixed: 0 is the name, 5 the
        // PCF, 10 and 11 the two dates, 13 the middle one of the three switches. A value inserted
        // in between would shift those positions. The backquotes in the first and last texts must
        // come back unchanged.
        return {QStringLiteral("ST. LUKE`S MEDICAL CENTER"),
                QStringLiteral("12 Aurora Blvd."),
                QStringLiteral("H12345678"),
                QStringLiteral("120"),
                QStringLiteral("3"),
                QStringLiteral("40.5"),
                QStringLiteral("PHIC-01"),
                QStringLiteral("NB01"),
                QStringLiteral("DR. JUAN DELA CRUZ"),
                QStringLiteral("Hospital Director"),
                QStringLiteral("05/01/2009"),
                QStringLiteral("01/01/2013"),
                1,
                0,
                1,
                QStringLiteral("ANA O`NEIL")};
    }
};

// The settings row's columns, named and ordered as the settings record reads them.
const char *const settingsColumns[] = {
    "Administrator",
    "AdminTitle",
    "isAllowCashMeds",
    "isAllowOperationDate",
    "isAllowUpdateSlashingCharges",
    "isAllowDistributeSlashing",
    "isAllowPrintOutDiagnosis",
    "AllowedPrintOutDiagnosis",
    "isAllowTentativeTransmittal",
    "isAllowShowElapsedClaims",
    "isAllowShowRTHClaims",
    "isAllowMaximize",
    "isAllowPrintPartV",
    "isAllowUpdateDoctorPF",
    "isAllowLateSubmission",
    "isAllowTransmittalRefiled",
    "SlashingForm",
    "isAllowSlashing",
    "isAllowSignatoryUserAccount",
    "isAllowPatientAutomaticCompute",
    "isAllowEntryAutomaticCompute",
    "isAllowBuildFileNew",
    "IsAllowIndexNumber",
    "isAllowDirectAutomaticCompute",
    "IsAllowDeleteTransmittal",
    "IsAllowShowPerformedDate",
    "IsAllowLockedFormsPrinting",
    "FormsImplementationDate",
    "ACRFormsImplementationDate",
    "IsAllowSeparatePart45",
    "IsAllowEditPatientDays",
    "IsAllowPart23Signatory",
    "AccountNum",
    "BenefitsImplementationDate",
};

TEST_P(HospitalInfo, validate_answers_the_34_settings_columns_by_name_and_in_order)
{
    // Two columns are given and the others left out, so the checks at the end see what an
    // untouched column answers.
    db().cn().Execute(QStringLiteral("INSERT INTO tbMedHospital (SlashingForm, isAllowSlashing) VALUES ('2', 1)"));
    const db::Recordset r = cn().Call(QStringLiteral("Medic_ValidateHospitalInfo"));
    ASSERT_EQ(r.RecordCount(), 1);
    // Stops the test on a different width, because the loop below asks for columns 0 to 33 by
    // index.
    ASSERT_EQ(r.fieldCount(), 34);
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(r.fieldName(i).toStdString(), settingsColumns[i]) << "column " << i;
    // SlashingForm is read as text and isAllowSlashing as a switch, although both were written as
    // a single digit.
    EXPECT_EQ(r.text("SlashingForm"), "2");
    EXPECT_TRUE(db::toBool(r.Fields("isAllowSlashing")));
    // Unset switches are off, unset texts and dates are Null.
    EXPECT_FALSE(db::toBool(r.Fields("isAllowCashMeds")));
    EXPECT_TRUE(r.isNull("Administrator"));
    EXPECT_TRUE(r.isNull("FormsImplementationDate"));
}

TEST_P(HospitalInfo, validate_answers_no_row_without_settings)
{
    // The name is in lower case here and in mixed case elsewhere, so the call has to be found
    // whatever its case. An empty answer must still carry its 34 columns.
    const db::Recordset r = cn().Call(QStringLiteral("medic_validatehospitalinfo"));
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_EQ(r.fieldCount(), 34);
}

TEST_P(HospitalInfo, update_adds_the_settings_row_then_changes_it_in_place)
{
    cn().Call(QStringLiteral("Medic_UpdateHospitalInfo"), saved());
    // A copy with three values changed: the thirteen others must come through the second save as
    // they were.
    QVariantList second = saved();
    second[0] = QStringLiteral("MERCY HOSPITAL");
    second[5] = QStringLiteral("12.3456");
    // The switches go from 1, 0, 1 to 1, 1, 1. Had the second save not reached the row, one of the
    // three switches read below would still be off.
    second[13] = 1;
    cn().Call(QStringLiteral("Medic_UpdateHospitalInfo"), second);

    // Two saves and one row: the second has to find the row of the first and not add another.
    EXPECT_EQ(db().count(QStringLiteral("tbMedHospital")), 1);
    const db::Recordset h = cn().Open(QStringLiteral(
        "SELECT HospitalName, HospitalAddress, AccreditationNo, Beds, Category, PCF, NewBornPackageID, MSSD, "
        "ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription FROM tbMedHospital"));
    EXPECT_EQ(h.text("HospitalName"), "MERCY HOSPITAL");
    EXPECT_EQ(h.text("HospitalAddress"), "12 Aurora Blvd.");
    EXPECT_EQ(h.text("AccreditationNo"), "H12345678");
    EXPECT_EQ(h.text("Beds"), "120");
    EXPECT_EQ(h.text("Category"), "3");
    // The four decimals must survive storage. A column that rounded to two would give 12.35 and
    // miss the tolerance.
    EXPECT_NEAR(db::toDouble(h.Fields("PCF")), 12.3456, 1e-9);
    EXPECT_EQ(h.text("NewBornPackageID"), "NB01");
    EXPECT_EQ(h.text("MSSD"), "ANA O`NEIL");
    EXPECT_TRUE(db::toBool(h.Fields("ActivatePhase1")));
    EXPECT_TRUE(db::toBool(h.Fields("ActivatePhase1_2")));
    EXPECT_TRUE(db::toBool(h.Fields("isAllowShowReportDescription")));

    // The remaining values are read through the validating call, which shows that a saved value
    // arrives under the column name the settings record uses. AccountNum, for example, answers the
    // value at position 6.
    const db::Recordset s = cn().Call(QStringLiteral("Medic_ValidateHospitalInfo"));
    ASSERT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.text("Administrator"), "DR. JUAN DELA CRUZ");
    EXPECT_EQ(s.text("AdminTitle"), "Hospital Director");
    EXPECT_EQ(s.text("AccountNum"), "PHIC-01");
    // The saved text "05/01/2009" is month first, so it must read as 1 May and not as 5 January.
    EXPECT_EQ(db::toDate(s.Fields("FormsImplementationDate")), QDate(2009, 5, 1));
    EXPECT_EQ(db::toDate(s.Fields("BenefitsImplementationDate")), QDate(2013, 1, 1));
}

TEST_P(HospitalInfo, update_keeps_the_settings_it_does_not_edit)
{
    // None of these three columns has a value among the sixteen, so a save has nothing to put
    // there. With the row already present, a save that replaced the whole row would lose them.
    cn().Execute(QStringLiteral("INSERT INTO tbMedHospital (HospitalCode, ACRFormsImplementationDate, "
                                "isAllowLateSubmission) VALUES (?, ?, 1)"),
                 QVariantList{QStringLiteral("100123"), QDate(2011, 9, 1)});
    cn().Call(QStringLiteral("Medic_UpdateHospitalInfo"), saved());
    const db::Recordset s = cn().Call(QStringLiteral("Medic_ValidateHospitalInfo"));
    EXPECT_EQ(db::toDate(s.Fields("ACRFormsImplementationDate")), QDate(2011, 9, 1));
    EXPECT_TRUE(db::toBool(s.Fields("isAllowLateSubmission")));
    // HospitalCode is not one of the 34 settings columns, so it is read from the table itself.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT HospitalCode FROM tbMedHospital")).toString(), "100123");
}

TEST_P(HospitalInfo, update_with_values_that_do_not_read_changes_nothing)
{
    // A good save first, so that there is a row whose name can be seen to stay.
    cn().Call(QStringLiteral("Medic_UpdateHospitalInfo"), saved());
    // In each case, argument is the position in saved() that value replaces, and message is the
    // whole text expected, with the refused value quoted in it.
    const struct
    {
        const char *name;
        int argument;
        QVariant value;
        const char *message;
    } cases[] = {
        {"empty PCF", 5, QString(), "The PCF \"\" is not a number."},
        {"PCF with text", 5, QStringLiteral("40abc"), "The PCF \"40abc\" is not a number."},
        {"forms date not a date", 10, QStringLiteral("13/45/2009"),
         "The forms implementation date \"13/45/2009\" is not a date (MM/dd/yyyy)."},
        {"benefits date in another form", 11, QStringLiteral("2013-01-01"),
         "The benefit package implementation date \"2013-01-01\" is not a date (MM/dd/yyyy)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QVariantList args = saved();
        // The name is valid and comes before the bad value. If the call wrote anything before it
        // had checked all its values, "CHANGED" would show in the table.
        args[0] = QStringLiteral("CHANGED");
        args[c.argument] = c.value;
        try {
            cn().Call(QStringLiteral("Medic_UpdateHospitalInfo"), args);
            // Reached when the call did not throw. It records the failure and lets the loop go on,
            // so the name is still checked and the later cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.message().toStdString(), c.message);
        }
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT HospitalName FROM tbMedHospital")).toString(),
                  "ST. LUKE`S MEDICAL CENTER");
    }
}

TEST_P(HospitalInfo, update_inside_a_failing_save_leaves_nothing)
{
    {
        // The inner block ends the transaction's life before the count below. Leaving it without a
        // commit undoes the work, and the table was empty before, so 0 rows shows that the call
        // does not commit on its own.
        db::Transaction tx(cn());
        cn().Call(QStringLiteral("Medic_UpdateHospitalInfo"), saved());
        // no commit: the caller's save failed after the call
    }
    EXPECT_EQ(db().count(QStringLiteral("tbMedHospital")), 0);
}

// Runs each test above once per backend and puts the backend's name in the test's name; a TEST_P
// without this has no parameter to run with.
INSTANTIATE_TEST_SUITE_P(Db, HospitalInfo, support::backends(), support::backendName);

} // namespace
