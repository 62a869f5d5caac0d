#include "claimSteps.h"

#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "support/screens.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// What the claim entry screens keep of a stored claim, as the clerk opens it, saves it without
// touching anything and opens it again: the member and employer of a member who is not on the
// member file, the PTB answer, the doctors across an "Update Order" that stored no order, and the
// doctors' numbers that Claim Form 2 prints.
namespace {

using screenstest::Form2;
using screenstest::ScreenScript;

struct EntryClaim
{
    const char *screenName;
    screens::Name screen;
    const char *idNum;
};

const EntryClaim Claims[] = {
    {"case_rates", screens::frmEntryACR, "2024001001"},
    {"single_package", screens::frmEntry, "2010006001"},
    {"oldest", screens::frmOldEntry, "2007012001"},
    {"direct_filing", screens::frmDirect, "2024003002D"},
};

// A member and employer as a claim stores them, and the boxes of the member page that show them.
struct MemberValues
{
    QString number, last, first, middle, street, barangay, zip, town;
    QDate birth;
    QString employerNumber, employerName, employerAddress;
};

// Off the member file: a number no member record holds.
const MemberValues OffFile{QStringLiteral("0399900011"),
                           QStringLiteral("DIZON"),
                           QStringLiteral("RAMON"),
                           QStringLiteral("CRUZ"),
                           QStringLiteral("27 MABINI ST."),
                           QStringLiteral("SAN JOSE"),
                           QStringLiteral("4002"),
                           QStringLiteral("CALAUAN"), // the zip file's town of 4002
                           QDate(1961, 8, 19),
                           QStringLiteral("E901"),
                           QStringLiteral("CALAUAN RICE MILL"),
                           QStringLiteral("NATIONAL ROAD, CALAUAN, LAGUNA")};

// On the member file, with an employer on file; the claim stores the off-file values under its number.
const MemberValues OnFile{QStringLiteral("0399900022"),
                          QStringLiteral("AQUINO"),
                          QStringLiteral("LORNA"),
                          QStringLiteral("BAUTISTA"),
                          QStringLiteral("5 LUNA ST."),
                          QStringLiteral("POBLACION"),
                          QStringLiteral("4003"),
                          QStringLiteral("NAGCARLAN"), // the zip file's town of 4003
                          QDate(1972, 2, 29),
                          QStringLiteral("E902"),
                          QStringLiteral("NAGCARLAN WATER DISTRICT"),
                          QStringLiteral("RIZAL ST., NAGCARLAN, LAGUNA")};

class StoredEntries : public screenstest::ClaimDesk
{
protected:
    // Opens the entry screen by name, as the main window does, and runs `work` on it; answers the
    // class names of the screens shown meanwhile.
    static QStringList onScreen(const EntryClaim &c, std::function<void(QDialog &)> work,
                                std::function<void(ScreenScript &)> more = {})
    {
        return screenstest::onEntry(c.screen, QString::fromLatin1(c.idNum), std::move(work), std::move(more));
    }

    // The claim's doctor lines as stored, every column as text: type, line, code, name, services, date
    // performed, the three fees, text 1 (the tax number) and text 2 (the accreditation number).
    QList<QStringList> doctorLines(const QString &idNum)
    {
        const QString lines =
            QStringLiteral("SELECT DocType, LineNo, DocCode, DoctorName, Services, DatePerformed, "
                           "ActualPF, SolvantaPF, PatientPF, DoctorText1, DoctorText2 "
                           "FROM Solvanta.tbMedClaimDoctors WHERE IDNum = ? ORDER BY DocType, LineNo");
        QList<QStringList> out;
        for (db::Recordset r = cn().Open(lines, {idNum}); !r.Eof(); r.MoveNext()) {
            QStringList line;
            for (int i = 0; i < r.fieldCount(); ++i)
                line << db::Recordset::toText(r.Fields(i));
            out << line;
        }
        return out;
    }

    static QString box(QDialog &f, const char *name)
    {
        auto *b = support::child<QLineEdit>(f, QString::fromLatin1(name));
        return b ? b->text() : QStringLiteral("<none>");
    }

