/*
 * Turns the map being edited, CurrentMap with CurrentMapExtra, into the map editor's plain
 * messages and sends them; it also covers the custom-tileset, backup and click-warp requests.
 * Builders return the framed message from PlainMessage, or nothing when framing fails.
 * BuildMapUpload builds the comment, the NPC quests and the map before SendMapUpload transmits
 * any, so one failure stops all three. While MapDataMessage builds, appendTile writes each tile's
 * recomputed DirBlock.Enabled back into CurrentMapExtra, so building the message changes that
 * record. The tileset check reads local INI files for revisions.
 */
#include "client/net/modMapUpload.h"

#include "client/net/MessageFraming.h"
#include "client/net/SendRequest.h"
#include "client/net/modClientTCP.h"
#include "client/records/FixedText.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/TilePresets.h"
#include "client/records/modINI.h"
#include "client/records/modOptions.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmora {

namespace {

// Text fields of a tile that carry TileText, by kind: password door, resource, URL, sign, item holder, quest
// tile, map text.
bool carriesTileText(std::uint8_t kind)
{
    switch (kind) {
    case TileKindPasswordDoor: case TileKindResource: case TileKindUrl: case TileKindSign:
    case TileKindItemHolder: case TileKindQuest: case TileKindMapText:
        return true;
    default:
        return false;
    }
}

// Each tile starts with 12 fixed fields: seven layers, the kind and four data values.
// Kind-specific extras follow, so a resource tile adds its text and 15 give fields, reaching 28,
// before the common tail.
void appendTile(std::vector<MessageField>& f, int i)
{
    const TileRecord& t = CurrentMap.Tile.atIndex(i);
    MapExtraRecord& extra = CurrentMapExtra;
    for (std::int16_t layer : {t.Ground, t.Mask, t.Anim, t.Mask2, t.Fringe, t.FringeAnim, t.Fringe2})
        f.emplace_back(layer);
    f.emplace_back(t.Type);
    f.emplace_back(t.Data1);
    f.emplace_back(t.Data2);
    f.emplace_back(t.Data3);
    f.emplace_back(t.Data4);
    if (carriesTileText(t.Type)) {
        f.emplace_back(extra.TileText.atIndex(i));
        // A resource tile is also a text kind, so its five item, value and chance triples follow
        // its TileText.
        if (t.Type == TileKindResource) {
            const TileResourceRecord& r = extra.Resource.atIndex(i);
            for (int k = 1; k <= 5; ++k) {
                f.emplace_back(r.GiveItem[k]);
                f.emplace_back(r.GiveValue[k]);
                f.emplace_back(r.GiveChance[k]);
            }
        }
    } else if (t.Type == TileKindKeyOpen) {
        f.emplace_back(extra.DoorList.atIndex(i));
    } else if (t.Type == TileKindChest) {
        f.emplace_back(extra.ChestSpawnSecs.atIndex(i));
        f.emplace_back(extra.ChestQuest.atIndex(i));
        f.emplace_back(extra.ChestQuestLevel.atIndex(i));
    } else if (t.Type == TileKindItem) {
        f.emplace_back(extra.ItemQuestB.atIndex(i));
        f.emplace_back(extra.ItemQuestLevelB.atIndex(i));
    }
    // The record always holds the four warp entries, so a warping key door never lacks them.
    if (t.Type == TileKindKeyDoor && t.Data4 == 1) {
        const KeyDoorWarpTarget& warp = extra.KeyDoorWarp.atIndex(i);
        // Only warp entries 5 through 8 are sent, four fields.
        for (int k = 5; k <= 8; ++k)
            f.emplace_back(warp[k]);
    }
    // The per-tile type goes only when the map-wide TileTypeCount, sent in the header, is
    // positive, so both ends agree on whether it is present.
    if (extra.TileTypeCount > 0)
        f.emplace_back(extra.TileType.atIndex(i));
    TileDirBlockRecord& block = extra.DirBlock.atIndex(i);
    // Enabled is reset and recomputed from the four Blocked flags, then stored back. A tile whose
    // flags were all cleared ends at 0 instead of keeping an earlier 1.
    block.Enabled = 0;
    for (int d = 0; d <= 3; ++d) {
        if (block.Blocked[d] == 1)
            block.Enabled = 1;
    }
    f.emplace_back(block.Enabled);
    // The four Blocked flags follow only when Enabled is 1.
    if (block.Enabled == 1) {
        for (int d = 0; d <= 3; ++d)
            f.emplace_back(block.Blocked[d]);
    }
    f.emplace_back(extra.Footprint.atIndex(i).NoFootprints);
}

} // namespace

