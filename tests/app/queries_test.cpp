/*
 * Runs the lookup and update functions of modTemp and mdlMembers against a small database and pins
 * down their exact answers, down to date formats and the text given for a missing row. A test
 * typically inserts a few rows through the fixture, calls a function by claim or hospital number,
 * then compares the returned value. Several functions also leave their result in shared state,
 * such as mdlMembers::state(), so the order of calls within a test matters. That state, app::run()
 * and the recorded messages are checked alongside the return values. The whole suite is repeated
 * for each database backend.
 */
#include "sessionfixture.h"

#include "platform/db/error.h"

#include <QColor>

#include "platform/ui/flexgrid.h"

#include <gtest/gtest.h>

namespace {

// Turns a yes/no answer into text so that it fits the one string column of the table of defaults.
QString flag(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Uses Qt's default number format, which drops trailing zeros and keeps six significant digits. A
// double 0 therefore reads "0" and 1 reads "1", which is how the table of defaults spells them.
QString num(double v)
{
    return QString::number(v);
}

// Adds row builders to the session fixture, so that a test names just the columns its query
// depends on. Both builders leave every other column of the table to its database default.
class SharedQueries : public apptest::SessionTest
{
protected:
    // Leaving out the time gives midnight, which matters in tests that compare moments and not
    // just days.
    QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
    {
        return QDateTime(QDate(y, m, d), QTime(h, min, s));
    }
    // Adds a row to the admissions table. Without dcr an invalid QVariant is bound, which stores
    // NULL: a patient not yet discharged.
    void admission(const QString &idNum, const QString &hospNum, const QVariant &adm, const QVariant &dcr = {})
    {
        exec(
            QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?)"),
            {idNum, hospNum, adm, dcr});
    }
    // Adds a row to the visits table, kept apart from admissions. The ids passed here mostly end
    // in B, the suffix by which several lookups choose this table. The hemo and er numbers also
    // default to NULL.
    void visit(const QString &idNum, const QString &hospNum, const QVariant &adm, const QVariant &dcr = {},
               const QVariant &hemo = {}, const QVariant &er = {})
    {
        exec(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, HemoNum, ERNum) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {idNum, hospNum, adm, dcr, hemo, er});
    }
};

// Every shared query on a database that holds nothing answers its default, never an error.
TEST_P(SharedQueries, each_answers_its_default_when_nothing_is_found)
{
    // One key that no row has, used in turn as claim number, hospital number, doctor's claim and
    // user code.
    const QString none = QStringLiteral("X1");
    // The call is wrapped in a std::function so that it runs inside the loop's try block and not
    // while the table is being built. One failing query is then reported under its name and the
    // rest still run.
    struct Case
    {
        const char *name;
        std::function<QString()> run;
        QString expected;
    };
    const std::vector<Case> cases{
        {"GetBirthDate", [&] { return modTemp::GetBirthDate(none); }, QString()},
        {"GetAccountNumber", [&] { return modTemp::GetAccountNumber(none); }, QStringLiteral("0")},
        {"IsHemodialysisOutPatient", [&] { return flag(modTemp::IsHemodialysisOutPatient(none)); },
         QStringLiteral("false")},
        {"GetERFlag", [&] { return modTemp::GetERFlag(none); }, QString()},
        {"CountPatientConfinementDays", [&] { return num(modTemp::CountPatientConfinementDays(none, {}, false)); },
         QStringLiteral("0")},
        {"CountPatientConfinementDaysOWWA", [&] { return num(modTemp::CountPatientConfinementDays(none, {}, true)); },
         QStringLiteral("0")},
        {"CountMemberConfinementDays", [&] { return num(modTemp::CountMemberConfinementDays(none, {})); },
         QStringLiteral("0")},
        {"IsClaimFiled", [&] { return flag(modTemp::IsClaimFiled(none)); }, QStringLiteral("false")},
        {"GetTransmittalDate", [&] { return modTemp::GetTransmittalDate(none); }, QString()},
        {"GetInsurerReceivedDate", [&] { return modTemp::GetInsurerReceivedDate(none); }, QString()},
        {"HasSavedComputation", [&] { return flag(modTemp::HasSavedComputation(none)); }, QStringLiteral("false")},
        {"HasCompensableDump", [&] { return flag(modTemp::HasCompensableDump(none)); }, QStringLiteral("false")},
        {"GetTempActualTotal",
         [&] { return modTemp::GetTempActualTotal(none, QStringLiteral("1")).value_or(QStringLiteral("<none>")); },
         QStringLiteral("<none>")},
        {"GetCFAmount", [&] { return num(modTemp::GetCFAmount(none)); }, QStringLiteral("0")},
        {"GetOutsideCharges", [&] { return modTemp::GetOutsideCharges(none); }, QStringLiteral("0")},
        {"GetSolvantaCategory", [&] { return modTemp::GetSolvantaCategory(none); }, QString()},
        {"GetDoctorFee", [&] { return num(modTemp::GetDoctorFee(none, QStringLiteral("D1"), 1)); },
         QStringLiteral("0")},
        {"GetPaymentTotal", [&] { return num(modTemp::GetPaymentTotal(none)); }, QStringLiteral("0")},
        {"GetUserName", [&] { return modTemp::GetUserName(none); }, QString()},
        {"HasMenuRight", [&] { return flag(modTemp::HasMenuRight(QStringLiteral("211"))); }, QStringLiteral("false")},
        {"GetReportDescription", [&] { return modTemp::GetReportDescription(QStringLiteral("99")); },
         QStringLiteral("0")},
        {"GetAdmissionDate", [&] { return mdlMembers::GetAdmissionDate(none); }, QString()},
        {"GetValidDischargeDate", [&] { return mdlMembers::GetValidDischargeDate(none); }, QString()},
        {"LoadDischargeDate", [&] { return mdlMembers::LoadDischargeDate(none); }, QString()},
        {"GetOperationDate", [&] { return mdlMembers::GetOperationDate(none); }, QString()},
        {"HasOutDischargeList", [&] { return flag(mdlMembers::HasOutDischargeList(none)); }, QStringLiteral("false")},
        {"GetFirstDischargeDate", [&] { return mdlMembers::GetFirstDischargeDate(none); }, QString()},
        {"GetLastDischargeDate", [&] { return mdlMembers::GetLastDischargeDate(none); }, QString()},
        {"GetMemberType", [&] { return num(mdlMembers::GetMemberType(none)); }, QStringLiteral("1")},
        {"CheckPTB", [&] { return flag(mdlMembers::CheckPTB(none)); }, QStringLiteral("true")},
        {"GetComputationUser", [&] { return mdlMembers::GetComputationUser(none); }, QString()},
        {"HasConfinementInOtherHospital", [&] { return flag(mdlMembers::HasConfinementInOtherHospital(none)); },
         QStringLiteral("false")},
        {"GetDoctorPMCC", [&] { return mdlMembers::GetDoctorPMCC(none); }, QString()},
        {"GetORRate", [&] { return mdlMembers::GetORRate(QStringLiteral("30"), QStringLiteral("1")); }, QString()},
        {"GetNewORRate", [&] { return mdlMembers::GetNewORRate(QStringLiteral("30"), QStringLiteral("1")); },
         QString()},
        {"GetAuthorizedBeds", [&] { return mdlMembers::GetAuthorizedBeds(); }, QString()},
        {"GetMSSD", [&] { return mdlMembers::GetMSSD(); }, QString()},
        {"ValidateORNumber", [&] { return flag(mdlMembers::ValidateORNumber(QStringLiteral("OR1"))); },
         QStringLiteral("false")},
        {"GetORPaymentTotal", [&] { return num(mdlMembers::GetORPaymentTotal(QStringLiteral("OR1"), {})); },
         QStringLiteral("0")},
        {"GetPackageID", [&] { return num(mdlMembers::GetPackageID(none)); }, QStringLiteral("1")},
        {"GetSecondaryPackageID", [&] { return num(mdlMembers::GetSecondaryPackageID(none)); }, QStringLiteral("1")},
        {"CheckPackageID", [&] { return flag(mdlMembers::CheckPackageID(none)); }, QStringLiteral("false")},
        {"GetPackageName", [&] { return mdlMembers::GetPackageName(none); }, QString()},
        {"GetRatesAppliedDate", [&] { return mdlMembers::GetRatesAppliedDate(QStringLiteral("06/30/2010")); },
         QString()},
        {"GetHMOAmount", [&] { return num(mdlMembers::GetHMOAmount(none, QStringLiteral("1"))); }, QStringLiteral("0")},
        {"GetDiscountAmount", [&] { return num(mdlMembers::GetDiscountAmount(none, QStringLiteral("1"))); },
         QStringLiteral("0")},
        {"GetItemHMOAmount", [&] { return num(mdlMembers::GetItemHMOAmount(none, QStringLiteral("D1"))); },
         QStringLiteral("0")},
        {"GetItemFDAmount", [&] { return num(mdlMembers::GetItemFDAmount(none, QStringLiteral("D1"))); },
         QStringLiteral("0")},
        {"IsSlashingDistributed", [&] { return flag(mdlMembers::IsSlashingDistributed(none)); },
         QStringLiteral("false")},
        {"IsCompanyAccount", [&] { return flag(mdlMembers::IsCompanyAccount(none)); }, QStringLiteral("false")},
        {"LoadRelationship", [&] { return flag(mdlMembers::LoadRelationship(none, QStringLiteral("H1"))); },
         QStringLiteral("false")},
        {"IsCashMeds", [&] { return flag(mdlMembers::IsCashMeds(none)); }, QStringLiteral("false")},
        {"IsTransmitted", [&] { return flag(mdlMembers::IsTransmitted(none)); }, QStringLiteral("false")},
        {"IsForm2Printed", [&] { return flag(mdlMembers::IsForm2Printed(none)); }, QStringLiteral("false")},
        {"GetTrackingNumber", [&] { return mdlMembers::GetTrackingNumber(none); }, QString()},
        {"GetAdmittingDiagnosis", [&] { return mdlMembers::GetAdmittingDiagnosis(none); }, QString()},
        {"GetPatientName", [&] { return mdlMembers::GetPatientName(none); }, QString()},
        {"GetAdmissionTime", [&] { return mdlMembers::GetAdmissionTime(none); }, QString()},
        {"GetUserInitial", [&] { return mdlMembers::GetUserInitial(); }, QString()},
    };
    for (const Case &c : cases) {
        QString got;
        // An exception counts as a failure of this one case; continue then skips the comparison,
        // since got was never filled.
        try {
            got = c.run();
        } catch (const std::exception &e) {
            ADD_FAILURE() << c.name << " raised " << e.what();
            continue;
        }
        // Compares as std::string so that a mismatch prints readably. A null QString and an empty
        // one become equal here, so the table does not tell them apart.
        EXPECT_EQ(got.toStdString(), c.expected.toStdString()) << c.name;
    }
    // A miss must stay silent too: none of the lookups above may put a message before the user.
    EXPECT_EQ(messages.shownCount(), 0);
}

