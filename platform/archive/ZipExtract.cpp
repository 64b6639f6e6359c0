/*
 * Unpacks zip archives with libzip in four phases run by Run::execute. check reads every entry of
 * every archive and refuses the whole run on an unsafe name, a link or special file, an unreadable
 * method, or a limit. decide maps each selected entry to a target through Resolver, which matches
 * existing names without regard to case and never passes a symbolic link, then applies the
 * overwrite rules and collects passwords. unpack streams each entry into a temporary file beside
 * its target while checking size and CRC, and commit renames the temporary files into place. Until
 * commit clears them, Run's destructor removes the temporary files and created folders.
 */
#include "platform/archive/ZipExtract.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

namespace fs = std::filesystem;

namespace velmora::platform::archive {
namespace {

using ZipPtr = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// A deleter, so an opened entry is closed on every return path of tryPassword and copyEntry.
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

// One read buffer of this size is allocated per entry that is copied.
constexpr std::size_t kChunk = 64 * 1024;
// How many times the password question is asked for one entry that no known password opens.
constexpr int kPasswordTries = 3;
// Names the file system takes, checked before anything is written so that no rename can fail on them.
constexpr std::size_t kMaxNamePart = NAME_MAX;
constexpr std::size_t kMaxPath = PATH_MAX - 32; // room for the temporary file's name

// Turns a libzip error code into its text through a temporary zip_error_t, which is released
// afterwards.
std::string libzipError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Opens read-only, and zip_discard closes the archive without writing. On failure the pointer is
// null and only then is `error` set.
ZipPtr openArchive(const fs::path& file, std::string& error)
{
    int code = 0;
    zip_t* za = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (za == nullptr)
        error = file.filename().string() + ": cannot be opened as a zip archive (" + libzipError(code) + ")";
    return ZipPtr(za, zip_discard);
}

// A stored name as messages show it: "\" separators, control bytes as "?".
std::string shownName(std::string_view name)
{
    // For example "dir/a\tb" is shown as "dir\a?b".
    std::string shown(name);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/')
            c = '\\';
        else if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return shown;
}

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// A null refusal means the name is accepted; otherwise it points to a fixed reason text used in
// the message.
struct ParsedName {
    bool directory = false;
    const char* refusal = nullptr;
};

// Calls `part` for each folder part of a stored name ("" and "." left out) until it returns false.
template <typename Part> void forEachPart(std::string_view name, Part part)
{
    // For "a//./b/" the parts are "a" and "b": empty and "." pieces are skipped, and a final
    // separator adds nothing.
    std::size_t pos = 0;
    while (pos < name.size()) {
        std::size_t end = pos;
        while (end < name.size() && !isSeparator(name[end]))
            ++end;
        const std::string_view piece = name.substr(pos, end - pos);
        pos = end + 1;
        if (!piece.empty() && piece != "." && !part(piece))
            return;
    }
}

// Whether a stored name may be unpacked. Its parts are not kept here: an archive of many deep names
// would otherwise hold every part of every name at once (they are split again, one entry at a time, when
// the targets are decided).
ParsedName parseName(std::string_view name)
{
    // The checks run from cheapest to costliest, and the first failure decides the reason.
    ParsedName parsed;
    if (name.empty()) {
        parsed.refusal = "has an empty name";
        return parsed;
    }
    // The whole stored name is held to the same bound later applied to root plus target.
    if (name.size() > kMaxPath) {
        parsed.refusal = "has a name longer than the file system allows";
        return parsed;
    }
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            parsed.refusal = "holds a control character";
            return parsed;
        }
    }
    // "/x" and "\x" are refused here; a name like "C:x" is refused as a drive prefix below.
    if (isSeparator(name.front())) {
        parsed.refusal = "is an absolute path";
        return parsed;
    }
    const char first = asciiLower(name.front());
    if (name.size() >= 2 && name[1] == ':' && first >= 'a' && first <= 'z') {
        parsed.refusal = "has a drive prefix";
        return parsed;
    }
    // A name ending in a separator is a folder entry; check() may also set this from the entry's
    // Unix mode.
    parsed.directory = isSeparator(name.back());
    forEachPart(name, [&](std::string_view part) {
        if (part == "..")
            parsed.refusal = "has a \"..\" part";
        else if (part.size() > kMaxNamePart)
            parsed.refusal = "has a name longer than the file system allows";
        // Returning false stops the walk at the first bad part, so the earliest refusal is kept.
        return parsed.refusal == nullptr;
    });
    return parsed;
}

