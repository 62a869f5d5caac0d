#include "computation/inpatient_case_rate/frmMedComputationACR.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "app/modTemp.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "slashing/slashingWork.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include "demoScreenTest.h"

#include <gtest/gtest.h>

namespace charge_work_tables_test {

// The computation's own uncomputed demo confinement: room and board 3000.00, drugs 4250.75 and
// 1380.00, laboratory and X-ray 450.00 and 780.00, operating room 9800.00 and 2150.50.
const QString Fresh = QStringLiteral("2024001001");

class ChargeWorkTables : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        computationtest::DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
    }
    void TearDown() override
    {
        computationtest::DemoScreenTest::TearDown();
    }
    // A bill line's work row of a user, as the slashing screens store it.
    void workRow(const QString &user, const char *code, const char *revenue, const char *refNum, double amount)
    {
        cn().Call(QStringLiteral("Medic_InsertCompensable"),
                  {QString::fromLatin1(code), QStringLiteral("ITEM"), 1, amount, QString::fromLatin1(revenue),
                   QString(), Fresh, user, QString(), QString::fromLatin1(revenue), QStringLiteral("O"),
                   QStringLiteral("1"), QString::fromLatin1(refNum)});
    }
    QString position(const char *revenue, const char *code)
    {
        return db()
            .scalar(QStringLiteral("SELECT Position FROM Solvanta.medic_dumptable WHERE IDNum = ? AND RevenueID = ? "
                                   "AND Code = ?"),
                    {Fresh, QString::fromLatin1(revenue), QString::fromLatin1(code)})
            .toString();
    }
};

// Opening the computation prepares the bill: the Actual column shows what is claimable, and the
// confinement's items are classified by their revenue's category.
TEST_P(ChargeWorkTables, opening_fills_the_actual_column_and_classifies_the_items)
{
    // a doctor's fee line has no benefit category
    cn().Execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                "Amount) VALUES ('CR-1001-FD', ?, 'D002', 'FD', '2024-06-05 10:00:00', 800)"),
                 {Fresh});
    support::MessageScript boxes;
    frmMedComputationACR &f = ui::single<frmMedComputationACR>();
    f.setIdNum(Fresh);
    support::open(f);
    ui::GridEntry *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    const QStringList actual{QStringLiteral("3,000.00"), QStringLiteral("5,630.75"), QStringLiteral("1,230.00"),
                             QStringLiteral("11,950.50")};
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g->cellText(r, 4), actual.at(r - 1)) << "row " << r;

    // each item once, whatever the number of its lines (the ward has two)
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.medic_dumptable"), QStringLiteral("IDNum = ?"), {Fresh}), 8);
    const struct
    {
        const char *revenue, *code, *position;
    } items[] = {{"RB", "RB-WARD", "1"},
                 {"PH", "PH-IVF", "2"},
                 {"XR", "XR-CHEST", "3"},
                 {"OR", "OR-SUPPL", "4"},
                 {"FD", "D002", "N"}};
    for (const auto &i : items)
        EXPECT_EQ(position(i.revenue, i.code), QString::fromLatin1(i.position)) << i.code;

    // a second opening writes the same rows, not a second set
    support::open(f);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.medic_dumptable"), QStringLiteral("IDNum = ?"), {Fresh}), 8);
}

// After a slashing change the user's category total is the bill less what the user slashed or
// cut; another user's slashing does not reach it. The screen rereads it into the Actual column.
TEST_P(ChargeWorkTables, the_category_total_after_slashing_is_the_bill_less_what_was_slashed)
{
    support::MessageScript boxes;
    frmMedComputationACR &f = ui::single<frmMedComputationACR>();
    f.setIdNum(Fresh);
    support::open(f);

    workRow(QStringLiteral("CLERK"), "PH-CEFTR", "PH", "CR-1001-3", 4250.75);
    workRow(QStringLiteral("CLERK"), "PH-IVF", "PH", "CR-1001-4", 1380);
    workRow(QStringLiteral("CLERK"), "LB-CBC", "LB", "CR-1001-5", 450);
    workRow(QStringLiteral("ADMIN"), "XR-CHEST", "XR", "CR-1001-6", 780);
    // CLERK slashes the antibiotic and allows 1000.00 of the fluids; ADMIN slashes the X-ray
    slashing::work::tag(cn(), Fresh, QStringLiteral("PH-CEFTR"), QStringLiteral("PH"), QStringLiteral("CR-1001-3"),
                        true, 0, {}, QStringLiteral("CLERK"));
    slashing::work::tag(cn(), Fresh, QStringLiteral("PH-IVF"), QStringLiteral("PH"), QStringLiteral("CR-1001-4"), false,
                        1, values::Money::fromDouble(1000), QStringLiteral("CLERK"));
    slashing::work::tag(cn(), Fresh, QStringLiteral("XR-CHEST"), QStringLiteral("XR"), QStringLiteral("CR-1001-6"),
                        true, 0, {}, QStringLiteral("ADMIN"));
    slashing::work::refreshChargeFill(cn(), Fresh, QStringLiteral("CLERK"));

    const struct
    {
        const char *category, *total;
    } cases[] = {{"1", "3,000.00"}, {"2", "1,000.00"}, {"3", "1,230.00"}, {"4", "11,950.50"}};
    for (const auto &c : cases)
        EXPECT_EQ(modTemp::GetTempActualTotal(Fresh, QString::fromLatin1(c.category)).value_or(QStringLiteral("none")),
                  QString::fromLatin1(c.total))
            << "category " << c.category;

    f.RefreshGrid();
    EXPECT_EQ(support::child<ui::GridEntry>(f, QStringLiteral("geCompute"))->cellText(2, 4),
              QStringLiteral("1,000.00"));

    // undoing the slash gives the whole bill back
    slashing::work::tag(cn(), Fresh, QStringLiteral("PH-CEFTR"), QStringLiteral("PH"), QStringLiteral("CR-1001-3"),
                        false, 1, values::Money::fromDouble(4250.75), QStringLiteral("CLERK"));
    slashing::work::refreshChargeFill(cn(), Fresh, QStringLiteral("CLERK"));
    EXPECT_EQ(modTemp::GetTempActualTotal(Fresh, QStringLiteral("2")).value_or(QString()), QStringLiteral("5,250.75"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ChargeWorkTables, support::backends(), support::backendName);

} // namespace charge_work_tables_test
