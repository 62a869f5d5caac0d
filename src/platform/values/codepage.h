#pragma once

#include <QByteArray>
#include <QString>

// The single-byte Windows code page 1252 in which the old workstations counted characters
// (the password cipher, the barcode text). Qt 6 has no codec for it.
namespace values {

// Characters outside the code page become "?".
QByteArray toCp1252(const QString &text);
QString fromCp1252(const QByteArray &bytes);

} // namespace values
