#include "entryFixture.h"

#include "entry/frmDirect.h"
#include "entry/frmEntry.h"
#include "entry/frmOldEntry.h"
#include "platform/ui/gridentry.h"
#include "platform/values/number.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// What the four claim entry screens do alike with the keyboard, the page tabs and the closing
// question, each with its own words.
namespace entry_screens_test {

using entrytest::opened;
using entrytest::openedDirect;

struct Screen
{
    const char *name;
    std::function<std::unique_ptr<ui::Form>()> open;
    const char *question;
    const char *title;
    const char *countBox; // the box that takes a count or amount only; "" when none
};

void PrintTo(const Screen &s, std::ostream *os)
{
    *os << s.name;
}

const Screen Screens[] = {
    {"case_rates", [] { return opened<frmEntryACR>(QStringLiteral("2024000302")); }, "Are you sure to close this form?",
     "Solvanta", "txtDays"},
    {"single_package", [] { return opened<frmEntry>(QStringLiteral("2010006001")); },
     "Are you sure to close this form?", "Solvanta", "txtDays"},
    {"oldest", [] { return opened<frmOldEntry>(QStringLiteral("2007012001")); }, "Are you sure to exit?", "Solvanta",
     ""}, // the message box's own title
    {"direct_filing", [] { return openedDirect(QStringLiteral("2024003002D")); }, "Are you sure to exit?", "MESSAGE",
     "txtAmount"},
};

class EntryScreens : public entrytest::EntryScreen, public testing::WithParamInterface<Screen>
{
protected:
    std::unique_ptr<ui::Form> open()
    {
        auto form = GetParam().open();
        EXPECT_TRUE(form->isVisible()) << messages.lastText().toStdString();
        return form;
    }
    template<class T> static T *of(ui::Form &form, const char *name)
    {
        return support::child<T>(form, QString::fromLatin1(name));
    }
};

TEST_P(EntryScreens, closing_asks_the_screens_question_once_and_no_keeps_the_screen)
{
    auto form = open();
    messages.clear();
    messages.answer(ui::Answer::No);
    of<QPushButton>(*form, "cmdCancel")->click();
    ASSERT_EQ(messages.shownCount(), 1);
    EXPECT_EQ(messages.lastText(), QString::fromLatin1(GetParam().question));
    EXPECT_EQ(messages.last().title, QString::fromLatin1(GetParam().title));
    EXPECT_TRUE(form->isVisible());

    of<QPushButton>(*form, "cmdCancel")->click();
    EXPECT_EQ(messages.shownCount(), 2);
    EXPECT_FALSE(form->isVisible());
}

TEST_P(EntryScreens, keys_and_page_tabs)
{
    auto form = open();
    auto *tabs = of<QTabWidget>(*form, "stMed");
    QWidget *memberNumber = of<QLineEdit>(*form, "txtMemNumber");
    QWidget *admittingDiagnosis = of<QLineEdit>(*form, "txtAdmDx");
    QWidget *charges = of<ui::GridEntry>(*form, "geCharges");
    QWidget *doctors = of<ui::GridEntry>(*form, "geDoctors");

    // The first page change after opening moves no focus; later ones go to the page's first box,
    // and only the current page's frame takes input.
    QWidget *before = form->focusWidget();
    tabs->setCurrentIndex(1);
    EXPECT_EQ(form->focusWidget(), before);
    const std::pair<int, QWidget *> pages[] = {{2, charges}, {3, doctors}, {0, memberNumber}, {1, admittingDiagnosis}};
    for (const auto &[page, first] : pages) {
        tabs->setCurrentIndex(page);
        EXPECT_EQ(form->focusWidget(), first) << "page " << page;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(of<QGroupBox>(*form, QStringLiteral("frmMain(%1)").arg(i).toLatin1())->isEnabled(), i == page)
                << "page " << page << ", frame " << i;
    }

    // Enter in the admitting diagnosis goes on to the diagnosis grid.
    support::pressEnter(of<QLineEdit>(*form, "txtAdmDx"));
    EXPECT_EQ(form->focusWidget(), of<ui::GridEntry>(*form, "geDx"));

    // The membership type changes only by choosing from the list.
    auto *type = of<QComboBox>(*form, "cmbType");
    ASSERT_GT(type->count(), 1);
    const QString chosen = type->currentText();
    for (int i = 0; i < type->count(); ++i)
        QTest::keyClicks(type, type->itemText(i).left(1));
    EXPECT_EQ(type->currentText(), chosen);

    // The count box takes digits and one point.
    if (*GetParam().countBox != 0) {
        auto *box = of<QLineEdit>(*form, GetParam().countBox);
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1x.2.a5"));
        EXPECT_EQ(box->text(), QStringLiteral("1.25"));
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QStringLiteral("1.2"));
    }
}

