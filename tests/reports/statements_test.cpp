#include "platform/db/connection.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"
#include "support/database.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The complete statement's summaries under the charges: every department and every doctor
// with their totals, however many departments the bill has.
class CompleteStatement : public testing::TestWithParam<support::Backend>
{
protected:
    void SetUp() override
    {
        if (GetParam() == support::Backend::PostgreSQL && support::postgresKeywords().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server given (SOLVANTA_TEST_PG)";
        m_db = std::make_unique<support::TempDatabase>(GetParam());
    }

    void exec(const QString &sql, const QVariantList &args = {}) { m_db->cn().Execute(sql, args); }

    // A bill of one line per department (100.00 times the department's number) and one
    // professional fee per doctor (1,000.00 times the doctor's number).
    void bill(int departments, int doctors)
    {
        const QDateTime day(QDate(2010, 5, 3), QTime(9, 0));
        for (int k = 1; k <= departments; ++k) {
            const QString code = QStringLiteral("D%1").arg(k);
            exec(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName) VALUES (?, ?)"),
                 {code, QStringLiteral("DEPARTMENT %1").arg(k)});
            exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, TransDate, Quantity, "
                                "Amount) VALUES ('S1', ?, ?, ?, 1, ?)"),
                 {code + QStringLiteral("-1"), code, day, 100.0 * k});
        }
        for (int k = 1; k <= doctors; ++k) {
            const QString id = QStringLiteral("DR%1").arg(k);
            exec(QStringLiteral(
                     "INSERT INTO Build_File.tbcoDoctor (DoctorID, FirstName, LastName) VALUES (?, 'ANA', ?)"),
                 {id, QStringLiteral("DOCTOR%1").arg(k)});
            exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, TransDate, Quantity, "
                                "Amount) VALUES ('S1', ?, 'FD', ?, 1, ?)"),
                 {id, day, 1000.0 * k});
        }
    }

    QString statement()
    {
        report::ReportEngine engine(&m_db->cn());
        auto r = engine.OpenReport(QStringLiteral(SOLVANTA_REPORTS "/SOA_CompleteDepartmental.rpt"));
        r->ParameterFields().find(QStringLiteral("@IDNUM"))->SetValue(QStringLiteral("S1"));
        for (const char *name : {"HospitalBill", "MedicalFee"})
            r->OpenSubreport(QLatin1String(name))
                ->ParameterFields()
                .find(QStringLiteral("@IDNUM"))
                ->SetValue(QStringLiteral("S1"));
        return report::dump(*r);
    }

    std::unique_ptr<support::TempDatabase> m_db;
};

TEST_P(CompleteStatement, the_summaries_show_every_department_and_doctor_and_their_totals)
{
    struct Case
    {
        int departments, doctors;
        const char *hospitalTotal, *feesTotal;
    };
    const Case cases[] = {{5, 2, "1,500.00", "3,000.00"}, {10, 5, "5,500.00", "15,000.00"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.departments << " departments");
        exec(QStringLiteral("DELETE FROM Billing.tbBillDailyBill"));
        exec(QStringLiteral("DELETE FROM Build_File.tbcoRevenueCode"));
        exec(QStringLiteral("DELETE FROM Build_File.tbcoDoctor"));
        bill(c.departments, c.doctors);
        const QString out = statement();
        const auto printed = [&out](const QString &band, const QString &text) {
            return out.contains(QRegularExpression(QStringLiteral("reportFooter/%1 field [^\\n]*\\] \"%2\"\\n")
                                                       .arg(band, QRegularExpression::escape(text))));
        };
        for (int k = 1; k <= c.departments; ++k)
            EXPECT_TRUE(printed(QStringLiteral("HospitalBill/detail"), QStringLiteral("DEPARTMENT %1").arg(k)))
                << "department " << k << "\n"
                << out.toStdString();
        for (int k = 1; k <= c.doctors; ++k)
            EXPECT_TRUE(printed(QStringLiteral("MedicalFee/detail"), QStringLiteral("DR. ANA DOCTOR%1").arg(k)))
                << "doctor " << k;
        EXPECT_TRUE(printed(QStringLiteral("HospitalBill/reportFooter"), QLatin1String(c.hospitalTotal)));
        EXPECT_TRUE(printed(QStringLiteral("MedicalFee/reportFooter"), QLatin1String(c.feesTotal)));
        EXPECT_TRUE(out.contains(QStringLiteral("Prepared by:")));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, CompleteStatement, support::backends(), support::backendName);

} // namespace
