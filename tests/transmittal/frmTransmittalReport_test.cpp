/*
 * Runs the transmittal screen against a test database and checks what each run writes, prints and
 * tells the clerk. A test stores claims, holds some of them in Medic_DumpTransmittal, opens the
 * screen and works its controls by object name, then reads back the grid, the tables, the
 * counters, the messages and the recorded requests. A second connection plays another workstation
 * between listing and saving. Order matters: the screen lists claims when it opens or when an
 * option changes, so a row held later is not in the grid.
 */
#include "fixture.h"

#include "transmittal/frmTransmittalReport.h"
#include "transmittal/transmittalQueries.h"

#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using transmittalTest::Claim;
namespace tq = transmittalQueries;

// Adds the steps the tests below share: working the screen's controls, writing rows past the
// screen, and reading back columns and log rows. The database backend is the test parameter, which
// the base fixture takes in.
class TransmittalScreen : public transmittalTest::Screens
{
protected:
    frmTransmittalReport &openScreen()
    {
        // One test opens the screen again after a hand-off has closed it and goes on with its
        // first reference, so it relies on getting the same object here each time.
        frmTransmittalReport &f = ui::single<frmTransmittalReport>();
        support::open(f);
        return f;
    }
    template<class T> T *c(frmTransmittalReport &f, const char *name)
    {
        // Option buttons carry their index in the object name, as in "optAll(3)", so the name has
        // to be given with its brackets.
        return support::child<T>(f, QString::fromLatin1(name));
    }
    void add(frmTransmittalReport &f, const QString &idNum)
    {
        c<QLineEdit>(f, "txtAdmNum")->setText(idNum);
        // Qt ignores click() on a disabled button. Enabling it by hand makes sure the click
        // reaches the screen's own checks, whatever state the button was in.
        c<QPushButton>(f, "cmdAdd")->setEnabled(true);
        c<QPushButton>(f, "cmdAdd")->click();
    }
    QStringList gridIds(frmTransmittalReport &f)
    {
        QStringList ids;
        // Row 0 is the heading and is skipped. The last row is the entry row, whose number is
        // empty, so a grid with one claim gives "1001" and an empty string.
        for (int r = 1; r < f.grid()->Rows(); ++r)
            ids << f.grid()->TextMatrix(r, 1);
        return ids;
    }
    void hold(const QString &idNum, const QString &package = QStringLiteral("1"))
    {
        // Writes the held row straight into the table, past the screen's checks. No claim record
        // of that number is needed, and the member type is fixed at '1', so such rows belong to
        // the first membership type.
        cn().Execute(
            QStringLiteral("INSERT INTO Solvanta.Medic_DumpTransmittal (IdNum, PatientName, MemberName, "
                           "PackageID, TrackingNumber, isRefiled, MemberType) VALUES (?, 'X', '', ?, '', '0', '1')"),
            QVariantList{idNum, package});
    }
    QString column(const QString &idNum, const char *col)
    {
        // A column name cannot be a bound value, so it is spliced into the text. A NULL comes back
        // as an empty string, which is why the tests compare cleared columns with QString().
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(QLatin1String(col)),
                    {idNum})
            .toString();
    }
    // Another workstation transmits a claim under its own number, W-77.
    void transmitElsewhere(const QString &idNum, const QDate &date)
    {
        // A connection of its own, opened with the same configuration, keeps this transaction
        // apart from the screen's. Tag, number and log row are committed together, so the screen
        // finds the claim either untouched or wholly transmitted.
        db::Connection other(cn().procedures());
        other.open(db().config());
        db::Transaction tx(other);
        const QString day = date.toString(QStringLiteral("MM/dd/yyyy"));
        tq::tagTransmittal(other, idNum, QStringLiteral("EMP2"), day, false, 1, QStringLiteral("O"));
        tq::writeNumber(other, idNum, false, QStringLiteral("W-77"));
        tq::logTransmittal(other, idNum, QStringLiteral("EMP2"), day, false, 1);
        tx.commit();
    }
    // The messages shown before each letter or hand-off, recorded as it opens.
    std::vector<QStringList> toldBefore;
    void recordWhatWasTold()
    {
        // These handlers take the place of the fixture's recorders of the same names, so this has
        // to be called after SetUp and before the run. They still fill letters and handOffs as
        // before.
        for (const screens::Name name : {screens::frmView, screens::frmTransmittalByBatch})
            screenRequests::registerScreen(name, [this, name](const screenRequests::Request &r) {
                (name == screens::frmView ? letters : handOffs).push_back(r.properties);
                // The texts are copied at the moment the screen opens. A message shown later is
                // not in the copy, and that is how a test proves the order; clear the script
                // first, or older messages are copied too.
                toldBefore.push_back(script.texts());
                return screenRequests::Result{true, {}};
            });
    }
    int logRows(const char *user)
    {
        // Counts by user, which separates this screen's log rows (EMP1) from those that
        // transmitElsewhere writes (EMP2).
        return db().count(QStringLiteral("Solvanta.tbMedTransmittalLog"), QStringLiteral("UserID = ?"),
                          {QString::fromLatin1(user)});
    }
};

// The fixed beginning of the message. The tests append the claim numbers, joined by a comma and a
// space when there are several, and compare the whole text, so this has to match the screen's
// wording exactly.
const QString LeftOut = QStringLiteral("These claims are left out of this transmittal: another workstation transmitted "
                                       "or changed them since they were listed, and they keep their own "
                                       "transmittal.\n\n");

