/*
 * Fills a database with the demonstration rows and checks them, once for each backend that
 * support::backends() names. The DemoData tests call fill() themselves, because one of them must
 * first see the database empty; DemoRules fills in SetUp, so its tests only read. Most rules are
 * written as a search for offenders whose numbers are joined into one text that must be empty, so
 * a failure names the records at fault. Amounts are compared in whole centavos, and fixed records
 * with amounts worked out by hand back up the general searches.
 */
#include "support/database.h"

#include "app/modEncryption.h"
#include "database/demodata.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using support::DatabaseTest;

// The key and the start value serve both when the demo is filled and when validUsers looks a user
// up. Were the two sides to differ, the enciphered texts would not match and no demo user would be
// found.
const QString key = QStringLiteral("TESTKEY");
constexpr int start = 0x4D;

// Handed to fillDemoData as the function that turns a plain password into the stored one. The
// lookup by equality in validUsers relies on it giving the same text for the same password each
// time.
QString encipher(const QString &plain)
{
    return modEncryption::PasswordCipher(QStringLiteral("E"), key, plain, start);
}

// Leaves the filling to each test instead of doing it in SetUp, so that
// fills_a_new_installation_once can ask isEmpty before any demo row exists.
class DemoData : public DatabaseTest
{
protected:
    void fill() { database::fillDemoData(cn(), encipher); }

    // The user validation's check: a user of department "8" or "00" with rights "A" and "S".
    int validUsers(const QString &user, const QString &password, const QStringList &departments)
    {
        // Collects one question mark for each department, while args takes the values in the order
        // the condition binds them: user, enciphered password, then departments. For "8" and "00"
        // the list reads "?, ?" and four values are bound. At least one department is needed,
        // since an empty IN () is not standard SQL.
        QString in;
        QVariantList args{user, encipher(password)};
        for (const QString &d : departments) {
            in += in.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            args << d;
        }
        // The answer is a count and not a yes or no, so a user entered twice would give 2 and fail
        // the tests that expect 1.
        return db().count(QStringLiteral("Password.tbPasswordMain"),
                          QStringLiteral("EmployeeID = ? AND Password = ? AND DepartmentID IN (%1) "
                                         "AND Right_Code1 = 'A' AND Right_Code2 = 'S'")
                              .arg(in),
                          args);
    }
};

// isEmpty is asked on both sides of the fill, so the demo rows alone must turn its answer. The
// three settings tables must then hold a single row each; a second row would leave it open which
// one a reader gets.
TEST_P(DemoData, fills_a_new_installation_once)
{
    EXPECT_TRUE(database::isEmpty(cn()));
    fill();
    EXPECT_FALSE(database::isEmpty(cn()));
    EXPECT_EQ(db().count(QStringLiteral("tbMedHospital")), 1);
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbHospitalInfo")), 1);
    EXPECT_EQ(db().count(QStringLiteral("Build_File.tbcoBuildFileSetting")), 1);
}

// Besides the three users that pass, four refusals are checked: the supervisor in the module
// departments, the administrator in the supervisor's, a password with a blank added at its end,
// and the password of another user. The blank matters because it is enciphered along with the rest
// and must not be trimmed away.
TEST_P(DemoData, demo_users_pass_the_checks_of_their_departments)
{
    fill();
    const QStringList module{QStringLiteral("8"), QStringLiteral("00")};
    const QStringList supervisor{QStringLiteral("46")};
    EXPECT_EQ(validUsers(QStringLiteral("ADMIN"), QStringLiteral("admin123"), module), 1);
    EXPECT_EQ(validUsers(QStringLiteral("CLERK"), QStringLiteral("clerk123"), module), 1);
    EXPECT_EQ(validUsers(QStringLiteral("SUPER"), QStringLiteral("super123"), supervisor), 1);
    EXPECT_EQ(validUsers(QStringLiteral("SUPER"), QStringLiteral("super123"), module), 0);
    EXPECT_EQ(validUsers(QStringLiteral("ADMIN"), QStringLiteral("admin123"), supervisor), 0);
    EXPECT_EQ(validUsers(QStringLiteral("ADMIN"), QStringLiteral("admin123 "), module), 0);
    EXPECT_EQ(validUsers(QStringLiteral("ADMIN"), QStringLiteral("clerk123"), module), 0);
}

// Asks the stored column for the plain texts directly, without encipher, so a fill that skipped
// the callback for one of these users would be counted.
TEST_P(DemoData, stores_no_password_in_plain_text)
{
    fill();
    EXPECT_EQ(db().count(QStringLiteral("Password.tbPasswordMain"), QStringLiteral("Password IN (?, ?, ?)"),
                         {QStringLiteral("admin123"), QStringLiteral("clerk123"), QStringLiteral("super123")}),
              0);
    // A NULL password would slip through the count above, because NULL IN (...) is not true in
    // SQL; hence the separate question.
    EXPECT_EQ(db().count(QStringLiteral("Password.tbPasswordMain"), QStringLiteral("Password IS NULL")), 0);
}

// The number of shown menus and the number of the administrator's granted rights must both be 225,
// so a menu added to the demo needs its right for ADMIN, and both counts here change together.
TEST_P(DemoData, shows_every_menu_and_grants_the_admin_all_rights)
{
    fill();
    EXPECT_EQ(db().count(QStringLiteral("tbMedMenu"), QStringLiteral("Status = 1")), 225);
    EXPECT_EQ(db().count(QStringLiteral("tbMedUserSetting"), QStringLiteral("EmployeeID = 'ADMIN' AND Status = 1")),
              225);
    // Samples the first and the last number and two between, written as text. Equal totals alone
    // would not show that the rights are numbered like this.
    EXPECT_EQ(db().count(QStringLiteral("tbMedUserSetting"),
                         QStringLiteral("EmployeeID = 'ADMIN' AND MenuID IN ('1', '127', '211', '225')")),
              4);
    // The clerk may not edit the hospital information or recompute.
    EXPECT_EQ(db().count(QStringLiteral("tbMedUserSetting"),
                         QStringLiteral("EmployeeID = 'CLERK' AND MenuID IN ('127', '211') AND Status = 0")),
              2);
}

