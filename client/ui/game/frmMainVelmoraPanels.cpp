// The game window's side panels as controls: the inventory grid and list panels with their command labels,
// the equipment panel with its worn-slot pictures and durability labels, the ring picture that follows the
// pointer, the titles by which every floating panel is dragged, the stat-point buttons and the conversation
// box's reply lines. Places come from frmMainVelmoraLayout.h, which the art generator paints under.
#include "client/render/GameArt.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMainVelmoraLayout.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <tuple>

namespace velmora {

namespace gl = game_layout;
namespace build = platform::build;
using namespace panel_look;

// For each plate, builds a click label on the panel from the place's name and the plate's index,
// caption and rect (converted to twips), dresses it as a command plate and writes the pointer into
// the plate's target member. The label is left visible, so callers hide the plates that should
// start hidden.
void frmMainVelmora::makeCommandPlates(platform::PictureBox* panel, std::initializer_list<CommandPlate> plates)
{
    for (const CommandPlate& plate : plates) {
        *plate.target = dressCommandPlate(build::clickLabel(panel, {plate.place.name, plate.index}, plate.place.caption,
                                                            twipsOf(plate.place.rect), plateLook()));
    }
}


// Each build step must run before connectSidePanels, which assigns handlers through the pointers
// those steps fill in. buildStatButtons must also run before buildPetMenu, whose point buttons
// copy the "+" picture that buildStatButtons loads.
void frmMainVelmora::buildSidePanels()
{
    buildInventoryPanels();
    buildEquipmentPanel();
    buildStatButtons();
    buildConversationReplies();
    buildSpellPanel();
    buildPetMenu();
    buildSocialPanels();
    buildTopPlayersPanel();
    // The window's own who-is-online panel is never shown; its title is there for the drag code.
    lblWhosOnline = build::clickLabel(picWhoOnline, "lblWhosOnline", QStringLiteral("Who's Online"),
                                      twipsOf({0, 0, gl::WhoOnlinePanel.w, 20}), titleLook({.align = Qt::AlignCenter}));
    // Typed characters go to the chat line: a list or drop-down list clicked keeps no keyboard focus, so the
    // characters cannot also pick one of its lines by its first letter (and send what that line's click sends).
    for (QWidget* list :
         std::initializer_list<QWidget*>{lstInv, lstSpells, lstQuests, cmbPetAppearance, cmdTopPlayersType})
        list->setFocusPolicy(Qt::NoFocus);
    // Runs after lblWhosOnline exists, because the title list in connectSidePanels includes it.
    connectSidePanels();
    connectGameWindowPanels();
}

// Builds two views of the inventory, the grid (picInv) and the list (picInvText). Each view has
// its own use, drop, swap, memorize and close plates, so the handlers come in pairs.
void frmMainVelmora::buildInventoryPanels()
{
    // The grid: nine of seventeen rows show through the frame; the scroll bar moves the picture up.
    dressPanel(picInv, "picInv");
    // The title is a click label rather than a plain label so that connectSidePanels can give it
    // the mouse-down and mouse-up handlers that drag the panel.
    lblInvTitle = build::clickLabel(picInv, gl::InvTitle.name, gl::InvTitle.caption, twipsOf(gl::InvTitle.rect),
                                    titleLook({.align = Qt::AlignCenter}));
    // The item name and durability labels start empty and hidden; nothing in this method shows
    // them.
    lblItemName = build::label(picInv, "lblItemName", {}, twipsOf(gl::InvItemName), captionLook());
    lblItemDur = build::label(picInv, "lblItemDur", {}, twipsOf(gl::InvItemDur), captionLook());
    lblItemName->hide();
    lblItemDur->hide();
    // The swap plate takes index 0 here and 1 in the list view; that same index is the one
    // lblSwapItem_Click receives.
    makeCommandPlates(picInv, {{&lblUseItem, gl::UseItem},
                               {&lblDropItem, gl::DropItem},
                               {&lblSwapItem[0], gl::SwapItemGrid, 0},
                               {&lblInvGMemorize, gl::InvGMemorize},
                               {&lblcancel2, gl::GridClose}});
    // makeCommandPlates leaves every plate visible, so the memorize plate is hidden afterwards.
    lblInvGMemorize->hide();

    // The item border and the equipped marker are children of the window itself, not of the panel.
    // Both sit on the overlay rect, start hidden and get their images from the window's stored
    // pictures.
    picItemBorder = dressWell(build::picture(this, "picItemBorder", twipsOf(gl::Overlay), {.visible = false}));
    picItemBorder->setPicture(LoadWindowPicture("frmMainVelmora", "picItemBorder"));
    picBltItemEquipped =
        dressWell(build::picture(this, "picBltItemEquipped", twipsOf(gl::Overlay), {.visible = false}));
    picBltItemEquipped->setPicture(LoadWindowPicture("frmMainVelmora", "picBltItemEquipped"));

    // The list.
    dressPanel(picInvText, "picInvText");
    lblInvTextTitle = build::clickLabel(picInvText, gl::InvTextTitle.name, gl::InvTextTitle.caption,
                                        twipsOf(gl::InvTextTitle.rect), titleLook({.align = Qt::AlignCenter}));
    // The list takes the bitmap caption font, so its lines match the panels' captions.
    lstInv->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    makeCommandPlates(picInvText, {{&lblUseItem2, gl::UseItem2},
                                   {&lblDropItem2, gl::DropItem2},
                                   {&lblSwapItem[1], gl::SwapItemList, 1},
                                   {&lblInvTMemorize, gl::InvTMemorize},
                                   {&lblCancel, gl::ListClose}});
    // Hidden for the same reason as the grid's memorize plate.
    lblInvTMemorize->hide();
}

// Builds the equipment panel. Each worn slot has a picture and, except the neck, a durability
// label. Four ring pictures and a separate ring-drag frame complete the panel.
void frmMainVelmora::buildEquipmentPanel()
{
    dressPanel(picEquipment, "picEquipment");
    lblEquipTitle = build::clickLabel(picEquipment, gl::EquipTitle.name, gl::EquipTitle.caption,
                                      twipsOf(gl::EquipTitle.rect), titleLook({.align = Qt::AlignCenter}));
    makeCommandPlates(picEquipment, {{&lblEquipClose, gl::EquipClose}});

    // Each entry pairs the member to fill for the slot picture, the member for its durability
    // label (null for the neck, which gets no label) and the layout slot giving names, places and
    // tip.
    const std::tuple<platform::PictureBox**, QLabel**, const gl::WornSlot&> wornSlots[] = {
        {&picHelm, &lblHelmDur, gl::Helm},       {&picWeapon, &lblWeaponDur, gl::Weapon},
        {&picShield, &lblShieldDur, gl::Shield}, {&picArmor, &lblArmorDur, gl::Armor},
        {&picGloves, &lblGlovesDur, gl::Gloves}, {&picBoots, &lblBootsDur, gl::Boots},
        {&picNeck, nullptr, gl::Neck},
    };
    // Every slot picture is a SlotSize square at the slot's x and y. Its label lies at its own
    // rect, DurLabelHeight high, and starts as "100%".
    for (const auto& [picture, label, slot] : wornSlots) {
        *picture = dressWell(
            build::picture(picEquipment, slot.picture, twipsOf({slot.x, slot.y, gl::SlotSize, gl::SlotSize})));
        (*picture)->setToolTip(QString::fromLatin1(slot.tip));
        if (label) {
            *label = build::label(picEquipment, slot.label, QStringLiteral("100%"),
                                  twipsOf({slot.labelX, slot.labelY, slot.labelW, gl::DurLabelHeight}),
                                  captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter}));
        }
    }
    picEquipSprite = dressWell(build::picture(picEquipment, "picEquipSprite", twipsOf(gl::EquipSprite)));
    // The four rings share RingX and take their tops from RingTops[r]. The same r is what
    // picRing_MouseDown receives, so it tells which ring was pressed.
    for (int r = 0; r < 4; ++r) {
        picRing[r] = dressWell(build::picture(picEquipment, {"picRing", r},
                                              twipsOf({gl::RingX, gl::RingTops[r], gl::SlotSize, gl::SlotSize})));
        picRing[r]->setToolTip(QStringLiteral("Ring"));
    }

    // picRingDrag is not created in this method, so it must already exist when this runs; only its
    // picture and inner sprite are set here.
    picRingDrag->setPicture(LoadWindowPicture("frmMainVelmora", "picRingDrag"));
    picRingDragSprite = dressWell(build::picture(picRingDrag, "picRingDragSprite", twipsOf(gl::RingDragSprite)));
    // Presses on the ring inside are the frame's, which the pointer always lies over while it follows.
    picRingDragSprite->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Each row takes its y from the statistic label beside it (lblSTR, lblDEF, lblMagi, lblSpeed), so
