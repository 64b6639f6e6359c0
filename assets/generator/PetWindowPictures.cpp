// The backgrounds of the pet shelter, the two pet dialogs and the capture-the-flag lobby, and the wheel of
// chance: its background and its strip of 48 turning frames.
#include "assets/generator/Pictures.h"
#include "client/ui/game/PetWindowsLayout.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace velmora::art {

namespace {

namespace pl = pet_windows_layout;

// These are the shared colours of every body, well and title painted in this file.
const Rgb Body = rgb(58, 44, 28);
const Rgb Edge = rgb(20, 14, 10);
const Rgb Rim = rgb(132, 98, 58);
const Rgb Well = rgb(30, 24, 14);
const Rgb Gold = rgb(250, 206, 84);

struct PxRect {
    int x, y, w, h;
};

// Converts a twip rectangle from the layout into pixels with platform::tw.
PxRect px(const pl::RectTw& r)
{
    return {platform::tw(r.left), platform::tw(r.top), platform::tw(r.width), platform::tw(r.height)};
}

// The surface is the size of the client rectangle: a textured base with an Edge outline and a Rim
// line inside it.
Surface body(const pl::RectTw& client, Rgb base, int seed)
{
    const PxRect r = px(client);
    Surface s(r.w, r.h);
    Canvas c(s);
    c.texture(0, 0, r.w, r.h, base, seed, 10);
    c.frame(0, 0, r.w, r.h, Edge);
    c.frame(1, 1, r.w - 2, r.h - 2, Rim);
    return s;
}

void well(Canvas& c, const PxRect& r)
{
    // The 2-pixel Edge box goes down first. The dimmed frame then overwrites its inner ring, and
    // the fill covers the middle.
    c.box(r.x - 2, r.y - 2, r.w + 4, r.h + 4, Edge);
    c.frame(r.x - 1, r.y - 1, r.w + 2, r.h + 2, shade(Rim, 70));
    c.box(r.x, r.y, r.w, r.h, Well);
}

void centredTitle(Canvas& c, const PxRect& r, std::string_view text)
{
    // Centring assumes 8-pixel-wide characters and a 13-pixel line. Text wider than the rectangle
    // starts left of it.
    c.text(r.x + (r.w - int(text.size()) * 8) / 2, r.y + (r.h - 13) / 2, text, Gold);
}

// An arrow plate pointing up or down.
void arrowPlate(Canvas& c, const PxRect& r, bool up)
{
    c.plate(r.x, r.y, r.w, r.h, rgb(96, 70, 44));
    const int cx = r.x + r.w / 2;
    // Six rows grow from width 1 to 11. An up arrow has its apex 7 pixels below the top, and a
    // down arrow has it 8 pixels above the bottom.
    for (int row = 0; row < 6; ++row) {
        const int y = up ? r.y + 7 + row : r.y + r.h - 8 - row;
        c.box(cx - row, y, 2 * row + 1, 1, Gold);
    }
}

Surface paintShelter()
{
    namespace sl = pl::shelter;
    Surface s = body(sl::Client, Body, 401);
    Canvas c(s);
    centredTitle(c, px(sl::Title), "Pet Shelter");
    well(c, px(sl::SelBorder));
    const PxRect bar = px(sl::Scroll);
    // Only a dark outline is painted for the scroll bar.
    c.box(bar.x - 1, bar.y - 1, bar.w + 2, bar.h + 2, Edge);
    arrowPlate(c, px(sl::ScrollUp), true);
    arrowPlate(c, px(sl::ScrollDown), false);
    return s;
}

Surface paintPetNameDialog()
{
    namespace nl = pl::pet_name;
    Surface s = body(nl::Client, Body, 402);
    Canvas c(s);
    well(c, px(nl::Sprite));
    const PxRect name = px(nl::Name);
    c.box(name.x - 1, name.y - 1, name.w + 2, name.h + 2, Edge);
    return s;
}

Surface paintAdminPetDialog()
{
    // The controls stand on a plain staff-grey body; only the frame is painted.
    Surface s(340, 304);
    Canvas c(s);
    c.texture(0, 0, 340, 304, rgb(64, 64, 72), 403, 6);
    c.frame(0, 0, 340, 304, Edge);
    return s;
}

Surface paintLobby()
{
    namespace cl = pl::ctf;
    Surface s = body(cl::Client, rgb(34, 42, 64), 404);
    Canvas c(s);
    // The drag handle along the top: a strip with grips and the lobby's name.
    const PxRect drag = px(cl::DragMove);
    c.box(drag.x + 2, drag.y + 2, drag.w - 4, drag.h - 3, rgb(58, 72, 110));
    for (int k = 0; k < 3; ++k) {
        c.box(drag.x + 8, drag.y + 10 + 4 * k, 12, 1, rgb(150, 170, 220));
        c.box(drag.x + drag.w - 20, drag.y + 10 + 4 * k, 12, 1, rgb(150, 170, 220));
    }
    centredTitle(c, drag, "Capture the Flag");
    // The outer edge is painted again after the title strip.
    c.frame(0, 0, px(cl::Client).w, px(cl::Client).h, Edge);
    well(c, px(cl::List));
    return s;
}

// The wheel has 12 sectors of 30 degrees each. With 48 frames, each frame turns 7.5 degrees, so
// four frames pass through one sector.
constexpr int kWheelSize = 288;
constexpr int kWheelFrames = 48;
constexpr int kSectors = 12;

Surface paintWheelBackground()
{
    Surface s(370, 372);
    Canvas c(s);
    c.texture(0, 0, 370, 372, rgb(40, 20, 50), 405, 10);
    c.frame(0, 0, 370, 372, Edge);
    // A gold band round the square the frames are copied into.
    c.frame(41 - 3, 42 - 3, kWheelSize + 6, kWheelSize + 6, shade(Gold, 60));
    c.frame(41 - 2, 42 - 2, kWheelSize + 4, kWheelSize + 4, Gold);
    // The pointer at the top.
    for (int row = 0; row < 12; ++row)
        c.box(41 + kWheelSize / 2 - (11 - row), 24 + row, 2 * (11 - row) + 1, 1, Gold);
    return s;
}

Surface paintWheelStrip()
{
    static const Rgb sectorColours[kSectors] = {
        rgb(200, 40, 40),   rgb(240, 200, 60), rgb(40, 140, 60),  rgb(40, 90, 200),
        rgb(210, 110, 30),  rgb(150, 50, 170), rgb(220, 60, 120), rgb(60, 170, 170),
        rgb(230, 230, 230), rgb(120, 80, 40),  rgb(90, 200, 90),  rgb(70, 60, 140),
    };
    // Frames are stacked vertically: frame f occupies rows f*288 up to f*288 + 287, so the strip
    // is 13824 pixels high.
    Surface s(kWheelSize, kWheelSize * kWheelFrames);
    // A centre of 143.5 keeps the wheel symmetric inside the even-sized square.
    const double centre = (kWheelSize - 1) / 2.0;
    const double radius = kWheelSize / 2.0 - 1;
    for (int f = 0; f < kWheelFrames; ++f) {
        const double turn = 2 * std::numbers::pi * f / kWheelFrames;
        for (int y = 0; y < kWheelSize; ++y) {
            for (int x = 0; x < kWheelSize; ++x) {
                const double dx = x - centre, dy = y - centre;
                const double d = std::sqrt(dx * dx + dy * dy);
                Rgb colour = rgb(40, 20, 50);
                if (d <= radius) {
                    double a = std::atan2(dy, dx) - turn;
                    // atan2 gives a value in -pi..pi and the turn subtracts up to 2*pi. Adding
                    // 4*pi makes the angle positive before fmod. For frame 1 and a pixel at angle
                    // 0, a = 2*pi - pi/24, which gives sector 11.
                    a = std::fmod(a + 4 * std::numbers::pi, 2 * std::numbers::pi);
                    const int sector = int(a / (2 * std::numbers::pi) * kSectors) % kSectors;
                    // The outer 3 pixels form a gold rim and the inner 14 pixels a brown hub.
                    // Pixels outside the disc keep the purple base used by the wheel background's
                    // texture.
                    colour = d > radius - 3 ? Gold : d < 14 ? rgb(60, 40, 20) : sectorColours[sector];
                }
                s.setPixel(x, f * kWheelSize + y, colour);
            }
        }
    }
    return s;
}

} // namespace

std::vector<WindowPicture> paintPetAndLobbyWindows()
{
    std::vector<WindowPicture> out;
    out.push_back({"frmPetShelter", "", paintShelter()});
    out.push_back({"frmPetName", "", paintPetNameDialog()});
    out.push_back({"frmAdminCreatePet", "", paintAdminPetDialog()});
    out.push_back({"frmCTF", "", paintLobby()});
    out.push_back({"frmWheelofChance", "Picture1", paintWheelBackground()});
    out.push_back({"frmWheelofChance", "Picture2", paintWheelStrip()});
    return out;
}

} // namespace velmora::art
