/*
 * Drives the out-patient screen helpers through real Qt widgets, which need a running
 * QApplication. The compute grid is the shared state: a test fills its cells with text, calls a
 * helper that reads and rewrites them, and compares the resulting text, so the number format is
 * checked along with the value. Rows 1 to 3 are drugs, others and operating room and row 4 holds
 * the totals; columns 1 to 4 are bill, insurer, patient and actual. The later tests cover doctors'
 * fees and roles, the case radio buttons and the keyboard handling. Some settings are global, so
 * they must be set before the helpers that read them.
 */
#include "app/hospitalsettings.h"
#include "computation/core/outpatientRules.h"
#include "computation/outpatient_shared/caseType.h"
#include "computation/outpatient_shared/computeGrid.h"
#include "computation/outpatient_shared/doctorGrid.h"
#include "computation/outpatient_shared/outpatientRules.h"
#include "computation/outpatient_shared/screenSteps.h"
#include "computation/packages/packageBlock.h"
#include "platform/ui/gridentry.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace outpatient_shared_test {

using values::Money;

// An out-patient grid with the bills of drugs, others and O.R. and the given claimable amounts.
void fillBills(ui::GridEntry &g, const std::vector<const char *> &bills, const std::vector<const char *> &actual = {})
{
    // The grid is laid out before its cells are written. Both lists, when given, need three
    // entries, because the loop indexes them by row.
    outpatient::layoutComputeGrid(g, 1068);
    for (int r = 1; r <= 3; ++r) {
        g.setCellText(r, 1, QString::fromLatin1(bills[size_t(r - 1)]));
        // Without claimable amounts the cells are left empty rather than 0.00, a difference that
        // writeCeilings acts on.
        g.setCellText(r, 4, actual.empty() ? QString() : QString::fromLatin1(actual[size_t(r - 1)]));
    }
}

struct SpreadCase
{
    const char *name;
    double amount;
    std::vector<const char *> bills;
    std::vector<const char *> shares; // Solvanta and Actual of rows 1 to 3
};

class PackageSpread : public testing::TestWithParam<SpreadCase>
{
};

TEST_P(PackageSpread, writes_each_rows_share_into_solvanta_and_actual)
{
    const SpreadCase &c = GetParam();
    ui::GridEntry g;
    QComboBox combo;
    QLabel caseRate, zBenefit;
    fillBills(g, c.bills);
    // The block is handed the addresses of the grid, the combo box and the labels. They are
    // declared before it, so they are destroyed after it and the pointers stay valid for its whole
    // life.
    packages::PackageBlock block({1, 3, 2});
    block.attach(&g, &combo, &caseRate, &zBenefit);
    // The checks below mean nothing if no share was written, so a refused spread ends the test
    // here.
    ASSERT_TRUE(block.spread(Money::fromDouble(c.amount), moneyRules::SpreadRetry::FollowingRows, 1));
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.cellText(r, 2), QString::fromLatin1(c.shares[size_t(r - 1)])) << "row " << r;
        EXPECT_EQ(g.cellText(r, 4), g.cellText(r, 2)) << "row " << r;
    }
}

