#pragma once
// Golden files: output compared byte for byte (or pixel for pixel) with a file kept in the source tree.
// On a difference the actual output is written as "<name>.actual<ext>": for a golden file in the source
// tree at the same place below "golden-actual" in the build folder ($VELMORA_BINARY_DIR), never into the
// source tree; for any other file next to it. The failure names both, so the two can be compared and, when the change
// is right, the actual one adopted. With VELMORA_UPDATE_GOLDEN=1 in the environment the expected file is (re)written
// instead and the comparison passes.
#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

namespace velmora::test {

// A path below the source tree ($VELMORA_SOURCE_DIR, which CTest sets; the working folder otherwise).
std::filesystem::path sourcePath(std::string_view relative);

// Where the actual output of a failed comparison goes: "dir/name.ext" -> "dir/name.actual.ext", moved below
// "<build>/golden-actual" when dir lies in the source tree.
std::filesystem::path actualPathFor(const std::filesystem::path& expected);

::testing::AssertionResult matchesGoldenFile(const std::filesystem::path& expected, std::string_view actual);

// Compared as 32-bit ARGB pixels; the actual image is written as PNG.
::testing::AssertionResult matchesGoldenImage(const std::filesystem::path& expected, const QImage& actual);

} // namespace velmora::test
