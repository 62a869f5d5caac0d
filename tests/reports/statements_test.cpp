#include "platform/db/connection.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"
#include "printedRows.h"
#include "support/database.h"

#include <QDateTime>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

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

// A claim billed as the appendectomy of the demo hospital, with its insurer shares saved: room
// and board 7,500 (insurer 3,000), drugs 9,800 (5,000), O.R. 25,000 (8,000), laboratory 2,000
// and X-ray 1,000 (others 2,500), the doctors' fees 12,000 of two doctors (insurer 4,000 and
// 2,000), and the "SS" line of 20,000, the hospital's claim on the insurer.
class StatementMoney : public printedrows::ViewerTest
{
protected:
    void SetUp() override
    {
        printedrows::ViewerTest::SetUp();
        if (IsSkipped())
            return;
        const QDateTime day(QDate(2024, 2, 8), QTime(9, 0));
        const char *revenues[][2] = {{"RB", "ROOM AND BOARD"}, {"PH", "PHARMACY"}, {"OR", "OPERATING ROOM"},
                                     {"LB", "LABORATORY"},     {"XR", "X-RAY"},    {"FD", "DOCTOR'S FEE"},
                                     {"SS", "PHILHEALTH"}};
        for (const auto &r : revenues)
            exec(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName) VALUES (?, ?)"),
                 {QLatin1String(r[0]), QLatin1String(r[1])});
        const std::pair<const char *, double> lines[] = {{"RB", 7500}, {"PH", 9800}, {"OR", 25000},
                                                         {"LB", 2000}, {"XR", 1000}, {"SS", 20000}};
        for (const auto &[revenue, amount] : lines)
            exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, TransDate, Quantity, "
                                "Amount) VALUES ('2024000900', ?, ?, ?, 1, ?)"),
                 {QLatin1String(revenue) + QStringLiteral("01"), QLatin1String(revenue), day, amount});
        const std::tuple<const char *, const char *, double, double> doctors[] = {{"D1", "SANTOS", 8000, 4000},
                                                                                  {"D2", "VELASCO", 4000, 2000}};
        for (const auto &[id, last, fee, insurer] : doctors) {
            exec(QStringLiteral(
                     "INSERT INTO Build_File.tbcoDoctor (DoctorID, FirstName, LastName) VALUES (?, 'ANA', ?)"),
                 {QLatin1String(id), QLatin1String(last)});
            exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, TransDate, Quantity, "
                                "Amount) VALUES ('2024000900', ?, 'FD', ?, 1, ?)"),
                 {QLatin1String(id), day, fee});
            exec(QStringLiteral("INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF) "
                                "VALUES ('2024000900', ?, 'S', ?, ?)"),
                 {QLatin1String(id), fee, insurer});
        }
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                            "VALUES ('2024000900', 3000, 5000, 2500, 8000)"));
        exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES ('900', 'CRUZ', "
                            "'ANA')"));
        exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, DcrDate) VALUES "
                            "('2024000900', '900', 'C900', ?, ?)"),
             {QDateTime(QDate(2024, 2, 5), QTime(22, 0)), QDateTime(QDate(2024, 2, 10), QTime(10, 0))});
    }
    QString statement(int number)
    {
        return printed(number, [number](frmView &v) {
            v.setReportType(number == 21 ? 2 : 0);
            v.setIdNum(QStringLiteral("2024000900"));
            v.setUserID(reports::DemoUser);
        });
    }
};

using Rows = std::vector<QStringList>;

TEST_P(StatementMoney, the_summarized_statement_sets_each_insurer_share_beside_its_own_charge)
{
    const QString out = statement(58);
    // Particulars, amount, discount, HMO, insurer, excess. In revenue order: the doctors' fees
    // 8,000 + 4,000 with their insurer fees 4,000 + 2,000; the others share 2,500 fills the
    // laboratory (2,000) and goes on to the X-ray (500); O.R., drugs, room and board beside their
    // own shares. No "SS" line.
    EXPECT_EQ(printedrows::rows(out, QStringLiteral("detail")),
              (Rows{{"DOCTOR'S FEE", "12,000.00", "0.00", "0.00", "6,000.00", "6,000.00"},
                    {"LABORATORY", "2,000.00", "0.00", "0.00", "2,000.00", "0.00"},
                    {"OPERATING ROOM", "25,000.00", "0.00", "0.00", "8,000.00", "17,000.00"},
                    {"PHARMACY", "9,800.00", "0.00", "0.00", "5,000.00", "4,800.00"},
                    {"ROOM AND BOARD", "7,500.00", "0.00", "0.00", "3,000.00", "4,500.00"},
                    {"X-RAY", "1,000.00", "0.00", "0.00", "500.00", "500.00"}}))
        << out.toStdString();
    // 57,300 charged; insurer 6,000 + 2,000 + 8,000 + 5,000 + 3,000 + 500 = 24,500; excess 32,800.
    EXPECT_EQ(printedrows::rows(out, QStringLiteral("reportFooter")).front(),
              (QStringList{"TOTAL", "57,300.00", "0.00", "0.00", "24,500.00", "32,800.00"}));
}

