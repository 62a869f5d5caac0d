/*
 * Runs the claim record against a database and checks what a save stores, what a load brings back
 * and what a failed save leaves behind. The fixture puts in the demo claims and connects one
 * ClaimInfo; most tests fill it with one known claim, save it, and read the result through a
 * second record, a reload or a direct query. The record's own save and several stored procedures
 * write lines of the same claim, so some tests mix the two to show which lines each may change.
 * Expected values come from the fill data and from the demo rows, so a change to either moves the
 * assertions. The suite is parameterized and repeats for each backend.
 */
#include "support/database.h"
#include "support/rows.h"

#include "database/demo/demo.h"
#include "platform/components/claiminfo.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;
using values::Money;

Money pesos(double v)
{
    return Money::fromDouble(v);
}

// GoogleTest builds a new fixture object for each test, so the claim starts unfilled every time.
// Within one test it keeps what earlier steps left in it, which some tests rely on for a second
// save.
class ClaimRecord : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base set-up only returns from that function. Without this check the steps
        // below would still run for a test that is already marked as skipped.
        if (IsSkipped())
            return;
        // The demo rows have to be there before a test body runs: fill() loads its member from
        // them, and several tests open demo claims by number without calling fill() at all.
        database::demo::fillClaims(cn());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // record that has no connection.
        ASSERT_TRUE(claim.Connect(cn()));
    }

    // A claim of a case-rate admission with every part set.
    void fill(ClaimInfo &c)
    {
        // The queries in the tests name this number literally. A test that sets IdNum to something
        // else after fill() must look its claim up under the new number.
        c.IdNum = QStringLiteral("2024000303");
        c.HospitalNumber = QStringLiteral("100008");
        c.PatientLastName = QStringLiteral("TORRES");
        c.PatientFirstName = QStringLiteral("LUZ");
        c.PatientMiddleName = QStringLiteral("FLORES");
        c.Street = QStringLiteral("60 BURGOS ST.");
        c.Barangay = QStringLiteral("SAN ISIDRO");
        c.ZipCode = QStringLiteral("4001");
        c.Age = QStringLiteral("57");
        c.Sex = QStringLiteral("F");
        c.Relationship = QStringLiteral("S");
        c.Condition = QStringLiteral("D");
        c.CaseType = QStringLiteral("I");
        c.PTB = -1;
        // Both admission and discharge carry a time of day, so that the round trip can check the
        // time texts (09:20:00 and 08:00:00) as well as the dates.
        c.AdmissionDate = QDateTime(QDate(2024, 3, 11), QTime(9, 20));
        c.setDischargeDate(QStringLiteral("03/16/2024 08:00:00"));
        c.ClaimDate = QDate(2024, 3, 20);
        // The member is read from the demo data by number, so name, birth date and employer are
        // not set here. The assertion returns from fill() only; the calling test carries on and is
        // marked as failed.
        ASSERT_TRUE(c.Member().Load(QStringLiteral("2002345678")));
        c.Diagnosis().AdmittingDiagnosis = QStringLiteral("PNEUMONIA");
        // The first line is added with an empty code, which is then set through the reference that
        // Add returns. Finding J18.9 after a load shows that the reference is to the item in the
        // list and not to a copy. The other two lines pass their code to Add directly.
        c.Diagnosis().FinalList().Add(1, QStringLiteral("PNEUMONIA, MODERATE RISK"), QString()).ICDCode =
            QStringLiteral("J18.9");
        c.Diagnosis().FinalList().Add(2, QStringLiteral("HYPERTENSION STAGE 1"), QStringLiteral("I10"));
        c.Diagnosis().FinalList().Add(3, QStringLiteral("TYPE 2 DIABETES"), QStringLiteral("E11.9"));
        c.Doctors().Physicians().Add(1, QStringLiteral("D005"), QStringLiteral("LACSON, RAFAEL T."),
                                     QStringLiteral("DAILY VISIT 5 DAYS"), QDateTime(), pesos(5000), pesos(2500),
                                     pesos(2500), QStringLiteral("567-890-123"), QStringLiteral("1100-0056789-0"));
        // A second physician without a code. The save does not store it, so a reload counts one
        // physician, or shows an empty place 2 when a later place is filled.
        c.Doctors().Physicians().Add(2, QString(), QString(), QString(), QDateTime(), {}, {}, {});
        // The surgeon is the one doctor here with a date performed, and the fee has centavos that
        // split evenly: 8000.50 is 4000.25 for the insurer and 4000.25 for the patient.
        c.Doctors().Surgeons().Add(1, QStringLiteral("D002"), QStringLiteral("SALVADOR, MIGUEL C."),
                                   QStringLiteral("BRONCHOSCOPY"), QDateTime(QDate(2024, 3, 13), QTime(0, 0)),
                                   pesos(8000.50), pesos(4000.25), pesos(4000.25));
        c.Doctors().Anesthesiologists().Add(1, QStringLiteral("D006"), QStringLiteral("MARCOS, ISABEL R."),
                                            QStringLiteral("GENERAL ANESTHESIA"), QDateTime(), pesos(3000), pesos(1500),
                                            pesos(1500));
        // Each actual amount is the sum of its hospital and patient shares: drugs 8450 = 4000 +
        // 4450, X-ray and laboratory 1234.56 = 1000 + 234.56, outside 99.99 = 10 + 89.99. The 0.01
        // and the odd centavos would show any rounding on the way to the columns and back. Keep
        // the sums in step when changing one of them.
        ClaimAmounts &a = c.Charges().Amounts();
        a.ActualRoomBoard = pesos(6000);
        a.ActualDrugs = pesos(8450);
        a.ActualXrayLab = pesos(1234.56);
        a.ActualOR = pesos(0.01);
        a.ActualOutside = pesos(99.99);
        a.HospitalRoomBoard = pesos(2000);
        a.HospitalDrugs = pesos(4000);
        a.HospitalXrayLab = pesos(1000);
        a.HospitalOR = pesos(0);
        a.HospitalOutside = pesos(10);
        a.PatientRoomBoard = pesos(4000);
        a.PatientDrugs = pesos(4450);
        a.PatientXrayLab = pesos(234.56);
        a.PatientOR = pesos(0.01);
        a.PatientOutside = pesos(89.99);
        c.Encoder().User().EmployeeCode = QStringLiteral("CLERK");
    }

    ClaimInfo claim;
};

