// The play field's mouse with real mouse events on the game window: the tile search and its 350 ms limit, the
// right button's map click, staff clicks, completing "/npcmapsearch", clicks on an open container and picking
// from it, and the map link.
#include "tests/client/play/PlayFixture.h"

namespace velmora::test {
namespace {

class PlayFieldMouseTest : public PlayTest {
public:
    void SetUp() override
    {
        PlayTest::SetUp();
        ASSERT_TRUE(connectTo(server_));
        shownGame();
    }

    // The centre of view tile (x, y).
    static QPoint at(int x, int y) { return {x * 32 + 16, y * 32 + 16}; }

    void press(QPoint where, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mousePress(game().picScreen, button, mods, where);
        QTest::mouseRelease(game().picScreen, button, mods, where);
    }

    // The messages sent since the last call, each as its identifier and fields joined by blanks (a search's
    // token as "<seed>s<counter>").
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (ProtocolMessage m : sentSince(server_)) {
            if (m.id == "search" && m.fields.size() == 4) {
                const auto token = FakeServer::actionToken(m.fields[3]);
                m.fields[3] = token ? std::to_string(token->seed) + "s" + std::to_string(token->counter) : "?";
            }
            std::string line = m.id;
            for (const std::string& f : m.fields)
                line += " " + f;
            out.push_back(line);
        }
        return out;
    }

