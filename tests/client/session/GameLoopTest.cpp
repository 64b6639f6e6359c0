// The game session loop and the frame: log-out at once or after the countdown, the frame clock, the frame
// cap, the end of a session without a connection, which objects the frame hands to the drawing and motion
// routines, the blink phase, held keys, the lag test, a minimised window and a lost connection.
#include "client/core/modItemUse.h"
#include "platform/ui/EventWait.h"
#include "platform/ui/Keyboard.h"
#include "tests/client/session/SessionFixture.h"
#include "tests/support/PaintCounter.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTest>
#include <QTimer>
#include <algorithm>
#include <set>

namespace velmora::test {
namespace {

class GameLoopTest : public SessionTest {
protected:
    void advance(std::int64_t ms) { clock_->advance(ms); }
    std::int32_t now() const { return static_cast<std::int32_t>(clock_->now()); }
};

TEST_F(GameLoopTest, StaffAndSafeZoneOrArenaMapsLeaveAtOnceOthersCountDown)
{
    // Each row pairs an access level with a map moral: access 2 or 5, or moral 1 or 2, must leave
    // at once, while access 0 or 1 on moral 0, 3 or 5 must start the ten-step countdown.
    const struct {
        int access, moral;
        bool atOnce;
    } cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true},  {5, 0, true},
                 {0, 1, true},  {0, 2, true},  {0, 3, false}, {0, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("access " + std::to_string(c.access) + ", moral " + std::to_string(c.moral));
        // A row that leaves at once closes the socket, so the next row reconnects first; the ||
        // runs reconnect() only when the socket is already closed.
        ASSERT_TRUE(SocketIsOpen() || reconnect());
        // The earlier row may have left InGame false, the countdown at 10 or status lines behind,
        // so each row starts from the same state.
        InGame = true;
        LogoutCountdown = 0;
        menu().txtStatusMessage->clearText();
        Players[MyIndex].Access = std::uint8_t(c.access);
        CurrentMap.Moral = std::uint8_t(c.moral);

        RequestLogout(1);
        // Both outcomes send the logout message to the server; only the client-side result
        // differs.
        EXPECT_TRUE(server_.expectMessage("logout", {}));
        if (c.atOnce) {
            EXPECT_EQ(statusLines(), (std::vector<std::string>{"Disconnecting...", "Connection closed."}));
            EXPECT_FALSE(InGame);
            EXPECT_TRUE(server_.waitForDisconnect());
            EXPECT_EQ(LogoutCountdown, 0);
        } else {
            EXPECT_TRUE(InGame);
            EXPECT_EQ(LogoutCountdown, 10);
            EXPECT_TRUE(statusLines().empty());
        }
    }
}

TEST_F(GameLoopTest, CountdownStepsAfterMoreThanASecondAndEndsInTheStartWindow)
{
    RequestLogout(1);
    ASSERT_EQ(LogoutCountdown, 10);
    // At exactly 1000 ms after the request the count still reads 10, so a step needs a strictly
    // larger gap.
    advance(1000);
    TickLogoutCountdown();
    EXPECT_EQ(LogoutCountdown, 10) << "a step needs more than 1000 ms";
    // Nine gaps of 1001 ms step the count from 10 down to 1 while the session stays in game; the
    // tenth step, below, ends it.
    for (int expected = 9; expected >= 1; --expected) {
        advance(1001);
        TickLogoutCountdown();
        EXPECT_EQ(LogoutCountdown, expected);
    }
    EXPECT_TRUE(InGame);
    advance(1001);
    TickLogoutCountdown();
    EXPECT_EQ(LogoutCountdown, 0);
    // The step tick is cleared with the count, so a later tick has nothing left to act on.
    EXPECT_EQ(LogoutStepTick, 0);
    EXPECT_FALSE(InGame);
    EXPECT_EQ(statusLines(), (std::vector<std::string>{"Disconnecting...", "Connection closed."}));
}

TEST_F(GameLoopTest, TheServerStopsTheCountdown)
{
    RequestLogout(0);
    ASSERT_EQ(LogoutCountdown, 10);
    // The server's message alone must clear both the count and its step tick, with no tick of the
    // countdown in between.
    deliver("5s");
    EXPECT_EQ(LogoutCountdown, 0);
    EXPECT_EQ(LogoutStepTick, 0);
    advance(20000);
    TickLogoutCountdown(); // nothing left to count: the program goes on
    EXPECT_TRUE(InGame);
}

TEST_F(GameLoopTest, FrameClockCountsTheFramesOfEachWholeSecond)
{
    // With LastFrameTick at 0 the first delta is the whole current tick: a clock reading 5000
    // gives FrameDelta 5000.
    LastFrameTick = 0;
    UpdateFrameClock();
    EXPECT_EQ(FrameDelta, now()) << "the first frame's delta is the whole tick count";

    // This opens a fresh one-second counting window at the current tick with no frames counted.
    FrameCountStart = now();
    FrameCounter = 0;
    // Ten frames 100 ms apart reach 1000 ms on the tenth; that frame stores the count of the nine
    // before it, zeroes the counter and restarts the window at the current tick.
    for (int frame = 1; frame <= 10; ++frame) {
        advance(100);
        UpdateFrameClock();
        EXPECT_EQ(FrameDelta, 100);
    }
    EXPECT_EQ(FramesPerSecond, 9) << "the frame that closes the second is not counted";
    EXPECT_EQ(FrameCounter, 0);
    EXPECT_EQ(FrameCountStart, now());
}

TEST_F(GameLoopTest, AFrameLastsAtLeastTheFrameDelayAndTheScreenInterval)
{
    const int screen = platform::ScreenRefreshIntervalMs(game().picScreen);
    ASSERT_GT(screen, 0);
    // The elapsed time of a frame must be the larger of FPSDelay and the screen interval: with a
    // 16 ms interval, delays 0 and 4 would take 16 ms and delay 40 would take 40 ms.
    for (const int delay : {0, 4, 40}) {
        SCOPED_TRACE(delay);
        FPSDelay = delay;
        const std::int64_t before = clock_->now();
        RunFrame();
        EXPECT_EQ(clock_->now() - before, std::max(delay, screen));
    }
}

TEST_F(GameLoopTest, AnIdleFrameNeitherRedrawsNorRepaintsButAChangeShows)
{
    auto& g = game();
    g.show();
    SetupDirectDrawAndSound();
    PaintCounter counter;
    g.picScreen->installEventFilter(&counter);
    // Cuts the 32 x 32 tile cell (x, y) out of the widget's snapshot; converting to RGB32 lets it
    // compare equal to a sheet cell whatever the source format.
    auto shownCell = [&](int x, int y) {
        return g.picScreen->snapshot().copy(32 * x, 32 * y, 32, 32).convertToFormat(QImage::Format_RGB32);
    };
    // Takes the same 32 x 32 cell from the tile sheet, for ground picture n, to compare against
    // the screen.
    auto sheetCell = [](int n) {
        const platform::draw::Rect c = TileCell(n);
        return TileSurface.image().copy(c.left, c.top, 32, 32).convertToFormat(QImage::Format_RGB32);
    };
    // Ground 0 and ground 5 must differ, or the change made below could not be seen on screen.
    ASSERT_NE(sheetCell(0), sheetCell(5));

    // The first frame draws the scene, and processEvents lets its paint reach the widget before
    // the content id is recorded.
    RunFrame();
    QCoreApplication::processEvents();
    const std::uint64_t drawn = BackBuffer.contentId();
    counter.paints = 0;
    // Three frames with nothing changed must keep the back buffer's content id and cause no paint
    // event.
    for (int frame = 0; frame < 3; ++frame)
        RunFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(BackBuffer.contentId(), drawn);
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(shownCell(2, 1), sheetCell(0));

    // Changing one tile's ground must make the next frame redraw the back buffer and repaint the
    // widget with ground 5 in that cell.
    CurrentMap.Tile(2, 1).Ground = 5;
    RunFrame();
    QCoreApplication::processEvents();
    EXPECT_NE(BackBuffer.contentId(), drawn);
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(shownCell(2, 1), sheetCell(5));
}

// A view that changes at every frame is shown at every frame, however long it goes on; drawn anew with the same
// pixels after that, it is repainted for a few frames at most and then no more.
TEST_F(GameLoopTest, AViewChangingAtEveryFrameShowsEachAndStopsRepaintingSoonAfterItsPixelsStop)
{
    auto& g = game();
    g.show();
    SetupDirectDrawAndSound();
    PaintCounter counter;
    g.picScreen->installEventFilter(&counter);
    // The presented region is the 512 x 384 play field.
    const platform::draw::Rect view{0, 0, 512, 384};
    auto frame = [&](int shade) {
        BackBuffer.fill({40, 40, 80, 80}, platform::draw::rgb(shade, 0, 0)); // a new content id every time
        PresentBackBuffer(view);
        QCoreApplication::processEvents();
    };
    frame(0);
    // Forty frames, each with a different shade, must each cause at least one paint.
    for (int n = 1; n <= 40; ++n) {
        counter.paints = 0;
        frame(n);
        EXPECT_GT(counter.paints, 0) << "changed frame " << n;
    }
    // Pixel (50, 50) lies inside the filled square from 40 to 80, and red sits in bits 16 to 23,
    // so shade 40 reads as 40 << 16.
    EXPECT_EQ(g.picScreen->snapshot().pixel(50, 50) & 0xFFFFFF, 40u << 16);

    counter.paints = 0;
    for (int n = 0; n < 10; ++n)
        frame(40);
    EXPECT_LE(counter.paints, 8) << "the same pixels are noticed within a few frames";
    counter.paints = 0;
    for (int n = 0; n < 10; ++n)
        frame(40);
    EXPECT_EQ(counter.paints, 0);

    counter.paints = 0;
    // After a quiet run, a single new shade must paint at once and show on screen.
    frame(41);
    EXPECT_GT(counter.paints, 0);
    EXPECT_EQ(g.picScreen->snapshot().pixel(50, 50) & 0xFFFFFF, 41u << 16);
}

TEST_F(GameLoopTest, WithoutAConnectionTheFrameEndsTheSessionAndDrawsNothing)
{
    SetupDirectDrawAndSound();
    // Presenting once first makes the drawing objects exist, so the test can see the frame release
    // them.
    PresentBackBuffer({0, 0, 512, 384});
    int drawn = 0;
    // The weather overlay hook serves as a probe: any call means the frame drew.
    FrameHooks.DrawWeatherOverlay = [&] { ++drawn; };
    server_.close();
    // Events are pumped until the client has noticed the closed socket, so the frame below sees no
    // connection.
    ASSERT_TRUE(pumpUntil([] { return !SocketIsOpen(); }));

    // One frame must end the session, skip all drawing and release the screen surface and the back
    // buffer.
    RunFrame();
    EXPECT_FALSE(InGame);
    EXPECT_EQ(drawn, 0);
    EXPECT_FALSE(IsDirectXReady());
    EXPECT_EQ(game().picScreen->surface(), nullptr);
    EXPECT_TRUE(BackBuffer.isNull());
}

// Which routines the frame calls for the objects on the map, by the rules for players, pets and NPCs.
class FrameRulesTest : public GameLoopTest {
protected:
    void SetUp() override
    {
        GameLoopTest::SetUp();
        // Players 2 and 4 are on map 7 and player 3 on map 8; player 4 is invisible with access 3,
        // which the expectations show as hidden from the own player's lower rank.
        for (int n = 2; n <= 4; ++n)
            Players[n].Name = "P" + std::to_string(n);
        Players[2].Map = 7;
        Players[3].Map = 8;
        Players[4].Map = 7;
        Players[4].Invisible = 1;
        Players[4].Access = 3;
        for (int n : {1, 4, 5}) { // slot 5 is not in use, but its pet is on the map
            Players[n].HasPet = 1;
            Players[n].PetMap = 7;
        }
        Players[4].PetFollowing = 1;
        Npcs[5].Sprite = 2;
        Npcs[6].Sprite = -1;
        MapNpcs[1].Num = 5;
        MapNpcs[2].Num = 6;
        MapNpcs[3].Num = 5; // follows the own player
        MapNpcs[4].Num = 1001;
        Players[1].FollowerSlot = 3;
        Players[1].FollowerMap = 7;
        MapItems[4].Num = 12;
        // The first bomb, with fuse 5, is expected as a bomb drawing; the second is set up so the
        // frame draws it as an explosion.
        CurrentMapExtra.Bombs.recreate(1, 10);
        CurrentMapExtra.Bombs[0].Fuse = 5;
        CurrentMapExtra.Bombs[1] = {5, 0, 0, 0, 0, 1};

        // Each hook logs "name index" into a set, so the tests compare which routines ran for
        // which object, not their order or how often.
        auto record = [this](const char* name) {
            return [this, name](int n) { calls.insert(std::string(name) + " " + std::to_string(n)); };
        };
        FrameHooks.DrawMapItem = record("item");
        FrameHooks.DrawBomb = record("bomb");
        FrameHooks.DrawBombExplosion = record("explosion");
        FrameHooks.DrawMapNpc = record("npc");
        FrameHooks.AdvanceMapNpcStep = record("npc-step");
        FrameHooks.DrawMapNpcHealthBar = record("npc-bar");
        FrameHooks.DrawPlayer = record("player");
        FrameHooks.AdvancePlayerStep = record("player-step");
        FrameHooks.DrawPlayerPet = record("pet");
        FrameHooks.AdvancePetStep = record("pet-step");
        FrameHooks.DrawPlayerStatus = record("status");
        FrameHooks.DrawPetHealthBar = record("pet-bar");
        FrameHooks.DrawPlayerNameAndGuild = record("name");
        FrameHooks.DrawPetName = record("pet-name");
    }

