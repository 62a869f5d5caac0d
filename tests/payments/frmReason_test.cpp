/*
 * Checks the underpayment letter screen: which text it opens with, how a format is chosen or
 * overwritten, and what printing saves and asks for. Set-up stores two formats and an actual
 * charge of 1000 for claim 1001, and the tests add payments to make the claim under or over paid.
 * The report viewer is replaced by a handler that records each request, so no viewer opens and the
 * request's properties can be compared. Payments and saved letters must be stored before
 * openLetter, because the screen is checked as it stands after opening.
 */
#include "payments/frmReason.h"

#include "paymentFixture.h"

#include "platform/components/controls.h"
#include "platform/ui/screenRequests.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

class ReasonLetter : public paymenttest::PaymentTest
{
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (IsSkipped())
            return;
        // The saved letters belong to the report catalogue's tables; a stand-in until they land.
        cn().Execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS Solvanta.tbMedLetterOfUnderpaid (IDNum TEXT, Document TEXT, UserID TEXT)"));
        cn().Execute(QStringLiteral("INSERT INTO tbMedDefaultDocument (code, Description, Document) VALUES "
                                    "('A', 'Room and board', 'Template A'), ('B', 'Drugs', 'Template B')"));
        // The amount the payments are set against: 400 paid leaves 600 owing, 1200 paid leaves 200
        // to refund.
        cn().Execute(QStringLiteral("INSERT INTO tbMedActual (IDNum, MedRoomBoard) VALUES ('1001', 1000)"));
        // The handler captures this test object, so it must not stay registered after the test
        // ends.
        screenRequests::registerScreen(screens::frmView, [this](const screenRequests::Request &r) {
            viewerRequests << r.properties;
            return screenRequests::Result{true, {}};
        });
    }
    void TearDown() override
    {
        // Unregistered first, before the base class takes down what the test ran on. GoogleTest
        // calls TearDown after a skipped set-up too, so this can run without a registration before
        // it.
        screenRequests::unregisterScreen(screens::frmView);
        PaymentTest::TearDown();
    }
    frmReason &openLetter()
    {
        frmReason &f = ui::single<frmReason>();
        // The claim number has to be set before the form opens, as it decides whose letter and
        // amounts appear.
        f.setIdNum(QStringLiteral("1001"));
        support::open(f);
        return f;
    }
    KorvelTextEditor *editor() { return support::child<KorvelTextEditor>(ui::single<frmReason>(), QStringLiteral("KorvelTextEditor1")); }
    QComboBox *formats() { return support::child<QComboBox>(ui::single<frmReason>(), QStringLiteral("cboFormat")); }
    QString label(const char *name) { return support::child<QLabel>(ui::single<frmReason>(), QString::fromLatin1(name))->text(); }

    // The properties of the viewer requests, in the order they were made.
    QList<QVariantMap> viewerRequests;
};

TEST_P(ReasonLetter, opens_with_the_saved_letter_and_a_format_replaces_it)
{
    cn().Execute(QStringLiteral("INSERT INTO tbMedLetterOfUnderpaid (IDNum, Document) VALUES ('1001', 'Saved <b>letter</b>')"));
    openLetter();
    EXPECT_EQ(editor()->DocumentText(), QStringLiteral("Saved <b>letter</b>"));
    EXPECT_EQ(formats()->count(), 2);
    EXPECT_EQ(formats()->itemText(0), QStringLiteral("A - Room and board"));
    // Index 1 is format B. Choosing it overwrites the saved letter in the editor without a
    // question.
    formats()->setCurrentIndex(1);
    EXPECT_EQ(editor()->DocumentText(), QStringLiteral("Template B"));
}

TEST_P(ReasonLetter, save_new_format_replaces_only_an_existing_format)
{
    openLetter();
    // Typed text, not a list entry: the code is the part before the dash, here Z, which no stored
    // format has.
    formats()->setEditText(QStringLiteral("Z - none"));
    editor()->setDocumentText(QStringLiteral("New template"));
    support::child<QPushButton>(ui::single<frmReason>(), QStringLiteral("cmdNewFormat"))->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("No format with code Z was found; nothing was saved."));
    EXPECT_EQ(db().count(QStringLiteral("tbMedDefaultDocument")), 2);

    // The format is chosen before the text is set, because choosing one loads its template into
    // the editor and would wipe the new text.
    formats()->setCurrentIndex(0);
    editor()->setDocumentText(QStringLiteral("New template"));
    support::child<QPushButton>(ui::single<frmReason>(), QStringLiteral("cmdNewFormat"))->click();
    EXPECT_EQ(script.lastText(), QStringLiteral("Data successfuly saved."));
    EXPECT_EQ(text(QStringLiteral("SELECT Document FROM tbMedDefaultDocument WHERE code = 'A'")),
              QStringLiteral("New template"));
}

TEST_P(ReasonLetter, print_and_save_keeps_the_claims_letter_and_asks_for_report_23)
{
    payment(QStringLiteral("OR1"), 1, 400);
    openLetter();
    // 1000 charged less 400 paid; the leading space is part of the label.
    EXPECT_EQ(label("lblDetails(2)"), QStringLiteral(" 600.00"));
    // Quotes and a line break must come back from the database unchanged.
    editor()->setDocumentText(QStringLiteral("Dear Sir, \"quoted\"\nline two"));
    support::child<QPushButton>(ui::single<frmReason>(), QStringLiteral("cmdNew"))->click();
    // The second press must replace the claim's letter, not add another, yet still ask for the
    // report: one row, two requests.
    support::child<QPushButton>(ui::single<frmReason>(), QStringLiteral("cmdNew"))->click();
    EXPECT_EQ(db().count(QStringLiteral("tbMedLetterOfUnderpaid")), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT Document FROM tbMedLetterOfUnderpaid")),
              QStringLiteral("Dear Sir, \"quoted\"\nline two"));
    ASSERT_EQ(viewerRequests.size(), 2);
    EXPECT_EQ(viewerRequests[0].value(QStringLiteral("WhatReport")).toInt(), 23);
    EXPECT_EQ(viewerRequests[0].value(QStringLiteral("IdNum")).toString(), QStringLiteral("1001"));
}

TEST_P(ReasonLetter, an_over_paid_claim_shows_the_overpayment_as_a_positive_refund)
{
    payment(QStringLiteral("OR1"), 1, 1200);
    openLetter();
    EXPECT_EQ(label("Label1(6)"), QStringLiteral("Refund"));
    // 1000 less 1200 is -200, shown without its sign because the caption already says Refund.
    EXPECT_EQ(label("lblDetails(2)"), QStringLiteral(" 200.00"));
}

INSTANTIATE_TEST_SUITE_P(Db, ReasonLetter, support::backends(), support::backendName);

} // namespace
