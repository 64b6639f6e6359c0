#pragma once
// The map the own player stands on: CurrentMap (what the map file and the map messages carry) with its
// companion CurrentMapExtra (what only the editor, the map messages and the game set), the live NPCs and the
// items lying on it, the open state of its doors and containers, and the eight maps around it.
#include "client/records/FixedText.h"
#include "client/records/PlayerRecords.h"
#include "client/records/RecordTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

inline constexpr int MapNpcSlotCount = 15;
inline constexpr int MapItemSlotCount = 60;
inline constexpr int MapMarkerCount = 20;

// Tile attribute kinds (TileRecord::Type). No kind has the value 11.
inline constexpr std::uint8_t TileKindNone = 0;
inline constexpr std::uint8_t TileKindBlocked = 1;
inline constexpr std::uint8_t TileKindWarp = 2;
inline constexpr std::uint8_t TileKindItem = 3;
inline constexpr std::uint8_t TileKindNpcAvoid = 4;
inline constexpr std::uint8_t TileKindKeyDoor = 5;
inline constexpr std::uint8_t TileKindKeyOpen = 6;
inline constexpr std::uint8_t TileKindPasswordDoor = 7;
inline constexpr std::uint8_t TileKindSprite = 8;
inline constexpr std::uint8_t TileKindDamage = 9;
inline constexpr std::uint8_t TileKindHeal = 10;
inline constexpr std::uint8_t TileKindResource = 12;
inline constexpr std::uint8_t TileKindGameMenu = 13;
inline constexpr std::uint8_t TileKindUrl = 14;
inline constexpr std::uint8_t TileKindSign = 15;
inline constexpr std::uint8_t TileKindFlag = 16;
inline constexpr std::uint8_t TileKindChest = 17;
inline constexpr std::uint8_t TileKindItemHolder = 18;
inline constexpr std::uint8_t TileKindPetShelter = 19;
inline constexpr std::uint8_t TileKindQuest = 20;
inline constexpr std::uint8_t TileKindMailbox = 21;
inline constexpr std::uint8_t TileKindMapText = 22;
inline constexpr std::uint8_t TileKindGuildCapture = 23;
inline constexpr std::uint8_t TileKindBank = 24;
inline constexpr std::uint8_t TileKindProperty = 25;

struct TileRecord {
    // The seven layers: the first four are drawn below the players, the last three above them.
    std::int16_t Ground = 0;
    std::int16_t Mask = 0;
    std::int16_t Anim = 0;
    std::int16_t Mask2 = 0;
    std::int16_t Fringe = 0;
    std::int16_t FringeAnim = 0;
    std::int16_t Fringe2 = 0;
    std::uint8_t Type = 0; // a TileKind...
    std::int16_t Data1 = 0;
    std::int16_t Data2 = 0;
    std::int16_t Data3 = 0;
    std::int32_t Data4 = 0;
    friend bool operator==(const TileRecord&, const TileRecord&) = default;
};

// Whether the own player's step test treats the tile as blocking by its attribute kind alone.
bool IsBlockingTileKind(const TileRecord& tile);

struct MapRecord {
    FixedText<20> Name;
    std::int32_t Revision = 0;
    std::uint8_t Moral = 0; // 0 none, 1 safe zone, 2 arena, 3 savage, 4 danger, 5 peril
    std::int16_t Up = 0;    // neighbouring maps, 0 none
    std::int16_t Down = 0;
    std::int16_t Left = 0;
    std::int16_t Right = 0;
    std::uint8_t Music = 0;
    std::int16_t BootMap = 0;
    std::uint8_t BootX = 0;
    std::uint8_t BootY = 0;
    std::int16_t Shop = 0;
    std::uint8_t Indoors = 0;
    std::uint8_t Guild = 0; // 1..60 as in GuildList, 0 none
    TileGrid<TileRecord> Tile{};
    FixedTable<std::int16_t, 1, MapNpcSlotCount> Npc{};
    friend bool operator==(const MapRecord&, const MapRecord&) = default;
};

// A neighbouring map of the scrolling view has the fields of a map record.
using NeighbourMapRecord = MapRecord;

struct TileResourceRecord {
    FixedTable<std::int32_t, 1, 5> GiveItem{};
    FixedTable<std::int32_t, 1, 5> GiveValue{};
    FixedTable<std::int32_t, 1, 5> GiveChance{}; // one give in N tries
    friend bool operator==(const TileResourceRecord&, const TileResourceRecord&) = default;
};

struct TileDirBlockRecord {
    std::uint8_t Enabled = 0;                 // 1 when any direction is blocked
    FixedTable<std::uint8_t, 0, 3> Blocked{}; // 1 forbids leaving the tile that way: 0 up, 1 down, 2 left, 3 right
    friend bool operator==(const TileDirBlockRecord&, const TileDirBlockRecord&) = default;
};

struct TileFootprintRecord {
    std::uint8_t Shown = 0;
    std::uint8_t Frame = 0;
    std::uint8_t NoFootprints = 0;
    friend bool operator==(const TileFootprintRecord&, const TileFootprintRecord&) = default;
};

