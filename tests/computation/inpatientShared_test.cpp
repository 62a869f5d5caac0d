/*
 * Checks the helpers behind the case-rate and dated inpatient computation screens: doctor roles
 * and fees, claimable ceilings, case boxes, the days box and operation sizes. Where the two
 * screens differ, a test runs the same input through both variants and spells out each result.
 * Grid tests seed cells as text, call one helper and read back the neighbouring cells. Button
 * tests wire real Qt widgets, tick or click them, and count how often the callback runs.
 */
#include "app/hospitalsettings.h"
#include "computation/inpatient_shared/caseButtons.h"
#include "computation/inpatient_shared/computeGrid.h"
#include "computation/inpatient_shared/doctorGrid.h"
#include "computation/inpatient_shared/opening.h"

#include "platform/ui/gridentry.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace inpatient_shared_test {

using values::Money;
namespace mr = moneyRules;

// Row 1 already holds the first role and asks for the second. For "P2" the rows are {"P", "P",
// ""}: the case-rate table refuses the change and the dated table accepts it. "A2" is accepted by
// both, so the difference is confined to the other three kinds.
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
            // Both returns must deduce the same type, so a code absent from the table yields a
            // default-constructed entry. The loop's return hands back a copy, which stays valid
            // after the table reference is gone.
            return doctorRoles::RoleEntry{};
        };
        EXPECT_EQ(doctorRoles::decideRole(find(inpatient::RoleMenuKind::CaseRate), 1, rows).accepted, c.caseRate)
            << c.code;
        EXPECT_EQ(doctorRoles::decideRole(find(inpatient::RoleMenuKind::Dated), 1, rows).accepted, c.dated) << c.code;
    }
    // the rest of the table is the case-rate screen's: same entries, captions and fees
    const auto &a = inpatient::roleTable(inpatient::RoleMenuKind::CaseRate);
    const auto &b = inpatient::roleTable(inpatient::RoleMenuKind::Dated);
    // The loop below indexes both tables by the size of the first, so a size mismatch has to stop
    // the test before it. Entries are compared position by position, which pins their order as
    // well.
    ASSERT_EQ(a.size(), 20u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].caption, b[i].caption);
        EXPECT_EQ(a[i].fee, b[i].fee);
        EXPECT_EQ(a[i].refusal, b[i].refusal);
    }
}

// One doctor row under a fixed header row. Column 2 holds the actual fee, column 3 the share it
// can be filled from, and column 5 the base fee.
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
        // doctorEnter is passed no row or column, so the grid's current cell has to stand on the
        // zero fee before it is called.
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
        // The previous pass overwrote the zero fee, so the row is seeded again. SetUp does not
        // write column 5, which is why the base fee is cleared separately below.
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

// Money counts hundredths, so the drugs ceiling of 250000 is 2500.00. The claimable amount is the
// lower of actual and ceiling, and the patient pays the bill less that: for row 2, min(2800, 2500)
// = 2500 and 5000 - 2500 = 2500.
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
        // The room ceiling is the daily rate times the days: 30000 x 5 = 150000, or 1500.00. That
        // is above the 1,200.00 actual in row 1, so the actual stands there.
        EXPECT_EQ(*room, Money{150000});
        if (cap == inpatient::ClaimableCap::TwoDecimals) {
            EXPECT_EQ(g.cellText(1, 2), QStringLiteral("1200.00"));
            EXPECT_EQ(g.cellText(2, 2), QStringLiteral("2500.00"));
            EXPECT_EQ(g.cellText(3, 2), QStringLiteral("1000.00"));
            EXPECT_EQ(g.cellText(4, 2), QString());
        } else {
            // The thousands comma survives because this mode carries the actual's text over when
            // it is under the ceiling. The patient shares below come out the same in both modes.
            EXPECT_EQ(g.cellText(1, 2), QStringLiteral("1,200.00"));
            EXPECT_EQ(g.cellText(3, 2), QStringLiteral("1,000.00"));
        }
        const char *patient[] = {"800.00", "2500.00", "500.00", "0.00"};
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(g.cellText(r, 3), QString::fromLatin1(patient[r - 1])) << r;
    }
}

// Four case boxes wired as the screens wire them; `ticks` counts the handler's runs.
struct CaseBoxes
{
    // Declared first so that it is destroyed last. The boxes then detach from it before it goes;
    // in the other order the parent would try to delete children that are members, not heap
    // objects.
    QWidget parent;
    QRadioButton a{&parent}, b{&parent}, c{&parent}, d{&parent};
    inpatient::CaseButtons cases{{&a, &b, &c, &d}};
    int ticks = 0;
    explicit CaseBoxes(bool quietly)
    {
        // Qt makes radio buttons with the same parent exclusive by default. Turning that off
        // leaves the unticking to CaseButtons, which is what the test measures.
        for (QRadioButton *o : cases.boxes)
            o->setAutoExclusive(false);
        cases.connectTicks(
            &parent, [this] { ++ticks; }, quietly);
    }
};

