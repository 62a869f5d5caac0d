#include "entryFixture.h"

#include "app/modTemp.h"
#include "platform/components/controls.h"
#include "platform/settings/installation.h"
#include "platform/ui/gridentry.h"

#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeEdit>

namespace {

using entrytest::EntryScreen;

const QString Stored = QStringLiteral("2024000302"); // appendectomy with a stored claim
const QString New = QStringLiteral("2024000303");    // pneumonia, no claim yet
const QString Visit = QStringLiteral("2024000401B"); // emergency-room visit, no claim
const QString HemoVisit = QStringLiteral("2024000402B");
const QString Unclaimed = QStringLiteral("2024000304"); // still admitted, nothing computed

// Finds a grid by object name. Its cells are addressed as row, then column, and column 0 holds the
// label of the row, such as TOTAL in row 6 of geCharges.
ui::GridEntry *grid(frmEntryACR &form, const char *name)
{
    return support::child<ui::GridEntry>(form, QString::fromLatin1(name));
}

TEST_F(EntryScreen, a_stored_admission_opens_with_every_page_filled)
{
    auto form = openScreen(Stored);
    // Ends the test if the opening was refused, as the checks below would then fail one after
    // another without telling the cause.
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Solvanta Data Entry"));
    EXPECT_EQ(text(*form, "txtPatInfo(0)"), Stored);
    EXPECT_EQ(text(*form, "txtPatInfo(2)"), QStringLiteral("MENDOZA"));
    EXPECT_EQ(text(*form, "txtPatInfo(8)"), QStringLiteral("RAMON"));
    EXPECT_EQ(text(*form, "txtDays"), QStringLiteral("5"));
    EXPECT_TRUE(checked(*form, "optPatMale"));
    EXPECT_TRUE(checked(*form, "optRel(0)"));
    EXPECT_TRUE(checked(*form, "optCondition(0)"));
    EXPECT_TRUE(checked(*form, "optCase(2)"));
    EXPECT_EQ(text(*form, "txtMemNumber"), QStringLiteral("0345678901"));
    EXPECT_EQ(text(*form, "txtICDFirst"), QStringLiteral("K35.8"));
    EXPECT_EQ(text(*form, "txtRVS"), QStringLiteral("44950"));
    EXPECT_EQ(text(*form, "txtFooter"), QStringLiteral("PATIENT ADVISED FOLLOW-UP AFTER ONE WEEK"));
    // This box shows a plain number, 850.5, while the charges grid below pads its amounts to two
    // decimals, as in 7500.00.
    EXPECT_EQ(text(*form, "txtTotalDrugs"), QStringLiteral("850.5"));

    ui::GridEntry *dx = grid(*form, "geDx");
    // Column 1 holds the diagnosis text, column 2 its ICD code, column 3 the procedure code, the
    // same 44950 as in txtRVS, and column 5 a date. Column 7 is a mark, set with an X.
    EXPECT_EQ(dx->cellText(1, 1), QStringLiteral("ACUTE APPENDICITIS"));
    EXPECT_EQ(dx->cellText(1, 2), QStringLiteral("K35.8"));
    EXPECT_EQ(dx->cellText(1, 3), QStringLiteral("44950"));
    EXPECT_EQ(dx->cellText(1, 5), QStringLiteral("02/06/2024"));
    EXPECT_EQ(dx->cellText(1, 7), QStringLiteral("X"));

    ui::GridEntry *charges = grid(*form, "geCharges");
    EXPECT_EQ(charges->cellText(1, 1), QStringLiteral("7500.00"));
    EXPECT_EQ(charges->cellText(4, 3), QStringLiteral("18300.00"));
    EXPECT_EQ(charges->cellText(6, 0), QStringLiteral("TOTAL"));
    EXPECT_EQ(charges->cellText(6, 1), QStringLiteral("42300.00")); // no grouping

    ui::GridEntry *doctors = grid(*form, "geDoctors");
    // D002 fills rows 1 and 2, so one doctor may hold two roles in the same claim, and a row
    // cannot be looked up by code alone.
    EXPECT_EQ(doctors->cellText(1, 1), QStringLiteral("D002"));
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("D002"));
    EXPECT_EQ(doctors->cellText(2, 3), QStringLiteral("12000"));
    EXPECT_EQ(doctors->cellText(2, 7), QStringLiteral("02/06/2024"));
    EXPECT_EQ(doctors->cellText(3, 1), QStringLiteral("D007"));
    EXPECT_EQ(doctors->cellText(4, 1), QStringLiteral("D006"));

