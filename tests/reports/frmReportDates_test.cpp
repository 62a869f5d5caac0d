/*
 * Takes the report dialogs that ask for a day, a month, a year or a logbook period from what the
 * user picks to what the viewer is given. The plain tests call the static request functions and
 * compare the result as one line of text. The parameterised ones run per database backend, drive
 * the dialog itself and replace a viewer's catalogue entry, so that the prepared work rows can be
 * read at the moment the report loads. In those the replacement has to be in place before the
 * button is pressed, and the report type is set before the dialog opens.
 */
#include "reportWindowFixture.h"

#include "reports/requests/frmReportDates.h"
#include "reports/requests/frmReportYears.h"
#include "reports/viewers/frmView.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTest>

namespace {

using reports::requests::ViewerRequest;
using reportwindowtest::Handed;
using reportwindowtest::Recording;

// Joins viewer, number and the name=value pairs with blanks, so one comparison covers the values
// and their order: frmView, 52 and two dates become "frmView 52 StartDate=02/01/2024
// EndDate=02/29/2024".
QString describe(const ViewerRequest &r)
{
    QStringList parts{r.viewer, QString::number(r.number)};
    for (const auto &[name, value] : r.properties)
        parts << name + QLatin1Char('=') + value.toString();
    return parts.join(QLatin1Char(' '));
}

TEST(MonthDialog, requests_the_picked_date_or_the_months_bounds)
{
    // Types 1 and 2 send the picked day itself; 3 and 4 widen it to its month. 10 February 2024
    // ends on 02/29 because of the leap year, and 31 December 2023 must not roll over into
    // January.
    const struct
    {
        int type;
        QDate picked;
        const char *request;
    } cases[] = {
        {1, QDate(2024, 3, 15), "frmView 50 StartDate=03/15/2024 ReportType=1"},
        {2, QDate(2024, 3, 15), "frmView 50 StartDate=03/15/2024 ReportType=2"},
        {3, QDate(2024, 2, 10), "frmView 52 StartDate=02/01/2024 EndDate=02/29/2024"},
        {4, QDate(2023, 12, 31), "frmView2 14 StartDate=12/01/2023 EndDate=12/31/2023"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(frmReportByMonth::request(c.type, c.picked)), QString::fromLatin1(c.request)) << c.type;
}

TEST(DayDialog, requests_its_report_by_type)
{
    // A leap day, so the date text is tested at its rarest value. A and B share report 42 and
    // differ in strtype; D and E share report 67 and send the one day as both start and end.
    const QDate day(2024, 2, 29);
    const std::pair<const char *, const char *> cases[] = {
        {"A", "frmView 42 StartDate=02/29/2024 strtype=1"},
        {"B", "frmView 42 StartDate=02/29/2024 strtype=2"},
        {"C", "frmView 43 StartDate=02/29/2024"},
        {"D", "frmView 67 ReportType=1 StartDate=02/29/2024 EndDate=02/29/2024"},
        {"E", "frmView 67 ReportType=2 StartDate=02/29/2024 EndDate=02/29/2024"},
        {"F", "frmView3 12 StartDate=02/29/2024"},
    };
    for (const auto &[type, request] : cases)
        EXPECT_EQ(describe(frmReportDate::request(QString::fromLatin1(type), day)), QString::fromLatin1(request))
            << type;
}

// Adds nothing to the Screens fixture; the separate name gives these cases a suite of their own to
// instantiate per backend.
class DateDialogs : public reportwindowtest::Screens
{
};

// "Discharge on the Day" lists the admissions discharged on the picked day; each OK prepares
// the day again and leaves the rows of other days alone.
TEST_P(DateDialogs, discharges_of_the_day_are_prepared_before_the_list_opens)
{
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES "
                                "('204901', 'REYES', 'ANA'), ('204902', 'SANTOS', 'BEN')"));
    // One discharge late on the picked day and one at the very midnight that starts the next: an
    // upper bound that included 1 March would list both.
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (HospNum, IDNum, DcrDate, RoomID) VALUES "
                                "('204901', '2024004901', '2024-02-29 23:40:00', '201'), "
                                "('204902', '2024004902', '2024-03-01 00:00:00', '202')"));
    // KEEP lies on the day before and has to survive. STALE lies on the picked day and has to go,
    // otherwise it would be listed beside the real discharge.
    cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbAdmDailyDischarges (DischargeDate, IDNum) VALUES "
                                "('2024-02-28 00:00:00', 'KEEP'), ('2024-02-29 00:00:00', 'STALE')"));
    QStringList listed;
    std::vector<Handed> unused;
    // Takes the place of report 43 and reads the table while the viewer loads, which is after the
    // dialog has prepared it. The range is half open, from midnight of the 29th up to but not
    // including midnight of 1 March.
    reportwindowtest::Replace<frmView> entry(frmView::catalogue(), 43, [&](frmView &v, reports::ReportLoad &) {
        EXPECT_EQ(v.StartDate(), QStringLiteral("02/29/2024"));
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT IDNum, PatientName, DischargeTime FROM "
                                     "Patient_Data.tbAdmDailyDischarges WHERE DischargeDate >= "
                                     "'2024-02-29 00:00:00' AND DischargeDate < '2024-03-01 00:00:00'"));
        for (db::Recordset x = r; !x.Eof(); x.MoveNext())
            listed << x.text("IDNum") + QLatin1Char(' ') + x.text("PatientName") + QLatin1Char(' ') +
                          x.text("DischargeTime");
    });
    frmReportDate &d = ui::single<frmReportDate>();
    d.setReportType(QStringLiteral("C"));
    support::open(d);
    d.dtpReportDate->setDate(QDate(2024, 2, 29));
    // The second click finds the rows of the first. If the day were not cleared again, the second
    // load would list the patient twice and the total would be three lines instead of two.
    support::click(d.cmdOptions[0]);
    support::click(d.cmdOptions[0]);
    // One line per click: 23:40 is stored as 11:40 PM, and the name as last name, comma, first
    // name.
    EXPECT_EQ(listed, (QStringList{"2024004901 REYES, ANA 11:40 PM", "2024004901 REYES, ANA 11:40 PM"}));
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbAdmDailyDischarges"), QStringLiteral("IDNum = 'KEEP'")), 1);
    // OK leaves the dialog open for another day; the second button is the one that closes it.
    EXPECT_TRUE(d.isVisible());
    support::click(d.cmdOptions[1]);
    EXPECT_FALSE(d.isVisible());
}

