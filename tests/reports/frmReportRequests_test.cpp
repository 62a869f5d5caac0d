/*
 * Checks how a group of report dialogs turns typed input and choices into viewer properties, and
 * which input they refuse. The conversion functions are called directly with tables of cases; the
 * dialogs are opened, filled in and clicked, and recorded catalogue entries collect what reaches
 * the viewer. A refused Generate adds nothing to that collection, so its size matters as much as
 * its contents. Counts and lists that come from the database rest on rows the tests insert first.
 * Two tests open a dialog a second time to see what opening resets.
 */
#include "reportWindowFixture.h"

#include "platform/ui/screenRequests.h"
#include "reports/requests/frmReportCompany.h"
#include "reports/requests/frmReportLogCounts.h"
#include "reports/requests/frmReportMonths.h"
#include "reports/requests/frmReportRanges.h"
#include "reports/operationsrequest.h"
#include "reports/viewers/frmView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using reports::requests::ViewerRequest;
using reportwindowtest::Handed;
using reportwindowtest::Recording;

// Puts viewer, number and properties on one line, in the order in which they are held, so that a
// changed order fails the comparison as a changed value does.
QString describeRange(const ViewerRequest &r)
{
    QStringList parts{r.viewer, QString::number(r.number)};
    for (const auto &[name, value] : r.properties)
        parts << name + QLatin1Char('=') + value.toString();
    return parts.join(QLatin1Char(' '));
}

// Without "all" the code is the position itself, and no choice counts as 0. With "all" it is 4
// plus the position for 0 to 2, so position 2 gives 6, while position 3 and no choice both fall
// back to 4.
TEST(RangeRequests, unpaid_charges_send_the_patient_type_code_of_the_table)
{
    const struct
    {
        int patientIndex;
        bool all;
        const char *code;
    } cases[] = {{0, false, "0"}, {1, false, "1"}, {2, false, "2"}, {3, false, "3"}, {-1, false, "0"},
                 {0, true, "4"},  {1, true, "5"},  {2, true, "6"},  {3, true, "4"},  {-1, true, "4"}};
    for (const auto &c : cases)
        EXPECT_EQ(frmReportNew::patientTypeCode(c.patientIndex, c.all), QString::fromLatin1(c.code))
            << c.patientIndex << c.all;
    // Title=4 is the code of position 3 with "all" set; position 2 would have given 6.
    EXPECT_EQ(describeRange(frmReportNew::request(QDate(2024, 2, 1), QDate(2024, 2, 29), 2, 3, true)),
              QStringLiteral("frmView 53 Title=4 StartDate=02/01/2024 EndDate=02/29/2024 MedicType=3"));
    // Only month and year are sent, so March 5th and March 20th both become 03/2024. The
    // membership type goes out as its position plus one: 1 becomes MedicType=2.
    EXPECT_EQ(
        describeRange(frmReportMonthMember::request(QDate(2024, 3, 5), QDate(2024, 3, 20), 1, QStringLiteral("GSIS"))),
        QStringLiteral("frmView2 16 StartDate=03/2024 EndDate=03/2024 MedicType=2 Agency=GSIS"));
}

