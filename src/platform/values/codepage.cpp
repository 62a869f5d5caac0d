/*
 * Converts between UTF-16 text and code page 1252, one byte per code unit. Both directions share
 * the High table, indexed by the byte less 0x80; ASCII and 0xA0..0xFF have the same value on both
 * sides and skip it.
 */
#include "platform/values/codepage.h"

#include <array>

namespace values {

namespace {

// 0x80..0x9F differ from Latin-1; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

QByteArray toCp1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        // A character above U+FFFF is two code units and so gives two question marks.
        char byte = '?';
        for (size_t i = 0; i < High.size(); ++i)
            if (High[i] != 0 && High[i] == u)
                byte = char(0x80 + i);
        out.append(byte);
    }
    return out;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Byte 0x80 reads as U+20AC. An undefined byte such as 0x81 becomes U+0081, which toCp1252
        // writes as "?", so it does not survive a round trip.
        if (b >= 0x80 && b <= 0x9F && High[b - 0x80] != 0)
            out.append(QChar(High[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

} // namespace values
