// The new-player prompt's picture: two wooden signs on a post at a fork of the road, the upper one pointing
// up the hill to the tutorial, the lower one on along the road into the game.
#include "assets/generator/Pictures.h"
#include "client/ui/menu/frmNewPlayerLayout.h"

namespace velmora::art {

namespace {

namespace layout = new_player_layout;
using platform::tw;

const Rgb Wood = rgb(150, 100, 52);
const Rgb Dark = rgb(40, 24, 10);
const Rgb Letters = rgb(255, 236, 180);

// A plank over the click area with an arrow end on the right, and its two lines of text.
void sign(Canvas& c, const menu_layout::RectTw& area, const char* first, const char* second, int seed)
{
    const int x = tw(area.left), y = tw(area.top), w = tw(area.width), h = tw(area.height);
    const int point = h / 2; // the arrow's depth
    for (int row = 0; row < h; ++row) {
        const int reach = w - point + (row < h / 2 ? row : h - 1 - row);
        c.box(x, y + row, reach, 1, Dark);
        if (row > 0 && row < h - 1)
            c.texture(x + 1, y + row, reach - 2, 1, Wood, seed + row, 30);
    }
    // Grain lines across the plank.
    for (int line = 1; line < 4; ++line)
        c.box(x + 4, y + line * h / 4, w - point - 8, 1, shade(Wood, 80));
    c.text(x + 10, y + 6, first, Letters, Dark);
    c.text(x + 10, y + h - 19, second, Letters, Dark);
}

} // namespace

std::vector<NamedPicture> paintNewPlayerWindow()
{
    const int width = tw(layout::Window.width), height = tw(layout::Window.height);
    Surface s(width, height);
    Canvas c(s);
    // Evening sky, a hill on the right, grass and the road's fork.
    for (int y = 0; y < height; ++y)
        c.box(0, y, width, 1, mix(rgb(70, 110, 180), rgb(240, 200, 150), y * 100 / height));
    for (int x = 0; x < width; ++x) {
        const int hill = 70 - x / 6;
        c.box(x, hill < 20 ? 20 : hill, 1, height, rgb(70, 130, 60));
    }
    c.texture(0, 120, width, height - 120, rgb(60, 118, 52), 5, 24);
    for (int y = 120; y < height; ++y)
        c.box(120 + (y - 120) / 2, y, 60 + (y - 120), 1, rgb(176, 150, 110));
    // The post, behind the signs.
    c.box(18, 20, 10, height - 20, Dark);
    c.texture(19, 20, 8, height - 21, shade(Wood, 85), 9, 30);
    sign(c, layout::Detour, "Take the tutorial", "the detour", 21);
    sign(c, layout::Skip, "Skip the tutorial", "on into the game", 43);
    return {{"", std::move(s)}};
}

} // namespace velmora::art
