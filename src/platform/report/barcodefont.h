#pragma once

#include <QString>

// The old Code 128 barcode font text: a start character (set B, U+0161), the data, a check
// character and the stop character (U+0153). Character codes are those of code page 1252.
// The check character of the apostrophe is written as four apostrophes.
namespace report::code128font {

constexpr char16_t StartB = 0x0161;
constexpr char16_t Stop = 0x0153;

int valueToChar(int value); // Code 128 value -> the font's character code
int charToValue(int code);  // the font's character code -> Code 128 value
// The check character of the data (sum in a wide integer, so long texts never overflow).
QString checkCharacter(const QString &data);
QString encode(const QString &data); // start, data, check, stop
// The data of a font text whose check character matches; false for any other text.
bool decode(const QString &text, QString *data);

} // namespace report::code128font
