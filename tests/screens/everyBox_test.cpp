#include "claimSteps.h"

#include "platform/ui/gridentry.h"
#include "support/screens.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

// Every box a clerk can type into on the four claim entry screens, one at a time, on a stored claim
// of each: typed over (a text box, a date or time, a grid cell), ticked (an option, a check box) or
// chosen from its list, saved, and found as typed at the next opening. The boxes the claim does not
// keep are listed with the reason.
namespace every_box_test {

struct SweptClaim
{
    screens::Name screen;
    const char *idNum;
};

const SweptClaim Claims[] = {
    {screens::frmEntryACR, "2024000302"},
    {screens::frmEntry, "2010006001"},
    {screens::frmOldEntry, "2007012001"},
    {screens::frmDirect, "2024003001D"},
};

// A box of a screen: a control, or a cell of a grid (row and column from 1).
struct Box
{
    QString control;
    int row = 0, col = 0;
    QString label() const { return row == 0 ? control : QStringLiteral("%1(%2,%3)").arg(control).arg(row).arg(col); }
};

// A box of a screen ("*": every screen) by its label, matched as a wildcard: "geDx2*" is every
// cell of that grid, "geDoctors(*,7)" the seventh column of every row, "geDx(26,[3-8])" columns 3 to
// 8 of row 26.
struct BoxName
{
    const char *screen, *box;
    bool names(const QString &screenName, const Box &b) const
    {
        if (qstrcmp(screen, "*") != 0 && screenName != QLatin1String(screen))
            return false;
        const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(QString::fromLatin1(box)));
        return pattern.match(b.label()).hasMatch();
    }
};

// The boxes the claim does not keep, and why.
struct Left
{
    const char *screen;
    std::vector<const char *> boxes;
    const char *why;
    bool names(const QString &screenName, const Box &b) const
    {
        return std::any_of(boxes.begin(), boxes.end(), [&](const char *box) {
            return BoxName{screen, box}.names(screenName, b);
        });
    }
};
const Left LeftOut[] = {
    {"*", {"txtMedCode"}, "the admitting membership type is stored by Enter or \"Update\", not by Save"},
    {"*", {"chkMaternity"}, "a choice of Claim Form 2's print: each opening starts it unticked"},
    {"frmEntryACR", {"geDx2*"}, "the second case rate's diagnoses are neither shown from the claim nor saved"},
    {"frmEntryACR",
     {"geDx(2[6-9],[3-8])"},
     "rows 26 to 29 carry no line number, so their operation details and side are not kept"},
    {"frmOldEntry", {"txtDays"}, "the days are counted from the admission and discharge dates at each opening"},
    {"frmOldEntry",
     {"geDoctors(1[3-5],*)"},
     "rows 13 to 15 show a fifth physician, surgeon or anaesthetist as loaded; no save sends them"},
    {"frmDirect",
     {"txtORNumber", "txtAmount", "optSingle(*)", "txtExaminations", "dtTransaction"},
     "the waiver's OR number, amount, OR type, examinations and dates are printed on the waiver, never kept with "
     "the claim; each opening shows the waiver record's"},
};

// The rows of each grid swept: every column of one row of each kind the screen stores.
struct SweptRows
{
    const char *screen, *grid;
    std::vector<int> rows;
};
const SweptRows GridRows[] = {
    {"*", "geCharges", {1, 2, 3, 4, 5}},
    // physician 1, surgeon 1, cardiologist 1, anaesthetist 1, physician 3 (stored beside the claim)
    {"frmEntryACR", "geDoctors", {1, 2, 3, 4, 9}},
    {"frmEntry", "geDoctors", {1, 2, 3, 4, 9}},
    // physician 1, surgeon 1, anaesthetist 1, physician 3 (stored beside the claim), the fifth physician
    {"frmOldEntry", "geDoctors", {1, 2, 3, 7, 13}},
    // physician 1, surgeon 1, anaesthetist 1
    {"frmDirect", "geDoctors", {1, 2, 3}},
    // line 1, line 6 (stored beside the claim), line 21 (in the claim's list alone), an unnumbered line
    {"frmEntryACR", "geDx", {1, 6, 21, 26}},
    {"frmEntry", "geDx", {1, 6, 21, 26}},
    {"frmOldEntry", "geDx", {1, 6, 19}}, // line 19, the last
    {"frmDirect", "geDx", {1, 5}},
};

