#include "printedRows.h"

#include <QDate>
#include <QDateTime>

namespace {

using printedrows::rows;

// Five claims discharged in March 2024 and their payments in April and May.
class Underpayment : public printedrows::ViewerTest
{
protected:
    void SetUp() override
    {
        printedrows::ViewerTest::SetUp();
        if (IsSkipped())
            return;
        // claim, hospital number, company account, last name, the hospital claim (room and board, others)
        claim(QStringLiteral("2024030001"), QStringLiteral("H1"), QStringLiteral("C777"), QStringLiteral("SANTOS"),
              6000, 4000);
        claim(QStringLiteral("2024030002"), QStringLiteral("H2"), QStringLiteral("C888"), QStringLiteral("REYES"), 0,
              5000);
        claim(QStringLiteral("2024030003"), QStringLiteral("H3"), QStringLiteral("C777"), QStringLiteral("CRUZ"), 4000,
              0);
        claim(QStringLiteral("2024030004"), QStringLiteral("H4"), QStringLiteral("C777"), QStringLiteral("DIAZ"), 3000,
              0);
        claim(QStringLiteral("2024030005"), QStringLiteral("H5"), QStringLiteral("C888"), QStringLiteral("LUNA"), 3000,
              0);
        // The first claim paid in two instalments (3,000 and 5,000 with their tax), the second
        // over paid, the third paid exactly, the fourth not paid, the fifth once before the end
        // of April and once after it.
        payment(QStringLiteral("2024030001"), QStringLiteral("OR-1"), 1, 2940, 60, QDate(2024, 4, 10));
        payment(QStringLiteral("2024030001"), QStringLiteral("OR-2"), 2, 4900, 100, QDate(2024, 4, 20));
        payment(QStringLiteral("2024030002"), QStringLiteral("OR-1"), 1, 5880, 120, QDate(2024, 4, 10));
        payment(QStringLiteral("2024030003"), QStringLiteral("OR-3"), 1, 3920, 80, QDate(2024, 4, 12));
        payment(QStringLiteral("2024030005"), QStringLiteral("OR-3"), 1, 980, 20, QDate(2024, 4, 12));
        payment(QStringLiteral("2024030005"), QStringLiteral("OR-5"), 2, 1960, 40, QDate(2024, 5, 10));
    }

    void claim(const QString &idNum, const QString &hospNum, const QString &account, const QString &lastName,
               double roomBoard, double others)
    {
        const QDateTime admitted(QDate(2024, 3, 2), QTime(8, 0)), discharged(QDate(2024, 3, 6), QTime(10, 0));
        exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {idNum, hospNum, account, admitted, discharged});
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName, "
                            "MemberType, AdmDate, DcrDate) VALUES (?, ?, ?, 'ANA', '', '1', ?, ?)"),
             {idNum, hospNum, lastName, admitted, discharged});
        exec(QStringLiteral(
                 "INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalOthers) VALUES (?, ?, ?)"),
             {idNum, roomBoard, others});
    }
    void payment(const QString &idNum, const QString &orNumber, int order, double amount, double tax, const QDate &paid)
    {
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, DatePaid) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {idNum, orNumber, order, amount, tax, QDateTime(paid, QTime(15, 0))});
    }

    // Report 22 as the company dialog requests it for April's end.
    QString summary(const QString &companyId)
    {
        return printed(22, [&companyId](frmView &v) {
            v.setReportType(0);
            v.setStartDate(QStringLiteral("03/01/2024"));
            v.setEndDate(QStringLiteral("04/30/2024"));
            v.setCompanyID(companyId);
            v.setCompany(QString());
        });
    }
    // Report 24 kind 3 as the receipt list requests it for one receipt.
    QString schedule(const QString &orNumber)
    {
        return printed(24, [&orNumber](frmView &v) {
            v.setReportType(3);
            v.setPaymentRegisterByDate(false);
            v.setORNumber(orNumber);
            v.setMedicType(QString());
            v.setAgency(QStringLiteral("ALL"));
        });
    }
};

using Rows = std::vector<QStringList>;

TEST_P(Underpayment, the_summary_lists_each_claim_once_judged_by_all_its_payments_to_the_periods_end)
{
    const QString out = summary(QString());
    // 2024030001: 6,000 + 4,000 claimed, 3,000 + 5,000 paid, 2,000 short, one row for two receipts.
    // 2024030005: 3,000 claimed, 1,000 paid by April's end (the May payment does not count).
    // Over paid 2024030002, fully paid 2024030003 and unpaid 2024030004 are not underpaid.
    EXPECT_EQ(rows(out, QStringLiteral("detail")),
              (Rows{{"2024030001", "SANTOS, ANA", "03/06/2024", "10,000.00", "8,000.00", "2,000.00"},
                    {"2024030005", "LUNA, ANA", "03/06/2024", "3,000.00", "1,000.00", "2,000.00"}}))
        << out.toStdString();
    // Totals: 13,000 claimed, 9,000 paid, 4,000 underpaid; two claims.
    EXPECT_EQ(rows(out, QStringLiteral("reportFooter")),
              (Rows{{"GRAND TOTAL", "13,000.00", "9,000.00", "4,000.00"}, {"Count:", "2"}}));
}

TEST_P(Underpayment, a_company_or_one_patients_hospital_number_selects_their_claims)
{
    // C777 holds 2024030001 (underpaid), 2024030003 (fully paid) and 2024030004 (unpaid).
    EXPECT_EQ(rows(summary(QStringLiteral("C777")), QStringLiteral("detail")),
              (Rows{{"2024030001", "SANTOS, ANA", "03/06/2024", "10,000.00", "8,000.00", "2,000.00"}}));
    // The personal request sends the typed hospital number: H5 is 2024030005's patient.
    EXPECT_EQ(rows(summary(QStringLiteral("H5")), QStringLiteral("detail")),
              (Rows{{"2024030005", "LUNA, ANA", "03/06/2024", "3,000.00", "1,000.00", "2,000.00"}}));
    EXPECT_TRUE(rows(summary(QStringLiteral("H2")), QStringLiteral("detail")).empty());
}

TEST_P(Underpayment, the_schedule_per_receipt_judges_a_claim_by_its_payments_up_to_that_receipt)
{
    struct Case
    {
        const char *orNumber;
        Rows expected;
    };
    const Case cases[] = {
        // First instalment: 3,000 of 10,000 paid, 7,000 short; 2024030002's 6,000 covers its 5,000.
        {"OR-1", {{"2024030001", "SANTOS, ANA", "OR-1", "10,000.00", "3,000.00", "7,000.00"}}},
        // Second instalment: 3,000 + 5,000 paid, 2,000 short.
        {"OR-2", {{"2024030001", "SANTOS, ANA", "OR-2", "10,000.00", "8,000.00", "2,000.00"}}},
        // 2024030003 paid in full; 2024030005 paid 1,000 of 3,000.
        {"OR-3", {{"2024030005", "LUNA, ANA", "OR-3", "3,000.00", "1,000.00", "2,000.00"}}},
        // With its second payment 2024030005 is paid 1,000 + 2,000: in full.
        {"OR-5", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.orNumber);
        EXPECT_EQ(rows(schedule(QLatin1String(c.orNumber)), QStringLiteral("detail")), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, Underpayment, support::backends(), support::backendName);

} // namespace
