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

// What identifies one version of a file on disk.
struct Stamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const Stamp& o) const
    {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

Stamp stampOf(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// One parsed file: its lines as they are (without line ends) and an index of sections and keys.
struct IniFile {
    struct Section {
        std::size_t header = 0; // line of the first "[name]"
        std::size_t last = 0;   // last non-blank line of that first block (where new keys go after)
        std::unordered_map<std::string, std::size_t> keys; // lower-case key -> line (first wins)
    };

    Stamp stamp;
    std::vector<std::string> lines;
    std::string eol = "\r\n";
    std::unordered_map<std::string, Section> sections; // lower-case name -> first section

    void parse(std::string_view text)
    {
        lines.clear();
        eol = "\r\n";
        std::size_t pos = 0;
        bool first = true;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            const bool hasEnd = end != std::string_view::npos;
            if (!hasEnd)
                end = text.size();
            std::string_view line = text.substr(pos, end - pos);
            const bool cr = !line.empty() && line.back() == '\r';
            if (cr)
                line.remove_suffix(1);
            if (first && hasEnd && !cr)
                eol = "\n"; // keep the file's own line ends
            first = false;
            lines.emplace_back(line);
            pos = end + 1;
        }
        reindex();
    }

    static std::optional<std::string_view> sectionName(std::string_view line)
    {
        line = trimSpace(line);
        if (line.empty() || line.front() != '[')
            return std::nullopt;
        line.remove_prefix(1);
        const std::size_t close = line.find(']');
        return trimSpace(close == std::string_view::npos ? line : line.substr(0, close));
    }

    static std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line)
    {
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = trimSpace(line.substr(0, eq));
        if (key.empty())
            return std::nullopt;
        return std::pair{key, trimSpace(line.substr(eq + 1))};
    }

    void reindex()
    {
        sections.clear();
        Section* current = nullptr;
        bool inFirstBlock = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (auto name = sectionName(lines[i])) {
                auto [it, fresh] = sections.try_emplace(asciiLower(*name));
                if (fresh)
                    it->second.header = it->second.last = i;
                current = &it->second;
                inFirstBlock = fresh;
                continue;
            }
            if (!current)
                continue; // lines before the first section belong to none
            if (inFirstBlock && !trimSpace(lines[i]).empty())
                current->last = i;
            if (auto kv = keyValue(lines[i]))
                current->keys.try_emplace(asciiLower(kv->first), i);
        }
    }

    const std::string* findLine(std::string_view section, std::string_view key) const
    {
        const auto s = sections.find(asciiLower(section));
        if (s == sections.end())
            return nullptr;
        const auto k = s->second.keys.find(asciiLower(key));
        return k == s->second.keys.end() ? nullptr : &lines[k->second];
    }

    std::string serialize() const
    {
        std::string out;
        std::size_t total = 0;
        for (const auto& line : lines)
            total += line.size() + eol.size();
        out.reserve(total);
        for (const auto& line : lines) {
            out += line;
            out += eol;
        }
        return out;
    }
};

class IniCache {
public:
    template <typename F> auto withFile(const fs::path& file, F&& use)
    {
        std::lock_guard lock(mutex_);
        const std::string key = keyFor(file);
        IniFile& entry = files_[key];
        const Stamp now = stampOf(key);
        if (!(now == entry.stamp)) {
            entry.stamp = now;
            if (now.exists) {
                entry.parse(readFile(key).value_or(std::string()));
            } else {
                entry.lines.clear();
                entry.reindex();
            }
        }
        return use(entry, key);
    }

    void forget(const fs::path& file)
    {
        std::lock_guard lock(mutex_);
        files_.erase(keyFor(file));
        aliases_.erase(file.native());
    }

    void clear()
    {
        std::lock_guard lock(mutex_);
        files_.clear();
        aliases_.clear();
    }

private:
    // One key per file: "\" converted, names matched without regard to case, made absolute, with
    // symbolic links and "." / ".." resolved. Remembered per absolute spelling while the file exists.
    std::string keyFor(const fs::path& file)
    {
        const auto alias = aliases_.find(file.native());
        if (alias != aliases_.end()) {
            if (stampOf(alias->second).exists)
                return alias->second;
            aliases_.erase(alias);
        }
        std::error_code ec;
        fs::path resolved = fs::absolute(resolvePath(file.native()), ec);
        fs::path canonical = fs::weakly_canonical(resolved, ec);
        std::string key = ec ? resolved.lexically_normal().native() : canonical.native();
        if (file.is_absolute() && stampOf(key).exists)
            aliases_[file.native()] = key;
        return key;
    }

    std::mutex mutex_;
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

// Writes the entry's lines to disk; on failure the cached copy is dropped so the next use re-reads
// the unchanged file.
bool store(IniFile& entry, const std::string& path, FileAccess access)
{
    if (!writeFileAtomic(path, entry.serialize(), access)) {
        entry.stamp = Stamp{};
        entry.stamp.size = -1; // never equal to a real file: forces a re-read
        return false;
    }
    entry.stamp = stampOf(path);
    return true;
}

std::size_t appendSection(IniFile& entry, std::string_view section)
{
    entry.lines.push_back("[" + std::string(section) + "]");
    return entry.lines.size() - 1;
}

} // namespace

std::string Ini::getString(const fs::path& file, std::string_view section, std::string_view key,
                           std::string_view defaultValue, std::size_t bufferSize)
{
    const std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
    return cache().withFile(file, [&](const IniFile& entry, const std::string&) {
        const std::string* line = entry.findLine(section, key);
        const std::string_view value = line ? IniFile::keyValue(*line)->second : defaultValue;
        return std::string(value.substr(0, limit));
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
    const std::string_view name = trimSpace(key);
    if (!validSection(section) || hasLineBreak(key) || hasLineBreak(value) || name.empty() ||
        name.find('=') != std::string_view::npos)
        return false;
    const std::string_view trimmedSection = trimSpace(section);
    return cache().withFile(file, [&](IniFile& entry, const std::string& path) {
        const std::string newLine = std::string(name) + "=" + std::string(trimSpace(value));
        const auto s = entry.sections.find(asciiLower(trimmedSection));
        if (s == entry.sections.end()) {
            appendSection(entry, trimmedSection);
            entry.lines.push_back(newLine);
        } else if (const auto k = s->second.keys.find(asciiLower(name)); k != s->second.keys.end()) {
            // In place, keeping the key's spelling in the file.
            entry.lines[k->second] =
                std::string(IniFile::keyValue(entry.lines[k->second])->first) + "=" + std::string(trimSpace(value));
        } else {
            entry.lines.insert(entry.lines.begin() + static_cast<std::ptrdiff_t>(s->second.last + 1), newLine);
        }
        entry.reindex();
        return store(entry, path, access);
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
        appendSection(entry, trimSpace(section));
        entry.reindex();
        return store(entry, path, access);
    });
}

void Ini::forget(const fs::path& file)
{
    cache().forget(file);
}

void Ini::clearCache()
{
    cache().clear();
}

} // namespace velmora::platform