// A half goes to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Text after a leading number
// is ignored, empty text counts as 0, and a value outside -32768 to 32767 gives no count at all.
TEST(LogbookCounts, the_previous_month_count_rounds_half_even_and_fits_sixteen_bits)
{
    const struct
    {
        const char *text;
        // The marker lies outside the sixteen-bit range, so it cannot be mistaken for a real
        // count.
        int count; // -99999: refused
    } cases[] = {{"12.5", 12}, {"13.5", 14},     {"12.6", 13},      {"12 cases", 12},  {"", 0},
                 {"-3", -3},   {"32767", 32767}, {"32768", -99999}, {"-32769", -99999}};
    for (const auto &c : cases) {
        const auto n = frmReportLogOthers::previousMonthCount(QString::fromLatin1(c.text));
        // A refusal must be an empty optional, not a number. In the other branch value_or(-1)
        // turns an unexpected refusal into a mismatch, since no row expects -1.
        if (c.count == -99999)
            EXPECT_FALSE(n.has_value()) << c.text;
        else
            EXPECT_EQ(n.value_or(-1), c.count) << c.text;
    }
    // Text that is a number as a whole passes as typed, blanks and decimals included; anything
    // else becomes "0". This is stricter than previousMonthCount, which reads "12 cases" as 12,
    // while "2a" gives "0" here.
    for (const auto &[text, sent] : std::vector<std::pair<const char *, const char *>>{
             {"25", "25"}, {" 25 ", " 25 "}, {"", "0"}, {"2a", "0"}, {"1.5", "1.5"}})
        EXPECT_EQ(frmReportLogTWZ::countText(QString::fromLatin1(text)), QString::fromLatin1(sent)) << text;
}

// Base for the dialog tests. The patients are loaded by a separate call and not in SetUp, so tests
// that do not need them start without them.
class RequestDialogs : public reportwindowtest::Screens
{
protected:
    void inPatients()
    {
        // Admitted before March and still in on its first day: 4011 (discharged on March 1st)
        // and 4012 (not discharged); 4013 left in February, 4014 came in March.
        const char *rows[][3] = {{"2024004011", "2024-02-20 08:00:00", "2024-03-01 09:00:00"},
                                 {"2024004012", "2024-02-27 08:00:00", nullptr},
                                 {"2024004013", "2024-02-01 08:00:00", "2024-02-29 23:00:00"},
                                 {"2024004014", "2024-03-01 00:00:00", nullptr}};
        // A null pointer in the discharge column is bound as an empty QVariant and stored as NULL,
        // which marks a patient who is still in.
        for (const auto &r : rows)
            cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                                        "VALUES (?, '204011', ?, ?)"),
                         QVariantList{r[0], r[1], r[2] ? QVariant(QString::fromLatin1(r[2])) : QVariant()});
    }
};

// Both procedures must arrive at the same number for March: 4011 and 4012 count, which makes 2.
// The day passed in does not matter, as the 15th and the 31st give the same result.
TEST_P(RequestDialogs, the_remainder_of_the_previous_month_feeds_the_logbook_and_the_monthly_summary)
{
    inPatients();
    // Keeps "none" for a call that returns no row apart from a count of zero, which would come
    // back as a number.
    auto count = [&](const char *procedure, QVariantList args) {
        const db::Recordset r = cn().Call(QString::fromLatin1(procedure), args);
        return r.Eof() ? QStringLiteral("none") : r.text(QStringLiteral("No. PrevMonth"));
    };
    EXPECT_EQ(count("Medic_GetRemainingPreviousMonth", {QStringLiteral("03/15/2024")}), QStringLiteral("2"));
    EXPECT_EQ(count("MedicRep_MonthlySummaryActivity", {QStringLiteral("03/31/2024"), QStringLiteral("5")}),
              QStringLiteral("2"));
    // A text that is no date gives no row from the procedure, and the dialog's own function below
    // turns that case into "0".
    EXPECT_EQ(count("Medic_GetRemainingPreviousMonth", {QStringLiteral("not a date")}), QStringLiteral("none"));
    EXPECT_EQ(frmReportLogOthers::GetRemainingPreviousMonth(QStringLiteral("03/01/2024")), QStringLiteral("2"));
    EXPECT_EQ(frmReportLogOthers::GetRemainingPreviousMonth(QStringLiteral("bad")), QStringLiteral("0"));
}

