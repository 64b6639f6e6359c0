// Hostile settings files: any bytes must read without harm, and a write must change only what it names.
//
// Input: one flag byte, a request line "section\x01key\x01value", then the file's bytes. Sections and keys
// to look at are picked from the file's own lines (a rough pick is enough: a name that matches nothing
// reads as the default). The flag byte chooses whether the written section and key come from the request
// or from one of the picked pairs (so an existing key is replaced in place), and whether the operation is
// a key write or a section creation, and whether it runs inside a batch. Properties:
// - a refused write leaves the file byte for byte as it was, and so does any write until its batch ends;
// - an accepted write reads back as the trimmed value, from the cache and after a fresh read of the file;
// - every other key reads as it did before, after a fresh read of the file; no section disappears.
#include "fuzz/support/FuzzSupport.h"
#include "platform/sys/Ini.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using velmora::platform::Ini;
namespace fz = velmora::fuzz;

namespace {

constexpr std::size_t bigBuffer = std::size_t(1) << 20;
constexpr std::size_t maxPairs = 32;
constexpr std::string_view missing = "\x01missing\x01";

std::string_view trimmed(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string folded(std::string_view s)
{
    std::string out(trimmed(s));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

struct Pair {
    std::string section, key;
    bool names(std::string_view s, std::string_view k) const
    {
        return folded(section) == folded(s) && folded(key) == folded(k);
    }
};

// Section and key names as the file's lines suggest them.
std::vector<Pair> pickPairs(std::string_view text)
{
    std::vector<Pair> pairs;
    std::string section;
    std::size_t pos = 0;
    while (pos < text.size() && pairs.size() < maxPairs) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view bare = trimmed(line);
        if (!bare.empty() && bare.front() == '[') {
            section = std::string(bare.substr(1, bare.find(']') - 1));
        } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos) {
            pairs.push_back({section, std::string(line.substr(0, eq))});
        }
    }
    return pairs;
}

std::vector<std::string> readAll(const std::string& file, const std::vector<Pair>& pairs)
{
    std::vector<std::string> values;
    for (const Pair& p : pairs) {
        values.push_back(Ini::getString(file, p.section, p.key, missing, bigBuffer));
        (void)Ini::getInt(file, p.section, p.key, -1);
    }
    return values;
}

std::vector<bool> sectionsPresent(const std::string& file, const std::vector<Pair>& pairs)
{
    std::vector<bool> present;
    for (const Pair& p : pairs)
        present.push_back(Ini::hasSection(file, p.section));
    return present;
}

std::vector<std::string_view> splitRequest(std::string_view request)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; parts.size() < 2 && (at = request.find('\x01', start)) != std::string_view::npos;
         start = at + 1)
        parts.push_back(request.substr(start, at - start));
    parts.push_back(request.substr(start));
    while (parts.size() < 3)
        parts.push_back(request);
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string_view rest = fz::asText(data + 1, size - 1);
    const std::size_t newline = rest.find('\n');
    const std::string_view request = newline == std::string_view::npos ? rest : rest.substr(0, newline);
    const std::string_view content = newline == std::string_view::npos ? std::string_view() : rest.substr(newline + 1);

    const std::string file = (fz::programFolder() / "data" / "fuzz.ini").string();
    Ini::clearCache(); // the file is rewritten faster than its time stamps change
    fz::writeBytes(file, content);

    const std::vector<Pair> pairs = pickPairs(content);
    const std::vector<std::string_view> parts = splitRequest(request);
    Pair target{std::string(parts[0]), std::string(parts[1])};
    if (!pairs.empty()) {
        const Pair& picked = pairs[(flags >> 3) % pairs.size()];
        if (flags & 1)
            target.section = picked.section;
        if (flags & 2)
            target.key = picked.key;
    }
    const std::string_view value = parts[2];
    const bool addSectionOnly = flags & 4;

    const std::vector<std::string> before = readAll(file, pairs);
    const std::vector<bool> sectionsBefore = sectionsPresent(file, pairs);
    (void)Ini::getString(file, target.section, target.key, value, flags >> 4); // a small read buffer

    std::optional<Ini::Batch> batch;
    if (flags & 0x80)
        batch.emplace();
    const bool accepted = addSectionOnly ? Ini::addSection(file, target.section)
                                         : Ini::putString(file, target.section, target.key, value);
    if (batch) {
        if (fz::readBytes(file) != content)
            fz::fail("a write in a batch reached the file before the batch ended");
        if (!batch->finish())
            fz::fail("the batch could not write the file");
    }
    if (!accepted) {
        if (fz::readBytes(file) != content)
            fz::fail("a refused write changed the file");
        return 0;
    }

    for (int fresh = 0; fresh < 2; ++fresh) {
        if (fresh)
            Ini::forget(file);
        if (!Ini::hasSection(file, target.section))
            fz::fail("the section written is missing");
        if (!addSectionOnly && Ini::getString(file, target.section, target.key, missing, bigBuffer) != trimmed(value))
            fz::fail(fresh ? "the value written reads back differently from the file"
                           : "the value written reads back differently from the cache");
    }
    const std::vector<std::string> after = readAll(file, pairs);
    const std::vector<bool> sectionsAfter = sectionsPresent(file, pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (after[i] != before[i] && (addSectionOnly || !pairs[i].names(target.section, target.key)))
            fz::fail("a key not written changed");
        if (sectionsBefore[i] && !sectionsAfter[i])
            fz::fail("a section disappeared");
    }
    return 0;
}