TEST_P(DateDialogs, enter_presses_ok_and_escape_cancels)
{
    std::vector<Handed> handed;
    // Adds one Handed per load of report 52. The lambda picks the viewer properties to keep,
    // copied at load time.
    Recording<frmView> monthly(frmView::catalogue(), QStringLiteral("frmView"), 52, handed, [](frmView &v) {
        return QVariantMap{{"StartDate", v.StartDate()}, {"EndDate", v.EndDate()}};
    });
    frmReportByMonth &d = ui::single<frmReportByMonth>();
    d.setReportType(3);
    support::open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Monthly Report"));
    d.dtpReportMonth->setDate(QDate(2024, 2, 10));
    // Enter is sent to the date box, not to the button, so this shows that the key reaches OK from
    // the field that has the focus.
    support::pressEnter(d.dtpReportMonth);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].values.value("EndDate").toString(), QStringLiteral("02/29/2024"));
    EXPECT_TRUE(d.isVisible());
    support::pressEscape(d.dtpReportMonth);
    EXPECT_FALSE(d.isVisible());
    // Still the single request from Enter: Escape closed the dialog without sending a second one.
    EXPECT_EQ(handed.size(), 1u);
}

TEST_P(DateDialogs, the_filed_claims_caption_belongs_to_type_a_only)
{
    // The same dialog object is opened twice, so the second half also shows that the caption of
    // type A does not linger when type B follows.
    frmReportDate &d = ui::single<frmReportDate>();
    d.setReportType(QStringLiteral("A"));
    support::open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Filed Solvanta Claims"));
    d.close();
    d.setReportType(QStringLiteral("B"));
    support::open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Report Date Entry"));
    EXPECT_EQ(d.dtpReportDate->date(), QDate::currentDate());
    d.close();
}

// Runs each DateDialogs case once per entry of support::backends(); backendName supplies the
// ending of the test's name.
INSTANTIATE_TEST_SUITE_P(Db, DateDialogs, support::backends(), support::backendName);

} // namespace