// Cells the clerk marks with a click rather than by typing: the side of an operation.
const BoxName ClickedCells[] = {
    {"frmEntryACR", "geDx(*,6)"}, {"frmEntryACR", "geDx(*,7)"}, {"frmEntryACR", "geDx(*,8)"}};

// What the clerk types over a box; `second` where the box already shows `first`. A box not listed
// takes a text, an amount or a count by its kind.
struct Typing
{
    BoxName box;
    const char *first, *second;
    bool names(const QString &screen, const Box &b) const { return box.names(screen, b); }
};
const Typing Typed[] = {
    {{"*", "txtPatInfo(5)"}, "4027", "4001"}, // zip codes
    {{"*", "txtMember(3)"}, "4027", "4001"},
    {{"*", "txtPatInfo(7)"}, "61", "62"}, // age
    {{"*", "txtDays"}, "9", "8"},
    {{"*", "txtMemNumber"}, "0323456789", "0312012001"}, // members on file
    {{"*", "txtEmplrNumber"}, "E004", "E003"},
    {{"*", "txtTotalDrugs"}, "1250.00", "1350.00"},
    {{"*", "txtTotalLab"}, "650.00", "750.00"},
    {{"*", "geDoctors(*,1)"}, "D003", "D005"},                  // a doctor's code
    {{"*", "geDoctors(*,7)"}, "03/05/2024", "03/06/2024"},      // date performed
    {{"*", "geDx(*,2)"}, "K35.8", "N39.0"},                     // ICD-10 code
    {{"frmEntryACR", "geDx(*,3)"}, "44950", "47562"},           // RVS code
    {{"frmEntryACR", "geDx(*,5)"}, "03/05/2024", "03/06/2024"}, // date of operation
};

const Typing *typingOf(const QString &screen, const Box &b)
{
    for (const Typing &t : Typed)
        if (t.box.names(screen, b))
            return &t;
    return nullptr;
}

template<class T, size_t N> bool listed(const T (&table)[N], const QString &screen, const Box &b)
{
    return std::any_of(std::begin(table), std::end(table), [&](const T &entry) { return entry.names(screen, b); });
}

// The boxes of the screen as it opened, in the order the screen made them.
std::vector<Box> boxesOf(QDialog &f, const QString &screen)
{
    std::vector<Box> boxes;
    for (QWidget *w : f.findChildren<QWidget *>()) {
        if (w->window() != &f || w->objectName().isEmpty())
            continue;
        if (auto *g = qobject_cast<ui::GridEntry *>(w)) {
            const size_t before = boxes.size();
            for (const SweptRows &s : GridRows)
                if ((qstrcmp(s.screen, "*") == 0 || screen == QLatin1String(s.screen)) &&
                    w->objectName() == QLatin1String(s.grid))
                    for (int row : s.rows)
                        for (int col = g->FixedCols(); col < g->Cols(); ++col)
                            boxes.push_back({w->objectName(), row, col});
            if (boxes.size() == before) // a grid without rows chosen: its first cell stands for it
                boxes.push_back({w->objectName(), 1, 1});
            continue;
        }
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget())) // a date's or a time's own text
            continue;
        bool inGrid = false; // a grid's cell editor: its cells are the boxes
        for (QWidget *p = w->parentWidget(); p && !inGrid; p = p->parentWidget())
            inGrid = qobject_cast<ui::GridEntry *>(p) != nullptr;
        if (inGrid)
            continue;
        const bool input = qobject_cast<QLineEdit *>(w) || qobject_cast<QDateTimeEdit *>(w) ||
                           qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) ||
                           qobject_cast<QComboBox *>(w);
        if (input)
            boxes.push_back({w->objectName()});
    }
    return boxes;
}

