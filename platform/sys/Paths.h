#pragma once
// The program folder and paths below it.
//
// Paths are byte strings (the game's text is cp1252 and file names keep their bytes). Relative paths may be
// written with "\" as on the original platform: they are converted to "/", and every component that already
// exists is found without regard to ASCII case, so "Data\Maps" finds a folder "data/maps". A component that
// does not exist keeps the case given, so a new file is created as named.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>
#include <time.h>

namespace velmora::platform {

// $VELMORA_HOME when set and not empty, otherwise the folder of the running executable.
std::filesystem::path programFolder();

// `relative` (with "\" or "/", a leading separator ignored) below the program folder, resolved as above.
std::filesystem::path programPath(std::string_view relative);

// Any path (absolute or relative to the working folder) with "\" converted and existing components
// matched without regard to case.
std::filesystem::path resolvePath(std::string_view path);

// The name under which `name` exists in `folder`: `name` itself when an entry of that exact name exists
// (of any kind, a symbolic link included), otherwise the smallest entry name equal to it without regard to
// ASCII case; nothing when none matches or the folder cannot be read.
std::optional<std::string> findNameIgnoringCase(const std::filesystem::path& folder, const std::string& name);

// The entry names of `folder` ("." and ".." left out), nothing when it is not a folder that can be read. The
// names read are used again while the folder keeps its identity and its modification and change times, but
// only when it had not changed for more than kListingMarginSeconds before they were read (`now`, the wall
// clock): a change within one tick of the file system's clock leaves those times as they were.
inline constexpr long kListingMarginSeconds = 3;
const std::vector<std::string>* folderEntryNames(const std::filesystem::path& folder, timespec now);

// True only when `relative` names a regular file below the program folder (a folder is not a file).
bool programFileExists(std::string_view relative);

// True only when `path` is a regular file (following symbolic links).
bool isRegularFile(const std::filesystem::path& path);

// What identifies one version of a regular file on disk: a change of size, modification or change time,
// or inode (an outside write, a delete, a replace) gives another stamp. A missing file, or anything that
// is not a regular file, has the stamp `exists == false`.
struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{};
    timespec ctime{};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};
FileStamp fileStamp(const std::filesystem::path& path);

// A single path component made from a name that comes from the server or a person: "/", "\" and control
// bytes become "_", a name made only of dots (".", "..") becomes underscores, the result is cut to
// maxSafeFileNameLength bytes and is never empty ("_"). Other bytes (cp1252 letters) are kept.
inline constexpr std::size_t maxSafeFileNameLength = 120;
std::string safeFileName(std::string_view text);

// True when `name` is one plain component that may be used as it is for a file in a folder: not empty, not
// starting with a blank, and left unchanged by safeFileName (so nothing that leaves the folder).
bool isPlainFileName(std::string_view name);

// Who may read a file written whole.
enum class FileAccess {
    Keep,      // a replaced file keeps its permissions; a new file gets the usual ones (umask)
    OwnerOnly, // readable and writable by the owner only (files holding a saved password)
    Program,   // a program: 0755, whatever the file it replaces had
};

// Durable writes (on unless switched off): a file put in place whole is synced to the disk before its
// rename and its folder after it. Builds that write many throw-away files (fuzzing) switch it off.
void setDurableWrites(bool on);
bool durableWrites();

// Flush a written file (by descriptor) or a folder's entries to the disk when durable writes are on;
// true when done or not asked for. `shownAs` names the file to the observer below.
bool syncFileToDisk(int fd, const std::filesystem::path& shownAs);
bool syncFolderToDisk(const std::filesystem::path& folder);

// Sees every sync as it happens (tests check what reaches the disk and when); nothing to stop.
void setSyncObserver(std::function<void(const std::filesystem::path&)> observer);

// The name pattern (for mkstemp) of a temporary file written beside `target`: it carries the writing
// process's id, so a later run can tell the leftovers of a killed run from a live writer's files.
std::string temporaryFilePattern(const std::filesystem::path& target);

// Removes the temporary files that runs no longer alive left in `folder` and the folders below it
// (symbolic links are not followed, at most `depth` levels down). Returns how many were removed.
int removeStaleTemporaryFiles(const std::filesystem::path& folder, int depth = 8);

// A file written in pieces and put in place whole. open() creates a temporary file (mode 0600) beside the
// target; commit() renames it over the target (which is untouched until then); discard(), a failed
// commit() and the destructor remove it. With FileAccess::Keep the committed file takes the permission
// bits of the file it replaces (never its set-id bits), or the usual mode (umask) when there was none.
class PendingFile {
public:
    explicit PendingFile(std::filesystem::path target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool open();
    bool write(std::string_view bytes);
    bool commit(FileAccess access = FileAccess::Keep);
    void discard();

    const std::filesystem::path& target() const { return target_; }
    // The temporary file while one is open, else empty.
    const std::filesystem::path& tempPath() const { return temp_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
};

// Writes `bytes` to a temporary file in the same folder, then renames it over `path`. On any failure the
// old file stays as it was and false is returned. The folder must exist. With durable writes on, the file
// reaches the disk before the rename and the folder after it, so a power loss leaves the old or the new
// file, never an empty one.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes, FileAccess access = FileAccess::Keep);

// The whole content of a regular file, or nothing when it cannot be read or is no regular file (a FIFO is
// refused without waiting for a writer).
std::optional<std::string> readFile(const std::filesystem::path& path);
// The same into `data`, reusing its storage; false (and `data` unspecified) when the file cannot be read.
bool readFileInto(const std::filesystem::path& path, std::string& data);

} // namespace velmora::platform
