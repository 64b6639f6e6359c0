/*
 * Keeps the mail windows' local lists: the shared address book, and each character's blocked
 * senders with a revision number. A list is read by splitting its file on line ends and is
 * rewritten whole, with names joined by CR LF and written atomically. A removal drops the lines
 * that match after trimming and cp1252 upper-casing.
 */
#include "client/records/MailFiles.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/Paths.h"

#include <system_error>

namespace velmora {

namespace {

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string out;
    // Every line, the last included, gets CR LF, so an empty list writes an empty file.
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// The file's lines, creating it empty when missing (its folder must exist).
std::vector<std::string> readOrCreate(const std::filesystem::path& file)
{
    // When the file is missing, its folder and an empty file are made if possible; the result is
    // no lines either way.
    if (!platform::isRegularFile(file)) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        platform::writeFileAtomic(file, {});
        return {};
    }
    return SplitListLines(platform::readFile(file).value_or(std::string()));
}

std::string folded(std::string_view name)
{
    // Trimmed, then upper-cased in cp1252, so " bob " and "BOB" fold alike.
    return platform::cp1252Upper(platform::trimBlanks(name));
}

// The file without the lines equal to `name` apart from case and blanks; false when it cannot be rewritten.
bool removeLines(const std::filesystem::path& file, std::string_view name)
{
    const auto bytes = platform::readFile(file);
    // An unreadable file is left as it is, and the call reports failure.
    if (!bytes)
        return false;
    std::vector<std::string> kept;
    const std::string gone = folded(name);
    for (std::string& line : SplitListLines(*bytes))
        if (folded(line) != gone)
            kept.push_back(std::move(line));
    return platform::writeFileAtomic(file, joinLines(kept));
}

} // namespace

std::vector<std::string> SplitListLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Example: "a\r\nb" gives "a" and "b"; "a\n" gives only "a", since the loop stops at the end;
    // "\n\n" gives two empty lines.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = last ? bytes.size() : end + 1;
    }
    return lines;
}

std::filesystem::path AddressBookFile()
{
    return platform::programPath("data/mailnames.txt");
}

std::vector<std::string> ReadAddressBook()
{
    return readOrCreate(AddressBookFile());
}

bool AddAddressBookName(std::string_view name)
{
    // An empty name reports success without touching the file.
    if (name.empty())
        return true;
    std::vector<std::string> names = ReadAddressBook();
    // The match is exact, case included, unlike removal, which ignores case and surrounding
    // blanks.
    for (const std::string& line : names)
        if (line == name)
            return true;
    names.emplace_back(name);
    return platform::writeFileAtomic(AddressBookFile(), joinLines(names));
}

bool RemoveAddressBookName(std::string_view name)
{
    const std::filesystem::path file = AddressBookFile();
    // No file means nothing to remove, which counts as success.
    return !platform::isRegularFile(file) || removeLines(file, name);
}

std::filesystem::path MailFolder(std::string_view character)
{
    return platform::programPath("data/" + platform::safeFileName(character));
}

std::filesystem::path BlockedListFile(std::string_view character)
{
    return MailFolder(character) / "mailblocked.txt";
}

std::filesystem::path MailSettingsFile(std::string_view character)
{
    return MailFolder(character) / "data.ini";
}

void CheckMailFolder(std::string_view character)
{
    std::error_code error;
    std::filesystem::create_directories(MailFolder(character), error);
}

std::int32_t ReadBlockedRev(std::string_view character)
{
    const std::string text = platform::Ini::getString(MailSettingsFile(character), "MAIL", "BlockedRev");
    // The value is rounded half to even; a result outside 32 bits gives 0.
    return platform::toInt32(platform::roundHalfEven(platform::numericValue(text))).value_or(0);
}

std::vector<std::string> ReadBlockedList(std::string_view character)
{
    CheckMailFolder(character);
    return readOrCreate(BlockedListFile(character));
}

bool StoreBlockedList(std::string_view character, std::int32_t revision, const std::vector<std::string>& names)
{
    CheckMailFolder(character);
    // The revision is written only after the list, so a failed list write leaves the old revision.
    if (!platform::writeFileAtomic(BlockedListFile(character), joinLines(names)))
        return false;
    return platform::Ini::putString(MailSettingsFile(character), "MAIL", "BlockedRev", std::to_string(revision));
}

bool UnblockName(std::string_view character, std::string_view name)
{
    const std::filesystem::path file = BlockedListFile(character);
    // A missing file or a failed rewrite returns before the revision changes.
    if (!platform::isRegularFile(file) || !removeLines(file, name))
        return false;
    // The revision stops at INT32_MAX instead of overflowing.
    const std::int32_t next = ReadBlockedRev(character) == INT32_MAX ? INT32_MAX : ReadBlockedRev(character) + 1;
    return platform::Ini::putString(MailSettingsFile(character), "MAIL", "BlockedRev", std::to_string(next));
}

} // namespace velmora