TEST_P(ClaimRecord, a_saved_claim_loads_back_with_every_part)
{
    fill(claim);
    claim.Save();

    // A second record does the loading, so nothing still held in the first one can satisfy the
    // checks.
    ClaimInfo again;
    ASSERT_TRUE(again.Connect(cn()));
    ASSERT_TRUE(again.Load(QStringLiteral("2024000303")));
    EXPECT_EQ(again.IdNum, QStringLiteral("2024000303"));
    EXPECT_EQ(again.HospitalNumber, QStringLiteral("100008"));
    EXPECT_EQ(again.PatientName(), QStringLiteral("TORRES, LUZ FLORES"));
    EXPECT_EQ(again.Street, QStringLiteral("60 BURGOS ST."));
    EXPECT_EQ(again.Barangay, QStringLiteral("SAN ISIDRO"));
    EXPECT_EQ(again.ZipCode, QStringLiteral("4001"));
    // fill() gives a zip code and no town, so this is not a value the test itself put into the
    // claim.
    EXPECT_EQ(again.Town(), QStringLiteral("ALAMINOS"));
    EXPECT_EQ(again.Age, QStringLiteral("57"));
    EXPECT_EQ(again.Sex, QStringLiteral("F"));
    EXPECT_EQ(again.Relationship, QStringLiteral("S"));
    EXPECT_EQ(again.Condition, QStringLiteral("D"));
    EXPECT_EQ(again.CaseType, QStringLiteral("I"));
    EXPECT_EQ(again.PTB, -1);
    EXPECT_EQ(again.AdmissionDate, QDateTime(QDate(2024, 3, 11), QTime(9, 20)));
    EXPECT_EQ(again.AdmissionTime(), QStringLiteral("09:20:00"));
    EXPECT_EQ(again.DischargeDate(), QStringLiteral("03/16/2024 08:00:00"));
    EXPECT_EQ(again.DischargeTime(), QStringLiteral("08:00:00"));
    EXPECT_EQ(again.ClaimDate, QDate(2024, 3, 20));
    EXPECT_EQ(again.Encoder().User().EmployeeCode, QStringLiteral("CLERK"));

    // fill() chose the member by number alone. These values are those of the demo member and its
    // employer, reached again from the stored claim.
    ClaimMember &m = again.Member();
    EXPECT_EQ(m.MemberNumber, QStringLiteral("2002345678"));
    EXPECT_EQ(m.MemberType, QStringLiteral("2"));
    EXPECT_EQ(m.MemberName(), QStringLiteral("TORRES, LUZ FLORES"));
    EXPECT_EQ(m.BirthDate, QDate(1966, 4, 18));
    EXPECT_EQ(m.Town(), QStringLiteral("ALAMINOS"));
    EXPECT_EQ(m.Employer().EmployerNumber, QStringLiteral("E003"));
    EXPECT_EQ(m.Employer().EmployerName, QStringLiteral("DEPARTMENT OF EDUCATION - LAGUNA"));

    EXPECT_EQ(again.Diagnosis().AdmittingDiagnosis, QStringLiteral("PNEUMONIA"));
    DiagnosisList &dx = again.Diagnosis().FinalList();
    ASSERT_EQ(dx.Count(), 3);
    EXPECT_EQ(dx.Item(1).Text, QStringLiteral("PNEUMONIA, MODERATE RISK"));
    EXPECT_EQ(dx.Item(1).ICDCode, QStringLiteral("J18.9"));
    EXPECT_EQ(dx.Item(3).ICDCode, QStringLiteral("E11.9"));
    // On a loaded diagnosis Extra holds the line number, counted from 1 like the index of Item.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(dx.Item(k).Extra, k);

    DoctorList &ph = again.Doctors().Physicians();
    ASSERT_EQ(ph.Count(), 1) << "a member with no code is not stored";
    EXPECT_EQ(ph.Item(1).DoctorCode, QStringLiteral("D005"));
    EXPECT_EQ(ph.Item(1).Services, QStringLiteral("DAILY VISIT 5 DAYS"));
    EXPECT_EQ(ph.Item(1).DoctorText1, QStringLiteral("567-890-123"));
    EXPECT_EQ(ph.Item(1).DoctorText2, QStringLiteral("1100-0056789-0"));
    EXPECT_EQ(ph.Item(1).ActualPF, pesos(5000));
    // For a surgeon Extra() answers the date performed, unlike the diagnosis lines above, where
    // Extra is a number.
    DoctorItem &surgeon = again.Doctors().Surgeons().Item(1);
    EXPECT_EQ(surgeon.DoctorName, QStringLiteral("SALVADOR, MIGUEL C."));
    EXPECT_EQ(surgeon.Extra(), QDateTime(QDate(2024, 3, 13), QTime(0, 0)));
    EXPECT_EQ(surgeon.ActualPF, pesos(8000.50));
    EXPECT_EQ(surgeon.InsurerPF, pesos(4000.25));
    EXPECT_EQ(again.Doctors().Anesthesiologists().Item(1).DoctorCode, QStringLiteral("D006"));

    ClaimAmounts &a = again.Charges().Amounts();
    EXPECT_EQ(a.ActualXrayLab, pesos(1234.56));
    EXPECT_EQ(a.ActualOR, pesos(0.01));
    EXPECT_EQ(a.ActualOutside, pesos(99.99));
    EXPECT_EQ(a.HospitalDrugs, pesos(4000));
    EXPECT_EQ(a.HospitalOutside, pesos(10));
    EXPECT_EQ(a.PatientXrayLab, pesos(234.56));
    EXPECT_EQ(a.PatientOutside, pesos(89.99));
    // The relationship is also expected in a table of its own, with exactly one row for the claim.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedRelationship"), QStringLiteral("IDNum = ?"),
                         {QStringLiteral("2024000303")}),
              1);
}

