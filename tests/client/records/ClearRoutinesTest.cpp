// The clear routines against whole records: every field is filled with a value unlike a fresh record's, the
// clear runs, and the result is compared field by field with a fresh record that holds the filled values only
// in the fields the clear keeps (and the clear's own values, such as -1 for "no animation"). A field the clear
// forgets, or one it clears but should keep, shows by name; so does a field added to a record later.
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "tests/support/RecordFields.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <vector>

namespace velmora {
namespace {

using test::differingFields;
using test::fillEveryField;
using Names = std::vector<std::string>;

// Default-constructs the record and then sets every field, so any field left as a fresh record has
// it is a flaw of fillEveryField, which the first test catches.
template <typename T> T filledRecord()
{
    T record;
    fillEveryField(record);
    return record;
}

// A fresh record holding the filled record's values in the fields a clear keeps.
template <auto... Kept, typename T> T freshKeeping(const T& filled)
{
    // The fold assigns each member pointer in Kept from filled into a value-initialised record, so
    // every field not named keeps its fresh value; for example,
    // freshKeeping<&ShopRecord::Trade>(shop) is ShopRecord{} with shop's Trade copied in.
    T fresh{};
    ((fresh.*Kept = filled.*Kept), ...);
    return fresh;
}

// A rising-text list as a clear leaves it: as long as before, every entry fresh.
void clearedEntries(FloatingTextList& list, const FloatingTextList& before)
{
    // The cap passed equals the size, so the cap check cannot refuse it; the returned flag is
    // ignored, and recreating drops every old entry.
    list.recreate(before.last(), before.last());
}

// The records under test are globals shared by all tests, so TearDown sets each one a test writes
// back to fresh, and a test's leftovers cannot satisfy or spoil the next.
class ClearRoutines : public ::testing::Test {
protected:
    // Players[2] is written below; ASSERT_TRUE ends the test at once if the table cannot be
    // created.
    void SetUp() override { ASSERT_TRUE(CreatePlayerTable(3, 10)); }
    void TearDown() override
    {
        // Tests leave InGame true, and ClearPlayerPet acts differently with it set, so it is reset
        // for the next test.
        InGame = false;
        CreatePlayerTable(0, 0);
        Items[7] = ItemRecord{};
        Npcs[7] = NpcRecord{};
        Shops[7] = ShopRecord{};
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        // MapNpcs is filled in every slot by the map test; this puts all of them back.
        ClearMapNpcs();
        NeighbourMaps[3] = NeighbourMapRecord{};
        MyGuild = GuildRecord{};
        BrowsedGuildShop = GuildShopRecord{};
    }
};

// The player record as ClearPlayerRecord leaves it in a game session, where the pet part is cleared too.
PlayerRecord clearedInGame(const PlayerRecord& filled)
{
    // Of the pet part, only PetMaxHP, PetExp, PetNextExp and PetPoints are kept; every other field
    // not listed here must come out fresh.
    PlayerRecord expected =
        freshKeeping<&PlayerRecord::GuildNum, &PlayerRecord::GuildName, &PlayerRecord::GuildRank,
                     &PlayerRecord::Invisible, &PlayerRecord::Points, &PlayerRecord::Spell, &PlayerRecord::SpellHotkey,
                     &PlayerRecord::NameMark, &PlayerRecord::Frozen, &PlayerRecord::SeeGuildMsg, &PlayerRecord::SeePMs,
                     &PlayerRecord::SeeMapMsg, &PlayerRecord::SeePartyMsg, &PlayerRecord::TransformFacing,
                     &PlayerRecord::Quest, &PlayerRecord::PetMaxHP, &PlayerRecord::PetExp, &PlayerRecord::PetNextExp,
                     &PlayerRecord::PetPoints>(filled);
    // Within each inventory slot only Suffix survives; the other fields of the slot are cleared.
    // Slots run from 1 to InventorySlotCount inclusive.
    for (int slot = 1; slot <= InventorySlotCount; ++slot)
        expected.Inv[slot].Suffix = filled.Inv[slot].Suffix;
    // A chained assignment, so all three animation values read -1 rather than a fresh 0.
    expected.SpellAnim = expected.SpellAnimX = expected.SpellAnimY = -1;
    expected.PetSpellAnim = expected.PetSpellAnimX = expected.PetSpellAnimY = -1;
    clearedEntries(expected.FloatingTexts, filled.FloatingTexts);
    clearedEntries(expected.PetFloatingTexts, filled.PetFloatingTexts);
    return expected;
}

// Returns the names of the fields that differ, so an empty vector means the records match. The
// header and record name let the helper name every declared field.
Names playerDifferences(const PlayerRecord& a, const PlayerRecord& b)
{
    return differingFields(a, b, "client/records/PlayerRecords.h", "PlayerRecord");
}

// The comparisons below mean something only when filling leaves no field as a fresh record has it, and every
// field shows by its name.
TEST_F(ClearRoutines, FillingChangesEveryFieldOfEveryRecord)
{
    // The first check needs every declared field to differ from T{}, so the differing list equals
    // the declared list. The second ties the declared names to fieldCount<T>, so a field that the
    // name list misses cannot slip past the later comparisons.
    auto everyField = [](const auto& filled, const char* header, const char* name) {
        using T = std::decay_t<decltype(filled)>;
        EXPECT_EQ(differingFields(filled, T{}, header, name), test::declaredFieldNames(header, name)) << name;
        EXPECT_EQ(test::declaredFieldNames(header, name).size(), test::fieldCount<T>()) << name;
    };
    everyField(filledRecord<PlayerRecord>(), "client/records/PlayerRecords.h", "PlayerRecord");
    everyField(filledRecord<ItemRecord>(), "client/records/ContentRecords.h", "ItemRecord");
    everyField(filledRecord<NpcRecord>(), "client/records/ContentRecords.h", "NpcRecord");
    everyField(filledRecord<ShopRecord>(), "client/records/ContentRecords.h", "ShopRecord");
    everyField(filledRecord<NpcScriptRecord>(), "client/records/ContentRecords.h", "NpcScriptRecord");
    everyField(filledRecord<MapRecord>(), "client/records/MapRecords.h", "MapRecord");
    everyField(filledRecord<MapExtraRecord>(), "client/records/MapRecords.h", "MapExtraRecord");
    everyField(filledRecord<MapNpcRecord>(), "client/records/MapRecords.h", "MapNpcRecord");
    everyField(filledRecord<GuildRecord>(), "client/records/SocialRecords.h", "GuildRecord");
    everyField(filledRecord<GuildShopRecord>(), "client/records/SocialRecords.h", "GuildShopRecord");
}

TEST_F(ClearRoutines, PlayerRecordKeepsOnlyItsKeepList)
{
    // The expected record is built from the same filled record that is stored, so any difference
    // comes from the clear alone.
    const PlayerRecord filled = filledRecord<PlayerRecord>();
    const PlayerRecord expected = clearedInGame(filled);

    InGame = true;
    Players[2] = filled;
    ClearPlayerRecord(2);
    EXPECT_EQ(playerDifferences(Players[2], expected), Names{}) << "in a game session";

    // Outside a session the pet part stays as it was and everything else is cleared alike.
    InGame = false;
    Players[2] = filled;
    ClearPlayerRecord(2);
    // rfind(prefix, 0) != 0 means the name does not start with that prefix, so every field that
    // the clear changed must lie outside the Pet and Follower groups and not be HasPet.
    for (const std::string& field : playerDifferences(Players[2], filled))
        EXPECT_TRUE(field.rfind("Pet", 0) != 0 && field != "HasPet" && field.rfind("Follower", 0) != 0)
            << field << " changed outside a game session";
    // Clearing the pet part afterwards must reach exactly the in-session result, so
    // ClearPlayerRecord in a session equals the out-of-session clear followed by ClearPlayerPet.
    InGame = true;
    ClearPlayerPet(2);
    EXPECT_EQ(playerDifferences(Players[2], expected), Names{}) << "outside a game session, then the pet part";

    InGame = false;
    Players[2] = filled;
    ClearPlayerPet(2);
    EXPECT_EQ(playerDifferences(Players[2], filled), Names{}) << "the pet part is cleared only in a game session";
}

TEST_F(ClearRoutines, ContentRecordsKeepOnlyTheirKeepLists)
{
    const ItemRecord item = filledRecord<ItemRecord>();
    Items[7] = item;
    ClearItemRecord(7);
    // An item keeps its picture, grab distance, class and level requirements and dice roll; every
    // other field must come out fresh.
    EXPECT_EQ(differingFields(Items[7],
                              freshKeeping<&ItemRecord::Pic, &ItemRecord::DistanceGrab, &ItemRecord::ClassReq,
                                           &ItemRecord::LevelReq, &ItemRecord::DiceRoll>(item),
                              "client/records/ContentRecords.h", "ItemRecord"),
              Names{});

    // A cleared NPC has revision 0, so the server sends a record the client skipped again.
    const NpcRecord npc = filledRecord<NpcRecord>();
    Npcs[7] = npc;
    ClearNpcRecord(7);
    EXPECT_EQ(
        differingFields(
            Npcs[7],
            freshKeeping<&NpcRecord::Size, &NpcRecord::NoAggroItem, &NpcRecord::SpawnOneOnly, &NpcRecord::SpawnOneMap,
                         &NpcRecord::ClassAttack, &NpcRecord::ClassRestricted, &NpcRecord::AutoGrab,
                         &NpcRecord::DeadBody, &NpcRecord::StartHP, &NpcRecord::ExpGiven, &NpcRecord::CastsSpells,
                         &NpcRecord::HealOther, &NpcRecord::Spell, &NpcRecord::DefendNpcs, &NpcRecord::HideAggroIcon>(
                npc),
            "client/records/ContentRecords.h", "NpcRecord"),
        Names{});

    const ShopRecord shop = filledRecord<ShopRecord>();
    Shops[7] = shop;
    ClearShopRecord(7);
    EXPECT_EQ(differingFields(Shops[7], freshKeeping<&ShopRecord::Trade>(shop), "client/records/ContentRecords.h",
                              "ShopRecord"),
              Names{});

    // ClearNpcScriptRecord takes the record itself rather than a table number, so a local copy is
    // cleared here.
    NpcScriptRecord script = filledRecord<NpcScriptRecord>();
    NpcScriptRecord expectedScript = freshKeeping<&NpcScriptRecord::ScriptNum, &NpcScriptRecord::NpcSlot>(script);
    // The cleared message list holds one fresh entry instead of being empty.
    expectedScript.Messages.resetToOne();
    ClearNpcScriptRecord(script);
    EXPECT_EQ(differingFields(script, expectedScript, "client/records/ContentRecords.h", "NpcScriptRecord"), Names{});
}

// A map NPC slot as ClearMapNpc leaves it.
MapNpcRecord clearedMapNpc()
{
    // Nothing from the filled slot survives: apart from the -1 animation values and one fresh
    // floating text, the slot equals MapNpcRecord{}.
    MapNpcRecord expected{};
    expected.SpellAnim = expected.SpellAnimX = expected.SpellAnimY = -1;
    expected.FloatingTexts.resetToOne();
    return expected;
}

TEST_F(ClearRoutines, MapRecordsKeepOnlyTheirKeepLists)
{
    const MapRecord map = filledRecord<MapRecord>();
    const MapExtraRecord extra = filledRecord<MapExtraRecord>();
    const MapNpcRecord npc = filledRecord<MapNpcRecord>();
    CurrentMap = map;
    CurrentMapExtra = extra;
    // Every map NPC slot gets the filled record, and the single ClearMapRecord call must reset all
    // of them along with CurrentMap and CurrentMapExtra.
    MapNpcs.fill(npc);
    ClearMapRecord();

    EXPECT_EQ(
        differingFields(CurrentMap,
                        freshKeeping<&MapRecord::Music, &MapRecord::BootMap, &MapRecord::BootX, &MapRecord::BootY>(map),
                        "client/records/MapRecords.h", "MapRecord"),
        Names{});
    MapExtraRecord expectedExtra =
        freshKeeping<&MapExtraRecord::DoorList, &MapExtraRecord::ChestSpawnSecs, &MapExtraRecord::ChestQuest,
                     &MapExtraRecord::ChestQuestLevel, &MapExtraRecord::ItemQuestB, &MapExtraRecord::ItemQuestLevelB,
                     &MapExtraRecord::KeyDoorWarp, &MapExtraRecord::PkLimit, &MapExtraRecord::SavageDropItem,
                     &MapExtraRecord::CaptureArea, &MapExtraRecord::IsCaptureMap, &MapExtraRecord::Marker,
                     &MapExtraRecord::Bombs>(extra);
    // Footprints are kept only in part. For each tile index from 0 to MapTileCount - 1, Frame and
    // NoFootprints survive while the rest of the footprint clears.
    for (int i = 0; i < MapTileCount; ++i) {
        expectedExtra.Footprint.atIndex(i).Frame = extra.Footprint.atIndex(i).Frame;
        expectedExtra.Footprint.atIndex(i).NoFootprints = extra.Footprint.atIndex(i).NoFootprints;
    }
    // The container item list is left with one fresh entry.
    expectedExtra.ContainerItems.resetToOne();
    EXPECT_EQ(differingFields(CurrentMapExtra, expectedExtra, "client/records/MapRecords.h", "MapExtraRecord"),
              Names{});
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot)
        EXPECT_EQ(differingFields(MapNpcs[slot], clearedMapNpc(), "client/records/MapRecords.h", "MapNpcRecord"),
                  Names{})
            << "map NPC slot " << slot;

