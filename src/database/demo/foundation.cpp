// The demonstration hospital: its settings, users, menu rights, signatories, rates and the
// cashier's receipts. Demo users (department "8" is this module's department):
//
//   user   password   department  rights  menu rights
//   ADMIN  admin123   8           A, S    every menu number
//   CLERK  clerk123   8           A, S    all but hospital information, signatories, recompute
//   SUPER  super123   46          A, S    none (the billing head's supervisor pass)
//
// Passwords are stored only in their enciphered form.
#include "database/demo/demo.h"

#include "platform/db/connection.h"

#include <QDate>

namespace database::demo {

namespace foundation_demo {

// One demonstration login, filled by position. The password is held here as typed and goes through
// encipher before it is bound.
struct User
{
    const char *id;
    const char *password;
    const char *department;
    const char *lastName;
    const char *firstName;
    const char *initial;
};

// Each entry gets a login row and a name row, but menu rights are written for the codes ADMIN and
// CLERK by name. A user added here gets no rights rows, just as SUPER gets none.
const User users[] = {
    {"ADMIN", "admin123", "8", "ADMINISTRATOR", "SYSTEM", "SA"},
    {"CLERK", "clerk123", "8", "REYES", "MARIA", "MR"},
    {"SUPER", "super123", "46", "CRUZ", "JOSE", "JC"},
};

// Menu numbers the clerk may not use: hospital information, signatories, recompute.
bool clerkWithheld(int menu)
{
    // These numbers take effect only within the range 1 to 225 that usersAndRights walks through.
    // A withheld menu still gets its rights row, with status 0 instead of 1.
    return menu == 127 || menu == 128 || menu == 211;
}

QString t(const char *s)
{
    return QString::fromUtf8(s);
}

// Writes one row into each of three settings tables. The tbMedHospital row is the one isEmpty
// counts, so it also marks the installation as filled. Its first sixteen columns are bound; the
// rest are literals broken into lines just as the column names are, so a new column needs its
// value at the matching place.
void hospital(db::Connection &cn)
{
    // The eras of the claim forms: old forms before 5 April 2009, the forms period until the
    // case rates of 1 September 2011, and the benefit packages from 1 January 2013.
    cn.Execute(QStringLiteral(R"(
        INSERT INTO Solvanta.tbMedHospital
               (HospitalName, HospitalAddress, AccreditationNo, Beds, Category, AuthorizedBeds,
                HospitalCode, PCF, AccountNum, NewBornPackageID, Administrator, AdminTitle, MSSD,
                FormsImplementationDate, ACRFormsImplementationDate, BenefitsImplementationDate,
                ActivatePhase1, ActivatePhase1_2, ActivatePhase2, isAllowShowReportDescription,
                isAllowCashMeds, isAllowOperationDate, isAllowUpdateSlashingCharges,
                isAllowDistributeSlashing, isAllowPrintOutDiagnosis, AllowedPrintOutDiagnosis,
                isAllowTentativeTransmittal, isAllowShowElapsedClaims, isAllowShowRTHClaims,
                isAllowMaximize, isAllowPrintPartV, isAllowUpdateDoctorPF, isAllowLateSubmission,
                isAllowTransmittalRefiled, SlashingForm, isAllowSlashing, isAllowSignatoryUserAccount,
                isAllowPatientAutomaticCompute, isAllowEntryAutomaticCompute, isAllowBuildFileNew,
                IsAllowIndexNumber, isAllowDirectAutomaticCompute, IsAllowDeleteTransmittal,
                IsAllowShowPerformedDate, IsAllowLockedFormsPrinting, IsAllowSeparatePart45,
                IsAllowEditPatientDays, IsAllowPart23Signatory)
        VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,
                0, 0, 0, 1,
                1, 1, 1,
                1, 1, 3,
                1, 1, 1,
                1, 1, 1, 1,
                1, '1', 1, 0,
                1, 1, 1,
                1, 1, 1,
                1, 0, 1,
                1, 1))"),
               QVariantList{t("MERCY VALLEY GENERAL HOSPITAL"), t("123 Rizal Avenue, San Isidro"), t("H92001234"),
                            t("150"), t("2"), t("150"), t("100123"), 40.0, t("PHIC"), QString(),
                            t("DR. ELENA M. SANTOS"), t("Medical Director"), t("LORNA P. DIZON"), QDate(2009, 4, 5),
                            QDate(2011, 9, 1), QDate(2013, 1, 1)});