// those labels must already be placed when this runs.
void frmMainVelmora::buildStatButtons()
{
    // Beside the four statistics: "+", "+10" and "+100", hidden until points are free.
    struct Row {
        platform::PictureBox** one;
        platform::PictureBox** ten;
        platform::PictureBox** hundred;
        const char* names[3];
        int y;
    };
    const Row rows[] = {
        {&picAddStr, &picAddStr10, &picAddStr100, {"picAddStr", "picAddStr10", "picAddStr100"}, lblSTR->y()},
        {&picAddDef, &picAddDef10, &picAddDef100, {"picAddDef", "picAddDef10", "picAddDef100"}, lblDEF->y()},
        {&picAddMagi, &picAddMagi10, &picAddMagi100, {"picAddMagi", "picAddMagi10", "picAddMagi100"}, lblMagi->y()},
        {&picAddSpeed,
         &picAddSpeed10,
         &picAddSpeed100,
         {"picAddSpeed", "picAddSpeed10", "picAddSpeed100"},
         lblSpeed->y()},
    };
    // The pictures of the buttons' two states, kept hidden.
    platform::PictureBox** states[][2] = {
        {&picPAddUp, &picPAddDown}, {&picPAdd10Up, &picPAdd10Down}, {&picPAdd100Up, &picPAdd100Down}};
    // k selects the button kind: 0 is "+", 1 is "+10", 2 is "+100". StatButtons[k] supplies the
    // width and the names of the up and down pictures.
    for (int k = 0; k < 3; ++k) {
        const gl::StatButton& b = gl::StatButtons[k];
        for (int state = 0; state < 2; ++state) {
            // State 0 is the up picture and state 1 the down picture, matching the column order of
            // states.
            const char* name = state == 0 ? b.up : b.down;
            *states[k][state] = dressWell(
                build::picture(this, name, twipsOf({0, 0, b.width, gl::StatButtonHeight}), {.visible = false}));
            (*states[k][state])->setPicture(LoadWindowPicture("frmMainVelmora", name));
        }
    }
    // This makes four rows of three buttons, twelve in all. Each button starts with its kind's up
    // picture copied from states[k][0], so the state loop above must run first.
    for (const Row& row : rows) {
        platform::PictureBox** targets[] = {row.one, row.ten, row.hundred};
        for (int k = 0; k < 3; ++k) {
            const gl::StatButton& b = gl::StatButtons[k];
            *targets[k] =
                dressWell(build::picture(this, row.names[k], twipsOf({b.x, row.y, b.width, gl::StatButtonHeight}),
                                         {.visible = false, .pointer = build::Pointer::Hand}));
            (*targets[k])->setPicture((*states[k][0])->picture());
            // Beside the statistics, under every floating panel.
            static_cast<QWidget*>(*targets[k])->stackUnder(picInv);
        }
    }
}

