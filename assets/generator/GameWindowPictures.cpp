// The game window's side-panel art: the toolbar buttons (normal and highlighted) and the empty item cell of
// the picture store, the inventory, list and equipment panels painted under their controls, the grid's two
// overlays, the ring frame, the stat-point buttons, and the item information window.
#include "assets/generator/Pictures.h"
#include "client/ui/game/frmMainVelmoraLayout.h"

#include <string_view>

namespace velmora::art {

namespace {

namespace gl = game_layout;

const Rgb Body = rgb(46, 36, 28);
const Rgb Edge = rgb(20, 14, 10);
const Rgb Rim = rgb(120, 88, 52);
const Rgb TitleStrip = rgb(86, 58, 32);
const Rgb Well = rgb(14, 12, 10);
const Rgb Gold = rgb(250, 206, 84);
const Rgb White = rgb(255, 255, 255);

Surface sized(int w, int h)
{
    return Surface(w, h);
}

void panelBody(Canvas& c, int w, int h, int seed)
{
    c.texture(0, 0, w, h, Body, seed, 10);
    c.frame(0, 0, w, h, Edge);
    c.frame(1, 1, w - 2, h - 2, Rim);
}

void titleStrip(Canvas& c, const gl::Rect& r)
{
    c.box(r.x + 2, r.y + 2, r.w - 4, r.h - 3, TitleStrip);
    c.box(r.x + 2, r.y + r.h - 1, r.w - 4, 1, Rim);
    // Grips at both ends say the strip can be taken hold of.
    for (int k = 0; k < 3; ++k) {
        c.box(r.x + 6, r.y + 6 + 3 * k, 8, 1, shade(TitleStrip, 150));
        c.box(r.x + r.w - 14, r.y + 6 + 3 * k, 8, 1, shade(TitleStrip, 150));
    }
}

// A sunken well one pixel round the rectangle.
void well(Canvas& c, int x, int y, int w, int h)
{
    c.box(x - 1, y - 1, w + 2, h + 2, Edge);
    c.box(x, y, w, h, Well);
    c.box(x - 1, y + h, w + 2, 1, shade(Rim, 80));
    c.box(x + w, y - 1, 1, h + 2, shade(Rim, 80));
}

void centred(Canvas& c, int x, int y, int w, int h, std::string_view text, Rgb colour)
{
    c.text(x + (w - int(text.size()) * 8) / 2, y + (h - 13) / 2, text, colour);
}

// A panel of the inventory: body, title strip and sunken wells (the command labels draw their own plates).
Surface commandPanel(const gl::Rect& size, const gl::Place& title, std::initializer_list<gl::Rect> wells, int seed)
{
    Surface s = sized(size.w, size.h);
    Canvas c(s);
    panelBody(c, size.w, size.h, seed);
    titleStrip(c, title.rect);
    for (const gl::Rect& w : wells)
        well(c, w.x, w.y, w.w, w.h);
    return s;
}

Surface paintInvPanel()
{
    Surface s = commandPanel(gl::InvPanel, gl::InvTitle, {gl::InvShowBorder, gl::InvScroll}, 301);
    // A darker band behind the selected item's name and durability.
    Canvas(s).box(gl::InvItemName.x, gl::InvItemName.y, gl::InvItemName.w,
                  gl::InvItemDur.y + gl::InvItemDur.h - gl::InvItemName.y, shade(Body, 80));
    return s;
}

Surface paintInvTextPanel()
{
    return commandPanel(gl::InvTextPanel, gl::InvTextTitle, {gl::InvList}, 302);
}

Surface paintEquipPanel()
{
    Surface s = sized(gl::EquipPanel.w, gl::EquipPanel.h);
    Canvas c(s);
    panelBody(c, gl::EquipPanel.w, gl::EquipPanel.h, 303);
    titleStrip(c, gl::EquipTitle.rect);
    // A faint figure outline joins the worn places round the character.
    const Rgb trace = shade(Body, 130);
    c.line(113, 74, 113, 106, trace);
    c.line(67, 110, 97, 122, trace);
    c.line(159, 110, 129, 122, trace);
    c.line(113, 138, 113, 177, trace);
    c.line(66, 193, 97, 160, trace);
    c.line(159, 193, 129, 160, trace);
    for (const gl::WornSlot& slot : gl::WornSlots)
        well(c, slot.x, slot.y, gl::SlotSize, gl::SlotSize);
    well(c, gl::EquipSprite.x, gl::EquipSprite.y, gl::EquipSprite.w, gl::EquipSprite.h);
    for (int top : gl::RingTops)
        well(c, gl::RingX, top, gl::SlotSize, gl::SlotSize);
    return s;
}

// The selection frame: a gold frame two pixels wide; the mask keeps the cell's inside.
Surface paintItemBorder()
{
    Surface s = sized(gl::Overlay.w, gl::Overlay.h);
    Canvas c(s);
    c.box(32, 0, 32, 32, White);
    for (int i = 0; i < 2; ++i) {
        c.frame(i, i, 32 - 2 * i, 32 - 2 * i, i == 0 ? shade(Gold, 70) : Gold);
        c.frame(32 + i, i, 32 - 2 * i, 32 - 2 * i, Clear);
    }
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{29, 2}, std::pair{2, 29}, std::pair{29, 29}}) {
        c.dot(x, y, White);
        c.dot(32 + x, y, Clear);
    }
    return s;
}

