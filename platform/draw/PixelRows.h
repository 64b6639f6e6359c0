#pragma once
// The inner loops of the surface copies, over rows of pixels; source and target never overlap.
#include <cstddef>
#include <cstdint>

namespace velmora::platform::draw {

using Rgb = std::uint32_t; // 0x00RRGGBB

// Copies `rows` rows of `width` pixels, leaving out those whose colour is pure black (the top byte does
// not count). Strides are in pixels and may be negative (a copy that runs from the bottom row). Uses the
// widest vector instructions the processor has; every variant gives the same pixels.
void copyRowsKeyed(Rgb* to, std::ptrdiff_t toStride, const Rgb* from, std::ptrdiff_t fromStride, int width, int rows);

// The portable variant, which the compiler vectorises for the build's baseline; exposed for tests.
void copyRowsKeyedPortable(Rgb* to, std::ptrdiff_t toStride, const Rgb* from, std::ptrdiff_t fromStride, int width,
                           int rows);

// Which variant copyRowsKeyed uses ("avx2" or "portable").
const char* keyedCopyVariant();

} // namespace velmora::platform::draw