// The payment screens show the date of claim: a claim the entry screens save is dated the day it is
// first saved (a date, without the time of day), and a later save of the loaded claim keeps that
// date as it is stored.
TEST_P(ClaimRecord, a_claim_saved_without_a_date_of_claim_is_dated_the_day_it_is_saved)
{
    fill(claim);
    // Takes out the date that fill() set; with it the save would store 20 March 2024 and never
    // come to choose a date itself.
    claim.ClaimDate = QDate();
    claim.Save();
    // Reads the column itself as date and time. The record's ClaimDate is a plain date and would
    // hide a time of day stored with it.
    const auto stored = [this] {
        return db::toDateTime(db().scalar(QStringLiteral("SELECT ClaimDate FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                          {QStringLiteral("2024000303")}));
    };
    const QDateTime first = stored();
    EXPECT_EQ(first, QDateTime(QDate::currentDate(), QTime(0, 0)));
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    EXPECT_EQ(claim.ClaimDate, QDate::currentDate());
    // This save comes from a loaded record, which already has a date. As it runs on the same day,
    // it cannot by itself tell a kept date from one set anew; the step with the older date below
    // does that.
    claim.Save();
    EXPECT_EQ(stored(), first);

    // Moves the stored date to a day that is not today. If a later save dated the claim again, the
    // last check would find today instead of 20 March 2024.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET ClaimDate = ? WHERE IDNum = ?"),
                 QVariantList{QDate(2024, 3, 20), QStringLiteral("2024000303")});
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    claim.Save();
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    EXPECT_EQ(claim.ClaimDate, QDate(2024, 3, 20));
}

// The payment desk marks a claim denied and refunded, or takes both marks off, on another workstation
// while an entry clerk has the claim record open. The clerk's save of a new street stores the street
// and leaves the desk's marks as the desk left them, and the record then holds them.
TEST_P(ClaimRecord, a_save_keeps_the_payment_desks_marks_as_another_workstation_left_them)
{
    const QString id = QStringLiteral("2024000303");
    const QDate refunded(2024, 5, 20);
    fill(claim);
    claim.Save();
    // A second connection to the same database, with the same procedures and configuration, plays
    // the payment desk. Its updates reach the table without passing through the clerk's record.
    db::Connection desk(cn().procedures());
    desk.open(db().config());
    // Writes the two marks and the refund date together, over whichever connection is passed in.
    // Unmarking stores a null date, which reads back as an invalid QDate.
    const auto mark = [&](db::Connection &on, bool marked) {
        on.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isDenied = ?, isRefunded = ?, RefundDate = ? "
                                  "WHERE IDNum = ?"),
                   QVariantList{marked ? 1 : 0, marked ? 1 : 0, marked ? QVariant(refunded) : QVariant(), id});
    };
    // Each pass first stores the opposite state, loads the claim, and only then lets the desk
    // change it. In the first pass the record has loaded 0 while the table says 1 at the time of
    // the save; in the second it is the other way round. A save that wrote back its loaded marks
    // would fail in both.
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked meanwhile" : "unmarked meanwhile");
        mark(cn(), !marked);
        ClaimInfo entry;
        ASSERT_TRUE(entry.Connect(cn()));
        ASSERT_TRUE(entry.Load(id));
        // Must stay between the load and the save. Before the load, the record would already hold
        // the new marks, and the test would pass even if the save overwrote the column with them.
        mark(desk, marked);
        // A different street in each pass, so that the second check cannot be met by the text the
        // first pass stored.
        entry.Street = marked ? QStringLiteral("12 RIZAL ST.") : QStringLiteral("14 RIZAL ST.");
        entry.Save();
        const db::Recordset r =
            cn().Open(QStringLiteral(
                          "SELECT Street, isDenied, isRefunded, RefundDate FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                      QVariantList{id});
        EXPECT_EQ(r.text(QStringLiteral("Street")), entry.Street);
        EXPECT_EQ(db::toInt(r.Fields(QStringLiteral("isDenied"))), marked ? 1 : 0);
        EXPECT_EQ(db::toInt(r.Fields(QStringLiteral("isRefunded"))), marked ? 1 : 0);
        EXPECT_EQ(db::toDate(r.Fields(QStringLiteral("RefundDate"))), marked ? refunded : QDate());
        // The save also brings the record's own marks up to what the table holds, with no further
        // Load.
        EXPECT_EQ(entry.Denied, marked);
        EXPECT_EQ(entry.Refunded, marked);
    }
}

TEST_P(ClaimRecord, diagnoses_are_one_row_per_line_keyed_by_line_number)
{
    fill(claim);
    claim.Save();
    const db::Recordset r = cn().Open(QStringLiteral("SELECT DiagID, Diagnosis FROM Solvanta.tbMedDiagnosis "
                                                     "WHERE IDNum = ? ORDER BY DiagID"),
                                      QVariantList{QStringLiteral("2024000303")});
    ASSERT_EQ(r.rowCount(), 3);
    // DiagID is the line number: the rows at index 0, 1 and 2 have to carry 1, 2 and 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(db::toInt(r.value(i, 0)), i + 1);

    // A second save updates the same rows; the screens' operation details on them stay.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET Laterality = 'L' WHERE IDNum = ? AND DiagID = 2"),
                 QVariantList{QStringLiteral("2024000303")});
    claim.Diagnosis().FinalList().Item(2).Text = QStringLiteral("HYPERTENSION STAGE 2");
    claim.Save();
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedDiagnosis"), QStringLiteral("IDNum = ?"),
                         {QStringLiteral("2024000303")}),
              3);
    // Joins both columns so that one value proves two things: the L written by the update is still
    // there, and the new text has arrived. Had the row been deleted and inserted again without its
    // laterality, the join with a null would give null.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Laterality || Diagnosis FROM Solvanta.tbMedDiagnosis "
                                         "WHERE IDNum = ? AND DiagID = 2"),
                          {QStringLiteral("2024000303")})
                  .toString(),
              QStringLiteral("LHYPERTENSION STAGE 2"));
}

