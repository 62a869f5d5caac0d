#include "entryFixture.h"

#include "app/modTemp.h"
#include "entry/frmDirect.h"
#include "platform/ui/gridentry.h"

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

namespace {

const QString DfFracture = QStringLiteral("2024003002D"); // saved, two physicians and four surgeons
const QString DfTBDots = QStringLiteral("2024003001D");   // saved, TB-DOTS
const QString DfAdmission = QStringLiteral("2024003010"); // admission without a claim
const QString DfVisit = QStringLiteral("2024003501B");    // visit without a claim

// The direct-filing screen over the demo data, signed in as the clerk, with the waiver viewer
// standing in.
class DirectScreen : public entrytest::EntryScreen
{
protected:
    void SetUp() override
    {
        EntryScreen::SetUp();
        // The handler notes the request and reports success, so a waiver print can run to its end
        // without a real viewer. It captures this, so it must not stay registered longer than the
        // fixture lives.
        screenRequests::registerIfFree(screens::frmView3, [this](const screenRequests::Request &r) {
            standIns.screens.push_back(r);
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        // Taken out before the base tear-down, the reverse of the order in SetUp, so that no
        // handler pointing at this fixture is left for the next test.
        screenRequests::unregisterScreen(screens::frmView3);
        EntryScreen::TearDown();
    }

    // The number is set before the form is opened, because the opening loads by it. A refused
    // opening is reported with the last message but does not end the test. The caller owns the
    // form, which is destroyed with the caller's scope.
    std::unique_ptr<frmDirect> open(const QString &idNum)
    {
        auto form = std::make_unique<frmDirect>();
        form->setIdNum(idNum);
        support::open(*form);
        EXPECT_FALSE(form->openFailed()) << messages.lastText().toStdString();
        return form;
    }

    // Finds a widget by its object name. In names such as txtPatInfo(2) the brackets and the index
    // are part of the name itself.
    template<class T> static T *find(frmDirect &f, const char *name)
    {
        return support::child<T>(f, QString::fromLatin1(name));
    }
    static QString boxText(frmDirect &f, const char *name) { return find<QLineEdit>(f, name)->text(); }
    static bool on(frmDirect &f, const char *name) { return find<QRadioButton>(f, name)->isChecked(); }
    static ui::GridEntry *grid(frmDirect &f, const char *name) { return find<ui::GridEntry>(f, name); }
    static void click(frmDirect &f, const char *name) { find<QPushButton>(f, name)->click(); }

    // Searches from the newest request back, so after several prints the latest one for that
    // screen is found, or null if there was none. The pointer leads into standIns.screens, which
    // grows with further requests, so use it before the next click that opens a screen.
    const screenRequests::Request *request(const QString &screen) const
    {
        for (auto it = standIns.screens.rbegin(); it != standIns.screens.rend(); ++it)
            if (it->screen == screen)
                return &*it;
        return nullptr;
    }
};

TEST_F(DirectScreen, a_saved_filing_shows_its_doctors_in_their_rows)
{
    auto form = open(DfFracture);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Solvanta Data Entry"));
    EXPECT_EQ(boxText(*form, "txtPatInfo(0)"), DfFracture);
    EXPECT_EQ(boxText(*form, "txtPatInfo(2)"), QStringLiteral("LIM"));
    EXPECT_EQ(boxText(*form, "txtPatInfo(6)"), QStringLiteral("SAN PABLO CITY"));
    EXPECT_TRUE(on(*form, "optPatFemale"));
    EXPECT_TRUE(on(*form, "optRel(1)"));
    EXPECT_TRUE(on(*form, "optCondition(0)"));
    EXPECT_TRUE(on(*form, "optCase(2)"));
    EXPECT_TRUE(on(*form, "optPTBNo"));
    EXPECT_EQ(boxText(*form, "txtMemNumber"), QStringLiteral("0399300103"));
    EXPECT_EQ(boxText(*form, "txtMember(5)"), QStringLiteral("LAKESIDE RESORT AND SPA, INC."));
    EXPECT_EQ(boxText(*form, "txtDays"), QStringLiteral("7")); // no stored days: from the dates

    // A doctor is placed by role and not packed upwards: row 8 stays empty between filled rows 7
    // and 9. D002 stands in rows 5 and 9 and D006 in rows 3 and 6, so a doctor code does not
    // identify a row.
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    const struct
    {
        int row;
        const char *code, *actual;
    } rows[] = {{1, "D001", "3000"},  {4, "D007", "1500"}, {2, "DF01", "35000"}, {5, "D002", "8000"},
                {7, "DF02", "15000"}, {9, "D002", "5000"}, {3, "D006", "12000"}, {6, "D006", "4000"}};
    for (const auto &r : rows) {
        EXPECT_EQ(doctors->cellText(r.row, 1), QString::fromLatin1(r.code)) << r.row;
        EXPECT_EQ(doctors->cellText(r.row, 3), QString::fromLatin1(r.actual)) << r.row;
    }
    EXPECT_EQ(doctors->cellText(2, 2), QStringLiteral("CRUZ, FERNANDO L."));
    EXPECT_EQ(doctors->cellText(2, 7), QStringLiteral("04/09/2024"));
    EXPECT_EQ(doctors->cellText(8, 1), QString());

    ui::GridEntry *dx = grid(*form, "geDx");
    EXPECT_EQ(dx->cellText(5, 2), QStringLiteral("E11.9"));
    ui::GridEntry *charges = grid(*form, "geCharges");
    // Charges are shown with two decimals and no thousands separator, unlike the doctors' fees
    // above, which appear as plain whole numbers.
    EXPECT_EQ(charges->cellText(1, 1), QStringLiteral("10500.00"));
    EXPECT_EQ(charges->cellText(6, 1), QStringLiteral("74200.00"));
    EXPECT_EQ(charges->cellText(6, 3), QStringLiteral("30400.00"));
    // A load that succeeds tells the clerk nothing; the last message is printed to show what went
    // wrong if the count is not 0.
    EXPECT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
}

TEST_F(DirectScreen, only_the_exact_text_new_skips_the_load)
{
    struct Case
    {
        QString idNum;
        const char *admission, *lastName;
        bool dischargeEnabled;
    };
    // The leading blank in " NEW" belongs to the text the screen shows for a filing without a
    // number. The discharge date can be edited in those three cases, while a known admission or
    // visit brings its own and locks the box.
    const Case cases[] = {
        {QStringLiteral("NEW"), " NEW", "", true},
        {QStringLiteral("new"), " NEW", "", true}, // no claim, admission or visit: road D
        {QStringLiteral("2024003999"), " NEW", "", true},
        {DfAdmission, "2024003010", "TORRES", false},
        {DfVisit, "2024003501B", "AQUINO", false},
    };
    for (const Case &c : cases) {
        auto form = open(c.idNum);
        EXPECT_EQ(boxText(*form, "txtPatInfo(0)"), QString::fromLatin1(c.admission)) << c.idNum.toStdString();
        EXPECT_EQ(boxText(*form, "txtPatInfo(2)"), QString::fromLatin1(c.lastName)) << c.idNum.toStdString();
        EXPECT_EQ(find<QDateEdit>(*form, "dtpDcr")->isEnabled(), c.dischargeEnabled) << c.idNum.toStdString();
        // An unnumbered filing shows the same marker in box 1 and takes today as its admission
        // date, as there is no record to read one from.
        if (QString::fromLatin1(c.admission) == QLatin1String(" NEW")) {
            EXPECT_EQ(boxText(*form, "txtPatInfo(1)"), QStringLiteral(" NEW"));
            EXPECT_EQ(find<QDateEdit>(*form, "dtpAdm")->date(), QDate::currentDate());
        }
        // Closing a filing that was neither saved nor printed asks first. Yes is prepared here so
        // that the close goes through before the next case opens its own form.
        messages.answer(ui::Answer::Yes);
        form->close();
    }
}

TEST_F(DirectScreen, an_admission_without_a_claim_prefills_case_a_and_no_answers)
{
    auto form = open(DfAdmission);
    EXPECT_TRUE(on(*form, "optCase(0)"));
    // An admission without a claim has no stored answer for relation, condition or PTB. None of
    // these buttons may be preselected, because a default could not be told from an answer the
    // clerk gave.
    for (const char *name : {"optRel(0)", "optRel(1)", "optRel(2)", "optRel(3)", "optCondition(0)", "optCondition(1)",
                             "optPTBYes", "optPTBNo"})
        EXPECT_FALSE(on(*form, name)) << name;
    EXPECT_EQ(find<QDateEdit>(*form, "dtpDcr")->date(), QDate(2024, 5, 6));
    EXPECT_EQ(boxText(*form, "txtAdmDx"), QStringLiteral("FEVER AND COUGH FOR 5 DAYS"));
    EXPECT_EQ(boxText(*form, "txtMemNumber"), QStringLiteral("0399300101")); // the patient's member key
    EXPECT_EQ(boxText(*form, "txtMember(4)"), QStringLiteral("BAY"));
    EXPECT_EQ(boxText(*form, "txtORNumber"), QStringLiteral("OR-900102")); // the confinement waiver's data
    EXPECT_EQ(boxText(*form, "txtAmount"), QStringLiteral("13120.75"));

    // The visit is opened while the admission's form still exists, so the two screens must keep
    // their values apart. Its admitting diagnosis is empty, where the admission had one.
    auto visit = open(DfVisit);
    EXPECT_EQ(boxText(*visit, "txtPatInfo(2)"), QStringLiteral("AQUINO"));
    EXPECT_TRUE(on(*visit, "optPatFemale"));
    EXPECT_EQ(boxText(*visit, "txtAdmDx"), QString());
}

// A new filing saved right after a claim was loaded takes nothing of that claim and is
// numbered; its follow-up writes and prints address the new number.
TEST_F(DirectScreen, a_new_filing_after_a_loaded_claim_is_numbered_and_inherits_nothing)
{
    auto &cn = db.cn();
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaimDoctors (IDNum, DocType, LineNo, DocCode, DoctorName, "
                              "Services, DatePerformed, ActualPF, SolvantaPF, PatientPF) VALUES "
                              "(?, 'P', 3, 'D003', 'PANGILINAN, ELENA D.', 'VISIT', '2024-04-10 00:00:00', 500, 0, "
                              "500)"),
               {DfFracture});
    for (int line = 6; line <= 7; ++line)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                                  "VALUES (?, ?, 'MORE', 'Z00')"),
                   {DfFracture, line});
    cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isDenied = 1 WHERE IDNum = ?"), {DfFracture});
    {
        // The inner block destroys this form before the new one is opened. Anything that still
        // carried over would have to live outside the screen object, in state shared between
        // forms.
        auto loaded = open(DfFracture);
        messages.answer(ui::Answer::Yes);
        loaded->close();
    }
    messages.clear();

