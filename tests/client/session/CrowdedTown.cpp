/*
 * Builds a crowded drawing scene for the frame tests by writing straight into the client's global
 * records. buildCrowdedTown recreates the player table, fills the own player and calls
 * buildBusyMap, which needs MyIndex to exist first. It then defines the items, NPCs and spells
 * that later records name by number. The kCrowd table is copied into players 2 onward, and the Who
 * enum names those player numbers so each later tweak reads by name. Attack and bar times are
 * counted back from `now`, so the caller passes the tick the frame will be drawn at.
 */
#include "tests/client/session/CrowdedTown.h"

#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PartyRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/ViewState.h"
#include "tests/client/session/BusyMap.h"

#include <string>

namespace velmora::test {

namespace {

// One crowd member as written in the table. Ints are narrowed on copy: sprite to int16, so the
// negative sprites of Kai and Lu stay negative, and access and rank to uint8.
struct Person {
    const char* name;
    int x, y, dir, sprite;
    int access;
    const char* guild;
    int rank;
};

// Everyone but the own player, in player number order from 2.
constexpr Person kCrowd[] = {
    {"Ann", 3, 6, 1, 11, 0, "VEL", 3},  {"Bo", 5, 7, 3, 12, 1, "VEL", 2}, {"Cyd", 9, 5, 2, 13, 2, "RAV", 1},
    {"Dee", 11, 4, 1, 14, 3, "RAV", 0}, {"Eli", 13, 5, 1, 15, 4, "", 0},  {"Fay", 1, 7, 3, 16, 5, "", 0},
    {"Gus", 10, 2, 1, 17, 0, "", 0},    {"Hal", 7, 8, 1, 18, 0, "", 0},   {"Ivy", 2, 8, 0, 19, 0, "VEL", 1},
    {"Jo", 4, 9, 1, 20, 0, "VEL", 0},   {"Kai", 13, 2, 2, -10, 1, "", 0}, {"Lu", 1, 3, 3, -11, 0, "", 0},
    {"Mo", 5, 10, 1, 21, 0, "", 0},     {"Ned", 8, 10, 1, 22, 0, "", 0},  {"Oz", 10, 7, 2, 23, 0, "", 0},
    {"Pip", 14, 7, 1, 24, 0, "", 0},    {"Quin", 0, 6, 1, 25, 0, "", 0},  {"Rae", 11, 10, 3, 26, 0, "", 0},
    {"Sol", 13, 10, 1, 27, 0, "", 0},   {"Tia", 15, 3, 1, 28, 0, "", 0},  {"Uma", 11, 1, 1, 29, 2, "", 0},
    {"Vic", 6, 2, 1, 30, 0, "", 0},     {"Wyn", 12, 6, 1, 31, 0, "", 0},  {"Xan", 15, 9, 2, 32, 0, "RAV", 4},
    {"Yul", 1, 11, 0, 33, 0, "", 0},
};
// The 25 table entries plus the own player must equal kCrowdPlayers (26), so adding someone
// without raising the constant stops the build.
static_assert(std::size(kCrowd) + 1 == kCrowdPlayers);

// Player numbers by name: kMe is 1 and each name after it is one higher. The order must match
// kCrowd, whose entry k becomes player k + 2; for example, kCrowd[0] "Ann" is player 2, which is
// kAnn.
enum Who : int {
    kMe = 1,
    kAnn,
    kBo,
    kCyd,
    kDee,
    kEli,
    kFay,
    kGus,
    kHal,
    kIvy,
    kJo,
    kKai,
    kLu,
    kMo,
    kNed,
    kOz,
    kPip,
    kQuin,
    kRae,
    kSol,
    kTia,
    kUma,
    kVic,
    kWyn,
    kXan,
    kYul
};

// Makes an in-use rising text, narrowing every number to int16. Tile coordinates default to -1;
// Sol's heal passes (12, 11) instead.
FloatingTextRecord rising(std::string text, int colour, int outline, int rise, int tileX = -1, int tileY = -1)
{
    FloatingTextRecord e;
    e.InUse = 1;
    e.Text = std::move(text);
    e.TextColour = std::int16_t(colour);
    e.OutlineColour = std::int16_t(outline);
    e.Rise = std::int16_t(rise);
    e.TileX = std::int16_t(tileX);
    e.TileY = std::int16_t(tileY);
    return e;
}

// A rising picture is an empty-text entry with Kind 1, and the picture number travels in the
// text-colour field. Vic's risingPicture(30, 10) shows picture 30, the same number definitions
// gives the Ruby.
FloatingTextRecord risingPicture(int picture, int rise)
{
    FloatingTextRecord e = rising("", picture, 0, rise);
    e.Kind = 1;
    return e;
}

// Each entry is reset to its default before its fields are set, so no field survives from an
// earlier test. It defines items 1 to 5, NPCs 1 to 3 and spells 1 to 4. These are the numbers used
// by the ground items, the savage drop item 5, the three spawned NPCs and every SpellAnim below.
void definitions()
{
    auto item = [](int n, const char* name, int pic, int type, int data1 = 0) {
        Items[n] = ItemRecord{};
        Items[n].Name = name;
        Items[n].Pic = std::int16_t(pic);
        Items[n].Type = std::int16_t(type);
        Items[n].Data1 = data1;
    };
    item(1, "Gold", 3, 12);
    item(2, "Longsword", 8, 1, 40);
    item(3, "Red Potion", 15, 5);
    item(4, "Iron Helm", 22, 3, 25);
    item(5, "Ruby", 30, 0);
    auto npc = [](int n, const char* name, int sprite, int size) {
        Npcs[n] = NpcRecord{};
        Npcs[n].Name = name;
        Npcs[n].Sprite = std::int16_t(sprite);
        Npcs[n].Size = std::uint8_t(size);
    };
    npc(1, "Wolf", 40, 0);
    npc(2, "Troll", 3, 1);
    npc(3, "Mage", 41, 0);
    auto spell = [](int n, int kind, int anim, int offset) {
        Spells[n] = SpellRecord{};
        Spells[n].AnimKind = std::uint8_t(kind);
        Spells[n].AnimNum = anim;
        Spells[n].AnimOffset = std::uint8_t(offset);
    };
    spell(1, 0, 4, 0); // small
    spell(2, 1, 2, 0); // big, None
    spell(3, 1, 5, 1); // big, Up
    spell(4, 0, 9, 0); // small
}

} // namespace

void buildCrowdedTown(std::int32_t now)
{
    // The table is made anew before MyIndex is set and before buildBusyMap runs, since that call
    // needs the own player. Every player then moves to kCrowdMap with SpellAnim and PetSpellAnim
    // at -1, the same start value the pet and NPC helpers use.
    CreatePlayerTable(kCrowdPlayers, PlayerTableCap);
    MyIndex = kMe;
    for (int n = 1; n <= kCrowdPlayers; ++n) {
        Players[n].Map = kCrowdMap;
        Players[n].SpellAnim = Players[n].PetSpellAnim = -1;
    }
    PlayerRecord& me = Players[kMe];
    me.Name = "Mira";
    me.Sprite = 10;
    me.Dir = 1;
    me.GuildName = "VEL";
    me.GuildRank = 4;
    me.HP = 90;
    me.MaxHP = 120;
    me.MP = 40;
    me.MaxMP = 80;
    buildBusyMap();       // puts the own player on (7, 5)
    // This is set after buildBusyMap because that call fills CurrentMap and CurrentMapExtra and
    // would overwrite an earlier value.
    CurrentMap.Moral = 3; // savage: the caption gets the drop item's icons
    CurrentMapExtra.SavageDropItem = 5;
    definitions();

    // Every crowd member starts with full bars (100 HP, 50 MP), so only the values lowered below
    // draw partly empty bars.
    for (int k = 0; k < int(std::size(kCrowd)); ++k) {
        const Person& who = kCrowd[k];
        PlayerRecord& p = Players[k + 2];
        p.Name = who.name;
        p.X = std::uint8_t(who.x);
        p.Y = std::uint8_t(who.y);
        p.Dir = std::uint8_t(who.dir);
        p.Sprite = std::int16_t(who.sprite);
        p.Access = std::uint8_t(who.access);
        p.GuildName = who.guild;
        p.GuildRank = std::uint8_t(who.rank);
        p.HP = p.MaxHP = 100;
        p.MP = p.MaxMP = 50;
    }
    // Name colours beyond the access levels.
    Players[kGus].NameHighlight = 1;
    Players[kEli].PkState = 1;
    Players[kHal].NameMark = 1;
    Players[kHal].RedName = 1;
    // Guild mates' bars at various strengths.
    Players[kAnn].HP = 35;
    Players[kBo].MP = 10;
    Players[kIvy].HP = 1;
    Players[kJo].HP = 70;
    Players[kJo].MP = 0;
    // Party and target.
    InParty = true;
    PartyMembers.recreate(2, 100);
    PartyMembers[1] = {"Ann", 1, kAnn, ""};
    PartyMembers[2] = {"Ivy", 1, kIvy, ""};
    me.Target = kBo;
    me.TargetType = 0;
    // Icons.
    Players[kCyd].CarriesFlag = 1;
    Players[kCyd].FlagColour = 1;
    Players[kDee].InDuel = 1;
    Players[kAnn].Poisoned = 1;
    Players[kIvy].PotionIcon = 3;
    Players[kIvy].PotionIconTicks = 9;
    Players[kFay].InMapEditor = 1;
    Players[kDee].ChatBubble = 1;
    Players[kUma].ChatBubble = 1;
    Players[kUma].Emote = 4;
    Players[kGus].Emote = 1;
    Players[kMo].Resting = 1;
    Players[kNed].Frozen = 1;
    // Moving and attacking.
    Players[kRae].XOffset = -10;
    Players[kRae].Moving = 1;
    Players[kOz].Attacking = 1;
    // The attack began 200 ticks before `now`. Wyn's bar is 1500 of its 3000 ticks along, which is
    // half.
    Players[kOz].AttackTimer = now - 200;
    Players[kWyn].BarStartTick = now - 1500;
    Players[kWyn].BarDuration = 3000;
    Players[kWyn].BarLock = 1;
    // Rising texts: a damage number and an item picture over players, a heal at a tile.
    Players[kAnn].FloatingTexts[0] = rising("-12", 12, 0, 20);
    Players[kVic].FloatingTexts[0] = risingPicture(30, 10);
    Players[kSol].FloatingTexts[0] = rising("+40", 10, 0, 14, 12, 11);
    // Spells: small on a caster and on a tile, big on a caster, big with the offset Up on a target tile.
    Players[kSol].SpellAnim = 1;
    Players[kSol].SpellAnimFrame = 5;
    // Sol and Eli keep spell coordinates of -1 (the casters in the comment above). Tia at (14, 9)
    // and Jo at (6, 9) get tile coordinates instead.
    Players[kSol].SpellAnimX = Players[kSol].SpellAnimY = -1;
    Players[kEli].SpellAnim = 2;
    Players[kEli].SpellAnimFrame = 3;
    Players[kEli].SpellAnimX = Players[kEli].SpellAnimY = -1;
    Players[kTia].SpellAnim = 3;
    Players[kTia].SpellAnimFrame = 7;
    Players[kTia].SpellAnimX = 14;
    Players[kTia].SpellAnimY = 9;
    Players[kJo].SpellAnim = 4; // small, on a tile
    Players[kJo].SpellAnimFrame = 6;
    Players[kJo].SpellAnimX = 6;
    Players[kJo].SpellAnimY = 9;

    // Pets: the own pet with its bar, a resting pet with a rising text, a targetless pet with a spell.
    auto pet = [](int owner, const char* name, int x, int y, int sprite) -> PlayerRecord& {
        PlayerRecord& p = Players[owner];
        p.HasPet = 1;
        p.PetName = name;
        p.PetMap = kCrowdMap;
        p.PetX = std::uint8_t(x);
        p.PetY = std::uint8_t(y);
        p.PetDir = 1;
        p.PetSprite = std::int16_t(sprite);
        p.PetSpellAnim = -1;
        p.PetFloatingTexts.resetToOne();
        return p;
    };
    // The own pet is drawn at 25 of 40 HP. PetMaxHP goes on me because pet() returned the same
    // record.
    pet(kMe, "Spot", 8, 4, 50).PetHP = 25;
    me.PetMaxHP = 40;
    pet(kPip, "Rex", 15, 7, 51).PetResting = 1;
    Players[kPip].PetFloatingTexts[0] = rising("-3", 15, 4, 6);
    pet(kQuin, "Tuft", 1, 5, 52).PetSpellAnim = 4;
    Players[kQuin].PetSpellAnimFrame = 2;
    Players[kQuin].PetSpellAnimX = Players[kQuin].PetSpellAnimY = -1;

    // Map NPCs: a wolf with bars, an emote and a rising text; a troll; a mage casting on a tile.
    ClearMapNpcs();
    // The number is written both through SetMapNpcNum and into CurrentMap.Npc, so the live slot
    // and the map's NPC list agree. Each NPC starts with spell -1 and one rising-text entry. The
    // troll is NPC 2, the one defined with Size 1.
    auto spawn = [](int slot, int number, int x, int y, int dir) -> MapNpcRecord& {
        SetMapNpcNum(slot, std::int16_t(number));
        CurrentMap.Npc[slot] = std::int16_t(number);
        MapNpcRecord& npc = MapNpcs[slot];
        npc.X = std::uint8_t(x);
        npc.Y = std::uint8_t(y);
        npc.Dir = std::uint8_t(dir);
        npc.SpellAnim = -1;
        npc.FloatingTexts.resetToOne();
        return npc;
    };
    MapNpcRecord& wolf = spawn(1, 1, 14, 8, 2);
    wolf.ShowHealthBar = 1;
    wolf.HP = 45;
    wolf.MaxHP = 100;
    // The wolf's bar is 500 of its 2000 ticks along.
    wolf.BarStartTick = now - 500;
    wolf.BarDuration = 2000;
    wolf.Emote = 2;
    wolf.FloatingTexts[0] = rising("-7", 14, 0, 10);
    MapNpcRecord& troll = spawn(2, 2, 10, 9, 3);
    troll.ShowHealthBar = 1;
    troll.HP = 300;
    troll.MaxHP = 400;
    troll.FloatingTexts[0] = rising("-40", 12, 0, 4);
    MapNpcRecord& mage = spawn(3, 3, 3, 11, 0);
    mage.SpellAnim = 2;
    mage.SpellAnimFrame = 8;
    mage.SpellAnimX = 4;
    mage.SpellAnimY = 7;
    mage.Emote = 6;

    // Things on the ground.
    MapItems[1] = {1, 500, 0, 9, 9};
    MapItems[2] = {2, 1, 0, 0, 9};
    MapItems[3] = {3, 2, 0, 15, 11};
    CurrentMapExtra.Bombs.recreate(1, 1000);
    // Both bombs start at `now` and sit in indices 0 and 1; they differ in their leading numbers,
    // tiles and last field.
    CurrentMapExtra.Bombs[0] = {5, 2, now, 7, 10, 0};
    CurrentMapExtra.Bombs[1] = {3, 4, now, 12, 11, 1};
    CurrentMapExtra.Marker[1] = {6, 14, 11};
    CurrentMapExtra.Marker[2] = {7, 2, 11};

    // The snow overlay.
    WeatherOverlay1 = 0;
    WeatherOverlay2 = 1;
    WeatherFrame = 6;

    // A 9-slot holder in front of the own player, facing down, the mouse on its helm.
    me.Dir = 1;
    CurrentMapExtra.ContainerOpen = -1;
    CurrentMapExtra.ContainerSlots = 9;
    // Slots are filled by number from 1 to 9; only slots 1, 2, 5 and 9 get an item, and the rest
    // are left as recreated. Slot 5 holds item 4, the Iron Helm.
    CurrentMapExtra.ContainerItems.recreate(9, 255);
    const struct {
        int slot, item, value, dur;
    } held[] = {{1, 1, 250, 0}, {2, 3, 4, 0}, {5, 4, 1, 18}, {9, 2, 1, 33}};
    for (const auto& h : held) {
        InventorySlot& s = CurrentMapExtra.ContainerItems[h.slot];
        s.Item = std::int16_t(h.item);
        s.Value = h.value;
        s.Dur = std::int16_t(h.dur);
    }
    MouseTileX = 7;
    MouseTileY = 6;
}

} // namespace velmora::test