std::optional<std::string> MapDataMessage()
{
    const MapRecord& m = CurrentMap;
    const MapExtraRecord& extra = CurrentMapExtra;
    std::vector<MessageField> f;
    // Only a capacity hint; the field count still varies with the tiles' kinds.
    f.reserve(3200);
    // The map number comes from the map the own player stands on, not from the map record.
    f.emplace_back(GetPlayerMap(MyIndex));
    f.emplace_back(m.Name.trimmed());
    f.emplace_back(m.Revision);
    f.emplace_back(m.Moral);
    f.emplace_back(m.Up);
    f.emplace_back(m.Down);
    f.emplace_back(m.Left);
    f.emplace_back(m.Right);
    f.emplace_back(m.Music);
    f.emplace_back(m.BootMap);
    f.emplace_back(m.BootX);
    f.emplace_back(m.BootY);
    f.emplace_back(m.Shop);
    // Sends a single 0 when no Link entry is 1; otherwise sends 1 followed by all four Link
    // values.
    bool linked = false;
    for (int d = 0; d <= 3; ++d)
        linked = linked || extra.Link[d] == 1;
    if (linked) {
        f.emplace_back(1);
        for (int d = 0; d <= 3; ++d)
            f.emplace_back(extra.Link[d]);
    } else {
        f.emplace_back(0);
    }
    f.emplace_back(extra.TileTypeCount);
    // The savage drop item is present only when Moral is 3.
    if (m.Moral == 3)
        f.emplace_back(extra.SavageDropItem);
    // Tiles go by flat index 0..MapTileCount-1, then the NPC slots 1..MapNpcSlotCount with four
    // fields each.
    for (int i = 0; i < MapTileCount; ++i)
        appendTile(f, i);
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        f.emplace_back(m.Npc[slot]);
        f.emplace_back(extra.NpcTileType[slot]);
        f.emplace_back(extra.NpcMinionOf[slot]);
        f.emplace_back(extra.NpcMinionMsg[slot]);
    }
    // The flags are cast to int so they share one list and each goes as a number.
    for (int flag : {int(m.Indoors), int(extra.Weather), int(extra.CaptureArea), int(extra.IsCaptureMap),
                     int(m.Guild), int(extra.NoDrops), int(extra.NoDuels)})
        f.emplace_back(flag);
    f.emplace_back(extra.DeathMap);
    f.emplace_back(extra.PkLimit);
    f.emplace_back(extra.Blind);
    f.emplace_back(extra.PlayerClip);
    f.emplace_back(extra.HidePets);
    // The death coordinates follow only when DeathMap is positive.
    if (extra.DeathMap > 0) {
        f.emplace_back(extra.DeathX);
        f.emplace_back(extra.DeathY);
    }
    f.emplace_back(extra.Tutorial);
    f.emplace_back(extra.MinionOnlyOne);
    return PlainMessage("MAPDATA", f);
}

std::optional<std::string> MapCommentMessage(const std::string& comments)
{
    return PlainMessage("MAPCOM", {trimBlanks(comments)});
}

