#include "client/records/modChatLog.h"

#include "client/records/PlayerRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace velmora {

bool ChatLogDebug = false;
VELMORA_STATE_RESET(modChatLog, ChatLogDebug);

namespace {

ChatLogClock& installedClock()
{
    static ChatLogClock clock;
    return clock;
}

// A hook installed by a higher layer or a test is gone at a fresh start.
VELMORA_STATE_RESET(modChatLogClock, platform::ResetStage::Values, [] {
    installedClock() = {};
});

std::tm localNow()
{
    if (const ChatLogClock& clock = installedClock())
        return clock();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// Appends one line; false when the file would not open.
bool appendLine(const std::filesystem::path& file, std::string_view line)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out)
        return false;
    out << line << "\r\n";
    return true;
}

// One chat line is one log line: control bytes (line breaks among them) become blanks, so no text can end a
// line early or start a stamped line of its own.
std::string logText(std::string_view text)
{
    std::string line(text);
    for (char& c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = ' ';
    }
    return line;
}

} // namespace

bool IsDebugCommandLine(std::string_view commandLine)
{
    return platform::trimBlanks(commandLine) == "-debug";
}

void SetChatLogClock(ChatLogClock clock)
{
    installedClock() = std::move(clock);
}

std::string ChatLogDate(const std::tm& local)
{
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::string ChatLogTime(const std::tm& local)
{
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d %s", hour12, local.tm_min, local.tm_sec,
                  local.tm_hour < 12 ? "AM" : "PM");
    return buffer;
}

void WriteChatLog(std::string_view text, std::string_view fileName)
{
    std::string name(platform::trimBlanks(GetPlayerName(MyIndex)));
    name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
    if (name.empty())
        return; // the own character is not known yet

    // The folder is found without regard to case. It is made (again, if "logs" went missing) only when the
    // file will not open: a busy chat logs dozens of lines a second. A failure loses only this line.
    const std::string folderName = "logs/" + platform::safeFileName(name);
    const std::string fileInFolder = folderName + "/" + std::string(fileName);
    std::filesystem::path file = platform::programPath(fileInFolder);
    const std::tm now = localNow();
    const std::string time = ChatLogTime(now);
    const std::string line = logText(text);
    const auto write = [&] {
        return (!ChatLogDebug || appendLine(file, time + ": " + line)) &&
               appendLine(file, "[" + ChatLogDate(now) + "] " + time + "> " + line);
    };
    if (write())
        return;
    std::error_code error;
    std::filesystem::create_directories(platform::programPath(folderName), error);
    if (error)
        return;
    file = platform::programPath(fileInFolder);
    write();
}

} // namespace velmora
