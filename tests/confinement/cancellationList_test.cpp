/*
 * Calls Medic_SearchListWithPHIC on each backend over seven Form 1 records and checks which rows a
 * search returns, in what order and with what text. SetUp fills the patient, admission, visit,
 * member and Form 1 tables, leaving gaps on purpose: a patient, a member, a date or a flag is
 * absent here and there. One test compares the order of the numbers for several searches, the
 * other compares whole rows without regard to order. The expected order depends on the backend,
 * because records without a name sort to opposite ends.
 */
#include "support/database.h"

#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// The cancellation list over a small set of Form 1 records: admissions and visits interleaved
// in name order, two patients of one name, an admission whose patient record is missing, a
// record of no confinement at all, a member on file and one not.
class CancellationList : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this return the
        // inserts below would still run.
        if (IsSkipped())
            return;
        // H1 and H3 differ in the middle name alone. The middle name of H2 is empty and that of H3
        // is Null, and both names have to show without a trailing blank.
        const char *patients[][4] = {
            {"H1", "CRUZ", "ANA", "B"}, {"H2", "ABAD", "JOSE", ""}, {"H3", "CRUZ", "ANA", nullptr}};
        for (const auto &p : patients)
            exec("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)",
                 {text(p[0]), text(p[1]), text(p[2]), text(p[3])});
        // H9 is not among the patients above, so 5004 is an admission without a name. 5005 is
        // neither here nor among the visits.
        const char *admissions[][2] = {{"5001", "H1"}, {"5003", "H3"}, {"5004", "H9"}, {"5006", "H3"}};
        for (const auto &c : admissions)
            exec("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum) VALUES (?, ?)", {text(c[0]), text(c[1])});
        // 5006 is both an admission and a visit, which the numbering never makes: it lists under each patient.
        const char *visits[][2] = {{"5000B", "H1"}, {"5002B", "H2"}, {"5006", "H2"}};
        for (const auto &c : visits)
            exec("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum) VALUES (?, ?)", {text(c[0]), text(c[1])});
        // Only M1 is on file. The record 5002B names M9, so its row keeps the member number and
        // shows no member name.
        exec("INSERT INTO Solvanta.tbMedMember (MemberNumber, LastName, FirstName, MiddleName) "
             "VALUES ('M1', 'REYES', 'LUZ', 'C')");
        // IDNum, member, entry date, cancelled, reason
        const char *records[][5] = {{"5000B", "M1", "2024-03-05 10:00:00", "0", nullptr},
                                    {"5001", "M1", "2024-03-06 00:00:00", "1", "WRONG MEMBER"},
                                    {"5002B", "M9", nullptr, nullptr, nullptr},
                                    {"5003", "M1", "2024-03-07 09:30:00", "0", nullptr},
                                    {"5004", "M1", "2024-03-08 00:00:00", "0", nullptr},
                                    {"5005", "M1", "2024-03-09 00:00:00", "0", nullptr},
                                    {"5006", "M1", "2024-03-10 00:00:00", "0", nullptr}};
        for (const auto &f : records)
            exec("INSERT INTO Solvanta.tbMedForm1 (IDNum, MemberNumber, EntryDate, Cancelled, CancelledRemarks) "
                 "VALUES (?, ?, ?, ?, ?)",
                 {text(f[0]), text(f[1]), text(f[2]), text(f[3]), text(f[4])});
    }
    // A null pointer is bound as a Null, while "" is stored as an empty text; the rows of SetUp
    // need both.
    static QVariant text(const char *s) { return s ? QVariant(QString::fromLatin1(s)) : QVariant(); }
    void exec(const char *sql, const QVariantList &values = {}) { cn().Execute(QString::fromLatin1(sql), values); }

    // Keeps the order of the procedure's rows and any repeated number, so one comparison checks
    // the sorting and that 5006 comes twice.
    QStringList idNums(const QString &search)
    {
        const db::Recordset r = cn().Call(QStringLiteral("Medic_SearchListWithPHIC"), {search});
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i)
            out << r.value(i, QStringLiteral("IDNum")).toString();
        return out;
    }
    // A Null name sorts first on SQLite and last on PostgreSQL, as each server orders.
    QStringList withoutName(QStringList named, const QStringList &unnamed)
    {
        return GetParam() == support::Backend::SQLite ? unnamed + named : named + unnamed;
    }
};

