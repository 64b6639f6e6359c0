// The map editor in the real program: "0n" opens the tool window beside the game window with the picker at the
// character's saved row; presses, drags and right presses paint, Ctrl+Z and Ctrl+Y step through them; Shift
// warps, "Info" asks about a tile, "Find" picks one; Fill and Clear ask; Send uploads in order and the old map
// shows until the server sends the new one; a second session shows it; "p" and "q" end sessions their ways;
// the picker's row is kept in the options file.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kMap = 7;

class MapEditorE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        folder_.write("data/options.ini", "[Mira]\r\nMEPos=3\r\n");
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        GameEntryOptions entry;
        entry.character = "Mira";
        ASSERT_EQ(enterGame(client_, server_, entry), "");
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, 1, 3));
        map_ = fixtureMap();
        map_.number = kMap;
        ASSERT_TRUE(sendUnknownMap(server_, map_));
        ASSERT_TRUE(pumpUntil([&] { return command("own") == "own 7 4 6 1 0 0"; })) << command("own");
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    void field(const std::string& action) { EXPECT_EQ(command("gamemouse " + action), "mouse") << action; }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    int screenX(const std::string& window)
    {
        const QStringList parts = QString::fromStdString(command("geometry " + window)).split(QLatin1Char(' '));
        return parts.size() >= 2 ? parts[1].toInt() : -1;
    }
    QImage playField()
    {
        pumpUntil([] { return false; }, 150); // a frame or two
        const std::string file = (folder_.path() / "field.png").string();
        EXPECT_EQ(command("savefield " + file), "saved");
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }
    void openEditor()
    {
        server_.send("0n");
        ASSERT_EQ(command("waitwindow frmMapEditor"), "window shown");
    }
    // The messages the client sent up to and including the next one named `last`, those named in `keep` only.
    std::vector<ProtocolMessage> sentUntil(const std::string& last, const std::vector<std::string>& keep)
    {
        std::vector<ProtocolMessage> out;
        while (auto m = server_.nextMessage()) {
            if (std::find(keep.begin(), keep.end(), m->id) != keep.end())
                out.push_back(*m);
            if (m->id == last)
                break;
        }
        return out;
    }
    std::string optionsFile()
    {
        std::ifstream in(folder_.path() / "data" / "options.ini");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    MapFixture map_;
};

