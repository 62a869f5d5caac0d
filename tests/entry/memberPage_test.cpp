#include "entryFixture.h"

#include "entry/frmDirect.h"
#include "entry/frmEntry.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QTableWidget>
#include <QTest>

// The member page of the case-rate, single-package and direct-filing screens, as a clerk works
// it: member, employer and zip look-ups and pick lists, the transmittal category of client TWZ
// and the admitting membership type.
namespace member_page_test {

using entrytest::opened;
using entrytest::openedDirect;

struct Screen
{
    const char *name;
    std::function<std::unique_ptr<ui::Form>()> open;
    const char *idNum;              // the stored claim it opens
    QStringList emptiedWhenUnknown; // member boxes a number not on file empties, unless "Self"
    bool employerNumberInCapitals;  // checked where the screen's rule asks for capitals
    bool enterInTypeCode;           // Enter in the admitting type's code box stores it or opens the picker
    bool townFollowsTheZip;         // every change of a zip code looks its town up (else Enter only)
    bool emptyEmployerEnterCounts;  // Enter in an empty employer number sends the next arrival in the
                                    // employer's address to the name, as a look-up would
};

void PrintTo(const Screen &s, std::ostream *os)
{
    *os << s.name;
}

// Last name, street, barangay, zip code and town on the twins; the direct-filing screen empties
// the member's first and middle name too.
const QStringList TwinEmptied{QStringLiteral("txtMember(0)"), QStringLiteral("txtMember(1)"),
                              QStringLiteral("txtMember(2)"), QStringLiteral("txtMember(3)"),
                              QStringLiteral("txtMember(4)")};
const QStringList DirectEmptied =
    TwinEmptied + QStringList{QStringLiteral("txtMember(7)"), QStringLiteral("txtMember(8)")};

const Screen Screens[] = {
    {"case_rates", [] { return opened<frmEntryACR>(QStringLiteral("2024000302")); }, "2024000302", TwinEmptied, false,
     true, true, true},
    {"single_package", [] { return opened<frmEntry>(QStringLiteral("2010006001")); }, "2010006001", TwinEmptied, false,
     true, true, true},
    {"direct_filing", [] { return openedDirect(QStringLiteral("2024003002D")); }, "2024003002D", DirectEmptied, true,
     false, false, false},
};

class MemberPage : public entrytest::EntryScreen, public testing::WithParamInterface<Screen>
{
protected:
    void SetUp() override
    {
        EntryScreen::SetUp();
        // A member of type 1 ("SSS") working for employer E002, with a zip code on file.
        db.cn().Execute(QStringLiteral(
            "INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, Street, "
            "Barangay, ZipCode, BirthDate, EmployerNum) VALUES ('0399999999', '1', 'REYES', 'ANA', 'MANALO', "
            "'5 MABINI ST.', 'POBLACION', '4001', '1980-01-02 00:00:00', 'E002')"));
    }