TEST_P(ClaimRecord, physicians_three_and_four_saved_by_their_procedure_come_back_on_load)
{
    fill(claim);
    claim.Save();
    // The last argument is a grid row, not a place in the list: row 9 comes back as physician 3
    // and row 13 as physician 4.
    cn().Call(QStringLiteral("Medic_SavePhysicianInfo"),
              {QStringLiteral("2024000303"), QStringLiteral("D001"), QStringLiteral("CO-MANAGEMENT"),
               QStringLiteral("03/14/2024"), 1200.0, 600.0, 600.0, 9});
    cn().Call(QStringLiteral("Medic_SavePhysicianInfo"),
              {QStringLiteral("2024000303"), QStringLiteral("D007"), QStringLiteral("CARDIO CLEARANCE"),
               QStringLiteral("01/01/1900"), 800.0, 400.0, 400.0, 13});

    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    DoctorList &ph = claim.Doctors().Physicians();
    // Three physicians are stored but the count is 4, because Item(n) stands for place n. Place 2
    // has no code and is kept as an empty item, so that 3 and 4 do not move up.
    ASSERT_EQ(ph.Count(), 4);
    EXPECT_EQ(ph.Item(1).DoctorCode, QStringLiteral("D005"));
    EXPECT_TRUE(ph.Item(2).DoctorCode.isEmpty());
    EXPECT_EQ(ph.Item(3).DoctorCode, QStringLiteral("D001"));
    EXPECT_EQ(ph.Item(3).DoctorName, QStringLiteral("DELA ROSA, ANTONIO B."));
    // the master's tax and accreditation numbers, in the record's order
    EXPECT_EQ(ph.Item(3).DoctorText1, QStringLiteral("123-456-789"));
    EXPECT_EQ(ph.Item(3).DoctorText2, QStringLiteral("1100-0012345-6"));
    EXPECT_EQ(ph.Item(3).DatePerformed.date(), QDate(2024, 3, 14));
    EXPECT_EQ(ph.Item(3).InsurerPF, pesos(600));
    EXPECT_EQ(ph.Item(4).DoctorCode, QStringLiteral("D007"));
    EXPECT_FALSE(ph.Item(4).DatePerformed.isValid()) << "01/01/1900 is no date";

    // The claim record's own save keeps them; an empty code on the row clears it.
    claim.Save();
    cn().Call(QStringLiteral("Medic_SavePhysicianInfo"),
              {QStringLiteral("2024000303"), QString(), QString(), QStringLiteral("01/01/1900"), 0, 0, 0, 13});
    // With place 4 cleared the list ends at place 3. D001 is still there although claim.Save() ran
    // in between.
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    EXPECT_EQ(claim.Doctors().Physicians().Count(), 3);
    EXPECT_EQ(claim.Doctors().Physicians().Item(3).DoctorCode, QStringLiteral("D001"));
}

TEST_P(ClaimRecord, lines_six_to_twenty_of_their_procedure_stay_and_load_with_the_claim)
{
    fill(claim);
    claim.Save();
    QVariantList args{QStringLiteral("2024000303")};
    for (int line = 6; line <= 15; ++line)
        args << QStringLiteral("TEXT %1").arg(line);
    for (int line = 6; line <= 15; ++line)
        args << (line == 6 ? QStringLiteral("R50.9") : QString());
    for (int line = 16; line <= 20; ++line)
        args << QStringLiteral("TEXT %1").arg(line);
    for (int line = 16; line <= 20; ++line)
        args << (line == 20 ? QStringLiteral("Z99.2") : QString());
    cn().Call(QStringLiteral("Medic_SaveDiagnosis"), args);
    claim.Save(); // the record's three lines do not reach past line 3

    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    DiagnosisList &dx = claim.Diagnosis().FinalList();
    ASSERT_EQ(dx.Count(), 20);
    EXPECT_TRUE(dx.Item(4).Text.isEmpty());
    EXPECT_EQ(dx.Item(6).ICDCode, QStringLiteral("R50.9"));
    EXPECT_EQ(dx.Item(6).Extra, 6);
    EXPECT_EQ(dx.Item(20).Text, QStringLiteral("TEXT 20"));
    EXPECT_EQ(dx.Item(20).ICDCode, QStringLiteral("Z99.2"));
}

TEST_P(ClaimRecord, a_save_with_fewer_lines_drops_the_removed_ones_and_keeps_other_procedures_lines)
{
    fill(claim); // 3 diagnoses, physicians 1 and 2 (2 empty), a surgeon, an anaesthetist
    // Gives the second physician a code so that the first save stores it. Together with the second
    // surgeon below, this leaves something in each list for the shorter save to remove.
    claim.Doctors().Physicians().Item(2).DoctorCode = QStringLiteral("D001");
    claim.Doctors().Surgeons().Add(2, QStringLiteral("D003"), QStringLiteral("X"), QString(), QDateTime(), {}, {}, {});
    claim.Save();
    QVariantList args{QStringLiteral("2024000303")};
    for (int line = 6; line <= 15; ++line)
        args << (line == 7 ? QStringLiteral("LINE 7") : QString());
    for (int line = 6; line <= 15; ++line)
        args << QString();
    for (int line = 16; line <= 20; ++line)
        args << QString() << QString();
    cn().Call(QStringLiteral("Medic_SaveDiagnosis"), args);
    cn().Call(QStringLiteral("Medic_SavePhysicianInfo"),
              {QStringLiteral("2024000303"), QStringLiteral("D007"), QStringLiteral("CARDIO CLEARANCE"),
               QStringLiteral("01/01/1900"), 800.0, 400.0, 400.0, 9});

    // The record that saves fewer lines has first loaded the claim with all of them, the lines of
    // the other procedures included.
    ClaimInfo fewer;
    ASSERT_TRUE(fewer.Connect(cn()));
    ASSERT_TRUE(fewer.Load(QStringLiteral("2024000303")));
    EXPECT_EQ(fewer.Diagnosis().FinalList().Count(), 7) << "ends at its last line with a text";
    // The screen puts back one diagnosis, one physician and no surgeon or anaesthetist.
    fewer.Diagnosis().FinalList().clear();
    fewer.Diagnosis().FinalList().Add(1, QStringLiteral("PNEUMONIA"), QStringLiteral("J18.9"));
    // This also empties place 3, which the other procedure filled. The save must not take its
    // absence from the list as a removal: the check at the end still expects D007 there.
    fewer.Doctors().Physicians().clear();
    fewer.Doctors().Physicians().Add(1, QStringLiteral("D005"), QStringLiteral("LACSON, RAFAEL T."), QString(),
                                     QDateTime(), {}, {}, {});
    fewer.Doctors().Surgeons().clear();
    fewer.Doctors().Anesthesiologists().clear();
    fewer.Save();

    // The reload replaces what this record still holds from its own save: three diagnoses, two
    // physicians and two surgeons.
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    DiagnosisList &dx = claim.Diagnosis().FinalList();
    ASSERT_EQ(dx.Count(), 7);
    EXPECT_EQ(dx.Item(1).Text, QStringLiteral("PNEUMONIA"));
    for (int line = 2; line <= 6; ++line)
        EXPECT_TRUE(dx.Item(line).Text.isEmpty() && dx.Item(line).ICDCode.isEmpty()) << line;
    EXPECT_EQ(dx.Item(7).Text, QStringLiteral("LINE 7"));
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedDiagnosis"), QStringLiteral("IDNum = ? AND DiagID <= 5"),
                         {QStringLiteral("2024000303")}),
              1);
    DoctorList &ph = claim.Doctors().Physicians();
    ASSERT_EQ(ph.Count(), 3);
    EXPECT_EQ(ph.Item(1).DoctorCode, QStringLiteral("D005"));
    EXPECT_TRUE(ph.Item(2).DoctorCode.isEmpty());
    EXPECT_EQ(ph.Item(3).DoctorCode, QStringLiteral("D007")) << "physician 3 is another procedure's line";
    EXPECT_EQ(claim.Doctors().Surgeons().Count(), 0);
    EXPECT_EQ(claim.Doctors().Anesthesiologists().Count(), 0);
}

