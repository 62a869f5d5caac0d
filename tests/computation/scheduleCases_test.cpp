#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/inpatient_dated/frmMedComputationNew.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"
#include "computation/outpatient_dated/frmMedComputationOPNew.h"

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "demoScreenTest.h"
#include "platform/components/claiminfo.h"
#include "platform/components/patientlib.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/values/number.h"
#include "support/database.h"
#include "support/messages.h"
#include "support/rows.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>

// The case options A to D read the dated schedule under the codes "O", "I", "C" and "D"; with no case
// chosen the ordinary rows are read, no ceiling is written and the cap at the claimable amount still runs.
namespace schedule_cases_test {

// One schedule, keyed only as the schedule keys its rows, far below every demo bill so that each
// insurer share is the ceiling itself: per case a daily room and board rate, drugs, others, and the
// O.R. rate of the case's band of relative values.
struct CaseRow
{
    const char *option, *code;
    int roomPerDay, drugs, others, operatingRoom;
};
const CaseRow Cases[] = {{"optOrdinary", "O", 10, 100, 10, 50},
                         {"optIntensive", "I", 20, 200, 20, 60},
                         {"optCatastrophic", "C", 30, 300, 30, 70},
                         {"optD", "D", 40, 400, 40, 80}};

// The order a clerk ticks them in: the opening presets A, so A comes last.
std::vector<CaseRow> ticksAfterThePreset()
{
    return {Cases[1], Cases[2], Cases[3], Cases[0]};
}

class ScheduleCases : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedNewRates"));
        cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedNewORRates"));
        const QDateTime applied(QDate(2009, 4, 5), QTime(0, 0));
        for (const CaseRow &c : Cases)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedNewRates (Type, Category, AppliedDate, "
                                        "RoomAndBoard, Drugs, Others) VALUES ('1', ?, ?, ?, ?, ?)"),
                         QVariantList{QString::fromLatin1(c.code), applied, c.roomPerDay, c.drugs, c.others});
        const int bands[][2] = {{0, 30}, {31, 80}, {81, 200}, {201, 500}};
        for (int k = 0; k < 4; ++k)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, "
                                        "AppliedDate) VALUES ('1', ?, ?, ?, ?)"),
                         QVariantList{bands[k][0], bands[k][1], Cases[k].operatingRoom, applied});
    }
    // No case preset (the hospital that opens without one) and none on the claim record.
    void withoutCase(const QString &idNum)
    {
        app::run().ClientCode = QStringLiteral("TWK");
        cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET CaseType = '' WHERE IDNum = ?"), {idNum});
    }
    // No relative value on the claim: the in-patient O.R. ceiling is the case band's rate.
    void withoutRelativeValue(const QString &idNum)
    {
        cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET RVS = '' WHERE IDNum = ?"), {idNum});
    }
    // The clerk raises the drugs share above its claimable amount and picks another membership type: a
    // computation afresh with no case caps it at the claimable amount.
    static void raiseDrugsAndPickType(QWidget &f, int drugsRow)
    {
        auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
        g->setCellText(drugsRow, 2, QStringLiteral("9000.00"));
        auto *type = support::child<QComboBox>(f, QStringLiteral("cmbType"));
        ASSERT_GE(type->count(), 2);
        type->setCurrentIndex(type->currentIndex() == 0 ? 1 : 0);
    }
    // Each case ticked in turn: the insurer cells of the category rows (`roomDays` 0: no room and board
    // row, the drugs row first) hold that case's ceilings.
    template<class Screen> void expectEachCaseUnderItsCode(const QString &idNum, int roomDays)
    {
        support::MessageScript boxes;
        auto &f = openOn<Screen>(idNum);
        auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
        const int drugsRow = roomDays ? 2 : 1;
        for (const CaseRow &c : ticksAfterThePreset()) {
            support::click(support::child<QRadioButton>(f, QString::fromLatin1(c.option)));
            if (roomDays) {
                // room and board: the days times the daily rate; the O.R. rate of the case's band
                EXPECT_EQ(g->cellText(1, 2), QStringLiteral("%1.00").arg(roomDays * c.roomPerDay)) << c.code;
                EXPECT_EQ(g->cellText(4, 2), QStringLiteral("%1.00").arg(c.operatingRoom)) << c.code;
            }
            EXPECT_EQ(g->cellText(drugsRow, 2), QStringLiteral("%1.00").arg(c.drugs)) << c.code;
            EXPECT_EQ(g->cellText(drugsRow + 1, 2), QStringLiteral("%1.00").arg(c.others)) << c.code;
        }
    }
    // No case: the opening writes no ceiling; a drugs share raised above its claimable amount comes down
    // to `claimableText` at the next computation afresh, which reads the ordinary rows to cap.
    template<class Screen>
    void expectNoCeilingButTheCap(const QString &idNum, int drugsRow, const QString &claimableText)
    {
        support::MessageScript boxes;
        withoutCase(idNum);
        auto &f = openOn<Screen>(idNum);
        auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
        for (int r = 1; r < g->Rows() - 1; ++r)
            EXPECT_EQ(g->cellText(r, 2), QString()) << r;
        raiseDrugsAndPickType(f, drugsRow);
        EXPECT_EQ(g->cellText(drugsRow, 2), claimableText);
        EXPECT_EQ(values::leadingAmount(g->cellText(drugsRow, 3)), 0.0); // the bill equals the claimable amount
    }
};

