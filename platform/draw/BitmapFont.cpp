#include "platform/draw/BitmapFont.h"

#include "platform/sys/Cp1252.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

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

bool BitmapFont::reachesRows(const Surface& target, int y) const
{
    return y > -height() && y < target.height();
}

void BitmapFont::logText(Surface& target, int x, int y, std::string_view text, Rgb colour) const
{
    if (auto* log = target.drawLog())
        log->push_back(
            {DrawCall::Kind::Text, nullptr, {}, {x, y, x + advance, y + height()}, false, colour, std::string(text)});
}

void BitmapFont::drawText(Surface& target, int x, int y, std::string_view text, Rgb colour) const
{
    if (isDisplayLost() || target.isNull())
        return;
    if (!reachesRows(target, y))
        return;
    logText(target, x, y, text, colour);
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

void BitmapFont::drawOutlinedText(Surface& target, int x, int y, std::string_view text, Rgb colour, Rgb outline,
                                  std::span<const Step> outlineSteps) const
{
    if (isDisplayLost() || target.isNull())
        return;
    Neighbours neighbours = 0;
    for (const Step& step : outlineSteps) {
        if (step.dx < -1 || step.dx > 1 || step.dy < -1 || step.dy > 1)
            continue;
        neighbours |= Neighbours(1u << (3 * (step.dy + 1) + step.dx + 1));
        // Only a logged pass works out its place (a text far off the surface is drawn without one).
        if (target.drawLog() && reachesRows(target, y + step.dy))
            logText(target, x + step.dx, y + step.dy, text, outline);
    }
    if (reachesRows(target, y))
        logText(target, x, y, text, colour);
    neighbours &= Neighbours(~(1u << 4)); // the text itself covers its own place
    if (target.holdText(*this, x, y, text, colour, outline, neighbours))
        return;
    writeOutlined(target, x, y, text, colour, outline, neighbours);
}

void BitmapFont::writeOutlined(Surface& target, int x, int y, std::string_view text, Rgb colour, Rgb outline,
                               Neighbours neighbours) const
{
    if (isDisplayLost() || target.isNull() || text.empty())
        return;
    const int h = height();
    // Rows y - 1 .. y + h, only those on the surface.
    if (std::int64_t(y) + h < 0 || std::int64_t(y) - 1 >= target.height())
        return;
    // Only the characters whose cell, widened by the outline's pixel on each side, reaches the surface.
    const std::int64_t first = std::max<std::int64_t>(0, (-std::int64_t(x) - 1) / advance - 1);
    const std::int64_t last = std::min<std::int64_t>(std::int64_t(text.size()),
                                                     (std::int64_t(target.width()) - x) / advance + 2);
    if (first >= last)
        return;
    const int cells = int(last - first);
    const int left = int(std::int64_t(x) + first * advance - 1); // the surface column of bit 0 of a row
    const int width = cells * advance + 2;
    const int words = (width + 63) / 64;
    const int rows = h + 2;
    // Row r of the block is the surface row y - 1 + r; bit j of a row is the column left + j.
    thread_local std::vector<std::uint64_t> fill, ring;
    fill.assign(std::size_t(rows) * std::size_t(words), 0);
    ring.assign(std::size_t(rows) * std::size_t(words), 0);
    const auto row = [&](std::vector<std::uint64_t>& block, int r) { return block.data() + std::size_t(r) * words; };
    for (int c = 0; c < cells; ++c) {
        const unsigned char* glyph = glyphs_[static_cast<unsigned char>(text[std::size_t(first + c)])];
        if (!glyph)
            continue;
        const int bit = 1 + c * advance;
        for (int r = 0; r < h; ++r) {
            // The glyph's bit 7 is the cell's leftmost pixel; here the lowest bit is.
            std::uint64_t bits = 0;
            for (int k = 0; k < advance; ++k)
                bits |= std::uint64_t((glyph[r] >> (7 - k)) & 1u) << k;
            std::uint64_t* out = row(fill, r + 1);
            out[bit / 64] |= bits << (bit % 64);
            if (bit % 64 > 64 - advance)
                out[bit / 64 + 1] |= bits >> (64 - bit % 64);
        }
    }
    for (int n = 0; n < 9; ++n) {
        if (!(neighbours & (1u << n)))
            continue;
        const int dx = n % 3 - 1, dy = n / 3 - 1;
        for (int r = std::max(0, dy); r < rows + std::min(0, dy); ++r) {
            const std::uint64_t* from = row(fill, r - dy);
            std::uint64_t* to = row(ring, r);
            for (int w = 0; w < words; ++w) {
                std::uint64_t moved = from[w];
                if (dx > 0)
                    moved = moved << 1 | (w > 0 ? from[w - 1] >> 63 : 0);
                else if (dx < 0)
                    moved = moved >> 1 | (w + 1 < words ? from[w + 1] << 63 : 0);
                to[w] |= moved;
            }
        }
    }
    Rgb* firstLine = nullptr; // taken at the first pixel written: a text that draws nothing changes nothing
    int firstRow = 0;
    const std::size_t stride = target.bytesPerLine() / sizeof(Rgb);
    const int surfaceWidth = target.width();
    for (int r = std::max(0, 1 - y); r < rows && y - 1 + r < target.height(); ++r) {
        const std::uint64_t* fills = row(fill, r);
        const std::uint64_t* rings = row(ring, r);
        for (int w = 0; w < words; ++w) {
            for (int pass = 0; pass < 2; ++pass) {
                std::uint64_t bits = pass == 0 ? rings[w] & ~fills[w] : fills[w];
                const Rgb paint = pass == 0 ? outline : colour;
                while (bits) {
                    const int sx = left + w * 64 + std::countr_zero(bits);
                    bits &= bits - 1;
                    if (sx < 0 || sx >= surfaceWidth)
                        continue;
                    if (!firstLine) {
                        firstRow = r;
                        firstLine = target.scanLine(y - 1 + r);
                    }
                    firstLine[std::ptrdiff_t(r - firstRow) * std::ptrdiff_t(stride) + sx] = paint;
                }
            }
        }
    }
}

} // namespace velmora::platform::draw
