#pragma once
// What the fuzz targets share: a private program folder for the run, writing an input to a file,
// and stopping with a message when a property the readers promise does not hold.
#include "platform/draw/Surface.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::fuzz {

// A program folder of its own, created on first use in /dev/shm (below the temporary folder where there is
// none) with an empty "data" folder in it, named by VELMORA_HOME and removed when the program ends.
const std::filesystem::path& programFolder();

// Replaces the file with the bytes (created with the usual permissions).
void writeBytes(const std::filesystem::path& file, std::string_view bytes);
// The whole file, or "" when it cannot be read.
std::string readBytes(const std::filesystem::path& file);

// Puts `options` (libFuzzer flags) before the command line's own arguments, from LLVMFuzzerInitialize: the
// target's defaults, which an option given on the command line overrides.
void addDefaultOptions(int* argc, char*** argv, std::initializer_list<const char*> options);

// Reports a broken property and aborts, so libFuzzer keeps the input as a crash.
[[noreturn]] void fail(std::string_view what);

inline std::string_view asText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace velmora::fuzz
