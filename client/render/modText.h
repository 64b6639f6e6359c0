#pragma once
// The map view's text: one game font and text with a one-pixel outline, so names and numbers stay
// readable on any ground.
//
// Fonts are the bundled fixed-width bitmap fonts (8 pixels per character). The face names the game asks
// for map to them by height: 8 pixels or less gives the 8 x 13 cell (asked for as "Tahoma" 8), anything
// taller the 8 x 16 cell (asked for as "Fixedsys" 10).
#include "platform/draw/BitmapFont.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <string_view>

namespace velmora {

// The font all map-view text is written in; the 8 x 16 cell until a font is created.
extern const platform::draw::BitmapFont* GameFont;

// Makes a font of `height` pixels cell height and makes it the game font. Only the height decides which
// bundled font is used.
void CreateGameFont(std::string_view face, std::uint8_t height);
// Kind 0: "Fixedsys" 10; kind 1: "Tahoma" 8; any other kind leaves the game font as it is.
void SelectGameFont(std::uint8_t kind);

// Palette index 0..15 of the classic 16-colour palette as a Windows colour value (red in the low byte); other
// indexes give black.
std::uint32_t PaletteColour(int index);

// Writes `text` (cp1252) with its top-left corner at (x, y), rounded half to even: first six times in
// `outlineColour` at (x+1, y+1), (x-1, y+1), (x-1, y-1), (x+1, y-1), (x-1, y), (x+1, y), then once in
// `colour` at (x, y). Colours are Windows colour values (red in the low byte). Only glyph pixels are
// written; pixels outside `target` are cut off.
void DrawOutlinedText(platform::draw::Surface& target, double x, double y, std::string_view text, std::uint32_t colour,
                      std::uint32_t outlineColour);

} // namespace velmora
