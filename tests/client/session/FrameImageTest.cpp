// The frame's picture from the build's art, pixel for pixel: golden images of the busy map in both blink
// phases, for staff in the editor and in the 3 x 3 view; the texts' places and colours (status lines, chat
// line, captions by Moral) against the same text drawn over the frame without it; the 3 x 3 view's drawing
// window; and the sight mask at the edges.
#include "client/render/modText.h"
#include "tests/client/session/BusyMap.h"
#include "tests/client/session/SessionFixture.h"
#include "tests/support/Golden.h"

#include <QImage>

namespace velmora::test {
namespace {

using platform::draw::Rect;
using platform::draw::Surface;

constexpr std::uint32_t kRed = 0x0000FF, kYellow = 0x00FFFF, kWhite = 0xFFFFFF; // Windows colour values

class FrameImageTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        buildBusyMap();
        SetupDirectDrawAndSound();
    }

    // The frame as the play field shows it, in the blink phase the test set.
    QImage frame()
    {
        BlinkTick = static_cast<std::int32_t>(clock_->now());
        RunFrame();
        return game().picScreen->snapshot();
    }

    // `background` with the text written over it as the frame writes its texts.
    static QImage withText(const QImage& background, int x, int y, const std::string& text, std::uint32_t colour,
                           std::uint32_t outline = 0)
    {
        Surface s = Surface::fromImage(background);
        DrawOutlinedText(s, x, y, text, colour, outline);
        return s.image().copy(); // the surface's own pixels go with it
    }

    static ::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected)
    {
        if (actual.size() != expected.size())
            return ::testing::AssertionFailure() << "sizes differ";
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x)
                if (actual.pixel(x, y) != expected.pixel(x, y))
                    return ::testing::AssertionFailure()
                           << "first difference at " << x << "," << y << ": " << std::hex << actual.pixel(x, y)
                           << " instead of " << expected.pixel(x, y);
        return ::testing::AssertionSuccess();
    }

    static ::testing::AssertionResult matchesGolden(const char* name, const QImage& image)
    {
        return matchesGoldenImage(sourcePath(std::string("tests/client/session/golden/") + name), image);
    }
};

TEST_F(FrameImageTest, BusyMapInTheFirstBlinkPhase)
{
    WaitingMailCount = 3;
    ServerShutdownCountdown = 30;
    LogoutCountdown = 10;
    LogoutStepTick = static_cast<std::int32_t>(kStartTick);
    NoticeTicks = 1;
    NoticeText = "Double gold on the island today!";
    NoticeColour = 11;
    ShowFPS = 1;
    FramesPerSecond = 58;
    ChatInput = "/p Meet me at the well when the bell rings; bring the rope and the lamp.";
    EXPECT_TRUE(matchesGolden("busy_blink0.png", frame()));
}

TEST_F(FrameImageTest, BusyMapInTheSecondBlinkPhaseDuringADuelWhileAMapArrives)
{
    BlinkState = 1;
    WaitingMailCount = 12;
    MouseTileX = kMailboxX;
    MouseTileY = kMailboxY;
    MsgDisplay = 1;
    ChatInput = std::string(63, 'a') + std::string(63, 'b') + "cc";
    LogoutCountdown = 4;
    LogoutStepTick = static_cast<std::int32_t>(kStartTick);
    ReceivingMapData = true;
    DuelActive = 1;
    CurrentMap.Moral = 5;
    EXPECT_TRUE(matchesGolden("busy_blink1_duel.png", frame()));
}

TEST_F(FrameImageTest, StaffInTheEditorWithLayersOffTheGridAndTheAttributeLetters)
{
    Players[MyIndex].Access = 2;
    InEditor = true;
    MapEditor.ShowGround = false;
    MapEditor.ShowFringe = false;
    MapEditor.ShowMapGrid = true;
    MapEditor.ShowAttributes = true;
    WaitingMailCount = 1;
    EXPECT_TRUE(matchesGolden("staff_editor.png", frame()));
}

TEST_F(FrameImageTest, ThreeByThreeViewWithMissingNeighboursFollowsThePlayer)
{
    ScrlMaps = 1;
    LoadAllSurfaces();
    NeighbourMaps[2] = CurrentMap; // the map to the right is loaded; above and left are not
    NeighbourMaps[3] = CurrentMap;
    NeighbourMaps[4] = CurrentMap;
    Players[MyIndex].X = 3;
    Players[MyIndex].Y = 2;
    Players[MyIndex].XOffset = 10.4;
    LogoutCountdown = 7;
    LogoutStepTick = static_cast<std::int32_t>(kStartTick);
    EXPECT_EQ(CameraSource(), (Rect{394, 288, 906, 672}));
    EXPECT_TRUE(matchesGolden("scrolled_view.png", frame()));
}