TEST_P(ClaimRecord, the_final_diagnosis_list_ends_at_its_last_line_with_a_text_or_a_code)
{
    fill(claim);
    claim.Save();
    // Since all values are empty, their grouping does not matter here; only the number does:
    // fifteen pairs and the claim number make the same 31 arguments.
    QVariantList args{QStringLiteral("2024000303")};
    for (int line = 6; line <= 20; ++line)
        args << QString() << QString(); // the entry screens store every line, empty ones too
    cn().Call(QStringLiteral("Medic_SaveDiagnosis"), args);
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    EXPECT_EQ(claim.Diagnosis().FinalList().Count(), 3);
    // A code without a text is enough to make a line count. The update relies on the procedure
    // call above having created row 9.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDiagnosis SET ICDCode = 'Z99.2' WHERE IDNum = ? AND DiagID = 9"),
                 {QStringLiteral("2024000303")});
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000303")));
    EXPECT_EQ(claim.Diagnosis().FinalList().Count(), 9);
}

TEST_P(ClaimRecord, cardiologists_saved_by_grid_row_come_back_by_role)
{
    cn().Call(QStringLiteral("Medic_SaveCardiologistInfo"),
              {QStringLiteral("2024000302"), QStringLiteral("D007"), QStringLiteral("CARDIO-PULMONARY CLEARANCE"),
               QStringLiteral("02/06/2024"), 2000.0, 1000.0, 1000.0, 7});
    // The second argument picks the role whose doctors are answered. The name and the
    // accreditation number were not passed to the save, so they have to be found through the code
    // D007.
    const db::Recordset r =
        cn().Call(QStringLiteral("Medic_DoctorInfo"), {QStringLiteral("2024000302"), QStringLiteral("c")});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.text(QStringLiteral("DocCode")), QStringLiteral("D007"));
    EXPECT_EQ(r.text(QStringLiteral("DoctorName")), QStringLiteral("OSMENA, SERGIO P."));
    EXPECT_EQ(r.text(QStringLiteral("PHICNumber")), QStringLiteral("1100-0078901-2"));
    EXPECT_EQ(db::toDate(r.Fields(QStringLiteral("DatePerformed"))), QDate(2024, 2, 6));
    // Row 7 was accepted above, but row 9, which the physician procedure takes, is refused here
    // with an error instead of being stored under some other role.
    EXPECT_THROW(cn().Call(QStringLiteral("Medic_SaveCardiologistInfo"),
                           {QStringLiteral("2024000302"), QStringLiteral("D007"), QString(), QString(), 0, 0, 0, 9}),
                 db::Error);
    // Cardiologists are no physicians of the claim record.
    ASSERT_TRUE(claim.Load(QStringLiteral("2024000302")));
    // The one physician is from the demo claim; the cardiologist saved above must not raise the
    // count.
    EXPECT_EQ(claim.Doctors().Physicians().Count(), 1);
}

TEST_P(ClaimRecord, a_failing_save_leaves_the_stored_claim_as_it_was)
{
    fill(claim);
    claim.Save();

    // The second save gets as far as the doctors, whose table is gone: the header changes
    // already written must be undone with it.
    claim.PatientLastName = QStringLiteral("CHANGED");
    claim.Diagnosis().FinalList().Item(1).Text = QStringLiteral("CHANGED");
    claim.Charges().Amounts().HospitalDrugs = pesos(1);
    // Done after the first save, which needs the table to store the claim that must survive.
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedClaimDoctors"));
    EXPECT_THROW(claim.Save(), db::Error);

    // The checks read single tables that still exist and not the record, whose fields hold the
    // changed values.
    const db::Recordset r = cn().Open(QStringLiteral("SELECT LastName FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                      QVariantList{QStringLiteral("2024000303")});
    EXPECT_EQ(r.text(QStringLiteral("LastName")), QStringLiteral("TORRES"));
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT Diagnosis FROM Solvanta.tbMedDiagnosis WHERE IDNum = ? AND DiagID = 1"),
                    {QStringLiteral("2024000303")})
            .toString(),
        QStringLiteral("PNEUMONIA, MODERATE RISK"));
    EXPECT_EQ(
        Money::fromVariant(db().scalar(QStringLiteral("SELECT HospitalDrug FROM Solvanta.tbMedClaim WHERE IDNum = ?"),
                                       {QStringLiteral("2024000303")})),
        pesos(4000));
    // What the user typed is still in the record for another try.
    EXPECT_EQ(claim.PatientLastName, QStringLiteral("CHANGED"));
}

TEST_P(ClaimRecord, a_failing_first_save_of_a_new_claim_stores_nothing)
{
    fill(claim);
    claim.IdNum = QStringLiteral("NEW");
    cn().Execute(QStringLiteral("DROP TABLE Solvanta.tbMedClaim"));
    EXPECT_THROW(claim.Save(), db::Error);
    // The number goes back to NEW when the save fails. A record left with a number that was never
    // stored could not ask for a new one at the next try.
    EXPECT_EQ(claim.IdNum, QStringLiteral("NEW"));
    // The number the save would have given is not known here, so the check looks for its ending:
    // new direct filings end in D, and no row may have one.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum LIKE '%D'")), 0);
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedDiagnosis"), QStringLiteral("IDNum LIKE '%D'")), 0);
}

