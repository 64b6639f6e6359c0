// A staff member edits an NPC, a conversation script and a quest in the real program: the NPC from the index list
// through "0k" to "SAVENPC" and back, a drop linked to a quest through the modal picker with the quest editor above
// it, the checks at their bounds, "Calculate", the map list and its warps; a script from "0l" through its steps to
// "SAVENPCSCRIPT" and back; a quest from "6a" through the modal editor to "SAVEQUEST" and back.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/ContentEditMessages.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// "0k" for NPC 7 as the server keeps it: a hostile guard with no drops, no classes, no spells.
std::vector<std::string> guardForEditing()
{
    std::vector<std::string> save{"7", "Guard", "Halt", "3", "0", "30", "0", "2", "0"};
    save.insert(save.end(), 25, "0");
    save.insert(save.end(), {"10", "5", "1", "1", "50", "100", "0"});
    save.insert(save.end(), 10, "0");
    return npcForEditingFromSave(save);
}

// One message of "0l": statement, action, shop, the two action values and the five responses.
std::vector<std::string> convMessage(const std::string& say, const std::vector<std::pair<int, std::string>>& replies)
{
    std::vector<std::string> f{say, "0", "0", "0", "0", "0"};
    for (std::size_t r = 0; r < 5; ++r) {
        const auto reply = r < replies.size() ? replies[r] : std::pair<int, std::string>{0, ""};
        f.insert(f.end(), {std::to_string(reply.first), reply.second, "0", "0"});
    }
    f.insert(f.end(), {"0", "0", "0", "0", "0", "0", "0", "0", "0"});
    return f;
}