// Both claims were transmitted today, but only 1001 is listed because 1002 belongs to membership
// type 2.
TEST_P(TransmittalScreen, opens_on_the_transmitted_claims_of_today)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001"),
                                     .memberType = QStringLiteral("1"),
                                     .transmittalNum = QStringLiteral("7"),
                                     .transmitted = QDate::currentDate()});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1002"),
                                     .memberType = QStringLiteral("2"),
                                     .transmittalNum = QStringLiteral("8"),
                                     .transmitted = QDate::currentDate()});
    frmTransmittalReport &f = openScreen();
    EXPECT_EQ(f.ListMode(), 5);
    EXPECT_EQ(gridIds(f), (QStringList{QStringLiteral("1001"), QString()}));
    EXPECT_EQ(f.grid()->TextMatrix(1, 4), QStringLiteral("7")); // the claim's number, hidden
    EXPECT_EQ(f.grid()->ColWidth(4), 0);
    // The entry row already carries the next line number: 2 after one claim.
    EXPECT_EQ(f.grid()->TextMatrix(2, 0), QStringLiteral("2"));
    // An empty status goes with a batch that was already transmitted; the empty list further down
    // has the status NEW instead.
    EXPECT_TRUE(f.BatchStatus().isEmpty());
    EXPECT_TRUE(f.TransmittedBatchShown());
    EXPECT_FALSE(c<QPushButton>(f, "cmdDelete")->isEnabled());
    EXPECT_EQ(c<QDateEdit>(f, "dpTransDate")->maximumDate(), QDate::currentDate());

    // Another type has nothing transmitted today: the empty grid with its entry row.
    support::child<QComboBox>(f, QStringLiteral("cmbType"))->setCurrentIndex(2);
    // Two rows are the heading and the entry row. With nothing transmitted to show, the screen
    // goes over to a new batch.
    EXPECT_EQ(f.grid()->Rows(), 2);
    EXPECT_EQ(f.BatchStatus(), QStringLiteral("NEW"));
    EXPECT_FALSE(f.TransmittedBatchShown());
}

// Each number typed here is made to fail a different check: already in the list, already
// transmitted, an out-patient while optAll(1) is chosen, and a foreign membership type. After each
// refusal the last message tells which check spoke.
TEST_P(TransmittalScreen, admission_checks_refuse_in_their_order)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1002"),
                                     .memberType = QStringLiteral("1"),
                                     .transmittalNum = QStringLiteral("3"),
                                     .transmitted = QDate(2026, 2, 3)});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1003B")});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1004"),
                                     .memberType = QStringLiteral("2"),
                                     .transmittalNum = QStringLiteral("12")});
    hold(QStringLiteral("1001"));
    // 1005 and 1006 have no claim record; they only lengthen the list, so that there is a third
    // line to ask about.
    hold(QStringLiteral("1005"));
    hold(QStringLiteral("1006"));
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    // Three held claims and the entry row.
    ASSERT_EQ(gridIds(f).size(), 4);
    // The number is read from the grid rather than assumed, so the test does not depend on how the
    // held list is sorted.
    const QString third = f.grid()->TextMatrix(3, 1);

    script.clear();
    add(f, third);
    EXPECT_EQ(script.lastText(), third + QStringLiteral(" is already in line number 3."));

    add(f, QStringLiteral("1002"));
    // The stored date, 3 February 2026, is shown as month, day and year.
    EXPECT_EQ(script.lastText(), QStringLiteral("Patients already transmitted.! 02/03/2026"));

    c<QRadioButton>(f, "optAll(1)")->setChecked(true);
    add(f, QStringLiteral("1003B"));
    EXPECT_EQ(script.lastText(), QStringLiteral("You have selected an out-patient!"));
    // A refused number stays in the box.
    EXPECT_EQ(c<QLineEdit>(f, "txtAdmNum")->text(), QStringLiteral("1003B"));

    // A claim of another membership type is refused at the last check and keeps its number.
    c<QRadioButton>(f, "optAll(0)")->setChecked(true);
    add(f, QStringLiteral("1004"));
    EXPECT_EQ(script.lastText(),
              QStringLiteral("Record does not belong in this group or you have not entered data for member."));
    EXPECT_EQ(column(QStringLiteral("1004"), "TransmittalNum"), QStringLiteral("12"));
    // Still the three rows held at the start: none of the refusals added one.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 3);
}

// A claim with a package does not stay in the list it was typed into. The screen finds the package
// CR-1, holds the claim under it and moves to the case-rate list, with the option buttons
// following.
TEST_P(TransmittalScreen, add_holds_the_claim_in_the_list_of_its_package)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001"),
                                     .memberType = QStringLiteral("1"),
                                     .packageId = QStringLiteral("CR-1"),
                                     .transmittalNum = QStringLiteral("4")});
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    add(f, QStringLiteral("1001"));
    // Mode 2 is the case-rate list here; the choice of optTransType(1) just before was changed by
    // the add itself.
    EXPECT_EQ(f.ListMode(), 2);
    EXPECT_TRUE(c<QRadioButton>(f, "optAll(3)")->isChecked());
    EXPECT_EQ(gridIds(f), (QStringList{QStringLiteral("1001"), QString()}));
    EXPECT_EQ(column(QStringLiteral("1001"), "TransmittalNum"), QString()); // its old number is cleared
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PackageID FROM Solvanta.Medic_DumpTransmittal")).toString(),
              QStringLiteral("CR-1"));
    // Switching to "Fee For Service" takes the choice off "&Case Rate": patient type 1.
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    EXPECT_FALSE(c<QRadioButton>(f, "optAll(3)")->isChecked());
    EXPECT_EQ(f.patientType(), 1);
    // Heading and entry row only: the claim is held under its package and so does not appear in
    // this list.
    EXPECT_EQ(f.grid()->Rows(), 2);
}

