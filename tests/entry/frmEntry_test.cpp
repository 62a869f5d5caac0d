#include "entryFixture.h"

#include "app/modTemp.h"
#include "entry/entryRules.h"
#include "entry/frmEntry.h"
#include "platform/ui/gridentry.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTimeEdit>

namespace {

const QString SavedClaim = QStringLiteral("2010006001");    // cholecystectomy, claim saved
const QString ComputedClaim = QStringLiteral("2010006002"); // pneumonia, computed, no claim yet

// The single-package entry screen over the same stand-ins as the case-rate screen.
class SinglePackageEntry : public entrytest::EntryScreen
{
protected:
    // The id is set on the class before the form is constructed, since the constructor takes no
    // claim. The caller owns the form, and the widget pointers got from it are valid only as long
    // as it lives.
    std::unique_ptr<frmEntry> open(const QString &idNum)
    {
        frmEntry::setIdNum(idNum);
        auto form = std::make_unique<frmEntry>();
        support::open(*form);
        return form;
    }
    // An index such as the (2) in txtPatInfo(2) is passed on as part of the widget's name; nothing
    // here parses it.
    template<class T> static T *of(frmEntry &form, const char *name)
    {
        return support::child<T>(form, QString::fromLatin1(name));
    }
    static QString textOf(frmEntry &form, const char *name) { return of<QLineEdit>(form, name)->text(); }
    static ui::GridEntry *grid(frmEntry &form, const char *name) { return of<ui::GridEntry>(form, name); }
    // Counts rows for the computed claim only. It starts without one, so 0 after a click proves
    // that nothing was written there and 1 that the claim was stored.
    int claimRows()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM tbMedPatient WHERE IDNum = ?"), {ComputedClaim}).toInt();
    }
};

// A claim whose discharge differs from the admission record's (10:30 on 06/06/2010) opens with
// its own for client QWFT, with the admission record's for any other client.
TEST_F(SinglePackageEntry, a_qwft_claim_opens_with_its_own_discharge)
{
    // Only the time is moved, to 18:00 on the same day, so the date check holds for both clients
    // and the time alone tells which record was used.
    db.cn().Execute(QStringLiteral("UPDATE tbMedPatient SET DcrDate = '2010-06-06 18:00:00' WHERE IDNum = ?"),
                    {SavedClaim});
    const struct
    {
        const char *client;
        QTime shown;
    } cases[] = {{"QWFT", QTime(18, 0)}, {"KWV", QTime(10, 30)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.client);
        // Must come before open, because the discharge to show is chosen while the form loads.
        app::run().ClientCode = QString::fromLatin1(c.client);
        auto form = open(SavedClaim);
        EXPECT_EQ(of<QDateEdit>(*form, "dtpDcr")->date(), QDate(2010, 6, 6));
        EXPECT_EQ(of<QTimeEdit>(*form, "dpDcrTime")->time(), c.shown);
        // Set before close, so that a question raised while closing finds its answer waiting.
        messages.answer(ui::Answer::Yes);
        form->close();
    }
}

// An admission's discharge takes the time picker's time for client QWFT; any other client keeps
// the time the discharge was loaded with (10:30 on 06/06/2010).
TEST_F(SinglePackageEntry, the_discharge_time_picker_counts_for_qwft_only)
{
    const struct
    {
        const char *client;
        QTime stored;
    } cases[] = {{"QWFT", QTime(15, 45)}, {"KWV", QTime(10, 30)}};
    // Both passes save the same claim. The first leaves 15:45 in the table, yet the second must
    // store 10:30, because a client other than QWFT loads the discharge from the admission record
    // and not from the claim.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.client);
        app::run().ClientCode = QString::fromLatin1(c.client);
        auto form = open(SavedClaim);
        auto *time = of<QTimeEdit>(*form, "dpDcrTime");
        // Setting the time from code would work on a disabled picker too, so this makes sure that
        // a user could have entered it.
        ASSERT_TRUE(time->isEnabled());
        time->setTime(QTime(15, 45));
        of<QPushButton>(*form, "cmdSave")->click();
        EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
        const QDateTime dcr =
            db::toDateTime(scalar(QStringLiteral("SELECT DcrDate FROM tbMedPatient WHERE IDNum = ?"), {SavedClaim}));
        EXPECT_EQ(dcr, QDateTime(QDate(2010, 6, 6), c.stored));
    }
}

