// The pictures of the market, mail, chat room and who-is-online windows: the market's and the mailer's
// backgrounds, the who-is-online window's twelve action pictures, its close and remove pictures and the three
// looks of its expand strip, and the chat room's three buttons.
#include "assets/generator/Pictures.h"

#include <string>

namespace velmora::art {

namespace {

constexpr int kIcon = 24;
const Rgb Ink = rgb(240, 226, 190);

Surface background(int w, int h, Rgb base, int seed)
{
    Surface s(w, h);
    Canvas c(s);
    c.texture(0, 0, w, h, base, seed, 4);
    c.frame(0, 0, w, h, shade(base, 60));
    c.frame(1, 1, w - 2, h - 2, shade(base, 150));
    return s;
}

// A square action plate with a short mark in its middle.
Surface icon(Rgb face, const char* mark, Rgb markColour = Ink)
{
    Surface s(kIcon, kIcon);
    Canvas c(s);
    c.plate(0, 0, kIcon, kIcon, face);
    const int len = int(std::string(mark).size());
    c.text((kIcon - len * 8) / 2, (kIcon - 13) / 2, mark, markColour);
    return s;
}

Surface lightning()
{
    Surface s = icon(rgb(60, 40, 90), "");
    Canvas c(s);
    for (int d = 0; d < 2; ++d) {
        c.line(14 + d, 3, 8 + d, 12, rgb(255, 240, 90));
        c.line(8 + d, 12, 15 + d, 12, rgb(255, 240, 90));
        c.line(15 + d, 12, 9 + d, 21, rgb(255, 240, 90));
    }
    return s;
}

// The expand strip (12 x 262): an arrow pointing out (closed), in (open) or the plain strip.
Surface expandStrip(int look)
{
    Surface s(12, 262);
    Canvas c(s);
    const Rgb face = look == 2 ? rgb(88, 66, 42) : rgb(120, 92, 58);
    c.plate(0, 0, 12, 262, face);
    const int mid = 131;
    const bool out = look != 1;
    for (int row = 0; row < 5; ++row) {
        const int x = out ? 3 + row : 8 - row;
        c.line(x, mid - row, x, mid + row, Ink);
    }
    return s;
}

} // namespace

std::vector<WindowPicture> paintSocialRoomPictures()
{
    std::vector<WindowPicture> out;
    out.push_back({"frmMarket", "", background(590, 374, rgb(84, 58, 32), 31)});
    out.push_back({"frmMailboxMsg", "", background(789, 336, rgb(28, 28, 28), 37)});
    out.push_back({"frmMailboxReceive", "", background(520, 392, rgb(28, 28, 28), 41)});
    const Rgb common = rgb(70, 96, 70), staff = rgb(110, 62, 44), deadly = rgb(60, 40, 90);
    const struct {
        const char* name;
        Rgb face;
        const char* mark;
    } icons[] = {
        {"imgWOInfo", common, "i"},     {"imgWOPM", common, "@"},       {"imgWOIgnore", common, "-"},
        {"imgWOkick", staff, "K"},      {"imgWOjail", staff, "#"},      {"imgWOtimeout", staff, "T"},
        {"imgWOban", staff, "B"},       {"imgWOvoice", staff, "V"},     {"imgWOWarpTo", staff, ">"},
        {"imWOWarpToMe", staff, "<"},   {"imgWOkill", deadly, "+"},     {"imgWOClose", rgb(120, 40, 40), "x"},
        {"imgIgnoreClose", rgb(120, 40, 40), "x"}, {"imgIgnoreDel", common, "-"},
    };
    for (const auto& i : icons)
        out.push_back({"frmWhoOnline", i.name, icon(i.face, i.mark)});
    out.push_back({"frmWhoOnline", "imgWOLightning", lightning()});
    out.push_back({"frmWhoOnline", "imgWOExpandOut", expandStrip(0)});
    out.push_back({"frmWhoOnline", "imgWOExpandIn", expandStrip(1)});
    out.push_back({"frmWhoOnline", "imgWOExpandNorm", expandStrip(2)});
    const struct {
        const char* name;
        const char* mark;
    } room[] = {{"cmdChangePwd", "**"}, {"cmdKick", "K"}, {"cmdQuit", "<-"}};
    for (const auto& b : room) {
        Surface s(36, 28);
        Canvas c(s);
        c.plate(0, 0, 36, 28, rgb(70, 70, 96));
        c.text((36 - int(std::string(b.mark).size()) * 8) / 2, 7, b.mark, Ink);
        out.push_back({"frmPlayerChat", b.name, s});
    }
    return out;
}

} // namespace velmora::art