    static void save(QDialog &f)
    {
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        EXPECT_FALSE(f.isVisible()) << "the screen stays open after Save";
    }

    void storeMember(const QString &idNum, const QString &relationship, const QString &number, const MemberValues &m)
    {
        exec(QStringLiteral("UPDATE Solvanta.tbMedPatient SET Relationship = ?, MemberNumber = ?, MemberLastName = ?, "
                            "MemberFirstName = ?, MemberMiddleName = ?, MemberStreet = ?, MemberBarangay = ?, "
                            "MemberZipCode = ?, MemberBirthDate = ?, EmployerNum = ?, EmployerName = ?, "
                            "EmployerAddress = ? WHERE IDNum = ?"),
             {relationship, number, m.last, m.first, m.middle, m.street, m.barangay, m.zip,
              m.birth.isValid() ? QVariant(m.birth.toString(QStringLiteral("yyyy-MM-dd 00:00:00"))) : QVariant(),
              m.employerNumber, m.employerName, m.employerAddress, idNum});
    }

    // The member and employer the claim stores, the birth date read as a date.
    MemberValues storedMember(const QString &idNum)
    {
        const db::Recordset r = cn().Open(
            QStringLiteral("SELECT MemberNumber, MemberLastName, MemberFirstName, MemberMiddleName, MemberStreet, "
                           "MemberBarangay, MemberZipCode, MemberBirthDate, EmployerNum, EmployerName, "
                           "EmployerAddress FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
            {idNum});
        EXPECT_FALSE(r.Eof()) << idNum.toStdString();
        if (r.Eof())
            return {};
        auto t = [&r](const char *column) { return r.text(QLatin1String(column)); };
        return {t("MemberNumber"),
                t("MemberLastName"),
                t("MemberFirstName"),
                t("MemberMiddleName"),
                t("MemberStreet"),
                t("MemberBarangay"),
                t("MemberZipCode"),
                {},
                db::toDate(r.Fields(QStringLiteral("MemberBirthDate"))),
                t("EmployerNum"),
                t("EmployerName"),
                t("EmployerAddress")};
    }

    static void expectShown(QDialog &f, const MemberValues &m)
    {
        EXPECT_EQ(box(f, "txtMemNumber"), m.number);
        EXPECT_EQ(box(f, "txtMember(0)"), m.last);
        EXPECT_EQ(box(f, "txtMember(7)"), m.first);
        EXPECT_EQ(box(f, "txtMember(8)"), m.middle);
        EXPECT_EQ(box(f, "txtMember(1)"), m.street);
        EXPECT_EQ(box(f, "txtMember(2)"), m.barangay);
        EXPECT_EQ(box(f, "txtMember(3)"), m.zip);
        EXPECT_EQ(box(f, "txtMember(4)"), m.town);
        EXPECT_EQ(support::child<QDateEdit>(f, QStringLiteral("dtpBday"))->date(), m.birth);
        EXPECT_EQ(box(f, "txtEmplrNumber"), m.employerNumber);
        EXPECT_EQ(box(f, "txtMember(5)"), m.employerName);
        EXPECT_EQ(box(f, "txtMember(6)"), m.employerAddress);
    }

    void expectStored(const QString &idNum, const MemberValues &m)
    {
        const MemberValues s = storedMember(idNum);
        EXPECT_EQ(s.number, m.number);
        EXPECT_EQ(s.last, m.last);
        EXPECT_EQ(s.first, m.first);
        EXPECT_EQ(s.middle, m.middle);
        EXPECT_EQ(s.street, m.street);
        EXPECT_EQ(s.barangay, m.barangay);
        EXPECT_EQ(s.zip, m.zip);
        EXPECT_EQ(s.birth, m.birth);
        EXPECT_EQ(s.employerNumber, m.employerNumber);
        EXPECT_EQ(s.employerName, m.employerName);
        EXPECT_EQ(s.employerAddress, m.employerAddress);
    }
};

// A claim opens with every member and employer value it stored, birth date included, for a patient
// who is the member ("Self", stored empty; "None" on the oldest screen) as for a spouse, whether the
// member file holds its member or not: an untouched Save stores them again, the next opening shows
// them, and a birth date the clerk corrects is the one shown after. Only a claim that stored its
// member's number and no name or address (an older or imported row) fills the page from the member
// file, with the employer the member record names, and the claim stores that.
TEST_P(StoredEntries, a_member_keeps_what_the_claim_stored_and_a_claim_without_one_takes_the_member_file)
{
    exec(QStringLiteral("INSERT INTO Solvanta.tbMedMember (MemberNumber, MemberType, LastName, FirstName, MiddleName, "
                        "Street, Barangay, ZipCode, BirthDate, EmployerNum) "
                        "VALUES (?, '1', ?, ?, ?, ?, ?, ?, '1972-02-29 00:00:00', ?)"),
         {OnFile.number, OnFile.last, OnFile.first, OnFile.middle, OnFile.street, OnFile.barangay, OnFile.zip,
          OnFile.employerNumber});
    exec(QStringLiteral(
             "INSERT INTO Solvanta.tbMedEmployer (EmployerNum, EmployerName, EmployerAddress) VALUES (?, ?, ?)"),
         {OnFile.employerNumber, OnFile.employerName, OnFile.employerAddress});
    // The number alone, as an older claim stored it.
    const MemberValues NumberOnly{OnFile.number, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}};

