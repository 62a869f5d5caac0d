/*
 * Keeps a number as a sign and two strings of ASCII digits, and rounds, scales and prints by
 * working on those strings. A double enters as the scientific text of std::to_chars, which
 * fromScientific splits at the decimal point; centavos and typed text are split directly. These
 * readers strip leading integer zeros and take the sign off a zero, so later steps can rely on
 * that form. Neither toScaled nor toPlainText rounds, so rounded has to come before them when a
 * fixed number of places is wanted.
 */
#include "platform/values/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace values::decimal {

namespace decimal_impl {

// Reads to_chars' scientific form "-d.ddde+xx" into integer and fraction digits.
Digits fromScientific(std::string_view s)
{
    // Collects the mantissa without its point, then places the point by the exponent. "2.675e+00"
    // gives "2675" with one digit before the point: "2" and "675". "1.25e-03" gives an empty
    // integer part and "00125"; "1.5e+03" is filled up with zeros to "1500".
    Digits d;
    size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::string mantissa;
    for (; i < s.size() && s[i] != 'e'; ++i)
        if (s[i] != '.')
            mantissa += s[i];
    int exponent = 0;
    if (i < s.size()) {
        ++i;
        // std::from_chars does not accept a leading plus sign.
        if (i < s.size() && s[i] == '+')
            ++i;
        std::from_chars(s.data() + i, s.data() + s.size(), exponent);
    }
    const int pointAt = exponent + 1; // digits of the mantissa before the point
    if (pointAt <= 0) {
        d.fraction = std::string(size_t(-pointAt), '0') + mantissa;
    } else if (size_t(pointAt) >= mantissa.size()) {
        d.integer = mantissa + std::string(size_t(pointAt) - mantissa.size(), '0');
    } else {
        d.integer = mantissa.substr(0, size_t(pointAt));
        d.fraction = mantissa.substr(size_t(pointAt));
    }
    const size_t firstNonZero = d.integer.find_first_not_of('0');
    d.integer.erase(0, firstNonZero == std::string::npos ? d.integer.size() : firstNonZero);
    if (isZero(d))
        d.negative = false;
    return d;
}

// Adds one to the last digit and carries to the left: "199" becomes "200". When all digits are
// nines, or there are none, the string grows by one: "999" becomes "1000" and an empty one "1".
bool increment(std::string &digits)
{
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return true;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

} // namespace decimal_impl

Digits fromDouble(double value)
{
    if (!std::isfinite(value))
        return {};
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return decimal_impl::fromScientific(std::string_view(buf, size_t(r.ptr - buf)));
}

Digits fromDouble(double value, int significant)
{
    if (!std::isfinite(value))
        return {};
    char buf[64];
    // The scientific precision counts the digits after the point, and one digit stands before it:
    // 15 significant digits need a precision of 14.
    const int precision = std::clamp(significant, 1, 17) - 1;
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision);
    return decimal_impl::fromScientific(std::string_view(buf, size_t(r.ptr - buf)));
}

Digits fromCentavos(qint64 centavos)
{
    Digits d;
    d.negative = centavos < 0;
    // The magnitude as unsigned, so that the lowest qint64 does not overflow.
    const quint64 magnitude = d.negative ? 0 - quint64(centavos) : quint64(centavos);
    const quint64 whole = magnitude / 100;
    const quint64 cents = magnitude % 100;
    if (whole != 0)
        d.integer = std::to_string(whole);
    // Two digits in all cases: 1205 centavos give "12" and "05", and 5 centavos an empty integer
    // part and "05".
    d.fraction = {char('0' + cents / 10), char('0' + cents % 10)};
    if (magnitude == 0)
        d.negative = false;
    return d;
}

