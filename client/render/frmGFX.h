#pragma once
// The hidden picture store: sheets that windows copy pictures from with plain copies. On Linux it is a
// plain module, not a window: it is never shown, has no code of its own and holds surfaces rather than
// picture boxes, so nothing would be gained by a form (and a form could be unloaded under a pack load).
// It is written `frmGFX.picSprites` where the windows read it.
#include "platform/draw/Surface.h"

#include <array>
#include <functional>

namespace velmora {

inline constexpr int TimeCyclePhases = 8;

struct PictureStore {
    // Graphics pack 6 at its own size: sprite N in the 32-pixel row at y = 32 N, its animation frames in
    // 32-pixel columns, the standing-down frame at x 96. Empty until the pack has been loaded.
    platform::draw::Surface picSprites;
    // The other sheets the drawing set-up loads, each at its pack picture's own size: the day or night
    // tiles (packs 0 and 7), items (2), spells (1), big spells (3) and big sprites (8).
    platform::draw::Surface picTiles;
    platform::draw::Surface picItems;
    platform::draw::Surface picSpells;
    platform::draw::Surface picBigSpells;
    platform::draw::Surface picBigSprites;
    // The eight time-of-day pictures (29 x 29) the game window shows, from art\frmGFX.picTimeCycleSrc.<n>.bmp;
    // an element whose file is missing stays empty.
    std::array<platform::draw::Surface, TimeCyclePhases> picTimeCycleSrc;
    // The game window's toolbar buttons (60 x 22), normal and highlighted, and the empty cell (32 x 32) of
    // the inventory grid; from art\frmGFX.<name>.bmp (StoredPictures), empty when the file is missing.
    platform::draw::Surface picEquipmentNorm, picEquipmentSel;
    platform::draw::Surface picInventoryNorm, picInventorySel;
    platform::draw::Surface picSpellsNorm, picSpellsSel;
    platform::draw::Surface picTradeNorm, picTradeSel;
    platform::draw::Surface picOnlinelistNorm, picOnlinelistSel;
    platform::draw::Surface picGuildNorm, picGuildSel;
    platform::draw::Surface picStatsNorm, picStatsSel;
    platform::draw::Surface picToplistsNorm, picToplistsSel;
    platform::draw::Surface picQuestsNorm, picQuestsSel;
    platform::draw::Surface picPartyNorm, picPartySel;
    platform::draw::Surface picBlank;
    // The bank grid's marks (32 x 32): an X laid over a soulbound slot (black transparent) and a locked cell;
    // the shop window's offer row backgrounds, with and without selection, whole or without their left (give)
    // or right (get) half. From art\frmGFX.<name>.bmp, empty when the file is missing.
    platform::draw::Surface picContainerSlotX, picContainerSlotLocked;
    platform::draw::Surface picShopTrade, picShopTrade_NL, picShopTrade_NR;
    platform::draw::Surface picShopTradeSel, picShopTradeSel_NL, picShopTradeSel_NR;
    // Pictures of the window controls, from art\frmGFX.<name>.bmp (PictureStoreControlPictures):
    // the who-is-online and ignore buttons, face and pressed (60 x 22); the empty container slot; the map
    // editor's selection frame over its mask (32 x 64), grid strip and its mask (224 x 32) and picker buffer.
    platform::draw::Surface picWhoButtonF, picWhoButtonB, picIgnoreButtonF, picIgnoreButtonB;
    platform::draw::Surface picContainerSlot;
    platform::draw::Surface pic32Border, pic32grid, pic32gridM, picMETileBuffer;
};


// The store's pictures that are files of their own, by name.
struct StoredPicture {
    const char* name;
    platform::draw::Surface PictureStore::*member;
};
inline constexpr int ToolbarButtonCount = 10;
// The toolbar's pictures in the toolbar's order, top to bottom: normal, then highlighted.
extern const std::array<StoredPicture, ToolbarButtonCount> ToolbarNormalPictures;
extern const std::array<StoredPicture, ToolbarButtonCount> ToolbarHighlightPictures;
// The store's pictures of the bank and shop windows.
inline constexpr int SocialStorePictureCount = 8;
extern const std::array<StoredPicture, SocialStorePictureCount> SocialStorePictures;
inline constexpr int PictureStoreControlCount = 9;
extern const std::array<StoredPicture, PictureStoreControlCount> PictureStoreControlPictures;
extern PictureStore frmGFX;

// The store's part of a pack's target: the handler that keeps the pack's sheet in its picture, or an empty
// handler for the packs it does not hold (the two weather packs). Whoever registers a drawing surface for
// a pack registers this handler with it, so both are filled by the same load.
std::function<void(const platform::draw::Surface&)> PictureStoreHandler(int pack);

// Makes the store receive the sheets of the packs it holds when they are loaded; call before loading
// them. Only the picture part of each pack's target is set, with no surface: the drawing set-up
// registers its own surfaces together with these pictures when it creates the map view's surfaces.
// Also loads the pictures the store holds from the start (the time-of-day pictures, the toolbar pictures, the
// empty cell, the bank and shop pictures and the window controls' pictures).
void RegisterPictureStore();

} // namespace velmora