// 2024001001: four days (03 to 07 June), drugs 4250.75 + 1380.00 = 5630.75 claimable, shown grouped;
// the capped share takes the claimable text as it stands.
TEST_P(ScheduleCases, the_in_patient_case_rate_screen_reads_each_case_under_its_code)
{
    withoutRelativeValue(QStringLiteral("2024001001"));
    expectEachCaseUnderItsCode<frmMedComputationACR>(QStringLiteral("2024001001"), 4);
}

TEST_P(ScheduleCases, the_in_patient_case_rate_screen_without_a_case_writes_no_ceiling_and_still_caps)
{
    expectNoCeilingButTheCap<frmMedComputationACR>(QStringLiteral("2024001001"), 2, QStringLiteral("5,630.75"));
}

// 2011011001: five days (08 to 13 March 2010), drugs 2870.25 + 1130.00 = 4000.25 claimable; the capped
// share in two decimals without grouping.
TEST_P(ScheduleCases, the_dated_in_patient_screen_reads_each_case_under_its_code)
{
    withoutRelativeValue(QStringLiteral("2011011001"));
    expectEachCaseUnderItsCode<frmMedComputationNew>(QStringLiteral("2011011001"), 5);
}

TEST_P(ScheduleCases, the_dated_in_patient_screen_without_a_case_writes_no_ceiling_and_still_caps)
{
    expectNoCeilingButTheCap<frmMedComputationNew>(QStringLiteral("2011011001"), 2, QStringLiteral("4000.25"));
}

// 2024010001B: drugs 2270.50 and others 1130.00 claimable, above every ceiling.
TEST_P(ScheduleCases, the_out_patient_case_rate_screen_reads_each_case_under_its_code)
{
    expectEachCaseUnderItsCode<frmMedComputationOPACR>(QStringLiteral("2024010001B"), 0);
}

TEST_P(ScheduleCases, the_out_patient_case_rate_screen_without_a_case_writes_no_ceiling_and_still_caps)
{
    expectNoCeilingButTheCap<frmMedComputationOPACR>(QStringLiteral("2024010001B"), 1, QStringLiteral("2270.50"));
}

// 2009020002B: drugs 1240.75 + 385.00 = 1625.75 and others 910.00 claimable.
TEST_P(ScheduleCases, the_dated_out_patient_screen_reads_each_case_under_its_code)
{
    expectEachCaseUnderItsCode<frmMedComputationOPNew>(QStringLiteral("2009020002B"), 0);
}

TEST_P(ScheduleCases, the_dated_out_patient_screen_without_a_case_writes_no_ceiling_and_still_caps)
{
    expectNoCeilingButTheCap<frmMedComputationOPNew>(QStringLiteral("2009020002B"), 1, QStringLiteral("1625.75"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ScheduleCases, support::backends(), support::backendName);

} // namespace schedule_cases_test
