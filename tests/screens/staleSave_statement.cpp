#include "staleSave.h"

#include "platform/db/loadedRows.h"
#include "platform/db/recordset.h"
#include "reports/frmMedSOAFooter.h"
#include "support/screens.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

// The footnote of the demo appendectomy 2024000302's statement ("Balance payable upon discharge. Please
// settle at the cashier's window."), in the "Foot Notes" dialog the statement opens. A saves another
// footnote while B's dialog is open.
namespace stalesave {

namespace {

const QString FootnotedClaim = QStringLiteral("2024000302");
const QString DemoFootnote = QStringLiteral("Balance payable upon discharge. Please settle at the cashier's window.");
const QString SavedOnA = QStringLiteral("Balance covered by the insurer's payment of 05/06/2024.");

std::string storedFootnote(Desk &desk)
{
    return db::Recordset::toText(
               desk.b
                   .Open(QStringLiteral("SELECT SOAFooter FROM Solvanta.tbMedPatient WHERE IDNum = ?"),
                         QVariantList{FootnotedClaim})
                   .value(0, 0))
        .toStdString();
}

class Footnote : public Meeting
{
public:
    void openOnB(Desk &desk) override
    {
        // the demo's footnote, which the other case leaves as A's
        desk.b.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"),
                       QVariantList{DemoFootnote, FootnotedClaim});
        frmMedSOAFooter &f = ui::single<frmMedSOAFooter>();
        f.setIdNum(FootnotedClaim);
        support::open(f);
    }
    void saveOnA(Desk &desk) override
    {
        desk.a.Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET SOAFooter = ? WHERE IDNum = ?"),
                       QVariantList{SavedOnA, FootnotedClaim});
    }

protected:
    static frmMedSOAFooter &dialog() { return ui::single<frmMedSOAFooter>(); }
    // Types the text over the box's whole footnote and presses OK.
    static void overtypeAndOK(const QString &text)
    {
        QPlainTextEdit *box = support::child<QPlainTextEdit>(dialog(), QStringLiteral("txtFootNotes"));
        box->selectAll();
        support::type(box, text);
        support::click(support::child<QPushButton>(dialog(), QStringLiteral("cmdOK")));
    }
};

// B types a footnote of B's own and presses OK: B is told, A's footnote stands, and the dialog stays
// open showing it. B's next change, made over A's footnote, is written.
class ChangedFootnote : public Footnote
{
public:
    void changeAndSaveOnB(Desk &) override { overtypeAndOK(QStringLiteral("Balance payable in two installments.")); }
    void check(Desk &desk) override
    {
        EXPECT_EQ(storedFootnote(desk), SavedOnA.toStdString());
        EXPECT_TRUE(desk.messages.contains(
            QStringLiteral("The statement's footnote was changed on another workstation after you opened it. "
                           "Nothing was saved.")))
            << desk.messages.texts().join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_EQ(support::child<QPlainTextEdit>(dialog(), QStringLiteral("txtFootNotes"))->toPlainText().toStdString(),
                  SavedOnA.toStdString());
        EXPECT_EQ(dialog().Footer().toString().toStdString(), SavedOnA.toStdString());

        desk.messages.clear();
        overtypeAndOK(QStringLiteral("Balance payable at the cashier's window."));
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(storedFootnote(desk), "Balance payable at the cashier's window.");
        EXPECT_EQ(dialog().Footer().toString().toStdString(), "Balance payable at the cashier's window.");
    }
};

// B presses OK on the footnote as the dialog showed it: nothing is written, so A's footnote stays, and
// the statement is handed A's footnote, the one stored now.
class UntouchedFootnote : public Footnote
{
public:
    void changeAndSaveOnB(Desk &) override
    {
        support::click(support::child<QPushButton>(dialog(), QStringLiteral("cmdOK")));
    }
    void check(Desk &desk) override
    {
        EXPECT_EQ(storedFootnote(desk), SavedOnA.toStdString());
        EXPECT_EQ(desk.messages.texts(), QStringList());
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(dialog().Footer().toString().toStdString(), SavedOnA.toStdString());
    }
};

} // namespace

std::vector<Case> statementCases()
{
    return {
        {"the statement's footnote", [] { return std::make_unique<ChangedFootnote>(); }},
        {"the statement's footnote, OK untouched", [] { return std::make_unique<UntouchedFootnote>(); }},
    };
}

} // namespace stalesave
