/*
 * Drives the denial, batch denial, petty cash, receipt and payment status screens through their
 * widgets, then checks what each one leaves in the database and which screen requests it sends.
 * One plain test covers the payment rules alone; the others run once for each backend from
 * support::backends(). The fixture puts recording handlers behind the screens that would open
 * next, so a printed report shows up as an entry in requests, while messages to the clerk are read
 * back from script. A test takes a screen with ui::single, sets its properties, opens it and only
 * then works its buttons.
 */
#include "payments/frmBatchUpdateDeniedClaims.h"
#include "payments/frmDenied.h"
#include "payments/frmMedPaymentByPatient.h"
#include "payments/frmOREntry.h"
#include "payments/frmORList.h"
#include "payments/frmPettyCash.h"
#include "payments/paymentRules.h"

#include "paymentFixture.h"

#include "platform/components/benefittypes.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screenRequests.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A table of dates and a few amounts pin the rules that need neither a database nor a screen.
TEST(PaymentRules, denial_dates_and_voucher_texts)
{
    struct DateCase
    {
        // A date left blank counts as valid, whether as an empty mask or as bare slashes. Among
        // real dates 01/01/1995 passes and the day before it does not; 02/30/2020 and month 13
        // fail because no calendar has them.
        const char *text;
        bool valid;
    } dates[] = {{"  /  /    ", true},  {"//", true},          {"01/01/1995", true},
                 {"12/31/1994", false}, {"02/30/2020", false}, {"13/01/2020", false}};
    // The text is streamed into the assertion so that a failure names the date it came from.
    for (const DateCase &c : dates)
        EXPECT_EQ(paymentRules::denialDateValid(QString::fromLatin1(c.text)), c.valid) << c.text;
    // Money is given in hundredths and the whole part is padded to two digits: 550 becomes 05.50
    // and 0 becomes 00.00, while 123450 already has four digits and stays 1234.50.
    EXPECT_EQ(paymentRules::voucherAmountText(values::Money{0}), QStringLiteral("00.00"));
    EXPECT_EQ(paymentRules::voucherAmountText(values::Money{550}), QStringLiteral("05.50"));
    EXPECT_EQ(paymentRules::voucherAmountText(values::Money{123450}), QStringLiteral("1234.50"));
    // Code 4 has a name; code 5 has none and gives an empty text instead of an error.
    EXPECT_EQ(paymentRules::membershipTypeName(QStringLiteral("4")), QStringLiteral("INDIGENT"));
    EXPECT_EQ(paymentRules::membershipTypeName(QStringLiteral("5")), QString());
}

