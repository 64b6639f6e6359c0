// The player table: its creation by the log-in reply, the accessors' bounds, the clear routines, the
// function keys and the rising-text lists.
#include "client/records/PlayerRecords.h"

#include "client/core/modGameLogic.h"
#include "client/records/ContentRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Used both as the cap of the player table and as the value handed to append on a rising-text
// list.
constexpr int TestCap = 500;

// Each test starts with a three-player table, the own index 1, out of game, and every hotkey
// blank. TearDown drops the table and resets items 5 and 6, which the display-name tests fill.
class PlayerRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        InGame = false;
        ASSERT_TRUE(CreatePlayerTable(3, TestCap));
        MyIndex = 1;
        Hotkeys.fill(HotkeySlot{});
    }
    void TearDown() override
    {
        Players.clear();
        HighIndex = 0;
        MyIndex = 0;
        InGame = false;
        Items[5] = ItemRecord{};
        Items[6] = ItemRecord{};
    }
};

// Before any table exists, every accessor treats every number as outside its range: reads give
// empty or 0, and writes and clears do not create entries.
TEST(PlayerTableBeforeLogin, NamesReadEmptyAndWritesDoNothing)
{
    Players.clear();
    HighIndex = 0;
    EXPECT_EQ(GetPlayerName(0), "");
    EXPECT_EQ(GetPlayerName(1), "");
    AssignPlayerName(1, "Nobody");
    SetPlayerHP(1, 5);
    ClearPlayerRecord(1);
    EXPECT_EQ(GetPlayerHP(1), 0);
    EXPECT_TRUE(Players.empty());
}

// The log-in table holds players up to number 3, each with an empty name and one-entry rising-text
// lists for the player and the pet.
TEST_F(PlayerRecords, LoginTableIsFreshWithOneEntryRisingTextLists)
{
    EXPECT_EQ(HighIndex, 3);
    EXPECT_EQ(Players.last(), 3);
    for (const PlayerRecord& p : Players) {
        EXPECT_EQ(p.FloatingTexts.size(), 1);
        EXPECT_EQ(p.PetFloatingTexts.size(), 1);
        EXPECT_EQ(p.Name, "");
    }
}

TEST_F(PlayerRecords, LoginTableAboveTheCapIsRefusedAndKeepsTheOldOne)
{
    AssignPlayerName(2, "Aria");
    // A high index above the cap or below 0 is refused with false, and the existing table, names
    // included, stays as it was.
    EXPECT_FALSE(CreatePlayerTable(TestCap + 1, TestCap));
    EXPECT_FALSE(CreatePlayerTable(-1, TestCap));
    EXPECT_EQ(HighIndex, 3);
    EXPECT_EQ(GetPlayerName(2), "Aria");
}

// A fresh record and a cleared one differ. Creation leaves the six spell-animation fields at 0 and
// the pet name empty, while ClearPlayerRecord sets them to -1 and pads the pet name to 20 blanks,
// so readers must not assume either.
TEST_F(PlayerRecords, FreshAndClearedRecordsDifferInTheSpellAnimationFields)
{
    const PlayerRecord& p = Players[2];
    // Pointers to members let one loop check all six fields.
    for (auto field : {&PlayerRecord::SpellAnim, &PlayerRecord::SpellAnimX, &PlayerRecord::SpellAnimY,
                       &PlayerRecord::PetSpellAnim, &PlayerRecord::PetSpellAnimX, &PlayerRecord::PetSpellAnimY})
        EXPECT_EQ(p.*field, 0);
    EXPECT_EQ(p.PetName.trimmed(), "");

    InGame = true;
    ClearPlayerRecord(2);
    for (auto field : {&PlayerRecord::SpellAnim, &PlayerRecord::SpellAnimX, &PlayerRecord::SpellAnimY,
                       &PlayerRecord::PetSpellAnim, &PlayerRecord::PetSpellAnimX, &PlayerRecord::PetSpellAnimY})
        EXPECT_EQ(p.*field, -1);
    EXPECT_EQ(p.PetName.padded(), std::string(20, ' '));
}

