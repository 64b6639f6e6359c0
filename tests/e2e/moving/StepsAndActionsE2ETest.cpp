// Steps and actions in a running game session of the real program: keys on the game window's play field make
// the frame send steps from the old tile with the next action token, refuse steps that the map, a door, a warp's
// level or another player forbid (turning the character instead), turn on the spot with the emote key, attack
// while Control is held, talk, pick up, and use the key at a door the server then opens.
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kSeed = 17;
constexpr int kKeyItem = 12;
constexpr int kKeySlot = 7;

// Map 7 with what stops or lets through a step: a link upwards (map 8), a blocked tile (4, 4), an edge tile
// blocked upwards (5, 0), a key door (5, 4) for item 12, a warp for level 50 and up (7, 4), and upward blocks
// on (5, 4) and (9, 6) that end a walk after one step.
MapFixture stepMap()
{
    MapFixture map = fixtureMap();
    map.up = 8;
    map.tile(4, 4).type = 1;
    map.tile(5, 0).enabled = 1;
    map.tile(5, 0).blocked = {1, 0, 0, 0};
    MapFixtureTile& door = map.tile(5, 4);
    door.type = 5;
    door.data1 = kKeyItem;
    door.enabled = 1;
    door.blocked = {1, 0, 0, 0};
    map.tile(7, 4).type = 2;
    map.tile(7, 4).data4 = 50;
    map.tile(9, 6).enabled = 1;
    map.tile(9, 6).blocked = {1, 0, 0, 0};
    return map;
}

class StepsAndActionsE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_), "");
        entered_.start();
        server_.send("7f", {std::to_string(kSeed)});
        server_.send("g", playerData(1, "Mira", 7, 4, 6, Down));
        const MapFixture map = stepMap();
        ASSERT_TRUE(sendUnknownMap(server_, map));
        ASSERT_TRUE(pumpUntil([&] { return own() == ownState(4, 6, Down); })) << own();
    }

    std::string own() { return client_.command("own"); }
    static std::string ownState(int x, int y, int dir, int moving = 0, int waiting = 0)
    {
        return "own 7 " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(dir) + " " +
               std::to_string(moving) + " " + std::to_string(waiting);
    }

    // The server puts the own player on (x, y) facing `dir`, standing, and ends any wait for a map.
    void place(int x, int y, int dir, int invisible = 0)
    {
        server_.send("g", playerData(1, "Mira", 7, x, y, dir, 0, invisible));
        server_.send("m", {std::to_string(x), std::to_string(y)});
        ASSERT_TRUE(pumpUntil([&] { return own() == ownState(x, y, dir); })) << own();
    }

    void press(const std::string& key, int mask = 0)
    {
        EXPECT_EQ(client_.command("gamekey press " + key + " " + std::to_string(mask)), "key") << key;
    }
    void release(const std::string& key, int mask = 0)
    {
        EXPECT_EQ(client_.command("gamekey release " + key + " " + std::to_string(mask)), "key") << key;
    }

    // The next message must be a step from (x, y) with the action token's counter at `counter`.
    void expectStep(int counter, int dir, int moving, int x, int y)
    {
        const auto step = server_.nextMessage();
        ASSERT_TRUE(step.has_value()) << "no step";
        ASSERT_EQ(step->id, "pmv") << step->body;
        ASSERT_EQ(step->fields.size(), 6u);
        EXPECT_EQ(FakeServer::actionToken(step->fields[0]), (ActionTokenValue{kSeed, counter}));
        EXPECT_EQ(std::vector<std::string>(step->fields.begin() + 1, step->fields.end()),
                  (std::vector<std::string>{std::to_string(dir), std::to_string(moving), std::to_string(x),
                                            std::to_string(y), "7"}));
    }

    // The last paragraph of chat tab t with its colour runs.
    std::string lastChatLine(int t)
    {
        const std::string answer = client_.command("lines frmMainVelmora.txtChat#" + std::to_string(t));
        const QStringList lines = QString::fromStdString(answer).split(QLatin1Char('\t'));
        return lines.last().toStdString();
    }

    void waitSinceEntry(int ms)
    {
        pumpUntil([&] { return entered_.elapsed() > ms; }, ms + 1000);
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    QElapsedTimer entered_;
};

// Running is the session's default; Shift walks, and End turns running off (Shift then runs). Each step leaves
// from the tile the character stood on and takes the next action token; the blocked tile beyond stops the walk.
TEST_F(StepsAndActionsE2ETest, StepsRunOrWalkByAutoRunAndShiftWithTheTokenCountingUp)
{
    const struct {
        bool shift;
        int moving;
    } steps[] = {{false, 2}, {true, 1}, {false, 1}, {true, 2}};
    int counter = 1;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i == 2) {
            press("End");
            release("End");
            EXPECT_TRUE(pumpUntil([&] { return lastChatLine(7) == "{#ffffff}Autorun now disabled."; }))
                << lastChatLine(7);
        }
        place(4, 6, Up);
        if (steps[i].shift)
            press("Shift", 1);
        press("Up", steps[i].shift ? 1 : 0);
        expectStep(++counter, Up, steps[i].moving, 4, 6);
        EXPECT_TRUE(pumpUntil([&] { return own() == ownState(4, 5, Up); })) << "the slide ends on the tile above";
        release("Up");
        if (steps[i].shift)
            release("Shift");
    }
    EXPECT_TRUE(server_.expectNothing(200));
}

