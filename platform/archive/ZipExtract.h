#pragma once
// Zip archives read with libzip and unpacked by our own code, all or nothing.
//
// extractArchives() unpacks one or several archives, in order, into a target folder:
// 1. Every entry of every archive is checked before anything is written. "/" and "\" both separate
//    folders. An absolute name, a drive prefix ("C:"), a ".." part, a control character, a symbolic
//    link, device or other special entry, an entry that cannot be read (unknown compression or
//    encryption, or encrypted without a working password), more entries or more declared bytes than
//    the limits allow, or a target reached through an existing symbolic link refuses the whole run.
// 2. Existing names are found without regard to ASCII case, as the client finds its files, so
//    "Data\X" replaces "data/x"; new names keep the archive's case, and a later entry that differs only
//    in case goes to the same file. A later entry (of the same or a later archive) wins.
// 3. Each file to write is unpacked into a temporary file beside its target, its size and CRC checked
//    against the entry's header while the limits are counted on the bytes actually read (a lying header
//    stops there). Only when every file is complete are the temporary files renamed into place.
// 4. Any failure removes the temporary files and the folders made for them, keeps every old file and
//    reports why. A replaced file keeps its permission bits; a new one gets 0644, or 0755 when the archive
//    marks it executable; set-id and sticky bits are never set. Files take the entry's time.
//
// The renames at the end are the only step that is not all or nothing: they follow checks that leave
// nothing for them to fail on but a change made to the folder by someone else at that moment.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform::archive {

// Bounds on what one run may unpack; uncompressed bytes as read, not as declared.
struct ExtractLimits {
    std::uint64_t maxEntries = 65536;                    // entries in all archives of a run together
    std::uint64_t maxEntrySize = std::uint64_t(1) << 30; // bytes of one entry (1 GiB)
    std::uint64_t maxTotalSize = std::uint64_t(4) << 30; // bytes of all entries of a run (4 GiB)
};

// What to do with an entry whose target file exists.
enum class Overwrite {
    Always, // replace it
    Ask,    // ask askOverwrite
    Never,  // keep it, skip the entry
};

enum class OverwriteAnswer { No, Yes, All, None };

enum class MessageKind { Info, Error };

struct ExtractOptions {
    bool useFolderNames = true;     // false: every file goes straight into the target folder, folders dropped
    bool spaceToUnderscore = false; // blanks in names become "_"
    bool extractOnlyNewer = false;  // an existing file is replaced only by an entry with a later time
    bool testOnly = false;          // check and read every entry (sizes, CRC), write nothing
    bool crlfLineEnds = false;      // line ends of written files (CR, LF, CR LF) become CR LF
    Overwrite overwrite = Overwrite::Always;
    ExtractLimits limits;

    // Which entries take part, by archive position and stored name with "\" turned into "/"; all when
    // unset. Entries left out are still checked (a bad entry refuses the run) but not read or written.
    std::function<bool(std::size_t archive, std::string_view name)> selected;
    // Asked once per existing target with Overwrite::Ask; "All" and "None" hold for the rest of the run.
    std::function<OverwriteAnswer(const std::string& name)> askOverwrite;
    // Asked when an encrypted entry opens with none of the passwords given so far; nothing means no
    // password, and then nothing more is asked during the run.
    std::function<std::optional<std::string>()> askPassword;
    // Before each entry is read for writing or testing, with its name and size; true cancels the run.
    std::function<bool(const std::string& name, std::uint64_t size)> cancel;
    // Progress lines and the reason of a failure.
    std::function<void(MessageKind kind, const std::string& text)> message;
};

struct ExtractResult {
    bool ok = false;
    std::string error;                          // why the run failed; empty when ok
    std::vector<std::filesystem::path> written; // files put in place, in order (none in test mode)
};

// Unpacks `archives` in order into the existing folder `targetFolder`. Names in messages and callbacks
// are the stored names with "\" separators and control bytes shown as "?".
ExtractResult extractArchives(const std::vector<std::filesystem::path>& archives,
                              const std::filesystem::path& targetFolder, const ExtractOptions& options = {});

// One entry as the archive's central directory describes it.
struct ArchiveEntry {
    std::string name; // stored bytes, unconverted
    std::uint64_t size = 0;
    std::uint64_t packedSize = 0;
    std::uint32_t crc = 0;
    std::time_t time = 0;
    std::uint16_t method = 0; // compression method number
    bool encrypted = false;
};

// The entries of an archive in stored order, or nothing with `error` set when it cannot be read.
std::optional<std::vector<ArchiveEntry>> listArchive(const std::filesystem::path& archive,
                                                     std::string* error = nullptr);

// A compression method's name as listings show it ("Stored", "Deflated", ...; "Unk:<n>" when unknown).
std::string compressionMethodName(std::uint16_t method);

// The version of the zip library: its numbers, and what follows them ("" for a release).
struct LibraryVersion {
    int major = 0, minor = 0, revision = 0;
    std::string extra;
};
LibraryVersion zipLibraryVersion();

} // namespace velmora::platform::archive
