// The map editor's presets, custom tilesets, map properties and map-wide commands in the real program: a staff
// member names, fills, stamps and saves a preset (its files as golden files, read back at the next log-in);
// ticks "Custom Tilesets", gets the sets from the server, filters them by owner, edits one on the play field
// and saves it; asks for a new set; edits the map's properties and NPC slots and sends the map, which comes
// back with its editor data and opens with the same values; erases the map and takes it back; copies it and
// works with the server's backups.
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
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Builds the fields of an "8c" tileset message: number, revision, name, owner, a width of "3", the
// height, then three values for each row counting up from first. For example, height 32 and first
// 1 give 96 values, 1 through 96, so a test can compute any cell's starting value.
std::vector<std::string> tilesetMessage(int n, int revision, const char* name, const char* owner, int height,
                                        int first)
{
    std::vector<std::string> f = {std::to_string(n), std::to_string(revision), name, owner, "3",
                                  std::to_string(height)};
    // One value per cell, row by row, three cells per row, matching the width written just above.
    for (int i = 0; i < 3 * height; ++i)
        f.push_back(std::to_string(first + i));
    return f;
}

// Each test gets its own fake server, temporary program folder and client process. SetUp writes
// the client's settings files before enter() starts the process, and enter() leaves the character
// standing on map_ before the test body runs.
class MapEditorPanelsE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the client at the fake server's port so every message in the test goes through
        // server_.
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        folder_.write("data/options.ini", "[Mira]\r\nMEPos=3\r\n");
        // The client needs the built art in its folder to draw the play field that playField()
        // snapshots.
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        enter(client_);
    }

    // Takes the client as a parameter so the same log-in and map load serve both the first session
    // and the second one at the end of the test.
    void enter(ClientProcess& client)
    {
        ASSERT_TRUE(client.start()) << client.errors();
        GameEntryOptions entry;
        entry.character = "Mira";
        ASSERT_EQ(enterGame(client, server_, entry), "");
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, 1, 3));
        map_ = fixtureMap();
        map_.number = kMap;
        ASSERT_TRUE(sendUnknownMap(server_, map_));
        // Polls until the client reports this position, so no test step runs before the player
        // data and the map have been applied.
        ASSERT_TRUE(pumpUntil([&] { return client.command("own") == "own 7 4 6 1 0 0"; }));
    }

    // Sends one command line to the client process and returns its reply; click() and field()
    // expect fixed replies and tag any failure with the control or action.
    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    void field(const std::string& action) { EXPECT_EQ(command("gamemouse " + action), "mouse") << action; }
    // A press and release on the play field at (x, y).
    void fieldClick(int x, int y, int button = 1)
    {
        // For example, fieldClick(208, 80) sends "down 1 0 208 80" and then "up 1 0 208 80".
        const std::string at = std::to_string(button) + " 0 " + std::to_string(x) + " " + std::to_string(y);
        field("down " + at);
        field("up " + at);
    }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        // Drops the first five characters of the reply, the prefix in front of the control's text;
        // a shorter reply is returned unchanged.
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    // The action is queued with "later" so the command returns before the message box opens and
    // blocks. The box is then looked up by its text and answered.
    void answerBox(const std::string& later, const std::string& box, const std::string& answer)
    {
        EXPECT_EQ(command("later " + later), "later");
        ASSERT_TRUE(client_.waitForBox(box)) << box;
        EXPECT_EQ(command("answer " + answer), "answered");
    }
    QImage playField()
    {
        // The predicate never holds, so this only waits 150 ms and lets the client repaint before
        // the snapshot.
        pumpUntil([] { return false; }, 150);
        const std::string file = (folder_.path() / "field.png").string();
        EXPECT_EQ(command("savefield " + file), "saved");
        // Converts both snapshots to one pixel format so == and != compare pixels, not storage
        // formats.
        return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
    }
    std::string fileText(const char* relative)
    {
        // Binary mode keeps the "\r\n" line endings that the golden files and the finds on the
        // tileset file check.
        std::ifstream in(folder_.path() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> fieldsOf(const char* id)
    {
        // A missing message fails here and yields an empty vector, so the caller's EXPECT_EQ fails
        // instead of dereferencing an empty result.
        const auto m = server_.waitForMessage(id);
        EXPECT_TRUE(m) << id;
        return m ? m->fields : std::vector<std::string>{};
    }
    // A modal window opened from a menu item: the menu's popup may still be closing from the last choice, so
    // a choice that did not open the window is made again.
    bool openModalFromMenu(const std::string& item, const std::string& window)
    {
        // Three tries, each waiting up to 3000 ms for the window.
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_EQ(command("later menuclick " + item), "later");
            if (command("waitwindow " + window + " 3000") == "window shown")
                return true;
        }
        return false;
    }
    void openEditor()
    {
        // The "0n" message from the server is what opens the editor window; the second session at
        // the end sends it the same way.
        server_.send("0n");
        ASSERT_EQ(command("waitwindow frmMapEditor"), "window shown");
    }
    void openProperties()
    {
        EXPECT_EQ(command("menuclick frmMapEditor.cmdProperties"), "menu clicked");
        ASSERT_EQ(command("waitwindow frmMapProperties"), "window shown");
        // The properties window fills itself while picLoading is shown, so its controls are read
        // or set only after it hides, within 20000 ms.
        ASSERT_TRUE(pumpUntil([&] { return command("visible frmMapProperties.picLoading") == "visible 0"; }, 20000));
    }

    // The members are initialised in declaration order, and client_ is built from folder_.path(),
    // so folder_ must stay declared before client_.
    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    // The map loaded at entry; the returned map later starts as a copy of it.
    MapFixture map_;
};

