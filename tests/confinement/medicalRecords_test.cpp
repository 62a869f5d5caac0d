/*
 * Seeds coded and written diagnoses and procedures for a patient number, opens the two viewers on
 * it and checks the texts in their boxes and the values handed back. Two tests build a form, set
 * its number and only then open it. The third goes through screenRequests, so it registers the
 * screens first and afterwards looks at the shared form behind ui::single.
 */
#include "fixture.h"

#include "confinement/frmDiagnosis.h"
#include "confinement/frmProcedures.h"
#include "confinement/screens.h"
#include "platform/ui/screenRequests.h"

#include <QPlainTextEdit>

namespace {

using confinementTest::Screen;

class MedicalRecords : public Screen
{
protected:
    // Puts blanks around the code and the description so that trimming shows: for n = 3 the row
    // holds " C3 " and the viewer must answer "C3".
    void coded(const QString &idNum, int lines)
    {
        for (int n = 1; n <= lines; ++n)
            exec(QStringLiteral("INSERT INTO Patient_Data.tbMRDiagnosis (IDNum, LineNo, ICDDiagnosis, ICDCode, "
                                "ICDDescription) VALUES (?, ?, ?, ?, ?)"),
                 {idNum, n, QStringLiteral("DX-%1").arg(n), QStringLiteral(" C%1 ").arg(n),
                  QStringLiteral("  DESCRIPTION %1 ").arg(n)});
    }
};

TEST_F(MedicalRecords, diagnosis_viewer_hands_back_the_first_five_of_seven_coded_lines)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis, FinalDiagnosis) "
                        "VALUES ('5001', ' FEVER ', ' DENGUE ')"));
    coded(QStringLiteral("5001"), 7);
    frmDiagnosis form;
    // The blanks must go before the lookup, since the rows are stored under "5001".
    form.setIdNum(QStringLiteral(" 5001 "));
    support::open(form);

    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(form.ICD(n), QStringLiteral("C%1").arg(n));
        EXPECT_EQ(form.ICDDesc(n), QStringLiteral("DESCRIPTION %1").arg(n));
    }
    // Diag(1) is the final diagnosis, not the admission's "FEVER", and comes trimmed, while the
    // box below keeps the stored blanks.
    EXPECT_EQ(form.Diag(1), QStringLiteral("DENGUE"));
    EXPECT_EQ(form.Diag(2), QString());
    // The boxes list all seven lines, each ending in CR LF; the written texts as stored.
    const QString icd = support::child<QPlainTextEdit>(form, QStringLiteral("txtICD"))->toPlainText();
    EXPECT_EQ(icd.count(QStringLiteral("DX-")), 7);
    EXPECT_TRUE(icd.startsWith(QStringLiteral("DX-1\n")));
    EXPECT_EQ(support::child<QPlainTextEdit>(form, QStringLiteral("txtDiagnosis"))->toPlainText(),
              QStringLiteral(" DENGUE "));
    EXPECT_EQ(messages.shownCount(), 0);
}

TEST_F(MedicalRecords, each_opening_empties_the_results_of_the_last)
{
    coded(QStringLiteral("5001"), 3);
    confinement::registerScreens();
    const auto open = [](const char *idNum) {
        return screenRequests::open({screens::frmDiagnosis, {{QStringLiteral("IdNum"), QString::fromLatin1(idNum)}}});
    };
    const screenRequests::Result first = open("5001");
    EXPECT_EQ(first.values.value(QStringLiteral("ICD3")).toString(), QStringLiteral("C3"));
    EXPECT_EQ(first.values.value(QStringLiteral("ICD4")).toString(), QString());

    // No rows exist for 5002, so any text in this result would be left over from 5001.
    const screenRequests::Result second = open("5002");
    ASSERT_TRUE(second.opened);
    // The keys stay in the result although their values are empty; without this count the loop
    // below would also pass on an empty result.
    EXPECT_EQ(second.values.size(), 15);
    for (auto it = second.values.cbegin(); it != second.values.cend(); ++it)
        EXPECT_EQ(it.value().toString(), QString()) << it.key().toStdString();
    EXPECT_TRUE(
        support::child<QPlainTextEdit>(ui::single<frmDiagnosis>(), QStringLiteral("txtICD"))->toPlainText().isEmpty());
}

TEST_F(MedicalRecords, procedures_viewer_lists_coded_procedures_with_a_description)
{
    exec(QStringLiteral(
        "INSERT INTO Patient_Data.tbMRWrittenProcedure (IDNum, Procedures) VALUES ('5001', 'APPENDECTOMY')"));
    exec(QStringLiteral("INSERT INTO Patient_Data.tbMRProcedure (IDNum, LineNo, RVSCode, Description) VALUES "
                        "('5001', 1, '44950', ' APPENDECTOMY '), ('5001', 2, '00000', '  '), "
                        "('5001', 3, '47562', 'CHOLECYSTECTOMY')"));
    frmProcedures form;
    form.setIdNum(QStringLiteral("5001"));
    support::open(form);
    EXPECT_EQ(support::child<QPlainTextEdit>(form, QStringLiteral("txtWrittenProc"))->toPlainText(),
              QStringLiteral("APPENDECTOMY"));
    EXPECT_EQ(support::child<QPlainTextEdit>(form, QStringLiteral("txtICDProc"))->toPlainText(),
              QStringLiteral("APPENDECTOMY\nCHOLECYSTECTOMY\n"));
}

} // namespace