    const struct
    {
        const char *relationship, *option;
        const char *number;         // the number the claim stores, with the names and address of `copy`
        const MemberValues *copy;   // the claim's copy
        const MemberValues *opened; // what the next opening shows
    } cases[] = {
        {"", "optRel(0)", "0399900011", &OffFile, &OffFile},    // off file, the patient is the member
        {"S", "optRel(1)", "0399900011", &OffFile, &OffFile},   // off file, a spouse
        {"S", "optRel(1)", "0399900022", &OffFile, nullptr},    // on file: the claim's copy under its number
        {"S", "optRel(1)", "0399900022", &NumberOnly, &OnFile}, // on file, no copy: the member file
    };
    const QDate corrected(1961, 9, 20);
    for (const EntryClaim &claim : Claims) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << claim.screenName << " " << c.option << " " << c.number
                                            << (c.copy == &NumberOnly ? " number only" : ""));
            const QString id = QString::fromLatin1(claim.idNum);
            storeMember(id, QString::fromLatin1(c.relationship), QString::fromLatin1(c.number), *c.copy);
            MemberValues shown = c.opened ? *c.opened : *c.copy;
            shown.number = QString::fromLatin1(c.number);

            onScreen(claim, [&](QDialog &f) {
                EXPECT_TRUE(support::child<QRadioButton>(f, QString::fromLatin1(c.option))->isChecked());
                expectShown(f, shown);
                save(f);
            });
            expectStored(id, shown);
            onScreen(claim, [&](QDialog &f) {
                expectShown(f, shown);
                support::child<QDateEdit>(f, QStringLiteral("dtpBday"))->setDate(corrected);
                save(f);
            });
            shown.birth = corrected;
            expectStored(id, shown);
            onScreen(claim, [&](QDialog &f) {
                expectShown(f, shown);
                support::pressEscape(&f);
            });
        }
    }
}

// "Yes" to PTB is stored as -1 by the twin screens, as by the other two; the next opening shows
// "Yes" and an untouched Save keeps -1.
TEST_P(StoredEntries, ptb_yes_is_stored_as_minus_one_and_shown_again)
{
    for (const EntryClaim &claim : {Claims[0], Claims[1]}) {
        SCOPED_TRACE(claim.screenName);
        const QString id = QString::fromLatin1(claim.idNum);
        const QString ptb = QStringLiteral("SELECT PTB FROM Solvanta.tbMedPatient WHERE IDNum = ?");
        onScreen(claim, [&](QDialog &f) {
            support::click(support::child<QRadioButton>(f, QStringLiteral("optPTBYes")));
            save(f);
        });
        EXPECT_EQ(db::toInt(db().scalar(ptb, {id})), -1);
        onScreen(claim, [&](QDialog &f) {
            EXPECT_TRUE(support::child<QRadioButton>(f, QStringLiteral("optPTBYes"))->isChecked());
            save(f);
        });
        EXPECT_EQ(db::toInt(db().scalar(ptb, {id})), -1);
    }
}

