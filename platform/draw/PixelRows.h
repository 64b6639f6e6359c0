#pragma once
// The inner loops of the surface copies, over rows of pixels; source and target never overlap.
#include <cstddef>
#include <cstdint>
#include <span>

namespace velmora::platform::draw {

using Rgb = std::uint32_t; // 0x00RRGGBB

// Copies `rows` rows of `width` pixels, leaving out those whose colour is pure black (the top byte does
// not count). Strides are in pixels and may be negative (a copy that runs from the bottom row). Uses the
// widest vector instructions the processor has; every variant gives the same pixels.
void copyRowsKeyed(Rgb* to, std::ptrdiff_t toStride, const Rgb* from, std::ptrdiff_t fromStride, int width, int rows);

// The portable variant, which the compiler vectorises for the build's baseline.
void copyRowsKeyedPortable(Rgb* to, std::ptrdiff_t toStride, const Rgb* from, std::ptrdiff_t fromStride, int width,
                           int rows);

using KeyedRowsCopy = void (*)(Rgb* to, std::ptrdiff_t toStride, const Rgb* from, std::ptrdiff_t fromStride,
                               int width, int rows);
struct KeyedCopyVariant {
    const char* name;
    KeyedRowsCopy copy; // takes width >= 1 and rows >= 1
};

// Every variant this processor can run, the one copyRowsKeyed uses first; for tests and benchmarks.
std::span<const KeyedCopyVariant> keyedCopyVariants();

// Which variant copyRowsKeyed uses ("avx2" or "portable").
const char* keyedCopyVariant();

} // namespace velmora::platform::draw
