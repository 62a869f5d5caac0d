#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/inpatient_dated/frmMedComputationNew.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "demoScreenTest.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLabel>
#include <QPushButton>

// The in-patient screens' checks on what other users and earlier confinements left behind.
namespace computation_checks_test {

class ComputationChecks : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
        screenRequests::registerScreen(screens::frmView, [](const screenRequests::Request &) {
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        screenRequests::unregisterScreen(screens::frmView);
        DemoScreenTest::TearDown();
    }
};

// 2011011002 was saved by ADMIN; saved again with package 3, the users' statements of account are their
// slashing work: with slashing on, Save and Part 3 and 4 open on the clerk's own rows (none of the clerk's
// slashing work rows are left).
TEST_P(ComputationChecks, a_reopened_package_claim_counts_the_users_statement_of_account)
{
    support::MessageScript boxes;
    const QString id = QStringLiteral("2011011002");
    app::hospital().isAllowSlashing = true;
    app::hospital().SlashingForm = QStringLiteral("2");
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET PackageID = '3' WHERE IDNum = ?"), {id});
    cn().Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?"), {id});
    for (const char *user : {"ADMIN", "CLERK"})
        cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSOA (IDNum, UserID, RevenueID, Amount, PhicAmount) "
                                    "VALUES (?, ?, 'PH', 1000, 800)"),
                     {id, QString::fromLatin1(user)});
    auto &f = openOn<frmMedComputationNew>(id);
    EXPECT_TRUE(support::child<QPushButton>(f, QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_TRUE(support::child<QPushButton>(f, QStringLiteral("cmdPrint34"))->isEnabled());
}

// TWZ marks the tentative row with the membership type and Maximize: only the printing user's row.
TEST_P(ComputationChecks, the_tentative_mark_changes_only_the_printing_users_row)
{
    support::MessageScript boxes;
    const QString id = QStringLiteral("2011011001");
    app::run().ClientCode = QStringLiteral("TWZ");
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpActual (IDNum, UserID, MemberType, isMaximize) "
                                "VALUES (?, 'ADMIN', '4', 1)"),
                 {id});
    auto &f = openOn<frmMedComputationNew>(id);
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdTentative")));
    const auto memberType = [&](const char *user) {
        return db()
            .scalar(QStringLiteral("SELECT MemberType FROM Solvanta.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"),
                    {id, QString::fromLatin1(user)})
            .toString();
    };
    EXPECT_EQ(memberType("ADMIN"), QStringLiteral("4"));
    EXPECT_EQ(memberType("CLERK"), QStringLiteral("1")); // the first type of the list, position 0 + 1
}

// 2024001004 (August) has two earlier saved confinements of 2024, June's and March's: two count. A
// saved computation missing one of its four insurer amounts counts for nothing: one is left.
TEST_P(ComputationChecks, a_saved_computation_missing_an_amount_is_no_earlier_confinement)
{
    support::MessageScript boxes;
    auto &f = openOn<frmMedComputationACR>(QStringLiteral("2024001004"));
    EXPECT_TRUE(f.CheckOtherConfinement());
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET MedOR = NULL WHERE IDNum = '2024001005'"));
    EXPECT_FALSE(f.CheckOtherConfinement());
}

// The caption printed left of a patient label on its row.
QString captionBeside(const QLabel &value)
{
    const QLabel *nearest = nullptr;
    for (const QLabel *l : value.parentWidget()->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly))
        if (l != &value && l->y() == value.y() && l->x() < value.x() && (!nearest || l->x() > nearest->x()))
            nearest = l;
    return nearest ? nearest->text() : QString();
}

// The patient frame holds the account number in its fifth label and the age in its sixth, each beside
// its caption. The age is the patient's today, from the birth date: a patient born sixty years ago
// today is 60, though younger at admission (2024 and 2010).
TEST_P(ComputationChecks, the_patient_frame_shows_the_account_and_todays_age)
{
    support::MessageScript boxes;
    const QDate born = QDate::currentDate().addYears(-60);
    for (const char *patient : {"201001", "211001"})
        cn().Execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET BirthDate = ? WHERE HospNum = ?"),
                     {born.toString(QStringLiteral("yyyy-MM-dd 00:00:00")), QString::fromLatin1(patient)});
    const auto expectFrame = [](QWidget &f, const QString &accountNumber) {
        SCOPED_TRACE(f.objectName().toStdString());
        auto *account = support::child<QLabel>(f, QStringLiteral("lblPatInfo(4)"));
        auto *age = support::child<QLabel>(f, QStringLiteral("lblPatInfo(5)"));
        EXPECT_EQ(captionBeside(*account), QStringLiteral("Account #:"));
        EXPECT_EQ(account->text().trimmed(), accountNumber);
        EXPECT_EQ(captionBeside(*age), QStringLiteral("Age:"));
        EXPECT_EQ(age->text().trimmed(), QStringLiteral("60"));
    };
    expectFrame(openOn<frmMedComputationACR>(QStringLiteral("2024001001")), QStringLiteral("A-1001"));
    expectFrame(openOn<frmMedComputationNew>(QStringLiteral("2011011001")), QStringLiteral("B-1001"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ComputationChecks, support::backends(), support::backendName);

} // namespace computation_checks_test
