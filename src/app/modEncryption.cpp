/*
 * Turns text into a row of two-character hexadecimal fields under a repeating key, and back. The
 * first field holds the start byte; each later one mixes a character's code page 1252 byte with
 * the cipher byte before it and the next key byte. Deciphering takes the start byte from the text
 * itself, so both directions walk the same chain from left to right.
 */
#include "app/modEncryption.h"

#include "platform/values/codepage.h"

#include <stdexcept>

namespace modEncryption {

namespace {

// Two-character upper-case hexadecimal field, a blank in front of a single digit.
QString field(int v)
{
    return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char(' '));
}

// Leading hexadecimal digits of a field; none reads as 0.
int readField(const QString &f)
{
    int v = 0;
    for (const QChar c : f) {
        if (c == QLatin1Char(' '))
            continue;
        const int d = QString(c).toInt(nullptr, 16);
        if (!c.isDigit() && !(c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')))
            break;
        v = v * 16 + d;
    }
    return v;
}

} // namespace

QString PasswordCipher(const QString &mode, const QString &key, const QString &text, int start)
{
    if (mode != QLatin1String("E") && mode != QLatin1String("D"))
        return {};
    const QByteArray keyBytes = values::toCp1252(key);
    if (keyBytes.isEmpty() && !text.isEmpty())
        throw std::invalid_argument("The password cipher has no key.");
    int keyPos = 0;
    auto nextKey = [&]() {
        const int k = static_cast<unsigned char>(keyBytes.at(keyPos));
        keyPos = (keyPos + 1) % int(keyBytes.size());
        return k;
    };

    if (mode == QLatin1String("E")) {
        QString out = field(start & 0xFF);
        int previous = start & 0xFF;
        for (const char ch : values::toCp1252(text)) {
            // With previous 32 and key byte 75, "A" (65) gives 97, then 97 XOR 75 = 42, so start
            // 32 yields "202A".
            int v = (static_cast<unsigned char>(ch) + previous) % 255;
            v ^= nextKey();
            out += field(v);
            previous = v;
        }
        return out;
    }

    int previous = readField(text.left(2));
    QByteArray plain;
    for (qsizetype i = 2; i < text.size(); i += 2) {
        const int c = readField(text.mid(i, 2));
        const int x = c ^ nextKey();
        // A sum that wrapped at 255 comes back no larger than previous: 100 after 200 was stored
        // as 45, and 45 + 255 - 200 restores 100.
        const int code = x <= previous ? x + 255 - previous : x - previous;
        plain.append(char(code & 0xFF));
        previous = c;
    }
    return values::fromCp1252(plain);
}

} // namespace modEncryption
