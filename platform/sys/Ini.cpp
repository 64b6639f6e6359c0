#include "platform/sys/Ini.h"

#include "platform/sys/Cp1252.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

std::string_view trimSpace(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Takes the first line off `text` and gives it without its line end (LF or CR LF).
std::string_view takeLine(std::string_view& text)
{
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Calls `use(line)` for every line of a settings file's text.
template <typename F> void forEachLine(std::string_view text, F&& use)
{
    while (!text.empty())
        use(takeLine(text));
}

// The name of a section line ("[name]", blanks around; "]" may be missing), or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trimSpace(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    return trimSpace(close == std::string_view::npos ? line : line.substr(0, close));
}

// The trimmed name and value of a "name=value" line, or nothing when it has no "=" or no name.
std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = trimSpace(line.substr(0, eq));
    if (key.empty())
        return std::nullopt;
    return std::pair{key, trimSpace(line.substr(eq + 1))};
}

// One parsed file: its lines as they are (without line ends), in blocks that each start with a section
// line (the first block holds what comes before any section), and an index of sections and keys.
// New keys go after the last non-blank line of their section, so no indexed line ever moves and a write
// updates the index in place.
struct IniFile {
    struct Block {
        std::vector<std::string> lines; // lines[0] is the "[name]" line, except in the first block
        std::size_t used = 0;           // lines up to and including the last non-blank one
    };
    struct Line {
        std::size_t block;
        std::size_t line;
    };
    struct Section {
        std::size_t block;                          // the first block of that name: where new keys go
        std::unordered_map<std::string, Line> keys; // lower-case key -> first line of it, in any block
    };

    FileStamp stamp;
    bool unreadable = false;              // exists but could not be read: writes are refused so nothing is lost
    bool dirty = false;                   // changed in a batch, not yet written
    FileAccess access = FileAccess::Keep; // for the next write
    std::vector<Block> blocks = std::vector<Block>(1);
    std::string_view eol = "\r\n";
    std::unordered_map<std::string, Section> sections; // lower-case name -> section

    // Forces a re-read at the next use (the cached lines no longer match the file).
    void markStale()
    {
        stamp = FileStamp{};
        stamp.size = -1; // never equal to a real file's stamp
        dirty = false;
    }

    void clear()
    {
        blocks.assign(1, Block{});
        sections.clear();
        eol = "\r\n";
    }

    void parse(std::string_view text)
    {
        clear();
        const std::size_t firstEnd = text.find('\n');
        if (firstEnd != std::string_view::npos && (firstEnd == 0 || text[firstEnd - 1] != '\r'))
            eol = "\n"; // keep the file's own line ends
        Section* current = nullptr;
        forEachLine(text, [&](std::string_view line) {
            if (auto name = sectionName(line)) {
                blocks.emplace_back();
                current = &sections.try_emplace(asciiLower(*name), Section{blocks.size() - 1, {}}).first->second;
            } else if (current) {
                if (auto kv = keyValue(line))
                    current->keys.try_emplace(asciiLower(kv->first),
                                              Line{blocks.size() - 1, blocks.back().lines.size()});
            }
            Block& block = blocks.back();
            block.lines.emplace_back(line);
            if (!trimSpace(line).empty())
                block.used = block.lines.size();
        });
    }

    const std::string* findLine(std::string_view section, std::string_view key) const
    {
        const auto s = sections.find(asciiLower(trimSpace(section)));
        if (s == sections.end())
            return nullptr;
        const auto k = s->second.keys.find(asciiLower(trimSpace(key)));
        return k == s->second.keys.end() ? nullptr : &blocks[k->second.block].lines[k->second.line];
    }

    Section& addSection(std::string_view name)
    {
        std::string header(1, '[');
        header.append(name).push_back(']');
        blocks.push_back(Block{{std::move(header)}, 1});
        return sections.try_emplace(asciiLower(name), Section{blocks.size() - 1, {}}).first->second;
    }

