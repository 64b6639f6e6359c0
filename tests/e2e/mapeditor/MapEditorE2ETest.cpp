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
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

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

// The tile dialogs in the real program: each palette option opens its dialog (modal, or owned beside the editor),
// OK sets what painting writes, Cancel keeps it, "Load" refills the owned dialogs, the key-open dialog collects
// the doors clicked on the play field, "1a" describes every painted tile, Send carries the exact tile groups, the
// map sent back loads again, and a "q" under a modal dialog closes both.
TEST_F(MapEditorE2ETest, EveryTileDialogSetsWhatThePaintedTileCarries)
{
    openEditor();
    EXPECT_EQ(command("clicktab frmMapEditor.tabsSel 1"), "tab 1");
    auto paintAt = [&](int x, int y) {
        const std::string at = std::to_string(32 * x + 16) + " " + std::to_string(32 * y + 16);
        field("down 1 0 " + at);
        field("up 1 0 " + at);
    };
    // The warp painted on (0, 0): map 3 at (5, 6) from level 10.
    auto openWarpTileAndExpectItsValues = [&] {
        paintAt(0, 0);
        ASSERT_EQ(command("waitwindow frmMapWarp"), "window shown");
        EXPECT_EQ(text("frmMapWarp.txtMap"), "3");
        EXPECT_EQ(text("frmMapWarp.lblX"), "5");
        EXPECT_EQ(text("frmMapWarp.lblY"), "6");
        EXPECT_EQ(text("frmMapWarp.txtLevelReq"), "10");
    };
    auto set = [&](const std::string& control, int value) {
        EXPECT_EQ(command("setvalue " + control + " " + std::to_string(value)), "value set") << control;
    };
    auto type = [&](const std::string& control, const std::string& text) {
        EXPECT_EQ(command("settext " + control + " " + text), "typed") << control;
    };
    // A modal dialog: the option clicked from the event loop, the dialog up and modal, `fill` inside it.
    auto modal = [&](const std::string& option, const std::string& dialog, const std::function<void()>& fill) {
        EXPECT_EQ(command("later click frmMapEditor." + option), "later");
        ASSERT_EQ(command("waitwindow " + dialog), "window shown") << dialog;
        EXPECT_EQ(command("modal"), "modal " + dialog);
        fill();
        EXPECT_TRUE(pumpUntil([&] { return command("modal") == "modal none"; })) << dialog;
    };

    // Owned: "Warp" chosen again after another option leaves one window beside the editor, and the editor takes
    // clicks meanwhile.
    click("frmMapEditor.optWarp");
    ASSERT_EQ(command("waitwindow frmMapWarp"), "window shown");
    click("frmMapEditor.optBlocked");
    click("frmMapEditor.optWarp");
    EXPECT_EQ(command("modal"), "modal none");
    type("frmMapWarp.txtMap", "3");
    set("frmMapWarp.scrlX", 5);
    set("frmMapWarp.scrlY", 6);
    type("frmMapWarp.txtLevelReq", "10");
    click("frmMapWarp.cmdOk");
    paintAt(0, 0);

    modal("optItem", "frmMapItem", [&] {
        set("frmMapItem.scrlItem", 9);
        set("frmMapItem.scrlValue", 5);
        set("frmMapItem.scrlQuestProg#0", 5);
        set("frmMapItem.scrlQuestProgLevel#0", 2);
        set("frmMapItem.scrlQuestProg#1", 6);
        set("frmMapItem.scrlQuestProgLevel#1", 3);
        // "View" with quest 0 sends nothing, with quest 5 "EDITQUEST" and 5.
        set("frmMapItem.scrlQuestProg#1", 0);
        click("frmMapItem.cmdViewQuest#1");
        set("frmMapItem.scrlQuestProg#1", 6);
        click("frmMapItem.cmdViewQuest#0");
        const auto view = server_.waitForMessage("EDITQUEST");
        ASSERT_TRUE(view);
        EXPECT_EQ(view->body + "\xED", std::string("EDITQUEST\xFE" "5\xFE\xED"));
        click("frmMapItem.cmdOk");
    });
    paintAt(1, 0);

    modal("optKey", "frmMapKey", [&] {
        set("frmMapKey.scrlItem", 7);
        click("frmMapKey.chkTake");
        click("frmMapKey.chkStepClose");
        click("frmMapKey.chkWarp");
        type("frmMapKey.txtWarpMap", "4");
        set("frmMapKey.scrlWarpX", 2);
        set("frmMapKey.scrlWarpY", 3);
        type("frmMapKey.txtWarpLevelReq", "12");
        click("frmMapKey.cmdOk");
    });
    paintAt(2, 0);
    paintAt(3, 7); // two more key doors for the key-open dialog
    paintAt(10, 2);

    // Key open: clicks on the two doors list them; a repeat and another tile add nothing, nothing is painted.
    click("frmMapEditor.optKeyOpen");
    ASSERT_EQ(command("waitwindow frmKeyOpen"), "window shown");
    const QImage beforeDoors = playField();
    for (auto [x, y] : {std::pair{3, 7}, std::pair{10, 2}, std::pair{3, 7}, std::pair{5, 5}})
        paintAt(x, y);
    EXPECT_EQ(command("lines frmKeyOpen.lstDoors"), "lines 3, 7\t10, 2");
    EXPECT_EQ(playField(), beforeDoors) << "nothing painted while the dialog is open";
    click("frmKeyOpen.cmdOk");
    paintAt(3, 0);

    modal("optPassword", "frmMapKeyPass", [&] {
        type("frmMapKeyPass.txtPassword", " sesame ");
        click("frmMapKeyPass.chkStepClose");
        click("frmMapKeyPass.cmdOk");
    });
    paintAt(4, 0);

    modal("optHealth", "frmMapHealth", [&] {
        click("frmMapHealth.optDamage");
        set("frmMapHealth.scrlVital", 250);
        EXPECT_EQ(command("select frmMapHealth.cmbMult 5"), "selected");
        EXPECT_EQ(text("frmMapHealth.lblVital"), "2500");
        set("frmMapHealth.scrlItem", 11);
        click("frmMapHealth.cmdOk");
    });
    paintAt(5, 0);

    click("frmMapEditor.optResource");
    ASSERT_EQ(command("waitwindow frmMapResource"), "window shown");
    set("frmMapResource.scrlUseNum", 3);
    type("frmMapResource.txtMessage", "You dig.");
    set("frmMapResource.scrlDelay", 20);
    click("frmMapResource.chkItem#1");
    set("frmMapResource.scrlNum#1", 11);
    set("frmMapResource.scrlValue#1", 4);
    type("frmMapResource.txtChance#1", "6");
    click("frmMapResource.cmdOk");
    paintAt(6, 0);

    click("frmMapEditor.optChest");
    ASSERT_EQ(command("waitwindow frmMapChest"), "window shown");
    set("frmMapChest.scrlGiveItem", 9);
    set("frmMapChest.scrlValue", 300);
    set("frmMapChest.scrlKeyItem", 7);
    click("frmMapChest.chkTake");
    type("frmMapChest.txtSpawnSecs", "12");
    set("frmMapChest.scrlQuestProg", 5);
    set("frmMapChest.scrlQuestProgLevel", 3);
    click("frmMapChest.cmdOk");
    paintAt(7, 0);

    modal("optItemHold", "frmMapContainer", [&] {
        set("frmMapContainer.scrlSlots", 3);
        set("frmMapContainer.scrlKeyItem", 7);
        type("frmMapContainer.txtPlayerLink", "Mira");
        EXPECT_EQ(command("enabled frmMapContainer.txtOpenMsg"), "enabled 0");
        // The two "?" buttons show their help texts.
        for (auto [button, title] : {std::pair{"cmdOpenMsgHelp", "Item Container Message (mapping)"},
                                     std::pair{"cmdLinkPlayerHelp", "Item Container Player Link (mapping)"}}) {
            EXPECT_EQ(command(std::string("later click frmMapContainer.") + button), "later");
            ASSERT_EQ(command("waitwindow frmHelpMsg"), "window shown");
            EXPECT_EQ(text("frmHelpMsg.lblTitle"), title);
            click("frmHelpMsg.cmdClose");
            EXPECT_TRUE(pumpUntil([&] { return command("modal") == "modal frmMapContainer"; }));
        }
        click("frmMapContainer.cmdOk");
    });
    paintAt(8, 0);

    click("frmMapEditor.optQuest");
    ASSERT_EQ(command("waitwindow frmMapQuestTile"), "window shown");
    set("frmMapQuestTile.scrlQuestProg", 5);
    set("frmMapQuestTile.scrlQuestProgLevel", 9);
    click("frmMapQuestTile.optType#1");
    EXPECT_EQ(command("select frmMapQuestTile.cmbSound 8"), "selected");
    type("frmMapQuestTile.txtPlayerMsg", " The ring glows. ");
    click("frmMapQuestTile.cmdOk");
    paintAt(9, 0);

    modal("optMapText", "frmMapText", [&] {
        type("frmMapText.txtText", "Ash");
        set("frmMapText.scrlGreen", 0);
        click("frmMapText.cmdOk");
    });
    paintAt(10, 0);

    modal("optGuildCapture", "frmMapGuildCapture", [&] {
        set("frmMapGuildCapture.scrlItem", 3);
        click("frmMapGuildCapture.cmdOk");
    });
    paintAt(11, 0);

    // Cancel keeps the item dialog's earlier values for the next item tile.
    modal("optItem", "frmMapItem", [&] {
        set("frmMapItem.scrlItem", 77);
        click("frmMapItem.cmdCancel");
    });
    paintAt(0, 1);

    // "Load" refills the owned dialogs from the painted tiles; each load ends the tool, so the next press would paint.
    click("frmMapEditor.cmdLoadAtt");
    ASSERT_NO_FATAL_FAILURE(openWarpTileAndExpectItsValues());
    click("frmMapEditor.cmdLoadAtt");
    paintAt(7, 0);
    ASSERT_EQ(command("waitwindow frmMapChest"), "window shown");
    EXPECT_EQ(text("frmMapChest.lblGiveItem"), "9");
    EXPECT_EQ(text("frmMapChest.lblKeyItem"), "7");
    EXPECT_EQ(command("value frmMapChest.chkTake"), "value 1");
    EXPECT_EQ(text("frmMapChest.txtSpawnSecs"), "12");
    EXPECT_EQ(text("frmMapChest.lblQuestProgLevel"), "3");
    click("frmMapEditor.cmdLoadAtt");
    paintAt(6, 0);
    ASSERT_EQ(command("waitwindow frmMapResource"), "window shown");
    EXPECT_EQ(text("frmMapResource.lblUseNum"), "3");
    EXPECT_EQ(text("frmMapResource.txtMessage"), "You dig.");
    EXPECT_EQ(command("value frmMapResource.chkItem#1"), "value 1");
    EXPECT_EQ(text("frmMapResource.lblNum#1"), "11");
    EXPECT_EQ(text("frmMapResource.txtChance#1"), "6");
    click("frmMapEditor.cmdLoadAtt");
    paintAt(9, 0);
    ASSERT_EQ(command("waitwindow frmMapQuestTile"), "window shown");
    EXPECT_EQ(text("frmMapQuestTile.lblQuestProgNum"), "5");
    EXPECT_EQ(command("value frmMapQuestTile.optType#1"), "value 1");
    EXPECT_EQ(command("value frmMapQuestTile.cmbSound"), "value 8");
    EXPECT_EQ(text("frmMapQuestTile.txtPlayerMsg"), "The ring glows.");
    for (const char* owned : {"frmMapWarp", "frmMapChest", "frmMapResource", "frmMapQuestTile"})
        click(std::string(owned) + ".cmdCancel");

    // "Info" answered by "1a": one line for every kind (the item names are unknown to this client).
    const std::vector<std::string> infoLines = {
        "Tile 0, 0 warps to: map 3, x 5, y 6 (requires level 10)",
        "Tile 1, 0 contains item: 9 (), value: 5",
        "Tile 2, 0 is locked. Key: 7 (), takes after unlock: yes",
        "Tile 3, 0 opens a locked door at location -1, -1",
        "Tile 4, 0 is locked. P***word: sesame", // the chat's swear filter, on by default, masks a part
        "Tile 5, 0 causes 2500 hp loss unless '' (item 11) is equipped",
        "",
        "Tile 7, 0 is a locked chest containing ''. Key: 7 (), takes after unlock: yes",
        "Tile 8, 0 is a locked item container. Key: 7 (), takes after unlock: no Size: 9",
        "", "", "",
    };
    auto lastChatLine = [&] {
        QString last = QString::fromStdString(command("lines frmMainVelmora.txtChat#7")).split('\t').last();
        return last.remove(QRegularExpression(QStringLiteral("\\{#[0-9a-fA-F]{6}\\}"))).toStdString();
    };
    auto chatCount = [&] { return QString::fromStdString(command("lines frmMainVelmora.txtChat#7")).split('\t').size(); };
    for (std::size_t x = 0; x < infoLines.size(); ++x) {
        const int before = chatCount();
        server_.send("1a", {std::to_string(x), "0"});
        EXPECT_TRUE(pumpUntil([&] { return chatCount() == before + 1; })) << x;
        EXPECT_EQ(lastChatLine(), infoLines[x]);
    }

    // Send: the painted tiles' exact groups in "MAPDATA", row 0 and the first tile of row 1 in order.
    click("frmMapEditor.cmdSend");
    const auto upload = sentUntil("MEclose", {"MAPDATA", "MEclose"});
    ASSERT_EQ(upload.size(), 2u);
    const std::string sep = "\xC5";
    auto layers = [&](int x, int y) {
        const MapFixtureTile& t = map_.tile(x, y);
        std::vector<std::string> f;
        for (int layer : {t.ground, t.mask, t.anim, t.mask2, t.fringe, t.fringeAnim, t.fringe2})
            f.push_back(std::to_string(layer));
        return f;
    };
    const std::vector<std::vector<std::string>> painted = {
        {"2", "3", "5", "6", "10"},
        {"3", "9", "5", "5", "2", "6", "3"},
        {"5", "7", "1", "1", "1", "4", "2", "3", "12"},
        {"6", "-1", "-1", "0", "0", "3" + sep + "7" + sep + "10" + sep + "2" + sep},
        {"7", "1", "0", "1", "0", "sesame"},
        {"9", "2500", "11", "0", "0"},
        {"12", "3", "20", "0", "0", "You dig.", "0", "0", "0", "11", "4", "6", "0", "0", "0", "0", "0", "0", "0", "0",
         "0"},
        {"17", "9", "7", "1", "300", "12", "5", "3"},
        {"18", "9", "7", "0", "1", "Mira"},
        {"20", "5", "9", "1", "8", "The ring glows."},
        {"22", "0", "0", "0", "16711935", "Ash"},
        {"23", "3", "0", "0", "0"},
    };
    std::vector<std::string> expected;
    for (int x = 0; x < 16; ++x) {
        for (const std::string& f : layers(x, 0))
            expected.push_back(f);
        const MapFixtureTile& t = map_.tile(x, 0);
        const std::vector<std::string> attribute =
            x < int(painted.size()) ? painted[std::size_t(x)]
                                    : std::vector<std::string>{std::to_string(t.type), std::to_string(t.data1),
                                                               std::to_string(t.data2), std::to_string(t.data3),
                                                               std::to_string(t.data4)};
        expected.insert(expected.end(), attribute.begin(), attribute.end());
        expected.insert(expected.end(), {"0", "0"}); // no directional blocks, footprints shown
    }
    for (const std::string& f : layers(0, 1))
        expected.push_back(f);
    // Cancel kept the item dialog's values; the item number is the guild capture's, which shares it.
    expected.insert(expected.end(), {"3", "3", "5", "5", "2", "6", "3"});
    expected.insert(expected.end(), {"0", "0"});
    const std::vector<std::string>& sent = upload[0].fields;
    ASSERT_GE(sent.size(), 15 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(sent[15 + i], expected[i]) << "field " << i << " of the tile groups";

    // The server sends the map back and grants another session: "Load" on the warp tile shows its values.
    MapFixture back = map_;
    back.revision = map_.revision + 1;
    back.tile(0, 0).type = 2;
    back.tile(0, 0).data1 = 3;
    back.tile(0, 0).data2 = 5;
    back.tile(0, 0).data3 = 6;
    back.tile(0, 0).data4 = 10;
    back.tile(9, 0).type = 20;
    back.tile(9, 0).data1 = 5;
    back.tile(9, 0).data2 = 9;
    back.tile(9, 0).data3 = 1;
    back.tile(9, 0).data4 = 8;
    server_.sendRaw(wholeMapMessage(back) + mapItemsMessage(back) + mapNpcsMessage(back) + mapDoneMessage());
    pumpUntil([] { return false; }, 300);
    openEditor();
    EXPECT_EQ(command("clicktab frmMapEditor.tabsSel 1"), "tab 1");
    click("frmMapEditor.cmdLoadAtt");
    ASSERT_NO_FATAL_FAILURE(openWarpTileAndExpectItsValues());
    click("frmMapEditor.cmdLoadAtt");
    paintAt(9, 0);
    ASSERT_EQ(command("waitwindow frmMapQuestTile"), "window shown");
    EXPECT_EQ(text("frmMapQuestTile.lblQuestProgLevel"), "9");
    EXPECT_EQ(command("value frmMapQuestTile.cmbSound"), "value 8");

    // A "q" while a modal dialog is open ends the session and closes the dialog with the editor.
    EXPECT_EQ(command("later click frmMapEditor.optItem"), "later");
    ASSERT_EQ(command("waitwindow frmMapItem"), "window shown");
    back.revision += 1;
    server_.sendRaw(wholeMapMessage(back) + mapItemsMessage(back) + mapNpcsMessage(back) + mapDoneMessage());
    EXPECT_TRUE(pumpUntil([&] { return command("modal") == "modal none"; }, 5000));
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmMapEditor") != "visible 1"; }, 5000));
    EXPECT_NE(command("visible frmMapItem"), "visible 1");
    EXPECT_NE(command("visible frmMapWarp"), "visible 1") << "the owned dialogs went with the editor";
    EXPECT_EQ(command("own"), "own 7 4 6 1 0 0") << "the program goes on";
}

} // namespace
} // namespace velmora::test
