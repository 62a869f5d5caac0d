#include "entryFixture.h"

#include <QTabWidget>

// The direct-filing screen's TB-DOTS flag as a clerk sees and changes it.
namespace direct_flags_test {

class DirectFlags : public entrytest::EntryScreen
{
};

// A saved claim opens with its TB-DOTS answer chosen (no flag reads as "No") and the TB DOTS page
// hidden, whatever the answer; a save writes the answer chosen then.
TEST_F(DirectFlags, tb_dots_opens_as_stored_and_saves_as_chosen)
{
    const QString id = QStringLiteral("2024003002D");
    const struct
    {
        QVariant stored;
        const char *shown;
        const char *chosen; // clicked before the save; "" none
        int written;
    } cases[] = {
        {1, "optTBDotsYes", "optTBDotsNo", 0},
        {0, "optTBDotsNo", "optTBDotsYes", 1},
        {QVariant(), "optTBDotsNo", "", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        db.cn().Execute(QStringLiteral("UPDATE Solvanta.tbMedPatient SET isTBDotsPatient = ? WHERE IDNum = ?"),
                        {c.stored, id});
        auto form = entrytest::openedDirect(id);
        EXPECT_TRUE(support::child<QRadioButton>(*form, QString::fromLatin1(c.shown))->isChecked());
        EXPECT_FALSE(support::child<QTabWidget>(*form, QStringLiteral("stMed"))->isTabVisible(4));
        if (*c.chosen != 0)
            support::click(support::child<QRadioButton>(*form, QString::fromLatin1(c.chosen)));
        support::child<QPushButton>(*form, QStringLiteral("cmdSave"))->click();
        EXPECT_FALSE(form->isVisible()) << messages.lastText().toStdString();
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT isTBDotsPatient FROM Solvanta.tbMedPatient WHERE IDNum = ?"), {id}).toInt(),
            c.written);
    }
}

} // namespace direct_flags_test
