#pragma once
// The registry, kept in one settings file: $VELMORA_REGISTRY when set, otherwise
// $XDG_CONFIG_HOME/velmora/registry.ini (~/.config when XDG_CONFIG_HOME is not set).
//
// A key is a section named "<root>\<path>" (compared without regard to case, as keys were); a value is a
// line "name=<type>:<data>" with type "sz" (text) or "dword" (signed 32-bit number). Text values are
// stored trimmed and may not hold CR or LF. Writing creates the key and the file's folder.
// The BIOS date value (LocalMachine "Hardware\Description\System", "SystemBiosDate") is served read-only
// from MachineInfo; writes to it are refused.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace velmora::platform {

enum class RegistryRoot { LocalMachine, CurrentUser };

class Registry {
public:
    // Missing (no such key or value) / text / 32-bit number.
    using Value = std::variant<std::monostate, std::string, std::int32_t>;

    static std::filesystem::path storePath();

    static bool keyExists(RegistryRoot root, std::string_view keyPath);
    static bool createKey(RegistryRoot root, std::string_view keyPath);
    // Removes the key and its values (not the keys below it); true when the key is gone, also when it never
    // existed; false when the file cannot be written.
    static bool deleteKey(RegistryRoot root, std::string_view keyPath);

    static Value getValue(RegistryRoot root, std::string_view keyPath, std::string_view name);
    // The value as text: a number in decimal, the empty text when missing.
    static std::string getText(RegistryRoot root, std::string_view keyPath, std::string_view name);

    // Create the key when needed and write; false when refused or the file cannot be written.
    static bool setText(RegistryRoot root, std::string_view keyPath, std::string_view name, std::string_view value);
    static bool setNumber(RegistryRoot root, std::string_view keyPath, std::string_view name, std::int32_t value);
};

} // namespace velmora::platform
