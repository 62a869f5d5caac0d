#include "claimSteps.h"

#include "app/hospitalsettings.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "platform/ui/screenRequests.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The RVS button of every computation screen: a picker closed without a choice leaves the procedure, its
// amount and the doctors' fees as they were, also while the picker still holds a choice of an earlier
// showing, and an untouched save then stores the procedure as loaded; a choice is taken and the surgeon's
// and anaesthetist's fees are allocated from it; the RVS label empties the procedure on the clerk's Yes.
// One stored computation with an RVS per screen. Their claim records are made to name no procedure, so
// that no automatic RVS comes back at the screens' activations over what the clerk chose or emptied.
namespace {

struct Sitting
{
    screens::Name screen;
    const char *idNum;
    const char *storedRvs; // the stored computation's procedure
    double storedRuv;
    const char *picker;     // the class of the list the RVS button shows
    bool doubleClickClears; // the RVS label asks on a double-click (in-patient), else on a click
};

// Admissions and visits before 1 April 2009 pick from the old scale's list (frmPicker).
const Sitting sittings[] = {
    {screens::frmMedComputationACR, "2024001002", "44950", 60, "frmRVS", true},
    {screens::frmMedComputationNew, "2011011002", "49505", 20, "frmRVS", true},
    {screens::frmMedComputation, "2008021003", "44950", 60, "frmPicker", true},
    {screens::frmMedComputationOPACR, "2024010002B", "44950", 60, "frmRVS", false},
    {screens::frmMedComputationOPNew, "2009020006B", "44950", 60, "frmRVS", false},
    {screens::frmMedComputationOP, "2008022004B", "66984", 55, "frmPicker", false},
};

// The procedure the clerk chooses, 90 units in both scales: at the PCF of 40.00 an amount of 3,600.00,
// the surgeon's share, and the anaesthetist's 30 % of it, 1,080.00.
const QString Chosen = QStringLiteral("47562");
const QString ChosenName = QStringLiteral("LAPAROSCOPIC CHOLECYSTECTOMY");
// The procedure the clerk looks at in the picker before he closes it.
const QString Looked = QStringLiteral("44950");
const QString LookedName = QStringLiteral("APPENDECTOMY");

// The doctors' frame as the clerk sees it: the RVS, RUV and amount labels and each doctor's insurer fee.
struct Frame
{
    QString rvs, ruv, amount;
    QStringList fees; // "code fee" of each doctor row
    bool operator==(const Frame &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Frame &f)
{
    return out << "RVS '" << f.rvs.toStdString() << "' RUV '" << f.ruv.toStdString() << "' amount '"
               << f.amount.toStdString() << "' fees " << f.fees.join(QStringLiteral(", ")).toStdString();
}

Frame frameOf(QDialog &screen)
{
    const auto label = [&](const char *name) {
        return support::child<QLabel>(screen, QString::fromLatin1(name))->text();
    };
    Frame f{label("lblRVS"), label("lblRUV"), label("lblAmt"), {}};
    auto *g = support::child<ui::GridEntry>(screen, QStringLiteral("geDoctor"));
    for (int row = 1; row < g->Rows(); ++row)
        if (!g->cellText(row, 0).trimmed().isEmpty())
            f.fees << g->cellText(row, 0).trimmed() + QLatin1Char(' ') + screenstest::plain(g->cellText(row, 3));
    return f;
}

// The clerk types the insurer fee of a doctor's row.
void typeFee(QDialog &screen, const QString &doctor, const QString &fee)
{
    auto *g = support::child<ui::GridEntry>(screen, QStringLiteral("geDoctor"));
    for (int row = 1; row < g->Rows(); ++row)
        if (g->cellText(row, 0).trimmed() == doctor) {
            g->setFocus();
            g->setRow(row);
            g->setCol(3);
            support::type(g, fee);
            support::pressEnter(g);
            return;
        }
    ADD_FAILURE() << "no row of doctor " << doctor.toStdString();
}

// In the picker the clerk shows the procedure (a click on it in the tree, or its code typed into the
// old scale's search) and presses OK, or Close (Cancel) when `take` is false.
void showAndLeave(QDialog &picker, const QString &code, const QString &name, bool take)
{
    if (auto *tree = picker.findChild<QTreeWidget *>(QStringLiteral("tvRVS"))) {
        const QList<QTreeWidgetItem *> items = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        tree->scrollToItem(items.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(items.first()).center());
        EXPECT_EQ(support::child<QLabel>(picker, QStringLiteral("lblRVSCode"))->text(), code);
        support::click(support::child<QPushButton>(picker, take ? QStringLiteral("cmdOK") : QStringLiteral("cmdExit")));
    } else {
        support::type(support::child<QLineEdit>(picker, QStringLiteral("txtSearch")), code);
        support::click(
            support::child<QPushButton>(picker, take ? QStringLiteral("cmdOK") : QStringLiteral("cmdCancel")));
    }
}

// The picker closed at once, nothing shown.
void closeAtOnce(QDialog &picker)
{
    const bool tree = picker.findChild<QTreeWidget *>(QStringLiteral("tvRVS")) != nullptr;
    support::click(support::child<QPushButton>(picker, tree ? QStringLiteral("cmdExit") : QStringLiteral("cmdCancel")));
}

class RvsPicker : public screenstest::ClaimDesk
{
protected:
    void SetUp() override
    {
        screenstest::ClaimDesk::SetUp();
        if (IsSkipped())
            return;
        app::hospital().isAllowSlashing = false; // Save stands enabled
        for (const Sitting &s : sittings)
            cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET RVS = '' WHERE IDNum = ?"),
                         {QString::fromLatin1(s.idNum)});
    }

