/*
 * Runs texts of the report formula language and printing masks through the library and compares
 * the printed results. A formula goes through Expression::parse, then evaluate with a FixedScope,
 * then plainText; a mask goes straight to formatValue. The scope answers references with
 * recognisable values and holds the variables, so expressions evaluated on the same scope see each
 * other's assignments. Broken texts must already fail in parse.
 */
#include "platform/report/format.h"
#include "platform/report/formula.h"

#include <QDate>
#include <QHash>

#include <gtest/gtest.h>

namespace {

// References resolve to a few fixed values.
class FixedScope final : public report::Scope
{
public:
    QVariant parameter(const QString &name) override
    {
        // Matches {?Lines} whatever its case and returns two values, which plainText prints as AB
        // and WARD on separate lines.
        if (name.trimmed().toUpper() == QLatin1String("LINES"))
            return QVariantList{QStringLiteral("AB"), QStringLiteral("WARD")};
        return QStringLiteral("P-") + name;
    }
    // The prefix shows which lookup ran and the name it got: formula references arrive whole,
    // braces and @ included, while {?A} reaches parameter() as A.
    QVariant formula(const QString &name) override { return QStringLiteral("F-") + name; }
    QVariant column(const QString &name) override
    {
        if (name == QLatin1String("Amount"))
            return 1500.5;
        // An invalid QVariant stands for a database Null; the language compares it as equal to
        // empty text.
        if (name == QLatin1String("Empty"))
            return QVariant();
        return QStringLiteral("C-") + name;
    }
    QVariant name(const QString &name) override
    {
        const auto it = vars.constFind(name.toUpper());
        // Looking for the end iterator tells a variable never assigned, which is an error, from
        // one that holds a null value.
        if (it == vars.constEnd())
            throw report::Error(QStringLiteral("unknown ") + name);
        return *it;
    }
    void assign(const QString &name, const QVariant &value) override { vars.insert(name.toUpper(), value); }
    // Keys are upper case, since name() and assign() fold them; code that reads the hash directly
    // must do the same.
    QHash<QString, QVariant> vars;
};

struct FormulaCase
{
    const char *name;
    const char *text;
    const char *expected; // as printed
};

class Formula : public testing::TestWithParam<FormulaCase>
{
};

TEST_P(Formula, evaluates_to_the_expected_text)
{
    // A fresh scope for each case keeps a variable declared in one from reaching the next.
    FixedScope scope;
    const auto &c = GetParam();
    const report::Expression e = report::Expression::parse(QString::fromUtf8(c.text));
    EXPECT_EQ(report::plainText(e.evaluate(scope)).toStdString(), std::string(c.expected));
}

// With Amount at 1500.5, {Amount} * 2 - 1 is 3001 - 1 and prints as 3000 without decimals, and the
// test against 2000 fails, so the else branch gives low. An if without else yields null, which
// prints as nothing.
INSTANTIATE_TEST_SUITE_P(
    Language, Formula,
    testing::Values(
        FormulaCase{"text_literal", "\"Claim\"", "Claim"}, FormulaCase{"doubled_quote", "'O''Brien'", "O'Brien"},
        FormulaCase{"concatenation", "'No. ' & {IDNum}", "No. C-IDNum"},
        FormulaCase{"plus_joins_texts", "{?A} + '!'", "P-A!"}, FormulaCase{"arithmetic", "{Amount} * 2 - 1", "3000"},
        FormulaCase{"comparison_of_numbers", "{Amount} > 1000", "True"},
        FormulaCase{"comparison_of_texts", "'abc' < 'abd'", "True"}, FormulaCase{"not_equal", "{?A} <> 'P-A'", "False"},
        FormulaCase{"if_then_else", "if {Amount} > 2000 then 'high' else 'low'", "low"},
        FormulaCase{"if_without_else_is_null", "if false then 'x'", ""},
        FormulaCase{"and_or_not", "not (true and false) or false", "True"},
        FormulaCase{"null_column_compares_as_empty", "{Empty} = ''", "True"},
        FormulaCase{"declaration_gives_its_value", "BooleanVar ShowTrackingNumber:=true", "True"},
        FormulaCase{"declaration_with_as_type", "BooleanVar ShowTrackingNumber:= True as boolean", "True"},
        FormulaCase{"declared_then_used", "NumberVar n := 2; n * 3", "6"},
        FormulaCase{"several_values_print_one_per_line", "{?Lines}", "AB\nWARD"},
        FormulaCase{"formula_reference", "{@Options}", "F-{@Options}"},
        FormulaCase{"functions", "UpperCase(Trim('  ab '))", "AB"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Formulas, a_declaration_sets_the_variable_for_later_formulas)
{
    FixedScope scope;
    report::Expression::parse(QStringLiteral("BooleanVar ShowTrackingNumber:=false")).evaluate(scope);
    EXPECT_FALSE(report::truthOf(report::Expression::parse(QStringLiteral("ShowTrackingNumber")).evaluate(scope)));
    report::Expression::parse(QStringLiteral("ShowTrackingNumber := true")).evaluate(scope);
    EXPECT_TRUE(report::truthOf(scope.vars.value(QStringLiteral("SHOWTRACKINGNUMBER"))));
}

TEST(Formulas, unreadable_texts_name_the_position)
{
    // The faults are a missing operand or branch, an open quote or brace, a declaration without a
    // name, an unknown function and a stray character. Nothing is evaluated, so the error has to
    // come from parse.
    for (const char *text : {"if 1 then", "'open", "{?A", "1 +", "BooleanVar := 1", "Nope(1)", "1 # 2"}) {
        try {
            report::Expression::parse(QString::fromUtf8(text));
            ADD_FAILURE() << text << " was accepted";
        } catch (const report::Error &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("position"))) << e.message().toStdString();
        }
    }
}

TEST(Formulas, division_by_zero_is_an_error_not_infinity)
{
    FixedScope scope;
    EXPECT_THROW(report::Expression::parse(QStringLiteral("1 / 0")).evaluate(scope), report::Error);
}

struct MaskCase
{
    const char *name;
    QVariant value;
    const char *mask;
    const char *expected;
};

class FormatMask : public testing::TestWithParam<MaskCase>
{
};

TEST_P(FormatMask, prints_as_the_forms_do)
{
    const auto &c = GetParam();
    EXPECT_EQ(report::formatValue(c.value, QString::fromUtf8(c.mask)).toStdString(), std::string(c.expected));
}

// In mm/dd/yyyy hh:mm:ss AM/PM the first mm is the month and the one after hh the minutes, and
// hour 14 prints as 02 with PM; without an AM/PM mark 23 stays 23. Text that reads as a number or
// a real date is formatted; other text, such as 2010-02-30, comes back as it was.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatMask,
    testing::Values(MaskCase{"amount_grouped", 1234567.5, "##,###,##0.00", "1,234,567.50"},
                    MaskCase{"zero_without_leading_digit", 0.0, "#######.00", ".00"},
                    MaskCase{"amount_from_text", QStringLiteral("1,500.25"), "##,###,##0.00", "1,500.25"},
                    MaskCase{"date_lower_case_mask", QDate(2010, 3, 15), "mm/dd/yyyy", "03/15/2010"},
                    MaskCase{"date_from_text", QStringLiteral("2010-03-15 00:00:00"), "MM/dd/yyyy", "03/15/2010"},
                    MaskCase{"time_from_text", QStringLiteral("2010-03-15 14:05:09"), "mm/dd/yyyy hh:mm:ss AM/PM",
                             "03/15/2010 02:05:09 PM"},
                    MaskCase{"time_from_text_with_t", QStringLiteral("2010-03-15T23:59:59"), "hh:mm", "23:59"},
                    MaskCase{"date_only_text", QStringLiteral(" 2010-03-15 "), "mm/dd/yyyy", "03/15/2010"},
                    MaskCase{"date_text_as_typed", QStringLiteral("3/5/2010"), "yyyy-mm-dd", "2010-03-05"},
                    MaskCase{"impossible_date_text_unchanged", QStringLiteral("2010-02-30"), "mm/dd/yyyy",
                             "2010-02-30"},
                    MaskCase{"time_with_ampm", QDateTime(QDate(2010, 3, 15), QTime(14, 5)), "hh:mm AMPM", "02:05 PM"},
                    MaskCase{"text_passes_unchanged", QStringLiteral("n/a"), "##,##0.00", "n/a"},
                    MaskCase{"null_prints_nothing", QVariant(), "##,##0.00", ""},
                    MaskCase{"every_value_of_a_list", QVariantList{1.0, 2.5}, "0.00", "1.00\n2.50"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
