/*
 * Keeps keys and named values in an INI file. Each key is a section named by its root and its
 * backslash path, and each value carries a type prefix ("sz:" for text, "dword:" for a 32-bit
 * number). The file's location comes from the environment. The BIOS date under the hardware key is
 * taken from the machine and can never be written.
 */
#include "platform/sys/Registry.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/Ini.h"
#include "platform/sys/MachineInfo.h"

#include <charconv>
#include <cstdlib>

namespace fs = std::filesystem;

namespace velmora::platform {
namespace {

// Never a stored value: the settings file refuses line breaks in values.
constexpr std::string_view missing = "\n";
constexpr std::string_view textPrefix = "sz:";
constexpr std::string_view numberPrefix = "dword:";

// "/" becomes "\" and outer backslashes are dropped, so LocalMachine with "/Software/Foo/" gives
// "HKEY_LOCAL_MACHINE\Software\Foo". An empty or all-separator path gives the root's name alone.
std::string sectionFor(RegistryRoot root, std::string_view keyPath)
{
    std::string path(keyPath);
    for (char& c : path)
        if (c == '/')
            c = '\\';
    const std::size_t first = path.find_first_not_of('\\');
    const std::size_t last = path.find_last_not_of('\\');
    path = first == std::string::npos ? std::string() : path.substr(first, last - first + 1);
    const char* rootName = root == RegistryRoot::LocalMachine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
    return path.empty() ? rootName : std::string(rootName) + "\\" + path;
}

// The BIOS date is the machine's, read-only.
bool isBiosDate(RegistryRoot root, std::string_view keyPath, std::string_view name)
{
    return root == RegistryRoot::LocalMachine &&
           equalsIgnoreAsciiCase(sectionFor(root, keyPath), "HKEY_LOCAL_MACHINE\\Hardware\\Description\\System") &&
           equalsIgnoreAsciiCase(name, "SystemBiosDate");
}

bool prepareStore()
{
    // The store's folder is created before any write. An existing folder leaves ec clear, so only
    // a real failure refuses the write.
    std::error_code ec;
    const fs::path folder = Registry::storePath().parent_path();
    if (!folder.empty())
        fs::create_directories(folder, ec);
    return !ec;
}

bool setRaw(RegistryRoot root, std::string_view keyPath, std::string_view name, const std::string& stored)
{
    // The BIOS date and names with nothing but blanks are refused, not stored.
    if (isBiosDate(root, keyPath, name) || trimBlanks(name).empty())
        return false;
    return prepareStore() && Ini::putString(Registry::storePath(), sectionFor(root, keyPath), name, stored);
}

} // namespace

fs::path Registry::storePath()
{
    // The location is chosen in this order: $VELMORA_REGISTRY, then
    // $XDG_CONFIG_HOME/velmora/registry.ini, then $HOME/.config/velmora/registry.ini, with "."
    // standing in for an unset HOME.
    if (const char* overridden = std::getenv("VELMORA_REGISTRY"); overridden && *overridden)
        return overridden;
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return fs::path(config) / "velmora" / "registry.ini";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".config" / "velmora" / "registry.ini";
}

bool Registry::keyExists(RegistryRoot root, std::string_view keyPath)
{
    return Ini::hasSection(storePath(), sectionFor(root, keyPath));
}

bool Registry::createKey(RegistryRoot root, std::string_view keyPath)
{
    return prepareStore() && Ini::addSection(storePath(), sectionFor(root, keyPath));
}

bool Registry::deleteKey(RegistryRoot root, std::string_view keyPath)
{
    return Ini::removeSection(storePath(), sectionFor(root, keyPath));
}

Registry::Value Registry::getValue(RegistryRoot root, std::string_view keyPath, std::string_view name)
{
    if (isBiosDate(root, keyPath, name)) {
        std::string date = biosDate();
        return date.empty() ? Value{} : Value{std::move(date)};
    }
    // The line-break default tells an absent value from a stored empty one.
    const std::string stored = Ini::getString(storePath(), sectionFor(root, keyPath), name, missing);
    if (stored == missing)
        return {};
    if (stored.starts_with(numberPrefix)) {
        const std::string_view digits = std::string_view(stored).substr(numberPrefix.size());
        std::int32_t number = 0;
        // The whole rest must parse as an int32 (an optional "-" and digits). "dword:12x" or an
        // out-of-range number gives an empty Value, not text.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (ec == std::errc() && end == digits.data() + digits.size())
            return number;
        return {};
    }
    if (stored.starts_with(textPrefix))
        return stored.substr(textPrefix.size());
    return stored; // written by hand without a type: taken as text
}

std::string Registry::getText(RegistryRoot root, std::string_view keyPath, std::string_view name)
{
    const Value value = getValue(root, keyPath, name);
    // A number is turned into decimal text, so a stored "dword:-5" gives "-5". An absent value
    // gives "".
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    return {};
}

bool Registry::setText(RegistryRoot root, std::string_view keyPath, std::string_view name, std::string_view value)
{
    // The value is stored after trimBlanks, so what getText returns may differ from what was
    // passed in by its blanks.
    return setRaw(root, keyPath, name, std::string(textPrefix) + std::string(trimBlanks(value)));
}

bool Registry::setNumber(RegistryRoot root, std::string_view keyPath, std::string_view name, std::int32_t value)
{
    // This writes the same decimal form that getValue parses back, e.g. "dword:-5".
    return setRaw(root, keyPath, name, std::string(numberPrefix) + std::to_string(value));
}

} // namespace velmora::platform