class NpcEditorsE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_), "");
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, 1, 5));
        MapFixture map = fixtureMap();
        map.number = kMap;
        ASSERT_TRUE(sendUnknownMap(server_, map));
        ASSERT_TRUE(pumpUntil([&] { return command("own").rfind("own 7 4 6", 0) == 0; })) << command("own");
        std::vector<std::string> classes{"2"};
        for (const char* name : {"Warrior", "Mage", "Archer"})
            classes.insert(classes.end(), {name, "10", "10", "10", "1", "1", "1", "1", "1"});
        server_.send("5", classes);
        server_.send("0c", {"5", "Gold", "3", "12", "0", "0", "0", "0", "0", "0"});
        server_.send("0i", {"7", "1", "Guard", "3", "0", "0", "Halt"});
        server_.send("5z", {"3", "Rats"});
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    void later(const std::string& control) { EXPECT_EQ(command("later click " + control), "later") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    bool waitWindow(const std::string& window) { return command("waitwindow " + window) == "window shown"; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    void set(const std::string& control, const std::string& value)
    {
        const std::string answer = command("settext " + control + " " + value);
        EXPECT_TRUE(answer == "typed") << control << ": " << answer;
    }
    void setValue(const std::string& control, int value)
    {
        EXPECT_EQ(command("setvalue " + control + " " + std::to_string(value)), "value set") << control;
    }
    void select(const std::string& list, int line)
    {
        EXPECT_EQ(command("select " + list + " " + std::to_string(line)), "selected") << list;
    }
    void answerBox(const std::string& boxText, const std::string& reply)
    {
        ASSERT_TRUE(client_.waitForBox(boxText)) << boxText;
        EXPECT_EQ(command("answer " + reply), "answered");
    }
    std::vector<std::string> saved(const char* id)
    {
        const auto m = server_.waitForMessage(id);
        EXPECT_TRUE(m.has_value()) << id;
        return m ? m->fields : std::vector<std::string>{};
    }
    // "0g", line 6 (NPC 7), Ok: the request, then the server's record with the open flag.
    void openGuard(const std::vector<std::string>& record)
    {
        server_.send("0g");
        ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
        select("lstIndex", 6);
        click("frmIndex.cmdOk");
        ASSERT_TRUE(server_.expectMessage("EDITNPC", {"7"}));
        server_.send("0k", record);
        ASSERT_TRUE(pumpUntil([&] { return visible("frmNpcEditor"); }));
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(NpcEditorsE2ETest, StaffEditNpcsConversationsAndQuests)
{
    std::string golden;
    openGuard(guardForEditing());
    EXPECT_EQ(text("frmNpcEditor"), "NPC Editor (NPC #7)");

    // The checks at their bounds, the friendly exemption and the calculation.
    const std::pair<const char*, const char*> refusals[] = {{"lblStartHP 1073678410", "Invalid Start HP!"},
                                                            {"lblStartHP 1073678409", nullptr},
                                                            {"lblExpGiven 2147366919", "Invalid Exp Given!"}};
    for (const auto& [typed, refusal] : refusals) {
        set(std::string("frmNpcEditor.") + QString::fromLatin1(typed).section(' ', 0, 0).toStdString(),
            QString::fromLatin1(typed).section(' ', 1).toStdString());
        if (refusal) {
            later("frmNpcEditor.cmdOk");
            answerBox(refusal, "Ok");
        }
    }
    set("frmNpcEditor.lblExpGiven", "2147366918");
    setValue("scrlSTR", 10);
    setValue("scrlDEF", 5);
    click("cmdAutoCalc");
    EXPECT_EQ(text("frmNpcEditor.lblStartHP"), "050");
    EXPECT_EQ(text("frmNpcEditor.lblExpGiven"), "100");
    set("frmNpcEditor.lblStartHP", "60"); // the server keeps digits without leading zeros

    // A person's edits: name, a large sprite capped at 50, behaviour, two drops (one linked to quest 3 through the
    // picker, whose View opens the quest editor above it), spells, classes and both menu options.
    set("frmNpcEditor.txtName", "Captain");
    click("optSize#1");
    setValue("scrlSprite", 90);
    EXPECT_EQ(command("value scrlSprite"), "value 50");
    select("cmbBehavior", 4);
    EXPECT_EQ(command("clicktab tabMain 1"), "tab 1");
    click("chkItem#0");
    set("txtChance#0", "4");
    setValue("scrlNum#0", 5);
    setValue("scrlValue#0", 250);
    click("chkItem#1");
    set("txtChance#1", "10");
    setValue("scrlNum#1", 5);
    later("cmdQuest#1");
    ASSERT_TRUE(waitWindow("frmQuestProgress"));
    setValue("frmQuestProgress.scrlQuestProg", 3);
    EXPECT_EQ(text("frmQuestProgress.lblQuestProgName"), "Rats");
    setValue("frmQuestProgress.scrlQuestProgLevel", 2);
    click("frmQuestProgress.cmdViewQuest");
    ASSERT_TRUE(server_.expectMessage("EDITQUEST", {"3"}));
    server_.send("6b", {"3", "Rats", "Clear the cellar", "50", "1", "0", "0", "Kill them", "0", "0"});
    // Opened inside the message's handler: watched with short questions, not a waiting command it would nest in.
    ASSERT_TRUE(pumpUntil([&] { return visible("frmQuestEditor"); }));
    EXPECT_TRUE(visible("frmQuestProgress"));
    click("frmQuestEditor.cmdCancel");
    ASSERT_TRUE(pumpUntil([&] { return !visible("frmQuestEditor"); }));
    click("frmQuestProgress.cmdOk");
    ASSERT_TRUE(pumpUntil([&] { return text("cmdQuest#1") == "Quest: yes"; }));
    EXPECT_EQ(command("clicktab tabMain 2"), "tab 2");
    click("chkCastsSpells");
    select("cmbSpell#0", 4);
    set("txtSpellChance#0", "20");
    EXPECT_EQ(command("clicktab tabMain 0"), "tab 0");
    click("chkClass");
    EXPECT_EQ(command("setselected lstClasses 1 1"), "selected");
    EXPECT_EQ(command("menuclick mnuAutoGrab"), "menu clicked");
    EXPECT_EQ(command("menuclick mnuDeadBody"), "menu clicked");
    EXPECT_EQ(command("menu mnuAutoGrab").substr(0, 24), "menu enabled=1 checked=1");
    click("frmNpcEditor.cmdOk");
    const std::vector<std::string> npc = saved("SAVENPC");
    golden += describeBytes(buildMessage("SAVENPC", npc), 4096) + "\n";
    ASSERT_TRUE(pumpUntil([&] { return !visible("frmNpcEditor"); }));

    // The server answers the next request with what it received: Ok unchanged sends the same bytes.
    openGuard(npcForEditingFromSave(npc));
    EXPECT_EQ(command("value scrlSprite"), "value 50");
    click("frmNpcEditor.cmdOk");
    EXPECT_EQ(saved("SAVENPC"), npc);
    // A friendly NPC needs neither start HP nor experience.
    openGuard(npcForEditingFromSave(npc));
    select("cmbBehavior", 2);
    set("frmNpcEditor.lblStartHP", "0");
    set("frmNpcEditor.lblExpGiven", "0");
    click("frmNpcEditor.cmdOk");
    EXPECT_EQ(saved("SAVENPC")[38], "0");

    // The map list: "mapnpcsearch", "3p" into the list owned by the editor, two warps, Cancel clears the kind.
    openGuard(npcForEditingFromSave(npc));
    EXPECT_EQ(command("menuclick mnuListMaps"), "menu clicked");
    ASSERT_TRUE(server_.expectMessage("mapnpcsearch", {"7"}));
    server_.send("3p", {"2", "Town", "7", "Cave", "9"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
    EXPECT_EQ(command("value lstIndex"), "value 0");
    click("frmIndex.cmdOk");
    select("lstIndex", 1);
    click("frmIndex.cmdOk");
    for (const char* map : {"7", "9"}) {
        const auto warp = server_.waitForMessage("WARPTO");
        ASSERT_TRUE(warp);
        EXPECT_TRUE(warp->enciphered);
        EXPECT_EQ(warp->fields, std::vector<std::string>{map});
    }
    click("frmIndex.cmdCancel");
    click("frmNpcEditor.cmdCancel");

    // A conversation script: "0l" opens it on message 1.
    std::vector<std::string> script{"9", "4", "Greeter", "3"};
    for (const auto& m : {convMessage("Hello", {{2, "Shop?"}, {3, "Bye"}}), convMessage("Buy something", {{1, "Back"}}),
                          convMessage("Farewell", {})})
        script.insert(script.end(), m.begin(), m.end());
    server_.send("0l", script);
    ASSERT_TRUE(pumpUntil([&] { return visible("frmNPCScripting"); }));
    EXPECT_EQ(command("value lstConvos"), "value 0");
    click("cmdNewConvo");
    select("lstConvos", 3);
    set("txtStatement", "See you");
    set("txtResponseOptions#0", "Again");
    select("cmbToChoices#0", 1);
    EXPECT_TRUE(visible("lblNotSaved"));
    click("cmdSaveConvo");
    EXPECT_FALSE(visible("lblNotSaved"));
    // The unsaved-edits question: Cancel stays, No drops, Yes stores.
    set("txtStatement", "Changed");
    EXPECT_EQ(command("later select lstConvos 0"), "later");
    answerBox("Save current changes first?", "Cancel");
    EXPECT_EQ(command("value lstConvos"), "value 3");
    EXPECT_EQ(command("later select lstConvos 0"), "later");
    answerBox("Save current changes first?", "No");
    select("lstConvos", 3);
    EXPECT_EQ(text("txtStatement"), "See you");
    set("txtStatement", "Later");
    EXPECT_EQ(command("later select lstConvos 1"), "later");
    answerBox("Save current changes first?", "Yes");
    ASSERT_TRUE(pumpUntil([&] { return command("line lstConvos 3") == "line 4: Later"; })) << command("line lstConvos 3");
    // Message 2: follow, then stop following; message 1 opens shop 4 through the modal shop list.
    EXPECT_EQ(command("clicktab tabOptions 4"), "tab 4");
    click("optAction#2");
    EXPECT_EQ(text("txtStatement"), "*Follow Player*");
    click("cmdSaveConvo");
    select("lstConvos", 0);
    later("optAction#1");
    ASSERT_TRUE(waitWindow("frmIndex"));
    select("lstIndex", 3);
    click("frmIndex.cmdOk");
    ASSERT_TRUE(pumpUntil([&] { return text("lblRespAction") == "Open Shop 4"; }));
    click("cmdSaveConvo");
    select("lstConvos", 2);
    click("optAction#3");
    setValue("scrlNpcNum", 7);
    setValue("scrlMapNum", 3);
    click("cmdSaveConvo");
    // View at 17 asks for quest 17.
    EXPECT_EQ(command("clicktab tabOptions 1"), "tab 1");
    setValue("scrlQuestProg#0", 17);
    click("cmdViewQuest#0");
    ASSERT_TRUE(server_.expectMessage("EDITQUEST", {"17"}));
    // Help, then Save.
    later("cmdHelp");
    ASSERT_TRUE(waitWindow("frmHelpMsg"));
    EXPECT_EQ(text("frmHelpMsg.lblTitle"), "NPC Conversations");
    click("frmHelpMsg.cmdClose");
    click("frmNPCScripting.cmdSave");
    const std::vector<std::string> conv = saved("SAVENPCSCRIPT");
    golden += describeBytes(buildMessage("SAVENPCSCRIPT", conv), 4096) + "\n";
    ASSERT_TRUE(pumpUntil([&] { return !visible("frmNPCScripting"); }));
    server_.send("0l", npcScriptFromSave(conv));
    ASSERT_TRUE(pumpUntil([&] { return visible("frmNPCScripting"); }));
    EXPECT_EQ(command("count lstConvos"), "count 4");
    click("frmNPCScripting.cmdSave");
    EXPECT_EQ(saved("SAVENPCSCRIPT"), conv);

    // A quest: "6a", Ok on quest 12, "6b" opens the modal editor.
    server_.send("6a");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
    select("lstIndex", 11);
    click("frmIndex.cmdOk");
    ASSERT_TRUE(server_.expectMessage("EDITQUEST", {"12"}));
    server_.send("6b", {"12", "Rats", "Clear the cellar", "0", "5", "1", "0", "One", "0", "0", "Two", "1", "0",
                        "Three", "0", "0", "Four", "0", "0", "Five", "0", "0"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmQuestEditor"); }));
    EXPECT_EQ(command("value scrlExp"), "value 1");
    setValue("scrlProgMax", 2);
    setValue("scrlProgMax", 4);
    EXPECT_EQ(command("count lstProgress"), "count 4");
    EXPECT_EQ(command("line lstProgress 1"), "line 2: Two");
    select("lstProgress", 2);
    click("optGoal#1");
    setValue("scrlNpcNum", 12);
    setValue("scrlGoalValue", 5);
    set("txtProg", "Kill rats");
    set("frmQuestEditor.txtName", "Cellar rats");
    click("frmQuestEditor.cmdOk");
    const std::vector<std::string> quest = saved("SAVEQUEST");
    golden += describeBytes(buildMessage("SAVEQUEST", quest), 4096) + "\n";
    server_.send("6b", questForEditingFromSave(quest));
    ASSERT_TRUE(pumpUntil([&] { return visible("frmQuestEditor"); }));
    EXPECT_EQ(text("frmQuestEditor.txtName"), "Cellar rats");
    EXPECT_EQ(command("line lstProgress 2"), "line 3: Kill rats");
    click("frmQuestEditor.cmdCancel");
    EXPECT_TRUE(server_.expectNothing(200));
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/npceditors/golden/npceditors_saves.txt"), golden));

    // In a map-editor session: the sign's "Quest" opens the picker on the stored pair and Ok writes it back.
    server_.send("0n");
    ASSERT_TRUE(waitWindow("frmMapEditor"));
    EXPECT_EQ(command("clicktab tabsSel 1"), "tab 1");
    click("optSign");
    later("cmdSignQuest");
    ASSERT_TRUE(waitWindow("frmQuestProgress"));
    EXPECT_EQ(command("value frmQuestProgress.scrlQuestProg"), "value 0");
    EXPECT_EQ(text("frmQuestProgress.lblQuestProgName"), "none");
    EXPECT_EQ(command("enabled frmQuestProgress.scrlQuestProgLevel"), "enabled 0");
    setValue("frmQuestProgress.scrlQuestProg", 3);
    setValue("frmQuestProgress.scrlQuestProgLevel", 2);
    click("frmQuestProgress.cmdOk");
    ASSERT_TRUE(pumpUntil([&] { return !visible("frmQuestProgress"); }));
    later("cmdSignQuest");
    ASSERT_TRUE(waitWindow("frmQuestProgress"));
    EXPECT_EQ(command("value frmQuestProgress.scrlQuestProg"), "value 3");
    EXPECT_EQ(command("value frmQuestProgress.scrlQuestProgLevel"), "value 2");
    click("frmQuestProgress.cmdCancel");
    // A script arriving during the session opens the conversation editor beside it.
    server_.send("0l", {"5", "3", "Slot three", "0"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmNPCScripting"); }));
    EXPECT_TRUE(visible("frmMapEditor"));
    click("frmNPCScripting.cmdCancel");
}

} // namespace
} // namespace velmora::test