    FakeServer server_;
};

TEST_F(PlayFieldMouseTest, APressSearchesItsTileAtMostOnceIn350Ms)
{
    press(at(3, 2));
    clock_.advance(300);
    press(at(4, 2));
    clock_.advance(100);
    press(at(5, 2), Qt::RightButton);
    EXPECT_EQ(sent(), (std::vector<std::string>{"search 3 2 1 17s2", "search 5 2 2 17s3", "maprclk 5 2"}));

    // In the 3 x 3 view the click tile is a map tile: view tile 0 with the own player on column 2 lies outside
    // the map. Nothing is sent, but the wait starts again.
    ScrlMaps = 1;
    me().X = 2;
    clock_.advance(400);
    press(at(0, 5));
    clock_.advance(300);
    press(at(7, 5));
    EXPECT_EQ(sent(), std::vector<std::string>{});
    clock_.advance(51);
    press(at(7, 5));
    EXPECT_EQ(sent(), std::vector<std::string>{"search 2 7 1 17s4"});
}

TEST_F(PlayFieldMouseTest, StaffWithAModifierWarpInsteadOfSearching)
{
    struct Case {
        std::uint8_t access;
        Qt::KeyboardModifiers mods;
        bool searches;
    };
    for (const Case c :
         {Case{2, Qt::ShiftModifier, false}, Case{2, Qt::ControlModifier, false}, Case{2, Qt::AltModifier, false},
          Case{2, {}, true}, Case{1, Qt::ShiftModifier, true}, Case{0, Qt::ControlModifier, true}}) {
        SCOPED_TRACE(testing::Message() << "access " << int(c.access) << " modifiers " << c.mods.toInt());
        me().Access = c.access;
        clock_.advance(1000);
        press(at(1, 1), Qt::LeftButton, c.mods);
        const std::vector<std::string> s = sent();
        ASSERT_EQ(s.size(), 1u);
        // Staff with a modifier get the enciphered click warp to the tile instead of the search.
        EXPECT_EQ(s[0].starts_with("search "), c.searches) << s[0];
        EXPECT_EQ(s[0] == "admv 1 1", !c.searches) << s[0];
    }
}

TEST_F(PlayFieldMouseTest, AClickOnAnNpcCompletesTheNpcSearchLine)
{
    MapNpcs[4].Num = 33;
    MapNpcs[4].X = 3;
    MapNpcs[4].Y = 2;
    struct Case {
        const char* name;
        QPoint where;
        std::string line;
    };
    const Case cases[] = {
        {"on the NPC", at(3, 2), "/npcmapsearch 33"},
        {"beside it", at(4, 2), "/npcmapsearch"},
        {"where only empty slots lie", at(0, 0), "/npcmapsearch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatInput = "/npcmapsearch";
        clock_.advance(1000);
        press(c.where);
        EXPECT_EQ(ChatInput, c.line);
        EXPECT_EQ(sent(), std::vector<std::string>{});
    }
}

TEST_F(PlayFieldMouseTest, AnOpenContainerTakesTheClicksOnItsGridAndGivesItemsByDoubleClick)
{
    // A four-slot container in front of a player at the map's right edge: the grid moves left to columns 13
    // and 14, rows 4 and 5. Slot 3 is its bottom-left.
    me().X = 15;
    me().Y = 5;
    me().Dir = 3;
    CurrentMapExtra.ContainerOpen = -1;
    CurrentMapExtra.ContainerSlots = 4;
    CurrentMapExtra.ContainerItems.recreate(4, 4);
    QTest::mouseMove(game().picScreen, at(13, 4));
    ASSERT_TRUE(pumpUntil([] { return MouseTileX == 13 && MouseTileY == 4; }, 1000));
    press(at(13, 4));
    EXPECT_EQ(sent(), std::vector<std::string>{}) << "a press on the grid is the double click's";

    struct Case {
        std::int16_t item;
        std::vector<std::string> sent;
    };
    for (const Case& c : {Case{0, {}}, Case{2001, {}}, Case{1, {"pickupih 3 16 5"}}, Case{2000, {"pickupih 3 16 5"}}}) {
        SCOPED_TRACE(c.item);
        CurrentMapExtra.ContainerItems[3].Item = c.item;
        QTest::mouseMove(game().picScreen, at(13, 5));
        pumpUntil([] { return MouseTileY == 5; }, 1000);
        clock_.advance(1000);
        QTest::mouseDClick(game().picScreen, Qt::LeftButton, {}, at(13, 5));
        EXPECT_EQ(sent(), c.sent);
    }

    // In the 3 x 3 view the pointer's tile is a map tile too: the one-slot container in front of the player on
    // (8, 6) is map tile (8, 5), view tile (7, 4).
    ScrlMaps = 1;
    me().X = 8;
    me().Y = 6;
    me().Dir = 0;
    CurrentMapExtra.ContainerSlots = 1;
    QTest::mouseMove(game().picScreen, at(7, 4));
    ASSERT_TRUE(pumpUntil([] { return MouseTileX == 7 && MouseTileY == 4; }, 1000));
    clock_.advance(1000);
    QTest::mouseDClick(game().picScreen, Qt::LeftButton, {}, at(7, 4));
    EXPECT_EQ(sent(), std::vector<std::string>{"pickupih 1 8 5"});
}

TEST_F(PlayFieldMouseTest, AReleaseOnTheLinkIconChecksTheMapsLink)
{
    CurrentMap.Tile(5, 7).Type = TileKindUrl;
    struct Case {
        QPoint where;
        bool editing;
        bool sent;
    };
    for (const Case c : {Case{{10, 10}, false, true}, Case{{43, 40}, false, true}, Case{{44, 10}, false, false},
                         Case{{10, 41}, false, false}, Case{{10, 10}, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.where.x() << ", " << c.where.y() << (c.editing ? " editing" : ""));
        InEditor = c.editing;
        clock_.advance(1000);
        QTest::mouseRelease(game().picScreen, Qt::LeftButton, {}, c.where);
        const std::vector<std::string> s = sent();
        EXPECT_EQ(std::count(s.begin(), s.end(), "chkurl"), c.sent ? 1 : 0);
    }
}

TEST_F(PlayFieldMouseTest, WhileThePasswordBoxShowsTheFieldOnlyHandsItTheFocus)
{
    game().picPassword->show();
    press(at(2, 2));
    EXPECT_EQ(sent(), std::vector<std::string>{});
    EXPECT_TRUE(pumpUntil([] { return game().txtPassword->hasFocus(); }, 1000));
}

} // namespace
} // namespace velmora::test