TEST_F(FrameImageTest, TheMailboxCountFollowsTheMapTileUnderTheMouseInTheThreeByThreeView)
{
    ScrlMaps = 1;
    LoadAllSurfaces();
    Players[MyIndex].X = 10;
    Players[MyIndex].Y = 4;
    WaitingMailCount = 3;
    const QImage away = frame();
    // The play-field tile that has the mailbox's map numbers is another map tile in this view.
    MouseTileX = kMailboxX;
    MouseTileY = kMailboxY;
    EXPECT_TRUE(samePicture(frame(), away));
    // The play-field tile over the mailbox: the own tile (10, 4) sits at (7, 5) of the play field.
    MouseTileX = kMailboxX - 10 + 7;
    MouseTileY = kMailboxY - 4 + 5;
    EXPECT_FALSE(samePicture(frame(), away)) << "the count replaces the mark";
    WaitingMailCount = 0;
    const QImage none = frame();
    WaitingMailCount = 3;
    EXPECT_TRUE(samePicture(frame(), withText(none, (kMailboxX - 10 + 7) * 32 + 12 - 4 + 4,
                                              (kMailboxY - 4 + 5) * 32 + 11 - 28, "3", kYellow)))
        << "the count above the mailbox";
}

TEST_F(FrameImageTest, StatusLinesStackUpFromTheBottom)
{
    CurrentMap.Name = "";
    CurrentMapExtra.CaptureArea = 0;
    const QImage plain = frame();
    ServerShutdownCountdown = 30;
    const QImage shutdown = frame();
    EXPECT_TRUE(samePicture(shutdown, withText(plain, 5, 352, "Server Shutdown in 30 seconds...", kYellow)));
    LogoutCountdown = 10;
    LogoutStepTick = static_cast<std::int32_t>(kStartTick);
    EXPECT_TRUE(samePicture(frame(), withText(shutdown, 5, 337, "Logging out in 10 seconds...", kRed)));
}

TEST_F(FrameImageTest, AServerNoticeIsDrawnUntilItsTimerAgesItOut)
{
    CurrentMap.Name = "";
    CurrentMapExtra.CaptureArea = 0;
    const QImage plain = frame();
    deliver("1x", {"  Server restart soon  ", "14"});
    const QImage noticed = withText(plain, 5, 352, "Server restart soon", kYellow);
    EXPECT_TRUE(samePicture(frame(), noticed));
    ASSERT_TRUE(game().tmrTorvaldMsg->Enabled());
    game().tmrTorvaldMsg_Timer(); // 5 s: still shown
    EXPECT_TRUE(samePicture(frame(), noticed));
    game().tmrTorvaldMsg_Timer(); // 10 s: gone, and the timer stops
    EXPECT_TRUE(samePicture(frame(), plain));
    EXPECT_FALSE(game().tmrTorvaldMsg->Enabled());
}

TEST_F(FrameImageTest, TheChatLineWholeCutOrWrapped)
{
    CurrentMap.Name = "";
    const QImage plain = frame();
    const std::string line64(64, 'x'), line65 = "y" + std::string(64, 'z');
    ChatInput = line64;
    EXPECT_TRUE(samePicture(frame(), withText(plain, 0, 364, line64, kWhite)));
    ChatInput = line65;
    EXPECT_TRUE(samePicture(frame(), withText(plain, 0, 364, line65.substr(1), kWhite))) << "the last 64 characters";
    MsgDisplay = 1;
    ChatInput = line64;
    EXPECT_TRUE(samePicture(frame(), withText(plain, 3, 364, line64, kWhite)));
    ChatInput = line65;
    QImage wrapped = withText(plain, 3, 351, line65.substr(0, 63), kWhite);
    wrapped = withText(wrapped, 3, 367, line65.substr(63), kWhite);
    EXPECT_TRUE(samePicture(frame(), wrapped));
    // A wrapped line of two pieces pushes the status lines up by two.
    LogoutCountdown = 10;
    LogoutStepTick = static_cast<std::int32_t>(kStartTick);
    EXPECT_TRUE(samePicture(frame(), withText(wrapped, 5, 322, "Logging out in 10 seconds...", kRed)));
}

TEST_F(FrameImageTest, CaptionColoursByMoralAndGuildTags)
{
    CurrentMapExtra.CaptureArea = 0;
    CurrentMap.Guild = 0;
    CurrentMap.Name = "";
    const QImage plain = frame();
    const std::string name = "Golden Vale";
    const int x = 256 - int(name.size()) * 4;
    const struct {
        int moral;
        std::uint32_t colour, outline;
    } cases[] = {{0, kRed, 0},     {1, kWhite, 0},   {2, 0xC0C0C0, 0}, {3, kYellow, 0},
                 {4, 0x419AE2, 0}, {5, 0, 0x808080}, {9, kWhite, 0}};
    CurrentMap.Name = name;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moral);
        CurrentMap.Moral = std::uint8_t(c.moral);
        EXPECT_TRUE(samePicture(frame(), withText(plain, x, 1, name, c.colour, c.outline)));
    }
    CurrentMap.Moral = 1;
    const QImage captioned = frame();
    CurrentMap.Guild = 3; // "GV " in the guild list: shown trimmed
    EXPECT_TRUE(samePicture(frame(), withText(captioned, 492, 1, "GV", 0x00FF00)));
    for (const int outside : {61, 255}) {
        CurrentMap.Guild = std::uint8_t(outside);
        EXPECT_TRUE(samePicture(frame(), captioned)) << "guild " << outside << " has no tag";
    }
    CurrentMap.Guild = 0;
    CurrentMapExtra.CaptureArea = 2;
    CurrentMapExtra.IsCaptureMap = 0;
    const QImage owned = withText(withText(captioned, 128 - 8, 1, "GV", 0x328C32), 384 - 8, 1, "GV", 0x328C32);
    EXPECT_TRUE(samePicture(frame(), owned));
    CaptureAreas[2].OwnerGuild = 70;
    EXPECT_TRUE(samePicture(frame(), captioned)) << "an owner outside 1..60 shows no tag";
    HideMapOwnerTags = 1;
    CaptureAreas[2].OwnerGuild = 3;
    EXPECT_TRUE(samePicture(frame(), captioned));
}