// The operation details of a diagnosis line are written by other screens; a save that changed
// nothing keeps them, and stores no empty line.
TEST_F(SinglePackageEntry, an_unchanged_save_keeps_the_diagnosis_details)
{
    // Written straight to the table before the form opens, so the save has details it could lose.
    // The later checks then read the same line, DiagID 1.
    db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET RVSCode = '47562', RelatedOperation = "
                                   "'LAPAROSCOPIC CHOLECYSTECTOMY', Laterality = 'R', DateOfOperation = '06/02/2010' "
                                   "WHERE IDNum = ? AND DiagID = 1"),
                    {SavedClaim});
    auto form = open(SavedClaim);
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
    // The column name is put into the text because a bound parameter can only stand for a value;
    // the claim id stays bound.
    const QString sql = QStringLiteral("SELECT %1 FROM Solvanta.tbMedDiagnosis WHERE IDNum = ? AND DiagID = 1");
    EXPECT_EQ(scalar(sql.arg(QStringLiteral("RVSCode")), {SavedClaim}).toString(), QStringLiteral("47562"));
    EXPECT_EQ(scalar(sql.arg(QStringLiteral("RelatedOperation")), {SavedClaim}).toString(),
              QStringLiteral("LAPAROSCOPIC CHOLECYSTECTOMY"));
    EXPECT_EQ(scalar(sql.arg(QStringLiteral("Laterality")), {SavedClaim}).toString(), QStringLiteral("R"));
    EXPECT_EQ(scalar(sql.arg(QStringLiteral("DateOfOperation")), {SavedClaim}).toString(),
              QStringLiteral("06/02/2010"));
    // the claim's two diagnoses and nothing else
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedDiagnosis WHERE IDNum = ?"), {SavedClaim}).toInt(),
        2);
}

// "Print Form 2" stores the screen and hands the claim to the print: kind 3, or 5 for a
// maternity care package, doctors hidden, paid to the doctor.
TEST_F(SinglePackageEntry, print_form_2_saves_and_hands_the_claim_to_the_print)
{
    auto form = open(SavedClaim);
    // A changed name gives the print something to save: finding it in the table afterwards shows
    // that the click stored the screen as well as asking for the print.
    of<QLineEdit>(*form, "txtPatInfo(2)")->setText(QStringLiteral("VILLANUEVA-SANTOS"));
    of<QPushButton>(*form, "cmdPrintClaim")->click();
    // Stops the test here when no request was made, since taking the front of an empty list is
    // undefined.
    ASSERT_EQ(standIns.screens.size(), 1u) << messages.lastText().toStdString();
    // Refers into the list that the second print click extends, so it is read only before that
    // click.
    const screenRequests::Request &r = standIns.screens.front();
    EXPECT_EQ(r.screen, QStringLiteral("modTemp.PrintForm2"));
    EXPECT_EQ(r.properties.value(QStringLiteral("IdNum")).toString(), SavedClaim);
    EXPECT_EQ(r.properties.value(QStringLiteral("Kind")).toInt(), 3);
    EXPECT_TRUE(r.properties.value(QStringLiteral("HideDoctors")).toBool());
    // The pay choices are not read from the request but from modTemp, whose state is shared and
    // outlives the click.
    EXPECT_EQ(modTemp::PayOption(), QStringLiteral("Pay"));
    EXPECT_EQ(modTemp::PayeeOption(), QStringLiteral("Pay to the Doctor"));
    EXPECT_FALSE(modTemp::form2().preprinted);
    EXPECT_EQ(scalar(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {SavedClaim}).toString(),
              QStringLiteral("VILLANUEVA-SANTOS"));
    // Printing leaves the form open, unlike a save, and the maternity case below goes on with the
    // same form.
    EXPECT_TRUE(form->isVisible());

    of<QCheckBox>(*form, "chkMaternity")->setChecked(true);
    of<QPushButton>(*form, "cmdPrintClaim")->click();
    ASSERT_EQ(standIns.screens.size(), 2u);
    EXPECT_EQ(standIns.screens.back().properties.value(QStringLiteral("Kind")).toInt(), 5);
    EXPECT_TRUE(modTemp::form2().maternity);
}

