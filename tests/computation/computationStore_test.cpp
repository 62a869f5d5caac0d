/*
 * Saves computations under two procedure names and through one method, then reads them back
 * through the shared claim record and with plain SQL. The fixture connects the record and builds
 * the in-patient argument list; a test saves first and then loads, since the record shows what the
 * store holds. The second test makes the same kinds of save fail and checks that each throws
 * db::Error and that rejected values leave the earlier row alone.
 */
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/database.h"

#include <gtest/gtest.h>

#include <functional>

namespace computation_store_test {

// Two different keys, so the out-patient save cannot replace the in-patient row that is loaded
// again after the loop.
const QString Claim = QStringLiteral("2024001101");
const QString Visit = QStringLiteral("2024001102B");

class ComputationStore : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        ClaimInfo::instance().Connect(cn());
    }
    ClaimActual &actual() { return ClaimInfo::instance().Charges().Actual(); }
    // (IDNum, HospNum, 4 bill, 4 insurer, 4 patient amounts, user, RUV, RVS[, claim code, kind])
    QVariantList inPatient(const QString &user, bool withFiling)
    {
        // The values are matched by position, so their order counts: the second insurer amount,
        // 4000, comes back as HospitalDrugs and the fourth patient amount, 2950.5, as PatientOR.
        // Each bill amount is the sum of its two shares, for example 5630.75 = 4000 + 1630.75.
        QVariantList a{Claim,
                       QStringLiteral("201101"),
                       3000,
                       5630.75,
                       1230,
                       11950.5,
                       2400,
                       4000,
                       1230,
                       9000,
                       600,
                       1630.75,
                       0,
                       2950.5,
                       user,
                       12.5,
                       QStringLiteral("44950")};
        // This turns 17 values into 19; the short form carries no claim code, and its row is
        // expected to hold filing code 2.
        if (withFiling)
            a << 1 << 1;
        return a;
    }
    QVariant stored(const QString &idNum, const char *column)
    {
        // A column name cannot be a bound parameter, so it is put into the text and must be a
        // plain column name; the id is bound.
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QLatin1String(column)), {idNum});
    }
};

// Either save goes through the one store, and the claim record reads back the same figures
// from it, whichever screen saved them.
TEST_P(ComputationStore, either_save_is_read_back_by_the_claim_record)
{
    const struct
    {
        const char *name;
        std::function<void()> save;
        QString idNum;
        int filingCode;
        double insurerDrugs, ruv;
        const char *rvs;
    } cases[] = {
        {"in-patient, 19 values",
         [&] {
             cn().Call(QStringLiteral("Medic_SaveActualComputation_New"), inPatient(QStringLiteral("CLERK"), true));
         },
         Claim, 1, 4000, 12.5, "44950"},
        {"in-patient, 17 values",
         [&] {
             cn().Call(QStringLiteral("Medic_SaveActualComputationNew"), inPatient(QStringLiteral("ADMIN"), false));
         },
         Claim, 2, 4000, 12.5, "44950"},
        {"out-patient",
         [&] {
             actual().SaveOutPatient(Visit, QStringLiteral("201102"), 0, 800, 450, 0, 0, 640, 450, 0, 0, 160, 0, 0,
                                     QStringLiteral("CLERK"), 2, 2, 3, QStringLiteral("90935"));
         },
         Visit, 2, 640, 3, "90935"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.save();
        ASSERT_TRUE(actual().Load(c.idNum));
        EXPECT_EQ(actual().HospitalDrugs, values::Money::fromDouble(c.insurerDrugs));
        EXPECT_DOUBLE_EQ(actual().RUV, c.ruv);
        EXPECT_EQ(actual().RVSCode, QString::fromLatin1(c.rvs));
        EXPECT_EQ(stored(c.idNum, "FilingCode").toInt(), c.filingCode);
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"), {c.idNum}), 1);
    }
    // the second in-patient save replaced the first, keeping what the screen set beside it
    EXPECT_EQ(actual().Load(Claim), true);
    EXPECT_EQ(actual().UserID, QStringLiteral("ADMIN"));
    EXPECT_EQ(actual().PatientOR, values::Money::fromDouble(2950.5));
}

// A store that cannot be written says so and leaves the stored computation as it was.
TEST_P(ComputationStore, a_failed_store_throws_and_keeps_the_stored_row)
{
    cn().Call(QStringLiteral("Medic_SaveActualComputation_New"), inPatient(QStringLiteral("CLERK"), true));
    // The rejected saves carry ADMIN while the stored row carries CLERK, so a save that wrote
    // anyway would show in the final UserID check.
    QVariantList bad = inPatient(QStringLiteral("ADMIN"), true);
    bad[0] = QString();
    EXPECT_THROW(cn().Call(QStringLiteral("Medic_SaveActualComputation_New"), bad), db::Error);
    EXPECT_THROW(actual().SaveOutPatient(QString(), QString(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                         QStringLiteral("ADMIN"), 2, 2, 0, QString()),
                 db::Error);
    // Sixteen values are one short of the shorter accepted form: the last one, the RVS code, is
    // cut off.
    EXPECT_THROW(cn().Call(QStringLiteral("Medic_SaveActualComputation_New"),
                           inPatient(QStringLiteral("ADMIN"), false).mid(0, 16)),
                 db::Error);
    EXPECT_EQ(stored(Claim, "UserID").toString(), QStringLiteral("CLERK"));

    // Dropped last, because the UserID check above still reads this table. The arguments below are
    // the ones that save successfully in the first test.
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedActual"));
    EXPECT_THROW(actual().SaveOutPatient(Visit, QStringLiteral("201102"), 0, 800, 450, 0, 0, 640, 450, 0, 0, 160, 0, 0,
                                         QStringLiteral("CLERK"), 2, 2, 3, QStringLiteral("90935")),
                 db::Error);
}

INSTANTIATE_TEST_SUITE_P(Backends, ComputationStore, support::backends(), support::backendName);

} // namespace computation_store_test