// Splits in the same way as parseName. It is called for one entry at a time in decide, so only
// that entry's parts are held.
std::vector<std::string> nameParts(std::string_view name)
{
    std::vector<std::string> parts;
    forEachPart(name, [&](std::string_view part) {
        parts.emplace_back(part);
        return true;
    });
    return parts;
}

// One record per entry of every archive, in archive order and then index order; check fills the
// archive fields, decide fills the target fields.
struct Entry {
    std::size_t archive = 0;
    zip_uint64_t index = 0;
    std::string name; // stored bytes
    std::string shown;
    ParsedName parsed;
    bool selected = true;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    bool crcKnown = false; // AES entries may carry no CRC; their own authentication code is checked instead
    std::time_t time = 0;
    bool encrypted = false;
    bool executable = false;

    std::string target; // relative to the target folder, as resolved
    bool read = false;  // read in the writing (or testing) phase
    // Set by findPassword only for encrypted files that will be read, and then used by copyEntry.
    std::optional<std::string> password;
};

// What is known of a path below the target folder: what lies there now, or what the run will put there.
struct Node {
    // onDisk is true for a path found by lstat or made by makeFolders. mode and time come from
    // lstat and stay 0 for planned names.
    bool directory = false;
    bool onDisk = false;
    mode_t mode = 0;
    std::time_t time = 0;
};

// An empty parent stands for the root, so no leading "/" appears.
std::string joinRelative(const std::string& parent, const std::string& name)
{
    return parent.empty() ? name : parent + "/" + name;
}

// Finds the targets of entry names below the root folder: existing names without regard to case (as the
// client finds its files), new names as the first entry spells them, never through a symbolic link.
class Resolver {
public:
    explicit Resolver(fs::path root) : root_(std::move(root)) {}

    // Sets `target` to the relative path of the entry's target, or returns why it may not be written.
    std::string resolve(const std::vector<std::string>& parts, bool directory, std::string& target)
    {
        // Each part is resolved under the previous one. As long as the parent exists, an existing
        // name is looked for; otherwise newNames_ keeps the first spelling per parent. Example
        // with no "Data" on disk: "Data/A.txt" plans "Data" and "Data/A.txt"; a later "data/a.txt"
        // maps to the same target, and in unpack the later entry wins.
        std::string rel;
        bool parentOnDisk = true;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            // Every part but the last must be a folder; the last one is a folder only for a folder
            // entry.
            const bool wantDirectory = k + 1 < parts.size() || directory;
            std::string child;
            if (parentOnDisk) {
                if (auto found = findNameIgnoringCase(root_ / rel, parts[k])) {
                    child = joinRelative(rel, *found);
                    // Each existing path is examined once and cached. lstat does not follow links,
                    // so a link part is seen and refused.
                    if (!nodes_.count(child)) {
                        struct stat st;
                        if (::lstat((root_ / child).c_str(), &st) != 0)
                            return "cannot examine its target";
                        if (S_ISLNK(st.st_mode))
                            return "reaches its target through a symbolic link";
                        if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
                            return "has a special file as its target";
                        nodes_[child] = Node{S_ISDIR(st.st_mode), true, st.st_mode, st.st_mtime};
                    }
                }
            }
            if (child.empty()) {
                // Planned names are keyed by their parent and their lowercased spelling, so names
                // differing only in case share one node.
                auto& planned = newNames_[rel];
                const std::string key = asciiLower(parts[k]);
                auto it = planned.find(key);
                if (it == planned.end()) {
                    it = planned.emplace(key, parts[k]).first;
                    // The first entry to plan a name fixes whether it is a folder or a file.
                    nodes_[joinRelative(rel, parts[k])] = Node{wantDirectory, false, 0, 0};
                }
                child = joinRelative(rel, it->second);
            }
            // Both branches above leave child in nodes_, so at() finds it.
            const Node& node = nodes_.at(child);
            if (wantDirectory && !node.directory)
                return "needs a folder where a file is";
            if (!wantDirectory && node.directory)
                return "would replace a folder";
            // Below a name that is not on disk nothing can exist, so the search on disk is skipped
            // for the deeper parts.
            parentOnDisk = node.onDisk;
            rel = std::move(child);
        }
        target = std::move(rel);
        return {};
    }

    const Node& node(const std::string& rel) const { return nodes_.at(rel); }
    Node& node(const std::string& rel) { return nodes_.at(rel); }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
    std::map<std::string, Node> nodes_;
    std::map<std::string, std::map<std::string, std::string>> newNames_;
};

