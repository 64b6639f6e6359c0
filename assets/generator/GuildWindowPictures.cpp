// The pictures of the guild windows: the five panel backgrounds of the guild window, the online and offline
// marks of its member seats, the two boxes of a member's message-of-the-day right, and the backgrounds of the
// capture area list and of its rows.
#include "assets/generator/Pictures.h"

namespace velmora::art {

namespace {

// The guild window's panels: 7935 x 6255 twips.
constexpr int kPanelWidth = 529;
constexpr int kPanelHeight = 417;
constexpr int kTitleStrip = 34;

// A dark parchment shading from top to bottom, a tinted strip behind the tab row, a double frame and a rule
// under the strip; one tint per panel.
Surface panel(Rgb tint, int seed)
{
    Surface s(kPanelWidth, kPanelHeight);
    Canvas c(s);
    for (int y = 0; y < kPanelHeight; ++y)
        c.box(0, y, kPanelWidth, 1, mix(rgb(48, 40, 32), rgb(24, 20, 16), y * 100 / (kPanelHeight - 1)));
    c.texture(0, 0, kPanelWidth, kTitleStrip, shade(tint, 38), seed, 6);
    c.frame(1, 1, kPanelWidth - 2, kPanelHeight - 2, rgb(150, 120, 70));
    c.frame(2, 2, kPanelWidth - 4, kPanelHeight - 4, rgb(150, 120, 70));
    c.box(8, kTitleStrip, kPanelWidth - 16, 1, rgb(110, 90, 55));
    return s;
}

// A round mark on the seat rows' white, green for online and red for offline.
Surface onlineMark(bool online)
{
    Surface s(12, 14);
    Canvas c(s);
    c.box(0, 0, 12, 14, rgb(255, 255, 255));
    c.disc(6, 7, 4, online ? rgb(0, 110, 0) : rgb(110, 0, 0));
    c.disc(6, 7, 3, online ? rgb(40, 200, 40) : rgb(200, 40, 40));
    c.dot(5, 5, online ? rgb(170, 250, 170) : rgb(250, 170, 170));
    return s;
}

// A 12-pixel box on the seat rows' white, ticked in green or empty: the right mark of a member row (17 x 17).
Surface rightBox(bool ticked)
{
    Surface s(17, 17);
    Canvas c(s);
    c.box(0, 0, 17, 17, rgb(255, 255, 255));
    c.frame(2, 2, 13, 13, rgb(1, 1, 1));
    if (ticked) {
        for (int d = 0; d < 2; ++d) {
            c.line(4, 8 + d, 7, 11 + d, rgb(0, 120, 0));
            c.line(7, 11 + d, 12, 4 + d, rgb(0, 120, 0));
        }
    }
    return s;
}

// The capture area list (6255 x 8220 twips) and one row of it (5535 x 1905 twips): near-black with a faint
// grain, so the coloured texts of the rows keep their contrast; the list has a rule under its title.
Surface darkGrain(int w, int h, Rgb base, Rgb edge, int seed, bool titleRule)
{
    Surface s(w, h);
    Canvas c(s);
    c.texture(0, 0, w, h, base, seed, 4);
    c.frame(0, 0, w, h, edge);
    if (titleRule)
        c.box(8, 21, w - 16, 1, edge);
    return s;
}

} // namespace

std::vector<WindowPicture> paintGuildWindows()
{
    return {
        {"frmGuild", "picMain", panel(rgb(190, 150, 60), 281)},
        {"frmGuild", "picBank", panel(rgb(70, 150, 90), 282)},
        {"frmGuild", "picShop", panel(rgb(70, 110, 180), 283)},
        {"frmGuild", "picGuildNone", panel(rgb(120, 120, 120), 284)},
        {"frmGuild", "picMembers", panel(rgb(170, 80, 70), 285)},
        {"frmGuild", "picOnline", onlineMark(true)},
        {"frmGuild", "picOffline", onlineMark(false)},
        {"frmGuild", "picRightTicked", rightBox(true)},
        {"frmGuild", "picRightEmpty", rightBox(false)},
        {"frmGCAList", "", darkGrain(417, 548, rgb(24, 24, 24), rgb(70, 62, 50), 271, true)},
        {"ctrlGCA", "", darkGrain(369, 127, rgb(32, 32, 32), rgb(52, 52, 52), 272, false)},
    };
}

} // namespace velmora::art
