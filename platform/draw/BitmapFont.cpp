#include "platform/draw/BitmapFont.h"

#include "platform/sys/Cp1252.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace velmora::platform::draw {

namespace {

const BundledFont& bundled(const char* name)
{
    for (const BundledFont& font : bundledFonts())
        if (std::strcmp(font.name, name) == 0)
            return font;
    throw std::logic_error(std::string("bitmap font not bundled: ") + name);
}

} // namespace

BitmapFont::BitmapFont(const BundledFont& font) : font_(&font)
{
    const char32_t* end = font.codes + font.glyphCount;
    for (int c = 0; c < 256; ++c) {
        const char32_t code = cp1252ToUnicode(static_cast<unsigned char>(c));
        const char32_t* at = std::lower_bound(font.codes, end, code);
        if (at != end && *at == code)
            glyphs_[c] = font.rows + std::size_t(at - font.codes) * font.height;
    }
}

const BitmapFont& BitmapFont::get(Cell cell)
{
    static const BitmapFont medium(bundled("fixed-8x13"));
    static const BitmapFont large(bundled("fixed-8x16"));
    return cell == Cell::Medium13 ? medium : large;
}

void BitmapFont::drawText(Surface& target, int x, int y, std::string_view text, Rgb colour) const
{
    if (isDisplayLost() || target.isNull())
        return;
    if (y <= -height() || y >= target.height())
        return;
    if (auto* log = target.drawLog())
        log->push_back(
            {DrawCall::Kind::Text, nullptr, {}, {x, y, x + advance, y + height()}, false, colour, std::string(text)});
    if (target.holdText(*this, x, y, text, colour))
        return;
    const int rowFrom = std::max(0, -y), rowTo = std::min(height(), target.height() - y);
    // The rows are reached from the first one, taken when the first glyph is drawn: handing out a writable
    // row marks the surface changed, once per text is enough, and a text that draws nothing changes nothing.
    Rgb* firstLine = nullptr;
    const std::size_t stride = target.bytesPerLine() / sizeof(Rgb);
    // Characters wholly left of the surface are skipped by count, so no position can overflow.
    std::size_t i = x < 0 ? std::size_t(-(std::int64_t(x) + 1)) / advance : 0;
    for (x += int(i) * advance; i < text.size(); ++i, x += advance) {
        if (x >= target.width())
            break;
        const unsigned char* rows = glyphs_[static_cast<unsigned char>(text[i])];
        if (!rows || x + advance <= 0)
            continue;
        // The columns of this cell that lie on the surface, as a mask over the glyph's row bits.
        const int colFrom = std::max(0, -x), colTo = std::min(advance, target.width() - x);
        const unsigned visible = (0xFFu >> colFrom) & (0xFFu << (advance - colTo));
        if (!firstLine)
            firstLine = target.scanLine(y + rowFrom);
        Rgb* line = firstLine;
        for (int row = rowFrom; row < rowTo; ++row, line += stride) {
            unsigned bits = rows[row] & visible;
            while (bits) { // one step per set pixel, leftmost first
                const int col = std::countl_zero(static_cast<unsigned char>(bits));
                line[x + col] = colour;
                bits &= ~(0x80u >> col);
            }
        }
    }
}

} // namespace velmora::platform::draw
