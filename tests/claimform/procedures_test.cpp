/*
 * Runs the claim form's stored procedures through cn().Call and checks what they leave in the
 * tables, then the doctor role classes. The confinement cases save one positional value list and
 * read it back, the work table case goes from the bill through Medic_CreateTempTable and
 * Medic_AutoComputeCharges to the amounts, and the role cases set a number and load. The role
 * objects are shared instances, so the number has to be set before the load that is meant to use
 * it.
 */
#include "claimform/doctorRoles.h"
#include "claimformfixture.h"

#include "app/LateSubmission.h"

namespace {

using Procedures = claimformtest::DemoTest;

// The order is the procedure's parameter order, 45 values in all. a_bad_date_saves_nothing
// addresses the list by index, so a value inserted before the dates has to be followed there.
QVariantList confinementValues(const QString &idNum, const QString &disposition, const QString &reason)
{
    QVariantList v{
        idNum,       QStringLiteral("1"), QStringLiteral("REFERRING HOSPITAL"), QStringLiteral("ADDRESS"), reason,
        disposition, QStringLiteral("N")};
    // The fifth of eight flags is set, and the next loop gives that same slot its dates.
    for (int i = 0; i < 8; ++i)
        v << (i == 4 ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 8; ++i)
        v << (i == 4 ? QStringLiteral("01/02/2014, 01/05/2014") : QString());
    v << QStringLiteral("Z001");
    // Index 24 starts here. The second date goes in as text and the others as QDate; the read-back
    // checks one of each form.
    v << QDate(2014, 3, 15) << QStringLiteral("03/18/2014") << QDate(1900, 1, 1) << QDate(1900, 1, 1)
      << QDate(1900, 1, 1);
    v << QDate(2014, 1, 10) << QDate(2014, 2, 10) << QDate(2014, 3, 10) << QDate(2014, 4, 10);
    for (int i = 0; i < 9; ++i)
        v << (i == 3 || i == 8 ? QStringLiteral("1") : QStringLiteral("0"));
    v << QStringLiteral("M") << QStringLiteral("E") << QStringLiteral("LAB-77");
    return v;
}

TEST_P(Procedures, confinement_details_are_kept_once_per_trimmed_number_and_read_back_typed)
{
    // Saved first with blanks around the number, then without: both must hit one row, and the T of
    // the second save replaces the R.
    cn().Call(QStringLiteral("Medic_SaveConfinementInfo"),
              confinementValues(QStringLiteral(" 2024000303 "), "R", "  WHY  "));
    cn().Call(QStringLiteral("Medic_SaveConfinementInfo"),
              confinementValues(QStringLiteral("2024000303"), "T", "  WHY  "));
    EXPECT_EQ(
        db().count(QStringLiteral("tbMedConfinementInfo"), QStringLiteral("IDNum = ?"), {QStringLiteral("2024000303")}),
        1);
    const db::Recordset r = cn().Call(QStringLiteral("Medic_GetConfinementInfo"), {QStringLiteral("2024000303 ")});
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.fieldCount(), 44);
    EXPECT_EQ(r.text(QStringLiteral("PatientDisposition")), QStringLiteral("T")); // the later save replaced
    // Only the number is trimmed; the blanks around the reason come back unchanged.
    EXPECT_EQ(r.text(QStringLiteral("ReferralReason")), QStringLiteral("  WHY  "));
    EXPECT_EQ(r.Fields(QStringLiteral("isPatientReferred")).typeId(), QMetaType::Bool);
    EXPECT_TRUE(r.Fields(QStringLiteral("isBTProcedure")).toBool());
    EXPECT_FALSE(r.Fields(QStringLiteral("isHemoProcedure")).toBool());
    EXPECT_EQ(r.text(QStringLiteral("ENewbornCareEP")), QStringLiteral("1"));
    EXPECT_EQ(r.text(QStringLiteral("ENewbornCareIDON")), QStringLiteral("0"));
    EXPECT_EQ(db::toDateTime(r.Fields(QStringLiteral("ABPackageDayThree"))).date(), QDate(2014, 3, 18));
    EXPECT_EQ(db::toDateTime(r.Fields(QStringLiteral("MCPPackageFourth"))).date(), QDate(2014, 4, 10));
    EXPECT_EQ(r.text(QStringLiteral("NewbornCarePackge")), QStringLiteral("E"));
    EXPECT_EQ(r.text(QStringLiteral("LaboratoryNumber")), QStringLiteral("LAB-77"));
    EXPECT_TRUE(cn().Call(QStringLiteral("Medic_GetConfinementInfo"), {QStringLiteral("9999")}).Eof());
}

TEST_P(Procedures, a_bad_date_saves_nothing)
{
    QVariantList v = confinementValues(QStringLiteral("2024000303"), "R", "X");
    // Index 24 is the first date of the list. 31/31 is no date in either day and month order, so
    // the call must fail and leave no row.
    v[24] = QStringLiteral("31/31/2014");
    EXPECT_THROW(cn().Call(QStringLiteral("Medic_SaveConfinementInfo"), v), db::Error);
    EXPECT_EQ(
        db().count(QStringLiteral("tbMedConfinementInfo"), QStringLiteral("IDNum = ?"), {QStringLiteral("2024000303")}),
        0);
}