// Reads the settings through the stored procedure and not from the table, so the three dates are
// checked under the field names the procedure answers with.
TEST_P(DemoData, settings_give_every_era_of_claim_forms_and_the_general_client)
{
    fill();
    const db::Recordset s = cn().Call(QStringLiteral("Medic_ValidateHospitalInfo"));
    // An assertion that ends the test, since the dates below are read from the current row and
    // mean nothing without one.
    ASSERT_EQ(s.RecordCount(), 1);
    const QDate forms = db::toDate(s.Fields("FormsImplementationDate"));
    const QDate acr = db::toDate(s.Fields("ACRFormsImplementationDate"));
    const QDate benefits = db::toDate(s.Fields("BenefitsImplementationDate"));
    EXPECT_TRUE(forms.isValid());
    // The order must be strict: two equal dates would leave no day on which the earlier of the two
    // sets of forms applies. Only the first date is tested for validity; the later ones must then
    // lie after it.
    EXPECT_LT(forms, acr);
    EXPECT_LT(acr, benefits);

    // The client name must match none of the listed variants, exactly and with regard to case, so
    // the demo does not run as one of them.
    const QString client = db().scalar(QStringLiteral("SELECT ClientName FROM Patient_Data.tbHospitalInfo")).toString();
    const QStringList variants{"TWZ",  "TWK",    "ZPOF", "KAVRET", "TQRW", "ZURKA", "KQJ",
                               "ZQ",   "KWV",    "ZTQ",  "VTKR",   "QWFT", "FJXQW", "TJX",
                               "TZVK", "QKRZWF", "ZVQT", "KFZ",    "QTVF", "FKQZ",  "VTKR-Revised"};
    EXPECT_FALSE(variants.contains(client)) << client.toStdString();
    EXPECT_EQ(db().count(QStringLiteral("tbMedSignatory"), QStringLiteral("isActive = 1")), 1);
}

// Runs each DemoData test once for each backend, with support::backendName giving the suffix of
// the test's name.
INSTANTIATE_TEST_SUITE_P(Db, DemoData, support::backends(), support::backendName);

// The rules a demonstration hospital keeps, read from the filled demo: a later change to any
// area's demo rows that breaks one of them fails here.
class DemoRules : public DemoData
{
protected:
    // Brings the database up through the base class before filling it, so each test of this class
    // starts on its own filled demo.
    void SetUp() override
    {
        DemoData::SetUp();
        // A skip raised in the base SetUp only returns from that function, so control still
        // arrives here. Without the question, fill() would run for a test that is already being
        // skipped.
        if (!IsSkipped())
            fill();
    }

    // The numbers a statement answers in its first column, joined for the failure message.
    std::string numbers(const QString &sql)
    {
        // Takes the first column whatever its name is, so a statement only has to put the
        // identifying number first. An empty text means that no row breaks the rule.
        QStringList out;
        for (db::Recordset r = cn().Open(sql); !r.Eof(); r.MoveNext())
            out << r.text(r.fieldName(0));
        return out.join(QStringLiteral(", ")).toStdString();
    }

    // An amount in whole centavos, as the statement's first row and column gives it.
    qint64 centavos(const QString &sql, const QVariantList &args = {})
    {
        // Rounding after the multiplication gives whole numbers that can be compared exactly,
        // where doubles might differ in their last digits: 24,000.00 becomes 2400000. The values
        // in args are bound in the order of the question marks.
        return qRound64(db::toDouble(db().scalar(sql, args)) * 100);
    }

    // Adds up the lines of one stay under the given revenue codes. revenues goes into the
    // statement as it stands, so the caller writes the SQL quotes and commas, as in "'LB', 'XR'";
    // the number itself is bound.
    qint64 billOf(const QString &idNum, const QString &revenues)
    {
        // A number ending in "B" is a visit and has its lines in the outpatient table; other
        // numbers read the daily bill. 2026040002B therefore goes to tbBillOPDailyOut and
        // 2026040001 to tbBillDailyBill.
        const QString table = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("Billing.tbBillOPDailyOut")
                                                               : QStringLiteral("Billing.tbBillDailyBill");
        return centavos(
            QStringLiteral("SELECT SUM(Amount) FROM %1 WHERE IDNum = ? AND RevenueID IN (%2)").arg(table, revenues),
            {idNum});
    }
};

TEST_P(DemoRules, every_admission_and_visit_has_a_bill_of_its_stay)
{
    // Here %1 is the table of stays and %2 its bill table. The join to the revenue codes counts
    // only charges of groups 1 to 4, so a stay whose bill holds nothing but lines outside these
    // groups is reported as well.
    const QString without = QStringLiteral(
        "SELECT s.IDNum FROM %1 s WHERE NOT EXISTS (SELECT 1 FROM %2 b JOIN Build_File.tbcoRevenueCode r "
        "ON r.RevenueID = b.RevenueID WHERE b.IDNum = s.IDNum AND r.LGRP IN ('1', '2', '3', '4'))");
    EXPECT_EQ(numbers(without.arg(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("Billing.tbBillDailyBill"))),
              std::string());
    EXPECT_EQ(
        numbers(without.arg(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("Billing.tbBillOPDailyOut"))),
        std::string());
}

// The search starts at the bill, so items of the build file that no bill uses are allowed.
// DISTINCT names an unknown item once, however many lines charge it.
TEST_P(DemoRules, every_item_a_bill_charges_has_its_build_file_row)
{
    // The charges of the four benefit categories are items of the build file, which names them on the
    // statement of accounts; the doctors' fees, discounts and the insurer's claim are no items.
    const QString without = QStringLiteral(
        "SELECT DISTINCT b.ItemID FROM %1 b JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = b.RevenueID "
        "WHERE r.LGRP IN ('1', '2', '3', '4') AND NOT EXISTS (SELECT 1 FROM Build_File.tbcoBuildFileItem i "
        "WHERE i.ItemID = b.ItemID) ORDER BY b.ItemID");
    EXPECT_EQ(numbers(without.arg(QStringLiteral("Billing.tbBillDailyBill"))), std::string());
    EXPECT_EQ(numbers(without.arg(QStringLiteral("Billing.tbBillOPDailyOut"))), std::string());
}

