#include "staleSave.h"

#include "claimSteps.h"
#include "entry/frmDirect.h"
#include "entry/frmEntry.h"
#include "entry/frmEntryACR.h"
#include "entry/frmOldEntry.h"

#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/gridentry.h"
#include "support/screens.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

// The claim entry screens' saves: a save writes the claim only while what the screen loaded of it
// still stands. The demo appendectomy 2024000302 (street "5 JACINTO ST.", case C on its computation,
// doctors D002 and D006; the meetings before one may have changed its street), the computed
// gastroenteritis 2007012002 without a claim (physicians D003, D001, D007 and D005 on the
// computation), and a new direct filing.
namespace stalesave {

namespace {

const QString Appendectomy = QStringLiteral("2024000302");
const QString Gastroenteritis = QStringLiteral("2007012002");

QString told(const QString &idNum)
{
    return QStringLiteral("The claim %1 was changed on another workstation after you opened it. Nothing was saved.")
        .arg(idNum);
}

// The first value the statement reads for the claim, as text.
QString stored(db::Connection &cn, const char *sql, const QString &idNum)
{
    const db::Recordset r = cn.Open(QString::fromLatin1(sql), QVariantList{idNum});
    return r.Eof() ? QString() : db::Recordset::toText(r.value(0, 0)).trimmed();
}

// "code role order" of the claim's computation doctors, one per doctor code asked.
QString doctorRole(db::Connection &cn, const QString &idNum, const char *code)
{
    const db::Recordset r = cn.Open(QStringLiteral("SELECT DocType, OrderNum FROM Solvanta.tbMedDoctors "
                                                   "WHERE IDNum = ? AND DocCode = ?"),
                                    QVariantList{idNum, QString::fromLatin1(code)});
    return r.Eof() ? QString()
                   : (r.text(QStringLiteral("DocType")).trimmed() + QLatin1Char(' ') +
                      r.text(QStringLiteral("OrderNum")).trimmed())
                         .trimmed();
}

// A meeting on one of B's entry screens; sub-screens it opens close at once unless handed off.
template<class Screen> class EntryMeeting : public Meeting
{
protected:
    template<class T = QLineEdit> T *box(const char *name)
    {
        return support::child<T>(*m_form, QString::fromLatin1(name));
    }
    void type(const char *name, const QString &text) { box(name)->setText(text); }
    // B's screen opened on the claim, as the main window opens it.
    void openEntry(const QString &idNum)
    {
        Screen::setIdNum(idNum);
        m_form = std::make_unique<Screen>();
        support::open(*m_form);
        ASSERT_FALSE(m_form->openFailed());
    }
    void press(const char *name) { support::click(box<QPushButton>(name)); }
    // B was told that the claim changed, and the screen closed.
    void expectRefused(Desk &desk, const QString &idNum)
    {
        EXPECT_EQ(desk.messages.texts().join(QLatin1Char('\n')).toStdString(), told(idNum).toStdString());
        EXPECT_FALSE(m_form->isVisible());
    }
    void expectStoredSilently(Desk &desk)
    {
        EXPECT_EQ(desk.messages.shownCount(), 0) << desk.messages.lastText().toStdString();
    }

    std::unique_ptr<Screen> m_form;
    screenstest::ScreenScript m_screens;
};

using OnEntry = EntryMeeting<frmEntry>;

// A writes the claim on another workstation (`a`: a statement on the claim) after B opened the entry;
// B opens and closes a sub-screen (`subScreen`, its button) or not, types into one box and presses Save or
// Print Form 2. B is told, nothing of B's is written and nothing printed; A's value stands, and opened
// again the entry shows what is stored.
struct Refusal
{
    const char *a;      // A's statement
    const char *aValue; // a query of what A wrote, and its value
    const char *aExpected;
    const char *subScreen; // a button B presses first (nullptr: none), and the screen it shows
    const char *subScreenName;
    const char *box; // B's change
    const char *typed;
    const char *bValue; // a query of what B's box writes
    const char *button; // "cmdSave" or "cmdPrintClaim"
};

class Refused final : public OnEntry
{
public:
    explicit Refused(const Refusal &r) : m_r(r) {}

