/*
 * Drives the case-rate entry screen through a save and a reload for each of eight procedure boxes.
 * A round ticks one box, types its dates and saves, then compares the stored confinement details
 * and a newly opened screen with what was entered. The rounds share one claim, so each later round
 * starts from what the one before it saved.
 */
#include "entryFixture.h"

#include <QTabWidget>

// The repetitive procedures of the case-rate screen's page "5. Special Consideration": each box
// is stored with the confinement details under its own flag and dates.
namespace repetitive_procedures_test {

class RepetitiveProcedures : public entrytest::EntryScreen
{
};

TEST_F(RepetitiveProcedures, each_box_is_stored_under_its_own_names)
{
    const QString id = QStringLiteral("2024000303"); // pneumonia, no claim yet
    const struct
    {
        int box;
        const char *flag, *dates;
    } boxes[] = {
        {0, "isHemoProcedure", "HemoProcedureDates"},     {1, "isPDProcedure", "PDProcedureDates"},
        {2, "isRLINACProcedure", "RLINACProcedureDates"}, {3, "isRCOBALTProcedure", "RCOBALTProcedureDates"},
        {4, "isBTProcedure", "BTProcedureDates"},         {5, "isBrachyProcedure", "BrachyProcedureDates"},
        {6, "isChemoProcedure", "ChemoProcedureDates"},   {7, "isSDProcedure", "SDProcedureDates"},
    };
    for (const auto &b : boxes) {
        SCOPED_TRACE(b.flag);
        // Box 3 gives 03-13-2024: the day differs per box, so dates stored under another box's
        // name show up as a mismatch.
        const QString typed = QStringLiteral("03-1%1-2024").arg(b.box);
        {
            auto form = openScreen(id);
            // Tab indexes count from 0, so 4 is the fifth page.
            child<QTabWidget>(*form, QStringLiteral("stMed"))->setCurrentIndex(4);
            for (int i = 0; i < 8; ++i) { // the last save's box ticked: untick it
                auto *other = child<QCheckBox>(*form, QStringLiteral("chkProcedure(%1)").arg(i));
                if (other->isChecked())
                    support::click(other);
            }
            support::click(child<QCheckBox>(*form, QStringLiteral("chkProcedure(%1)").arg(b.box)));
            support::type(box(*form, QStringLiteral("txtProcedures(%1)").arg(b.box)), typed);
            child<QPushButton>(*form, QStringLiteral("cmdSave"))->click();
            // A screen still open means the save did not go through; the assertion then ends the
            // whole test, leaving the later boxes unrun.
            ASSERT_FALSE(form->isVisible()) << messages.lastText().toStdString();
        }
        db::Recordset details = db.cn().Call(QStringLiteral("Medic_GetConfinementInfo"), {id});
        ASSERT_FALSE(details.Eof());
        // Checks the unticked boxes too: the one unticked in this round must come back with a
        // false flag and empty dates, though the test never clears its text.
        for (const auto &other : boxes) {
            const bool ticked = other.box == b.box;
            EXPECT_EQ(db::toBool(details.Fields(QString::fromLatin1(other.flag))), ticked) << other.flag;
            EXPECT_EQ(details.text(QString::fromLatin1(other.dates)), ticked ? typed : QString()) << other.dates;
        }
        auto again = openScreen(id);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(child<QCheckBox>(*again, QStringLiteral("chkProcedure(%1)").arg(i))->isChecked(), i == b.box)
                << i;
        EXPECT_EQ(text(*again, QStringLiteral("txtProcedures(%1)").arg(b.box)), typed);
        again->close();
    }
}

} // namespace repetitive_procedures_test