// In e-claims mode the print waits for a tracking number, stored without its dashes; an
// inactive member gets none.
TEST_F(SinglePackageEntry, e_claims_stores_the_tracking_number_without_dashes)
{
    // Has to be set before the form opens, as it decides which of the two buttons is shown at
    // first.
    app::hospital().ActivatePhase1_2 = true;
    auto form = open(SavedClaim);
    auto *eclaims = of<QPushButton>(*form, "cmdChkMDR");
    auto *print = of<QPushButton>(*form, "cmdPrintClaim");
    EXPECT_TRUE(eclaims->isVisible());
    EXPECT_FALSE(print->isVisible());

    // With no member on file the click must end in a message, and the buttons must stay as they
    // were, so the print can't be reached without a tracking number.
    db.cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedEClaimsMember"));
    eclaims->click();
    EXPECT_FALSE(messages.lastText().isEmpty());
    EXPECT_TRUE(eclaims->isVisible());
    EXPECT_FALSE(print->isVisible());

    // The last name is the one the saved claim shows. The form is not reopened, so a failed try
    // must leave it able to ask again.
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedEClaimsMember (MemberNumber, LastName, FirstName, "
                                   "isActive) VALUES ('0323456789', 'VILLANUEVA', 'ROSARIO', 1)"));
    eclaims->click();
    const QString stored =
        scalar(QStringLiteral("SELECT TrackingNumber FROM tbMedPatient WHERE IDNum = ?"), {SavedClaim}).toString();
    // Checked first because an empty text has no dashes either and would pass the next check.
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(QLatin1Char('-'))) << stored.toStdString();
    EXPECT_FALSE(eclaims->isVisible());
    EXPECT_TRUE(print->isVisible());
}

// "Update Order" lets the doctor types be changed; once the dialog stored an order, the grid is laid
// out afresh from the listed doctors: doctor n of a role (code "S", "S2", ...) in row 4 (n - 1) + k
// (k: 1 physician, 2 surgeon, 4 anaesthetist).
TEST_F(SinglePackageEntry, update_order_reloads_the_listed_doctors_into_their_rows)
{
    auto form = open(SavedClaim);
    // Plays the dialog's reply that an order was stored. It must be in place before the click,
    // which reads it.
    standIns.answers[QStringLiteral("frmDoctorType")] = {{QStringLiteral("OrderSaved"), true}};
    // Listed only after the form has opened, so the rows checked below come from the reload. Row 1
    // held D001 at the opening and must end up empty, which shows that old doctors are cleared and
    // not just overwritten.
    standIns.actualDoctors = {{QStringLiteral("S"), QStringLiteral("D006")},
                              {QStringLiteral("S2"), QStringLiteral("D002")},
                              {QStringLiteral("A"), QStringLiteral("D007")}};
    of<QPushButton>(*form, "cmdOrder")->click();
    ASSERT_FALSE(standIns.screens.empty());
    EXPECT_EQ(standIns.screens.back().screen, QStringLiteral("frmDoctorType"));
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("D006")); // surgeon 1
    EXPECT_EQ(doctors->cellText(6, 1), QStringLiteral("D002")); // surgeon 2
    EXPECT_EQ(doctors->cellText(4, 1), QStringLiteral("D007")); // anaesthetist 1
    EXPECT_EQ(doctors->cellText(1, 1), QString());              // no physician listed
}

TEST_F(SinglePackageEntry, a_saved_claim_opens_with_its_package_charges_and_doctors)
{
    auto form = open(SavedClaim);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Solvanta Data Entry"));
    EXPECT_EQ(of<QTabWidget>(*form, "stMed")->count(), 5);
    EXPECT_EQ(textOf(*form, "txtPatInfo(2)"), QStringLiteral("VILLANUEVA"));
    EXPECT_EQ(textOf(*form, "txtDays"), QStringLiteral("5"));
    EXPECT_TRUE(of<QRadioButton>(*form, "optRel(1)")->isChecked());
    EXPECT_TRUE(of<QRadioButton>(*form, "optCase(2)")->isChecked());
    EXPECT_EQ(textOf(*form, "txtIllnessCode"), QStringLiteral("K80"));
    EXPECT_EQ(textOf(*form, "txtRVS"), QStringLiteral("47562"));
    EXPECT_EQ(textOf(*form, "txtFooter"), QStringLiteral("LAPAROSCOPIC PROCEDURE"));

    ui::GridEntry *dx = grid(*form, "geDx");
    // The grid has more rows than numbered lines: the numbers run to 25, and row 26 exists without
    // one.
    EXPECT_EQ(dx->Rows(), 30);
    EXPECT_EQ(dx->cellText(25, 0), QStringLiteral("25"));
    EXPECT_EQ(dx->cellText(26, 0), QString());
    EXPECT_EQ(dx->cellText(2, 1), QStringLiteral("HYPERTENSION"));

    ui::GridEntry *charges = grid(*form, "geCharges");
    // Amounts are compared as cell text, so the two decimals and the missing thousands separator
    // are part of what is checked.
    EXPECT_EQ(charges->cellText(2, 1), QStringLiteral("8200.50"));
    EXPECT_EQ(charges->cellText(5, 3), QStringLiteral("350.00"));
    EXPECT_EQ(charges->cellText(6, 1), QStringLiteral("28050.50"));

    // Column 1 holds the doctor's code, 2 the name and 7 the date performed. The row tells the
    // role, so D006 in row 4 is the first anaesthetist.
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    EXPECT_EQ(doctors->cellText(1, 1), QStringLiteral("D001"));
    EXPECT_EQ(doctors->cellText(1, 2), QStringLiteral("DELA ROSA, ANTONIO B."));
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("D002"));
    EXPECT_EQ(doctors->cellText(2, 7), QStringLiteral("06/02/2010"));
    EXPECT_EQ(doctors->cellText(4, 1), QStringLiteral("D006"));

    EXPECT_EQ(of<QComboBox>(*form, "cmbPackageID")->currentText(), QStringLiteral("2"));
    // Opening a sound claim must not raise a message; if it does, the last one is printed with the
    // failure.
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
}