TEST_F(MapEditorE2ETest, AStaffMemberEditsSendsCancelsAndTheServersMapMessagesEndSessions)
{
    const QImage before = playField();
    openEditor();
    EXPECT_NEAR(screenX("frmMapEditor") - screenX("frmMainVelmora"), 8000 / 15, 1) << "8000 twips to the right";
    EXPECT_EQ(text("frmMapEditor.lblLastEditor"), "<none>");
    EXPECT_EQ(command("value frmMapEditor.scrlPicture"), "value 3") << "the saved picker row";
    EXPECT_EQ(command("enabled frmMapEditor.optMinigame"), "enabled 0") << "access 3";
    EXPECT_EQ(command("enabled frmMapEditor.cmdSignQuest"), "enabled 1");

    // Choose sheet row 4, column 3 (tile 31), paint (1, 1) and (2, 1) with one drag, clear (1, 1) with a right
    // press; Ctrl+Z brings it back, Ctrl+Y clears it again, Ctrl+Z once more.
    EXPECT_EQ(command("mouse frmMapEditor.picBack down 1 0 100 40"), "mouse");
    EXPECT_EQ(command("mouse frmMapEditor.picBack up 1 0 100 40"), "mouse");
    field("down 1 0 48 48");
    field("move 1 0 80 48");
    field("up 1 0 80 48");
    const QImage painted = playField();
    EXPECT_NE(painted, before);
    // The view while editing: the painted tiles under the map grid, attribute letters and the pointer's mark.
    EXPECT_TRUE(matchesGoldenImage(sourcePath("tests/e2e/mapeditor/golden/view_while_editing.png"), painted));
    field("down 2 0 48 48");
    field("up 2 0 48 48");
    const QImage cleared = playField();
    EXPECT_NE(cleared, painted);
    EXPECT_EQ(command("key frmMapEditor.picBack Z 2"), "pressed");
    EXPECT_EQ(playField(), painted) << "Ctrl+Z";
    EXPECT_EQ(command("key frmMapEditor.picBack Y 2"), "pressed");
    EXPECT_EQ(playField(), cleared) << "Ctrl+Y";
    EXPECT_EQ(command("key frmMapEditor.picBack Z 2"), "pressed");
    EXPECT_EQ(playField(), painted);

    // Shift warps to the clicked tile; "Info" asks about one.
    field("down 1 1 200 150");
    const auto warp = server_.waitForMessage("admv");
    ASSERT_TRUE(warp);
    EXPECT_TRUE(warp->enciphered);
    EXPECT_EQ(warp->fields, (std::vector<std::string>{"6", "4"}));
    EXPECT_EQ(command("clicktab frmMapEditor.tabsSel 1"), "tab 1");
    click("frmMapEditor.cmdInfoAtt");
    field("down 1 0 240 200");
    field("up 1 0 240 200");
    const auto info = server_.waitForMessage("REQUESTTILEINFO");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->fields, (std::vector<std::string>{"7", "6"}));
    click("frmMapEditor.cmdInfoAtt");
    EXPECT_EQ(playField(), painted) << "the tools painted nothing";

    // "Find" on the painted (2, 1) picks tile 31 and scrolls the picker to its row.
    EXPECT_EQ(command("clicktab frmMapEditor.tabsSel 0"), "tab 0");
    EXPECT_EQ(command("setvalue frmMapEditor.scrlPicture 0"), "value set");
    click("frmMapEditor.cmdFindTile");
    field("down 1 0 80 48");
    field("up 1 0 80 48");
    EXPECT_EQ(command("value frmMapEditor.scrlPicture"), "value 4");
    click("frmMapEditor.cmdFindTile");

    // Fill, then Clear answered No (nothing changes) and Yes; two Ctrl+Z take both back.
    click("frmMapEditor.cmdFillLayer");
    const QImage filled = playField();
    EXPECT_NE(filled, painted);
    EXPECT_EQ(command("later click frmMapEditor.cmdClear"), "later");
    ASSERT_TRUE(client_.waitForBox("Are you sure you wish to clear the ground layer?"));
    EXPECT_EQ(command("answer No"), "answered");
    EXPECT_EQ(playField(), filled);
    EXPECT_EQ(command("later click frmMapEditor.cmdClear"), "later");
    ASSERT_TRUE(client_.waitForBox("Are you sure you wish to clear the ground layer?"));
    EXPECT_EQ(command("answer Yes"), "answered");
    EXPECT_NE(playField(), filled);
    EXPECT_EQ(command("key frmMapEditor.picBack Z 2"), "pressed");
    EXPECT_EQ(command("key frmMapEditor.picBack Z 2"), "pressed");
    EXPECT_EQ(playField(), painted);

    // Send: the comments (changed), the NPC quests (access 3), the map, the close, in order and exact bytes.
    EXPECT_EQ(command("clicktab frmMapEditor.tabsSel 2"), "tab 2");
    EXPECT_EQ(command("settext frmMapEditor.txtMapComments hello\\nworld"), "typed");
    click("frmMapEditor.cmdSend");
    const auto upload = sentUntil("MEclose", {"MAPCOM", "MAPNPCQ", "MAPDATA", "MEclose"});
    std::string golden;
    for (const ProtocolMessage& m : upload)
        golden += "# " + m.id + "\n" + describeBytes(m.body + "\xED", 1 << 20) + "\n";
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/mapeditor/golden/send.txt"), golden));
    ASSERT_EQ(upload.size(), 4u);
    EXPECT_EQ(upload[0].fields, (std::vector<std::string>{"hello\xB6world\xB6"}));
    // The fixture's plain tiles, one tile's four directional blocks and one map text beyond them.
    EXPECT_EQ(upload[2].fields.size(), 2777u + 4 + 1);
    EXPECT_EQ(upload[2].fields[13 + 1 + 1 + 17 * 14], "31") << "tile (1, 1)'s ground";
    EXPECT_NE(command("visible frmMapEditor"), "visible 1");
    EXPECT_EQ(playField(), before) << "the old map until the server sends the new one";

    // The server sends the map back; a second session shows it and "Find" on a painted tile picks it.
    MapFixture sentBack = map_;
    sentBack.revision = map_.revision + 1;
    sentBack.tile(1, 1).ground = 31;
    sentBack.tile(2, 1).ground = 31;
    ASSERT_TRUE(sendUnknownMap(server_, sentBack));
    EXPECT_TRUE(pumpUntil([&] { return playField() != before; }, 5000));
    const QImage served = playField();
    openEditor();
    EXPECT_EQ(playField(), painted) << "the painted tiles, with the editor's marks";
    EXPECT_EQ(command("value frmMapEditor.scrlPicture"), "value 4") << "the row kept from the last session";
    EXPECT_EQ(command("setvalue frmMapEditor.scrlPicture 9"), "value set");
    click("frmMapEditor.cmdFindTile");
    field("down 1 0 48 48");
    field("up 1 0 48 48");
    EXPECT_EQ(command("value frmMapEditor.scrlPicture"), "value 4");
    click("frmMapEditor.cmdCancel");
    EXPECT_EQ(sentUntil("MEclose", {"MEclose"}).size(), 1u);
    EXPECT_NE(optionsFile().find("MEPos=4"), std::string::npos) << optionsFile();

    // "p" during a session leaves it as Cancel does, the edit undone.
    openEditor();
    field("down 2 0 48 48");
    field("up 2 0 48 48");
    EXPECT_NE(playField(), painted);
    server_.sendRaw(mapAnnouncementMessage(sentBack));
    EXPECT_EQ(sentUntil("MEclose", {"MEclose"}).size(), 1u);
    EXPECT_TRUE(server_.expectMessage("needmap", {"no"}));
    EXPECT_EQ(playField(), served);

    // "q" during a session ends it without "MEclose"; the arriving map replaces the edited one.
    openEditor();
    field("down 2 0 48 48");
    field("up 2 0 48 48");
    MapFixture fresh = map_; // the map as it was first
    fresh.revision = sentBack.revision + 1;
    server_.sendRaw(wholeMapMessage(fresh) + mapItemsMessage(fresh) + mapNpcsMessage(fresh) + mapDoneMessage());
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmMapEditor") != "visible 1"; }, 5000));
    EXPECT_TRUE(pumpUntil([&] { return playField() == before; }, 5000));
    pumpUntil([] { return false; }, 300);
    const auto all = server_.receivedMessages();
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const ProtocolMessage& m) { return m.id == "MEclose"; }), 3)
        << "Send, Cancel and \"p\" closed; \"q\" did not";
}

} // namespace
} // namespace velmora::test
