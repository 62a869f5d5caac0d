/*
 * Pins the text format of PasswordCipher and the replacement rules of modUtils::ReplaceText.
 * Enciphered text is a two-digit hexadecimal start value followed by one two-character field for
 * each character, and each result feeds into the next character. Deciphering takes the start value
 * from that header, so the tests pass 0 as the start argument in mode "D". Fixed cases check exact
 * output, round trips check that "D" undoes "E", and the rest cover bad modes, empty keys and
 * malformed fields.
 */
#include "app/modEncryption.h"
#include "app/modTemp.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using modEncryption::PasswordCipher;

// One worked example: start is the value written as the header, and enciphered is the exact
// expected text, blanks included.
struct CipherCase
{
    const char *name;
    const char *key;
    int start;
    const char *plain;
    const char *enciphered;
};

class PasswordCipherCase : public testing::TestWithParam<CipherCase>
{
};

TEST_P(PasswordCipherCase, enciphers_to_fixed_fields_and_deciphers_back)
{
    const CipherCase &c = GetParam();
    const QString e =
        PasswordCipher(QStringLiteral("E"), QString::fromLatin1(c.key), QString::fromLatin1(c.plain), c.start);
    EXPECT_EQ(e.toStdString(), c.enciphered);
    // Two characters for the header and two for each letter: "ABC" gives 2 + 2 * 3 = 8.
    EXPECT_EQ(e.size(), 2 + 2 * qsizetype(qstrlen(c.plain)));
    EXPECT_EQ(PasswordCipher(QStringLiteral("D"), QString::fromLatin1(c.key), e, 0).toStdString(), c.plain);
}

// Worked by hand: (code + previous) mod 255, XOR the key letter, previous = the result.
INSTANTIATE_TEST_SUITE_P(
    Cipher, PasswordCipherCase,
    testing::Values(CipherCase{"empty_text_is_the_header_alone", "KEY", 0x5A, "", "5A"},
                    // (65 + 90) mod 255 = 155; 155 xor 65 = 218
                    CipherCase{"one_character", "A", 0x5A, "A", "5ADA"},
                    // (52 + 16) mod 255 = 68; 68 xor 65 = 5: a blank and one digit
                    CipherCase{"byte_below_sixteen_is_a_blank_and_a_digit", "A", 0x10, "4", "10 5"},
                    // 'A': (65+16)=81 xor 66 = 19; 'B': (66+19)=85 xor 67 = 22; 'C': (67+22)=89 xor 66 = 27
                    CipherCase{"text_longer_than_the_key_reuses_it_from_the_start", "BC", 0x10, "ABC", "1013161B"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PasswordCipher, round_trips_every_character_from_1_to_254)
{
    QString text;
    // The sum is taken mod 255, so codes 0 and 255 would give the same field and could not be told
    // apart; the range stops short of both.
    for (int code = 1; code <= 254; ++code)
        if (code < 0x80 || code > 0x9F) // cp1252 holes and their neighbours have no one-to-one Unicode form
            text += QChar(code);
    const QString e = PasswordCipher(QStringLiteral("E"), QStringLiteral("QWERTY"), text, 0x21);
    EXPECT_EQ(PasswordCipher(QStringLiteral("D"), QStringLiteral("QWERTY"), e, 0), text);
}

TEST(PasswordCipher, one_letter_key_applies_to_every_character)
{
    const QString e = PasswordCipher(QStringLiteral("E"), QStringLiteral("Z"), QStringLiteral("secret"), 0x40);
    EXPECT_EQ(PasswordCipher(QStringLiteral("D"), QStringLiteral("Z"), e, 0), QStringLiteral("secret"));
    // The first letter shows the effect: 's' is 115, plus 64 is 179, xor 90 ('Z') is 233. Undone
    // with 'Y', 233 xor 89 is 176, less 64 is 112, which is 'p'.
    EXPECT_NE(PasswordCipher(QStringLiteral("D"), QStringLiteral("Y"), e, 0), QStringLiteral("secret"));
}

TEST(PasswordCipher, mode_letters_are_compared_exactly)
{
    // An unknown mode gives empty text and no error. Lower case letters and "EE" count as unknown.
    for (const char *mode : {"e", "d", "x", "", "EE"})
        EXPECT_EQ(PasswordCipher(QString::fromLatin1(mode), QStringLiteral("KEY"), QStringLiteral("abc"), 0x5A),
                  QString())
            << mode;
}

TEST(PasswordCipher, an_empty_key_with_text_is_an_error_and_with_no_text_is_not)
{
    // The key is needed only once there is a character to encipher, so empty text gets its header
    // even without a key.
    EXPECT_THROW(PasswordCipher(QStringLiteral("E"), QString(), QStringLiteral("abc"), 0x5A), std::invalid_argument);
    EXPECT_EQ(PasswordCipher(QStringLiteral("E"), QString(), QString(), 0x5A), QStringLiteral("5A"));
}

TEST(PasswordCipher, malformed_fields_decipher_without_error)
{
    // After the header 5A comes "zz", which is not hexadecimal, and then a lone "Q", half a field.
    // Only the absence of an exception is required, not a particular result.
    EXPECT_NO_THROW(PasswordCipher(QStringLiteral("D"), QStringLiteral("KEY"), QStringLiteral("5AzzQ"), 0));
    EXPECT_EQ(PasswordCipher(QStringLiteral("D"), QStringLiteral("KEY"), QStringLiteral("5A"), 0), QString());
}

struct ReplaceCase
{
    const char *name;
    const char *text;
    const char *search;
    const char *replacement;
    const char *expected;
};

class ReplaceTextCase : public testing::TestWithParam<ReplaceCase>
{
};

TEST_P(ReplaceTextCase, replaces_every_occurrence)
{
    const ReplaceCase &c = GetParam();
    QString text = QString::fromLatin1(c.text);
    // ReplaceText changes its first argument in place.
    modUtils::ReplaceText(text, QString::fromLatin1(c.search), QString::fromLatin1(c.replacement));
    EXPECT_EQ(text.toStdString(), c.expected);
}

// The search ignores case and repeats until nothing is found: "aabb" without "ab" becomes "ab" and
// then empty. When the replacement itself contains the search text in any case, a single pass is
// made, so "banana" with "a" to "aa" stops at "baanaanaa".
INSTANTIATE_TEST_SUITE_P(
    Text, ReplaceTextCase,
    testing::Values(ReplaceCase{"slash_removed_from_member_number", "1-2/3", "/", "", "1-23"},
                    ReplaceCase{"dash_removed", "1-23", "-", "", "123"},
                    ReplaceCase{"found_regardless_of_case", "xABy", "ab", "-", "x-y"},
                    ReplaceCase{"occurrence_made_by_a_replacement_is_replaced_too", "aabb", "ab", "", ""},
                    ReplaceCase{"replacement_keeps_its_case_and_the_rest_keeps_its_own", "Tab-Tab", "tab", "Cat",
                                "Cat-Cat"},
                    ReplaceCase{"nothing_found_leaves_the_text", "abc", "z", "y", "abc"},
                    // Searching again from the start would never end: one pass instead.
                    ReplaceCase{"empty_search_text_leaves_the_text", "abc", "", "x", "abc"},
                    ReplaceCase{"replacement_holding_the_search_text_is_one_pass", "banana", "a", "aa", "baanaanaa"},
                    ReplaceCase{"replacement_holding_it_in_another_case", "xaby", "AB", "[ab]", "x[ab]y"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
