// The updater's window background and its button faces.
#include "assets/generator/Pictures.h"
#include "platform/draw/BitmapFont.h"
#include "platform/ui/Twips.h"

#include <cmath>
#include <string>

namespace velmora::art {

namespace {

using platform::tw;
using platform::draw::BitmapFont;

constexpr int Width = 386;
constexpr int Height = 311;

const Rgb Night = rgb(28, 30, 58);
const Rgb Dusk = rgb(196, 120, 92);
const Rgb Gold = rgb(250, 220, 140);
const Rgb Dark = rgb(24, 16, 8);
const Rgb Panel = rgb(64, 48, 32);

// Text at a chosen advance (narrower than the font's 8 pixels), its outline drawn under every glyph first
// so a neighbour's outline never covers a glyph.
void condensedText(Surface& s, int x, int y, std::string_view text, int advance, Rgb colour, Rgb outline)
{
    const auto& font = BitmapFont::get(BitmapFont::Cell::Medium13);
    for (std::size_t i = 0; i < text.size(); ++i)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    font.drawText(s, x + int(i) * advance + dx, y + dy, text.substr(i, 1), outline);
    for (std::size_t i = 0; i < text.size(); ++i)
        font.drawText(s, x + int(i) * advance, y, text.substr(i, 1), colour);
}

// Text in the 8 x 13 font drawn `scale` times its size, outlined.
void largeText(Surface& s, int x, int y, std::string_view text, int scale, Rgb colour, Rgb outline)
{
    const int w = int(text.size()) * BitmapFont::advance + 2, h = 15;
    Surface small(w, h);
    Canvas(small).text(1, 1, text, colour, outline);
    s.bltStretch({x, y, x + w * scale, y + h * scale}, small, small.rect(), true);
}

// A button face: a plate with its label, lit (up) or pressed (down: darker, label one pixel lower right).
Surface face(int w, int h, std::string_view label, Rgb colour, bool pressed)
{
    Surface s(w, h);
    Canvas c(s);
    const Rgb base = pressed ? shade(colour, 70) : colour;
    c.box(0, 0, w, h, Dark);
    c.plate(1, 1, w - 2, h - 2, base);
    if (pressed) {
        c.box(1, 1, w - 2, 1, shade(base, 55)); // the bevel turns inward
        c.box(1, 1, 1, h - 2, shade(base, 55));
    }
    const int advance = int(label.size()) * 8 + 6 <= w ? 8 : 7;
    const int textWidth = int(label.size()) * advance;
    const int shift = pressed ? 1 : 0;
    condensedText(s, (w - textWidth) / 2 + shift, (h - 13) / 2 + shift, label, advance,
                  pressed ? shade(rgb(255, 230, 160), 85) : rgb(255, 230, 160), Dark);
    return s;
}

// Dusk sky over hills and a castle on the skyline, the title across it.
void titleArt(Surface& s, Canvas& c)
{
    constexpr int horizon = 112;
    for (int y = 0; y < horizon; ++y)
        c.box(0, y, Width, 1, mix(Night, Dusk, y * 100 / horizon));
    for (int i = 0; i < 40; ++i) { // stars in the upper sky
        const int x = noise(i, 1, 9) * Width / 256, y = noise(i, 2, 9) * 48 / 256;
        c.dot(x, y, mix(Gold, rgb(255, 255, 255), 50));
    }
    c.disc(354, 30, 12, rgb(246, 234, 200)); // the moon
    c.disc(360, 26, 10, mix(Night, Dusk, 25));
    // The castle: towers and a wall with battlements, in silhouette.
    const Rgb stone = rgb(40, 32, 44);
    c.box(40, 70, 70, 42, stone);
    c.box(30, 50, 18, 62, stone);
    c.box(102, 50, 18, 62, stone);
    c.box(64, 40, 22, 72, stone);
    for (int x = 30; x < 120; x += 6)
        c.box(x, 64, 3, 6, stone);
    for (const int x : {30, 102, 64})
        for (int b = 0; b < (x == 64 ? 22 : 18); b += 5)
            c.box(x + b, x == 64 ? 35 : 45, 3, 5, stone);
    c.box(71, 72, 8, 12, rgb(250, 200, 90)); // a lit window
    for (int x = 0; x < Width; ++x) {
        const int far = 88 + int(8 * std::sin(x * 0.031) + 5 * std::sin(x * 0.083));
        c.box(x, far, 1, horizon - far, rgb(52, 74, 60));
        const int nearHill = 100 + int(5 * std::sin(x * 0.047 + 2.0));
        c.box(x, nearHill, 1, horizon - nearHill, rgb(38, 62, 42));
    }
    largeText(s, 150, 18, "Velmora", 3, Gold, Dark);
    c.text(196, 70, "Auto-Updater", rgb(255, 240, 210), Dark);
}

Surface background()
{
    Surface s(Width, Height);
    Canvas c(s);
    titleArt(s, c);
    // The status area below the title: a wooden panel with a sunken frame around the log and the bottom row.
    c.texture(0, 112, Width, Height - 112, Panel, 91, 18);
    c.box(0, 112, Width, 2, rgb(120, 88, 50));
    const int logX = tw(233), logY = tw(2000), logW = tw(5280), logH = tw(1880);
    c.text(logX, logY - 15, "Status", Gold, Dark);
    c.box(logX - 2, logY - 2, logW + 4, logH + 4, Dark);
    c.box(logX - 1, logY - 1, logW + 2, 1, shade(Panel, 60));
    c.box(logX - 1, logY + logH, logW + 2, 1, shade(Panel, 150));
    // The progress corner: a recess for the label and the bar.
    c.box(tw(240) - 2, tw(3940) - 1, tw(2775) + 4, tw(4200) + tw(195) - tw(3940) + 3, shade(Panel, 70));
    // Sockets the buttons sit in.
    c.box(tw(3180) - 2, tw(4110) - 2, tw(1290) + 4, tw(420) + 4, Dark);
    c.box(tw(4620) - 2, tw(4110) - 2, tw(930) + 4, tw(420) + 4, Dark);
    c.frame(0, 0, Width, Height, Dark);
    return s;
}

} // namespace

std::vector<NamedPicture> paintUpdaterWindow()
{
    const Rgb wood = rgb(120, 80, 40), red = rgb(150, 40, 30), blue = rgb(52, 78, 130);
    const int closeW = tw(930), infoW = tw(1290), h = tw(420);
    std::vector<NamedPicture> out;
    out.push_back({"frmMain", background()});
    out.push_back({"picCancel_up", face(closeW, h, "Cancel", red, false)});
    out.push_back({"picCancel_down", face(closeW, h, "Cancel", red, true)});
    out.push_back({"picClose_up", face(closeW, h, "Close", wood, false)});
    out.push_back({"picClose_down", face(closeW, h, "Close", wood, true)});
    out.push_back({"picUpdateInfo_up", face(infoW, h, "Update Info", blue, false)});
    out.push_back({"picUpdateInfo_down", face(infoW, h, "Update Info", blue, true)});
    return out;
}

} // namespace velmora::art
