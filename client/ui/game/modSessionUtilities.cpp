#include "client/ui/game/modSessionUtilities.h"

#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmPetShelter.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/modGuild.h"

namespace velmora {

void CloseInteractionWindows()
{
    // Before the prompt: the guild window, the guild shop's buy window, a player trade ("canceltrade" and the
    // trade window) close here, and the pet shelter window after the prompt; the trade window comes with its
    // window.
    if (GuildWindowShown())
        platform::forms::unload<frmGuild>();
    if (platform::forms::isLoaded<frmGuildBuy>() && platform::forms::get<frmGuildBuy>().isVisible())
        platform::forms::unload<frmGuildBuy>();
    auto& g = platform::forms::get<frmMainVelmora>();
    if (!g.picPassword->isHidden()) {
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
    for (const TileRecord& tile : CurrentMap.Tile)
        if (tile.Type == TileKindMailbox)
            return true;
    return false;
}

std::int16_t GetDefaultLevelLimit()
{
    return GetPlayerRedName(MyIndex) != 0 ? 1000 : 500;
}

} // namespace velmora
