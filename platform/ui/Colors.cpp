/*
 * Turns the colour numbers of the client's design into QColor values: a palette index, a number in
 * the &HBBGGRR layout, or a colour property that may name a system colour instead of holding one.
 */
#include "platform/ui/Colors.h"

#include <array>

namespace velmora::platform {

QColor qbColor(int index)
{
    static constexpr std::array<std::array<int, 3>, 16> palette{{{0, 0, 0},
                                                                 {0, 0, 128},
                                                                 {0, 128, 0},
                                                                 {0, 128, 128},
                                                                 {128, 0, 0},
                                                                 {128, 0, 128},
                                                                 {128, 128, 0},
                                                                 {192, 192, 192},
                                                                 {128, 128, 128},
                                                                 {0, 0, 255},
                                                                 {0, 255, 0},
                                                                 {0, 255, 255},
                                                                 {255, 0, 0},
                                                                 {255, 0, 255},
                                                                 {255, 255, 0},
                                                                 {255, 255, 255}}};
    // An index outside 0..15, such as -1 or 16, gives black, like index 0.
    if (index < 0 || index >= int(palette.size())) {
        return QColor(0, 0, 0);
    }
    const auto& c = palette[std::size_t(index)];
    return QColor(c[0], c[1], c[2]);
}

QColor colorFromBgr(std::uint32_t bgr)
{
    // The low byte is red, the next green, the third blue: 0x00FF8040 gives red 64, green 128,
    // blue 255; the top byte is masked off.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor colorFromOle(std::uint32_t value)
{
    // With the top bit clear the value is read as &HBBGGRR; bits 24 to 30 play no part.
    if ((value & 0x80000000u) == 0)
        return colorFromBgr(value);
    // Only the low byte picks the system colour: kSystemButtonFace, 0x8000000F, gives 15 and light
    // grey, and bits 8 to 30 are ignored, so 0x8000010F gives the same.
    switch (value & 0xFFu) {
    case 1: // desktop (the guild window's selected seats)
        return QColor(0, 99, 177);
    case 5:  // window
    case 20: // button highlight
        return QColor(255, 255, 255);
    case 6: // window frame
        return QColor(100, 100, 100);
    case 13: // highlight (selected items, the conversation box's replies)
        return QColor(0, 120, 215);
    case 15: // button face
        return QColor(240, 240, 240);
    case 16: // button shadow
        return QColor(160, 160, 160);
    case 21: // dark shadow
        return QColor(105, 105, 105);
    case 22: // light
        return QColor(227, 227, 227);
    // kSystemWindowText (8) and kSystemButtonText (0x12) have no case of their own and end here.
    default: // window text, button text and any other
        return QColor(0, 0, 0);
    }
}

} // namespace velmora::platform