// Follows one final run through everything it writes: the number, the tag and the index number on
// each claim, the counter, the log, the held list, the run's rows and the letter's request.
TEST_P(TransmittalScreen, final_run_numbers_indexes_tags_and_logs_the_held_claims_in_one_go)
{
    app::hospital().IsAllowIndexNumber = true;
    // A start value of its own shows where the number comes from. Both claims get 125 and the
    // counter ends at 126, so the run draws one number for the whole batch and not one for each
    // claim.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '125'"));
    // An admission and an out-patient visit: with no patient type singled out, both go into the
    // same run.
    for (const char *id : {"1001", "1002B"}) {
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id)});
        hold(QString::fromLatin1(id));
    }
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    c<QPushButton>(f, "cmdGenerate")->click();

    for (const char *id : {"1001", "1002B"}) {
        EXPECT_EQ(column(QString::fromLatin1(id), "TransmittalNum"), QStringLiteral("125"));
        EXPECT_EQ(column(QString::fromLatin1(id), "TagTransmittal"), QStringLiteral("1"));
        // Only the date and the dash are compared; the running number after them is left open
        // here.
        EXPECT_TRUE(column(QString::fromLatin1(id), "IndexNumber")
                        .startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd-"))));
    }
    EXPECT_EQ(transmittalQueries::readCounters(cn()).TransNum, QStringLiteral("126"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 2);
    // A final run empties the held list, since its claims now count as transmitted.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalRun")), 2);
    ASSERT_EQ(letters.size(), 1u);
    const QVariantMap &l = letters.front();
    EXPECT_EQ(l.value(QStringLiteral("WhatReport")).toInt(), 3);
    EXPECT_EQ(l.value(QStringLiteral("TransmittalNum")).toString(), QStringLiteral("125"));
    // The number of claims in the run, passed as text.
    EXPECT_EQ(l.value(QStringLiteral("StartCount")).toString(), QStringLiteral("2"));
    EXPECT_EQ(l.value(QStringLiteral("Title")).toString(), QStringLiteral("Transmittal Letter (SSS Members)"));
    EXPECT_EQ(l.value(QStringLiteral("PatientType")).toString(), QStringLiteral("1"));
    // The value is compared as the text "False" and not as a bool, because that is the form the
    // request carries.
    EXPECT_EQ(l.value(QStringLiteral("TrackingNumber")).toString(), QStringLiteral("False"));
    EXPECT_EQ(f.grid()->Rows(), 2); // reloaded: nothing held any more
}

TEST_P(TransmittalScreen, a_visit_or_direct_filing_number_is_typed_whole)
{
    frmTransmittalReport &f = openScreen();
    auto *box = c<QLineEdit>(f, "txtAdmNum");
    // The number goes in as key clicks because setText would pass by a validator of the box.
    // "2026040002b" has eleven characters, so a box that took only ten would lose the letter, and
    // it has to come out as "2026040002B".
    for (const char *typed : {"2026040002b", "2026040007d"}) {
        box->clear();
        support::type(box, QString::fromLatin1(typed));
        // ten digits and the visit's or direct filing's letter, in capitals
        EXPECT_EQ(box->text(), QString::fromLatin1(typed).toUpper());
    }
}

// Here the claims reach the case-rate list through the screen itself. The first add moves the
// screen there, and the second is made from that list, so both ways in are covered before the run.
TEST_P(TransmittalScreen, a_case_rate_letter_counts_the_claims_it_lists)
{
    for (const char *id : {"1001", "1002B"})
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id),
                                         .memberType = QStringLiteral("1"),
                                         .packageId = QStringLiteral("CR-1")});
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    add(f, QStringLiteral("1001"));
    add(f, QStringLiteral("1002B"));
    ASSERT_TRUE(c<QRadioButton>(f, "optAll(3)")->isChecked()); // the case-rate list
    c<QPushButton>(f, "cmdGenerate")->click();
    ASSERT_EQ(letters.size(), 1u);
    // Both claims are listed on the letter, so it counts both.
    EXPECT_EQ(letters.front().value(QStringLiteral("StartCount")).toString(), QStringLiteral("2"));
    // The log agrees with the letter's count: one row for each of the two claims.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 2);
}

// Numbers 7 and 8 are already in use for today, so after this run the date has several numbers.
// The screen then opens the batch screen with the date instead of printing a letter.
TEST_P(TransmittalScreen, a_date_with_two_numbers_hands_the_claims_to_the_batch_screen)
{
    const QDate today = QDate::currentDate();
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2001"),
                                     .memberType = QStringLiteral("1"),
                                     .transmittalNum = QStringLiteral("7"),
                                     .transmitted = today});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2002"),
                                     .memberType = QStringLiteral("1"),
                                     .transmittalNum = QStringLiteral("8"),
                                     .transmitted = today});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    hold(QStringLiteral("1001"));
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    // Remembered after the list is chosen, so that only messages from generating and closing can
    // change the count.
    const int shown = script.shownCount();
    c<QPushButton>(f, "cmdGenerate")->click();
    // The counter of a fresh database stands at 1, and 1001 gets that number even though 7 and 8
    // are in use today. The claim is numbered before the batch screen takes over.
    EXPECT_EQ(column(QStringLiteral("1001"), "TransmittalNum"), QStringLiteral("1"));
    // Only 1001 is logged. The two claims stored as transmitted were written by the fixture, which
    // makes no log rows.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 1);
    EXPECT_TRUE(letters.empty());
    ASSERT_EQ(handOffs.size(), 1u);
    EXPECT_EQ(handOffs.front().value(QStringLiteral("TransDate")).toDate(), today);
    EXPECT_EQ(handOffs.front().value(QStringLiteral("MedicType")).toInt(), 0);
    EXPECT_TRUE(f.ClosingToBatchScreen());
    EXPECT_EQ(script.shownCount(), shown); // closed without the closing question
}

