#pragma once

#include "app/clsSessionUser.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/settings/installation.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "platform/values/money.h"
#include "platform/values/number.h"
#include "support/screens.h"

#include <array>

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// What the tests of every computation screen do alike: a slashing screen that slashes one item, the
// user validation answered as a supervisor answers it, and the TOTAL row held against its rows.
namespace computation_checks {

// The three slashing screens of the settings stand in for one in which CLERK slashes an item: the
// user's claimable amount of `category` becomes `amount`, and the screen closes in saving mode.
class SlashingStandIn
{
public:
    SlashingStandIn(db::Connection &cn, const QString &idNum, const QString &category, double amount)
    {
        for (const screens::Name name : names())
            screenRequests::registerScreen(name, [&cn, idNum, category, amount](const screenRequests::Request &) {
                cn.Execute(QStringLiteral("UPDATE Solvanta.tbMedTempActual SET MedAmount = ? WHERE IDNum = ? AND "
                                          "UserID = 'CLERK' AND Category = ?"),
                           {amount, idNum, category});
                return screenRequests::Result{true, {{QStringLiteral("ViewingOnly"), false}}};
            });
    }
    ~SlashingStandIn()
    {
        for (const screens::Name name : names())
            screenRequests::unregisterScreen(name);
    }
    SlashingStandIn(const SlashingStandIn &) = delete;
    SlashingStandIn &operator=(const SlashingStandIn &) = delete;

private:
    static std::array<screens::Name, 3> names()
    {
        return {screens::frmSlashing, screens::frmSlashingNew, screens::frmNewSlashing};
    }
};

// Every TOTAL cell of the amount columns 1 to 4 is the sum of the rows above it as the cells show them.
inline void expectTotalsAddUp(const ui::GridEntry &g, int totalRow)
{
    for (int c = 1; c <= 4; ++c) {
        qint64 centavos = 0;
        for (int r = 1; r < totalRow; ++r)
            centavos += qRound64(values::leadingAmount(g.cellText(r, c)) * 100);
        EXPECT_EQ(qRound64(values::leadingAmount(g.cellText(totalRow, c)) * 100), centavos)
            << "column " << c << ": " << g.cellText(totalRow, c).toStdString();
    }
}

// While it lives the installation reads passwords with the tests' key, under which the demo users'
// passwords are stored.
class DemoPasswordKey
{
public:
    DemoPasswordKey() : m_before(app::installation())
    {
        platform::InstallationSettings s = m_before;
        s.cipherKey = QStringLiteral("TESTKEY");
        s.cipherStart = 0x30;
        app::setInstallation(s);
    }
    ~DemoPasswordKey() { app::setInstallation(m_before); }
    DemoPasswordKey(const DemoPasswordKey &) = delete;
    DemoPasswordKey &operator=(const DemoPasswordKey &) = delete;

private:
    platform::InstallationSettings m_before;
};

// The next validation dialog: with `accept` ADMIN (department 8, rights A and S) types his code and
// password and presses OK; without, the dialog is closed unanswered.
inline void answerValidation(support::ModalScript &modal, bool accept)
{
    modal.then([accept](QDialog &d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("frmTransaction_UserValidation"));
        if (!accept)
            return;
        QTest::keyClicks(support::child<QLineEdit>(d, QStringLiteral("txtUserID")), QStringLiteral("ADMIN"));
        QTest::keyClicks(support::child<QLineEdit>(d, QStringLiteral("txtAccessCode")), QStringLiteral("admin123"));
        support::child<QPushButton>(d, QStringLiteral("cmdOK"))->click();
    });
}

// The rows of `table` that belong to the confinement.
inline int rowsOf(db::Connection &cn, const char *table, const QString &idNum)
{
    const db::Recordset r = cn.Open(
        QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = ?").arg(QString::fromLatin1(table)), {idNum});
    return int(db::toInt(r.Fields(QStringLiteral("n"))));
}

// Save pressed with the hospital's user verification on: the dialog closed unanswered writes nothing,
// not even the log line, and the screen stays; a supervisor's code and password save and close it.
inline void expectSaveWaitsForValidation(QWidget &screen, db::Connection &cn, const QString &idNum)
{
    DemoPasswordKey key;
    auto *save = support::child<QPushButton>(screen, QStringLiteral("cmdSave"));
    ASSERT_TRUE(save->isEnabled());
    {
        support::ModalScript modal;
        answerValidation(modal, false);
        save->click();
        EXPECT_EQ(modal.shownNames(), QStringList{QStringLiteral("frmTransaction_UserValidation")});
    }
    EXPECT_EQ(rowsOf(cn, "Solvanta.tbMedActual", idNum), 0);
    EXPECT_EQ(rowsOf(cn, "Solvanta.tbMedComputedLog", idNum), 0);
    EXPECT_TRUE(screen.isVisible());
    {
        support::ModalScript modal;
        answerValidation(modal, true);
        save->click();
        EXPECT_EQ(modal.shownCount(), 1);
    }
    EXPECT_EQ(rowsOf(cn, "Solvanta.tbMedActual", idNum), 1);
    EXPECT_EQ(rowsOf(cn, "Solvanta.tbMedComputedLog", idNum), 1);
    EXPECT_FALSE(screen.isVisible());
}

// Slashing pressed and the slashing screen's change read back: every TOTAL adds up its rows, the Actual
// TOTAL is `actualTotal` and the insurer's and the patient's TOTALs share the whole `bill`.
inline void expectTotalsAfterSlashing(QWidget &screen, int totalRow, double actualTotal, double bill)
{
    support::child<QPushButton>(screen, QStringLiteral("cmdSlashing"))->click();
    const ui::GridEntry &g = *support::child<ui::GridEntry>(screen, QStringLiteral("geCompute"));
    expectTotalsAddUp(g, totalRow);
    const auto total = [&g, totalRow](int col) {
        return values::Money::fromDouble(values::leadingAmount(g.cellText(totalRow, col)));
    };
    EXPECT_EQ(total(4), values::Money::fromDouble(actualTotal));
    EXPECT_EQ(total(2) + total(3), values::Money::fromDouble(bill));
}

} // namespace computation_checks