// Each line first takes its insurer share, at most the line; the claim's discount ("CF" line) and HMO
// are then shared over what stays of the lines, in proportion, so that no excess is below zero.
TEST_P(StatementMoney, the_discount_and_hmo_share_what_stays_of_the_lines_after_the_insurer)
{
    struct Case
    {
        const char *name;
        double secondDoctorsInsurerFee, discount, hmo;
        Rows lines; // the first lines; the others only keep their excess from going below zero
        QStringList total;
    };
    const Case cases[] = {
        // The doctors' insurer fees 4,000 + 9,000 = 13,000 on a 12,000 line: the insurer covers the line
        // and nothing stays of it; the HMO of 3,000 goes over what stays of the others (O.R. 17,000,
        // drugs 4,800, room and board 4,500, X-ray 500): 57,300 - 3,000 - 30,500 = 23,800 owed.
        {"insurer fees above their line",
         9000,
         0,
         3000,
         {{"DOCTOR'S FEE", "12,000.00", "0.00", "0.00", "12,000.00", "0.00"}},
         {"TOTAL", "57,300.00", "0.00", "3,000.00", "30,500.00", "23,800.00"}},
        // A discount of 7,000, larger than what stays of the first line (the doctors' 12,000 less their
        // 6,000), over what stays of every line: doctors 6,000, laboratory 0, O.R. 17,000, drugs 4,800,
        // room and board 4,500, X-ray 500 (32,800). 7,000 x 6,000 / 32,800 = 1,280.488 -> 1,280.49;
        // x 17,000 / 32,800 = 3,628.05; x 4,800 / 32,800 = 1,024.39; x 4,500 / 32,800 = 960.37;
        // x 500 / 32,800 = 106.71; these make 7,000.01, so the last line gives back the centavo: 106.70.
        // HMO 3,000: x 6,000 / 32,800 = 548.78, x 17,000 / 32,800 = 1,554.88, x 4,800 / 32,800 = 439.02,
        // x 4,500 / 32,800 = 411.59, x 500 / 32,800 = 45.73, together 3,000.00. Excess: doctors 12,000 -
        // 1,280.49 - 548.78 - 6,000 = 4,170.73, and so on; 57,300 - 7,000 - 3,000 - 24,500 = 22,800 in all.
        {"a discount above the first line's rest",
         2000,
         7000,
         3000,
         {{"DOCTOR'S FEE", "12,000.00", "1,280.49", "548.78", "6,000.00", "4,170.73"},
          {"LABORATORY", "2,000.00", "0.00", "0.00", "2,000.00", "0.00"},
          {"OPERATING ROOM", "25,000.00", "3,628.05", "1,554.88", "8,000.00", "11,817.07"},
          {"PHARMACY", "9,800.00", "1,024.39", "439.02", "5,000.00", "3,336.59"},
          {"ROOM AND BOARD", "7,500.00", "960.37", "411.59", "3,000.00", "3,128.04"},
          {"X-RAY", "1,000.00", "106.70", "45.73", "500.00", "347.57"}},
         {"TOTAL", "57,300.00", "7,000.00", "3,000.00", "24,500.00", "22,800.00"}},
        // A discount of 40,000, more than all that stays: each line's discount is its rest (the 32,800
        // together), nothing is owed.
        {"a discount above all that stays",
         2000,
         40000,
         0,
         {},
         {"TOTAL", "57,300.00", "32,800.00", "0.00", "24,500.00", "0.00"}},
    };
    const QDateTime day(QDate(2024, 2, 8), QTime(9, 0));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET SolvantaPF = ? WHERE DocCode = 'D2'"),
             {c.secondDoctorsInsurerFee});
        exec(QStringLiteral("DELETE FROM Billing.tbBillDailyBill WHERE RevenueID = 'CF'"));
        exec(QStringLiteral("DELETE FROM Billing.tbBillHMOChargesDetailed"));
        if (c.discount > 0)
            exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, TransDate, Quantity, "
                                "Amount) VALUES ('2024000900', 'CF01', 'CF', ?, 1, ?)"),
                 {day, -c.discount});
        if (c.hmo > 0)
            exec(QStringLiteral("INSERT INTO Billing.tbBillHMOChargesDetailed (IDNum, ItemID, RevenueID, HMO) "
                                "VALUES ('2024000900', 'D1', 'FD', ?)"),
                 {c.hmo});
        const QString out = statement(58);
        const Rows lines = printedrows::rows(out, QStringLiteral("detail"));
        EXPECT_EQ(Rows(lines.begin(), lines.begin() + std::min(lines.size(), c.lines.size())), c.lines)
            << out.toStdString();
        for (const QStringList &line : lines)
            EXPECT_FALSE(line.back().startsWith(QLatin1Char('-'))) << line.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(printedrows::rows(out, QStringLiteral("reportFooter")).front(), c.total);
    }
}

