/*
 * Stores and reads per-user class registrations in the registry, and finds, checks and loads the
 * library file that a registration names. open reads the registration and calls openFile for the
 * registered file, then for a fallback when that fails. openFile calls load, which keeps one weak
 * entry per path in a static map so repeated opens share one loaded library. It then asks the
 * library's DllGetClassObject for the class table and checks the table's version and size. load
 * opens the file through CheckedLibraryFile and hands dlopen the /proc/self/fd name of that open
 * descriptor.
 */
#include "platform/sys/ComponentLibrary.h"

#include "platform/sys/Paths.h"
#include "platform/sys/Registry.h"

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

constexpr auto Root = RegistryRoot::CurrentUser;
constexpr std::string_view LibraryValue = "Library";
constexpr std::string_view AbiVersionValue = "AbiVersion";

// A class name is one key name: no separators (they would make it a path of keys).
bool validClassName(std::string_view className)
{
    return !className.empty() && className.find_first_of("\\/") == std::string_view::npos;
}

std::string classKey(std::string_view className)
{
    return std::string(ComponentClassesKey) + "\\" + std::string(className);
}

std::string hex(VelmoraResult result)
{
    char text[16];
    // %08X always pads to eight hex digits, so VELMORA_E_FAIL prints as 0x80004005 and a zero
    // result as 0x00000000.
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
    return text;
}

template <typename F> F resolve(void* handle, const char* name)
{
    // dlsym gives null for a missing symbol; load checks both resolved functions for null before
    // keeping the library.
    return reinterpret_cast<F>(::dlsym(handle, name));
}

// Owned by this user or by root.
bool trustedOwner(const struct stat& st)
{
    // Compares with the effective user id, and uid 0 is root.
    return st.st_uid == ::geteuid() || st.st_uid == 0;
}

} // namespace

bool registerComponentClass(std::string_view className, const fs::path& library, std::uint32_t abiVersion)
{
    // The registry keeps text on one line and trims it: a path it would change could never be loaded again.
    const std::string& path = library.native();
    // A path starting or ending with a space or tab is refused: find_first_of gives 0 only when
    // the first character is a blank, and find_last_of gives size()-1 only when the last one is.
    // The empty path was refused just before, so size()-1 cannot wrap.
    if (!validClassName(className) || path.empty() || path.find_first_of("\r\n") != std::string::npos ||
        path.find_first_of(" \t") == 0 || path.find_last_of(" \t") == path.size() - 1)
        return false;
    const std::string key = classKey(className);
    // The version is stored as a signed 32-bit number and componentRegistration casts it back to
    // unsigned, so a version above INT32_MAX comes back unchanged.
    if (Registry::setText(Root, key, LibraryValue, path) &&
        Registry::setNumber(Root, key, AbiVersionValue, static_cast<std::int32_t>(abiVersion)))
        return true;
    Registry::deleteKey(Root, key); // never half a registration
    return false;
}

bool unregisterComponentClass(std::string_view className)
{
    // An invalid name returns false without touching the registry.
    return validClassName(className) && Registry::deleteKey(Root, classKey(className));
}

std::optional<ComponentRegistration> componentRegistration(std::string_view className)
{
    if (!validClassName(className))
        return std::nullopt;
    const std::string key = classKey(className);
    const std::string library = Registry::getText(Root, key, LibraryValue);
    // An empty Library text counts as no registration.
    if (library.empty())
        return std::nullopt;
    const Registry::Value version = Registry::getValue(Root, key, AbiVersionValue);
    const auto* number = std::get_if<std::int32_t>(&version);
    // An AbiVersion that is missing or not a number gives version 0, which open then compares with
    // the requested version like any other.
    return ComponentRegistration{library, number ? static_cast<std::uint32_t>(*number) : 0};
}

