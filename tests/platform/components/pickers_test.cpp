/*
 * Drives the search windows as a user would and checks the key each one answers. A table describes
 * each picker by its window name, search text, typed text and expected answer, with a function
 * that runs it, so the same tests cover them in a loop. Since a picker blocks while its window is
 * open, the steps to perform in that window are handed to a ModalScript before the picker is
 * called. The last test covers code checks that must answer without opening a window.
 */
#include "support/database.h"
#include "support/screens.h"

#include "database/demo/demo.h"
#include "platform/components/pickers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using support::DatabaseTest;

// Each picker shown with a search text: the hand-off types a narrower text, takes the first
// row, and the picker answers its key; a cancelled list answers "".
struct PickCase
{
    const char *name;
    const char *shownAs; // the objectName of the list window
    const char *search;
    const char *typed; // typed into the search box before OK; nullptr types nothing
    const char *answer;
    // Builds, connects and runs a fresh picker on each call, so the cancelled run cannot answer
    // with a row left from the accepted one. Pickers that hold a record join its fields with a bar
    // to fit one text.
    std::function<QString(db::Connection &, const QString &)> pick;
};

const PickCase cases[] = {
    {"doctor", "DoctorPicker", "", "ESTR", "D004",
     [](db::Connection &cn, const QString &s) {
         DoctorPicker p;
         p.Connect(cn);
         return p.Pick(s);
     }},
    {"zip", "ZipPicker", "CAL", nullptr, "4027",
     [](db::Connection &cn, const QString &s) {
         ZipPicker p;
         p.Connect(cn);
         return p.Pick(s);
     }},
    {"member_of_a_type", "MemberPicker", "", "T", "2002345678",
     [](db::Connection &cn, const QString &s) {
         MemberPicker p;
         p.Connect(cn);
         return p.Pick(s, QStringLiteral("2"));
     }},
    {"employer", "EmployerPicker", "", "TRANSPORT", "E004",
     [](db::Connection &cn, const QString &s) {
         EmployerPicker p;
         p.Connect(cn);
         return p.Pick(s);
     }},
    {"rvs_with_the_old_unit", "RvsLookup", "5940", nullptr, "59400|40",
     [](db::Connection &cn, const QString &s) {
         RvsLookup p;
         p.Connect(cn);
         // This picker answers true or false and keeps the row itself. The unit is joined to the
         // code, as in 59400|40, and a cancel becomes the empty text the test expects.
         return p.Pick(s) ? p.RVSCode() + QStringLiteral("|") + QString::number(p.RUV()) : QString();
     }},
    {"icd_search", "ICDCodeSearch", "", "DENGUE", "A91|DENGUE HAEMORRHAGIC FEVER",
     [](db::Connection &cn, const QString &) {
         IcdLookup::ICDCodeSearch s;
         // An empty code makes the check open the list, so the search text of the case is not used
         // here. With a code given, the same call answers directly.
         return s.ValidateICDCode(QString(), QStringLiteral("Diagnosis"), cn)
                    ? s.clsICD().ICDCode + QStringLiteral("|") + s.clsICD().Description
                    : QString();
     }},
    {"company_list", "clsCodeSearch", "", "LAGUNA", "C002|LAGUNA POWER COOPERATIVE",
     [](db::Connection &cn, const QString &) {
         CodeFinder::clsCodeSearch s;
         s.setConnection(cn);
         // An empty code opens the list, and the chosen company is then read from CompanyRecord.
         // The connection has to be set before this call.
         return s.SearchListing(3, QString())
                    ? s.CompanyRecord().AccountNumber + QStringLiteral("|") + s.CompanyRecord().CompanyName
                    : QString();
     }},
};

class Pickers : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip in the base SetUp does not end this function, so the fill has to be passed over
        // here.
        if (IsSkipped())
            return;
        database::demo::fillClaims(cn());
    }
};