TEST_P(StatementMoney, the_complete_statement_takes_the_insurer_share_once_off_the_charges)
{
    const QString out = statement(21);
    const Rows footer = printedrows::rows(out, QStringLiteral("reportFooter"));
    // Hospital charges without the doctors and the "SS" line: 7,500 + 9,800 + 25,000 + 2,000 +
    // 1,000 = 45,300; the insurer's hospital share 3,000 + 5,000 + 2,500 + 8,000 = 18,500; 26,800 left.
    ASSERT_GE(footer.size(), 3u) << out.toStdString();
    EXPECT_EQ(footer[0], (QStringList{"TOTAL CHARGES", "45,300.00"}));
    EXPECT_EQ(footer[1], (QStringList{"Less: insurer share", "18,500.00"}));
    EXPECT_EQ(footer[2], (QStringList{"BALANCE", "26,800.00"}));
    EXPECT_FALSE(printedrows::texts(out).contains(QStringLiteral("PHILHEALTH")));
    // The doctors' fees with the insurer's fee of each: 8,000 / 4,000 and 4,000 / 2,000.
    EXPECT_EQ(printedrows::rows(out, QStringLiteral("reportFooter/MedicalFee/detail")),
              (Rows{{"DR. ANA SANTOS", "8,000.00", "4,000.00"}, {"DR. ANA VELASCO", "4,000.00", "2,000.00"}}));
    EXPECT_EQ(printedrows::rows(out, QStringLiteral("reportFooter/MedicalFee/reportFooter")),
              (Rows{{"Total medical fees", "12,000.00", "6,000.00"}}));
}

INSTANTIATE_TEST_SUITE_P(Db, StatementMoney, support::backends(), support::backendName);

// The toolbar's statement of accounts (report 1) of the user's charge rows, which the requester fills
// from the bill first: the patient of the claim record heads it, and each line names its item as the
// build file describes it.
class ChargesStatement : public printedrows::ViewerTest
{
};

TEST_P(ChargesStatement, names_the_patient_and_describes_each_item)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, MiddleName) VALUES "
                        "('2024000900', 'CRUZ', 'ANA', 'LIM')"));
    exec(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP) VALUES "
                        "('PH', 'PHARMACY', '2')"));
    exec(QStringLiteral("INSERT INTO Build_File.tbcoBuildFileItem (SectionCode, ItemID, Description) VALUES "
                        "('INV', 'PH-CEFTR', 'CEFTRIAXONE 1G VIAL')"));
    exec(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, ItemID, RevenueID, TransDate, Quantity, Amount) "
                        "VALUES ('2024000900', 'PH-CEFTR', 'PH', ?, 2, 850)"),
         {QDateTime(QDate(2024, 2, 8), QTime(9, 0))});
    cn().Call(QStringLiteral("Medic_ChargesClearTable"), {QStringLiteral("2024000900"), reports::DemoUser});
    cn().Call(QStringLiteral("Medic_ChargesPatient"), {QStringLiteral("2024000900"), reports::DemoUser});
    const QString out = printed(1, [](frmView &v) {
        v.setIdNum(QStringLiteral("2024000900"));
        v.setUserID(reports::DemoUser);
    });
    const Rows header = printedrows::rows(out, QStringLiteral("pageHeader"));
    EXPECT_NE(std::find(header.begin(), header.end(), QStringList{"Patient:", "CRUZ, ANA LIM"}), header.end())
        << out.toStdString();
    EXPECT_EQ(printedrows::rows(out, QStringLiteral("detail")),
              (Rows{{"02/08/2024", "PH-CEFTR", "CEFTRIAXONE 1G VIAL", "2.00", "850.00"}}));
}

INSTANTIATE_TEST_SUITE_P(Db, ChargesStatement, support::backends(), support::backendName);

} // namespace
