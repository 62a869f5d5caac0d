#include "support/database.h"

#include "app/modEncryption.h"
#include "database/demodata.h"

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;

const QString key = QStringLiteral("TESTKEY");
constexpr int start = 0x4D;

QString encipher(const QString &plain)
{
    return modEncryption::PasswordCipher(QStringLiteral("E"), key, plain, start);
}

class DemoData : public DatabaseTest
{
protected:
    void fill() { database::fillDemoData(cn(), encipher); }

    // The user validation's check: a user of department "8" or "00" with rights "A" and "S".
    int validUsers(const QString &user, const QString &password, const QStringList &departments)
    {
        QString in;
        QVariantList args{user, encipher(password)};
        for (const QString &d : departments) {
            in += in.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            args << d;
        }
        return db().count(QStringLiteral("Password.tbPasswordMain"),
                          QStringLiteral("EmployeeID = ? AND Password = ? AND DepartmentID IN (%1) "
                                         "AND Right_Code1 = 'A' AND Right_Code2 = 'S'")
                              .arg(in),
                          args);
    }
};

TEST_P(DemoData, fills_a_new_installation_once)
{
    EXPECT_TRUE(database::isEmpty(cn()));
    fill();
    EXPECT_FALSE(database::isEmpty(cn()));
    EXPECT_EQ(db().count(QStringLiteral("tbMedHospital")), 1);
    EXPECT_EQ(db().count(QStringLiteral("Patient_Data.tbHospitalInfo")), 1);
    EXPECT_EQ(db().count(QStringLiteral("Build_File.tbcoBuildFileSetting")), 1);
}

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

TEST_P(DemoData, stores_no_password_in_plain_text)
{
    fill();
    EXPECT_EQ(db().count(QStringLiteral("Password.tbPasswordMain"), QStringLiteral("Password IN (?, ?, ?)"),
                         {QStringLiteral("admin123"), QStringLiteral("clerk123"), QStringLiteral("super123")}),
              0);
    EXPECT_EQ(db().count(QStringLiteral("Password.tbPasswordMain"), QStringLiteral("Password IS NULL")), 0);
}

TEST_P(DemoData, shows_every_menu_and_grants_the_admin_all_rights)
{
    fill();
    EXPECT_EQ(db().count(QStringLiteral("tbMedMenu"), QStringLiteral("Status = 1")), 225);
    EXPECT_EQ(db().count(QStringLiteral("tbMedUserSetting"), QStringLiteral("EmployeeID = 'ADMIN' AND Status = 1")),
              225);
    EXPECT_EQ(db().count(QStringLiteral("tbMedUserSetting"),
                         QStringLiteral("EmployeeID = 'ADMIN' AND MenuID IN ('1', '127', '211', '225')")),
              4);
    // The clerk may not edit the hospital information or recompute.
    EXPECT_EQ(db().count(QStringLiteral("tbMedUserSetting"),
                         QStringLiteral("EmployeeID = 'CLERK' AND MenuID IN ('127', '211') AND Status = 0")),
              2);
}

TEST_P(DemoData, settings_give_every_era_of_claim_forms_and_the_general_client)
{
    fill();
    const db::Recordset s = cn().Call(QStringLiteral("Medic_ValidateHospitalInfo"));
    ASSERT_EQ(s.RecordCount(), 1);
    const QDate forms = db::toDate(s.Fields("FormsImplementationDate"));
    const QDate acr = db::toDate(s.Fields("ACRFormsImplementationDate"));
    const QDate benefits = db::toDate(s.Fields("BenefitsImplementationDate"));
    EXPECT_TRUE(forms.isValid());
    EXPECT_LT(forms, acr);
    EXPECT_LT(acr, benefits);

    const QString client = db().scalar(QStringLiteral("SELECT ClientName FROM Patient_Data.tbHospitalInfo")).toString();
    const QStringList variants{"TWZ",  "TWK",    "ZPOF", "KAVRET", "TQRW", "ZURKA", "KQJ",
                               "ZQ",   "KWV",    "ZTQ",  "VTKR",   "QWFT", "FJXQW", "TJX",
                               "TZVK", "QKRZWF", "ZVQT", "KFZ",    "QTVF", "FKQZ",  "VTKR-Revised"};
    EXPECT_FALSE(variants.contains(client)) << client.toStdString();
    EXPECT_EQ(db().count(QStringLiteral("tbMedSignatory"), QStringLiteral("isActive = 1")), 1);
}