TEST_F(SinglePackageEntry, save_stores_the_screen_and_the_reopening_shows_it)
{
    auto form = open(SavedClaim);
    of<QLineEdit>(*form, "txtDays")->setText(QStringLiteral("6"));
    // The outer blanks are there to be trimmed: the reopened form must show the footer without
    // them.
    of<QLineEdit>(*form, "txtFooter")->setText(QStringLiteral("  SEEN BY SURGERY  "));
    // Row 7 leaves a gap after the claim's two diagnoses. The reopened form must show the line in
    // row 7 again, so a save keeps the line's position and doesn't close the gap.
    grid(*form, "geDx")->setCellText(7, 1, QStringLiteral("ANEMIA"));
    grid(*form, "geDx")->setCellText(7, 2, QStringLiteral("D64.9"));
    // Row 9 is the third physician's, 4 * 2 + 1.
    grid(*form, "geDoctors")->setCellText(9, 1, QStringLiteral("D003"));
    grid(*form, "geDoctors")->setCellText(9, 3, QStringLiteral("2000"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    EXPECT_FALSE(form->isVisible());

    EXPECT_EQ(scalar(QStringLiteral("SELECT PatientDays FROM tbMedPatient WHERE IDNum = ?"), {SavedClaim}).toInt(), 6);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PackageID FROM tbMedActual WHERE IDNum = ?"), {SavedClaim}).toString(),
              QStringLiteral("2"));
    // Goes with optCase(2), the button this claim opens with and which the test leaves alone.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CaseType FROM tbMedActual WHERE IDNum = ?"), {SavedClaim}).toString(),
              QStringLiteral("C"));

    // A second form is used so that the values can only come from what was stored, not from
    // widgets the first one still holds.
    auto again = open(SavedClaim);
    EXPECT_EQ(textOf(*again, "txtDays"), QStringLiteral("6"));
    EXPECT_EQ(textOf(*again, "txtFooter"), QStringLiteral("SEEN BY SURGERY"));
    EXPECT_EQ(grid(*again, "geDx")->cellText(7, 1), QStringLiteral("ANEMIA"));
    EXPECT_EQ(grid(*again, "geDoctors")->cellText(9, 1), QStringLiteral("D003"));
    EXPECT_EQ(grid(*again, "geDoctors")->cellText(2, 1), QStringLiteral("D002"));
    EXPECT_TRUE(of<QRadioButton>(*again, "optRel(1)")->isChecked());
}

