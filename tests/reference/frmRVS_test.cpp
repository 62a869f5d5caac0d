/*
 * Checks the procedure tree of the RVS form and the helpers that build and read its node keys. The
 * helpers need no database and run as a plain test; the form runs on each backend with two
 * categories and three procedures. A click on a node fills the labels and decides whether OK is
 * available, and OK turns the node into the result the caller reads. A search goes through a modal
 * list, whose chosen entry becomes the current node of the tree.
 */
#include "reference/frmRVS.h"

#include "platform/ui/flexgrid.h"
#include "referenceFixture.h"
#include "support/screens.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

TEST(RvsKeys, cut_the_code_and_match_a_search)
{
    // A procedure key is a bar, the trimmed code and the key of its category. Reading the code
    // back drops the bar and cuts at the underscore, and a key without a category part still gives
    // its whole code.
    EXPECT_EQ(rvsTree::procedureKey(QStringLiteral(" 44950 "), QStringLiteral("_DIG")), QStringLiteral("|44950_DIG"));
    EXPECT_EQ(rvsTree::codeOfKey(QStringLiteral("|44950_DIG")), QStringLiteral("44950"));
    EXPECT_EQ(rvsTree::codeOfKey(QStringLiteral("|44950")), QStringLiteral("44950"));
    EXPECT_TRUE(rvsTree::matchesSearch(QStringLiteral("|44950_DIG"), QStringLiteral("44950")));
    // A category key has no bar and is matched as a whole, with case counting; a procedure is
    // found by its bare code.
    EXPECT_TRUE(rvsTree::matchesSearch(QStringLiteral("_DIG"), QStringLiteral("_DIG")));
    EXPECT_FALSE(rvsTree::matchesSearch(QStringLiteral("_DIG"), QStringLiteral("_dig")));
    // A half is rounded up, so 12.5 gives 13. Zero and null both give an empty text, not "0".
    EXPECT_EQ(rvsTree::ruvText(12.5), QStringLiteral("13"));
    EXPECT_EQ(rvsTree::ruvText(0), QString());
    EXPECT_EQ(rvsTree::ruvText(QVariant()), QString());
}

class RVS : public referencetest::ReferenceTest
{
protected:
    void SetUp() override
    {
        referencetest::ReferenceTest::SetUp();
        if (IsSkipped())
            return;
        // Appendectomy has different values in Unit and NewUnit, so the points shown tell which
        // column was read: 13 comes from NewUnit 12.5, not from Unit 60.
        const struct
        {
            const char *key, *parent;
            int level;
            const char *description;
            QVariant unit, newUnit;
        } rows[] = {
            {"DIG", "", 1, "Digestive system", QVariant(), QVariant()},
            {"EYE", "", 1, "Eye", QVariant(), QVariant()},
            {"44950", "DIG", 2, "Appendectomy", 60, 12.5},
            {"47562", "DIG", 2, "Cholecystectomy", QVariant(), QVariant()},
            {"66984", "EYE", 2, "Cataract removal", 55, QVariant()},
        };
        for (const auto &r : rows)
            exec("INSERT INTO Solvanta.tbMedRVS (Node_Key, Parent_Key, Level, Description, Unit, NewUnit) "
                 "VALUES (?, ?, ?, ?, ?, ?)",
                 {QString::fromLatin1(r.key), QString::fromLatin1(r.parent), r.level,
                  QString::fromLatin1(r.description), r.unit, r.newUnit});
    }
    QTreeWidget *tree(frmRVS &f) { return support::child<QTreeWidget>(f, QStringLiteral("tvRVS")); }
    // Without the recursive flag only top-level items would be searched. The match is exact, so
    // callers write procedures in capitals, as the tree shows them, and categories as they are
    // stored. A missing text gives a null pointer.
    QTreeWidgetItem *find(frmRVS &f, const QString &text)
    {
        const auto items = tree(f)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? nullptr : items.first();
    }
    void clickNode(frmRVS &f, QTreeWidgetItem *item)
    {
        // Setting the current item does not raise itemClicked, so the signal is sent by hand,
        // after the item has become current as with a real click.
        tree(f)->setCurrentItem(item);
        emit tree(f)->itemClicked(item, 0);
    }
    QString label(frmRVS &f, const char *name) { return support::child<QLabel>(f, QString::fromLatin1(name))->text(); }
    QPushButton *button(QWidget &f, const char *name)
    {
        return support::child<QPushButton>(f, QString::fromLatin1(name));
    }
};

