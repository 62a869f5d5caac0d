/*
 * Covers two dialogs that turn a numeric request type and a period into a viewer request, and the
 * work rows some types prepare for the viewer. The cases set the type, open the shared dialog
 * object, fill in the dates and press Generate, then look at what the replaced catalogue entries
 * received. Work rows are read inside the replaced entry, because the dialog removes them once the
 * viewer is done. One type opens a screen through screenRequests instead of a viewer.
 */
#include "reportWindowFixture.h"

#include "platform/ui/screenRequests.h"
#include "reports/requests/frmReportOthers.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"
#include "reports/viewers/frmView3.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>

#include <initializer_list>
#include <set>

namespace {

using reportwindowtest::Handed;
using reportwindowtest::Recording;

// Holds the recorders for the length of a case. Recording is a template on the viewer class, hence
// one vector per viewer; they all write to the handed list of the base fixture, in the order of
// the requests.
class OthersDialog : public reportwindowtest::Screens
{
protected:
    // Records every report number of the request table on its viewer.
    void recordAll()
    {
        // Several types share a report, as 13, 15, 16 and 17 share frmView 49. The set lets just
        // one recorder through for each viewer and number.
        std::set<std::pair<QString, int>> done;
        for (const auto &[type, row] : frmReportOthers::requestTable()) {
            const int n = row.viewer.number;
            if (!done.insert({row.viewer.viewer, n}).second)
                continue;
            if (row.viewer.viewer == QLatin1String("frmView"))
                m_view.push_back(
                    std::make_unique<Recording<frmView>>(frmView::catalogue(), "frmView", n, handed, [](frmView &v) {
                        // Only properties that some case compares are copied, and each viewer has
                        // its own selection. A key missing here would read back as an empty value
                        // in the comparison.
                        return QVariantMap{{"StartDate", v.StartDate()},
                                           {"EndDate", v.EndDate()},
                                           {"ReportType", v.ReportType()},
                                           {"Title", v.Title()},
                                           {"UserID", v.UserID()}};
                    }));
            else if (row.viewer.viewer == QLatin1String("frmView2"))
                m_view2.push_back(std::make_unique<Recording<frmView2>>(
                    frmView2::catalogue(), "frmView2", n, handed, [](frmView2 &v) {
                        return QVariantMap{{"StartDate", v.StartDate()},
                                           {"EndDate", v.EndDate()},
                                           {"Title", v.Title()},
                                           {"IdNum", v.IdNum()},
                                           {"strtype", v.strtype}};
                    }));
            else
                m_view3.push_back(std::make_unique<Recording<frmView3>>(
                    frmView3::catalogue(), "frmView3", n, handed, [](frmView3 &v) {
                        return QVariantMap{{"StartDate", v.StartDate()},
                                           {"EndDate", v.EndDate()},
                                           {"ReportType", v.ReportType()},
                                           {"PatientType", v.PatientType()}};
                    }));
        }
    }
    void TearDown() override
    {
        // The recorders are dropped while the base fixture is still set up; its own teardown comes
        // last.
        m_view.clear();
        m_view2.clear();
        m_view3.clear();
        reportwindowtest::Screens::TearDown();
    }
    // Opens the dialog for a request type, sets the period and presses Generate.
    void generate(int type, const QDate &start, const QDate &end)
    {
        frmReportOthers &d = ui::single<frmReportOthers>();
        d.setReportType(type);
        support::open(d);
        // The dates have to be set after opening, because opening puts the end date back to today.
        d.dpStart->setDate(start);
        d.dpEnd->setDate(end);
        support::click(d.cmdGenerate);
    }

private:
    std::vector<std::unique_ptr<Recording<frmView>>> m_view;
    std::vector<std::unique_ptr<Recording<frmView2>>> m_view2;
    std::vector<std::unique_ptr<Recording<frmView3>>> m_view3;
};

TEST_P(OthersDialog, hands_each_request_type_to_its_viewer_with_the_period)
{
    recordAll();
    struct Case
    {
        int type;
        const char *viewer;
        int number;
        // What the viewer must receive besides the period; an empty map means that only viewer,
        // number and dates are compared.
        QVariantMap more;
    };
    // The four types on frmView 49 cover each pairing of ReportType 1 or 2 with Title 1 or 2, so a
    // mix-up between the two values would show.
    const std::vector<Case> cases = {
        {4, "frmView", 12, {{"UserID", "EMP1"}}},
        {5, "frmView", 13, {}},
        {13, "frmView", 49, {{"ReportType", 1}, {"Title", "1"}}},
        {17, "frmView", 49, {{"ReportType", 1}, {"Title", "2"}}},
        {15, "frmView", 49, {{"ReportType", 2}, {"Title", "1"}}},
        {16, "frmView", 49, {{"ReportType", 2}, {"Title", "2"}}},
        {14, "frmView", 47, {{"Title", "UNTAGGED CLAIMS"}}},
        {18, "frmView", 50, {{"ReportType", 3}}},
        {21, "frmView", 68, {{"ReportType", 1}}},
        {23, "frmView", 68, {{"ReportType", 3}}},
        {25, "frmView", 70, {{"ReportType", 2}}},
        {28, "frmView2", 5, {{"Title", "UNRECEIVED CLAIMS"}}},
        {42, "frmView2", 32, {}},
        {32, "frmView3", 1, {}},
        {41, "frmView3", 10, {}},
    };
    const QDate start(2024, 2, 1), end(2024, 2, 29);
    for (const Case &c : cases) {
        // Emptied on each turn, so a size of 1 proves that this type sent exactly one request, and
        // index 0 belongs to it.
        handed.clear();
        generate(c.type, start, end);
        ASSERT_EQ(handed.size(), 1u) << c.type;
        EXPECT_EQ(handed[0].viewer, QString::fromLatin1(c.viewer)) << c.type;
        EXPECT_EQ(handed[0].number, c.number) << c.type;
        EXPECT_EQ(handed[0].values.value("StartDate").toString(), QStringLiteral("02/01/2024")) << c.type;
        EXPECT_EQ(handed[0].values.value("EndDate").toString(), QStringLiteral("02/29/2024")) << c.type;
        // Both sides are compared as text, so a number in the table also matches a property that
        // holds the same digits as a string.
        for (auto it = c.more.cbegin(); it != c.more.cend(); ++it)
            EXPECT_EQ(handed[0].values.value(it.key()).toString(), it.value().toString())
                << c.type << " " << it.key().toStdString();
        // The dialog stays open with its period for the next request.
        EXPECT_TRUE(ui::single<frmReportOthers>().isVisible()) << c.type;
        EXPECT_EQ(ui::single<frmReportOthers>().dpEnd->date(), end);
    }
}

TEST_P(OthersDialog, sends_the_patient_type_the_type_box_gives)
{
    recordAll();
    frmReportOthers &d = ui::single<frmReportOthers>();
    d.setReportType(39);
    support::open(d);
    support::click(d.cmdGenerate); // untouched: "INPATIENT" shown, nothing chosen
    d.cmbType->setCurrentIndex(1);
    support::click(d.cmdGenerate);
    d.cmbType->setCurrentIndex(0);
    // setEditText changes the text but not the current index, which stays at 0. The viewer must
    // still get 0, as with an untouched box, while the second choice above gives 2.
    d.cmbType->setEditText(QStringLiteral("OTHER"));
    support::click(d.cmdGenerate);
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[0].values.value("ReportType").toInt(), 0);
    EXPECT_EQ(handed[1].values.value("ReportType").toInt(), 2);
    EXPECT_EQ(handed[2].values.value("ReportType").toInt(), 0);