TEST_P(DemoRules, every_computed_claim_has_its_hospital_claim_on_the_bill)
{
    // The "SS" lines of an admission or a visit add up to the insurer share its computation saved.
    QStringList wrong;
    // The posted lines are added up in a subselect and not through a join, so a claim posted in
    // several "SS" lines is still one row with one sum. COALESCE lets a category without a share
    // count as nothing; otherwise a single NULL would turn the whole sum into NULL.
    const QString sql = QStringLiteral(
        "SELECT a.IDNum, COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + "
        "COALESCE(a.MedOR, 0) AS Share, (SELECT SUM(b.Amount) FROM %2 b WHERE b.IDNum = a.IDNum AND "
        "b.RevenueID = 'SS') AS Posted FROM Solvanta.tbMedActual a JOIN %1 s ON s.IDNum = a.IDNum");
    // Admissions and visits keep their bills in different tables, so the statement runs once for
    // each pair. The join to the stays keeps a computation out of the pass whose bill table does
    // not hold its lines.
    for (const auto &[stays, bill] : {std::pair{"Patient_Data.tbPatient", "Billing.tbBillDailyBill"},
                                      std::pair{"Patient_Data.tbOutPatient", "Billing.tbBillOPDailyOut"}})
        for (db::Recordset r = cn().Open(sql.arg(QLatin1String(stays), QLatin1String(bill))); !r.Eof(); r.MoveNext())
            if (qRound64(db::toDouble(r.Fields("Share")) * 100) != qRound64(db::toDouble(r.Fields("Posted")) * 100))
                wrong << r.text("IDNum");
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // 2024000302: 7,500.00 + 9,800.00 + 0.00 + 6,700.00 saved, so 24,000.00 posted.
    EXPECT_EQ(billOf(QStringLiteral("2024000302"), QStringLiteral("'SS'")), 2400000);
}

// Covers three places that hold a birth date: the patient record, the member file and the member's
// date copied onto the claim. On claims it is demanded only where a member number is given.
TEST_P(DemoRules, every_patient_and_member_has_a_real_birth_date)
{
    EXPECT_EQ(numbers(QStringLiteral("SELECT HospNum FROM Patient_Data.tbMaster WHERE BirthDate IS NULL")),
              std::string());
    EXPECT_EQ(numbers(QStringLiteral("SELECT MemberNumber FROM Solvanta.tbMedMember WHERE BirthDate IS NULL")),
              std::string());
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE COALESCE(MemberNumber, '') <> '' "
                                     "AND MemberBirthDate IS NULL")),
              std::string());
    // A column can be filled and still hold no real date, so years up to 1900 are refused too. An
    // invalid QDate answers 0 as its year and is caught by the same comparison. The loop reads by
    // position, so each statement must select the number first and the date second.
    QStringList old;
    for (const char *sql :
         {"SELECT HospNum, BirthDate FROM Patient_Data.tbMaster",
          "SELECT MemberNumber, BirthDate FROM Solvanta.tbMedMember",
          "SELECT IDNum, MemberBirthDate FROM Solvanta.tbMedPatient WHERE MemberBirthDate IS NOT NULL"})
        for (db::Recordset r = cn().Open(QString::fromLatin1(sql)); !r.Eof(); r.MoveNext())
            if (db::toDate(r.Fields(1)).year() <= 1900)
                old << r.text(r.fieldName(0));
    EXPECT_EQ(old.join(QStringLiteral(", ")).toStdString(), std::string());
}

// The stored age is a text of its own and is not derived when read, so a changed birth or
// admission date in the demo must be matched by hand in Age.
TEST_P(DemoRules, ages_agree_with_birth_and_admission)
{
    // Whole years at the admission: a birthday not yet reached in the admission's year counts one less.
    QStringList wrong;
    for (db::Recordset r = cn().Open(QStringLiteral("SELECT p.IDNum, p.Age, p.AdmDate, m.BirthDate FROM "
                                                    "Solvanta.tbMedPatient p JOIN Patient_Data.tbMaster m ON "
                                                    "m.HospNum = p.HospNum"));
         !r.Eof(); r.MoveNext()) {
        const QDate birth = db::toDate(r.Fields("BirthDate"));
        const QDate admitted = db::toDate(r.Fields("AdmDate"));
        // Without an admission date there is no day at which to count the age, so such a claim is
        // passed over.
        if (!admitted.isValid())
            continue;
        // Born 30 Sep 1975 and admitted 1 Mar 2024: 2024 - 1975 = 49, and March comes before
        // September, so 1 is taken off and 48 remains. On the birthday itself nothing is taken
        // off, because the days are compared with a strict less-than.
        const int years =
            admitted.year() - birth.year() -
            ((admitted.month() < birth.month() || (admitted.month() == birth.month() && admitted.day() < birth.day()))
                 ? 1
                 : 0);
        // Patients under one year are left out, so their Age is not checked here. The entry added
        // for the message shows the stored age after the number, as in "2024001005=49".
        if (years >= 1 && r.text("Age").trimmed() != QString::number(years))
            wrong << r.text("IDNum") + QLatin1Char('=') + r.text("Age");
    }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // Reads the stored age of one claim. In all three cases below the birthday was still to come
    // in the year of admission, so an age taken from the years alone would be one too high in
    // each.
    const auto age = [&](const char *idNum) {
        return db()
            .scalar(QStringLiteral("SELECT Age FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                    {QString::fromLatin1(idNum)})
            .toString();
    };
    EXPECT_EQ(age("2024000301"), QStringLiteral("28"));  // born 12 Sep 1995, admitted 15 Jan 2024
    EXPECT_EQ(age("2024001005"), QStringLiteral("48"));  // born 30 Sep 1975, admitted 1 Mar 2024
    EXPECT_EQ(age("2024003001D"), QStringLiteral("55")); // born 10 Apr 1968, admitted 4 Mar 2024
}

// The first searches hold each code to its list, with NULL read as the empty code. The later ones
// compare two conditions with <>, which is true when exactly one of them holds: a patient expired
// in one table and not in the other is reported, whichever side says so.
TEST_P(DemoRules, relationships_conditions_and_dispositions_use_their_codes_and_agree)
{
    // Relationship to the member: "" Self, "S" Spouse, "C" Child, "P" Parent.
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE COALESCE(Relationship, '') NOT "
                                     "IN ('', 'S', 'C', 'P')")),
              std::string());
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedRelationship WHERE COALESCE(Relationship, '') "
                                     "NOT IN ('', 'S', 'C', 'P')")),
              std::string());
    // Condition: "D" discharged, "E" expired (or none yet).
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE COALESCE(PatientCondition, '') "
                                     "NOT IN ('', 'D', 'E')")),
              std::string());
    // Case type as stored: "O" for case A, "I" for B, "C", "D" (or none yet).
    for (const char *table : {"Solvanta.tbMedPatient", "Solvanta.tbMedActual"})
        EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM %1 WHERE COALESCE(CaseType, '') NOT IN ('', 'O', 'I', "
                                         "'C', 'D')")
                              .arg(QString::fromLatin1(table))),
                  std::string())
            << table;
    // An expired patient is expired on the claim and in the disposition, and only then.
    EXPECT_EQ(numbers(QStringLiteral("SELECT p.IDNum FROM Solvanta.tbMedPatient p JOIN Patient_Data.tbPatient s ON "
                                     "s.IDNum = p.IDNum WHERE (s.PatientCondition = '4') <> "
                                     "(COALESCE(p.PatientCondition, '') = 'E')")),
              std::string());
    // COALESCE on the claim's side makes a claim without a condition count as not expired.
    // Otherwise the comparison would give NULL and the row would drop out of the search.
    EXPECT_EQ(numbers(QStringLiteral("SELECT c.IDNum FROM Solvanta.tbMedConfinementInfo c JOIN Solvanta.tbMedPatient p "
                                     "ON p.IDNum = c.IDNum WHERE (c.PatientDisposition = 'E') <> "
                                     "(COALESCE(p.PatientCondition, '') = 'E')")),
              std::string());
    // Needed beside the search above, whose inner join sees only claims that have a confinement
    // row: an expired claim without such a row would pass there unnoticed.
    EXPECT_EQ(numbers(QStringLiteral("SELECT p.IDNum FROM Solvanta.tbMedPatient p WHERE p.PatientCondition = 'E' AND "
                                     "NOT EXISTS (SELECT 1 FROM Solvanta.tbMedConfinementInfo c WHERE c.IDNum = "
                                     "p.IDNum AND c.PatientDisposition = 'E')")),
              std::string());
}