TEST_F(MapEditorPanelsE2ETest, PresetsTilesetsPropertiesAndTheMapWideCommands)
{
    openEditor();
    // --- Presets: the first use asks for a name; a blank one is refused.
    EXPECT_EQ(command("line frmMapEditor.cmbPresetTiles 0"), "line *n/a*");
    EXPECT_EQ(command("visible frmMapEditor.picPTName"), "visible 1");
    click("frmMapEditor.chkPresetTiles");
    // Three spaces count as a blank name and bring up the refusal box.
    EXPECT_EQ(command("settext frmMapEditor.txtPTName    "), "typed");
    answerBox("click frmMapEditor.cmdPTNameOk", "Choose a name first!", "Ok");
    EXPECT_EQ(command("settext frmMapEditor.txtPTName  Bridge "), "typed");
    click("frmMapEditor.cmdPTNameOk");
    EXPECT_EQ(command("line frmMapEditor.cmbPresetTiles 0"), "line Bridge");
    // Tile 31 (picker row 4, column 3) into preset cell (4, 2) (view tile (6, 2)); "Ok" on the same cell
    // makes it the cursor; "Edit" stamps it with the cursor on map tile (0, 0); back to "Use" and Save.
    EXPECT_EQ(command("mouse frmMapEditor.picBack down 1 0 100 40"), "mouse");
    EXPECT_EQ(command("mouse frmMapEditor.picBack up 1 0 100 40"), "mouse");
    fieldClick(208, 80);
    // The first "Use" after picking a tile moves to choosing the cursor cell, as the label shows.
    click("frmMapEditor.cmdPTUse");
    EXPECT_EQ(text("frmMapEditor.lblPTInfo"), "Choose cursor location...");
    fieldClick(208, 80);
    click("frmMapEditor.cmdPTUse");
    EXPECT_EQ(text("frmMapEditor.lblPTInfo"), "Mode: Placing");
    // Snapshot taken before stamping, so the comparison after the click shows that the stamp
    // changed the field.
    const QImage beforeStamp = playField();
    fieldClick(16, 16);
    EXPECT_NE(playField(), beforeStamp) << "stamped at the map's corner";
    click("frmMapEditor.cmdPTUse");
    // Saving writes presettiles/info.ini and pt1.ini, which are checked against golden files here
    // and read back by the second session.
    click("frmMapEditor.cmdPTSave");
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/mapeditor/golden/presettiles_info.ini"),
                                  fileText("presettiles/info.ini")));
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/mapeditor/golden/presettiles_pt1.ini"),
                                  fileText("presettiles/pt1.ini")));
    // Unticks the preset panel before the custom tileset panel is ticked.
    click("frmMapEditor.chkPresetTiles");

    // --- Custom tilesets: the check, two sets and the total; the panel at 10050 twips.
    click("frmMapEditor.chkCustomTilesets");
    // Ticking first asks the server with CUSTTILECHECK, and the checkbox stays disabled until the
    // answer arrives.
    EXPECT_EQ(fieldsOf("CUSTTILECHECK"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(command("enabled frmMapEditor.chkCustomTilesets"), "enabled 0");
    server_.send("8c", tilesetMessage(1, 3, "Cave", "Bo", 32, 1));
    server_.send("8c", tilesetMessage(2, 1, "Sea", "Mira", 44, 100));
    // The "8d" total follows the sets; the panel only shows once it has arrived.
    server_.send("8d", {"2"});
    ASSERT_TRUE(pumpUntil([&] { return command("visible frmMapEditor.fraCustomTilesets") == "visible 1"; }));
    const QStringList place = QString::fromStdString(command("geometry frmMapEditor")).split(QLatin1Char(' '));
    ASSERT_GE(place.size(), 4);
    // The window's height is compared in pixels: 10050 twips / 15 = 670, with 6 pixels of slack
    // for the frame.
    EXPECT_NEAR(place[3].toInt(), 10050 / 15, 6) << "10050 twips with the window's frame";
    EXPECT_EQ(command("count frmMapEditor.lstOwners"), "count 2");
    // Deselecting the first owner drops that owner's set; Sea, whose number is 2, is then listed
    // as "1: Sea".
    EXPECT_EQ(command("setselected frmMapEditor.lstOwners 0 0"), "selected");
    EXPECT_EQ(command("lines frmMapEditor.lstCustomTilesets"), "lines Full Tileset\t1: Sea") << "renumbered";
    EXPECT_EQ(command("setselected frmMapEditor.lstOwners 0 1"), "selected");
    EXPECT_EQ(command("select frmMapEditor.lstCustomTilesets 1"), "selected");
    answerBox("click frmMapEditor.cmdCustomTilesetEdit", "You can only edit your own tilesets!", "Ok");
    // Edit the own set: paint tile 10 into its cell (1, 1), drag the thumb to row 17 and paint (1, 18), one
    // row up and two down, paint (2, 19); rename and save.
    EXPECT_EQ(command("select frmMapEditor.lstCustomTilesets 2"), "selected");
    click("frmMapEditor.cmdCustomTilesetEdit");
    EXPECT_EQ(command("visible frmMapEditor.picCustomTilesetSettings"), "visible 1");
    EXPECT_EQ(command("mouse frmMapEditor.picBack down 1 0 100 40"), "mouse");
    EXPECT_EQ(command("mouse frmMapEditor.picBack up 1 0 100 40"), "mouse");
    fieldClick(168, 16);
    field("down 1 0 400 40");
    field("move 1 0 400 200");
    field("up 1 0 400 200");
    fieldClick(168, 16);
    fieldClick(400, 10);
    fieldClick(400, 370);
    fieldClick(400, 370);
    fieldClick(200, 16);
    EXPECT_EQ(command("settext frmMapEditor.txtCustomTilesetName  Deep Sea "), "typed");
    click("frmMapEditor.cmdCustomTilesetEdit");
    // The expected SAVECUSTTL fields are: number 2, the revision raised from 1 to 2, the trimmed
    // name and height 44, then the 132 sent values starting at 100. Cell (column c, row r) sits at
    // index 4 + (r-1)*3 + (c-1); for example, (2, 19) gives 4 + 54 + 1 = 59.
    std::vector<std::string> saved = {"2", "2", "Deep Sea", "44"};
    for (int i = 0; i < 3 * 44; ++i)
        saved.push_back(std::to_string(100 + i));
    saved[4 + 0] = "10";           // (1, 1)
    saved[4 + 17 * 3] = "10";      // (1, 18)
    saved[4 + 18 * 3 + 1] = "10";  // (2, 19)
    EXPECT_EQ(fieldsOf("SAVECUSTTL"), saved);
    // The saved set is also written locally, with the owner kept from the server's message and
    // "\r\n" endings.
    const std::string file = fileText("data/tilesets/tileset2.ini");
    EXPECT_NE(file.find("[SET]\r\nRevision=2\r\nName=Deep Sea\r\nOwner=Mira\r\nWidth=3\r\nHeight=44\r\n[TILE]\r\n1-1=10\r\n"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find("2-19=10\r\n"), std::string::npos);
    // "New Tileset": a name sends the request, a blank one is refused.
    EXPECT_EQ(command("later click frmMapEditor.cmdCustomTilesetNew"), "later");
    ASSERT_EQ(command("waitwindow frmCreateCustomTileset"), "window shown");
    EXPECT_EQ(command("settext frmCreateCustomTileset.txtCustomTilesetName  Woods "), "typed");
    EXPECT_EQ(command("setvalue frmCreateCustomTileset.scrlCustomTilesetHeight 40"), "value set");
    // The scrollbar's value is mirrored into the label.
    EXPECT_EQ(text("frmCreateCustomTileset.lblCustomTilesetHeight"), "40");
    click("frmCreateCustomTileset.cmdOk");
    // The request carries the trimmed name and the chosen height.
    EXPECT_EQ(fieldsOf("newcusttile"), (std::vector<std::string>{"Woods", "40"}));
    EXPECT_EQ(command("later click frmMapEditor.cmdCustomTilesetNew"), "later");
    ASSERT_EQ(command("waitwindow frmCreateCustomTileset"), "window shown");
    // Pressing OK with the name left empty brings up the refusal box.
    answerBox("click frmCreateCustomTileset.cmdOk", "Must have a name!", "Ok");
    click("frmCreateCustomTileset.cmdCancel");
    // A total naming a set without a file asks again; the set and a second total then open the panel.
    server_.send("8d", {"3"});
    EXPECT_EQ(fieldsOf("CUSTTILECHECK"), (std::vector<std::string>{"3", "3", "2", "0"}));
    server_.send("8c", tilesetMessage(3, 1, "Woods", "Mira", 40, 1));
    server_.send("8d", {"3"});
    // Four lines: "Full Tileset" and the three sets.
    ASSERT_TRUE(pumpUntil([&] { return command("count frmMapEditor.lstCustomTilesets") == "count 4"; }));
    click("frmMapEditor.chkCustomTilesets");

    // --- Map properties: Cancel while it loads; then every control, the NPC slots, OK and Send.
    EXPECT_EQ(command("menuclick frmMapEditor.cmdProperties"), "menu clicked");
    // Cancelling during the load closes the window; "missing" means the window no longer exists.
    click("frmMapProperties.cmdCancelLoading");
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmMapProperties") == "missing"; }));
    openProperties();
    EXPECT_EQ(command("settext frmMapProperties.txtName Harbor Town"), "typed");
    // Moral index 3 enables the savage drop box, and its current drop is refused on OK; index 4
    // disables the box again.
    EXPECT_EQ(command("select frmMapProperties.cmbMoral 3"), "selected");
    EXPECT_EQ(command("enabled frmMapProperties.cmbSavageDrop"), "enabled 1");
    answerBox("click frmMapProperties.cmdOk", "Item drop for savage zone must be a currency type!", "Ok");
    EXPECT_EQ(command("select frmMapProperties.cmbMoral 4"), "selected");
    EXPECT_EQ(command("enabled frmMapProperties.cmbSavageDrop"), "enabled 0");
    for (const char* typed : {"txtUp 8", "txtDown 9", "txtBootMap 3", "txtBootX 4", "txtBootY 5", "txtDeathMap 7",
                              "txtDeathX 2", "txtDeathY 3"})
        EXPECT_EQ(command(std::string("settext frmMapProperties.") + typed), "typed");
    // chkLink#1 is element 1 of a control array; its value appears as the "1" among the links in
    // MAPDATA.
    click("frmMapProperties.chkLink#1");
    EXPECT_EQ(command("setvalue frmMapProperties.scrlMusic 5"), "value set");
    EXPECT_EQ(text("frmMapProperties.lblMusic"), "5");
    click("frmMapProperties.cmdMusicPlay"); // no music area 5 defined: nothing plays
    EXPECT_EQ(command("select frmMapProperties.cmbShop 2"), "selected");
    click("frmMapProperties.cmdEditShop");
    // The shop's combo index, 2, is sent as the shop to edit.
    EXPECT_EQ(fieldsOf("EDITSHOP"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(command("select frmMapProperties.cmbWeather 6"), "selected");
    click("frmMapProperties.optInside");
    // Choosing Inside resets the weather to index 0 and disables the box; going back Outside keeps
    // 0 until a weather is chosen again.
    EXPECT_EQ(command("value frmMapProperties.cmbWeather"), "value 0");
    EXPECT_EQ(command("enabled frmMapProperties.cmbWeather"), "enabled 0");
    click("frmMapProperties.optOutside");
    EXPECT_EQ(command("value frmMapProperties.cmbWeather"), "value 0") << "None until a weather is chosen";
    EXPECT_EQ(command("select frmMapProperties.cmbWeather 6"), "selected");
    EXPECT_EQ(command("select frmMapProperties.cmbGCA 4"), "selected");
    EXPECT_EQ(command("setvalue frmMapProperties.scrlPKLimit 25"), "value set");
    EXPECT_EQ(text("frmMapProperties.lblPKLimit"), "25");
    for (const char* box : {"chkIsCaptureMap", "chkNoDrops", "chkNoDuels", "chkBlind", "chkPlayerClip", "chkHidePets",
                            "chkMinionOnlyOne"})
        click(std::string("frmMapProperties.") + box);
    // Slot 1 gets NPC 5, copied down into slot 2; slot 3 NPC 5 as a minion of slot 1; slot 2 deleted again.
    EXPECT_EQ(command("select frmMapProperties.lstNpcs 0"), "selected");
    // Index 4 in the NPC list is NPC 5, the value stored in back.npc[0] below.
    EXPECT_EQ(command("select frmMapProperties.cmbNpc 4"), "selected");
    click("frmMapProperties.cmdNPCAdd");
    click("frmMapProperties.cmdNPCCopy");
    // Copying moves the selection down to slot 2.
    EXPECT_EQ(command("value frmMapProperties.lstNpcs"), "value 1");
    EXPECT_EQ(command("select frmMapProperties.lstNpcs 2"), "selected");
    EXPECT_EQ(command("select frmMapProperties.cmbMinionOf 1"), "selected");
    EXPECT_EQ(command("settext frmMapProperties.txtMinionMsg  To me! "), "typed");
    click("frmMapProperties.cmdNPCAdd");
    EXPECT_EQ(command("line frmMapProperties.lstNpcs 2"), "line 3:  [m:1 'To me!']");
    EXPECT_EQ(command("select frmMapProperties.lstNpcs 1"), "selected");
    click("frmMapProperties.cmdNPCDelete");
    // A deleted slot keeps its number and shows no NPC.
    EXPECT_EQ(command("line frmMapProperties.lstNpcs 1"), "line 2: ");
    EXPECT_EQ(command("select frmMapProperties.lstNpcs 0"), "selected");
    click("frmMapProperties.cmdNPCConv");
    // The script request carries the slot number counted from 1.
    EXPECT_EQ(fieldsOf("EDITNPCSCRIPT"), (std::vector<std::string>{"1"}));
    EXPECT_EQ(command("later click frmMapProperties.cmdConnectionsHelp"), "later");
    ASSERT_EQ(command("waitwindow frmHelpMsg"), "window shown");
    EXPECT_EQ(text("frmHelpMsg.lblTitle"), "Map Connection Linking (mapping)");
    click("frmHelpMsg.cmdClose");
    click("frmMapProperties.cmdOk");
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmMapProperties") == "missing"; }));
    // Send uploads the map as MAPDATA and then closes the editor with MEclose.
    click("frmMapEditor.cmdSend");
    const auto data = server_.waitForMessage("MAPDATA");
    ASSERT_TRUE(data);
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/mapeditor/golden/properties_mapdata.txt"),
                                  describeBytes(data->body + "\xED", 1 << 20) + "\n"));
    EXPECT_EQ(std::vector<std::string>(data->fields.begin(), data->fields.begin() + 19),
              (std::vector<std::string>{"7", "Harbor Town", "3", "4", "8", "9", "0", "0", "5", "3", "4", "5", "2",
                                        "1", "0", "1", "0", "0", "0"}))
        << "header, then the links 0 1 0 0";
    EXPECT_TRUE(server_.waitForMessage("MEclose"));

    // The server stores it and sends it back with its editor data; a second session opens the same values.
    MapFixture back = map_;
    back.revision = map_.revision + 1;
    back.name = "Harbor Town";
    back.moral = 4;
    back.up = 8;
    back.down = 9;
    back.music = 5;
    back.bootMap = 3;
    back.bootX = 4;
    back.bootY = 5;
    back.shop = 2;
    back.npc[0] = 5;
    back.npc[2] = 5;
    back.captureArea = 4;
    back.isCaptureMap = 1;
    back.hidePets = 1;
    // Holds the editor data that goes in a separate message after the map; the map is sent first,
    // then the extra message raw.
    MapExtraFixture extra;
    extra.lastEditor = "Mira";
    extra.weather = 6;
    extra.captureArea = 4;
    extra.isCaptureMap = 1;
    // Tile text and blocked directions that are not set through the properties window also travel
    // in this message.
    extra.tile(6, 9).text = "Welcome";
    extra.tile(3, 2) = {.enabled = 1, .blocked = {1, 0, 1, 0}};
    // Index 2 is the third slot, the minion of slot 1 typed above.
    extra.npcSlots[2] = {.minionOf = 1, .minionMsg = "To me!"};
    extra.noDrops = extra.noDuels = extra.blind = extra.playerClip = extra.hidePets = 1;
    extra.deathMap = 7;
    extra.pkLimit = 25;
    extra.deathX = 2;
    extra.deathY = 3;
    extra.minionOnlyOne = 1;
    ASSERT_TRUE(sendUnknownMap(server_, back));
    server_.sendRaw(mapExtraMessage(back, extra));
    openEditor();
    // The last editor's name comes from the extra message, not from the map.
    EXPECT_EQ(text("frmMapEditor.lblLastEditor"), "Mira");
    openProperties();
    EXPECT_EQ(text("frmMapProperties.txtName"), "Harbor Town");
    // Each entry is split at its space: "cmbMoral 4" queries "value frmMapProperties.cmbMoral" and
    // expects "value 4".
    for (const char* value : {"cmbMoral 4", "scrlMusic 5", "cmbShop 2", "cmbWeather 6", "cmbGCA 4", "chkIsCaptureMap 1",
                              "scrlPKLimit 25", "chkNoDrops 1", "chkNoDuels 1", "chkBlind 1", "chkPlayerClip 1",
                              "chkHidePets 1", "chkMinionOnlyOne 1", "chkLink#1 0", "optOutside 1"}) {
        const std::string v(value);
        const std::size_t blank = v.find(' ');
        EXPECT_EQ(command("value frmMapProperties." + v.substr(0, blank)), "value" + v.substr(blank)) << v;
    }
    // Text boxes are read with text() and compared with the part after the space.
    for (const char* typed : {"txtUp 8", "txtDown 9", "txtBootMap 3", "txtBootX 4", "txtBootY 5", "txtDeathMap 7",
                              "txtDeathX 2", "txtDeathY 3"}) {
        const std::string t(typed);
        EXPECT_EQ(text("frmMapProperties." + t.substr(0, t.find(' '))), t.substr(t.find(' ') + 1)) << t;
    }
    EXPECT_EQ(command("line frmMapProperties.lstNpcs 2"), "line 3:  [m:1 'To me!']");
    click("frmMapProperties.cmdCancel");

    // --- Erase: No changes nothing; Yes empties the map and Undo brings it back.
    const QString question =
        QStringLiteral("Are you sure you'd like to completely erase this entire map? (This includes map properties as well)");
    const QImage full = playField();
    answerBox("menuclick frmMapEditor.mnuEraseMap", question.toStdString(), "No");
    // Only the top-left 96×96 pixels are compared.
    EXPECT_EQ(playField().copy(0, 0, 96, 96), full.copy(0, 0, 96, 96));
    answerBox("menuclick frmMapEditor.mnuEraseMap", question.toStdString(), "Yes");
    // Yes clears the map, so the same corner now differs.
    EXPECT_NE(playField().copy(0, 0, 96, 96), full.copy(0, 0, 96, 96));
    EXPECT_EQ(command("menuclick frmMapEditor.mnuUndo"), "menu clicked");
    // The map's corner (the map's NPC walks elsewhere).
    EXPECT_EQ(playField().copy(0, 0, 96, 96), full.copy(0, 0, 96, 96));

    // --- Copy Map: its line in the chat and the request for the map list.
    EXPECT_EQ(command("menuclick frmMapEditor.mnuCopyMap"), "menu clicked");
    // Copy Map asks the server for the map list and prints its instruction in chat box 7.
    EXPECT_TRUE(server_.waitForMessage("mapreport"));
    EXPECT_NE(command("lines frmMainVelmora.txtChat#7").find("Choose a map to copy this one to (it won't copy unsaved "
                                                             "changes)..."),
              std::string::npos);

    // --- Backups: asked for on opening; an empty list, then three; nothing without a selection.
    ASSERT_TRUE(openModalFromMenu("frmMapEditor.mnuBackupMap", "frmMapBackup"));
    EXPECT_TRUE(server_.waitForMessage("getmapbackups"));
    // The loading picture stays up until the "6d" list arrives.
    EXPECT_EQ(command("visible frmMapBackup.picLoading"), "visible 1");
    // A count of 0 leaves the list empty.
    server_.send("6d", {"0"});
    EXPECT_TRUE(pumpUntil([&] { return command("visible frmMapBackup.picLoading") == "visible 0"; }));
    EXPECT_EQ(command("count frmMapBackup.lstBackups"), "count 0");
    // A count is followed by three fields per backup (date, name, description), which are joined
    // with ", " on each line.
    server_.send("6d", {"3", "12/01", "Mira", "first", "12/02", "Bo", "second", "12/03", "Ana", "third"});
    EXPECT_TRUE(pumpUntil([&] { return command("count frmMapBackup.lstBackups") == "count 3"; }));
    EXPECT_EQ(command("line frmMapBackup.lstBackups 2"), "line 12/03, Ana, third");
    // With nothing selected, Restore and Delete send nothing; nextMessage() below proves that the
    // restore is the first message sent.
    click("frmMapBackup.cmdRestore");
    click("frmMapBackup.cmdDelete");
    EXPECT_EQ(command("select frmMapBackup.lstBackups 2"), "selected");
    click("frmMapBackup.cmdRestore");
    const auto restored = server_.nextMessage();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->id, "restoremapbackup") << "nothing sent before it";
    EXPECT_EQ(restored->fields, (std::vector<std::string>{"2", "1"}));
    click("frmMapBackup.chkCreateNew");
    click("frmMapBackup.cmdRestore");
    EXPECT_EQ(fieldsOf("restoremapbackup"), (std::vector<std::string>{"2", "0"}));
    click("frmMapBackup.cmdDelete");
    EXPECT_EQ(fieldsOf("delmapbackup"), (std::vector<std::string>{"2"}));
    // Tab 0 holds the new backup's description, which is sent trimmed.
    EXPECT_EQ(command("clicktab frmMapBackup.SSTab1 0"), "tab 0");
    EXPECT_EQ(command("settext frmMapBackup.txtDesc  Before the bridge "), "typed");
    click("frmMapBackup.cmdOk");
    EXPECT_EQ(fieldsOf("backupmap"), (std::vector<std::string>{"Before the bridge"}));
    click("frmMapEditor.cmdCancel");

    // --- The next log-in reads the saved preset back.
    EXPECT_EQ(command("later quit"), "later");
    EXPECT_TRUE(client_.waitForExit(15000).has_value());
    // A new process on the same folder, so the preset files saved above are still on disk.
    ClientProcess again{folder_.path()};
    enter(again);
    server_.send("0n");
    ASSERT_EQ(again.command("waitwindow frmMapEditor"), "window shown");
    EXPECT_EQ(again.command("line frmMapEditor.cmbPresetTiles 0"), "line Bridge");
    // With a preset already on disk, the name box is no longer shown on opening.
    EXPECT_EQ(again.command("visible frmMapEditor.picPTName"), "visible 0");
}

} // namespace
} // namespace velmora::test
