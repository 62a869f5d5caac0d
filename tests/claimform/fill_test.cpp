#include "claimform/form2Fill.h"
#include "claimform/modBarcode.h"
#include "claimformfixture.h"

#include "platform/ui/screenRequests.h"

namespace {

using claimformtest::DemoTest;

QVariantList valuesOf(int index)
{
    return report::form2::report()->ParameterFields().Item(index).values();
}

QVariant only(int index)
{
    const QVariantList v = valuesOf(index);
    EXPECT_EQ(v.size(), 1) << "field " << index;
    return v.value(0);
}

using Fill = DemoTest;

TEST_P(Fill, a_case_rate_claim_takes_the_case_rate_layout_and_its_confinement_block)
{
    const auto prepared = modTemp::PrepareForm2(QStringLiteral("2024000302"), 3, false);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->file, QStringLiteral("NewClaimForm2ACR.rpt"));
    EXPECT_EQ(valuesOf(110).value(0).toString(), QStringLiteral("I"));     // disposition, first of 110
    EXPECT_EQ(valuesOf(111).value(0).toString(), QStringLiteral("False")); // referred, a Boolean as text
    EXPECT_EQ(only(133).toString(), QStringLiteral("01-01-1900"));         // an untouched picker
    EXPECT_EQ(only(128).toString(), QStringLiteral("02-06-2024"));
    EXPECT_EQ(only(148).toString(), QString());
    EXPECT_EQ(only(194).toString(), QStringLiteral("K35.8"));
    EXPECT_EQ(only(195).toString(), QString());
    EXPECT_EQ(only(154).toString(), QStringLiteral("R"));
    EXPECT_EQ(only(155).toString(), QStringLiteral("B"));
    EXPECT_EQ(only(164).toString(), QStringLiteral("APPENDECTOMY"));
    EXPECT_EQ(only(184).toString(), QStringLiteral("02/06/2024"));
    EXPECT_EQ(only(156).toString(), QString()); // a slot of no line stays empty
    EXPECT_EQ(only(91).toLongLong(), 2);
    EXPECT_EQ(only(51).toString(), QStringLiteral("ACUTE APPENDICITIS; LOCALIZED PERITONITIS"));
    const QVariantList initialsAndRoom = valuesOf(97);
    ASSERT_EQ(initialsAndRoom.size(), 2);
    EXPECT_EQ(initialsAndRoom.at(1).toString(), QStringLiteral("SUITE"));
    EXPECT_EQ(only(85).toString(), QStringLiteral("N")); // the computation stored "N": nothing asked
    EXPECT_EQ(messages.shownCount(), 0);
    EXPECT_TRUE(valuesOf(109).isEmpty()); // no tracking number in the case-rate period
    EXPECT_EQ(only(60).toString(), QStringLiteral("SALVADOR, MIGUEL C."));
    EXPECT_EQ(only(64).toString(), QStringLiteral("12,000.00"));
    EXPECT_EQ(only(94).toString(), QStringLiteral("1"));
    // The attending physician is the surgeon (D002): the fee of the doctor's computed row counts for both.
    EXPECT_DOUBLE_EQ(mdlMembers::state().doctorFees.sum, 8000.0 + 8000.0 + 3200.0);
}

// A diagnosis picked into line 5 leaves lines 2 to 4 empty: the form counts the two diagnoses.
TEST_P(Fill, empty_diagnosis_lines_are_not_counted)
{
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET DiagID = 5 WHERE IDNum = ? AND DiagID = 2"),
                 {QStringLiteral("2024000302")});
    ASSERT_TRUE(modTemp::PrepareForm2(QStringLiteral("2024000302"), 3, false));
    EXPECT_EQ(only(91).toLongLong(), 2);
    EXPECT_EQ(only(51).toString(), QStringLiteral("ACUTE APPENDICITIS; LOCALIZED PERITONITIS"));
}

// "No. of diagnoses" counts the diagnoses that hold a text or a code: an empty line 3 stored
// before a line 4 adds nothing to 2024000302's two and line 4's one.
TEST_P(Fill, the_diagnosis_count_leaves_out_lines_without_text_or_code)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
                        "('2024000302', 3, '', ''), ('2024000302', 4, '', 'D64.9')"));
    ASSERT_TRUE(modTemp::PrepareForm2(QStringLiteral("2024000302"), 3, false));
    EXPECT_EQ(only(91).toLongLong(), 3);
}

TEST_P(Fill, a_forms_period_claim_gets_the_tracking_text_and_the_cardiologist)
{
    const auto prepared = modTemp::PrepareForm2(QStringLiteral("2010000201"), 3, false);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->file, QStringLiteral("NewClaimForm2.rpt"));
    EXPECT_EQ(only(109).toString(), modBarcode::Form2BarcodeText(QStringLiteral("0010245318")));
    EXPECT_EQ(only(101).toString(), QStringLiteral("OSMENA, SERGIO P."));
    EXPECT_EQ(only(102).toString(), QStringLiteral("1100-0078901-2"));
    EXPECT_EQ(only(107).toString(), QStringLiteral("05/04/2010"));
    EXPECT_EQ(only(108).toBool(), false);                       // the demo claim has no package
    EXPECT_EQ(only(46).toString(), QStringLiteral("8,850.00")); // the hospital claim
    EXPECT_TRUE(valuesOf(154).isEmpty());                       // operations only in the case-rate period
    EXPECT_TRUE(valuesOf(122).isEmpty());
}

