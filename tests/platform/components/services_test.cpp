/*
 * Drives the claims client, the patient results viewer, the barcode control and the letter editor
 * through their public calls. The client and viewer tests share a database fixture that loads demo
 * claims and connects the client before each test; the barcode and letter tests need no database.
 * A client test fills in a request, may check the member, and then asks for a tracking number, so
 * the answer depends on what the earlier steps left in the client. Issued numbers are also checked
 * as rows of the tracking table.
 */
#include "support/database.h"
#include "support/screens.h"

#include "database/demo/demo.h"
#include "platform/components/controls.h"
#include "platform/components/eclaims.h"
#include "platform/components/zelkra.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;

class EClaims : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip raised in the base SetUp() only returns from that function, so it is asked for
        // again here before the connection is used.
        if (IsSkipped())
            return;
        database::demo::fillClaims(cn());
        ASSERT_TRUE(client.Connect(cn(), QStringLiteral("local")));
        client.setSession({QStringLiteral("CLERK"), QStringLiteral("MARIA REYES")});
    }

    void request(const QString &member)
    {
        // Clears the request before it, so a test can call this several times; a RequestTracking
        // set to 0 by a test is back at 1 afterwards.
        client.Reset();
        client.MemberNumber = member;
        // remove() edits in place, hence the copy: 03-1234567-8 becomes 0312345678, the form the
        // member and tracking tables hold.
        client.MemberNumberDigits = QString(member).remove(QLatin1Char('-'));
        client.HospitalCode = QStringLiteral("100123");
        client.TotalActual = values::Money::fromDouble(15000);
        client.TotalClaim = values::Money::fromDouble(9000);
        client.RequestTracking = 1;
    }

    EClaimsClient client;
};

TEST_P(EClaims, the_local_stand_in_issues_a_new_tracking_number_per_request)
{
    request(QStringLiteral("03-1234567-8"));
    EXPECT_EQ(client.CheckMember(QStringLiteral("2008000101")), QStringLiteral("ACTIVE"));
    const QString first = client.TrackingNumber();
    const QString second = client.TrackingNumber();
    EXPECT_TRUE(first.startsWith(QStringLiteral("LS-"))) << first.toStdString();
    EXPECT_NE(first, second);
    EXPECT_EQ(
        db().count(QStringLiteral("Solvanta.tbMedEClaimsTracking"), QStringLiteral("UserID = 'CLERK' AND "
                                                                                   "MemberNumber = '0312345678'")),
        2);
}

TEST_P(EClaims, no_number_without_a_request_or_for_a_member_it_does_not_know)
{
    request(QStringLiteral("0312345678"));
    client.RequestTracking = 0;
    EXPECT_EQ(client.TrackingNumber(), QString());

    request(QStringLiteral("99-9999999-9"));
    EXPECT_EQ(client.CheckMember(QString()), QStringLiteral("NOT FOUND"));
    EXPECT_EQ(client.TrackingNumber(), QString());
    EXPECT_TRUE(client.LastMessage().contains(QStringLiteral("not found")));

    cn().Execute(
        QStringLiteral("UPDATE Solvanta.tbMedEClaimsMember SET isActive = 0 WHERE MemberNumber = '0312345678'"));
    request(QStringLiteral("0312345678"));
    EXPECT_EQ(client.CheckMember(QString()), QStringLiteral("INACTIVE"));
    EXPECT_EQ(client.TrackingNumber(), QString());
    // None of the three refusals (no request, unknown member, inactive member) may leave a
    // tracking row behind.
    EXPECT_EQ(db().count(QStringLiteral("Solvanta.tbMedEClaimsTracking")), 0);
}

TEST_P(EClaims, only_the_local_service_is_available)
{
    EClaimsClient other;
    EXPECT_FALSE(other.Connect(cn(), QStringLiteral("https://insurer.example/eclaims")));
    EXPECT_TRUE(other.Connect(cn(), QString()));
}

TEST_P(EClaims, results_viewer_lists_the_examinations_of_the_confinement)
{
    support::ModalScript script;
    // Stays -1 if the form never appears, which tells that apart from an empty grid.
    int rows = -1;
    QString exam;
    bool amountRight = false;
    script.then([&](QDialog &form) {
        auto *grid = support::child<QTableWidget>(form, QStringLiteral("grdResults"));
        rows = grid->rowCount();
        if (rows > 0) {
            exam = grid->item(0, 2)->text();
            amountRight = (grid->item(0, 3)->textAlignment() & Qt::AlignRight) != 0;
        }
    });
    ResultsViewer::clsPatientResults viewer(cn());
    viewer.mvarIDNum = QStringLiteral("2024000402B");
    viewer.mvarHospNum = QStringLiteral("100009");
    viewer.ShowForm();
    EXPECT_EQ(script.shownNames(), QStringList{QStringLiteral("frmPatientResults")});
    EXPECT_EQ(rows, 1) << "drugs are no examination";
    EXPECT_EQ(exam, QStringLiteral("HEMODIALYSIS SESSION")) << "the item's build-file description";
    EXPECT_TRUE(amountRight) << "amounts line up on the right";
}

INSTANTIATE_TEST_SUITE_P(Db, EClaims, support::backends(), support::backendName);

TEST(Barcode, encodes_code_128_and_draws_nothing_for_an_empty_text)
{
    BarcodeControl barcode;
    barcode.setBarcode(QStringLiteral("ABC"));
    // Start, three characters and the check character of 11 modules and 3 bars each, and the
    // stop of 13 modules and 4 bars.
    EXPECT_DOUBLE_EQ(barcode.moduleWidth(), 68);
    // Five symbols and the stop: 5 * 3 + 4 = 19 bars, over 5 * 11 + 13 = 68 modules.
    EXPECT_EQ(barcode.bars().size(), 19u);
    EXPECT_EQ(barcode.Barcode(), QStringLiteral("ABC"));
    barcode.setBarcode(QString());
    EXPECT_TRUE(barcode.bars().empty());
    barcode.resize(200, 60);
    barcode.setBarcode(QStringLiteral("LS202403160000001"));
    EXPECT_FALSE(barcode.bars().empty());
    // grab() paints the widget into a pixmap without showing it, so the drawing code runs too.
    EXPECT_FALSE(barcode.grab().isNull());
}

TEST(LetterEditor, answers_an_unedited_document_unchanged_and_an_edited_one_with_the_edit)
{
    KorvelTextEditor editor;
    const QString letter = QStringLiteral("<html><body><p>Dear Sir,</p><p>   Kindly  settle.</p></body></html>");
    editor.setDocumentText(letter);
    // A trip through a rich-text document would rewrite the markup and collapse the runs of
    // spaces, so equality shows that the text itself is kept.
    EXPECT_EQ(editor.DocumentText(), letter);
    editor.moveCursor(QTextCursor::End);
    editor.insertPlainText(QStringLiteral(" Thank you."));
    EXPECT_TRUE(editor.DocumentText().contains(QStringLiteral("Thank you.")));
    EXPECT_TRUE(editor.DocumentText().contains(QStringLiteral("Dear Sir,")));

    editor.setDocumentText(QStringLiteral("plain letter"));
    // The cursor is at the start after a new text is set, so the insertion lands in front; the
    // answer is plain text, without HTML around it.
    editor.insertPlainText(QStringLiteral("!"));
    EXPECT_EQ(editor.DocumentText(), QStringLiteral("!plain letter"));
}

} // namespace