// What the box shows; a date or time as its value, an amount plainly.
QString shownIn(QDialog &f, const Box &b)
{
    QWidget *w = f.findChild<QWidget *>(b.control);
    if (!w)
        return QStringLiteral("<gone>");
    if (b.row != 0) {
        auto *g = qobject_cast<ui::GridEntry *>(w);
        return g && b.row < g->Rows() && b.col < g->Cols() ? screenstest::plain(g->cellText(b.row, b.col))
                                                           : QStringLiteral("<no cell>");
    }
    if (auto *d = qobject_cast<QDateTimeEdit *>(w))
        return d->dateTime().toString(Qt::ISODate);
    return screenstest::plain(screenstest::shownText(*w));
}

// Whether the clerk can type into the box now, its page in front.
bool reachable(QDialog &f, const QString &screen, const Box &b)
{
    QWidget *w = f.findChild<QWidget *>(b.control);
    if (!w)
        return false;
    if (auto *tabs = f.findChild<QTabWidget *>(QStringLiteral("stMed")))
        for (int page = 0; page < tabs->count(); ++page)
            if (tabs->widget(page)->isAncestorOf(w) && !tabs->isTabVisible(page))
                return false; // the page's tab is hidden
    screenstest::showPageOf(f, w);
    if (!w->isVisible() || !w->isEnabled())
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *r = qobject_cast<QRadioButton *>(w))
        return !r->isChecked(); // a ticked option is ticked over by another of its group
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->count() > 1;
    if (auto *g = qobject_cast<ui::GridEntry *>(w)) {
        if (b.row >= g->Rows() || g->ColWidth(b.col) == 0 || g->rowLocked(b.row) || !g->editable())
            return false;
        return !g->colLocked(b.col) || listed(ClickedCells, screen, b);
    }
    return true;
}

// The clerk types over the box, ticks it or chooses another entry of its list; answers what the
// box is to show from then on, or nothing when the box did not take it (told as a failure).
std::optional<QString> typeOver(QDialog &f, const QString &screen, const Box &b)
{
    QWidget *w = f.findChild<QWidget *>(b.control);
    const QString before = shownIn(f, b);
    const auto text = [&](const QString &byKind, const QString &otherwise) {
        const Typing *t = typingOf(screen, b);
        const QString first = t ? QString::fromLatin1(t->first) : byKind;
        const QString second = t ? QString::fromLatin1(t->second) : otherwise;
        return screenstest::plain(first) == before ? second : first;
    };
    QString expected;
    if (auto *g = qobject_cast<ui::GridEntry *>(w)) {
        if (g->colLocked(b.col)) { // marked by a click
            g->setFocus();
            g->setRow(b.row);
            g->setCol(b.col);
            emit g->cellClick();
            expected = before == QLatin1String("X") ? QString() : QStringLiteral("X");
        } else {
            const int kind = g->colEntryKind(b.col);
            const QString typed =
                kind == ui::GridEntry::AmountEntry  ? text(QStringLiteral("1234.50"), QStringLiteral("2345.60"))
                : kind == ui::GridEntry::CountEntry ? text(QStringLiteral("7"), QStringLiteral("8"))
                                                    : text(QStringLiteral("SWEPT"), QStringLiteral("SWEPT 2"));
            screenstest::typeInCell(g, b.row, b.col, typed);
            expected = screenstest::plain(typed);
        }
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        const QString typed = text(QStringLiteral("SWEPT"), QStringLiteral("SWEPT 2"));
        e->selectAll();
        support::type(e, typed);
        expected = screenstest::plain(typed);
    } else if (auto *d = qobject_cast<QDateTimeEdit *>(w)) {
        if (d->displayedSections() & QDateTimeEdit::DateSections_Mask)
            d->setDate(d->date() > QDate(1901, 1, 1) ? d->date().addDays(-3) : QDate(2024, 3, 12));
        else
            d->setTime(d->time().addSecs(-3 * 3600));
        expected = d->dateTime().toString(Qt::ISODate);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        const int other = (c->currentIndex() + 1) % c->count();
        c->setCurrentIndex(other);
        emit c->activated(other);
        expected = screenstest::plain(c->itemText(other));
    } else if (auto *o = qobject_cast<QAbstractButton *>(w)) {
        const bool was = o->isChecked();
        support::click(o);
        expected = was ? QStringLiteral("unticked") : QStringLiteral("ticked");
    }
    QApplication::processEvents();
    if (shownIn(f, b) != expected)
        return std::nullopt;
    return expected;
}