TEST_P(Fill, a_print_from_the_main_window_takes_lines_6_to_20_of_its_own_claim)
{
    modTemp::Form2State &f2 = modTemp::form2();
    f2.diagnosis[6] = {QStringLiteral("LINE OF ANOTHER CLAIM"), QStringLiteral("Z99")};
    f2.diagnosisSavedFor = QStringLiteral("2024000303");
    ASSERT_TRUE(modTemp::PrepareForm2(QStringLiteral("2010000201"), 3, false));
    EXPECT_EQ(only(87).toString(), QString());
    EXPECT_EQ(only(89).toString(), QString());

    std::array<modTemp::Form2DiagnosisLine, 21> saved{};
    saved[6] = {QStringLiteral("SAVED BY THE ENTRY SCREEN"), QStringLiteral("R50.9")};
    modTemp::setForm2SavedLines(QStringLiteral("2010000201 "), saved);
    ASSERT_TRUE(modTemp::PrepareForm2(QStringLiteral("2010000201"), 3, false));
    EXPECT_EQ(only(87).toString(), QStringLiteral("SAVED BY THE ENTRY SCREEN"));
    EXPECT_EQ(only(89).toString(), QStringLiteral("R50.9"));
}

TEST_P(Fill, kinds_1_2_and_9_to_12_stop_after_the_certification)
{
    ASSERT_TRUE(modTemp::PrepareForm2(QStringLiteral("2010000201"), 10, false));
    EXPECT_FALSE(valuesOf(51).isEmpty());
    EXPECT_TRUE(valuesOf(52).isEmpty());
    EXPECT_TRUE(valuesOf(85).isEmpty());
    EXPECT_FALSE(modTemp::PrepareForm2(QStringLiteral("2010000201"), 13, false));
    EXPECT_FALSE(modTemp::PrepareForm2(QStringLiteral("NOCLAIM"), 3, false));
}

TEST_P(Fill, the_tqrw_old_layout_deducts_hmo_and_discounts_and_numbers_its_copy)
{
    app::run().ClientCode = QStringLiteral("TQRW");
    ASSERT_TRUE(modTemp::PrepareForm2(QStringLiteral("2008000101"), 3, false));
    EXPECT_EQ(valuesOf(108).value(0).toBool(), true); // "1", the copy number
    EXPECT_EQ(valuesOf(109).value(0).toString(), QStringLiteral("1"));
    EXPECT_EQ(only(114).toString(), QStringLiteral("0.00"));
    EXPECT_EQ(only(40).toString(), QStringLiteral("1,500.00"));
    EXPECT_EQ(valuesOf(95).size(), 1);                       // diagnosis line 9 there, not the case RVS
    EXPECT_EQ(only(120).toString(), QStringLiteral("0.00")); // the physician's HMO amount
    EXPECT_TRUE(valuesOf(94).size() == 1);                   // line 8 of the diagnoses, no copy number
}

// The driver with the windows it opens standing in: what it asks for, in order.
class Driver : public DemoTest
{
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        if (IsSkipped())
            return;
        screenRequests::registerScreen(screens::frmViewForm2, [this](const screenRequests::Request &r) {
            shown << r.properties;
            return screenRequests::Result{true, {{QStringLiteral("Printed"), printed}}};
        });
        screenRequests::registerScreen(screens::frmView, [this](const screenRequests::Request &r) {
            views << r.properties;
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        screenRequests::unregisterScreen(screens::frmViewForm2);
        screenRequests::unregisterScreen(screens::frmView);
        DemoTest::TearDown();
    }
    QList<QVariantMap> shown, views;
    bool printed = true;
};

TEST_P(Driver, answers_printed_and_shows_the_attachments_of_the_claim)
{
    EXPECT_TRUE(modTemp::PrintForm2(QStringLiteral("2010000201"), 3, false));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].value(QStringLiteral("Form2Type")).toInt(), 3); // "PHIC Form 2 ( New )"
    EXPECT_EQ(shown[0].value(QStringLiteral("Index")).toString(), QStringLiteral("1"));
    EXPECT_EQ(shown[1].value(QStringLiteral("WhatReport")).toInt(), 2); // the separate blank Part IV
    // The discharge list of the demo claim: report 48 with its first and last dates.
    ASSERT_FALSE(views.isEmpty());
    const QVariantMap &discharges = views.last();
    EXPECT_EQ(discharges.value(QStringLiteral("WhatReport")).toInt(), 48);
    EXPECT_EQ(discharges.value(QStringLiteral("StartDate")).toString().left(10), QStringLiteral("05/10/2010"));
    EXPECT_EQ(discharges.value(QStringLiteral("Direct")).toBool(), false);
    printed = false;
    EXPECT_FALSE(modTemp::PrintForm2(QStringLiteral("2010000201"), 3, false));
}

TEST_P(Driver, client_tqrw_gets_parts_three_and_four_and_a_raised_print_count)
{
    app::run().ClientCode = QStringLiteral("TQRW");
    modTemp::PrintForm2(QStringLiteral("2024000301"), 3, false);
    ASSERT_FALSE(views.isEmpty());
    const QVariantMap &parts = views.last();
    EXPECT_EQ(parts.value(QStringLiteral("WhatReport")).toInt(), 2); // package 4: the newborn layout
    EXPECT_EQ(parts.value(QStringLiteral("ReportType")).toInt(), 1);
    EXPECT_EQ(parts.value(QStringLiteral("UserID")).toString(), QStringLiteral("CLERK"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CountPrinting FROM tbMedActual WHERE IDNum = '2024000301'")).toInt(),
              1);
    EXPECT_GT(db().count(QStringLiteral("tbMedTempActual"), QStringLiteral("UserID = 'CLERK'")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, Fill, support::backends(), support::backendName);
INSTANTIATE_TEST_SUITE_P(Db, Driver, support::backends(), support::backendName);

} // namespace
