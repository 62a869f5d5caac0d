/*
 * Checks the screen that edits the hospital's header row, together with the text rules behind it.
 * The bed and apostrophe rules are called directly, without a database. The screen tests seed one
 * header row, a company and a package, let ClaimInfo take its copy, and build the form without
 * showing it, so that a test can still alter the row before opening. A save is then followed to
 * the stored row, to ClaimInfo and to app::hospital(), the last two being shared state that has to
 * agree with the table afterwards.
 */
#include "admin/frmHospInfo.h"

#include "admin/hospInfoRules.h"
#include "adminFixture.h"
#include "app/hospitalsettings.h"
#include "platform/components/claiminfo.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A case gives one text and the results expected from a step up and a step down. The name becomes
// part of the test's name, so it has to be unique and made of letters, digits and underscores.
struct BedsCase
{
    const char *name;
    const char *text;
    const char *up;
    const char *down;
};

class BedsArrows : public testing::TestWithParam<BedsCase>
{
};

// Both steps start from the same text and are not chained: "120" gives "121" up and "119" down.
TEST_P(BedsArrows, step_by_one_and_never_below_zero)
{
    const BedsCase &c = GetParam();
    EXPECT_EQ(hospInfoRules::bedsUp(QString::fromLatin1(c.text)), QString::fromLatin1(c.up));
    EXPECT_EQ(hospInfoRules::bedsDown(QString::fromLatin1(c.text)), QString::fromLatin1(c.down));
}

// Text is read by its leading number, so " 12b" counts as 12 and "abc" or "" as 0, which makes
// both step up to "1". A step down leaves the text as it stands when that number is zero or less:
// "-3" stays "-3" and "" stays "" rather than turning into "0". Fractions survive, with "2.5"
// going to "3.5" or "1.5".
INSTANTIATE_TEST_SUITE_P(Rules, BedsArrows,
                         testing::Values(BedsCase{"plain", "120", "121", "119"}, BedsCase{"zero", "0", "1", "0"},
                                         BedsCase{"one", "1", "2", "0"}, BedsCase{"empty", "", "1", ""},
                                         BedsCase{"not_a_number", "abc", "1", "abc"},
                                         BedsCase{"leading_number", " 12b", "13", "11"},
                                         BedsCase{"negative", "-3", "-2", "-3"},
                                         BedsCase{"decimal", "2.5", "3.5", "1.5"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Quotes that open or close a word are replaced just like the one inside "Luke's"; a text without
// apostrophes comes back unchanged.
TEST(HospInfoRules, apostrophes_become_grave_accents)
{
    EXPECT_EQ(hospInfoRules::withGraveAccents(QStringLiteral("St. Luke's 'A'")), QStringLiteral("St. Luke`s `A`"));
    EXPECT_EQ(hospInfoRules::withGraveAccents(QStringLiteral("plain")), QStringLiteral("plain"));
}

// Gives each test its own seeded row and a form that is built but not yet open. Tests that need
// another starting state change the table or the settings first and call support::open afterwards.
class HospitalInfoEditor : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it touches the connection.
        if (IsSkipped())
            return;
        // The doubled quotes are SQL escapes: the stored codes are A'1 and NB'1, so every lookup
        // by code has to cope with an apostrophe. The last flag is NULL on purpose, to show that
        // it opens as an unticked box.
        cn().Execute(QStringLiteral(R"(INSERT INTO Solvanta.tbMedHospital
            (HospitalName, HospitalAddress, AccreditationNo, Beds, Category, PCF, AccountNum, NewBornPackageID,
             Administrator, AdminTitle, MSSD, FormsImplementationDate, BenefitsImplementationDate,
             ActivatePhase1, ActivatePhase1_2, isAllowShowReportDescription)
            VALUES ('General Hospital', 'Main St', 'H-100', '120', '2', 40.5, 'A''1', 'NB''1', 'Dr. Cruz',
                    'Director', 'Ms. Lim', '2014-03-01 00:00:00', '2013-01-15 00:00:00', 1, 0, NULL))"));
        // A'1 belongs to the header row; B2 is there for the test that switches to another
        // account.
        cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbCompany (AccountNum, Company) VALUES ('A''1', 'Insurer "
                                    "Region'), ('B2', 'Other')"));
        cn().Execute(QStringLiteral("INSERT INTO Patient_Data.tbPackageList (PackageCode, Description, isActive) "
                                    "VALUES ('NB''1', 'Newborn Care', 1)"));
        admintest::signIn(db(), QStringLiteral("E1"));
        // Run before and after each test, because tests change app::hospital() and do not put it
        // back themselves.
        app::resetRun();
        // Comes after the header row is inserted, so that ClaimInfo's copy starts with "General
        // Hospital".
        ClaimInfo::instance().Connect(cn());
        form = std::make_unique<frmHospInfo>();
    }
    void TearDown() override
    {
        // Undoes SetUp from the end: the form goes while the sign-in and the database are still
        // there, and the base class comes last.
        form.reset();
        admintest::signOut();
        app::resetRun();
        support::DatabaseTest::TearDown();
    }

    // Finds a box by its index: 0 name, 1 address, 2 accreditation number, 3 beds, 4 category, 5
    // PCF, 6 account code, 7 company, 8 package description, 9 package code, 10 administrator, 12
    // MSSD. Note that the package's code is 9 and its description 8.
    QLineEdit *box(int i) { return support::child<QLineEdit>(*form, QStringLiteral("txtHospInfo(%1)").arg(i)); }
    // Reads the table directly, past the form and ClaimInfo. There is no WHERE, so it relies on
    // the single header row, and the column name goes into the SQL as it is.
    QVariant stored(const char *column)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM Solvanta.tbMedHospital").arg(QLatin1String(column)));
    }
    void save() { support::child<QPushButton>(*form, QStringLiteral("cmdSave"))->click(); }

    support::MessageScript script;
    std::unique_ptr<frmHospInfo> form;
};

