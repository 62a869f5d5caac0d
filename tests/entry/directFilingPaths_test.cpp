#include "entryFixture.h"

#include "platform/ui/gridentry.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// The direct-filing screen's TB-DOTS flag and doctor look-ups as a clerk uses them.
namespace direct_filing_paths_test {

class DirectFilingPaths : public entrytest::EntryScreen
{
};

// A saved claim opens with its TB-DOTS answer chosen (no flag reads as "No") and the TB DOTS page
// hidden, whatever the answer; a save writes the answer chosen then.
TEST_F(DirectFilingPaths, tb_dots_opens_as_stored_and_saves_as_chosen)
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

// A doctor code not on file opens the doctor list searching the typed code: a pick fills the
// row's code and name, closing the list keeps what was typed. The look-up key (Alt+Down) on a
// filled code cell opens the whole list. Any row takes any doctor, twice too.
TEST_F(DirectFilingPaths, doctor_codes_typed_or_picked)
{
    const struct
    {
        const char *typed; // "" none: the look-up key on the cell
        const char *search;
        const char *picked; // typed into the list and taken; "" closes it
        const char *code, *name;
    } cases[] = {
        {"zz9", "zz9", "DF02", "DF02", "VILLANUEVA, TERESA M."},
        {"zz9", "zz9", "", "zz9", ""}, // as typed
        {"", "", "DF01", "DF01", "CRUZ, FERNANDO L."},
    };
    auto form = entrytest::openedDirect(QStringLiteral("2024003002D"));
    support::child<QTabWidget>(*form, QStringLiteral("stMed"))->setCurrentIndex(3);
    auto *doctors = support::child<ui::GridEntry>(*form, QStringLiteral("geDoctors"));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " " << c.picked);
        QString search = QStringLiteral("(not opened)");
        modals.then(entrytest::pickFromList(search, QString::fromLatin1(c.picked)));
        doctors->setFocus();
        doctors->setRow(5); // Physician 2
        doctors->setCol(1);
        if (*c.typed != 0) {
            for (int col = 1; col <= 7; ++col)
                doctors->setCellText(5, col, QString());
            support::type(doctors, QString::fromLatin1(c.typed));
            support::pressEnter(doctors);
        } else {
            QTest::keyClick(doctors, Qt::Key_Down, Qt::AltModifier);
        }
        EXPECT_EQ(search, QString::fromLatin1(c.search));
        EXPECT_EQ(doctors->cellText(5, 1), QString::fromLatin1(c.code));
        EXPECT_EQ(doctors->cellText(5, 2), QString::fromLatin1(c.name));
    }
    EXPECT_EQ(doctors->cellText(2, 1), QStringLiteral("DF01")); // the surgeon's own row, the same doctor
    form->close();
}

} // namespace direct_filing_paths_test
