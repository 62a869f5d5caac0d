/*
 * Checks rendered reports through their text dump: that nothing printed is wider than its box, and
 * that pages show the right values for the rows and parameters they are given. The tests share one
 * path: insert rows where the case needs them, open a report against the test's database, set its
 * parameters, dump it and search the dump. Widths are judged by overflowing on the raw dump lines,
 * while the later value checks use the list from printedrows::texts. Parameters have to be set
 * before the dump is taken. The suite runs once for each database backend, and each test builds
 * its own temporary database.
 */
#include "platform/db/connection.h"
#include "platform/report/engine.h"
#include "platform/report/render.h"
#include "printedRows.h"
#include "support/database.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Every printed text of a rendered report that is wider than its box, measured as the pages
// are drawn (font pixels in twips).
QStringList overflowing(const QString &dump)
{
    // Captures are 1 item name, 2 box width, 3 font family, 4 font size, 5 bold, 6 italic, 7 text.
    // The family match is lazy, so a family with blanks still leaves the last number to the size:
    // "[Times New Roman 10 bold]" gives "Times New Roman", 10 and bold. MultilineOption makes ^
    // and $ work on each dump line. The pattern must follow the format of report::dump, because a
    // line that does not match is not measured.
    static const QRegularExpression item(
        QStringLiteral("^  (\\S+) (?:text|field) \\d+,\\d+ (\\d+)x\\d+ \\[(.+?) (\\d+)( bold)?( italic)?\\] \"(.*)\"$"),
        QRegularExpression::MultilineOption);
    QStringList wide;
    for (auto it = item.globalMatch(dump); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QFont f(m.captured(3));
        // A point is 20 twips, so size 10 becomes 200 pixels and the measured advance can be
        // compared with the box width directly.
        f.setPixelSize(m.captured(4).toInt() * 20);
        f.setBold(!m.captured(5).isEmpty());
        f.setItalic(!m.captured(6).isEmpty());
        const QString text = m.captured(7);
        // The comparison is strict: a text exactly as wide as its box still fits.
        if (QFontMetricsF(f).horizontalAdvance(text) > m.captured(2).toDouble())
            wide << m.captured(1) + QStringLiteral(": ") + text;
    }
    return wide;
}

// Gives each test a database of the backend named by its parameter, and a way to open report files
// on it.
class ReportLayout : public testing::TestWithParam<support::Backend>
{
protected:
    void SetUp() override
    {
        // The skip comes before the database is made. GTEST_SKIP returns from SetUp and the test
        // body is not run, so no test meets an empty m_db.
        if (GetParam() == support::Backend::PostgreSQL && support::postgresKeywords().isEmpty())
            GTEST_SKIP() << "no PostgreSQL server given (SOLVANTA_TEST_PG)";
        // A new database for each test is what lets the tests reuse the same patient number
        // without colliding.
        m_db = std::make_unique<support::TempDatabase>(GetParam());
    }
    void exec(const QString &sql, const QVariantList &args = {}) { m_db->cn().Execute(sql, args); }
    std::shared_ptr<report::Report> open(const char *file)
    {
        // The engine lives for this call alone, while the returned report goes on reading after
        // it. The connection behind it belongs to m_db and has to outlive the report.
        report::ReportEngine engine(&m_db->cn());
        auto r = engine.OpenReport(QStringLiteral(SOLVANTA_REPORTS "/") + QLatin1String(file));
        r->setSummaryText1(QStringLiteral("MERCY VALLEY GENERAL HOSPITAL"));
        return r;
    }

    std::unique_ptr<support::TempDatabase> m_db;
};

// A long name and six-figure totals in every column of one receipt's payments.
TEST_P(ReportLayout, the_payment_report_prints_long_names_and_large_totals_whole)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName, MiddleName) "
                        "VALUES ('2024032001', 'DELA CRUZ', 'ROSA', 'VILLANUEVA')"));
    // Twelve payments of 8,888.88 add up to 106,666.56, the total looked for below.
    for (int k = 0; k < 12; ++k)
        exec(QStringLiteral("INSERT INTO Solvanta.tbMedPayment (IDNum, ORNumber, DatePaid, RoomBoardAmt, DrugAmt, "
                            "OthersAmt, ORAmt, Tax, Amount) VALUES ('2024032001', 'OR-1', ?, 8888.88, 8888.88, "
                            "8888.88, 8888.88, 888.88, 8888.88)"),
             {QDateTime(QDate(2024, 3, 20), QTime(9, 0))});
    auto r = open("SolvantaPaymentReportDetails.rpt");
    r->ParameterFields().find(QStringLiteral("@ORNUMBER"))->SetValue(QStringLiteral("OR-1"));
    const QString out = report::dump(*r);
    // The quotes are part of the search, so the total has to be the whole printed text and not the
    // tail of a longer number.
    EXPECT_TRUE(out.contains(QStringLiteral("\"106,666.56\""))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\"DELA CRUZ, ROSA VILLANUEVA\"")));
    // Joining the list makes a failure show each item that is too wide, with its text.
    EXPECT_EQ(overflowing(out).join(QLatin1Char('|')).toStdString(), "");
}