namespace {

// Gives the same text form as describe above: viewer, number, then the pairs in their order.
QString describeYear(const reports::requests::ViewerRequest &r)
{
    QStringList parts{r.viewer, QString::number(r.number)};
    for (const auto &[name, value] : r.properties)
        parts << name + QLatin1Char('=') + value.toString();
    return parts.join(QLatin1Char(' '));
}

TEST(YearDialogs, request_the_year_or_the_period_they_ask_for)
{
    // Only the year of this date may show in the results; the month and day are there to be
    // ignored.
    const QDate year(2024, 7, 9);
    EXPECT_EQ(describeYear(frmReportAllYear::request(3, year, {}, {})),
              QStringLiteral("frmView 10 ReportType=3 YearNumber=2024"));
    // Type 2 sends the period instead of the year, and sends it as given: a start of 1 March with
    // an end of 1 February is not swapped.
    EXPECT_EQ(describeYear(frmReportAllYear::request(2, year, QDate(2024, 3, 1), QDate(2024, 2, 1))),
              QStringLiteral("frmView 20 StartDate=03/01/2024 EndDate=02/01/2024"));
    // The patient index 0 goes out as MedicType=1, one higher than the index.
    EXPECT_EQ(describeYear(frmReportByYear::request(2, year, 0)),
              QStringLiteral("frmView 11 ReportType=2 YearNumber=2024 MedicType=1"));
    // Without all, the title is the index itself. With all, it is the index plus 4, so 2 gives 6,
    // except that index 3 gives 4, the same as index 0.
    const struct
    {
        int patientIndex;
        bool all;
        const char *title;
    } cases[] = {{0, false, "0"}, {1, false, "1"}, {2, false, "2"}, {3, false, "3"},
                 {0, true, "4"},  {1, true, "5"},  {2, true, "6"},  {3, true, "4"}};
    // Any day of 2023 must widen to the whole year, and the second argument 2 arrives as
    // MedicType=3. The streamed index and flag tell which row failed.
    for (const auto &c : cases)
        EXPECT_EQ(
            describeYear(frmReportByYearNew::request(QDate(2023, 5, 5), 2, c.patientIndex, c.all)),
            QStringLiteral("frmView 53 Title=%1 StartDate=01/01/2023 EndDate=12/31/2023 MedicType=3").arg(c.title))
            << c.patientIndex << c.all;
}

} // namespace

#include "reports/requests/frmReportLogs.h"

#include <QLineEdit>

namespace {

// Gives the logbook cases their own suite on the same Screens fixture.
class LogDialogs : public reportwindowtest::Screens
{
};

// The laboratory logbook: the "LB" lines of the period, the last day whole, in the employee's
// rows; an earlier run's rows of the employee go first, another employee's stay.
TEST_P(LogDialogs, laboratory_logbook_prepares_the_employees_lines_of_the_period)
{
    cn().Execute(QStringLiteral("INSERT INTO tbMedPatient (IDNum, LastName, FirstName) VALUES "
                                "('2024004921', 'TAN', 'LEA'), ('2024004922B', 'GO', 'ROY')"));
    // Only L1 qualifies: 23:00 on the last day still counts. L2 has the right day but the revenue
    // XR, and L3 is LB but one day after the period.
    cn().Execute(
        QStringLiteral("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Amount) "
                       "VALUES ('L1', '2024004921', 'CBC', 'LB', '2024-02-03 23:00:00', 350), "
                       "('L2', '2024004921', 'CXR', 'XR', '2024-02-03 10:00:00', 500), "
                       "('L3', '2024004921', 'FBS', 'LB', '2024-02-04 08:00:00', 150)"));
    // O1 sits in the other billing table, on the first day of the period, so the list is complete
    // only if both tables are read.
    cn().Execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (RefNum, IDNum, ItemID, RevenueID, TransDate, "
                                "Amount) VALUES ('O1', '2024004922B', 'UA', 'LB', '2024-01-28 09:00:00', 90)"));
    // OLD belongs to EMP1, the employee the dialog works for, and must be replaced; OTHER belongs
    // to EMP2 and must stay.
    cn().Execute(QStringLiteral("INSERT INTO tbMedRepSectionLogBook (UserID, LogType, IDNum) VALUES "
                                "('EMP1', 'LB', 'OLD'), ('EMP2', 'LB', 'OTHER')"));
    std::vector<Handed> handed;
    QStringList rows;
    // Records the viewer's properties and the prepared rows together. Ordering by TransDate puts
    // the line of 28 January before that of 3 February.
    reportwindowtest::Replace<frmView> entry(frmView::catalogue(), 7, [&](frmView &v, reports::ReportLoad &) {
        handed.push_back(
            {"frmView", 7, {{"StartCount", v.StartCount()}, {"Month", v.Month()}, {"ReportType", v.ReportType()}}});
        for (db::Recordset x =
                 cn().Open(QStringLiteral("SELECT IDNum, Description, PatientName FROM "
                                          "tbMedRepSectionLogBook WHERE UserID = 'EMP1' ORDER BY TransDate"));
             !x.Eof(); x.MoveNext())
            rows << x.text("IDNum") + QLatin1Char(' ') + x.text("Description") + QLatin1Char(' ') +
                        x.text("PatientName");
    });
    frmReportLog &d = ui::single<frmReportLog>();
    d.setReportType(1);
    support::open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Laboratory Logbook"));
    EXPECT_EQ(d.txtNumber->text(), QStringLiteral("1"));
    d.dpStart->setDate(QDate(2024, 1, 28));
    d.dpEnd->setDate(QDate(2024, 2, 3));
    d.txtNumber->setText(QStringLiteral("007"));
    support::click(d.cmdGenerate);
    ASSERT_EQ(handed.size(), 1u);
    // The starting number travels as text, so its leading zeros are kept.
    EXPECT_EQ(handed[0].values.value("StartCount").toString(), QStringLiteral("007"));
    // The period runs from January into February and the end date names the month. The leading
    // blank is part of the value.
    EXPECT_EQ(handed[0].values.value("Month").toString(), QStringLiteral(" February 2024"));
    EXPECT_EQ(rows, (QStringList{"2024004922B UA GO, ROY", "2024004921 CBC TAN, LEA"}));
    EXPECT_EQ(db().count(QStringLiteral("tbMedRepSectionLogBook"), QStringLiteral("UserID = 'EMP2'")), 1);