// Type 2 opens the summary, entry 26, and type 1 the detailed logbook, entry 25. Only the summary
// reads the previous month's count, so only there can a count that is too large stop the request.
TEST_P(RequestDialogs, the_claims_logbook_summary_sends_its_counts_and_refuses_one_too_large)
{
    std::vector<Handed> got;
    auto read = [](frmView &v) {
        return QVariantMap{{"PreviousMonth", v.PreviousMonth()},
                           {"ReportType", v.ReportType()},
                           {"StartCount", v.StartCount()},
                           {"StartDate", v.StartDate()},
                           {"EndDate", v.EndDate()}};
    };
    // Both recordings add to the same list, so its order is the order of the clicks, and the entry
    // number tells which report was opened.
    Recording<frmView> detailed(frmView::catalogue(), QStringLiteral("frmView"), 25, got, read);
    Recording<frmView> summary(frmView::catalogue(), QStringLiteral("frmView"), 26, got, read);
    frmReportLogOthers &d = ui::single<frmReportLogOthers>();
    d.setReportType(2);
    support::open(d);
    EXPECT_EQ(d.txtNumber->text(), QStringLiteral("1"));
    d.dpStart->setDate(QDate(2024, 2, 1));
    d.dpEnd->setDate(QDate(2024, 2, 29));
    // The leading 12.5 is used and rounds to the even 12; the word after it is dropped.
    d.txtPrevious->setText(QStringLiteral("12.5 left"));
    // An empty start number does not stop the request: it goes out as 1, the value the field shows
    // on opening.
    d.txtNumber->clear();
    support::click(d.cmdGenerate);
    // 40000 is above 32767, so the message appears and nothing is sent. The list therefore holds
    // two requests after three clicks.
    d.txtPrevious->setText(QStringLiteral("40000"));
    support::click(d.cmdGenerate);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Please check the previous month count!"));
    d.close();
    d.setReportType(1);
    support::open(d);
    d.txtPrevious->setText(QStringLiteral("40000")); // the detailed logbook takes no count
    support::click(d.cmdGenerate);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].number, 26);
    EXPECT_EQ(got[0].values.value("PreviousMonth").toInt(), 12);
    // The summary sends ReportType=1 although the dialog was set to 2. What tells the two reports
    // apart at the viewer is the entry number.
    EXPECT_EQ(got[0].values.value("ReportType").toInt(), 1);
    EXPECT_EQ(got[0].values.value("StartCount").toString(), QStringLiteral("1"));
    EXPECT_EQ(got[0].values.value("EndDate").toString(), QStringLiteral("02/29/2024"));
    // The field was cleared during the first opening, so the 1 seen here was put back by the
    // second.
    EXPECT_EQ(d.txtNumber->text(), QStringLiteral("1"));
    EXPECT_EQ(got[1].number, 25);
    EXPECT_EQ(got[1].values.value("ReportType").toInt(), 1);
    d.close();
}

// The window title follows the patient type at once, before Generate.
TEST_P(RequestDialogs, the_twz_laboratory_logbook_follows_the_patient_type)
{
    std::vector<Handed> got;
    Recording<frmView> lab(frmView::catalogue(), QStringLiteral("frmView"), 69, got, [](frmView &v) {
        return QVariantMap{{"ReportType", v.ReportType()},
                           {"RevenueID", v.RevenueID()},
                           {"StartCount", v.StartCount()},
                           {"PageCount", v.PageCount()}};
    });
    frmReportLogTWZ &d = ui::single<frmReportLogTWZ>();
    screenRequests::open({screens::frmReportLogTWZ, {{QStringLiteral("ReportType"), 2}}, false});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lab LogBook In Patient"));
    d.optPatientType[1]->click();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lab LogBook Out Patient"));
    d.txtStartCase->setText(QStringLiteral("25"));
    // No number as a whole, so it goes out as PageCount=0 and does not block the report. This is
    // the rule of countText.
    d.txtStartPage->setText(QStringLiteral("p3"));
    support::click(d.cmdGenerate);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].values.value("ReportType").toInt(), 2);
    EXPECT_EQ(got[0].values.value("RevenueID").toString(), QStringLiteral("LB"));
    EXPECT_EQ(got[0].values.value("StartCount").toString(), QStringLiteral("25"));
    EXPECT_EQ(got[0].values.value("PageCount").toString(), QStringLiteral("0"));
    d.close();
    // The same object is opened again. Out Patient and the start case 25 must not carry over into
    // the new logbook.
    screenRequests::open({screens::frmReportLogTWZ, {{QStringLiteral("ReportType"), 2}}, false});
    EXPECT_TRUE(d.optPatientType[0]->isChecked());
    EXPECT_TRUE(d.txtStartCase->text().isEmpty());
    d.close();
}