    // The year is read from the database server, not from the local clock, and the number assigned
    // later is expected to start with it.
    const QString year = QString::number(cn.serverNow().date().year());
    const auto filedThisYear = [&] {
        // Filing numbers begin with the year and end in D, so in a server year of 2024 the pattern
        // is 2024%D. The count is compared before and after, because the demo data can already
        // hold filings of that year.
        return db::toInt(scalar(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedPatient WHERE IDNum LIKE ?"),
                                {year + QStringLiteral("%D")}));
    };
    const int filedBefore = filedThisYear();
    auto form = open(QStringLiteral("NEW"));
    find<QLineEdit>(*form, "txtPatInfo(2)")->setText(QStringLiteral("RIVERA"));
    find<QRadioButton>(*form, "optTBDotsYes")->click();
    // Choosing TB-DOTS hides the tab with index 4 at once, before anything is saved.
    EXPECT_FALSE(find<QTabWidget>(*form, "stMed")->isTabVisible(4));
    // An admitting type chosen before the filing has a number waits for it.
    find<QLineEdit>(*form, "txtMedCode")->setText(QStringLiteral("nhip"));
    // There is no number to store the code under yet, but the update is confirmed all the same.
    // The row is written once the filing has its number, and in capitals: nhip is found below as
    // NHIP.
    click(*form, "cmdUpdateSolvanta");
    EXPECT_EQ(messages.lastText(), QStringLiteral("Membership updated."));
    messages.clear();
    // Printing takes two clicks, cmdPrintClaim and then cmdPrint; the repeated print further down
    // needs just cmdPrint.
    click(*form, "cmdPrintClaim");
    click(*form, "cmdPrint");
    // Ends the test here if a message appeared, since without a stored filing the number and the
    // queries below would mean nothing.
    ASSERT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();

