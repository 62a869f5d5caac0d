/*
 * Checks the receivables reports at three levels: the functions that choose a viewer request or a
 * stored procedure, the database procedures that sort claims by their payments, and the two
 * dialogs that join them. In a dialog, Generate runs a preparation that fills tbMedRepReceivable
 * for one employee and then opens a viewer entry; frmReport removes the rows afterwards. Replaced
 * or recorded catalogue entries let a test see what the viewer was handed. The dialogs are reused
 * objects that keep some state between openings, so each test sets what it depends on.
 */
#include "reportWindowFixture.h"

#include "app/hospitalsettings.h"
#include "platform/ui/screenRequests.h"
#include "reports/requests/frmReportReceivables.h"
#include "reports/viewers/frmView.h"
#include "reports/viewers/frmView2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using reports::requests::ReceivableChoice;
using reports::requests::ViewerRequest;
using reportwindowtest::Handed;
using reportwindowtest::Recording;

// Flattens a request into one line, so that one string comparison covers the viewer, the entry
// number, the property values and their order. A property with an empty value still shows, as
// PatientName= does in the tables below.
QString describeReceivable(const ViewerRequest &r)
{
    QStringList parts{r.viewer, QString::number(r.number)};
    for (const auto &[name, value] : r.properties)
        parts << name + QLatin1Char('=') + value.toString();
    return parts.join(QLatin1Char(' '));
}

// The leading 2 is a zero-based position that the requests send plus one, hence MedicType=3 in the
// expected lines. 2024 is a leap year, so the period ends on the 29th.
ReceivableChoice february(bool viewAll)
{
    return {2, QStringLiteral("Indigent"), viewAll, QDate(2024, 2, 1), QDate(2024, 2, 29)};
}

