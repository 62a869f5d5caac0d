#include "claimSteps.h"

#include "platform/db/connection.h"
#include "support/screens.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The confinement days of the three entry screens that store them: what the clerk types or pastes
// into "Days" is stored only when it is a whole number of days. Anything else refuses Save (and
// Print Form 2, which stores the days too) with the days check's words, stores nothing, and the next
// opening shows the days stored before.
namespace {

using screenstest::ScreenScript;

enum class Entered {
    Typed,  // key by key, where the keys pass
    Pasted, // Ctrl+V from the clipboard, past the key rule
};

enum class Clicked { Save, PrintForm2 };

const char *const SaveRefused = "Unable to save. Please check (Confinement Days)!";
const char *const PrintRefused = "Please check (Confinement Days)!";

struct DaysCase
{
    screens::Name screen;
    const char *idNum;
    Entered entered;
    const char *days;
    Clicked clicked;
    const char *told; // the days check's message; nullptr: none, the claim is stored
    int stored;       // PatientDays afterwards
};

class EntryDays : public screenstest::ClaimDesk
{
protected:
    int storedDays(const QString &idNum)
    {
        return db::toInt(
            db().scalar(QStringLiteral("SELECT PatientDays FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {idNum}));
    }
};

void enterDays(QDialog &f, Entered entered, const QString &days)
{
    auto *box = support::child<QLineEdit>(f, QStringLiteral("txtDays"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    if (entered == Entered::Pasted) {
        QApplication::clipboard()->setText(days);
        // Ctrl+V as the keyboard sends it: the key's text is the control character, not a "v"
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    } else {
        support::pressKey(box, Qt::Key_Backspace);
        support::type(box, days);
    }
    ASSERT_EQ(box->text(), days) << "the box refused what the clerk entered";
}

void click(QDialog &f, Clicked clicked)
{
    if (clicked == Clicked::Save) {
        support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
        return;
    }
    support::click(support::child<QPushButton>(f, QStringLiteral("cmdPrintClaim")));
    // the direct filing asks for the format first
    auto *options = f.findChild<QWidget *>(QStringLiteral("fraPrint"));
    if (options && options->isVisible()) {
        support::click(support::child<QRadioButton>(f, QStringLiteral("OptPrint(1)")));
        support::click(support::child<QPushButton>(*options, QStringLiteral("cmdPrint")));
    }
}

// Stored before: 2024003001D 14 days (4 to 18 March, as counted), 2024000302 5 (5 to 10 February),
// 2010006001 5 (1 to 6 June). The leading digits the old save kept ("1O" 1, "2 WEEKS" 2, "ZQ TEST" 0,
// "1.5" 1) are none of these. The direct filing takes any key; the two twin screens take digits and
// one point, so their letters come pasted. A good number ("9", on a print "12") is stored as typed.
TEST_P(EntryDays, days_that_are_no_whole_number_are_refused_on_every_path_that_stores_them)
{
    const DaysCase cases[] = {
        // the direct filing: Save; its Claim Form 2 stores no days
        {screens::frmDirect, "2024003001D", Entered::Typed, "1O", Clicked::Save, SaveRefused, 14},
        {screens::frmDirect, "2024003001D", Entered::Typed, "2 WEEKS", Clicked::Save, SaveRefused, 14},
        {screens::frmDirect, "2024003001D", Entered::Typed, "ZQ TEST", Clicked::Save, SaveRefused, 14},
        {screens::frmDirect, "2024003001D", Entered::Typed, "1.5", Clicked::Save, SaveRefused, 14},
        {screens::frmDirect, "2024003001D", Entered::Pasted, "1O", Clicked::Save, SaveRefused, 14},
        {screens::frmDirect, "2024003001D", Entered::Typed, "1O", Clicked::PrintForm2, nullptr, 14},
        {screens::frmDirect, "2024003001D", Entered::Typed, "9", Clicked::Save, nullptr, 9},
        // the case-rate entry
        {screens::frmEntryACR, "2024000302", Entered::Pasted, "1O", Clicked::Save, SaveRefused, 5},
        {screens::frmEntryACR, "2024000302", Entered::Pasted, "2 WEEKS", Clicked::Save, SaveRefused, 5},
        {screens::frmEntryACR, "2024000302", Entered::Pasted, "ZQ TEST", Clicked::Save, SaveRefused, 5},
        {screens::frmEntryACR, "2024000302", Entered::Typed, "1.5", Clicked::Save, SaveRefused, 5},
        {screens::frmEntryACR, "2024000302", Entered::Pasted, "1O", Clicked::PrintForm2, PrintRefused, 5},
        {screens::frmEntryACR, "2024000302", Entered::Typed, "1.5", Clicked::PrintForm2, PrintRefused, 5},
        {screens::frmEntryACR, "2024000302", Entered::Typed, "9", Clicked::Save, nullptr, 9},
        {screens::frmEntryACR, "2024000302", Entered::Typed, "12", Clicked::PrintForm2, nullptr, 12},
        // the single-package entry
        {screens::frmEntry, "2010006001", Entered::Pasted, "1O", Clicked::Save, SaveRefused, 5},
        {screens::frmEntry, "2010006001", Entered::Pasted, "2 WEEKS", Clicked::Save, SaveRefused, 5},
        {screens::frmEntry, "2010006001", Entered::Pasted, "ZQ TEST", Clicked::Save, SaveRefused, 5},
        {screens::frmEntry, "2010006001", Entered::Typed, "1.5", Clicked::Save, SaveRefused, 5},
        {screens::frmEntry, "2010006001", Entered::Pasted, "2 WEEKS", Clicked::PrintForm2, PrintRefused, 5},
        {screens::frmEntry, "2010006001", Entered::Typed, "1.5", Clicked::PrintForm2, PrintRefused, 5},
        {screens::frmEntry, "2010006001", Entered::Typed, "9", Clicked::Save, nullptr, 9},
        {screens::frmEntry, "2010006001", Entered::Typed, "12", Clicked::PrintForm2, nullptr, 12},
    };
    for (const DaysCase &c : cases) {
        const QString id = QString::fromLatin1(c.idNum);
        const QString days = QString::fromLatin1(c.days);
        SCOPED_TRACE(testing::Message() << c.screen.text().toStdString() << " " << c.idNum << " \"" << c.days << "\" "
                                        << (c.entered == Entered::Typed ? "typed" : "pasted") << ", "
                                        << (c.clicked == Clicked::Save ? "Save" : "Print Form 2"));
        QStringList told;
        bool closed = false;
        const QStringList shown = screenstest::onEntry(c.screen, id, [&](QDialog &f) {
            enterDays(f, c.entered, days);
            messages.clear();
            click(f, c.clicked);
            told = messages.texts();
            closed = !f.isVisible();
            if (c.told) { // what the clerk sees after the refusal
                EXPECT_EQ(support::child<QLineEdit>(f, QStringLiteral("txtDays"))->text(), days);
            }
        });
        EXPECT_EQ(told, c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList());
        // Save closes the screen; a refused Save and every print leave it open.
        EXPECT_EQ(closed, !c.told && c.clicked == Clicked::Save);
        // A refused print prints nothing.
        EXPECT_EQ(shown.contains(QStringLiteral("frmViewForm2")), !c.told && c.clicked == Clicked::PrintForm2)
            << shown.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(storedDays(id), c.stored);

        screenstest::onEntry(c.screen, id, [&](QDialog &f) {
            EXPECT_EQ(support::child<QLineEdit>(f, QStringLiteral("txtDays"))->text(), QString::number(c.stored));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Db, EntryDays, support::backends(), support::backendName);

} // namespace