    std::unique_ptr<ui::Form> open()
    {
        auto form = GetParam().open();
        EXPECT_TRUE(form->isVisible()) << messages.lastText().toStdString();
        return form;
    }
    QString idNum() const { return QString::fromLatin1(GetParam().idNum); }
    template<class T> static T *of(ui::Form &form, const QString &name) { return support::child<T>(form, name); }
    static QLineEdit *box(ui::Form &form, const QString &name) { return of<QLineEdit>(form, name); }
    static QString text(ui::Form &form, const QString &name) { return box(form, name)->text(); }
    static void retype(QLineEdit *b, const QString &typed)
    {
        b->clear();
        support::type(b, typed);
    }
    static void close(ui::Form &form) { form.close(); } // the closing question answered Yes
};

const QStringList MemberBoxes{QStringLiteral("txtMember(0)"), QStringLiteral("txtMember(1)"),
                              QStringLiteral("txtMember(2)"), QStringLiteral("txtMember(3)"),
                              QStringLiteral("txtMember(4)"), QStringLiteral("txtMember(7)"),
                              QStringLiteral("txtMember(8)")};

// A member number not on file empties the member's name and address (which boxes is the
// screen's own) unless the patient is the member; the birth date and the employer always stay.
TEST_P(MemberPage, a_member_number_not_on_file)
{
    const struct
    {
        const char *relationship;
        bool self;
    } cases[] = {{"optRel(1)", false}, {"optRel(0)", true}}; // "Spouse", "Self"
    for (const auto &c : cases) {
        SCOPED_TRACE(c.relationship);
        auto form = open();
        support::click(of<QRadioButton>(*form, QString::fromLatin1(c.relationship)));
        std::map<QString, QString> before;
        for (const QString &name : MemberBoxes) {
            if (name != QLatin1String("txtMember(4)"))
                retype(box(*form, name),
                       name == QLatin1String("txtMember(3)") ? QStringLiteral("4000") : QStringLiteral("KEPT ") + name);
            before[name] = text(*form, name);
        }
        of<QDateEdit>(*form, QStringLiteral("dtpBday"))->setDate(QDate(1970, 5, 6));
        const QString employer = text(*form, QStringLiteral("txtMember(5)"));
        const QString employerNumber = text(*form, QStringLiteral("txtEmplrNumber"));

        QLineEdit *number = box(*form, QStringLiteral("txtMemNumber"));
        retype(number, QStringLiteral("0300000000"));
        support::pressEnter(number);
        for (const QString &name : MemberBoxes) {
            const bool emptied = !c.self && GetParam().emptiedWhenUnknown.contains(name);
            EXPECT_EQ(text(*form, name), emptied ? QString() : before[name]) << name.toStdString();
        }
        EXPECT_EQ(text(*form, QStringLiteral("txtMemNumber")), QStringLiteral("0300000000"));
        EXPECT_EQ(of<QDateEdit>(*form, QStringLiteral("dtpBday"))->date(), QDate(1970, 5, 6));
        EXPECT_EQ(text(*form, QStringLiteral("txtEmplrNumber")), employerNumber);
        EXPECT_EQ(text(*form, QStringLiteral("txtMember(5)")), employer);
        close(*form);
    }
}

// The member number is typed in capitals, and so is the employer number on the direct-filing
// screen. An employer number on file brings its name and address and leaves the cursor in the
// address; one not on file empties both and leaves it in the name, ready for a new employer.
TEST_P(MemberPage, employer_look_up_and_the_cases_of_typed_numbers)
{
    auto form = open();
    QLineEdit *number = box(*form, QStringLiteral("txtMemNumber"));
    retype(number, QStringLiteral("ab-12"));
    EXPECT_EQ(number->text(), QStringLiteral("AB-12"));
    QLineEdit *employer = box(*form, QStringLiteral("txtEmplrNumber"));
    retype(employer, QStringLiteral("e003"));
    if (GetParam().employerNumberInCapitals) {
        EXPECT_EQ(employer->text(), QStringLiteral("E003"));
    }

    const struct
    {
        const char *typed, *name, *address, *focus;
    } cases[] = {
        {"E003", "DEPARTMENT OF EDUCATION - LAGUNA", "STA. CRUZ, LAGUNA", "txtMember(6)"},
        {"E999", "", "", "txtMember(5)"}, // not on file
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        retype(employer, QString::fromLatin1(c.typed));
        support::pressEnter(employer);
        EXPECT_EQ(text(*form, QStringLiteral("txtMember(5)")), QString::fromLatin1(c.name));
        EXPECT_EQ(text(*form, QStringLiteral("txtMember(6)")), QString::fromLatin1(c.address));
        EXPECT_EQ(form->focusWidget(), box(*form, QString::fromLatin1(c.focus)));
    }
    close(*form);
}

// On the twins Enter in an empty employer number looks nothing up, and the next arrival in the
// employer's address is sent once to the employer's name.
TEST_P(MemberPage, enter_in_an_empty_employer_number)
{
    if (!GetParam().emptyEmployerEnterCounts)
        GTEST_SKIP() << "this screen only moves on";
    auto form = open();
    const QString name = text(*form, QStringLiteral("txtMember(5)"));
    const QString address = text(*form, QStringLiteral("txtMember(6)"));
    QLineEdit *employer = box(*form, QStringLiteral("txtEmplrNumber"));
    employer->clear();
    support::pressEnter(employer);
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(5)")), name);
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(6)")), address);
    for (const char *landing : {"txtMember(5)", "txtMember(6)"}) {
        support::click(box(*form, QStringLiteral("txtMember(6)")));
        QCoreApplication::processEvents(); // the screen hands the focus on after the click
        EXPECT_EQ(form->focusWidget(), box(*form, QString::fromLatin1(landing)));
    }
    close(*form);
}

// The member's zip code takes digits only; on the twins each change looks its town up: a zip not
// on file leaves the town, an emptied one empties it. The patient's zip takes any character, in
// capitals.
TEST_P(MemberPage, zip_codes_and_their_towns)
{
    auto form = open();
    QLineEdit *patientZip = box(*form, QStringLiteral("txtPatInfo(5)"));
    retype(patientZip, QStringLiteral("4b"));
    EXPECT_EQ(patientZip->text(), QStringLiteral("4B"));
    if (!GetParam().townFollowsTheZip) {
        close(*form);
        return;
    }
    QLineEdit *zip = box(*form, QStringLiteral("txtMember(3)"));
    const struct
    {
        const char *typed, *kept, *town;
    } cases[] = {
        {"42x17", "4217", "LIPA CITY"}, // letters dropped; 4217 is Lipa City's
        {"9999", "9999", "LIPA CITY"},  // typed over it, not on file: the town stays
        {"", "", ""},                   // emptied: so is the town
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        zip->selectAll();
        if (*c.typed == 0)
            support::pressKey(zip, Qt::Key_Backspace);
        support::type(zip, QString::fromLatin1(c.typed));
        EXPECT_EQ(zip->text(), QString::fromLatin1(c.kept));
        EXPECT_EQ(text(*form, QStringLiteral("txtMember(4)")), QString::fromLatin1(c.town));
    }
    retype(patientZip, QStringLiteral("4027"));
    EXPECT_EQ(text(*form, QStringLiteral("txtPatInfo(6)")), QStringLiteral("CALAMBA CITY"));
    close(*form);
}

// The member list offers the members of the membership type shown; a pick fills the member page
// and leaves the cursor where it was, and closing the list without a pick changes nothing.
TEST_P(MemberPage, the_member_and_employer_lists)
{
    auto form = open();
    auto *type = of<QComboBox>(*form, QStringLiteral("cmbType"));
    auto *list = of<QPushButton>(*form, QStringLiteral("cmdMemberList"));
    const QString lastName = text(*form, QStringLiteral("txtMember(0)"));

    // "GSIS" (type 2): the SSS member is not offered
    type->setCurrentIndex(type->findText(QStringLiteral("GSIS")));
    int offered = -1;
    modals.then([&offered](QDialog &picker) {
        support::type(support::child<QLineEdit>(picker, QStringLiteral("txtSearch")), QStringLiteral("0399999999"));
        offered = support::child<QTableWidget>(picker, QStringLiteral("lstResults"))->rowCount();
    });
    support::click(list);
    EXPECT_EQ(offered, 0);
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(0)")), lastName);
    EXPECT_EQ(form->focusWidget(), list);

    // "SSS" (type 1): offered and taken
    type->setCurrentIndex(type->findText(QStringLiteral("SSS")));
    modals.then([&offered](QDialog &picker) {
        support::type(support::child<QLineEdit>(picker, QStringLiteral("txtSearch")), QStringLiteral("0399999999"));
        auto *rows = support::child<QTableWidget>(picker, QStringLiteral("lstResults"));
        offered = rows->rowCount();
        rows->setCurrentCell(0, 0);
        support::pressEnter(rows);
    });
    support::click(list);
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(text(*form, QStringLiteral("txtMemNumber")), QStringLiteral("0399999999"));
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(0)")), QStringLiteral("REYES"));
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(4)")), QStringLiteral("ALAMINOS")); // the town of 4001
    EXPECT_EQ(text(*form, QStringLiteral("txtEmplrNumber")), QStringLiteral("E002"));
    EXPECT_EQ(of<QDateEdit>(*form, QStringLiteral("dtpBday"))->date(), QDate(1980, 1, 2));
    EXPECT_EQ(form->focusWidget(), list);

    // the employer list: closed without a pick, then a pick
    auto *employers = of<QPushButton>(*form, QStringLiteral("cmdEmployerList"));
    support::click(employers);
    EXPECT_EQ(text(*form, QStringLiteral("txtEmplrNumber")), QStringLiteral("E002"));
    modals.then([](QDialog &picker) {
        support::type(support::child<QLineEdit>(picker, QStringLiteral("txtSearch")), QStringLiteral("E003"));
        auto *rows = support::child<QTableWidget>(picker, QStringLiteral("lstResults"));
        rows->setCurrentCell(0, 0);
        support::pressEnter(rows);
    });
    support::click(employers);
    EXPECT_EQ(text(*form, QStringLiteral("txtEmplrNumber")), QStringLiteral("E003"));
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(5)")), QStringLiteral("DEPARTMENT OF EDUCATION - LAGUNA"));
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(6)")), QStringLiteral("STA. CRUZ, LAGUNA"));
    close(*form);
}

// "Self" fills only the member boxes that are empty, from the patient's.
TEST_P(MemberPage, self_fills_only_empty_member_boxes)
{
    auto form = open();
    support::click(of<QRadioButton>(*form, QStringLiteral("optRel(1)")));
    box(*form, QStringLiteral("txtMember(0)"))->clear();
    retype(box(*form, QStringLiteral("txtMember(1)")), QStringLiteral("OLD ST."));
    support::click(of<QRadioButton>(*form, QStringLiteral("optRel(0)")));
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(0)")), text(*form, QStringLiteral("txtPatInfo(2)")));
    EXPECT_FALSE(text(*form, QStringLiteral("txtMember(0)")).isEmpty());
    EXPECT_EQ(text(*form, QStringLiteral("txtMember(1)")), QStringLiteral("OLD ST."));
    close(*form);
}

// ---- transmittal category of client TWZ -------------------------------------------------------

// The stored category ticks its option under the membership type the claim opens with; a save
// writes the category of the ticked option: "E" employed, "P" pensioner, and the third option
// "S" for SSS, "I" for GSIS, nothing for another type.
TEST_P(MemberPage, transmittal_category_of_client_twz)
{
    app::run().ClientCode = QStringLiteral("TWZ");
    const struct
    {
        const char *type, *stored;
        int ticked;           // option ticked after the opening
        const char *third;    // caption of the third option
        const char *changeTo; // type chosen before the save; "" none
        int tick;             // option ticked before the save; -1 none
        const char *written;
    } cases[] = {
        {"1", "S", 2, "Self Employed", "", -1, "S"}, {"2", "I", 2, "Indigent", "", -1, "I"},
        {"1", "I", 2, "Self Employed", "", -1, "S"}, // a GSIS category of a member now SSS
        {"1", "", 0, "Self Employed", "", -1, "E"},  // nothing stored: "Employed"
        {"2", "X", 0, "Indigent", "", 1, "P"},       // an unknown category ticks nothing new
        {"2", "I", 2, "Indigent", "OWP", -1, ""},    // the third option of another type
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.stored << " " << c.changeTo);
        db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET MemberType = ?, TransMemberType = ? "
                                       "WHERE IDNum = ?"),
                        {QString::fromLatin1(c.type), QString::fromLatin1(c.stored), idNum()});
        db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedMember SET MemberType = ? WHERE MemberNumber = "
                                       "(SELECT MemberNumber FROM Solvanta.tbMedPatient WHERE IDNum = ?)"),
                        {QString::fromLatin1(c.type), idNum()});
        auto form = open();
        auto *frame = of<QGroupBox>(*form, QStringLiteral("fraTrans"));
        auto *type = of<QComboBox>(*form, QStringLiteral("cmbType"));
        const QString typeName =
            QLatin1String(c.type) == QLatin1String("1") ? QStringLiteral("SSS") : QStringLiteral("GSIS");
        EXPECT_EQ(type->currentText(), typeName);
        EXPECT_FALSE(frame->isHidden());
        EXPECT_EQ(frame->title(), typeName + QStringLiteral(" - Transmittal Category"));
        EXPECT_EQ(of<QRadioButton>(*form, QStringLiteral("optOptions(2)"))->text(), QString::fromLatin1(c.third));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(of<QRadioButton>(*form, QStringLiteral("optOptions(%1)").arg(i))->isChecked(), i == c.ticked)
                << i;
        if (*c.changeTo != 0) {
            type->setCurrentIndex(type->findText(QString::fromLatin1(c.changeTo)));
            EXPECT_TRUE(frame->isHidden());
        }
        if (c.tick >= 0)
            support::click(of<QRadioButton>(*form, QStringLiteral("optOptions(%1)").arg(c.tick)));
        of<QPushButton>(*form, QStringLiteral("cmdSave"))->click();
        EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT TransMemberType FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {idNum()})
                      .toString(),
                  QString::fromLatin1(c.written));
    }
}