// The column headings of the insurer's items.
TEST_P(ReportLayout, the_insurer_items_headings_fit_their_columns)
{
    auto r = open("SolvantaItemsDetailed.rpt");
    // The test inserts no rows of its own; the headings are measured without any claim to print.
    r->ParameterFields().find(QStringLiteral("@IDNUM"))->SetValue(QStringLiteral("2024032001"));
    EXPECT_EQ(overflowing(report::dump(*r)).join(QLatin1Char('|')).toStdString(), "");
}

// The request details of Parts III and IV print a line only for what the request carries:
// the hospital number, room and the other client values are not sent for every hospital.
TEST_P(ReportLayout, claim_parts_print_only_the_request_details_they_are_given)
{
    exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum) VALUES ('2024032001', '232001')"));
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName) "
                        "VALUES ('2024032001', '232001', 'CRUZ', 'ANA')"));
    const char *files[] = {"Part2And3.rpt",        "Part2And3_OLD.rpt", "Part3And4.rpt",       "Part3And4New.rpt",
                           "Part3And4NewBorn.rpt", "Part3And4_Old.rpt", "PartialPart3And4.rpt"};
    for (const char *file : files) {
        SCOPED_TRACE(file);
        // Opens the report anew for each print, so the hospital number set for one cannot carry
        // over to the other.
        const auto print = [&](bool withHospitalNumber) {
            auto r = open(file);
            // The result of find is used without a test, so all seven reports must declare both
            // parameters.
            for (const char *id : {"@STRIDNUM", "IDNUM"})
                r->ParameterFields().find(QLatin1String(id))->SetValue(QStringLiteral("2024032001"));
            if (withHospitalNumber)
                r->ParameterFields().find(QStringLiteral("HOSPNUMBER"))->SetValue(QStringLiteral("232001"));
            return report::dump(*r);
        };
        const QString plain = print(false);
        // Shows that the details were printed at all; on an empty page the absence checks that
        // follow would pass for nothing.
        EXPECT_TRUE(plain.contains(QStringLiteral("\"Total PF:\""))) << plain.toStdString();
        for (const char *label : {"Hospital No.:", "Room:", "Account No.:", "Benefit, drugs:"})
            EXPECT_FALSE(plain.contains(QStringLiteral("\"%1\"").arg(QLatin1String(label)))) << label;
        const QString given = print(true);
        EXPECT_TRUE(given.contains(QStringLiteral("\"Hospital No.:\"")));
        // The label alone would not do: the value sent has to be printed as well.
        EXPECT_TRUE(given.contains(QStringLiteral("\"232001\"")));
    }
}

// A page of Parts III and IV prints the claim's own patient, number and amounts once, whatever
// name and total deduction the request carries.
TEST_P(ReportLayout, claim_parts_print_the_claims_own_values_once)
{
    // The same name is stored for the claim and in the hospital's master record, so a page may
    // take it from either, but must print it once.
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, HospNum, LastName, FirstName, MiddleName) "
                        "VALUES ('2024032001', '232001', 'CRUZ', 'ANA', 'LIM')"));
    exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
                        "VALUES ('232001', 'CRUZ', 'ANA', 'LIM')"));
    exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum) VALUES ('2024032001', '232001')"));
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                        "VALUES ('2024032001', 1000, 2000, 300, 0)"));
    // The tentative page reads the computation not yet saved, which this claim has none of.
    const char *files[] = {"Part2And3.rpt",        "Part2And3_OLD.rpt", "Part3And4.rpt",       "Part3And4New.rpt",
                           "Part3And4NewBorn.rpt", "Part3And4_Old.rpt", "PartialPart3And4.rpt"};
    for (const char *file : files) {
        SCOPED_TRACE(file);
        auto r = open(file);
        // The name and deduction sent differ from the stored ones on purpose, so a page that
        // printed the request instead of the claim would show it.
        const std::pair<const char *, const char *> request[] = {{"@STRIDNUM", "2024032001"},
                                                                 {"IDNUM", "2024032001"},
                                                                 {"PATIENTNAME", "MENDOZA, RAMON AQUINO"},
                                                                 {"TOTALDEDUCTION", "17,300.00"}};
        for (const auto &[name, value] : request)
            r->ParameterFields().find(QLatin1String(name))->SetValue(QLatin1String(value));
        const QStringList printed = printedrows::texts(report::dump(*r));
        // Counts whole list entries: 0 would mean the name is missing, 2 that the page prints it
        // from two sources.
        EXPECT_EQ(printed.count(QStringLiteral("CRUZ, ANA LIM")), 1) << printed.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(printed.count(QStringLiteral("2024032001")), 1);
        EXPECT_FALSE(printed.contains(QStringLiteral("MENDOZA, RAMON AQUINO")));
        EXPECT_FALSE(printed.contains(QStringLiteral("17,300.00")));
        // The insurer's benefit of the claim itself: 1,000 + 2,000 + 300 = 3,300.
        if (QLatin1String(file) != QLatin1String("PartialPart3And4.rpt")) {
            // This test fills Solvanta.tbMedActual alone. The next one also fills
            // Solvanta.Medic_DumpActual, and there expects 3,300.00 on PartialPart3And4.rpt too.
            EXPECT_TRUE(printed.contains(QStringLiteral("3,300.00")));
        }
    }
}