// A tentative run prints a letter without a number. Everything it could have changed is then
// compared with the start: the tag, the date, the log, the held list, the counter and the grid.
TEST_P(TransmittalScreen, tentative_run_leaves_nothing_behind)
{
    app::hospital().isAllowTentativeTransmittal = true;
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    hold(QStringLiteral("1001"));
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    c<QPushButton>(f, "cmdGenerateNew")->click();
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters.front().value(QStringLiteral("TransmittalNum")).toString(), QString());
    EXPECT_EQ(letters.front().value(QStringLiteral("Refiled")).toBool(), false);
    EXPECT_EQ(column(QStringLiteral("1001"), "TagTransmittal"), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("1001"), "TransDate"), QString());
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedTransmittalLog")), 0);
    // The claim is still held, so a final run can follow.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 1);
    EXPECT_EQ(transmittalQueries::readCounters(cn()).TransNum, QStringLiteral("1"));
    EXPECT_EQ(gridIds(f), (QStringList{QStringLiteral("1001"), QString()}));
}

// The held claim ends in "B" and so is an out-patient visit, while optAll(1) asks for the other
// kind. The refusal comes before a number is drawn, which the counter, still at 1, shows.
TEST_P(TransmittalScreen, patient_type_mismatch_stops_before_any_draw)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001B")});
    hold(QStringLiteral("1001B"));
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    c<QRadioButton>(f, "optAll(1)")->setChecked(true);
    c<QPushButton>(f, "cmdGenerate")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Data entered does not match"));
    EXPECT_EQ(transmittalQueries::readCounters(cn()).TransNum, QStringLiteral("1"));
}

// Clicks delete twice, first on the entry row and then on the claim. The first click must change
// nothing, as there is no claim on that row to take off.
TEST_P(TransmittalScreen, delete_untags_the_claim_and_keeps_the_entry_row)
{
    app::hospital().IsAllowDeleteTransmittal = true;
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001"),
                                     .memberType = QStringLiteral("1"),
                                     .transmittalNum = QStringLiteral("7"),
                                     .transmitted = QDate::currentDate()});
    frmTransmittalReport &f = openScreen();
    f.grid()->setRow(2); // the entry row: nothing happens
    c<QPushButton>(f, "cmdDelete")->setEnabled(true);
    c<QPushButton>(f, "cmdDelete")->click();
    // Heading, claim and entry row are all still there.
    EXPECT_EQ(f.grid()->Rows(), 3);
    f.grid()->setRow(1);
    c<QPushButton>(f, "cmdDelete")->click();
    EXPECT_EQ(gridIds(f), QStringList{QString()});
    EXPECT_EQ(f.grid()->TextMatrix(1, 0), QStringLiteral("1"));
    // Taking a claim off clears both the tag and the date, so the claim can be transmitted anew.
    EXPECT_EQ(column(QStringLiteral("1001"), "TagTransmittal"), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("1001"), "TransDate"), QString());
}

// Twelve claims are held, 1001 to 1012. Client code VTKR sees ten of them and VTKR-Revised all
// twelve, so the code is compared as a whole and not by its beginning.
TEST_P(TransmittalScreen, held_list_shows_ten_claims_at_kqj_and_vtkr_only)
{
    for (int i = 1; i <= 12; ++i)
        hold(QString::number(1000 + i));
    for (const char *client : {"VTKR", "VTKR-Revised"}) {
        app::run().ClientCode = QString::fromLatin1(client);
        frmTransmittalReport &f = openScreen();
        c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
        // Rows() counts the heading and the entry row as well, hence the 2 taken off.
        EXPECT_EQ(f.grid()->Rows() - 2, QString::fromLatin1(client) == QLatin1String("VTKR") ? 10 : 12) << client;
        // Leaves the held list before the next round. The form is the same one, and checking a
        // radio button that is already checked signals nothing, so the list would not be read
        // again under the new client code.
        c<QRadioButton>(f, "optTransType(5)")->setChecked(true);
    }
}

// The grid cannot show the held row, as it was written after the list was read. The refusal
// therefore has to come from the table at the moment of adding, and the one row there is not
// doubled.
TEST_P(TransmittalScreen, a_claim_held_meanwhile_by_another_workstation_is_refused)
{
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    hold(QStringLiteral("1001")); // after the list was read
    add(f, QStringLiteral("1001"));
    EXPECT_EQ(script.lastText(), QStringLiteral("Patient is already added."));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 1);
}