// Any other client neither shows, reads nor writes the category.
TEST_P(MemberPage, other_clients_keep_the_stored_transmittal_category)
{
    app::run().ClientCode = QStringLiteral("KWV");
    db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET TransMemberType = 'P' WHERE IDNum = ?"),
                    {idNum()});
    auto form = open();
    EXPECT_TRUE(of<QGroupBox>(*form, QStringLiteral("fraTrans"))->isHidden());
    of<QPushButton>(*form, QStringLiteral("cmdSave"))->click();
    EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT TransMemberType FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {idNum()})
                  .toString(),
              QStringLiteral("P"));
}

// ---- admitting membership type ------------------------------------------------------------------

// A code typed and confirmed with Enter is stored in capitals when the table knows it; otherwise
// the picker opens, and closing it stores nothing. "Update" stores whatever the box holds, an
// empty code too. After each update the boxes show what is stored.
TEST_P(MemberPage, the_admitting_membership_type)
{
    // the stored type read back as the database answers it
    registry.add(QStringLiteral("Medic_GetAdmSolvantaType"),
                 database::procedures().find(QStringLiteral("Medic_GetAdmSolvantaType")));
    const struct
    {
        const char *typed;
        bool enter; // Enter in the code box, else "Update"
        int updates;
        int pickers;
        const char *code, *description; // shown afterwards; the stored code
    } cases[] = {
        {"se", true, 1, 0, "SE", "SELF-EMPLOYED / INDIVIDUALLY PAYING"},
        {"ZZ", true, 0, 1, "ZZ", ""}, // not in the table: the picker, closed without a pick
        {"  p ", false, 1, 0, "P", "PENSIONER / LIFETIME MEMBER"},
        {"", false, 1, 0, "", ""}, // an empty code is sent too: nothing is stored
    };
    auto form = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.enter && !GetParam().enterInTypeCode)
            continue;
        QLineEdit *code = box(*form, QStringLiteral("txtMedCode"));
        retype(code, QString::fromLatin1(c.typed));
        standIns.calls.clear();
        standIns.screens.clear();
        messages.clear();
        if (c.enter)
            support::pressEnter(code);
        else
            of<QPushButton>(*form, QStringLiteral("cmdUpdateSolvanta"))->click();
        EXPECT_EQ(standIns.count(QStringLiteral("Medic_UpdateAdmSolvantaType")), c.updates);
        EXPECT_EQ(int(standIns.screens.size()), c.pickers);
        if (c.updates == 1) {
            for (const auto &[name, args] : standIns.calls)
                if (name == QLatin1String("Medic_UpdateAdmSolvantaType")) {
                    EXPECT_EQ(args.value(0).toString(), idNum());
                    EXPECT_EQ(args.value(1).toString(), QString::fromLatin1(c.code));
                }
            EXPECT_TRUE(messages.contains(QStringLiteral("Membership updated.")));
            EXPECT_EQ(text(*form, QStringLiteral("txtMedCode")), QString::fromLatin1(c.code));
            EXPECT_EQ(text(*form, QStringLiteral("txtMedDescription")), QString::fromLatin1(c.description));
        } else {
            EXPECT_FALSE(messages.contains(QStringLiteral("Membership updated.")));
        }
    }
    close(*form);
}

