/*
 * Turns the text of the beds box into a number and back, and replaces apostrophes. Both arrows go
 * through leadingNumber, so "12 beds" goes up to "13" and the trailing words are lost.
 */
#include "admin/hospInfoRules.h"

namespace hospInfoRules {

QString withGraveAccents(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QChar(0x0060));
    return out;
}

double leadingNumber(const QString &text)
{
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const int start = i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        // isDigit also accepts digits of other scripts, so the range is held to ASCII.
        if (text[i].isDigit() && text[i].unicode() < 128)
            digits = true;
        else if (text[i] == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    return digits ? text.mid(start, i - start).toDouble() : 0.0;
}

namespace hospinforules_impl {

QString plain(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace hospinforules_impl

QString bedsUp(const QString &text)
{
    return hospinforules_impl::plain(leadingNumber(text) + 1);
}

QString bedsDown(const QString &text)
{
    const double value = leadingNumber(text);
    // "5 beds" becomes "4", while "0 beds" comes back unchanged, words included.
    return value > 0 ? hospinforules_impl::plain(value - 1) : text;
}

} // namespace hospInfoRules