// Turns every line end (CR, LF or CR LF) into CR LF, across chunk boundaries.
class CrlfWriter {
public:
    // afterCr_ outlives a call, so a CR that ends one chunk and an LF that starts the next give a
    // single CR LF. Example: "a\r\nb\nc\r" becomes "a\r\nb\r\nc\r\n".
    void convert(const char* data, std::size_t size, std::string& out)
    {
        out.clear();
        for (std::size_t i = 0; i < size; ++i) {
            const char c = data[i];
            if (c == '\n' && afterCr_) {
                afterCr_ = false;
                continue;
            }
            afterCr_ = c == '\r';
            if (c == '\r' || c == '\n')
                out += "\r\n";
            else
                out += c;
        }
    }

private:
    bool afterCr_ = false;
};

// Partial writes continue from where they stopped and EINTR retries; an error or a zero-byte write
// ends with false.
bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A temporary file already written and the final path it is renamed to in commit.
struct Staged {
    fs::path temp;
    fs::path target;
};

class Run {
public:
    // The archive list and the options are held by reference, so they must outlive the Run, as
    // they do in extractArchives.
    Run(const std::vector<fs::path>& archives, const fs::path& root, const ExtractOptions& options)
        : archives_(archives), options_(options), resolver_(root)
    {
    }

    // After a successful commit both lists are empty, so this undoes only a failed or unfinished
    // run.
    ~Run() { rollBack(); }

    ExtractResult execute()
    {
        ExtractResult result;
        // The phases short-circuit: nothing is written before unpack, and nothing is renamed
        // unless every entry was staged.
        result.ok = check() && decide() && unpack() && commit();
        if (result.ok)
            result.written = std::move(written_);
        else
            result.error = error_;
        return result;
    }

private:
    // Keeps the reason and reports it as an Error message; returns false so callers can return it
    // directly.
    bool fail(std::string text)
    {
        error_ = std::move(text);
        say(MessageKind::Error, error_);
        return false;
    }

    bool refuse(const Entry& entry, const std::string& reason)
    {
        return fail(archives_[entry.archive].filename().string() + ": entry \"" + entry.shown + "\" " + reason);
    }

    void say(MessageKind kind, const std::string& text) const
    {
        if (options_.message)
            options_.message(kind, text);
    }

    // The filter always sees "/" separators, whichever separator the archive stored.
    bool selected(std::size_t archive, const std::string& name) const
    {
        if (!options_.selected)
            return true;
        std::string slashed = name;
        for (char& c : slashed)
            if (c == '\\')
                c = '/';
        return options_.selected(archive, slashed);
    }