    // The availment kind goes as text; the ledger always as kind "1".
    handed.clear();
    d.setPatientType(5);
    d.setReportType(43);
    support::open(d);
    support::click(d.cmdGenerate);
    d.setIdNum(QStringLiteral("2024004001"));
    // Set to 3 on purpose: the viewer must get "1" for type 29 whatever the dialog was given,
    // while the IdNum set above passes through.
    d.setStrtype(3);
    d.setReportType(29);
    support::open(d);
    support::click(d.cmdGenerate);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].values.value("PatientType").toString(), QStringLiteral("5"));
    EXPECT_EQ(handed[1].values.value("IdNum").toString(), QStringLiteral("2024004001"));
    EXPECT_EQ(handed[1].values.value("strtype").toString(), QStringLiteral("1"));
}

TEST_P(OthersDialog, claim_status_hands_over_the_period_and_closes_the_dialog)
{
    QList<QVariantMap> opened;
    // Type 12 goes to a screen, not a viewer, so this handler is registered in place of the real
    // screen and keeps the properties it is sent.
    screenRequests::registerScreen(screens::frmStatusofClaims, [&](const screenRequests::Request &r) {
        opened << r.properties;
        return screenRequests::Result{true, {}};
    });
    // The start is later than the end, and both must arrive as they were entered, neither swapped
    // nor refused.
    generate(12, QDate(2024, 1, 31), QDate(2024, 1, 1));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("StartDate").toString(), QStringLiteral("01/31/2024"));
    EXPECT_EQ(opened[0].value("EndDate").toString(), QStringLiteral("01/01/2024"));
    // Unlike the viewer types above, which leave the dialog open, this one closes it.
    EXPECT_FALSE(ui::single<frmReportOthers>().isVisible());
}