    EXPECT_EQ(child<QComboBox>(*form, "cmbPackageID(0)")->currentText(), QStringLiteral("5"));
    EXPECT_EQ(child<QComboBox>(*form, "cmbpackage(0)")->currentText(), QStringLiteral("APPENDECTOMY"));
    EXPECT_FALSE(child<QWidget>(*form, "fraCase")->isEnabled()); // a package is chosen
    EXPECT_TRUE(child<QCheckBox>(*form, "chkFiled")->isChecked());
    // The two buttons stand in for each other: here printing is offered at once, while with
    // ActivatePhase1_2 switched on the e-claims button comes first and printing is hidden until a
    // tracking number is stored.
    EXPECT_TRUE(child<QPushButton>(*form, "cmdPrintClaim")->isVisible());
    EXPECT_FALSE(child<QPushButton>(*form, "cmdChkMDR")->isVisible());
    // Both procedures must run once for an opening; a second load or computation would raise these
    // counts.
    EXPECT_EQ(standIns.count(QStringLiteral("Medic_CreateTempTable")), 1);
    EXPECT_EQ(standIns.count(QStringLiteral("Medic_AutoComputeCharges")), 1);
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
}

TEST_F(EntryScreen, save_stores_the_screen_and_a_reopening_shows_the_same_values)
{
    auto form = openScreen(Stored);
    box(*form, "txtPatInfo(7)")->setText(QStringLiteral("54"));
    box(*form, "txtICDSecond")->setText(QStringLiteral("I10"));
    // The blanks around the remark are dropped on the way through the save, as the reopened screen
    // shows.
    box(*form, "txtFooter")->setText(QStringLiteral("  SEEN BY SURGERY  "));
    // A thousands comma is accepted on input. The amount is stored as the number 1200 and comes
    // back without the comma.
    box(*form, "txtTotalLab")->setText(QStringLiteral("1,200"));
    ui::GridEntry *dx = grid(*form, "geDx");
    // Row 7 lies beyond the six rows with which a new claim opens. It must come back in row 7 with
    // its X still in column 6, not moved up into a free row.
    dx->setCellText(7, 1, QStringLiteral("ANEMIA"));
    dx->setCellText(7, 2, QStringLiteral("D64.9"));
    dx->setCellText(7, 6, QStringLiteral("X"));
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    doctors->setCellText(9, 1, QStringLiteral("D001"));
    doctors->setCellText(9, 3, QStringLiteral("2000"));
    child<QPushButton>(*form, "cmdSave")->click();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_FALSE(form->isVisible());

    EXPECT_EQ(scalar(QStringLiteral("SELECT SecondICDRVS FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toString(),
              QStringLiteral("I10"));
    // The days were not edited, so this checks that the save writes back what the screen held and
    // does not lose it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PatientDays FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toInt(), 5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PackageID FROM tbMedActual WHERE IDNum = ?"), {Stored}).toString(),
              QStringLiteral("5"));
    EXPECT_EQ(db::toDouble(scalar(QStringLiteral("SELECT LabOutside FROM tbMedActual WHERE IDNum = ?"), {Stored})),
              1200.0);

    // A second form reads everything from the database, so the edited values must have been
    // stored. The doctor in row 2, the total and the case are untouched values, checked because a
    // save could damage them while writing the others.
    auto again = openScreen(Stored);
    EXPECT_EQ(text(*again, "txtPatInfo(7)"), QStringLiteral("54"));
    EXPECT_EQ(text(*again, "txtICDSecond"), QStringLiteral("I10"));
    EXPECT_EQ(text(*again, "txtFooter"), QStringLiteral("SEEN BY SURGERY"));
    EXPECT_EQ(text(*again, "txtTotalLab"), QStringLiteral("1200"));
    EXPECT_EQ(grid(*again, "geDx")->cellText(7, 1), QStringLiteral("ANEMIA"));
    EXPECT_EQ(grid(*again, "geDx")->cellText(7, 6), QStringLiteral("X"));
    EXPECT_EQ(grid(*again, "geDoctors")->cellText(9, 1), QStringLiteral("D001"));
    EXPECT_EQ(grid(*again, "geDoctors")->cellText(2, 1), QStringLiteral("D002"));
    EXPECT_EQ(grid(*again, "geCharges")->cellText(6, 1), QStringLiteral("42300.00"));
    EXPECT_TRUE(checked(*again, "optCase(2)"));
}

TEST_F(EntryScreen, a_new_admission_is_prefilled_from_the_hospital_records)
{
    // Prepared before the opening, which reads the codes to prefill the diagnosis grid. Their
    // order decides the rows: J18.9 goes to row 1 and I10 to row 2.
    standIns.medicalRecordsCodes = {QStringLiteral("J18.9"), QStringLiteral("I10")};
    auto form = openScreen(New);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(text(*form, "txtPatInfo(2)"), QStringLiteral("TORRES"));
    EXPECT_EQ(text(*form, "txtPatInfo(1)"), QStringLiteral("100008"));
    EXPECT_EQ(text(*form, "txtDays"), QStringLiteral("5"));
    EXPECT_TRUE(checked(*form, "optPatFemale"));
    EXPECT_TRUE(checked(*form, "optCase(0)")); // from the saved computation
    EXPECT_TRUE(checked(*form, "optPTBNo"));
    EXPECT_EQ(grid(*form, "geCharges")->cellText(2, 2), QStringLiteral("7000.00"));
    // the bill: room and board 6,000.00 + drugs 8,450.00 + the blood bags 3,600.00 + 1,800.00
    EXPECT_EQ(grid(*form, "geCharges")->cellText(6, 1), QStringLiteral("19850.00"));
    EXPECT_EQ(text(*form, "txtAdmDx"), QStringLiteral("PNEUMONIA"));
    ui::GridEntry *dx = grid(*form, "geDx");
    EXPECT_EQ(dx->cellText(1, 1), QStringLiteral("COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK (J18.9)"));
    EXPECT_EQ(dx->cellText(2, 1), QStringLiteral("ESSENTIAL HYPERTENSION (I10)"));
    EXPECT_EQ(dx->cellText(1, 2), QStringLiteral("J18.9"));
    // Two diagnoses are filled in, yet the grid keeps six rows, which leaves four empty ones for
    // the clerk.
    EXPECT_EQ(dx->Rows(), 6);
    // No list of actual doctors: the attending doctor is physician 1.
    EXPECT_EQ(grid(*form, "geDoctors")->cellText(1, 1), QStringLiteral("D005"));
    EXPECT_EQ(grid(*form, "geDoctors")->cellText(1, 6), QStringLiteral("Daily Visit"));
    // The prefill chooses package 2, and a chosen package closes the case options, as on a stored
    // claim.
    EXPECT_EQ(child<QComboBox>(*form, "cmbPackageID(0)")->currentText(), QStringLiteral("2"));
    EXPECT_FALSE(child<QWidget>(*form, "fraCase")->isEnabled());
    EXPECT_EQ(text(*form, "txtFooter"), QStringLiteral("FOR PHILHEALTH CLAIM"));
    // Opening a new admission just fills the screen; no patient row may exist until the clerk
    // saves.
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = ?"), {New}), 0);
}

TEST_F(EntryScreen, a_new_claim_without_computation_starts_on_package_none)
{
    auto form = openScreen(Unclaimed);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    // Package "1" is listed and chosen, so the case options stay open.
    EXPECT_EQ(child<QComboBox>(*form, "cmbPackageID(0)")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(child<QComboBox>(*form, "cmbpackage(0)")->currentText(), QStringLiteral("NONE"));
    EXPECT_EQ(child<QComboBox>(*form, "cmbPackageID(1)")->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(child<QWidget>(*form, "fraCase")->isEnabled());
    EXPECT_TRUE(checked(*form, "optCase(0)"));
    // A charge that was not computed stays an empty cell, while the total is worked out even over
    // empty cells and reads 0.00.
    EXPECT_EQ(grid(*form, "geCharges")->cellText(1, 1), QString());
    EXPECT_EQ(grid(*form, "geCharges")->cellText(6, 1), QStringLiteral("0.00"));
    // Inactive and non-case-rate packages are not offered.
    auto *packages = child<QComboBox>(*form, "cmbPackageID(0)");
    // findText returns -1 for a text that is not in the list, so both packages have to be absent.
    EXPECT_EQ(packages->findText(QStringLiteral("98")), -1);
    EXPECT_EQ(packages->findText(QStringLiteral("99")), -1);
}

TEST_F(EntryScreen, listed_doctors_take_the_rows_of_their_roles)
{
    // Entries with role S take rows 2, 6 and 10 in turn. NOBODY matches no doctor but still uses
    // up its place, so row 6 stays empty and D001 lands in row 10 instead of moving up. The entry
    // with role A goes to row 4.
    standIns.actualDoctors = {{QStringLiteral("S"), QStringLiteral("D002")},
                              {QStringLiteral("S"), QStringLiteral("NOBODY")},
                              {QStringLiteral("S"), QStringLiteral("D001")},
                              {QStringLiteral("A"), QStringLiteral("D006")}};
    auto form = openScreen(New);
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("D002"));
    EXPECT_EQ(doctors->cellText(6, 1), QString());
    EXPECT_EQ(doctors->cellText(10, 1), QStringLiteral("D001"));
    EXPECT_EQ(doctors->cellText(4, 1), QStringLiteral("D006"));
    EXPECT_EQ(doctors->cellText(1, 1), QString()); // the attending doctor only without a list
}

TEST_F(EntryScreen, an_out_patient_visit_is_prefilled_saved_and_reopened)
{
    auto form = openScreen(HemoVisit);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(grid(*form, "geDx")->cellText(1, 1), QStringLiteral("ESRD ON HD"));
    EXPECT_EQ(grid(*form, "geDx")->cellText(1, 2), QStringLiteral("N-18.0"));
    EXPECT_EQ(text(*form, "txtAdmDx"), QStringLiteral("ESRD ON HD"));
    // The patient's condition cannot be edited for a visit; the reopened claim below still shows
    // option 0 as chosen.
    EXPECT_FALSE(child<QWidget>(*form, "fraCondition")->isEnabled());
    // A visit runs the out-patient computation, where an admission runs Medic_AutoComputeCharges.
    EXPECT_EQ(standIns.count(QStringLiteral("Medic_AutoComputeChargesOP")), 1);
    // The days have to be filled in before saving, since an empty box is refused.
    box(*form, "txtDays")->setText(QStringLiteral("1"));
    grid(*form, "geCharges")->setCellText(2, 1, QStringLiteral("850.00"));
    child<QPushButton>(*form, "cmdSave")->click();
    ASSERT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();

    // The first form object still exists after its save, so its widgets can serve as the expected
    // values for the reopened one.
    auto again = openScreen(HemoVisit);
    EXPECT_EQ(text(*again, "txtPatInfo(2)"), text(*form, "txtPatInfo(2)"));
    EXPECT_EQ(text(*again, "txtAdmDx"), QStringLiteral("ESRD ON HD"));
    EXPECT_EQ(grid(*again, "geDx")->cellText(1, 1), QStringLiteral("ESRD ON HD"));
    EXPECT_EQ(grid(*again, "geCharges")->cellText(2, 1), QStringLiteral("850.00"));
    // Date and time sit in separate widgets, and both must survive the save: a lost time of day
    // would not show in the date.
    EXPECT_EQ(child<QDateEdit>(*again, "dtpAdm")->date(), child<QDateEdit>(*form, "dtpAdm")->date());
    EXPECT_EQ(child<QTimeEdit>(*again, "dpAdmTime")->time(), child<QTimeEdit>(*form, "dpAdmTime")->time());
    // Row 1 is the room and board line, and on a visit it is locked against entry.
    EXPECT_TRUE(grid(*again, "geCharges")->rowLocked(1));
    EXPECT_TRUE(checked(*again, "optCondition(0)"));
}

TEST_F(EntryScreen, refused_checks_write_nothing)
{
    auto form = openScreen(New);
    // Empty days: red at opening, refused on Save.
    box(*form, "txtDays")->clear();
    child<QPushButton>(*form, "cmdSave")->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Unable to save. Please check (Confinement Days)!"));
    EXPECT_EQ(messages.last().title, QStringLiteral("MESSAGE"));

    // The earlier fault is mended before the next one is made, so the message that follows can
    // come from the new fault alone.
    box(*form, "txtDays")->setText(QStringLiteral("5"));
    box(*form, "txtTotalDrugs")->setText(QStringLiteral("ABC"));
    child<QPushButton>(*form, "cmdSave")->click();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("drugs/medicines"))) << messages.lastText().toStdString();

    box(*form, "txtTotalDrugs")->clear();
    grid(*form, "geDoctors")->setCellText(2, 1, QStringLiteral("D002"));
    // Neither month 13 nor day 45 exists, so the text has the shape of a date but cannot be read
    // as one.
    grid(*form, "geDoctors")->setCellText(2, 7, QStringLiteral("13/45/2024"));
    // Printing saves first and so passes through the same checks as Save; a refused check stops
    // both.
    child<QPushButton>(*form, "cmdPrintClaim")->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Unable to save. Please check (Date Performed)!"));

    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = ?"), {New}), 0);
    // This row was there before the screen opened and supplies the prefilled remark. A count of 1
    // shows that the refused saves neither removed it nor added another.
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedFooterRemarks"), QStringLiteral("IDNum = ?"), {New}), 1);
    EXPECT_TRUE(form->isVisible());
    // The confinement details were not handed over either, so the checks come before the first
    // write.
    EXPECT_TRUE(standIns.confinementInfo.empty());
}

