#include "client/incoming/MapTransfer.h"

#include "client/core/modGameLogic.h"
#include "client/core/modMusic.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/records/MapCache.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/frmGFX.h"
#include "client/render/modDirectX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/social/frmItemBank.h"
#include "platform/sys/Cp1252.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

namespace {

void emptyPlayerFloatingTexts()
{
    for (std::int32_t n = 1; n <= HighIndex; ++n) {
        if (!Players.contains(n))
            continue;
        Players[n].FloatingTexts.resetToOne();
        Players[n].PetFloatingTexts.resetToOne();
    }
}

// Makes staged NPC slot `slot` live. The live slot keeps its own rising texts, emptied first on a new map.
void applyStagedNpc(int slot, bool newMap)
{
    MapNpcRecord& live = MapNpcs[slot];
    if (newMap)
        live.FloatingTexts.resetToOne();
    FloatingTextList texts = std::move(live.FloatingTexts);
    live = IncomingMapNpcs[slot];
    live.FloatingTexts = std::move(texts);
    SetMapNpcNum(slot, live.Num);
}

bool isNewMap()
{
    return IncomingMapNum != CurrentMapExtra.MapNum;
}

// The block sum of "p": strict, and a field that is missing or not a number gives none (the copy is then
// taken as different and the map is asked for).
std::optional<std::int32_t> announcedBlockSum(const IncomingFields& f)
{
    if (!f.has(3))
        return std::nullopt;
    try {
        return f.strictInt32(3);
    } catch (const MessageFieldError&) {
        return std::nullopt;
    }
}

// What "q" carries beyond the map record.
struct MapExtras {
    std::array<TileDirBlockRecord, MapTileCount> blocks{};
    std::array<std::optional<std::string>, MapTileCount> texts{};
    std::uint8_t captureArea = 0;
    std::uint8_t isCaptureMap = 0;
    std::uint8_t hidePets = 0;
};

// The length of an empty-slot run: a whole number after the "x", blanks around it allowed.
std::int16_t runLength(const IncomingFields& f, std::size_t field, std::string_view text)
{
    const std::string_view k = platform::trimBlanks(text);
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(k.data(), k.data() + k.size(), value);
    if (k.empty() || error != std::errc() || end != k.data() + k.size())
        throw MessageFieldError("message \"" + f.id() + "\": field " + std::to_string(field) +
                                " holds no whole run length");
    return value;
}

// Where a run field's "0x" (either case) stands, or npos for an item entry.
std::size_t runMark(const std::string& field)
{
    for (std::size_t i = 0; i + 1 < field.size(); ++i) {
        if (field[i] == '0' && (field[i + 1] == 'x' || field[i + 1] == 'X'))
            return i;
    }
    return std::string::npos;
}

} // namespace

void HandleMapAnnouncement(const IncomingFields& f)
{
    const std::int32_t map = f.int32(1);
    // A map announced during a map editor session ends it as Cancel would.
    if (MapEditorWindowShown())
        LeaveMapEditor();
    const std::int32_t revision = f.int32(2);
    const std::optional<std::int32_t> blockSum = announcedBlockSum(f);

    // Other players and their pets are drawn only on the own map: none until the server sends them again.
    for (std::int32_t n = 1; n <= HighIndex; ++n) {
        if (n == MyIndex || !Players.contains(n))
            continue;
        SetPlayerMap(n, 0);
        if (Players[n].HasPet == 1)
            Players[n].PetMap = 0;
    }
    ClearTileOpenStates();
    CloseItemBankWindow();

    if (!IsMapCacheCurrent(map, revision, blockSum)) {
        // Set before the request: the answer may arrive while the send pumps events.
        ReceivingMapData = true;
        SendNeedMap(true);
        return;
    }

    ClearSignTexts();
    LoadMapCache(map);
    // The staged map is map N now, so the map-ending message records the right number.
    IncomingMapNum = map;
    if (ScrlMaps == 1)
        LoadNeighbourMaps();
    emptyPlayerFloatingTexts();
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot)
        MapNpcs[slot].FloatingTexts.resetToOne();
    SendNeedMap(false);
    RefreshTileSheetForNight();
    PlayMapMusic();
    ShowCaptureAreaOwner();
}

