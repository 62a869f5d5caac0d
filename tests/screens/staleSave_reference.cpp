#include "staleSave.h"

#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "platform/ui/flexgrid.h"
#include "platform/values/money.h"
#include "reference/frmBuildCaseRate.h"
#include "reference/frmBuildFiles.h"
#include "reference/frmManualComputation.h"
#include "support/screens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

// The saves of the benefit reference screens, on two workstations: the manual allocation of a case
// rate, the case-rate package file and the charge classification.
namespace stalesave {

namespace {

using values::Money;

// Each row the query answers as one text, its columns joined by a blank, the columns `amounts` names
// read as amounts ("700.00" on both databases).
QStringList rowsAsText(Desk &desk, const QString &sql, const QVariantList &args,
                       std::initializer_list<int> amounts = {})
{
    QStringList out;
    const db::Recordset r = desk.b.Open(sql, args);
    for (int i = 0; i < r.rowCount(); ++i) {
        QStringList row;
        for (int c = 0; c < r.fieldCount(); ++c)
            row << (std::find(amounts.begin(), amounts.end(), c) != amounts.end()
                        ? Money::fromVariant(r.value(i, c)).toText()
                        : db::Recordset::toText(r.value(i, c)));
        out << row.join(QLatin1Char(' '));
    }
    return out;
}

int rowOf(ui::FlexGrid *g, int col, const QString &text)
{
    for (int row = 1; row < g->Rows(); ++row)
        if (g->TextMatrix(row, col).trimmed() == text)
            return row;
    return -1;
}

// ---- Manual allocation -------------------------------------------------------------------------
//
// Each case on a case-rate confinement (2024001001 and on) whose bill charges PH-CEFTR (4250.75) and
// PH-IVF (1380.00) under PHARMACY; the case's sitting allocated 100.00 to PH-CEFTR. The screen opens
// as a case-rate computation opens it without a package ("1"), its hospital amount 10000. A store
// writes only the items the clerk changed, each only while that item's rows hold, in every column,
// what the grid was filled from: what A did to another item refuses no one.

// What A's workstation stores meanwhile.
enum class AllocationOnA {
    Enter700,   // A's Enter stores 700 on PH-CEFTR: the item's rows updated
    Save700,    // A's Save stores 700 on PH-CEFTR: the item's row deleted and inserted again
    Enter100,   // A's Enter stores PH-CEFTR's 100 as it was
    Tagged,     // the pharmacy slashing tags PH-CEFTR's rows: compensable, nothing allowed
    EnterOnIVF, // A's Enter stores 500 on PH-IVF, which had no allocation: a row inserted
    Cleared,    // A's computation opens the confinement afresh and clears its allocation rows
};
// What B does then, on the item's row the case names.
enum class AllocationOnB {
    TypeAndSave,  // types 300 and presses Save
    TypeAndEnter, // types 300 and presses Enter
    TypeAndExit,  // types 300 and presses Exit
    Save,         // presses Save with nothing typed
    Exit,         // presses Exit on the row, untouched
};

constexpr int Ceftr = 1, Ivf = 2; // the items' rows of the grid

struct AllocationCase
{
    const char *name;
    const char *idNum;
    AllocationOnA a;
    AllocationOnB b;
    int row;               // the item B acts on
    bool refused;          // B is told and nothing of B's is written; the screen shows what is stored
    QStringList stored;    // "code amount", "tagged" after it when compensable, of the rows after both
    QStringList afterward; // after a refusal, B's 300 typed on the item again and saved: what is stored
};

const AllocationCase allocationCases[] = {
    {"the manual allocation's Save, a tag stored on another item",
     "2024001001",
     AllocationOnA::Tagged,
     AllocationOnB::TypeAndSave,
     Ivf,
     false,
     {QStringLiteral("PH-CEFTR 100.00 tagged"), QStringLiteral("PH-IVF 300.00")},
     {}},
    {"the manual allocation's Save, the item's amount changed",
     "2024001003",
     AllocationOnA::Enter700,
     AllocationOnB::TypeAndSave,
     Ceftr,
     true,
     {QStringLiteral("PH-CEFTR 700.00")},
     {QStringLiteral("PH-CEFTR 300.00")}},
    // a changed item's rows are replaced: the tag goes with them once B saves what B now saw
    {"the manual allocation's Save, the item tagged",
     "2024001004",
     AllocationOnA::Tagged,
     AllocationOnB::TypeAndSave,
     Ceftr,
     true,
     {QStringLiteral("PH-CEFTR 100.00 tagged")},
     {QStringLiteral("PH-CEFTR 300.00")}},
    {"the manual allocation's Save, the same values stored",
     "2024001005",
     AllocationOnA::Enter100,
     AllocationOnB::TypeAndSave,
     Ceftr,
     false,
     {QStringLiteral("PH-CEFTR 300.00")},
     {}},
    {"the manual allocation's Save, an allocation stored on the item",
     "2024001006",
     AllocationOnA::EnterOnIVF,
     AllocationOnB::TypeAndSave,
     Ivf,
     true,
     {QStringLiteral("PH-CEFTR 100.00"), QStringLiteral("PH-IVF 500.00")},
     {QStringLiteral("PH-CEFTR 100.00"), QStringLiteral("PH-IVF 300.00")}},
    {"the manual allocation's Save, untouched",
     "2024001007",
     AllocationOnA::Enter700,
     AllocationOnB::Save,
     Ceftr,
     false,
     {QStringLiteral("PH-CEFTR 700.00")},
     {}},
    {"the manual allocation's Enter, another item saved",
     "2024001001",
     AllocationOnA::Save700,
     AllocationOnB::TypeAndEnter,
     Ivf,
     false,
     {QStringLiteral("PH-CEFTR 700.00"), QStringLiteral("PH-IVF 300.00")},
     {}},
    {"the manual allocation's Enter, the item saved",
     "2024001003",
     AllocationOnA::Save700,
     AllocationOnB::TypeAndEnter,
     Ceftr,
     true,
     {QStringLiteral("PH-CEFTR 700.00")},
     {}},
    {"the manual allocation's Enter, an allocation stored on the item",
     "2024001004",
     AllocationOnA::EnterOnIVF,
     AllocationOnB::TypeAndEnter,
     Ivf,
     true,
     {QStringLiteral("PH-CEFTR 100.00"), QStringLiteral("PH-IVF 500.00")},
     {}},
    {"the manual allocation's Exit, untouched",
     "2024001005",
     AllocationOnA::Enter700,
     AllocationOnB::Exit,
     Ceftr,
     false,
     {QStringLiteral("PH-CEFTR 700.00")},
     {}},
    {"the manual allocation's Exit, the item tagged",
     "2024001006",
     AllocationOnA::Tagged,
     AllocationOnB::TypeAndExit,
     Ceftr,
     true,
     {QStringLiteral("PH-CEFTR 100.00 tagged")},
     {}},
    {"the manual allocation, its rows cleared",
     "2024001007",
     AllocationOnA::Cleared,
     AllocationOnB::TypeAndSave,
     Ceftr,
     true,
     {},
     {}},
};

class Allocation final : public Meeting
{
public:
    explicit Allocation(const AllocationCase &c) : m_case(c), m_idNum(QString::fromLatin1(c.idNum)) {}

