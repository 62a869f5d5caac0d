#include "claimSteps.h"

#include "entry/frmEntryACR.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/screens.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The member and employer of a stored claim are the claim's own: what the clerk typed over them and
// saved is what the next opening shows and what an untouched save stores again, also for a member
// the member file holds. The member file fills the page only when the clerk asks for it, by entering
// the member number.
namespace stored_member_test {

struct EntryClaim
{
    const char *name;
    screens::Name screen;
    const char *idNum;
};

// The demo claims of each entry screen whose members are on the member file; 2024001002's member
// is filed without an employer.
const EntryClaim OnFile[] = {
    {"case_rates", screens::frmEntryACR, "2024000302"},   {"case_rates", screens::frmEntryACR, "2024001002"},
    {"single_package", screens::frmEntry, "2010006001"},  {"oldest", screens::frmOldEntry, "2007012001"},
    {"direct_filing", screens::frmDirect, "2024003001D"},
};

// A box, what the clerk types over it (a date as yyyy-MM-dd), and the claim's column that stores it.
struct TypedBox
{
    const char *box, *typed, *column;
};

const TypedBox MemberPage[] = {
    {"txtMember(0)", "DELA CRUZ", "MemberLastName"},
    {"txtMember(7)", "JUANITO", "MemberFirstName"},
    {"txtMember(8)", "REYES", "MemberMiddleName"},
    {"txtMember(1)", "12-B RIZAL ST.", "MemberStreet"},
    {"txtMember(2)", "BRGY. SAN ROQUE", "MemberBarangay"},
    {"txtMember(3)", "4027", "MemberZipCode"},
    {"txtEmplrNumber", "E004", "EmployerNum"},
    {"txtMember(5)", "SOUTHERN TRANSPORT LINES", "EmployerName"},
    {"txtMember(6)", "NATIONAL ROAD, BAY, LAGUNA", "EmployerAddress"},
    {"dtpBday", "1961-09-20", "MemberBirthDate"},
};

// The member file's member of each claim of `OnFile`, in the order of the boxes compared
// (`FileBoxes`): number, last, first and middle name, street, barangay, zip code, employer number,
// name and address, birth date.
const char *const FileBoxes[] = {"txtMemNumber", "txtMember(0)", "txtMember(7)", "txtMember(8)",
                                 "txtMember(1)", "txtMember(2)", "txtMember(3)", "txtEmplrNumber",
                                 "txtMember(5)", "txtMember(6)", "dtpBday"};
const char *const FileColumns[] = {"MemberNumber", "MemberLastName",  "MemberFirstName", "MemberMiddleName",
                                   "MemberStreet", "MemberBarangay",  "MemberZipCode",   "EmployerNum",
                                   "EmployerName", "EmployerAddress", "MemberBirthDate"};
const std::vector<const char *> FileMembers[] = {
    {"0345678901", "MENDOZA", "RAMON", "AQUINO", "5 JACINTO ST.", "SAN ROQUE", "4004", "E001",
     "SAN PABLO MILLS CORPORATION", "KM 85 MAHARLIKA HIGHWAY, SAN PABLO CITY", "1970-12-01"},
    {"19-0201002", "CASTILLO", "ERLINDA", "P", "RIZAL AVE.", "SAN ROQUE", "4000", "", "", "", "1975-09-30"},
    {"0323456789", "GARCIA", "ROBERTO", "LOPEZ", "45 MABINI ST.", "SAN ISIDRO", "4001", "E002",
     "LAGUNA POWER COOPERATIVE", "RIZAL AVE., SAN PABLO CITY", "1972-01-19"},
    {"0312012001", "MANALO", "ERNESTO", "PAZ", "14 MABINI ST.", "SAN ROQUE", "4000", "E001",
     "SAN PABLO MILLS CORPORATION", "KM 85 MAHARLIKA HIGHWAY, SAN PABLO CITY", "1953-01-09"},
    {"0399300101", "TORRES", "LEONARDO", "SANTOS", "21 MAGSAYSAY ST.", "TAGUMPAY", "4033", "E301",
     "LAKESIDE RESORT AND SPA, INC.", "NATIONAL HIGHWAY, BAY, LAGUNA", "1968-04-10"},
};

class StoredMember : public screenstest::ClaimDesk
{
protected:
    // What the box shows; a date as yyyy-MM-dd.
    static QString shown(QDialog &f, const QString &box)
    {
        if (auto *date = f.findChild<QDateEdit *>(box))
            return date->date().toString(Qt::ISODate);
        auto *text = support::child<QLineEdit>(f, box);
        return text ? text->text() : QStringLiteral("<none>");
    }
    // The clerk types over the box.
    static void typeOver(QDialog &f, const QString &box, const QString &typed)
    {
        if (auto *date = f.findChild<QDateEdit *>(box)) {
            screenstest::showPageOf(f, date);
            date->setDate(QDate::fromString(typed, Qt::ISODate));
            return;
        }
        auto *text = support::child<QLineEdit>(f, box);
        screenstest::showPageOf(f, text);
        text->selectAll();
        support::type(text, typed);
        EXPECT_EQ(text->text(), typed) << "typed over " << box.toStdString();
    }
    // What the claim stores in the column; a date as yyyy-MM-dd.
    QString stored(const QString &idNum, const QString &column)
    {
        const QVariant v =
            db().scalar(QStringLiteral("SELECT %1 FROM Solvanta.tbMedPatient WHERE IDNum = ?").arg(column), {idNum});
        return column.endsWith(QLatin1String("Date")) ? db::toDate(v).toString(Qt::ISODate)
                                                      : db::Recordset::toText(v).trimmed();
    }
    void save(QDialog &f)
    {
        messages.clear();
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        EXPECT_FALSE(f.isVisible()) << "the screen stays open after Save: "
                                    << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(messages.texts(), QStringList());
    }
};

// Each box of the member page typed over on a stored claim of each entry screen and saved: the next
// opening shows what was typed and an untouched save keeps it stored, for a member the member file
// holds, with or without an employer. A member off the member file (2024013003) and a patient's
// box stay as they did. Then on each claim, leaving the member number unchanged looks nothing up,
// and the same number entered again shows the member file's member, which the save stores.
TEST_P(StoredMember, a_member_typed_over_on_a_stored_claim_stays_until_the_clerk_enters_the_member_number)
{
    struct Row
    {
        EntryClaim claim;
        TypedBox box;
    };
    std::vector<Row> rows;
    for (const EntryClaim &claim : OnFile)
        for (const TypedBox &box : MemberPage)
            rows.push_back({claim, box});
    rows.push_back({{"case_rates", screens::frmEntryACR, "2024013003"}, {"txtMember(2)", "PUROK 2", "MemberBarangay"}});
    rows.push_back({OnFile[0], {"txtPatInfo(4)", "BRGY. SAN ROQUE", "Barangay"}});

    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.claim.name << " " << r.claim.idNum << " " << r.box.box);
        const QString id = QString::fromLatin1(r.claim.idNum);
        const QString box = QString::fromLatin1(r.box.box);
        const QString typed = QString::fromLatin1(r.box.typed);
        screenstest::onEntry(r.claim.screen, id, [&](QDialog &f) {
            EXPECT_NE(shown(f, box), typed);
            typeOver(f, box, typed);
            save(f);
        });
        EXPECT_EQ(stored(id, QString::fromLatin1(r.box.column)), typed);
        screenstest::onEntry(r.claim.screen, id, [&](QDialog &f) {
            EXPECT_EQ(shown(f, box), typed);
            save(f);
        });
        EXPECT_EQ(stored(id, QString::fromLatin1(r.box.column)), typed);
    }

    for (size_t k = 0; k < std::size(OnFile); ++k) {
        const EntryClaim &claim = OnFile[k];
        SCOPED_TRACE(testing::Message() << claim.name << " " << claim.idNum << " number entered again");
        const QString id = QString::fromLatin1(claim.idNum);
        const std::vector<const char *> &file = FileMembers[k];
        screenstest::onEntry(claim.screen, id, [&](QDialog &f) {
            auto *number = support::child<QLineEdit>(f, QStringLiteral("txtMemNumber"));
            screenstest::showPageOf(f, number);
            number->setFocus(); // the clerk goes into the member number and leaves it unchanged
            support::pressKey(number, Qt::Key_Tab);
            for (const TypedBox &b : MemberPage)
                EXPECT_EQ(shown(f, QString::fromLatin1(b.box)), QString::fromLatin1(b.typed)) << "left: " << b.box;
            number->selectAll();
            support::type(number, QString::fromLatin1(file[0]));
            support::pressEnter(number);
            for (size_t i = 0; i < std::size(FileBoxes); ++i)
                EXPECT_EQ(shown(f, QString::fromLatin1(FileBoxes[i])), QString::fromLatin1(file[i]))
                    << "entered: " << FileBoxes[i];
            save(f);
        });
        for (size_t i = 0; i < std::size(FileColumns); ++i)
            EXPECT_EQ(stored(id, QString::fromLatin1(FileColumns[i])), QString::fromLatin1(file[i])) << FileColumns[i];
    }
}

