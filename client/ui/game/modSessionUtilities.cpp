/*
 * Small game-window actions: closing the windows tied to the spot the player leaves, scanning the
 * current map for a mailbox tile, picking the default upper level limit, and opening the
 * class-change dialog. Each one works on the own player (MyIndex) and reaches its forms through
 * platform::forms.
 */
#include "client/ui/game/modSessionUtilities.h"

#include "client/net/modSocialRequests.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/ContentRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmPetShelter.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/social/frmChangeClass.h"
#include "client/ui/social/frmPlayerTrade.h"
#include "platform/sys/Cp1252.h"

namespace velmora {

void CloseInteractionWindows()
{
    // Before the prompt: the guild window, the guild shop's buy window and a player trade (`SendCancelTrade` and the
    // trade window) close; the pet shelter window after it.
    if (GuildWindowShown())
        platform::forms::unload<frmGuild>();
    // isLoaded is checked first, so the buy window is only inspected when it exists; a hidden buy
    // window stays loaded.
    if (platform::forms::isLoaded<frmGuildBuy>() && platform::forms::get<frmGuildBuy>().isVisible())
        platform::forms::unload<frmGuildBuy>();
    if (PlayerTradeWindowShown()) {
        // The partner is told about the cancel before the local trade state is cleared and the
        // window is disabled and unloaded.
        SendCancelTrade();
        ClearTradeState();
        auto& trade = platform::forms::get<frmPlayerTrade>();
        trade.setEnabled(false);
        platform::unloadForm(&trade);
    }
    auto& g = platform::forms::get<frmMainVelmora>();
    if (!g.picPassword->isHidden()) {
        // ChatRoomPasswordPrompt decides whether the shared password box belongs to a chat room or
        // to a door.
        if (ChatRoomPasswordPrompt)
            g.lblPassCancel_Click(); // leaving the room's door answers as Cancel does, so the mode cannot linger
        else
            g.picPassword->hide();
    }
    if (platform::forms::isLoaded<frmPetShelter>() && platform::forms::get<frmPetShelter>().isVisible())
        platform::forms::get<frmPetShelter>().hide();
}

bool MapHasMailbox()
{
    // Scans every tile of the map; an empty tile list gives false.
    for (const TileRecord& tile : CurrentMap.Tile)
        if (tile.Type == TileKindMailbox)
            return true;
    return false;
}

std::int16_t GetDefaultLevelLimit()
{
    return GetPlayerRedName(MyIndex) != 0 ? 1000 : 500;
}

void OpenChangeClassWindow(std::int32_t slot)
{
    auto& w = platform::forms::get<frmChangeClass>();
    w.cmbClass->Clear();
    // Classes 0 through ClassCount inclusive are listed in order, so the list index equals the
    // class number and setListIndex can take the class directly.
    for (int c = 0; c <= ClassCount; ++c)
        w.cmbClass->AddItem(platform::toUnicode(Classes[c].Name.trimmed()));
    w.cmbClass->setListIndex(GetPlayerClass(MyIndex));
    // InvNum is set before the modal show, so the value is already in place while the dialog runs.
    w.InvNum = static_cast<std::int16_t>(slot);
    w.showModal(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