// Builds the conversation box: the NPC message label, kReplies reply click labels and a close
// link.
void frmMainVelmora::buildConversationReplies()
{
    // The NPC's portrait and words, five reply lines under them, and the close link.
    dressPanel(picNpcConvo, "picNpcConvo");
    // The message label wraps and is aligned top-left in the title font, so long NPC text flows
    // down the box.
    lblNpcMsg = build::label(picNpcConvo, "lblNpcMsg", {}, twipsOf(gl::NpcMsg),
                             captionLook({.align = Qt::AlignLeft | Qt::AlignTop,
                                          .font = platform::bitmapUiFont(platform::BitmapUiFont::Title)}));
    lblNpcMsg->setWordWrap(true);
    // Supplies the ordinal word for each reply's design caption. For example, i = 2 gives "3.
    // Third response you have the option of choosing...".
    static constexpr const char* kOrdinals[kReplies] = {"First", "Second", "Third", "Fourth", "Fifth"};
    for (int i = 0; i < kReplies; ++i) {
        // The design captions; the conversation replaces them before the box is first shown.
        // Reply texts come from the server: plain text.
        const gl::Rect& first = gl::YourMsgFirst;
        // Reply line i lies i times YourMsgStep below the first line, with the first line's x,
        // width and height.
        lblYourMsg[i] = build::clickLabel(picNpcConvo, {"lblYourMsg", i},
                                          QStringLiteral("%1. %2 response you have the option of choosing...")
                                              .arg(i + 1)
                                              .arg(QLatin1String(kOrdinals[i])),
                                          twipsOf({first.x, first.y + gl::YourMsgStep * i, first.w, first.h}));
        lblYourMsg[i]->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
        // Replies are drawn in the steady system highlight color.
        platform::setInk(lblYourMsg[i], platform::steady(platform::colorFromOle(platform::kSystemHighlight)));
    }
    lblCloseNpcConvo = build::clickLabel(picNpcConvo, "lblCloseNpcConvo", QStringLiteral("Close"),
                                         twipsOf(gl::CloseNpcConvo), captionLook());
}

