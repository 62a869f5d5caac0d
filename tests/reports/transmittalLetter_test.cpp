#include "printedRows.h"

#include <gtest/gtest.h>

namespace {

// The transmittal letter as the insurer reads it: the claims the clerk logged in the run, their
// count and, for the hospitals whose letters carry it, the transmittal number.
class TransmittalLetter : public printedrows::ViewerTest
{
protected:
    void SetUp() override
    {
        printedrows::ViewerTest::SetUp();
        if (IsSkipped())
            return;
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedTransmittalRun (UserID, TransmittalDate, RunDate) "
                            "VALUES ('CLERK', '2026-12-10 00:00:00', '2026-12-10 09:00:00')"));
        for (const char *id : {"2026040001", "2026040002B"}) {
            exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, MemberNumber) "
                                "VALUES (?, 'CRUZ', 'ANA', '0323000101')"),
                 {QString::fromLatin1(id)});
            exec(QStringLiteral("INSERT INTO Solvanta.tbMedTransmittalLog (IDNum, UserID, TransmittalDate, "
                                "PatientType, DateWritten) VALUES (?, 'CLERK', '2026-12-10 00:00:00', '4', "
                                "'2026-12-10 09:00:00')"),
                 {QString::fromLatin1(id)});
        }
    }
    QString letter(const QString &client)
    {
        return printed(
            3,
            [](frmView &v) {
                v.setDateSigned(QStringLiteral("12/10/2026"));
                v.setUserID(QStringLiteral("CLERK"));
                v.setStartCount(QStringLiteral("2"));
                v.setTransmittalNum(QStringLiteral("15"));
                v.setDirect(false);
            },
            client);
    }
};

TEST_P(TransmittalLetter, counts_the_claims_it_lists_and_numbers_only_where_the_hospital_does)
{
    struct Case
    {
        const char *client;
        bool numbered; // the transmittal number is printed
    };
    // Only TZVK, TQRW, FJXQW and VTKR get the transmittal number; elsewhere it keeps the
    // letter's own empty value.
    for (const Case c : {Case{"DEMO", false}, Case{"TWZ", false}, Case{"VTKR", true}, Case{"TQRW", true}}) {
        SCOPED_TRACE(c.client);
        const QString dump = letter(QString::fromLatin1(c.client));
        EXPECT_EQ(printedrows::rows(dump, QStringLiteral("detail")).size(), 2u); // the two logged claims
        const QStringList texts = printedrows::texts(dump);
        const qsizetype at = texts.indexOf(QStringLiteral("Claims in this transmittal:"));
        ASSERT_GE(at, 0);
        EXPECT_EQ(texts.value(at + 1), QStringLiteral("2")); // the count the screen sent, as many as the rows
        EXPECT_EQ(texts.contains(QStringLiteral("Transmittal No. 15")), c.numbered);
    }
}

INSTANTIATE_TEST_SUITE_P(Db, TransmittalLetter, support::backends(), support::backendName);

} // namespace