// The same start as the hand-off test, with 7 and 8 in use today, but under client code FJXQW. The
// run opens the letter with its own number, 1, and leaves the batch screen alone.
TEST_P(TransmittalScreen, fjxqw_prints_the_letter_where_others_hand_over)
{
    // The code is set in the shared run state before the screen opens, and TearDown resets that
    // state for the next test.
    app::run().ClientCode = QStringLiteral("FJXQW");
    const QDate today = QDate::currentDate();
    transmittalTest::add(
        cn(), Claim{.idNum = QStringLiteral("2001"), .transmittalNum = QStringLiteral("7"), .transmitted = today});
    transmittalTest::add(
        cn(), Claim{.idNum = QStringLiteral("2002"), .transmittalNum = QStringLiteral("8"), .transmitted = today});
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("1001")});
    hold(QStringLiteral("1001"));
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    c<QPushButton>(f, "cmdGenerate")->click();
    EXPECT_TRUE(handOffs.empty());
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters.front().value(QStringLiteral("TransmittalNum")).toString(), QStringLiteral("1"));
}

// Held claims listed here, one of them transmitted meanwhile on another workstation: this run
// transmits the others whole under its own number and leaves that one as the other made it,
// telling the clerk before the letter, which shows only the claims this run tagged.
TEST_P(TransmittalScreen, a_claim_transmitted_meanwhile_on_another_workstation_keeps_its_transmittal)
{
    const QDate today = QDate::currentDate();
    // This run is dated yesterday and the other workstation's today, so the date on a claim tells
    // which of the two wrote it.
    const QDate yesterday = today.addDays(-1);
    // With the counter at 9, the run's number cannot be mistaken for the other workstation's W-77.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '9'"));
    for (const char *id : {"2026001001", "2026001002", "202601005B"}) {
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id)});
        hold(QString::fromLatin1(id));
    }
    recordWhatWasTold();
    frmTransmittalReport &f = openScreen();
    c<QDateEdit>(f, "dpTransDate")->setDate(yesterday);
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    ASSERT_EQ(gridIds(f).size(), 4);
    // This falls between listing and generating: the grid still shows the claim as not
    // transmitted, and only the table knows better.
    transmitElsewhere(QStringLiteral("202601005B"), today);
    // Drops earlier messages, so that the texts copied when the letter opens come from this run
    // alone.
    script.clear();
    c<QPushButton>(f, "cmdGenerate")->click();

    for (const char *id : {"2026001001", "2026001002"}) {
        EXPECT_EQ(column(QString::fromLatin1(id), "TagTransmittal"), QStringLiteral("1")) << id;
        EXPECT_TRUE(column(QString::fromLatin1(id), "TransDate").startsWith(yesterday.toString(Qt::ISODate))) << id;
        EXPECT_EQ(column(QString::fromLatin1(id), "TransmittalNum"), QStringLiteral("9")) << id;
    }
    EXPECT_TRUE(column(QStringLiteral("202601005B"), "TransDate").startsWith(today.toString(Qt::ISODate)));
    EXPECT_EQ(column(QStringLiteral("202601005B"), "TransmittalNum"), QStringLiteral("W-77"));
    // The user on the row is still EMP2, so the run did not write to this claim after leaving it
    // out.
    EXPECT_EQ(column(QStringLiteral("202601005B"), "UpdateUserID"), QStringLiteral("EMP2"));
    // Two rows for the claims this run tagged. The third claim has only the other workstation's
    // row.
    EXPECT_EQ(logRows("EMP1"), 2);
    EXPECT_EQ(logRows("EMP2"), 1);
    ASSERT_EQ(letters.size(), 1u);
    // Exactly one message had been shown when the letter opened, and it names the claim left out.
    EXPECT_EQ(toldBefore.front(), QStringList{LeftOut + QStringLiteral("202601005B")});
    // Two, although three claims were listed: the count is made from the tagged claims and not
    // from the grid.
    EXPECT_EQ(letters.front().value(QStringLiteral("StartCount")).toString(), QStringLiteral("2"));
    EXPECT_EQ(letters.front().value(QStringLiteral("TransmittalNum")).toString(), QStringLiteral("9"));
    // The claim left out goes from the held list as well, so it is not offered again.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.Medic_DumpTransmittal")), 0);
}

// Where the batch screen takes over, the claims left out are named before it opens; with no
// claim left neither the letter nor the batch screen follows.
TEST_P(TransmittalScreen, claims_left_out_are_named_before_the_hand_off_and_none_left_ends_the_run)
{
    const QDate today = QDate::currentDate();
    // Numbers 7 and 8 on today's date make the first run end at the batch screen instead of a
    // letter.
    transmittalTest::add(
        cn(), Claim{.idNum = QStringLiteral("2001"), .transmittalNum = QStringLiteral("7"), .transmitted = today});
    transmittalTest::add(
        cn(), Claim{.idNum = QStringLiteral("2002"), .transmittalNum = QStringLiteral("8"), .transmitted = today});
    // All three claims are stored now, but 1003 is held only later, for the second run.
    for (const char *id : {"1001", "1002", "1003"})
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id)});
    hold(QStringLiteral("1001"));
    hold(QStringLiteral("1002"));
    recordWhatWasTold();
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    transmitElsewhere(QStringLiteral("1002"), today);
    script.clear();
    c<QPushButton>(f, "cmdGenerate")->click();
    ASSERT_EQ(handOffs.size(), 1u);
    EXPECT_EQ(toldBefore.front(), QStringList{LeftOut + QStringLiteral("1002")});
    EXPECT_EQ(column(QStringLiteral("1001"), "TagTransmittal"), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("1002"), "TransmittalNum"), QStringLiteral("W-77"));

    // The second run has this single claim, and it too is transmitted elsewhere before the button
    // is clicked.
    hold(QStringLiteral("1003"));
    // The hand-off closed the form, so it is opened again; f still refers to it.
    openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    ASSERT_EQ(gridIds(f), (QStringList{QStringLiteral("1003"), QString()}));
    transmitElsewhere(QStringLiteral("1003"), today);
    script.clear();
    c<QPushButton>(f, "cmdGenerate")->click();
    EXPECT_EQ(script.texts(), QStringList{LeftOut + QStringLiteral("1003")});
    // Still the one hand-off of the first run. With its only claim left out, the second run stops
    // after the message.
    EXPECT_EQ(handOffs.size(), 1u);
    EXPECT_TRUE(letters.empty());
    EXPECT_EQ(column(QStringLiteral("1003"), "TransmittalNum"), QStringLiteral("W-77"));
    // The one row belongs to 1001; neither claim left out was logged for this user.
    EXPECT_EQ(logRows("EMP1"), 1);
}

