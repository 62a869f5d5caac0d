/*
 * Plays two workstations inside one test process by holding two dialogs open on the same claim and
 * checking that one's untouched save does not make the other's later save be refused. The fixture
 * opens either kind of screen, presses its buttons, makes one known change, and reads or resets
 * the stored column behind that change. The test runs each pairing of entry and computation over
 * three claim and client combinations. Order matters: B opens before A saves, so that B still
 * holds what it read before that save, and each case puts the stored value back because later
 * cases reuse the claim.
 */
#include "claimSteps.h"

#include "app/hospitalsettings.h"
#include "computation/inpatient_case_rate/frmMedComputationACR.h"
#include "computation/outpatient_case_rate/frmMedComputationOPACR.h"
#include "entry/frmEntryACR.h"
#include "platform/db/connection.h"
#include "platform/ui/gridentry.h"
#include "support/messages.h"
#include "support/screens.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// Two workstations on one claim: B opens the claim's entry or computation; A opens the entry or the
// computation of the same claim and saves it without touching anything; B changes one value and
// saves. A's save changed no value, so B's change is stored and B is told nothing. The demo's stored
// case-rate admission 2024001002 (D002 surgeon, D006 anaesthetist) and visit 2024010002B (D002,
// D006), at a plain client and at KWV.
namespace {

enum class Screen { Entry, Computation };

const char *nameOf(Screen s)
{
    return s == Screen::Entry ? "entry" : "computation";
}

class UntouchedElsewhere : public screenstest::ClaimDesk
{
protected:
    // One claim's screen on one workstation, open until the object goes.
    struct Open
    {
        std::unique_ptr<QDialog> form;
        // Tells `change` which control to edit, since `form` is held only as a plain QDialog.
        Screen kind = Screen::Entry;
    };

    // `outpatient` matters only for a computation; the entry is the same screen for both. The
    // claim number is set before the screen opens: through a static setter ahead of construction
    // for the entry, on the object itself for the computations.
    static Open open(Screen kind, const QString &claim, bool outpatient)
    {
        Open o;
        o.kind = kind;
        if (kind == Screen::Entry) {
            frmEntryACR::setIdNum(claim);
            auto form = std::make_unique<frmEntryACR>();
            support::open(*form);
            EXPECT_FALSE(form->openFailed());
            o.form = std::move(form);
        } else if (outpatient) {
            auto form = std::make_unique<frmMedComputationOPACR>();
            form->setIdNum(claim);
            support::open(*form);
            o.form = std::move(form);
        } else {
            auto form = std::make_unique<frmMedComputationACR>();
            form->setIdNum(claim);
            support::open(*form);
            o.form = std::move(form);
        }
        return o;
    }
    static void press(QWidget &screen, const char *button)
    {
        auto *b = support::child<QPushButton>(screen, QString::fromLatin1(button));
        // A failed ASSERT leaves only this helper, not the test: the button stays unclicked and
        // the caller goes on to its own checks.
        ASSERT_TRUE(b->isEnabled()) << button;
        support::click(b);
    }
    // B's change: the employer's address on the entry, D006's insurer fee on the computation.
    static void change(Open &b, const QString &value)
    {
        if (b.kind == Screen::Entry) {
            support::child<QLineEdit>(*b.form, QStringLiteral("txtMember(6)"))->setText(value);
        } else {
            // The row is found by doctor code, not position, and the search starts at row 1. If no
            // row holds D006, nothing is edited and the caller's comparison with the stored value
            // shows it.
            auto *g = support::child<ui::GridEntry>(*b.form, QStringLiteral("geDoctor"));
            for (int row = 1; row < g->Rows(); ++row)
                if (g->cellText(row, 0).trimmed() == QLatin1String("D006"))
                    g->setCellText(row, 3, value);
        }
    }
    // The fee is formatted with two decimals so that it compares as text with what was typed: a
    // stored 1002 reads "1002.00".
    QString stored(Screen kind, const QString &claim)
    {
        return kind == Screen::Entry
                   ? db().scalar(QStringLiteral("SELECT EmployerAddress FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                                 {claim})
                         .toString()
                         .trimmed()
                   : QString::number(db().scalar(QStringLiteral("SELECT SolvantaPF FROM Solvanta.tbMedDoctors "
                                                                "WHERE IDNum = ? AND DocCode = 'D006'"),
                                                 {claim})
                                         .toDouble(),
                                     'f', 2);
    }
    // Writes straight to the table, past the screens, into the same column that `stored` reads for
    // this kind.
    void restore(Screen kind, const QString &claim, const QString &value)
    {
        if (kind == Screen::Entry)
            cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET EmployerAddress = ? WHERE IDNum = ?"),
                         {value, claim});
        else
            cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedDoctors SET SolvantaPF = ? WHERE IDNum = ? AND "
                                        "DocCode = 'D006'"),
                         {value, claim});
    }
    QStringList doctorRowNumbers(const QString &claim)
    {
        QStringList out;
        const db::Recordset r = cn().Open(
            QStringLiteral("SELECT DoctorsID FROM Solvanta.tbMedDoctors WHERE IDNum = ? ORDER BY DoctorsID"), {claim});
        for (int i = 0; i < r.rowCount(); ++i)
            out << db::Recordset::toText(r.value(i, 0));
        return out;
    }
};