// Kinds 1 to 4 lead to the UnderPaid, OverPaid, FullyPaid and UnPaid procedures. Updated outranks
// View All: kind 1 with both set gives MedicRep_GetUnderPaidUpdated, and no name carries both
// suffixes.
TEST(ReceivableRequests, the_aging_preparation_follows_the_kind_the_variant_and_view_all)
{
    const struct
    {
        int kind;
        bool updated;
        bool viewAll;
        // Empty for the kinds that have no preparation, here 6 and 7.
        const char *procedure;
    } cases[] = {
        {1, false, false, "MedicRep_GetUnderPaid"},
        {1, false, true, "MedicRep_GetUnderPaidAll"},
        {1, true, true, "MedicRep_GetUnderPaidUpdated"},
        {2, false, true, "MedicRep_GetOverPaidAll"},
        {3, false, true, "MedicRep_GetFullyPaidAll"},
        {3, true, false, "MedicRep_GetFullyPaidUpdated"},
        {4, false, false, "MedicRep_GetUnPaid"},
        {4, true, true, "MedicRep_GetUnPaidUpdated"},
        {6, false, true, ""},
        {7, false, false, ""},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed inputs tell which row of the
    // table failed.
    for (const auto &c : cases)
        EXPECT_EQ(reports::requests::agingPreparation(c.kind, c.updated, c.viewAll), QString::fromLatin1(c.procedure))
            << c.kind << c.updated << c.viewAll;
}

// With the second viewer, types 4, 14, 15, 17 and 20 go to an entry of frmView2, while types 1 and
// 6 stay on frmView 5. Type 16 reaches frmView2 17 even without the flag. Of the frmView2 entries,
// 6 alone still gets PatientName and Category, so moving a type to another entry also changes its
// property list.
TEST(ReceivableRequests, each_request_type_reaches_its_viewer_for_the_five_clients_and_the_others)
{
    const struct
    {
        int type;
        // View All turns the agency into ALL but leaves MedicType at 3. For type 6 it also changes
        // the report that is sent, to ReportType=8.
        bool viewAll;
        bool secondViewer;
        const char *request;
    } cases[] = {
        {1, false, true,
         "frmView 5 ReportType=1 PatientName= StartDate=02/01/2024 Category=2 EndDate=02/29/2024 Agency=Indigent "
         "MedicType=3"},
        {4, false, false,
         "frmView 5 ReportType=4 PatientName= StartDate=02/01/2024 Category=2 EndDate=02/29/2024 Agency=Indigent "
         "MedicType=3"},
        {4, true, true,
         "frmView2 6 ReportType=4 PatientName= StartDate=02/01/2024 Category=2 EndDate=02/29/2024 Agency=ALL "
         "MedicType=3"},
        {6, false, true,
         "frmView 5 ReportType=6 PatientName= StartDate=02/01/2024 Category=2 EndDate=02/29/2024 Agency=Indigent "
         "MedicType=3"},
        {6, true, false,
         "frmView 5 ReportType=8 PatientName= StartDate=02/01/2024 Category=2 EndDate=02/29/2024 Agency=ALL "
         "MedicType=3"},
        {14, true, true, "frmView2 8 ReportType=14 StartDate=02/01/2024 EndDate=02/29/2024 Agency=ALL MedicType=3"},
        {14, false, false,
         "frmView 5 ReportType=14 PatientName= StartDate=02/01/2024 Category=2 EndDate=02/29/2024 Agency=Indigent "
         "MedicType=3"},
        {15, false, true,
         "frmView2 9 ReportType=15 StartDate=02/01/2024 EndDate=02/29/2024 Agency=Indigent MedicType=3"},
        {16, false, false, "frmView2 17 StartDate=02/01/2024 EndDate=02/29/2024 Agency=Indigent MedicType=3"},
        {17, false, true,
         "frmView2 22 ReportType=17 StartDate=02/01/2024 EndDate=02/29/2024 Agency=Indigent MedicType=3"},
        {20, false, true,
         "frmView2 25 ReportType=20 StartDate=02/01/2024 EndDate=02/29/2024 Agency=Indigent MedicType=3"},
        {20, false, false,
         "frmView 5 ReportType=20 PatientName= StartDate=02/01/2024 Category=2 EndDate=02/29/2024 Agency=Indigent "
         "MedicType=3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describeReceivable(frmReport::request(c.type, february(c.viewAll), false, QString(), c.secondViewer)),
                  QString::fromLatin1(c.request))
            << c.type << c.viewAll << c.secondViewer;
    // With the third argument true, the name goes out as PatientName and Category becomes 1; the
    // calls in the loop pass false with an empty name and get Category=2.
    EXPECT_EQ(describeReceivable(frmReport::request(11, february(false), true, QStringLiteral("I"), false)),
              QStringLiteral("frmView 5 ReportType=11 PatientName=I StartDate=02/01/2024 Category=1 "
                             "EndDate=02/29/2024 Agency=Indigent MedicType=3"));
    // The comparison is exact: lower case, a trailing blank and an empty code are all turned down,
    // so a caller must pass the code in upper case and without padding.
    for (const char *client : {"TJX", "TWZ", "ZPOF", "QKRZWF", "KWV"})
        EXPECT_TRUE(frmReport::secondViewerClient(QString::fromLatin1(client))) << client;
    for (const char *client : {"TWK", "tjx", "", "TJX "})
        EXPECT_FALSE(frmReport::secondViewerClient(QString::fromLatin1(client))) << client;
}

// These type numbers are not the kinds of agingPreparation: here 1 means UnPaid and 4 OverPaid,
// there 1 means UnderPaid and 4 UnPaid. The arguments run start, end, membership type, employee,
// and for some types a patient type at the end.
TEST(ReceivableRequests, the_patient_type_dialog_calls_its_procedure_with_its_argument_order)
{
    const struct
    {
        int type;
        bool viewAll;
        // Zero-based position, sent plus one, so that -1 for no choice becomes 0. Types 1 to 4
        // leave it out. For the payment types it comes last without View All, where type 5 with
        // position 1 ends in "3 EMP1 2"; with View All it takes the place of the membership type,
        // and the same position gives "2 EMP1".
        int patientIndex;
        const char *call;
    } cases[] = {
        {1, false, 2, "MedicRep_GetUnPaid 02/01/2024 02/29/2024 3 EMP1"},
        {2, true, 2, "MedicRep_GetUnderPaidAll 02/01/2024 02/29/2024 3 EMP1"},
        {3, true, 0, "MedicRep_GetFullyPaidAll 02/01/2024 02/29/2024 3 EMP1"},
        {4, false, 0, "MedicRep_GetOverPaid 02/01/2024 02/29/2024 3 EMP1"},
        {5, false, 1, "MedicRep_GetPaymentUnderPaid 02/01/2024 02/29/2024 3 EMP1 2"},
        {5, true, 1, "MedicRep_GetPaymentUnderPaidAll 02/01/2024 02/29/2024 2 EMP1"},
        {9, false, 3, "MedicRep_GetPaymentOverPaidByIndividual 02/01/2024 02/29/2024 3 EMP1 4"},
        {10, true, 0, "MedicRep_GetPaymentFullyPaidAllByIndividual 02/01/2024 02/29/2024 1 EMP1"},
        {13, false, -1, "MedicRep_GetPaymentFullyPaidByCompany 02/01/2024 02/29/2024 3 EMP1 0"},
    };
    for (const auto &c : cases) {
        const auto p =
            frmReportWPatienttype::preparation(c.type, february(c.viewAll), c.patientIndex, QStringLiteral("EMP1"));
        EXPECT_EQ(p.procedure + QLatin1Char(' ') + p.arguments.join(QLatin1Char(' ')), QString::fromLatin1(c.call))
            << c.type;
    }
    // The viewer gets the patient position as it is, so no choice stays Title=-1 here, while the
    // preparation above sends it as 0. MedicType carries the text of the membership type and not
    // its number.
    EXPECT_EQ(describeReceivable(frmReportWPatienttype::request(7, february(true), -1, QStringLiteral("Indigent"))),
              QStringLiteral("frmView 54 ReportType=7 StartDate=02/01/2024 EndDate=02/29/2024 Title=-1 "
                             "MedicType=Indigent"));
}

// Gives each test the same claims and payments, chosen so that every payment state and both sides
// of the period's end have a claim. All claims are of 1000, so the payments alone decide the
// state.
class ReceivableDialogs : public reportwindowtest::Screens
{
protected:
    void SetUp() override
    {
        reportwindowtest::Screens::SetUp();
        // A skip in the base SetUp returns from that function only, so this one has to stop by
        // itself before it uses the connection.
        if (IsSkipped())
            return;
        // February 2024: 4001 unpaid, 4002 underpaid, 4003 fully paid (tax counts), 4004 overpaid,
        // 4005 discharged on the last day (unpaid), 4006 discharged in March, 4007 of another
        // membership type (unpaid), 4008 paid in full only after the period (underpaid within it).
        const char *claims[][4] = {
            {"2024004001", "1", "2024-02-03 10:00:00", "1000"}, {"2024004002", "1", "2024-02-10 10:00:00", "1000"},
            {"2024004003", "1", "2024-02-12 10:00:00", "1000"}, {"2024004004", "1", "2024-02-14 10:00:00", "1000"},
            {"2024004005", "1", "2024-02-29 23:30:00", "1000"}, {"2024004006", "1", "2024-03-01 00:00:00", "1000"},
            {"2024004007", "2", "2024-02-15 10:00:00", "1000"}, {"2024004008", "1", "2024-02-16 10:00:00", "1000"},
        };
        // The number also serves as the first name. HospitalDrug is 0, so the room charge is the
        // whole claim. 4005 and 4006 lie half an hour apart around midnight, which proves that the
        // end date covers its whole day.
        for (const auto &c : claims) {
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, MemberType, "
                                        "AdmDate, DcrDate) VALUES (?, 'PATIENT', ?, ?, '2024-01-30 08:00:00', ?)"),
                         QVariantList{c[0], c[0], c[1], c[2]});
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard, HospitalDrug) "
                                        "VALUES (?, ?, 0)"),
                         QVariantList{c[0], c[3]});
        }
        // Amount and tax together are set against the 1000 claimed: 4003 has 980 + 20 = 1000 and
        // is fully paid, 4004 has 1200 and is overpaid. 4008 has 600 by the end of February and
        // reaches 1000 with the 400 of March 5th.
        const char *payments[][4] = {
            {"2024004002", "500", "0", "2024-02-20 00:00:00"},  {"2024004003", "980", "20", "2024-02-21 00:00:00"},
            {"2024004004", "1200", "0", "2024-02-22 00:00:00"}, {"2024004008", "600", "0", "2024-02-25 00:00:00"},
            {"2024004008", "400", "0", "2024-03-05 00:00:00"},
        };
        for (const auto &p : payments)
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, Amount, Tax, DatePaid) "
                                        "VALUES (?, 'OR1', ?, ?, ?)"),
                         QVariantList{p[0], p[1], p[2], p[3]});
    }

    // Lists one employee's rows as type:number. The sort by IDNum makes the list comparable as a
    // whole, whatever order the procedure inserted the rows in.
    QStringList rowsOf(const QString &user)
    {
        QStringList out;
        const db::Recordset r = cn().Open(QStringLiteral("SELECT ReportType, IDNum FROM tbMedRepReceivable WHERE "
                                                         "UserID = ? ORDER BY IDNum"),
                                          QVariantList{user});
        for (db::Recordset x = r; !x.Eof(); x.MoveNext())
            out << x.text("ReportType") + QLatin1Char(':') + x.text("IDNum");
        return out;
    }
};