    void openOnB(Desk &desk) override
    {
        // the case's own sitting: whatever an earlier case left on the confinement goes
        desk.b.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?"),
                       QVariantList{m_idNum});
        desk.b.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (RevenueID, Amount, IDNum, Code, "
                                      "LocationID, Quantity, UserID) VALUES ('PH', 100, ?, 'PH-CEFTR', 'PH', 0, "
                                      "'CLERK')"),
                       QVariantList{m_idNum});
        m_form.setIdNum(m_idNum);
        m_form.setPackageID(QStringLiteral("1"));
        m_form.setPackage(QStringLiteral("APPENDECTOMY"));
        m_form.setPackageAmount(10000);
        m_form.resize(1100, 600);
        support::open(m_form);
        ASSERT_EQ(items()->TextMatrix(Ceftr, 1), QStringLiteral("PH-CEFTR"));
        ASSERT_EQ(items()->TextMatrix(Ceftr, 3), QStringLiteral("100.00"));
        ASSERT_EQ(items()->TextMatrix(Ivf, 1), QStringLiteral("PH-IVF"));
    }
    void saveOnA(Desk &desk) override
    {
        const QVariantList id{m_idNum};
        switch (m_case.a) {
        case AllocationOnA::Enter700:
        case AllocationOnA::Enter100:
            desk.a.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET Amount = ? WHERE IDNum = ? "
                                          "AND Code = 'PH-CEFTR' AND COALESCE(LocationID, '') = 'PH'"),
                           QVariantList{m_case.a == AllocationOnA::Enter700 ? 700 : 100, m_idNum});
            break;
        case AllocationOnA::Save700:
            desk.a.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND "
                                          "RevenueID = 'PH' AND Code = 'PH-CEFTR'"),
                           id);
            desk.a.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (RevenueID, Amount, IDNum, "
                                          "Code, LocationID, Quantity, UserID) VALUES ('PH', 700, ?, 'PH-CEFTR', "
                                          "'PH', 0, 'ADMIN')"),
                           id);
            break;
        case AllocationOnA::Tagged:
            desk.a.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET isCompensable = 1, QtyAllowed = "
                                          "0, AmountAllowed = 0 WHERE IDNum = ? AND Code = 'PH-CEFTR' AND "
                                          "RevenueID = 'PH'"),
                           id);
            break;
        case AllocationOnA::EnterOnIVF:
            desk.a.Execute(QStringLiteral("INSERT INTO Solvanta.Medic_DumpCompensable (RevenueID, Amount, IDNum, "
                                          "Code, LocationID, Quantity, UserID) VALUES ('PH', 500, ?, 'PH-IVF', 'PH', "
                                          "0, 'ADMIN')"),
                           id);
            break;
        case AllocationOnA::Cleared:
            desk.a.Execute(QStringLiteral("DELETE FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ?"), id);
            break;
        }
    }
    void changeAndSaveOnB(Desk &) override
    {
        switch (m_case.b) {
        case AllocationOnB::TypeAndSave:
            typeAmount(m_case.row, "300");
            press("cmdSave");
            break;
        case AllocationOnB::TypeAndEnter:
            typeAmount(m_case.row, "300");
            support::pressEnter(amountBox());
            break;
        case AllocationOnB::TypeAndExit:
            typeAmount(m_case.row, "300");
            press("cmdExit");
            break;
        case AllocationOnB::Save:
            press("cmdSave");
            break;
        case AllocationOnB::Exit:
            items()->setRow(m_case.row);
            items()->setCol(3);
            emit items()->Click();
            press("cmdExit");
            break;
        }
    }
    void check(Desk &desk) override
    {
        const QString refusal = db::staleSaveText(QStringLiteral("The allocation of PHARMACY"));
        EXPECT_EQ(desk.messages.texts(), m_case.refused ? QStringList{refusal} : QStringList());
        EXPECT_EQ(allocations(desk), m_case.stored);
        EXPECT_EQ(m_form.isVisible(), m_case.b != AllocationOnB::Exit);
        if (!m_case.refused)
            return;
        // the centre shows what is stored
        EXPECT_EQ(items()->TextMatrix(Ceftr, 3), storedAmount("PH-CEFTR"));
        EXPECT_EQ(items()->TextMatrix(Ivf, 3), storedAmount("PH-IVF"));
        if (m_case.afterward.isEmpty())
            return;
        desk.messages.clear();
        typeAmount(m_case.row, "300");
        press("cmdSave");
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_EQ(allocations(desk), m_case.afterward);
    }

