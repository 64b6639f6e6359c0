#pragma once
// Places on the game window's side panels that their pictures must match, in pixels of each panel: the
// title bars, the command labels (painted as plates), the wells of the item pictures and lists, and the
// equipment panel's worn-slot pictures and durability labels. The window places its controls with them and
// the art generator paints under the same rectangles, so a picture never drifts from its control.
// Header only: the art generator includes it without linking the windows.

namespace velmora::game_layout {

struct Rect {
    int x, y, w, h;
};

// Command labels draw themselves as raised plates (a hidden one leaves no empty plate on the art).
inline constexpr const char* CommandPlateStyle = "QLabel { background-color: #60462c; border: 1px solid; "
                                                 "border-color: #86623e #3a2a1a #3a2a1a #86623e; }";

struct Place {
    const char* name;
    Rect rect;
    const char* caption;
};

// The game window's client area: wide enough that every floating panel lies whole inside it at its home place.
inline constexpr Rect Window{0, 0, 836, 560};
inline constexpr Rect PlayField{8, 8, 512, 384};   // picScreen
inline constexpr int SideLeft = 524;               // the toolbar and the figures stand right of this
inline constexpr Rect SidePlate{592, 8, 236, 364}; // the framed plate under the figures and links

// The inventory grid panel picInv.
inline constexpr Rect InvPanel{0, 0, 224, 388};
inline constexpr Place InvTitle{"lblInvTitle", {0, 0, 224, 20}, "Inventory"};
inline constexpr Rect InvShowBorder{8, 24, 192, 288}; // picInvShowBorder: nine rows of six cells
inline constexpr Rect InvShow{0, 0, 192, 544};        // picInvShow inside it: seventeen rows
inline constexpr Rect InvScroll{202, 24, 16, 288};    // scrlInv
inline constexpr Rect InvItemName{8, 316, 208, 14};   // lblItemName
inline constexpr Rect InvItemDur{8, 332, 208, 14};    // lblItemDur
inline constexpr Place UseItem{"lblUseItem", {8, 350, 68, 16}, "Use Item"};
inline constexpr Place DropItem{"lblDropItem", {78, 350, 68, 16}, "Drop Item"};
inline constexpr Place SwapItemGrid{"lblSwapItem", {148, 350, 68, 16}, "Swap"};
inline constexpr Place InvGMemorize{"lblInvGMemorize", {8, 368, 68, 16}, "Hotkey"};
inline constexpr Place GridClose{"lblcancel2", {148, 368, 68, 16}, "Close"};

// The inventory list panel picInvText.
inline constexpr Rect InvTextPanel{0, 0, 240, 288};
inline constexpr Place InvTextTitle{"lblInvTextTitle", {0, 0, 240, 20}, "Inventory"};
inline constexpr Rect InvList{8, 24, 224, 210}; // lstInv: sixteen whole rows
inline constexpr Place UseItem2{"lblUseItem2", {8, 246, 72, 16}, "Use Item"};
inline constexpr Place DropItem2{"lblDropItem2", {84, 246, 72, 16}, "Drop Item"};
inline constexpr Place SwapItemList{"lblSwapItem", {160, 246, 72, 16}, "Swap"};
inline constexpr Place InvTMemorize{"lblInvTMemorize", {8, 266, 72, 16}, "Hotkey"};
inline constexpr Place ListClose{"lblCancel", {160, 266, 72, 16}, "Close"};

// The equipment panel picEquipment: the worn-slot pictures and their durability labels as designed.
inline constexpr Rect EquipPanel{0, 0, 268, 236};
inline constexpr Place EquipTitle{"lblEquipTitle", {0, 0, 222, 18}, "Equipment"};
inline constexpr Place EquipClose{"lblEquipClose", {226, 2, 38, 14}, "Close"};
struct WornSlot {
    const char* picture;
    int x, y;
    const char* tip;
    const char* label; // the durability label, nullptr for none
    int labelX, labelY, labelW;
};
inline constexpr WornSlot Helm{"picHelm", 97, 42, "Helm", "lblHelmDur", 81, 76, 67};
inline constexpr WornSlot Weapon{"picWeapon", 35, 94, "Weapon", "lblWeaponDur", 18, 128, 67};
inline constexpr WornSlot Shield{"picShield", 159, 94, "Shield", "lblShieldDur", 143, 128, 66};
inline constexpr WornSlot Armor{"picArmor", 97, 177, "Armor", "lblArmorDur", 81, 211, 67};
inline constexpr WornSlot Gloves{"picGloves", 34, 177, "Gloves", "lblGlovesDur", 18, 211, 67};
inline constexpr WornSlot Boots{"picBoots", 159, 177, "Boots", "lblBootsDur", 143, 211, 66};
inline constexpr WornSlot Neck{"picNeck", 229, 20, "Neck", nullptr, 0, 0, 0};
inline constexpr WornSlot WornSlots[] = {Helm, Weapon, Shield, Armor, Gloves, Boots, Neck};
inline constexpr int DurLabelHeight = 16;
inline constexpr Rect EquipSprite{97, 106, 32, 32}; // picEquipSprite
inline constexpr int RingX = 229;
inline constexpr int RingTops[] = {77, 111, 147, 181}; // picRing(0..3)
inline constexpr int SlotSize = 32;

// The ring picture that follows the pointer (picRingDrag) and the ring in it (picRingDragSprite).
inline constexpr Rect RingDrag{0, 0, 38, 38};
inline constexpr Rect RingDragSprite{3, 2, 32, 32};

// The two hidden overlay pictures of the grid: image on the left half, mask on the right.
inline constexpr Rect Overlay{0, 0, 64, 32};

// The character's figures right of the toolbar: each value label stands right of a caption painted on the
// window's art, in the same row.
struct Figure {
    const char* label;
    const char* caption;
    int y, width;
};
inline constexpr int FigureCaptionX = 600;
inline constexpr int FigureHeight = 14;
inline constexpr int FigureValueX = 652;
inline constexpr Figure Figures[] = {
    {"lblLevel", "Level", 80, 80}, {"lblClass", "Class", 96, 120},   {"lblExp", "Exp", 112, 160},
    {"lblTNL", "Next", 128, 160},  {"lblPoints", "Points", 144, 80},
};
inline constexpr int StatValueX = 636;
inline constexpr Figure Statistics[] = {
    {"lblSTR", "STR", 204, 50}, {"lblDEF", "DEF", 220, 50}, {"lblMagi", "MAGI", 236, 50}, {"lblSpeed", "SPD", 252, 50}};

// The stat-point buttons beside each statistic ("+", "+10", "+100"), on the window; the inventory grid at its home
// place covers them whole.
struct StatButton {
    const char* up;
    const char* down;
    const char* caption;
    int x, width;
};
inline constexpr StatButton StatButtons[] = {
    {"picPAddUp", "picPAddDown", "+", 690, 18},
    {"picPAdd10Up", "picPAdd10Down", "+10", 710, 28},
    {"picPAdd100Up", "picPAdd100Down", "+100", 740, 36},
};
inline constexpr int StatButtonHeight = 14;

// The spell panel picPlayerSpells.
inline constexpr Rect SpellPanel{0, 0, 217, 262};
inline constexpr Place SpellsTitle{"lblSpellsTitle", {0, 0, 217, 20}, "Spells"};
inline constexpr Rect SpellList{8, 24, 201, 158}; // lstSpells: twelve whole rows of 13 pixels
inline constexpr Place Cast{"lblCast", {8, 194, 64, 16}, "Cast"};
inline constexpr Place SpellMem{"lblSpellMem", {76, 194, 64, 16}, "Memorize"};
inline constexpr Place ForgetSpell{"lblForgetSpell", {144, 194, 65, 16}, "Forget"};
inline constexpr Place RemoveSpell{"lblRemoveSpell", {8, 214, 64, 16}, "Remove"};
inline constexpr Place SpellUp{"lblSpellUp", {76, 214, 64, 16}, "UP"};
inline constexpr Place SpellDown{"lblSpellDown", {144, 214, 65, 16}, "DOWN"};
inline constexpr Place SpellsCancel{"lblSpellsCancel", {144, 238, 65, 16}, "Cancel"};

// The quest panel picQuests.
inline constexpr Rect QuestPanel{0, 0, 217, 262};
inline constexpr Place QuestsTitle{"lblQuests", {0, 0, 217, 20}, "Quests"};
inline constexpr Rect QuestList{8, 24, 201, 93};   // lstQuests: seven whole rows
inline constexpr Rect QuestText{8, 126, 201, 104}; // txtQuest
inline constexpr Place AbandonQuest{"cmdAbandonQuest", {8, 238, 64, 16}, "Abandon"};
inline constexpr Place QuestsClose{"cmdQuestsClose", {145, 238, 64, 16}, "Close"};

// The party panel picParty; the party rows control takes the well.
inline constexpr Rect PartyPanel{0, 0, 190, 208};
inline constexpr Place PartyTitle{"lblParty", {0, 0, 190, 20}, "Party"};
inline constexpr Rect PartyRows{8, 22, 174, 156}; // ctrlParty: six rows of two 13-pixel lines
inline constexpr Place PartyKick{"lblPartyKick", {8, 186, 54, 16}, "Kick"};
inline constexpr Place PartyLeave{"lblPartyLeave", {68, 186, 54, 16}, "Leave"};
inline constexpr Place PartyClose{"lblPartyClose", {128, 186, 54, 16}, "Close"};

// The top-players panel picTopPlayers.
inline constexpr Rect TopPlayersPanel{0, 0, 217, 262};
inline constexpr Place TopPlayersTitle{"lblTopPlayers", {0, 0, 217, 20}, "Top Players"};
inline constexpr Rect TopPlayersType{8, 24, 201, 22}; // cmdTopPlayersType
inline constexpr Rect TopPlayerList{8, 50, 201, 182}; // txtTopPlayerList
inline constexpr Place CloseTopPlayers{"lblCloseTopPlayers", {145, 238, 64, 16}, "Cancel"};

// The who-is-online panel picWhoOnline (never shown; its size is fixed by ResetGUIWindows).
inline constexpr Rect WhoOnlinePanel{0, 0, 217, 262};

// The duel box picDuel and, covering it, the running duel picDueling.
inline constexpr Rect DuelPanel{0, 0, 200, 100};
inline constexpr Rect DuelHeading{0, 2, 200, 18}; // lblDuel, Label18
inline constexpr Rect DuelName{8, 28, 184, 16};   // lblDuelName, lblDuelingPlayerName
inline constexpr Rect DuelLeft{8, 64, 90, 18};    // lblDuelAccept, lblDuelDraw ("Cancel Draw" fits)
inline constexpr Rect DuelRight{102, 64, 90, 18}; // lblDuelDecline, lblDuelForfeit

// The pet menu picPetMenu.
inline constexpr Rect PetPanel{0, 0, 240, 320};
inline constexpr Place PetTitle{"lblPetTitle", {0, 0, 240, 20}, "Pet Menu"};
inline constexpr Rect PetSprite{8, 26, 32, 32}; // picPetSprite
inline constexpr Rect PetName{48, 26, 184, 14};
inline constexpr Rect PetLevelCaption{48, 44, 40, 14};
inline constexpr Rect PetLevel{90, 44, 60, 14};
inline constexpr Rect PetStrCaption{8, 66, 28, 14};
inline constexpr Rect PetStr{38, 66, 60, 14};
inline constexpr Rect PetAddStr{100, 66, 18, 14}; // picPetAddSTR
inline constexpr Rect PetDefCaption{128, 66, 28, 14};
inline constexpr Rect PetDef{158, 66, 52, 14};
inline constexpr Rect PetAddDef{214, 66, 18, 14}; // picPetAddDEF
inline constexpr Rect PetPointsCaption{8, 84, 44, 14};
inline constexpr Rect PetPoints{54, 84, 80, 14};
inline constexpr Rect PetHpCaption{8, 104, 46, 14};
inline constexpr Rect PetHpBorder{60, 104, 172, 14}; // picPetHPBorder
inline constexpr Rect PetExpCaption{8, 122, 46, 14};
inline constexpr Rect PetExpBorder{60, 122, 172, 14}; // picPetExpBorder
inline constexpr Rect PetBehaviorCaption{8, 142, 58, 14};
inline constexpr Rect PetBehavior{70, 142, 162, 14};
inline constexpr Rect PetMoodCaption{8, 160, 58, 14};
inline constexpr Rect PetMood{70, 160, 162, 14};
inline constexpr Rect PetAppearanceCaption{8, 182, 70, 14}; // lblPetAppearance
inline constexpr Rect PetAppearance{84, 178, 148, 22};      // cmbPetAppearance
inline constexpr Rect PetAutoAttack{8, 206, 100, 18};       // chkPetAutoAttack
inline constexpr Rect PetHotkeys{116, 206, 80, 18};         // chkPetHotkeys
inline constexpr Place PetHotkeyHelp{"lblPetHotkeyHelp", {204, 206, 28, 18}, "?"};
inline constexpr Place PetAttack{"cmdPetAttack", {8, 232, 108, 18}, "Attack"};
inline constexpr Place PetRun{"cmdPetRun", {124, 232, 108, 18}, "Stop"};
inline constexpr Place PetRest{"cmdPetRest", {8, 254, 108, 18}, "Rest / Wake"};
inline constexpr Place PetFollow{"cmdPetFollow", {124, 254, 108, 18}, "Follow / Stay"};
inline constexpr Place PetDelete{"lblPetDelete", {8, 294, 80, 18}, "Abandon"};
inline constexpr Place PetClose{"cmdPetClose", {152, 294, 80, 18}, "Close"};

// The password prompt picPassword over the play field.
inline constexpr Rect PasswordPanel{0, 0, 217, 97};
inline constexpr Rect PassTitle{16, 10, 185, 16};   // lblpasstitle
inline constexpr Rect PasswordBox{16, 32, 185, 20}; // txtPassword
inline constexpr Place PassOk{"lblPassOK", {16, 66, 80, 18}, "Ok"};
inline constexpr Place PassCancel{"lblPassCancel", {121, 66, 80, 18}, "Cancel"};

// The NPC conversation box picNpcConvo over the play field.
inline constexpr Rect ConvoPanel{0, 0, 405, 268};
inline constexpr Rect ConvoSprite{12, 12, 32, 32}; // picNpcConvoSprite
inline constexpr Rect NpcMsg{56, 12, 337, 130};    // lblNpcMsg
inline constexpr Rect YourMsgFirst{16, 150, 373, 18};
inline constexpr int YourMsgStep = 20;
inline constexpr Rect CloseNpcConvo{349, 248, 48, 14};

// The controls on the window itself, outside the panels.
// The toolbar buttons stand in a column at SideLeft (tops in the order of the window's toolbar keys); the art's
// recess frames the column.
inline constexpr int ToolbarWidth = 60;
inline constexpr int ToolbarHeight = 22;
inline constexpr int ToolbarTops[] = {51, 81, 111, 141, 171, 201, 231, 261, 291, 320};
inline constexpr Rect AdminPanelLink{728, 25, 39, 21}; // cmdAdminPanel
inline constexpr Rect TimeCycle{530, 13, 29, 29};      // picTimeCycle
inline constexpr Rect HpBar{621, 37, 104, 16};         // picHP
inline constexpr Rect MpBar{621, 56, 104, 16};         // picMP
inline constexpr Rect BarInside{0, 0, 104, 16};        // shpHP, lblHP in picHP; shpMP, lblMP in picMP
inline constexpr Rect Poisoned{88, 0, 16, 16};         // imgPoisoned in picHP
inline constexpr Rect ExpFrame{600, 189, 145, 9};      // picExpOut
inline constexpr Rect ExpFill{600, 189, 81, 9};        // picExpIn, over the frame
// The two marks inside the figures' plate, each icon left of its label.
inline constexpr Rect InvisibleIcon{600, 340, 14, 14};  // imgInvisible
inline constexpr Rect InvisibleLabel{616, 340, 80, 14}; // lblInvisible
inline constexpr Rect GuildShopIcon{600, 356, 14, 14};  // imgGuildShop
inline constexpr Rect GuildShopLabel{616, 356, 80, 14}; // lblGuildShop
// The links.
inline constexpr Rect QuitLink{737, 8, 32, 14};      // imgQuit
inline constexpr Rect WebsiteLink{600, 300, 60, 14}; // imgWebOpen
inline constexpr Rect DonateLink{600, 316, 60, 14};  // imgDonate
inline constexpr Rect WebShopLink{664, 300, 60, 14}; // imgWebstore
inline constexpr Rect RulesLink{664, 316, 60, 14};   // imgTorvaldRules
inline constexpr Rect Image3{730, 340, 32, 32};
// Boxes over the play field.
inline constexpr Rect SignPanel{60, 60, 405, 261}; // picSign, and the sign pictures picSign_type at its size
inline constexpr int SignTextMargin = 24;          // lblSignText and its two shadows inside the sign
inline constexpr Rect PasswordHome{150, 140, PasswordPanel.w, PasswordPanel.h}; // picPassword
inline constexpr Rect ConvoHome{48, 54, ConvoPanel.w, ConvoPanel.h};            // picNpcConvo
inline constexpr Rect Follower{8, 8, 32, 32};                                   // picFollower
inline constexpr Rect Blackout{0, 0, PlayField.w, PlayField.h};                 // picBlack in picScreen
inline constexpr Rect Picture3{0, 0, 200, 120};
// The chat tabs' strip above the chat boxes; closed, it lies left of the window but for its last ten pixels.
inline constexpr Rect MessageTab{0, 392, 531, 18}; // picMessageTab
inline constexpr int MessageTabClosedX = 10 - MessageTab.w;
inline constexpr Rect MessageTabButton{0, 0, 50, 18};   // imgMsgBar(i), side by side in the strip
inline constexpr Rect MessageTabExpand{513, 0, 18, 18}; // imgMsgBarExpand
// The chat boxes txtChat(i), one over the other; their width and height follow the window.
inline constexpr Rect ChatBox{8, 400, 641, 121};

// Where ResetGUIWindows puts the floating panels, with their sizes.
struct HomePlace {
    const char* name;
    int x, y;
    Rect size;
};
inline constexpr HomePlace HomePlaces[] = {
    {"picPlayerSpells", 520, 92, SpellPanel},
    {"picTopPlayers", 552, 92, TopPlayersPanel},
    {"picInv", 552, 8, InvPanel},
    {"picWhoOnline", 552, 96, WhoOnlinePanel},
    {"picEquipment", 560, 120, EquipPanel},
    {"picInvText", 520, 104, InvTextPanel},
    {"picDuel", 560, 256, DuelPanel},
    {"picQuests", 552, 96, QuestPanel},
    {"picPetMenu", 528, 40, PetPanel},
    {"picParty", 576, 80, PartyPanel},
};

// The escape menu frmQuitMenu: its picture, its client area and the four labels (twips as designed).
namespace quit_menu {
inline constexpr Rect Picture{0, 0, 258, 162};
inline constexpr int ClientWidthTw = 3870;
inline constexpr int ClientHeightTw = 2385;
struct LabelTw {
    const char* name;
    const char* caption;
    int left, top, width, height;
    double points;
};
inline constexpr LabelTw Labels[] = {
    {"lblOptions", "Game Options", 600, 480, 2640, 315, 15.75},
    {"lblMainMenu", " Return to Main Menu", 600, 960, 2640, 315, 15.75},
    {"lblQuit", "Quit the Game", 600, 1440, 2640, 315, 15.75},
    {"lblCancel", "cancel", 2280, 1920, 960, 255, 12},
};
} // namespace quit_menu

// The item information window (320 x 281).
namespace item_info {
inline constexpr Rect Window{0, 0, 320, 281};
inline constexpr Rect Drag{0, 0, 320, 12}; // imgDrag
inline constexpr Rect Picture{16, 20, 32, 32};
inline constexpr Rect Name{56, 20, 248, 16};
inline constexpr Rect TypeCaption{56, 38, 40, 14};
inline constexpr Rect Type{100, 38, 204, 14};
inline constexpr Rect DurText{16, 62, 54, 14};
inline constexpr Rect Dur{72, 62, 232, 14};
inline constexpr Rect BoundCaption{16, 80, 54, 14};
inline constexpr Rect Bound{72, 80, 232, 14};
inline constexpr Rect Description{16, 102, 288, 144};
inline constexpr Rect Edit{16, 254, 56, 16};
inline constexpr Rect Close{248, 254, 56, 16};
} // namespace item_info

} // namespace velmora::game_layout