// Two workstations on 2024000302's case-rate entry: B types the employer's address and saves; A,
// whose entry opened after B's save, changes only the member's street and saves: both are stored.
// A's entry opened before B's save still shows the address A read: its save would put that back,
// so it is refused, A is told, and B's address stays. Claim Form 2, printed from the entry after,
// prints the street the claim stores, and its untouched save keeps the address.
TEST_P(StoredMember, an_employer_address_saved_on_one_workstation_stays_through_another_workstations_save)
{
    const QString id = QStringLiteral("2024000302");
    const auto open = [&id] {
        frmEntryACR::setIdNum(id);
        auto form = std::make_unique<frmEntryACR>();
        support::open(*form);
        EXPECT_FALSE(form->openFailed());
        return form;
    };
    const struct
    {
        bool aOpensFirst;
        const char *address, *street;
        const char *streetStored; // after A's save
        const char *told;         // A is told; "" nothing
    } cases[] = {
        {false, "PUROK 3, SAN PABLO CITY", "7 JACINTO ST.", "7 JACINTO ST.", ""},
        {true, "PUROK 4, SAN PABLO CITY", "9 JACINTO ST.", "7 JACINTO ST.",
         "The claim 2024000302 was changed on another workstation after you opened it. Nothing was saved."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.aOpensFirst ? "A opened before B's save" : "A opened after B's save");
        std::unique_ptr<frmEntryACR> onA;
        if (c.aOpensFirst)
            onA = open();
        std::unique_ptr<frmEntryACR> onB = open();
        typeOver(*onB, QStringLiteral("txtMember(6)"), QString::fromLatin1(c.address));
        save(*onB);
        if (!onA)
            onA = open();
        typeOver(*onA, QStringLiteral("txtMember(1)"), QString::fromLatin1(c.street));
        messages.clear();
        support::click(support::child<QPushButton>(*onA, QStringLiteral("cmdSave")));
        EXPECT_EQ(messages.texts().join(QLatin1Char('\n')).toStdString(), std::string(c.told));
        EXPECT_FALSE(onA->isVisible());
        EXPECT_EQ(stored(id, QStringLiteral("EmployerAddress")), QString::fromLatin1(c.address));
        EXPECT_EQ(stored(id, QStringLiteral("MemberStreet")), QString::fromLatin1(c.streetStored));
        screenstest::onEntry(screens::frmEntryACR, id, [&](QDialog &f) {
            EXPECT_EQ(shown(f, QStringLiteral("txtMember(6)")), QString::fromLatin1(c.address));
            EXPECT_EQ(shown(f, QStringLiteral("txtMember(1)")), QString::fromLatin1(c.streetStored));
            support::pressEscape(&f);
        });
    }
    // Claim Form 2 prints the member's street the claim stores (field 13), under the member's name.
    const screenstest::Form2 form = screenstest::printForm2(screens::frmEntryACR, id);
    EXPECT_EQ(form.field(9), QStringLiteral("MENDOZA"));
    EXPECT_EQ(form.field(13), QStringLiteral("7 JACINTO ST."));
    EXPECT_EQ(stored(id, QStringLiteral("EmployerAddress")), QStringLiteral("PUROK 4, SAN PABLO CITY"));
}