// AssignPlayerName trims before storing, ignores an empty string and stores the empty name for
// blanks only. The cases run in order against the same player, so each starts from the previous
// result.
TEST_F(PlayerRecords, NamesAreStoredAndReadTrimmed)
{
    struct Case {
        std::string assigned;
        std::string read;
    };
    const Case cases[] = {
        {"  Aria ", "Aria"},
        {"", "Aria"}, // an empty name keeps the old one
        {"   ", ""},  // blanks only store the empty name
        {"Bj\xF6rn", "Bj\xF6rn"},
    };
    for (const Case& c : cases) {
        AssignPlayerName(2, c.assigned);
        EXPECT_EQ(GetPlayerName(2), c.read) << '"' << c.assigned << '"';
    }
    Players[3].Name = "  Padded  "; // written directly by a handler
    // GetPlayerName trims on read as well, so a padded name written straight into the record still
    // reads cleanly.
    EXPECT_EQ(GetPlayerName(3), "Padded");
}

// Every accessor, read and written outside the player numbers and slot ranges on both sides.
TEST_F(PlayerRecords, AccessorsOutsideTheirRangesReadZeroAndWriteNothing)
{
    // A copy of player 1 taken before all the refused writes; the final comparison proves that
    // none of them reached it.
    const PlayerRecord before = Players[1];
    // 0 and -1 lie below the table and 4 and 1000 above HighIndex 3.
    for (int n : {0, -1, 4, 1000}) {
        EXPECT_EQ(GetPlayerName(n), "") << n;
        SetPlayerLevel(n, 9);
        EXPECT_EQ(GetPlayerLevel(n), 0);
        SetPlayerHP(n, 9);
        EXPECT_EQ(GetPlayerHP(n), 0);
        SetPlayerArmorSlot(n, 9);
        EXPECT_EQ(GetPlayerArmorSlot(n), 0);
        SetPlayerInvItem(n, 1, 9);
        EXPECT_EQ(GetPlayerInvItem(n, 1), 0);
        EXPECT_EQ(GetPlayerInvSuffix(n, 1), "");
        SetPlayerGuildName(n, "X");
        EXPECT_EQ(GetPlayerGuildName(n), "");
        ClearPlayerFloatingText(n, 0);
    }
    // Inventory slots run 1..100, so 0, 101 and -5 are all refused.
    for (int slot : {0, 101, -5}) {
        SetPlayerInvItem(1, slot, 9);
        SetPlayerInvValue(1, slot, 9);
        SetPlayerInvUniqueId(1, slot, "id");
        EXPECT_EQ(GetPlayerInvItem(1, slot), 0) << slot;
        EXPECT_EQ(GetPlayerInvValue(1, slot), 0);
        EXPECT_EQ(GetPlayerInvUniqueId(1, slot), "");
    }
    // Ring slots run 1..4.
    for (int ring : {0, 5}) {
        SetPlayerRingSlot(1, ring, 9);
        EXPECT_EQ(GetPlayerRingSlot(1, ring), 0);
    }
    // Spell slots end at 20.
    EXPECT_EQ(GetPlayerSpellSlot(1, 21), 0);
    // Entry 7 lies beyond the one-entry rising-text list.
    ClearPlayerFloatingText(1, 7);
    EXPECT_TRUE(Players[1] == before);

    // The edges themselves are valid.
    SetPlayerInvItem(3, 100, 1999);
    SetPlayerRingSlot(3, 4, 12);
    EXPECT_EQ(GetPlayerInvItem(3, 100), 1999);
    EXPECT_EQ(GetPlayerRingSlot(3, 4), 12);
}