// A batch transmitted today, shown and generated again, is tagged and numbered as before: a
// claim without a number takes the number of the claim above it.
TEST_P(TransmittalScreen, a_transmitted_batch_shown_again_generates_again)
{
    const QDate today = QDate::currentDate();
    transmittalTest::add(
        cn(), Claim{.idNum = QStringLiteral("2001"), .transmittalNum = QStringLiteral("7"), .transmitted = today});
    // Transmitted but without a number, so the run has something to fill in.
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2002"), .transmitted = today});
    frmTransmittalReport &f = openScreen();
    // The order is a precondition: 2002 has to stand below 2001 to take over its 7.
    ASSERT_EQ(gridIds(f), (QStringList{QStringLiteral("2001"), QStringLiteral("2002"), QString()}));
    script.clear();
    c<QPushButton>(f, "cmdGenerate")->click();
    // Neither a question nor a left-out message: claims that were listed as transmitted and have
    // not changed since do not count as changed elsewhere.
    EXPECT_TRUE(script.texts().isEmpty());
    EXPECT_EQ(column(QStringLiteral("2002"), "TransmittalNum"), QStringLiteral("7"));
    EXPECT_EQ(column(QStringLiteral("2002"), "TagTransmittal"), QStringLiteral("1"));
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters.front().value(QStringLiteral("TransmittalNum")).toString(), QStringLiteral("7"));
    EXPECT_EQ(letters.front().value(QStringLiteral("StartCount")).toString(), QStringLiteral("2"));
    // The fixture wrote no log rows for these claims, so both come from this run: generating a
    // shown batch again logs each of its claims.
    EXPECT_EQ(logRows("EMP1"), 2);
}

// A run that writes its number on no claim draws none, whichever way it ends: every claim
// transmitted elsewhere meanwhile, "There are not entries." on a new batch or after "Do you want
// to create Transmittal Number?", and that question answered Yes before the batch screen takes
// over. The counters stay as they were, TransNum at 9.
TEST_P(TransmittalScreen, a_run_that_numbers_no_claim_uses_up_no_number)
{
    app::hospital().IsAllowDeleteTransmittal = true;
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '9', RefiledNum = '4'"));
    // Read once before the first run and compared whole in each block below. A draw from
    // RefiledNum would show as well as one from TransNum, and a number used up in one block would
    // fail the later ones too.
    const transmittal::Counters before = tq::readCounters(cn());
    for (const char *id : {"2026001001", "202601005B"}) {
        transmittalTest::add(cn(), Claim{.idNum = QString::fromLatin1(id)});
        hold(QString::fromLatin1(id));
    }
    // Transmitted yesterday without a number; and refiled yesterday, numbered 7 and 8 when first
    // transmitted, not yet as refiled.
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("3001"), .transmitted = yesterday});
    for (const auto &[id, number] : {std::pair{"3002", "7"}, std::pair{"3003", "8"}}) {
        transmittalTest::add(cn(),
                             Claim{.idNum = QString::fromLatin1(id), .transmittalNum = QString::fromLatin1(number)});
        // The fixture's claim has no refiled fields, so they are set afterwards. RefiledNum is
        // left alone and stays empty.
        cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET RefiledDate = ?, RefiledBatch = '1', "
                                    "TagRefiled = 1, BatchType = 'O' WHERE IDNum = ?"),
                     {QDateTime(yesterday, QTime(0, 0)), QString::fromLatin1(id)});
    }
    const QString question = QStringLiteral("Do you want to create Transmittal Number?");
    const QString noEntries = QStringLiteral("There are not entries.");
    frmTransmittalReport &f = openScreen();

    {
        SCOPED_TRACE("every claim transmitted elsewhere meanwhile");
        c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
        // Takes the two claims and drops the entry row.
        const QStringList listed = gridIds(f).mid(0, 2); // in the held list's order
        ASSERT_EQ(listed.size(), 2);
        transmitElsewhere(QStringLiteral("2026001001"), today);
        transmitElsewhere(QStringLiteral("202601005B"), today);
        script.clear();
        c<QPushButton>(f, "cmdGenerate")->click();
        // The message lists the claims in the order of the grid, so the expected text is built
        // from what was listed and not from a fixed order.
        EXPECT_EQ(script.texts(), QStringList{LeftOut + listed.join(QStringLiteral(", "))});
        EXPECT_TRUE(tq::readCounters(cn()) == before);
    }
    {
        SCOPED_TRACE("a new batch without entries");
        // This block builds on the one before: that run emptied the held list, so the screen now
        // stands on a new batch with only its entry row.
        ASSERT_EQ(gridIds(f), QStringList{QString()});
        script.clear();
        c<QPushButton>(f, "cmdGenerate")->click();
        EXPECT_EQ(script.texts(), QStringList{noEntries});
        EXPECT_TRUE(tq::readCounters(cn()) == before);
    }
    {
        SCOPED_TRACE("Yes to the number, then no entries");
        // Goes back to the transmitted claims. With yesterday's date the list holds 3001 alone, as
        // 3002 and 3003 have a refiled date but no transmittal date.
        c<QRadioButton>(f, "optTransType(5)")->setChecked(true);
        c<QDateEdit>(f, "dpTransDate")->setDate(yesterday);
        ASSERT_EQ(gridIds(f), (QStringList{QStringLiteral("3001"), QString()}));
        f.grid()->setRow(1);
        c<QPushButton>(f, "cmdDelete")->setEnabled(true);
        // Takes the only claim off, so the list is empty although a transmitted batch had been
        // shown. Unlike the new batch above, this run first asks about the number.
        c<QPushButton>(f, "cmdDelete")->click();
        ASSERT_EQ(gridIds(f), QStringList{QString()});
        script.clear();
        c<QPushButton>(f, "cmdGenerate")->click();
        // The script answers Yes to the question by default, and only then does the run find that
        // there is nothing to number.
        EXPECT_EQ(script.texts(), (QStringList{question, noEntries}));
        EXPECT_TRUE(tq::readCounters(cn()) == before);
    }
    {
        SCOPED_TRACE("Yes to the number, then the batch screen");
        // Changes to the refiled claims, still at yesterday's date. They bear two numbers, 7 and
        // 8, so the run goes to the batch screen after the question.
        c<QCheckBox>(f, "chkRefiled")->setChecked(true);
        ASSERT_EQ(gridIds(f), (QStringList{QStringLiteral("3002"), QStringLiteral("3003"), QString()}));
        script.clear();
        c<QPushButton>(f, "cmdGenerate")->click();
        EXPECT_EQ(script.texts(), QStringList{question});
        EXPECT_EQ(handOffs.size(), 1u);
        EXPECT_TRUE(tq::readCounters(cn()) == before);
        // The Yes alone wrote no number on the claim.
        EXPECT_EQ(column(QStringLiteral("3002"), "RefiledNum"), QString());
    }
}

