#include "claimSteps.h"

#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "platform/db/connection.h"
#include "platform/ui/flexgrid.h"
#include "support/messages.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// An item that over-medication cut keeps the allowed amount as what stays claimable of it: the
// distribution of the insurer amount gives it no more, and its save stores no more. The demo's
// stored computation 2024001002 bills CEFTRIAXONE (PH-CEFTR) 4,250.75 and IV fluids (PH-IVF)
// 1,380.00 under drugs; APPENDECTOMY pays 5,000.00 for drugs.
namespace {

using namespace screenstest;

using OverMedicationDistribution = ClaimDesk;

const QString Claim = QStringLiteral("2024001002");

int rowOf(ui::FlexGrid *g, const QString &code)
{
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2).trimmed() == code)
            return r;
    return 0;
}

// The clerk clicks a cell of a grid.
void clickCell(ui::FlexGrid *g, int row, int col)
{
    const QModelIndex cell = g->gridModel()->index(row - g->FixedRows(), col);
    g->scrollTo(cell);
    QApplication::processEvents();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center());
}

void press(QWidget &screen, const char *name)
{
    auto *b = support::child<QPushButton>(screen, QString::fromLatin1(name));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled()) << name;
    support::click(b);
}

// The distribution grid's amount (the item's ceiling) and insurer amount of the two drugs, in
// the order CEFTRIAXONE's amount, its insurer amount, the IV fluids' amount, theirs.
QStringList drugFigures(QDialog &distribution)
{
    auto *g = support::child<ui::FlexGrid>(distribution, QStringLiteral("grdPHICAmount"));
    QStringList out;
    for (const char *code : {"PH-CEFTR", "PH-IVF"}) {
        const int row = rowOf(g, QString::fromLatin1(code));
        out << (row ? g->TextMatrix(row, 5) : QStringLiteral("not listed"))
            << (row ? g->TextMatrix(row, 8) : QStringLiteral("not listed"));
    }
    return out;
}

// Case rate APPENDECTOMY picked on 2024001002's computation; in slashing, activated, the clerk
// lowers CEFTRIAXONE's "Med. Amount" from 4,250.75 to 4,000.00 and leaves the IV fluids as billed,
// then distributes the drugs' 5,000.00 and saves: CEFTRIAXONE 4,000.00, the IV fluids 1,000.00.
// Opened again, the items' amounts are still the allowed 4,000.00 and the billed 1,380.00, not
// what the save stored.
TEST_P(OverMedicationDistribution, the_distribution_gives_an_item_no_more_than_over_medication_allowed)
{
    support::MessageScript messages;
    messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);
    messages.answerQuestionsBeginning(QStringLiteral("Items already been post by "), ui::Answer::No);
    frmMedComputationACR &f = ui::single<frmMedComputationACR>();
    f.setIdNum(Claim);
    support::open(f);

    QString medAmountTyped;
    QStringList distributed, stored, openedAgain;
    ScreenScript script;
    script.on(QStringLiteral("frmLookUp"), [](QDialog &d) {
        auto *list = support::child<ui::FlexGrid>(d, QStringLiteral("flxPackage"));
        int row = 0;
        for (int r = 1; r < list->Rows(); ++r)
            if (list->TextMatrix(r, 1) == QLatin1String("APPENDECTOMY"))
                row = r;
        ASSERT_GT(row, 0) << "APPENDECTOMY is not listed";
        list->setRow(row);
        press(d, "cmdOptions(1)");
    });
    script.on(QStringLiteral("frmSlashing"), [](QDialog &d) {
        press(d, "cmdActivate");
        press(d, "cmdUpdate"); // "Update Charges"
        press(d, "cmdExit");
    });
    script.on(QStringLiteral("frmOverMedicationNew"), [&](QDialog &d) {
        auto *g = support::child<ui::FlexGrid>(d, QStringLiteral("grdMedication"));
        const int row = rowOf(g, QStringLiteral("PH-CEFTR"));
        ASSERT_GT(row, 0);
        clickCell(g, row, 8); // "Med. Amount"
        auto *entry = support::child<QLineEdit>(d, QStringLiteral("txtEntry"));
        ASSERT_TRUE(entry->isVisible());
        support::type(entry, QStringLiteral("4000"));
        support::pressEnter(entry);
        medAmountTyped = g->TextMatrix(row, 8);
        press(d, "cmdUpdate"); // "Update/Exit"
    });
    script.on(QStringLiteral("frmPHICAmountNew"), [&](QDialog &d) {
        press(d, "cmdDistribute");
        distributed = drugFigures(d);
        press(d, "cmdSave"); // "Successfully saved! Do you want to exit?" Yes
    });
    script.on(QStringLiteral("frmPHICAmountNew"), [&](QDialog &d) { openedAgain = drugFigures(d); });

    press(f, "cmdLookPackage(0)");
    press(f, "cmdSlashing");
    ASSERT_EQ(medAmountTyped, QStringLiteral("4000.00")) << script.shown.join(' ').toStdString();
    press(f, "cmdDistribute");
    EXPECT_EQ(distributed, (QStringList{QStringLiteral("4000.00"), QStringLiteral("4000.00"), QStringLiteral("1380.00"),
                                        QStringLiteral("1000.00")}))
        << messages.texts().join(QLatin1Char('\n')).toStdString();
    for (const char *table : {"Solvanta.Medic_Compensable", "Solvanta.tbMedSOA"})
        for (const char *code : {"PH-CEFTR", "PH-IVF"})
            stored << QString::number(
                db().scalar(QStringLiteral("SELECT PHICAmount FROM %1 WHERE IDNum = ? AND Code = ?")
                                .arg(QLatin1String(table)),
                            {Claim, QString::fromLatin1(code)})
                    .toDouble(),
                'f', 2);
    EXPECT_EQ(stored, (QStringList{QStringLiteral("4000.00"), QStringLiteral("1000.00"), QStringLiteral("4000.00"),
                                   QStringLiteral("1000.00")}));

    press(f, "cmdDistribute");
    EXPECT_EQ(openedAgain, distributed);
    EXPECT_EQ(script.shown.count(QStringLiteral("frmPHICAmountNew")), 2) << script.shown.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, OverMedicationDistribution, support::backends(), support::backendName);

} // namespace
