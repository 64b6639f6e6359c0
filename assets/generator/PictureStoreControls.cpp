// The picture store's pictures for the windows still to be built: the who-is-online and ignore buttons (face
// and pressed, 60 x 22), the shop-trade frames (32 x 32: plain and chosen, each also without its left or its
// right arrow), the container slots (32 x 32: empty, crossed out, locked) and the map editor's cell
// pictures (32 x 32: border, grid, masked grid, tile buffer).
#include "assets/generator/Pictures.h"

#include <string>
#include <tuple>
#include <utility>

namespace velmora::art {

namespace {

constexpr int kCell = 32;

Surface button(const char* caption, bool pressed)
{
    Surface s(60, 22);
    Canvas c(s);
    const Rgb face = pressed ? rgb(60, 44, 30) : rgb(96, 70, 44);
    c.plate(0, 0, 60, 22, face);
    c.frame(1, 1, 58, 20, pressed ? rgb(40, 30, 20) : shade(face, 130));
    c.text((60 - int(std::string(caption).size()) * 8) / 2 + (pressed ? 1 : 0), 4 + (pressed ? 1 : 0), caption,
           rgb(230, 210, 170));
    return s;
}

// A trade frame: a gold (chosen) or bronze border and the arrows that say more goods lie to either side.
Surface tradeFrame(bool chosen, bool leftArrow, bool rightArrow)
{
    Surface s(kCell, kCell);
    Canvas c(s);
    const Rgb rim = chosen ? rgb(250, 206, 84) : rgb(150, 104, 56);
    c.frame(0, 0, kCell, kCell, rim);
    c.frame(1, 1, kCell - 2, kCell - 2, shade(rim, 60));
    for (int k = 0; k < 4; ++k) {
        if (leftArrow)
            c.box(3 + k, 16 - k, 1, 2 * k + 1, rim);
        if (rightArrow)
            c.box(kCell - 4 - k, 16 - k, 1, 2 * k + 1, rim);
    }
    return s;
}

Surface containerSlot(int kind) // 0 empty, 1 crossed out, 2 locked
{
    Surface s(kCell, kCell);
    Canvas c(s);
    c.box(0, 0, kCell, kCell, rgb(30, 24, 20));
    c.frame(0, 0, kCell, kCell, rgb(110, 84, 56));
    if (kind == 1) {
        c.line(4, 4, 27, 27, rgb(200, 40, 30));
        c.line(27, 4, 4, 27, rgb(200, 40, 30));
    } else if (kind == 2) {
        c.box(10, 15, 12, 10, rgb(190, 170, 90)); // the lock's body
        c.frame(12, 8, 8, 9, rgb(190, 170, 90));  // and its shackle
        c.box(15, 18, 2, 4, rgb(40, 30, 20));
    }
    return s;
}

Surface editorCell(int kind) // 0 border, 1 grid, 2 masked grid, 3 tile buffer
{
    Surface s(kCell, kCell);
    Canvas c(s);
    switch (kind) {
    case 0:
        c.frame(0, 0, kCell, kCell, rgb(255, 40, 40));
        c.frame(1, 1, kCell - 2, kCell - 2, rgb(255, 40, 40));
        break;
    case 1:
        c.frame(0, 0, kCell, kCell, rgb(200, 200, 200));
        break;
    case 2: // the grid as a mask: white where the lines are
        c.box(0, 0, kCell, kCell, rgb(1, 1, 1));
        c.frame(0, 0, kCell, kCell, rgb(255, 255, 255));
        break;
    default:
        c.box(0, 0, kCell, kCell, rgb(40, 60, 40));
        c.frame(0, 0, kCell, kCell, rgb(90, 130, 90));
        break;
    }
    return s;
}

} // namespace

std::vector<NamedPicture> paintPictureStoreControls()
{
    std::vector<NamedPicture> out;
    for (const auto& [name, caption] : {std::pair{"picWhoButton", "Who"}, std::pair{"picIgnoreButton", "Ignore"}}) {
        out.push_back({std::string(name) + "F", button(caption, false)});
        out.push_back({std::string(name) + "B", button(caption, true)});
    }
    for (const auto& [suffix, left, right] :
         {std::tuple{"", true, true}, std::tuple{"_NL", false, true}, std::tuple{"_NR", true, false}}) {
        out.push_back({std::string("picShopTrade") + suffix, tradeFrame(false, left, right)});
        out.push_back({std::string("picShopTradeSel") + suffix, tradeFrame(true, left, right)});
    }
    out.push_back({"picContainerSlot", containerSlot(0)});
    out.push_back({"picContainerSlotX", containerSlot(1)});
    out.push_back({"picContainerSlotLocked", containerSlot(2)});
    out.push_back({"pic32Border", editorCell(0)});
    out.push_back({"pic32grid", editorCell(1)});
    out.push_back({"pic32gridM", editorCell(2)});
    out.push_back({"picMETileBuffer", editorCell(3)});
    return out;
}

} // namespace velmora::art
