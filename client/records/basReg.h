#pragma once
// Registry procedures the client uses, and the machine key: a GUID made once per machine and kept under
// LocalMachine "Software\vx1", value "num". The registry itself is the platform's key/value file.
#include "platform/sys/Registry.h"

#include <string>
#include <string_view>
#include <variant>

namespace velmora {

using platform::RegistryRoot;

inline constexpr std::string_view MachineKeyPath = "Software\\vx1";
inline constexpr std::string_view MachineKeyValue = "num";

bool RegKeyExists(RegistryRoot root, std::string_view keyPath);
void CreateRegKey(RegistryRoot root, std::string_view keyPath);

// The value as text (a number in decimal); the empty text when the key or value is missing.
std::string GetRegValue(RegistryRoot root, std::string_view keyPath, std::string_view name);

// Creates the key when needed. A value that is a whole decimal number in 32 bits is written as a number,
// anything else as its trimmed text. Failures are ignored, as every registry failure is.
void SetRegValue(RegistryRoot root, std::string_view keyPath, std::string_view name, std::string_view value);

// One registry value of any stored type, or `fallback` when the key or value is missing.
std::string ReadHardwareRegistryValue(RegistryRoot root, std::string_view keyPath, std::string_view name,
                                      std::string_view fallback = {});

// Makes and stores a new machine key.
void StoreMachineKey();
// The stored machine key, or the empty text.
std::string GetMachineKey();

} // namespace velmora