    void openOnB(Desk &desk) override
    {
        m_bStored = stored(desk.b, m_r.bValue, Appendectomy);
        m_prints = stored(desk.b, "SELECT COUNT(*) FROM Solvanta.tbMedClaimPrintLog WHERE IDNum = ?", Appendectomy);
        openEntry(Appendectomy);
        m_bShown = box(m_r.box)->text();
    }
    void saveOnA(Desk &desk) override { desk.a.Execute(QString::fromLatin1(m_r.a), QVariantList{Appendectomy}); }
    void changeAndSaveOnB(Desk &) override
    {
        if (m_r.subScreen)
            press(m_r.subScreen);
        type(m_r.box, QString::fromLatin1(m_r.typed));
        press(m_r.button);
    }
    void check(Desk &desk) override
    {
        expectRefused(desk, Appendectomy);
        EXPECT_EQ(m_screens.shown, m_r.subScreen ? QStringList{QString::fromLatin1(m_r.subScreenName)} : QStringList());
        EXPECT_EQ(stored(desk.b, m_r.aValue, Appendectomy), QString::fromLatin1(m_r.aExpected));
        EXPECT_EQ(stored(desk.b, m_r.bValue, Appendectomy), m_bStored);
        EXPECT_EQ(stored(desk.b, "SELECT COUNT(*) FROM Solvanta.tbMedClaimPrintLog WHERE IDNum = ?", Appendectomy),
                  m_prints);
        openEntry(Appendectomy);
        EXPECT_EQ(box(m_r.box)->text(), m_bShown);
    }

private:
    Refusal m_r;
    QString m_bStored, m_bShown, m_prints;
};

// A changes the street ("5 JACINTO ST." to "6 JACINTO ST."); B types the employer's address and saves.
const Refusal StreetThenEmployer{"UPDATE Solvanta.tbMedPatient SET Street = '6 JACINTO ST.' WHERE IDNum = ?",
                                 "SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?",
                                 "6 JACINTO ST.",
                                 nullptr,
                                 nullptr,
                                 "txtMember(6)",
                                 "12 RIZAL AVE., SAN PABLO",
                                 "SELECT EmployerAddress FROM Solvanta.tbMedPatient WHERE IDNum = ?",
                                 "cmdSave"};
// A, on the computation, changes the case type from C to D; B opens and closes the doctor services,
// changes the street and saves.
const Refusal ComputedCaseType{"UPDATE Solvanta.tbMedActual SET CaseType = 'D' WHERE IDNum = ?",
                               "SELECT CaseType FROM Solvanta.tbMedActual WHERE IDNum = ?",
                               "D",
                               "cmdServicesEntry",
                               "frmDoctorServices",
                               "txtPatInfo(3)",
                               "7 JACINTO ST.",
                               "SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?",
                               "cmdSave"};
// A's computation adds D005, a second physician, under a new row; B changes the street and prints
// Claim Form 2.
const Refusal AddedDoctor{"INSERT INTO Solvanta.tbMedDoctors (IDNum, DocCode, DocType, ActualPF, SolvantaPF, UserID) "
                          "VALUES (?, 'D005', 'P2', 2000, 1000, 'CLERK')",
                          "SELECT DocType FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocCode = 'D005'",
                          "P2",
                          nullptr,
                          nullptr,
                          "txtPatInfo(3)",
                          "9 JACINTO ST.",
                          "SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?",
                          "cmdPrintClaim"};
// A makes D006 the third anaesthetist; B opens "Update Order", which shows A's order, and closes it
// without a change (B's doctors grid stays as it was), changes the street and saves.
const Refusal OrderSeenNotStored{"UPDATE Solvanta.tbMedDoctors SET DocType = 'A3', OrderNum = '9' "
                                 "WHERE IDNum = ? AND DocCode = 'D006'",
                                 "SELECT DocType FROM Solvanta.tbMedDoctors WHERE IDNum = ? AND DocCode = 'D006'",
                                 "A3",
                                 "cmdOrder",
                                 "frmDoctorType",
                                 "txtPatInfo(3)",
                                 "11 JACINTO ST.",
                                 "SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?",
                                 "cmdSave"};

// B prints Claim Form 2 and then saves in the same sitting, while A marks the statement's footnote and
// the claim's transmittal batch, which the entry does not write. Both saves stand.
class PrintThenSave final : public OnEntry
{
public:
    void openOnB(Desk &) override { openEntry(Appendectomy); }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET SOAFooter = 'PAID IN FULL', "
                                      "TransBatch = 'B-07' WHERE IDNum = ?"),
                       QVariantList{Appendectomy});
    }
    void changeAndSaveOnB(Desk &) override
    {
        type("txtPatInfo(3)", QStringLiteral("8 JACINTO ST."));
        press("cmdPrintClaim");
        type("txtMember(6)", QStringLiteral("12 RIZAL AVE., SAN PABLO"));
        press("cmdSave");
    }
    void check(Desk &desk) override
    {
        expectStoredSilently(desk);
        EXPECT_FALSE(m_form->isVisible());
        const auto column = [&](const char *sql) { return stored(desk.b, sql, Appendectomy); };
        EXPECT_EQ(column("SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("8 JACINTO ST."));
        EXPECT_EQ(column("SELECT EmployerAddress FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                  QStringLiteral("12 RIZAL AVE., SAN PABLO"));
        EXPECT_EQ(column("SELECT SOAFooter FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                  QStringLiteral("PAID IN FULL"));
        EXPECT_EQ(column("SELECT TransBatch FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("B-07"));
        EXPECT_EQ(column("SELECT LastPrintedBy FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("CLERK"));
    }
};

// A's computation gave D004 an actual fee only (no fee row) before B opened. B makes D004 the second
// physician on "Update Order", which gives him a row, and saves: the order's own row counts as loaded.
class OrderAddsRow final : public OnEntry
{
public:
    void openOnB(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) "
                                      "VALUES (?, 'D004', 2000, 'CLERK')"),
                       QVariantList{Appendectomy});
        openEntry(Appendectomy);
    }
    void saveOnA(Desk &) override {}
    void changeAndSaveOnB(Desk &) override
    {
        m_screens.on(QStringLiteral("frmDoctorType"), [](QDialog &order) {
            auto *grid = support::child<ui::FlexGrid>(order, QStringLiteral("grdOrder"));
            int line = -1;
            for (int r = 1; r < grid->Rows(); ++r)
                if (grid->TextMatrix(r, 1).trimmed() == QLatin1String("D004"))
                    line = r;
            ASSERT_GT(line, 0);
            grid->setRow(line);
            grid->setCol(5);
            auto *editor = support::child<QLineEdit>(order, QStringLiteral("txtEntry"));
            ASSERT_TRUE(editor->isVisible());
            editor->setText(QStringLiteral("4"));
            support::pressEnter(editor);
            support::click(support::child<QPushButton>(order, QStringLiteral("cmdUpdate")));
        });
        press("cmdOrder");
        EXPECT_EQ(m_screens.shown, QStringList{QStringLiteral("frmDoctorType")});
        type("txtPatInfo(3)", QStringLiteral("10 JACINTO ST."));
        press("cmdSave");
    }
    void check(Desk &desk) override
    {
        expectStoredSilently(desk);
        EXPECT_EQ(doctorRole(desk.b, Appendectomy, "D004"), QStringLiteral("P2 4"));
        EXPECT_EQ(stored(desk.b, "SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?", Appendectomy),
                  QStringLiteral("10 JACINTO ST."));
    }
};

// The charges of a case-rate claim as its entry shows them: B opens frmEntryACR, A (a recomputation on
// another workstation) lowers the insurer's drugs share by 500.00 and raises the patient's by as much,
// deleting the claim's actual-fee rows and inserting them again with their values, as every
// computation's save does; B types the employer's address and saves.
struct Recomputation
{
    const char *idNum;
    const char *insurerDrugs; // A's drugs shares
    const char *patientDrugs;
    bool printedFirst; // B prints Claim Form 2 before A's recomputation, in the same sitting
    bool refused;      // B is told and nothing of B's is stored
    // the drugs row of the claim's charges (insurer and patient) stored after B's save, as the entry
    // shows them when it opens again: B's (or, refused, the computation's) shares
    const char *chargedInsurer;
    const char *chargedPatient;
};

class SharesRecomputed final : public EntryMeeting<frmEntryACR>
{
public:
    explicit SharesRecomputed(const Recomputation &r) : m_r(r), m_id(QString::fromLatin1(r.idNum)) {}

    void openOnB(Desk &desk) override
    {
        m_address = stored(desk.b, "SELECT EmployerAddress FROM Solvanta.tbMedPatient WHERE IDNum = ?", m_id);
        openEntry(m_id);
        if (m_r.printedFirst) {
            press("cmdPrintClaim");
            EXPECT_TRUE(m_screens.shown.contains(QStringLiteral("frmViewForm2")));
            expectStoredSilently(desk);
        }
    }
    void saveOnA(Desk &desk) override
    {
        db::Transaction tx(desk.a);
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedActual SET MedDrug = ?, PatientDrug = ? WHERE IDNum = ?"),
                       {QString::fromLatin1(m_r.insurerDrugs), QString::fromLatin1(m_r.patientDrugs), m_id});
        const db::Recordset fees = desk.a.Open(
            QStringLiteral("SELECT DoctorID, Actual, UserID FROM Solvanta.tbMedActualDoctor WHERE IDNum = ?"), {m_id});
        desk.a.Execute(QStringLiteral("DELETE FROM Solvanta.tbMedActualDoctor WHERE IDNum = ?"), {m_id});
        for (const QVariantList &fee : fees.rows())
            desk.a.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedActualDoctor (IDNum, DoctorID, Actual, UserID) "
                                          "VALUES (?, ?, ?, ?)"),
                           {m_id, fee.at(0), fee.at(1), fee.at(2)});
        tx.commit();
    }
    void changeAndSaveOnB(Desk &) override
    {
        type("txtMember(6)", QStringLiteral("12 RIZAL AVE., SAN PABLO"));
        press("cmdSave");
    }
    void check(Desk &desk) override
    {
        const auto column = [&](const char *sql) { return stored(desk.b, sql, m_id); };
        if (m_r.refused) {
            expectRefused(desk, m_id);
            EXPECT_EQ(column("SELECT COUNT(*) FROM Solvanta.tbMedClaim WHERE IDNum = ?"), QStringLiteral("0"));
            EXPECT_EQ(column("SELECT EmployerAddress FROM Solvanta.tbMedPatient WHERE IDNum = ?"), m_address);
        } else {
            expectStoredSilently(desk);
            EXPECT_FALSE(m_form->isVisible());
            EXPECT_EQ(column("SELECT EmployerAddress FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                      QStringLiteral("12 RIZAL AVE., SAN PABLO"));
        }
        // A's recomputation stands; the claim's charges are B's, or none
        const auto money = [&](const char *sql) { return QString::number(column(sql).toDouble(), 'f', 2); };
        EXPECT_EQ(money("SELECT MedDrug FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                  QString::fromLatin1(m_r.insurerDrugs));
        EXPECT_EQ(money("SELECT PatientDrug FROM Solvanta.tbMedActual WHERE IDNum = ?"),
                  QString::fromLatin1(m_r.patientDrugs));
        if (!m_r.refused) {
            EXPECT_EQ(money("SELECT HospitalDrug FROM Solvanta.tbMedClaim WHERE IDNum = ?"),
                      QString::fromLatin1(m_r.chargedInsurer));
            EXPECT_EQ(money("SELECT PatientDrug FROM Solvanta.tbMedClaim WHERE IDNum = ?"),
                      QString::fromLatin1(m_r.chargedPatient));
        }
        openEntry(m_id);
        auto *charges = box<ui::GridEntry>("geCharges");
        EXPECT_EQ(charges->cellText(2, 2).trimmed(), QString::fromLatin1(m_r.chargedInsurer));
        EXPECT_EQ(charges->cellText(2, 3).trimmed(), QString::fromLatin1(m_r.chargedPatient));
    }

private:
    Recomputation m_r;
    QString m_id;
    QString m_address;
};

// 2024001002 has no charges of its own: its entry shows the computation's drugs shares, 4,500.00 and
// 1,130.75, which the recomputation makes 4,000.00 and 1,630.75. B's save would store the old ones.
const Recomputation SharesShown{"2024001002", "4000.00", "1630.75", false, true, "4000.00", "1630.75"};
// 2024000302 has charges of its own (drugs 9,800.00 and 0.00), which a recomputation (9,300.00 and
// 500.00) leaves alone: B's save stores B's address and keeps them.
const Recomputation OwnCharges{"2024000302", "9300.00", "500.00", false, false, "9800.00", "0.00"};
// 2024001005 shows its computation's drugs shares, 3,600.00 and 2,030.75, which B's print stores as its
// charges; then the recomputation (3,100.00 and 2,530.75) leaves them alone and refuses no save of B's.
const Recomputation PrintedFirst{"2024001005", "3100.00", "2530.75", true, false, "3600.00", "2030.75"};

// B opens the entry of 2007012002; A, on "Update Order", makes D007 the second surgeon (order 5) and
// D005 the second anaesthetist (order 6); B saves untouched. B is told and no claim is written; opened
// again and saved, the claim's doctors take the roles of the order.
class OrderAgainstEntry final : public EntryMeeting<frmOldEntry>
{
public:
    void openOnB(Desk &) override { openEntry(Gastroenteritis); }
    void saveOnA(Desk &desk) override
    {
        for (const auto &[doctor, slot, order] : {std::tuple{"D007", "S2", "5"}, std::tuple{"D005", "A2", "6"}})
            desk.a.Call(QStringLiteral("Medic_UpdateDoctorType"),
                        {Gastroenteritis, QString::fromLatin1(doctor), QString::fromLatin1(slot),
                         QString::fromLatin1(order), QString()});
    }
    void changeAndSaveOnB(Desk &) override { press("cmdSave"); }
    void check(Desk &desk) override
    {
        expectRefused(desk, Gastroenteritis);
        const auto count = [&](const char *table) {
            return stored(desk.b,
                          QStringLiteral("SELECT COUNT(*) FROM Solvanta.%1 WHERE IDNum = ?")
                              .arg(QLatin1String(table))
                              .toLatin1()
                              .constData(),
                          Gastroenteritis);
        };
        EXPECT_EQ(count("tbMedPatient"), QStringLiteral("0"));
        EXPECT_EQ(count("tbMedClaimDoctors"), QStringLiteral("0"));
        EXPECT_EQ(doctorRole(desk.b, Gastroenteritis, "D007"), QStringLiteral("S2 5"));
        EXPECT_EQ(doctorRole(desk.b, Gastroenteritis, "D005"), QStringLiteral("A2 6"));

        desk.messages.clear();
        openEntry(Gastroenteritis);
        press("cmdSave");
        expectStoredSilently(desk);
        const auto role = [&](const char *doctor) {
            return stored(desk.b,
                          QStringLiteral("SELECT DocType FROM Solvanta.tbMedClaimDoctors WHERE IDNum = ? AND "
                                         "DocCode = '%1'")
                              .arg(QLatin1String(doctor))
                              .toLatin1()
                              .constData(),
                          Gastroenteritis);
        };
        EXPECT_EQ(role("D007"), QStringLiteral("S"));
        EXPECT_EQ(role("D005"), QStringLiteral("A"));
    }
};

// A new direct filing for RIVERA, printed (Claim Form 2) on B, which numbers it. A then changes the new
// claim's street (`changedOnA`) or not; B types the first name and saves in the same sitting.
class NewFiling final : public EntryMeeting<frmDirect>
{
public:
    explicit NewFiling(bool changedOnA) : m_changedOnA(changedOnA) {}

    void openOnB(Desk &desk) override
    {
        m_form = std::make_unique<frmDirect>();
        m_form->setIdNum(QStringLiteral("NEW"));
        support::open(*m_form);
        ASSERT_FALSE(m_form->openFailed());
        type("txtPatInfo(2)", QStringLiteral("RIVERA"));
        type("txtPatInfo(8)", QStringLiteral("ANA"));
        type("txtPatInfo(3)", QStringLiteral("3 LUNA ST."));
        press("cmdPrintClaim");
        press("cmdPrint");
        m_number = m_form->IdNum();
        ASSERT_TRUE(m_number.endsWith(QLatin1Char('D'))) << m_number.toStdString();
        EXPECT_EQ(desk.messages.texts(), QStringList{QStringLiteral("Is it Hospital Claim?")}); // the form's question
        desk.messages.clear();
    }
    void saveOnA(Desk &desk) override
    {
        if (m_changedOnA)
            desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET Street = '4 LUNA ST.' WHERE IDNum = ?"),
                           QVariantList{m_number});
    }
    void changeAndSaveOnB(Desk &) override
    {
        type("txtPatInfo(8)", QStringLiteral("ANNA"));
        press("cmdSave");
    }
    void check(Desk &desk) override
    {
        const auto column = [&](const char *sql) { return stored(desk.b, sql, m_number); };
        if (m_changedOnA) {
            expectRefused(desk, m_number);
            EXPECT_EQ(column("SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("4 LUNA ST."));
            EXPECT_EQ(column("SELECT FirstName FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("ANA"));
        } else {
            expectStoredSilently(desk);
            EXPECT_FALSE(m_form->isVisible());
            EXPECT_EQ(column("SELECT Street FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("3 LUNA ST."));
            EXPECT_EQ(column("SELECT FirstName FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("ANNA"));
        }
        EXPECT_EQ(column("SELECT LastName FROM Solvanta.tbMedPatient WHERE IDNum = ?"), QStringLiteral("RIVERA"));
    }

private:
    bool m_changedOnA;
    QString m_number;
};

} // namespace

std::vector<Case> entryCases()
{
    return {
        {"entry, the street", [] { return std::make_unique<Refused>(StreetThenEmployer); }},
        {"entry, the doctors' order", [] { return std::make_unique<OrderAgainstEntry>(); }},
        {"entry, the computation's case type", [] { return std::make_unique<Refused>(ComputedCaseType); }},
        {"entry, a doctor the computation added", [] { return std::make_unique<Refused>(AddedDoctor); }},
        {"entry, the doctors' order seen and closed", [] { return std::make_unique<Refused>(OrderSeenNotStored); }},
        {"direct filing, a new claim's street", [] { return std::make_unique<NewFiling>(true); }},
        {"entry, the computation's shares shown", [] { return std::make_unique<SharesRecomputed>(SharesShown); }},
        // not refused
        {"entry, Claim Form 2 then Save", [] { return std::make_unique<PrintThenSave>(); }},
        {"entry, the doctors' order gives a row", [] { return std::make_unique<OrderAddsRow>(); }},
        {"direct filing, printed then saved", [] { return std::make_unique<NewFiling>(false); }},
        {"entry, the claim's own charges", [] { return std::make_unique<SharesRecomputed>(OwnCharges); }},
        {"entry, the shares stored by a print", [] { return std::make_unique<SharesRecomputed>(PrintedFirst); }},
    };
}

} // namespace stalesave