    // Every entry of every archive, before anything is written.
    bool check()
    {
        // count and declared run over all archives together. declared sums the header sizes of
        // every file entry, selected or not.
        std::uint64_t count = 0;
        std::uint64_t declared = 0;
        for (std::size_t a = 0; a < archives_.size(); ++a) {
            std::string error;
            ZipPtr za = openArchive(archives_[a], error);
            if (!za)
                return fail(error);
            const zip_int64_t entries = zip_get_num_entries(za.get(), 0);
            if (entries < 0)
                return fail(archives_[a].filename().string() + ": cannot be read");
            count += static_cast<std::uint64_t>(entries);
            if (count > options_.limits.maxEntries)
                return fail(archives_[a].filename().string() + ": more than " +
                            std::to_string(options_.limits.maxEntries) + " entries");
            for (zip_int64_t i = 0; i < entries; ++i) {
                Entry entry;
                entry.archive = a;
                entry.index = static_cast<zip_uint64_t>(i);
                zip_stat_t st;
                zip_stat_init(&st);
                // ZIP_FL_ENC_RAW gives the stored name bytes without converting them.
                if (zip_stat_index(za.get(), entry.index, ZIP_FL_ENC_RAW, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
                    return fail(archives_[a].filename().string() + ": entry " + std::to_string(i + 1) +
                                " cannot be read");
                entry.name = st.name;
                entry.shown = shownName(entry.name);
                entry.size = st.size;
                entry.crc = st.crc;
                // Without a CRC in the header, copyEntry skips the CRC comparison for this entry.
                entry.crcKnown = (st.valid & ZIP_STAT_CRC) != 0;
                entry.time = st.mtime;
                entry.encrypted = st.encryption_method != ZIP_EM_NONE;
                entry.parsed = parseName(entry.name);
                if (entry.parsed.refusal)
                    return refuse(entry, entry.parsed.refusal);

                zip_uint8_t system = 0;
                zip_uint32_t attributes = 0;
                // The high 16 bits of the external attributes are read as a Unix mode. When none
                // is recorded, the type is 0 and the entry counts as a file or, by its name, a
                // folder.
                zip_file_get_external_attributes(za.get(), entry.index, 0, &system, &attributes);
                const mode_t mode = attributes >> 16;
                const mode_t type = mode & S_IFMT;
                if (type == S_IFLNK)
                    return refuse(entry, "is a symbolic link");
                if (type != 0 && type != S_IFREG && type != S_IFDIR)
                    return refuse(entry, "is a device or other special file");
                if (type == S_IFDIR)
                    entry.parsed.directory = true;
                // Any execute bit makes a new file 0755 in copyEntry.
                entry.executable = (mode & 0111) != 0;

                // Only file entries carry data, so method, encryption and size are checked only
                // for them.
                if (!entry.parsed.directory) {
                    if (!zip_compression_method_supported(st.comp_method, 0))
                        return refuse(entry, "uses a compression method that cannot be read");
                    if (entry.encrypted && !zip_encryption_method_supported(st.encryption_method, 0))
                        return refuse(entry, "uses an encryption that cannot be read");
                    if (entry.size > options_.limits.maxEntrySize)
                        return refuse(entry, "is larger than the limit of " +
                                                 std::to_string(options_.limits.maxEntrySize) + " bytes");
                    declared += entry.size;
                    if (declared > options_.limits.maxTotalSize)
                        return refuse(entry, "takes the archives beyond the limit of " +
                                                 std::to_string(options_.limits.maxTotalSize) + " bytes");
                }
                // Unselected entries have still passed every check above, so one bad entry refuses
                // the run even when it is not selected.
                entry.selected = selected(a, entry.name);
                entries_.push_back(std::move(entry));
            }
            // The archives stay open for decide, unpack and the password tries; entry.archive
            // indexes zips_.
            zips_.push_back(std::move(za));
        }
        return true;
    }

    // Where each selected entry goes and whether it is written; passwords for what will be read.
    bool decide()
    {
        // All or None from the overwrite prompt holds for the remaining entries of the run.
        bool overwriteAll = false;
        bool overwriteNone = false;
        for (Entry& entry : entries_) {
            // Without folder names, folder entries produce nothing.
            if (!entry.selected || (entry.parsed.directory && !options_.useFolderNames))
                continue;
            std::vector<std::string> parts = nameParts(entry.name);
            // Only the last part is kept, so "docs/a/readme.txt" goes to "readme.txt" in the
            // target folder.
            if (!options_.useFolderNames && !parts.empty())
                parts.erase(parts.begin(), parts.end() - 1);
            if (options_.spaceToUnderscore)
                for (std::string& part : parts)
                    for (char& c : part)
                        if (c == ' ')
                            c = '_';
            if (parts.empty())
                continue; // names only the target folder itself ("./")
            const std::string why = resolver_.resolve(parts, entry.parsed.directory, entry.target);
            if (!why.empty())
                return refuse(entry, why);
            // Checked after resolution, because existing spellings and the root add to the length.
            if ((resolver_.root() / entry.target).native().size() > kMaxPath)
                return refuse(entry, "has a name longer than the file system allows");
            // Test mode reads every selected file whatever exists on disk; folder entries are not
            // read.
            if (options_.testOnly) {
                entry.read = !entry.parsed.directory;
            } else if (entry.parsed.directory) {
                entry.read = true;
            } else {
                entry.read = true;
                const Node& node = resolver_.node(entry.target);
                if (node.onDisk) {
                    std::string skip;
                    // The order decides the outcome: an entry no newer than the existing file is
                    // skipped first, then Never keeps it, then Ask asks. Example with Ask: an
                    // answer of All writes this file and every later existing one without asking
                    // again.
                    if (options_.extractOnlyNewer && entry.time <= node.time)
                        skip = "not newer";
                    else if (options_.overwrite == Overwrite::Never)
                        skip = "exists";
                    else if (options_.overwrite == Overwrite::Ask && !overwriteAll) {
                        // When None was answered before, or no callback is set, the answer stays
                        // None and the file is kept.
                        OverwriteAnswer answer = OverwriteAnswer::None;
                        if (!overwriteNone && options_.askOverwrite)
                            answer = options_.askOverwrite(entry.shown);
                        overwriteAll = answer == OverwriteAnswer::All;
                        overwriteNone = answer == OverwriteAnswer::None;
                        if (answer != OverwriteAnswer::Yes && !overwriteAll)
                            skip = "exists";
                    }
                    if (!skip.empty()) {
                        entry.read = false;
                        say(MessageKind::Info, "skipping: " + entry.shown + " (" + skip + ")");
                    }
                }
            }
            // Passwords are collected here, before anything is written, and only for files that
            // will be read.
            if (entry.read && entry.encrypted && !entry.parsed.directory && !findPassword(entry))
                return false;
        }
        return true;
    }

    // Tries an entry with a password; 1 opens, 0 wrong password, -1 another fault (error set).
    int tryPassword(const Entry& entry, const std::string& password)
    {
        zip_t* za = zips_[entry.archive].get();
        // The entry is opened only to test the password; the handle closes on return.
        ZipFilePtr file(zip_fopen_index_encrypted(za, entry.index, 0, password.c_str()));
        if (file)
            return 1;
        const int code = zip_error_code_zip(zip_get_error(za));
        // The archive's error is cleared so later opens do not see this one.
        zip_error_clear(za);
        if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD)
            return 0;
        refuse(entry, "cannot be opened (" + libzipError(code) + ")");
        return -1;
    }

    bool findPassword(Entry& entry)
    {
        // Passwords that opened earlier entries are tried first, without asking.
        for (const std::string& known : passwords_) {
            const int opened = tryPassword(entry, known);
            if (opened < 0)
                return false;
            if (opened > 0) {
                entry.password = known;
                return true;
            }
        }
        // The question is asked at most kPasswordTries times per entry. After one refusal no later
        // entry asks again.
        for (int attempt = 0; attempt < kPasswordTries && !passwordRefused_; ++attempt) {
            std::optional<std::string> answer;
            if (options_.askPassword)
                answer = options_.askPassword();
            if (!answer) {
                passwordRefused_ = true;
                break;
            }
            const int opened = tryPassword(entry, *answer);
            if (opened < 0)
                return false;
            if (opened > 0) {
                passwords_.push_back(*answer);
                entry.password = std::move(answer);
                return true;
            }
        }
        return refuse(entry, passwordRefused_ ? "is encrypted and no password was given"
                                              : "is encrypted and every password given was wrong");
    }

    // Makes the folders the target needs that do not exist yet.
    bool makeFolders(const Entry& entry)
    {
        // Walks the target's prefixes: for "a/b/c.txt" it makes "a" and "a/b" when missing and
        // stops before the file name; a folder entry also makes its last part. Each folder made is
        // recorded so rollBack can remove it.
        std::size_t pos = 0;
        while (true) {
            const std::size_t slash = entry.target.find('/', pos);
            const bool last = slash == std::string::npos;
            if (last && !entry.parsed.directory)
                return true;
            const std::string rel = last ? entry.target : entry.target.substr(0, slash);
            Node& node = resolver_.node(rel);
            // Marking the node as on disk keeps later entries from making the same folder again.
            if (!node.onDisk) {
                const fs::path folder = resolver_.root() / rel;
                if (::mkdir(folder.c_str(), 0755) != 0)
                    return refuse(entry, "needs a folder that cannot be made");
                node.onDisk = true;
                createdFolders_.push_back(folder);
            }
            if (last)
                return true;
            pos = slash + 1;
        }
    }

    bool unpack()
    {
        // Maps a target to its index in staged_, so an entry written twice keeps a single rename.
        std::map<std::string, std::size_t> stagedByTarget;
        std::uint64_t total = 0;
        for (const Entry& entry : entries_) {
            if (!entry.read)
                continue;
            // Cancel is asked before every entry that is read, folder entries included, with its
            // declared size.
            if (options_.cancel && options_.cancel(entry.shown, entry.size))
                return fail("cancelled");
            if (!options_.testOnly && !makeFolders(entry))
                return false;
            if (entry.parsed.directory)
                continue;
            say(MessageKind::Info, (options_.testOnly ? "testing: " : "extracting: ") + entry.shown);

            int fd = -1;
            fs::path temp;
            if (!options_.testOnly) {
                const fs::path target = resolver_.root() / entry.target;
                // mkstemp creates and opens a unique file made from the pattern derived from the
                // target.
                std::string pattern = temporaryFilePattern(target);
                fd = ::mkstemp(pattern.data());
                if (fd < 0)
                    return refuse(entry, "cannot be written beside its target");
                temp = pattern;
                const auto at = stagedByTarget.find(entry.target);
                if (at != stagedByTarget.end()) {
                    // A later entry for the same file wins.
                    ::unlink(staged_[at->second].temp.c_str());
                    staged_[at->second].temp = temp;
                } else {
                    stagedByTarget[entry.target] = staged_.size();
                    staged_.push_back({temp, target});
                }
            }
            // In test mode fd is -1 and the entry is only read and checked.
            const bool ok = copyEntry(entry, fd, total);
            // A close error is reported only when the copy itself succeeded; otherwise the copy's
            // reason stands.
            if (fd >= 0 && ::close(fd) != 0 && ok)
                return refuse(entry, "cannot be written beside its target");
            if (!ok)
                return false;
        }
        return true;
    }

    // Reads one entry, checking size and CRC and counting the limits, into `fd` (none in test mode).
    bool copyEntry(const Entry& entry, int fd, std::uint64_t& total)
    {
        zip_t* za = zips_[entry.archive].get();
        // The password found in decide opens the entry; unencrypted entries open without one.
        ZipFilePtr file(entry.password ? zip_fopen_index_encrypted(za, entry.index, 0, entry.password->c_str())
                                       : zip_fopen_index(za, entry.index, 0));
        if (!file)
            return refuse(entry, "cannot be opened (" + std::string(zip_strerror(za)) + ")");
        std::unique_ptr<char[]> buffer(new char[kChunk]);
        std::string converted;
        CrlfWriter crlf;
        std::uint64_t count = 0;
        // The running CRC starts from zlib's initial value.
        uLong crc = crc32(0, nullptr, 0);
        while (true) {
            const zip_int64_t n = zip_fread(file.get(), buffer.get(), kChunk);
            if (n < 0) {
                const int code = zip_error_code_zip(zip_file_get_error(file.get()));
                if (code == ZIP_ER_CRC)
                    return refuse(entry, "fails its CRC check");
                if (code == ZIP_ER_INCONS)
                    return refuse(entry, "does not match its header");
                return refuse(entry, "cannot be read (" + std::string(zip_file_strerror(file.get())) + ")");
            }
            if (n == 0)
                break;
            const auto got = static_cast<std::uint64_t>(n);
            count += got;
            total += got;
            // More bytes than the header declares stops the copy at once, so a false header cannot
            // lift the size limits.
            if (count > entry.size)
                return refuse(entry, "holds more data than its header says");
            if (count > options_.limits.maxEntrySize)
                return refuse(entry,
                              "is larger than the limit of " + std::to_string(options_.limits.maxEntrySize) + " bytes");
            // total counts the bytes actually read across all entries of the run, against the same
            // limit check applied to the declared sizes.
            if (total > options_.limits.maxTotalSize)
                return refuse(entry, "takes the archives beyond the limit of " +
                                         std::to_string(options_.limits.maxTotalSize) + " bytes");
            // The CRC covers the bytes as stored, before any line-end conversion, so it can be
            // compared with the header.
            crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.get()), static_cast<uInt>(n));
            if (fd < 0)
                continue;
            const char* data = buffer.get();
            std::size_t size = static_cast<std::size_t>(n);
            if (options_.crlfLineEnds) {
                crlf.convert(data, size, converted);
                data = converted.data();
                size = converted.size();
            }
            if (!writeAll(fd, data, size))
                return refuse(entry, "cannot be written beside its target");
        }
        if (count != entry.size)
            return refuse(entry, "holds less data than its header says");
        // Entries without a known CRC, such as AES entries, rely on libzip's own authentication
        // check instead.
        if (entry.crcKnown && crc != entry.crc)
            return refuse(entry, "fails its CRC check");
        if (fd < 0)
            return true;
        const Node& node = resolver_.node(entry.target);
        // A replaced file keeps its permission bits; a new file gets 0755 when executable and 0644
        // otherwise.
        const mode_t mode = node.onDisk && !node.directory ? (node.mode & 0777) : (entry.executable ? 0755 : 0644);
        // The access time becomes now and the modification time becomes the entry's own time.
        const struct timespec times[2] = {{0, UTIME_NOW}, {entry.time, 0}};
        if (::fchmod(fd, mode) != 0 || ::futimens(fd, times) != 0 || !syncFileToDisk(fd, resolver_.root() / entry.target))
            return refuse(entry, "cannot be written beside its target");
        return true;
    }

    bool commit()
    {
        for (std::size_t i = 0; i < staged_.size(); ++i) {
            // If a rename fails, the entries already renamed are dropped from staged_, so rollBack
            // removes only the files not yet put in place; the failed one is then at the front.
            if (::rename(staged_[i].temp.c_str(), staged_[i].target.c_str()) != 0) {
                staged_.erase(staged_.begin(), staged_.begin() + static_cast<std::ptrdiff_t>(i));
                createdFolders_.clear(); // they hold files already in place
                return fail(staged_.front().target.string() + ": cannot be put in place");
            }
            written_.push_back(staged_[i].target);
        }
        // The new names reach the disk with their folders, each folder once.
        std::vector<fs::path> folders;
        // Each folder of a written file is listed once, by linear search.
        for (const fs::path& file : written_)
            if (std::find(folders.begin(), folders.end(), file.parent_path()) == folders.end())
                folders.push_back(file.parent_path());
        for (const fs::path& folder : folders)
            syncFolderToDisk(folder);
        staged_.clear();
        createdFolders_.clear();
        return true;
    }

    void rollBack()
    {
        // Folders are removed newest first, so children go before parents; rmdir leaves any folder
        // that is not empty.
        for (const Staged& s : staged_)
            ::unlink(s.temp.c_str());
        staged_.clear();
        for (auto it = createdFolders_.rbegin(); it != createdFolders_.rend(); ++it)
            ::rmdir(it->c_str());
        createdFolders_.clear();
    }

    const std::vector<fs::path>& archives_;
    const ExtractOptions& options_;
    Resolver resolver_;
    std::vector<ZipPtr> zips_;
    std::vector<Entry> entries_;
    // Passwords that opened an entry, shared by all later entries and archives of the run.
    std::vector<std::string> passwords_;
    bool passwordRefused_ = false;
    std::vector<Staged> staged_;
    std::vector<fs::path> createdFolders_;
    std::vector<fs::path> written_;
    std::string error_;
};

} // namespace

