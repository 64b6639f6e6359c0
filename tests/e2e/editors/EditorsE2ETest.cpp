// A staff member edits and deletes item definitions in the real program: the category list, the item list, the
// editor from "0d" to "SAVEITEM" and back, "Delete Old" and Erase into the deletion dialog, the usage check, the
// item window's edit link; the NPC and virus lists act only on the kind they show; "0l" below access 3.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/ItemEditMessages.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Item number of the sword: the second "0c" uses it, and both "EDITITEM" and "REQUESTEDITITEM" are
// expected to carry it back as "12".
constexpr int kSword = 12;

// "0c" for a weapon.
std::vector<std::string> weapon(int n, const std::string& name)
{
    // Only the number and the name vary; every weapon built here shares the same fixed remaining
    // fields, which the editor test's "0d" repeats.
    return {std::to_string(n), name, "3", "1", "0", "40", "5", "0", "0", "0"};
}

class EditorsE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings point the client at the fake server's port and are written before the
        // client starts, so it connects to this test's server.
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        // enterGame returns an empty string on success and error text otherwise, which the
        // assertion prints.
        ASSERT_EQ(enterGame(client_, server_), "");
        // Access 5 is above the level 3 that the last test needs for the conversation editor, so
        // the staff actions here are allowed.
        enterAs(5);
        MapFixture map = fixtureMap();
        map.number = kMap;
        ASSERT_TRUE(sendUnknownMap(server_, map));
        // rfind at position 0 tests that the reply starts with the prefix; the classes, guilds and
        // definitions are sent only after the map has been taken.
        ASSERT_TRUE(pumpUntil([&] { return command("own").rfind("own 7 4 6", 0) == 0; })) << command("own");
        // Three classes, the guild list, some weapons and NPCs.
        std::vector<std::string> classes{"2"};
        for (const char* name : {"Warrior", "Mage", "Archer"})
            classes.insert(classes.end(), {name, "10", "10", "10", "1", "1", "1", "1", "1"});
        server_.send("5", classes);
        std::vector<std::string> guilds;
        // Sixty guilds of two fields each, with only guild 2 named, so cmbGuildReq index 2 later
        // reads back as "value 2".
        for (int g = 1; g <= 60; ++g)
            guilds.insert(guilds.end(), {g == 2 ? "Rogues" : "", ""});
        server_.send("1p", guilds);
        server_.send("0c", weapon(3, "Club"));
        server_.send("0c", weapon(kSword, "Sword"));
        server_.send("0i", {"7", "1", "Guard", "2", "0", "0", "Halt"});
    }

    void enterAs(int access) { server_.send("g", playerData(1, "Mira", kMap, 4, 6, 1, access)); }
    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    void later(const std::string& control) { EXPECT_EQ(command("later click " + control), "later") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    std::string value(const std::string& control) { return command("value " + control); }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        // Strips the five-character "text " prefix; a shorter reply is returned whole, so a
        // mismatch shows the raw answer.
        return answer.size() >= 5 ? answer.substr(5) : answer;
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
    std::vector<std::string> lines(const std::string& list)
    {
        // mid(6) drops the "lines " prefix; split keeps empty parts, so an empty list comes back
        // as one empty string.
        const QStringList all = QString::fromStdString(command("lines " + list)).mid(6).split(QLatin1Char('\t'));
        std::vector<std::string> out;
        for (const QString& l : all)
            out.push_back(l.toStdString());
        return out;
    }
    // Waits for the next "SAVEITEM" and returns its fields.
    std::vector<std::string> savedItem()
    {
        const auto saved = server_.waitForMessage("SAVEITEM");
        EXPECT_TRUE(saved.has_value());
        // Gives an empty vector when nothing arrives, so the caller's comparison fails instead of
        // dereferencing an empty optional.
        return saved ? saved->fields : std::vector<std::string>{};
    }
    void openEditorOn(const std::vector<std::string>& itemForEditing)
    {
        server_.send("0d", itemForEditing);
        // Later commands must reach the editor, so this waits for the form to show after the
        // server's "0d".
        ASSERT_TRUE(pumpUntil([&] { return visible("frmItemEditor"); }));
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
};

TEST_F(EditorsE2ETest, StaffEditsAnItemAndTheServersCopyRoundTrips)
{
    server_.send("0b");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
    EXPECT_EQ(command("count lstIndex"), "count 17");
    select("lstIndex", 1);
    click("frmIndex.cmdOk");
    EXPECT_EQ(lines("lstIndex"), (std::vector<std::string>{"3: Club", "12: Sword"}));
    select("lstIndex", 1);
    click("frmIndex.cmdOk");
    ASSERT_TRUE(server_.expectMessage("EDITITEM", {"12"}));

    openEditorOn({"12", "Sword", "3", "1", "Sharp", "5", "0", "0", "0", "0", "40", "5", "0", "0", "0", "0", "0", "0",
                  "0", "0"});
    EXPECT_EQ(command("text frmItemEditor"), "text Item Editor (Item #12)");
    EXPECT_EQ(command("settext cmbName Great Sword"), "typed");
    select("cmbType", 18); // Bomb
    EXPECT_TRUE(visible("fraBomb"));
    // A value of 250 is later read back unchanged after the round trip, so the scroll bar must
    // keep at least that range.
    EXPECT_EQ(command("setvalue scrlBombDamage 250"), "value set");
    select("cmbGuildReq", 2);
    EXPECT_EQ(command("clicktab tabSpecs 2"), "tab 2");
    // Rows 0 and 2 are Warrior and Archer; only row 2 is checked again after the reload.
    EXPECT_EQ(command("setselected lstClassReq 0 1"), "selected");
    EXPECT_EQ(command("setselected lstClassReq 2 1"), "selected");
    click("frmItemEditor.cmdOk");
    const std::vector<std::string> saved = savedItem();
    // The bytes of the rebuilt "SAVEITEM" are compared with a stored golden file, so any change to
    // field order or encoding shows here.
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/editors/golden/editors_saveitem.txt"),
                                  describeBytes(buildMessage("SAVEITEM", saved), 4096) + "\n"));
    EXPECT_TRUE(pumpUntil([&] { return !visible("frmItemEditor"); }));

    // The server's copy as "0d": the editor shows the same values, and Ok unchanged sends the same bytes.
    openEditorOn(itemForEditingFromSave(saved));
    EXPECT_EQ(text("cmbName"), "Great Sword");
    EXPECT_EQ(value("cmbType"), "value 18");
    EXPECT_EQ(value("scrlBombDamage"), "value 250");
    EXPECT_EQ(value("cmbGuildReq"), "value 2");
    EXPECT_EQ(command("selected lstClassReq 2"), "selected 1");
    click("frmItemEditor.cmdOk");
    // The server copy rebuilt from the save must produce identical fields when Ok is pressed
    // without changes.
    EXPECT_EQ(savedItem(), saved);

    // "Delete Old" answered Yes: "SAVEITEM", then the deletion dialog for the same item.
    openEditorOn(itemForEditingFromSave(saved));
    // "later" queues the click and returns at once, so the warning box it raises can be waited for
    // and answered.
    later("chkDelete");
    // The \\n is a literal backslash-n, the form in which the box's line break is reported.
    ASSERT_TRUE(client_.waitForBox(
        "WARNING: This will erase currently existing instances of this item from player inventories. If you do, the "
        "moment they log in or try to use it the item will erase itself. This action can not be undone!\\n"
        "Are you sure you wish to do this?"));
    EXPECT_EQ(command("answer Yes"), "answered");
    click("frmItemEditor.cmdOk");
    EXPECT_EQ(savedItem(), saved);
    // The deletion dialog opens only after the save has been sent, so the order is "SAVEITEM"
    // first, then "DELITEM".
    ASSERT_TRUE(pumpUntil([&] { return visible("frmDeleteItem"); }));
    EXPECT_EQ(text("txtItemName"), "Great Sword");
    click("chkPlayerSpells");
    click("chkMapSpawns");
    click("frmDeleteItem.cmdOk");
    EXPECT_TRUE(server_.expectMessage("DELITEM", {"12", "1", "1", "0", "1", "1", "0"}));

    // Erase on the item list opens the same dialog.
    server_.send("0b");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
    select("lstIndex", 1);
    click("frmIndex.cmdOk");
    select("lstIndex", 0);
    later("frmIndex.cmdDelete");
    answerBox("This will clear the currently selected entry and can not be undone, are you sure?", "Ok");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmDeleteItem"); }));
    EXPECT_EQ(text("txtItemName"), "Club");
    click("frmDeleteItem.cmdCancel");
    // Cancel on the deletion dialog must send no message within 200 ms.
    EXPECT_TRUE(server_.expectNothing(200));
}