struct MapMarkerRecord {
    std::int16_t Picture = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    friend bool operator==(const MapMarkerRecord&, const MapMarkerRecord&) = default;
};

// One bomb lying on the current map (burnt and exploded by the frame).
struct BombRecord {
    std::uint8_t Fuse = 0; // seconds; 0 = entry unused
    std::uint8_t Elapsed = 0;
    std::int32_t Timer = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Exploded = 0;
    friend bool operator==(const BombRecord&, const BombRecord&) = default;
};

// Warp target of a key door that warps: element 5 map, 6 column, 7 row, 8 level requirement.
using KeyDoorWarpTarget = FixedTable<std::int32_t, 5, 8>;

struct MapExtraRecord {
    std::string LastEditor;
    std::string Comments;
    std::int32_t MapNum = 0;
    FixedTable<std::uint8_t, 0, 3> Link{}; // per direction: also set the reverse link on the neighbour
    std::int16_t Weather = 0;
    TileGrid<std::string> TileText{};
    TileGrid<std::string> SignText{};
    TileGrid<std::string> DoorList{}; // column, separator, row, separator for each door
    std::uint8_t ContainerSlots = 0;
    std::uint8_t ContainerX = 0;
    std::uint8_t ContainerY = 0;
    std::int16_t ContainerOpen = 0; // -1 while a container in front of the own player is open
    Table<InventorySlot, 0> ContainerItems;
    TileGrid<std::int16_t> ChestSpawnSecs{};
    TileGrid<std::int16_t> ChestQuest{};
    TileGrid<std::uint8_t> ChestQuestLevel{};
    FixedTable<std::int16_t, 1, MapNpcSlotCount> NpcQuestKillQuest{};
    FixedTable<std::uint8_t, 1, MapNpcSlotCount> NpcQuestKillLevel{};
    FixedTable<std::int16_t, 1, MapNpcSlotCount> NpcQuestVisQuest{};
    FixedTable<std::uint8_t, 1, MapNpcSlotCount> NpcQuestVisLevel{};
    FixedTable<std::uint8_t, 1, MapNpcSlotCount> NpcMinionOf{};
    FixedTable<std::string, 1, MapNpcSlotCount> NpcMinionMsg{};
    std::uint8_t MinionOnlyOne = 0;
    FixedTable<std::uint8_t, 1, MapNpcSlotCount> NpcHasConv{};
    TileGrid<std::int16_t> ItemQuestB{};
    TileGrid<std::uint8_t> ItemQuestLevelB{};
    TileGrid<TileResourceRecord> Resource{};
    std::uint8_t NoDrops = 0;
    std::uint8_t NoDuels = 0;
    std::uint8_t Blind = 0;
    std::uint8_t Tutorial = 0;
    std::uint8_t PlayerClip = 0; // 1: the own player may walk onto tiles where other players stand
    std::uint8_t HidePets = 0;
    std::int32_t DeathMap = 0;
    std::uint8_t DeathX = 0;
    std::uint8_t DeathY = 0;
    std::int32_t PkLimit = 0;
    Table<BombRecord, 0> Bombs;
    std::uint8_t TileTypeCount = 0;
    TileGrid<std::uint8_t> TileType{};
    FixedTable<std::uint8_t, 1, MapNpcSlotCount> NpcTileType{};
    FixedTable<MapMarkerRecord, 1, MapMarkerCount> Marker{};
    std::int16_t SavageDropItem = 0;
    TileGrid<TileDirBlockRecord> DirBlock{};
    std::uint8_t CaptureArea = 0;
    std::uint8_t IsCaptureMap = 0;
    TileGrid<TileFootprintRecord> Footprint{};
    TileGrid<KeyDoorWarpTarget> KeyDoorWarp{};
    TileGrid<std::uint8_t> FlagTaken{};
    friend bool operator==(const MapExtraRecord&, const MapExtraRecord&) = default;
};

struct MapNpcRecord {
    std::int16_t Num = 0; // NPC number 1..1000, 0 empty slot
    std::int32_t HP = 0;
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    std::uint8_t Dir = 0;
    std::uint8_t Big = 0;     // copied from the definition's Size whenever Num is set (see SetMapNpcNum)
    std::int16_t XOffset = 0; // whole pixels, as drawn
    std::int16_t YOffset = 0;
    // The slide's exact offsets: a frame moves less than a pixel when frames are short, so the fraction is
    // kept here and XOffset/YOffset are these rounded.
    double SlideXOffset = 0;
    double SlideYOffset = 0;
    std::uint8_t Moving = 0;
    std::uint8_t Attacking = 0;
    platform::StoredTick AttackTimer;
    std::uint8_t ShowHealthBar = 0;
    std::int32_t MaxHP = 0;
    std::uint8_t Emote = 0;
    std::int16_t SpellAnim = 0;
    std::uint8_t SpellAnimFrame = 0;
    std::int16_t SpellAnimX = 0;
    std::int16_t SpellAnimY = 0;
    std::int32_t BarStartTick = 0;
    std::int16_t BarDuration = 0;
    std::uint8_t Spare = 0; // sent with the map's NPC list, kept and not read
    FloatingTextList FloatingTexts;
    friend bool operator==(const MapNpcRecord&, const MapNpcRecord&) = default;
};