// Part III and IV of a claim computed and not yet entered (no claim record): the computation's
// shares, with the patient and the stay from the hospital's records.
TEST_P(ReportLayout, claim_parts_of_a_computation_not_yet_entered_print_its_page)
{
    // With no Solvanta.tbMedPatient row inserted, the name and the SSSGSIS number checked below
    // have this row as their source. HospNum joins it to the stay, and IDNum joins the stay to its
    // history.
    exec(QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName, SSSGSIS) "
                        "VALUES ('232001', 'CRUZ', 'ANA', 'LIM', '0312345678')"));
    exec(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) "
                        "VALUES ('2024032001', '232001', '2024-03-01 08:00:00', '2024-03-04 10:00:00')"));
    exec(QStringLiteral("INSERT INTO Patient_Data.tbPatientHistory (IDNum, AdmDiagnosis) "
                        "VALUES ('2024032001', 'PNEUMONIA')"));
    // Both tables get the same row, so each page finds the shares in whichever it reads. UserID
    // has to equal the @STRUSERID value set below.
    for (const char *table : {"Solvanta.tbMedActual", "Solvanta.Medic_DumpActual"})
        exec(QStringLiteral("INSERT INTO %1 (IDNum, HospNum, UserID, CaseType, MedRoomBoard, MedDrug, MedOthers, "
                            "MedOR) VALUES ('2024032001', '232001', 'CLERK', 'O', 1000, 2000, 300, 0)")
                 .arg(QLatin1String(table)));
    for (const char *file : {"Part3And4ACR.rpt", "PartialPart3And4.rpt"}) {
        SCOPED_TRACE(file);
        auto r = open(file);
        // The reports need not declare the same parameters, so each name is set only where find
        // returns one.
        for (const char *id : {"@IDNUM", "@STRIDNUM", "IDNUM"})
            if (auto *p = r->ParameterFields().find(QLatin1String(id)))
                p->SetValue(QStringLiteral("2024032001"));
        if (auto *p = r->ParameterFields().find(QStringLiteral("@STRUSERID")))
            p->SetValue(QStringLiteral("CLERK"));
        const QStringList printed = printedrows::texts(report::dump(*r));
        EXPECT_TRUE(printed.contains(QStringLiteral("CRUZ, ANA LIM"))) << printed.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("0312345678")));
        EXPECT_TRUE(printed.contains(QStringLiteral("PNEUMONIA")));
        EXPECT_TRUE(printed.contains(QStringLiteral("3,300.00"))); // 1,000 + 2,000 + 300, the insurer's
    }
}

// Part V and the waivers print the words the clerk chose, never the stored code.
TEST_P(ReportLayout, part_v_and_the_waivers_print_words_for_their_codes)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedPatient (IDNum, LastName, FirstName) VALUES ('2024032001', 'CRUZ', "
                        "'ANA')"));
    struct Case
    {
        // One report, the parameters that take the patient number and the code, the code sent, and
        // the words expected on the page.
        const char *file, *idParameter, *codeParameter, *code, *words;
    };
    const Case cases[] = {
        {"Part5.rpt", "@IDNUM", "OPTIONTYPE", "Y", "Yes"},
        {"Part4And5.rpt", "@IDNUM", "OPTIONTYPE", "N", "No"},
        {"Part5_Blank.rpt", "@IDNUM", "OPTIONTYPE", "Y", "Yes"},
        {"WaiverConfinement.rpt", "@STRIDNUM", "@WAIVERTYPE", "CO", "Confinement"},
        {"WaiverCHEMO.rpt", "@STRIDNUM", "@WAIVERTYPE", "CH", "Chemotherapy"},
        {"WaiverCAPD.rpt", "@STRIDNUM", "@WAIVERTYPE", "CA", "CAPD"},
        {"WaiverOPD.rpt", "@STRIDNUM", "@WAIVERTYPE", "OPD", "Other OPD w/ operation"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        auto r = open(c.file);
        r->ParameterFields().find(QLatin1String(c.idParameter))->SetValue(QStringLiteral("2024032001"));
        r->ParameterFields().find(QLatin1String(c.codeParameter))->SetValue(QLatin1String(c.code));
        const QStringList printed = printedrows::texts(report::dump(*r));
        EXPECT_TRUE(printed.contains(QLatin1String(c.words))) << printed.join(QLatin1Char('|')).toStdString();
        // Matches whole texts, so the code "CA" is not found inside the printed word "CAPD".
        EXPECT_FALSE(printed.contains(QLatin1String(c.code)));
    }
}

// Runs the whole suite once per backend and puts the backend's name into each test name.
INSTANTIATE_TEST_SUITE_P(Db, ReportLayout, support::backends(), support::backendName);

} // namespace