    // A client code that matches none of the hospital variants: the general behaviour.
    cn.Execute(QStringLiteral("INSERT INTO Patient_Data.tbHospitalInfo (Company, Address1, Address2, TelNo, "
                              "ClientName) VALUES (?, ?, ?, ?, ?)"),
               QVariantList{t("MERCY VALLEY GENERAL HOSPITAL"), t("123 Rizal Avenue, San Isidro"),
                            t("Province of Laguna"), t("(049) 555-0123"), t("DEMO")});
    // Guarded operations run without asking for a user code and password.
    cn.Execute(QStringLiteral("INSERT INTO Build_File.tbcoBuildFileSetting (isAllowUserVerification) VALUES (0)"));
}

void usersAndRights(db::Connection &cn, const std::function<QString(const QString &)> &encipher)
{
    for (const User &u : users) {
        // EmployeeID ties this login row to the name row of the next insert. The two right codes
        // are constants, the same for each user; differences in access come from the menu rows
        // below.
        cn.Execute(QStringLiteral("INSERT INTO Password.tbPasswordMain (EmployeeID, Password, DepartmentID, "
                                  "Right_Code1, Right_Code2, LastName, FirstName) VALUES (?, ?, ?, 'A', 'S', ?, ?)"),
                   QVariantList{t(u.id), encipher(t(u.password)), t(u.department), t(u.lastName), t(u.firstName)});
        cn.Execute(QStringLiteral("INSERT INTO Password.tbPasswordMaster (EmployeeID, Initial, LastName, FirstName) "
                                  "VALUES (?, ?, ?, ?)"),
                   QVariantList{t(u.id), t(u.initial), t(u.lastName), t(u.firstName)});
    }
    // Each pass adds one menu entry and two rights rows, 225 and 450 in all. ADMIN gets status 1
    // throughout, while CLERK gets it for 222 menus and 0 for the three withheld. The menu number
    // is bound as text in both tables.
    for (int menu = 1; menu <= 225; ++menu) {
        const QString id = QString::number(menu);
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedMenu (MenuID, Status) VALUES (?, 1)"), QVariantList{id});
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, 1)"),
            QVariantList{t("ADMIN"), id});
        cn.Execute(
            QStringLiteral("INSERT INTO Solvanta.tbMedUserSetting (EmployeeID, MenuID, Status) VALUES (?, ?, ?)"),
            QVariantList{t("CLERK"), id, clerkWithheld(menu) ? 0 : 1});
    }
    cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedLogs (UserID, Remarks, LogDate) VALUES (?, ?, {NOW})"),
               QVariantList{t("ADMIN"), t("Update Hospital Info")});
}

// Enters one active and one inactive signatory. The flag is listed as text because the array holds
// only strings, and is turned into a number before binding.
void signatories(db::Connection &cn)
{
    const char *const rows[][3] = {
        {"DR. ELENA M. SANTOS", "Medical Director", "1"},
        {"ATTY. RAMON DELA PAZ", "Chief Administrative Officer", "0"},
    };
    for (const auto &r : rows)
        cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSignatory (Name, Capacity, isActive) VALUES (?, ?, ?)"),
                   QVariantList{t(r[0]), t(r[1]), QString::fromLatin1(r[2]).toInt()});
}