TEST_P(DemoRules, filed_and_transmitted_claims_have_diagnoses_doctors_and_agree)
{
    // One statement for both tables, with %1 the table that must hold at least one row for the
    // claim. Either flag is enough to put a claim under the rule, so a claim marked transmitted
    // but not filed is checked too.
    const QString filed =
        QStringLiteral("SELECT p.IDNum FROM Solvanta.tbMedPatient p WHERE (p.isFiled = 1 OR p.TagTransmittal = 1) "
                       "AND NOT EXISTS (SELECT 1 FROM %1 x WHERE x.IDNum = p.IDNum)");
    EXPECT_EQ(numbers(filed.arg(QStringLiteral("Solvanta.tbMedDiagnosis"))), std::string());
    EXPECT_EQ(numbers(filed.arg(QStringLiteral("Solvanta.tbMedClaimDoctors"))), std::string());
    // Every filed claim says how the patient left.
    EXPECT_EQ(
        numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE (isFiled = 1 OR TagTransmittal = 1) "
                               "AND COALESCE(PatientCondition, '') = ''")),
        std::string());
    // A transmitted claim was filed; one the insurer received was transmitted.
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE TagTransmittal = 1 AND "
                                     "COALESCE(isFiled, 0) = 0")),
              std::string());
    // Together with the search above this makes a chain: a claim with a receiving date must be
    // tagged as transmitted, and a tagged one must be filed. COALESCE reads an unset flag as 0, so
    // a NULL also breaks the chain.
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE PHICReceived IS NOT NULL AND "
                                     "COALESCE(TagTransmittal, 0) = 0")),
              std::string());
}

// Only filed or transmitted claims are held to this; a claim still being worked on may lack its
// member number or sex.
TEST_P(DemoRules, filed_claims_carry_the_member_number_and_the_sex_of_the_patient_record)
{
    EXPECT_EQ(
        numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE (isFiled = 1 OR TagTransmittal = 1) "
                               "AND COALESCE(MemberNumber, '') = '' ORDER BY IDNum")),
        std::string());
    // The claim's sex is the patient record's, and the record gives one.
    EXPECT_EQ(numbers(QStringLiteral("SELECT p.IDNum FROM Solvanta.tbMedPatient p LEFT JOIN Patient_Data.tbMaster m ON "
                                     "m.HospNum = p.HospNum WHERE (p.isFiled = 1 OR p.TagTransmittal = 1) AND "
                                     "(COALESCE(p.Sex, '') NOT IN ('M', 'F') OR COALESCE(m.Sex, '') <> p.Sex) "
                                     "ORDER BY p.IDNum")),
              std::string());
    // Men and women as their names say: the report window's, the report catalogue's and the transmittal list's.
    const auto sex = [&](const char *idNum) {
        // Joins the sex of the patient record and that of the claim into one text, so "MM" or "FF"
        // needs both to agree. In standard SQL a NULL on either side makes the whole text NULL,
        // which matches neither.
        return db()
            .scalar(QStringLiteral("SELECT m.Sex || p.Sex FROM Solvanta.tbMedPatient p JOIN Patient_Data.tbMaster m ON "
                                   "m.HospNum = p.HospNum WHERE p.IDNum = ?"),
                    {QString::fromLatin1(idNum)})
            .toString();
    };
    // The search above only proves that record and claim agree; a patient entered with the wrong
    // sex in both would pass it. These fixed numbers pin the value itself.
    for (const char *man : {"2024004002", "2024004004", "2024007002", "2024007008", "2024013001", "2026001001"})
        EXPECT_EQ(sex(man), QStringLiteral("MM")) << man;
    for (const char *woman : {"2024004001", "2024004005", "2024007001", "2024013002", "2024013006", "2026001002"})
        EXPECT_EQ(sex(woman), QStringLiteral("FF")) << woman;
}