TEST_P(ClaimRecord, a_new_direct_filing_takes_the_next_d_number)
{
    fill(claim);
    claim.IdNum = QStringLiteral("NEW");
    claim.Save();
    // The year is taken from the database server's clock, not from the machine running the test.
    // In 2024 the first number would be 2024000001D.
    const QString year = QString::number(cn().serverNow().date().year());
    EXPECT_EQ(claim.IdNum, year + QStringLiteral("000001D"));
    // An empty number asks for a new one just as NEW does. The same record is therefore stored a
    // second time, under the next number.
    claim.IdNum = QString();
    claim.Save();
    EXPECT_EQ(claim.IdNum, year + QStringLiteral("000002D"));
    ClaimInfo again;
    again.Connect(cn());
    EXPECT_TRUE(again.Load(year + QStringLiteral("000001D")));
}

TEST_P(ClaimRecord, load_of_an_unknown_claim_leaves_an_empty_record)
{
    // Loads a claim with content first, so that the failed load has something to clear. On a fresh
    // record the checks below would hold without any clearing.
    ASSERT_TRUE(claim.Load(QStringLiteral("2010000201")));
    EXPECT_GT(claim.Diagnosis().FinalList().Count(), 0);
    EXPECT_FALSE(claim.Load(QStringLiteral("2024000399")));
    EXPECT_TRUE(claim.IdNum.isEmpty());
    EXPECT_TRUE(claim.PatientLastName.isEmpty());
    EXPECT_TRUE(claim.Member().MemberNumber.isEmpty());
    EXPECT_EQ(claim.Diagnosis().FinalList().Count(), 0);
    EXPECT_EQ(claim.Doctors().Physicians().Count(), 0);
    EXPECT_EQ(claim.Charges().Amounts().ActualRoomBoard, Money{});
    // A missing discharge date reads as this text and not as an empty string.
    EXPECT_EQ(claim.DischargeDate(), QStringLiteral("01/01/1900"));
}

TEST_P(ClaimRecord, parts_are_the_same_objects_every_time)
{
    // The addresses are compared because callers keep the returned references across further
    // calls, as the tests here do with lists and amounts. A part built anew on each call would
    // leave them with an outdated object and lose what they write.
    EXPECT_EQ(&claim.Member(), &claim.Member());
    EXPECT_EQ(&claim.Member().Employer(), &claim.Member().Employer());
    EXPECT_EQ(&claim.Charges().Actual(), &claim.Charges().Actual());
    EXPECT_EQ(&claim.Doctors().Surgeons(), &claim.Doctors().Surgeons());
    claim.Member().LastName = QStringLiteral("SET");
    EXPECT_EQ(claim.Member().LastName, QStringLiteral("SET"));
    EXPECT_EQ(&ClaimInfo::instance(), &ClaimInfo::instance());
}

TEST_P(ClaimRecord, discharge_date_text_reads_as_the_entry_screens_write_it)
{
    // Each case pairs the text given with the text read back. A time is shown only when one was
    // given, and is turned to 24 hours: 3/6/2024 1:05 PM becomes 03/06/2024 13:05:00. The date is
    // read month first. An empty text gives the same answer as 01/01/1900.
    struct Case
    {
        const char *set, *read;
    } cases[] = {
        {"03/16/2024 08:00:00", "03/16/2024 08:00:00"},
        {"03/16/2024", "03/16/2024"},
        {"3/6/2024 1:05 PM", "03/06/2024 13:05:00"},
        {"01/01/1900", "01/01/1900"},
        {"", "01/01/1900"},
    };
    for (const Case &c : cases) {
        claim.setDischargeDate(QString::fromLatin1(c.set));
        EXPECT_EQ(claim.DischargeDate(), QString::fromLatin1(c.read)) << c.set;
    }
}

TEST_P(ClaimRecord, member_and_employer_loads_replace_only_when_found)
{
    ClaimMember &m = claim.Member();
    ASSERT_TRUE(m.Load(QStringLiteral("0323456789")));
    EXPECT_EQ(m.LastName, QStringLiteral("GARCIA"));
    // Loading the member brings its employer along, with no separate call.
    EXPECT_EQ(m.Employer().EmployerNumber, QStringLiteral("E002"));
    EXPECT_EQ(m.AddressText(), QStringLiteral("45 MABINI ST., SAN ISIDRO, ALAMINOS 4001"));
    // A failed member load keeps the member loaded before, in contrast to the claim's own Load,
    // which empties the record. The employer below behaves like the member.
    EXPECT_FALSE(m.Load(QStringLiteral("9999999999")));
    EXPECT_EQ(m.LastName, QStringLiteral("GARCIA"));
    ASSERT_TRUE(m.Employer().Load(QStringLiteral("E004")));
    EXPECT_EQ(m.Employer().EmployerName, QStringLiteral("SOUTHERN TRANSPORT LINES, INC."));
    EXPECT_FALSE(m.Employer().Load(QStringLiteral("E999")));
    EXPECT_EQ(m.Employer().EmployerNumber, QStringLiteral("E004"));
}

