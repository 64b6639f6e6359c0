/*
 * Writes a number's decimal text glyph by glyph onto a surface sized by smallNumberWidth and
 * filled with the backing colour first.
 */
#include "platform/draw/SmallDigits.h"

#include <string>

namespace velmora::platform::draw {

namespace {

constexpr SmallGlyph digits[10] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};
constexpr SmallGlyph minus = {0, 0, 7, 0, 0};

} // namespace

const SmallGlyph* smallGlyph(char c)
{
    if (c >= '0' && c <= '9')
        return &digits[c - '0'];
    return c == '-' ? &minus : nullptr;
}

int smallNumberWidth(long value)
{
    // Three columns per glyph plus one gap, and one more for the left margin: -12 gives "-12", 3 *
    // 4 + 1 = 13.
    return int(std::to_string(value).size()) * 4 + 1;
}

Surface smallNumberPicture(long value, Rgb colour, Rgb backing)
{
    const std::string text = std::to_string(value);
    Surface picture(smallNumberWidth(value), SmallNumberHeight);
    picture.fill(picture.rect(), backing);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // std::to_string of a long yields only digits and '-', so smallGlyph never returns nullptr
        // here.
        const SmallGlyph& glyph = *smallGlyph(text[i]);
        for (int row = 0; row < 5; ++row)
            for (int bit = 0; bit < 3; ++bit)
                if (glyph[std::size_t(row)] & (4 >> bit))
                    picture.setPixel(1 + int(i) * 4 + bit, 1 + row, colour);
    }
    return picture;
}

} // namespace velmora::platform::draw