// A final run that fails after its number was drawn writes nothing, and the number is not used
// up: the next run gets it.
TEST_P(TransmittalScreen, a_run_that_fails_uses_up_no_number)
{
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '9'"));
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2026001001")});
    hold(QStringLiteral("2026001001"));
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    // With the log table renamed, the run breaks when it writes its log rows. The screen is
    // already open and its list read, so nothing before the run is affected.
    cn().Execute(QStringLiteral("ALTER TABLE Solvanta.tbMedTransmittalLog RENAME TO tbMedTransmittalLogAway"));
    script.clear();
    c<QPushButton>(f, "cmdGenerate")->click();
    ASSERT_EQ(script.shownCount(), 1); // the failure, told
    // Counter, tag and number stand as before the run, which holds only if they are written in the
    // same transaction as the log.
    EXPECT_EQ(tq::readCounters(cn()).TransNum, QStringLiteral("9"));
    EXPECT_EQ(column(QStringLiteral("2026001001"), "TagTransmittal"), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("2026001001"), "TransmittalNum"), QString());

    // The table is put back, and the same click on the same list now goes through without opening
    // the screen again.
    cn().Execute(QStringLiteral("ALTER TABLE Solvanta.tbMedTransmittalLogAway RENAME TO tbMedTransmittalLog"));
    c<QPushButton>(f, "cmdGenerate")->click();
    // The second run draws 9 again and leaves the counter at 10, so the failed run made no gap in
    // the numbers.
    EXPECT_EQ(column(QStringLiteral("2026001001"), "TransmittalNum"), QStringLiteral("9"));
    EXPECT_EQ(tq::readCounters(cn()).TransNum, QStringLiteral("10"));
}

// A final run whose commit the server refuses keeps nothing it read or drew inside: the claim stays
// listed as it was, and the day's index number, whose draw was rolled back with the run, is not kept
// for the batch. The next run tags and numbers the claim without calling it changed elsewhere, and
// draws the index number again: the claim takes the day's first, and the counter hands out the second
// next.
TEST_P(TransmittalScreen, a_run_whose_commit_failed_keeps_neither_its_listed_claims_nor_its_index_number)
{
    // PostgreSQL can put off a constraint trigger until the commit. That lets each statement of
    // the run succeed and only the commit fail, which the renamed table of the test before cannot
    // do.
    if (db().backend() != support::Backend::PostgreSQL)
        GTEST_SKIP() << "a commit refused by a deferred trigger";
    app::hospital().IsAllowIndexNumber = true;
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedIndexNumber SET TransNum = '9'"));
    const QString claim = QStringLiteral("2026001001");
    transmittalTest::add(cn(), Claim{.idNum = claim});
    hold(claim);
    // This local name hides the fixture's method logRows, so log rows cannot be counted through
    // that helper in this test.
    support::RefusedCommits logRows(db(), QStringLiteral("solvanta.tbMedTransmittalLog"));
    frmTransmittalReport &f = openScreen();
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    // Switched on only after the claim is stored, held and listed, so the commit refused is that
    // of the run.
    logRows.refuse(true);
    script.clear();
    c<QPushButton>(f, "cmdGenerate")->click();
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Generating the transmittal did not complete: the database refused it.")});
    EXPECT_TRUE(letters.empty());
    EXPECT_EQ(column(claim, "TagTransmittal"), QStringLiteral("0"));
    EXPECT_EQ(tq::readCounters(cn()).TransNum, QStringLiteral("9"));
    // The index number was drawn inside the run and rolled back with it. If the screen kept it,
    // the next batch would use a number that the counter is going to hand out again.
    EXPECT_EQ(f.BatchIndexNumber(), QString());
    ASSERT_EQ(gridIds(f), (QStringList{claim, QString()}));

    logRows.refuse(false);
    script.clear();
    c<QPushButton>(f, "cmdGenerate")->click();
    // No left-out message may appear. The screen has to compare the claim with its tags as listed;
    // tags remembered from the failed run are no longer in the table and would make the claim look
    // changed elsewhere.
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(claim, "TagTransmittal"), QStringLiteral("1"));
    EXPECT_EQ(column(claim, "TransmittalNum"), QStringLiteral("9"));
    const QDate today = QDate::currentDate();
    const QString day = today.toString(QStringLiteral("yyyyMMdd"));
    EXPECT_EQ(column(claim, "IndexNumber"), day + QStringLiteral("-1"));
    // This call draws a number itself. It gets -2 after the claim's -1, so the two runs together
    // moved the day's counter only once.
    EXPECT_EQ(tq::newIndexNumber(cn(), today.toString(QStringLiteral("MM/dd/yyyy"))), day + QStringLiteral("-2"));
}