// Denials, batch denial, the petty cash voucher and the receipt and status lists over small
// fixtures of their own.
class Denials : public paymenttest::PaymentTest
{
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so the derived one has to
        // ask for itself before it uses the connection.
        if (IsSkipped())
            return;
        // The codes come from the loop index plus one: SSS is stored as 1 and GSIS as 2. Both rows
        // are in the table before BenefitTypes is connected, so it finds them whenever it reads.
        const char *types[] = {"SSS", "GSIS"};
        for (int i = 0; i < 2; ++i)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedType (Code, Name) VALUES (?, ?)"),
                         QVariantList{i + 1, QString::fromLatin1(types[i])});
        BenefitTypes::instance().Connect(cn());
        // Each handler keeps its own copy of the name, since the loop variable is gone by the time
        // a screen calls. It reads listAnswer at the moment of the call, so a test can still
        // change the answer after SetUp.
        for (const screens::Name name :
             {screens::frmView, screens::frmView2, screens::frmView3, screens::ListPatients_ShowList})
            screenRequests::registerScreen(name, [this, name](const screenRequests::Request &r) {
                requests.push_back({name.text(), r.properties});
                return screenRequests::Result{true, listAnswer};
            });
    }
    // The handlers hold a pointer to this fixture, and googletest builds a new fixture for each
    // test. They are taken out here so that no later request reaches a destroyed object. The base
    // class is torn down last, mirroring the order of SetUp.
    void TearDown() override
    {
        for (const screens::Name name :
             {screens::frmView, screens::frmView2, screens::frmView3, screens::ListPatients_ShowList})
            screenRequests::unregisterScreen(name);
        PaymentTest::TearDown();
    }
    // Finds a widget by its whole object name, index included, as in "optLetter(0)". The caller
    // names the widget type because it cannot be deduced from the arguments.
    template<class T> T *c(QWidget &form, const char *name)
    {
        return support::child<T>(form, QString::fromLatin1(name));
    }
    // A claim of that membership type transmitted that many days ago with its hospital claim.
    void claim(const QString &idNum, const QString &last, int transmittedDaysAgo, double hospitalClaim,
               const QString &memberType = QStringLiteral("1"))
    {
        // The discharge is a fixed day but the transmittal counts back from today, so a claim
        // keeps its age whenever the tests run: 1200 days always lands at least two calendar years
        // back, and 30 days never does.
        support::rows::Claim row;
        row.idNum = idNum;
        row.lastName = last;
        row.discharged = QDateTime(QDate(2024, 3, 10), QTime(9, 0));
        support::rows::add(cn(), row);
        // These two columns are set by an update after the row is added, so the insert has to come
        // first; an update that matches no row would change nothing.
        cn().Execute(
            QStringLiteral("UPDATE tbMedPatient SET TransDate = ?, MemberType = ? WHERE IDNum = ?"),
            QVariantList{QDateTime(QDate::currentDate().addDays(-transmittedDaysAgo), QTime(0, 0)), memberType, idNum});
        cn().Execute(QStringLiteral("INSERT INTO tbMedClaim (IDNum, HospitalRoomBoard) VALUES (?, ?)"),
                     QVariantList{idNum, hospitalClaim});
    }

    // One recorded request: the screen that was asked for and the properties handed to it.
    struct Sent
    {
        QString screen;
        QVariantMap properties;
    };
    // Filled in the order the requests arrive, so an index also tells which button caused the
    // entry.
    std::vector<Sent> requests;
    // The values every handler answers with. Left empty, it stands for a patient list closed
    // without a choice.
    QVariantMap listAnswer;
};

// Takes the denial screen through a refused date, a save with print, and a second opening.
TEST_P(Denials, denial_details_are_stored_and_a_printed_letter_flags_only_its_kind)
{
    frmDenied &f = ui::single<frmDenied>();
    f.setIdNum(QStringLiteral("1001"));
    f.setPatientName(QStringLiteral("DELA CRUZ, JUAN"));
    support::open(f);
    EXPECT_TRUE(c<QRadioButton>(f, "optLetter(0)")->isChecked());
    // 12/31/1994 exists in the calendar but lies before the earliest date the rule accepts, so the
    // save stops with a message and no row is written.
    c<QLineEdit>(f, "dtDenied")->setText(QStringLiteral("12/31/1994"));
    c<QPushButton>(f, "cmdSave")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Invalid date!"));
    EXPECT_EQ(db().count(QStringLiteral("tbMedDenied")), 0);

    c<QLineEdit>(f, "dtDenied")->setText(QStringLiteral("03/04/2024"));
    c<QLineEdit>(f, "txtReasonForDenial")->setText(QStringLiteral("Confinement below 24 hours; no appeal"));
    // The second letter kind goes with isLetterPrinted and report type 2. The first kind has its
    // own column, isLetterPrintedRTH, which must stay 0 here.
    c<QRadioButton>(f, "optLetter(1)")->setChecked(true);
    // One click does all of it: the details are stored, the letter is flagged, the report is
    // requested and the screen closes.
    c<QPushButton>(f, "Command1")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(db::toDate(db().scalar(QStringLiteral("SELECT DateDenied FROM tbMedDenied WHERE IDNum = '1001'"))),
              QDate(2024, 3, 4));
    // The appeal date was left blank on the screen and has to be stored as null, not as some
    // substitute date.
    EXPECT_TRUE(db::Recordset::isNullValue(
        db().scalar(QStringLiteral("SELECT DateAppealMain FROM tbMedDenied WHERE IDNum = '1001'"))));
    EXPECT_EQ(text(QStringLiteral("SELECT isLetterPrinted FROM tbMedPatient WHERE IDNum = '1001'")),
              QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT isLetterPrintedRTH FROM tbMedPatient WHERE IDNum = '1001'")),
              QStringLiteral("0"));
    // An ASSERT, because the lines below index the vector and would read past its end if nothing
    // had been sent.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("WhatReport")).toInt(), 29);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("ReportType")).toInt(), 2);

    // Reopened: the details come back and the letter is "RTH" again.
    support::open(f);
    EXPECT_EQ(c<QLineEdit>(f, "dtDenied")->text(), QStringLiteral("03/04/2024"));
    EXPECT_EQ(c<QLineEdit>(f, "txtReasonForDenial")->text(), QStringLiteral("Confinement below 24 hours; no appeal"));
    EXPECT_TRUE(c<QRadioButton>(f, "optLetter(0)")->isChecked());
}