// GetBirthDate has a side effect: it stores its answer where form2BirthDate reads it. The miss for
// H2 must overwrite the stored date, or the form would carry the birth date of the patient looked
// up before.
TEST_P(SharedQueries, birth_date_is_kept_for_the_claim_form_and_replaced_by_a_miss)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, BirthDate) VALUES ('H1', ?)"), {at(1960, 3, 5)});
    EXPECT_EQ(modTemp::GetBirthDate(QStringLiteral("H1")), QStringLiteral("03/05/1960"));
    EXPECT_EQ(modTemp::form2BirthDate(), QStringLiteral("03/05/1960"));
    EXPECT_EQ(modTemp::GetBirthDate(QStringLiteral("H2")), QString());
    EXPECT_EQ(modTemp::form2BirthDate(), QString());
    // Text that is no date gives empty text and raises nothing. For a real birth date just a
    // non-empty answer is expected, because an age grows with the day of the run.
    EXPECT_EQ(modTemp::GetAge(QStringLiteral("not a date")), QString());
    EXPECT_FALSE(modTemp::GetAge(QStringLiteral("03/05/1960")).isEmpty());
}

TEST_P(SharedQueries, account_number_hemodialysis_and_er_flags)
{
    admission(QStringLiteral("1001"), QStringLiteral("H1"), at(2024, 1, 1));
    // The insert does not set AccountNum, so it is made NULL explicitly. A row with NULL answers
    // empty text, whereas a number without an admission row answers "0".
    exec(QStringLiteral("UPDATE Patient_Data.tbPatient SET AccountNum = NULL"));
    // The two visits mirror each other: each has one real number and one made of blanks. A blank
    // number must count as absent, so 1002B is hemodialysis without the ER flag and 1003B is the
    // reverse.
    visit(QStringLiteral("1002B"), QStringLiteral("H1"), at(2024, 1, 2), {}, QStringLiteral("HD-1"),
          QStringLiteral("   "));
    visit(QStringLiteral("1003B"), QStringLiteral("H1"), at(2024, 1, 3), {}, QStringLiteral("  "),
          QStringLiteral("ER-9"));
    EXPECT_EQ(modTemp::GetAccountNumber(QStringLiteral("1001")), QString());
    EXPECT_EQ(modTemp::GetAccountNumber(QStringLiteral("1002B")), QStringLiteral("0"));
    EXPECT_TRUE(modTemp::IsHemodialysisOutPatient(QStringLiteral("1002B")));
    EXPECT_FALSE(modTemp::IsHemodialysisOutPatient(QStringLiteral("1003B")));
    // An admission is never a hemodialysis out-patient, since the flag belongs to the visits.
    EXPECT_FALSE(modTemp::IsHemodialysisOutPatient(QStringLiteral("1001")));
    EXPECT_EQ(modTemp::GetERFlag(QStringLiteral("1002B")), QString());
    EXPECT_EQ(modTemp::GetERFlag(QStringLiteral("1003B")), QStringLiteral("W/ ER"));
}