std::optional<std::string> MapNpcQuestsMessage()
{
    const MapExtraRecord& extra = CurrentMapExtra;
    std::vector<MessageField> f{GetPlayerMap(MyIndex)};
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        f.emplace_back(extra.NpcQuestKillQuest[slot]);
        f.emplace_back(extra.NpcQuestKillLevel[slot]);
        f.emplace_back(extra.NpcQuestVisQuest[slot]);
        f.emplace_back(extra.NpcQuestVisLevel[slot]);
    }
    return PlainMessage("MAPNPCQ", f);
}

std::optional<MapUpload> BuildMapUpload(const std::string* changedComments, bool withNpcQuests)
{
    MapUpload upload;
    // A null pointer leaves the comment out; a given comment that cannot be framed fails the whole
    // upload.
    if (changedComments) {
        upload.comment = MapCommentMessage(*changedComments);
        if (!upload.comment)
            return std::nullopt;
    }
    if (withNpcQuests) {
        upload.npcQuests = MapNpcQuestsMessage();
        if (!upload.npcQuests)
            return std::nullopt;
    }
    std::optional<std::string> map = MapDataMessage();
    if (!map)
        return std::nullopt;
    upload.map = std::move(*map);
    return upload;
}

void SendMapUpload(const MapUpload& upload)
{
    // The comment and the quests go first, then the map.
    TransmitFramed(upload.comment);
    TransmitFramed(upload.npcQuests);
    TransmitMessage(upload.map);
}

std::optional<std::string> CustomTilesetCheckMessage()
{
    const std::int32_t count = CustomTilesetTotal();
    std::vector<MessageField> f{count};
    // Bounded like the total the server may set: a damaged count file cannot make the client read without end.
    for (std::int32_t i = 1; i <= std::min(count, MaxCustomTilesets); ++i)
        f.emplace_back(platform::textToInt32(GetIniString(CustomTilesetFile(i), "SET", "Revision")).value_or(0));
    return PlainMessage("CUSTTILECHECK", f);
}

void SendCustomTilesetCheck()
{
    TransmitFramed(CustomTilesetCheckMessage());
}

std::optional<std::string> SaveCustomTilesetMessage(std::int32_t n)
{
    const CustomTilesetRecord& set = CurrentTileset;
    std::vector<MessageField> f{n, set.Revision, set.Name, set.Height};
    // The height is clamped at 0 for the reservation so that a negative height cannot request a
    // huge capacity.
    f.reserve(4 + std::size_t(set.Width) * std::size_t(std::max<int>(set.Height, 0)));
    // Tiles go row by row from (1,1), so Width 2 and Height 3 send six tiles: (1,1), (2,1), (1,2)
    // and onward. The width is not sent.
    for (int y = 1; y <= set.Height; ++y)
        for (int x = 1; x <= set.Width; ++x)
            f.emplace_back(set.Tiles(x, y));
    return PlainMessage("SAVECUSTTL", f);
}

void SendSaveCustomTileset(std::int32_t n)
{
    TransmitFramed(SaveCustomTilesetMessage(n));
}

void SendClickWarpRequest(float x, float y)
{
    const PlayFieldTile t = PlayFieldMapTile(x, y);
    // A click that falls outside the tile grid sends nothing.
    if (!TileGrid<TileRecord>::contains(t.x, t.y))
        return;
    SendEnciphered("admv", {t.x, t.y});
}

// clang-format off
void SendCloseMapEditor() { SendPlain("MEclose"); }
void SendNewCustomTileset(std::string_view name, std::int32_t height) { SendPlain("newcusttile", {name, height}); }
void SendRequestMapBackups() { SendPlain("getmapbackups"); }
void SendBackUpMap(std::string_view description) { SendPlain("backupmap", {description}); }
// The line number is the backup's position in the list the server sent; asNewMap travels as a bool
// field.
void SendRestoreMapBackup(std::int32_t line, bool asNewMap) { SendPlain("restoremapbackup", {line, asNewMap}); }
void SendDeleteMapBackup(std::int32_t line) { SendPlain("delmapbackup", {line}); }
// clang-format on

} // namespace velmora