// A claim the screen lists is taken off the transmittal only while its tags are as listed. One
// that another workstation has changed since keeps that workstation's transmittal, and the clerk
// is told which claim; one this screen's own run has just tagged, with the grid still showing
// it, is taken off in the same sitting.
TEST_P(TransmittalScreen, delete_takes_off_only_a_claim_still_as_listed_or_as_this_run_left_it)
{
    app::hospital().IsAllowDeleteTransmittal = true;
    const QDate today = QDate::currentDate();
    for (const char *id : {"2026001001", "2026001002"})
        transmittalTest::add(
            cn(), Claim{.idNum = QString::fromLatin1(id), .transmittalNum = QStringLiteral("7"), .transmitted = today});
    frmTransmittalReport &f = openScreen();
    ASSERT_EQ(gridIds(f).size(), 3);
    // The row is looked up by claim number at each call, because a claim's row can change when the
    // list is loaded again. The button is enabled by hand so that the click reaches the screen's
    // check.
    auto remove = [&](const char *id) {
        f.grid()->setRow(f.SearchFromList(QString::fromLatin1(id)));
        c<QPushButton>(f, "cmdDelete")->setEnabled(true);
        c<QPushButton>(f, "cmdDelete")->click();
    };
    // Another workstation's batch screen gives 2026001001 the number 8.
    {
        db::Connection other(cn().procedures());
        other.open(db().config());
        // Only the number changes, from 7 to 8, while tag and date stay as listed. A difference in
        // the number alone must be enough to refuse.
        tq::writeNumber(other, QStringLiteral("2026001001"), false, QStringLiteral("8"));
    }
    script.clear();
    remove("2026001001");
    EXPECT_EQ(script.lastText(), QStringLiteral("The transmittal of claim 2026001001 was changed or taken off on "
                                                "another workstation after you opened it. Nothing was taken off."));
    // Tag, number and date are as the other workstation left them, so the refusal wrote nothing.
    EXPECT_EQ(column(QStringLiteral("2026001001"), "TagTransmittal"), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("2026001001"), "TransmittalNum"), QStringLiteral("8"));
    EXPECT_TRUE(column(QStringLiteral("2026001001"), "TransDate").startsWith(today.toString(Qt::ISODate)));

    // The list loaded again: 2026001001 is taken off now, as it stands.
    remove("2026001001");
    // This time the number 8 agrees with the list, and the same steps take the claim off.
    EXPECT_EQ(column(QStringLiteral("2026001001"), "TagTransmittal"), QStringLiteral("0"));

    // This screen's run tags 2026001003; its letter fails, so the grid still shows the claim as
    // the run left it.
    transmittalTest::add(cn(), Claim{.idNum = QStringLiteral("2026001003")});
    hold(QStringLiteral("2026001003"));
    c<QRadioButton>(f, "optTransType(1)")->setChecked(true);
    ASSERT_EQ(gridIds(f), (QStringList{QStringLiteral("2026001003"), QString()}));
    // Takes the place of the fixture's recorder and throws instead of noting the request. The tag
    // found afterwards shows that the run was already saved when the letter was opened.
    screenRequests::registerScreen(screens::frmView, [](const screenRequests::Request &) -> screenRequests::Result {
        throw db::Error(QStringLiteral("The report file cannot be read."));
    });
    c<QPushButton>(f, "cmdGenerate")->click();
    ASSERT_EQ(column(QStringLiteral("2026001003"), "TagTransmittal"), QStringLiteral("1"));
    ASSERT_EQ(gridIds(f), (QStringList{QStringLiteral("2026001003"), QString()}));
    script.clear();
    remove("2026001003");
    // The run changed the tags after the list was read. The screen has to compare with what its
    // own run wrote, or it would take its own change for that of another workstation.
    EXPECT_FALSE(script.texts().join(QLatin1Char('|')).contains(QStringLiteral("another workstation")))
        << script.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(column(QStringLiteral("2026001003"), "TagTransmittal"), QStringLiteral("0"));
    // The run had logged 2026001003, so taking the claim off removes its log row too. The other
    // two claims never had one, as the fixture stored them.
    EXPECT_EQ(logRows("EMP1"), 0);
}

// Runs each test above once for every backend that support::backends() gives, with backendName
// supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, TransmittalScreen, support::backends(), support::backendName);

} // namespace
