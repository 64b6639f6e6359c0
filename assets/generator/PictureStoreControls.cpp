// The picture store's pictures of window controls: the who-is-online and ignore buttons (face
// and pressed, 60 x 22), the empty container slot and the map editor's picker pictures (selection frame, grid,
// masked grid, tile buffer). The shop rows and the crossed-out and locked slots come with the bank and shop
// windows' art.
#include "assets/generator/Pictures.h"

#include <string>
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

Surface emptyContainerSlot()
{
    Surface s(kCell, kCell);
    Canvas c(s);
    c.box(0, 0, kCell, kCell, rgb(30, 24, 20));
    c.frame(0, 0, kCell, kCell, rgb(110, 84, 56));
    return s;
}

// The map editor's picker pictures: the grid strip over seven cells (224 x 32, lines on black) and its mask
// (black on the lines, white elsewhere, laid with AND before the strip with OR); the selection frame with its
// mask below it (32 x 64); and the picker's off-screen buffer (resized by the editor).
Surface editorGrid(bool mask)
{
    Surface s(7 * kCell, kCell);
    Canvas c(s);
    if (mask)
        c.box(0, 0, 7 * kCell, kCell, rgb(255, 255, 255));
    for (int i = 0; i < 7; ++i)
        c.frame(i * kCell, 0, kCell, kCell, mask ? rgb(0, 0, 0) : rgb(200, 200, 200));
    return s;
}

Surface editorBorder()
{
    Surface s(kCell, 2 * kCell);
    Canvas c(s);
    c.frame(0, 0, kCell, kCell, rgb(255, 40, 40));
    c.frame(1, 1, kCell - 2, kCell - 2, rgb(255, 40, 40));
    c.box(0, kCell, kCell, kCell, rgb(255, 255, 255));
    c.frame(0, kCell, kCell, kCell, rgb(0, 0, 0));
    c.frame(1, kCell + 1, kCell - 2, kCell - 2, rgb(0, 0, 0));
    return s;
}

Surface editorBuffer()
{
    Surface s(7 * kCell, kCell);
    Canvas c(s);
    c.box(0, 0, 7 * kCell, kCell, rgb(0, 0, 0));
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
    out.push_back({"picContainerSlot", emptyContainerSlot()});
    out.push_back({"pic32Border", editorBorder()});
    out.push_back({"pic32grid", editorGrid(false)});
    out.push_back({"pic32gridM", editorGrid(true)});
    out.push_back({"picMETileBuffer", editorBuffer()});
    return out;
}

} // namespace velmora::art