class EveryBox : public screenstest::ClaimDesk
{
};

TEST_P(EveryBox, each_box_typed_over_and_saved_shows_as_typed_at_the_next_opening)
{
    QStringList lost;
    int swept = 0;
    for (const SweptClaim &claim : Claims) {
        const QString screen = claim.screen.text();
        const QString id = QString::fromLatin1(claim.idNum);
        std::vector<Box> boxes;
        screenstest::onEntry(claim.screen, id, [&](QDialog &f) {
            boxes = boxesOf(f, screen);
            support::pressEscape(&f);
        });
        ASSERT_FALSE(boxes.empty()) << claim.screen.latin1();
        for (const Left &left : LeftOut) { // the table names boxes the screen has
            if (screen != QLatin1String(left.screen))
                continue;
            for (const char *box : left.boxes)
                EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                        [&](const Box &b) {
                                            return BoxName{left.screen, box}.names(screen, b);
                                        }))
                    << screen.toStdString() << " has no " << box;
        }

        size_t next = 0;
        std::optional<std::pair<Box, QString>> pending; // the box saved last, and what it is to show
        while (next < boxes.size() || pending) {
            bool opened = false;
            const QStringList shown = screenstest::onEntry(claim.screen, id, [&](QDialog &f) {
                opened = true;
                if (pending) {
                    const QString now = shownIn(f, pending->first);
                    if (now != pending->second)
                        lost << QStringLiteral("%1 %2: saved \"%3\", opened again \"%4\"")
                                    .arg(screen, pending->first.label(), pending->second, now);
                    pending.reset();
                }
                for (; next < boxes.size(); ++next) {
                    const Box &b = boxes[next];
                    if (listed(LeftOut, screen, b) || !reachable(f, screen, b))
                        continue;
                    ++swept;
                    const std::optional<QString> expected = typeOver(f, screen, b);
                    ++next;
                    if (!expected) {
                        lost << QStringLiteral("%1 %2: does not take what was typed (\"%3\")")
                                    .arg(screen, b.label(), shownIn(f, b));
                        continue;
                    }
                    messages.clear();
                    support::click(support::child<QPushButton>(f, QStringLiteral("cmdSave")));
                    if (f.isVisible()) {
                        lost << QStringLiteral("%1 %2: Save refused: %3")
                                    .arg(screen, b.label(), messages.texts().join(QStringLiteral(" / ")));
                        support::pressEscape(&f);
                        return;
                    }
                    pending = std::make_pair(b, *expected);
                    return;
                }
                support::pressEscape(&f);
            });
            ASSERT_TRUE(opened) << screen.toStdString();
            if (shown.size() > 1)
                lost << QStringLiteral("%1: screens shown %2").arg(screen, shown.join(QLatin1Char(' ')));
        }
    }
    EXPECT_GT(swept, 0);
    EXPECT_TRUE(lost.isEmpty()) << swept << " boxes swept, " << lost.size() << " not kept:\n"
                                << lost.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, EveryBox, support::backends(), support::backendName);

} // namespace every_box_test
