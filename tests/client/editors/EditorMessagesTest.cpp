// The definition messages staff editing relies on: what each stores, the optional parts of "0k", the conversation
// script of "0l", the scan reports, and a table of malformed messages that leave every table as it was.
#include "client/incoming/EditorMessages.h"
#include "tests/client/editors/EditorFixture.h"
#include "tests/support/CommaDecimalLocale.h"

#include <optional>

namespace velmora::test {
namespace {

// Adds two message builders to the editor fixture: one for "0k" NPC definitions with optional
// parts switched on or off, and one for "0l" conversation scripts.
class EditorMessagesTest : public EditorTest {
public:
    // Each field switches on one optional part of npcDefinition. The defaults give a plain NPC: no
    // spawn map, no class list, no spells, open flag 0, and hit points and experience of "1500"
    // and "20".
    struct NpcOptions {
        bool spawnOne = false;
        int classAttackOn = 0;
        bool casts = false;
        int open = 0;
        std::string startHp = "1500";
        std::string exp = "20";
    };

    // A "0k" for NPC n with the given optional parts; drop d's chance is 10 * d, the stats 1..4.
    static std::vector<std::string> npcDefinition(int n, const NpcOptions& o)
    {
        // The fixed head of the message. Its last number, 17, is what the tests read back as
        // NoAggroItem.
        std::vector<std::string> f{std::to_string(n), "Guard", "Halt!", "9", "1", "30", "2", "5", "17"};
        // Five drops of five fields each. Drop d has chance 10 * d, so drop 5 reads back with
        // chance 50.
        for (int d = 1; d <= 5; ++d)
            f.insert(f.end(), {std::to_string(10 * d), std::to_string(d), "1", "0", "0"});
        // After the drops come the stats 1..4, where Magi reads back as 4. Then hit points and
        // experience travel as text, and the list ends with the spawn-one flag that decides
        // whether a map number follows.
        f.insert(f.end(), {"1", "2", "3", "4", o.startHp, o.exp, "6", "1", "0", "2", o.spawnOne ? "1" : "0"});
        // The map number appears only when the flag is set, which moves every later field one
        // place on.
        if (o.spawnOne)
            f.push_back("33");
        f.push_back("1"); // Size
        f.push_back(std::to_string(o.classAttackOn));
        // The three class flags follow only when the flag is 1: one for each class 0..ClassCount,
        // and the fixture sets ClassCount to 2.
        if (o.classAttackOn == 1)
            f.insert(f.end(), {"1", "0", "1"});
        f.push_back(o.casts ? "1" : "0");
        // A set casts flag brings a "1", read back as HealOther, then five spells as (number, 50,
        // minimum distance 3).
        if (o.casts) {
            f.push_back("1");
            for (int s = 1; s <= 5; ++s)
                f.insert(f.end(), {std::to_string(s), "50", "3"});
        }
        // The last of these three is the open flag that NpcOptions::open controls.
        f.insert(f.end(), {"1", "0", std::to_string(o.open)});
        return f;
    }