    // The RVS button, the picker answered by `inPicker`.
    void pressRvs(QDialog &screen, const Sitting &s, std::function<void(QDialog &)> inPicker)
    {
        const QString picker = QString::fromLatin1(s.picker);
        m_script->on(picker, std::move(inPicker));
        const qsizetype before = m_script->shown.size();
        support::click(support::child<QPushButton>(screen, QStringLiteral("cmdRUV")));
        EXPECT_EQ(m_script->shown.mid(before), QStringList{picker});
    }
    static void clickRvsLabel(QDialog &screen, const Sitting &s)
    {
        auto *label = support::child<QLabel>(screen, QStringLiteral("lblRVS"));
        if (s.doubleClickClears)
            QTest::mouseDClick(label, Qt::LeftButton);
        else
            support::click(label);
    }
    // The screen opened by name as "Automatic Computation" opens it, the clerk's `steps` on it.
    void sit(const Sitting &s, std::function<void(QDialog &)> steps)
    {
        screenstest::ScreenScript script;
        m_script = &script;
        script.on(s.screen.text(), std::move(steps));
        screenRequests::open({s.screen, {{QStringLiteral("IdNum"), QString::fromLatin1(s.idNum)}}, true});
        EXPECT_EQ(script.shown.value(0), s.screen.text());
        m_script = nullptr;
    }
    QVariant stored(const char *column, const Sitting &s)
    {
        return db().scalar(
            QStringLiteral("SELECT %1 FROM Solvanta.tbMedActual WHERE IDNum = ?").arg(QLatin1String(column)),
            {QString::fromLatin1(s.idNum)});
    }

    screenstest::ScreenScript *m_script = nullptr;
};

TEST_P(RvsPicker, a_closed_picker_changes_nothing_a_choice_is_allocated_and_the_label_empties_them)
{
    for (const Sitting &s : sittings) {
        SCOPED_TRACE(std::string(s.screen.latin1()) + " on " + s.idNum);
        support::MessageScript messages;
        messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);

        // closed without a choice, a procedure looked at: the frame stays; Save stores the procedure as loaded
        sit(s, [&](QDialog &f) {
            const Frame loaded = frameOf(f);
            EXPECT_EQ(loaded.rvs.trimmed(), QString::fromLatin1(s.storedRvs));
            pressRvs(f, s, [](QDialog &picker) { showAndLeave(picker, Looked, LookedName, false); });
            EXPECT_EQ(frameOf(f), loaded);
            support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        });
        EXPECT_EQ(stored("UserID", s).toString().trimmed(), QStringLiteral("CLERK")); // saved by the clerk
        EXPECT_EQ(stored("RVS", s).toString().trimmed(), QString::fromLatin1(s.storedRvs));
        EXPECT_DOUBLE_EQ(stored("RUV", s).toDouble(), s.storedRuv);

        sit(s, [&](QDialog &f) {
            EXPECT_EQ(frameOf(f).rvs.trimmed(), QString::fromLatin1(s.storedRvs));
            // a choice: taken, and the emptied fees of the surgeon and the anaesthetist allocated from it
            typeFee(f, QStringLiteral("D002"), QStringLiteral("0"));
            typeFee(f, QStringLiteral("D006"), QStringLiteral("0"));
            pressRvs(f, s, [](QDialog &picker) { showAndLeave(picker, Chosen, ChosenName, true); });
            const Frame chosen = frameOf(f);
            EXPECT_EQ(chosen.rvs.trimmed(), Chosen);
            EXPECT_EQ(chosen.ruv.trimmed(), QStringLiteral("90"));
            EXPECT_EQ(screenstest::plain(chosen.amount), QStringLiteral("3600.00"));
            EXPECT_EQ(chosen.fees, (QStringList{QStringLiteral("D002 3600.00"), QStringLiteral("D006 1080.00")}));

            // closed again without a choice, the earlier choice still in the picker
            pressRvs(f, s, [](QDialog &picker) { showAndLeave(picker, Looked, LookedName, false); });
            EXPECT_EQ(frameOf(f), chosen);

            // the RVS label: No keeps the procedure, Yes empties it and keeps the fees
            messages.answer(ui::Answer::No);
            clickRvsLabel(f, s);
            EXPECT_EQ(messages.lastText(), QStringLiteral("Are you sure to delete RUV?"));
            EXPECT_EQ(frameOf(f), chosen);
            messages.answer(ui::Answer::Yes);
            clickRvsLabel(f, s);
            EXPECT_EQ(messages.lastText(), QStringLiteral("Are you sure to delete RUV?"));
            const Frame emptied{QString(), QString(), QString(), chosen.fees};
            EXPECT_EQ(frameOf(f), emptied);

            // the picker, which still holds the earlier choice, closed at once: the procedure stays empty
            pressRvs(f, s, closeAtOnce);
            EXPECT_EQ(frameOf(f), emptied);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Db, RvsPicker, support::backends(), support::backendName);

} // namespace