// The daily deductions: the discharges of the period, the last day whole, in the work rows of
// the employee while the viewer is open; none left after it closes, another employee's kept.
TEST_P(OthersDialog, daily_deductions_fill_the_employees_rows_for_the_viewer_and_remove_them_after)
{
    // The dates sit on the edges of February: late on the last day and the first midnight are
    // inside, the midnight of 1 March and 23:59 on 31 January are outside. Only the first two may
    // reach the viewer.
    const char *rows[][3] = {{"2024004901", "2024-02-29 22:15:00", "1000"},
                             {"2024004902B", "2024-02-01 00:00:00", "250.50"},
                             {"2024004903", "2024-03-01 00:00:00", "99"},
                             {"2024004904", "2024-01-31 23:59:00", "77"}};
    for (const auto &r : rows) {
        cn().Execute(QStringLiteral("INSERT INTO tbMedPatient (IDNum, LastName, FirstName, DcrDate, MemberType) "
                                    "VALUES (?, 'CRUZ', 'ANA', ?, '1')"),
                     QVariantList{r[0], r[1]});
        cn().Execute(QStringLiteral("INSERT INTO tbMedActual (IDNum, MedRoomBoard, MedDrug) VALUES (?, ?, 0)"),
                     QVariantList{r[0], r[2]});
    }
    // Only the first patient has a doctor's line, so the second must show 0.00 as PFAmount and not
    // drop out of the list.
    cn().Execute(
        QStringLiteral("INSERT INTO tbMedDoctors (IDNum, DocCode, SolvantaPF) VALUES ('2024004901', 'D1', 300)"));
    // EMP1's old row must be gone before the viewer reads the table; EMP2's must outlast the whole
    // run.
    cn().Execute(
        QStringLiteral("INSERT INTO tbMedRepDailySolvanta (UserID, IDNum) VALUES ('EMP2', 'X'), ('EMP1', 'OLD')"));
    QStringList seen;
    // The rows have to be read here, while the report loads, as none are left once generate
    // returns. The employee is taken from the viewer's UserID, so this also checks that it was
    // handed over.
    reportwindowtest::Replace<frmView> entry(frmView::catalogue(), 12, [&](frmView &v, reports::ReportLoad &) {
        const db::Recordset r = cn().Open(QStringLiteral("SELECT IDNum, PatientType, HospitalAmount, PFAmount FROM "
                                                         "tbMedRepDailySolvanta WHERE UserID = ? ORDER BY IDNum"),
                                          QVariantList{v.UserID()});
        for (db::Recordset x = r; !x.Eof(); x.MoveNext())
            seen << QStringLiteral("%1 %2 %3 %4")
                        .arg(x.text("IDNum"), x.text("PatientType"))
                        .arg(x.Fields("HospitalAmount").toDouble(), 0, 'f', 2)
                        .arg(x.Fields("PFAmount").toDouble(), 0, 'f', 2);
    });
    generate(4, QDate(2024, 2, 1), QDate(2024, 2, 29));
    // The number ending in B comes out as type O and the one without it as I.
    EXPECT_EQ(seen, (QStringList{"2024004901 I 1000.00 300.00", "2024004902B O 250.50 0.00"}));
    EXPECT_EQ(db().count(QStringLiteral("tbMedRepDailySolvanta"), QStringLiteral("UserID = 'EMP1'")), 0);
    EXPECT_EQ(db().count(QStringLiteral("tbMedRepDailySolvanta"), QStringLiteral("UserID = 'EMP2'")), 1);
    // A viewer that cannot open its report still leaves no rows behind.
    messages.clear();
    // Replaces the same number again while the earlier replacement is still in scope; being
    // declared later, this one is destroyed first. The exception has to be caught before generate
    // returns, otherwise the count below is not reached.
    reportwindowtest::Replace<frmView> failing(
        frmView::catalogue(), 12, [](frmView &, reports::ReportLoad &) { throw std::runtime_error("no layout"); });
    generate(4, QDate(2024, 2, 1), QDate(2024, 2, 29));
    EXPECT_EQ(db().count(QStringLiteral("tbMedRepDailySolvanta"), QStringLiteral("UserID = 'EMP1'")), 0);
}