INSTANTIATE_TEST_SUITE_P(Db, DemoData, support::backends(), support::backendName);

// The rules a demonstration hospital keeps, read from the filled demo: a later change to any
// area's demo rows that breaks one of them fails here.
class DemoRules : public DemoData
{
protected:
    void SetUp() override
    {
        DemoData::SetUp();
        if (!IsSkipped())
            fill();
    }

    // The numbers a statement answers in its first column, joined for the failure message.
    std::string numbers(const QString &sql)
    {
        QStringList out;
        for (db::Recordset r = cn().Open(sql); !r.Eof(); r.MoveNext())
            out << r.text(r.fieldName(0));
        return out.join(QStringLiteral(", ")).toStdString();
    }

    // An amount in whole centavos, as the statement's first row and column gives it.
    qint64 centavos(const QString &sql, const QVariantList &args = {})
    {
        return qRound64(db::toDouble(db().scalar(sql, args)) * 100);
    }

    qint64 billOf(const QString &idNum, const QString &revenues)
    {
        const QString table = idNum.endsWith(QLatin1Char('B')) ? QStringLiteral("Billing.tbBillOPDailyOut")
                                                               : QStringLiteral("Billing.tbBillDailyBill");
        return centavos(
            QStringLiteral("SELECT SUM(Amount) FROM %1 WHERE IDNum = ? AND RevenueID IN (%2)").arg(table, revenues),
            {idNum});
    }
};

TEST_P(DemoRules, every_admission_and_visit_has_a_bill_of_its_stay)
{
    const QString without = QStringLiteral(
        "SELECT s.IDNum FROM %1 s WHERE NOT EXISTS (SELECT 1 FROM %2 b JOIN Build_File.tbcoRevenueCode r "
        "ON r.RevenueID = b.RevenueID WHERE b.IDNum = s.IDNum AND r.LGRP IN ('1', '2', '3', '4'))");
    EXPECT_EQ(numbers(without.arg(QStringLiteral("Patient_Data.tbPatient"), QStringLiteral("Billing.tbBillDailyBill"))),
              std::string());
    EXPECT_EQ(
        numbers(without.arg(QStringLiteral("Patient_Data.tbOutPatient"), QStringLiteral("Billing.tbBillOPDailyOut"))),
        std::string());
}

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
    const QString sql = QStringLiteral(
        "SELECT a.IDNum, COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + "
        "COALESCE(a.MedOR, 0) AS Share, (SELECT SUM(b.Amount) FROM %2 b WHERE b.IDNum = a.IDNum AND "
        "b.RevenueID = 'SS') AS Posted FROM Solvanta.tbMedActual a JOIN %1 s ON s.IDNum = a.IDNum");
    for (const auto &[stays, bill] : {std::pair{"Patient_Data.tbPatient", "Billing.tbBillDailyBill"},
                                      std::pair{"Patient_Data.tbOutPatient", "Billing.tbBillOPDailyOut"}})
        for (db::Recordset r = cn().Open(sql.arg(QLatin1String(stays), QLatin1String(bill))); !r.Eof(); r.MoveNext())
            if (qRound64(db::toDouble(r.Fields("Share")) * 100) != qRound64(db::toDouble(r.Fields("Posted")) * 100))
                wrong << r.text("IDNum");
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
    // 2024000302: 7,500.00 + 9,800.00 + 0.00 + 6,700.00 saved, so 24,000.00 posted.
    EXPECT_EQ(billOf(QStringLiteral("2024000302"), QStringLiteral("'SS'")), 2400000);
}