// In the first case 3000 and 1000 make 4000, so 1000 is split 0.75 to 0.25, and the row without a
// bill gets 0.00 rather than an empty cell.
INSTANTIATE_TEST_SUITE_P(
    OutPatientRows, PackageSpread,
    testing::Values(
        SpreadCase{"by_the_bills_ratios", 1000, {"3000.00", "1000.00", "0.00"}, {"750.00", "250.00", "0.00"}},
        // worth more than the bill: each row takes its own bill
        SpreadCase{"above_the_bill", 5000, {"1000.00", "500.00", "200.00"}, {"1000.00", "500.00", "200.00"}},
        // equal rows never add up: the last pass within the bound stands
        SpreadCase{
            "equal_rows_end_within_the_bound", 100, {"1000.00", "1000.00", "1000.00"}, {"33.33", "33.33", "33.33"}},
        // a package without a row spreads 0
        SpreadCase{"nothing_to_spread", 0, {"1625.75", "910.00", "4542.50"}, {"0.00", "0.00", "0.00"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PackageBlock, an_empty_bill_takes_no_share_and_clearing_gives_the_patient_the_bill)
{
    ui::GridEntry g;
    QComboBox combo;
    fillBills(g, {"0.00", "0.00", "0.00"});
    // A share from before, there to show that a refused spread leaves the cells untouched.
    g.setCellText(1, 2, QStringLiteral("500.00"));
    packages::PackageBlock block({1, 3, 2});
    // The two labels are optional: spreading and clearing work without them.
    block.attach(&g, &combo, nullptr, nullptr);
    EXPECT_FALSE(block.spread(Money::fromDouble(1000), moneyRules::SpreadRetry::FollowingRows, 1));
    EXPECT_EQ(g.cellText(1, 2), QStringLiteral("500.00"));

    fillBills(g, {"1625.75", "910.00", "4542.50"}, {"1625.75", "910.00", "4542.50"});
    // The total of the three bills, 1625.75 + 910.00 + 4542.50. Clearing must bring the patient's
    // total in row 4 to this figure, as the insurer then pays nothing.
    g.setCellText(4, 1, QStringLiteral("7078.25"));
    block.clearShares(1);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.cellText(r, 2), QStringLiteral("0.00"));
        EXPECT_EQ(g.cellText(r, 4), QStringLiteral("0.00"));
        EXPECT_EQ(g.cellText(r, 3), g.cellText(r, 1));
    }
    EXPECT_EQ(g.cellText(4, 3), QStringLiteral("7078.25"));
}

TEST(OutPatientGridTotals, the_patient_total_sums_the_shares_the_same_pass_recomputes)
{
    ui::GridEntry g;
    fillBills(g, {"1500.00", "800.00", "400.00"}, {"1000.00", "300.00", "0.00"});
    const char *insurer[] = {"1000.00", "300.00", "0.00"};
    // Stale shares that add up to 6. If the total were summed before the rows are recomputed, that
    // 6 would show up in row 4.
    const char *patient[] = {"1.00", "2.00", "3.00"};
    for (int r = 1; r <= 3; ++r) {
        g.setCellText(r, 2, QString::fromLatin1(insurer[r - 1]));
        g.setCellText(r, 3, QString::fromLatin1(patient[r - 1]));
    }
    moneyRules::TotalsOptions options;
    options.patientFollowsInsurer = true;
    outpatient::computeTotals(g, options);
    // the rows follow the insurer: 500 + 500 + 400 = 1400 at once, not the old 1 + 2 + 3
    EXPECT_EQ(g.cellText(1, 3), QStringLiteral("500.00"));
    EXPECT_EQ(g.cellText(3, 3), QStringLiteral("400.00"));
    EXPECT_EQ(g.cellText(4, 3), QStringLiteral("1400.00"));
    EXPECT_EQ(g.cellText(4, 2), QStringLiteral("1300.00"));

    // A lower insurer share must reach the row and the total in one call: the patient's share of
    // row 1 rises by 500 and the total with it, from 1400 to 1900.
    g.setCellText(1, 2, QStringLiteral("500.00"));
    outpatient::computeTotals(g, options);
    EXPECT_EQ(g.cellText(4, 3), QStringLiteral("1900.00")); // 1000 + 500 + 400
}

TEST(OutPatientCeilings, an_empty_actual_cell_leaves_the_dated_insurer_share_empty)
{
    ui::GridEntry g;
    // The actual cell of row 2 is empty, not zero; the last argument of writeCeilings decides how
    // that is taken.
    fillBills(g, {"1625.75", "0.00", "4542.50"}, {"1625.75", "", "4542.50"});
    std::array<moneyRules::CellChange, 5> ceilings{};
    // This ceiling is above the claimable 1625.75, so the smaller claimable amount is written as
    // the insurer's share.
    ceilings[moneyRules::Drugs] = moneyRules::CellChange::write(Money::fromDouble(2700));
    ceilings[moneyRules::Others] = moneyRules::CellChange::write(Money::fromDouble(1500));
    ceilings[moneyRules::OperatingRoom] = moneyRules::CellChange::empty(); // an RUV in no band
    // With true, an empty claimable amount leaves the share empty. With false, further down, it
    // counts as 0, and the smaller of 0 and 1500 is written as 0.00.
    outpatient::writeCeilings(g, ceilings, true);
    EXPECT_EQ(g.cellText(1, 2), QStringLiteral("1625.75"));
    EXPECT_EQ(g.cellText(2, 2), QString());
    EXPECT_EQ(g.cellText(3, 2), QString());
    EXPECT_EQ(g.cellText(3, 3), QStringLiteral("4542.50")); // the patient pays the O.R. bill
    // the case-rate screens write the empty claimable amount as 0
    outpatient::writeCeilings(g, ceilings, false);
    EXPECT_EQ(g.cellText(2, 2), QStringLiteral("0.00"));
}

TEST(OutPatientGridCreditMemo, moves_the_insurer_shares_into_the_memo)
{
    ui::GridEntry g, doctors;
    fillBills(g, {"1500.00", "800.00", "400.00"}, {"1000.00", "500.00", "200.00"});
    const char *insurer[] = {"1000.00", "500.00", "200.00"};
    for (int r = 1; r <= 3; ++r)
        g.setCellText(r, 2, QString::fromLatin1(insurer[r - 1]));
    g.setCellText(4, 1, QStringLiteral("2700.00"));
    outpatient::initDoctorGrid(doctors, 7440);
    doctors.setCellText(1, 0, QStringLiteral("D002"));
    // An insurer fee on the doctor grid. The memo has no place for it, so it must be cleared
    // without appearing in the amounts returned.
    doctors.setCellText(1, 3, QStringLiteral("1000.00"));
    const std::array<double, 4> memo = outpatient::applyCreditMemo(g, doctors);
    // Slot 0 stays 0 and the three rows follow in grid order.
    EXPECT_EQ(memo, (std::array<double, 4>{0, 1000, 500, 200}));
    // The actual column gets the share without decimals, while the insurer column is reset to
    // 0.00. The comparison is on text, so 1000.00 would fail here.
    const char *actual[] = {"1000", "500", "200"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(g.cellText(r, 4), QString::fromLatin1(actual[r - 1]));
        EXPECT_EQ(g.cellText(r, 2), QStringLiteral("0.00"));
        EXPECT_EQ(g.cellText(r, 3), g.cellText(r, 1));
    }
    EXPECT_EQ(doctors.cellText(1, 3), QString());
    // Both grids are locked once the memo is applied, so the moved amounts can no longer be
    // edited.
    EXPECT_FALSE(g.editable());
    EXPECT_FALSE(doctors.editable());
}

TEST(OutPatientDoctors, allocates_the_relative_value_by_the_pcf)
{
    // A global setting: the amounts below are the relative value times this factor, 25 x 40 =
    // 1000.
    app::hospital().PCF = 40;
    // The leading blank is ignored and the text has a thousands separator, which the grid cells
    // further down do not. Blank units give an empty text, not 0.00.
    EXPECT_EQ(outpatient::rvsAmountText(QStringLiteral(" 25")), QStringLiteral("1,000.00"));
    EXPECT_EQ(outpatient::rvsAmountText(QStringLiteral(" ")), QString());
    // The allocation must come out the same under both client codes.
    for (const char *clientCode : {"DEMO", "TWK"}) {
        app::run().ClientCode = QString::fromLatin1(clientCode);
        ui::GridEntry g;
        outpatient::initDoctorGrid(g, 7440);
        g.setRows(4);
        // The columns are doctor code, role name, actual fee, insurer fee and role code. Row 0 is
        // the heading, so three doctors need four rows.
        const char *rows[][5] = {{"D002", "SURGEON", "0.00", "", "S"},
                                 {"D006", "ANAESTHETIST", "0.00", "", "A"},
                                 {"D007", "SECOND SURGEON", "0.00", "777.00", "S2"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 5; ++c)
                g.setCellText(r, c, QString::fromLatin1(rows[r - 1][c]));
        outpatient::allocateRvsFees(g, QStringLiteral(" 25"));
        // With a zero actual fee the surgeon gets the full 1000 and the anaesthetist 30% of it,
        // 300. This differs from allocateRvsFeesOutPatient, where zero fees take the lower
        // ceilings. The second surgeon's 777 is left alone.
        EXPECT_EQ(g.cellText(1, 3), QStringLiteral("1000.00")) << clientCode;
        EXPECT_EQ(g.cellText(2, 3), QStringLiteral("300.00")) << clientCode;
        EXPECT_EQ(g.cellText(3, 3), QStringLiteral("777.00")) << clientCode;
    }
    // The run settings outlive the test, so the client code is cleared for the tests that follow.
    app::run().ClientCode.clear();
}

TEST(OutPatientRoleMenu, the_dated_menu_skips_only_the_own_row_test)
{
    // Entries are picked by position, so the code of entry 5 is asserted first; a reordered menu
    // then stops the test instead of checking another role. "P2" is accepted only when some other
    // row holds "P".
    const auto &menu = outpatient::roleMenuWithoutOwnRowTest();
    const doctorRoles::RoleEntry &physician2 = menu[5];
    ASSERT_EQ(physician2.code, QStringLiteral("P2"));
    // row 0 holds "P" while row 1 holds "P" too: the dated menu lets row 0 take "P2"
    EXPECT_TRUE(doctorRoles::decideRole(physician2, 0, {QStringLiteral("P"), QStringLiteral("P")}).accepted);
    // the row holding the only "P" is refused on both menus
    for (const auto *m : {&menu, &outpatientRules::roleMenu()})
        EXPECT_FALSE(doctorRoles::decideRole((*m)[5], 0, {QStringLiteral("P"), QString()}).accepted);
    // Row 1 already holds "P", so entry 1 is refused for row 0, and the reason is matched word for
    // word.
    EXPECT_EQ(doctorRoles::decideRole(menu[1], 0, {QString(), QStringLiteral("P")}).refusal,
              QStringLiteral("This item is already tag!"));
}

TEST(OutPatientCaseType, ticking_a_case_clears_the_others_and_names_it)
{
    struct Case
    {
        int radio;
        moneyRules::CaseBand band;
        const char *code, *name;
    };
    const Case cases[] = {{0, moneyRules::CaseBand::A, "O", "Ordinary Case"},
                          {1, moneyRules::CaseBand::B, "I", "Intensive Case"},
                          {2, moneyRules::CaseBand::C, "C", "Catastrophic Case"},
                          {3, moneyRules::CaseBand::D, "D", "Super Catastrophic Case"}};
    QWidget frame;
    outpatient::CaseTypeRadios radios;
    radios.build(&frame);
    int ticks = 0;
    // Counts the calls of the handler. One choice must count once, although it also unticks
    // another button.
    radios.onTicked(&frame, [&] { ++ticks; });
    EXPECT_EQ(radios.band(), moneyRules::CaseBand::None);
    EXPECT_TRUE(radios.code().isEmpty());
    // from D down to A, so that every tick has another case to clear
    for (int i = 3; i >= 0; --i) {
        const Case &c = cases[i];
        radios.buttons()[size_t(c.radio)]->setChecked(true);
        EXPECT_EQ(radios.band(), c.band) << c.code;
        EXPECT_EQ(radios.code(), QString::fromLatin1(c.code));
        EXPECT_EQ(radios.name(), QString::fromLatin1(c.name));
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(radios.buttons()[size_t(other)]->isChecked(), other == c.radio) << c.code << " " << other;
    }
    // Four choices gave four calls, so unticking the previous case did not run the handler.
    EXPECT_EQ(ticks, 4);
    // selecting runs the same handling; no case ticks D
    radios.select(moneyRules::CaseBand::B);
    EXPECT_EQ(radios.code(), QStringLiteral("I"));
    radios.select(moneyRules::CaseBand::None);
    EXPECT_EQ(radios.code(), QStringLiteral("D"));
    // Each select counts as a tick, the one for no case included.
    EXPECT_EQ(ticks, 6);
    // a stored case comes back by its code; an unknown code ticks nothing
    radios.selectCode(QStringLiteral("C"));
    EXPECT_EQ(radios.band(), moneyRules::CaseBand::C);
    radios.selectCode(QStringLiteral("X"));
    EXPECT_EQ(radios.band(), moneyRules::CaseBand::C);
    // Only the known code added a call. The unknown one left case C ticked.
    EXPECT_EQ(ticks, 7);
}

TEST(OutPatientKeys, function_keys_press_their_shown_and_enabled_buttons)
{
    QWidget screen;
    QPushButton print(&screen), save(&screen), close(&screen), slashing(&screen);
    int pressed[4] = {};
    int i = 0;
    for (QPushButton *b : {&print, &save, &close, &slashing}) {
        // The index is captured by value, giving each button its own counter. By reference, the
        // lambdas would use a variable that has moved on to 4, past the end of the array.
        QObject::connect(b, &QPushButton::clicked, [&pressed, i] { ++pressed[i]; });
        ++i;
    }
    // Child widgets count as visible only once their parent is shown, so without this every button
    // would look hidden and none would be pressed.
    screen.show();
    save.setEnabled(false);
    slashing.hide();
    // The position in the array is the function key: F1 is the first button, F4 the last. The keys
    // of the disabled and the hidden button are still reported as handled, only without a click.
    const std::array<QPushButton *, 4> keys{&print, &save, &close, &slashing};
    for (int key : {int(Qt::Key_F1), int(Qt::Key_F2), int(Qt::Key_F3), int(Qt::Key_F4)})
        EXPECT_TRUE(outpatient::screenKey(&screen, key, keys)) << key;
    EXPECT_EQ(pressed[0], 1);
    EXPECT_EQ(pressed[1], 0); // disabled
    EXPECT_EQ(pressed[2], 1);
    EXPECT_EQ(pressed[3], 0); // hidden
    // a key with no duty is the screen's own: F1 where no button stands for it, any other key
    EXPECT_FALSE(outpatient::screenKey(&screen, Qt::Key_F1, {}));
    EXPECT_FALSE(outpatient::screenKey(&screen, Qt::Key_F5, keys));
    EXPECT_FALSE(outpatient::screenKey(&screen, Qt::Key_A, keys));
    // Escape needs no button: it is handled even with an empty array, and it closes the screen.
    EXPECT_TRUE(outpatient::screenKey(&screen, Qt::Key_Escape, {}));
    EXPECT_FALSE(screen.isVisible());
}

TEST(OutPatientKeys, the_membership_list_keeps_its_keys_but_tab)
{
    struct Case
    {
        QEvent::Type type;
        int key;
        // Tells whether the screen has function keys of its own.
        bool functionKeys;
        // The first is the return value, true when the combo box lets the key go no further; the
        // second tells whether the key was passed to the screen's handler.
        bool stops, reachesScreen;
    };
    // Tab and Backtab are let through, so the focus can move on. Other keys stop at the list, and
    // a few also reach the screen: Escape on its press but not on its release, and F2 only where
    // function keys are in use. F5 stops without reaching the screen even there.
    const Case cases[] = {
        {QEvent::KeyPress, Qt::Key_Tab, true, false, false},   {QEvent::KeyPress, Qt::Key_Backtab, false, false, false},
        {QEvent::KeyPress, Qt::Key_A, true, true, false},      {QEvent::KeyPress, Qt::Key_Down, true, true, false},
        {QEvent::KeyPress, Qt::Key_Escape, false, true, true}, {QEvent::KeyRelease, Qt::Key_Escape, true, true, false},
        {QEvent::KeyPress, Qt::Key_F2, true, true, true},      {QEvent::KeyPress, Qt::Key_F2, false, true, false},
        {QEvent::KeyPress, Qt::Key_F5, true, true, false},
    };
    for (const Case &c : cases) {
        QKeyEvent event(c.type, c.key, Qt::NoModifier);
        bool reached = false;
        EXPECT_EQ(outpatient::membershipComboKey(&event, c.functionKeys, [&](QKeyEvent *) { reached = true; }), c.stops)
            << c.key;
        EXPECT_EQ(reached, c.reachesScreen) << c.key << " " << c.functionKeys;
    }
}

} // namespace outpatient_shared_test
