// The content definition tables: what each clear routine resets and what it keeps, and the tables the
// server sizes.
#include "client/records/ContentRecords.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

// The tests write item, NPC and shop slot 7, the pet-type table and the edited NPC script;
// TearDown resets all of them.
class ContentRecords : public ::testing::Test {
protected:
    void TearDown() override
    {
        Items[7] = ItemRecord{};
        Npcs[7] = NpcRecord{};
        Shops[7] = ShopRecord{};
        // Both are reset, because ResetPetTypes leaves PetTypeCount as it is, as the last pet-type
        // test shows.
        PetTypes.clear();
        PetTypeCount = 0;
        EditedNpcScript = NpcScriptRecord{};
    }
};

TEST_F(ContentRecords, ClearItemRecordKeepsPictureClassesAndRequirements)
{
    ItemRecord& item = Items[7];
    item.Revision = 3;
    item.Name = "Sword";
    item.Description = "Sharp.";
    item.CreatorName = "Aria";
    item.Type = 1;
    item.Data1 = 50;
    item.DataText = "5\xA7";
    item.SoulEnabled = 1;
    item.Pic = 12;
    item.DistanceGrab = 1;
    item.ClassReq.recreate(2, 255);
    item.ClassReq[2] = 1;
    item.LevelReq = 10;
    item.DiceRoll = 1;

    ClearItemRecord(7);

    EXPECT_EQ(item.Revision, 0);
    // A cleared text reads as blanks of its full fixed length: 30 for the name, 500 for the
    // description and 20 for the creator.
    EXPECT_EQ(item.Name.padded(), std::string(30, ' '));
    EXPECT_EQ(item.Description.padded(), std::string(500, ' '));
    EXPECT_EQ(item.CreatorName.padded(), std::string(20, ' '));
    EXPECT_EQ(item.Type, 0);
    EXPECT_EQ(item.Data1, 0);
    EXPECT_EQ(item.DataText, "");
    EXPECT_EQ(item.SoulEnabled, 0);
    EXPECT_EQ(item.Pic, 12);
    EXPECT_EQ(item.DistanceGrab, 1);
    EXPECT_EQ(item.ClassReq[2], 1);
    EXPECT_EQ(item.LevelReq, 10);
    EXPECT_EQ(item.DiceRoll, 1);
}

TEST_F(ContentRecords, ClearNpcRecordKeepsDigitTextsSpellsAndOptions)
{
    NpcRecord& npc = Npcs[7];
    npc.Name = "Wolf";
    npc.Sprite = 4;
    npc.Drop[5] = NpcDropSlot{10, 3, 1, 2, 1};
    npc.Str = 5;
    // Both values are held as digit text. The 14-digit HP is beyond a 32-bit range, and both come
    // through the clear unchanged.
    npc.StartHP = "98765432109876";
    npc.ExpGiven = "5000000000";
    npc.Size = 1;
    npc.Spell[1] = NpcSpellSlot{8, 3, 2};
    npc.AutoGrab = 1;

    ClearNpcRecord(7);

    EXPECT_EQ(npc.Name.trimmed(), "");
    EXPECT_EQ(npc.Sprite, 0);
    EXPECT_EQ(npc.Drop[5], NpcDropSlot{});
    EXPECT_EQ(npc.Str, 0);
    EXPECT_EQ(npc.StartHP, "98765432109876");
    EXPECT_EQ(npc.ExpGiven, "5000000000");
    EXPECT_EQ(npc.Size, 1);
    EXPECT_EQ(npc.Spell[1], (NpcSpellSlot{8, 3, 2}));
    EXPECT_EQ(npc.AutoGrab, 1);
}

TEST_F(ContentRecords, ClearShopRecordKeepsTheTradeOffers)
{
    ShopRecord& shop = Shops[7];
    shop.Name = "Armoury";
    shop.JoinSay = "Welcome";
    shop.RepairsItems = 1;
    shop.Trade[8].GetItem[3] = 99;

    ClearShopRecord(7);

    EXPECT_EQ(shop.Name.trimmed(), "");
    // The greeting stays 255 characters long even when blank.
    EXPECT_EQ(shop.JoinSay.padded().size(), 255u);
    EXPECT_EQ(shop.JoinSay.trimmed(), "");
    EXPECT_EQ(shop.RepairsItems, 0);
    EXPECT_EQ(shop.Trade[8].GetItem[3], 99);
}

