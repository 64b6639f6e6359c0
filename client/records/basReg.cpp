/*
 * Wraps the platform registry for the client's settings and keeps the machine key. Reads return
 * text, with a stored number turned into decimal. SetRegValue decides for each value whether to
 * store a number or text. StoreMachineKey writes a fresh GUID under MachineKeyPath each time it
 * runs, and GetMachineKey reads it back, empty until one was stored.
 */
#include "client/records/basReg.h"

#include "platform/sys/Cp1252.h"
#include "platform/sys/MachineInfo.h"
#include "platform/sys/Numeric.h"

namespace velmora {

using platform::Registry;

bool RegKeyExists(RegistryRoot root, std::string_view keyPath)
{
    return Registry::keyExists(root, keyPath);
}

void CreateRegKey(RegistryRoot root, std::string_view keyPath)
{
    Registry::createKey(root, keyPath);
}

std::string GetRegValue(RegistryRoot root, std::string_view keyPath, std::string_view name)
{
    return Registry::getText(root, keyPath, name);
}

namespace {

// True for an optional "-" followed by decimal digits only: the values the client writes as numbers.
bool isWholeNumber(std::string_view text)
{
    // A lone "-" or empty text is not a number. Text such as "+5" or "1.5" is not one either, so
    // it is stored as text.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

void SetRegValue(RegistryRoot root, std::string_view keyPath, std::string_view name, std::string_view value)
{
    const std::string_view trimmed = platform::trimBlanks(value);
    if (isWholeNumber(trimmed)) {
        // Digit text too large for 32 bits fails textToInt32 and falls through, to be stored as
        // text.
        if (const auto number = platform::textToInt32(trimmed)) {
            Registry::setNumber(root, keyPath, name, *number);
            return;
        }
    }
    Registry::setText(root, keyPath, name, trimmed);
}

std::string ReadHardwareRegistryValue(RegistryRoot root, std::string_view keyPath, std::string_view name,
                                      std::string_view fallback)
{
    const Registry::Value value = Registry::getValue(root, keyPath, name);
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return std::to_string(*number);
    // Any other alternative of the value, such as a missing one, gives fallback.
    return std::string(fallback);
}

void StoreMachineKey()
{
    const std::string key = platform::newGuidString();
    if (!RegKeyExists(RegistryRoot::LocalMachine, MachineKeyPath))
        CreateRegKey(RegistryRoot::LocalMachine, MachineKeyPath);
    SetRegValue(RegistryRoot::LocalMachine, MachineKeyPath, MachineKeyValue, key);
}

std::string GetMachineKey()
{
    return GetRegValue(RegistryRoot::LocalMachine, MachineKeyPath, MachineKeyValue);
}

} // namespace velmora