// The name and address typed for a member who is not on file are stored and shown again when the
// claim is opened anew, whoever the member is. A member number typed that is not on file then
// empties them, unless the patient is the member, also when the page is changed by a click on its
// tab. The number itself is kept by the save and shown again.
TEST_P(EntryScreens, a_patient_who_is_the_member_keeps_the_members_name_and_address)
{
    const struct
    {
        const char *relationship;
        bool kept;
    } cases[] = {{"optRel(0)", true}, {"optRel(1)", false}}; // "Self" ("None" on the oldest screen), "Spouse"
    for (const auto &c : cases) {
        SCOPED_TRACE(c.relationship);
        {
            auto form = open();
            support::click(of<QRadioButton>(*form, c.relationship));
            auto *number = of<QLineEdit>(*form, "txtMemNumber");
            number->clear();
            for (const auto &[name, typed] :
                 {std::pair{"txtMember(0)", "DELA PAZ"}, {"txtMember(1)", "12 MABINI ST."}}) {
                of<QLineEdit>(*form, name)->clear();
                support::type(of<QLineEdit>(*form, name), QString::fromLatin1(typed));
            }
            messages.answer(ui::Answer::Yes);
            of<QPushButton>(*form, "cmdSave")->click();
            EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
        }
        auto form = open();
        EXPECT_TRUE(of<QRadioButton>(*form, c.relationship)->isChecked());
        EXPECT_EQ(of<QLineEdit>(*form, "txtMember(0)")->text(), QStringLiteral("DELA PAZ"));
        EXPECT_EQ(of<QLineEdit>(*form, "txtMember(1)")->text(), QStringLiteral("12 MABINI ST."));
        const QString last = c.kept ? QStringLiteral("DELA PAZ") : QString();
        const QString street = c.kept ? QStringLiteral("12 MABINI ST.") : QString();

        auto *number = of<QLineEdit>(*form, "txtMemNumber");
        support::type(number, QStringLiteral("190123456789"));
        auto *tabs = of<QTabWidget>(*form, "stMed");
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(of<QLineEdit>(*form, "txtMember(0)")->text(), last);
        EXPECT_EQ(of<QLineEdit>(*form, "txtMember(1)")->text(), street);
        messages.answer(ui::Answer::Yes);
        of<QPushButton>(*form, "cmdSave")->click();
        // the number typed, though not on file, is there again when the claim is opened anew
        EXPECT_EQ(of<QLineEdit>(*open(), "txtMemNumber")->text(), QStringLiteral("190123456789"));
    }
}

// One click on a doctor's "Actual" cell and a fee typed a key at a time, the screen's events
// running between the keys as they do for a clerk: the fee is stored whole.
TEST_P(EntryScreens, a_fee_typed_after_one_click_is_taken_whole)
{
    auto form = open();
    of<QTabWidget>(*form, "stMed")->setCurrentIndex(3);
    auto *doctors = of<ui::GridEntry>(*form, "geDoctors");
    // the model holds no header row: its row 0 is the grid's row 1
    QTest::mouseClick(doctors->viewport(), Qt::LeftButton, {},
                      doctors->visualRect(doctors->model()->index(0, 3)).center());
    ASSERT_EQ(doctors->Row(), 1);
    ASSERT_EQ(doctors->Col(), 3);
    for (const QChar c : QStringLiteral("5000")) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QApplication::processEvents();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(values::val(doctors->cellText(1, 3)), 5000.0);
    messages.answer(ui::Answer::Yes);
    form->close();
}

