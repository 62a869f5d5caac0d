#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/inpatient_dated/frmMedComputationNew.h"

#include "demoScreenTest.h"
#include "platform/ui/gridentry.h"
#include "support/messages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// ZPOF's own ways on the in-patient screens: an emergency-room visit computed there, the credit memo
// and the processing frame.
namespace emergency_visit_test {

class ZpofScreens : public computationtest::DemoScreenTest
{
protected:
    void SetUp() override
    {
        DemoScreenTest::SetUp();
        if (IsSkipped())
            return;
        app::run().ClientCode = QStringLiteral("ZPOF");
    }
};

// 2024010001B came through the emergency room: its out-patient record fills the frame, its bill is the
// visit's (drugs 1850.50 + 420.00, others 350.00 + 780.00, O.R. 4200.00 + 965.25) and the save stores
// it as a visit.
TEST_P(ZpofScreens, the_case_rate_screen_computes_and_saves_an_emergency_room_visit)
{
    support::MessageScript boxes;
    const QString id = QStringLiteral("2024010001B");
    cn().Execute(QStringLiteral("UPDATE Patient_Data.tbOutPatient SET ERNum = 'ER-24-0611' WHERE IDNum = ?"), {id});
    auto &f = openOn<frmMedComputationACR>(id);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Automatic Computation (ER-Patient)"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblPatInfo(0)"))->text(), QStringLiteral("SANTIAGO, FELIPE R"));
    EXPECT_EQ(support::child<QLabel>(f, QStringLiteral("lblPatInfo(3)"))->text(), id);
    auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    EXPECT_EQ(g->cellText(2, 1), QStringLiteral("2270.50"));
    EXPECT_EQ(g->cellText(3, 1), QStringLiteral("1130.00"));
    EXPECT_EQ(g->cellText(4, 1), QStringLiteral("5165.25"));
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PatientKind FROM Solvanta.tbMedActual WHERE IDNum = ?"), {id}).toInt(),
              2);
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT ActualOthers FROM Solvanta.tbMedActual WHERE IDNum = ?"), {id}).toDouble(),
        1130.0);
}

// The memo takes the insurer's shares, the patient pays the bill, the number's frame opens; the save
// stores the memo with its number.
template<class Screen> void issueCreditMemo(Screen &f, support::MessageScript &boxes)
{
    auto *memo = support::child<QCheckBox>(f, QStringLiteral("chkCM"));
    auto *frame = support::child<QGroupBox>(f, QStringLiteral("fraCM"));
    auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    ASSERT_TRUE(memo->isVisibleTo(&f));
    ASSERT_TRUE(memo->isEnabled());
    const QString bill = g->cellText(2, 1);
    boxes.answer(ui::Answer::Yes);
    support::click(memo);
    EXPECT_EQ(boxes.last().text, QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"));
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_EQ(g->cellText(2, 2), QStringLiteral("0.00"));
    EXPECT_EQ(g->cellText(2, 3), bill);
    support::type(support::child<QLineEdit>(f, QStringLiteral("txtCM")), QStringLiteral("CM-24-0200"));
}

TEST_P(ZpofScreens, the_case_rate_screen_issues_a_credit_memo)
{
    support::MessageScript boxes;
    const QString id = QStringLiteral("2024001001");
    auto &f = openOn<frmMedComputationACR>(id);
    issueCreditMemo(f, boxes);
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CMNumber FROM Solvanta.tbMedCM WHERE IdNum = ?"), {id}).toString(),
              QStringLiteral("CM-24-0200"));
}

TEST_P(ZpofScreens, the_dated_screen_issues_a_credit_memo)
{
    support::MessageScript boxes;
    const QString id = QStringLiteral("2011011001");
    auto &f = openOn<frmMedComputationNew>(id);
    issueCreditMemo(f, boxes);
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CMNumber FROM Solvanta.tbMedCM WHERE IdNum = ?"), {id}).toString(),
              QStringLiteral("CM-24-0200"));
}

// "For processing only" on a computation not saved yet: the claimable column takes the insurer's shares.
template<class Screen> void processingOnlyCopiesTheInsurerColumn(Screen &f)
{
    auto *g = support::child<ui::GridEntry>(f, QStringLiteral("geCompute"));
    auto *fp = support::child<QRadioButton>(f, QStringLiteral("optFP"));
    ASSERT_TRUE(fp->isVisibleTo(&f));
    g->setCellText(2, 2, QStringLiteral("1234.50"));
    support::click(fp);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g->cellText(r, 4), g->cellText(r, 2)) << r;
    EXPECT_EQ(g->cellText(2, 4), QStringLiteral("1234.50"));
}

TEST_P(ZpofScreens, processing_only_copies_the_insurer_shares_into_the_claimable_column)
{
    support::MessageScript boxes;
    processingOnlyCopiesTheInsurerColumn(openOn<frmMedComputationACR>(QStringLiteral("2024001001")));
    ui::releaseScreens();
    processingOnlyCopiesTheInsurerColumn(openOn<frmMedComputationNew>(QStringLiteral("2011011001")));
}

// The case-rate screen is kept between openings: 2024001002's stored case has a medium operation, so
// "Medium" is ticked; the next confinement, 2024001001, has no stored size and opens with none ticked
// (so that its save stores none).
TEST_P(ZpofScreens, an_operation_size_shown_on_one_opening_is_gone_on_the_next)
{
    support::MessageScript boxes;
    auto *medium = support::child<QRadioButton>(openOn<frmMedComputationACR>(QStringLiteral("2024001002")),
                                                QStringLiteral("optMedium"));
    ASSERT_TRUE(medium->isChecked());
    boxes.answer(ui::Answer::Yes);
    ui::single<frmMedComputationACR>().close();
    auto &next = openOn<frmMedComputationACR>(QStringLiteral("2024001001"));
    EXPECT_EQ(support::child<QRadioButton>(next, QStringLiteral("optMedium")), medium); // the same screen
    for (const char *size : {"optMinor", "optMedium", "optMajor"})
        EXPECT_FALSE(support::child<QRadioButton>(next, QString::fromLatin1(size))->isChecked()) << size;
}

INSTANTIATE_TEST_SUITE_P(Backends, ZpofScreens, support::backends(), support::backendName);

} // namespace emergency_visit_test