// Setters leave the old value in place when the new one does not fit the field. 40000 exceeds the
// 16-bit sprite, 256 and -1 exceed the byte access, and 258 and 300 exceed byte fields, so 12, 3,
// 2 and 0 remain.
TEST_F(PlayerRecords, NarrowFieldsRefuseValuesThatDoNotFit)
{
    SetPlayerSprite(1, 12);
    SetPlayerSprite(1, 40000); // int16
    EXPECT_EQ(GetPlayerSprite(1), 12);
    SetPlayerAccess(1, 3);
    SetPlayerAccess(1, 256); // byte
    SetPlayerAccess(1, -1);
    EXPECT_EQ(GetPlayerAccess(1), 3);
    SetPlayerGuildRank(1, 2);
    SetPlayerGuildRank(1, 258); // would wrap to 2 in a byte
    SetPlayerInvOrigin(1, 4, 300);
    EXPECT_EQ(GetPlayerGuildRank(1), 2);
    EXPECT_EQ(GetPlayerInvOrigin(1, 4), 0);
    SetPlayerInvDur(1, 4, -32768);
    // -32768, the lowest 16-bit value, is stored as given.
    EXPECT_EQ(GetPlayerInvDur(1, 4), -32768);
    SetPlayerInvDur(1, 4, 32768);
    EXPECT_EQ(GetPlayerInvDur(1, 4), -32768);
}

// HP and MP are only lowered to their maximum. With max 300, 500 becomes 300 while -5 is kept.
// With max 0, 1 becomes 0 and -1 is kept.
TEST_F(PlayerRecords, VitalsAreLoweredToTheirMaximumOnly)
{
    struct Case {
        int max;
        int set;
        int stored;
    };
    const Case cases[] = {{300, 500, 300}, {300, -5, -5}, {300, 300, 300}, {0, 1, 0}, {0, -1, -1}};
    for (const Case& c : cases) {
        Players[1].MaxHP = c.max;
        Players[1].MaxMP = c.max;
        SetPlayerHP(1, c.set);
        SetPlayerMP(1, c.set);
        EXPECT_EQ(GetPlayerHP(1), c.stored) << c.max << " " << c.set;
        EXPECT_EQ(GetPlayerMP(1), c.stored);
    }
}

// The result is next-level experience minus experience: 100 - 150 = -50.
TEST_F(PlayerRecords, ExperienceToLevelMayBeNegative)
{
    SetPlayerExp(1, 150);
    SetPlayerNextLevelExp(1, 100);
    EXPECT_EQ(GetPlayerExpToLevel(1), -50);
    SetPlayerExp(1, -2147483647 - 1);
    SetPlayerNextLevelExp(1, 2147483647); // the 32-bit difference wraps instead of overflowing
    // 2147483647 - (-2147483648) is 4294967295, which wraps in 32 bits to -1.
    EXPECT_EQ(GetPlayerExpToLevel(1), -1);
}

