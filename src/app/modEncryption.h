#pragma once

#include <QString>

// The reversible password cipher of the user-accounts module. The program never stores or
// shows a password: it enciphers what the user typed and compares the stored text.
namespace modEncryption {

// mode "E" enciphers `text`, "D" deciphers it; any other mode (compared exactly, so "e" is
// another mode) answers "". `start` is the installation's one-byte start value (16..255),
// needed only to encipher. An empty key with a non-empty text throws std::invalid_argument.
QString PasswordCipher(const QString &mode, const QString &key, const QString &text, int start);

} // namespace modEncryption
