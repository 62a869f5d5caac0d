#include "sessionfixture.h"

#include "app/LateSubmission.h"

#include <gtest/gtest.h>

namespace {

class SharedClasses : public apptest::SessionTest
{
};

TEST_P(SharedClasses, late_submission_mark_is_read_and_written_with_the_number_trimmed)
{
    EXPECT_FALSE(lateSubmission().IsLate(QStringLiteral("1001")));
    lateSubmission().UpdateLateSubmission(QStringLiteral("  1001 "), true);
    EXPECT_TRUE(lateSubmission().IsLate(QStringLiteral(" 1001")));
    lateSubmission().UpdateLateSubmission(QStringLiteral("1001"), false);
    EXPECT_FALSE(lateSubmission().IsLate(QStringLiteral("1001")));
    EXPECT_EQ(
        db().count(QStringLiteral("tbMedLateSubmission"), QStringLiteral("IDNum = '1001' AND LateSubmission = 0")), 1);
}

TEST_P(SharedClasses, computation_in_billing_is_whether_billing_has_a_row)
{
    EXPECT_FALSE(lateSubmission().ComputationInBilling(QStringLiteral("1001")));
    exec(QStringLiteral("INSERT INTO Billing.tbBillPHICComputation (IDNum) VALUES ('1001')"));
    EXPECT_TRUE(lateSubmission().ComputationInBilling(QStringLiteral(" 1001 ")));
}

TEST_P(SharedClasses, late_submission_errors_carry_the_class_source)
{
    exec(QStringLiteral("DROP TABLE tbMedLateSubmission"));
    try {
        lateSubmission().IsLate(QStringLiteral("1001"));
        FAIL() << "no error";
    } catch (const app::SourcedError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("LateSubmission.LateSubmission"));
    }
}

TEST_P(SharedClasses, petty_cash_values_are_sent_trimmed_and_purge_records_the_session_user)
{
    additionalClass().InsertPettycash(QStringLiteral(" 1001 "), QStringLiteral(" OR5 "), QStringLiteral("01/15/2024"),
                                      QStringLiteral(" Refund "), QStringLiteral(" entry "));
    EXPECT_EQ(db().count(QStringLiteral("tbMedPettyCash"), QStringLiteral("IDNum = '1001' AND ORNumber = 'OR5' AND "
                                                                          "PaymentFor = 'Refund' AND Entry = 'entry'")),
              1);

    exec(QStringLiteral("INSERT INTO tbMedPatient (IDNum, ForPurging) VALUES ('2001', '1'), ('2002', NULL)"));
    exec(QStringLiteral("INSERT INTO tbMedActual (IDNum) VALUES ('2001')"));
    // Doctors' fee rows: one computed only, one paid (a receipt's posted money).
    exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode, SolvantaPF, ORNumber, Payment) VALUES "
                        "('2001', 'D1', 500, NULL, NULL), ('2001', 'D2', 700, 'OR9', 700)"));
    EXPECT_TRUE(additionalClass().PurgeData(QStringLiteral("2001")));
    EXPECT_FALSE(additionalClass().PurgeData(QStringLiteral("2002"))) << "an untagged claim is not purged";
    EXPECT_EQ(db().count(QStringLiteral("tbMedPatient")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedActual")), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("IDNum = '2001'")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("DocCode = 'D2' AND ORNumber = 'OR9'")), 1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedPurgeLog"), QStringLiteral("IDNum = '2001' AND UserID = 'EMP1'")), 1);
}

TEST_P(SharedClasses, doctor_payment_updates_every_row_of_the_doctor)
{
    exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode) VALUES ('1001', 'D1'), ('1001', 'D2')"));
    EXPECT_TRUE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral("OR7"), QStringLiteral("D1"),
                                                    1234.5678, QStringLiteral("01/15/2024"), 12.5, 1222.0678,
                                                    QStringLiteral("EMP1")));
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("DocCode = 'D1' AND ORNumber = 'OR7' AND "
                                                                        "DatePaid = '01/15/2024'")),
              1);
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctorPFPaymentLog")), 0); // only at ZURKA
    EXPECT_TRUE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral("OR7"), QStringLiteral("D9"),
                                                    1, QStringLiteral("01/15/2024"), 0, 1, QStringLiteral("EMP1")));
}

TEST_P(SharedClasses, zurka_payment_writes_both_or_neither)
{
    app::run().ClientCode = QStringLiteral("ZURKA");
    exec(QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode) VALUES ('1001', 'D1')"));
    EXPECT_TRUE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral(" OR7 "),
                                                    QStringLiteral("D1"), 500, QStringLiteral("01/15/2024"), 0, 500,
                                                    QStringLiteral(" EMP1 ")));
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctorPFPaymentLog"),
                         QStringLiteral("IDNum = '1001' AND DocCode = 'D1' AND UserID = 'EMP1' AND ORNumber = 'OR7'")),
              1);

    exec(QStringLiteral("DROP TABLE tbMedDoctorPFPaymentLog"));
    EXPECT_FALSE(additionalClass().SavePaymentDoctor(QStringLiteral("1001"), QStringLiteral("OR8"),
                                                     QStringLiteral("D1"), 900, QStringLiteral("01/16/2024"), 0, 900,
                                                     QStringLiteral("EMP1")));
    EXPECT_EQ(db().count(QStringLiteral("tbMedDoctors"), QStringLiteral("ORNumber = 'OR8'")), 0);
    EXPECT_EQ(messages.shownCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, SharedClasses, support::backends(), support::backendName);

} // namespace