TEST_F(FrameImageTest, TheThreeByThreeViewDrawsNineColumnsRightEightLeftSevenDownAndSixUp)
{
    ScrlMaps = 1;
    LoadAllSurfaces();
    for (int s = 0; s < 8; ++s)
        NeighbourMaps[s] = CurrentMap;
    // Whether the block tile (bx, by) of the 3 x 3 block (current map at 16..31, 12..23) was drawn.
    const auto drawn = [](int bx, int by) {
        const Rect r{bx * 32, by * 32, bx * 32 + 32, by * 32 + 32};
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (BackBuffer.pixel(x, y) != 0)
                    return true;
        return false;
    };
    const struct {
        int px, py;
        int bx, by;
        bool expected;
    } cases[] = {
        {6, 5, 16 + 15, 12 + 5, true}, {6, 5, 32, 17, false}, // 9 and 10 columns to the right
        {8, 5, 16, 17, true},          {8, 5, 15, 17, false}, // 8 and 9 columns to the left
        {7, 4, 23, 12 + 11, true},     {7, 4, 23, 24, false}, // 7 and 8 rows down
        {7, 6, 23, 12, true},          {7, 6, 23, 11, false}, // 6 and 7 rows up
        {0, 0, 31, 11, true},          {0, 0, 31, 12, false}, // the map above is tested across its side only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py) + " -> " + std::to_string(c.bx) + "," +
                     std::to_string(c.by));
        Players[MyIndex].X = std::uint8_t(c.px);
        Players[MyIndex].Y = std::uint8_t(c.py);
        BackBuffer.fill(BackBuffer.rect(), 0);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x)
                DrawLowerTile(x, y);
        EXPECT_EQ(drawn(c.bx, c.by), c.expected);
    }
}

TEST_F(FrameImageTest, TheSightMaskLeavesTheThreeByThreeTilesRoundThePlayer)
{
    // The texts come after the mask and are drawn over it: none here.
    CurrentMap.Name = "";
    CurrentMap.Guild = 0;
    CurrentMapExtra.CaptureArea = 0;
    CurrentMap.Tile(8, 7).Type = TileKindNone;
    const struct {
        int scrolled, x, y;
        double xOffset;
        Rect visible; // in the play field
    } cases[] = {
        {0, 7, 5, 0, {192, 128, 288, 224}},   {0, 0, 0, 0, {0, 0, 64, 64}},
        {0, 15, 11, 0, {448, 320, 512, 384}}, {0, 15, 3, -20.6, {427, 64, 512, 160}},
        {1, 7, 5, 0, {192, 128, 288, 224}},   {1, 0, 0, 0, {192, 128, 288, 224}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + (c.scrolled ? " 3 x 3" : ""));
        if (ScrlMaps != c.scrolled) {
            ScrlMaps = std::uint8_t(c.scrolled);
            LoadAllSurfaces();
        }
        Players[MyIndex].X = std::uint8_t(c.x);
        Players[MyIndex].Y = std::uint8_t(c.y);
        Players[MyIndex].XOffset = c.xOffset;
        Players[MyIndex].Blinded = 0;
        const QImage seeing = frame();
        Players[MyIndex].Blinded = 1;
        const QImage blind = frame();
        for (int y = 0; y < 384; ++y)
            for (int x = 0; x < 512; ++x) {
                const bool inside =
                    x >= c.visible.left && x < c.visible.right && y >= c.visible.top && y < c.visible.bottom;
                const QRgb want = inside ? seeing.pixel(x, y) : qRgb(0, 0, 0);
                if (blind.pixel(x, y) != want) {
                    ADD_FAILURE() << "pixel " << x << "," << y << (inside ? " should be seen" : " should be black");
                    return;
                }
            }
        if (c.scrolled == 0) { // (editing in the 3 x 3 view frames the current map)
            InEditor = true;
            EXPECT_TRUE(samePicture(frame(), seeing)) << "no mask while editing";
            InEditor = false;
        }
    }
}

} // namespace
} // namespace velmora::test