TEST_P(RVS, opens_with_the_root_selected_and_expanded_and_ok_unavailable)
{
    frmRVS f;
    support::open(f);
    QTreeWidgetItem *root = tree(f)->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), QStringLiteral("Relative Value Service"));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(tree(f)->currentItem(), root);
    EXPECT_FALSE(button(f, "cmdOK")->isEnabled());
    ASSERT_NE(find(f, QStringLiteral("APPENDECTOMY")), nullptr);
    EXPECT_EQ(find(f, QStringLiteral("APPENDECTOMY"))->parent()->text(0), QStringLiteral("Digestive system"));
}

TEST_P(RVS, a_category_shows_n_a_and_a_procedure_its_code_text_and_points)
{
    frmRVS f;
    support::open(f);
    clickNode(f, find(f, QStringLiteral("Eye")));
    EXPECT_EQ(label(f, "lblRVSCode"), QStringLiteral("n/a"));
    EXPECT_EQ(label(f, "lblRUV"), QString());
    EXPECT_FALSE(button(f, "cmdOK")->isEnabled());

    clickNode(f, find(f, QStringLiteral("CHOLECYSTECTOMY")));
    EXPECT_EQ(label(f, "lblRVSCode"), QStringLiteral("47562"));
    EXPECT_EQ(label(f, "lblRUV"), QString()); // no unit value

    clickNode(f, find(f, QStringLiteral("APPENDECTOMY")));
    EXPECT_EQ(label(f, "lblRUV"), QStringLiteral("13"));
    button(f, "cmdOK")->click();
    EXPECT_TRUE(f.TheresSelection());
    EXPECT_EQ(f.RVSCode(), QStringLiteral("44950"));
    // The classification is the category part of the node key, with its underscore.
    EXPECT_EQ(f.RVSClassification(), QStringLiteral("_DIG"));
    EXPECT_EQ(f.RVSDescription(), QStringLiteral("APPENDECTOMY"));
    // The caller gets the rounded points shown on the label, not the stored 12.5.
    EXPECT_EQ(f.RVSPoints(), 13.0);
}

TEST_P(RVS, the_search_selects_the_chosen_entry_and_a_closed_list_changes_nothing)
{
    frmRVS f;
    support::open(f);
    support::ModalScript modal;
    // The first search picks the single match; lower case finds "Cataract removal" as well.
    modal.then([this](QDialog &d) {
        auto *grid = support::child<ui::FlexGrid>(d, QStringLiteral("flexMSH"));
        ASSERT_EQ(grid->Rows(), 2); // "cataract" finds one procedure
        EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("66984"));
        grid->setRow(1);
        button(d, "cmdOK")->click();
    });
    modal.then([this](QDialog &d) { button(d, "cmdClose")->click(); });
    auto *search = support::child<QLineEdit>(f, QStringLiteral("txtSearch"));
    search->setText(QStringLiteral("cataract"));
    button(f, "cmdSearch")->click();
    EXPECT_EQ(tree(f)->currentItem()->text(0), QStringLiteral("CATARACT REMOVAL"));
    EXPECT_EQ(label(f, "lblRVSCode"), QStringLiteral("66984"));
    // A choice empties the search box, and with no text the search button is disabled again.
    EXPECT_EQ(search->text(), QString());
    EXPECT_FALSE(button(f, "cmdSearch")->isEnabled());

    // The list is closed without a choice this time, so both the current node and the typed text
    // must stay.
    search->setText(QStringLiteral("eye"));
    button(f, "cmdSearch")->click();
    EXPECT_EQ(tree(f)->currentItem()->text(0), QStringLiteral("CATARACT REMOVAL"));
    EXPECT_EQ(search->text(), QStringLiteral("eye"));
}

INSTANTIATE_TEST_SUITE_P(Db, RVS, support::backends(), support::backendName);

} // namespace
