#include "platform/sys/Paths.h"

#include "platform/sys/Cp1252.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

bool g_durableWrites = true;
std::function<void(const fs::path&)> g_syncObserver;

constexpr std::string_view kTempMarker = ".velmora-tmp-";

// True when `name` is a temporary file's name whose writer (the id after the marker) no longer runs.
bool isStaleTemporaryName(std::string_view name)
{
    const std::size_t at = name.rfind(kTempMarker);
    if (at == std::string_view::npos)
        return false;
    std::size_t pos = at + kTempMarker.size();
    long pid = 0;
    const std::size_t digits = pos;
    while (pos < name.size() && name[pos] >= '0' && name[pos] <= '9' && pos - digits < 10)
        pid = pid * 10 + (name[pos++] - '0');
    if (pos == digits || pos >= name.size() || name[pos] != '-' || pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool pathExists(const fs::path& p)
{
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
}

// Appends the components of `relative` (separators "/" or "\") to `base`, matching existing names
// without regard to case until the first component that does not exist.
fs::path appendResolved(fs::path base, std::string_view relative)
{
    bool resolving = true;
    std::size_t pos = 0;
    while (pos <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", pos);
        if (end == std::string_view::npos)
            end = relative.size();
        const std::string component(relative.substr(pos, end - pos));
        pos = end + 1;
        if (component.empty() || component == ".")
            continue;
        if (resolving && component != "..") {
            if (auto match = findNameIgnoringCase(base, component)) {
                base /= *match;
                continue;
            }
            resolving = false;
        }
        base /= component;
    }
    return base;
}

std::string withSlashes(std::string_view path)
{
    std::string s(path);
    for (char& c : s)
        if (c == '\\')
            c = '/';
    return s;
}

fs::path executableFolder()
{
    static const fs::path folder = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? fs::current_path() : exe.parent_path();
    }();
    return folder;
}

// $VELMORA_HOME when set and not empty, otherwise the folder of the running executable.
std::string programFolderName()
{
    const char* home = std::getenv("VELMORA_HOME");
    return home && *home ? std::string(home) : executableFolder().native();
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// True when `then` lies more than `seconds` before `now`.
bool olderThan(const timespec& then, const timespec& now, long seconds)
{
    return now.tv_sec - then.tv_sec > seconds || (now.tv_sec - then.tv_sec == seconds && now.tv_nsec > then.tv_nsec);
}

// A folder's entry names as last read, with the folder's identity and change times from just before the read.
struct FolderListing {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec mtime{};
    timespec ctime{};
    bool reusable = false;
    std::vector<std::string> names;
};

// Kept per thread, for a few folders at a time.
constexpr std::size_t kListingsKept = 32;
thread_local std::unordered_map<std::string, FolderListing> t_listings;

} // namespace

const std::vector<std::string>* folderEntryNames(const fs::path& folder, timespec now)
{
    const std::string key = folder.empty() ? std::string(".") : folder.native();
    struct stat st;
    if (::stat(key.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        t_listings.erase(key);
        return nullptr;
    }
    if (const auto known = t_listings.find(key); known != t_listings.end()) {
        const FolderListing& listing = known->second;
        if (listing.reusable && listing.dev == st.st_dev && listing.ino == st.st_ino &&
            sameTime(listing.mtime, st.st_mtim) && sameTime(listing.ctime, st.st_ctim))
            return &listing.names;
    }
    DIR* dir = ::opendir(key.c_str());
    if (!dir) {
        t_listings.erase(key);
        return nullptr;
    }
    if (t_listings.size() >= kListingsKept && !t_listings.contains(key))
        t_listings.clear();
    FolderListing& listing = t_listings[key];
    listing.dev = st.st_dev;
    listing.ino = st.st_ino;
    listing.mtime = st.st_mtim;
    listing.ctime = st.st_ctim;
    // A change gets a time stamp of the file system's clock, which may stay the same for a while (up to two
    // seconds on some file systems): a change made in the same tick as the last one leaves the times as they
    // were. So a listing is only used again when the folder had not changed for a few seconds before it was
    // read; any change after that has later times than the ones kept.
    listing.reusable = olderThan(st.st_mtim, now, kListingMarginSeconds) && olderThan(st.st_ctim, now, kListingMarginSeconds);
    listing.names.clear();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            listing.names.emplace_back(name);
    }
    ::closedir(dir);
    return &listing.names;
}

std::optional<std::string> findNameIgnoringCase(const fs::path& folder, const std::string& name)
{
    if (pathExists((folder.empty() ? fs::path(".") : folder) / name))
        return name;
    // A window looks for each of its pictures through the same folders, most of them missing: the folder's
    // names are read once while it stays unchanged.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::vector<std::string>* names = folderEntryNames(folder, now);
    if (!names)
        return std::nullopt;
    std::optional<std::string> found;
    for (const std::string& candidate : *names) {
        if (equalsIgnoreAsciiCase(candidate, name) && (!found || candidate < *found))
            found = candidate;
    }
    return found;
}

fs::path programFolder()
{
    return programFolderName();
}

fs::path resolvePath(std::string_view path)
{
    const std::string slashed = withSlashes(path);
    if (slashed.empty() || pathExists(slashed))
        return fs::path(slashed);
    if (slashed.front() == '/')
        return appendResolved("/", slashed);
    return appendResolved({}, slashed);
}

fs::path programPath(std::string_view relative)
{
    const std::size_t start = relative.find_first_not_of("/\\");
    if (start == std::string_view::npos)
        return programFolder();
    relative.remove_prefix(start);
    // The name as given is tried first, put together as text: the client's own files exist under the names it
    // writes, and building paths piece by piece costs an allocation per piece.
    std::string exact = programFolderName();
    if (!exact.empty() && exact.back() != '/')
        exact.push_back('/');
    exact += withSlashes(relative);
    if (pathExists(exact))
        return fs::path(std::move(exact));
    return appendResolved(programFolder(), relative);
}

bool isRegularFile(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileStamp fileStamp(const fs::path& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

bool programFileExists(std::string_view relative)
{
    if (relative.find_first_not_of("/\\") == std::string_view::npos)
        return false;
    return isRegularFile(programPath(relative));
}

std::string safeFileName(std::string_view text)
{
    std::string name(text.substr(0, maxSafeFileNameLength));
    bool onlyDots = true;
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\')
            c = '_';
        if (c != '.')
            onlyDots = false;
    }
    if (onlyDots)
        name.assign(name.size(), '_');
    if (name.empty())
        name.assign(1, '_');
    return name;
}

bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name.front() != ' ' && safeFileName(name) == name;
}

void setDurableWrites(bool on)
{
    g_durableWrites = on;
}

bool durableWrites()
{
    return g_durableWrites;
}

void setSyncObserver(std::function<void(const fs::path&)> observer)
{
    g_syncObserver = std::move(observer);
}

bool syncFileToDisk(int fd, const fs::path& shownAs)
{
    if (!g_durableWrites)
        return true;
    if (g_syncObserver)
        g_syncObserver(shownAs);
    return ::fsync(fd) == 0;
}

bool syncFolderToDisk(const fs::path& folder)
{
    if (!g_durableWrites)
        return true;
    if (g_syncObserver)
        g_syncObserver(folder);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string temporaryFilePattern(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The target's name is cut so that the temporary name stays within a file name's limit.
    const std::string stem = target.filename().native().substr(0, 160);
    return (folder / ("." + stem + std::string(kTempMarker) + std::to_string(::getpid()) + "-XXXXXX")).native();
}

int removeStaleTemporaryFiles(const fs::path& folder, int depth)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    int removed = 0;
    std::vector<fs::path> below;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const fs::path path = folder / entry->d_name;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            if (depth > 0)
                below.push_back(path);
        } else if (S_ISREG(st.st_mode) && isStaleTemporaryName(name) && ::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    ::closedir(dir);
    for (const fs::path& sub : below)
        removed += removeStaleTemporaryFiles(sub, depth - 1);
    return removed;
}

PendingFile::PendingFile(fs::path target) : target_(std::move(target)) {}

PendingFile::~PendingFile()
{
    discard();
}

bool PendingFile::open()
{
    discard();
    const std::string tmpl = temporaryFilePattern(target_);
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    fd_ = ::mkostemp(name.data(), O_CLOEXEC); // created with mode 0600
    if (fd_ < 0)
        return false;
    temp_ = fs::path(name.data());
    return true;
}

bool PendingFile::write(std::string_view bytes)
{
    if (fd_ < 0)
        return false;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool PendingFile::commit(FileAccess access)
{
    if (fd_ < 0)
        return false;
    bool ok = true;
    if (access == FileAccess::Keep) {
        struct stat old;
        mode_t mode;
        if (::stat(target_.c_str(), &old) == 0) {
            mode = old.st_mode & 0777; // a replacement never inherits set-id bits
        } else {
            const mode_t mask = ::umask(022);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ok = ::fchmod(fd_, mode) == 0;
    } else if (access == FileAccess::Program) {
        ok = ::fchmod(fd_, 0755) == 0;
    }
    ok = ok && syncFileToDisk(fd_, temp_);
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok)
        ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (ok) {
        temp_.clear();
        // The rename is done; a folder that cannot be synced leaves it in place all the same.
        syncFolderToDisk(target_.has_parent_path() ? target_.parent_path() : fs::path("."));
    }
    else
        discard();
    return ok;
}

void PendingFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes, FileAccess access)
{
    PendingFile file(path);
    return file.open() && file.write(bytes) && file.commit(access);
}

bool readFileInto(const fs::path& path, std::string& data)
{
    // Not blocking: a FIFO (or a device) opens at once and is then refused as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    bool read = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Read straight into the result (no buffer on the stack: handlers read files at any nesting depth),
        // growing it when the file is longer than it said (files under /proc say 0).
        data.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t used = 0;
        for (;;) {
            if (used == data.size())
                data.resize(data.size() * 2);
            const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break; // a read error is not an empty file
            const std::size_t asked = data.size() - used;
            used += static_cast<std::size_t>(n);
            // A file on disk comes back short only at its end: no second call to be told so. Files that say
            // they are empty (those under /proc) are read until a read returns nothing.
            if (n == 0 || (st.st_size > 0 && static_cast<std::size_t>(n) < asked)) {
                data.resize(used);
                read = true;
                break;
            }
        }
    }
    ::close(fd);
    return read;
}

std::optional<std::string> readFile(const fs::path& path)
{
    std::string data;
    if (!readFileInto(path, data))
        return std::nullopt;
    return data;
}

} // namespace velmora::platform
