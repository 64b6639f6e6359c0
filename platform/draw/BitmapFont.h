#pragma once
// Fixed-width bitmap text, standing in for the Windows text output the game writes onto its surfaces.
//
// The glyphs come from the X11 misc fixed fonts (Debian package xfonts-base), converted into tables at
// build time and compiled in, so the same text gives the same pixels on every machine. Every character
// advances 8 pixels. Text is single-byte Windows-1252; a character the font lacks advances and draws
// nothing. Drawing is transparent (only glyph pixels are set) and cut at the surface's edges.
#include "platform/draw/BundledFonts.h"
#include "platform/draw/Surface.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::platform::draw {

class BitmapFont {
public:
    enum class Cell {
        Medium13, // misc-fixed 8x13
        Large16,  // sony-fixed 8x16, with the misc-fixed 8x13 glyphs of the Windows punctuation it lacks
    };
    static const BitmapFont& get(Cell cell);

    static constexpr int advance = 8;
    int height() const { return font_->height; }
    int ascent() const { return font_->ascent; }
    // `height` rows of one byte for a cp1252 character, or nullptr when the font has no glyph for it.
    const unsigned char* glyph(unsigned char character) const { return glyphs_[character]; }

    // Writes `text` with its cell's top-left corner at (x, y) in `colour`; pixels outside `target` are
    // cut off. Draws nothing while the display is lost.
    void drawText(Surface& target, int x, int y, std::string_view text, Rgb colour) const;

    // One pixel's step to a neighbour: each of dx and dy is -1, 0 or 1.
    struct Step {
        int dx = 0, dy = 0;
    };
    // The same pixels as writing `text` in `outline` at (x, y) moved by each of `outlineSteps`, then in `colour`
    // at (x, y), but in one pass: a name with its outline costs about one text, not seven. A draw log sees the
    // passes it stands for. Steps outside one pixel are left out.
    void drawOutlinedText(Surface& target, int x, int y, std::string_view text, Rgb colour, Rgb outline,
                          std::span<const Step> outlineSteps) const;

private:
    friend class Surface;
    explicit BitmapFont(const BundledFont& font);
    // The outline's steps as bits: bit 3 * (dy + 1) + (dx + 1) for each step (the centre, bit 4, draws nothing).
    using Neighbours = std::uint16_t;
    // Whether a text whose cell starts at row y has a row on the surface.
    bool reachesRows(const Surface& target, int y) const;
    // Records one text pass in the surface's draw log, if it keeps one.
    void logText(Surface& target, int x, int y, std::string_view text, Rgb colour) const;
    // Writes an outlined text (see drawOutlinedText) without logging or holding it.
    void writeOutlined(Surface& target, int x, int y, std::string_view text, Rgb colour, Rgb outline,
                       Neighbours neighbours) const;
    const BundledFont* font_;
    std::array<const unsigned char*, 256> glyphs_{};
};

} // namespace velmora::platform::draw