TEST_P(OthersDialog, takes_its_caption_from_the_request_type_and_limits_the_dates_to_today)
{
    const std::pair<int, const char *> cases[] = {{4, "Daily Solvanta Deductions"},
                                                  {5, "Payment Summary"},
                                                  {7, "Patients With Solvanta Claims"},
                                                  {9, "PHIC Licensing Report"},
                                                  {26, "Solvanta Logbook"}};
    // One dialog object serves all the types, so each turn also shows that caption, dates and type
    // box are set afresh on opening.
    frmReportOthers &d = ui::single<frmReportOthers>();
    for (const auto &[type, caption] : cases) {
        d.setReportType(type);
        support::open(d);
        EXPECT_EQ(d.windowTitle(), QString::fromLatin1(caption));
        EXPECT_EQ(d.dpStart->maximumDate(), QDate::currentDate());
        EXPECT_EQ(d.dpEnd->date(), QDate::currentDate());
        // The box shows INPATIENT as mere text with no choice behind it, which is why an untouched
        // box sends 0 in the case above.
        EXPECT_EQ(d.cmbType->currentIndex(), -1);
        EXPECT_EQ(d.cmbType->currentText(), QStringLiteral("INPATIENT"));
        d.close();
    }
}

TEST_P(OthersDialog, shows_the_whole_dates_and_type)
{
    frmReportOthers &d = ui::single<frmReportOthers>();
    d.setReportType(29);
    support::open(d);
    // A widget narrower than its size hint would cut off part of the date or the type.
    for (QWidget *w : std::initializer_list<QWidget *>{d.dpStart, d.dpEnd, d.cmbType})
        EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
    d.close();
}

INSTANTIATE_TEST_SUITE_P(Db, OthersDialog, support::backends(), support::backendName);

} // namespace

#include "reports/requests/frmReportOthersNew.h"

