#include "entryFixture.h"

#include "app/modTemp.h"
#include "entry/frmOldEntry.h"
#include "platform/ui/gridentry.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QTabWidget>

namespace oldest_entry_test {

const QString SavedClaim = QStringLiteral("2007012001");    // cholecystectomy, claim saved, five surgeons
const QString ComputedClaim = QStringLiteral("2007012002"); // gastroenteritis, computed, no claim yet
const QString AttendingOnly = QStringLiteral("2007012003"); // pneumonia, no computation

// The oldest entry screen over the entry screens' stand-ins.
class OldestEntry : public entrytest::EntryScreen
{
protected:
    // The claim number is handed over through a static setter, so it has to be set before the form
    // is constructed and opened. The caller owns the returned form and checks openFailed() itself
    // where that matters.
    std::unique_ptr<frmOldEntry> open(const QString &idNum)
    {
        frmOldEntry::setIdNum(idNum);
        auto form = std::make_unique<frmOldEntry>();
        support::open(*form);
        return form;
    }
    // The index in a name such as "optRel(1)" is simply part of the widget's object name, so it
    // must be spelled exactly, parentheses included. T has to be the widget's class or a base of
    // it.
    template<class T> static T *of(frmOldEntry &form, const char *name)
    {
        return support::child<T>(form, QString::fromLatin1(name));
    }
    static QString textOf(frmOldEntry &form, const char *name) { return of<QLineEdit>(form, name)->text(); }
    static ui::GridEntry *grid(frmOldEntry &form, const char *name) { return of<ui::GridEntry>(form, name); }
    // The column is spliced into the SQL text because a placeholder can bind only a value, so pass
    // nothing but a literal column name here. The claim number goes through the placeholder.
    QString claimText(const char *column, const QString &idNum)
    {
        return scalar(QStringLiteral("SELECT %1 FROM tbMedPatient WHERE IDNum = ?").arg(QString::fromLatin1(column)),
                      {idNum})
            .toString();
    }
};

TEST_F(OldestEntry, a_saved_claim_opens_with_every_diagnosis_and_its_fifth_surgeon)
{
    auto form = open(SavedClaim);
    // A fatal assertion, so that a form that failed to open is not searched for its contents; the
    // last message is printed as the reason.
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Solvanta Data Entry"));
    EXPECT_EQ(of<QTabWidget>(*form, "stMed")->count(), 4);
    EXPECT_EQ(of<QRadioButton>(*form, "optRel(0)")->text(), QStringLiteral("None"));
    EXPECT_TRUE(of<QRadioButton>(*form, "optRel(1)")->isChecked());
    EXPECT_TRUE(of<QRadioButton>(*form, "optCase(2)")->isChecked());
    EXPECT_TRUE(of<QRadioButton>(*form, "optCondition(0)")->isChecked());
    EXPECT_EQ(textOf(*form, "txtDays"), QStringLiteral("7"));
    EXPECT_EQ(textOf(*form, "txtMemNumber"), QStringLiteral("0312012001"));
    EXPECT_EQ(textOf(*form, "txtMember(0)"), QStringLiteral("MANALO"));
    EXPECT_EQ(textOf(*form, "txtFooter"), QStringLiteral("SEE ATTACHED OPERATIVE RECORD"));
    EXPECT_EQ(textOf(*form, "txtRVS"), QStringLiteral("47600"));

    ui::GridEntry *dx = grid(*form, "geDx");
    EXPECT_EQ(dx->Rows(), 20);
    EXPECT_EQ(dx->cellText(5, 0), QStringLiteral("5"));
    // The numbering in column 0 ends at row 5, yet row 6 still has to show its diagnosis: a longer
    // list must not be cut off where the numbers stop.
    EXPECT_EQ(dx->cellText(6, 0), QString());
    EXPECT_EQ(dx->cellText(6, 1), QStringLiteral("HYPOKALEMIA"));

    ui::GridEntry *charges = grid(*form, "geCharges");
    EXPECT_EQ(charges->cellText(2, 1), QStringLiteral("9350.25"));
    EXPECT_EQ(charges->cellText(5, 3), QStringLiteral("420.00"));
    EXPECT_EQ(charges->cellText(6, 1), QStringLiteral("33370.25"));

    ui::GridEntry *doctors = grid(*form, "geDoctors");
    EXPECT_EQ(doctors->Rows(), 16);
    // The roles take turns down the grid, so a role returns every third row. Surgeon n sits in row
    // 3n - 1: the first in 2, the second in 5, the fourth in 11 and the fifth in 14. Physician n
    // sits in row 3n - 2.
    EXPECT_EQ(doctors->cellText(2, 0), QStringLiteral("Surgeon 1 "));
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("D002"));
    EXPECT_EQ(doctors->cellText(2, 7), QStringLiteral("11/04/2008"));
    EXPECT_EQ(doctors->cellText(2, 3), QStringLiteral("16000"));
    EXPECT_EQ(doctors->cellText(11, 1), QStringLiteral("D003"));
    EXPECT_EQ(doctors->cellText(14, 1), QStringLiteral("D004")); // the fifth surgeon
    EXPECT_EQ(doctors->cellText(14, 4), QString());              // no insurer share stored
    EXPECT_EQ(doctors->cellText(3, 1), QStringLiteral("D006"));
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
}