TEST_P(ClaimRecord, stored_computation_of_a_visit_round_trips_through_save_out_patient)
{
    ClaimActual &actual = claim.Charges().Actual();
    // The visit has no stored computation yet, so the first save below has to create the row and
    // the second one meets an existing one.
    EXPECT_FALSE(actual.Load(QStringLiteral("2024000402B")));
    // The twelve amounts come in three groups of four: actual, hospital share, patient share. In
    // each group drugs are second and X-ray and laboratory third, so 1150 = 900 + 250 and 2600 =
    // 2000 + 600. The hospital total checked below is 900 + 2000 = 2900.
    actual.SaveOutPatient(QStringLiteral("2024000402B"), QStringLiteral("100009"), 0, 1150, 2600, 0, 0, 900, 2000, 0, 0,
                          250, 600, 0, QStringLiteral("CLERK"), 1, 2, 12.5, QStringLiteral("90935"), true);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT UserID FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                          {QStringLiteral("2024000402B")})
                  .toString(),
              QStringLiteral("CLERK"));
    ClaimInfo other;
    other.Connect(cn());
    ClaimActual &read = other.Charges().Actual();
    ASSERT_TRUE(read.Load(QStringLiteral("2024000402B")));
    EXPECT_EQ(read.HospitalDrugs, pesos(900));
    EXPECT_EQ(read.HospitalXrayLab, pesos(2000));
    EXPECT_EQ(read.PatientXrayLab, pesos(600));
    EXPECT_DOUBLE_EQ(read.RUV, 12.5);
    EXPECT_EQ(read.RVSCode, QStringLiteral("90935"));
    EXPECT_DOUBLE_EQ(read.HospitalTotal(), 2900.0);

    // A second save replaces the shares and keeps the screen's own columns.
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET PackageID = '4' WHERE IDNum = ?"),
                 QVariantList{QStringLiteral("2024000402B")});
    // Moves 100 from the patient's drug share to the hospital's, 1000 + 150 being 1150 again, and
    // changes the user. PackageID is no argument of this call, so the 4 can only survive if the
    // existing row is updated in place.
    actual.SaveOutPatient(QStringLiteral("2024000402B"), QStringLiteral("100009"), 0, 1150, 2600, 0, 0, 1000, 2000, 0,
                          0, 150, 600, 0, QStringLiteral("ADMIN"), 1, 2, 12.5, QStringLiteral("90935"), true, 0);
    // This object belongs to the other record and still holds the first save's values until it is
    // loaded again.
    ASSERT_TRUE(read.Load(QStringLiteral("2024000402B")));
    EXPECT_EQ(read.HospitalDrugs, pesos(1000));
    EXPECT_EQ(read.UserID, QStringLiteral("ADMIN"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PackageID FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                          {QStringLiteral("2024000402B")})
                  .toString(),
              QStringLiteral("4"));
}

TEST_P(ClaimRecord, a_loaded_claim_answers_its_stored_computation_and_payments)
{
    ASSERT_TRUE(claim.Load(QStringLiteral("2008000101")));
    // The claim's Load fills the computation and the payments too; neither is loaded separately
    // here.
    EXPECT_EQ(claim.Charges().Actual().HospitalDrugs, pesos(2700));
    PaymentList &items = claim.Payments().Items();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Item(1).ORNumber, QStringLiteral("OR-0008812"));
    EXPECT_EQ(items.Item(1).DatePaid, QDate(2008, 9, 1));
    EXPECT_DOUBLE_EQ(claim.Payments().Total(), 5400.0);

    // Add answers the order number of the new payment, 2 after the one in the demo data. The list
    // reference taken earlier shows the payment at once, without a reload, and the total grows
    // from 5400 to 6400.
    EXPECT_EQ(claim.Payments().Add(QStringLiteral("2008000101"), 1000.0, QDate(2008, 10, 2),
                                   QStringLiteral("OR-0009001"), QStringLiteral("CLERK")),
              2);
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(2).PaymentOrder, 2);
    EXPECT_EQ(items.Item(2).Amount, pesos(1000));
    EXPECT_DOUBLE_EQ(claim.Payments().Total(), 6400.0);
}

TEST_P(ClaimRecord, bill_summary_sums_the_bill_by_category)
{
    ::BillSummary &bill = claim.BillSummary();
    bill.Open(QStringLiteral("2024000302"), QStringLiteral("CLERK"));
    ASSERT_TRUE(bill.Compute(QStringLiteral("2024000302"), QStringLiteral("CLERK"), 1));
    EXPECT_DOUBLE_EQ(bill.RoomAndBoard(), 7500);
    EXPECT_DOUBLE_EQ(bill.Drugs(), 9800);
    EXPECT_DOUBLE_EQ(bill.ORFee(), 25000);
    EXPECT_DOUBLE_EQ(bill.XrayLabOthers(), 0) << "the doctor's fee line is no hospital charge";
    // The same object is used for another number, and the sums are replaced, not added to: drugs
    // go from 9800 to 1150.
    ASSERT_TRUE(bill.Compute(QStringLiteral("2024000402B"), QStringLiteral("CLERK"), 2));
    EXPECT_DOUBLE_EQ(bill.Drugs(), 1150);
    EXPECT_DOUBLE_EQ(bill.XrayLabOthers(), 2600);
    // When Compute answers false the sums are cleared. Otherwise the 1150 of the visit before
    // would pass for this claim's drugs.
    EXPECT_FALSE(bill.Compute(QStringLiteral("2024000305"), QStringLiteral("CLERK"), 1));
    EXPECT_DOUBLE_EQ(bill.Drugs(), 0);
}

TEST_P(ClaimRecord, hospital_and_signatory_come_from_the_settings_at_connect)
{
    // The settings are inserted before a new record connects, as they are read at that moment. The
    // fixture's own claim was connected in SetUp, too early to see them.
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedHospital (HospitalName, HospitalAddress, AccreditationNo, "
                                "Category) VALUES (?, ?, ?, ?)"),
                 QVariantList{QStringLiteral("MERCY VALLEY"),
                              QStringLiteral("123 Rizal Ave, San Isidro, San Pablo City, "
                                             "Laguna, 4000"),
                              QStringLiteral("H920"), QStringLiteral("2")});
    cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSignatory (Name, Capacity, isActive) VALUES (?, ?, 1)"),
                 QVariantList{QStringLiteral("DR. SANTOS"), QStringLiteral("Medical Director")});
    ClaimInfo c;
    ASSERT_TRUE(c.Connect(cn()));
    EXPECT_EQ(c.Hospital().Name, QStringLiteral("MERCY VALLEY"));
    // The header texts are the parts of the address between its commas, with the blanks around
    // them taken off. The first part is text 4, the city text 6, the province text 7 and the zip
    // code text 8.
    EXPECT_EQ(c.Hospital().HeaderText4(), QStringLiteral("123 Rizal Ave"));
    EXPECT_EQ(c.Hospital().HeaderText6(), QStringLiteral("San Pablo City"));
    EXPECT_EQ(c.Hospital().HeaderText7(), QStringLiteral("Laguna"));
    EXPECT_EQ(c.Hospital().HeaderText8(), QStringLiteral("4000"));
    EXPECT_EQ(c.Signatory().Name, QStringLiteral("DR. SANTOS"));
}