namespace {

// Gives a request as viewer, number and name=value pairs in order, so that each expected request
// below fits on one line.
QString describeNew(const reports::requests::ViewerRequest &r)
{
    QStringList parts{r.viewer, QString::number(r.number)};
    for (const auto &[name, value] : r.properties)
        parts << name + QLatin1Char('=') + value.toString();
    return parts.join(QLatin1Char(' '));
}

// Gives the cases of the second dialog their own suite; it needs no recorders, since most of its
// requests are compared without opening a viewer.
class OthersNewDialog : public reportwindowtest::Screens
{
};

TEST_P(OthersNewDialog, builds_each_request_and_offers_the_type_box_to_two_types_only)
{
    // S and E stand where the dates go and must come back unchanged, so building a request may not
    // parse them. In this table the employee is sent only with report 29, and types 12 and 15 send
    // 1 while the type box is untouched.
    const std::pair<int, const char *> cases[] = {
        {1, "frmView 29 StartDate=S EndDate=E UserID=EMP1 ReportType=1"},
        {6, "frmView 29 StartDate=S EndDate=E UserID=EMP1 ReportType=6"},
        {7, "frmView 13 StartDate=S EndDate=E"},
        {10, "frmView2 11 StartDate=S EndDate=E ReportType=2 Title=UNDERPAID REPORT BY DISCHARGED DATE"},
        {12, "frmView2 18 StartDate=S EndDate=E Title=REPORT ON UNCLAIMED REFUNDS MedicType=1"},
        {14, "frmView3 11 StartDate=S EndDate=E"},
        {15, "frmView3 17 StartDate=S EndDate=E ReportType=1 MemberType=1"},
    };
    frmReportOthersNew &d = ui::single<frmReportOthersNew>();
    for (const auto &[type, expected] : cases) {
        d.setReportType(type);
        support::open(d);
        EXPECT_EQ(d.Frame1->isEnabled(), type == 12 || type == 15) << type;
        EXPECT_EQ(describeNew(d.request(QStringLiteral("S"), QStringLiteral("E"))), QString::fromLatin1(expected))
            << type;
        d.close();
    }
    d.setReportType(15);
    support::open(d);
    // The member type is the index plus one, so 2 gives "3". Typed text gives "0", although
    // setEditText leaves the index at 2.
    d.cmbType->setCurrentIndex(2);
    EXPECT_EQ(d.chosenMemberType(), QStringLiteral("3"));
    d.cmbType->setEditText(QStringLiteral("typed"));
    EXPECT_EQ(d.chosenMemberType(), QStringLiteral("0"));
}

// Out-patient deductions: the visits of the period only; no rows of the employee after.
TEST_P(OthersNewDialog, out_patient_deductions_prepare_the_visits_and_clean_up)
{
    // Both patients share the discharge time and differ only in the B at the end of the number, so
    // that alone decides which one is listed as an out-patient visit.
    for (const char *id : {"2024004911", "2024004912B"}) {
        cn().Execute(QStringLiteral("INSERT INTO tbMedPatient (IDNum, LastName, DcrDate) VALUES (?, 'LIM', "
                                    "'2024-05-31 18:00:00')"),
                     QVariantList{id});
    }
    QStringList seen;
    reportwindowtest::Replace<frmView> entry(frmView::catalogue(), 29, [&](frmView &v, reports::ReportLoad &) {
        EXPECT_EQ(v.ReportType(), 6);
        // Read during the load, since the rows are removed after the viewer is done.
        for (db::Recordset x = cn().Open(QStringLiteral("SELECT IDNum FROM tbMedRepDailySolvanta WHERE UserID = ?"),
                                         QVariantList{v.UserID()});
             !x.Eof(); x.MoveNext())
            seen << x.text("IDNum");
    });
    frmReportOthersNew &d = ui::single<frmReportOthersNew>();
    d.setReportType(6);
    support::open(d);
    d.dpStart->setDate(QDate(2024, 5, 1));
    d.dpEnd->setDate(QDate(2024, 5, 31));
    support::click(d.cmdGenerate);
    EXPECT_EQ(seen, QStringList{QStringLiteral("2024004912B")});
    // Counts the whole table without a user filter, which works because this case adds no rows for
    // another employee.
    EXPECT_EQ(db().count(QStringLiteral("tbMedRepDailySolvanta")), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, OthersNewDialog, support::backends(), support::backendName);

} // namespace