// Claim 1001 denied on 03/04/2024 for a confinement below 24 hours; another workstation then enters
// the appeal of 05/20/2024 and its approval of 06/03/2024 while the denial details are open here.
class DenialsMeanwhile : public Denials
{
protected:
    // The order matters: the denial is stored, the screen opens on it, and only then does the
    // other connection write. If the second call came before the opening, the screen would load
    // the new dates and there would be no conflict to test.
    void SetUp() override
    {
        Denials::SetUp();
        if (IsSkipped())
            return;
        // The fourth and fifth arguments are the appeal and approval dates: blank in this call,
        // 05/20/2024 and 06/03/2024 in the one from the other connection.
        cn().Call(QStringLiteral("Medic_UpdateINFODenied"),
                  {QStringLiteral("1001"), QStringLiteral("03/04/2024"), QStringLiteral("Confinement below 24 hours"),
                   QString(), QString(), QString(), QString(), QStringLiteral("CLERK")});
        frmDenied &form = ui::single<frmDenied>();
        form.setIdNum(QStringLiteral("1001"));
        form.setPatientName(QStringLiteral("DELA CRUZ, JUAN"));
        support::open(form);
        // A separate connection to the same database with the same procedures plays the other
        // workstation. It is local to SetUp and is gone before the test body starts.
        db::Connection other(cn().procedures());
        other.open(db().config());
        other.Call(QStringLiteral("Medic_UpdateINFODenied"),
                   {QStringLiteral("1001"), QStringLiteral("03/04/2024"), QStringLiteral("Confinement below 24 hours"),
                    QStringLiteral("05/20/2024"), QStringLiteral("06/03/2024"), QString(), QString(),
                    QStringLiteral("ADMIN")});
    }
    // The column name is put into the statement text because a placeholder can carry only values.
    // It comes from literals in the tests.
    QVariant stored(const char *column)
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM tbMedDenied WHERE IDNum = '1001'").arg(QString::fromLatin1(column)));
    }
    // Shared by both tests: whatever the clerk does at this screen, the appeal and the approval
    // entered elsewhere have to survive.
    void expectTheOtherWorkstationsDates()
    {
        EXPECT_EQ(db::toDate(stored("DateAppealMain")), QDate(2024, 5, 20));
        EXPECT_EQ(db::toDate(stored("DateApproved")), QDate(2024, 6, 3));
    }
};