TEST_P(SharedQueries, confinement_days_ask_the_owwa_count_only_with_the_flag)
{
    // The stays are placed in the current year because an empty date argument must find them,
    // while a date in 2001 must count none of them.
    const int year = QDate::currentDate().year();
    exec(QStringLiteral("INSERT INTO tbMedType (Code, Name) VALUES (1, 'OWWA'), (2, 'Employed')"));
    admission(QStringLiteral("1001"), QStringLiteral("H1"), at(year, 1, 10), at(year, 1, 13));
    admission(QStringLiteral("1002"), QStringLiteral("H1"), at(year, 2, 1), at(year, 2, 3));
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, MemberType, MemberNumber) VALUES ('1001', '2', 'M1'), "
                        "('1002', '1', 'M2')"));
    // Without the flag all stays of H1 count: January 10 to 13 is 3 days and February 1 to 3 is 2,
    // together 5. The discharge day itself is not counted.
    EXPECT_EQ(modTemp::CountPatientConfinementDays(QStringLiteral("H1"), QString(), false), 5);
    // With the flag just stay 1002 is left, whose member type 1 is named OWWA in tbMedType, so the
    // answer is 2. The member count goes by member number instead: M1 is on 1001 alone, giving 3.
    EXPECT_EQ(modTemp::CountPatientConfinementDays(QStringLiteral("H1"), QString(), true), 2);
    EXPECT_EQ(modTemp::CountMemberConfinementDays(QStringLiteral("M1"), QString()), 3);
    EXPECT_EQ(modTemp::CountPatientConfinementDays(QStringLiteral("H1"), QStringLiteral("06/30/2001"), false), 0);
}

TEST_P(SharedQueries, claim_status_and_amount_texts)
{
    // Claim 1001 has a row with NULL in its status columns, which is a different case from having
    // no row at all.
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, isFiled, PHICReceived) VALUES ('1001', NULL, NULL)"));
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, isFiled, PHICReceived, TransDate) VALUES ('1002', 1, ?, ?)"),
         {at(2024, 1, 7, 14, 30), at(2024, 1, 5)});
    EXPECT_FALSE(modTemp::IsClaimFiled(QStringLiteral("1001")));
    EXPECT_TRUE(modTemp::IsClaimFiled(QStringLiteral("1002")));
    // A claim that exists but has no received date answers "Not Yet"; an unknown claim answers
    // empty text in the table of defaults. The transmittal date makes no such difference and is
    // empty in both cases.
    EXPECT_EQ(modTemp::GetInsurerReceivedDate(QStringLiteral("1001")), QStringLiteral("Not Yet"));
    EXPECT_EQ(modTemp::GetInsurerReceivedDate(QStringLiteral("1002")), QStringLiteral("01/07/2024"));
    EXPECT_EQ(modTemp::GetTransmittalDate(QStringLiteral("1001")), QString());
    EXPECT_EQ(modTemp::GetTransmittalDate(QStringLiteral("1002")), QStringLiteral("01/05/2024"));
    EXPECT_FALSE(mdlMembers::IsTransmitted(QStringLiteral("1001")));
    // The padded number must still match, so IsTransmitted trims its argument.
    EXPECT_TRUE(mdlMembers::IsTransmitted(QStringLiteral(" 1002 ")));

    exec(QStringLiteral("INSERT INTO tbMedClaim (IDNum, ActualOutside) VALUES ('1001', 0), ('1002', 1234.5)"));
    // A stored zero is written ".00", without a leading zero, and so stays distinct from the "0"
    // of a claim without a row. Larger amounts get two decimals and no thousands separator.
    EXPECT_EQ(modTemp::GetOutsideCharges(QStringLiteral("1001")), QStringLiteral(".00"));
    EXPECT_EQ(modTemp::GetOutsideCharges(QStringLiteral("1002")), QStringLiteral("1234.50"));

    exec(QStringLiteral("INSERT INTO tbMedPayment (IDNum, ORNumber, Amount, Tax) VALUES "
                        "('1001', 'OR1', 1000, 20), ('1001', 'OR2', 500, 10)"));
    // Tax is added back to the amount of each payment: 1000 + 20 + 500 + 10 = 1530.
    // GetORPaymentTotal, tested further down, leaves the tax out.
    EXPECT_EQ(modTemp::GetPaymentTotal(QStringLiteral(" 1001 ")), 1530.0);

    // The CF lines are stored as negative amounts and answered with the sign turned, so -250
    // becomes 250. The trailing B sends the second lookup to the out-patient table, where -75
    // becomes 75.
    exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES ('12345', 'CF', -250)"));
    exec(
        QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, Amount) VALUES ('12345B', 'CF', -75)"));
    EXPECT_EQ(modTemp::GetCFAmount(QStringLiteral("12345")), 250.0);
    EXPECT_EQ(modTemp::GetCFAmount(QStringLiteral("12345B")), 75.0);
}

TEST_P(SharedQueries, claim_filed_check_shows_a_database_error_and_answers_false)
{
    // Dropping the table forces a real query failure, as opposed to a query that finds nothing.
    // This function handles the failure itself: it shows one message and answers false, and no
    // exception reaches the caller.
    exec(QStringLiteral("DROP TABLE tbMedPatient"));
    EXPECT_FALSE(modTemp::IsClaimFiled(QStringLiteral("1001")));
    // Asserted and not just expected, because the lines below read the last message and need one
    // to exist.
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_TRUE(messages.last().text.startsWith(QStringLiteral("ERROR : ")));
    EXPECT_EQ(messages.last().title, QStringLiteral("Message"));
    EXPECT_EQ(messages.last().icon(), ui::Information | ui::Critical);
}