// A type picked through "..." is stored at once and shown as stored; the picker closed without a
// pick changes nothing.
TEST_P(MemberPage, the_admitting_type_picker)
{
    registry.add(QStringLiteral("Medic_GetAdmSolvantaType"),
                 database::procedures().find(QStringLiteral("Medic_GetAdmSolvantaType")));
    QVariantMap picked;
    screenRequests::unregisterScreen(screens::frmMedType);
    screenRequests::registerScreen(screens::frmMedType, [&picked](const screenRequests::Request &) {
        return screenRequests::Result{true, picked};
    });
    auto form = open();
    const struct
    {
        const char *code, *description; // the picker's answer; "" none
        int updates;
        const char *shownCode, *shownDescription;
    } cases[] = {
        {"OF", "OVERSEAS WORKER", 1, "OF", "OVERSEAS WORKER"},
        {"", "", 0, "OF", "OVERSEAS WORKER"}, // closed without a pick
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        picked = {{QStringLiteral("PHICCode"), QString::fromLatin1(c.code)},
                  {QStringLiteral("PHICDescription"), QString::fromLatin1(c.description)}};
        standIns.calls.clear();
        messages.clear();
        support::click(of<QPushButton>(*form, QStringLiteral("cmdHelp")));
        EXPECT_EQ(standIns.count(QStringLiteral("Medic_UpdateAdmSolvantaType")), c.updates);
        EXPECT_EQ(messages.contains(QStringLiteral("Membership updated.")), c.updates == 1);
        EXPECT_EQ(text(*form, QStringLiteral("txtMedCode")), QString::fromLatin1(c.shownCode));
        EXPECT_EQ(text(*form, QStringLiteral("txtMedDescription")), QString::fromLatin1(c.shownDescription));
    }
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Code FROM Solvanta.tbMedAdmSolvantaType WHERE IDNum = ?"), {idNum()}).toString(),
        QStringLiteral("OF"));
    close(*form);
}

