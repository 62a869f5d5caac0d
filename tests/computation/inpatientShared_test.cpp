#include "app/hospitalsettings.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/doctorGrid.h"

#include "platform/ui/gridentry.h"

#include <gtest/gtest.h>

namespace inpatient_shared_test {

using values::Money;
namespace mr = moneyRules;

TEST(RoleTable, the_dated_menu_lets_a_row_holding_the_first_role_take_the_second)
{
    // the first two rows hold the first role of the kind; the second asks for the kind's second role
    const struct
    {
        const char *code;
        bool caseRate, dated;
    } cases[] = {{"P2", false, true}, {"S2", false, true}, {"C2", false, true}, {"A2", true, true}};
    for (const auto &c : cases) {
        const QString code = QString::fromLatin1(c.code);
        const QStringList rows{code.left(1), code.left(1), QString()};
        const auto find = [&](inpatient::RoleMenuKind kind) {
            for (const auto &e : inpatient::roleTable(kind))
                if (e.code == code)
                    return e;
            return doctorRoles::RoleEntry{};
        };
        EXPECT_EQ(doctorRoles::decideRole(find(inpatient::RoleMenuKind::CaseRate), 1, rows).accepted, c.caseRate)
            << c.code;
        EXPECT_EQ(doctorRoles::decideRole(find(inpatient::RoleMenuKind::Dated), 1, rows).accepted, c.dated) << c.code;
    }
    // the rest of the table is the case-rate screen's: same entries, captions and fees
    const auto &a = inpatient::roleTable(inpatient::RoleMenuKind::CaseRate);
    const auto &b = inpatient::roleTable(inpatient::RoleMenuKind::Dated);
    ASSERT_EQ(a.size(), 20u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].caption, b[i].caption);
        EXPECT_EQ(a[i].fee, b[i].fee);
        EXPECT_EQ(a[i].refusal, b[i].refusal);
    }
}

class DoctorRows : public testing::Test
{
protected:
    void SetUp() override
    {
        saved = app::hospital();
        savedClient = app::run().ClientCode;
        app::hospital().isAllowUpdateDoctorPF = true;
        g.setCols(6);
        g.setRows(2);
        g.setFixedRows(1);
        g.setCellText(1, 0, QStringLiteral("D002"));
        g.setCellText(1, 1, QStringLiteral("REYES, JOSE"));
        g.setCellText(1, 2, QStringLiteral("0.00"));
        g.setCellText(1, 3, QStringLiteral("1500.00"));
        g.setRow(1);
        g.setCol(2);
    }
    void TearDown() override
    {
        app::hospital() = saved;
        app::run().ClientCode = savedClient;
    }
    app::HospitalSettings saved;
    QString savedClient;
    ui::GridEntry g;
};

TEST_F(DoctorRows, a_zero_fee_on_enter_takes_the_share_as_each_generation_does)
{
    const struct
    {
        const char *client;
        bool dated;
        const char *actual, *base;
    } cases[] = {
        {"", false, "1500.00", ""},
        {"", true, "1500.00", ""},
        // the case-rate screen keeps the zero as the base fee; the dated one doubles the share
        {"KAVRET", false, "1500.00", "0.00"},
        {"KAVRET", true, "3000.00", "1500.00"},
    };
    for (const auto &c : cases) {
        SetUp();
        app::run().ClientCode = QString::fromLatin1(c.client);
        g.setCellText(1, 5, QString());
        inpatient::doctorEnter(g, QStringLiteral("2011011001"),
                               c.dated ? inpatient::datedDoctorRules() : inpatient::caseRateDoctorRules());
        EXPECT_EQ(g.cellText(1, 2), QString::fromLatin1(c.actual)) << c.client << c.dated;
        EXPECT_EQ(g.cellText(1, 5), QString::fromLatin1(c.base)) << c.client << c.dated;
    }
}

TEST_F(DoctorRows, the_right_button_on_a_zero_fee_remembers_the_new_actual)
{
    app::run().ClientCode = QStringLiteral("KAVRET");
    for (bool dated : {false, true}) {
        SetUp();
        app::run().ClientCode = QStringLiteral("KAVRET");
        g.setCellText(1, 5, QString());
        std::vector<double> loaded, filled;
        inpatient::rightButtonFees(g, 1, loaded, filled,
                                   dated ? inpatient::datedDoctorRules() : inpatient::caseRateDoctorRules());
        EXPECT_EQ(g.cellText(1, 2), QStringLiteral("1500.00"));
        ASSERT_EQ(filled.size(), 1u);
        EXPECT_EQ(filled[0], 1500.0);
        // only the case-rate screen writes the zero into the base fee
        EXPECT_EQ(g.cellText(1, 5), dated ? QString() : QStringLiteral("0.00"));
    }
}

TEST(ClaimableCap, the_dated_cap_writes_two_decimals_and_leaves_an_empty_actual_empty)
{
    mr::RateSet rates;
    rates.roomAndBoardPerDay = Money{30000};
    rates.drugs = Money{250000};
    rates.others = Money{200000};
    const char *bills[] = {"2000.00", "5000.00", "1500.00", "0.00"};
    const char *actual[] = {"1,200.00", "2,800.00", "1,000.00", ""};
    for (auto cap : {inpatient::ClaimableCap::TwoDecimals, inpatient::ClaimableCap::CopyActualText}) {
        ui::GridEntry g;
        inpatient::layoutComputeGrid(g);
        for (int r = 1; r <= 4; ++r) {
            g.setCellText(r, 1, QString::fromLatin1(bills[r - 1]));
            g.setCellText(r, 4, QString::fromLatin1(actual[r - 1]));
        }
        const auto room = inpatient::fillCeilings(g, rates, mr::CaseBand::A, 5, false, QString(), cap);
        ASSERT_TRUE(room.has_value());
        EXPECT_EQ(*room, Money{150000});
        if (cap == inpatient::ClaimableCap::TwoDecimals) {
            EXPECT_EQ(g.cellText(1, 2), QStringLiteral("1200.00"));
            EXPECT_EQ(g.cellText(2, 2), QStringLiteral("2500.00"));
            EXPECT_EQ(g.cellText(3, 2), QStringLiteral("1000.00"));
            EXPECT_EQ(g.cellText(4, 2), QString());
        } else {
            EXPECT_EQ(g.cellText(1, 2), QStringLiteral("1,200.00"));
            EXPECT_EQ(g.cellText(3, 2), QStringLiteral("1,000.00"));
        }
        const char *patient[] = {"800.00", "2500.00", "500.00", "0.00"};
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(g.cellText(r, 3), QString::fromLatin1(patient[r - 1])) << r;
    }
}

} // namespace inpatient_shared_test