TEST_F(SinglePackageEntry, save_refuses_empty_days_and_undated_performed_cells_before_writing)
{
    auto form = open(ComputedClaim);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    // Confinement days are required. The refusal has to come before the first write, hence the row
    // count of 0 as well as the message.
    of<QLineEdit>(*form, "txtDays")->setText(QString());
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_TRUE(messages.contains(QStringLiteral("Unable to save. Please check (Confinement Days)!")));
    EXPECT_EQ(claimRows(), 0);
    EXPECT_TRUE(form->isVisible());

    // Made valid again, so that the next refusal can only be due to the date.
    of<QLineEdit>(*form, "txtDays")->setText(QStringLiteral("4"));
    // A month in words is not taken as a date; the same cell with 08/10/2010 passes below, on the
    // same form.
    grid(*form, "geDoctors")->setCellText(2, 7, QStringLiteral("JUNE 2"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_TRUE(messages.contains(QStringLiteral("Unable to save. Please check (Date Performed)!")));
    EXPECT_EQ(claimRows(), 0);

    grid(*form, "geDoctors")->setCellText(2, 7, QStringLiteral("08/10/2010"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_EQ(claimRows(), 1);
}

TEST_F(SinglePackageEntry, a_failing_step_leaves_the_stored_claim_whole)
{
    auto form = open(SavedClaim);
    of<QLineEdit>(*form, "txtPatInfo(2)")->setText(QStringLiteral("CHANGED"));
    // Makes one named step of the save fail. The changed last name must not remain in the table,
    // so the steps of a save have to take effect together or not at all.
    standIns.failOn = QStringLiteral("Medic_SaveCardiologistInfo");
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT LastName FROM tbMedPatient WHERE IDNum = ?"), {SavedClaim}).toString(),
              QStringLiteral("VILLANUEVA"));
}

TEST_F(SinglePackageEntry, a_new_claim_places_listed_doctors_and_splits_the_records_diagnosis)
{
    // Set before open, because a new claim fetches its listed doctors while loading. The list is
    // out of role order on purpose: C comes first but still goes to row 3, and P to row 1.
    standIns.actualDoctors = {{QStringLiteral("C"), QStringLiteral("D007")},
                              {QStringLiteral("P"), QStringLiteral("D003")},
                              {QStringLiteral("P4"), QStringLiteral("D001")}};
    auto form = open(ComputedClaim);
    ASSERT_FALSE(form->openFailed()) << messages.lastText().toStdString();
    EXPECT_EQ(textOf(*form, "txtPatInfo(2)"), QStringLiteral("DEL ROSARIO"));
    EXPECT_TRUE(of<QRadioButton>(*form, "optCase(1)")->isChecked()); // the computation's case
    EXPECT_EQ(grid(*form, "geCharges")->cellText(2, 2), QStringLiteral("4200.00"));
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    EXPECT_EQ(doctors->cellText(3, 1), QStringLiteral("D007"));
    EXPECT_EQ(doctors->cellText(1, 1), QStringLiteral("D003"));
    // Only the start of the visit period is fixed here; the text after the dash is left open.
    EXPECT_TRUE(doctors->cellText(1, 6).startsWith(QStringLiteral("DAILY VISIT 08/09/2010-")));
    EXPECT_EQ(doctors->cellText(13, 1), QString()); // an early P4 has no row in a new claim
    EXPECT_EQ(doctors->cellText(5, 1), QString());

    ui::GridEntry *dx = grid(*form, "geDx");
    // On this path the codes stay inside the diagnosis text, unlike in the splitter test below,
    // where they move to a column of their own.
    EXPECT_EQ(dx->cellText(1, 1), QStringLiteral("COMMUNITY ACQUIRED PNEUMONIA, MODERATE RISK (J18.9)"));
    EXPECT_EQ(dx->cellText(3, 1), QStringLiteral("CHRONIC KIDNEY DISEASE (N18.3)"));
    EXPECT_EQ(dx->Rows(), 6);
}

TEST(FinalDiagnosisSplit, takes_codes_from_parentheses)
{
    // Row 0 and column 0 are fixed headings, so the first diagnosis goes to row 1, with its text
    // in column 1 and its code in column 2.
    ui::GridEntry dx;
    dx.setCols(3);
    dx.setRows(30);
    dx.setFixedRows(1);
    dx.setFixedCols(1);
    bool codes = false;
    QString text = QStringLiteral("Pneumonia (J18.9); Hypertension (I10)");
    // Both text and codes are changed by the call: the text is used up until it is empty, and the
    // flag turns true for this input, which has codes in parentheses.
    entry::SplitDiagnosisTextWithCodes(dx, text, codes);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(codes);
    // The splitter sets the row count itself, taking the grid from 30 rows down to 6.
    EXPECT_EQ(dx.Rows(), 6);
    EXPECT_EQ(dx.cellText(1, 1), QStringLiteral("Pneumonia"));
    EXPECT_EQ(dx.cellText(1, 2), QStringLiteral("J18.9"));
    // Cell text is compared exactly, so the blank at the end counts.
    EXPECT_EQ(dx.cellText(2, 1), QStringLiteral("Hypertension "));
    EXPECT_EQ(dx.cellText(2, 2), QStringLiteral("I10"));
}

} // namespace
