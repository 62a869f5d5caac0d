#include "claimSteps.h"

#include "platform/ui/screenRequests.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// A claim of the old forms, computed and filed with six diagnoses (ACUTE CALCULOUS CHOLECYSTITIS,
// HYPERTENSION, TYPE 2 DIABETES MELLITUS, URINARY TRACT INFECTION, ANEMIA, HYPOKALEMIA).
const QString OldClaim = QStringLiteral("2007012001");

class Form2Previews : public screenstest::ClaimDesk
{
};

// Printing Form 2 from the entry screen shows, one after another, the filled form, the separate
// blank Part IV (the hospital prints Parts IV and V apart), Part V (an admission of the old forms)
// and the diagnosis attachment (six diagnoses, more than the three the form holds). The clerk
// leaves each with Escape; the entry screen behind them stays open, and a second print shows the
// filled form under its own caption again after the blank form's.
TEST_P(Form2Previews, follow_one_another_and_escape_closes_each_alone)
{
    messages.clear();
    support::ModalScript modal;
    QStringList shown;      // the previews, by caption, in the order they came
    bool entryOpen = false; // the entry screen after the last preview closed
    const auto escaped = [&shown](QDialog &preview) {
        shown << preview.windowTitle();
        support::pressEscape(&preview);
        EXPECT_FALSE(preview.isVisible()) << preview.windowTitle().toStdString();
    };
    const auto print = [&](QDialog &entry) {
        support::click(support::child<QPushButton>(entry, QStringLiteral("cmdPrintClaim")));
        support::click(support::child<QRadioButton>(entry, QStringLiteral("OptPrint(1)"))); // "Printed"
        support::click(support::child<QPushButton>(entry, QStringLiteral("cmdPrint")));
    };
    modal.then([&](QDialog &entry) {
        print(entry);
        print(entry);
        entryOpen = entry.isVisible();
    });
    for (int i = 0; i < 8; ++i)
        modal.then(escaped);
    screenRequests::open({screens::frmOldEntry, {{QStringLiteral("IdNum"), OldClaim}}, true});

    const QStringList once{QStringLiteral("PHIC Form 2 ( Old )"), QStringLiteral("Blank PHIC Form 2 ( Old )"),
                           QStringLiteral("Part V"), QStringLiteral("Final Diagnosis")};
    EXPECT_EQ(shown, once + once);
    EXPECT_TRUE(entryOpen);
    EXPECT_EQ(messages.shownCount(), 0) << messages.texts().join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, Form2Previews, support::backends(), support::backendName);

} // namespace
