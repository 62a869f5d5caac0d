/*
 * Runs the platform components against a seeded database and checks what they answer. The
 * Components fixture fills the demo claims before each of its tests, which then connect a patient,
 * benefit type, lookup or build-file object and compare its fields with known demo rows. Several
 * tests reuse one object for a good read and then a failed one, because what stays behind after a
 * failure differs between components. The age test needs no database. The DemoData fixture starts
 * without those claims, since its test runs the full demo fill itself and then loads saved claims
 * through ClaimInfo.
 */
#include "support/database.h"

#include "database/demo/demo.h"
#include "database/demodata.h"
#include "platform/components/benefittypes.h"
#include "platform/components/buildfile.h"
#include "platform/components/claiminfo.h"
#include "platform/components/lookups.h"
#include "platform/components/patientlib.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;

// Fixture whose tests may rely on the demo claims being present. A test that changes rows does so
// through cn(), the same connection the components are given.
class Components : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // fill would still run for a skipped test.
        if (IsSkipped())
            return;
        database::demo::fillClaims(cn());
    }
};

TEST_P(Components, demo_confinements_span_the_three_benefit_generations)
{
    // The two dates cut admissions into three half-open bands. An admission at midnight on 5 April
    // 2009 belongs to the middle band and one at midnight on 1 September 2011 to the last, so no
    // row is counted twice.
    const QVariantList dates{QDateTime(QDate(2009, 4, 5), QTime(0, 0)), QDateTime(QDate(2011, 9, 1), QTime(0, 0))};
    EXPECT_GE(db().count(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("AdmDate < ?"), {dates[0]}), 2);
    EXPECT_GE(
        db().count(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("AdmDate >= ? AND AdmDate < ?"), dates), 2);
    EXPECT_GE(db().count(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("AdmDate >= ?"), {dates[1]}), 2);
    // Counts the visits whose number does not end in B. Zero means the suffix tells a visit number
    // from an admission number throughout the demo data.
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("IDNum NOT LIKE '%B'")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbMaster")), 12);
}

TEST_P(Components, an_admission_opens_with_patient_history_and_attending_doctor)
{
    PatientLib::clsPatient patient;
    ASSERT_TRUE(patient.Connect(cn()));
    // The admission is held by reference and opened three times below, so each open has to replace
    // what the one before it left.
    PatientLib::clsAdmission &a = patient.Admission();
    ASSERT_TRUE(a.OpenAdmission(QStringLiteral("2010000201")));
    EXPECT_TRUE(a.Found());
    EXPECT_EQ(a.IDNumber, QStringLiteral("2010000201"));
    EXPECT_EQ(a.HospitalNumber, QStringLiteral("100002"));
    EXPECT_EQ(a.AdmissionDate, QDateTime(QDate(2010, 5, 3), QTime(19, 15)));
    EXPECT_EQ(a.Account.Company, QStringLiteral("SAN PABLO MILLS CORPORATION"));
    EXPECT_EQ(a.Patient.LastName, QStringLiteral("GARCIA"));
    EXPECT_EQ(a.Patient.Sex, QStringLiteral("F"));
    EXPECT_EQ(a.Patient.Age, QStringLiteral("34"));
    EXPECT_EQ(a.Patient.SSSGSIS, QStringLiteral("0323456789"));
    EXPECT_EQ(a.Patient.Address.Province, QStringLiteral("LAGUNA"));
    EXPECT_EQ(a.History.AdmittingDiagnosis, QStringLiteral("DENGUE FEVER"));
    EXPECT_EQ(a.AttendingDoctor1.code, QStringLiteral("D003"));
    EXPECT_EQ(a.AttendingDoctor1.CompleteName, QStringLiteral("ELENA D. PANGILINAN"));
    // The patient object answers with the number of the record it read last, here the admission
    // just opened.
    EXPECT_EQ(patient.IDNumber(), QStringLiteral("2010000201"));

    ASSERT_TRUE(a.OpenAdmission(QStringLiteral("2024000304")));
    // An admission without a discharge reads as day zero of the OLE date scale, not as an invalid
    // QDateTime. Formatting it as text leaves the time of day out of the comparison.
    EXPECT_EQ(a.DischargeDate.toString(QStringLiteral("MM/dd/yyyy")), QStringLiteral("12/30/1899"))
        << "still confined: the zero date";

    // The object still holds admission 2024000304 at this point, so the empty last name below
    // proves that a failed open clears the earlier patient.
    EXPECT_FALSE(a.OpenAdmission(QStringLiteral("2024009999")));
    EXPECT_FALSE(a.Found());
    EXPECT_TRUE(a.Patient.LastName.isEmpty());
}

