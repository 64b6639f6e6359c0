// The session around editing (enter, send, cancel, leave by a map message) and the upload's exact bytes:
// "MAPDATA" for two fixture maps that between them take every branch, read back by a decoder written from
// the message's description, and the other requests of the editor against one golden file.
#include "client/editors/map/MapEditorSession.h"
#include "client/net/modClientTCP.h"
#include "client/net/modMapUpload.h"
#include "client/net/modSocialRequests.h"
#include "client/records/modOptions.h"
#include "platform/sys/Ini.h"
#include "tests/client/RequestGolden.h"
#include "tests/client/mapeditor/MapEditorFixture.h"

#include <optional>

namespace velmora::test {
namespace {

// A "MAPDATA" message read back field by field, independently of the sender.
struct DecodedTile {
    // Twelve numbers per tile: the decoder reads the kind from index 7 and the key door's warp
    // switch from index 11, the fourth data value.
    std::vector<std::int64_t> head; // seven layers, kind, four data values
    // Text is filled only for kinds 7, 12, 14, 15, 18, 20 and 22, and doors only for kind 6; an
    // empty optional means the field was absent from the message, not that it was an empty string.
    std::optional<std::string> text, doors;
    // The count depends on the kind: 15 for kind 12 (five give slots of item, value and chance), 3
    // for kind 17 and 2 for kind 3. Every other kind leaves it empty.
    std::vector<std::int64_t> extras; // resource (15), chest (3) or item (2) values
    // Present only for kind 5 with a last data value of 1.
    std::vector<std::int64_t> warp;   // key door warp (4)
    // Absent whenever the map's tile type count is 0.
    std::optional<std::int64_t> tileType;
    // One value when the first is not 1, five when it is; tile 80 of map A reads {1, 0, 1, 0, 0}.
    std::vector<std::int64_t> blocks; // enabled, then four when enabled
    std::int64_t noFootprints = 0;
};

// `fieldCount` is how many fields the decoder used. Because any leftover fields throw, it always
// equals the message's field count when decoding returns.
struct DecodedMap {
    // `header[0]` carries the map number and `header[1]` the name. The decoder compares
    // `header[3]` with "3" to decide whether a savage drop follows. Map A sets Moral 3 and gets
    // one, and map B has neither.
    std::vector<std::string> header; // number .. shop (13)
    // Starts with 1 followed by four link values, or is the single value 0.
    std::vector<std::int64_t> links;
    std::int64_t tileTypes = 0;
    std::optional<std::int64_t> savageDrop;
    std::vector<DecodedTile> tiles;
    std::vector<std::string> npcs;    // 15 x (npc, tile type, minion of, message)
    // Twelve fixed values, then death x and y only when index 7 is above 0, then two closing
    // values. That gives 16 entries for map A and 14 for map B.
    std::vector<std::int64_t> flags;  // indoors .. hide pets, death x and y when present, tutorial, only one
    std::size_t fieldCount = 0;
};

// Walks the fields in order with one cursor. The branch structure decides how many fields each
// part takes, so a miscounted branch shifts every later field. The shift then shows up as a stoll
// failure, an early end or a surplus, never as a quiet misread. Tiles are indexed x + 16 * y over
// a 16 by 12 map (192).
DecodedMap decodeMapData(const ProtocolMessage& m)
{
    DecodedMap d;
    std::size_t i = 0;
    // Throws once the fields run out, so a message that is too short fails the test instead of
    // reading past its end.
    auto next = [&]() -> const std::string& {
        if (i >= m.fields.size())
            throw std::runtime_error("MAPDATA ends early");
        return m.fields[i++];
    };
    // std::stoll throws on text, so a text field that lands where a number belongs also fails the
    // decode.
    auto number = [&] { return std::stoll(next()); };
    for (int k = 0; k < 13; ++k)
        d.header.push_back(next());
    d.links.push_back(number());
    // Map A's links 0, 0, 1, 0 arrive as 1, 0, 0, 1, 0. Map B's link value 2 does not count as
    // set, so it sends the lone 0.
    if (d.links[0] == 1)
        for (int k = 0; k < 4; ++k)
            d.links.push_back(number());
    d.tileTypes = number();
    // The drop follows only when `header[3]` is exactly "3".
    if (d.header[3] == "3")
        d.savageDrop = number();
    for (int t = 0; t < 192; ++t) {
        DecodedTile tile;
        for (int k = 0; k < 12; ++k)
            tile.head.push_back(number());
        const auto kind = tile.head[7];
        // Kind 12 sends its text first and its 15 give values after it.
        if (kind == 7 || kind == 12 || kind == 14 || kind == 15 || kind == 18 || kind == 20 || kind == 22) {
            tile.text = next();
            if (kind == 12)
                for (int k = 0; k < 15; ++k)
                    tile.extras.push_back(number());
        } else if (kind == 6) {
            tile.doors = next();
        } else if (kind == 17) {
            for (int k = 0; k < 3; ++k)
                tile.extras.push_back(number());
        } else if (kind == 3) {
            for (int k = 0; k < 2; ++k)
                tile.extras.push_back(number());
        }
        // Map A's kind-5 tile has Data4 1, so its four warp values follow. Map B's key door has
        // Data4 0, so none do, even though its record holds a warp map.
        if (kind == 5 && tile.head[11] == 1)
            for (int k = 0; k < 4; ++k)
                tile.warp.push_back(number());
        // With two tile types in map A every tile carries one. Map B and the plain map carry none.
        if (d.tileTypes > 0)
            tile.tileType = number();
        tile.blocks.push_back(number());
        if (tile.blocks[0] == 1)
            for (int k = 0; k < 4; ++k)
                tile.blocks.push_back(number());
        // The last field of every tile, whatever its kind.
        tile.noFootprints = number();
        d.tiles.push_back(tile);
    }
    // Fifteen NPC slots of four strings each.
    for (int k = 0; k < 60; ++k)
        d.npcs.push_back(next());
    for (int k = 0; k < 12; ++k)
        d.flags.push_back(number());
    // Map A has death map 7, so 3 and 4 follow. Map B leaves DeathX at 3 but has no death map, so
    // nothing follows.
    if (d.flags[7] > 0) { // death map
        d.flags.push_back(number());
        d.flags.push_back(number());
    }
    d.flags.push_back(number());
    d.flags.push_back(number());
    // Records the count before the surplus check, so the plain map's 2777 can be asserted.
    d.fieldCount = i;
    if (i != m.fields.size())
        throw std::runtime_error("MAPDATA has " + std::to_string(m.fields.size() - i) + " fields too many");
    return d;
}

// Map A: every tile kind with its extras, a key door that warps, links 0, 0, 1, 0, two tile types, savage,
// death map 7, and a tile whose Enabled must be turned on and one whose Enabled must be turned off.
void fixtureMapA()
{
    // Both records are reset so that values left over from an earlier fixture or test cannot leak
    // into the message.
    CurrentMap = MapRecord{};
    CurrentMapExtra = MapExtraRecord{};
    MapRecord& m = CurrentMap;
    MapExtraRecord& x = CurrentMapExtra;
    // The surrounding spaces are there to prove the name is trimmed on the way out.
    m.Name = "  Editor Vale ";
    m.Revision = 9;
    m.Moral = 3;
    m.Up = 2;
    m.Right = -1;
    m.Music = 4;
    m.BootMap = 5;
    m.BootX = 6;
    m.BootY = 7;
    m.Shop = 8;
    m.Indoors = 1;
    m.Guild = 12;
    // Only the third link is set, giving links 0, 0, 1, 0.
    x.Link[2] = 1;
    x.TileTypeCount = 2;
    x.SavageDropItem = 33;
    x.DeathMap = 7;
    x.DeathX = 3;
    x.DeathY = 4;
    x.PkLimit = 25;
    x.Weather = 2;
    x.NoDrops = 1;
    x.Tutorial = 1;
    x.MinionOnlyOne = 1;
    // Each kind from 0 to 25, apart from 11, sits on (kind % 16, kind / 16), so its decoded tile
    // index equals the kind. Kind 17, for example, lands on (1, 1), index 17.
    for (int kind = 0; kind <= 25; ++kind) {
        if (kind == 11)
            continue;
        TileRecord& t = m.Tile(kind % 16, kind / 16);
        // Only kind 5 gets Data4 1, the value the decoder treats as the warp switch. Every other
        // kind keeps 4.
        t = TileRecord{.Ground = std::int16_t(kind + 1), .Fringe2 = 2, .Type = std::uint8_t(kind), .Data1 = 1,
                       .Data2 = 2, .Data3 = 3, .Data4 = kind == 5 ? 1 : 4};
        x.TileText(kind % 16, kind / 16) = "text " + std::to_string(kind) + " ";
        // Kind 2 gets tile type 2, which the test reads back from tile 2.
        x.TileType(kind % 16, kind / 16) = std::uint8_t(kind % 3);
    }
    TileResourceRecord& r = x.Resource(12, 0);
    // Give slots 1 to 5 hold k, 10k and 100k, which decode as 1, 10, 100, 2, 20, 200 … 5, 50, 500.
    for (int k = 1; k <= 5; ++k) {
        r.GiveItem[k] = k;
        r.GiveValue[k] = 10 * k;
        r.GiveChance[k] = 100 * k;
    }
    x.DoorList(6, 0) = "1" + kSep + "2" + kSep;
    // Warp slots 5 to 8 carry 40, 3, 9, 15 and arrive in that order.
    x.KeyDoorWarp(5, 0)[5] = 40;
    x.KeyDoorWarp(5, 0)[6] = 3;
    x.KeyDoorWarp(5, 0)[7] = 9;
    x.KeyDoorWarp(5, 0)[8] = 15;
    x.ChestSpawnSecs(1, 1) = 60; // kind 17 stands on (1, 1)
    x.ChestQuest(1, 1) = 4;
    x.ChestQuestLevel(1, 1) = 2;
    // Kind 3 stands on (3, 0); these two values are its extras 6, 1.
    x.ItemQuestB(3, 0) = 6;
    x.ItemQuestLevelB(3, 0) = 1;
    // (0, 5) is tile index 80, and (1, 5) below is index 81.
    x.DirBlock(0, 5).Blocked[1] = 1; // Enabled 0 in the record: goes out as 1
    x.DirBlock(1, 5).Enabled = 1;    // nothing blocked: goes out as 0
    // (2, 5) is tile index 82.
    x.Footprint(2, 5).NoFootprints = 1;
    // Slot 1 yields the first four NPC strings "11", "1", "0", "". Slot 2's message goes out
    // untrimmed as " guard ".
    m.Npc[1] = 11;
    x.NpcTileType[1] = 1;
    x.NpcMinionOf[2] = 1;
    x.NpcMinionMsg[2] = " guard ";
    x.NpcQuestKillQuest[3] = 7;
    x.NpcQuestKillLevel[3] = 2;
    x.NpcQuestVisQuest[15] = 9;
    x.NpcQuestVisLevel[15] = 1;
}

// Map B: a key door that does not warp, links 0, 2, 0, 0 (2 counts as unset), no tile types, no savage drop,
// no death map.
void fixtureMapB()
{
    CurrentMap = MapRecord{};
    CurrentMapExtra = MapExtraRecord{};
    CurrentMap.Name = "Plain";
    // Link value 2 is treated as unset, so only the lone 0 is sent.
    CurrentMapExtra.Link[1] = 2;
    // Moral stays 0, so this drop must not appear in the message.
    CurrentMapExtra.SavageDropItem = 33;
    CurrentMapExtra.DeathX = 3;
    // Data4 0 turns the key door's warp off, so the warp map set below is never sent.
    CurrentMap.Tile(4, 4) = TileRecord{.Type = TileKindKeyDoor, .Data1 = 3, .Data4 = 0};
    CurrentMapExtra.KeyDoorWarp(4, 4)[5] = 40;
}

class MapUploadTest : public MapEditorTest {
public:
    void SetUp() override
    {
        MapEditorTest::SetUp();
        // This map number goes out as the first header field, "12".
        me().Map = 12;
    }
    // Drains everything sent before, runs `send`, and expects exactly one message. When nothing
    // was sent it returns an empty message, which the decoder rejects with "MAPDATA ends early".
    ProtocolMessage sentMessage(const std::function<void()>& send)
    {
        (void)sentSince(server_);
        send();
        const auto sent = sentSince(server_);
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? ProtocolMessage{} : sent.front();
    }
};

TEST_F(MapUploadTest, MapDataCarriesEveryBranchAndReadsBack)
{
    fixtureMapA();
    const DecodedMap a = decodeMapData(sentMessage([] { TransmitFramed(MapDataMessage()); }));
    EXPECT_EQ(a.header[0], "12") << "the own player's map";
    EXPECT_EQ(a.header[1], "Editor Vale") << "the name trimmed";
    EXPECT_EQ(a.links, (std::vector<std::int64_t>{1, 0, 0, 1, 0}));
    EXPECT_EQ(a.tileTypes, 2);
    EXPECT_EQ(a.savageDrop, 33);
    const DecodedTile& resource = a.tiles[12];
    EXPECT_EQ(resource.text, "text 12 ") << "texts go as stored";
    EXPECT_EQ(resource.extras, (std::vector<std::int64_t>{1, 10, 100, 2, 20, 200, 3, 30, 300, 4, 40, 400, 5, 50, 500}));
    EXPECT_EQ(a.tiles[6].doors, "1" + kSep + "2" + kSep);
    EXPECT_FALSE(a.tiles[6].text);
    EXPECT_EQ(a.tiles[5].warp, (std::vector<std::int64_t>{40, 3, 9, 15}));
    EXPECT_EQ(a.tiles[17].extras, (std::vector<std::int64_t>{60, 4, 2}));
    EXPECT_EQ(a.tiles[3].extras, (std::vector<std::int64_t>{6, 1}));
    for (int kind : {7, 14, 15, 18, 20, 22})
        EXPECT_EQ(a.tiles[std::size_t(kind)].text, "text " + std::to_string(kind) + " ") << kind;
    for (int kind : {1, 2, 4, 8, 9, 10, 13, 16, 19, 21, 23, 24, 25})
        EXPECT_TRUE(!a.tiles[std::size_t(kind)].text && a.tiles[std::size_t(kind)].extras.empty()) << kind;
    EXPECT_EQ(a.tiles[2].tileType, 2);
    // The sender recomputes Enabled from the blocked sides. Tile 80 has a side blocked but Enabled
    // 0, and goes out as 1. Tile 81 is enabled with nothing blocked, and goes out as 0.
    EXPECT_EQ(a.tiles[80].blocks, (std::vector<std::int64_t>{1, 0, 1, 0, 0}));
    EXPECT_EQ(a.tiles[81].blocks, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(CurrentMapExtra.DirBlock(0, 5).Enabled, 1) << "the recomputed flag stays in the record";
    EXPECT_EQ(CurrentMapExtra.DirBlock(1, 5).Enabled, 0);
    EXPECT_EQ(a.tiles[82].noFootprints, 1);
    EXPECT_EQ(std::vector<std::string>(a.npcs.begin(), a.npcs.begin() + 8),
              (std::vector<std::string>{"11", "1", "0", "", "0", "0", "1", " guard "}));
    // Index 7 is death map 7, followed by death place 3, 4 and the two closing values 1, 1.
    EXPECT_EQ(a.flags, (std::vector<std::int64_t>{1, 2, 0, 0, 12, 1, 0, 7, 25, 0, 0, 0, 3, 4, 1, 1}));

    fixtureMapB();
    const DecodedMap b = decodeMapData(sentMessage([] { TransmitFramed(MapDataMessage()); }));
    EXPECT_EQ(b.links, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(b.tileTypes, 0);
    EXPECT_FALSE(b.savageDrop);
    EXPECT_TRUE(b.tiles[4 + 16 * 4].warp.empty());
    EXPECT_FALSE(b.tiles[0].tileType);
    EXPECT_EQ(b.flags.size(), 14u) << "no death place without a death map";

    CurrentMap = MapRecord{};
    CurrentMapExtra = MapExtraRecord{};
    // The empty map takes 13 header fields, 1 link, 1 tile type count and no drop. Each of the 192
    // tiles takes 14 fields (12 + 1 + 1), giving 2688. Add 60 NPC strings and 14 flags, and the
    // total is 2777.
    EXPECT_EQ(decodeMapData(sentMessage([] { TransmitFramed(MapDataMessage()); })).fieldCount, 2777u) << "the plain map";
}

TEST_F(MapUploadTest, TheEditorsRequestsMatchTheGoldenBytes)
{
    std::string golden;
    // Entries are appended in call order, so the golden file fixes both the bytes and the sequence
    // of requests.
    auto add = [&](const std::string& name, const std::function<void()>& send) {
        golden += requestGoldenEntry(server_, name, send);
    };
    fixtureMapA();
    add("MAPDATA of map A: every kind, a warping key door, links 0 0 1 0, 2 tile types, savage, death map 7",
        [] { TransmitFramed(MapDataMessage()); });
    fixtureMapB();
    add("MAPDATA of map B: a key door without warp, links 0 2 0 0, no tile types, moral 0, no death map",
        [] { TransmitFramed(MapDataMessage()); });
    fixtureMapA();
    // Two lines, each ending in the line mark, with spaces kept as stored.
    CurrentMapExtra.Comments = " first\xB6second\xB6 ";
    add("MAPCOM of two lines", [] { TransmitFramed(MapCommentMessage(CurrentMapExtra.Comments)); });
    add("MAPNPCQ of map A's slots", [] { TransmitFramed(MapNpcQuestsMessage()); });
    enter();
    add("MEclose", [] { LeaveMapEditor(); });
    // Tiles are 32 pixels, so (3 * 32 + 5, 4 * 32 + 5) lies inside view tile (3, 4). The second
    // argument is the Shift state.
    add("admv: a Shift press on view tile (3, 4)", [&] { game().picScreen_MouseDown(1, 1, 3 * 32 + 5, 4 * 32 + 5); });
    enter();
    // Selects the Info tool, so the following mouse release asks for tile information instead of
    // painting.
    editor().cmdInfoAtt_Click();
    add("REQUESTTILEINFO: the Info tool released on map tile (9, 10)",
        [&] { game().picScreen_MouseUp(1, 0, 9 * 32 + 1, 10 * 32 + 1); });
    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/client/mapeditor/golden/map_editor_requests.txt"), golden));
}

TEST_F(MapUploadTest, TheClickWarpSendsOnlyForATileOnTheMap)
{
    struct Row {
        int scrolled;
        QPointF at;
        std::vector<std::string> fields; // empty: nothing sent
    };
    // The rows imply that with ScrlMaps 1, view tile (7, 5) lands on the player's own tile (3, 2).
    // View (0, 0) would then fall at (-4, -3), off the map, and sends nothing.
    me().X = 3;
    me().Y = 2;
    for (const Row& r : {Row{0, {15 * 32 + 31, 11 * 32 + 31}, {"15", "11"}}, Row{1, {0, 0}, {}},
                         Row{1, {7 * 32, 5 * 32}, {"3", "2"}}, Row{0, {-1, 5}, {}}}) {
        ScrlMaps = std::uint8_t(r.scrolled);
        (void)sentSince(server_);
        SendClickWarpRequest(float(r.at.x()), float(r.at.y()));
        const auto sent = sentSince(server_);
        if (r.fields.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_TRUE(sent[0].enciphered);
            EXPECT_EQ(sent[0].id, "admv");
            EXPECT_EQ(sent[0].fields, r.fields);
        }
    }
}

TEST_F(MapEditorTest, CommentsConvertExactlyBetweenTheRecordAndTheBox)
{
    struct Row {
        std::string stored, box;
    };
    // Stored comments end every line with the line mark. The box separates lines with CRLF and has
    // no trailing break. Empty text stays empty both ways.
    for (const Row& r : {Row{"", ""}, Row{"one\xB6", "one"}, Row{"one\xB6two\xB6", "one\r\ntwo"},
                         Row{"\xB6middle\xB6\xB6", "\r\nmiddle\r\n"}}) {
        EXPECT_EQ(CommentsToBoxText(r.stored), r.box) << r.stored;
        EXPECT_EQ(CommentsFromBoxText(r.box), r.stored) << r.box;
    }
    EXPECT_EQ(CommentsToBoxText("a\xB6tail"), "a\r\ntail") << "a last line without its mark";
    // Conversion from the box trims the outer spaces and then marks every line, including the
    // last.
    EXPECT_EQ(CommentsFromBoxText("  a\r\nb  "), "a\xB6" "b\xB6") << "the box's text is trimmed";
}

TEST_F(MapEditorTest, SendUploadsInOrderAndShowsTheOldMapUntilTheServerSendsIt)
{
    struct Row {
        int access;
        std::string comments; // typed into the box; "=" keeps the stored ones
        std::vector<std::string> ids;
    };
    // Access 2 sends only the map and the close. Access 3 adds MAPNPCQ before the map, and
    // comments changed in the box add MAPCOM ahead of both.
    for (const Row& r : {Row{2, "=", {"MAPDATA", "MEclose"}}, Row{3, "=", {"MAPNPCQ", "MAPDATA", "MEclose"}},
                         Row{3, "new line", {"MAPCOM", "MAPNPCQ", "MAPDATA", "MEclose"}}}) {
        SCOPED_TRACE(r.access);
        me().Access = std::uint8_t(r.access);
        CurrentMap = MapRecord{};
        CurrentMapExtra = MapExtraRecord{};
        CurrentMapExtra.Comments = "kept\xB6";
        CurrentMapExtra.LastEditor = "";
        frmMapEditor& e = enter();
        EXPECT_EQ(e.lblLastEditor->text(), QStringLiteral("<none>"));
        EXPECT_EQ(e.txtMapComments->Text(), QStringLiteral("kept"));
        if (r.comments != "=")
            e.txtMapComments->setText(QString::fromStdString(r.comments));
        // Paints ground image 8 onto map tile (0, 0), the one the decoded tile 0 is checked
        // against.
        chooseTile(8);
        e.optGround->setChecked(true);
        click(1, 16, 16);
        (void)sentSince(server_);
        e.cmdSend_Click();
        std::vector<std::string> ids;
        std::optional<DecodedMap> sentMap;
        for (const ProtocolMessage& m : sentSince(server_)) {
            ids.push_back(m.id);
            if (m.id == "MAPDATA")
                sentMap = decodeMapData(m);
        }
        EXPECT_EQ(ids, r.ids);
        ASSERT_TRUE(sentMap);
        EXPECT_EQ(sentMap->tiles[0].head[0], 8) << "the painted map goes up";
        // The editor put the saved map back in place: tile (0, 0) still has the ground it had
        // before painting.
        EXPECT_EQ(CurrentMap.Tile(0, 0).Ground, 0) << "the old map shows until the server sends it";
        EXPECT_FALSE(InEditor);
        EXPECT_FALSE(platform::forms::isLoaded<frmMapEditor>());
        // Deletes the closed editor now, so the next row's `enter()` builds a fresh window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MapEditorTest, CancelAndMapMessagesRestoreOrReplaceTheMap)
{
    // Cancel restores tiles and extra data alike, keeps the run-time state, and saves the picker's row.
    CurrentMap.Tile(2, 2).Ground = 5;
    CurrentMapExtra.TileText(2, 2) = "sign";
    // Captured before entering, so the checks after Cancel and after unloading compare against the
    // map as it was before any edit.
    const EditedMapState before = CaptureEditedMap();
    frmMapEditor& e = enter();
    e.tabsSel->setTab(EditorTabAttributes);
    e.optTileType->setChecked(true); // its Click fills the tile type list
    e.cmbTileType->setListIndex(1); // "<new>": the map gets a tile type
    click(1, 2 * 32 + 16, 2 * 32 + 16);
    e.optBlocked->setChecked(true);
    click(1, 2 * 32 + 16, 2 * 32 + 16);
    // Written during the session, like run-time state, and expected to survive Cancel.
    CurrentMapExtra.SignText(0, 0) = "read during the session";
    EXPECT_NE(CaptureEditedMap(), before);
    e.scrlPicture->setValue(e.scrlPicture->maximum());
    const int row = e.scrlPicture->value();
    e.cmdCancel_Click();
    EXPECT_EQ(CaptureEditedMap(), before);
    EXPECT_EQ(CurrentMapExtra.SignText(0, 0), "read during the session");
    EXPECT_EQ(MEPos, row);
    // Cancel also writes the picker's row to the options file.
    EXPECT_EQ(platform::Ini::getString(OptionsFile(), "Mira", "MEPos"), std::to_string(row));

    // Leaving the game (the game windows unloaded) ends the session the same way.
    enter();
    click(1, 2 * 32 + 16, 2 * 32 + 16);
    (void)sentSince(server_);
    // Unloading the game windows restores the map and sends one MEclose, as Cancel does.
    UnloadGameWindows();
    EXPECT_EQ(CaptureEditedMap(), before);
    EXPECT_FALSE(InEditor);
    const auto closed = sentSince(server_);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].id, "MEclose");

    // The close box leaves as Cancel does: no window gone while the session stays.
    frmMapEditor& closing = enter();
    chooseTile(8);
    click(1, 2 * 32 + 16, 2 * 32 + 16);
    ASSERT_NE(CaptureEditedMap(), before);
    closing.scrlPicture->setValue(0);
    (void)sentSince(server_);
    // `close()` returns true: the window goes and the session ends with it, so the editor never
    // disappears while the session stays open.
    EXPECT_TRUE(closing.close());
    EXPECT_FALSE(InEditor);
    EXPECT_FALSE(platform::forms::isLoaded<frmMapEditor>());
    EXPECT_EQ(CaptureEditedMap(), before);
    EXPECT_EQ(MEPos, 0);
    const auto closedByBox = sentSince(server_);
    ASSERT_EQ(closedByBox.size(), 1u);
    EXPECT_EQ(closedByBox[0].id, "MEclose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A row beyond the picker's range starts it at 0.
    MEPos = 999;
    EXPECT_EQ(enter().scrlPicture->value(), 0);
    LeaveMapEditor();

    // "q" ends the session without "MEclose" and without restoring: the arriving map replaces the edited one.
    enter();
    click(1, 16, 16);
    (void)sentSince(server_);
    // Sends nothing and leaves the painted tile in place, since the arriving map replaces it.
    EndMapEditorForNewMap();
    EXPECT_FALSE(InEditor);
    EXPECT_TRUE(sentSince(server_).empty());

    // Send while disconnected keeps the session and says so.
    frmMapEditor& again = enter();
    // Only the socket is closed, so the session stays open and Send meets a dead connection.
    GameConnection().Socket().Close(); // the socket alone: a dropped connection would also end the session
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("The map was not sent; it is still open in the editor."),
                          QStringLiteral("Velmora"), platform::MsgResult::Ok);
    again.cmdSend_Click();
    EXPECT_TRUE(InEditor);
    EXPECT_TRUE(platform::forms::isLoaded<frmMapEditor>());
    // The one expected message box was shown and answered.
    EXPECT_EQ(dialogs.pending(), 0u);
}

} // namespace
} // namespace velmora::test