// With user verification on, "Update Order" of the twin screens opens the doctor-order dialog at
// once; the dialog asks for the validation when UPDATE is clicked, and only then (refused here,
// so nothing is stored).
TEST_P(StoredEntries, update_order_leaves_the_validation_to_the_order_dialog)
{
    app::hospital().isAllowUserVerification = true;
    for (const EntryClaim &claim : {Claims[0], Claims[1]}) {
        SCOPED_TRACE(claim.screenName);
        const QStringList shown = onScreen(
            claim,
            [](QDialog &f) {
                support::click(support::child<QPushButton>(f, QStringLiteral("cmdOrder")));
                support::pressEscape(&f);
            },
            [](ScreenScript &script) {
                script.on(QStringLiteral("frmDoctorType"), [](QDialog &d) {
                    support::click(support::child<QPushButton>(d, QStringLiteral("cmdUpdate")));
                    d.close();
                });
            });
        EXPECT_EQ(shown, QStringList({claim.screen.text(), QStringLiteral("frmDoctorType"),
                                      QStringLiteral("frmTransaction_UserValidation")}));
    }
}

// ---- "Update Order" -------------------------------------------------------------------------------

// A doctor's order typed in the order dialog.
struct GivenOrder
{
    const char *doctor, *order;
};

// A doctors grid line after the order: its row, code, actual fee, insurer's and patient's shares, services.
struct ReloadedLine
{
    int row;
    const char *code, *actual, *insurer, *patient, *services;
};

enum class OrderDialog {
    Closed,          // closed by its window
    UpdateUnchanged, // UPDATE with no order changed
    OrderGiven,      // the orders typed, then UPDATE
};

// The order dialog as the clerk leaves it.
std::function<void(QDialog &)> leaveOrder(OrderDialog how, const std::vector<GivenOrder> &orders)
{
    return [how, orders](QDialog &d) {
        if (how == OrderDialog::Closed) {
            d.close();
            return;
        }
        auto *grid = support::child<ui::FlexGrid>(d, QStringLiteral("grdOrder"));
        for (const GivenOrder &given : orders) {
            int line = 0;
            for (int r = 1; r < grid->Rows(); ++r)
                if (grid->TextMatrix(r, 1).trimmed() == QLatin1String(given.doctor))
                    line = r;
            ASSERT_GT(line, 0) << given.doctor;
            grid->setRow(line);
            grid->setCol(5);
            auto *editor = support::child<QLineEdit>(d, QStringLiteral("txtEntry"));
            editor->setText(QString::fromLatin1(given.order));
            support::pressEnter(editor);
        }
        support::click(support::child<QPushButton>(d, QStringLiteral("cmdUpdate")));
    };
}