// The member's last name of 2024000302 (the patient, MENDOZA, RAMON, on the member file as well)
// corrected on the case-rate entry and saved: Claim Form 2 and each of the four Claim Form 3
// definitions print the corrected name, the claim's own, and the patient's name stays his.
TEST_P(StoredMember, a_member_name_corrected_on_the_entry_prints_on_claim_forms_2_and_3)
{
    const QString id = QStringLiteral("2024000302");
    screenstest::onEntry(screens::frmEntryACR, id, [&](QDialog &f) {
        typeOver(f, QStringLiteral("txtMember(0)"), QStringLiteral("DELA CRUZ"));
        save(f);
    });
    EXPECT_EQ(screenstest::printForm2(screens::frmEntryACR, id).field(9), QStringLiteral("DELA CRUZ"));

    // The text printed right after a caption.
    const auto after = [](const QStringList &printed, const char *caption) {
        const qsizetype at = printed.indexOf(QString::fromLatin1(caption));
        return at < 0 || at + 1 >= printed.size() ? QStringLiteral("<no %1>").arg(QLatin1String(caption))
                                                  : printed.at(at + 1);
    };
    const screenstest::ClaimForm3 form3 = screenstest::printClaimForm3(id);
    const std::pair<const char *, const QStringList *> definitions[] = {{"front", &form3.front},
                                                                        {"back", &form3.back},
                                                                        {"maternity", &form3.maternity},
                                                                        {"non-maternity", &form3.nonMaternity}};
    for (const auto &[name, printed] : definitions) {
        SCOPED_TRACE(name);
        EXPECT_EQ(after(*printed, "Member:"), QStringLiteral("DELA CRUZ, RAMON"));
        EXPECT_EQ(after(*printed, "Member No.:"), QStringLiteral("0345678901"));
        EXPECT_EQ(after(*printed, "Patient:").trimmed(), QStringLiteral("MENDOZA, RAMON AQUINO"));
    }
}