TEST_F(PlayerRecords, ClearPlayerRecordResetsItsFieldsAndKeepsTheRest)
{
    InGame = true;
    PlayerRecord& p = Players[2];
    p.Name = "Aria";
    p.Level = 40;
    p.HP = 12;
    p.Access = 3;
    // The slot fields end with the suffix "Blade", which the clear keeps.
    p.Inv[7] = InventorySlot{5, 10, 3, "U1", 1, 2, 1, "Blade"};
    p.RingSlot[2] = 7;
    p.AttackTimer = 1234;
    p.FlagColour = 1;
    // append adds one entry, so the list holds two entries before and after the clear.
    p.FloatingTexts.append(TestCap);
    p.FloatingTexts[1].InUse = 1;
    p.FloatingTexts[1].Text = "-12";
    // Kept:
    p.GuildNum = 4;
    p.GuildName = "Knights";
    p.GuildRank = 2;
    p.Invisible = 1;
    p.Points = 6;
    p.Spell[3] = 44;
    p.SpellHotkey[3] = 2;
    p.NameMark = 1;
    p.Frozen = 1;
    p.SeePMs = 1;
    p.TransformFacing = 64;
    p.Quest[1].QuestNum = 9;
    p.PetMaxHP = 80;

    ClearPlayerRecord(2);

    EXPECT_EQ(p.Name, "");
    EXPECT_EQ(p.Level, 0);
    EXPECT_EQ(p.HP, 0);
    EXPECT_EQ(p.Access, 0);
    EXPECT_EQ(p.Inv[7].Item, 0);
    EXPECT_EQ(p.Inv[7].Value, 0);
    EXPECT_EQ(p.Inv[7].UniqueId, "");
    EXPECT_EQ(p.Inv[7].Soulbound, 0);
    EXPECT_EQ(p.Inv[7].Suffix, "Blade"); // the suffix stays with the slot
    EXPECT_EQ(p.RingSlot[2], 0);
    // AttackTimer is optional, and the clear leaves it empty rather than at 0.
    EXPECT_FALSE(p.AttackTimer.has_value()) << "no timer, not tick 0";
    EXPECT_EQ(p.FlagColour, 0);
    EXPECT_EQ(p.FloatingTexts.size(), 2); // cleared, not shrunk
    EXPECT_EQ(p.FloatingTexts[1], FloatingTextRecord{});

    EXPECT_EQ(p.GuildNum, 4);
    EXPECT_EQ(p.GuildName, "Knights");
    EXPECT_EQ(p.GuildRank, 2);
    EXPECT_EQ(p.Invisible, 1);
    EXPECT_EQ(p.Points, 6);
    EXPECT_EQ(p.Spell[3], 44);
    EXPECT_EQ(p.SpellHotkey[3], 2);
    EXPECT_EQ(p.NameMark, 1);
    EXPECT_EQ(p.Frozen, 1);
    EXPECT_EQ(p.SeePMs, 1);
    EXPECT_EQ(p.TransformFacing, 64);
    EXPECT_EQ(p.Quest[1].QuestNum, 9);
    EXPECT_EQ(p.PetMaxHP, 80);
}

// Out of game, ClearPlayerPet changes nothing. In game, it drops the pet flag, name, HP and
// follower slot, sets PetSpellAnim to -1 and frees the pet's rising texts. PetMaxHP, PetExp,
// PetNextExp and PetPoints are kept.
TEST_F(PlayerRecords, ClearPlayerPetActsOnlyInGame)
{
    PlayerRecord& p = Players[1];
    auto givePet = [&] {
        p.HasPet = 1;
        p.PetName = "Rex";
        p.PetHP = 30;
        p.PetMaxHP = 40;
        p.PetExp = 15;
        p.PetNextExp = 100;
        p.PetPoints = 2;
        p.FollowerSlot = 4;
        p.PetFloatingTexts[0].InUse = 1;
    };
    givePet();
    const PlayerRecord before = p;
    ClearPlayerPet(1);
    EXPECT_TRUE(p == before);

    InGame = true;
    ClearPlayerPet(1);
    EXPECT_EQ(p.HasPet, 0);
    EXPECT_EQ(p.PetName.trimmed(), "");
    EXPECT_EQ(p.PetHP, 0);
    EXPECT_EQ(p.FollowerSlot, 0);
    EXPECT_EQ(p.PetSpellAnim, -1);
    EXPECT_EQ(p.PetFloatingTexts[0].InUse, 0);
    EXPECT_EQ(p.PetMaxHP, 40);
    EXPECT_EQ(p.PetExp, 15);
    EXPECT_EQ(p.PetNextExp, 100);
    EXPECT_EQ(p.PetPoints, 2);
}

