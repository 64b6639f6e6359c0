// The exact bytes of the editor requests and saves, every branch of their layouts, against one golden file.
#include "tests/client/RequestGolden.h"
#include "tests/client/editors/EditorFixture.h"

namespace velmora::test {
namespace {

// Runs on the shared editor fixture, whose server_ collects the bytes that each send function puts
// out.
class EditorRequestBytesTest : public EditorTest {};

TEST_F(EditorRequestBytesTest, EveryEditorRequestMatchesTheGoldenBytes)
{
    std::string golden;
    // Each call records what one send puts on server_ under a name and appends it, so the golden
    // file lists the entries in the order of these calls; reordering them changes the expected
    // file.
    const auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };
    add("request item 12", [] { SendRequestEditItem(12); });
    add("request pet type 3", [] { SendRequestEditPet(3); });
    add("request NPC 7", [] { SendRequestEditNpc(7); });
    add("request virus 2", [] { SendRequestEditVirus(2); });
    add("request the NPC script", [] { SendRequestEditNpcScript(); });

    ItemRecord& item = Items[12];
    // Names, descriptions and text carry leading and trailing spaces, and Data2 is negative, so
    // the golden bytes pin exactly how padded text and signed numbers are sent.
    item.Name = "  Long Sword ";
    item.Pic = 14;
    item.Type = 1;
    item.Description = " Sharp ";
    item.LevelReq = 3;
    item.Data1 = 100;
    item.Data2 = -2;
    item.DataText = " 0 ";
    item.GuildReq = 2;
    item.ClassReq.recreate(3, 255);
    item.ClassReq[0] = 1;
    item.ClassReq[3] = 1;
    // The same record is saved with one class name and with four, which the labels call ClassCount
    // 0 and 3, so the class part of the layout is pinned both empty and filled.
    setClasses({"Warrior"});
    add("save item 12, ClassCount 0", [] { SendSaveItem(12); });
    setClasses({"Warrior", "Mage", "Archer", "Monk"});
    add("save item 12, ClassCount 3", [] { SendSaveItem(12); });

    PetTypeRecord& pet = PetTypes[3];
    pet.Name = "Owl ";
    pet.Sprite = 4;
    pet.Str = 5;
    pet.Def = 6;
    pet.MaxLevel = 50;
    pet.GrowthFlag = 1;
    // GrowthFlag is on while GrowthCount is still unset, then two steps are added at positions 1
    // and 2, covering both the empty and the filled growth list.
    add("save pet type 3, no growth", [] { SendSavePet(3); });
    pet.GrowthCount = 2;
    pet.Growth.recreate(2, 255);
    pet.Growth[1] = {10, 41};
    pet.Growth[2] = {20, 42};
    add("save pet type 3, two growth steps", [] { SendSavePet(3); });

    NpcRecord& npc = Npcs[7];
    npc.Name = "Guard";
    npc.AttackSay = " Halt! ";
    npc.Sprite = 9;
    npc.SpawnTime = 30;
    npc.Drop[2] = {100, 5, 1, 3, 2};
    // StartHP and ExpGiven are strings, so a 30-digit value and a negative one show in the bytes
    // exactly as they go out.
    npc.StartHP = "123456789012345678901234567890";
    npc.ExpGiven = "-42";
    npc.ServerFlag = 7;
    npc.ClassAttack.recreate(3, 255);
    npc.ClassAttack[1] = 1;
    npc.Spell[5] = {4, 50, 2};
    npc.HealOther = 1;
    npc.DefendNpcs = 1;
    // The three NPC saves turn on one branch at a time: neither flag, then ClassRestricted alone,
    // then CastsSpells alone, as their labels say.
    add("save NPC 7, no classes, no spells", [] { SendSaveNpc(7); });
    npc.ClassRestricted = 1;
    add("save NPC 7, attacking by class", [] { SendSaveNpc(7); });
    npc.ClassRestricted = 0;
    npc.CastsSpells = 1;
    add("save NPC 7, casting spells", [] { SendSaveNpc(7); });

    Viruses[2] = VirusRecord{"Flu", 1, 12, 1, 30, 70};
    add("save virus 2", [] { SendSaveVirus(2); });

    NpcScriptRecord& script = EditedNpcScript;
    script.ScriptNum = 9;
    script.NpcSlot = 4;
    script.Name = " Greeter ";
    script.MessageCount = 5;
    script.Messages.recreate(5, 255);
    // Each of the five messages takes a different Action, 0 to 4, so one save runs through all
    // five action branches of the script layout.
    for (int m = 1; m <= 5; ++m) {
        ConvMessage& c = script.Messages[m];
        c.Num = 100 + m;
        c.Statement = "Say " + std::to_string(m);
        c.Action = static_cast<std::uint8_t>(m - 1); // 0, 1, 2, 3 and 4
        c.ActionValue = 6;
        c.ActionArg1 = 7;
        c.ActionArg2 = 8;
        c.Response[1] = {"Yes", 2, 11, 1};
        c.GiveItem = 5;
        c.QuestNum1 = 12;
        c.FailQuest = 1;
    }
    add("save the NPC script, actions 0 to 4", [] { SendSaveNpcScript(); });

    // The whole concatenated string is compared at once against the stored file.
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/editors/golden/editor_requests.txt"), golden));
}

// Field counts the layouts promise: checked apart from the golden bytes so a changed count names itself.
TEST_F(EditorRequestBytesTest, FieldCountsOfTheVariableLayouts)
{
    // The counts below hold for this class list: with these four names set, ClassRestricted adds
    // four fields.
    setClasses({"Warrior", "Mage", "Archer", "Monk"});
    // A default record keeps the base count free of any optional part.
    Npcs[3] = NpcRecord{};
    SendSaveNpc(3);
    Npcs[3].CastsSpells = 1;
    SendSaveNpc(3);
    Npcs[3].ClassRestricted = 1;
    SendSaveNpc(3);
    PetTypes[2] = PetTypeRecord{};
    SendSavePet(2);
    const auto messages = sentSince(server_);
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].fields.size(), 51u);
    // CastsSpells adds 16 fields to the base 51, giving 67.
    EXPECT_EQ(messages[1].fields.size(), 51u + 16u);
    // ClassRestricted then adds 4 more with CastsSpells still on, 71 in all.
    EXPECT_EQ(messages[2].fields.size(), 51u + 16u + 4u);
    // A default pet type, with no growth steps, saves as 8 fields.
    EXPECT_EQ(messages[3].fields.size(), 8u);
}

} // namespace
} // namespace velmora::test