// The worn mark: a small green badge with a tick in the cell's lower left corner.
Surface paintEquippedMark()
{
    Surface s = sized(gl::Overlay.w, gl::Overlay.h);
    Canvas c(s);
    c.box(32, 0, 32, 32, White);
    const Rgb badge = rgb(50, 170, 70);
    c.box(1, 21, 10, 10, badge);
    c.frame(1, 21, 10, 10, rgb(20, 70, 30));
    c.line(3, 26, 5, 28, White);
    c.line(5, 28, 9, 23, White);
    c.box(33, 21, 10, 10, Clear);
    return s;
}

Surface paintRingFrame()
{
    Surface s = sized(gl::RingDrag.w, gl::RingDrag.h);
    Canvas c(s);
    c.box(0, 0, gl::RingDrag.w, gl::RingDrag.h, shade(Gold, 60));
    c.frame(0, 0, gl::RingDrag.w, gl::RingDrag.h, Edge);
    c.frame(1, 1, gl::RingDrag.w - 2, gl::RingDrag.h - 2, Gold);
    c.box(gl::RingDragSprite.x, gl::RingDragSprite.y, gl::RingDragSprite.w, gl::RingDragSprite.h, Well);
    return s;
}

Surface paintStatButton(const gl::StatButton& b, bool pressed)
{
    Surface s = sized(b.width, gl::StatButtonHeight);
    Canvas c(s);
    const Rgb face = pressed ? rgb(60, 96, 44) : rgb(70, 130, 50);
    c.box(0, 0, b.width, gl::StatButtonHeight, face);
    c.box(0, 0, b.width, 1, shade(face, pressed ? 55 : 150));
    c.box(0, 0, 1, gl::StatButtonHeight, shade(face, pressed ? 55 : 150));
    c.box(0, gl::StatButtonHeight - 1, b.width, 1, shade(face, pressed ? 150 : 55));
    c.box(b.width - 1, 0, 1, gl::StatButtonHeight, shade(face, pressed ? 150 : 55));
    const int shift = pressed ? 1 : 0;
    c.text((b.width - int(std::string_view(b.caption).size()) * 8) / 2 + shift, shift, b.caption, rgb(240, 255, 220),
           rgb(20, 50, 15));
    return s;
}

Surface paintItemInfo()
{
    namespace il = gl::item_info;
    Surface s = sized(il::Window.w, il::Window.h);
    Canvas c(s);
    panelBody(c, il::Window.w, il::Window.h, 304);
    // The drag handle along the top.
    c.box(il::Drag.x, il::Drag.y, il::Drag.w, il::Drag.h, TitleStrip);
    for (int x = 8; x < il::Drag.w - 8; x += 4)
        c.dot(x, 5, shade(TitleStrip, 160)), c.dot(x + 2, 7, shade(TitleStrip, 50));
    c.frame(0, 0, il::Window.w, il::Window.h, Edge);
    well(c, il::Picture.x, il::Picture.y, il::Picture.w, il::Picture.h);
    well(c, il::Description.x, il::Description.y, il::Description.w, il::Description.h);
    c.box(il::Name.x, il::Name.y + il::Name.h, il::Name.w, 1, Rim);
    return s;
}

} // namespace

std::vector<NamedPicture> paintPictureStoreExtras()
{
    // Toolbar order: equipment, inventory, spells, trade, online list, guild, stats, top lists, quests, party.
    struct Button {
        const char* name;
        const char* caption;
    };
    const Button buttons[] = {
        {"picEquipment", "Equip"},   {"picInventory", "Items"}, {"picSpells", "Spells"}, {"picTrade", "Trade"},
        {"picOnlinelist", "Online"}, {"picGuild", "Guild"},     {"picStats", "Stats"},   {"picToplists", "Top"},
        {"picQuests", "Quests"},     {"picParty", "Party"},
    };
    std::vector<NamedPicture> out;
    for (const Button& b : buttons) {
        for (const bool highlighted : {false, true}) {
            Surface s = sized(60, 22);
            Canvas c(s);
            const Rgb face = highlighted ? rgb(170, 120, 50) : rgb(78, 58, 40);
            c.plate(0, 0, 60, 22, face);
            c.frame(1, 1, 58, 20, highlighted ? rgb(250, 220, 130) : shade(face, 120));
            centred(c, 0, 0, 60, 22, b.caption, highlighted ? rgb(255, 250, 220) : rgb(225, 205, 165));
            out.push_back({std::string(b.name) + (highlighted ? "Sel" : "Norm"), std::move(s)});
        }
    }
    Surface blank = sized(32, 32);
    Canvas c(blank);
    c.box(0, 0, 32, 32, rgb(26, 22, 20));
    c.frame(0, 0, 32, 32, rgb(44, 38, 32));
    out.push_back({"picBlank", std::move(blank)});
    return out;
}

std::vector<NamedPicture> paintGameWindowPanels()
{
    std::vector<NamedPicture> out;
    out.push_back({"picInv", paintInvPanel()});
    out.push_back({"picInvText", paintInvTextPanel()});
    out.push_back({"picEquipment", paintEquipPanel()});
    out.push_back({"picItemBorder", paintItemBorder()});
    out.push_back({"picBltItemEquipped", paintEquippedMark()});
    out.push_back({"picRingDrag", paintRingFrame()});
    for (const gl::StatButton& b : gl::StatButtons) {
        out.push_back({b.up, paintStatButton(b, false)});
        out.push_back({b.down, paintStatButton(b, true)});
    }
    return out;
}

Surface paintItemInfoWindow()
{
    return paintItemInfo();
}

} // namespace velmora::art
