#pragma once
// Numbers in a 3 x 5 pixel digit font on a dark backing, small enough to stand in the corner of a 32 x 32
// picture: the art's own number pictures and the numbers staff see over tile pictures use the same glyphs.
#include "platform/draw/Surface.h"

#include <array>

namespace velmora::platform::draw {

// Five rows of a glyph, the three low bits of each (leftmost pixel in bit 2).
using SmallGlyph = std::array<unsigned char, 5>;

// The glyph of a digit or "-"; nullptr for any other character.
const SmallGlyph* smallGlyph(char c);

// A number's picture: 4 pixels per character plus 1, 7 pixels high; every glyph stands 1 pixel in from the
// backing's top and left edges, at 4-pixel steps.
inline constexpr int SmallNumberHeight = 7;
int smallNumberWidth(long value);
Surface smallNumberPicture(long value, Rgb colour, Rgb backing);

} // namespace velmora::platform::draw
