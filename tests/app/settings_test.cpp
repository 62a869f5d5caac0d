/*
 * Runs the settings loaders of modTemp and mdlMembers against a fresh database and reads back what
 * they left in app::hospital() and app::run(). A test first inserts the row it needs, or none,
 * then calls the loaders, then compares. Both objects are shared by the whole program; SessionTest
 * brings them back to their start in SetUp, so no test sees values loaded by another.
 */
#include "sessionfixture.h"

#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace {

class HospitalSettingsLoad : public apptest::SessionTest
{
};

TEST_P(HospitalSettingsLoad, with_no_rows_every_value_keeps_its_start_value)
{
    modTemp::LoadPCF();
    mdlMembers::LoadHospitalCode();
    mdlMembers::LoadHospitalSettings();
    modTemp::LoadHospitalInfo();
    modTemp::LoadVerificationSetting();
    modTemp::LoadPhaseSettings();
    const app::HospitalSettings &h = app::hospital();
    EXPECT_EQ(h.PCF, 0.0);
    EXPECT_EQ(h.HospitalCode, QString());
    EXPECT_FALSE(h.isAllowCashMeds);
    EXPECT_EQ(h.FormsImplementationDate, app::zeroDate());
    EXPECT_EQ(app::zeroDate(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(app::clientCode(), QString());
    EXPECT_FALSE(h.isAllowUserVerification);
    EXPECT_TRUE(app::run().UserValidated);
}

TEST_P(HospitalSettingsLoad, reads_the_settings_row_with_nulls_as_their_defaults)
{
    exec(QStringLiteral("INSERT INTO tbMedHospital (PCF, HospitalCode, ActivatePhase1, ActivatePhase1_2, "
                        "isAllowShowReportDescription, isAllowCashMeds, AllowedPrintOutDiagnosis, SlashingForm, "
                        "FormsImplementationDate, AccountNum, Administrator, isAllowLateSubmission) "
                        "VALUES (12.3456, 'H-01', 1, NULL, 1, 1, 3, NULL, ?, 'ACC9', NULL, NULL)"),
         {QDateTime(QDate(2011, 1, 1), QTime(0, 0))});
    modTemp::LoadPCF();
    mdlMembers::LoadHospitalCode();
    mdlMembers::LoadHospitalSettings();
    modTemp::LoadPhaseSettings();
    const app::HospitalSettings &h = app::hospital();
    // The row holds 12.3456 but 12.35 is expected, so the factor arrives rounded to two decimals
    // and the inserted figure would fail here.
    EXPECT_DOUBLE_EQ(h.PCF, 12.35);
    EXPECT_EQ(h.HospitalCode, QStringLiteral("H-01"));
    EXPECT_TRUE(h.ActivatePhase1);
    EXPECT_FALSE(h.ActivatePhase1_2);
    EXPECT_TRUE(h.isAllowShowReportDescription);
    EXPECT_TRUE(h.isAllowCashMeds);
    EXPECT_FALSE(h.isAllowLateSubmission);
    EXPECT_EQ(h.AllowedPrintOutDiagnosis, 3);
    EXPECT_EQ(h.SlashingForm, QString());
    EXPECT_EQ(h.Administrator, QString());
    EXPECT_EQ(h.AccountNum, QStringLiteral("ACC9"));
    EXPECT_EQ(h.FormsImplementationDate, QDateTime(QDate(2011, 1, 1), QTime(0, 0)));
    // The INSERT does not name this date at all; like a null it ends as the zero date, not as an
    // invalid QDateTime.
    EXPECT_EQ(h.BenefitsImplementationDate, app::zeroDate());
}

TEST_P(HospitalSettingsLoad, null_pcf_is_zero)
{
    exec(QStringLiteral("INSERT INTO tbMedHospital (PCF) VALUES (NULL)"));
    // Zero is also the start value, so the field is set to 5 first: only a loader that writes on a
    // null can bring it back to 0.
    app::hospital().PCF = 5;
    modTemp::LoadPCF();
    EXPECT_EQ(app::hospital().PCF, 0.0);
}

TEST_P(HospitalSettingsLoad, client_code_and_header_texts_come_as_they_are_stored)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbHospitalInfo (Company, Address1, ClientName) "
                        "VALUES ('General Hospital', 'Main St', 'zurka ')"));
    modTemp::LoadHospitalInfo();
    EXPECT_EQ(app::run().Company, QStringLiteral("General Hospital"));
    EXPECT_EQ(app::run().Address1, QStringLiteral("Main St"));
    EXPECT_FALSE(app::isClient(QStringLiteral("ZURKA"))); // case and the trailing blank count
    EXPECT_TRUE(app::isClient(QStringLiteral("zurka ")));
}

TEST_P(HospitalSettingsLoad, user_verification_switch_sets_the_flag_true_first)
{
    exec(QStringLiteral("INSERT INTO Build_File.tbcoBuildFileSetting (isAllowUserVerification) VALUES (1)"));
    // Set to false so that the true expected below can only come from the loader.
    app::run().UserValidated = false;
    modTemp::LoadVerificationSetting();
    EXPECT_TRUE(app::hospital().isAllowUserVerification);
    EXPECT_TRUE(app::run().UserValidated);

    // The flag is true from the first load, so this also shows that a second load overwrites it
    // and that a null switches it off.
    exec(QStringLiteral("UPDATE Build_File.tbcoBuildFileSetting SET isAllowUserVerification = NULL"));
    modTemp::LoadVerificationSetting();
    EXPECT_FALSE(app::hospital().isAllowUserVerification);
}

TEST_P(HospitalSettingsLoad, server_date_has_whole_seconds)
{
    mdlMembers::LoadServerDate();
    const QDateTime d = app::run().ServerDate;
    ASSERT_TRUE(d.isValid());
    EXPECT_EQ(d.time().msec(), 0);
    // The allowance is 432000 seconds, five days either way, so a server whose clock or time zone
    // differs from this machine's still passes.
    EXPECT_LE(qAbs(d.secsTo(QDateTime::currentDateTime())), 5 * 60 * 60 * 24);
}

// Value-parameterised tests run only through an instantiation; this one repeats the suite for each
// backend.
INSTANTIATE_TEST_SUITE_P(Db, HospitalSettingsLoad, support::backends(), support::backendName);

} // namespace