// Every receipt number a payment stands under is a cashier's receipt the payment entry finds (the
// insurer's cheque, "CP" from its account), for at least what the entry counts as used of it: the
// claims' payments and the doctors' payments under that number.
TEST_P(DemoRules, every_payment_stands_under_a_cashier_receipt_that_covers_what_is_posted_under_it)
{
    // Each row of the statement is one receipt number, since UNION drops duplicates between the
    // claims' and the doctors' payments. Used, Receipts and Receipt are subselects, so several
    // payments under one number do not multiply the receipt's amount. Doctors' rows count only
    // where a payment is entered.
    QStringList wrong;
    for (db::Recordset r = cn().Open(QStringLiteral(
             "SELECT n.ORNumber, "
             "(SELECT COALESCE(SUM(y.Amount), 0) FROM Solvanta.tbMedPayment y WHERE y.ORNumber = n.ORNumber) + "
             "(SELECT COALESCE(SUM(d.Payment), 0) FROM Solvanta.tbMedDoctors d WHERE d.ORNumber = n.ORNumber) AS Used, "
             "(SELECT COUNT(*) FROM Billing.tbCashORMaster c WHERE c.RefNum = n.ORNumber AND c.RevenueID = 'CP' AND "
             "c.IDNum IN ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW')) AS Receipts, "
             "(SELECT MIN(c.Amount) FROM Billing.tbCashORMaster c WHERE c.RefNum = n.ORNumber AND c.RevenueID = 'CP' "
             "AND c.IDNum IN ('PHIC', 'PHGS', 'PHOW', 'PHIC-SSS', 'PHIC-GSI', 'PHIC-OWW')) AS Receipt "
             "FROM (SELECT ORNumber FROM Solvanta.tbMedPayment WHERE COALESCE(ORNumber, '') <> '' UNION "
             "SELECT ORNumber FROM Solvanta.tbMedDoctors WHERE COALESCE(Payment, 0) <> 0) n ORDER BY n.ORNumber"));
         !r.Eof(); r.MoveNext()) {
        const qint64 used = qRound64(db::toDouble(r.Fields("Used")) * 100);
        const qint64 receipt = qRound64(db::toDouble(r.Fields("Receipt")) * 100);
        // Exactly one receipt must carry the number: with none the payment has no cover, and with
        // two it would be unclear which one applies. The receipt may be larger than what is used
        // of it, but never smaller.
        if (db::toInt(r.Fields("Receipts")) != 1 || receipt < used)
            wrong << r.text("ORNumber");
    }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // OR-0240320: 2024000302's 23,520.00 and its surgeon's 6,000.00; OR-2024-13001: 2024013001's
    // 14,500.00 and its doctor's 3,000.00.
    const auto receipt = [&](const char *orNumber) {
        // Looks the receipt up by its number alone, which is enough here because the search above
        // has shown a single fitting receipt for each number in use.
        return centavos(QStringLiteral("SELECT Amount FROM Billing.tbCashORMaster WHERE RefNum = ?"),
                        {QString::fromLatin1(orNumber)});
    };
    // Both limits are sums of what is posted: 23,520.00 + 6,000.00 = 29,520.00, and 14,500.00 +
    // 3,000.00 = 17,500.00. A larger receipt in the demo would still pass.
    EXPECT_GE(receipt("OR-0240320"), 2952000);
    EXPECT_GE(receipt("OR-2024-13001"), 1750000);
}

// A doctor's payment is stored as the doctors' list posts it: the doctor's tax rate and the net
// | P / 112 x rate - P | to the centavo.
TEST_P(DemoRules, doctors_payments_store_the_doctors_rate_and_the_net_of_the_payment)
{
    // The left join keeps a doctor who is not in the build file. The rate then reads as 0, which
    // makes the expected net the full payment.
    QStringList wrong;
    for (db::Recordset r = cn().Open(QStringLiteral(
             "SELECT d.IDNum, d.DocCode, d.Payment, d.WTax, d.Net, COALESCE(b.taxwithheld, 0) AS Rate FROM "
             "Solvanta.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor b ON b.DoctorID = d.DocCode WHERE "
             "COALESCE(d.Payment, 0) <> 0 ORDER BY d.IDNum, d.DocCode"));
         !r.Eof(); r.MoveNext()) {
        const double payment = db::toDouble(r.Fields("Payment")), rate = db::toDouble(r.Fields("Rate"));
        // For 6,000.00 at rate 10: 6,000 / 112 x 10 = 535.71, less 6,000 gives -5,464.29, and the
        // absolute value makes it 5,464.29. Rounding comes last, on the centavos; rounding the
        // quotient earlier could shift the result by a centavo.
        const qint64 net = qRound64(std::abs(payment / 112 * rate - payment) * 100);
        // The rate is compared as well as the net, since WTax holds the doctor's rate and not the
        // amount withheld. A change of the rate in the build file must be followed in both columns
        // of the paid rows.
        if (qRound64(db::toDouble(r.Fields("WTax")) * 100) != qRound64(rate * 100) ||
            qRound64(db::toDouble(r.Fields("Net")) * 100) != net)
            wrong << r.text("IDNum") + QLatin1Char(' ') + r.text("DocCode");
    }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // D002 at rate 10: 6,000.00 nets 5,464.29, 4,000.00 nets 3,642.86, 3,000.00 nets 2,732.14.
    const auto net = [&](const char *idNum) {
        // Restricted to rows with a payment, so a row of the same doctor on the same claim without
        // one cannot be the one that is read.
        return centavos(QStringLiteral("SELECT Net FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocCode = 'D002' "
                                       "AND Payment <> 0"),
                        {QString::fromLatin1(idNum)});
    };
    EXPECT_EQ(net("2024000302"), 546429);
    EXPECT_EQ(net("2024007002"), 364286);
    EXPECT_EQ(net("2024013001"), 273214);
}