TEST_P(SharedQueries, temp_totals_use_the_signed_in_user_except_category_5)
{
    // Names COMP as the user who computed claim 1001. Category 5 looks this user up, while the
    // other categories go by the signed-in user EMP1.
    exec(QStringLiteral("INSERT INTO tbMedActual (IDNum, UserID) VALUES ('1001', 'COMP')"));
    exec(QStringLiteral(
        "INSERT INTO tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) VALUES "
        "('EMP1', '1001', '1', 0, 1234.5), ('COMP', '1001', '1', 700, 0), ('COMP', '1001', '2', 300, 0), "
        "('EMP1', '1001', '2', 0, 0)"));
    // EMP1's row for category 1 gives 0 + 1234.5, both amount columns added, and COMP's 700 stays
    // out. The text has a thousands separator, unlike that of GetOutsideCharges.
    EXPECT_EQ(modTemp::GetTempActualTotal(QStringLiteral("1001"), QStringLiteral("1")), QStringLiteral("1,234.50"));
    // A row holding zeros answers "0.00"; just a missing row leaves the optional empty.
    EXPECT_EQ(modTemp::GetTempActualTotal(QStringLiteral("1001"), QStringLiteral("2")), QStringLiteral("0.00"));
    // A wrong user is planted first to show that category 5 reads the computing user afresh and
    // stores it. The total then takes COMP's rows across categories: 700 + 300 = 1,000.00.
    mdlMembers::state().computingUser = QStringLiteral("STALE");
    EXPECT_EQ(modTemp::GetTempActualTotal(QStringLiteral("1001"), QStringLiteral("5")), QStringLiteral("1,000.00"));
    EXPECT_EQ(mdlMembers::state().computingUser, QStringLiteral("COMP"));
}

TEST_P(SharedQueries, doctor_fee_kind_1_is_the_actual_fee_and_any_other_the_insurer_share)
{
    exec(QStringLiteral(
        "INSERT INTO tbMedDoctors (IDNum, DocCode, ActualPF, SolvantaPF) VALUES ('1001', 'D1', 5000, 1200)"));
    EXPECT_EQ(modTemp::GetDoctorFee(QStringLiteral("1001"), QStringLiteral("D1"), 1), 5000.0);
    EXPECT_EQ(modTemp::GetDoctorFee(QStringLiteral("1001"), QStringLiteral("D1"), 2), 1200.0);
    // Kind 7 is no special value. It shows that the choice is between 1 and everything else, so an
    // unexpected kind yields the insurer's share and not an error.
    EXPECT_EQ(modTemp::GetDoctorFee(QStringLiteral("1001"), QStringLiteral("D1"), 7), 1200.0);
}

// A failure is answered for the caller to tell once its transaction is over, never shown inside it.
TEST_P(SharedQueries, payment_split_is_recorded_and_a_failure_is_answered_to_be_told)
{
    exec(QStringLiteral(
        "INSERT INTO tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount) VALUES ('1001', 'OR1', 1, 980)"));
    // Empty text means success. The count afterwards reads the row back to prove that 500, 200 and
    // 20 reached the room, OR and tax columns, and that the approval number was stored with them.
    EXPECT_EQ(modTemp::UpdatePaymentRoomDrugOthers(QStringLiteral("1001"), QStringLiteral("OR1"), 500, 300, 0, 200, 20,
                                                   QStringLiteral("01/15/2024"), QStringLiteral("EMP1"),
                                                   QStringLiteral("1"), QStringLiteral("APV-1")),
              QString());
    EXPECT_EQ(
        db().count(QStringLiteral("tbMedPayment"), QStringLiteral("RoomBoardAmt = 500 AND ORAmt = 200 AND Tax = 20 "
                                                                  "AND APVNum = 'APV-1'")),
        1);
    // No payment carries OR9, so nothing can be updated. The answer must name the receipt so that
    // the caller can tell the user which one failed.
    EXPECT_TRUE(modTemp::UpdatePaymentRoomDrugOthers(QStringLiteral("1001"), QStringLiteral("OR9"), 0, 0, 0, 0, 0,
                                                     QStringLiteral("01/15/2024"), QStringLiteral("EMP1"),
                                                     QStringLiteral("1"), QString())
                    .contains(QLatin1String("OR9")));
    EXPECT_EQ(messages.shownCount(), 0);
}

TEST_P(SharedQueries, over_computed_statement_lines_of_every_user_are_deleted)
{
    exec(QStringLiteral("INSERT INTO tbMedSOA (IDNum, UserID) VALUES ('1001', 'A'), ('1001', 'B'), ('1002', 'A')"));
    // With "1" the lines go without a word, those of user A and user B alike; just the line of
    // claim 1002 remains.
    modTemp::DeleteOverComputedSOA(QStringLiteral("1001"), QStringLiteral("1"));
    EXPECT_EQ(messages.shownCount(), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedSOA")), 1);
    // With "2" the deletion is announced. The list of texts holds exactly one entry because the
    // earlier call added none.
    modTemp::DeleteOverComputedSOA(QStringLiteral("1002"), QStringLiteral("2"));
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Previous computation is greater than the amount of this package. It will be "
                                         "automatically deleted. ")});
    EXPECT_EQ(db().count(QStringLiteral("tbMedSOA")), 0);
}

TEST_P(SharedQueries, menu_right_needs_status_1_and_trims_the_session_code)
{
    // The session code carries trailing blanks while the settings row holds plain 'EMP7'. The
    // lookup must trim the code, or the right would never be found.
    app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("EMP7  ")));
    // A row alone grants nothing: with status 0 the answer is still false, and it turns true once
    // the status is 1.
    exec(QStringLiteral("INSERT INTO tbMedUserSetting (EmployeeID, MenuID, Status) VALUES ('EMP7', '211', 0)"));
    EXPECT_FALSE(modTemp::HasMenuRight(QStringLiteral("211")));
    exec(QStringLiteral("UPDATE tbMedUserSetting SET Status = 1"));
    EXPECT_TRUE(modTemp::HasMenuRight(QStringLiteral("211")));
}

TEST_P(SharedQueries, report_description_joins_description_and_name)
{
    exec(QStringLiteral("INSERT INTO tbReportsDescription (ReportID, Name, Description) VALUES "
                        "('5', 'Claims Register', 'Monthly claims'), ('6', 'Census', NULL)"));
    EXPECT_EQ(modTemp::GetReportDescription(QStringLiteral("5")), QStringLiteral("Monthly claims-Claims Register"));
    // A NULL description is written as "0" in front of the dash, so report 6 reads "0-Census".
    EXPECT_EQ(modTemp::GetReportDescription(QStringLiteral("6")), QStringLiteral("0-Census"));
}

TEST_P(SharedQueries, grid_cell_gets_the_window_text_colour_only_when_the_grid_has_rows)
{
    // A grid without rows has no current cell to colour, so the call must leave it as it is and
    // not add a row.
    ui::FlexGrid empty;
    empty.setRows(0);
    modTemp::HighlightGridCell(&empty, true, 0xFF);
    EXPECT_EQ(empty.Rows(), 0);
    ui::FlexGrid grid;
    grid.setRows(3);
    grid.setCols(2);
    grid.setTextMatrix(1, 1, QStringLiteral("x"));
    // Both cells start red so that a change shows. Row 2 is the control: it must still be red
    // after the call.
    grid.setCellForeColor(1, 1, QColor(Qt::red));
    grid.setCellForeColor(2, 1, QColor(Qt::red));
    grid.setRow(1);
    grid.setCol(1);
    // The colour passed in, 0xFF, does not appear in the result; the current cell takes the window
    // text colour of the grid's own palette.
    modTemp::HighlightGridCell(&grid, false, 0xFF);
    EXPECT_EQ(grid.cellForeColor(1, 1), grid.palette().color(QPalette::WindowText));
    EXPECT_EQ(grid.cellForeColor(2, 1), QColor(Qt::red)) << "only the current cell";
}