TEST_P(CancellationList, rows_of_every_kind_come_in_name_then_number_order)
{
    // The middle name takes no part in the order. Sorted by the full name, CRUZ, ANA (5003, 5006)
    // would come before CRUZ, ANA B (5000B, 5001); by last and first name they tie, and the number
    // decides.
    const QStringList named{QStringLiteral("5002B"), QStringLiteral("5006"), QStringLiteral("5000B"),
                            QStringLiteral("5001"),  QStringLiteral("5003"), QStringLiteral("5006")};
    const QStringList unnamed{QStringLiteral("5004"), QStringLiteral("5005")};
    // Letters leave out the two records without a name: of the eight rows CR keeps four, ABAD two
    // and ZZ none.
    const struct
    {
        const char *search;
        QStringList expected;
    } cases[] = {
        {"", withoutName(named, unnamed)},
        {"  ", withoutName(named, unnamed)}, // the search is trimmed
        {"%", withoutName(named, unnamed)},  // a wildcard keeps the records without a name
        {"CR", {QStringLiteral("5000B"), QStringLiteral("5001"), QStringLiteral("5003"), QStringLiteral("5006")}},
        {"ABAD", {QStringLiteral("5002B"), QStringLiteral("5006")}},
        {"ZZ", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(idNums(QString::fromLatin1(c.search)), c.expected) << "search \"" << c.search << "\"";
}

TEST_P(CancellationList, each_row_shows_names_date_and_cancellation)
{
    const db::Recordset r = cn().Call(QStringLiteral("Medic_SearchListWithPHIC"), {QString()});
    // The rows below are compared by position, so a changed column order stops the test here. The
    // extra parentheses keep the macro from splitting the braced list at its commas.
    ASSERT_EQ(r.fieldNames(),
              (QStringList{QStringLiteral("MemberNumber"), QStringLiteral("IDNum"), QStringLiteral("PatientName"),
                           QStringLiteral("MemberName"), QStringLiteral("SubmittedDate"), QStringLiteral("Remarks"),
                           QStringLiteral("Cancelled")}));
    // 5002B is stored with Null for date, flag and reason, which show as "", "0" and "". The entry
    // time is dropped: 2024-03-05 10:00 shows as 03/05/2024.
    const QStringList expected[] = {
        {"M9", "5002B", "ABAD, JOSE", "", "", "", "0"},
        {"M1", "5000B", "CRUZ, ANA B", "REYES, LUZ C", "03/05/2024", "", "0"},
        {"M1", "5001", "CRUZ, ANA B", "REYES, LUZ C", "03/06/2024", "WRONG MEMBER", "1"},
        {"M1", "5003", "CRUZ, ANA", "REYES, LUZ C", "03/07/2024", "", "0"},
        {"M1", "5004", "", "REYES, LUZ C", "03/08/2024", "", "0"},
        {"M1", "5005", "", "REYES, LUZ C", "03/09/2024", "", "0"},
        {"M1", "5006", "ABAD, JOSE", "REYES, LUZ C", "03/10/2024", "", "0"},
        {"M1", "5006", "CRUZ, ANA", "REYES, LUZ C", "03/10/2024", "", "0"},
    };
    QList<QStringList> shown;
    for (int i = 0; i < r.rowCount(); ++i) {
        QStringList row;
        for (int c = 0; c < r.fieldCount(); ++c)
            row << db::Recordset::toText(r.value(i, c));
        shown << row;
    }
    // Seven records give eight rows because 5006 counts twice. The expected rows all differ, so
    // this count together with the search for each one proves that no other row came.
    EXPECT_EQ(shown.size(), 8);
    for (const QStringList &row : expected)
        EXPECT_TRUE(shown.contains(row)) << row.join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, CancellationList, support::backends(), support::backendName);

} // namespace