// All cases run for the same employee without a clean-up between them, so each call must replace
// the rows of the one before: after the three rows of UnPaidAll, UnderPaid may leave just its own
// two. The number before the colon follows the kinds of agingPreparation.
TEST_P(ReceivableDialogs, the_aging_preparations_sort_the_periods_claims_by_their_payments)
{
    const struct
    {
        const char *procedure;
        // With "1" the procedures without All leave out 4007, which is of type 2, while UnPaidAll
        // lists it all the same. "0" stands for every membership type, so UnPaidUpdated lists 4007
        // too.
        const char *type;
        QStringList rows;
    } cases[] = {
        {"MedicRep_GetUnPaid", "1", {"4:2024004001", "4:2024004005"}},
        {"MedicRep_GetUnPaidAll", "1", {"4:2024004001", "4:2024004005", "4:2024004007"}},
        {"MedicRep_GetUnderPaid", "1", {"1:2024004002", "1:2024004008"}},
        {"MedicRep_GetFullyPaid", "1", {"3:2024004003"}},
        {"MedicRep_GetOverPaid", "1", {"2:2024004004"}},
        // Updated: every payment up to today, so 4008 is paid in full.
        {"MedicRep_GetUnderPaidUpdated", "1", {"1:2024004002"}},
        {"MedicRep_GetFullyPaidUpdated", "0", {"3:2024004003", "3:2024004008"}},
        {"MedicRep_GetUnPaidUpdated", "0", {"4:2024004001", "4:2024004005", "4:2024004007"}},
    };
    for (const auto &c : cases) {
        cn().Call(QString::fromLatin1(c.procedure), {QStringLiteral("02/01/2024"), QStringLiteral("02/29/2024"),
                                                     QString::fromLatin1(c.type), QStringLiteral("EMP1")});
        EXPECT_EQ(rowsOf(QStringLiteral("EMP1")), c.rows) << c.procedure;
    }
    // An open start takes every earlier discharge; amounts are the claim, paid and difference.
    cn().Call(QStringLiteral("MedicRep_GetUnderPaid"),
              {QString(), QStringLiteral("02/29/2024"), QStringLiteral("1"), QStringLiteral("EMP2")});
    // 4002 has 500 paid of 1000, so the difference is 1000 - 500 = 500.
    const db::Recordset r = cn().Open(QStringLiteral(
        "SELECT ClaimAmount, PaidAmount, Difference FROM tbMedRepReceivable WHERE UserID = 'EMP2' AND IDNum = "
        "'2024004002'"));
    ASSERT_FALSE(r.Eof());
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields("ClaimAmount")), 1000.0);
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields("PaidAmount")), 500.0);
    EXPECT_DOUBLE_EQ(db::toDouble(r.Fields("Difference")), 500.0);
    // Each employee's rows are their own: the clean-up removes one employee's only.
    EXPECT_EQ(rowsOf(QStringLiteral("EMP1")).size(), 3);
    cn().Call(QStringLiteral("MedicRep_DeleteUnderPaid"), {QStringLiteral("EMP2")});
    EXPECT_TRUE(rowsOf(QStringLiteral("EMP2")).isEmpty());
    // These are the three rows of the last case, MedicRep_GetUnPaidUpdated. Neither the
    // preparation nor the clean-up for EMP2 may change them.
    EXPECT_EQ(rowsOf(QStringLiteral("EMP1")).size(), 3);
}