// The last letter of the number decides the table: B reads the visits, D reads tbMedPatient, and
// anything else reads the admissions. The test is case-sensitive, so 1002b is looked up as an
// admission. There is no second try in another table: 1005D exists as a visit but answers empty
// text.
TEST_P(SharedQueries, admission_date_reads_the_table_of_the_number_kind)
{
    admission(QStringLiteral("1001"), QStringLiteral("H1"), at(2009, 4, 5, 10, 30));
    admission(QStringLiteral("1002b"), QStringLiteral("H1"), at(2009, 4, 6));
    visit(QStringLiteral("1003B"), QStringLiteral("H1"), at(2009, 4, 7));
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, AdmDate) VALUES ('1004D', ?)"), {at(2009, 4, 8)});
    visit(QStringLiteral("1005D"), QStringLiteral("H1"), at(2009, 4, 9));
    EXPECT_EQ(mdlMembers::GetAdmissionDate(QStringLiteral("1001")), QStringLiteral("04/05/2009"));
    EXPECT_EQ(mdlMembers::GetAdmissionDate(QStringLiteral("1002b")), QStringLiteral("04/06/2009"));
    EXPECT_EQ(mdlMembers::GetAdmissionDate(QStringLiteral("1003B")), QStringLiteral("04/07/2009"));
    EXPECT_EQ(mdlMembers::GetAdmissionDate(QStringLiteral("1004D")), QStringLiteral("04/08/2009"));
    EXPECT_EQ(mdlMembers::GetAdmissionDate(QStringLiteral("1005D")), QString());
    EXPECT_EQ(mdlMembers::GetAdmissionDate(QString()), QString());
}

TEST_P(SharedQueries, discharge_check_strict_for_admissions_and_by_day_for_visits)
{
    // An admission must end strictly later than it began. Equal moments, as in 2001, give empty
    // text, while one minute more, as in 2002, is enough.
    admission(QStringLiteral("2001"), QStringLiteral("H1"), at(2024, 3, 1, 10), at(2024, 3, 1, 10));
    admission(QStringLiteral("2002"), QStringLiteral("H1"), at(2024, 3, 1, 10), at(2024, 3, 1, 10, 1));
    // A visit is compared by day. The discharge at midnight lies ten hours before the 10:00 start
    // but on the same date, so it is valid and comes back without a time. 2004B ends on an earlier
    // date and is refused.
    visit(QStringLiteral("2003B"), QStringLiteral("H1"), at(2024, 3, 1, 10), at(2024, 3, 1));
    visit(QStringLiteral("2004B"), QStringLiteral("H1"), at(2024, 3, 1, 10), at(2024, 2, 28, 23, 59));
    admission(QStringLiteral("2005"), QStringLiteral("H1"), at(2024, 3, 1, 10));
    EXPECT_EQ(mdlMembers::GetValidDischargeDate(QStringLiteral("2001")), QString());
    EXPECT_EQ(mdlMembers::GetValidDischargeDate(QStringLiteral("2002")), QStringLiteral("03/01/2024 10:01:00"));
    EXPECT_EQ(mdlMembers::GetValidDischargeDate(QStringLiteral("2003B")), QStringLiteral("03/01/2024"));
    EXPECT_EQ(mdlMembers::GetValidDischargeDate(QStringLiteral("2004B")), QString());
    EXPECT_EQ(mdlMembers::GetValidDischargeDate(QStringLiteral("2005")), QString());
    // The text with a time can be read back by parseDateTimeText into the same moment, so no part
    // of it is lost.
    EXPECT_EQ(mdlMembers::parseDateTimeText(QStringLiteral("03/01/2024 10:01:00")), at(2024, 3, 1, 10, 1));
}

TEST_P(SharedQueries, load_discharge_date_keeps_the_current_one_and_clears_it_on_a_miss)
{
    admission(QStringLiteral("2002"), QStringLiteral("H1"), at(2024, 3, 1, 10), at(2024, 3, 3, 9));
    EXPECT_EQ(mdlMembers::LoadDischargeDate(QStringLiteral("2002")), QStringLiteral("03/03/2024 09:00:00"));
    EXPECT_EQ(mdlMembers::state().currentDischargeDate, QStringLiteral("03/03/2024 09:00:00"));
    // The number 2002D has no row. The miss must also empty the stored date, or later code would
    // use the discharge of the claim loaded before.
    EXPECT_EQ(mdlMembers::LoadDischargeDate(QStringLiteral("2002D")), QString());
    EXPECT_EQ(mdlMembers::state().currentDischargeDate, QString());
}

TEST_P(SharedQueries, first_and_last_service_dates)
{
    // The NULL among the dates of 3001B changes neither answer. It counts as now for the first
    // date, which is later than 01/10/2024, and it does not displace 02/10/2024 as the last.
    exec(QStringLiteral("INSERT INTO tbMedicOutDischarges (IDNum, DateDischarges) VALUES ('3001B', ?), ('3001B', ?), "
                        "('3001B', NULL)"),
         {at(2024, 1, 10), at(2024, 2, 10)});
    exec(QStringLiteral("INSERT INTO tbMedicOutDischarges (IDNum, DateDischarges) VALUES ('3002B', NULL)"));
    EXPECT_EQ(mdlMembers::GetFirstDischargeDate(QStringLiteral("3001B")), QStringLiteral("01/10/2024"));
    EXPECT_EQ(mdlMembers::GetLastDischargeDate(QStringLiteral("3001B")), QStringLiteral("02/10/2024"));
    EXPECT_EQ(mdlMembers::GetLastDischargeDate(QStringLiteral("3002B")), QString());
    // A row without date counts as now for the first date.
    EXPECT_EQ(mdlMembers::parseDateTimeText(mdlMembers::GetFirstDischargeDate(QStringLiteral("3002B"))).date(),
              cn().serverNow().date());
    // The list exists as soon as there is a row, even when the row has no date.
    EXPECT_TRUE(mdlMembers::HasOutDischargeList(QStringLiteral("3002B")));
}

