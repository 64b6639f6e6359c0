#pragma once
// The checks a staff window makes on a player name typed into it before the name goes to the server.
#include <QString>

namespace velmora::admin {

// The text without blanks (spaces) at either end; tabs and other characters stay.
QString trimmedBlanks(const QString& text);

// Whether every character of a name lies in 32..126 (the names the server takes).
bool isPlainAsciiName(const QString& name);

} // namespace velmora::admin