// The package number is stored as text, and both the file itself and the computations that point
// to it are checked.
TEST_P(DemoRules, package_numbers_are_whole_numbers_of_the_package_file)
{
    QStringList wrong;
    for (db::Recordset r = cn().Open(QStringLiteral("SELECT PackageID FROM Solvanta.tbMedPackage")); !r.Eof();
         r.MoveNext()) {
        bool whole = false;
        // toInt sets whole to false for a text that is no integer, such as "12A" or "1.5"; the
        // answer is then 0, so the flag has to be looked at too. The limits 1 and 32767 themselves
        // are allowed.
        const int number = r.text("PackageID").toInt(&whole);
        if (!whole || number < 1 || number > 32767)
            wrong << r.text("PackageID");
    }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // A computation can name two packages, and each must exist in the file. An empty column is
    // passed over here; that the first one is never empty is the rule of
    // every_computation_stores_its_package_or_the_code_for_none.
    for (const char *column : {"PackageID", "PackageIDSecondary"})
        EXPECT_EQ(numbers(QStringLiteral("SELECT a.IDNum FROM Solvanta.tbMedActual a WHERE COALESCE(a.%1, '') <> '' "
                                         "AND NOT EXISTS (SELECT 1 FROM Solvanta.tbMedPackage k WHERE k.PackageID = "
                                         "a.%1)")
                              .arg(QLatin1String(column))),
                  std::string())
            << column;
    // The Z-benefit claim and two case-rate claims ready for transmittal.
    const auto package = [&](const char *idNum, const char *flag) {
        // Follows the computation to its package and reads one flag there. The flag is a column
        // name, which cannot be bound as a value, so it is put into the text of the statement.
        return db()
            .scalar(QStringLiteral("SELECT k.%1 FROM Solvanta.tbMedActual a JOIN Solvanta.tbMedPackage k ON "
                                   "k.PackageID = a.PackageID WHERE a.IDNum = ?")
                        .arg(QLatin1String(flag)),
                    {QString::fromLatin1(idNum)})
            .toString();
    };
    EXPECT_EQ(package("2024007008", "isZBenefit"), QStringLiteral("1"));
    EXPECT_EQ(package("2026001003", "isACR"), QStringLiteral("1"));
    EXPECT_EQ(package("2026001004", "isACR"), QStringLiteral("1"));
}

// A computation with no package stores the package "1", as every computation screen does: the held
// list reads an empty package as a package claim, and the batch numbers are taken by "1".
TEST_P(DemoRules, every_computation_stores_its_package_or_the_code_for_none)
{
    // NULL needs its own condition, because TRIM(NULL) = '' is not true; the trim itself catches a
    // package of blanks only.
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedActual WHERE PackageID IS NULL OR "
                                     "TRIM(PackageID) = '' ORDER BY IDNum")),
              std::string());
}

// The claim's date and the day a doctor performed a service are days: the entry stores them without a
// time of day, so an untouched save of a demo claim changes neither.
TEST_P(DemoRules, claim_dates_and_service_days_hold_no_time_of_day)
{
    // Answers the numbers whose second column carries a time other than midnight. The statement
    // must select the number first and the date second.
    const auto withTime = [&](const QString &sql) {
        QStringList out;
        for (db::Recordset r = cn().Open(sql); !r.Eof(); r.MoveNext()) {
            const QDateTime at = db::toDateTime(r.Fields(1));
            // An empty date gives an invalid QDateTime and passes: the rule concerns only dates
            // that are there.
            if (at.isValid() && at.time() != QTime(0, 0))
                out << r.text(r.fieldName(0));
        }
        // A claim can have several doctors with a service day each, so its number may come up more
        // than once; the message names it once.
        out.removeDuplicates();
        return out.join(QStringLiteral(", ")).toStdString();
    };
    EXPECT_EQ(withTime(QStringLiteral("SELECT IDNum, ClaimDate FROM Solvanta.tbMedPatient ORDER BY IDNum")),
              std::string());
    EXPECT_EQ(withTime(QStringLiteral("SELECT IDNum, DatePerformed FROM Solvanta.tbMedClaimDoctors ORDER BY IDNum")),
              std::string());
}

// The case-rate screens list and keep only case rates: a computation of a confinement admitted in
// the case-rate era stores no other package.
TEST_P(DemoRules, computations_of_the_case_rate_era_store_case_rates)
{
    // The start of the era is read from the same settings the demo stores, so moving that date
    // also moves the set of computations under this rule.
    const QDate acr =
        db::toDate(cn().Call(QStringLiteral("Medic_ValidateHospitalInfo")).Fields("ACRFormsImplementationDate"));
    QStringList wrong;
    // The admission date comes from whichever of the two stay tables holds the number, hence two
    // left joins under one COALESCE. Package "1", the code for none, is left out. An admission on
    // the first day of the era already counts as part of it.
    for (const char *column : {"PackageID", "PackageIDSecondary"})
        for (db::Recordset r =
                 cn().Open(QStringLiteral("SELECT a.IDNum, COALESCE(p.AdmDate, o.AdmDate) AS AdmDate, "
                                          "k.isACR FROM Solvanta.tbMedActual a JOIN Solvanta.tbMedPackage "
                                          "k ON k.PackageID = a.%1 LEFT JOIN Patient_Data.tbPatient p ON "
                                          "p.IDNum = a.IDNum LEFT JOIN Patient_Data.tbOutPatient o ON "
                                          "o.IDNum = a.IDNum WHERE a.%1 <> '1'")
                               .arg(QLatin1String(column)));
             !r.Eof(); r.MoveNext())
            if (db::toDate(r.Fields("AdmDate")) >= acr && r.text("isACR").trimmed() != QLatin1String("1"))
                wrong << r.text("IDNum");
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
}