TEST_P(UntouchedElsewhere, a_save_that_changes_no_value_refuses_no_other_workstation)
{
    // With slashing on, a computation's Save waits for the slashing screen.
    app::hospital().isAllowSlashing = false; // Save stands enabled on the computations
    struct Claim
    {
        const char *idNum;
        const char *client;
        bool outpatient;
    } claims[] = {{"2024001002", "", false}, {"2024001002", "KWV", false}, {"2024010002B", "", true}};
    const Screen kinds[] = {Screen::Entry, Screen::Computation};
    int changes = 0;
    // Three claims by two screens for A by two for B make 12 cases on each backend.
    for (const Claim &c : claims)
        for (const Screen a : kinds)
            for (const Screen b : kinds) {
                const QString claim = QString::fromLatin1(c.idNum);
                SCOPED_TRACE(std::string(c.idNum) + " at '" + c.client + "': " + nameOf(a) + " untouched, then " +
                             nameOf(b));
                // Set before either screen opens; it is shared by the whole program, hence the
                // clearing after the loops.
                app::run().ClientCode = QString::fromLatin1(c.client);
                support::MessageScript messages;
                // Answering Yes would compute afresh, and A's save would then no longer be an
                // untouched one.
                messages.answerQuestionsBeginning(QStringLiteral("Do you want to compute under "), ui::Answer::No);

                Open onB = open(b, claim, c.outpatient);
                Open onA = open(a, claim, c.outpatient);
                const QStringList doctorRows = doctorRowNumbers(claim);
                press(*onA.form, "cmdSave");
                EXPECT_FALSE(onA.form->isVisible()) << messages.texts().join(QLatin1Char('\n')).toStdString();
                // Equal lists mean that A's save neither added, removed nor renumbered a fee row.
                if (a == Screen::Computation && QLatin1String(c.client) == QLatin1String("KWV")) {
                    EXPECT_EQ(doctorRowNumbers(claim), doctorRows) << "the doctors' fee rows keep their numbers";
                }

                const QString before = stored(b, claim);
                // The counter makes each typed value new, so a value left by an earlier case
                // cannot pass for this one. The first case types "1 RIZAL AVE., SAN PABLO", the
                // second, on a computation, "1002.00".
                const QString value = b == Screen::Entry ? QStringLiteral("%1 RIZAL AVE., SAN PABLO").arg(++changes)
                                                         : QStringLiteral("%1.00").arg(1000 + ++changes);
                change(onB, value);
                press(*onB.form, "cmdSave");
                // Only the refusal text fails the case; other messages may appear.
                for (const QString &text : messages.texts())
                    EXPECT_FALSE(text.contains(QLatin1String("changed on another workstation"))) << text.toStdString();
                EXPECT_EQ(stored(b, claim), value);
                EXPECT_FALSE(onB.form->isVisible());
                restore(b, claim, before); // the next case starts from the demo's value
            }
    app::run().ClientCode.clear();
}

INSTANTIATE_TEST_SUITE_P(Db, UntouchedElsewhere, support::backends(), support::backendName);

} // namespace