// Claim Form 3's attending physician is the claim's physician, else its surgeon, else its
// cardiologist, never a doctor chosen by name or by line.
struct Attending
{
    const char *idNum, *physician;
};
const Attending AttendingPhysicians[] = {
    // the physicians DELA ROSA and OSMENA (a cardiac clearance), the surgeons CRUZ (line 1),
    // SALVADOR and VILLANUEVA, the anaesthetist MARCOS: the physician over the surgeon
    {"2024003002D", "DR. ANTONIO DELA ROSA"},
    // the surgeon SALVADOR, the anaesthetist MARCOS and the cardiologist OSMENA, and no physician
    // line: the surgeon over the cardiologist
    {"2024000302", "DR. MIGUEL SALVADOR"},
};

TEST_P(StoredMember, claim_form_3_names_the_attending_physician)
{
    const auto before = [](const QStringList &printed, const char *caption) {
        const qsizetype at = printed.indexOf(QString::fromLatin1(caption));
        return at < 1 ? QStringLiteral("<no %1>").arg(QLatin1String(caption)) : printed.at(at - 1);
    };
    for (const Attending &claim : AttendingPhysicians) {
        SCOPED_TRACE(claim.idNum);
        const screenstest::ClaimForm3 form3 = screenstest::printClaimForm3(QString::fromLatin1(claim.idNum));
        for (const QStringList *printed : {&form3.front, &form3.back, &form3.maternity, &form3.nonMaternity})
            EXPECT_EQ(before(*printed, "Attending physician"), QString::fromLatin1(claim.physician));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, StoredMember, support::backends(), support::backendName);

} // namespace stored_member_test