TEST_P(Pickers, answer_the_row_picked_and_nothing_when_cancelled)
{
    for (const PickCase &c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Each script lives in its own block, so the one for OK is gone before the one for
            // Cancel is set up and their counts stay apart.
            support::ModalScript script;
            script.then([&c](QDialog &form) {
                // Typing must narrow the list at once, because the first row is taken right after
                // it. For the doctor the empty search lists more widely, and ESTR brings D004 to
                // the top.
                if (c.typed)
                    support::child<QLineEdit>(form, QStringLiteral("txtSearch"))->setText(QString::fromLatin1(c.typed));
                auto *list = support::child<QTableWidget>(form, QStringLiteral("lstResults"));
                ASSERT_GE(list->rowCount(), 1);
                // OK takes the current row, so one is made current explicitly instead of relying
                // on a preselection.
                list->setCurrentCell(0, 0);
                support::child<QPushButton>(form, QStringLiteral("cmdOK"))->click();
            });
            EXPECT_EQ(c.pick(cn(), QString::fromLatin1(c.search)), QString::fromLatin1(c.answer));
            // Comparing the whole list of names checks both that the right window came up and that
            // no second one followed.
            EXPECT_EQ(script.shownNames(), QStringList{QString::fromLatin1(c.shownAs)});
        }
        {
            support::ModalScript script;
            script.then([](QDialog &form) { support::child<QPushButton>(form, QStringLiteral("cmdCancel"))->click(); });
            // Qt treats a null and an empty QString as equal, so a picker may answer either on
            // cancel.
            EXPECT_EQ(c.pick(cn(), QString::fromLatin1(c.search)), QString());
            EXPECT_EQ(script.shownCount(), 1);
        }
    }
}

// Every column is as wide as its longest text, so no code or name is cut.
TEST_P(Pickers, show_every_listed_text_whole)
{
    // Nothing is typed here, so the widths are checked over the full result of the case's search
    // text rather than a narrowed list.
    for (const PickCase &c : cases) {
        SCOPED_TRACE(c.name);
        support::ModalScript script;
        script.then([](QDialog &form) {
            auto *list = support::child<QTableWidget>(form, QStringLiteral("lstResults"));
            ASSERT_GE(list->rowCount(), 1);
            for (int r = 0; r < list->rowCount(); ++r)
                for (int col = 0; col + 1 < list->columnCount(); ++col) // the last column stretches to the edge
                    if (const QTableWidgetItem *item = list->item(r, col)) {
                        // The text is measured in the list's own font, so the limit follows
                        // whatever font the platform gives. Cells without an item are passed over
                        // above, as item() answers null for them.
                        EXPECT_LE(list->fontMetrics().horizontalAdvance(item->text()), list->columnWidth(col))
                            << item->text().toStdString();
                    }
        });
        c.pick(cn(), QString::fromLatin1(c.search));
    }
}

TEST_P(Pickers, a_search_with_no_match_offers_nothing_to_take)
{
    support::ModalScript script;
    script.then([](QDialog &form) {
        EXPECT_EQ(support::child<QTableWidget>(form, QStringLiteral("lstResults"))->rowCount(), 0);
        auto *ok = support::child<QPushButton>(form, QStringLiteral("cmdOK"));
        EXPECT_FALSE(ok->isEnabled());
        // Clicking a disabled button has no effect in Qt, so this must not close the window with a
        // result, and the picker has to answer an empty key.
        ok->click();
    });
    DoctorPicker p;
    p.Connect(cn());
    EXPECT_EQ(p.Pick(QStringLiteral("ZZZ")), QString());
}

TEST_P(Pickers, code_checks_answer_without_a_list)
{
    support::ModalScript script; // no hand-off: a list shown here would be counted
    IcdLookup::ICDCodeSearch icd;
    // The small j is accepted for J18.9. An unknown code such as X99 answers false and does not
    // fall back to the list.
    EXPECT_TRUE(icd.ValidateICDCode(QStringLiteral("j18.9"), QStringLiteral("Diagnosis"), cn()));
    EXPECT_EQ(icd.clsICD().Description, QStringLiteral("PNEUMONIA, UNSPECIFIED"));
    EXPECT_FALSE(icd.ValidateICDCode(QStringLiteral("X99"), QStringLiteral("Diagnosis"), cn()));
    CodeFinder::clsCodeSearch companies;
    companies.setConnection(cn());
    // Blanks around the company code are ignored, and the record is filled just as it is after a
    // pick from the list.
    EXPECT_TRUE(companies.SearchListing(3, QStringLiteral(" C003 ")));
    EXPECT_EQ(companies.CompanyRecord().CompanyName, QStringLiteral("SOUTHERN TRANSPORT LINES, INC."));
    EXPECT_FALSE(companies.SearchListing(3, QStringLiteral("C999")));
    // Read last, so the count covers the two ICD checks and the two company checks together, the
    // failed ones included.
    EXPECT_EQ(script.shownCount(), 0);
}

// Repeats the picker tests for each database backend, as the lists are filled by queries that each
// backend has to answer alike.
INSTANTIATE_TEST_SUITE_P(Db, Pickers, support::backends(), support::backendName);

} // namespace
