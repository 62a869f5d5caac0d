#include "staleSave.h"

#include "platform/db/connection.h"
#include "platform/db/loadedRows.h"
#include "platform/ui/flexgrid.h"
#include "slashing/frmNewSlashing.h"
#include "slashing/frmOverMedication.h"
#include "slashing/frmSlashingInfo.h"
#include "slashing/frmSlashingNew.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The demo stays 2024002001 (the pharmacy's work rows) and 2024002002 (a bill, no work rows yet).
// On both, billing limits the amoxicillin on every user's rows (the department's over-medication)
// while B, open before, saves another item.
namespace stalesave {

namespace {

int rowOf(ui::FlexGrid *g, int col, const char *code)
{
    for (int row = 1; row < g->Rows(); ++row)
        if (g->TextMatrix(row, col) == QLatin1String(code))
            return row;
    return -1;
}

// Billing's over-medication save of the amoxicillin: `quantity` of the line's billed quantity.
void limitAmoxicillin(Desk &desk, const char *idNum, double quantity, double amount)
{
    desk.a.Execute(QStringLiteral("UPDATE Solvanta.Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ? "
                                  "WHERE IDNum = ? AND Code = 'SX-AMX500' AND RevenueID = 'PX' "
                                  "AND COALESCE(LocationID, '') = '20'"),
                   QVariantList{quantity, amount, QString::fromLatin1(idNum)});
}

QVariant stored(Desk &desk, const char *column, const char *idNum, const char *code)
{
    return desk.b
        .Open(QStringLiteral("SELECT %1 FROM Solvanta.Medic_DumpCompensable WHERE IDNum = ? AND Code = ?")
                  .arg(QLatin1String(column)),
              QVariantList{QString::fromLatin1(idNum), QString::fromLatin1(code)})
        .value(0, 0);
}

// The pharmacist's over-medication screen (PHARMA01's rows of 2024002001): B limits the paracetamol
// and presses Update/Exit; the amoxicillin keeps billing's limit.
class OverMedication : public Meeting
{
public:
    void openOnB(Desk &) override
    {
        form = &ui::single<frmOverMedicationNew>();
        form->setIdNum(QStringLiteral("2024002001"));
        form->setUserID(QStringLiteral("PHARMA01"));
        support::open(*form);
    }
    void saveOnA(Desk &desk) override { limitAmoxicillin(desk, "2024002001", 14, 350); } // 14 of 21 at 525.00
    void changeAndSaveOnB(Desk &) override
    {
        ui::FlexGrid *g = support::child<ui::FlexGrid>(*form, QStringLiteral("grdMedication"));
        g->setRow(rowOf(g, 2, "SX-PCM500"));
        g->setCol(7);
        auto *entry = support::child<QLineEdit>(*form, QStringLiteral("txtEntry"));
        support::type(entry, QStringLiteral("6")); // 6 of 12 at 96.00: 48.00
        support::pressEnter(entry);
        support::click(support::child<QPushButton>(*form, QStringLiteral("cmdUpdate")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.shownCount(), 0);
        EXPECT_DOUBLE_EQ(stored(desk, "QtyAllowed", "2024002001", "SX-AMX500").toDouble(), 14.0);
        EXPECT_DOUBLE_EQ(stored(desk, "AmountAllowed", "2024002001", "SX-AMX500").toDouble(), 350.0);
        EXPECT_DOUBLE_EQ(stored(desk, "QtyAllowed", "2024002001", "SX-PCM500").toDouble(), 6.0);
        EXPECT_DOUBLE_EQ(stored(desk, "AmountAllowed", "2024002001", "SX-PCM500").toDouble(), 48.0);
        form->close();
    }

private:
    frmOverMedicationNew *form = nullptr;
};

// The clerk's slashing of 2024002002 (ACTIVATE made the clerk's work rows): B slashes the admission
// kit and saves; the amoxicillin keeps billing's limit.
class SlashingByUser : public Meeting
{
public:
    void openOnB(Desk &) override
    {
        form = &ui::single<frmNewSlashing>();
        form->setIdNum(QStringLiteral("2024002002"));
        form->setCaseType(QStringLiteral("O"));
        form->setMedType(QStringLiteral("1"));
        form->setPatientType(QStringLiteral("INPATIENT"));
        form->setOpener(nullptr);
        support::open(*form);
        support::click(support::child<QPushButton>(*form, QStringLiteral("cmdActivate")));
    }
    void saveOnA(Desk &desk) override { limitAmoxicillin(desk, "2024002002", 10, 250); } // 10 of 15 at 375.00
    void changeAndSaveOnB(Desk &) override
    {
        ui::FlexGrid *g = support::child<ui::FlexGrid>(*form, QStringLiteral("grdCompensable"));
        g->setRow(rowOf(g, 1, "SX-KIT01"));
        support::pressKey(g, Qt::Key_Space);
        support::click(support::child<QPushButton>(*form, QStringLiteral("cmdSave")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{QStringLiteral("Data saved successfully!")});
        EXPECT_DOUBLE_EQ(stored(desk, "QtyAllowed", "2024002002", "SX-AMX500").toDouble(), 10.0);
        EXPECT_DOUBLE_EQ(stored(desk, "AmountAllowed", "2024002002", "SX-AMX500").toDouble(), 250.0);
        EXPECT_EQ(stored(desk, "isCompensable", "2024002002", "SX-KIT01").toInt(), 1);
        support::click(support::child<QPushButton>(*form, QStringLiteral("cmdExit")));
    }

private:
    frmNewSlashing *form = nullptr;
};

// The pharmacy's slashing entry of a confinement whose recorded case type is "I" (B's option "B"):
// A records `onA` meanwhile, as A's own SLASHING does; B chooses "D" or leaves the options as they
// opened, and presses SLASHING. The demo stays of the mandatory report, which have no slashing.
class PharmacyCaseType : public Meeting
{
public:
    PharmacyCaseType(const char *idNum, const char *onA, bool chooseD) : m_idNum(idNum), m_onA(onA), m_chooseD(chooseD)
    {}
    void openOnB(Desk &desk) override
    {
        desk.b.Execute(QStringLiteral("INSERT INTO Solvanta.tbMedSlashingCase (IDNum, CaseType, MedType, UserID) "
                                      "VALUES (?, 'I', '1', 'PHARMA01')"),
                       {m_idNum});
        m_form = &ui::single<frmSlashingInfo>();
        m_form->setIdNum(m_idNum);
        support::open(*m_form);
        ASSERT_EQ(m_form->caseType(), QStringLiteral("I"));
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Call(QStringLiteral("Medic_InsertUpdatePatientCase"), {m_idNum, QString::fromLatin1(m_onA)});
    }
    void changeAndSaveOnB(Desk &) override
    {
        if (m_chooseD)
            support::click(support::child<QRadioButton>(*m_form, QStringLiteral("optD")));
        support::ModalScript slashing;
        slashing.then([this](QDialog &) { m_slashedAs = ui::single<frmSlashingNew>().CaseType(); });
        support::click(support::child<QPushButton>(*m_form, QStringLiteral("cmdSlashing")));
        m_shown = slashing.shownNames();
    }

protected:
    QString stored(Desk &desk) const
    {
        return db::Recordset::toText(
            desk.b.Open(QStringLiteral("SELECT CaseType FROM Solvanta.tbMedSlashingCase WHERE IDNum = ?"), {m_idNum})
                .value(0, 0));
    }
    QString refusal() const { return db::staleSaveText(QStringLiteral("The case type of ") + m_idNum); }

