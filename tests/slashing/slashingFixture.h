/*
 * Prepares what a slashing test needs before its body runs: a database from the support fixture, a
 * session for employee E1, and five billed items of one admission. SetUp works in that order
 * because signing in and billing both go through the connection made by the base SetUp, and
 * TearDown lets the database go last. Tests derive from the fixture and add bills or change the
 * employee through its helpers, while the opening screen is a separate object that a test creates
 * when it needs one.
 */
#pragma once

#include "app/clsSessionUser.h"
#include "app/hospitalsettings.h"
#include "platform/ui/form.h"
#include "platform/ui/gridentry.h"
#include "support/database.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace slashingtest {

const QString Adm = QStringLiteral("2024002001");

// A stand-in for the computation screen that opens a slashing screen: its grid, buttons and refresh box
// under their names, in the in-patient or out-patient layout.
struct Opener
{
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    ui::GridEntry *grid = nullptr;
    QPushButton *save = nullptr, *print34 = nullptr, *distribute = nullptr;
    QCheckBox *recompute = nullptr;

    explicit Opener(bool inPatient = true)
    {
        grid = ui::make<ui::GridEntry>(widget.get(), QStringLiteral("geCompute"));
        grid->setRows(inPatient ? 6 : 5);
        grid->setCols(6);
        save = ui::make<QPushButton>(widget.get(), QStringLiteral("cmdSave"));
        print34 = ui::make<QPushButton>(widget.get(), QStringLiteral("cmdPrint34"));
        distribute = ui::make<QPushButton>(widget.get(), QStringLiteral("cmdDistribute"));
        recompute = ui::make<QCheckBox>(widget.get(), QStringLiteral("chkRecompute"));
        // The box starts ticked, so a test that needs it off has to clear it.
        recompute->setChecked(true);
    }
};

// A fresh database per backend, a signed-in employee E1, and an admission with a bill at every
// position: room (1), a pharmacy drug (2, location 20), a supply with an apostrophe (2), a
// laboratory test (3), the operating room (4).
class SlashingTest : public support::DatabaseTest
{
protected:
    void SetUp() override
    {
        support::DatabaseTest::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only; without this check the
        // lines below would call cn() with no database behind it.
        if (IsSkipped())
            return;
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QStringLiteral("E1")));
        app::resetRun();
        for (const char *r :
             {"RB,ROOM,1,50", "PH,PHARMACY,2,20", "MS,SUPPLIES,2,30", "LB,LABORATORY,3,40", "OR,OPERATING,4,60"}) {
            // "PH,PHARMACY,2,20" becomes RevenueID PH, ItemName PHARMACY, LGRP 2 and LocationID
            // 20, all bound as text.
            const QStringList f = QString::fromLatin1(r).split(QLatin1Char(','));
            exec("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, ItemName, LGRP, LocationID) VALUES (?, ?, ?, ?)",
                 {f[0], f[1], f[2], f[3]});
        }
        exec("INSERT INTO Build_File.tbcoBuildFileItem (SectionCode, ItemID, Description) VALUES ('MS', 'MS01', ?)",
             {QStringLiteral("PATIENT'S KIT")});
        bill("R1", "RB01", "RB", "3", "1500.00");
        bill("P1", "PH01", "PH", "3", "100.00");
        bill("M1", "MS01", "MS", "1", "250.00");
        bill("L1", "LB01", "LB", "2", "800.00");
        bill("O1", "OR01", "OR", "1", "3000.00");
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown after a skipped SetUp too, so nothing here may use cn().
        // Screens and session go while the database, if there is one, still exists.
        ui::releaseScreens();
        app::setSession(nullptr);
        app::resetRun();
        support::DatabaseTest::TearDown();
    }
    void exec(const char *sql, const QVariantList &args = {}) { cn().Execute(QString::fromUtf8(sql), args); }
    void bill(const char *ref, const char *item, const char *revenue, const char *qty, const char *amount,
              const QString &idNum = Adm)
    {
        exec("INSERT INTO Billing.tbBillDailyBill (RefNum, IDNum, ItemID, RevenueID, TransDate, Quantity, Amount) "
             "VALUES (?, ?, ?, ?, '2024-05-02 10:00:00', ?, ?)",
             {QString::fromLatin1(ref), idNum, QString::fromLatin1(item), QString::fromLatin1(revenue),
              QString::fromLatin1(qty), QString::fromLatin1(amount)});
    }
    // Replaces the session in the middle of a test without calling resetRun, so the state of the
    // run carries over.
    void signIn(const char *employee)
    {
        app::setSession(UserSession::clsSessionUser::signedIn(cn(), QString::fromLatin1(employee)));
    }
};

} // namespace slashingtest