// Fixes the order of prepare, show and clean up. The rows exist only while Generate runs, so they
// have to be looked at from inside the viewer entry.
TEST_P(ReceivableDialogs, generate_prepares_hands_over_and_cleans_up_after_the_viewer)
{
    QStringList seen;
    // Takes its snapshot at the moment the viewer loads. If the viewer opened before the
    // preparation or after the clean-up, the third part of the string would be empty.
    reportwindowtest::Replace<frmView> entry(frmView::catalogue(), 5, [&](frmView &v, reports::ReportLoad &) {
        seen
            << QStringLiteral("%1 %2 %3").arg(v.ReportType()).arg(v.Agency(), rowsOf(QStringLiteral("EMP1")).join(','));
    });
    // A row of another employee, which must outlast both runs of Generate.
    cn().Execute(QStringLiteral("INSERT INTO tbMedRepReceivable (UserID, ReportType, IDNum) VALUES ('EMP9', '1', "
                                "'KEEP')"));
    frmReport &d = ui::single<frmReport>();
    // Type 4 without Updated leads to MedicRep_GetUnPaid, and with View All ticked to
    // MedicRep_GetUnPaidAll.
    d.setReportType(4);
    d.setIsUpdated(false);
    support::open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("PhilHealth Reports"));
    EXPECT_FALSE(d.chkPerDoctor->isVisible());
    d.dpStart->setDate(QDate(2024, 2, 1));
    d.dpEnd->setDate(QDate(2024, 2, 29));
    support::click(d.cmdGenerate);
    d.chkViewAll->setChecked(true);
    EXPECT_FALSE(d.Frame1->isEnabled());
    support::click(d.cmdGenerate);
    // The second run adds 4007, of the other membership type, and sends ALL in place of the
    // agency. The agency choice has no effect then, which fits the disabled Frame1.
    EXPECT_EQ(seen, (QStringList{"4 SSS 4:2024004001,4:2024004005", "4 ALL 4:2024004001,4:2024004005,4:2024004007"}));
    EXPECT_TRUE(rowsOf(QStringLiteral("EMP1")).isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("EMP9")), QStringList{"1:KEEP"});
    EXPECT_TRUE(d.isVisible());
    d.close();
}

