// The game window's art: its background, the toolbar buttons (normal and highlighted) and the empty item cell
// of the picture store, every floating panel and box painted under its controls, the grid's two overlays, the
// ring frame, the stat-point buttons, the item information window and the escape menu.
#include "assets/generator/Pictures.h"
#include "client/ui/game/frmMainVelmoraLayout.h"

#include <iterator>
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

// A panel of the window: body, title strip (when it has one) and sunken wells (the command labels draw their
// own plates).
Surface titledPanel(const gl::Rect& size, const gl::Rect* title, std::initializer_list<gl::Rect> wells, int seed)
{
    Surface s = sized(size.w, size.h);
    Canvas c(s);
    panelBody(c, size.w, size.h, seed);
    if (title)
        titleStrip(c, *title);
    for (const gl::Rect& r : wells)
        well(c, r.x, r.y, r.w, r.h);
    return s;
}

Surface paintInvPanel()
{
    Surface s = titledPanel(gl::InvPanel, &gl::InvTitle.rect, {gl::InvShowBorder, gl::InvScroll}, 301);
    // A darker band behind the selected item's name and durability.
    Canvas(s).box(gl::InvItemName.x, gl::InvItemName.y, gl::InvItemName.w,
                  gl::InvItemDur.y + gl::InvItemDur.h - gl::InvItemName.y, shade(Body, 80));
    return s;
}

Surface paintInvTextPanel()
{
    return titledPanel(gl::InvTextPanel, &gl::InvTextTitle.rect, {gl::InvList}, 302);
}

Surface paintEquipPanel()
{
    Surface s = titledPanel(gl::EquipPanel, &gl::EquipTitle.rect, {}, 303);
    Canvas c(s);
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

// The game window behind its controls: the play field's sunken frame, the toolbar's recess, the figures' plate
// and the chat well, on a dark textured body as wide as the window.
Surface paintWindowBackground()
{
    const gl::Rect& w = gl::Window;
    Surface s = sized(w.w, w.h);
    Canvas c(s);
    c.texture(0, 0, w.w, w.h, shade(Body, 70), 300, 8);
    const gl::Rect& field = gl::PlayField;
    well(c, field.x, field.y, field.w, field.h);
    c.frame(field.x - 3, field.y - 3, field.w + 6, field.h + 6, Rim);
    // The toolbar's recess round the column of buttons and the figures' plate right of it.
    const int recessTop = gl::ToolbarTops[0] - 4;
    const int recessBottom = gl::ToolbarTops[std::size(gl::ToolbarTops) - 1] + gl::ToolbarHeight + 4;
    well(c, gl::SideLeft - 2, recessTop, gl::ToolbarWidth + 4, recessBottom - recessTop);
    const gl::Rect& plate = gl::SidePlate;
    c.box(plate.x, plate.y, plate.w, plate.h, shade(Body, 90));
    c.frame(plate.x, plate.y, plate.w, plate.h, Rim);
    // The captions of the figures, left of their value labels.
    for (const gl::Figure& f : gl::Figures)
        c.text(gl::FigureCaptionX, f.y, f.caption, rgb(200, 180, 140));
    for (const gl::Figure& f : gl::Statistics)
        c.text(gl::FigureCaptionX, f.y, f.caption, rgb(200, 180, 140));
    // The chat boxes' well below the tab strip.
    const int chatTop = gl::MessageTab.y + gl::MessageTab.h;
    well(c, gl::ChatBox.x, chatTop, w.w - 24, w.h - chatTop - 32);
    return s;
}

Surface paintPetMenu()
{
    Surface s = titledPanel(gl::PetPanel, &gl::PetTitle.rect, {gl::PetSprite, gl::PetHpBorder, gl::PetExpBorder}, 310);
    Canvas c(s);
    // Thin rules part the figures, the bars, the behaviour and the commands.
    for (const int y : {62, 100, 140, 200, 228, 288})
        c.box(8, y, gl::PetPanel.w - 16, 1, shade(Rim, 70));
    return s;
}

// The conversation box: a dark board so the light words and the blue replies read, the portrait's well and a
// rule between what the NPC says and the answers.
Surface paintConversationBox()
{
    Surface s = sized(gl::ConvoPanel.w, gl::ConvoPanel.h);
    Canvas c(s);
    c.texture(0, 0, gl::ConvoPanel.w, gl::ConvoPanel.h, rgb(12, 12, 16), 311, 4);
    c.frame(0, 0, gl::ConvoPanel.w, gl::ConvoPanel.h, Rim);
    c.frame(1, 1, gl::ConvoPanel.w - 2, gl::ConvoPanel.h - 2, Edge);
    well(c, gl::ConvoSprite.x, gl::ConvoSprite.y, gl::ConvoSprite.w, gl::ConvoSprite.h);
    c.box(12, gl::YourMsgFirst.y - 5, gl::ConvoPanel.w - 24, 1, shade(Rim, 80));
    return s;
}

// The duel box: a dark plate with a heading band, so the blue links read on it.
Surface paintDuelBox()
{
    Surface s = sized(gl::DuelPanel.w, gl::DuelPanel.h);
    Canvas c(s);
    c.texture(0, 0, gl::DuelPanel.w, gl::DuelPanel.h, rgb(14, 16, 22), 312, 4);
    c.frame(0, 0, gl::DuelPanel.w, gl::DuelPanel.h, Rim);
    c.box(2, gl::DuelHeading.y, gl::DuelPanel.w - 4, gl::DuelHeading.h, TitleStrip);
    c.box(12, gl::DuelLeft.y - 6, gl::DuelPanel.w - 24, 1, shade(Rim, 70));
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
    out.push_back({"picPlayerSpells", titledPanel(gl::SpellPanel, &gl::SpellsTitle.rect, {gl::SpellList}, 305)});
    out.push_back(
        {"picQuests", titledPanel(gl::QuestPanel, &gl::QuestsTitle.rect, {gl::QuestList, gl::QuestText}, 306)});
    out.push_back({"picParty", titledPanel(gl::PartyPanel, &gl::PartyTitle.rect, {gl::PartyRows}, 307)});
    out.push_back({"picTopPlayers", titledPanel(gl::TopPlayersPanel, &gl::TopPlayersTitle.rect,
                                                {gl::TopPlayersType, gl::TopPlayerList}, 308)});
    out.push_back({"picPetMenu", paintPetMenu()});
    out.push_back({"picPassword", titledPanel(gl::PasswordPanel, nullptr, {gl::PasswordBox}, 309)});
    out.push_back({"picNpcConvo", paintConversationBox()});
    out.push_back({"picDuel", paintDuelBox()});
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

Surface paintGameWindow()
{
    return paintWindowBackground();
}

Surface paintQuitMenu()
{
    namespace qm = gl::quit_menu;
    Surface s = sized(qm::Picture.w, qm::Picture.h);
    Canvas c(s);
    c.texture(0, 0, qm::Picture.w, qm::Picture.h, rgb(104, 68, 34), 313, 14);
    c.frame(0, 0, qm::Picture.w, qm::Picture.h, Edge);
    c.frame(5, 5, qm::Picture.w - 10, qm::Picture.h - 10, shade(Rim, 130));
    c.texture(6, 6, qm::Picture.w - 12, qm::Picture.h - 12, rgb(22, 20, 24), 314, 4);
    return s;
}

} // namespace velmora::art
