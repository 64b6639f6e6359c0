#pragma once
// The rule typed names and texts must pass before they go to the server: mail receivers, subjects and
// messages, chat room lines, guild names and acronyms.
#include <string_view>

namespace velmora::printable {

// True when every byte is a printable ASCII character (32..126).
bool PlainPrintable(std::string_view text);

} // namespace velmora::printable
