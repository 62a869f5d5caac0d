/*
 * Checks the claim form layouts against the code that fills them. The plain cases read layout
 * definitions and compare parameters, case boxes, twins and the cardiologist block; the database
 * cases run PrepareForm2 and look at the report it has filled. One table of filled layouts drives
 * most of them, and bandsOf is the shared walk over a definition's items. The database cases
 * depend on order: client code or settings first, then the fill, then reading or dumping the
 * report, which is reached through one global accessor.
 */
#include "claimform/form2Rules.h"
#include "claimformfixture.h"
#include "platform/settings/installation.h"

#include "platform/report/definition.h"
#include "platform/report/formula.h"
#include "platform/report/render.h"
#include "platform/settings/installation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <set>

namespace {

using claimformtest::DemoTest;

// The filled layouts, each with the claim and kind whose print chooses it (for its reference).
struct FilledLayout
{
    const char *name;
    // Null where there is no twin to compare, which covers the pre-printed layouts and also
    // NewClaimForm2ACR.
    const char *twin; // the pre-printed twin of a printed layout
    const char *idNum;
    int kind;
};
// The kind alone does not decide the file: kind 3 gives NewClaimWithICD for 2008000101,
// NewClaimForm2 for 2010000201 and NewClaimForm2ACR for 2024000302.
const FilledLayout filled[] = {
    {"NewClaim", "NewClaim_Old", "2008000101", 1},
    {"NewClaim_Old", nullptr, "2008000101", 2},
    {"NewClaimWithICD", "NewClaimWithICD_PrePrinted", "2008000101", 3},
    {"NewClaimWithICD_PrePrinted", nullptr, "2008000101", 4},
    {"NewClaimMaternity", "NewClaimMaternity_Preprinted", "2008000101", 5},
    {"NewClaimMaternity_Preprinted", nullptr, "2008000101", 6},
    {"NewClaimTBDots", "NewClaimTBDotsPreprinted", "2010000201", 7},
    {"NewClaimTBDotsPreprinted", nullptr, "2010000201", 8},
    {"NewClaimForm2", "NewClaimForm2_Preprinted", "2010000201", 3},
    {"NewClaimForm2_Preprinted", nullptr, "2010000201", 4},
    {"NewClaimForm2_2", "NewClaimForm2_Preprinted_2", "2010000201", 10},
    {"NewClaimForm2_Preprinted_2", nullptr, "2010000201", 9},
    {"NewClaimForm2_3", "NewClaimForm2_Preprinted_3", "2010000201", 12},
    {"NewClaimForm2_Preprinted_3", nullptr, "2010000201", 11},
    {"NewClaimForm2ACR", nullptr, "2024000302", 3},
};

QString pathOf(const QString &name)
{
    return QDir(QStringLiteral(SOLVANTA_REPORTS)).filePath(name + QStringLiteral(".rpt"));
}

// The pointers lead into d, so the definition must outlive the result; callers keep it alive while
// they loop. Groups come after the five fixed bands, so this is not the order on the page.
std::vector<const report::Band *> bandsOf(const report::Definition &d)
{
    std::vector<const report::Band *> out{&d.reportHeader, &d.pageHeader, &d.detail, &d.pageFooter, &d.reportFooter};
    for (const report::Group &g : d.groups) {
        out.push_back(&g.header);
        out.push_back(&g.footer);
    }
    return out;
}

// The parameter positions an item's expressions reach, through the formulas they name.
std::set<int> placedPositions(const report::Definition &d)
{
    // Positions count from 1, like ParameterFields().Item(n), so parameters[0] is stored as 1.
    QHash<QString, int> position;
    for (size_t i = 0; i < d.parameters.size(); ++i)
        position.insert(d.parameters[i].name, int(i) + 1);
    QHash<QString, QString> formulas;
    for (const report::FormulaDef &f : d.formulas)
        formulas.insert(f.name, f.text);
    std::set<int> out;
    std::function<void(const QString &, int)> walk = [&](const QString &text, int depth) {
        // The item's own text is depth 0 and each formula adds one, so a chain is followed through
        // ten formulas. The limit ends the walk when formulas refer to each other in a circle.
        if (text.isEmpty() || depth > 10)
            return;
        for (const report::Reference &r : report::Expression::parse(text).references()) {
            // A parameter the definition does not declare adds nothing. A formula is looked up in
            // its braced form first and by the bare name second; an unknown one yields an empty
            // text, which ends that branch.
            if (r.kind == report::RefKind::Parameter && position.contains(r.name))
                out.insert(position.value(r.name));
            else if (r.kind == report::RefKind::Formula)
                walk(formulas.value(QStringLiteral("{@%1}").arg(r.name), formulas.value(r.name)), depth + 1);
        }
    };
    for (const report::Band *b : bandsOf(d))
        for (const report::Item &it : b->items)
            if (it.kind == report::ItemKind::Field || it.kind == report::ItemKind::Barcode) {
                walk(it.text, 0);
                // A parameter that only decides whether an item shows counts as placed too, as
                // {?F052} does for the case boxes.
                walk(it.visible, 0);
            }
    return out;
}

TEST(Layouts, declare_the_195_fields_and_the_two_formulas_the_fill_sets)
{
    for (const FilledLayout &l : filled) {
        SCOPED_TRACE(l.name);
        const auto d = report::readDefinition(pathOf(QLatin1String(l.name)));
        // Fatal, because the checks below index up to position 123 and would read past a shorter
        // vector.
        ASSERT_EQ(d->parameters.size(), 195u);
        EXPECT_EQ(d->parameters[90].type, report::ValueType::Integer); // 91, the diagnosis count
        for (int n : {93, 110, 115, 123})
            EXPECT_EQ(d->parameters[size_t(n - 1)].type, report::ValueType::Text) << n;
        QStringList names;
        for (const report::FormulaDef &f : d->formulas)
            names << f.name;
        EXPECT_TRUE(names.contains(QStringLiteral("{@Options}")));
        EXPECT_TRUE(names.contains(QStringLiteral("{@Client}")));
    }
    for (const char *blank : {"BlankForm2", "NewClaimWithICDBlank", "BlankForm4"})
        EXPECT_GE(report::readDefinition(pathOf(QLatin1String(blank)))->parameters.size(), 8u) << blank;
    EXPECT_EQ(report::readDefinition(pathOf(QStringLiteral("ClaimNewPart4")))->parameters.size(), 2u);
}

// The claim stores cases A, B, C and D as the codes O, I, C and D: the form has one box per case,
// left to right, and ticks the box of the stored code.
TEST(Layouts, tick_the_case_type_box_of_the_claims_case_code)
{
    // The order is that of the boxes from left to right: entry i is held against the i-th tick
    // after the sort, by stored code and then by printed letter.
    const std::pair<const char *, const char *> cases[] = {{"O", "A"}, {"I", "B"}, {"C", "C"}, {"D", "D"}};
    // Pulls the letter out of a condition such as {?F052} = 'O'. If the visibility formula has
    // another shape, captured(1) is empty and the comparison fails.
    const QRegularExpression code(QStringLiteral("\\{\\?F052\\}\\) = '(\\w)'"));
    for (const FilledLayout &l : filled) {
        SCOPED_TRACE(l.name);
        const auto d = report::readDefinition(pathOf(QLatin1String(l.name)));
        std::vector<const report::Item *> ticks;
        QHash<QPair<int, int>, QString> texts;
        for (const report::Band *b : bandsOf(*d))
            for (const report::Item &it : b->items) {
                if (it.kind == report::ItemKind::Field && it.visible.contains(QStringLiteral("{?F052}")))
                    ticks.push_back(&it);
                else if (it.kind == report::ItemKind::Text)
                    texts.insert({it.x, it.y}, it.text);
            }
        std::sort(ticks.begin(), ticks.end(), [](const report::Item *a, const report::Item *b) { return a->x < b->x; });
        // Fatal, since a fifth tick would read beyond cases.
        ASSERT_EQ(ticks.size(), std::size(cases));
        for (size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(code.match(ticks[i]->visible).captured(1), QLatin1String(cases[i].first));
            // a printed layout letters the box to the right of its tick; a pre-printed one draws no text
            if (l.twin) {
                // A tick at x 1000, y 500 needs its letter at exactly 1210, 510. A text moved by
                // one unit is not found, and the empty result fails against the letter.
                EXPECT_EQ(texts.value({ticks[i]->x + 210, ticks[i]->y + 10}), QLatin1String(cases[i].second));
            }
        }
    }
}

TEST(Layouts, a_preprinted_twin_places_the_same_values_and_draws_nothing_else)
{
    // Place, size, expression and band name make the key. A multiset ignores the order of the
    // items but counts duplicates, so a value drawn twice in one layout must be drawn twice in the
    // other.
    auto values = [](const report::Definition &d) {
        std::multiset<std::tuple<int, int, int, int, QString, QString>> out;
        for (const report::Band *b : bandsOf(d))
            for (const report::Item &it : b->items)
                if (it.kind == report::ItemKind::Field || it.kind == report::ItemKind::Barcode)
                    out.insert({it.x, it.y, it.w, it.h, it.text, b->name});
        return out;
    };
    for (const FilledLayout &l : filled) {
        if (!l.twin)
            continue;
        SCOPED_TRACE(l.twin);
        const auto printed = report::readDefinition(pathOf(QLatin1String(l.name)));
        const auto twin = report::readDefinition(pathOf(QLatin1String(l.twin)));
        EXPECT_TRUE(values(*printed) == values(*twin));
        for (const report::Band *b : bandsOf(*twin))
            for (const report::Item &it : b->items)
                EXPECT_TRUE(it.kind == report::ItemKind::Field || it.kind == report::ItemKind::Barcode)
                    << "line " << it.line;
    }
}

// The fill writes the cardiologist for an admission of the forms period only. A printed layout
// that no such admission is ever printed on (whatever the day of the print) draws no cardiologist
// block, which would go to the insurer empty; every printed layout that one is printed on has it.
TEST(Layouts, a_printed_layout_has_the_cardiologist_block_only_if_a_forms_period_admission_prints_on_it)
{
    const QDateTime formsDate(QDate(2009, 4, 5), QTime(0, 0)), caseRateDate(QDate(2013, 1, 1), QTime(0, 0));
    const QDateTime formsAdmissions[] = {formsDate, QDateTime(QDate(2012, 12, 31), QTime(23, 0))};
    // One print day lies before the forms period, one on each limit, one inside and one long
    // after. With the admission <= day test below, the 2008 day pairs with no admission, the 2009
    // and 2011 days with the first only, and the last two with both: six pairs for each kind.
    const QDateTime printDays[] = {QDateTime(QDate(2008, 6, 1), QTime(9, 0)), formsDate,
                                   QDateTime(QDate(2011, 6, 1), QTime(9, 0)), caseRateDate,
                                   QDateTime(QDate(2026, 6, 1), QTime(9, 0))};
    std::set<QString> cardiologistFiles;
    for (int kind = 1; kind <= 12; ++kind)
        for (const QDateTime &day : printDays)
            for (const QDateTime &admission : formsAdmissions)
                if (admission <= day)
                    cardiologistFiles.insert(form2::reportFileFor(kind, day, admission, formsDate, caseRateDate));
    for (const FilledLayout &l : filled) {
        SCOPED_TRACE(l.name);
        const auto d = report::readDefinition(pathOf(QLatin1String(l.name)));
        bool printed = false, caption = false, name = false;
        for (const report::Band *b : bandsOf(*d))
            for (const report::Item &it : b->items) {
                printed = printed || it.kind == report::ItemKind::Text;
                caption =
                    caption || (it.kind == report::ItemKind::Text && it.text == QLatin1String("28. Cardiologist"));
                name = name || (it.kind == report::ItemKind::Field && it.text == QLatin1String("{?F101}"));
            }
        if (!printed)
            continue; // a pre-printed twin places what its printed layout places
        const bool filledThere = cardiologistFiles.count(QLatin1String(l.name) + QStringLiteral(".rpt")) > 0;
        // Checked in both directions: a missing block fails as well as a superfluous one.
        EXPECT_EQ(caption, filledThere);
        EXPECT_EQ(name, filledThere);
    }
}

// Every index a real fill writes is placed by the layout it chose, for every kind, period
// and client (the confinement block only on the case-rate layout).
using Placement = DemoTest;

TEST_P(Placement, every_value_of_every_fill_has_its_place)
{
    std::map<QString, std::set<int>> placed;
    int fills = 0;
    for (const char *client : {"", "TQRW", "TWK", "TWZ", "ZPOF", "QWFT"})
        for (const char *idNum : {"2008000101", "2010000201", "2024000302"})
            for (int kind = 1; kind <= 12; ++kind) {
                // The client code is part of the global run state, so it has to be set before
                // PrepareForm2.
                app::run().ClientCode = QLatin1String(client);
                SCOPED_TRACE(QStringLiteral("%1 %2 kind %3")
                                 .arg(QLatin1String(client), QLatin1String(idNum))
                                 .arg(kind)
                                 .toStdString());
                // Declared outside, because ASSERT_NO_THROW runs its statement in a block of its
                // own.
                std::optional<modTemp::PreparedForm2> prepared;
                ASSERT_NO_THROW(prepared = modTemp::PrepareForm2(QLatin1String(idNum), kind, false));
                ASSERT_TRUE(prepared);
                ++fills;
                report::Report &r = *report::form2::report();
                auto it = placed.find(prepared->file);
                if (it == placed.end())
                    it = placed.emplace(prepared->file, placedPositions(r.definition())).first;
                const bool caseRateLayout = prepared->file == QLatin1String("NewClaimForm2ACR.rpt");
                for (int n = 1; n <= r.ParameterFields().Count(); ++n) {
                    if (!r.ParameterFields().Item(n).hasValue())
                        continue;
                    // Excused are the 44 positions 110 to 153, and only for a claim of the
                    // case-rate period on another layout. In the other periods a value there still
                    // needs a place.
                    if (!caseRateLayout && prepared->period == form2::Period::CaseRate && n >= 110 && n <= 153)
                        continue;
                    EXPECT_TRUE(it->second.count(n)) << "field " << n << " of " << qPrintable(prepared->file);
                }
                ASSERT_NO_THROW(report::dump(r));
            }
    EXPECT_EQ(fills, 6 * 3 * 12);
}

// A reference dump per layout, filled from its demo claim (the workstation date fixed).
TEST_P(Placement, each_filled_layout_matches_its_reference_dump)
{
    const bool update = qEnvironmentVariableIsSet("SOLVANTA_UPDATE_REFERENCES");
    // The references are of a workstation that prints the tracking number on Claim Form 2.
    const QString tracking = platform::userSetting(QStringLiteral("printTrackingNumberForm2"));
    platform::setUserSetting(QStringLiteral("printTrackingNumberForm2"), QStringLiteral("1"));
    // The old value is put back on every way out, including the return inside a failed ASSERT.
    // tracking is declared first and so is still alive when the guard runs.
    const auto restore =
        qScopeGuard([&] { platform::setUserSetting(QStringLiteral("printTrackingNumberForm2"), tracking); });
    for (const FilledLayout &l : filled) {
        SCOPED_TRACE(l.name);
        const auto prepared = modTemp::PrepareForm2(QLatin1String(l.idNum), l.kind, false);
        ASSERT_TRUE(prepared);
        // Stops before the dump is written, so that an update cannot store one layout's output
        // under another's name.
        ASSERT_EQ(prepared->file, QLatin1String(l.name) + QStringLiteral(".rpt"));
        report::Report &r = *report::form2::report();
        // Overwritten after the fill and before the dump, or the references would change from day
        // to day.
        r.ParameterFields().Item(49).SetValue(QStringLiteral("01/02/2025"));
        const QString dump = report::dump(r);
        const QString path =
            QDir(QStringLiteral(SOLVANTA_FORM_REFERENCES)).filePath(QLatin1String(l.name) + QStringLiteral(".dump"));
        QFile file(path);
        if (update) {
            QDir().mkpath(QFileInfo(path).path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(dump.toUtf8());
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        EXPECT_EQ(dump, QString::fromUtf8(file.readAll()));
    }
}

INSTANTIATE_TEST_SUITE_P(Db, Placement, testing::Values(support::Backend::SQLite), support::backendName);

} // namespace