// Generate passes the section and date on by two routes, the dialog's own properties and the
// shared OperationsRequest, and the section must be the same in both.
TEST_P(RequestDialogs, the_operations_report_reads_the_section_and_date_of_each_generate)
{
    // Two sections belong to revenue OR and one to LB. The list must offer the two of OR only, so
    // a count of 3 would mean that the filter is gone.
    cn().Execute(QStringLiteral("INSERT INTO Build_File.tbCoSection (SectionID, SectionName, RevenueID) VALUES "
                                "('1', 'MAJOR OR', 'OR'), ('MIN', 'MINOR OR', 'OR'), ('LB', 'LABORATORY', 'LB')"));
    QStringList seen;
    // Reads both sources while the viewer loads, when a report would use them. A value written
    // only after the viewer opened would show here as the old one.
    reportwindowtest::Replace<frmView> entry(frmView::catalogue(), 65, [&](frmView &, reports::ReportLoad &) {
        const frmReportOR &d = ui::single<frmReportOR>();
        seen << d.ReportDate() + QLatin1Char(' ') + d.SectionID() + QLatin1Char(' ') +
                    reports::OperationsRequest::instance().SectionID;
    });
    frmReportOR &d = ui::single<frmReportOR>();
    d.setReportType(1);
    support::open(d);
    ASSERT_EQ(d.cmbOption->count(), 2);
    EXPECT_EQ(d.dtDate->minimumDate(), QDate(1998, 1, 1));
    d.dtDate->setDate(QDate(2024, 3, 17));
    support::click(d.cmdGenerate);
    d.cmbOption->setCurrentIndex(1);
    support::click(d.cmdGenerate);
    // The second line shows that section and request are refreshed at each Generate. The section
    // code goes out with at most two characters: 1 stays 1, and MIN is sent as MI.
    EXPECT_EQ(seen, (QStringList{"03/17/2024 1 1", "03/17/2024 MI MI"}));
    d.close();
}

// The doctor's code travels in the CompanyID property.
TEST_P(RequestDialogs, the_doctors_report_needs_a_code_and_sends_it_as_typed)
{
    std::vector<Handed> got;
    Recording<frmView> doctors(frmView::catalogue(), QStringLiteral("frmView"), 31, got, [](frmView &v) {
        return QVariantMap{{"CompanyID", v.CompanyID()}, {"StartDate", v.StartDate()}};
    });
    frmReportRangeWithDoc &d = ui::single<frmReportRangeWithDoc>();
    screenRequests::open({screens::frmReportRangeWithDoc,
                          {{QStringLiteral("DescriptionType"), 100}, {QStringLiteral("ReportType"), 1}},
                          false});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Doctors Report"));
    // The code field is still empty, so this click must send nothing.
    support::click(d.cmdGenerate);
    EXPECT_TRUE(got.empty());
    // The blanks around the code are there on purpose: they have to arrive unchanged.
    d.txtDoctorID->setText(QStringLiteral(" D77 "));
    // January 2nd tells month and day apart: the expected 01/02/2024 would read 02/01/2024 if they
    // were swapped.
    d.dpStart->setDate(QDate(2024, 1, 2));
    support::click(d.cmdGenerate);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].values.value("CompanyID").toString(), QStringLiteral(" D77 "));
    EXPECT_EQ(got[0].values.value("StartDate").toString(), QStringLiteral("01/02/2024"));
    d.close();
}