TEST_P(SharedQueries, member_type_ptb_answer_and_computing_user)
{
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, MemberType) VALUES ('1', '0'), ('2', '5')"));
    // A stored member type 0 is answered as 1, the same as for a missing claim; other types pass
    // through unchanged.
    EXPECT_EQ(mdlMembers::GetMemberType(QStringLiteral("1")), 1);
    EXPECT_EQ(mdlMembers::GetMemberType(QStringLiteral("2")), 5);

    // The steps below build on each other, because CheckPTB changes the stored answer for some
    // rows and leaves it alone for others. Missing claim 99 and blank claim 12 both answer true
    // and keep what was stored: Y the first time, N the second.
    mdlMembers::state().hospitalClaimAnswer = QStringLiteral("Y");
    exec(QStringLiteral("INSERT INTO tbMedActual (IDNum, isPTB, UserID) VALUES ('10', 'n', 'U1'), ('11', 'N', NULL), "
                        "('12', '', 'U2')"));
    EXPECT_TRUE(mdlMembers::CheckPTB(QStringLiteral("99")));
    EXPECT_EQ(mdlMembers::state().hospitalClaimAnswer, QStringLiteral("Y"));
    // A capital N answers false and stores N. The small n of claim 10 also answers false but
    // stores Y, so the stored answer depends on the case of the letter while the returned one does
    // not.
    EXPECT_FALSE(mdlMembers::CheckPTB(QStringLiteral("11")));
    EXPECT_EQ(mdlMembers::state().hospitalClaimAnswer, QStringLiteral("N"));
    EXPECT_TRUE(mdlMembers::CheckPTB(QStringLiteral("12")));
    EXPECT_EQ(mdlMembers::state().hospitalClaimAnswer, QStringLiteral("N"));
    EXPECT_FALSE(mdlMembers::CheckPTB(QStringLiteral("10")));
    EXPECT_EQ(mdlMembers::state().hospitalClaimAnswer, QStringLiteral("Y"));

    EXPECT_EQ(mdlMembers::GetComputationUser(QStringLiteral("10")), QStringLiteral("U1"));
    // The miss empties the stored computing user as well, so U1 does not linger from the call
    // before.
    EXPECT_EQ(mdlMembers::GetComputationUser(QStringLiteral("99")), QString());
    EXPECT_EQ(mdlMembers::state().computingUser, QString());
}

TEST_P(SharedQueries, doctor_fee_totals_by_role)
{
    // LoadDoctorSolvantaPF takes just a doctor and a role; the claim comes from this run-wide
    // number, which must be set first. A1 belongs to claim 1002 and therefore adds 0.
    app::run().CurrentIdNum = QStringLiteral("1001");
    exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode, SolvantaPF) VALUES ('1001', 'P1', 1000), "
                        "('1001', 'S1', 2500), ('1001', 'N1', NULL), ('1002', 'A1', 700)"));
    mdlMembers::LoadDoctorSolvantaPF(QStringLiteral("P1"), QStringLiteral("P"));
    mdlMembers::LoadDoctorSolvantaPF(QStringLiteral("S1"), QStringLiteral("S"));
    // The same fee loaded again under role C must not enter the sum: it stays 1000 + 2500 = 3500.
    mdlMembers::LoadDoctorSolvantaPF(QStringLiteral("S1"), QStringLiteral("C"));
    mdlMembers::LoadDoctorSolvantaPF(QStringLiteral("A1"), QStringLiteral("A")); // another claim's doctor
    // Held by reference, so the later load of N1 shows up in f without fetching the state again.
    const mdlMembers::DoctorFeeTotals &f = mdlMembers::state().doctorFees;
    EXPECT_EQ(f.physician, 1000.0);
    EXPECT_EQ(f.surgeon, 2500.0);
    EXPECT_EQ(f.anaesthetist, 0.0);
    EXPECT_EQ(f.sum, 3500.0);
    // Loading a role again replaces its fee and does not add to it. The NULL fee counts as 0, so
    // the physician drops from 1000 to 0 and the sum from 3500 to 2500.
    mdlMembers::LoadDoctorSolvantaPF(QStringLiteral("N1"), QStringLiteral("P"));
    EXPECT_EQ(f.physician, 0.0);
    EXPECT_EQ(f.sum, 2500.0);
}

TEST_P(SharedQueries, operating_room_rate_bands_include_both_bounds)
{
    // The two bands meet at 30 and 31. The checks at 10, 30 and 80 hit the edges, and 81 falls
    // outside both and gives empty text. The type must match as well: the newer table has type 2
    // alone, so type 1 finds nothing there.
    exec(QStringLiteral("INSERT INTO tbMedORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('1', 10, 30, 1500), "
                        "('1', 31, 80, 2750.5)"));
    exec(QStringLiteral("INSERT INTO tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate) VALUES ('2', 0, 100, 900)"));
    EXPECT_EQ(mdlMembers::GetORRate(QStringLiteral("10"), QStringLiteral("1")), QStringLiteral("1500"));
    EXPECT_EQ(mdlMembers::GetORRate(QStringLiteral("30"), QStringLiteral("1")), QStringLiteral("1500"));
    EXPECT_EQ(mdlMembers::GetORRate(QStringLiteral("80"), QStringLiteral("1")), QStringLiteral("2750.5"));
    EXPECT_EQ(mdlMembers::GetORRate(QStringLiteral("81"), QStringLiteral("1")), QString());
    EXPECT_EQ(mdlMembers::GetNewORRate(QStringLiteral("100"), QStringLiteral("2")), QStringLiteral("900"));
    EXPECT_EQ(mdlMembers::GetNewORRate(QStringLiteral("50"), QStringLiteral("1")), QString());
}

TEST_P(SharedQueries, authorized_beds_default_300_only_with_a_settings_row)
{
    // The row exists but its values are NULL. That gives "300" beds, whereas an empty table gives
    // empty text; MSSD has no such fallback and is empty in both cases.
    exec(QStringLiteral("INSERT INTO tbMedHospital (AuthorizedBeds, MSSD) VALUES (NULL, NULL)"));
    EXPECT_EQ(mdlMembers::GetAuthorizedBeds(), QStringLiteral("300"));
    EXPECT_EQ(mdlMembers::GetMSSD(), QString());
}

TEST_P(SharedQueries, doctor_specialization_code)
{
    exec(QStringLiteral("INSERT INTO Build_File.tbcoDoctor (DoctorID, PMCC) VALUES ('D1', 'PM-12'), ('D2', NULL)"));
    EXPECT_EQ(mdlMembers::GetDoctorPMCC(QStringLiteral("D1")), QStringLiteral("PM-12"));
    // A NULL code reads as empty text, the same as for an unknown doctor.
    EXPECT_EQ(mdlMembers::GetDoctorPMCC(QStringLiteral("D2")), QString());
}