// The clerk only prints the denial letter: nothing is written back, the letter is flagged and
// printed from the details as stored.
TEST_P(DenialsMeanwhile, a_letter_printed_without_a_change_leaves_the_details_entered_meanwhile)
{
    frmDenied &form = ui::single<frmDenied>();
    // Choosing a letter kind is not a change to the denial details, so the print that follows has
    // nothing to write back over the newer dates.
    support::click(c<QRadioButton>(form, "optLetter(1)"));
    support::click(c<QPushButton>(form, "Command1"));
    EXPECT_FALSE(form.isVisible());
    expectTheOtherWorkstationsDates();
    EXPECT_EQ(text(QStringLiteral("SELECT isLetterPrinted FROM tbMedPatient WHERE IDNum = '1001'")),
              QStringLiteral("1"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("ReportType")).toInt(), 2);
    // No message may appear either, since nothing the clerk did conflicts with the other entry; an
    // unexpected text is printed with the failure.
    EXPECT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
}

// The clerk types the main office's reason and prints the returned-to-hospital letter: nothing is
// written, flagged or printed, the clerk is told and the screen stays open on the details as stored.
// The reason typed again is saved by the next Save of the same sitting, beside the appeal and approval.
TEST_P(DenialsMeanwhile, a_print_over_details_changed_meanwhile_prints_nothing_and_the_next_save_stands)
{
    frmDenied &form = ui::single<frmDenied>();
    auto *reason = c<QLineEdit>(form, "txtReasonDenied");
    // This edit is what makes the difference from the letter printed without a change: now there
    // is something to save, and it rests on details that are out of date.
    reason->setText(QStringLiteral("No operative record"));
    support::click(c<QPushButton>(form, "Command1"));
    EXPECT_EQ(script.lastText(), QStringLiteral("The claim's denial was changed on another workstation after you "
                                                "opened it. Nothing was saved."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(requests.empty());
    // The letter flag must not run ahead of the refused save, or the claim would count as printed
    // although no request went out.
    EXPECT_EQ(text(QStringLiteral("SELECT isLetterPrintedRTH FROM tbMedPatient WHERE IDNum = '1001'")),
              QStringLiteral("0"));
    EXPECT_EQ(db::Recordset::toText(stored("ReasonDeniedMain")), QString());
    // After the refusal the screen shows the stored details again: the approval from the other
    // workstation appears and the typed reason is gone.
    EXPECT_EQ(c<QLineEdit>(form, "dtApproved")->text(), QStringLiteral("06/03/2024"));
    EXPECT_EQ(reason->text(), QString());

    reason->setText(QStringLiteral("No operative record"));
    support::click(c<QPushButton>(form, "cmdSave"));
    EXPECT_FALSE(form.isVisible());
    // Still the one message from the refused print. The second save compares against the details
    // just reloaded and goes through without another.
    EXPECT_EQ(script.shownCount(), 1);
    EXPECT_EQ(db::Recordset::toText(stored("ReasonDeniedMain")), QStringLiteral("No operative record"));
    expectTheOtherWorkstationsDates();
}

// Four claims of 5,000.00 differ in age and payment so that each search option picks out exactly
// one.
TEST_P(Denials, batch_denial_lists_old_claims_by_kind_and_denies_the_marked_ones_together)
{
    claim(QStringLiteral("3001"), QStringLiteral("ABAD"), 1200, 5000); // unpaid
    claim(QStringLiteral("3002"), QStringLiteral("BACA"), 1200, 5000); // under paid, split
    claim(QStringLiteral("3003"), QStringLiteral("CRUZ"), 1200, 5000); // under paid, no split
    claim(QStringLiteral("3004"), QStringLiteral("DIAZ"), 30, 5000);   // too recent
    // The fifth argument is the part of the payment broken down by item. 1000 of 1000 makes 3002 a
    // claim with a split, 0 makes 3003 one without; 3001 has no payment at all.
    payment(QStringLiteral("OR-1"), 1, 1000, 0, 1000, QStringLiteral("3002"));
    payment(QStringLiteral("OR-2"), 1, 1000, 0, 0, QStringLiteral("3003"));
    frmBatchUpdateDeniedClaims &f = ui::single<frmBatchUpdateDeniedClaims>();
    support::open(f);
    // The title follows the calendar: in a test run during 2025 it would read "2023 Downwards".
    EXPECT_EQ(c<QGroupBox>(f, "Frame1")->title(),
              QString::number(QDate::currentDate().year() - 2) + QStringLiteral(" Downwards"));
    EXPECT_FALSE(c<QPushButton>(f, "cmdSearch")->isEnabled());
    auto *grid = c<ui::FlexGrid>(f, "grdClaims");

    struct Case
    {
        const char *option;
        // A comboItem of -1 leaves the combo box alone, as the unpaid option needs no choice of
        // breakdown.
        int comboItem;
        const char *listed;
    } cases[] = {{"optUnderPaid(1)", -1, "3001"}, {"optUnderPaid(0)", 0, "3002"}, {"optUnderPaid(0)", 1, "3003"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.listed);
        c<QRadioButton>(f, k.option)->click();
        if (k.comboItem >= 0) {
            c<QComboBox>(f, "cmbType")->setCurrentIndex(k.comboItem);
            // Setting the index from code does not emit the combo box's activated signal, which Qt
            // sends only for a user's choice, so the button is enabled by hand.
            c<QPushButton>(f, "cmdSearch")->setEnabled(true);
        }
        c<QPushButton>(f, "cmdSearch")->click();
        // Rows counts the heading, so 2 means a single claim. The test stops here otherwise, since
        // the next lines read row 1.
        ASSERT_EQ(grid->Rows(), 2);
        EXPECT_EQ(grid->TextMatrix(1, 4), QString::fromLatin1(k.listed));
        EXPECT_EQ(grid->TextMatrix(1, 13), QStringLiteral("0"));
        EXPECT_EQ(c<QLabel>(f, "lblClaim")->text(), QStringLiteral("5,000.00"));
    }
    // Marked, the without-breakdown claim is denied and leaves the list.
    grid->setRow(1);
    // The first double click marks the claim and the second takes the mark off again, so the batch
    // update that follows must leave 3003 undenied.
    emit grid->DblClick();
    emit grid->DblClick();
    c<QPushButton>(f, "cmdBatchUpdate")->click();
    EXPECT_EQ(text(QStringLiteral("SELECT isDenied FROM tbMedPatient WHERE IDNum = '3003'")), QStringLiteral("0"));
    // Marks whatever is listed, which after the last search is 3003 alone.
    c<QCheckBox>(f, "chkSelectAll")->setChecked(true);
    c<QPushButton>(f, "cmdBatchUpdate")->click();
    EXPECT_EQ(text(QStringLiteral("SELECT isDenied FROM tbMedPatient WHERE IDNum = '3003'")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT UpdateUserID FROM tbMedPatient WHERE IDNum = '3003'")),
              QStringLiteral("CLERK"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QString());
    // Counted over the whole table: 3001 and 3002 were listed by the earlier searches and must not
    // have been denied along with 3003.
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM tbMedPatient WHERE isDenied = 1")), QStringLiteral("1"));
}

// Three under paid claims with a breakdown are listed and all marked. After the list was read another
// workstation posts the rest of 3002's claim (4,000.00) and corrects 3006's hospital claim to 4,000.00;
// the run denies 3005 alone and names the two it left, in the list's order.
TEST_P(Denials, a_batch_denial_leaves_the_claims_changed_after_the_list_was_read)
{
    for (const char *idNum : {"3002", "3005", "3006"}) {
        // The number is added to the last name so that each claim can be told apart in the closing
        // message.
        claim(QString::fromLatin1(idNum), QStringLiteral("BACA") + QString::fromLatin1(idNum), 1200, 5000);
        payment(QStringLiteral("OR-1"), 1, 1000, 0, 1000, QString::fromLatin1(idNum));
    }
    frmBatchUpdateDeniedClaims &f = ui::single<frmBatchUpdateDeniedClaims>();
    support::open(f);
    c<QRadioButton>(f, "optUnderPaid(0)")->click();
    c<QComboBox>(f, "cmbType")->setCurrentIndex(0);
    // Sends by hand the signal a user's choice would send, so the screen reacts as it does to a
    // real pick.
    emit c<QComboBox>(f, "cmbType")->activated(0);
    c<QPushButton>(f, "cmdSearch")->click();
    ASSERT_EQ(c<ui::FlexGrid>(f, "grdClaims")->Rows(), 4);
    c<QCheckBox>(f, "chkSelectAll")->setChecked(true);
    // With the 1,000.00 already paid, this brings 3002 to its full 5,000.00, so it is no longer
    // under paid.
    elsewhere(QStringLiteral("INSERT INTO tbMedPayment (IDNum, ORNumber, PaymentOrder, Amount, Tax, RoomBoardAmt) "
                             "VALUES ('3002', 'OR-2', 2, 4000, 0, 4000)"));
    // 3006 remains under paid, with 1,000.00 against 4,000.00. It is left out all the same,
    // because the amount is no longer the one the list showed.
    elsewhere(QStringLiteral("UPDATE tbMedClaim SET HospitalRoomBoard = 4000 WHERE IDNum = '3006'"));
    // Drops earlier messages so that shown() holds only what the batch run says.
    script.clear();
    c<QPushButton>(f, "cmdBatchUpdate")->click();
    EXPECT_EQ(text(QStringLiteral("SELECT IDNum FROM tbMedPatient WHERE isDenied = 1")), QStringLiteral("3005"));
    EXPECT_EQ(shown().toStdString(),
              QStringLiteral("The claims 3002 (BACA3002, JUAN); 3006 (BACA3006, JUAN) were changed on another "
                             "workstation after the list was read and were not denied.")
                  .toStdString());
}

TEST_P(Denials, the_petty_cash_voucher_loads_saves_and_refuses_without_a_patient)
{
    cn().Execute(QStringLiteral("UPDATE tbMedPatient SET TotalRefunded = 5.5 WHERE IDNum = '1001'"));
    // Two vouchers for the same patient: the search below has to load the one of 2024-02-03, not
    // the older one.
    cn().Execute(QStringLiteral("INSERT INTO tbMedPettyCash (IDNum, ORNumber, DatePaid, PaymentFor, Entry) "
                                "VALUES ('1001', 'OR-OLD', '2024-01-02', 'old', 'old entry')"));
    cn().Execute(QStringLiteral("INSERT INTO tbMedPettyCash (IDNum, ORNumber, DatePaid, PaymentFor, Entry) "
                                "VALUES ('1001', 'OR-NEW', '2024-02-03', 'Refund', 'Cash')"));
    frmPettyCash &f = ui::single<frmPettyCash>();
    support::open(f);
    c<QPushButton>(f, "cmdSave")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Please select a patient first."));

    // An exact patient number is found without asking the patient list; the count of one request
    // after the print confirms it.
    c<QLineEdit>(f, "txtSearch")->setText(QStringLiteral("1001"));
    c<QPushButton>(f, "cmdSearch")->click();
    EXPECT_EQ(c<QLineEdit>(f, "txtName")->text(), QStringLiteral("DELA CRUZ, JUAN"));
    // The refund of 5.5 appears in the padded voucher form, while Amount() further down gives it
    // as a plain number.
    EXPECT_EQ(c<QLineEdit>(f, "txtRefund")->text(), QStringLiteral("05.50"));
    EXPECT_EQ(c<QLineEdit>(f, "txtOR")->text(), QStringLiteral("OR-NEW"));
    EXPECT_EQ(c<QLineEdit>(f, "txtDateofPayment")->text(), QStringLiteral("02/03/2024"));

    c<QLineEdit>(f, "txtOR")->setText(QStringLiteral("OR-777"));
    c<QPushButton>(f, "cmdSavePrint")->click();
    EXPECT_EQ(f.Amount(), 5.5);
    EXPECT_EQ(f.ORandDate(), QStringLiteral("OR-777"));
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM tbMedPettyCash WHERE IDNum = '1001' AND ORNumber = 'OR-777'")),
              QStringLiteral("1"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("WhatReport")).toInt(), 30);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("ORandDate")).toString(), QStringLiteral("OR-777"));

    // A search the patient list cancels leaves the boxes of 1001: saving them is refused.
    c<QLineEdit>(f, "txtSearch")->setText(QStringLiteral("NOBODY"));
    c<QPushButton>(f, "cmdSearch")->click();
    c<QPushButton>(f, "cmdSave")->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Please select a patient first."));
    // The last request is still the one for the patient list, so the refused save asked for no
    // report.
    EXPECT_EQ(requests.back().screen, screens::ListPatients_ShowList);
}

TEST_P(Denials, the_receipt_list_shows_a_types_receipts_and_asks_for_the_register)
{
    // The two claims differ in member type, and with report type 3 the screen shows only the
    // receipt of type 1.
    claim(QStringLiteral("3001"), QStringLiteral("ABAD"), 10, 5000, QStringLiteral("1"));
    claim(QStringLiteral("3002"), QStringLiteral("BACA"), 10, 5000, QStringLiteral("2"));
    payment(QStringLiteral("OR-A1"), 1, 1000, 20, 0, QStringLiteral("3001"), QDate(2024, 5, 6));
    payment(QStringLiteral("OR-B1"), 1, 2000, 0, 0, QStringLiteral("3002"), QDate(2024, 5, 7));
    frmORList &f = ui::single<frmORList>();
    f.setReportType(3);
    support::open(f);
    auto *receipts = c<ui::FlexGrid>(f, "flexMSHORList");
    auto *claims = c<ui::FlexGrid>(f, "flexMSHORDetails");
    ASSERT_EQ(receipts->Rows(), 2);
    EXPECT_EQ(receipts->TextMatrix(1, 0), QStringLiteral("OR-A1"));
    EXPECT_EQ(receipts->TextMatrix(1, 1), QStringLiteral("05/06/2024"));
    EXPECT_EQ(claims->TextMatrix(1, 0), QStringLiteral("3001"));
    // The claim line adds the tax to the payment: 1000 and 20 make 1020.00.
    EXPECT_EQ(claims->TextMatrix(1, 2), QStringLiteral("1020.00"));

    // Typing alone filters the list. When nothing matches, row 1 is blank and there is no register
    // to ask for.
    c<QLineEdit>(f, "txtSearch")->setText(QStringLiteral("OR-X"));
    EXPECT_EQ(receipts->TextMatrix(1, 0), QString());
    EXPECT_FALSE(c<QPushButton>(f, "cmdGenerate")->isEnabled());
    c<QCheckBox>(f, "chkAll")->setChecked(true); // every type, without the search text
    ASSERT_EQ(receipts->Rows(), 3);
    // Switching to the register by date also empties the search box.
    c<QRadioButton>(f, "OptByDate")->click();
    EXPECT_TRUE(c<QLineEdit>(f, "txtSearch")->text().isEmpty());
    c<QPushButton>(f, "cmdGenerate")->click();
    ASSERT_EQ(requests.size(), 1u);
    const QVariantMap &p = requests[0].properties;
    EXPECT_EQ(p.value(QStringLiteral("WhatReport")).toInt(), 24);
    // The screen was opened with type 3; with every type ticked the request carries 4 instead.
    EXPECT_EQ(p.value(QStringLiteral("ReportType")).toInt(), 4);
    EXPECT_TRUE(p.value(QStringLiteral("PaymentRegisterByDate")).toBool());
    EXPECT_EQ(p.value(QStringLiteral("StartDate")).toString(),
              QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(p.value(QStringLiteral("ORNumber")).toString(), QStringLiteral("OR-B1"));
}

TEST_P(Denials, the_receipt_number_request_stays_available_once_typed)
{
    frmOREntry &f = ui::single<frmOREntry>();
    f.setReportType(1);
    support::open(f);
    auto *ok = c<QPushButton>(f, "cmdOptions(0)");
    // Blanks do not count as a receipt number. The real one is sent without the blanks around it,
    // and because a disabled button ignores click(), the recorded request also shows that the
    // button was enabled again.
    c<QLineEdit>(f, "txtORNumber")->setText(QStringLiteral("   "));
    EXPECT_FALSE(ok->isEnabled());
    c<QLineEdit>(f, "txtORNumber")->setText(QStringLiteral("  OR-9 "));
    ok->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("ORNumber")).toString(), QStringLiteral("OR-9"));
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("WhatReport")).toInt(), 15);
}