// Adds three companies with different payment states, so that a list of underpaid companies
// differs from a list of all of them.
class CompanyDialog : public RequestDialogs
{
protected:
    void SetUp() override
    {
        RequestDialogs::SetUp();
        // The base SetUp may have skipped the test, and its return does not end this function.
        // Without the check the inserts would still run.
        if (IsSkipped())
            return;
        // ACME's claim is underpaid in February, BOLT's is paid in full, CORE has no claim.
        cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbCompany (AccountNum, Company) VALUES "
                                    "('A-1', 'ACME TRADING'), ('B-2', 'BOLT WORKS'), ('C-3', 'CORE FOODS')"));
        cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
                                    "VALUES ('204021', 'CRUZ', 'ANA', 'LIM')"));
        // Columns are patient number, company account and amount paid. Each claim is 1000, so A-1
        // is short by 1000 - 400 = 600 and B-2 by nothing. Both stays belong to the same hospital
        // number.
        const char *claims[][3] = {{"2024004021", "A-1", "400"}, {"2024004022", "B-2", "1000"}};
        for (const auto &c : claims) {
            cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AccountNum, AdmDate, "
                                        "DcrDate) VALUES (?, '204021', ?, '2024-02-01 08:00:00', "
                                        "'2024-02-10 08:00:00')"),
                         QVariantList{c[0], c[1]});
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, MemberType, DcrDate) "
                                        "VALUES (?, 'CRUZ', '1', '2024-02-10 08:00:00')"),
                         QVariantList{c[0]});
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedClaim (IDNum, HospitalRoomBoard) VALUES (?, 1000)"),
                         QVariantList{c[0]});
            cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, Amount, Tax, DatePaid) VALUES "
                                        "(?, ?, 0, '2024-02-20 00:00:00')"),
                         QVariantList{c[0], c[2]});
        }
    }
    // Returns the texts with their padding, so a comparison also checks the layout of the entries.
    QStringList items(const QComboBox *box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // Builds an entry as the dialog lists it: the name filled up to 100 characters, then the
    // account filled up to 10. For ACME TRADING the account starts at position 100, counted from
    // 0.
    static QString item(const char *name, const char *account)
    {
        return QString::fromLatin1(name).leftJustified(100) + QString::fromLatin1(account).leftJustified(10);
    }
};

// With All ticked, which is how the dialog opens, the company list is disabled and the request
// carries an empty CompanyID. With Personal ticked, CompanyID holds the hospital number instead.
TEST_P(CompanyDialog, the_underpayment_summary_lists_underpaid_companies_and_asks_for_a_number)
{
    std::vector<Handed> got;
    Recording<frmView> summary(frmView::catalogue(), QStringLiteral("frmView"), 22, got, [](frmView &v) {
        return QVariantMap{{"Company", v.Company()}, {"CompanyID", v.CompanyID()}, {"PrepareBy", v.PrepareBy()}};
    });
    frmReportCompany &d = ui::single<frmReportCompany>();
    screenRequests::open({screens::frmReportCompany, {{QStringLiteral("ReportType"), 2}}, false});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("PHIC Underpayment"));
    // BOLT WORKS is missing because its claim is paid in full, and CORE FOODS because it has no
    // claim.
    EXPECT_EQ(items(d.cboCompany), QStringList{item("ACME TRADING", "A-1")});
    EXPECT_TRUE(d.chkAll->isChecked());
    EXPECT_FALSE(d.cboCompany->isEnabled());
    // A period without underpayments empties the list.
    d.dpStart->setDate(QDate(2024, 3, 1));
    // The list is read again by Load, so both dates have to be set before the click.
    d.dpEnd->setDate(QDate(2024, 3, 31));
    support::click(d.cmdLoad);
    EXPECT_TRUE(items(d.cboCompany).isEmpty());
    // The name is typed with blanks on both sides and must arrive without them, unlike the
    // doctor's code in the doctors report.
    d.cboPrepared->setEditText(QStringLiteral("  JUAN TAMAD "));
    // An empty company list does not hinder a request for all companies.
    support::click(d.cmdGenerate);
    // Untick All, tick Personal with an empty number: the message, no request.
    d.chkAll->click();
    d.chkPersonal->click();
    EXPECT_TRUE(d.txtHospNum->isEnabled());
    // The number is needed before anything is sent, so this click shows the message and the second
    // recorded request comes from the click after it.
    support::click(d.cmdGenerate);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Pls type hospital number."));
    d.txtHospNum->setText(QStringLiteral("204021"));
    d.chkAll->click(); // hidden but still ticked: the request is the patient's
    support::click(d.cmdGenerate);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].values.value("CompanyID").toString(), QString());
    EXPECT_EQ(got[0].values.value("PrepareBy").toString(), QStringLiteral("JUAN TAMAD"));
    EXPECT_EQ(got[1].values.value("CompanyID").toString(), QStringLiteral("204021"));
    // A personal request leaves the company name empty in this report, while the refund report
    // fills it with the patient's name.
    EXPECT_EQ(got[1].values.value("Company").toString(), QString());
    d.close();
}

