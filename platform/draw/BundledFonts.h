#pragma once
// Glyph tables compiled into the program (generated at build time by tools/fontgen.cpp from the X11 misc
// fixed fonts). Every glyph of a font advances the same width, at most 8 pixels: one byte per row, the leftmost
// pixel in the highest bit.
#include <cstddef>
#include <span>

namespace velmora::platform::draw {

struct BundledFont {
    const char* name;
    int height;  // cell height in pixels
    int ascent;  // rows above the baseline
    int advance; // pixels from one character to the next
    std::size_t glyphCount;
    const char32_t* codes;     // Unicode code points, ascending
    const unsigned char* rows; // glyphCount * height bytes
};

std::span<const BundledFont> bundledFonts();

} // namespace velmora::platform::draw
