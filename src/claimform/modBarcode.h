#pragma once

#include <QString>

// The tracking number of Claim Form 2 written for the Code 128 (set B) barcode font: start
// character, number, check character, stop character. Character codes are those of code
// page 1252.
namespace modBarcode {

constexpr char16_t StartB = 0x0161; // code 154
constexpr char16_t Stop = 0x0153;   // code 156

// The font's character code of a Code 128 value: 0 -> 128, 1..94 -> 33..126, 95..102 -> 145..152.
qint16 ValueToChar(qint16 value);
// The Code 128 value of a character code: 128 -> 0, 33..126 -> code - 32, 127 and above
// -> code - 50, 32 and below -> 0.
qint16 CharToValue(qint16 code);
// The check character of a text: one character, or "''''" (four apostrophes) for the
// apostrophe. The sum runs in a wide integer, so long numbers never overflow.
QString Form2CheckCharacter(const QString &text);
// Field 109: start character, number, check character, stop character.
QString Form2BarcodeText(const QString &trackingNumber);
// Reads a field 109 text back to the number: the start and stop characters around the
// number and a check character that matches it. Answers false for any other text.
bool ReadForm2BarcodeText(const QString &text, QString *number);

} // namespace modBarcode
