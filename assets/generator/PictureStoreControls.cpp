// The picture store's pictures for the windows still to be built: the who-is-online and ignore buttons (face
// and pressed, 60 x 22), the empty container slot and the map editor's cell pictures (32 x 32: border, grid,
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
    out.push_back({"picContainerSlot", emptyContainerSlot()});
    out.push_back({"pic32Border", editorCell(0)});
    out.push_back({"pic32grid", editorCell(1)});
    out.push_back({"pic32gridM", editorCell(2)});
    out.push_back({"picMETileBuffer", editorCell(3)});
    return out;
}

} // namespace velmora::art