void HandleWholeMap(const IncomingFields& f)
{
    const std::int32_t number = f.int32(1);
    // The arriving map replaces the edited one: the session ends before anything is stored.
    EndMapEditorForNewMap();
    MapRecord map;
    map.Name = f.text(2);
    map.Revision = f.int32(3);
    map.Moral = f.byte(4);
    map.Up = f.int16(5);
    map.Down = f.int16(6);
    map.Left = f.int16(7);
    map.Right = f.int16(8);
    map.Music = f.byte(9);
    map.BootMap = f.int16(10);
    map.BootX = f.byte(11);
    map.BootY = f.byte(12);
    map.Shop = f.int16(13);

    MapExtras extras;
    std::size_t n = 14;
    for (int i = 0; i < MapTileCount; ++i) {
        TileRecord& tile = map.Tile.atIndex(i);
        for (std::int16_t* layer :
             {&tile.Ground, &tile.Mask, &tile.Anim, &tile.Mask2, &tile.Fringe, &tile.FringeAnim, &tile.Fringe2})
            *layer = f.int16(n++);
        tile.Type = f.byte(n++);
        tile.Data1 = f.int16(n++);
        tile.Data2 = f.int16(n++);
        tile.Data3 = f.int16(n++);
        tile.Data4 = f.int32(n++);
        TileDirBlockRecord& block = extras.blocks[static_cast<std::size_t>(i)];
        block.Enabled = f.byte(n++);
        if (block.Enabled == 1) {
            for (int d = 0; d <= 3; ++d)
                block.Blocked[d] = f.byte(n++);
        }
        if (tile.Type == TileKindMapText)
            extras.texts[static_cast<std::size_t>(i)] = f.text(n++);
    }
    for (std::int16_t& npc : map.Npc)
        npc = f.int16(n++);
    map.Indoors = f.byte(n++);
    map.Guild = f.byte(n++);
    extras.captureArea = f.byte(n++);
    extras.isCaptureMap = f.byte(n++);
    extras.hidePets = f.byte(n++);

    MapExtraRecord& extra = CurrentMapExtra;
    extra.PlayerClip = 0;
    IncomingMap = map;
    for (int i = 0; i < MapTileCount; ++i) {
        extra.DirBlock.atIndex(i) = extras.blocks[static_cast<std::size_t>(i)];
        if (const auto& text = extras.texts[static_cast<std::size_t>(i)])
            extra.TileText.atIndex(i) = *text;
    }
    extra.CaptureArea = extras.captureArea;
    extra.IsCaptureMap = extras.isCaptureMap;
    extra.HidePets = extras.hidePets;
    SaveMapCache(number);
    IncomingMapNum = number;
}

void HandleMapItems(const IncomingFields& f)
{
    if (f.size() < 3)
        return;
    auto items = IncomingMapItems;
    std::size_t n = 1;
    for (int slot = 1; slot <= MapItemSlotCount; ++slot) {
        const std::string& field = f.text(n);
        if (const std::size_t mark = runMark(field); mark != std::string::npos) {
            // k zero fields, five per slot; a run never reaches past the last slot.
            for (int k = runLength(f, n, std::string_view(field).substr(mark + 2)); k > 0; k -= 5) {
                items[slot] = MapItemRecord{};
                if (k <= 5 || slot == MapItemSlotCount)
                    break;
                ++slot;
            }
            ++n;
            continue;
        }
        items[slot] = MapItemRecord{f.int16(n), f.int32(n + 1), f.int16(n + 2), f.byte(n + 3), f.byte(n + 4)};
        n += 5;
    }
    IncomingMapItems = items;
}

void HandleMapNpcs(const IncomingFields& f)
{
    const bool applyNow = f.int32(1) == 1;
    struct Staged {
        std::int16_t num;
        std::uint8_t x, y, dir, emote, spare;
    };
    std::array<Staged, MapNpcSlotCount> staged{};
    for (std::size_t j = 0; j < staged.size(); ++j) {
        const std::size_t at = 2 + 6 * j;
        staged[j] = {f.int16(at), f.byte(at + 1), f.byte(at + 2), f.byte(at + 3), f.byte(at + 4), f.byte(at + 5)};
    }

    const bool newMap = isNewMap();
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        const Staged& s = staged[static_cast<std::size_t>(slot - 1)];
        MapNpcRecord& npc = IncomingMapNpcs[slot];
        npc.Num = s.num;
        npc.X = s.x;
        npc.Y = s.y;
        npc.Dir = s.dir;
        npc.Emote = s.emote;
        npc.Spare = s.spare;
        if (applyNow)
            applyStagedNpc(slot, newMap);
    }
}

void HandleMapDone(const IncomingFields&)
{
    ClearSignTexts();
    CurrentMap = IncomingMap;
    if (ScrlMaps == 1)
        LoadNeighbourMaps();
    MapItems = IncomingMapItems;
    const bool newMap = isNewMap();
    if (newMap)
        emptyPlayerFloatingTexts();
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot)
        applyStagedNpc(slot, newMap);
    CurrentMapExtra.MapNum = IncomingMapNum;
    WaitingForMap = false;
    ReceivingMapData = false;
    RefreshTileSheetForNight();
    PlayMapMusic();
    ShowCaptureAreaOwner();
}

void HandleMapWeather(const IncomingFields& f)
{
    CurrentMapExtra.Weather = f.int16(1);
    ApplyWeatherState();
}

void HandleWeatherState(const IncomingFields& f)
{
    const std::uint8_t state = f.byte(1);
    const std::int16_t group = CurrentMapExtra.Weather;
    if (!WeatherGroups.contains(group))
        return;
    WeatherGroups[group].State = state;
    ApplyWeatherState();
}

void HandleNightFlag(const IncomingFields& f)
{
    NightTime = f.byte(1);
    // Outside a session the sheet follows when the session's graphics start.
    if (InGame)
        LoadTileSurface();
}

void HandleTimeOfDay(const IncomingFields& f)
{
    const std::int32_t phase = f.int32(1);
    if (phase < 0 || phase >= static_cast<std::int32_t>(frmGFX.picTimeCycleSrc.size()))
        return;
    TimeOfDay = static_cast<std::uint8_t>(phase);
    // A copy: the store's pictures may be loaded again while the window shows this one.
    platform::forms::get<frmMainVelmora>().picTimeCycle->setPicture(
        frmGFX.picTimeCycleSrc[static_cast<std::size_t>(phase)].toImage());
}

} // namespace velmora