TEST_F(OldestEntry, save_stores_the_screen_with_physicians_three_and_four_and_closes)
{
    // Rows 7 and 10 belong to the third and fourth physician (3 * 3 - 2 = 7, 3 * 4 - 2 = 10).
    auto form = open(SavedClaim);
    of<QLineEdit>(*form, "txtPatInfo(7)")->setText(QStringLiteral("5 M"));
    grid(*form, "geDx")->setCellText(7, 1, QStringLiteral("OBESITY"));
    grid(*form, "geDx")->setCellText(7, 2, QStringLiteral("E66.9"));
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    doctors->setCellText(7, 1, QStringLiteral("D005"));
    // Typed with a thousands separator and a trailing zero; it comes back as 1200.5, which shows
    // that the amount was stored as a number and not as the typed text.
    doctors->setCellText(7, 3, QStringLiteral("1,200.50"));
    // A day of one digit, which the reloaded grid shows as 11/08/2008.
    doctors->setCellText(7, 7, QStringLiteral("11/8/2008"));
    // Only the code is filled in: a physician without fee or date must be stored as well.
    doctors->setCellText(10, 1, QStringLiteral("D007"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(claimText("Age", SavedClaim), QStringLiteral("5 M")); // as typed
    EXPECT_EQ(standIns.count(QStringLiteral("Medic_SavePhysicianInfo")), 2);

    // A second form reads the claim afresh, so the checks below see what was stored and not what
    // the first form's cells still hold.
    auto again = open(SavedClaim);
    ui::GridEntry *reloaded = grid(*again, "geDoctors");
    EXPECT_EQ(reloaded->cellText(7, 1), QStringLiteral("D005"));
    EXPECT_EQ(reloaded->cellText(7, 3), QStringLiteral("1200.5"));
    EXPECT_EQ(reloaded->cellText(7, 7), QStringLiteral("11/08/2008"));
    EXPECT_EQ(reloaded->cellText(10, 1), QStringLiteral("D007"));
    EXPECT_EQ(reloaded->cellText(14, 1), QStringLiteral("D004")); // the fifth surgeon stays stored
    EXPECT_EQ(grid(*again, "geDx")->cellText(7, 1), QStringLiteral("OBESITY"));
    EXPECT_EQ(grid(*again, "geDx")->cellText(6, 1), QStringLiteral("HYPOKALEMIA"));
}

// A save that fails must leave the claim as it was. Both edited values are looked up in the table,
// since the screen goes on showing the typed ones.
TEST_F(OldestEntry, a_failing_physician_save_keeps_the_stored_claim_and_the_close_question)
{
    auto form = open(SavedClaim);
    of<QLineEdit>(*form, "txtPatInfo(2)")->setText(QStringLiteral("CHANGED"));
    of<QLineEdit>(*form, "txtIllnessCode")->setText(QStringLiteral("X99"));
    // Rows 7 and 10 are not touched in this test, yet the save still reaches this procedure. The
    // setting is not cleared afterwards, so the save started by the print below fails too.
    standIns.failOn = QStringLiteral("Medic_SavePhysicianInfo");
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Medic_SavePhysicianInfo"), Qt::CaseInsensitive));
    EXPECT_EQ(claimText("LastName", SavedClaim), QStringLiteral("MANALO"));
    EXPECT_EQ(claimText("IllnessCode", SavedClaim), QStringLiteral("K80"));

    // A print whose save failed still asks before closing.
    of<QPushButton>(*form, "cmdPrintClaim")->click();
    of<QPushButton>(*form, "cmdPrint")->click();
    // The print frame closes after a successful print, so its staying open shows that the print
    // did not go through.
    EXPECT_TRUE(of<QGroupBox>(*form, "fraPrint")->isVisible());
    messages.clear();
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    messages.answer(ui::Answer::No);
    of<QPushButton>(*form, "cmdCancel")->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Are you sure to exit?"));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(OldestEntry, client_twz_stores_the_transmittal_category_of_an_sss_member)
{
    app::run().ClientCode = QStringLiteral("TWZ");
    auto form = open(SavedClaim);
    // isHidden() looks at the frame's own state. isVisible() would also be false when a parent,
    // such as a tab page not in front, is not shown.
    EXPECT_FALSE(of<QGroupBox>(*form, "fraTrans")->isHidden());
    EXPECT_EQ(of<QGroupBox>(*form, "fraTrans")->title(), QStringLiteral("SSS - Transmittal Category"));
    EXPECT_EQ(of<QRadioButton>(*form, "optOptions(2)")->text(), QStringLiteral("Self Employed"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_EQ(claimText("TransMemberType", SavedClaim), QStringLiteral("S")); // no option chosen: by the type

    // The second round starts from the "S" just stored: it must tick the third option on opening,
    // and choosing the first one must replace it with "E".
    auto again = open(SavedClaim);
    EXPECT_TRUE(of<QRadioButton>(*again, "optOptions(2)")->isChecked());
    of<QRadioButton>(*again, "optOptions(0)")->setChecked(true);
    of<QPushButton>(*again, "cmdSave")->click();
    EXPECT_EQ(claimText("TransMemberType", SavedClaim), QStringLiteral("E"));
}

// One cell that cannot be read as a date stops the whole save before a physician is stored. The
// form stays open, so the same form is then corrected and saved.
TEST_F(OldestEntry, a_performed_date_that_is_no_date_refuses_the_save)
{
    auto form = open(SavedClaim);
    grid(*form, "geDoctors")->setCellText(5, 7, QStringLiteral("NOV 5"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_TRUE(messages.contains(QStringLiteral("Unable to save. Please check (Date Performed)!")));
    EXPECT_EQ(standIns.count(QStringLiteral("Medic_SavePhysicianInfo")), 0);
    EXPECT_TRUE(form->isVisible());
    // The stored physician's date is kept when its cell holds words.
    grid(*form, "geDoctors")->setCellText(5, 7, QStringLiteral("11/5/2008"));
    // Words in row 1 do not stop the save, although words in row 5, a surgeon's row, did a moment
    // ago.
    grid(*form, "geDoctors")->setCellText(1, 7, QStringLiteral("DAILY"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_FALSE(form->isVisible());
    auto again = open(SavedClaim);
    EXPECT_EQ(grid(*again, "geDoctors")->cellText(1, 7), QStringLiteral("11/10/2008"));
    EXPECT_EQ(grid(*again, "geDoctors")->cellText(5, 7), QStringLiteral("11/05/2008"));
}

TEST_F(OldestEntry, a_new_claim_is_prefilled_from_the_admission_and_its_computation)
{
    // Keyed by role code. The prefill happens during opening, so the list must be complete before
    // open() is called.
    standIns.actualDoctors = {
        {QStringLiteral("P"), QStringLiteral("D003")},  {QStringLiteral("P2"), QStringLiteral("D001")},
        {QStringLiteral("P3"), QStringLiteral("D007")}, {QStringLiteral("P4"), QStringLiteral("D005")},
        {QStringLiteral("S"), QStringLiteral("D002")},  {QStringLiteral("A"), QStringLiteral("D006")}};
    standIns.medicalRecordsCodes = {QStringLiteral("A09"), QStringLiteral("E86"), QStringLiteral("E87.6"),
                                    QStringLiteral("E87.2")};
    auto form = open(ComputedClaim);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(textOf(*form, "txtPatInfo(2)"), QStringLiteral("BAUTISTA"));
    // Agrees with the visit dates checked below: 02/16 to 02/20 is the difference of the dates, 4,
    // not the 5 calendar days touched.
    EXPECT_EQ(textOf(*form, "txtDays"), QStringLiteral("4"));
    EXPECT_TRUE(of<QRadioButton>(*form, "optCase(1)")->isChecked());
    EXPECT_TRUE(of<QRadioButton>(*form, "optPTBYes")->isChecked()); // the computation's "N"
    EXPECT_EQ(of<QComboBox>(*form, "cmbType")->currentIndex(), 1);
    EXPECT_EQ(textOf(*form, "txtMemNumber"), QStringLiteral("0312012002"));
    EXPECT_EQ(grid(*form, "geCharges")->cellText(2, 2), QStringLiteral("3000.00"));

    ui::GridEntry *doctors = grid(*form, "geDoctors");
    // Pairs of grid row and doctor code, in the order of the role codes above: P, P2, P3 and P4 go
    // to rows 1, 4, 7 and 10, S to row 2 and A to row 3.
    const char *expected[][2] = {{"1", "D003"},  {"4", "D001"}, {"7", "D007"},
                                 {"10", "D005"}, {"2", "D002"}, {"3", "D006"}};
    for (const auto &e : expected)
        EXPECT_EQ(doctors->cellText(QString::fromLatin1(e[0]).toInt(), 1), QString::fromLatin1(e[1])) << e[0];
    // Only the first physician's text gets the "DAILY VISIT" prefix; the second has the bare date
    // range and the surgeon nothing.
    EXPECT_EQ(doctors->cellText(1, 6), QStringLiteral("DAILY VISIT 02/16/2009-02/20/2009"));
    EXPECT_EQ(doctors->cellText(4, 6), QStringLiteral("02/16/2009-02/20/2009"));
    EXPECT_EQ(doctors->cellText(2, 6), QString());

    // The written diagnosis split at ";", the coded records beside it; the fourth code has no
    // written diagnosis and joins the third.
    ui::GridEntry *dx = grid(*form, "geDx");
    // Three diagnoses still give a grid of six rows, while the saved claim above needs twenty.
    EXPECT_EQ(dx->Rows(), 6);
    EXPECT_EQ(dx->cellText(1, 1), QStringLiteral("ACUTE GASTROENTERITIS (A09)"));
    EXPECT_EQ(dx->cellText(1, 2), QStringLiteral("A09"));
    EXPECT_EQ(dx->cellText(3, 1), QStringLiteral("HYPOKALEMIA"));
    EXPECT_EQ(dx->cellText(3, 2), QStringLiteral("E87.6 E87.2"));
}

TEST_F(OldestEntry, a_new_visit_is_prefilled_from_the_visit_without_services_or_attending_physician)
{
    // No entry with a physician's role is given, so row 1 must stay empty. An admission without
    // computed doctors differs: there the attending physician is filled in.
    standIns.actualDoctors = {{QStringLiteral("S"), QStringLiteral("D002")},
                              {QStringLiteral("S2"), QStringLiteral("D005")},
                              {QStringLiteral("A"), QStringLiteral("D006")}};
    auto form = open(QStringLiteral("2007012004B"));
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(textOf(*form, "txtPatInfo(2)"), QStringLiteral("GALANG"));
    EXPECT_EQ(of<QDateEdit>(*form, "dtpDcr")->date(), QDate(2009, 1, 12));
    // The condition cannot be changed for a visit, but its first option must still be ticked.
    EXPECT_FALSE(of<QGroupBox>(*form, "fraCondition")->isEnabled());
    EXPECT_TRUE(of<QRadioButton>(*form, "optCondition(0)")->isChecked());
    EXPECT_EQ(textOf(*form, "txtAdmDx"), QString());
    EXPECT_EQ(grid(*form, "geDx")->cellText(1, 1), QStringLiteral("LACERATED WOUND, LEFT HAND(S61.4)"));
    EXPECT_TRUE(grid(*form, "geCharges")->rowLocked(1)); // no room and board for a visit
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("D002"));
    EXPECT_EQ(doctors->cellText(5, 1), QStringLiteral("D005")); // a numbered surgeon keeps its role
    EXPECT_EQ(doctors->cellText(3, 1), QStringLiteral("D006"));
    EXPECT_EQ(doctors->cellText(1, 1), QString());
    EXPECT_EQ(doctors->cellText(2, 6), QString());
}

TEST_F(OldestEntry, an_admission_without_computed_doctors_shows_its_attending_physician)
{
    auto form = open(AttendingOnly);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    EXPECT_EQ(doctors->cellText(1, 1), QStringLiteral("D004"));
    // This fallback text carries no dates, unlike the one built for computed doctors.
    EXPECT_EQ(doctors->cellText(1, 6), QStringLiteral("Daily Visit"));
    // With the insurer's share in column 4 blank, the whole fee of column 3 is left in column 5.
    EXPECT_EQ(doctors->cellText(1, 3), doctors->cellText(1, 5));
    EXPECT_EQ(doctors->cellText(1, 4), QString());
    EXPECT_TRUE(of<QRadioButton>(*form, "optCase(0)")->isChecked()); // no computation: case A
    EXPECT_TRUE(of<QRadioButton>(*form, "optPTBNo")->isChecked());
}

// One combination of the print frame's choices and the kind it must request. The name becomes part
// of the test's name, so it has to be unique and may hold only letters, digits and underscores.
struct PrintCase
{
    const char *name;
    bool preprinted, maternity;
    int kind;
};

class OldestEntryPrint : public OldestEntry, public testing::WithParamInterface<PrintCase>
{
};

TEST_P(OldestEntryPrint, prints_the_kind_of_the_print_option)
{
    const PrintCase &c = GetParam();
    auto form = open(SavedClaim);
    of<QPushButton>(*form, "cmdPrintClaim")->click();
    ASSERT_TRUE(of<QGroupBox>(*form, "fraPrint")->isVisible());
    of<QRadioButton>(*form, c.preprinted ? "OptPrint(0)" : "OptPrint(1)")->setChecked(true);
    of<QCheckBox>(*form, "chkMaternity")->setChecked(c.maternity);
    of<QPushButton>(*form, "cmdPrint")->click();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    // back() on an empty list is undefined, so the test must stop here if no screen was requested.
    ASSERT_FALSE(standIns.screens.empty());
    const screenRequests::Request &printed = standIns.screens.back();
    EXPECT_EQ(printed.screen, screens::modTemp_PrintForm2);
    EXPECT_EQ(printed.properties.value(QStringLiteral("Kind")).toInt(), c.kind);
    EXPECT_FALSE(printed.properties.value(QStringLiteral("HideDoctors")).toBool());
    // The choices also travel through the shared form2() state and not only in the request, so
    // both are checked.
    EXPECT_EQ(modTemp::form2().preprinted, c.preprinted);
    EXPECT_EQ(modTemp::form2().maternity, c.maternity);
    EXPECT_FALSE(of<QGroupBox>(*form, "fraPrint")->isVisible());
    // A printed claim is stored: the screen closes without its question.
    messages.clear();
    of<QPushButton>(*form, "cmdCancel")->click();
    EXPECT_EQ(messages.shownCount(), 0);
    EXPECT_FALSE(form->isVisible());
}

// The kind is 3, plus 1 for preprinted paper, plus 2 for maternity: preprinted maternity gives 3 +
// 1 + 2 = 6.
INSTANTIATE_TEST_SUITE_P(Kinds, OldestEntryPrint,
                         testing::Values(PrintCase{"printed", false, false, 3}, PrintCase{"preprinted", true, false, 4},
                                         PrintCase{"printed_maternity", false, true, 5},
                                         PrintCase{"preprinted_maternity", true, true, 6}),
                         [](const auto &info) { return std::string(info.param.name); });

// The fields are filled by position and are nearly all bool, so a changed order would still
// compile while giving the cases another meaning.
struct TotalsCase
{
    const char *name;
    bool ptbYes, cashMeds, allowDirect, allowEntry, allowCashMeds;
    bool recomputed;
};

class OldestEntryTotals : public OldestEntry, public testing::WithParamInterface<TotalsCase>
{
};

TEST_P(OldestEntryTotals, recompute_the_patient_claims_only_when_the_settings_say)
{
    const TotalsCase &c = GetParam();
    // A reference to the shared hospital settings, so these assignments are what the form sees
    // when it opens.
    app::HospitalSettings &h = app::hospital();
    h.isAllowDirectAutomaticCompute = c.allowDirect;
    h.isAllowEntryAutomaticCompute = c.allowEntry;
    h.isAllowCashMeds = c.allowCashMeds;
    auto form = open(SavedClaim);
    of<QRadioButton>(*form, c.ptbYes ? "optPTBYes" : "optPTBNo")->setChecked(true);
    of<QCheckBox>(*form, "chkCashMeds")->setChecked(c.cashMeds);
    ui::GridEntry *charges = grid(*form, "geCharges");
    charges->setCellText(2, 1, QStringLiteral("1500"));
    charges->setCellText(2, 2, QStringLiteral("1200.5"));
    // A marker that differs from the computed 299.50, so that an untouched cell can be told from a
    // recomputed one.
    charges->setCellText(2, 3, QStringLiteral("7"));
    // Emitted by hand, so the screen totals the grid once all three cells are set.
    emit charges->totalsRequested();
    // When recomputed, the patient's part is the charge less the second column: 1500 - 1200.50 =
    // 299.50.
    EXPECT_EQ(charges->cellText(2, 3), c.recomputed ? QStringLiteral("299.50") : QStringLiteral("7"));
    // Outside purchases (row 5) always count in the total.
    EXPECT_EQ(charges->cellText(6, 1), QStringLiteral("25520.00"));
}

// With PTB answered Yes only the direct setting counts. With No the entry setting must be on, and
// a ticked cash-medicines box prevents the recomputing only if the cash-medicines setting is on
// too. The second and last cases turn on the setting that does not apply, to show that it cannot
// replace the other.
INSTANTIATE_TEST_SUITE_P(Settings, OldestEntryTotals,
                         testing::Values(TotalsCase{"ptb_with_direct_compute", true, false, true, false, true, true},
                                         TotalsCase{"ptb_without_direct_compute", true, false, false, true, true,
                                                    false},
                                         TotalsCase{"cash_meds_ticked", false, true, false, true, true, false},
                                         TotalsCase{"cash_meds_unticked", false, false, false, true, true, true},
                                         TotalsCase{"no_cash_meds_setting", false, true, false, true, false, true},
                                         TotalsCase{"no_entry_compute", false, false, true, false, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The order numbers are the grid rows of the third and fourth physician. Order 8, a surgeon's row,
// must be refused with an error.
TEST_F(OldestEntry, orders_seven_and_ten_store_physicians_three_and_four)
{
    db::Connection &cn = db.cn();
    cn.Call(QStringLiteral("Medic_SavePhysicianInfo"), {SavedClaim, QStringLiteral("D001"), QStringLiteral("VISIT"),
                                                        QStringLiteral("11/05/2008"), 900, 600, 300, 7});
    cn.Call(QStringLiteral("Medic_SavePhysicianInfo"),
            {SavedClaim, QStringLiteral("D002"), QString(), QStringLiteral("12/30/1899"), 0, 0, 0, 10});
    EXPECT_THROW(cn.Call(QStringLiteral("Medic_SavePhysicianInfo"),
                         {SavedClaim, QStringLiteral("D003"), QString(), QString(), 0, 0, 0, 8}),
                 db::Error);
    ClaimInfo &claim = ClaimInfo::instance();
    // ClaimInfo is a shared instance, so the claim is loaded again to pick up the rows just
    // stored.
    ASSERT_TRUE(claim.Load(SavedClaim));
    DoctorList &physicians = claim.Doctors().Physicians();
    // Two physicians were already stored and two are added; the refused call adds none. Items
    // count from 1, so the new ones are 3 and 4.
    ASSERT_EQ(physicians.Count(), 4);
    EXPECT_EQ(physicians.Item(3).DoctorCode, QStringLiteral("D001"));
    // Of the three amounts passed for this physician, 900, 600 and 300, the second is the
    // insurer's share.
    EXPECT_EQ(physicians.Item(3).InsurerPF, values::Money::fromDouble(600));
    EXPECT_EQ(physicians.Item(4).DoctorCode, QStringLiteral("D002"));
}

} // namespace oldest_entry_test