// The company and the package description are not in the header row; they are looked up from its
// codes. The PCF stored as 40.5 is shown with two decimals.
TEST_P(HospitalInfoEditor, opening_shows_the_header_the_settings_the_company_and_the_package)
{
    support::open(*form);

    EXPECT_EQ(box(0)->text(), QStringLiteral("General Hospital"));
    EXPECT_EQ(box(3)->text(), QStringLiteral("120"));
    EXPECT_EQ(box(4)->text(), QStringLiteral("2"));
    EXPECT_EQ(box(5)->text(), QStringLiteral("40.50"));
    EXPECT_EQ(box(6)->text(), QStringLiteral("A'1"));
    EXPECT_EQ(box(7)->text(), QStringLiteral("Insurer Region"));
    EXPECT_EQ(box(9)->text(), QStringLiteral("NB'1"));
    EXPECT_EQ(box(8)->text(), QStringLiteral("Newborn Care"));
    EXPECT_EQ(box(12)->text(), QStringLiteral("Ms. Lim"));
    EXPECT_EQ(support::child<QDateEdit>(*form, QStringLiteral("dtpFormsDate"))->date(), QDate(2014, 3, 1));
    EXPECT_TRUE(support::child<QCheckBox>(*form, QStringLiteral("chkPhase1(0)"))->isChecked());
    EXPECT_FALSE(support::child<QCheckBox>(*form, QStringLiteral("chkReportDescription"))->isChecked());
    EXPECT_EQ(script.shownCount(), 0);
}

