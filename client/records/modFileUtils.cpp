/*
 * Thin wrappers over the platform layer for file tests, web pages and the pointer position, plus a
 * few self-contained helpers: a streamed byte sum, digit grouping, a vowel test and the flag-taken
 * handler. Only HandleFlagTaken touches shared game state, writing the current map's FlagTaken
 * table and the carrier's entry in Players.
 */
#include "client/records/modFileUtils.h"

#include "client/codec/IncomingFields.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Twips.h"

#include <QCursor>
#include <cstdint>
#include <fstream>
#include <vector>

namespace velmora {

bool ProgramFileExists(std::string_view relativePath)
{
    return platform::programFileExists(relativePath);
}

void OpenWebPage(std::string_view target)
{
    platform::openWebPage(target);
}

std::string GetFileChecksum(std::string_view path)
{
    std::ifstream in(platform::resolvePath(path), std::ios::binary);
    if (!in)
        return {};
    std::uint32_t sum = 0; // wraps modulo 2^32; read back as a signed value below
    std::uint64_t total = 0;
    // On the heap: the reply that asks for this sum may be handled deep inside nested event pumping.
    std::vector<char> buffer(64 * 1024);
    // Reads in blocks until the stream fails, and the last partial block still counts through
    // gcount. For example, a file holding the bytes 1, 2 and 255 sums to 258 and yields "258".
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        for (std::streamsize i = 0; i < got; ++i)
            sum += static_cast<unsigned char>(buffer[i]);
        total += static_cast<std::uint64_t>(got);
    }
    // An empty file and a read error both give "", the same result as an unopenable path.
    if (in.bad() || total == 0)
        return {};
    return std::to_string(static_cast<std::int32_t>(sum));
}

std::string FormatThousands(std::string_view value)
{
    if (value.size() <= 3)
        return std::string(value);
    std::string out;
    // The first group takes the remainder so that every later group has exactly three characters.
    // "1234567" has 7 % 3 = 1, giving "1", then ",234" and ",567". "123456" gets a first group of
    // 3 and gives "123,456".
    std::size_t first = value.size() % 3 == 0 ? 3 : value.size() % 3;
    out.append(value.substr(0, first));
    for (std::size_t pos = first; pos < value.size(); pos += 3) {
        out += ',';
        out.append(value.substr(pos, 3));
    }
    return out;
}

void GetCursorPosTwips(float& x, float& y)
{
    const QPoint pos = QCursor::pos();
    x = static_cast<float>(platform::toTwips(pos.x()));
    y = static_cast<float>(platform::toTwips(pos.y()));
}

bool IsVowel(std::string_view letter)
{
    const std::string lower = platform::asciiLower(letter);
    return lower == "a" || lower == "e" || lower == "i" || lower == "o" || lower == "u";
}

bool ByteToBool(unsigned char b)
{
    return b != 0;
}

void HandleFlagTaken(const std::vector<std::string>& fields)
{
    const IncomingFields f(fields);
    // A missing field 1, or any value other than "0", ends the handler here, before any number is
    // parsed.
    if (!f.has(1) || f.text(1) != "0")
        return;
    try {
        const std::int32_t p = f.strictInt32(2);
        const std::int32_t x = f.strictInt32(3);
        const std::int32_t y = f.strictInt32(4);
        // Both tables are checked before either write, so an out-of-range player or tile drops the
        // whole message instead of being indexed.
        if (!IsPlayerNumber(p) || !CurrentMapExtra.FlagTaken.contains(x, y))
            return;
        CurrentMapExtra.FlagTaken(x, y) = 1;
        Players[p].CarriesFlag = 1;
    } catch (const MessageFieldError&) {
        // a field missing or not a number: the message changes nothing
    }
}

} // namespace velmora
