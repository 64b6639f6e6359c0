// The held attack and talk on a manual clock, the pick-up's limits, bombs from the fuse to the end of the
// explosion, and the lookup of a player by the start of a name.
#include "client/core/modAttack.h"
#include "tests/client/play/PlayFixture.h"

namespace velmora::test {
namespace {

// Each test runs connected to server_, and only the ids of the sent messages are compared.
class HeldActionsTest : public PlayTest {
public:
    void SetUp() override
    {
        PlayTest::SetUp();
        ASSERT_TRUE(connectTo(server_));
    }

    std::vector<std::string> sentIds()
    {
        std::vector<std::string> ids;
        for (const ProtocolMessage& m : sentSince(server_))
            ids.push_back(m.id);
        return ids;
    }

    FakeServer server_;
};

TEST_F(HeldActionsTest, ControlHeldAttacksAboutOnceASecondNeverTwiceWithinOne)
{
    // Control is marked held directly rather than through a key event, so the loop below alone
    // drives the attacks on the manual clock.
    ControlKeyHeld = true;
    std::vector<std::int64_t> attacks;
    // The loop moves in 16 ms steps from 0 to 3488 ms, which is 219 frames.
    for (int t = 0; t <= 3500; t += 16) {
        // The player drawing ends the attack pose once a second has passed since the attack.
        if (platform::elapsedMoreThan(clock_.now(), me().AttackTimer, 1000))
            me().Attacking = 0;
        const platform::StoredTick before = me().AttackTimer;
        RunHeldAttackOrTalk();
        // A changed attack timer marks a frame in which an attack was made.
        if (me().AttackTimer != before)
            attacks.push_back(clock_.now());
        clock_.advance(16);
    }
    // Every attack sends exactly one "attack" message and nothing else.
    EXPECT_EQ(sentIds(), std::vector<std::string>(attacks.size(), "attack"));
    // Gaps must exceed 1000 ms, so 3.5 s allows at most four attacks. If each comes at the first
    // tick past a second, they fall at 0, 1008, 2016 and 3024.
    EXPECT_GE(attacks.size(), 3u);
    EXPECT_LE(attacks.size(), 4u);
    for (std::size_t i = 1; i < attacks.size(); ++i)
        EXPECT_GT(attacks[i] - attacks[i - 1], 1000);
}

TEST_F(HeldActionsTest, NothingIsHeldWhileTheConversationIsOpenOrThePoseShows)
{
    // Both keys are held. Neither an open conversation nor a shown attack pose may let either
    // action through.
    ControlKeyHeld = AltKeyHeld = true;
    ConvOpen = true;
    RunHeldAttackOrTalk();
    ConvOpen = false;
    me().Attacking = 1;
    RunHeldAttackOrTalk();
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(HeldActionsTest, EnterPicksUpAtMostEvery250MsAndOnlyWhenAllowed)
{
    struct Case {
        const char* name;
        std::int64_t after; // ms after the first pick-up
        bool allowed;       // the server's "1u" came
        const char* typed;
        std::uint8_t duel;
        bool sent;
    };
    const Case cases[] = {
        {"within 250 ms, even when allowed again", 200, true, "", 0, false},
        {"at exactly 250 ms", 250, true, "", 0, false},
        {"after 250 ms", 251, true, "", 0, true},
        {"not before the server allowed it", 1000, false, "", 0, false},
        {"not while text is typed", 1000, true, "hello", 0, false},
        {"a typed line of blanks is no text", 1000, true, "   ", 0, true},
        {"not during a duel", 1000, true, "", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetPlay();
        // The first pick-up sends and clears the allowance, so a second one needs both the
        // server's permission and the time gate.
        TryPickUp();
        ASSERT_EQ(sentIds(), std::vector<std::string>{"mapgetitem"});
        EXPECT_FALSE(ItemRequestAllowed);
        // The gate needs more than 250 ms: 250 is refused and 251 passes.
        clock_.advance(c.after);
        ItemRequestAllowed = c.allowed;
        ChatInput = c.typed;
        DuelActive = c.duel;
        TryPickUp();
        EXPECT_EQ(sentIds(), c.sent ? std::vector<std::string>{"mapgetitem"} : std::vector<std::string>{});
        // This moves the clock well past the gate, so the next case's first pick-up is not held
        // back by this one.
        clock_.advance(1000);
    }
}

TEST_F(HeldActionsTest, ABombBurnsItsFuseExplodesAndIsFreedAfterItsLastFrame)
{
    BombRecord& bomb = CurrentMapExtra.Bombs[0];
    bomb.Fuse = 3;
    // The timer stores the current tick as a 32-bit value, the moment the bomb arrived.
    bomb.Timer = static_cast<std::int32_t>(clock_.now());
    const std::int64_t arrived = clock_.now();
    std::int64_t exploded = 0, freed = 0, lastFrameChange = 0;
    int lastElapsed = 0;
    // The cap of 400 frames (6.4 s) ends the loop even if the bomb is never freed.
    for (int frame = 0; frame < 400 && freed == 0; ++frame) {
        clock_.advance(16);
        // The state is read before AdvanceBombs, so the frame in which the explosion starts can be
        // told apart.
        const std::uint8_t burning = bomb.Exploded == 0;
        AdvanceBombs();
        if (burning && bomb.Exploded == 1) {
            exploded = clock_.now();
            // Elapsed had counted the fuse seconds up to 3 and restarts at 0 for the explosion
            // frames.
            EXPECT_EQ(lastElapsed, 3) << "the fourth second ends the fuse";
            EXPECT_EQ(bomb.Elapsed, 0);
            lastFrameChange = clock_.now();
        } else if (bomb.Exploded == 1 && bomb.Elapsed != lastElapsed) {
            EXPECT_EQ(bomb.Elapsed, lastElapsed + 1);
            // Frame 1 may follow frame 0 sooner. Only frames 2 to 8 are checked to come more than
            // 70 ms after the previous one.
            if (bomb.Elapsed > 1) {
                EXPECT_GT(clock_.now() - lastFrameChange, 70) << "frame " << int(bomb.Elapsed);
            }
            lastFrameChange = clock_.now();
        }
        // A fuse of 0 marks the bomb as freed, which ends the loop.
        if (bomb.Fuse == 0)
            freed = clock_.now();
        lastElapsed = bomb.Elapsed;
    }
    // Four seconds of fuse, with the 16 ms steps adding less than 100 ms.
    EXPECT_GT(exploded - arrived, 4000);
    EXPECT_LT(exploded - arrived, 4100);
    EXPECT_EQ(bomb.Exploded, 0);
    // Eight frames of more than 70 ms each make over 560 ms, and the test allows up to 720 ms.
    EXPECT_GT(freed - exploded, 8 * 70) << "frame 0 at once, then frames 1 to 8 of more than 70 ms";
    EXPECT_LT(freed - exploded, 8 * 90);
}

TEST_F(HeldActionsTest, APlayerIsFoundByTheStartOfTheName)
{
    AssignPlayerName(1, "Alice");
    AssignPlayerName(2, "Bobby");
    AssignPlayerName(4, "Bob");
    // Blanks around the prefix are trimmed and case is ignored. Slot 2 (Bobby) wins over slot 4
    // (Bob), even for the exact "BOB", so the lowest matching slot is found. An empty prefix
    // matches slot 1. A prefix longer than every name gives 0.
    EXPECT_EQ(FindOnlinePlayerByPrefix("  bo "), 2);
    EXPECT_EQ(FindOnlinePlayerByPrefix("BOB"), 2);
    EXPECT_EQ(FindOnlinePlayerByPrefix("bobby"), 2);
    EXPECT_EQ(FindOnlinePlayerByPrefix("bobbyx"), 0);
    EXPECT_EQ(FindOnlinePlayerByPrefix(""), 1);
    // Case folds over the code page, not only over ASCII.
    AssignPlayerName(3, "\xC9lodie"); // Élodie
    AssignPlayerName(5, "\x8Avab");   // Švab
    EXPECT_EQ(FindOnlinePlayerByPrefix("\xE9lo"), 3);
    EXPECT_EQ(FindOnlinePlayerByPrefix("\xC9LO"), 3);
    EXPECT_EQ(FindOnlinePlayerByPrefix("\x9Av"), 5);
    EXPECT_EQ(FindOnlinePlayerByPrefix("\xEBlo"), 0) << "ë is not é";
}

} // namespace
} // namespace velmora::test