TEST_F(EntryScreen, a_failure_in_the_middle_of_save_leaves_the_stored_claim_as_it_was)
{
    auto form = openScreen(Stored);
    box(*form, "txtPatInfo(2)")->setText(QStringLiteral("CHANGED"));
    box(*form, "txtFooter")->setText(QStringLiteral("NEW REMARKS"));
    // Makes the named procedure fail when the save reaches it. What the save had written by then
    // must be undone, so the last name and the footer remark both keep their stored values.
    standIns.failOn = QStringLiteral("Medic_SaveConfinementInfo");
    child<QPushButton>(*form, "cmdSave")->click();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Medic_SaveConfinementInfo failed"), Qt::CaseInsensitive))
        << messages.lastText().toStdString();
    EXPECT_TRUE(form->isVisible());
    // The status text must be emptied on the failure path too, or the screen would go on
    // announcing a save that has ended.
    EXPECT_TRUE(child<QLabel>(*form, "lblStatus")->text().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toString(),
              QStringLiteral("MENDOZA"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT FooterRemarks FROM tbMedFooterRemarks WHERE IDNum = ?"), {Stored}).toString(),
        QStringLiteral("PATIENT ADVISED FOLLOW-UP AFTER ONE WEEK"));

    // A failing footer store is told and the rest goes on.
    standIns.failOn = QStringLiteral("Medic_SaveFooterRemarks");
    // Forgets the message of the first failure, so that the count of one below belongs to the
    // footer alone.
    messages.clear();
    // The typed values are still on the screen and are saved again as they stand. The footer
    // remark is outside the all-or-nothing part of the save: its failure is told in one message,
    // and the last name is stored as CHANGED.
    child<QPushButton>(*form, "cmdSave")->click();
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Error occured while saving Footer remarks. ")))
        << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("Medic_SaveFooterRemarks failed"), Qt::CaseInsensitive))
        << messages.lastText().toStdString();
    EXPECT_EQ(messages.last().title, QStringLiteral("Error"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toString(),
              QStringLiteral("CHANGED"));
}