// The choice decides the viewer entry: 17 for a company, 18 for one patient.
TEST_P(CompanyDialog, refundable_patients_go_per_company_or_per_patient)
{
    std::vector<Handed> got;
    auto read = [](frmView &v) {
        return QVariantMap{{"Company", v.Company()}, {"CompanyID", v.CompanyID()}, {"ReportType", v.ReportType()}};
    };
    Recording<frmView> company(frmView::catalogue(), QStringLiteral("frmView"), 17, got, read);
    Recording<frmView> personal(frmView::catalogue(), QStringLiteral("frmView"), 18, got, read);
    frmReportCompany &d = ui::single<frmReportCompany>();
    screenRequests::open({screens::frmReportCompany, {{QStringLiteral("ReportType"), 1}}, false});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ReportCompany"));
    // All three companies are offered here, whether or not they have a claim or a payment.
    EXPECT_EQ(items(d.cboCompany).size(), 3);
    // Position 1 is BOLT WORKS. Its padded entry is taken apart again, and name and account arrive
    // separately and without the padding.
    d.cboCompany->setCurrentIndex(1);
    support::click(d.cmdGenerate);
    d.chkPersonal->click();
    // No patient has this number. The search fails, the message appears and no request is added.
    d.txtHospNum->setText(QStringLiteral("999"));
    support::click(d.cmdGenerate);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Patient not found! Pls enter valid hospital number."));
    // The blanks do not prevent the patient from being found, but CompanyID still carries the text
    // as typed.
    d.txtHospNum->setText(QStringLiteral(" 204021 "));
    // Refunded changes ReportType from 1, as in the company request before it, to 2.
    d.chkRefunded->setChecked(true);
    support::click(d.cmdGenerate);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].number, 17);
    EXPECT_EQ(got[0].values.value("Company").toString(), QStringLiteral("BOLT WORKS"));
    EXPECT_EQ(got[0].values.value("CompanyID").toString(), QStringLiteral("B-2"));
    EXPECT_EQ(got[0].values.value("ReportType").toInt(), 1);
    EXPECT_EQ(got[1].number, 18);
    EXPECT_EQ(got[1].values.value("Company").toString(), QStringLiteral("CRUZ, ANA LIM"));
    EXPECT_EQ(got[1].values.value("CompanyID").toString(), QStringLiteral(" 204021 "));
    EXPECT_EQ(got[1].values.value("ReportType").toInt(), 2);
    d.close();
}

INSTANTIATE_TEST_SUITE_P(Db, RequestDialogs, support::backends(), support::backendName);
// Needs a line of its own: although CompanyDialog derives from RequestDialogs, its tests form a
// separate suite and the line above does not run them.
INSTANTIATE_TEST_SUITE_P(Db, CompanyDialog, support::backends(), support::backendName);

} // namespace