INSTANTIATE_TEST_SUITE_P(Each, MemberPage, testing::ValuesIn(Screens),
                         [](const testing::TestParamInfo<Screen> &info) { return std::string(info.param.name); });

// The direct-filing screen looks a zip code's town up on Enter: a zip not on file opens the zip
// list, empty for the member's, searching the typed zip for the patient's.
class DirectZipCodes : public entrytest::EntryScreen
{
};

TEST_F(DirectZipCodes, enter_looks_the_town_up_or_opens_the_list)
{
    auto form = openedDirect(QStringLiteral("2024003002D"));
    auto box = [&form](const char *name) { return support::child<QLineEdit>(*form, QString::fromLatin1(name)); };
    const struct
    {
        const char *zipBox, *townBox, *typed;
        const char *listSearch; // the list's search text when it opens; nullptr: no list
        const char *picked;     // typed into the list's search and taken; "" closes it
        const char *zip, *town;
    } cases[] = {
        {"txtMember(3)", "txtMember(4)", "4217", nullptr, "", "4217", "LIPA CITY"},
        {"txtMember(3)", "txtMember(4)", "9999", "", "4027", "4027", "CALAMBA CITY"},
        {"txtPatInfo(5)", "txtPatInfo(6)", "4217", nullptr, "", "4217", "LIPA CITY"},
        {"txtPatInfo(5)", "txtPatInfo(6)", "9999", "9999", "", "9999", "LIPA CITY"}, // closed: nothing changes
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.zipBox << " " << c.typed);
        QString search = QStringLiteral("(not opened)");
        if (c.listSearch)
            modals.then(entrytest::pickFromList(search, QString::fromLatin1(c.picked)));
        QLineEdit *zip = box(c.zipBox);
        zip->clear();
        support::type(zip, QString::fromLatin1(c.typed));
        support::pressEnter(zip);
        EXPECT_EQ(search, c.listSearch ? QString::fromLatin1(c.listSearch) : QStringLiteral("(not opened)"));
        EXPECT_EQ(zip->text(), QString::fromLatin1(c.zip));
        EXPECT_EQ(box(c.townBox)->text(), QString::fromLatin1(c.town));
        if (QLatin1String(c.zipBox) == QLatin1String("txtMember(3)")) {
            EXPECT_EQ(form->focusWidget(), box("txtEmplrNumber"));
        }
    }
    form->close();
}

} // namespace member_page_test