// Assigns every side-panel callback. Lambdas that capture a loop index copy it by value, so each
// control calls its handler with its own number.
void frmMainVelmora::connectSidePanels()
{
    for (int i = 0; i < kToolbarButtons; ++i) {
        toolbar_[i]->onMouseMove = [this, i](int, int, float, float) { toolbar_MouseMove(i); };
        toolbar_[i]->onClick = [this, i] { toolbar_Click(i); };
    }
    cmdAdminPanel->onClick = [this] { cmdAdminPanel_Click(); };
    imgQuit->onClick = [this] { imgQuit_Click(); };
    imgWebOpen->onClick = [this] { imgWebOpen_Click(); };
    imgDonate->onClick = [this] { imgDonate_Click(); };
    imgWebstore->onClick = [this] { imgWebstore_Click(); };
    imgTorvaldRules->onClick = [this] { imgTorvaldRules_Click(); };
    lblInvisible->onClick = [this] { lblInvisible_Click(); };
    picSign->onClick = [this] { picSign_Click(); }; // the sign's text labels let clicks through to the box

    // Pairs each draggable title with the code passed to panelTitle_MouseDown. The grid and list
    // titles both pass 1, so they share a code. The equipment title is wired separately below but
    // shares the mouse-up handler.
    const std::pair<platform::ClickLabel*, std::int16_t> titles[] = {
        {lblSpellsTitle, 0}, {lblInvTitle, 1}, {lblInvTextTitle, 1}, {lblWhosOnline, 3},
        {lblTopPlayers, 4},  {lblPetTitle, 5}, {lblQuests, 6},       {lblParty, 8},
    };
    for (const auto& [title, code] : titles) {
        // The init-capture copies the binding's value into the lambda, so each title keeps its own
        // code after the loop ends.
        title->onMouseDown = [this, code = code](int, int, float, float) { panelTitle_MouseDown(code); };
        title->onMouseUp = [this](int, int, float, float) { panelTitle_MouseUp(); };
    }
    lblEquipTitle->onMouseDown = [this](int, int, float, float) { lblEquipTitle_MouseDown(); };
    lblEquipTitle->onMouseUp = [this](int, int, float, float) { panelTitle_MouseUp(); };
    tmrWindows->onTick = [this] { tmrWindows_Timer(); };

    tmrInv->onTick = [this] { tmrInv_Timer(); };
    // Passes the button, shift state and position through unchanged.
    picInvShow->onMouseUp = [this](int b, int s, float x, float y) { picInvShow_MouseUp(b, s, x, y); };
    picInvShow->onDblClick = [this] { picInvShow_DblClick(); };
    // The scroll bar's change and scroll events both run scrlInv_Change.
    scrlInv->onChange = [this] { scrlInv_Change(); };
    scrlInv->onScroll = [this] { scrlInv_Change(); };
    lblUseItem->onClick = [this] { lblUseItem_Click(); };
    lblUseItem2->onClick = [this] { lblUseItem2_Click(); };
    lblDropItem->onClick = [this] { lblDropItem_Click(); };
    lblDropItem2->onClick = [this] { lblDropItem2_Click(); };
    // Index 0 is the grid's swap plate and 1 the list's, as built in buildInventoryPanels.
    for (int i = 0; i < 2; ++i)
        lblSwapItem[i]->onClick = [this, i] { lblSwapItem_Click(i); };
    lstInv->onClick = [this] { lstInv_Click(); };
    lblInvGMemorize->onClick = [this] { lblInvGMemorize_Click(); };
    lblInvTMemorize->onClick = [this] { lblInvTMemorize_Click(); };
    lblcancel2->onClick = [this] { lblcancel2_Click(); };
    lblCancel->onClick = [this] { lblCancel_Click(); };

    tmrBitBltEquip->onTick = [this] { tmrBitBltEquip_Timer(); };
    tmrBitBltEquip->pauseWhileHidden(picEquipment, false); // its ticks do nothing then
    // Each ring forwards its index along with the mouse arguments.
    for (int r = 0; r < 4; ++r)
        picRing[r]->onMouseDown = [this, r](int b, int s, float x, float y) { picRing_MouseDown(r, b, s, x, y); };
    picRingDrag->onMouseUp = [this](int, int, float, float) { picRingDrag_MouseUp(); };
    lblEquipClose->onClick = [this] { lblEquipClose_Click(); };

    // Both the click and the mouse move of a reply line carry the line's index.
    for (int i = 0; i < kReplies; ++i) {
        lblYourMsg[i]->onClick = [this, i] { lblYourMsg_Click(i); };
        lblYourMsg[i]->onMouseMove = [this, i](int, int, float, float) { lblYourMsg_MouseMove(i); };
    }
    picNpcConvo->onMouseMove = [this](int, int, float, float) { picNpcConvo_MouseMove(); };
    lblCloseNpcConvo->onClick = [this] { lblCloseNpcConvo_Click(); };
}

} // namespace velmora