// A Date Performed typed with one-digit month and day is saved as that day.
TEST_P(EntryScreens, a_one_digit_date_performed_is_saved)
{
    {
        auto form = open();
        of<ui::GridEntry>(*form, "geDoctors")->setCellText(1, 7, QStringLiteral("3/5/2012"));
        messages.answer(ui::Answer::Yes);
        of<QPushButton>(*form, "cmdSave")->click();
        EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
    }
    auto form = open();
    EXPECT_EQ(of<ui::GridEntry>(*form, "geDoctors")->cellText(1, 7), QStringLiteral("03/05/2012"));
    messages.answer(ui::Answer::Yes);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Each, EntryScreens, testing::ValuesIn(Screens),
                         [](const testing::TestParamInfo<Screen> &info) { return std::string(info.param.name); });

// What the case-rate and the single-package screens, twins of one generation, do alike.
class TwinScreens : public EntryScreens
{
protected:
    static QLineEdit *box(ui::Form &form, const char *name) { return of<QLineEdit>(form, name); }
};

// The screens whose member page looks members, employers and zip codes up alike.
class LookUpScreens : public TwinScreens
{
};

// A member on file fills the member page from the member number; the employer number and the
// zip codes bring their own records.
TEST_P(LookUpScreens, member_employer_and_zip_look_ups)
{
    db.cn().Execute(QStringLiteral("INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, "
                                   "MiddleName, Street, Barangay, ZipCode, BirthDate, EmployerNum) VALUES "
                                   "('0399999999', '1', 'REYES', 'ANA', 'MANALO', '5 MABINI ST.', 'POBLACION', "
                                   "'4001', '1980-01-02 00:00:00', 'E002')"));
    auto form = open();
    QLineEdit *number = box(*form, "txtMemNumber");
    number->clear();
    support::type(number, QStringLiteral("0399999999"));
    support::pressEnter(number);
    EXPECT_EQ(box(*form, "txtMember(0)")->text(), QStringLiteral("REYES"));
    EXPECT_EQ(box(*form, "txtMember(7)")->text(), QStringLiteral("ANA"));
    EXPECT_EQ(box(*form, "txtMember(1)")->text(), QStringLiteral("5 MABINI ST."));
    EXPECT_EQ(box(*form, "txtMember(4)")->text(), QStringLiteral("ALAMINOS")); // the town of zip code 4001
    EXPECT_EQ(box(*form, "txtEmplrNumber")->text(), QStringLiteral("E002"));
    EXPECT_EQ(box(*form, "txtMember(5)")->text(), QStringLiteral("LAGUNA POWER COOPERATIVE"));
    EXPECT_EQ(of<QDateEdit>(*form, "dtpBday")->date(), QDate(1980, 1, 2));
    EXPECT_EQ(form->focusWidget(), box(*form, "txtEmplrNumber"));

    QLineEdit *employer = box(*form, "txtEmplrNumber");
    employer->clear();
    support::type(employer, QStringLiteral("E003"));
    support::pressEnter(employer);
    EXPECT_EQ(box(*form, "txtMember(5)")->text(), QStringLiteral("DEPARTMENT OF EDUCATION - LAGUNA"));
    EXPECT_EQ(box(*form, "txtMember(6)")->text(), QStringLiteral("STA. CRUZ, LAGUNA"));

    // a zip code on file brings its town; letters are not taken in the member's
    const struct
    {
        const char *zip, *town, *typed, *kept;
    } zips[] = {{"txtMember(3)", "txtMember(4)", "42x17", "4217"}, {"txtPatInfo(5)", "txtPatInfo(6)", "4027", "4027"}};
    for (const auto &z : zips) {
        box(*form, z.zip)->clear();
        support::type(box(*form, z.zip), QString::fromLatin1(z.typed));
        EXPECT_EQ(box(*form, z.zip)->text(), QString::fromLatin1(z.kept)) << z.zip;
    }
    EXPECT_EQ(box(*form, "txtMember(4)")->text(), QStringLiteral("LIPA CITY"));
    EXPECT_EQ(box(*form, "txtPatInfo(6)")->text(), QStringLiteral("CALAMBA CITY"));
    messages.answer(ui::Answer::Yes);
    form->close();
}