    QString m_idNum;
    const char *m_onA;
    bool m_chooseD;
    frmSlashingInfo *m_form = nullptr;
    QStringList m_shown; // the screens SLASHING opened
    QString m_slashedAs; // the case type the slashing screen was given
};

// A recorded "C"; B chose "D": refused and told, the slashing screen does not open, "C" stands and
// the screen shows it.
class PharmacyCaseTypeChanged final : public PharmacyCaseType
{
public:
    PharmacyCaseTypeChanged() : PharmacyCaseType("2024005003", "C", true) {}
    void check(Desk &desk) override
    {
        EXPECT_EQ(desk.messages.texts(), QStringList{refusal()});
        EXPECT_EQ(m_shown, QStringList());
        EXPECT_EQ(stored(desk), QStringLiteral("C"));
        EXPECT_EQ(m_form->caseType(), QStringLiteral("C"));
        m_form->close();
    }
};

// A recorded "I" again: B's "D" is recorded and the slashing screen opens with it.
class PharmacyCaseTypeSameValue final : public PharmacyCaseType
{
public:
    PharmacyCaseTypeSameValue() : PharmacyCaseType("2024005004", "I", true) {}
    void check(Desk &desk) override
    {
        EXPECT_FALSE(desk.messages.contains(refusal()));
        EXPECT_EQ(m_shown, QStringList{QStringLiteral("frmSlashingNew")});
        EXPECT_EQ(m_slashedAs, QStringLiteral("D"));
        EXPECT_EQ(stored(desk), QStringLiteral("D"));
        m_form->close();
    }
};

// A recorded "C"; B pressed SLASHING with the options as they opened: "I" is not written back, and
// the slashing screen opens with the recorded "C", which B's screen shows now.
class PharmacyCaseTypeUntouched final : public PharmacyCaseType
{
public:
    PharmacyCaseTypeUntouched() : PharmacyCaseType("2024005005", "C", false) {}
    void check(Desk &desk) override
    {
        EXPECT_FALSE(desk.messages.contains(refusal()));
        EXPECT_EQ(stored(desk), QStringLiteral("C"));
        EXPECT_EQ(m_shown, QStringList{QStringLiteral("frmSlashingNew")});
        EXPECT_EQ(m_slashedAs, QStringLiteral("C"));
        EXPECT_EQ(m_form->caseType(), QStringLiteral("C"));
        m_form->close();
    }
};

} // namespace

std::vector<Case> slashingCases()
{
    return {
        {"over-medication", [] { return std::make_unique<OverMedication>(); }},
        {"slashing by user", [] { return std::make_unique<SlashingByUser>(); }},
        {"pharmacy's case type", [] { return std::make_unique<PharmacyCaseTypeChanged>(); }},
        {"pharmacy's case type, the same recorded again", [] { return std::make_unique<PharmacyCaseTypeSameValue>(); }},
        {"pharmacy's case type, SLASHING untouched", [] { return std::make_unique<PharmacyCaseTypeUntouched>(); }}};
}

} // namespace stalesave