TEST_P(DemoRules, members_on_file_are_as_their_claims_name_them)
{
    // Two claims name members the hospital never filed: a patient who is the member, and a spouse.
    const QStringList offFile{QStringLiteral("2024013003"), QStringLiteral("2024013002")};
    // Each pair names a column of the claim and the column of the member file it must equal.
    // Employer name and address and the birth date are compared apart, further down, because they
    // come from another table or are dates.
    const char *const values[][2] = {{"MemberType", "MemberType"},     {"MemberLastName", "LastName"},
                                     {"MemberFirstName", "FirstName"}, {"MemberMiddleName", "MiddleName"},
                                     {"MemberStreet", "Street"},       {"MemberBarangay", "Barangay"},
                                     {"MemberZipCode", "ZipCode"},     {"EmployerNum", "EmployerNum"}};
    // The pair "MemberZipCode", "ZipCode" adds ", p.MemberZipCode AS cMemberZipCode, m.ZipCode AS
    // fMemberZipCode". Both aliases are built from the claim's name, so the loop below finds the
    // two values with v[0] alone.
    QString columns;
    for (const auto &v : values)
        columns += QStringLiteral(", p.%1 AS c%1, m.%2 AS f%1").arg(QLatin1String(v[0]), QLatin1String(v[1]));
    QStringList wrong, found;
    // Left joins keep a claim whose member number is not on file; its Filed column is then empty.
    // The employer is reached through the member's employer number and not the claim's, so the
    // claim's copied name and address are held against what the member file leads to.
    for (db::Recordset r = cn().Open(
             QStringLiteral("SELECT p.IDNum, m.MemberNumber AS Filed, p.MemberBirthDate, m.BirthDate, "
                            "p.EmployerName, p.EmployerAddress, e.EmployerName AS FiledEmployer, e.EmployerAddress AS "
                            "FiledAddress%1 FROM Solvanta.tbMedPatient p LEFT JOIN Solvanta.tbMedMember m ON "
                            "m.MemberNumber = p.MemberNumber LEFT JOIN Solvanta.tbMedEmployer e ON e.EmployerNum = "
                            "m.EmployerNum WHERE COALESCE(p.MemberNumber, '') <> ''")
                 .arg(columns));
         !r.Eof(); r.MoveNext()) {
        const QString idNum = r.text("IDNum");
        // A claim without a filed member has nothing to be compared with, so it is noted and
        // skipped; going on would report each of its filled columns as different.
        if (r.text("Filed").isEmpty()) {
            found << idNum;
            continue;
        }
        // Gathers the differing columns of one claim, so the message reads like
        // "2024001001:MemberStreet/Employer" and names all of them in one run.
        QStringList differ;
        for (const auto &v : values)
            if (r.text(QStringLiteral("c%1").arg(QLatin1String(v[0]))).trimmed() !=
                r.text(QStringLiteral("f%1").arg(QLatin1String(v[0]))).trimmed())
                differ << QLatin1String(v[0]);
        if (db::toDate(r.Fields("MemberBirthDate")) != db::toDate(r.Fields("BirthDate")))
            differ << QStringLiteral("MemberBirthDate");
        if (r.text("EmployerName").trimmed() != r.text("FiledEmployer").trimmed() ||
            r.text("EmployerAddress").trimmed() != r.text("FiledAddress").trimmed())
            differ << QStringLiteral("Employer");
        if (!differ.isEmpty())
            wrong << idNum + QLatin1Char(':') + differ.join(QLatin1Char('/'));
    }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // The statement has no ORDER BY, so the numbers are sorted before the comparison. The list
    // must match exactly: a third claim with an unfiled member fails here, and so does filing one
    // of these two.
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("2024013002"), QStringLiteral("2024013003")}));

    // What the two unfiled claims keep, and 2024001001's member on file with his birth date.
    const auto member = [&](const char *idNum) {
        // Puts six columns into one text with "|" between them. An empty relationship stands for
        // the member himself, which is why the first expected text starts with the separator.
        const db::Recordset r =
            cn().Open(QStringLiteral("SELECT Relationship, MemberLastName, MemberFirstName, MemberBirthDate, "
                                     "EmployerNum, EmployerName FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                      {QString::fromLatin1(idNum)});
        return QStringList{r.text("Relationship"),    r.text("MemberLastName"),
                           r.text("MemberFirstName"), db::toDate(r.Fields("MemberBirthDate")).toString(Qt::ISODate),
                           r.text("EmployerNum"),     r.text("EmployerName")}
            .join(QLatin1Char('|'));
    };
    EXPECT_EQ(member("2024013003"), QStringLiteral("|CASTILLO|DANILO|1968-07-21|E001|SAN PABLO MILLS CORPORATION"));
    EXPECT_EQ(member("2024013002"),
              QStringLiteral("S|BELTRAN|RICARDO|1965-11-30|E003|DEPARTMENT OF EDUCATION - LAGUNA"));
    // Joined through the claim's member number, so the date is the one in the member file and not
    // the copy on the claim.
    EXPECT_EQ(db::toDate(db().scalar(QStringLiteral("SELECT m.BirthDate FROM Solvanta.tbMedMember m JOIN "
                                                    "Solvanta.tbMedPatient p ON p.MemberNumber = m.MemberNumber "
                                                    "WHERE p.IDNum = '2024001001'"))),
              QDate(1968, 4, 12));
}

TEST_P(DemoRules, stored_computations_take_their_bill_and_the_units_of_their_procedure)
{
    // Each category's actual charge is the bill's, the patient's share what the insurer's leaves of
    // it, and the relative value the units of the computation's RVS code (none without a code).
    const char *const categories[][3] = {{"1", "ActualRoomBoard", "RoomBoard"},
                                         {"2", "ActualDrug", "Drug"},
                                         {"3", "ActualOthers", "Others"},
                                         {"4", "ActualOR", "OR"}};
    QStringList wrong;
    for (const auto &[stays, bill] : {std::pair{"Patient_Data.tbPatient", "Billing.tbBillDailyBill"},
                                      std::pair{"Patient_Data.tbOutPatient", "Billing.tbBillOPDailyOut"}})
        for (const auto &c : categories) {
            // For the category "2" the statement reads ActualDrug, MedDrug and PatientDrug and
            // adds up the bill's lines of revenue group 2. The column names are composed from the
            // third entry of the category, so the Med and Patient columns must share that stem.
            const QString sql =
                QStringLiteral("SELECT a.IDNum, a.%2 AS Actual, a.Med%3 AS Insurer, a.Patient%3 AS Patient, (SELECT "
                               "SUM(b.Amount) FROM %4 b JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = "
                               "b.RevenueID WHERE b.IDNum = a.IDNum AND r.LGRP = '%1') AS Billed FROM "
                               "Solvanta.tbMedActual a JOIN %5 s ON s.IDNum = a.IDNum")
                    .arg(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2]), QLatin1String(bill),
                         QLatin1String(stays));
            for (db::Recordset r = cn().Open(sql); !r.Eof(); r.MoveNext()) {
                const auto cents = [&](const char *f) { return qRound64(db::toDouble(r.Fields(f)) * 100); };
                // Two conditions for each category: the actual charge equals the billed sum, and
                // the patient's share is the actual charge less the insurer's. For 1,150.00 billed
                // and 900.00 from the insurer, the patient's share must be 250.00. The message
                // adds the category to the number.
                if (cents("Actual") != cents("Billed") || cents("Patient") != cents("Actual") - cents("Insurer"))
                    wrong << r.text("IDNum") + QLatin1Char(':') + QLatin1String(c[2]);
            }
        }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // The left join keeps a computation without a code, or with one not in the table. Its unit
    // then reads as 0, so a relative value left over in such a row is reported.
    EXPECT_EQ(numbers(QStringLiteral("SELECT a.IDNum FROM Solvanta.tbMedActual a LEFT JOIN Solvanta.tbMedRVS v ON "
                                     "v.Node_Key = a.RVS WHERE COALESCE(a.RUV, 0) <> COALESCE(v.Unit, 0)")),
              std::string());

    // Reads one column of a computation through centavos(), which multiplies by 100 for units too:
    // 60 units come back as 6000.
    const auto saved = [&](const char *column, const char *idNum) {
        return centavos(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QLatin1String(column)),
            {QString::fromLatin1(idNum)});
    };
    // 2024013001's operation: an operating-room line of 8,000.00, all of it the insurer's.
    EXPECT_EQ(billOf(QStringLiteral("2024013001"), QStringLiteral("'OR'")), 800000);
    EXPECT_EQ(saved("ActualOR", "2024013001"), 800000);
    EXPECT_EQ(saved("PatientOR", "2024013001"), 0);
    // 2024001002's appendectomy, RVS code 44950: 60 units.
    EXPECT_EQ(saved("RUV", "2024001002"), 6000);
    // 2024000402B's drugs: 1,150.00 billed, 900.00 the insurer's, 250.00 the patient's.
    EXPECT_EQ(saved("ActualDrug", "2024000402B"), 115000);
    EXPECT_EQ(saved("PatientDrug", "2024000402B"), 25000);
}