TEST_F(EditorsE2ETest, UsageCheckItemInfoLinkAndTheListsOfOtherKinds)
{
    openEditorOn({"12", "Sword", "3", "1", "", "5", "0", "0", "0", "0", "40", "5", "0", "0", "0", "0", "0", "0", "0",
                  "0"});
    // Token 3 of the "geometry" reply is the width, after the word itself, x and y.
    const auto width = [&] { return QString::fromStdString(command("geometry frmItemEditor")).split(' ').value(3); };
    const QString narrow = width();
    click("cmdScanShopNpc");
    EXPECT_TRUE(visible("lstNpcs"));
    // Opening the shop-NPC scan widens the editor to show the NPC list.
    EXPECT_NE(width(), narrow);
    click("cmdScan");
    EXPECT_TRUE(server_.expectMessage("startitemscan", {"12"}));
    server_.send("3b", {"0", "5"});
    server_.send("3a", {"0", "7"});
    // Only one of the two scan messages adds a line, so the list ends with exactly NPC 7.
    ASSERT_TRUE(pumpUntil([&] { return command("count lstNpcs") == "count 1"; }));
    EXPECT_EQ(lines("lstNpcs"), std::vector<std::string>{"Npc 7: Guard"});
    EXPECT_EQ(value("pbNpcs"), "value 7");
    select("lstNpcs", 0);
    click("cmdEditNPC");
    EXPECT_TRUE(server_.expectMessage("EDITNPC", {"7"}));
    click("cmdScan"); // a rescan starts empty
    EXPECT_TRUE(server_.expectMessage("startitemscan", {"12"}));
    EXPECT_EQ(command("count lstNpcs"), "count 0");
    click("frmItemEditor.cmdCancel");
    ASSERT_TRUE(pumpUntil([&] { return !visible("frmItemEditor"); }));
    // With the editor closed these scan messages must be ignored; the later commands still
    // answering shows the client survived them.
    server_.send("3a", {"0", "7"}); // the editor is gone: nothing changes, nothing breaks
    server_.send("3b", {"0", "9"});

    // The item window's edit link asks for the item.
    server_.send("6j", {std::to_string(kSword), "8", "A blade.", "1", "1"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmItemInfo"); }));
    click("frmItemInfo.lblEdit");
    EXPECT_TRUE(server_.expectMessage("REQUESTEDITITEM", {"12"}));

    // "0g": Ok on line 6 asks for NPC 7. The virus list then asks only for the virus and erases nothing.
    server_.send("0g");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
    select("lstIndex", 6);
    click("frmIndex.cmdOk");
    EXPECT_TRUE(server_.expectMessage("EDITNPC", {"7"}));
    server_.send("7x");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
    select("lstIndex", 1);
    later("frmIndex.cmdDelete");
    answerBox("This will clear the currently selected entry and can not be undone, are you sure?", "Ok");
    click("frmIndex.cmdOk");
    EXPECT_TRUE(server_.expectMessage("EDITVIRUS", {"2"}));
    EXPECT_TRUE(server_.expectNothing(200));
    server_.send("0g");
    ASSERT_TRUE(pumpUntil([&] { return visible("frmIndex"); }));
    select("lstIndex", 6);
    later("frmIndex.cmdDelete");
    answerBox("This will clear the currently selected entry and can not be undone, are you sure?", "Ok");
    // In the NPC list Erase does send a deletion, for the selected NPC 7.
    EXPECT_TRUE(server_.expectMessage("DELNPC", {"7"}));
    click("frmIndex.cmdCancel");

    // A conversation script below access 3: the notice, and the editor stays shut.
    enterAs(2);
    server_.send("0l", {"5", "4", "Greeter", "0"});
    ASSERT_TRUE(pumpUntil([&] {
        // The notice must be the last line of chat control 7, proving it arrived for this "0l" and
        // not earlier.
        const QStringList chat = QString::fromStdString(command("lines frmMainVelmora.txtChat#7")).split('\t');
        return chat.last().contains(QStringLiteral("You don't have the correct access to do that!"));
    }));
}

} // namespace
} // namespace velmora::test