fs::path modulePath(const void* address)
{
    Dl_info info{};
    // dladdr returns 0 when the address lies in no loaded object; an empty file name is treated
    // the same way.
    if (!::dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
        return {};
    // A library loaded through its open file (/proc/self/fd/N) is named by where that file lies.
    std::error_code ec;
    if (fs::path real = fs::canonical(info.dli_fname, ec); !ec)
        return real;
    // When canonical fails, for example because the file is gone, the absolute and lexically
    // normalised name is given instead, without resolving links.
    const fs::path path = fs::absolute(info.dli_fname, ec);
    return ec ? fs::path() : path.lexically_normal();
}

std::unique_ptr<CheckedLibraryFile> CheckedLibraryFile::open(const fs::path& file, std::string& error)
{
    // A bare file name is looked for in the current directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // The folder is opened first and the file is opened relative to that descriptor, so the folder
    // checks apply to the very folder the file is taken from.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = "no such library";
        return nullptr;
    }
    struct stat st;
    if (::fstat(dir, &st) != 0 || !trustedOwner(st)) {
        ::close(dir);
        error = "its folder is owned by another user";
        return nullptr;
    }
    // Only write access for others is refused on the folder; group write is allowed here, unlike
    // on the file itself.
    if (st.st_mode & S_IWOTH) {
        ::close(dir);
        error = "its folder may be written by other users";
        return nullptr;
    }
    // O_NOFOLLOW makes openat fail with ELOOP when the final name is a symbolic link. O_NONBLOCK
    // keeps the open from waiting on a FIFO, which the S_ISREG check then refuses.
    const int fd = ::openat(dir, file.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    // errno is saved before close, which may change it.
    const int openError = errno;
    ::close(dir);
    if (fd < 0) {
        error = openError == ELOOP ? "is a symbolic link" : "no such library";
        return nullptr;
    }
    // The descriptor is wrapped before the checks so that every refusal below closes it through
    // the destructor.
    std::unique_ptr<CheckedLibraryFile> checked(new CheckedLibraryFile(fd));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        error = "is not a regular file";
    else if (!trustedOwner(st))
        error = "is owned by another user";
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        error = "may be written by other users";
    // Success requires `error` to be empty on entry: any text already in it makes this return
    // nullptr.
    return error.empty() ? std::move(checked) : nullptr;
}

CheckedLibraryFile::~CheckedLibraryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void CheckedLibraryFile::keepOpen()
{
    // The destructor then skips close, so the /proc/self/fd name the library was loaded by stays
    // valid.
    fd_ = -1;
}

std::string CheckedLibraryFile::loadPath() const
{
    // Descriptor 7, for example, gives "/proc/self/fd/7".
    return "/proc/self/fd/" + std::to_string(fd_);
}

std::shared_ptr<ComponentLibrary> ComponentLibrary::load(const fs::path& file, std::string& error)
{
    // Loads of one file through several QLibrary objects are not reliably counted: keep one per file.
    static std::map<std::string, std::weak_ptr<ComponentLibrary>> loaded;
    // operator[] leaves an empty weak_ptr behind for a path whose load fails, and lock() treats
    // that slot as not loaded on the next call.
    std::weak_ptr<ComponentLibrary>& slot = loaded[file.native()];
    if (auto open = slot.lock())
        return open;
    std::shared_ptr<ComponentLibrary> opened(new ComponentLibrary);
    opened->file_ = file;
    opened->checked_ = CheckedLibraryFile::open(file, error);
    if (!opened->checked_)
        return nullptr;
    opened->handle_ = ::dlopen(opened->checked_->loadPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!opened->handle_) {
        const char* why = ::dlerror();
        error = std::string("cannot be loaded: ") + (why ? why : "unknown error");
        return nullptr;
    }
    opened->getClassObject_ = resolve<VelmoraDllGetClassObjectFunction>(opened->handle_, "DllGetClassObject");
    opened->canUnloadNow_ = resolve<VelmoraDllCanUnloadNowFunction>(opened->handle_, "DllCanUnloadNow");
    // Returning here destroys `opened` with its handle set: without DllCanUnloadNow the destructor
    // closes the handle, and with it the destructor asks first.
    if (!opened->getClassObject_ || !opened->canUnloadNow_) {
        error = "not a component library (no DllGetClassObject or DllCanUnloadNow)";
        return nullptr;
    }
    // Only a fully resolved library is remembered. The slot is weak, so the map alone never keeps
    // a library loaded.
    slot = opened;
    return opened;
}

ComponentLibrary::Opened ComponentLibrary::openFile(const fs::path& file, std::string_view className,
                                                    std::uint32_t abiVersion, std::size_t minimumSize)
{
    // Every error is prefixed with the class and the file, as in "Foo: /opt/x.so: is a symbolic
    // link".
    const std::string where = std::string(className) + ": " + file.native() + ": ";
    std::string error;
    std::shared_ptr<ComponentLibrary> library = load(file, error);
    if (!library)
        return {nullptr, nullptr, where + error};

    const VelmoraClassObjectHeader* classObject = nullptr;
    // The class name is copied into a std::string because a string_view need not end in a NUL.
    if (const VelmoraResult result = library->getClassObject_(std::string(className).c_str(), abiVersion, &classObject);
        result != VELMORA_S_OK || !classObject) {
        error = "does not serve ABI version " + std::to_string(abiVersion) + " (" + hex(result) + ")";
    } else if (classObject->abiVersion != abiVersion) {
        error =
            "handed out ABI version " + std::to_string(classObject->abiVersion) + ", not " + std::to_string(abiVersion);
    } else if (classObject->size < minimumSize) {
        error = "handed out a table of " + std::to_string(classObject->size) + " bytes, " +
                std::to_string(minimumSize) + " needed";
    }
    if (!error.empty())
        return {nullptr, nullptr, where + error}; // unloaded here unless something else holds it
    return {std::move(library), classObject, {}};
}

ComponentLibrary::Opened ComponentLibrary::open(std::string_view className, std::uint32_t abiVersion,
                                                std::size_t minimumSize, const fs::path& fallback)
{
    std::string errors;
    fs::path registered;
    if (const auto registration = componentRegistration(className)) {
        registered = registration->library;
        // A registration for another version is never loaded; its message is kept and the fallback
        // is tried.
        if (registration->abiVersion != abiVersion) {
            errors = std::string(className) + ": " + registered.native() + ": registered for ABI version " +
                     std::to_string(registration->abiVersion) + ", not " + std::to_string(abiVersion);
        } else {
            Opened opened = openFile(registered, className, abiVersion, minimumSize);
            if (opened.library)
                return opened;
            errors = std::move(opened.error);
        }
    } else {
        errors = std::string(className) + ": not registered";
    }

    std::error_code ec;
    // equivalent compares the files themselves, not their names. When the registered file is the
    // fallback it has already failed, so its error is returned alone. If equivalent fails, ec is
    // set and false comes back, so the fallback is tried.
    if (!registered.empty() && fs::equivalent(registered, fallback, ec))
        return {nullptr, nullptr, errors};
    Opened opened = openFile(fallback, className, abiVersion, minimumSize);
    if (!opened.library)
        opened.error = errors + "; " + opened.error;
    return opened;
}

ComponentLibrary::~ComponentLibrary()
{
    // A library that may not unload stays loaded for the rest of the run, and so does its open file.
    if (handle_ && (!canUnloadNow_ || canUnloadNow_() == VELMORA_S_OK))
        ::dlclose(handle_);
    else if (handle_)
        checked_->keepOpen();
}

} // namespace velmora::platform
