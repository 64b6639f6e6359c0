/*
 * Carries out the own player's use of items and of the tile in front. Inventory items pass a guild
 * check and a type check before a use request is sent. Keys and tools are found by scanning the
 * own inventory slots in order. Facing a tile dispatches by its kind to a request, a window or a
 * chat line. Sign text has its placeholders filled from the own name and the capture area's owning
 * guild before the sign box shows it.
 */
#include "client/core/modItemUse.h"

#include "client/core/LayerHooks.h"
#include "client/core/modGameLoop.h"
#include "client/net/modActionRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"

#include <string>

namespace velmora {

namespace {

// Item type numbers compared with ItemRecord::Type; items of these two types open a window instead
// of sending a use request.
constexpr std::int16_t kItemTypeRenameKit = 27;
constexpr std::int16_t kItemTypeChangeClass = 34;

// The tag of guild number g (the second text of its guild list entry), trimmed; empty for a number outside the
// list.
void replaceAll(std::string& text, std::string_view what, std::string_view with)
{
    // Each search resumes just past the inserted text, so a replacement that itself contains
    // `what` is not expanded again.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void lockedMessage()
{
    GameChatLine("It's locked and you don't seem to have the proper key.", 15, 7);
}

} // namespace

void UseInventoryItem(std::int32_t slot)
{
    // An item number that Items does not hold ends the use with no request and no message.
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    if (!Items.contains(item))
        return;
    const ItemRecord& definition = Items[item];
    // GuildReq 0 means no guild rule; otherwise the guild's tag must equal the own guild acronym
    // with its blanks trimmed, compared as text.
    if (definition.GuildReq != 0) {
        const std::string tag = GuildTag(definition.GuildReq);
        if (tag != platform::trimBlanks(MyGuild.Acronym)) {
            GameChatLine("This can only be used by members of " + tag + "!", 15, 7);
            return;
        }
    }
    if (definition.Type == kItemTypeRenameKit) {
        GameWindows().openRenameKit(slot);
        return;
    }
    if (definition.Type == kItemTypeChangeClass) {
        GameWindows().openChangeClass(slot);
        return;
    }
    // The attack timer is stamped only after the request and only when MyIndex is a valid player
    // number.
    SendUseItem(slot);
    if (IsPlayerNumber(MyIndex))
        Players[MyIndex].AttackTimer = static_cast<std::int32_t>(platform::GetTickCount());
}

bool FindAndUseKeyItem(std::int32_t item)
{
    // Slots are searched from 1 upward, so the lowest slot holding the item is used, and only one
    // request is sent.
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        if (GetPlayerInvItem(MyIndex, slot) == item) {
            SendUseItem(slot);
            return true;
        }
    }
    return false;
}

std::int32_t FindFirstSlotWithItem(std::int32_t slot)
{
    // The scan reaches `slot` itself at the latest when `slot` is in range, so the fallback return
    // only applies to an out-of-range slot. For example, slot 7 with the same item also in slot 3
    // gives 3.
    const std::int32_t item = GetPlayerInvItem(MyIndex, slot);
    for (std::int32_t i = 1; i <= InventorySlotCount; ++i) {
        if (GetPlayerInvItem(MyIndex, i) == item)
            return i;
    }
    return slot;
}

bool HasCurrencyAmount(std::int32_t amount)
{
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot) {
        // The amount must sit in a single slot: 30 in one slot and 30 in another do not satisfy
        // 50.
        if (GetPlayerInvItem(MyIndex, slot) == 1 && GetPlayerInvValue(MyIndex, slot) >= amount)
            return true;
    }
    return false;
}