    // A "0l" for script 5 in slot 4 with `count` messages; message m's statement is "Line m".
    static std::vector<std::string> npcScript(int count, const std::string& actionKind = " 1 ")
    {
        std::vector<std::string> f{"5", "4", "Greeter", std::to_string(count)};
        for (int m = 1; m <= count; ++m) {
            // Message m's number is 100 + m, so message 255 reads back as 355. The action travels
            // as text so tests can pass padded, empty or non-numeric values.
            f.insert(f.end(), {"Line " + std::to_string(m), std::to_string(100 + m), actionKind, "6", "7", "8"});
            // Five responses, where only response 1 has a target (7) and text ("Bye").
            for (int r = 1; r <= 5; ++r)
                f.insert(f.end(), {r == 1 ? "7" : "0", r == 1 ? "Bye" : "", "0", "0"});
            // The first trailing field is empty and reads as GiveItem 0. The last, "1", reads back
            // as FailQuest.
            f.insert(f.end(), {"", "1", "2", "3", "4", "5", "6", "7", "1"});
        }
        return f;
    }
};

TEST_F(EditorMessagesTest, ItemSummaryAndItemForEditingStoreTheirFields)
{
    // Fields that "0c" does not carry are preset so the test can show they survive it.
    ItemRecord& item = Items[9];
    item.Description = "Kept";
    item.LevelReq = 30;
    item.Data4 = 4;
    item.DiceRoll = 1;
    item.Revision = 77;
    // ClassReq is sized 0..5, longer than the three flags the fixture's ClassCount allows. "0c"
    // keeps that size and "0d" cuts it to 0..2.
    item.ClassReq.recreate(5, 255);
    item.ClassReq[5] = 1;
    // A 35-character name is stored cut to 30 characters.
    deliver("0c", {"9", std::string(35, 'N'), "3", "19", "1", "10", "20", "30", "5\xA7", "2"});
    EXPECT_EQ(item.Name.padded(), std::string(30, 'N'));
    EXPECT_EQ(item.Type, 19);
    EXPECT_EQ(item.DataText, "5\xA7");
    EXPECT_EQ(item.GuildReq, 2);
    EXPECT_EQ(item.Description.trimmed(), "Kept");
    EXPECT_EQ(item.LevelReq, 30);
    EXPECT_EQ(item.Data4, 4);
    EXPECT_EQ(item.DiceRoll, 1);
    EXPECT_EQ(item.Revision, 77);
    EXPECT_EQ(item.ClassReq.last(), 5);

    // "0d" reads exactly ClassCount + 1 class flags and cuts the longer list; further fields are ignored.
    deliver("0d", {"9", "Axe", "4", "1", "  Heavy  ", "12", "1", "0", "1", "1", "40", "5", "6", "0", "0", "0", "1",
                   "1", "0", "1", "1", "1"});
    EXPECT_EQ(item.Name.trimmed(), "Axe");
    EXPECT_EQ(item.Description.trimmed(), "Heavy");
    EXPECT_EQ(item.ClassReq.last(), 2);
    EXPECT_EQ(item.ClassReq[0], 1);
    EXPECT_EQ(item.ClassReq[2], 1);
    // "0d" carries no revision, so the value set before survives.
    EXPECT_EQ(item.Revision, 77);
    EXPECT_TRUE(itemEditor().isVisible());
    EXPECT_EQ(platform::fromUnicode(itemEditor().Caption()), "Item Editor (Item #9)");
}

TEST_F(EditorMessagesTest, NpcDefinitionReadsEachOptionalPart)
{
    struct Case {
        const char* name;
        NpcOptions options;
        std::function<void(const NpcRecord&)> check;
    };
    const std::vector<Case> table{
        {"plain", {}, [](const NpcRecord& r) {
             EXPECT_EQ(r.Size, 1);
             EXPECT_EQ(r.ClassRestricted, 0);
             EXPECT_EQ(r.SpawnOneMap, 0);
             EXPECT_EQ(r.CastsSpells, 0);
             EXPECT_EQ(r.DefendNpcs, 1);
             EXPECT_EQ(r.Spell[1].Spell, 0); // spell slots keep their contents
         }},
        {"open flag 1 stores the same", {.open = 1}, [](const NpcRecord& r) { EXPECT_EQ(r.DefendNpcs, 1); }},
        {"spawn one", {.spawnOne = true}, [](const NpcRecord& r) {
             EXPECT_EQ(r.SpawnOneMap, 33);
             EXPECT_EQ(r.Size, 1);
         }},
        {"attacking by class", {.classAttackOn = 1}, [](const NpcRecord& r) {
             EXPECT_EQ(r.ClassRestricted, 1);
             EXPECT_EQ(r.ClassAttack[0], 1);
             EXPECT_EQ(r.ClassAttack[2], 1);
         }},
        {"casting spells", {.casts = true}, [](const NpcRecord& r) {
             EXPECT_EQ(r.HealOther, 1);
             EXPECT_EQ(r.Spell[5].Spell, 5);
             EXPECT_EQ(r.Spell[5].MinDistance, 3);
             EXPECT_EQ(r.DefendNpcs, 1);
         }},
        {"20-digit hit points", {.startHp = "00012345678901234567890", .exp = " - 0 5"}, [](const NpcRecord& r) {
             EXPECT_EQ(r.StartHP, "12345678901234567890");
             EXPECT_EQ(r.ExpGiven, "-5");
         }},
        {"empty hit points", {.startHp = "", .exp = "000"}, [](const NpcRecord& r) {
             EXPECT_EQ(r.StartHP, "0");
             EXPECT_EQ(r.ExpGiven, "0");
         }},
    };
    // A comma locale must not change the text.
    for (const bool comma : {false, true}) {
        // The comma locale exists only during the second pass and ends with that iteration.
        std::optional<CommaDecimalLocale> german;
        if (comma) {
            german.emplace();
            ASSERT_TRUE(german->active()) << CommaDecimalLocale::kMissing;
        }
        for (const Case& row : table) {
            SCOPED_TRACE(std::string(row.name) + (comma ? " under a comma locale" : ""));
            // The record is reset and given a class list 0..4 with its last flag set. Even the
            // plain row, with no class flags in the message, must come back sized 0..2.
            Npcs[7] = NpcRecord{};
            Npcs[7].ClassAttack.recreate(4, 255);
            Npcs[7].ClassAttack[4] = 1;
            deliver("0k", npcDefinition(7, row.options));
            const NpcRecord& r = Npcs[7];
            EXPECT_EQ(r.Name.trimmed(), "Guard");
            EXPECT_EQ(r.NoAggroItem, 17);
            EXPECT_EQ(r.Drop[5].Chance, 50);
            EXPECT_EQ(r.Magi, 4);
            EXPECT_EQ(r.ClassAttack.last(), 2); // sized to 0..ClassCount
            row.check(r);
        }
    }
    // Neither open flag opens anything yet, and a malformed number drops the whole message.
    const NpcRecord before = Npcs[7];
    for (const char* bad : {"12a", "1.5", "1e5", "--3", "&H10"}) {
        deliver("0k", npcDefinition(7, {.open = 1, .startHp = bad}));
        EXPECT_EQ(Npcs[7], before) << bad;
    }
}

TEST_F(EditorMessagesTest, NpcSummaryIndexAndVirusMessages)
{
    // These presets show what "0i" clears (strength, drop chance) and what it keeps (drop quest,
    // hit points, spells).
    NpcRecord& npc = Npcs[3];
    npc.Str = 9;
    npc.Drop[1] = {5, 6, 7, 8, 2};
    npc.StartHP = "99";
    npc.Spell[1].Spell = 4;
    deliver("0i", {"3", "12", "Bat", "5", "1", "7", "Squeak"});
    EXPECT_EQ(npc.Revision, 12);
    EXPECT_EQ(npc.Name.trimmed(), "Bat");
    EXPECT_EQ(npc.ServerFlag, 7);
    EXPECT_EQ(npc.AttackSay.trimmed(), "Squeak");
    EXPECT_EQ(npc.Str, 0);
    EXPECT_EQ(npc.Drop[1].Chance, 0);
    EXPECT_EQ(npc.Drop[1].Quest, 8);
    EXPECT_EQ(npc.StartHP, "99");
    EXPECT_EQ(npc.Spell[1].Spell, 4);

    deliver("7z", {"2", "Cold"});
    EXPECT_EQ(Viruses[2].Name.trimmed(), "Cold");
    deliver("7y", {"2", "Plague", "1", "40", "1", "30", "20"});
    // The record lists the last two numbers in the opposite order from the message, so 30 and 20
    // appear swapped here.
    EXPECT_EQ(Viruses[2], (VirusRecord{"Plague", 1, 40, 1, 20, 30}));

    deliver("7x");
    auto& index = platform::forms::get<frmIndex>();
    EXPECT_TRUE(index.isVisible());
    // The index lists 25 entries, named or not, so entry 25 shows an empty name. The table below
    // rejects virus 26.
    EXPECT_EQ(index.lstIndex->ListCount(), 25);
    EXPECT_EQ(index.lstIndex->List(1), QStringLiteral("2: Plague"));
    EXPECT_EQ(index.lstIndex->List(24), QStringLiteral("25: "));
    EXPECT_EQ(index.lstIndex->ListIndex(), 0);
    // These two messages are delivered with no check on what they store.
    deliver("0h");
    deliver("0j", {"1", "2", "3"});
}

TEST_F(EditorMessagesTest, NpcScriptIsReadWholeAndNeedsAccessThree)
{
    // 255 messages is the count the conversation editor stops at.
    deliver("0l", npcScript(255));
    const NpcScriptRecord& s = EditedNpcScript;
    EXPECT_EQ(s.ScriptNum, 5);
    EXPECT_EQ(s.NpcSlot, 4);
    EXPECT_EQ(s.Name, "Greeter");
    ASSERT_EQ(s.MessageCount, 255);
    EXPECT_EQ(s.Messages.last(), 255);
    const ConvMessage& last = s.Messages[255];
    EXPECT_EQ(last.Statement.trimmed(), "Line 255");
    EXPECT_EQ(last.Num, 355);
    EXPECT_EQ(last.Action, 1); // " 1 " reads as 1
    EXPECT_EQ(last.Response[1].Target, 7);
    EXPECT_EQ(last.Response[1].Text.trimmed(), "Bye");
    EXPECT_EQ(last.GiveItem, 0); // an empty field reads 0
    EXPECT_EQ(last.FailQuest, 1);

    // A strict field that does not convert, or a script cut short, leaves everything as it was.
    const NpcScriptRecord before = EditedNpcScript;
    deliver("0l", npcScript(2, ""));
    deliver("0l", npcScript(2, "x"));
    std::vector<std::string> shortScript = npcScript(2);
    shortScript.resize(shortScript.size() - 10);
    deliver("0l", shortScript);
    EXPECT_EQ(EditedNpcScript, before);

    // Below access 3: the chat line, and only the two numbers are kept.
    me().Access = 2;
    deliver("0l", {"8", "2", "Other", "0"});
    EXPECT_EQ(EditedNpcScript.ScriptNum, 8);
    EXPECT_EQ(EditedNpcScript.NpcSlot, 2);
    EXPECT_EQ(EditedNpcScript.Name, "Greeter");
    EXPECT_EQ(EditedNpcScript.MessageCount, 255);
    ASSERT_FALSE(chatLines().empty());
    EXPECT_EQ(lastOf(chatLines()), (ChatLine{"You don't have the correct access to do that!", 12, 7}));
}

TEST_F(EditorMessagesTest, MalformedMessagesLeaveEveryTableAsItWas)
{
    Items[9].Name = "Kept";
    Npcs[7].Name = "Kept";
    Viruses[2].Name = "Kept";
    // Rows are out-of-range item, NPC and virus numbers, a picture of 70000, a "0d" one class flag
    // short, a value of 300, a script count of 300, and an "0k" cut after the name.
    const std::vector<std::pair<std::string, std::vector<std::string>>> table{
        {"0c", {"0", "X", "1", "1", "0", "0", "0", "0", "", "0"}},
        {"0c", {"2001", "X", "1", "1", "0", "0", "0", "0", "", "0"}},
        {"0c", {"9", "X", "70000", "1", "0", "0", "0", "0", "", "0"}},
        {"0d", {"2001", "X", "1", "1", "", "1", "0", "0", "0", "0", "0", "0", "0", "", "0", "0", "0", "1", "1", "1"}},
        {"0d", {"9", "X", "1", "1", "", "1", "0", "0", "0", "0", "0", "0", "0", "", "0", "0", "0", "1", "1"}},
        {"0i", {"1001", "1", "X", "1", "0", "0", "say"}},
        {"0i", {"7", "1", "X"}},
        {"0k", {"0", "X"}},
        {"0k", npcDefinition(1001, {})},
        {"7z", {"26", "X"}},
        {"7y", {"0", "X", "1", "1", "1", "1", "1"}},
        {"7y", {"2", "X", "300", "1", "1", "1", "1"}},
        {"0l", {"5", "1", "Name", "300"}},
        {"0k", {"7", "Guard"}},
    };
    // Whole tables are copied, so a row that wrongly changes a table other than its own also
    // fails.
    const auto items = Items;
    const auto npcs = Npcs;
    const auto viruses = Viruses;
    const NpcScriptRecord script = EditedNpcScript;
    for (const auto& [id, fields] : table) {
        deliver(id, fields);
        EXPECT_TRUE(Items == items && Npcs == npcs && Viruses == viruses && EditedNpcScript == script)
            << id << " " << (fields.empty() ? "" : fields[0]);
    }
    // None of the rejected "0d" rows may open the item editor.
    EXPECT_FALSE(platform::forms::isLoaded<frmItemEditor>());
}

TEST_F(EditorMessagesTest, ScanReportsReachOnlyAVisibleItemEditor)
{
    Npcs[7].Name = "Guard";
    // This report arrives before any item editor exists and must be dropped.
    deliver("3a", {"0", "7"}); // no editor
    Items[12].Name = "Sword";
    deliver("0d", itemForEditing(12, Items[12]));
    frmItemEditor& e = itemEditor();
    // Starting a scan widens the editor to show the NPC and shop lists.
    e.cmdScanShopNpc_Click();
    EXPECT_EQ(e.Width(), ItemEditorWideTw);
    deliver("3b", {"0", "250"});
    deliver("3a", {"0", "7"});
    deliver("3a", {"1", "3"});
    deliver("3a", {"2", "3"});    // another kind
    deliver("3a", {"0", "1001"}); // outside the table
    deliver("3b", {"1", "501"});
    EXPECT_EQ(e.lstNpcs->List(0), QStringLiteral("Npc 7: Guard"));
    EXPECT_EQ(e.lstShops->List(0), QStringLiteral("Shop 3: Armoury"));
    EXPECT_EQ(e.lstNpcs->ListCount(), 1);
    // After these reports, the bars hold the numbers of the last accepted NPC and shop reports, 7
    // and 3.
    EXPECT_EQ(e.pbNpcs->Value(), 7);
    EXPECT_EQ(e.pbShops->Value(), 3);
    EXPECT_EQ(e.ScanNpcNumbers, std::vector<std::int32_t>{7});

    // A rescan starts empty; the numbers follow the new lines.
    e.cmdScan_Click();
    EXPECT_EQ(e.lstNpcs->ListCount(), 0);
    deliver("3a", {"0", "1"});
    // The stored numbers follow the list lines, so Edit NPC below sends the number of the selected
    // line.
    EXPECT_EQ(e.ScanNpcNumbers, std::vector<std::int32_t>{1});
    e.lstNpcs->setListIndex(0);
    e.cmdEditNPC_Click();
    e.lstShops->setListIndex(-1);
    e.cmdEditShop_Click(); // nothing selected: nothing sent
    EXPECT_EQ(sent(), (std::vector<std::string>{"startitemscan 12", "EDITNPC 1"}));

    e.cmdCloseNpcShopCheck_Click();
    // Closing the scan narrows the editor back but leaves both lists filled.
    EXPECT_EQ(e.Width(), ItemEditorNarrowTw);
    EXPECT_EQ(e.lstNpcs->ListCount(), 1); // the lists keep their contents
    e.hide();
    deliver("3a", {"0", "7"});
    deliver("3b", {"0", "900"});
    // A hidden editor ignores both kinds of report, so the list and the bar keep their earlier
    // values.
    EXPECT_EQ(e.lstNpcs->ListCount(), 1);
    EXPECT_EQ(e.pbNpcs->Value(), 1);
}

} // namespace
} // namespace velmora::test