TEST_P(Denials, payment_status_lists_the_users_prepared_rows_and_prints_the_ticked_ones)
{
    claim(QStringLiteral("3001"), QStringLiteral("ABAD"), 10, 5000);
    claim(QStringLiteral("3002"), QStringLiteral("BACA"), 10, 5000);
    claim(QStringLiteral("3003"), QStringLiteral("CRUZ"), 10, 5000);
    // Against 5,000.00 each, the payments leave 3001 short by 1000 and 3003 by 2000, while 3002 is
    // paid 1000 too much and does not belong among the underpaid claims.
    payment(QStringLiteral("OR-1"), 1, 4000, 0, 0, QStringLiteral("3001"));
    payment(QStringLiteral("OR-1"), 1, 6000, 0, 0, QStringLiteral("3002"));
    payment(QStringLiteral("OR-1"), 1, 3000, 0, 0, QStringLiteral("3003"));
    // Another user's rows stay apart.
    cn().Execute(
        QStringLiteral("INSERT INTO tbMedRepPaymentStatus (UserID, ReportType, IDNum) VALUES ('ADMIN', '1', 'X')"));
    frmMedPaymentByPatient &f = ui::single<frmMedPaymentByPatient>();
    f.setReportType(QStringLiteral("1"));
    f.setFromReport(false);
    support::open(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Underpaid Claims"));
    // A QDateEdit keeps its date inside its range, so the limit is set before the date.
    c<QDateEdit>(f, "dpStart")->setMaximumDate(QDate(2030, 1, 1));
    c<QDateEdit>(f, "dpStart")->setDate(QDate(2024, 3, 1));
    c<QDateEdit>(f, "dpEnd")->setDate(QDate(2024, 3, 10)); // a bare day takes the claims discharged at 9 o'clock
    c<QPushButton>(f, "cmdSearch")->click();
    auto *grid = c<ui::FlexGrid>(f, "grdMedPayment");
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("3001"));
    EXPECT_EQ(grid->TextMatrix(1, 5), QStringLiteral("1000.00"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("3003"));
    // Preparing the clerk's rows must neither remove nor add to those of ADMIN.
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM tbMedRepPaymentStatus WHERE UserID = 'ADMIN'")),
              QStringLiteral("1"));
    // Ticks the second claim only, so the print request has to name 3003 and leave 3001 out.
    grid->setRow(2);
    emit grid->Click();
    c<QPushButton>(f, "cmdPrint")->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("IdNum")).toString(), QStringLiteral("3003"));
    EXPECT_EQ(requests[0].properties.value(QStringLiteral("WhatReport")).toInt(), 55);
}

INSTANTIATE_TEST_SUITE_P(Db, Denials, support::backends(), support::backendName);
// A derived fixture is a suite of its own to googletest; without this line its tests would not run
// on any backend.
INSTANTIATE_TEST_SUITE_P(Db, DenialsMeanwhile, support::backends(), support::backendName);

} // namespace