    std::set<std::string> calls;
};

TEST_F(FrameRulesTest, OrdinaryFrameDuelAndMapTransfer)
{
    using Calls = std::set<std::string>;
    const struct {
        const char* name;
        bool duel, receiving;
        Calls expected;
    } cases[] = {
        {"ordinary frame", false, false, {"item 4",        "bomb 0",     "explosion 1",   "npc 1",      "npc-step 1",
                                          "npc-step 2",    "npc-step 3", "npc-bar 1",     "npc-bar 3",  "player 1",
                                          "player-step 1", "player 2",   "player-step 2", "status 1",   "status 2",
                                          "pet 1",         "pet-step 1", "pet 5",         "pet-step 5", "pet-name 5",
                                          "name 1",        "name 2"}},
        {"duel with player 2",
         true,
         false,
         {"player 1", "player-step 1", "player 2", "player-step 2", "status 1", "status 2", "name 1", "name 2"}},
        {"map being received",
         false,
         true,
         {"item 4", "bomb 0", "explosion 1", "npc-bar 1", "npc-bar 3", "player 1", "player-step 1", "player 2",
          "player-step 2", "status 1", "status 2", "pet 1", "pet-step 1", "pet 5", "pet-step 5", "pet-name 5", "name 1",
          "name 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DuelActive = c.duel ? 1 : 0;
        DuelOpponent = 2;
        ReceivingMapData = c.receiving;
        calls.clear();
        DrawFrame();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(FrameRulesTest, AnInvisiblePlayerOfLowerRankIsShownAndThePetBarWaitsForNoFollower)
{
    // Raising the own access to 4, above player 4's access 3, must show invisible player 4 with
    // his step and his pet.
    Players[1].Access = 4;
    DrawFrame();
    EXPECT_TRUE(calls.count("player 4") && calls.count("player-step 4") && calls.count("pet 4"));
    EXPECT_FALSE(calls.count("pet-bar 1") || calls.count("pet-name 1")) << "an NPC follows the own player";
    // With no follower, the own pet's bar and name appear and NPC slot 3 is drawn as an ordinary
    // NPC.
    Players[1].FollowerSlot = 0;
    calls.clear();
    DrawFrame();
    EXPECT_TRUE(calls.count("pet-bar 1") && calls.count("pet-name 1") && calls.count("npc 3"));
}

TEST_F(FrameRulesTest, NamesAndHideDamageTakeTheirThreeValues)
{
    // These two extra hooks log rising texts, which the name and damage options control.
    FrameHooks.DrawPlayerFloatingTexts = [this](int n) { calls.insert("texts " + std::to_string(n)); };
    FrameHooks.DrawMapNpcFloatingTexts = [this](int n) { calls.insert("npc-texts " + std::to_string(n)); };
    // Giving map slot 1 a map NPC entry makes the frame write that NPC's rising texts, which
    // npc-texts 1 in allTexts needs.
    CurrentMap.Npc[1] = 5;
    // Player 2 stands on (3, 4), the tile the pointer rests on in the rows that set
    // mouseOnPlayer2.
    Players[2].X = 3;
    Players[2].Y = 4;
    using Calls = std::set<std::string>;
    // Only calls in these two sets are compared, so the other hooks' records do not matter here.
    const Calls allNames{"name 1", "name 2", "pet-name 5"}, allTexts{"texts 1", "texts 2", "npc-texts 1"};
    const struct {
        int names, hideDamage;
        bool mouseOnPlayer2;
        Calls names_, texts;
    } cases[] = {
        {0, 0, false, allNames, allTexts},                              // every name, every rising text
        {1, 0, false, {}, allTexts},                                    // names only under the mouse
        {1, 0, true, {"name 2"}, allTexts}, {2, 0, true, {}, allTexts}, // no names at all
        {0, 1, false, allNames, {}},                                    // damage texts hidden
        {0, 2, true, allNames, {}},                                     // any value but 0 hides them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Names " + std::to_string(c.names) + ", HideDamage " + std::to_string(c.hideDamage));
        Names = std::uint8_t(c.names);
        HideDamage = std::uint8_t(c.hideDamage);
        // A pointer tile of -1 lies off the map, so no one is under it.
        MouseTileX = c.mouseOnPlayer2 ? 3 : -1;
        MouseTileY = c.mouseOnPlayer2 ? 4 : -1;
        calls.clear();
        DrawFrame();
        Calls names, texts;
        for (const std::string& call : calls) {
            if (allNames.count(call))
                names.insert(call);
            if (allTexts.count(call))
                texts.insert(call);
        }
        EXPECT_EQ(names, c.names_);
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(GameLoopTest, TheBlinkPhaseTurnsAtMostOncePerFrame)
{
    // At 100 ms per frame the recorded phases hold for three frames, then turn on the fourth and
    // the seventh.
    FPSDelay = 100;
    std::vector<int> phases;
    for (int frame = 0; frame < 7; ++frame) {
        RunFrame();
        phases.push_back(BlinkState);
    }
    EXPECT_EQ(phases, (std::vector<int>{0, 0, 0, 1, 1, 1, 0}));
}

TEST_F(GameLoopTest, HeldKeysNoLongerDownAreReleased)
{
    auto& g = game();
    g.show();
    g.activateWindow();
    // The window must be active for the key press below to reach the widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    // All seven held flags start true while only Control is actually pressed, so one frame must
    // clear the six others and keep Control.
    UpKeyHeld = DownKeyHeld = LeftKeyHeld = RightKeyHeld = ControlKeyHeld = AltKeyHeld = ShiftKeyHeld = true;
    QTest::keyPress(g.picScreen, Qt::Key_Control, Qt::ControlModifier);
    RunFrame();
    EXPECT_TRUE(ControlKeyHeld);
    EXPECT_FALSE(UpKeyHeld || DownKeyHeld || LeftKeyHeld || RightKeyHeld || AltKeyHeld || ShiftKeyHeld);
    // Once Control is released, the next frame clears its flag too.
    QTest::keyRelease(g.picScreen, Qt::Key_Control, Qt::NoModifier);
    RunFrame();
    EXPECT_FALSE(ControlKeyHeld);
}

TEST_F(GameLoopTest, TheLagTestAnswersAfterFiveSeconds)
{
    // The lag test writes its answer to chat page 7.
    const auto helpPage = [this] { return game().txtChat[7]->text().toStdString(); };
    // A test started at tick t must say nothing at t + 5000 and answer at t + 5001, clearing its
    // start tick.
    LagTestStart = now();
    advance(5000);
    CheckLagTimeout();
    EXPECT_EQ(helpPage(), "");
    advance(1);
    CheckLagTimeout();
    EXPECT_NE(helpPage().find("There is no lag."), std::string::npos);
    EXPECT_EQ(LagTestStart, 0);
}

TEST_F(GameLoopTest, SlotsWithAmountsAndWornSlots)
{
    // Types 5 and 16 and the bomb type carry amounts; type 1 does not.
    Items[10].Type = 5; // a potion
    Items[11].Type = kItemTypeBomb;
    Items[12].Type = 1;  // a weapon
    Items[13].Type = 16; // a potion
    const struct {
        int slot, item;
        bool hasAmount;
    } inventory[] = {{1, 10, true}, {2, 11, true},  {3, 12, false},  {4, 13, true},
                     {5, 0, false}, {6, -3, false}, {7, 2001, false}};
    for (const auto& s : inventory) {
        SetPlayerInvItem(MyIndex, s.slot, s.item);
        EXPECT_EQ(SlotItemHasAmount(std::int16_t(s.slot)), s.hasAmount) << "slot " << s.slot;
    }
    EXPECT_FALSE(ItemHasAmount(0));

    PlayerRecord& me = Players[MyIndex];
    me.ArmorSlot = 3;
    me.WeaponSlot = 4;
    me.HelmSlot = 5;
    me.ShieldSlot = 6;
    me.BootsSlot = 7;
    me.GlovesSlot = 8;
    me.NeckSlot = 9;
    me.RingSlot[1] = 10;
    me.RingSlot[2] = 11;
    me.RingSlot[3] = 12;
    me.RingSlot[4] = 13;
    // Every slot named by a worn field, the four ring slots included, counts as worn.
    for (int slot = 3; slot <= 13; ++slot)
        EXPECT_TRUE(IsEquippedSlot(std::uint8_t(slot))) << slot;
    // Slot 14 is named by no worn field.
    EXPECT_FALSE(IsEquippedSlot(14));
    EXPECT_FALSE(IsEquippedSlot(0)) << "no worn slot is empty here";
    me.NeckSlot = 0;
    EXPECT_TRUE(IsEquippedSlot(0)) << "an empty worn slot matches slot 0";
}

TEST_F(GameLoopTest, AMinimisedWindowDrawsNoFrameButEventsGoOn)
{
    int frames = 0, passes = 0;
    FrameHooks.DrawWeatherOverlay = [&] { ++frames; };
    auto& g = game();
    g.showMinimized();
    ASSERT_EQ(g.WindowState(), platform::WindowMinimized);
    // A zero-interval timer fires on each pass of the event loop inside RunGameSession, so passes
    // counts event handling while frames counts drawing.
    QTimer events;
    QObject::connect(&events, &QTimer::timeout, [&] {
        // On the fifth pass the timer ends the session itself, which lets RunGameSession return.
        if (++passes == 5) {
            menu().show(); // as a log-out to the start window leaves it
            InGame = false;
            events.stop();
        }
    });
    events.start(0);
    RunGameSession();
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(frames, 0);

    // Restored to a normal window, the same loop must draw frames again.
    g.showNormal();
    passes = 0;
    InGame = true;
    events.start(0);
    RunGameSession();
    EXPECT_GT(frames, 0);
}

TEST_F(GameLoopTest, ALostConnectionEndsTheSessionWithTheBoxAndTheStatusLines)
{
    ScriptedDialogs dialogs;
    // The scripted box expects exactly this text and title and answers Ok.
    dialogs.expectMessage(QStringLiteral("You have lost your connection to Velmora!"), QStringLiteral("Velmora"),
                          platform::MsgResult::Ok);
    SetupDirectDrawAndSound();
    game().show();
    menu().hide();
    menu().txtStatusMessage->clearText();
    // A running shutdown countdown must be zeroed when the session ends.
    ServerShutdownCountdown = 30;
    // The server closes only after the loop has started, so the loss is detected during the
    // session.
    QTimer::singleShot(0, [&] { server_.close(); });
    RunGameSession();
    // No pending box left means the expected box was shown.
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(statusLines(),
              (std::vector<std::string>{"Lost connection detected, shutting down...", "Connection lost."}));
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_EQ(ServerShutdownCountdown, 0);
    EXPECT_EQ(game().picScreen->surface(), nullptr);
    EXPECT_FALSE(IsDirectXReady());
}

TEST_F(GameLoopTest, ALogOutToTheStartWindowEndsTheLoopWithoutABox)
{
    ScriptedDialogs dialogs; // any box fails the test
    // Access 2 leaves at once, as the first test shows, so the request ends the session with no
    // countdown.
    Players[MyIndex].Access = 2;
    game().show();
    menu().hide();
    // The logout is requested from inside the running loop by a zero-delay timer.
    QTimer::singleShot(0, [] { RequestLogout(1); });
    RunGameSession();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(menu().isVisible());
    EXPECT_FALSE(game().isVisible());
    // The last status line must be the closing line of a normal log-out, not the lost-connection
    // line.
    EXPECT_EQ(statusLines().back(), "Connection closed.");
}

} // namespace
} // namespace velmora::test