private:
    ui::FlexGrid *items() { return support::child<ui::FlexGrid>(m_form, QStringLiteral("grdManualAllocation")); }
    QLineEdit *amountBox() { return support::child<QLineEdit>(m_form, QStringLiteral("txtPHICAmount")); }
    // Clicks the item's PHIC Amount cell and types the amount into the box laid over it.
    void typeAmount(int row, const char *amount)
    {
        items()->setRow(row);
        items()->setCol(3);
        emit items()->Click();
        ASSERT_TRUE(amountBox()->isVisible());
        amountBox()->selectAll();
        support::type(amountBox(), QString::fromLatin1(amount));
    }
    void press(const char *button) { support::click(support::child<QPushButton>(m_form, QString::fromLatin1(button))); }
    // The item's amount as the case stores it, as its cell shows it ("0.00" when none).
    QString storedAmount(const char *code) const
    {
        for (const QString &row : m_case.stored)
            if (row.section(QLatin1Char(' '), 0, 0) == QLatin1String(code))
                return row.section(QLatin1Char(' '), 1, 1);
        return QStringLiteral("0.00");
    }
    // "code amount" of each allocation row of the confinement, in code order, "tagged" after a
    // compensable one
    QStringList allocations(Desk &desk)
    {
        QStringList out;
        for (const QString &row : rowsAsText(desk,
                                             QStringLiteral("SELECT Code, Amount, CASE WHEN isCompensable = 1 THEN "
                                                            "'tagged' ELSE '' END FROM "
                                                            "Solvanta.Medic_DumpCompensable WHERE IDNum = ? "
                                                            "ORDER BY Code, Amount"),
                                             {m_idNum}, {1}))
            out << row.trimmed();
        return out;
    }

    const AllocationCase &m_case;
    QString m_idNum;
    frmManualComputation m_form;
};