// TakeFloatingTextEntry returns the first entry not in use and otherwise appends one. Here 0 is
// taken, then 1 is appended, and once 0 is freed it is reused while the size stays 2.
TEST_F(PlayerRecords, RisingTextsReuseFreeEntriesAndGrowUpToTheCap)
{
    FloatingTextList& list = Players[1].FloatingTexts;
    EXPECT_EQ(TakeFloatingTextEntry(list), 0);
    list[0].InUse = 1;
    EXPECT_EQ(TakeFloatingTextEntry(list), 1);
    list[1].InUse = 1;
    ClearPlayerFloatingText(1, 0);
    EXPECT_EQ(TakeFloatingTextEntry(list), 0); // the first free entry, the list keeps its length
    EXPECT_EQ(list.size(), 2);

    for (FloatingTextRecord& entry : list)
        entry.InUse = 1;
    int taken = 0;
    // The loop ends when no entry can be taken, a negative result, which happens only once the
    // list has grown to FloatingTextListCap.
    while (taken >= 0) {
        taken = TakeFloatingTextEntry(list);
        if (taken >= 0)
            list[taken].InUse = 1;
    }
    EXPECT_EQ(list.size(), FloatingTextListCap);
}

// Kind 1 resolves to a spell for values 1..20 and kind 2 to an inventory item for 1..100. Any
// other kind or value gives the empty target.
TEST_F(PlayerRecords, FunctionKeysResolveOnlyToValidSlots)
{
    struct Case {
        int kind;
        int value;
        HotkeyTarget target;
    };
    const Case cases[] = {
        {0, 5, {}},
        {1, 1, {HotkeyAction::Spell, 1}},
        {1, 20, {HotkeyAction::Spell, 20}},
        {1, 21, {}},
        {1, 0, {}},
        {2, 100, {HotkeyAction::InventoryItem, 100}},
        {2, 101, {}},
        {3, 4, {}}, // other kinds do nothing
    };
    for (const Case& c : cases) {
        Hotkeys[8] = HotkeySlot{static_cast<std::uint8_t>(c.kind), c.value};
        EXPECT_EQ(ResolveHotkey(8), c.target) << c.kind << " " << c.value;
    }
    // Slot 1 holds a valid spell key, so a resolve of 0 that read a neighbouring slot would show
    // up as a non-empty target.
    Hotkeys[1] = HotkeySlot{1, 3};
    EXPECT_EQ(ResolveHotkey(0), HotkeyTarget{});
    EXPECT_EQ(ResolveHotkey(9), HotkeyTarget{});
}

// Any non-empty suffix, even a single blank, is added in brackets after the item name. Item
// numbers 0 and 2001 give the empty string.
TEST_F(PlayerRecords, ItemDisplayNameAddsTheSuffixAsGiven)
{
    Items[5].Name = "Sword";
    struct Case {
        int item;
        std::string suffix;
        std::string shown;
    };
    const Case cases[] = {
        {5, "", "Sword"}, {5, "Blade", "Sword (Blade)"}, {5, " ", "Sword ( )"}, {2001, "Blade", ""}, {0, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetItemDisplayName(c.item, c.suffix), c.shown) << c.item << " '" << c.suffix << "'";
}

// For an item of a nameable type, type 1 here, the trimmed suffix comes first with the item name
// in brackets, and a blank suffix leaves the name alone. Type 0 shows only the item name.
TEST_F(PlayerRecords, SlotDisplayNamePutsTheOwnersNameFirstOnlyForWornItems)
{
    Items[5].Name = "Sword";
    Items[5].Type = 1;
    Items[6].Name = "Lantern";
    Items[6].Type = 0;
    struct Case {
        std::int16_t item;
        std::string suffix;
        bool nameable;
        std::string shown;
    };
    const Case cases[] = {
        {5, " Blade ", true, "Blade (Sword)"},
        {5, "  ", true, "Sword"},
        {6, "Old", false, "Lantern"},
        {2001, "Blade", false, ""},
        {0, "", false, ""},
    };
    for (const Case& c : cases) {
        InventorySlot slot;
        slot.Item = c.item;
        slot.Suffix = c.suffix;
        EXPECT_EQ(IsNameableItemType(slot), c.nameable) << c.item;
        EXPECT_EQ(GetSlotDisplayName(slot), c.shown) << c.item << " '" << c.suffix << "'";
    }
}

} // namespace
} // namespace velmora