ExtractResult extractArchives(const std::vector<fs::path>& archives, const fs::path& targetFolder,
                              const ExtractOptions& options)
{
    struct stat st;
    // stat follows links, so the target folder may itself be a link to a folder.
    if (targetFolder.empty() || ::stat(targetFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        ExtractResult result;
        result.error = targetFolder.string() + ": the target folder does not exist";
        if (options.message)
            options.message(MessageKind::Error, result.error);
        return result;
    }
    Run run(archives, targetFolder, options);
    return run.execute();
}

std::optional<std::vector<ArchiveEntry>> listArchive(const fs::path& archive, std::string* error)
{
    std::string why;
    ZipPtr za = openArchive(archive, why);
    // A failed open counts as -1 entries, and then why already holds openArchive's reason.
    const zip_int64_t count = za ? zip_get_num_entries(za.get(), 0) : -1;
    if (count < 0) {
        if (error)
            *error = why.empty() ? archive.filename().string() + ": cannot be read" : why;
        return std::nullopt;
    }
    std::vector<ArchiveEntry> entries;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME)) {
            if (error)
                *error = archive.filename().string() + ": entry " + std::to_string(i + 1) + " cannot be read";
            return std::nullopt;
        }
        ArchiveEntry entry;
        entry.name = st.name;
        entry.size = st.size;
        entry.packedSize = st.comp_size;
        entry.crc = st.crc;
        entry.time = st.mtime;
        entry.method = st.comp_method;
        entry.encrypted = st.encryption_method != ZIP_EM_NONE;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string compressionMethodName(std::uint16_t method)
{
    switch (method) {
    case ZIP_CM_STORE:
        return "Stored";
    case ZIP_CM_SHRINK:
        return "Shrunk";
    case ZIP_CM_REDUCE_1:
    case ZIP_CM_REDUCE_2:
    case ZIP_CM_REDUCE_3:
    case ZIP_CM_REDUCE_4:
        // The four Reduce codes are consecutive, giving "Reduce1" to "Reduce4".
        return "Reduce" + std::to_string(method - ZIP_CM_REDUCE_1 + 1);
    case ZIP_CM_IMPLODE:
        return "Imploded";
    case ZIP_CM_DEFLATE:
        return "Deflated";
    case ZIP_CM_DEFLATE64:
        return "Deflat64";
    case ZIP_CM_BZIP2:
        return "BZip2";
    case ZIP_CM_LZMA:
        return "LZMA";
    case ZIP_CM_XZ:
        return "XZ";
    default:
        // An unknown code is shown by its number, for example 42 gives "Unk:42".
        return "Unk:" + std::to_string(method);
    }
}

// Reads up to three dot-separated numbers from the front of libzip's version text, each capped at
// 255; the rest goes to extra. Example "1.7.3a" gives 1, 7 and 3 with extra "a"; "1.7" leaves
// revision at its default and extra empty.
LibraryVersion zipLibraryVersion()
{
    LibraryVersion version;
    const std::string text = zip_libzip_version();
    int* numbers[] = {&version.major, &version.minor, &version.revision};
    std::size_t pos = 0;
    for (int k = 0; k < 3 && pos < text.size(); ++k) {
        std::size_t end = pos;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        if (end == pos)
            break;
        *numbers[k] = std::min(255, std::atoi(text.substr(pos, end - pos).c_str()));
        pos = end;
        if (k < 2 && pos < text.size() && text[pos] == '.')
            ++pos;
        else
            break;
    }
    version.extra = text.substr(pos);
    return version;
}

} // namespace velmora::platform::archive