    // Drops every block of the section (a file may repeat a section) and indexes the rest anew.
    void removeSection(std::string_view name)
    {
        const std::string lower = asciiLower(name);
        std::vector<Block> kept;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const auto header = b == 0 ? std::nullopt : sectionName(blocks[b].lines.front());
            if (!header || asciiLower(*header) != lower)
                kept.push_back(std::move(blocks[b]));
        }
        blocks = std::move(kept);
        const std::string_view fileEol = eol;
        parse(serialize());
        eol = fileEol;
    }

    // Replaces the key's value in place (keeping the key's spelling in the file) or adds the key.
    void setValue(std::string_view section, std::string_view key, std::string_view value)
    {
        auto s = sections.find(asciiLower(section));
        Section& target = s != sections.end() ? s->second : addSection(section);
        const std::string lowerKey = asciiLower(key);
        if (const auto k = target.keys.find(lowerKey); k != target.keys.end()) {
            std::string& line = blocks[k->second.block].lines[k->second.line];
            line = std::string(keyValue(line)->first) + "=" + std::string(value);
            return;
        }
        Block& block = blocks[target.block];
        block.lines.insert(block.lines.begin() + static_cast<std::ptrdiff_t>(block.used),
                           std::string(key) + "=" + std::string(value));
        target.keys.emplace(lowerKey, Line{target.block, block.used});
        ++block.used;
    }

    // A line that ends in CR (it ended in CR CR LF) keeps that CR only when its line end is CR LF, so such a
    // line gets CR LF in a file of LF line ends; otherwise the next read would take the CR for the line end.
    std::string_view lineEnd(const std::string& line) const
    {
        return !line.empty() && line.back() == '\r' ? std::string_view("\r\n") : eol;
    }

    std::string serialize() const
    {
        std::size_t total = 0;
        for (const auto& block : blocks)
            for (const auto& line : block.lines)
                total += line.size() + lineEnd(line).size();
        std::string out;
        out.reserve(total);
        for (const auto& block : blocks)
            for (const auto& line : block.lines) {
                out += line;
                out += lineEnd(line);
            }
        return out;
    }
};

// Writes the entry's lines to disk. On failure the cached copy is dropped, so the next use re-reads the
// file as it still is.
bool store(IniFile& entry, const std::string& path)
{
    entry.dirty = false;
    if (!writeFileAtomic(path, entry.serialize(), entry.access)) {
        entry.markStale();
        return false;
    }
    entry.access = FileAccess::Keep;
    entry.stamp = fileStamp(path);
    return true;
}

class IniCache {
public:
    template <typename F> auto withFile(const fs::path& file, F&& use)
    {
        std::lock_guard lock(mutex_);
        auto [key, now] = locate(file);
        IniFile& entry = files_[key];
        if (!(now == entry.stamp)) {
            // Changed on disk (or never read). Pending batched changes lose against an outside
            // change: the outside writer replaced or deleted the file after them.
            entry.stamp = now;
            entry.dirty = false;
            const auto content = now.exists ? readFile(key) : std::optional<std::string>();
            entry.unreadable = now.exists && !content;
            if (content)
                entry.parse(*content);
            else
                entry.clear();
        }
        return use(entry, key);
    }

    // Stores the entry now, or at the end of the running batch.
    bool write(IniFile& entry, const std::string& path, FileAccess access)
    {
        if (access == FileAccess::OwnerOnly)
            entry.access = access;
        if (batchDepth_ == 0)
            return store(entry, path);
        if (!fs::is_directory(fs::path(path).parent_path())) {
            entry.markStale(); // drop the change: the file could never be written
            return false;
        }
        entry.dirty = true;
        return true;
    }

    void beginBatch()
    {
        std::lock_guard lock(mutex_);
        ++batchDepth_;
    }

    bool endBatch()
    {
        std::lock_guard lock(mutex_);
        if (batchDepth_ > 0 && --batchDepth_ > 0)
            return true;
        return flushLocked();
    }

    bool flush()
    {
        std::lock_guard lock(mutex_);
        return flushLocked();
    }

    void forget(const fs::path& file)
    {
        std::lock_guard lock(mutex_);
        files_.erase(locate(file).first);
        aliases_.erase(file.native());
    }

    void clear()
    {
        std::lock_guard lock(mutex_);
        files_.clear();
        aliases_.clear();
    }

private:
    bool flushLocked()
    {
        bool ok = true;
        for (auto& [path, entry] : files_)
            if (entry.dirty)
                ok = store(entry, path) && ok;
        return ok;
    }

    // The cache key of a file and its state on disk. One key per file: "\" converted, names matched
    // without regard to case, made absolute, with symbolic links and "." / ".." resolved. The key is
    // remembered per absolute spelling while the file exists, so a read costs one stat().
    std::pair<std::string, FileStamp> locate(const fs::path& file)
    {
        if (const auto alias = aliases_.find(file.native()); alias != aliases_.end()) {
            FileStamp now = fileStamp(alias->second);
            if (now.exists)
                return {alias->second, now};
            aliases_.erase(alias);
        }
        std::error_code ec;
        const fs::path resolved = fs::absolute(resolvePath(file.native()), ec);
        const fs::path canonical = fs::weakly_canonical(resolved, ec);
        std::string key = ec ? resolved.lexically_normal().native() : canonical.native();
        FileStamp now = fileStamp(key);
        if (file.is_absolute() && now.exists)
            aliases_[file.native()] = key;
        return {std::move(key), now};
    }

    std::mutex mutex_;
    int batchDepth_ = 0;
    std::unordered_map<std::string, std::string> aliases_;
    std::unordered_map<std::string, IniFile> files_;
};