TEST_P(Procedures, the_work_table_holds_the_bill_and_the_claimable_amount_per_category)
{
    // Demo bill of 2024000302: room 7500, drugs 9800, OR 25000.
    cn().Execute(QStringLiteral("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, Amount, "
                                "isCompensable) VALUES ('2024000302', 'EMP1', 'PH02', 'PH', 800, 1)"));
    // This row caps instead of excluding: 7500 billed with 7000 allowed leaves 7000 claimable.
    cn().Execute(QStringLiteral("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, Amount, "
                                "AmountAllowed) VALUES ('2024000302', 'EMP1', 'RB01', 'RB', 7500, 7000)"));
    cn().Execute(QStringLiteral("INSERT INTO Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, Amount, "
                                "isCompensable) VALUES ('2024000302', 'OTHER', 'OR01', 'OR', 25000, 1)"));
    // A leftover row in a category the bill does not produce, so the count of 0 below shows that
    // Medic_CreateTempTable clears the user's rows.
    cn().Execute(QStringLiteral("INSERT INTO tbMedTempActual (UserID, IDNum, Category, ActualAmount, MedAmount) "
                                "VALUES ('EMP1', '2024000302', '9', 1, 1)"));
    cn().Call(QStringLiteral("Medic_CreateTempTable"), {QStringLiteral("2024000302"), QStringLiteral("EMP1")});
    EXPECT_EQ(db().count(QStringLiteral("tbMedTempActual"), QStringLiteral("UserID = 'EMP1'")), 0);
    cn().Call(QStringLiteral("Medic_AutoComputeCharges"), {QStringLiteral("2024000302"), QStringLiteral("EMP1")});
    // The second run must replace the first: still three rows, and the room stays at 7500 instead
    // of 15000.
    cn().Call(QStringLiteral("Medic_AutoComputeCharges"), {QStringLiteral("2024000302"), QStringLiteral("EMP1")});
    auto amount = [&](const char *category, const char *column) {
        return values::Money::fromVariant(
            db().scalar(QStringLiteral("SELECT %1 FROM tbMedTempActual WHERE UserID = 'EMP1' AND IDNum = '2024000302' "
                                       "AND Category = ?")
                            .arg(QLatin1String(column)),
                        {QString::fromLatin1(category)}));
    };
    EXPECT_EQ(db().count(QStringLiteral("tbMedTempActual"), QStringLiteral("UserID = 'EMP1'")), 3);
    // Money counts hundredths, so 7500.00 is 750000. The drugs come to 9800 - 800 = 9000, or
    // 900000.
    EXPECT_EQ(amount("1", "ActualAmount"), values::Money{750000});
    EXPECT_EQ(amount("1", "MedAmount"), values::Money{700000});  // cut to its allowance
    EXPECT_EQ(amount("2", "MedAmount"), values::Money{900000});  // 800 slashed
    EXPECT_EQ(amount("4", "MedAmount"), values::Money{2500000}); // another user's slashing counts not
    EXPECT_EQ(modTemp::GetTempActualTotal(QStringLiteral("2024000302"), QStringLiteral("2")).value_or(QString()),
              QStringLiteral("9,000.00"));
}

TEST_P(Procedures, doctor_roles_load_up_to_five_and_check_their_positions)
{
    clsCardiologist &cardio = clsCardiologist::instance();
    cardio.setIdNum(QStringLiteral("2024000302"));
    ASSERT_TRUE(cardio.LoadCardioInfo());
    EXPECT_EQ(cardio.count(), 1);
    EXPECT_EQ(cardio.DocCode(1), QStringLiteral("D007"));
    EXPECT_EQ(cardio.PHICNumber(1), QStringLiteral("1100-0078901-2"));
    EXPECT_EQ(cardio.SolvantaPF(1), values::Money{100000});
    // Doctors count from 1. Position 0 is accepted and gives an empty name, while 6 and -1 throw.
    EXPECT_EQ(cardio.DocName(0), QString());
    EXPECT_THROW(cardio.DocName(6), std::out_of_range);
    EXPECT_THROW(cardio.DocName(-1), std::out_of_range);

    clsAnesthesiologist &anes = clsAnesthesiologist::instance();
    anes.setIdNum(QStringLiteral("2008000101"));
    // A claim without a doctor of the role is a false return and no exception.
    EXPECT_FALSE(anes.LoadAnesInfo());

    for (int line = 2; line <= 6; ++line)
        cn().Execute(QStringLiteral("INSERT INTO tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName) "
                                    "VALUES ('2024000302', 'C', ?, 'D00%1', 'X')")
                         .arg(line),
                     QVariantList{line});
    EXPECT_TRUE(cardio.LoadCardioInfo());
    EXPECT_EQ(cardio.count(), 5); // the procedure answers at most five rows
    EXPECT_EQ(cardio.DocCode(5), QStringLiteral("D005"));
}

TEST_P(Procedures, a_null_column_fails_the_load_with_the_roles_source)
{
    cn().Execute(QStringLiteral("INSERT INTO tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName) "
                                "VALUES ('2008000101', 'P', 2, NULL, 'NO CODE')"));
    clsPhysician &physicians = clsPhysician::instance();
    physicians.setIdNum(QStringLiteral("2008000101"));
    // A try block and not EXPECT_THROW, because the source carried by the exception is checked as
    // well.
    try {
        physicians.LoadPhysicianInfo();
        FAIL() << "a Null code loaded";
    } catch (const app::SourcedError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("Physician"));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, Procedures, support::backends(), support::backendName);

} // namespace