// The header saved (by another workstation) after this program read its copy at the start: the
// screen shows the stored header, and a save of another box keeps it.
TEST_P(HospitalInfoEditor, the_header_boxes_show_the_stored_row_not_the_copy_read_at_the_start)
{
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedHospital SET HospitalName = 'Valley General Hospital', "
                                "HospitalAddress = 'Rizal St', Beds = '150', Category = '3'"));
    // The premise of the test: the table has changed but ClaimInfo still holds the old name, so
    // the boxes below can only be right if they come from the table.
    ASSERT_EQ(ClaimInfo::instance().Hospital().Name, QStringLiteral("General Hospital"));
    support::open(*form);

    EXPECT_EQ(box(0)->text(), QStringLiteral("Valley General Hospital"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("Rizal St"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("H-100"));
    EXPECT_EQ(box(3)->text(), QStringLiteral("150"));
    EXPECT_EQ(box(4)->text(), QStringLiteral("3"));
    box(10)->setText(QStringLiteral("Dr. Reyes"));
    save();

    ASSERT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
    EXPECT_EQ(stored("HospitalName").toString(), QStringLiteral("Valley General Hospital"));
    EXPECT_EQ(stored("Category").toString(), QStringLiteral("3"));
    EXPECT_EQ(stored("Administrator").toString(), QStringLiteral("Dr. Reyes"));
    // The save also brings ClaimInfo's copy up to the stored header.
    EXPECT_EQ(ClaimInfo::instance().Hospital().Name, QStringLiteral("Valley General Hospital"));
}

TEST_P(HospitalInfoEditor, an_unknown_stored_account_is_reported_while_the_screen_opens)
{
    cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedHospital SET AccountNum = 'ZZ9'"));
    support::open(*form);

    EXPECT_TRUE(script.contains(QStringLiteral("Account Code does not exist...")));
    EXPECT_TRUE(form->isVisible());
    // The package is still looked up after the account has failed, so one unknown code does not
    // cut the loading short.
    EXPECT_EQ(box(8)->text(), QStringLiteral("Newborn Care"));
}

TEST_P(HospitalInfoEditor, account_and_package_checks)
{
    support::open(*form);
    // The validation reports through this flag: true means that the entry is refused.
    bool cancel = false;
    box(6)->setText(QStringLiteral("B2"));
    form->txtHospInfo_Validate(6, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(box(7)->text(), QStringLiteral("Other"));

    // Blanks count as no account at all: the company is cleared, with no message and no refusal.
    // The unknown package code further down is refused.
    box(6)->setText(QStringLiteral("   "));
    form->txtHospInfo_Validate(6, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_TRUE(box(7)->text().isEmpty());
    EXPECT_EQ(script.shownCount(), 0);

    box(9)->setText(QStringLiteral("XX"));
    form->txtHospInfo_Validate(9, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(script.contains(QStringLiteral("Invalid Code!")));
}

TEST_P(HospitalInfoEditor, save_stores_grave_accents_and_refreshes_this_workstations_settings)
{
    support::open(*form);
    box(0)->setText(QStringLiteral("St. Luke's"));
    box(1)->setText(QStringLiteral("O'Donnell St"));
    box(5)->setText(QStringLiteral("42.75"));
    box(10)->setText(QStringLiteral("  Dr. D'Cruz  "));
    box(12)->setText(QStringLiteral("M'SSD"));
    support::child<QCheckBox>(*form, QStringLiteral("chkPhase1(1)"))->setChecked(true);
    support::child<QDateEdit>(*form, QStringLiteral("dtpBenefitsDate"))->setDate(QDate(2020, 6, 30));
    save();

    ASSERT_EQ(script.shownCount(), 0) << script.lastText().toStdString();
    EXPECT_FALSE(form->isVisible());
    // Name, address, MSSD and administrator are stored with grave accents. The account and package
    // codes keep their apostrophe, since A`1 would no longer match the company stored as A'1.
    EXPECT_EQ(stored("HospitalName").toString(), QStringLiteral("St. Luke`s"));
    EXPECT_EQ(stored("HospitalAddress").toString(), QStringLiteral("O`Donnell St"));
    EXPECT_EQ(stored("MSSD").toString(), QStringLiteral("M`SSD"));
    EXPECT_EQ(stored("AccountNum").toString(), QStringLiteral("A'1"));
    EXPECT_EQ(stored("NewBornPackageID").toString(), QStringLiteral("NB'1"));
    EXPECT_DOUBLE_EQ(db::toDouble(stored("PCF")), 42.75);
    EXPECT_EQ(db::toDate(stored("BenefitsImplementationDate")), QDate(2020, 6, 30));

    // ClaimInfo keeps the name as typed, with its apostrophe, although the row holds the grave
    // accent.
    EXPECT_EQ(ClaimInfo::instance().Hospital().Name, QStringLiteral("St. Luke's"));
    EXPECT_DOUBLE_EQ(app::hospital().PCF, 42.75);
    EXPECT_TRUE(app::hospital().ActivatePhase1_2);
    EXPECT_EQ(app::hospital().BenefitsImplementationDate.date(), QDate(2020, 6, 30));
    // The administrator carries the grave accent here too. Trimming leaves open whether the outer
    // blanks were kept.
    EXPECT_EQ(app::hospital().Administrator.trimmed(), QStringLiteral("Dr. D`Cruz"));
}

TEST_P(HospitalInfoEditor, a_refused_validation_saves_nothing)
{
    support::ModalScript modal; // the validation dialog is closed without success
    // Switches on the validation step of the save; it has to follow SetUp, which resets the run.
    app::hospital().isAllowUserVerification = true;
    support::open(*form);
    box(0)->setText(QStringLiteral("Changed"));
    save();

    EXPECT_EQ(modal.shownCount(), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(stored("HospitalName").toString(), QStringLiteral("General Hospital"));
    EXPECT_EQ(ClaimInfo::instance().Hospital().Name, QStringLiteral("General Hospital"));
}

// The name typed in box 0 is valid, yet it must not be stored either: a bad PCF stops the save as
// a whole.
TEST_P(HospitalInfoEditor, a_pcf_that_is_not_a_number_stops_the_save)
{
    support::open(*form);
    box(0)->setText(QStringLiteral("Changed"));
    box(5)->setText(QStringLiteral("4x"));
    save();

    ASSERT_EQ(script.shownCount(), 1);
    // the refusal of the PCF, passed on under the name of the screen and its procedure
    EXPECT_EQ(script.last().text, QStringLiteral("frmHospInfo.cmdSave_Click: The PCF \"4x\" is not a number."));
    EXPECT_EQ(script.last().title, ui::applicationTitle());
    EXPECT_EQ(script.last().icon(), int(ui::Critical));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(stored("HospitalName").toString(), QStringLiteral("General Hospital"));
    EXPECT_EQ(ClaimInfo::instance().Hospital().Name, QStringLiteral("General Hospital"));
}

TEST_P(HospitalInfoEditor, the_package_button_searches_all_packages)
{
    QStringList asked;
    // Stands in for the package search: it logs the code asked for, fills both results and returns
    // true as for a package found.
    admin::setPackageSearch([&asked](const QString &code, QString *found, QString *description) {
        asked << code;
        *found = QStringLiteral("NB2");
        *description = QStringLiteral("Picked Package");
        return true;
    });
    support::open(*form);
    support::child<QPushButton>(*form, QStringLiteral("cmdNBPSearch"))->click();
    // The lambda refers to the local list, so it is taken out before the test returns and that
    // list is gone.
    admin::setPackageSearch({});

    EXPECT_EQ(asked, QStringList({QStringLiteral("NB'1"), QString()})); // the opening's check, then the list
    EXPECT_EQ(box(9)->text(), QStringLiteral("NB2"));
    EXPECT_EQ(box(8)->text(), QStringLiteral("Picked Package"));
}

// The clicks add up in the box: 120, 121, 120, 119.
TEST_P(HospitalInfoEditor, the_beds_arrows_change_the_box)
{
    support::open(*form);
    support::child<QToolButton>(*form, QStringLiteral("upBedsUp"))->click();
    EXPECT_EQ(box(3)->text(), QStringLiteral("121"));
    support::child<QToolButton>(*form, QStringLiteral("upBedsDown"))->click();
    support::child<QToolButton>(*form, QStringLiteral("upBedsDown"))->click();
    EXPECT_EQ(box(3)->text(), QStringLiteral("119"));
}

// Runs each HospitalInfoEditor test once for every backend that support::backends() gives.
INSTANTIATE_TEST_SUITE_P(Db, HospitalInfoEditor, support::backends(), support::backendName);

} // namespace
