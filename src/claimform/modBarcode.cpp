/*
 * Passes the barcode calls of Claim Form 2 on to report::code128font, so that writing, checking
 * and reading back share one set of rules; the two value conversions narrow the answer to qint16.
 */
#include "claimform/modBarcode.h"

#include "platform/report/barcodefont.h"

namespace modBarcode {

qint16 ValueToChar(qint16 value)
{
    return qint16(report::code128font::valueToChar(value));
}

qint16 CharToValue(qint16 code)
{
    return qint16(report::code128font::charToValue(code));
}

QString Form2CheckCharacter(const QString &text)
{
    return report::code128font::checkCharacter(text);
}

QString Form2BarcodeText(const QString &trackingNumber)
{
    return report::code128font::encode(trackingNumber);
}

bool ReadForm2BarcodeText(const QString &text, QString *number)
{
    return report::code128font::decode(text, number);
}

} // namespace modBarcode