// A refused step turns the character (sending the new direction) and sends no step; a link at the edge asks
// for the next map instead. Invisibility passes a closed door, the map's player clip lets players pass, and
// the emote key turns without stepping.
TEST_F(StepsAndActionsE2ETest, RefusedStepsTurnTheCharacterAndSendNoStep)
{
    waitSinceEntry(1100); // the warp's level line shows at most once a second after the last action
    server_.send("g", playerData(2, "Bob", 7, 9, 6, Down));

    const struct {
        const char* what;
        int x, y, facing;
        const char* key;
        int invisible;
        const char* sent; // "pmv": a step from (x, y)
        std::vector<std::string> fields;
    } cases[] = {
        {"blocked tile", 4, 5, Down, "Up", 0, "playerdir", {"0"}},
        {"directional block", 3, 2, Right, "Left", 0, "playerdir", {"2"}},
        {"blocked edge, whatever the link", 5, 0, Down, "Up", 0, "playerdir", {"0"}},
        {"closed key door", 5, 5, Down, "Up", 0, "playerdir", {"0"}},
        {"warp above the level", 7, 5, Down, "Up", 0, "playerdir", {"0"}},
        {"another player", 9, 7, Down, "Up", 0, "playerdir", {"0"}},
        {"edge with a link", 2, 0, Down, "Up", 0, "requestnewmap", {"0"}},
        {"closed door while invisible", 5, 5, Down, "Up", 1, "pmv", {}},
    };
    int counter = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.x, c.y, c.facing, c.invisible);
        press(c.key);
        if (std::string(c.sent) == "pmv")
            expectStep(++counter, Up, 2, c.x, c.y);
        else
            EXPECT_TRUE(server_.expectMessage(c.sent, c.fields));
        release(c.key);
    }
    EXPECT_EQ(lastChatLine(7), "{#ff0000}You must be at least level 50 to continue!");
    EXPECT_TRUE(pumpUntil([&] { return own() == ownState(5, 4, Up); })) << "invisible, through the door";

    // With the map's player clip on, the other player no longer stands in the way.
    server_.send("7u", {"7", "1"});
    place(9, 7, Down);
    press("Up");
    expectStep(++counter, Up, 2, 9, 7);
    release("Up");

    // The emote key held: an arrow turns the character on the spot, once per new direction.
    place(4, 6, Down);
    press("Backquote");
    press("Left");
    EXPECT_TRUE(server_.expectMessage("playerdir", {"2"}));
    release("Left");
    press("Up");
    EXPECT_TRUE(server_.expectMessage("playerdir", {"0"}));
    release("Up");
    release("Backquote");
    EXPECT_EQ(own(), ownState(4, 6, Up));
    EXPECT_TRUE(server_.expectNothing(200)) << "no step and no second turn";
}

// Enter picks up; Control held attacks with the next action token, not again within a second but again once
// the last attack is more than a second old, and its release stops the attack.
TEST_F(StepsAndActionsE2ETest, EnterPicksUpAndHeldControlAttacks)
{
    waitSinceEntry(300);
    press("Return");
    EXPECT_TRUE(server_.expectMessage("mapgetitem", {}));
    press("Control", 2);
    const auto attack = server_.nextMessage();
    ASSERT_TRUE(attack && attack->id == "attack") << (attack ? attack->body : "nothing");
    ASSERT_EQ(attack->fields.size(), 1u);
    EXPECT_EQ(FakeServer::actionToken(attack->fields[0]), (ActionTokenValue{kSeed, 2}));
    EXPECT_TRUE(server_.expectNothing(500)) << "one attack while the last is under a second old";
    const auto again = server_.nextMessage(2500);
    ASSERT_TRUE(again && again->id == "attack") << (again ? again->body : "nothing");
    ASSERT_EQ(again->fields.size(), 1u);
    EXPECT_EQ(FakeServer::actionToken(again->fields[0]), (ActionTokenValue{kSeed, 3}));
    release("Control");
    EXPECT_TRUE(server_.expectMessage("stpak", {}));
    EXPECT_TRUE(server_.expectNothing(100));
}

TEST_F(StepsAndActionsE2ETest, AltWithNothingUsableInFrontTalks)
{
    place(4, 6, Left);
    press("Alt", 4);
    EXPECT_TRUE(server_.expectMessage("npctalk", {}));
    release("Alt");
    EXPECT_TRUE(server_.expectNothing(200));
}

// Alt facing a key door uses the key from the slot that holds it; the door opens when the server says so, and
// the character then walks through it.
TEST_F(StepsAndActionsE2ETest, AltAtAKeyDoorUsesTheKeyAndTheOpenedDoorLetsThePlayerThrough)
{
    server_.send("8", {std::to_string(kKeySlot), std::to_string(kKeyItem), "1", "0", "0", ""});
    place(5, 5, Up);
    press("Alt", 4);
    const auto use = server_.nextMessage();
    ASSERT_TRUE(use && use->id == "USEITEM") << (use ? use->body : "nothing");
    ASSERT_EQ(use->fields.size(), 2u);
    EXPECT_EQ(use->fields[0], std::to_string(kKeySlot));
    EXPECT_EQ(FakeServer::actionToken(use->fields[1]), (ActionTokenValue{kSeed, 2}));
    release("Alt");

    press("Up");
    EXPECT_TRUE(server_.expectNothing(200)) << "the door is still closed";
    release("Up");
    server_.send("0m", {"1", "1", "5", "4"});
    press("Up");
    expectStep(3, Up, 2, 5, 5);
    release("Up");
    EXPECT_TRUE(pumpUntil([&] { return own() == ownState(5, 4, Up); })) << own();
}

} // namespace
} // namespace velmora::test
