#pragma once
// What staff type into their windows, as the windows read it: blanks trimmed at either end, and a player name
// checked before it goes to the server.
#include <QString>

namespace velmora::admin {

// The text without blanks (spaces) at either end; tabs and other characters stay.
QString trimmedBlanks(const QString& text);

// Whether every character of a name lies in 32..126 (the names the server takes).
bool isPlainAsciiName(const QString& name);

} // namespace velmora::admin
