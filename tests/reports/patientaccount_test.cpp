/*
 * Prints the patient account, report 15 of frmView3, from admissions and claims that each test
 * writes itself. A test inserts its rows, loads and dumps the report through the base fixture, and
 * compares the texts of one band with the rows expected. The rows must be in the database before
 * account() runs, because the print reads them at that moment. Both tests run once for each
 * database backend.
 */
#include "printedRows.h"
#include "reports/viewers/frmView3.h"

#include <QDate>
#include <QDateTime>

namespace {

using Rows = std::vector<QStringList>;

// One patient's admissions around 2024 with the hospital's claim of each.
class PatientAccountPrint : public printedrows::ViewerTest
{
protected:
    // The claim amounts are given in the order the print shows them from left to right: {5000,
    // 3000, 1000, 0, 500} comes out as 5,000.00, 3,000.00, 1,000.00, 0.00, 500.00.
    void admission(const QString &idNum, const QDateTime &admitted, const QDateTime &discharged,
                   std::array<double, 5> claim)
    {
        exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES (?, 'H7', "
                            "?, ?)"),
             {idNum, admitted, discharged});
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug, HospitalOthers, "
                            "HospitalOR, HospitalOutside) VALUES (?, ?, ?, ?, ?, ?)"),
             {idNum, claim[0], claim[1], claim[2], claim[3], claim[4]});
    }
    static QDateTime at(int year, int month, int day, int hour)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, 0));
    }
    QString account()
    {
        return printedBy<frmView3>(QStringLiteral("frmView3"), 15, [](frmView3 &v) {
            v.setStartDate(QStringLiteral("01/01/2024"));
            v.setHospNum(QStringLiteral("H7"));
        });
    }
};

TEST_P(PatientAccountPrint, the_print_shows_the_screens_columns_and_days_used)
{
    // Before the start date: not listed (and outside 2024, so no day of it is counted).
    admission(QStringLiteral("2023120001"), at(2023, 12, 20, 8), at(2023, 12, 24, 9), {1000, 0, 0, 0, 0});
    admission(QStringLiteral("2024010001"), at(2024, 1, 3, 8), at(2024, 1, 13, 10), {5000, 3000, 1000, 0, 500});
    // Late admission and early discharge leave only 8 days and 9 hours between the two times, yet
    // 9 days are expected: the count goes by dates, not by full 24-hour spans.
    admission(QStringLiteral("2024030001"), at(2024, 2, 25, 22), at(2024, 3, 5, 7), {2500, 1200.5, 0, 8000, 0});
    const QString out = account();
    // Periods: 3 to 13 January is 10 days; 25 February to 5 March 2024 is 4 + 5 = 9 days (leap year).
    EXPECT_EQ(printedrows::rows(out, QStringLiteral("detail")),
              (Rows{{"2024010001", "H7", "01/03/2024", "01/13/2024", "10", "5,000.00", "3,000.00", "1,000.00", "0.00",
                     "500.00"},
                    {"2024030001", "H7", "02/25/2024", "03/05/2024", "9", "2,500.00", "1,200.50", "0.00", "8,000.00",
                     "0.00"}}))
        << out.toStdString();
    // Days used in 2024: 10 + 9 = 19, below 45: no warning.
    EXPECT_EQ(printedrows::rows(out, QStringLiteral("reportFooter")), (Rows{{"TOTAL:", "19"}}));
}

TEST_P(PatientAccountPrint, from_45_days_used_the_print_carries_the_screens_warning)
{
    admission(QStringLiteral("2024010001"), at(2024, 1, 3, 8), at(2024, 1, 13, 10), {5000, 0, 0, 0, 0});
    admission(QStringLiteral("2024030001"), at(2024, 2, 25, 22), at(2024, 3, 5, 7), {2500, 0, 0, 0, 0});
    // The first two stays give 19 days, so this one of 30 days carries the total past 45.
    admission(QStringLiteral("2024050001"), at(2024, 5, 1, 9), at(2024, 5, 31, 9), {9000, 0, 0, 0, 0});
    // 10 + 9 + 30 = 49 days; the warning quotes the last row's discharge date.
    EXPECT_EQ(printedrows::rows(account(), QStringLiteral("reportFooter")),
              (Rows{{"TOTAL:", "49"}, {"Warning:Patient already consumed the maximum of 45 days since 05/31/2024."}}));
}

INSTANTIATE_TEST_SUITE_P(Db, PatientAccountPrint, support::backends(), support::backendName);

} // namespace
