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

} // namespace