struct MapItemRecord {
    std::int16_t Num = 0; // item number, 0 empty
    std::int32_t Value = 0;
    std::int16_t Extra = 0; // stored, not read
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    friend bool operator==(const MapItemRecord&, const MapItemRecord&) = default;
};

struct TileStateRecord {
    std::uint8_t OpenState = 0; // 1 when the door, chest or item holder on the tile is open
    friend bool operator==(const TileStateRecord&, const TileStateRecord&) = default;
};

// Neighbour slots of the scrolling view: 0 above, then clockwise.
enum NeighbourSlot : int {
    NeighbourAbove = 0,
    NeighbourAboveRight = 1,
    NeighbourRight = 2,
    NeighbourBelowRight = 3,
    NeighbourBelow = 4,
    NeighbourBelowLeft = 5,
    NeighbourLeft = 6,
    NeighbourAboveLeft = 7,
};

extern MapRecord CurrentMap;
extern MapExtraRecord CurrentMapExtra;
extern FixedTable<MapNpcRecord, 1, MapNpcSlotCount> MapNpcs;
extern FixedTable<MapItemRecord, 1, MapItemSlotCount> MapItems;
extern TileGrid<TileStateRecord> TileStates;
extern FixedTable<NeighbourMapRecord, 0, 7> NeighbourMaps;
extern FixedTable<std::int16_t, 0, 7> NeighbourMapNums; // the map in each neighbour slot, 0 = none

// The staging copies of a map on its way in: the map (from the server or the cache), its number, its items
// and its NPCs. Only the map-ending message copies them into CurrentMap, MapItems and MapNpcs, so the view
// never shows half a map. The per-tile extras a map brings (directional blocks, map texts, capture area,
// hide-pets) go straight into CurrentMapExtra.
extern MapRecord IncomingMap;
extern std::int32_t IncomingMapNum;
extern FixedTable<MapItemRecord, 1, MapItemSlotCount> IncomingMapItems;
extern FixedTable<MapNpcRecord, 1, MapNpcSlotCount> IncomingMapNpcs;

// Time of day and weather of the view.
extern std::uint8_t NightTime;       // 1 at night: outdoor maps use the night tiles
extern std::uint8_t TimeOfDay;       // 0..7, the phase the game window's time picture shows
extern std::uint8_t WeatherOverlay1; // 1: the first weather overlay is drawn
extern std::uint8_t WeatherOverlay2; // 1: the second weather overlay is drawn

// Sets the two overlay flags from the state of the current map's weather group: state 1 the first, 2 the
// second, 0 neither; a group outside 1..255 clears both; any other state leaves them as they are.
void ApplyWeatherState();

void ClearMapRecord();
void ClearMapNpc(std::int32_t slot);
void ClearMapNpcs();
void ClearMapNpcFloatingText(std::int32_t slot, std::int32_t k);
void ClearNeighbourMap(std::int32_t slot);
void ClearOpenContainer();
void ClearSignTexts();
void ClearTileOpenStates();

// Sets a map NPC slot's NPC number and its Big mark from the definition (0 outside 1..1000).
void SetMapNpcNum(std::int32_t slot, std::int16_t npcNum);

// The one rule for a large map NPC (64-pixel body from the large sheet, its bars under that body, its texts
// and spells centred on it): the slot's Big mark, set from the definition's Size when the NPC arrived.
inline bool IsLargeNpc(const MapNpcRecord& npc)
{
    return npc.Big != 0;
}

// The map tile under a play-field pixel: Int(x / 32), Int(y / 32) in the fixed view; in the 3 x 3 view counted
// from the own player, who stands on view tile (7, 5). It may lie off the map (see TileGrid::contains).
struct PlayFieldTile {
    std::int32_t x = 0, y = 0;   // map tile
    std::int32_t px = 0, py = 0; // pixel inside the view tile, 0..31
};
PlayFieldTile PlayFieldMapTile(float x, float y);

// The links of a cached map, as the neighbour loader reads them.
struct MapLinks {
    std::int32_t Up = 0;
    std::int32_t Down = 0;
    std::int32_t Left = 0;
    std::int32_t Right = 0;
};

// The map number of each neighbour slot (0 = none): the four sides from the centre's links, each corner from
// a side neighbour's link (above right: the map above's Right, else the right map's Up; below right: the
// right map's Down, else the map below's Right; below left: the map below's Left, else the left map's Down;
// above left: the left map's Up, else the map above's Left). linksOf gives a cached map's links, nothing when
// the map is not cached.
std::array<std::int32_t, 8> ChooseNeighbourMaps(const MapRecord& centre,
                                                const std::function<std::optional<MapLinks>(std::int32_t)>& linksOf);

} // namespace velmora