    // The keep list and field names are MapRecord's. A neighbour also keeps Shop and Npc, which
    // ClearMapRecord clears on the current map.
    const NeighbourMapRecord neighbour = filledRecord<NeighbourMapRecord>();
    NeighbourMaps[3] = neighbour;
    ClearNeighbourMap(3);
    EXPECT_EQ(differingFields(NeighbourMaps[3],
                              freshKeeping<&MapRecord::Music, &MapRecord::BootMap, &MapRecord::BootX, &MapRecord::BootY,
                                           &MapRecord::Shop, &MapRecord::Npc>(neighbour),
                              "client/records/MapRecords.h", "MapRecord"),
              Names{});
}

TEST_F(ClearRoutines, GuildRecordsKeepOnlyTheirKeepLists)
{
    const GuildRecord guild = filledRecord<GuildRecord>();
    MyGuild = guild;
    ClearGuildRecord();
    // NextExp is the only whole field kept, and the level comes back as 1 rather than a fresh 0.
    GuildRecord expected = freshKeeping<&GuildRecord::NextExp>(guild);
    expected.Level = 1;
    // Each bank slot from 1 to GuildBankSlotCount is copied whole and then has Item, Value and Dur
    // zeroed, so any other bank-slot field must survive the clear.
    for (int slot = 1; slot <= GuildBankSlotCount; ++slot) {
        expected.Bank[slot] = guild.Bank[slot];
        expected.Bank[slot].Item = 0;
        expected.Bank[slot].Value = 0;
        expected.Bank[slot].Dur = 0;
    }
    EXPECT_EQ(differingFields(MyGuild, expected, "client/records/SocialRecords.h", "GuildRecord"), Names{});

    // The browsed guild shop keeps nothing and must equal a fresh record.
    BrowsedGuildShop = filledRecord<GuildShopRecord>();
    ClearGuildShop();
    EXPECT_EQ(differingFields(BrowsedGuildShop, GuildShopRecord{}, "client/records/SocialRecords.h", "GuildShopRecord"),
              Names{});
}

// The trade state lives in single values, not in a record: each with what filling and clearing make of it.
TEST_F(ClearRoutines, TradeStateClearsBothSides)
{
    // name labels a failure, fill sets a value unlike the cleared one, and cleared tests for the
    // value ClearTradeState must leave.
    struct Value {
        const char* name;
        std::function<void()> fill;
        std::function<bool()> cleared;
    };
    // TradeSelection clears to -1; the numbers clear to 0 and the suffix texts to empty.
    const Value values[] = {
        {"PartnerTradeSlot", [] { PartnerTradeSlot = 3; }, [] { return PartnerTradeSlot == 0; }},
        {"PartnerTradeValue", [] { PartnerTradeValue = 5; }, [] { return PartnerTradeValue == 0; }},
        {"PartnerTradeItem", [] { PartnerTradeItem = 7; }, [] { return PartnerTradeItem == 0; }},
        {"PartnerTradeDur", [] { PartnerTradeDur = 9; }, [] { return PartnerTradeDur == 0; }},
        {"PartnerTradeSuffix", [] { PartnerTradeSuffix = "Blade"; }, [] { return PartnerTradeSuffix.empty(); }},
        {"PartnerTradeReady", [] { PartnerTradeReady = 1; }, [] { return PartnerTradeReady == 0; }},
        {"MyTradeValue", [] { MyTradeValue = 11; }, [] { return MyTradeValue == 0; }},
        {"MyTradeItem", [] { MyTradeItem = 13; }, [] { return MyTradeItem == 0; }},
        {"MyTradeDur", [] { MyTradeDur = 15; }, [] { return MyTradeDur == 0; }},
        {"MyTradeSuffix", [] { MyTradeSuffix = "Axe"; }, [] { return MyTradeSuffix.empty(); }},
        {"MyTradeReady", [] { MyTradeReady = 1; }, [] { return MyTradeReady == 0; }},
        {"TradeSelection", [] { TradeSelection = 4; }, [] { return TradeSelection == -1; }},
    };
    // Every value is filled before one clear runs, so a value that the clear skips fails by name.
    for (const Value& value : values)
        value.fill();
    ClearTradeState();
    for (const Value& value : values)
        EXPECT_TRUE(value.cleared()) << value.name;
}

} // namespace
} // namespace velmora