TEST_F(ContentRecords, ClearRoutinesIgnoreNumbersOutsideTheirTables)
{
    // Numbers just past each table are passed. Items[2000] still equals a fresh record afterwards,
    // so the out-of-range clear wrote into no neighbouring slot.
    for (int n : {0, 2001})
        ClearItemRecord(n);
    ClearNpcRecord(1001);
    ClearShopRecord(501);
    EXPECT_EQ(Items[2000], ItemRecord{});
}

TEST_F(ContentRecords, ClearNpcScriptLeavesOneMessageAndKeepsItsNumbers)
{
    EditedNpcScript.ScriptNum = 12;
    EditedNpcScript.NpcSlot = 3;
    EditedNpcScript.Name = "Greeting";
    EditedNpcScript.MessageCount = 2;
    EditedNpcScript.Messages.recreate(2, 255);
    EditedNpcScript.Messages[1].Statement = "Hello";

    ClearNpcScriptRecord(EditedNpcScript);

    EXPECT_EQ(EditedNpcScript.Name, "");
    // The count reads 0, yet the list holds one fresh message at index 0.
    EXPECT_EQ(EditedNpcScript.MessageCount, 0);
    EXPECT_EQ(EditedNpcScript.Messages.size(), 1);
    EXPECT_EQ(EditedNpcScript.Messages.first(), 0);
    EXPECT_EQ(EditedNpcScript.Messages[0], ConvMessage{});
    EXPECT_EQ(EditedNpcScript.ScriptNum, 12);
    EXPECT_EQ(EditedNpcScript.NpcSlot, 3);
}

TEST_F(ContentRecords, PetTypesResetToTwoAndGrowKeepingTheirContentsWithinTheCap)
{
    // After a reset the table runs from 0 to 1.
    ResetPetTypes();
    EXPECT_EQ(PetTypes.first(), 0);
    EXPECT_EQ(PetTypes.last(), 1);
    PetTypes[1].Name = "Hound";
    // Growing to 12 sets both the last index and PetTypeCount to 12, and entry 1 keeps its name.
    ASSERT_TRUE(GrowPetTypes(12, PetTypeCap));
    EXPECT_EQ(PetTypes.last(), 12);
    EXPECT_EQ(PetTypeCount, 12);
    EXPECT_EQ(PetTypes[1].Name.trimmed(), "Hound");
    ASSERT_TRUE(GrowPetTypes(3, PetTypeCap)); // a lower number leaves the size
    EXPECT_EQ(PetTypeCount, 12);
    // A number above the cap or below zero is refused, and the size stays 12.
    EXPECT_FALSE(GrowPetTypes(PetTypeCap + 1, PetTypeCap));
    EXPECT_FALSE(GrowPetTypes(-1, PetTypeCap));
    EXPECT_EQ(PetTypes.last(), 12);

    // A new log-in shrinks the table but not the count: numbers up to the count read as empty types.
    ResetPetTypes();
    EXPECT_EQ(PetTypeCount, 12);
    EXPECT_EQ(PetTypes[7].Name.trimmed(), "");
}

TEST(ItemTypes, NamesRunFromNoneToChangeClass)
{
    // Names cover the numbers 0 to 34; any number outside that range gives an empty string.
    EXPECT_EQ(ItemTypeName(0), "None");
    EXPECT_EQ(ItemTypeName(11), "key");
    EXPECT_EQ(ItemTypeName(25), "Guild Area Capture");
    EXPECT_EQ(ItemTypeName(34), "Change Class");
    EXPECT_EQ(ItemTypeName(35), "");
    EXPECT_EQ(ItemTypeName(-1), "");
}

} // namespace
} // namespace velmora
