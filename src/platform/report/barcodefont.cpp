/*
 * Writes data as Code 128 set B font text and reads it back; decode recomputes the check character
 * with checkCharacter, so encode and decode must keep to the same rules.
 */
#include "platform/report/barcodefont.h"

#include "platform/values/codepage.h"

namespace report::code128font {

// Value 94 gives 126 and 95 jumps to 145; 0 becomes 128 instead of the space at 32.
int valueToChar(int value)
{
    if (value < 0)
        return 0;
    if (value == 0)
        return 128;
    if (value <= 94)
        return value + 32;
    return value + 50;
}

int charToValue(int code)
{
    if (code == 128)
        return 0;
    if (code >= 33 && code <= 126)
        return code - 32;
    if (code >= 127)
        return code - 50;
    return 0;
}

QString checkCharacter(const QString &data)
{
    const QByteArray bytes = values::toCp1252(data);
    // For "A" the sum is 104 + 1 * 33 = 137, the remainder by 103 is 34, and 34 + 32 gives "B".
    qint64 sum = 104; // the start B value
    for (qsizetype i = 0; i < bytes.size(); ++i)
        sum += qint64(i + 1) * charToValue(quint8(bytes.at(i)));
    const int check = int(sum % 103);
    const QString character = values::fromCp1252(QByteArray(1, char(quint8(valueToChar(check)))));
    return character == QLatin1String("'") ? QStringLiteral("''''") : character;
}

QString encode(const QString &data)
{
    return QString(QChar(StartB)) + data + checkCharacter(data) + QChar(Stop);
}

bool decode(const QString &text, QString *data)
{
    if (text.size() < 3 || text.front() != QChar(StartB) || text.back() != QChar(Stop))
        return false;
    const QString inner = text.mid(1, text.size() - 2);
    QString candidate;
    // Data may itself end in apostrophes, so the four count as the check only when the data before
    // them calls for it.
    if (inner.size() >= 4 && inner.endsWith(QLatin1String("''''")) &&
        checkCharacter(inner.chopped(4)) == QLatin1String("''''"))
        candidate = inner.chopped(4);
    else if (checkCharacter(inner.chopped(1)) == inner.right(1))
        candidate = inner.chopped(1);
    else
        return false;
    if (data)
        *data = candidate;
    return true;
}

} // namespace report::code128font