// "Update Order" on a dialog that stores no order, closed by its window or by UPDATE with no order
// changed, leaves the doctors grid as it stood, what the clerk typed included: 2010006001 keeps its
// physician, surgeon, cardiologist and anaesthetist (rows 1 to 4) although the dialog lists no doctor. The untouched
// Save then keeps every doctor line the claim stored, and the next opening shows the grid as saved.
// An order given reloads the grid from the listed doctors: 2007012002's D001 made first physician
// (order 1) and D003 second (order 4) are listed first, then D007 "P3", D005 "P4", D002 "S" and D006
// "A" as the computation gave them, so physicians 1 to 4 take rows 1, 4, 7 and 10, the surgeon row 2
// and the anaesthetist row 3; each has his computed fee and insurer's share, the patient the rest, the
// physicians the stay of 02/16/2009 to 02/20/2009; the services typed on the surgeon's row are gone.
// The dialog's own order stops no Save.
TEST_P(StoredEntries, update_order_keeps_the_doctors_grid_unless_an_order_was_stored)
{
    const char *stay = "02/16/2009-02/20/2009";
    const std::string daily = std::string("DAILY VISIT ") + stay;
    const struct
    {
        EntryClaim claim;
        const char *firstRows;     // the codes of rows 1 to 4 as the claim opens; nullptr: not looked at
        const char *typedServices; // typed in row 2's services before "Update Order"; nullptr: nothing
        OrderDialog dialog;
        std::vector<GivenOrder> orders;
        std::vector<ReloadedLine> reloaded; // with an order given; every other row empty
    } cases[] = {
        {Claims[1], "D001 D002 D007 D006", nullptr, OrderDialog::UpdateUnchanged, {}, {}},
        {{"case_rates", screens::frmEntryACR, "2024000302"}, nullptr, nullptr, OrderDialog::Closed, {}, {}},
        {{"oldest", screens::frmOldEntry, "2007012002"}, nullptr, "ENDOSCOPY", OrderDialog::UpdateUnchanged, {}, {}},
        {{"oldest", screens::frmOldEntry, "2007012002"},
         nullptr,
         "ENDOSCOPY",
         OrderDialog::OrderGiven,
         {{"D001", "1"}, {"D003", "4"}},
         {{1, "D001", "1200.00", "800.00", "400.00", daily.c_str()},
          {2, "D002", "3000.00", "1500.00", "1500.00", ""},
          {3, "D006", "1500.00", "900.00", "600.00", ""},
          {4, "D003", "2400.00", "1600.00", "800.00", stay},
          {7, "D007", "900.00", "600.00", "300.00", stay},
          {10, "D005", "900.00", "600.00", "300.00", stay}}},
    };
    // code, name, the three fees (written plainly: the oldest screen shows a stored fee as stored) and
    // the services of each row
    const auto doctorsShown = [](QDialog &f) {
        screenstest::GridRows rows = screenstest::rowsOf(support::child<ui::GridEntry>(f, QStringLiteral("geDoctors")));
        for (QStringList &row : rows) {
            row = row.mid(1, 6);
            for (int fee = 2; fee <= 4; ++fee)
                row[fee] = screenstest::plain(row[fee]);
        }
        return rows;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.claim.screenName << " " << c.claim.idNum << " " << int(c.dialog));
        const QString id = QString::fromLatin1(c.claim.idNum);
        const QList<QStringList> linesBefore = doctorLines(id);
        messages.clear();
        screenstest::GridRows saved;
        const QStringList shown = onScreen(
            c.claim,
            [&](QDialog &f) {
                auto *doctors = support::child<ui::GridEntry>(f, QStringLiteral("geDoctors"));
                screenstest::showPageOf(f, doctors); // as the clerk does before "Update Order"
                if (c.firstRows) {
                    QStringList codes;
                    for (int row = 1; row <= 4; ++row)
                        codes << doctors->cellText(row, 1);
                    EXPECT_EQ(codes.join(QLatin1Char(' ')), QLatin1String(c.firstRows));
                }
                if (c.typedServices)
                    screenstest::typeInCell(doctors, 2, 6, QString::fromLatin1(c.typedServices));
                const screenstest::GridRows before = screenstest::rowsOf(doctors);
                support::click(support::child<QPushButton>(f, QStringLiteral("cmdOrder")));
                if (c.dialog != OrderDialog::OrderGiven) {
                    EXPECT_EQ(screenstest::rowsOf(doctors), before);
                } else {
                    for (int row = 1; row < doctors->Rows(); ++row) {
                        SCOPED_TRACE(row);
                        const auto line = std::find_if(c.reloaded.begin(), c.reloaded.end(),
                                                       [row](const ReloadedLine &l) { return l.row == row; });
                        const ReloadedLine none{row, "", "", "", "", ""};
                        const ReloadedLine &l = line == c.reloaded.end() ? none : *line;
                        EXPECT_EQ(doctors->cellText(row, 1), QString::fromLatin1(l.code));
                        EXPECT_EQ(doctors->cellText(row, 3), QString::fromLatin1(l.actual));
                        EXPECT_EQ(doctors->cellText(row, 4), QString::fromLatin1(l.insurer));
                        EXPECT_EQ(doctors->cellText(row, 5), QString::fromLatin1(l.patient));
                        EXPECT_EQ(doctors->cellText(row, 6), QString::fromLatin1(l.services));
                    }
                }
                saved = doctorsShown(f);
                save(f);
            },
            [&](ScreenScript &script) { script.on(QStringLiteral("frmDoctorType"), leaveOrder(c.dialog, c.orders)); });
        EXPECT_EQ(shown, QStringList({c.claim.screen.text(), QStringLiteral("frmDoctorType")}));
        EXPECT_EQ(messages.texts(), QStringList());
        if (!c.typedServices) {
            EXPECT_FALSE(linesBefore.isEmpty());
            EXPECT_EQ(doctorLines(id), linesBefore);
        }
        onScreen(c.claim, [&](QDialog &f) {
            EXPECT_EQ(doctorsShown(f), saved);
            support::pressEscape(&f);
        });
    }
}

