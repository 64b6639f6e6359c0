#include "platform/sys/Paths.h"

#include "platform/sys/Cp1252.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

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

} // namespace

std::optional<std::string> findNameIgnoringCase(const fs::path& folder, const std::string& name)
{
    if (pathExists((folder.empty() ? fs::path(".") : folder) / name))
        return name;
    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
    if (ec)
        return std::nullopt;
    std::optional<std::string> found;
    for (const auto& entry : it) {
        std::string candidate = entry.path().filename().native();
        if (equalsIgnoreAsciiCase(candidate, name) && (!found || candidate < *found))
            found = std::move(candidate);
    }
    return found;
}

fs::path programFolder()
{
    const char* home = std::getenv("VELMORA_HOME");
    if (home && *home)
        return fs::path(home);
    return executableFolder();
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
    const fs::path folder = programFolder();
    const std::size_t start = relative.find_first_not_of("/\\");
    if (start == std::string_view::npos)
        return folder;
    relative.remove_prefix(start);
    fs::path exact = folder / withSlashes(relative);
    if (pathExists(exact))
        return exact;
    return appendResolved(folder, relative);
}

bool isRegularFile(const fs::path& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

PendingFile::PendingFile(fs::path target) : target_(std::move(target)) {}

PendingFile::~PendingFile()
{
    discard();
}

bool PendingFile::open()
{
    discard();
    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    std::string tmpl = (folder / ("." + target_.filename().native() + ".tmpXXXXXX")).native();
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
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(022);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ok = ::fchmod(fd_, mode) == 0;
    } else if (access == FileAccess::Program) {
        ok = ::fchmod(fd_, 0755) == 0;
    }
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok)
        ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    if (ok)
        temp_.clear();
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

namespace {
std::atomic<bool> durable{true};
} // namespace

void setDurableWrites(bool on)
{
    durable = on;
}

bool durableWrites()
{
    return durable;
}

bool writeFileAtomic(const fs::path& path, std::string_view bytes, FileAccess access)
{
    PendingFile file(path);
    return file.open() && file.write(bytes) && file.commit(access);
}

std::optional<std::string> readFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    std::optional<std::string> content;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // Read straight into the result (no buffer on the stack: handlers read files at any nesting depth),
        // growing it when the file is longer than it said (files under /proc say 0).
        std::string data(static_cast<std::size_t>(st.st_size) + 1, '\0');
        std::size_t used = 0;
        for (;;) {
            if (used == data.size())
                data.resize(data.size() * 2);
            const ssize_t n = ::read(fd, data.data() + used, data.size() - used);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break; // a read error is not an empty file
            if (n == 0) {
                data.resize(used);
                content = std::move(data);
                break;
            }
            used += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return content;
}

} // namespace velmora::platform