TEST_P(SharedQueries, receipt_check_normalises_the_number_by_client)
{
    // Each row lets one rule decide. OR200 has an account that is not accepted and OR300 a revenue
    // code other than CP. ORor123 exists to be found when the prefix is added to a number that
    // already begins with a small "or". OR123N has neither an accepted account nor CP, yet carries
    // a check amount.
    exec(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, RevenueID, IDNum, Amount, CheckAmount) VALUES "
                        "('OR123', 'CP', 'PHIC', 1234.5, NULL), ('ORor123', 'CP', 'PHGS', 10, NULL), "
                        "('OR200', 'CP', 'OTHER', 50, NULL), ('OR300', 'XX', 'PHIC', 60, NULL), "
                        "('OR123N', 'ZZ', 'ANY', 1, 777), ('OR400', 'CP', 'ACC9', 70, NULL)"));
    exec(QStringLiteral("INSERT INTO Billing.tbCashLumpSum (RefNum, Amount) VALUES ('OR500', 5000)"));
    struct Case
    {
        const char *client;
        const char *number;
        bool found;
        const char *amount;
    };
    // The hospital's own account is accepted next to PHIC and PHGS, which is why receipt 400 is
    // found.
    app::hospital().AccountNum = QStringLiteral("ACC9");
    // For the blank client, "123" gets the prefix OR and finds 1234.50, "OR123" is kept as it is,
    // and "or123" becomes ORor123 with 10.00. The next client code also adds a final N, once, so
    // 123 and 123N both reach OR123N and its check amount 777. The one after that reads the lump
    // sum table, where 500 finds OR500; the blank client does not look there.
    for (const Case &c : std::vector<Case>{{"", "123", true, "1234.50"},
                                           {"", "OR123", true, "1234.50"},
                                           {"", "or123", true, "10.00"},
                                           {"", "200", false, "0"},
                                           {"", "300", false, "0"},
                                           {"", "400", true, "70.00"},
                                           {"", "OR500", false, "0"},
                                           {"ZPOF", "123", true, "777.00"},
                                           {"ZPOF", "123N", true, "777.00"},
                                           {"KQJ", "500", true, "5000.00"},
                                           {"ZURKA", "OR123", false, "0"}}) {
        app::run().ClientCode = QString::fromLatin1(c.client);
        // Planted before each case to prove that the call always overwrites the amount, with "0"
        // when the receipt is not found.
        mdlMembers::state().checkedReceiptAmount = QStringLiteral("stale");
        EXPECT_EQ(mdlMembers::ValidateORNumber(QString::fromLatin1(c.number)), c.found) << c.client << " " << c.number;
        EXPECT_EQ(mdlMembers::state().checkedReceiptAmount.toStdString(), c.amount) << c.client << " " << c.number;
    }
}

// A receipt's used amount is the net payments plus the doctors' payments under it, the same
// in new mode (no confinement) and in edit mode (the confinement's own rows left out), at
// every client: one payment of 1000 with tax 20 uses 1000 of the receipt, never 980.
TEST_P(SharedQueries, posted_total_under_a_receipt)
{
    exec(QStringLiteral("INSERT INTO tbMedPayment (IDNum, ORNumber, Amount, Tax) VALUES ('1001', 'OR1', 1000, 20), "
                        "('1002', 'OR1', 400, 5)"));
    exec(QStringLiteral(
        "INSERT INTO tbMedDoctors (IDNum, DocCode, ORNumber, Payment) VALUES ('1001', 'D1', 'OR1', 300)"));
    for (const char *client : {"", "TJX"}) {
        app::run().ClientCode = QString::fromLatin1(client);
        EXPECT_EQ(mdlMembers::GetORPaymentTotal(QStringLiteral(" OR1 "), {}), 1000 + 400 + 300.0) << client;
        // In edit mode the rows of the named confinement drop out. Leaving out 1002 takes away 400
        // of the 1700; leaving out 1001 takes away both its payment of 1000 and its doctor's 300,
        // so 400 remains.
        EXPECT_EQ(mdlMembers::GetORPaymentTotal(QStringLiteral("OR1"), QStringLiteral("1002")), 1000 + 300.0) << client;
        EXPECT_EQ(mdlMembers::GetORPaymentTotal(QStringLiteral("OR1"), QStringLiteral("1001")), 400.0) << client;
    }
    exec(QStringLiteral("DELETE FROM tbMedPayment WHERE IDNum = '1002'"));
    // With no doctor rows left, that part of the total has nothing to add up and must count as 0
    // without spoiling the 1000. Leaving out 1002, which has no rows any more, changes nothing
    // either.
    exec(QStringLiteral("DELETE FROM tbMedDoctors"));
    EXPECT_EQ(mdlMembers::GetORPaymentTotal(QStringLiteral("OR1"), {}), 1000.0);
    EXPECT_EQ(mdlMembers::GetORPaymentTotal(QStringLiteral("OR1"), QStringLiteral("1002")), 1000.0);
}

TEST_P(SharedQueries, package_numbers_check_and_name)
{
    // Claim 1 has '0' and blank text, which both read as package 1. Claim 4 points to a package
    // that tbMedPackage lacks, and claim 5 holds text that is no number.
    exec(QStringLiteral("INSERT INTO tbMedActual (IDNum, PackageID, PackageIDSecondary) VALUES ('1', '0', ''), "
                        "('2', '2', NULL), ('3', '1', '7'), ('4', '9', NULL), ('5', 'x', NULL)"));
    exec(QStringLiteral("INSERT INTO tbMedPackage (PackageID, Package) VALUES ('2', 'Appendectomy')"));
    EXPECT_EQ(mdlMembers::GetPackageID(QStringLiteral("1")), 1);
    EXPECT_EQ(mdlMembers::GetSecondaryPackageID(QStringLiteral("1")), 1);
    EXPECT_EQ(mdlMembers::GetSecondaryPackageID(QStringLiteral("3")), 7);
    // Package 1 is answered like no package at all, so claim 3 is false although it has a row,
    // while claim 2 with package 2 is true.
    EXPECT_FALSE(mdlMembers::CheckPackageID(QStringLiteral("3")));
    EXPECT_TRUE(mdlMembers::CheckPackageID(QStringLiteral("2")));
    EXPECT_EQ(mdlMembers::GetPackageName(QStringLiteral("2")), QStringLiteral("Appendectomy"));
    // The claim is there but its package 9 has no name, which gives "NONE"; an unknown claim gives
    // empty text.
    EXPECT_EQ(mdlMembers::GetPackageName(QStringLiteral("4")), QStringLiteral("NONE"));
    // Text that cannot be read as a number is not replaced by the default 1. The error reaches the
    // caller, who must be ready for it.
    EXPECT_THROW(mdlMembers::GetPackageID(QStringLiteral("5")), db::Error);
}