// Report 6 goes out as 8 while View All is ticked and as 6 while it is not.
TEST_P(ReceivableDialogs, denied_claims_switch_kind_with_view_all_and_the_caption_holds_for_one_opening)
{
    std::vector<Handed> got;
    Recording<frmView> entry(frmView::catalogue(), QStringLiteral("frmView"), 5, got, [](frmView &v) {
        return QVariantMap{{"ReportType", v.ReportType()}, {"Agency", v.Agency()}};
    });
    frmReport &d = ui::single<frmReport>();
    screenRequests::open({screens::frmReport,
                          {{QStringLiteral("DescriptionType"), 84},
                           {QStringLiteral("ReportType"), 6},
                           {QStringLiteral("LoadedCaption"), QStringLiteral("DENIED CLAIMS")},
                           {QStringLiteral("LoadedViewAll"), true}},
                          false});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("DENIED CLAIMS"));
    // Ticking, unticking and ticking again shows that the type is worked out anew at each Generate
    // and does not stay at 8 after the first.
    for (bool all : {true, false, true}) {
        d.chkViewAll->setChecked(all);
        support::click(d.cmdGenerate);
    }
    // ASSERT, because the lines below index the list and would read past its end if a request were
    // missing.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].values.value("ReportType").toInt(), 8);
    EXPECT_EQ(got[1].values.value("ReportType").toInt(), 6);
    EXPECT_EQ(got[2].values.value("Agency").toString(), QStringLiteral("ALL"));
    d.close();
    // The next entry sets no caption: the dialog's own comes back; type 16 locks View All.
    screenRequests::open({screens::frmReport, {{QStringLiteral("ReportType"), 16}}, false});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Patient List With Tracking Number"));
    EXPECT_FALSE(d.chkViewAll->isEnabled());
    // The second request does not mention DescriptionType, and the 84 of the first is still there.
    // Unlike the caption, this property holds until it is set again.
    EXPECT_EQ(d.DescriptionType(), 84);
    d.close();
}

