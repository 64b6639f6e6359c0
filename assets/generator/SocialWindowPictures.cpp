// The pictures of the trade, shop, bank and dice windows: the bank grid's marks and the shop's offer row
// backgrounds (picture store), the trade window's ready marks, the shop's four buttons up and down, and the dice
// prompt with its two buttons.
#include "assets/generator/Pictures.h"

namespace velmora::art {

namespace {

// A shop offer row is 248 x 44, split at kHalf into the give half and the get half.
constexpr int kRowWidth = 248;
constexpr int kRowHeight = 44;
constexpr int kHalf = 124;

Surface sized(int w, int h)
{
    return Surface(w, h);
}

Surface slotX()
{
    Surface s = sized(32, 32); // black is the key: only the cross shows
    Canvas c(s);
    // Three strokes shifted by one pixel thicken each diagonal of the cross.
    for (int d = 0; d < 3; ++d) {
        c.line(4 + d, 4, 27 + d - 2, 27, rgb(200, 40, 40));
        c.line(27 - d, 4, 4 + 2 - d, 27, rgb(200, 40, 40));
    }
    return s;
}

Surface lockedCell()
{
    Surface s = sized(32, 32);
    Canvas c(s);
    // A dark cell with a padlock: the ring is the shackle, the lower box the body, and the small
    // dark box the keyhole.
    c.box(0, 0, 32, 32, rgb(34, 30, 28));
    c.frame(0, 0, 32, 32, rgb(56, 50, 44));
    c.ring(16, 13, 5, rgb(150, 140, 120));
    c.box(10, 15, 12, 10, rgb(150, 140, 120));
    c.box(15, 18, 2, 4, rgb(34, 30, 28));
    return s;
}

// An offer row: the give half on the left, an arrow, the get half on the right; a missing half stays dark.
Surface shopRow(bool selected, bool leftHalf, bool rightHalf)
{
    Surface s = sized(kRowWidth, kRowHeight);
    Canvas c(s);
    const Rgb face = selected ? rgb(112, 84, 44) : rgb(58, 48, 40);
    c.box(0, 0, kRowWidth, kRowHeight, rgb(30, 26, 22));
    // The left plate covers x 1..118 and the right plate x 126..246. The arrow is drawn in the gap
    // between them, from x 121 to 125 at y 22.
    if (leftHalf)
        c.plate(1, 1, kHalf - 6, kRowHeight - 2, face);
    if (rightHalf)
        c.plate(kHalf + 2, 1, kHalf - 3, kRowHeight - 2, face);
    c.line(kHalf - 3, kRowHeight / 2, kHalf + 1, kRowHeight / 2, rgb(230, 200, 120));
    c.line(kHalf - 1, kRowHeight / 2 - 2, kHalf + 1, kRowHeight / 2, rgb(230, 200, 120));
    c.line(kHalf - 1, kRowHeight / 2 + 2, kHalf + 1, kRowHeight / 2, rgb(230, 200, 120));
    // Only the selected look gets the bright border.
    if (selected)
        c.frame(0, 0, kRowWidth, kRowHeight, rgb(255, 220, 120));
    return s;
}

Surface readyMark(bool ready)
{
    Surface s = sized(16, 16);
    Canvas c(s);
    c.box(0, 0, 16, 16, rgb(40, 34, 30));
    c.frame(0, 0, 16, 16, rgb(120, 110, 96));
    // The tick is drawn twice, one pixel apart, so it is 2 pixels thick.
    if (ready) {
        c.line(3, 8, 6, 12, rgb(60, 220, 80));
        c.line(6, 12, 12, 3, rgb(60, 220, 80));
        c.line(3, 9, 6, 13, rgb(60, 220, 80));
        c.line(6, 13, 12, 4, rgb(60, 220, 80));
    }
    return s;
}

Surface button(const char* caption, bool down)
{
    Surface s = sized(80, 24);
    Canvas c(s);
    c.plate(0, 0, 80, 24, down ? rgb(74, 54, 32) : rgb(104, 76, 46));
    // Centring assumes 8 pixels per character. "Repair all" (10 characters) fills all 80 pixels
    // and starts at x 0.
    const int width = 8 * static_cast<int>(std::string_view(caption).size());
    // The down look shifts the caption 1 pixel right and down, so the button seems pressed.
    c.text((80 - width) / 2 + (down ? 1 : 0), 5 + (down ? 1 : 0), caption, rgb(245, 232, 200));
    return s;
}

} // namespace

std::vector<NamedPicture> paintSocialStorePictures()
{
    std::vector<NamedPicture> out;
    out.push_back({"picContainerSlotX", slotX()});
    out.push_back({"picContainerSlotLocked", lockedCell()});
    // For each look there are three rows: both halves, "_NL" without the left half and "_NR"
    // without the right half. The selected look adds "Sel" to the name.
    for (bool selected : {false, true}) {
        const std::string base = selected ? "picShopTradeSel" : "picShopTrade";
        out.push_back({base, shopRow(selected, true, true)});
        out.push_back({base + "_NL", shopRow(selected, false, true)});
        out.push_back({base + "_NR", shopRow(selected, true, false)});
    }
    return out;
}

std::vector<NamedPicture> paintTradeWindowPictures()
{
    return {{"picReadyImg", readyMark(true)}, {"picReadyNone", readyMark(false)}};
}

std::vector<NamedPicture> paintShopButtons()
{
    std::vector<NamedPicture> out;
    const std::pair<const char*, const char*> buttons[] = {
        {"picGFX_Trade", "Trade"}, {"picGFX_Repair", "Repair"}, {"picGFX_RepairAll", "Repair all"}, {"picGFX_Close", "Close"}};
    for (const auto& [name, caption] : buttons) {
        // Every shop button gives two pictures, named with "Up" and "Down" after the control.
        out.push_back({std::string(name) + "Up", button(caption, false)});
        out.push_back({std::string(name) + "Down", button(caption, true)});
    }
    return out;
}

Surface paintDiceRollPrompt()
{
    Surface s = sized(192, 48);
    Canvas c(s);
    c.texture(0, 0, 192, 48, rgb(46, 38, 32), 311, 8);
    c.frame(0, 0, 192, 48, rgb(150, 120, 80));
    c.box(7, 7, 34, 34, rgb(20, 16, 14));
    // Two 64 x 18 buttons at x 48 and x 120. The captions are centred for four letters: (64 - 32)
    // / 2 = 16.
    for (const auto& [x, caption] : {std::pair{48, "Roll"}, std::pair{120, "Pass"}}) {
        c.plate(x, 26, 64, 18, rgb(104, 76, 46));
        c.text(x + (64 - 32) / 2, 28, caption, rgb(245, 232, 200));
    }
    return s;
}

} // namespace velmora::art