// The position of commas within the integer part is not checked against groups of three, so
// "1,2,3" reads as 123 when grouping is allowed. "5." and ".5" are both accepted. *out is written
// on success alone.
bool fromText(QStringView text, bool allowGrouping, Digits *out)
{
    Digits d;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        d.negative = text[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            (inFraction ? d.fraction : d.integer) += char(c.unicode());
            anyDigit = true;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (c == u',' && allowGrouping && !inFraction && !d.integer.empty() && i + 1 < text.size() &&
                   text[i + 1] >= u'0' && text[i + 1] <= u'9') {
            continue;
        } else {
            return false;
        }
    }
    if (!anyDigit)
        return false;
    const size_t firstNonZero = d.integer.find_first_not_of('0');
    d.integer.erase(0, firstNonZero == std::string::npos ? d.integer.size() : firstNonZero);
    if (isZero(d))
        d.negative = false;
    *out = std::move(d);
    return true;
}

// Joins the integer digits and the kept fraction digits into one string, so that a carry can run
// across the point. 2.675 to two places keeps "267", meets a 5, becomes "268" and is split again
// into "2" and "68".
Digits rounded(Digits d, int decimals, Rounding rounding)
{
    const size_t n = size_t(std::max(decimals, 0));
    if (d.fraction.size() <= n) {
        d.fraction.append(n - d.fraction.size(), '0');
        return d;
    }
    const char next = d.fraction[n];
    const bool restNonZero = d.fraction.find_first_not_of('0', n + 1) != std::string::npos;
    std::string kept = d.integer + d.fraction.substr(0, n);
    bool up = false;
    switch (rounding) {
    case Rounding::HalfAwayFromZero:
        up = next >= '5';
        break;
    case Rounding::HalfEven: {
        // An exact half goes to the even neighbour: 2.665 stays 2.66 and 2.675 becomes 2.68. Any
        // nonzero digit after the 5 makes it more than half, and it goes up.
        const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
        up = next > '5' || (next == '5' && (restNonZero || lastOdd));
        break;
    }
    case Rounding::TowardZero:
        break;
    }
    if (up)
        decimal_impl::increment(kept);
    // Split from the end, because a carry may have made the string longer: 9.995 to two places
    // gives "1000", that is "10" and "00".
    d.integer = kept.substr(0, kept.size() - n);
    d.fraction = kept.substr(kept.size() - n);
    const size_t firstNonZero = d.integer.find_first_not_of('0');
    d.integer.erase(0, firstNonZero == std::string::npos ? d.integer.size() : firstNonZero);
    // A small negative value can round to nothing: -0.004 to two places is 0.00 without a sign.
    if (isZero(d))
        d.negative = false;
    return d;
}

Digits trimmed(Digits d)
{
    const size_t last = d.fraction.find_last_not_of('0');
    d.fraction.erase(last == std::string::npos ? 0 : last + 1);
    return d;
}

bool isZero(const Digits &d)
{
    // An empty string has no nonzero digit either, so default Digits count as zero.
    return d.integer.find_first_not_of('0') == std::string::npos &&
           d.fraction.find_first_not_of('0') == std::string::npos;
}

double toDouble(const Digits &d)
{
    const std::string text = (d.negative ? "-" : "") + (d.integer.empty() ? std::string("0") : d.integer) +
                             (d.fraction.empty() ? std::string() : "." + d.fraction);
    double value = 0.0;
    // std::from_chars takes the point as the decimal sign whatever the locale.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// 12.5 with two decimals gives the digits "1250" and so the number 1250. When the result does not
// fit, *out keeps its old value.
bool toScaled(const Digits &d, int decimals, qint64 *out)
{
    std::string digits = d.integer + d.fraction.substr(0, size_t(std::max(decimals, 0)));
    if (d.fraction.size() < size_t(decimals))
        digits.append(size_t(decimals) - d.fraction.size(), '0');
    // A negative value may reach one further: the lowest qint64.
    const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (d.negative ? 1 : 0);
    quint64 magnitude = 0;
    for (const char c : digits) {
        const quint64 digit = quint64(c - '0');
        // Tests the room left before multiplying, since the product itself could overflow.
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    *out = qint64(d.negative ? 0 - magnitude : magnitude); // two's complement wrap gives the negative
    return true;
}

std::string toPlainText(const Digits &d)
{
    std::string text = d.negative && !isZero(d) ? "-" : "";
    text += d.integer.empty() ? std::string("0") : d.integer;
    if (!d.fraction.empty())
        text += "." + d.fraction;
    return text;
}

} // namespace values::decimal