TEST_P(ClaimRecord, the_main_window_lists_answer_their_confinements)
{
    // An empty search text does not restrict the list. The columns are read by position: 0 is the
    // name and 4 the claim number.
    const db::Recordset confined = claim.ConfinedPatientList(QString());
    ASSERT_EQ(confined.rowCount(), 2);
    EXPECT_EQ(db::Recordset::toText(confined.value(0, 4)), QStringLiteral("2024000304"));
    EXPECT_EQ(claim.ConfinedPatientList(QStringLiteral("RAM")).rowCount(), 1);
    // A null in one part of the name must not make the whole name null, as plain SQL concatenation
    // would, nor leave a blank at the end. The search by claim number in the next step finds the
    // same patient.
    cn().Execute(QStringLiteral("UPDATE Patient_Data.tbMaster SET MiddleName = NULL WHERE HospNum = '100010'"));
    const db::Recordset noMiddle = claim.ConfinedPatientList(QStringLiteral("2024000304"));
    ASSERT_EQ(noMiddle.rowCount(), 1);
    EXPECT_EQ(db::Recordset::toText(noMiddle.value(0, 0)), QStringLiteral("NAVARRO, ROSARIO"));

    const db::Recordset visits =
        claim.OutPatientList(QStringLiteral("2024000402B"), QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(visits.rowCount(), 1);
    EXPECT_EQ(db::Recordset::toText(visits.value(0, 1)), QStringLiteral("2024000402B"));
    EXPECT_EQ(claim.OutPatientList(QString(), QStringLiteral("0"), QStringLiteral("3")).rowCount(), 2);
    EXPECT_EQ(claim.OutPatientList(QString(), QStringLiteral("0"), QStringLiteral("2")).rowCount(), 2);

    const db::Recordset discharged = claim.DischargedPatientList(QStringLiteral("GAR"), QStringLiteral("1"));
    ASSERT_EQ(discharged.rowCount(), 1);
    EXPECT_EQ(db::Recordset::toText(discharged.value(0, 1)), QStringLiteral("2010000201"));
    EXPECT_EQ(db::Recordset::toText(discharged.value(0, 2)), QStringLiteral("100002"));
    // This list goes by hospital number, the value found in column 2 of the discharged list, and
    // answers every confinement of that patient. Here the claim number is in column 3.
    const db::Recordset confinements = claim.PatientConfinementList(QStringLiteral("100002"));
    ASSERT_EQ(confinements.rowCount(), 2);
    EXPECT_EQ(db::Recordset::toText(confinements.value(0, 3)), QStringLiteral("2010000404B"));
}

// Text pasted or typed by a clerk, whatever it holds, is stored and found alike on both
// databases: a NUL (which PostgreSQL cannot hold in text) is dropped, everything else stays.
TEST_P(ClaimRecord, hostile_texts_are_saved_and_found_alike_on_both_databases)
{
    const struct
    {
        const char *name;
        // What the clerk enters and what the database should then hold. The two differ only in the
        // case with the NUL; the long text of 10000 characters has to come back uncut.
        QString typed, stored;
    } cases[] = {
        {"quotes", QStringLiteral("O'NEIL \"JR\""), QStringLiteral("O'NEIL \"JR\"")},
        {"injection", QStringLiteral("X'); DROP TABLE tbMedPatient; --"),
         QStringLiteral("X'); DROP TABLE tbMedPatient; --")},
        {"percent", QStringLiteral("PER%CENT"), QStringLiteral("PER%CENT")},
        {"underscore", QStringLiteral("UNDER_SCORE"), QStringLiteral("UNDER_SCORE")},
        {"backslash", QStringLiteral("O\\BRIEN"), QStringLiteral("O\\BRIEN")},
        {"nul", QStringLiteral("DELA") + QChar(u'\0') + QStringLiteral("CRUZ"), QStringLiteral("DELACRUZ")},
        {"long", QString(10000, QLatin1Char('L')), QString(10000, QLatin1Char('L'))},
        {"emoji", QString::fromUtf8("SMILE \xF0\x9F\x98\x80"), QString::fromUtf8("SMILE \xF0\x9F\x98\x80")},
        {"right to left", QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"),
         QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7")},
    };
    // Gives each case its own patient and confinement, H1 with 900001 up to H9 with 900009, since
    // the rows of earlier cases stay in the tables while the loop runs.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        // Through the claim save and back.
        fill(claim);
        // All cases save under the same claim number, so from the second case on the text replaces
        // an earlier one in an existing claim.
        claim.PatientLastName = c.typed;
        claim.Diagnosis().AdmittingDiagnosis = c.typed;
        ASSERT_NO_THROW(claim.Save());
        ClaimInfo again;
        again.Connect(cn());
        ASSERT_TRUE(again.Load(QStringLiteral("2024000303")));
        EXPECT_EQ(again.PatientLastName, c.stored);
        EXPECT_EQ(again.Diagnosis().AdmittingDiagnosis, c.stored);

        // Through a list search by the name: a discharged patient of that name is found by it.
        support::rows::Patient p;
        p.hospNum = QStringLiteral("H%1").arg(n);
        p.lastName = c.typed;
        support::rows::add(cn(), p);
        support::rows::Confinement a;
        a.idNum = QStringLiteral("90000%1").arg(n);
        a.hospNum = p.hospNum;
        // The discharge date is what makes this a confinement for the discharged list searched
        // below.
        a.discharged = QDateTime(QDate(2014, 3, 5), QTime(10, 0));
        support::rows::add(cn(), a);
        // Searches with the text as typed, NUL included, so the search text has to be treated the
        // same way as the stored name. For the percent sign, the underscore and the backslash,
        // this also runs them through the name search, where a pattern match could give them a
        // meaning of their own.
        const db::Recordset found = claim.DischargedPatientList(c.typed, QStringLiteral("1"));
        QStringList numbers;
        for (int i = 0; i < found.rowCount(); ++i)
            numbers << db::Recordset::toText(found.value(i, 1));
        // The new confinement has to be among the answers, not the only one. The failure message
        // is cut to 200 characters to stay readable.
        EXPECT_TRUE(numbers.contains(a.idNum)) << numbers.join(QLatin1Char(' ')).left(200).toStdString();
    }
    // After nine saves there is still one row for the claim, so each save updated it, and the
    // table itself has outlived the text that names it in a DROP.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedPatient"), QStringLiteral("IDNum = '2024000303'")), 1);
}

// Tests written with TEST_P run only through an instantiation like this one. Each of them is run
// once per value from support::backends(), with backendName supplying the suffix that tells the
// runs apart.
INSTANTIATE_TEST_SUITE_P(Db, ClaimRecord, support::backends(), support::backendName);

} // namespace