// ---- Case-rate package file --------------------------------------------------------------------
//
// B picks a package of the demo file; A saves the package's name and amounts, its choices left as
// they are; B renames it and saves, or saves it untouched.

struct CaseRateCase
{
    const char *name;
    const char *id;
    const char *nameOnA;
    int pfOnA, amountOnA;
    const char *renamedOnB; // nullptr: B saves untouched
    const char *told;       // on the result line
    const char *stored;     // "name pf amount" after both
    const char *shown;      // after a refusal: the entries' "name / hospital fee / PF", the package still picked
    const char *afterward;  // after a refusal, B's rename saved again: what is stored
};

const CaseRateCase caseRateCases[] = {
    // the caesarean package (HCI 13300, PF 5700): A raises PF to 6300 and the amount to 19600
    {"the case-rate package", "6", "CESAREAN SECTION", 6300, 19600, "CESAREAN SECTION, PRIMARY",
     "The case rate CESAREAN SECTION was changed on another workstation after you opened it. Nothing was saved.",
     "CESAREAN SECTION 6300.00 19600.00", "CESAREAN SECTION / 13300 / 6300",
     "CESAREAN SECTION, PRIMARY 6300.00 19600.00"},
    // the cataract package saved by A as it was
    {"the case-rate package, the same values stored", "7", "CATARACT SURGERY", 5600, 16000, "CATARACT SURGERY, PHACO",
     "CATARACT SURGERY, PHACO has been updated.", "CATARACT SURGERY, PHACO 5600.00 16000.00", nullptr, nullptr},
    // the hemodialysis package (HCI 2600, no PF): A adds a PF of 300
    {"the case-rate package, saved untouched", "8", "HEMODIALYSIS", 300, 2900, nullptr,
     "The case rate HEMODIALYSIS was changed on another workstation after you opened it. Nothing was saved.",
     "HEMODIALYSIS 300.00 2900.00", "HEMODIALYSIS / 2600 / 300", nullptr},
};

class CaseRate final : public Meeting
{
public:
    explicit CaseRate(const CaseRateCase &c) : m_case(c) {}
    void openOnB(Desk &) override
    {
        support::open(m_form);
        ui::FlexGrid *list = support::child<ui::FlexGrid>(m_form, QStringLiteral("flxPackage"));
        const int row = rowOf(list, 0, QString::fromLatin1(m_case.id));
        ASSERT_GT(row, 0);
        list->setRow(row);
        emit list->DblClick();
        ASSERT_EQ(m_form.SelectedPackageID(), QString::fromLatin1(m_case.id));
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPackage SET Package = ?, PF = ?, Amount = ? WHERE "
                                      "PackageID = ?"),
                       QVariantList{QString::fromLatin1(m_case.nameOnA), m_case.pfOnA, m_case.amountOnA,
                                    QString::fromLatin1(m_case.id)});
    }
    void changeAndSaveOnB(Desk &) override
    {
        if (m_case.renamedOnB)
            rename(m_case.renamedOnB);
        save();
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(message(), QString::fromLatin1(m_case.told));
        EXPECT_EQ(desk.messages.texts(), QStringList()); // the screen tells on its result line only
        EXPECT_EQ(package(desk), QString::fromLatin1(m_case.stored));
        if (!m_case.shown)
            return;
        EXPECT_EQ(m_form.SelectedPackageID(), QString::fromLatin1(m_case.id));
        EXPECT_EQ(QStringList({box("txtCaseRate")->text(), box("txtHospital")->text(), box("txtPF")->text()})
                      .join(QStringLiteral(" / ")),
                  QString::fromLatin1(m_case.shown));
        if (!m_case.afterward)
            return;
        rename(m_case.renamedOnB);
        save();
        EXPECT_EQ(message(), QString::fromLatin1(m_case.renamedOnB) + QStringLiteral(" has been updated."));
        EXPECT_EQ(package(desk), QString::fromLatin1(m_case.afterward));
    }

