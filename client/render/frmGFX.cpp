/*
 * Fills the program-wide picture store frmGFX. Each graphics pack's sheet is routed into a store
 * member through a handler from PictureStoreHandler. The fixed pictures are read from
 * art\frmGFX.<name>.bmp and art\frmGFX.picTimeCycleSrc.<n>.bmp. Each name table pairs a file name
 * with the member it fills, so a single list drives the loading. The handlers are installed and
 * the files read only in RegisterPictureStore, and a missing or unreadable file leaves an empty
 * surface instead of a failure.
 */
#include "client/render/frmGFX.h"

#include "client/records/modGraphicsPack.h"
#include "client/render/GameArt.h"
#include "platform/sys/StateReset.h"

namespace velmora {

PictureStore frmGFX;
VELMORA_STATE_RESET(frmGFX, frmGFX);

// Entry i of this table and entry i of ToolbarHighlightPictures name the same toolbar button in
// its two states, in the same order.
const std::array<StoredPicture, ToolbarButtonCount> ToolbarNormalPictures = {{
    {"picEquipmentNorm", &PictureStore::picEquipmentNorm},
    {"picInventoryNorm", &PictureStore::picInventoryNorm},
    {"picSpellsNorm", &PictureStore::picSpellsNorm},
    {"picTradeNorm", &PictureStore::picTradeNorm},
    {"picOnlinelistNorm", &PictureStore::picOnlinelistNorm},
    {"picGuildNorm", &PictureStore::picGuildNorm},
    {"picStatsNorm", &PictureStore::picStatsNorm},
    {"picToplistsNorm", &PictureStore::picToplistsNorm},
    {"picQuestsNorm", &PictureStore::picQuestsNorm},
    {"picPartyNorm", &PictureStore::picPartyNorm},
}};

const std::array<StoredPicture, ToolbarButtonCount> ToolbarHighlightPictures = {{
    {"picEquipmentSel", &PictureStore::picEquipmentSel},
    {"picInventorySel", &PictureStore::picInventorySel},
    {"picSpellsSel", &PictureStore::picSpellsSel},
    {"picTradeSel", &PictureStore::picTradeSel},
    {"picOnlinelistSel", &PictureStore::picOnlinelistSel},
    {"picGuildSel", &PictureStore::picGuildSel},
    {"picStatsSel", &PictureStore::picStatsSel},
    {"picToplistsSel", &PictureStore::picToplistsSel},
    {"picQuestsSel", &PictureStore::picQuestsSel},
    {"picPartySel", &PictureStore::picPartySel},
}};

// Each name is both the file name after art\frmGFX. and, by the paired pointer, the member that
// the picture fills.
const std::array<StoredPicture, SocialStorePictureCount> SocialStorePictures = {{
    {"picContainerSlotX", &PictureStore::picContainerSlotX},
    {"picContainerSlotLocked", &PictureStore::picContainerSlotLocked},
    {"picShopTrade", &PictureStore::picShopTrade},
    {"picShopTrade_NL", &PictureStore::picShopTrade_NL},
    {"picShopTrade_NR", &PictureStore::picShopTrade_NR},
    {"picShopTradeSel", &PictureStore::picShopTradeSel},
    {"picShopTradeSel_NL", &PictureStore::picShopTradeSel_NL},
    {"picShopTradeSel_NR", &PictureStore::picShopTradeSel_NR},
}};

const std::array<StoredPicture, PictureStoreControlCount> PictureStoreControlPictures = {{
    {"picWhoButtonF", &PictureStore::picWhoButtonF},
    {"picWhoButtonB", &PictureStore::picWhoButtonB},
    {"picIgnoreButtonF", &PictureStore::picIgnoreButtonF},
    {"picIgnoreButtonB", &PictureStore::picIgnoreButtonB},
    {"picContainerSlot", &PictureStore::picContainerSlot},
    {"pic32Border", &PictureStore::pic32Border},
    {"pic32grid", &PictureStore::pic32grid},
    {"pic32gridM", &PictureStore::pic32gridM},
    {"picMETileBuffer", &PictureStore::picMETileBuffer},
}};

namespace {

platform::draw::Surface* storePicture(int pack)
{
    // PackTiles and PackTilesNight both write picTiles, so the sheet loaded last replaces the
    // other. Packs not listed here get no store picture.
    switch (pack) {
    case PackSprites:
        return &frmGFX.picSprites;
    case PackTiles:
    case PackTilesNight:
        return &frmGFX.picTiles;
    case PackItems:
        return &frmGFX.picItems;
    case PackSpells:
        return &frmGFX.picSpells;
    case PackBigSpells:
        return &frmGFX.picBigSpells;
    case PackBigSprites:
        return &frmGFX.picBigSprites;
    default:
        return nullptr;
    }
}

} // namespace

std::function<void(const platform::draw::Surface&)> PictureStoreHandler(int pack)
{
    platform::draw::Surface* picture = storePicture(pack);
    // A pack without a store picture gets an empty handler, which is passed on as it is.
    if (!picture)
        return {};
    // The store lives as long as the program, so the handler may refer to it whenever a pack loads.
    return [picture](const platform::draw::Surface& sheet) { *picture = sheet; };
}

void RegisterPictureStore()
{
    // Every pack's target carries only the handler; its other fields are null and zero.
    for (int pack = 0; pack < GraphicsPackCount; ++pack)
        SetGraphicsPackTarget(pack, {nullptr, 0, 0, PictureStoreHandler(pack)});
    // Phase n reads art\frmGFX.picTimeCycleSrc.n.bmp for n from 0 to TimeCyclePhases - 1; a
    // missing phase becomes an empty surface.
    for (int phase = 0; phase < TimeCyclePhases; ++phase)
        frmGFX.picTimeCycleSrc[static_cast<std::size_t>(phase)] =
            LoadControlArrayPicture("frmGFX", "picTimeCycleSrc", phase).value_or(platform::draw::Surface());
    auto load = [](const StoredPicture& picture) {
        // Assigns through the pointer to member, so the table alone decides which field gets the
        // picture. A missing file overwrites that field with an empty surface, so an earlier
        // picture does not survive.
        frmGFX.*picture.member = LoadStorePicture(picture.name).value_or(platform::draw::Surface());
    };
    // The initializer list holds copies of both arrays, and the loops walk those copies.
    for (const auto& pictures : {ToolbarNormalPictures, ToolbarHighlightPictures})
        for (const StoredPicture& picture : pictures)
            load(picture);
    for (const StoredPicture& picture : PictureStoreControlPictures)
        load(picture);
    // picBlank is in none of the tables, so it is loaded on its own.
    load({"picBlank", &PictureStore::picBlank});
    for (const StoredPicture& picture : SocialStorePictures)
        load(picture);
}

} // namespace velmora
