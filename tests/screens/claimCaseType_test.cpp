#include "claimSteps.h"

#include "platform/db/connection.h"
#include "platform/ui/screenRequests.h"
#include "support/screens.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// A claim has one case type. The computation's save stores the case it was saved under on the claim
// record as well, so the claim's entry shows that case, and an entry saved without a change keeps it in
// both. A computation saved with no case ticked leaves the claim record's case as it was. The demo's
// stored claims, each case A in both tables: the admission 2024001002 (case-rate computation), the
// visit 2024010004B and the admission 2024001005.
namespace {

using namespace screenstest;

using ClaimCaseType = ClaimDesk;

struct ComputedCase
{
    screens::Name computation;
    const char *idNum;
    const char *chosen;     // the case option's caption ticked on the computation; empty: the ticked one unticked
    const char *computed;   // tbMedActual.CaseType after the computation's save
    const char *claimCase;  // tbMedPatient.CaseType after it
    int shown;              // the entry's case option ticked (optCase(0) "A" to optCase(3) "D")
    const char *afterEntry; // the case in both tables after the entry's untouched save
};

TEST_P(ClaimCaseType, the_computations_case_is_the_claims_case_on_its_entry)
{
    const ComputedCase cases[] = {
        // case B is "I", on both tables; the entry shows B and saves it back
        {screens::frmMedComputationACR, "2024001002", "B", "I", "I", 1, "I"},
        {screens::frmMedComputationOPACR, "2024010004B", "B", "I", "I", 1, "I"},
        // no case: the computation stores none, the claim keeps A ("O"), which the entry shows and
        // stores on the computation as well
        {screens::frmMedComputationACR, "2024001005", "", "", "O", 0, "O"},
    };
    const auto caseIn = [this](const char *table, const QString &id) {
        return db()
            .scalar(QStringLiteral("SELECT CaseType FROM Solvanta.%1 WHERE IDNum = ?").arg(QLatin1String(table)), {id})
            .toString()
            .trimmed();
    };
    // the slashing screen the case-rate computation goes through: its items are tagged afresh, not viewed
    messages.answerQuestionsBeginning(QStringLiteral("Items already been post by"), ui::Answer::No);
    for (const ComputedCase &c : cases) {
        const QString id = QString::fromLatin1(c.idNum);
        SCOPED_TRACE(id.toStdString());
        const QString chosen = QString::fromLatin1(c.chosen);
        compute({.screen = c.computation, .idNum = id, .caseType = chosen, .caseUnticked = chosen.isEmpty()});
        EXPECT_EQ(caseIn("tbMedActual", id), QString::fromLatin1(c.computed));
        EXPECT_EQ(caseIn("tbMedPatient", id), QString::fromLatin1(c.claimCase));

        ScreenScript script;
        int ticked = -1;
        bool closed = false;
        script.on(QStringLiteral("frmEntryACR"), [&](QDialog &f) {
            for (int k = 0; k < 4; ++k)
                if (support::child<QRadioButton>(f, QStringLiteral("optCase(%1)").arg(k))->isChecked())
                    ticked = k;
            support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
            closed = !f.isVisible();
        });
        screenRequests::open({screens::frmEntryACR, {{QStringLiteral("IdNum"), id}}, true});
        EXPECT_EQ(ticked, c.shown);
        EXPECT_TRUE(closed) << messages.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(caseIn("tbMedActual", id), QString::fromLatin1(c.afterEntry));
        EXPECT_EQ(caseIn("tbMedPatient", id), QString::fromLatin1(c.afterEntry));
        messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Db, ClaimCaseType, support::backends(), support::backendName);

} // namespace