// Fills two rate tables with the same types and bands: three bands for each of four types, so
// twelve rows in each table.
void rates(db::Connection &cn)
{
    // Operating-room rates per relative-value band and hospital category type.
    struct Band
    {
        double from, to, rate;
    };
    // The bounds step by a hundredth, so a value with two decimals falls into one band: 30 into
    // the first, 30.01 into the second. The last band ends at 600.
    const Band bands[] = {{0, 30, 1200}, {30.01, 80, 2400}, {80.01, 600, 3600}};
    for (int type = 1; type <= 4; ++type) {
        for (const Band &b : bands) {
            // Type 1 takes the base rate and each further type adds a quarter of it: the middle
            // band's 2,400 becomes 3,000, 3,600 and 4,200 for types 2 to 4.
            const double rate = b.rate * (1.0 + 0.25 * (type - 1));
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedORRates (Type, FromRUV, ToRUV, RUVRate) "
                                      "VALUES (?, ?, ?, ?)"),
                       QVariantList{QString::number(type), b.from, b.to, rate});
            // This table takes one and a half times the rate just worked out, 4,200 becoming
            // 6,300. The applied date equals the FormsImplementationDate of the hospital row, so
            // the two should be changed together.
            cn.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedNewORRates (Type, FromRUV, ToRUV, RUVRate, "
                                      "AppliedDate) VALUES (?, ?, ?, ?, ?)"),
                       QVariantList{QString::number(type), b.from, b.to, rate * 1.5, QDate(2009, 4, 5)});
        }
    }
}

// Writes twelve weekly receipts whose number, day and amount all follow from the counter. They run
// from 5001001 on 15 January 2024 for 16,250 to 5001012 on 1 April 2024 for 30,000, with the
// cheque amount equal to the receipt amount.
void cashierReceipts(db::Connection &cn)
{
    // The insurer's cheques as the cashier recorded them; the claims desk checks OR numbers here.
    for (int i = 1; i <= 12; ++i) {
        const QString refNum = QStringLiteral("%1").arg(5001000 + i);
        const QDate day = QDate(2024, 1, 8).addDays(7 * i);
        const double amount = 15000.0 + 1250.0 * i;
        cn.Execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, TransDate, RevenueID, IDNum, "
                                  "PaymentFrom, Amount, CheckAmount) VALUES (?, ?, 'PH', 'PHIC', ?, ?, ?)"),
                   QVariantList{refNum, day, t("PHIC"), amount, amount});
        // Passes 3, 6, 9 and 12 add a lump sum of three times the receipt, numbered LS703 to
        // LS712. In pass 3 the receipt is 18,750 and the lump sum 56,250.
        if (i % 3 == 0)
            cn.Execute(QStringLiteral("INSERT INTO Billing.tbCashLumpSum (RefNum, TransDate, PaymentFrom, Amount) "
                                      "VALUES (?, ?, ?, ?)"),
                       QVariantList{QStringLiteral("LS%1").arg(700 + i), day, t("PHIC"), amount * 3});
    }
}

} // namespace foundation_demo

// Judges by the settings table alone, so it says nothing about whether the other areas have been
// filled. COUNT yields one row even for an empty table, so there is a value to read at 0, 0.
bool isEmpty(db::Connection &cn)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT COUNT(*) FROM Solvanta.tbMedHospital"));
    return db::toInt(r.value(0, 0)) == 0;
}

void fillFoundation(db::Connection &cn, const std::function<QString(const QString &)> &encipher)
{
    // One transaction spans the five helpers, so the settings row that isEmpty looks for is
    // committed together with the users, rights, rates and receipts. If a statement throws, commit
    // is not reached. A helper added here belongs before the commit.
    db::Transaction tx(cn);
    foundation_demo::hospital(cn);
    foundation_demo::usersAndRights(cn, encipher);
    foundation_demo::signatories(cn);
    foundation_demo::rates(cn);
    foundation_demo::cashierReceipts(cn);
    tx.commit();
}

} // namespace database::demo