IniCache& cache()
{
    static IniCache instance;
    return instance;
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

bool validSection(std::string_view section)
{
    return !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

} // namespace

std::string Ini::getString(const fs::path& file, std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t bufferSize)
{
    const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    return cache().withFile(file, [&](const IniFile& entry, const std::string&) {
        const std::string* line = entry.findLine(section, key);
        const std::string_view value = line ? keyValue(*line)->second : defaultValue;
        return std::string(value.substr(0, limit));
    });
}

std::vector<std::pair<std::string, std::string>> Ini::getSection(const fs::path& file, std::string_view section,
                                                                 std::size_t bufferSize)
{
    const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    return cache().withFile(file, [&](const IniFile& entry, const std::string&) {
        std::vector<std::pair<std::string, std::string>> values;
        const auto s = entry.sections.find(asciiLower(trimSpace(section)));
        if (s == entry.sections.end())
            return values;
        values.reserve(s->second.keys.size());
        for (const auto& [key, at] : s->second.keys) {
            const std::string_view value = keyValue(entry.blocks[at.block].lines[at.line])->second;
            values.emplace_back(key, std::string(value.substr(0, limit)));
        }
        return values;
    });
}

std::int32_t Ini::getInt(const fs::path& file, std::string_view section, std::string_view key,
                         std::int32_t defaultValue)
{
    const std::string text = getString(file, section, key, {});
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return defaultValue;
    std::int64_t value = 0;
    constexpr std::int64_t cap = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(cap, value * 10 + (text[i] - '0'));
    value = negative ? -value : value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool Ini::putString(const fs::path& file, std::string_view section, std::string_view key, std::string_view value,
                    FileAccess access)
{
    const std::pair<std::string_view, std::string_view> one{key, value};
    return putStrings(file, section, std::span(&one, 1), access);
}

bool Ini::putStrings(const fs::path& file, std::string_view section,
                     std::span<const std::pair<std::string_view, std::string_view>> values, FileAccess access)
{
    if (!validSection(section))
        return false;
    // A key line starting with "[" would read back as a section line and take the keys after it along.
    auto refused = [](std::string_view key, std::string_view value) {
        const std::string_view name = trimSpace(key);
        return hasLineBreak(key) || hasLineBreak(value) || name.empty() || name.front() == '[' ||
               name.find('=') != std::string_view::npos;
    };
    std::size_t accepted = 0;
    for (const auto& [key, value] : values)
        accepted += refused(key, value) ? 0 : 1;
    if (accepted == 0)
        return values.empty(); // nothing to write: the file is left alone
    const bool allValid = accepted == values.size();
    const std::string_view trimmedSection = trimSpace(section);
    return cache().withFile(file, [&](IniFile& entry, const std::string& path) {
        if (entry.unreadable)
            return false;
        for (const auto& [key, value] : values)
            if (!refused(key, value))
                entry.setValue(trimmedSection, trimSpace(key), trimSpace(value));
        return cache().write(entry, path, access) && allValid;
    });
}

bool Ini::hasSection(const fs::path& file, std::string_view section)
{
    return cache().withFile(file, [&](const IniFile& entry, const std::string&) {
        return entry.sections.count(asciiLower(trimSpace(section))) != 0;
    });
}

bool Ini::addSection(const fs::path& file, std::string_view section, FileAccess access)
{
    if (!validSection(section))
        return false;
    return cache().withFile(file, [&](IniFile& entry, const std::string& path) {
        if (entry.sections.count(asciiLower(trimSpace(section))))
            return true;
        if (entry.unreadable)
            return false;
        entry.addSection(trimSpace(section));
        return cache().write(entry, path, access);
    });
}

bool Ini::removeSection(const fs::path& file, std::string_view section)
{
    return cache().withFile(file, [&](IniFile& entry, const std::string& path) {
        if (!entry.sections.count(asciiLower(trimSpace(section))))
            return true;
        if (entry.unreadable)
            return false;
        entry.removeSection(trimSpace(section));
        return cache().write(entry, path, FileAccess::Keep);
    });
}

Ini::Batch::Batch()
{
    cache().beginBatch();
}

Ini::Batch::~Batch()
{
    finish();
}

bool Ini::Batch::finish()
{
    if (finished_)
        return true;
    finished_ = true;
    return cache().endBatch();
}

bool Ini::flush()
{
    return cache().flush();
}

void Ini::forget(const fs::path& file)
{
    cache().forget(file);
}

void Ini::clearCache()
{
    cache().clear();
}

IniKeyLines::IniKeyLines(std::string_view text, std::size_t bufferSize)
    : rest_(text), limit_(bufferSize == 0 ? 0 : bufferSize - 1)
{
}

bool IniKeyLines::next()
{
    while (!rest_.empty()) {
        const std::string_view line = takeLine(rest_);
        if (const auto name = sectionName(line)) {
            section_ = *name;
            ++sectionNumber_;
        } else if (sectionNumber_ > 0) {
            if (const auto kv = keyValue(line)) {
                name_ = kv->first;
                value_ = kv->second.substr(0, limit_);
                return true;
            }
        }
    }
    return false;
}

} // namespace velmora::platform