void ShowSignText(std::string_view text)
{
    std::string shown(text);
    replaceAll(shown, "\xD1", "\r\n");
    replaceAll(shown, "$player", GetPlayerName(MyIndex));
    std::string owner = "-n/a-";
    // Owner stays "-n/a-" when the capture area or its owning guild is unknown.
    if (CaptureAreas.contains(CurrentMapExtra.CaptureArea)) {
        const std::int16_t guild = CaptureAreas[CurrentMapExtra.CaptureArea].OwnerGuild;
        if (GuildList.contains(guild))
            owner = GuildList[guild].Acronym;
    }
    replaceAll(shown, "$gcaowner", owner);

    GameWindows().showSign(shown);
}

void SetSignPicture(std::int32_t style)
{
    GameWindows().setSignPicture(style);
}

bool UseFrontTile()
{
    // Directions above 3 use nothing.
    if (!IsPlayerNumber(MyIndex) || Players[MyIndex].Dir > 3)
        return false;
    const PlayerRecord& me = Players[MyIndex];
    // Facing out at the edge would put the front tile off the 16 x 12 view grid. For example, Dir
    // 3 at X 15 points to X 16.
    const bool facingOut = (me.Dir == 0 && me.Y == 0) || (me.Dir == 1 && me.Y == 11) || (me.Dir == 2 && me.X == 0) ||
                           (me.Dir == 3 && me.X == 15);
    const std::int32_t fx = GetFrontTileX(MyIndex), fy = GetFrontTileY(MyIndex);
    if (facingOut || !TileGrid<TileRecord>::contains(fx, fy))
        return false;
    const TileRecord tile = CurrentMap.Tile(fx, fy);
    // A chest or item holder already open does nothing but still returns true, so the caller does
    // not talk.
    const bool open = TileStates(fx, fy).OpenState != 0;

    switch (tile.Type) {
    case TileKindKeyDoor:
        // The key door's key is the item in Data1; every outcome returns true.
        if (!FindAndUseKeyItem(tile.Data1))
            lockedMessage();
        return true;
    case TileKindChest:
        if (open)
            return true;
        // A Data2 below 1 means no key is needed; otherwise Data2 is the key item.
        if (tile.Data2 < 1)
            SendOpenChest();
        else if (!FindAndUseKeyItem(tile.Data2))
            lockedMessage();
        return true;
    case TileKindItemHolder:
        // Nothing happens while a container is already open. The front position is stored before
        // the open request is sent.
        if (CurrentMapExtra.ContainerOpen != 0 || open)
            return true;
        if (tile.Data2 <= 0) {
            CurrentMapExtra.ContainerX = static_cast<std::uint8_t>(fx);
            CurrentMapExtra.ContainerY = static_cast<std::uint8_t>(fy);
            SendOpenContainer();
        } else if (!FindAndUseKeyItem(tile.Data2)) {
            lockedMessage();
        }
        return true;
    case TileKindQuest:
        // Only a quest tile with Data3 equal to 1 can be used; otherwise false lets the caller
        // talk.
        if (tile.Data3 != 1)
            return false;
        SendUseQuestTile();
        return true;
    case TileKindBank:
        SendOpenBank();
        return true;
    case TileKindPetShelter:
        SendOpenPetShelter();
        return true;
    case TileKindResource:
        if (!FindAndUseKeyItem(tile.Data1)) {
            GameChatLine("You don't seem to have the neccessary tool.", 15, 7);
        }
        return true;
    case TileKindPasswordDoor: {
        GameWindows().showDoorPasswordPrompt();
        return true;
    }
    case TileKindSign: {
        // Using a sign while the sign box is shown closes it.
        if (GameWindows().signShown()) {
            GameWindows().hideSign();
            return true;
        }
        const std::string signText = CurrentMapExtra.SignText(fx, fy);
        // Sign text the map does not hold is asked from the server; held text is shown with the
        // picture of style Data1.
        if (signText.empty()) {
            SendReadSign();
            return true;
        }
        SetSignPicture(tile.Data1);
        ShowSignText(signText);
        return true;
    }
    // Any other tile kind returns false, so the caller talks instead.
    default:
        return false;
    }
}

} // namespace velmora