// Claim Form 2 prints each doctor's accreditation number under "Accreditation No." (fields 54, 61,
// 68) and the tax number under "TIN / Other" (55, 62, 69), as the doctor master holds them:
// physician D001, surgeon D002, anaesthetist D006 entered on the case-rate screen. The claim keeps
// both numbers of every doctor line it stores, the cardiologist's and physician 3's among them, and
// the print, which saves the claim again untouched, changes none of its doctor lines.
TEST_P(StoredEntries, claim_form_2_prints_each_doctors_numbers_in_their_boxes)
{
    const QString id = QString::fromLatin1(Claims[0].idNum);
    const screenstest::EntrySeen entered =
        screenstest::completeEntry({screens::frmEntryACR,
                                    id,
                                    {{1, QStringLiteral("ACUTE APPENDICITIS"), QStringLiteral("K35.8")}},
                                    QStringLiteral("K35.8"),
                                    {{1, QStringLiteral("D001"), QStringLiteral("3000")},
                                     {2, QStringLiteral("D002"), QStringLiteral("8000")},
                                     {3, QStringLiteral("D007"), QStringLiteral("1500")},
                                     {4, QStringLiteral("D006"), QStringLiteral("4000")},
                                     {9, QStringLiteral("D005"), QStringLiteral("1000")}}});
    ASSERT_TRUE(entered.closed) << messages.texts().join('\n').toStdString();

    const QList<QStringList> saved = doctorLines(id);
    // type, line, code, then text 1 (the tax number) and text 2 (the accreditation number)
    const QList<QStringList> numbers{screenstest::textsOf({"A", "1", "D006", "678-901-234", "1100-0067890-1"}),
                                     screenstest::textsOf({"C", "1", "D007", "789-012-345", "1100-0078901-2"}),
                                     screenstest::textsOf({"P", "1", "D001", "123-456-789", "1100-0012345-6"}),
                                     screenstest::textsOf({"P", "3", "D005", "567-890-123", "1100-0056789-0"}),
                                     screenstest::textsOf({"S", "1", "D002", "234-567-890", "1100-0023456-7"})};
    ASSERT_EQ(saved.size(), numbers.size());
    for (qsizetype i = 0; i < saved.size(); ++i)
        EXPECT_EQ((QStringList{saved[i][0], saved[i][1], saved[i][2], saved[i][9], saved[i][10]}), numbers[i]);

    const Form2 form = screenstest::printForm2(screens::frmEntryACR, id);
    EXPECT_EQ(form.field(53), QStringLiteral("DELA ROSA, ANTONIO B."));
    EXPECT_EQ(form.field(54), QStringLiteral("1100-0012345-6"));
    EXPECT_EQ(form.field(55), QStringLiteral("123-456-789"));
    EXPECT_EQ(form.field(60), QStringLiteral("SALVADOR, MIGUEL C."));
    EXPECT_EQ(form.field(61), QStringLiteral("1100-0023456-7"));
    EXPECT_EQ(form.field(62), QStringLiteral("234-567-890"));
    EXPECT_EQ(form.field(67), QStringLiteral("MARCOS, ISABEL R."));
    EXPECT_EQ(form.field(68), QStringLiteral("1100-0067890-1"));
    EXPECT_EQ(form.field(69), QStringLiteral("678-901-234"));
    EXPECT_EQ(doctorLines(id), saved);
}

INSTANTIATE_TEST_SUITE_P(Db, StoredEntries, support::backends(), support::backendName);

} // namespace
