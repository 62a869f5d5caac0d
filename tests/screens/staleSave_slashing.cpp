#include "staleSave.h"

#include "platform/ui/flexgrid.h"
#include "slashing/frmNewSlashing.h"
#include "slashing/frmOverMedication.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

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

} // namespace

std::vector<Case> slashingCases()
{
    return {{"over-medication", [] { return std::make_unique<OverMedication>(); }},
            {"slashing by user", [] { return std::make_unique<SlashingByUser>(); }}};
}

} // namespace stalesave
