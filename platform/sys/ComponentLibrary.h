#pragma once
// Component libraries: shared libraries that register their classes by name for the current user and hand
// out, per class, a table of C functions (see ComponentAbi.h), as self-registering in-process libraries did.
//
// A registration is the registry key HKEY_CURRENT_USER\Software\Classes\<class name> with the values
// "Library" (text: the library's absolute path) and "AbiVersion" (number: the table version it serves).
#include "platform/sys/ComponentAbi.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

inline constexpr std::string_view ComponentClassesKey = "Software\\Classes";

struct ComponentRegistration {
    std::filesystem::path library;
    std::uint32_t abiVersion = 0;
};

// The library side, for DllRegisterServer and DllUnregisterServer. Registering replaces an older
// registration of the class; both are false when the registry file cannot be written (or, for
// registering, the class name or path cannot be stored).
bool registerComponentClass(std::string_view className, const std::filesystem::path& library, std::uint32_t abiVersion);
bool unregisterComponentClass(std::string_view className);
// The class's registration; nothing when it is not registered or names no library.
std::optional<ComponentRegistration> componentRegistration(std::string_view className);

// The absolute path of the loaded library (or program) that holds `address`; empty when not known.
std::filesystem::path modulePath(const void* address);

// A library file opened for loading (loading runs its code). It is opened without following a link and
// refused unless the open file is a regular file owned by the user or root that no one else may write, in a
// folder owned by the user or root that others may not write. loadPath() names that same open file, so
// the file checked is the file loaded whatever happens to its name meanwhile. `error` names the rule that
// failed.
class CheckedLibraryFile {
public:
    static std::unique_ptr<CheckedLibraryFile> open(const std::filesystem::path& file, std::string& error);
    ~CheckedLibraryFile();
    CheckedLibraryFile(const CheckedLibraryFile&) = delete;
    CheckedLibraryFile& operator=(const CheckedLibraryFile&) = delete;

    std::string loadPath() const;
    // The file stays open for the rest of the run (its library stays loaded and named by it).
    void keepOpen();

private:
    explicit CheckedLibraryFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// A loaded component library. Share it with every instance made from its classes: the library stays loaded
// while any holder lives. When the last holder goes, the library is unloaded if its DllCanUnloadNow allows
// it; otherwise it stays loaded for the rest of the run. Opening a file that is open already shares the
// loaded library (one load per file, so unloading never depends on several loads of one file being counted).
// Window thread only.
class ComponentLibrary {
public:
    struct Opened {
        std::shared_ptr<ComponentLibrary> library;        // null on failure
        const VelmoraClassObjectHeader* classObject = {}; // the class's table; valid while `library` lives
        std::string error;                                // on failure: why, naming the class and every file tried
    };

    // Opens the class's registered library; when the class is not registered, or its library is missing,
    // cannot be loaded or does not serve `abiVersion`, the program's own copy `fallback` is tried. The class
    // object must be of `abiVersion` and at least `minimumSize` bytes long.
    static Opened open(std::string_view className, std::uint32_t abiVersion, std::size_t minimumSize,
                       const std::filesystem::path& fallback);
    // One library file, without the registry.
    static Opened openFile(const std::filesystem::path& file, std::string_view className, std::uint32_t abiVersion,
                           std::size_t minimumSize);

    ~ComponentLibrary();
    ComponentLibrary(const ComponentLibrary&) = delete;
    ComponentLibrary& operator=(const ComponentLibrary&) = delete;

    const std::filesystem::path& file() const { return file_; }

private:
    ComponentLibrary() = default;
    static std::shared_ptr<ComponentLibrary> load(const std::filesystem::path& file, std::string& error);

    std::filesystem::path file_;
    std::unique_ptr<CheckedLibraryFile> checked_; // open while the library is loaded
    void* handle_ = nullptr;
    VelmoraDllGetClassObjectFunction getClassObject_ = nullptr;
    VelmoraDllCanUnloadNowFunction canUnloadNow_ = nullptr;
};

} // namespace velmora::platform
