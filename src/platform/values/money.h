#pragma once

#include "platform/values/roundingmode.h"

#include <QString>
#include <QVariant>

#include <compare>
#include <iosfwd>
#include <optional>

namespace values {

// An amount of money in whole centavos. Every stored amount has two decimals, so centavos hold them
// exactly; sums and differences never drift as doubles do.
struct Money
{
    qint64 centavos = 0;

    friend auto operator<=>(const Money &, const Money &) = default;

    // A value read from either database: decimal text ("1234.50", read exactly), a double (rounded to the
    // nearest centavo, halves away from zero), a whole number (pesos). Null and "" give 0. Anything
    // unreadable gives 0 and sets *ok to false.
    static Money fromVariant(const QVariant &value, bool *ok = nullptr);
    // The double rounded to the centavo on its decimal digits (1.005 is 1.01 half away from zero).
    static Money fromDouble(double value, Rounding rounding = Rounding::HalfAwayFromZero);

    double toDouble() const { return double(centavos) / 100.0; }
    // "1234.50", "-0.75": two decimals, no grouping; the form in which amounts go to the database.
    QString toText() const;
    // The value to bind for a NUMERIC(18,2) column: the exact text.
    QVariant toVariant() const { return toText(); }

    Money operator-() const { return Money{-centavos}; }
    Money &operator+=(Money other)
    {
        centavos += other.centavos;
        return *this;
    }
    Money &operator-=(Money other)
    {
        centavos -= other.centavos;
        return *this;
    }
    friend Money operator+(Money a, Money b) { return a += b; }
    friend Money operator-(Money a, Money b) { return a -= b; }
};

// The whole text of a box meant for an amount (surrounding blanks ignored): an optional sign, digits
// grouped by thousands with "," or not, and one "."; the amount to the centavo, halves away from
// zero. A blank box is 0. Any other text ("3O00", "1O", "2 WEEKS", "1,50") is no amount: nullopt,
// never the number it begins with. Every save that stores a typed amount reads it so.
std::optional<Money> boxAmount(const QString &text);

// Test failures print 12.50, not bytes.
void PrintTo(const Money &money, std::ostream *os);

} // namespace values