// Client TWZ: the membership type shows its transmittal category ("Indigent" for GSIS), which
// the save stores as one letter.
TEST_P(TwinScreens, the_transmittal_category_of_client_twz)
{
    app::run().ClientCode = QStringLiteral("TWZ");
    auto form = open();
    auto *type = of<QComboBox>(*form, "cmbType");
    auto *frame = of<QGroupBox>(*form, "fraTrans");
    for (int i = 0; i < type->count(); ++i) {
        type->setCurrentIndex(i);
        const bool shown = type->itemText(i) == QLatin1String("SSS") || type->itemText(i) == QLatin1String("GSIS");
        EXPECT_EQ(!frame->isHidden(), shown) << type->itemText(i).toStdString();
    }
    const int gsis = type->findText(QStringLiteral("GSIS"));
    ASSERT_GE(gsis, 0);
    type->setCurrentIndex(gsis);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(frame->title(), QStringLiteral("GSIS - Transmittal Category"));
    EXPECT_EQ(of<QRadioButton>(*form, "optOptions(2)")->text(), QStringLiteral("Indigent"));
    support::click(of<QRadioButton>(*form, "optOptions(2)"));
    of<QPushButton>(*form, "cmdSave")->click();
    EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
    const QString id = of<QLineEdit>(*form, "txtPatInfo(0)")->text();
    EXPECT_EQ(scalar(QStringLiteral("SELECT TransMemberType FROM tbMedPatient WHERE IDNum = ?"), {id}).toString(),
              QStringLiteral("I")); // the third option with GSIS
}

// "Update" sends the admitting membership type in capitals and says so.
TEST_P(TwinScreens, update_stores_the_admitting_membership_type)
{
    auto form = open();
    const QString id = of<QLineEdit>(*form, "txtPatInfo(0)")->text().trimmed();
    support::type(box(*form, "txtMedCode"), QStringLiteral("nhip"));
    standIns.calls.clear();
    of<QPushButton>(*form, "cmdUpdateSolvanta")->click();
    ASSERT_EQ(standIns.count(QStringLiteral("Medic_UpdateAdmSolvantaType")), 1);
    for (const auto &[name, args] : standIns.calls)
        if (name == QLatin1String("Medic_UpdateAdmSolvantaType")) {
            EXPECT_EQ(args.value(0).toString(), id);
            EXPECT_EQ(args.value(1).toString(), QStringLiteral("NHIP"));
        }
    EXPECT_EQ(messages.lastText(), QStringLiteral("Membership updated."));
    messages.answer(ui::Answer::Yes);
    form->close();
}

// An ICD-10 code typed on a row without text brings its description, and Enter writes the code
// back in capitals.
TEST_P(TwinScreens, a_typed_icd10_code_brings_its_description)
{
    auto form = open();
    of<QTabWidget>(*form, "stMed")->setCurrentIndex(1);
    auto *dx = of<ui::GridEntry>(*form, "geDx");
    dx->setFocus();
    dx->setRow(4);
    dx->setCol(2);
    support::type(dx, QStringLiteral("j18.9"));
    support::pressEnter(dx);
    EXPECT_EQ(dx->cellText(4, 1), QStringLiteral("PNEUMONIA, UNSPECIFIED"));
    EXPECT_EQ(dx->cellText(4, 2), QStringLiteral("J18.9"));
    messages.answer(ui::Answer::Yes);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Each, TwinScreens, testing::ValuesIn(Screens, Screens + 2),
                         [](const testing::TestParamInfo<Screen> &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Each, LookUpScreens, testing::ValuesIn(Screens, Screens + 3),
                         [](const testing::TestParamInfo<Screen> &info) { return std::string(info.param.name); });

} // namespace entry_screens_test
