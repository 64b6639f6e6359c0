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
inline constexpr Rect InvList{8, 24, 224, 216}; // lstInv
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

// The stat-point buttons beside each statistic ("+", "+10", "+100"), on the window.
struct StatButton {
    const char* up;
    const char* down;
    const char* caption;
    int x, width;
};
inline constexpr StatButton StatButtons[] = {
    {"picPAddUp", "picPAddDown", "+", 662, 18},
    {"picPAdd10Up", "picPAdd10Down", "+10", 682, 28},
    {"picPAdd100Up", "picPAdd100Down", "+100", 712, 36},
};
inline constexpr int StatButtonHeight = 14;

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