// These claims have their bill and their posted hospital claim but no row in tbMedActual, so a
// computation can still be worked out and saved for them from the start.
TEST_P(DemoRules, worked_claims_wait_with_their_whole_bill_and_no_computation)
{
    for (const char *idNum :
         {"2026040001", "2026040002B", "2010040003", "2010040004B", "2009040005", "2009040006B", "2026040007D"})
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"),
                             {QString::fromLatin1(idNum)}),
                  0)
            << idNum;
    // Expected sums in whole centavos. The comments inside add up the hospital claim, where
    // "(bill)" marks a category that goes in with its billed amount. In 2010040004B the drugs
    // enter with their billed 2,450.75, while of the other charges, billed at 1,850.00, only
    // 1,650.00 do: together 4,100.75. 2026040007D is not in this list; its charges are checked in
    // tbMedClaim below.
    const struct
    {
        const char *idNum;
        qint64 roomBoard, drugs, others, operatingRoom, hospitalClaim;
    } bills[] = {
        // case rate "5": 3,000 + 5,000 + 2,800 + 6,000
        {"2026040001", 750000, 980050, 323000, 2015050, 1680000},
        // case rate "7": 10,400 spread 0.20 / 0.15 / 0.65 over the bill of 20,000
        {"2026040002B", 0, 400000, 300000, 1300000, 1040000},
        // case A, 2010: 5 x 330 + 2,970 + 1,540 (bill) + 1,320
        {"2010040003", 400000, 385050, 154000, 650000, 748000},
        // case A, 2010: 2,450.75 (bill) + 1,650
        {"2010040004B", 0, 245075, 185000, 0, 410075},
        // case A, earliest: 4 x 300 + 2,450.75 (bill) + 1,540 (bill) + 1,200
        {"2009040005", 320000, 245075, 154000, 475050, 639075},
        // case A, earliest: 2,020.75 (bill) + 1,270 (bill) + 1,200
        {"2009040006B", 0, 202075, 127000, 441250, 449075},
    };
    // Five sums for each stay, with laboratory and X-ray codes taken together as the other
    // charges. A category with no amount must come out as 0, as the room and board of a visit
    // does.
    for (const auto &b : bills) {
        const QString id = QString::fromLatin1(b.idNum);
        EXPECT_EQ(billOf(id, QStringLiteral("'RB'")), b.roomBoard) << b.idNum;
        EXPECT_EQ(billOf(id, QStringLiteral("'PH'")), b.drugs) << b.idNum;
        EXPECT_EQ(billOf(id, QStringLiteral("'LB', 'XR'")), b.others) << b.idNum;
        EXPECT_EQ(billOf(id, QStringLiteral("'OR'")), b.operatingRoom) << b.idNum;
        EXPECT_EQ(billOf(id, QStringLiteral("'SS'")), b.hospitalClaim) << b.idNum;
    }
    // The direct filing's charges: actual 16,950.00 = hospital claim 4,550.00 + patient claim 12,400.00.
    EXPECT_EQ(centavos(QStringLiteral("SELECT ActualRoomBoard + ActualDrug + ActualOthers + ActualOR + ActualOutside "
                                      "FROM Solvanta.tbMedClaim WHERE IDNum = '2026040007D'")),
              1695000);
    // Unlike the actual charges, this sum has no column for outside charges. In both statements a
    // NULL in one column would make the whole sum NULL, so the demo row must fill each of them,
    // with 0 where nothing was charged.
    EXPECT_EQ(centavos(QStringLiteral("SELECT HospitalRoomBoard + HospitalDrug + HospitalOthers + HospitalOR FROM "
                                      "Solvanta.tbMedClaim WHERE IDNum = '2026040007D'")),
              455000);
}

// DemoRules needs its own instantiation although it derives from DemoData: parameters belong to
// the suite's name and are not inherited, so without this line its tests would not run.
INSTANTIATE_TEST_SUITE_P(Db, DemoRules, support::backends(), support::backendName);

} // namespace