TEST(CaseButtons, one_box_at_most_stays_ticked_and_names_its_code_and_band)
{
    const struct
    {
        mr::CaseBand band;
        const char *code;
    } cases[] = {{mr::CaseBand::A, "O"}, {mr::CaseBand::B, "I"}, {mr::CaseBand::C, "C"}, {mr::CaseBand::D, "D"}};
    for (bool quietly : {false, true}) {
        CaseBoxes boxes(quietly);
        EXPECT_EQ(boxes.cases.code(), QString());
        EXPECT_EQ(boxes.cases.band(), mr::CaseBand::None);
        int ticks = 0;
        for (const auto &k : cases) {
            boxes.cases.check(k.band);
            EXPECT_EQ(boxes.cases.code(), QLatin1String(k.code));
            EXPECT_EQ(boxes.cases.band(), k.band);
            // Moving from one band to the next also unticks the old box, and that must not count:
            // after A and then B the total is 2, not 3.
            EXPECT_EQ(boxes.ticks, ++ticks) << "the handler runs once per tick";
            int ticked = 0;
            for (QRadioButton *o : boxes.cases.boxes)
                ticked += o->isChecked() ? 1 : 0;
            EXPECT_EQ(ticked, 1);
        }
        // ticking the ticked box again changes nothing and runs nothing
        boxes.cases.check(mr::CaseBand::D);
        EXPECT_EQ(boxes.ticks, 4);
    }
    // several ticked (set without the handling): the code names the later box, the band the earlier
    QWidget parent;
    QRadioButton a(&parent), b(&parent), c(&parent), d(&parent);
    for (QRadioButton *o : {&a, &b, &c, &d})
        o->setAutoExclusive(false);
    b.setChecked(true);
    c.setChecked(true);
    // connectTicks is never called on this set, so nothing unticks b when c is ticked and both
    // stay on.
    const inpatient::CaseButtons loose{{&a, &b, &c, &d}};
    EXPECT_EQ(loose.code(), QStringLiteral("C"));
    EXPECT_EQ(loose.band(), mr::CaseBand::B);
}

TEST(DaysBox, keeps_digits_and_steps_between_one_day_and_the_boxs_most)
{
    // A most of 0 means no upper limit. From 998, two clicks up stop at 999 when that is the limit
    // and reach 1000 without one.
    for (int most : {0, 999}) {
        QWidget parent;
        QLineEdit days(&parent);
        QToolButton up(&parent), down(&parent);
        inpatient::connectDaysBox(&parent, &days, &up, &down, most);
        days.setText(QStringLiteral("998"));
        up.click();
        up.click();
        EXPECT_EQ(days.text(), most ? QStringLiteral("999") : QStringLiteral("1000")) << most;
        days.setText(QStringLiteral("2"));
        down.click();
        down.click();
        EXPECT_EQ(days.text(), QStringLiteral("1")) << "no fewer than one day";
        // typed text keeps its digits only
        days.clear();
        days.setFocus();
        // insert adds text at the cursor as typing does, while setText would replace the contents.
        // The box was cleared first, so the result comes from this input alone.
        days.insert(QStringLiteral("1a2"));
        EXPECT_EQ(days.text(), QStringLiteral("12"));
    }
}

TEST(OperationButtons, a_size_writes_its_or_amount_and_the_box_round_trips_the_stored_type)
{
    QWidget parent;
    QRadioButton minor(&parent), medium(&parent), major(&parent);
    const inpatient::OperationButtons sizes{&minor, &medium, &major};
    EXPECT_EQ(sizes.type(), QString());
    for (const char *type : {"1", "2", "3"}) {
        sizes.check(QLatin1String(type));
        EXPECT_EQ(sizes.type(), QLatin1String(type));
    }
    // A type outside "1" to "3" leaves the earlier choice in place, so type() still answers with
    // the last valid one.
    sizes.check(QStringLiteral("9")); // an unknown stored type ticks nothing new
    EXPECT_EQ(sizes.type(), QStringLiteral("3"));

    // a size writes its fixed O.R. amount over a billed O.R.; without an O.R. bill the cell stays
    const struct
    {
        const char *orBill, *minor, *medium, *major;
    } rows[] = {{"20000.00", "1200.00", "1500.00", "3500.00"}, {"0.00", "", "", ""}};
    int totals = 0;
    for (const auto &row : rows) {
        ui::GridEntry g;
        inpatient::layoutComputeGrid(g);
        g.setCellText(4, 1, QLatin1String(row.orBill));
        QWidget owner;
        QRadioButton s(&owner), m(&owner), l(&owner);
        // The OperationButtons object is a temporary, gone before the first tick, so the
        // connections must not depend on it. The grid is declared before the owner and outlives
        // the buttons wired to it.
        inpatient::OperationButtons{&s, &m, &l}.connectSizes(&owner, g, [&] { ++totals; });
        const std::pair<QRadioButton *, const char *> steps[] = {{&s, row.minor}, {&m, row.medium}, {&l, row.major}};
        for (const auto &[box, amount] : steps) {
            box->setChecked(true);
            EXPECT_EQ(g.cellText(4, 2), QLatin1String(amount)) << row.orBill;
        }
    }
    // Two rows of three ticks make 6. The callback runs even without an O.R. bill, and the box
    // that loses its tick adds nothing.
    EXPECT_EQ(totals, 6) << "the totals follow every size ticked";
}

} // namespace inpatient_shared_test
