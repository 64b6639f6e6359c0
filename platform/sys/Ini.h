#pragma once
// Settings files in the private-profile format: "[Section]" lines followed by "key=value" lines.
//
// Semantics the client relies on:
// - section and key names are compared without regard to ASCII case; the first match counts;
// - names and values are trimmed of blanks and tabs; values keep every other byte as it is (cp1252);
// - a missing file, section or key reads as the default;
// - a read goes through a buffer of `bufferSize` bytes: a longer value (or default) comes back cut to
//   bufferSize - 1 bytes, as the original buffer-based reader did;
// - getInt takes the leading number of the value (blanks, optional sign, digits), else the default;
//   values beyond 32 bits are clamped;
// - a write replaces the key's value in place (keeping the key's spelling), appends a new key after the
//   last non-blank line of its section and a new section at the end of the file, and creates the file
//   (not its folder); lines it does not understand are kept; a new file gets CR LF line ends, an existing
//   one keeps those of its first line (a line that itself ends in CR is written with CR LF, so it reads
//   back the same); files are replaced whole through writeFileAtomic;
// - a write is refused (false, nothing changed) when the value, key or section holds CR or LF, the key
//   is empty, holds "=" or starts with "[", the section holds "]", or the file cannot be written.
// Values are not unquoted: what is written is what is read back.
//
// Caching: each file is parsed once and kept; writes go through the cache and to disk at once (or at the
// end of a Batch, see below). Before a cached file is used it is checked with one stat(): a change of
// size, modification or change time, or inode (an outside write, a delete, a replace) makes it re-read.
// An outside rewrite of the same size within the file system's timestamp granularity (a few ms) could go
// unseen; the client's own files are only written through Ini. Two paths naming the same file (another
// case of an existing name, "\" instead of "/", "." and "..", a symbolic link) share one entry.
// Thread-safe; normally used from the window thread only.
#include "platform/sys/Paths.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::platform {

class Ini {
public:
    static constexpr std::size_t defaultBufferSize = 5000;

    static std::string getString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                                 std::string_view defaultValue = {}, std::size_t bufferSize = defaultBufferSize);
    static std::int32_t getInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                               std::int32_t defaultValue);
    // `access` applies to the file written (see FileAccess); Keep preserves an existing file's mode.
    static bool putString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                          std::string_view value, FileAccess access = FileAccess::Keep);
    // Many keys of one section with one look at the file and one write: each pair as putString would write
    // it, in order; a pair putString would refuse is left out and makes the result false, as does a failed
    // write. A refused section, or no pair to write, leaves the file alone. For bulk writers (a map save).
    static bool putStrings(const std::filesystem::path& file, std::string_view section,
                           std::span<const std::pair<std::string_view, std::string_view>> values,
                           FileAccess access = FileAccess::Keep);

    // Every key of a section with the value getString gives for it (keys in lower case, in no particular
    // order); empty when the file or the section is missing. One look at the file for the whole section,
    // where reading key by key costs one each: for readers of many keys (the record caches).
    static std::vector<std::pair<std::string, std::string>>
    getSection(const std::filesystem::path& file, std::string_view section, std::size_t bufferSize = defaultBufferSize);

    // Whether the file holds the section (even an empty one), and creating an empty section at the end.
    static bool hasSection(const std::filesystem::path& file, std::string_view section);
    static bool addSection(const std::filesystem::path& file, std::string_view section,
                           FileAccess access = FileAccess::Keep);
    // Removes the section with all its lines (every copy of it, when the file repeats it); the rest of the
    // file stays as it was. True when the file no longer holds the section, also when it never did.
    static bool removeSection(const std::filesystem::path& file, std::string_view section);

    // Groups many writes. While a Batch is alive, writes change the cache only, and each changed file is
    // written once when the outermost Batch ends (finish() or the destructor). Reads through Ini see the
    // changes at once; anything reading the file otherwise sees them at the end. A change made on disk by
    // someone else in between wins over the pending ones (a file deleted and then rewritten through Ini
    // keeps only the new keys; delete a file before the batch that rewrites it). Use it for bulk writers such as a map
    // save: each write-through replaces the whole file, which costs about a millisecond on a journalling file system.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch; when it is the outermost one, writes the changed files. False when a file
        // could not be written (its pending changes are dropped and the file stays as it was).
        bool finish();

    private:
        bool finished_ = false;
    };

    // Writes every pending change now; false when a file could not be written.
    static bool flush();

    // Drops the cached copy of one file / of every file (tests, and code that deletes files it wrote).
    static void forget(const std::filesystem::path& file);
    static void clearCache();
};

// The key lines of a settings file's text one after the other, each with its section: for a reader that takes in
// most of a file in one pass past the cache, a file that only its owner writes, and always whole (a map's
// settings, a thousand keys), where the cache would index every key of a file read once and then replaced.
// Names come as they stand in the text (compare them without regard to ASCII case), trimmed as Ini trims them,
// and values cut at the buffer size as getString cuts them; lines before the first section and lines without a
// key are passed over. A section may come more than once and a key more than once in a section: as for
// getString, the first of a key (in file order, over every copy of its section) counts. The views point into
// the text.
class IniKeyLines {
public:
    explicit IniKeyLines(std::string_view text, std::size_t bufferSize = Ini::defaultBufferSize);

    // Moves to the next key line; false when there is none left.
    bool next();

    // The current key line's section name, and how many section lines came up to it (1 for the first
    // section), so that a reader sees where a section starts.
    std::string_view section() const { return section_; }
    std::size_t sectionNumber() const { return sectionNumber_; }
    std::string_view name() const { return name_; }
    std::string_view value() const { return value_; }

private:
    std::string_view rest_;
    std::size_t limit_;
    std::string_view section_;
    std::size_t sectionNumber_ = 0;
    std::string_view name_;
    std::string_view value_;
};

} // namespace velmora::platform