private:
    QLineEdit *box(const char *name) { return support::child<QLineEdit>(m_form, QString::fromLatin1(name)); }
    QString message() { return support::child<QLabel>(m_form, QStringLiteral("lblMessage"))->text(); }
    void save() { support::click(support::child<QPushButton>(m_form, QStringLiteral("cmdAdd"))); }
    void rename(const char *name)
    {
        box("txtCaseRate")->selectAll();
        support::type(box("txtCaseRate"), QString::fromLatin1(name));
    }
    // "name pf amount" of the package as stored
    QString package(Desk &desk)
    {
        return rowsAsText(desk,
                          QStringLiteral("SELECT Package, PF, Amount FROM Solvanta.tbMedPackage WHERE PackageID = ?"),
                          {QString::fromLatin1(m_case.id)}, {1, 2})
            .value(0);
    }

    const CaseRateCase &m_case;
    frmBuildCaseRate m_form;
};

// ---- Charge classification ---------------------------------------------------------------------
//
// B lists a tab of the (older) classification screen; A's click stores the item's coverage and type
// and logs under ADMIN; then B clicks a cell of the item's row. List columns: M 2, NM 3, RB 4, PH 5,
// OT 6.

struct ClassificationCase
{
    const char *name;
    int tab;
    const char *section, *code;
    int coveredOnA;
    const char *typeOnA, *logOnA;
    int clickedOnB;
    bool refused;          // B is told, nothing is written or logged for B, the row shows what is stored
    const char *stored;    // "covered type category" after both
    const char *marks;     // the item's row "M NM RB PH OT OR", "-" for an empty cell
    QStringList clerkLog;  // B's change log rows of the item
    const char *afterward; // after a refusal, B's click made again: what is stored
    QStringList logAfterward;
};

const ClassificationCase classificationCases[] = {
    // the ward room and board (revenue centres, M + RB): A clicks OT; B clicks NM
    {"the charge classification's coverage",
     10,
     "RC",
     "RB-WARD",
     1,
     "3",
     "Solvanta Type was changed under Others",
     3,
     true,
     "1 3 ",
     "X - - - X -",
     {},
     "0 3 ",
     {QStringLiteral("Non-Solvanta Type was changed under Others")}},
    // amoxicillin (drugs, M + PH): A clicks NM; B clicks RB
    {"the charge classification's type",
     1,
     "INV",
     "PH-AMOX",
     0,
     "2",
     "Non-Solvanta Type was changed under Drugs",
     4,
     true,
     "0 2 ",
     "- X - X - -",
     {},
     nullptr,
     {}},
    // ampicillin (M + PH): A clicks PH again, storing what was there; B clicks RB
    {"the charge classification, the same values stored",
     1,
     "INV",
     "PH-AMPI",
     1,
     "2",
     "Solvanta Type was changed under Drugs",
     4,
     false,
     "1 1 ",
     "X - X - - -",
     {QStringLiteral("Solvanta Type was changed under Room and Board")},
     nullptr,
     {}},
    // cefalexin (M + PH): A clicks OT; B clicks the PH its row shows marked
    {"the charge classification, its marked cell clicked",
     1,
     "INV",
     "PH-CEFAL",
     1,
     "3",
     "Solvanta Type was changed under Others",
     5,
     true,
     "1 3 ",
     "X - - - X -",
     {},
     nullptr,
     {}},
};

