#include "support/database.h"

#include "platform/db/recordset.h"

#include <gtest/gtest.h>

// Procedures that take a date the caller may leave empty, or read one the record may lack: an empty
// date leaves its end of a period open and a missing one answers nothing, on both databases alike,
// never an empty text compared with a date.
namespace {

using support::DatabaseTest;

class OpenDates : public DatabaseTest
{
protected:
    void exec(const QString &sql, const QVariantList &args = {}) { cn().Execute(sql, args); }
    QStringList logBook()
    {
        QStringList claims;
        for (db::Recordset r = cn().Open(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedRepLogBook "
                                                        "WHERE UserID = 'EMP1' ORDER BY CaseNumber"));
             !r.Eof(); r.MoveNext())
            claims << r.text(QStringLiteral("IDNum"));
        return claims;
    }
};

// Claims discharged on 12/31/2023 and on 02/10/2024: a logbook from 01/01/2024 with no end lists the
// second, one to 12/31/2023 with no start the first, one with neither both.
TEST_P(OpenDates, a_logbook_period_with_an_empty_end_is_open_at_that_end)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, AdmDate, DcrDate) VALUES "
                        "('3101', 'H1', 'RIVERA', '2023-12-28 08:00:00', '2023-12-31 10:00:00'), "
                        "('3102', 'H2', 'SORIANO', '2024-02-05 08:00:00', '2024-02-10 10:00:00')"));
    const struct
    {
        const char *from, *until;
        QStringList claims;
    } cases[] = {
        {"01/01/2024", "", {QStringLiteral("3102")}},
        {"", "12/31/2023", {QStringLiteral("3101")}},
        {"", "", {QStringLiteral("3101"), QStringLiteral("3102")}},
        {"12/31/2023", "02/10/2024", {QStringLiteral("3101"), QStringLiteral("3102")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.from << "\" to \"" << c.until << '"');
        cn().Call(QStringLiteral("MedicRep_LogBook"),
                  {QString::fromLatin1(c.from), QString::fromLatin1(c.until), QStringLiteral("EMP1")});
        EXPECT_EQ(logBook().join(QLatin1Char(' ')).toStdString(), c.claims.join(QLatin1Char(' ')).toStdString());
    }
}

// An admission without an admission date has no earlier admission to count days from.
TEST_P(OpenDates, an_admission_without_a_date_counts_no_days_from_an_earlier_one)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
                        "('3201', 'H3', '2024-01-02 08:00:00', '2024-01-06 10:00:00'), ('3202', 'H3', NULL, NULL)"));
    EXPECT_TRUE(
        cn().Call(QStringLiteral("Medic_GetConfinedDaysDiffer"), {QStringLiteral("H3"), QStringLiteral("3202")}).Eof());
}

INSTANTIATE_TEST_SUITE_P(Db, OpenDates, support::backends(), support::backendName);

} // namespace
