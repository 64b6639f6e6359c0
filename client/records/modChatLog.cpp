#include "client/records/modChatLog.h"

#include "client/records/PlayerRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/sys/StateReset.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>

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

// The log files written so far, kept open: a busy chat logs dozens of lines a second, and finding, opening and
// closing the file for every line cost more than the line. Every line is one write of its own, so nothing waits
// in the client when it stops. A file that lost its name meanwhile (its folder removed) is opened again by name.
class OpenLogFiles {
public:
    ~OpenLogFiles() { closeAll(); }
    // The open file for `key`, or -1 when there is none or it no longer has a name.
    int find(const std::string& key)
    {
        const auto at = files_.find(key);
        if (at == files_.end())
            return -1;
        struct stat st;
        if (::fstat(at->second, &st) == 0 && st.st_nlink > 0)
            return at->second;
        forget(key);
        return -1;
    }
    // Opens `file` for appending and keeps it under `key`; -1 when it will not open.
    int open(const std::string& key, const std::filesystem::path& file)
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
        if (files_.size() >= kMaxOpen)
            closeAll();
        files_[key] = fd;
        return fd;
    }
    void forget(const std::string& key)
    {
        if (const auto at = files_.find(key); at != files_.end()) {
            ::close(at->second);
            files_.erase(at);
        }
    }
    void closeAll()
    {
        for (const auto& [key, fd] : files_)
            ::close(fd);
        files_.clear();
    }

private:
    static constexpr std::size_t kMaxOpen = 8; // a character's five logs, and a character switched to
    std::unordered_map<std::string, int> files_;
};

OpenLogFiles& openLogFiles()
{
    static OpenLogFiles files;
    return files;
}

VELMORA_STATE_RESET(modChatLogFiles, platform::ResetStage::Connections, [] {
    openLogFiles().closeAll();
});

// Appends one line in one write; false when it could not be written whole.
bool appendLine(int fd, std::string line)
{
    line += "\r\n";
    std::string_view left(line);
    while (!left.empty()) {
        const ssize_t n = ::write(fd, left.data(), left.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        left.remove_prefix(static_cast<std::size_t>(n));
    }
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

    // The folder is found without regard to case when the file is opened. It is made (again, if "logs" went
    // missing) only when the file will not open. A failure loses only this line.
    const std::string folderName = "logs/" + platform::safeFileName(name);
    const std::string fileInFolder = folderName + "/" + std::string(fileName);
    OpenLogFiles& files = openLogFiles();
    const std::string key = platform::programFolder().native() + '\n' + fileInFolder;
    int fd = files.find(key);
    if (fd < 0)
        fd = files.open(key, platform::programPath(fileInFolder));
    if (fd < 0) {
        std::error_code error;
        std::filesystem::create_directories(platform::programPath(folderName), error);
        if (error)
            return;
        fd = files.open(key, platform::programPath(fileInFolder));
        if (fd < 0)
            return;
    }
    const std::tm now = localNow();
    const std::string time = ChatLogTime(now);
    const std::string line = logText(text);
    if (!(!ChatLogDebug || appendLine(fd, time + ": " + line)) ||
        !appendLine(fd, "[" + ChatLogDate(now) + "] " + time + "> " + line))
        files.forget(key); // opened again at the next line
}

} // namespace velmora