TEST_P(DemoRules, every_patient_and_member_has_a_real_birth_date)
{
    EXPECT_EQ(numbers(QStringLiteral("SELECT HospNum FROM Patient_Data.tbMaster WHERE BirthDate IS NULL")),
              std::string());
    EXPECT_EQ(numbers(QStringLiteral("SELECT MemberNumber FROM Solvanta.tbMedMember WHERE BirthDate IS NULL")),
              std::string());
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE COALESCE(MemberNumber, '') <> '' "
                                     "AND MemberBirthDate IS NULL")),
              std::string());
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
        if (!admitted.isValid())
            continue;
        const int years =
            admitted.year() - birth.year() -
            ((admitted.month() < birth.month() || (admitted.month() == birth.month() && admitted.day() < birth.day()))
                 ? 1
                 : 0);
        if (years >= 1 && r.text("Age").trimmed() != QString::number(years))
            wrong << r.text("IDNum") + QLatin1Char('=') + r.text("Age");
    }
    EXPECT_EQ(wrong.join(QStringLiteral(", ")).toStdString(), std::string());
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
    EXPECT_EQ(numbers(QStringLiteral("SELECT c.IDNum FROM Solvanta.tbMedConfinementInfo c JOIN Solvanta.tbMedPatient p "
                                     "ON p.IDNum = c.IDNum WHERE (c.PatientDisposition = 'E') <> "
                                     "(COALESCE(p.PatientCondition, '') = 'E')")),
              std::string());
    EXPECT_EQ(numbers(QStringLiteral("SELECT p.IDNum FROM Solvanta.tbMedPatient p WHERE p.PatientCondition = 'E' AND "
                                     "NOT EXISTS (SELECT 1 FROM Solvanta.tbMedConfinementInfo c WHERE c.IDNum = "
                                     "p.IDNum AND c.PatientDisposition = 'E')")),
              std::string());
}

TEST_P(DemoRules, filed_and_transmitted_claims_have_diagnoses_doctors_and_agree)
{
    const QString filed =
        QStringLiteral("SELECT p.IDNum FROM Solvanta.tbMedPatient p WHERE (p.isFiled = 1 OR p.TagTransmittal = 1) "
                       "AND NOT EXISTS (SELECT 1 FROM %1 x WHERE x.IDNum = p.IDNum)");
    EXPECT_EQ(numbers(filed.arg(QStringLiteral("Solvanta.tbMedDiagnosis"))), std::string());
    EXPECT_EQ(numbers(filed.arg(QStringLiteral("Solvanta.tbMedClaimDoctors"))), std::string());
    // A transmitted claim was filed; one the insurer received was transmitted.
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE TagTransmittal = 1 AND "
                                     "COALESCE(isFiled, 0) = 0")),
              std::string());
    EXPECT_EQ(numbers(QStringLiteral("SELECT IDNum FROM Solvanta.tbMedPatient WHERE PHICReceived IS NOT NULL AND "
                                     "COALESCE(TagTransmittal, 0) = 0")),
              std::string());
}

TEST_P(DemoRules, worked_claims_wait_with_their_whole_bill_and_no_computation)
{
    for (const char *idNum :
         {"2026040001", "2026040002B", "2010040003", "2010040004B", "2009040005", "2009040006B", "2026040007D"})
        EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedActual"), QStringLiteral("IDNum = ?"),
                             {QString::fromLatin1(idNum)}),
                  0)
            << idNum;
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
    EXPECT_EQ(centavos(QStringLiteral("SELECT HospitalRoomBoard + HospitalDrug + HospitalOthers + HospitalOR FROM "
                                      "Solvanta.tbMedClaim WHERE IDNum = '2026040007D'")),
              455000);
}

INSTANTIATE_TEST_SUITE_P(Db, DemoRules, support::backends(), support::backendName);

} // namespace