TEST_P(Components, a_visit_opens_and_becomes_the_object_read_last)
{
    PatientLib::clsPatient patient;
    patient.Connect(cn());
    // An admission is opened first so that the two numbers read from the patient object below can
    // only match if the visit has taken its place.
    patient.Admission().OpenAdmission(QStringLiteral("2010000201"));
    PatientLib::clsOutPatient &v = patient.OutPatient();
    ASSERT_TRUE(v.OpenOutPatient(QStringLiteral("2024000401B")));
    EXPECT_EQ(v.HospitalNumber, QStringLiteral("100004"));
    EXPECT_EQ(v.DischargeDate, QDateTime(QDate(2024, 2, 20), QTime(11, 30)));
    EXPECT_EQ(v.Patient.FirstName, QStringLiteral("MARIA"));
    EXPECT_EQ(patient.IDNumber(), QStringLiteral("2024000401B"));
    EXPECT_EQ(patient.HospitalNumber(), QStringLiteral("100004"));
    // Admission numbers are not found among the visits, even one that exists as an admission.
    EXPECT_FALSE(v.OpenOutPatient(QStringLiteral("2010000201")));
}

// Counts completed units and uses the largest that is not zero. On 13 March 2008 a birth of 14
// March 1960 is still 47, and 48 a day later. From 20 January to 19 July the sixth month is one
// day short, which gives 5M. From 20 January to 3 February no month is complete, so the 14 days
// are given. The day of birth is 0D, and a date before birth gives an empty text.
TEST(PatientAge, is_years_then_months_then_days)
{
    struct Case
    {
        QDate birth, at;
        const char *age;
    } cases[] = {
        {QDate(1960, 3, 14), QDate(2008, 3, 13), "47"}, {QDate(1960, 3, 14), QDate(2008, 3, 14), "48"},
        {QDate(2024, 1, 20), QDate(2024, 7, 19), "5M"}, {QDate(2024, 1, 20), QDate(2024, 2, 3), "14D"},
        {QDate(2024, 1, 20), QDate(2024, 1, 20), "0D"}, {QDate(2024, 1, 20), QDate(2023, 1, 20), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PatientLib::ageText(c.birth, c.at), QString::fromLatin1(c.age)) << c.birth.toString().toStdString();
}

TEST_P(Components, membership_types_stand_at_the_position_of_their_code)
{
    BenefitTypes types;
    ASSERT_TRUE(types.Connect(cn()));
    const BenefitTypeList &list = types.Types();
    // Asserted rather than expected, because the loop reads positions 1 to 6 and Item throws
    // beyond the end.
    ASSERT_EQ(list.Count(), 6);
    const char *names[] = {"SSS", "GSIS", "Indigent", "OWP", "Voluntary", "Lifetime"};
    for (int i = 1; i <= 6; ++i) {
        // Positions start at 1 and equal the type's code, while the names array starts at 0. Code
        // 3 therefore stands at Item(3) and is compared with names[2], Indigent.
        EXPECT_EQ(list.Item(i).Code, i);
        EXPECT_EQ(list.Item(i).Description, QString::fromLatin1(names[i - 1]));
    }
    EXPECT_THROW(list.Item(7), std::out_of_range);
}

TEST_P(Components, a_loaded_type_answers_its_office_and_earliest_rates)
{
    BenefitTypes types;
    types.Connect(cn());
    // Blanks around the code are accepted, so a padded value still finds type 2.
    ASSERT_TRUE(types.Load(QStringLiteral(" 2 ")));
    EXPECT_EQ(types.TypeName(), QStringLiteral("GSIS"));
    EXPECT_EQ(types.OfficeAddress2(), QStringLiteral("PASAY CITY"));
    EXPECT_DOUBLE_EQ(types.RateTable(QStringLiteral("A")).Rate().RoomBoard, 300);
    EXPECT_DOUBLE_EQ(types.RateTable(QStringLiteral("B")).Rate().Drugs, 4000);
    EXPECT_DOUBLE_EQ(types.RateTable(QStringLiteral("C")).Rate().Others, 9000);
    // A case without a rate table answers zero amounts instead of failing, so a caller can read
    // its rate without asking first.
    EXPECT_DOUBLE_EQ(types.RateTable(QStringLiteral("D")).Rate().Drugs, 0) << "case D has no table here";
    ASSERT_EQ(types.RateList().Count(), 4);
    EXPECT_DOUBLE_EQ(types.RateList().Item(4).Value, 8000);

    // A partial O.R. list counts as none: the callers read cases 1 to 4 unchecked.
    cn().Execute(QStringLiteral("DELETE FROM Solvanta.tbMedTypeORCeiling WHERE Type = '3' AND CaseNo = 4"));
    // The row is deleted before this load, so the list is built from three remaining cases and
    // comes back empty, not with a Count of 3.
    ASSERT_TRUE(types.Load(QStringLiteral("3")));
    EXPECT_EQ(types.RateList().Count(), 0);

    // Type 3 was loaded last, which is why Indigent is the name that must survive the unknown code
    // 9.
    EXPECT_FALSE(types.Load(QStringLiteral("9")));
    EXPECT_EQ(types.TypeName(), QStringLiteral("Indigent")) << "a failed load changes nothing";
}

TEST_P(Components, doctor_lookup_answers_empty_after_a_failed_find)
{
    DoctorLookup doctors;
    ASSERT_TRUE(doctors.Connect(cn()));
    // The code is matched without regard to case, and DoctorCode answers the stored spelling D004,
    // not the text that was typed.
    ASSERT_TRUE(doctors.Find(QStringLiteral("d004")));
    EXPECT_EQ(doctors.DoctorCode(), QStringLiteral("D004"));
    EXPECT_EQ(doctors.DoctorName(), QStringLiteral("ESTRADA, GLORIA M."));
    // text 1 the tax number, text 2 the accreditation number, as the claim record keeps them
    EXPECT_EQ(doctors.DoctorText1(), QStringLiteral("456-789-012"));
    EXPECT_EQ(doctors.DoctorText2(), QStringLiteral("1100-0045678-9"));
    // A failed find empties the four answers, so the doctor found before cannot be taken for the
    // missing one. BenefitTypes behaves the other way and keeps its last loaded type.
    EXPECT_FALSE(doctors.Find(QStringLiteral("D999")));
    EXPECT_TRUE(doctors.DoctorCode().isEmpty());
    EXPECT_TRUE(doctors.DoctorName().isEmpty());
    EXPECT_TRUE(doctors.DoctorText1().isEmpty());
    EXPECT_TRUE(doctors.DoctorText2().isEmpty());
}

TEST_P(Components, zip_lookup_finds_the_town)
{
    ZipLookup zips;
    ASSERT_TRUE(zips.Connect(cn()));
    // The trailing blank must not keep the code from matching.
    ASSERT_TRUE(zips.Find(QStringLiteral("4027 ")));
    EXPECT_EQ(zips.Town(), QStringLiteral("CALAMBA CITY"));
    EXPECT_FALSE(zips.Find(QStringLiteral("9999")));
    EXPECT_TRUE(zips.Town().isEmpty());
}

TEST_P(Components, build_file_sections_list_twelve_columns_and_store_a_category)
{
    BuildFileClasses classes;
    ASSERT_TRUE(classes.Connect(cn()));
    // Compares addresses: the two names have to lead to one section object, not to two that hold
    // equal contents.
    EXPECT_EQ(&classes.NuclearMed(), &classes.Nuclear());
    EXPECT_EQ(&classes.PhysicalTherapy(), &classes.PT());

    // An empty search text lists the whole section.
    const db::Recordset all = classes.Laboratory().List(QString());
    ASSERT_EQ(all.fieldCount(), 12);
    // Names are put in upper case before comparing, so the test fixes their order and spelling but
    // not their letter case.
    EXPECT_EQ(all.fieldNames().join(QLatin1Char(',')).toUpper(),
              QStringLiteral("CODE,DESCRIPTION,M,NM,RB,PH,OT,OR,A,B,C,D"));
    EXPECT_EQ(all.rowCount(), 9); // the demo's two laboratory items and the seven its bills charge
    // The search ignores case and looks in the description here; further down the same call finds
    // the item by its code.
    const db::Recordset one = classes.Laboratory().List(QStringLiteral("platelet"));
    ASSERT_EQ(one.rowCount(), 1);
    EXPECT_EQ(one.text(QStringLiteral("Code")), QStringLiteral("LB02"));
    EXPECT_EQ(one.text(QStringLiteral("M")), QStringLiteral("X"));
    EXPECT_EQ(one.text(QStringLiteral("OT")), QStringLiteral("X"));
    EXPECT_EQ(one.text(QStringLiteral("A")), QStringLiteral("X"));

    // One setter serves two groups of columns. A letter moves the mark among A to D, and a digit
    // moves it among RB, PH, OT and OR, where 2 is PH. Item LB02 starts with OT and A marked and
    // ends with PH and B, which also shows that the second write leaves the first one standing.
    classes.Laboratory().SetCategory(QStringLiteral("LB02"), QStringLiteral("B"));
    classes.Laboratory().SetCategory(QStringLiteral("LB02"), QStringLiteral("2"));
    const db::Recordset after = classes.Laboratory().List(QStringLiteral("LB02"));
    EXPECT_EQ(after.text(QStringLiteral("PH")), QStringLiteral("X"));
    EXPECT_EQ(after.text(QStringLiteral("OT")), QString());
    EXPECT_EQ(after.text(QStringLiteral("B")), QStringLiteral("X"));
    EXPECT_EQ(after.text(QStringLiteral("A")), QString());

    // An item not covered becomes covered by a write through its section object.
    classes.PT().SetCategory(QStringLiteral("PT01"), QString());
    EXPECT_EQ(classes.PT().List(QString()).text(QStringLiteral("M")), QStringLiteral("X"));
    EXPECT_THROW(classes.Xray().SetCategory(QStringLiteral("LB02"), QStringLiteral("1")), db::Error)
        << "the item is in another section";
}

// The list's marks, for every coverage, type and category an item can hold, are those a comparison
// of each stored value gives.
TEST_P(Components, classification_list_marks_every_stored_value_as_compared)
{
    // Null and 2 are neither covered nor uncovered, so such rows must carry no mark under M or NM.
    // With 7 types and 6 categories the loops store 4 x 7 x 6 = 168 items.
    const QVariant coverages[] = {QVariant(), 0, 1, 2};
    // Null, the empty text and 5 match none of the four type columns, so those rows stay unmarked
    // there.
    const QVariant types[] = {QVariant(),          QString(),           QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    // Whether the small a counts as A is left to the database, since the expected marks come from
    // its own comparison.
    const QVariant categories[] = {QVariant(),          QStringLiteral("A"), QStringLiteral("B"),
                                   QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("a")};
    // The counter is padded to three digits in both code and description, so sorting by
    // description gives the order of insertion: 002 comes before 010.
    int n = 0;
    for (const QVariant &coverage : coverages)
        for (const QVariant &type : types)
            for (const QVariant &category : categories)
                cn().Execute(
                    QStringLiteral("INSERT INTO Build_File.tbcoBuildFileItem (SectionCode, ItemID, Description, "
                                   "isCovered, SolvantaType, Category) VALUES ('XR', ?, ?, ?, ?, ?)"),
                    QVariantList{QStringLiteral("ZZ%1").arg(++n, 3, 10, QLatin1Char('0')),
                                 QStringLiteral("MARK CASE %1").arg(n, 3, 10, QLatin1Char('0')), coverage, type,
                                 category});
    // The columns follow the order List uses, because the cells are compared by position and the
    // computed ones have no names here.
    const db::Recordset expected = cn().Open(QStringLiteral(R"(
        SELECT i.ItemID, i.Description,
               CASE WHEN i.isCovered = 1 THEN 'X' ELSE '' END, CASE WHEN i.isCovered = 0 THEN 'X' ELSE '' END,
               CASE WHEN i.SolvantaType = '1' THEN 'X' ELSE '' END, CASE WHEN i.SolvantaType = '2' THEN 'X' ELSE '' END,
               CASE WHEN i.SolvantaType = '3' THEN 'X' ELSE '' END, CASE WHEN i.SolvantaType = '4' THEN 'X' ELSE '' END,
               CASE WHEN i.Category = 'A' THEN 'X' ELSE '' END, CASE WHEN i.Category = 'B' THEN 'X' ELSE '' END,
               CASE WHEN i.Category = 'C' THEN 'X' ELSE '' END, CASE WHEN i.Category = 'D' THEN 'X' ELSE '' END
          FROM Build_File.tbcoBuildFileItem i
         WHERE i.SectionCode = 'XR' AND i.Description LIKE 'MARK CASE%'
         ORDER BY i.Description, i.ItemID)"));
    // Uses the shared instance instead of a local object, so it must be connected to this test's
    // database before it is read.
    BuildFileClasses &classes = BuildFileClasses::instance();
    ASSERT_TRUE(classes.Connect(cn()));
    const db::Recordset listed = classes.Xray().List(QStringLiteral("MARK CASE"));
    // Both row counts are asserted before the cells are read, so the loops below stay within the
    // two results.
    ASSERT_EQ(listed.rowCount(), n);
    ASSERT_EQ(expected.rowCount(), n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 12; ++c)
            EXPECT_EQ(db::Recordset::toText(listed.value(r, c)), db::Recordset::toText(expected.value(r, c)))
                << "row " << r << ", column " << c;
}

// Parameterised tests run only through an instantiation; this one repeats the suite for each
// backend the support code lists.
INSTANTIATE_TEST_SUITE_P(Db, Components, support::backends(), support::backendName);

// A fixture of its own, because deriving from Components would put the demo claims in before
// fillDemoData runs.
class DemoData : public DatabaseTest
{
};

TEST_P(DemoData, fills_a_new_installation_whose_saved_claims_load)
{
    // The callback hands each text back unchanged, so the data is stored as the fill supplies it.
    database::fillDemoData(cn(), [](const QString &s) { return s; });
    ClaimInfo claim;
    ASSERT_TRUE(claim.Connect(cn()));
    EXPECT_FALSE(claim.Hospital().Name.isEmpty());
    EXPECT_FALSE(claim.Signatory().Name.isEmpty());
    // One ClaimInfo loads the three claims in turn. Expecting exactly one physician each time also
    // shows that a load replaces the list: if it added to it, the second claim would answer 2.
    for (const char *id : {"2008000101", "2010000201", "2024000302"}) {
        ASSERT_TRUE(claim.Load(QString::fromLatin1(id))) << id;
        EXPECT_FALSE(claim.Member().MemberNumber.isEmpty()) << id;
        EXPECT_GE(claim.Diagnosis().FinalList().Count(), 1) << id;
        EXPECT_EQ(claim.Doctors().Physicians().Count(), 1) << id;
    }
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedType")), 6);
    EXPECT_GE(db().count(QStringLiteral("Solvanta.tbMedPackage")), 4);
    EXPECT_GE(db().count(QStringLiteral("Build_File.tbcoBuildFileItem")), 11);
}

INSTANTIATE_TEST_SUITE_P(Db, DemoData, support::backends(), support::backendName);

} // namespace