TEST_F(EntryScreen, print_form_2_saves_and_hands_the_claim_to_the_print)
{
    auto form = openScreen(Stored);
    ui::GridEntry *dx = grid(*form, "geDx");
    // Rows 6 and 20 lie beyond the first five, and row 20 has a code but no text. Both must reach
    // the print, at the index in modTemp that equals their row in the grid.
    dx->setCellText(6, 1, QStringLiteral("SIXTH"));
    dx->setCellText(20, 2, QStringLiteral("Z99"));
    box(*form, "txtPatInfo(2)")->setText(QStringLiteral("MENDOZA JR"));
    child<QPushButton>(*form, "cmdPrintClaim")->click();
    // Checked before front() is called, which on an empty list would be undefined behaviour.
    ASSERT_EQ(standIns.screens.size(), 1u) << messages.lastText().toStdString();
    // A reference into the recorded requests; it is used up before the second print adds another
    // entry, which could move the elements.
    const screenRequests::Request &r = standIns.screens.front();
    EXPECT_EQ(r.screen, screens::modTemp_PrintForm2);
    EXPECT_EQ(r.properties.value(QStringLiteral("IdNum")).toString(), Stored);
    // The kind depends on the maternity box: 3 without it and 5 once it is ticked for the second
    // print.
    EXPECT_EQ(r.properties.value(QStringLiteral("Kind")).toInt(), 3);
    EXPECT_TRUE(r.properties.value(QStringLiteral("HideDoctors")).toBool());
    // The request names the claim, while pay options, form settings and diagnoses are left in
    // modTemp as shared state. They have to be in place when the print is requested, so they are
    // checked along with it.
    EXPECT_EQ(modTemp::PayOption(), QStringLiteral("Pay"));
    EXPECT_EQ(modTemp::PayeeOption(), QStringLiteral("Pay to the Doctor"));
    EXPECT_TRUE(modTemp::ProcedureDates().isEmpty());
    EXPECT_FALSE(modTemp::form2().preprinted);
    EXPECT_FALSE(modTemp::form2().maternity);
    // Records which claim the shared diagnosis table belongs to, so that rows left by one claim
    // can be told from those of another.
    EXPECT_EQ(modTemp::form2().diagnosisSavedFor, Stored);
    EXPECT_EQ(modTemp::form2().diagnosis[6].text, QStringLiteral("SIXTH"));
    EXPECT_EQ(modTemp::form2().diagnosis[20].icdCode, QStringLiteral("Z99"));
    EXPECT_EQ(platform::userSetting(QStringLiteral("printTrackingNumberForm2")), QStringLiteral("1"));
    // The new name is already stored although Save was not clicked, because the print writes the
    // claim first. It also adds one row to the print log.
    EXPECT_EQ(scalar(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toString(),
              QStringLiteral("MENDOZA JR"));
    EXPECT_EQ(db.count(QStringLiteral("Solvanta.tbMedClaimPrintLog"), QStringLiteral("IDNum = ?"), {Stored}), 1);
    EXPECT_TRUE(form->isVisible());

    child<QCheckBox>(*form, "chkMaternity")->setChecked(true);
    child<QPushButton>(*form, "cmdPrintClaim")->click();
    ASSERT_EQ(standIns.screens.size(), 2u);
    EXPECT_EQ(standIns.screens.back().properties.value(QStringLiteral("Kind")).toInt(), 5);
    EXPECT_TRUE(modTemp::form2().maternity);

    // After a print, closing asks nothing.
    messages.clear();
    child<QPushButton>(*form, "cmdCancel")->click();
    EXPECT_EQ(messages.shownCount(), 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(EntryScreen, closing_asks_first_and_no_keeps_the_screen)
{
    auto form = openScreen(Stored);
    box(*form, "txtPatInfo(2)")->setText(QStringLiteral("TYPED"));
    // The answer is prepared before the click, because the question is asked and answered while
    // the click is still running.
    messages.answer(ui::Answer::No);
    child<QPushButton>(*form, "cmdCancel")->click();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Are you sure to close this form?"));
    EXPECT_EQ(messages.last().title, QStringLiteral("Solvanta"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(text(*form, "txtPatInfo(2)"), QStringLiteral("TYPED"));
    // The No above served for one question; this second attempt closes the screen.
    child<QPushButton>(*form, "cmdCancel")->click();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(EntryScreen, e_claims_stores_the_tracking_number_without_dashes)
{
    // Set before the opening, which decides from it whether the e-claims button or the print
    // button is shown.
    app::hospital().ActivatePhase1_2 = true;
    db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TrackingNumber = 'OLD1' WHERE IDNum = ?"),
                    {Stored});
    auto form = openScreen(Stored);
    auto *eclaims = child<QPushButton>(*form, "cmdChkMDR");
    auto *print = child<QPushButton>(*form, "cmdPrintClaim");
    EXPECT_TRUE(eclaims->isVisible());
    EXPECT_FALSE(print->isVisible());
    EXPECT_EQ(child<BarcodeControl>(*form, "BarCodeWiz1")->Barcode(), QStringLiteral("OLD1"));

    // An inactive member gets no number: the stored one and the button stay.
    db.cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedEClaimsMember"));
    // The member table is empty now, so the check of the member cannot succeed.
    eclaims->click();
    EXPECT_FALSE(messages.lastText().isEmpty());
    EXPECT_TRUE(eclaims->isVisible());
    EXPECT_TRUE(eclaims->isEnabled());
    // The waiting panel has to be taken down after a refusal as well, or the clerk could not try
    // again.
    EXPECT_FALSE(child<QWidget>(*form, "fraWait")->isVisible());
    EXPECT_EQ(child<BarcodeControl>(*form, "BarCodeWiz1")->Barcode(), QStringLiteral("OLD1"));

    // Uses the member number that the stored claim already carries, so that the same click now
    // finds an active member.
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedEClaimsMember (MemberNumber, LastName, FirstName, "
                                   "isActive) VALUES ('0345678901', 'MENDOZA', 'RAMON', 1)"));
    eclaims->click();
    const QString stored =
        scalar(QStringLiteral("SELECT TrackingNumber FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("LS"))) << stored.toStdString();
    // The dashes are removed before storing, and the barcode shows the stored form, so the screen
    // and the database hold the same text.
    EXPECT_FALSE(stored.contains(QLatin1Char('-')));
    EXPECT_EQ(child<BarcodeControl>(*form, "BarCodeWiz1")->Barcode(), stored);
    // With a number stored the buttons change places: e-claims is done and the claim can be
    // printed.
    EXPECT_FALSE(eclaims->isVisible());
    EXPECT_TRUE(print->isVisible());
}

TEST_F(EntryScreen, already_filed_is_sent_at_each_click)
{
    auto form = openScreen(Stored);
    auto *filed = child<QCheckBox>(*form, "chkFiled");
    // The box opens ticked for this claim, so the first click stores 0 and the second stores 1,
    // without a save. click() emits clicked as a user's click does, which setChecked() would not.
    filed->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT isFiled FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toInt(), 0);
    filed->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT isFiled FROM tbMedPatient WHERE IDNum = ?"), {Stored}).toInt(), 1);
}

TEST_F(EntryScreen, grids_compute_fees_and_totals)
{
    auto form = openScreen(Unclaimed);
    box(*form, "txtDays")->setText(QStringLiteral("3"));
    child<QRadioButton>(*form, "optCase(0)")->setChecked(true);
    auto *tabs = child<QTabWidget>(*form, "stMed");
    // The page has to be in front before its grid can take the focus and the typed keys.
    tabs->setCurrentIndex(3);
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    doctors->setFocus();
    doctors->setRow(5);
    doctors->setCol(3);
    support::type(doctors, QStringLiteral("1800"));
    support::pressEnter(doctors);
    // The fee of 1800 in column 3 is split on Enter: 1500.00 in column 4 and the remaining 1800 -
    // 1500 = 300.00 in column 5. Days and case were set beforehand, as part of the claim this is
    // computed for.
    EXPECT_EQ(doctors->cellText(5, 4), QStringLiteral("1500.00"));
    EXPECT_EQ(doctors->cellText(5, 5), QStringLiteral("300.00")); // the patient pays the rest of the fee

    // Changed while the screen is open, but before anything is typed in the charges grid, where
    // the computation is expected.
    app::hospital().isAllowEntryAutomaticCompute = true;
    app::hospital().isAllowCashMeds = false;
    tabs->setCurrentIndex(2);
    ui::GridEntry *charges = grid(*form, "geCharges");
    charges->setFocus();
    charges->setRow(2);
    charges->setCol(1);
    support::type(charges, QStringLiteral("1000"));
    support::pressEnter(charges);
    // The cell is chosen anew, because Enter may have moved the current cell after the first
    // amount.
    charges->setRow(2);
    charges->setCol(2);
    support::type(charges, QStringLiteral("1200"));
    support::pressEnter(charges);
    // Column 3 is column 1 less column 2: 1000 - 1200 = -200.00. The result is not cut off at
    // zero. The total in row 6 is brought up to date by the same entry.
    EXPECT_EQ(charges->cellText(2, 3), QStringLiteral("-200.00"));
    EXPECT_EQ(charges->cellText(6, 2), QStringLiteral("1200.00"));
}

} // namespace

namespace {

// Picks in "ICD10 Search" fill the current row and move on to row 5, as the search orders;
// Enter takes a pick as OK does, typed in the search box or in the list. A save then stores the
// two picks and none of the empty rows between them.
TEST_F(EntryScreen, icd10_picks_store_no_empty_diagnosis_rows)
{
    const QString id = QStringLiteral("2024001005");
    auto form = openScreen(id);
    child<QTabWidget>(*form, "stMed")->setCurrentIndex(1);
    ui::GridEntry *dx = grid(*form, "geDx");
    // A pick goes into the current row, so the rows expected below hold only if the grid starts on
    // row 1.
    ASSERT_EQ(dx->Row(), 1);
    // The search is modal, so the click that opens it does not return until it is closed. The
    // steps are therefore queued before the clicks, and each one serves a single dialog, in order.
    modals
        .then([](QDialog &search) {
            support::type(support::child<QLineEdit>(search, QStringLiteral("txtSearch")), QStringLiteral("APPENDIC"));
            support::pressEnter(support::child<QLineEdit>(search, QStringLiteral("txtSearch")));
        })
        .then([](QDialog &search) {
            support::type(support::child<QLineEdit>(search, QStringLiteral("txtSearch")), QStringLiteral("DENGUE"));
            support::pressEnter(support::child<QTableWidget>(search, QStringLiteral("lstResults")));
        });
    child<QPushButton>(*form, "cmdICDSearch")->click();
    EXPECT_EQ(dx->cellText(1, 2), QStringLiteral("K35.8"));
    EXPECT_EQ(dx->Row(), 5);
    child<QPushButton>(*form, "cmdICDSearch")->click();
    EXPECT_EQ(dx->cellText(5, 2), QStringLiteral("A91"));
    child<QPushButton>(*form, "cmdSave")->click();
    EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();

    // two picks: lines 1 and 5, nothing else
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedDiagnosis WHERE IDNum = ?"), {id}).toInt(), 2);
    // DiagID is the row in the grid and not a running count: the second pick keeps 5 and is not
    // renumbered to 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ICDCode FROM Solvanta.tbMedDiagnosis WHERE IDNum = ? AND DiagID = 5"), {id})
                  .toString(),
              QStringLiteral("A91"));
}

} // namespace

namespace {

// A repetitive procedure's dates are typed only while its box is ticked; unticking discards
// them. Ticked boxes and their dates are stored with the confinement details and come back.
TEST_F(EntryScreen, repetitive_procedures_keep_their_dates_while_ticked)
{
    {
        // The inner block destroys the first form, so what the second one shows at the end has to
        // come from the database.
        auto form = openScreen(New);
        child<QTabWidget>(*form, "stMed")->setCurrentIndex(4);
        // The eight boxes are numbered from 0 to 7, and each has its own date box with the same
        // index.
        for (int i = 0; i < 8; ++i) {
            EXPECT_FALSE(child<QCheckBox>(*form, QStringLiteral("chkProcedure(%1)").arg(i))->isChecked()) << i;
            EXPECT_TRUE(box(*form, QStringLiteral("txtProcedures(%1)").arg(i))->isReadOnly()) << i;
        }
        auto *blood = child<QCheckBox>(*form, "chkProcedure(4)");
        QLineEdit *bloodDates = box(*form, "txtProcedures(4)");
        support::click(blood);
        EXPECT_FALSE(bloodDates->isReadOnly());
        support::type(bloodDates, QStringLiteral("02-05-2024, 02-06-2024"));
        support::click(blood); // unticked: the dates go
        EXPECT_TRUE(bloodDates->isReadOnly());
        EXPECT_EQ(bloodDates->text(), QString());
        // Ticking again starts from an empty box. If the discarded dates had been kept somewhere,
        // they would come back beside 02-07-2024 in the reopened form.
        support::click(blood);
        support::type(bloodDates, QStringLiteral("02-07-2024"));
        child<QPushButton>(*form, "cmdSave")->click();
        EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
    }
    auto form = openScreen(New);
    EXPECT_TRUE(child<QCheckBox>(*form, "chkProcedure(4)")->isChecked());
    EXPECT_EQ(text(*form, "txtProcedures(4)"), QStringLiteral("02-07-2024"));
    // Box 0 was not ticked, so it has to stay clear: the ticks are stored for each procedure
    // separately.
    EXPECT_FALSE(child<QCheckBox>(*form, "chkProcedure(0)")->isChecked());
}

} // namespace