TEST_P(SharedQueries, rates_applied_date_is_the_latest_not_after_the_date)
{
    exec(QStringLiteral("INSERT INTO tbMedNewRates (AppliedDate) VALUES (?), (?)"), {at(2009, 4, 5), at(2011, 1, 1)});
    EXPECT_EQ(mdlMembers::GetRatesAppliedDate(QStringLiteral("06/30/2010")), QStringLiteral("04/05/2009"));
    // A rate applies from its own day on, so the equal date picks 2011 and not 2009. A date before
    // the first rate has none and gives empty text.
    EXPECT_EQ(mdlMembers::GetRatesAppliedDate(QStringLiteral("01/01/2011")), QStringLiteral("01/01/2011"));
    EXPECT_EQ(mdlMembers::GetRatesAppliedDate(QStringLiteral("01/01/2009")), QString());
}

TEST_P(SharedQueries, doctor_bill_lines_take_the_first_fd_line_in_patient_before_out_patient)
{
    // The MD line of the same doctor must not be picked or added: the answer is 800 and not 805.
    // For 1002B the line is found in the out-patient table.
    exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, Amount) VALUES "
                        "('1001', 'D1', 'FD', 800), ('1001', 'D1', 'MD', 5)"));
    exec(QStringLiteral(
        "INSERT INTO Billing.tbBillOPDailyOut (IDNum, ItemID, RevenueID, Amount) VALUES ('1002B', 'D1', 'FD', 300)"));
    exec(QStringLiteral("INSERT INTO Billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) VALUES "
                        "('1001', 'D1', 'MD', 120), ('1001', 'D1', 'XX', 999)"));
    EXPECT_EQ(mdlMembers::GetItemFDAmount(QStringLiteral("1001"), QStringLiteral("D1")), 800.0);
    EXPECT_EQ(mdlMembers::GetItemFDAmount(QStringLiteral("1002B"), QStringLiteral("D1")), 300.0);
    // For the HMO share an MD line does count, while the 999 under another revenue code stays out.
    // The padded claim number shows that the argument is trimmed.
    EXPECT_EQ(mdlMembers::GetItemHMOAmount(QStringLiteral(" 1001 "), QStringLiteral("D1")), 120.0);
}

TEST_P(SharedQueries, slashing_distributed_reads_non_compensable_rows_in_positions_2_and_3)
{
    // Each claim isolates one condition. Claim 1 is distributed in positions 1 and 4 alone, claim
    // 2 meets everything with position 3, and claim 3 has the right position but is compensable.
    exec(QStringLiteral("INSERT INTO Medic_Compensable (IDNum, isCompensable, Position, isDistribute) VALUES "
                        "('1', 0, '1', 1), ('1', 0, '4', 1), ('2', 0, '3', 1), ('3', 1, '2', 1)"));
    EXPECT_FALSE(mdlMembers::IsSlashingDistributed(QStringLiteral("1")));
    EXPECT_TRUE(mdlMembers::IsSlashingDistributed(QStringLiteral("2")));
    EXPECT_FALSE(mdlMembers::IsSlashingDistributed(QStringLiteral("3")));
}

TEST_P(SharedQueries, relationship_own_row_first_then_the_patients_earlier_admission)
{
    admission(QStringLiteral("100"), QStringLiteral("H1"), at(2023, 1, 1));
    visit(QStringLiteral("101B"), QStringLiteral("H2"), at(2023, 2, 1));
    admission(QStringLiteral("102"), QStringLiteral("H1"), at(2024, 1, 1));
    exec(QStringLiteral("INSERT INTO tbMedMember (MemberNumber) VALUES ('M1'), ('M2')"));
    exec(QStringLiteral("INSERT INTO tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES "
                        "('100', 'M1', 'S'), ('101B', 'M2', 'C'), ('103', 'M1', 'P')"));
    // Claim 103 has a relationship row of its own, so P is taken from it even though the patient
    // H1 also has S under claim 100.
    EXPECT_TRUE(mdlMembers::LoadRelationship(QStringLiteral("103"), QStringLiteral("H1")));
    EXPECT_EQ(mdlMembers::state().currentRelationship, QStringLiteral("P"));
    // Claim 102 has no row of its own and falls back on admission 100 under the same hospital
    // number, which replaces P with S.
    EXPECT_TRUE(mdlMembers::LoadRelationship(QStringLiteral("102"), QStringLiteral("H1")));
    EXPECT_EQ(mdlMembers::state().currentRelationship, QStringLiteral("S"));
    // The earlier visit 101B of H2 has a relationship, but it is not used for 104B. A miss leaves
    // the stored relationship alone, so callers must go by the returned false and not by the
    // state, which still holds S from claim 102.
    EXPECT_FALSE(mdlMembers::LoadRelationship(QStringLiteral("104B"), QStringLiteral("H2")));
    EXPECT_EQ(mdlMembers::state().currentRelationship, QStringLiteral("S"));
}

TEST_P(SharedQueries, claim_flags_patient_name_admission_time_and_initials)
{
    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, isCashMeds, isForm2Printed, TrackingNumber) VALUES "
                        "('1001', 1, NULL, 'TR-9')"));
    EXPECT_TRUE(mdlMembers::IsCashMeds(QStringLiteral(" 1001 ")));
    // A NULL flag counts as not printed.
    EXPECT_FALSE(mdlMembers::IsForm2Printed(QStringLiteral("1001")));
    EXPECT_EQ(mdlMembers::GetTrackingNumber(QStringLiteral("1001")), QStringLiteral("TR-9"));
    EXPECT_EQ(mdlMembers::GetTrackingNumber(QStringLiteral(" 1001")), QString()); // used as passed

    // The name is not on the visit itself: it is reached through the visit's hospital number H1
    // and joined as last name, comma, first name.
    exec(QStringLiteral(
        "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'Cruz', 'Ana')"));
    visit(QStringLiteral("2001B"), QStringLiteral("H1"), at(2024, 5, 1, 14, 5, 9));
    EXPECT_EQ(mdlMembers::GetAdmissionTime(QStringLiteral("2001B")), QStringLiteral("14:05:09"));
    EXPECT_EQ(mdlMembers::GetPatientName(QStringLiteral("2001B")), QStringLiteral("Cruz, Ana"));

    addUser(QStringLiteral("EMP1"), QStringLiteral("pw"), QStringLiteral("8"), QStringLiteral("A"), QStringLiteral("S"),
            QStringLiteral("Reyes"), QString());
    // The user exists at this point but has no initials yet, which gives empty text. They are read
    // from Password.tbPasswordMaster by the signed-in employee's code, so the row added next is
    // found without signing in again.
    EXPECT_EQ(mdlMembers::GetUserInitial(), QString());
    exec(QStringLiteral("INSERT INTO Password.tbPasswordMaster (EmployeeID, Initial) VALUES ('EMP1', 'JR')"));
    EXPECT_EQ(mdlMembers::GetUserInitial(), QStringLiteral("JR"));
}

// Runs each test above once for every backend and puts the backend's name into the test name. The
// TEST_P bodies are just templates and would not run without this line.
INSTANTIATE_TEST_SUITE_P(Db, SharedQueries, support::backends(), support::backendName);

} // namespace