    // A starting number of zeros becomes 1; letters and Backspace change nothing, but select-all
    // and undo work as in every box.
    d.txtNumber->setText(QStringLiteral("000"));
    support::click(d.cmdGenerate);
    EXPECT_EQ(d.txtNumber->text(), QStringLiteral("1"));
    EXPECT_EQ(handed.back().values.value("StartCount").toString(), QStringLiteral("1"));
    // The box holds "1": a and b are dropped and 2 is appended, giving "12", which Backspace then
    // leaves alone.
    support::type(d.txtNumber, QStringLiteral("a2b"));
    support::pressKey(d.txtNumber, Qt::Key_Backspace);
    EXPECT_EQ(d.txtNumber->text(), QStringLiteral("12"));
    // With everything selected the 5 replaces "12" instead of following it, and one undo brings
    // "12" back.
    QTest::keyClick(d.txtNumber, Qt::Key_A, Qt::ControlModifier);
    support::type(d.txtNumber, QStringLiteral("5"));
    EXPECT_EQ(d.txtNumber->text(), QStringLiteral("5"));
    QTest::keyClick(d.txtNumber, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.txtNumber->text(), QStringLiteral("12"));
}

// The operating-room logbook deletes nothing itself, yet a second run never prints a row twice.
TEST_P(LogDialogs, operating_room_logbook_runs_twice_without_doubling)
{
    // The operation is at 11:00 on the last day of the period, so it is found only if that day
    // counts whole.
    cn().Execute(QStringLiteral("INSERT INTO Station.tbORMasterFile (IdNum, ORDate, Operation) VALUES "
                                "('2024004931', '2024-03-10 11:00:00', 'APPENDECTOMY')"));
    // Overwritten at each load, so after two clicks it holds the count of the second run: 1, where
    // a doubled row would give 2.
    int seen = 0;
    reportwindowtest::Replace<frmView> entry(frmView::catalogue(), 7, [&](frmView &, reports::ReportLoad &) {
        seen =
            db().count(QStringLiteral("tbMedRepSectionLogBook"), QStringLiteral("UserID = 'EMP1' AND LogType = 'OR'"));
    });
    frmReportLog &d = ui::single<frmReportLog>();
    d.setReportType(3);
    support::open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Operating Logbook"));
    d.dpStart->setDate(QDate(2024, 3, 1));
    d.dpEnd->setDate(QDate(2024, 3, 10));
    support::click(d.cmdGenerate);
    support::click(d.cmdGenerate);
    EXPECT_EQ(seen, 1);
}

INSTANTIATE_TEST_SUITE_P(Db, LogDialogs, support::backends(), support::backendName);

} // namespace