    // The form now returns the number assigned during the save instead of NEW, and the value
    // helper below binds it to its queries.
    const QString number = form->IdNum();
    EXPECT_TRUE(number.startsWith(year) && number.endsWith(QLatin1Char('D'))) << number.toStdString();
    EXPECT_EQ(boxText(*form, "txtPatInfo(0)"), number);
    const auto value = [&](const char *sql) { return scalar(QString::fromLatin1(sql), {number}); };
    EXPECT_EQ(value("SELECT LastName FROM Solvanta.tbMedPatient WHERE IDNum = ?").toString(), QStringLiteral("RIVERA"));
    EXPECT_EQ(db::toInt(value("SELECT isTBDotsPatient FROM Solvanta.tbMedPatient WHERE IDNum = ?")), 1);
    EXPECT_EQ(db::toInt(value("SELECT isDenied FROM Solvanta.tbMedPatient WHERE IDNum = ?")), 0);
    EXPECT_EQ(db::toInt(value("SELECT COUNT(*) FROM Solvanta.tbMedClaimDoctors WHERE IDNum = ? AND DocType = 'P' "
                              "AND LineNo > 2")),
              0);
    EXPECT_EQ(db::toInt(value("SELECT COUNT(*) FROM Solvanta.tbMedDiagnosis WHERE IDNum = ? AND DiagID > 5")), 0);
    // NEW is a marker on the screen and not a key, so no row may be stored under it, neither here
    // nor among the admitting types below.
    EXPECT_EQ(db::toInt(scalar(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedPatient WHERE IDNum = 'NEW'"))), 0);
    EXPECT_EQ(value("SELECT Code FROM Solvanta.tbMedAdmSolvantaType WHERE IDNum = ?").toString(),
              QStringLiteral("NHIP"));
    EXPECT_EQ(
        db::toInt(scalar(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedAdmSolvantaType WHERE IDNum = 'NEW'"))), 0);

    const screenRequests::Request *print = request(screens::modTemp_PrintForm2);
    // Stops before the pointer is used if no print was requested.
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->properties.value(QStringLiteral("IdNum")).toString(), number);
    EXPECT_EQ(print->properties.value(QStringLiteral("Kind")).toInt(), 7); // printed, TB-DOTS
    EXPECT_FALSE(print->properties.value(QStringLiteral("HideDoctors")).toBool());
    // The pay options do not travel in the request's properties; they are left in modTemp, so they
    // are checked there.
    EXPECT_EQ(modTemp::PayeeOption(), QStringLiteral("Pay to the Doctor"));
    EXPECT_EQ(modTemp::PayOption(), QStringLiteral("Pay"));

    // A second print updates that claim; closing after a Claim Form 2 print asks nothing.
    click(*form, "cmdPrint");
    EXPECT_EQ(form->IdNum(), number);
    // One filing of this year more than before: the new one.
    EXPECT_EQ(filedThisYear(), filedBefore + 1);
    messages.clear();
    click(*form, "cmdCancel");
    EXPECT_EQ(messages.shownCount(), 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(DirectScreen, a_failed_save_keeps_the_stored_claim_and_the_screen)
{
    auto form = open(DfTBDots);
    find<QLineEdit>(*form, "txtPatInfo(2)")->setText(QStringLiteral("CHANGED"));
    find<QRadioButton>(*form, "optTBDotsNo")->click();
    // Dropped after the opening, so the load is not disturbed but the save behind the print fails.
    // The changed name and TB-DOTS answer must then be missing from the database, and the screen
    // must stay open with the clerk's entries.
    db.cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedClaimPrintLog"));
    click(*form, "cmdWaiver");
    click(*form, "cmdPrintWaiver");
    EXPECT_FALSE(messages.lastText().isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT LastName FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {DfTBDots}).toString(),
        QStringLiteral("TORRES"));
    EXPECT_EQ(db::toInt(scalar(QStringLiteral("SELECT isTBDotsPatient FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                               {DfTBDots})),
              1);
    // The viewer is requested after the save has succeeded, so a failed save leaves no request
    // behind.
    EXPECT_EQ(request(QStringLiteral("frmView3")), nullptr);
}

TEST_F(DirectScreen, save_writes_the_claim_flags_and_closes)
{
    app::hospital().IsAllowEditPatientDays = true;
    auto form = open(DfTBDots);
    EXPECT_TRUE(on(*form, "optTBDotsYes"));
    EXPECT_FALSE(find<QTabWidget>(*form, "stMed")->isTabVisible(4));
    EXPECT_EQ(boxText(*form, "txtDays"), QStringLiteral("14")); // stored days
    find<QLineEdit>(*form, "txtDays")->setText(QStringLiteral("12"));
    find<QRadioButton>(*form, "optCase(1)")->click();
    // Half a centavo cannot be held exactly in a binary double, so this amount shows how the save
    // rounds: 8400.555 has to arrive as 8400.56.
    grid(*form, "geCharges")->setCellText(1, 2, QStringLiteral("8400.555"));
    click(*form, "cmdSave");
    ASSERT_EQ(messages.shownCount(), 0) << messages.lastText().toStdString();
    // A successful save closes the screen by itself; the checks after it read the database and not
    // the widgets.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(
        db::toInt(scalar(QStringLiteral("SELECT PatientDays FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {DfTBDots})),
        12);
    // The chosen case button is stored as a letter: optCase(1) becomes I.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT CaseType FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {DfTBDots}).toString(),
        QStringLiteral("I"));
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT HospitalRoomBoard FROM Solvanta.tbMedClaim WHERE IDNum = ?"), {DfTBDots})
            .toDouble(),
        8400.56); // at the centavo, halves away from zero
    EXPECT_EQ(db::toInt(scalar(QStringLiteral("SELECT isTBDotsPatient FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                               {DfTBDots})),
              1);
}

TEST_F(DirectScreen, look_ups_of_member_zip_and_doctor)
{
    auto form = open(DfFracture);
    // Enter on an empty member number: not found, the member's name and address emptied.
    QLineEdit *number = find<QLineEdit>(*form, "txtMemNumber");
    number->clear();
    QTest::keyClick(number, Qt::Key_Return);
    for (const char *name : {"txtMember(0)", "txtMember(7)", "txtMember(8)", "txtMember(1)", "txtMember(3)"})
        EXPECT_EQ(boxText(*form, name), QString()) << name;
    EXPECT_EQ(boxText(*form, "txtMember(5)"), QStringLiteral("LAKESIDE RESORT AND SPA, INC.")); // employer stays

    // A known number fills the member and the member's employer.
    number->setText(QStringLiteral("2099300102"));
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(boxText(*form, "txtMember(0)"), QStringLiteral("AQUINO"));
    // A member who is found also decides the employer, so the one left standing by the failed
    // look-up is now replaced, here by an empty text.
    EXPECT_EQ(boxText(*form, "txtMember(5)"), QString());

    // The member's zip box drops letters; the patient's takes them in capitals.
    QLineEdit *memberZip = find<QLineEdit>(*form, "txtMember(3)");
    memberZip->clear();
    // Typed key by key, because the filter works on input: 40a3b3 loses a and b and leaves 4033.
    QTest::keyClicks(memberZip, QStringLiteral("40a3b3"));
    EXPECT_EQ(memberZip->text(), QStringLiteral("4033"));
    QLineEdit *patientZip = find<QLineEdit>(*form, "txtPatInfo(5)");
    patientZip->clear();
    QTest::keyClicks(patientZip, QStringLiteral("4b"));
    EXPECT_EQ(patientZip->text(), QStringLiteral("4B"));

    // Enter on an empty doctor code empties the row from column 1 to 7; the role stays.
    ui::GridEntry *doctors = grid(*form, "geDoctors");
    // The signal carries just the key, so the cell to look up has to be made current before it is
    // emitted.
    doctors->setRow(2);
    doctors->setCol(1);
    doctors->setCellText(2, 1, QString());
    // 13 is the carriage return, the code of the Enter key.
    int key = 13;
    emit doctors->keyPress(key);
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(doctors->cellText(2, c), QString()) << c;
    EXPECT_EQ(doctors->cellText(2, 0), QStringLiteral("Surgeon 1 "));
    // A known code fills the doctor's name.
    doctors->setCellText(2, 1, QStringLiteral("df02"));
    // The code is found although it was entered in small letters, and is written back to the cell
    // in capitals.
    emit doctors->keyPress(key);
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("DF02"));
    EXPECT_EQ(doctors->cellText(2, 2), QStringLiteral("VILLANUEVA, TERESA M."));
}

TEST_F(DirectScreen, a_waiver_print_hands_its_values_to_the_viewer_and_closing_still_asks)
{
    auto form = open(QStringLiteral("2024003011"));
    find<QRadioButton>(*form, "optWaiver(1)")->click(); // chemotherapy: its data and dates
    EXPECT_EQ(boxText(*form, "txtAmount"), QStringLiteral("37000.00"));
    EXPECT_EQ(find<QDateEdit>(*form, "dtTransaction")->date(), QDate(2024, 6, 10));
    QDateEdit *date = find<QDateEdit>(*form, "dtTransaction");
    for (const QDate &d : {QDate(2024, 6, 10), QDate(2024, 6, 17), QDate(2024, 6, 24)}) {
        // Enter in the date box adds the date to the list, so three dates give three entries.
        date->setDate(d);
        QTest::keyClick(date, Qt::Key_Return);
    }
    QListWidget *list = find<QListWidget>(*form, "lstTransDates");
    ASSERT_EQ(list->count(), 3);
    // Items count from 0, so item 2 is 24 June. Deleting the ticked entry leaves 10 and 17 June,
    // which the viewer receives as Session 2 and as the text "06/10 & 06/17/2024", with the year
    // written once.
    list->item(2)->setCheckState(Qt::Checked);
    click(*form, "cmdDelete");
    ASSERT_EQ(list->count(), 2);
    find<QLineEdit>(*form, "txtAmount")->setText(QStringLiteral("."));
    find<QRadioButton>(*form, "optSingle(1)")->click();
    click(*form, "cmdWaiver");
    click(*form, "cmdPrintWaiver");

    const screenRequests::Request *viewer = request(screens::frmView3);
    ASSERT_NE(viewer, nullptr) << messages.lastText().toStdString();
    const QVariantMap &p = viewer->properties;
    EXPECT_EQ(p.value(QStringLiteral("WhatReport")).toInt(), 14);
    EXPECT_EQ(p.value(QStringLiteral("ReportType")).toInt(), 2);
    EXPECT_EQ(p.value(QStringLiteral("WaiverType")).toString(), QStringLiteral("CH"));
    // For this waiver type the property is left out altogether, not sent with an empty value.
    EXPECT_FALSE(p.contains(QStringLiteral("ExamNameVarious")));
    EXPECT_EQ(p.value(QStringLiteral("Session")).toString(), QStringLiteral("2"));
    EXPECT_EQ(p.value(QStringLiteral("IdNum")).toString(), QStringLiteral("2024003011"));
    EXPECT_FALSE(p.value(QStringLiteral("isSingleOR")).toBool());
    EXPECT_DOUBLE_EQ(p.value(QStringLiteral("AmountVariousOR")).toDouble(), 0); // a lone point reads 0
    EXPECT_EQ(p.value(QStringLiteral("RefNum")).toString(), QStringLiteral("OR-900112"));
    EXPECT_EQ(p.value(QStringLiteral("TransDate")).toString(), QStringLiteral("06/10 & 06/17/2024"));

    // A waiver print does not settle the filing as a claim print does, so closing still asks, and
    // No keeps the screen open.
    messages.answer(ui::Answer::No);
    click(*form, "cmdCancel");
    EXPECT_EQ(messages.lastText(), QStringLiteral("Are you sure to exit?"));
    EXPECT_TRUE(form->isVisible());
}

} // namespace