// The viewer opens on both runs, whatever the answer. Yes alone goes on to the payment list and
// closes the dialog.
TEST_P(ReceivableDialogs, a_payment_report_offers_the_payment_list_and_yes_closes_the_dialog)
{
    std::vector<Handed> got;
    Recording<frmView> entry(frmView::catalogue(), QStringLiteral("frmView"), 54, got, [](frmView &v) {
        return QVariantMap{{"ReportType", v.ReportType()}, {"Title", v.Title()}, {"MedicType", v.MedicType()}};
    });
    QVariantMap listAsked;
    // Answers for the payment list screen and keeps the properties it was asked with, so an empty
    // map means that the list was not requested.
    screenRequests::registerScreen(screens::frmMedPaymentByPatient, [&](const screenRequests::Request &r) {
        listAsked = r.properties;
        return screenRequests::Result{true, {}};
    });
    frmReportWPatienttype &d = ui::single<frmReportWPatienttype>();
    // This dialog takes its report type as text, while frmReport takes a number.
    d.setReportType(QStringLiteral("8"));
    support::open(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("UnderPaid Report"));
    d.cmbType->setCurrentIndex(1);
    d.cmbPatientType->setCurrentIndex(2);
    d.dpStart->setDate(QDate(2024, 2, 1));
    d.dpEnd->setDate(QDate(2024, 2, 29));
    // After No the dialog stays open with its choices, so the second click sends the same input
    // and only the answer differs.
    messages.setDefaultYesNo(ui::Answer::No);
    support::click(d.cmdGenerate);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(listAsked.isEmpty());
    messages.setDefaultYesNo(ui::Answer::Yes);
    support::click(d.cmdGenerate);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(messages.texts().count(QStringLiteral("Do you want to print Individual Solvanta Payment on this "
                                                    "category?")),
              2);
    ASSERT_EQ(got.size(), 2u);
    // Title is the position chosen in cmbPatientType, and MedicType is the text of the entry
    // chosen in cmbType.
    EXPECT_EQ(got[0].values.value("ReportType").toInt(), 8);
    EXPECT_EQ(got[0].values.value("Title").toString(), QStringLiteral("2"));
    EXPECT_EQ(got[0].values.value("MedicType").toString(), QStringLiteral("GSIS"));
    // The list has its own report numbers: 8 is asked for as 4. Both positions go out unshifted, 2
    // for the patient type and 1 for the membership type, without the plus one that the
    // preparation adds.
    EXPECT_EQ(listAsked.value("ReportType").toString(), QStringLiteral("4"));
    EXPECT_TRUE(listAsked.value("FromReport").toBool());
    EXPECT_EQ(listAsked.value("PatientType").toString(), QStringLiteral("2"));
    EXPECT_EQ(listAsked.value("MedType").toString(), QStringLiteral("1"));
    EXPECT_EQ(listAsked.value("StartDate").toDate(), QDate(2024, 2, 1));
    EXPECT_FALSE(listAsked.value("ViewAll").toBool());
}

// Runs the TEST_P cases once per backend. The ReceivableRequests tests are plain TESTs and run
// once.
INSTANTIATE_TEST_SUITE_P(Db, ReceivableDialogs, support::backends(), support::backendName);

} // namespace