class Classification final : public Meeting
{
public:
    explicit Classification(const ClassificationCase &c) : m_case(c), m_code(QString::fromLatin1(c.code)) {}
    void openOnB(Desk &) override
    {
        m_form.resize(1200, 700);
        support::open(m_form);
        support::child<QTabWidget>(m_form, QStringLiteral("sstabBF"))->setCurrentIndex(m_case.tab);
        ASSERT_GT(rowOf(list(), 0, m_code), 0);
    }
    void saveOnA(Desk &desk) override
    {
        const QString section = QString::fromLatin1(m_case.section);
        desk.a.Execute(QStringLiteral("UPDATE Build_File.tbcoBuildFileItem SET isCovered = ?, SolvantaType = ? "
                                      "WHERE SectionCode = ? AND ItemID = ?"),
                       QVariantList{m_case.coveredOnA, QString::fromLatin1(m_case.typeOnA), section, m_code});
        desk.a.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedBuildFileLog (Code, Section, EmployeeID, "
                                      "Description, LogDate) VALUES (?, ?, 'ADMIN', ?, '2024-09-02 10:00:00')"),
                       QVariantList{m_code, section, QString::fromLatin1(m_case.logOnA)});
    }
    void changeAndSaveOnB(Desk &) override { clickCell(m_case.clickedOnB); }
    void check(Desk &desk) override
    {
        const QString refusal = db::staleSaveText(QStringLiteral("The classification of ") + m_code);
        EXPECT_EQ(desk.messages.texts(), m_case.refused ? QStringList{refusal} : QStringList());
        EXPECT_EQ(classification(desk), QString::fromLatin1(m_case.stored));
        EXPECT_EQ(marks(), QString::fromLatin1(m_case.marks));
        EXPECT_EQ(clerkLog(desk), m_case.clerkLog);
        if (!m_case.afterward)
            return;
        desk.messages.clear();
        clickCell(m_case.clickedOnB);
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_EQ(classification(desk), QString::fromLatin1(m_case.afterward));
        EXPECT_EQ(clerkLog(desk), m_case.logAfterward);
    }

private:
    ui::FlexGrid *list()
    {
        return support::child<ui::FlexGrid>(m_form, QStringLiteral("flexMSHList(%1)").arg(m_case.tab));
    }
    // A mouse click on the item's cell, as the clerk makes it.
    void clickCell(int column)
    {
        ui::FlexGrid *g = list();
        const int row = rowOf(g, 0, m_code);
        ASSERT_GT(row, 0);
        g->scrollTo(g->model()->index(row - 1, column));
        const QRect cell = g->visualRect(g->model()->index(row - 1, column));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString marks()
    {
        ui::FlexGrid *g = list();
        const int row = rowOf(g, 0, m_code);
        QStringList out;
        for (int c = 2; c <= 7; ++c)
            out << (g->TextMatrix(row, c).isEmpty() ? QStringLiteral("-") : g->TextMatrix(row, c));
        return out.join(QLatin1Char(' '));
    }
    // "covered type category" of the item as stored
    QString classification(Desk &desk)
    {
        return rowsAsText(desk,
                          QStringLiteral("SELECT isCovered, SolvantaType, Category FROM Build_File.tbcoBuildFileItem "
                                         "WHERE SectionCode = ? AND ItemID = ?"),
                          {QString::fromLatin1(m_case.section), m_code})
            .value(0);
    }
    // the item's change log rows by the signed-in desk (CLERK), oldest first
    QStringList clerkLog(Desk &desk)
    {
        return rowsAsText(desk,
                          QStringLiteral("SELECT Description FROM Solvanta.tbMedBuildFileLog WHERE Code = ? AND "
                                         "EmployeeID = 'CLERK' ORDER BY LogID"),
                          {m_code});
    }

    const ClassificationCase &m_case;
    QString m_code;
    frmBuildFiles m_form;
};

} // namespace

std::vector<Case> referenceCases()
{
    std::vector<Case> out;
    for (const AllocationCase &c : allocationCases)
        out.push_back({c.name, [&c] { return std::make_unique<Allocation>(c); }});
    for (const CaseRateCase &c : caseRateCases)
        out.push_back({c.name, [&c] { return std::make_unique<CaseRate>(c); }});
    for (const ClassificationCase &c : classificationCases)
        out.push_back({c.name, [&c] { return std::make_unique<Classification>(c); }});
    return out;
}

} // namespace stalesave
