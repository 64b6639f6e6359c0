#pragma once
// The per-character chat log: logs/<character>/<file>, one line per chat line, each written to the file
// at once (the file stays open between lines) so nothing is lost when the client stops.
//
// A line reads "[" date "] " time "> " text with CR LF. Date and time are local and written the same
// way whatever the machine's locale: month/day/year ("12/11/2026") and 12-hour time with seconds
// ("3:06:46 AM"). With ChatLogDebug set, each line is preceded by time ": " text. Control bytes of the text
// (below 0x20, and 0x7F) are written as blanks, so one chat line is always one log line.
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Set at start-up when the command line, trimmed, is "-debug".
extern bool ChatLogDebug;
bool IsDebugCommandLine(std::string_view commandLine);

// Appends one chat line to the own character's log `fileName` ("PM.txt", "mapchat.txt", "admin.txt",
// "guild.txt", "broadcast.txt"). Nothing is logged before the own character's name is known. The
// character's folder name goes through safeFileName, so no name can lead outside "logs".
void WriteChatLog(std::string_view text, std::string_view fileName);

// The local time the log stamps lines with; tests install a fixed one (an empty function restores
// the system clock).
using ChatLogClock = std::function<std::tm()>;
void SetChatLogClock(ChatLogClock clock);

// The two stamps of a line.
std::string ChatLogDate(const std::tm& local);
std::string ChatLogTime(const std::tm& local);

} // namespace velmora
