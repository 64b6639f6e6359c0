// Smooth motion on a manual frame clock: player and pet steps at walking and running speed, the pet that
// follows one tile behind, map NPC slides whole pixel by whole pixel at short and long frames, and movers
// that cannot slide.
#include "client/core/modMovement.h"
#include "client/core/modSmoothMotion.h"
#include "tests/client/play/PlayFixture.h"

namespace velmora::test {
namespace {

class MotionTest : public PlayTest {};

// Frames of `delta` ms until the step of player 1 ends; -1 when it has not ended after 1000 frames.
int framesUntilStanding(int delta)
{
    FrameDelta = delta;
    for (int frames = 1; frames <= 1000; ++frames) {
        AdvancePlayerStep(1);
        AdvancePetStep(1);
        if (Players[1].Moving == 0)
            return frames;
    }
    return -1;
}

TEST_F(MotionTest, AStepSlidesHomeInTheTimeOfItsSpeed)
{
    struct Case {
        const char* name;
        std::uint8_t dir, moving;
        double xOffset, yOffset;
        int frames; // at 16 ms
    };
    const Case cases[] = {
        {"walking up: 1.2 pixels a frame, the last one overshoots to -0.4", 0, 1, 0, 32, 27},
        {"walking right", 3, 1, -32, 0, 27},
        {"running up takes about half as long", 0, 2, 0, 32, 14},
        {"running left", 2, 2, 32, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me().Dir = c.dir;
        me().Moving = c.moving;
        me().XOffset = c.xOffset;
        me().YOffset = c.yOffset;
        EXPECT_EQ(framesUntilStanding(16), c.frames);
        EXPECT_EQ(me().XOffset, 0);
        EXPECT_EQ(me().YOffset, 0);
    }

    me().Moving = 1;
    me().YOffset = 32;
    for (std::int32_t outside : {-1, 0, HighIndex + 1})
        AdvancePlayerStep(outside);
    EXPECT_EQ(me().YOffset, 32) << "numbers outside the player table move nobody";
}

TEST_F(MotionTest, MoversThatCannotSlideStop)
{
    // A direction outside 0..3 has no way home: the mover stands on its tile at once.
    me().Dir = 7;
    me().Moving = 1;
    me().XOffset = -32;
    AdvancePlayerStep(1);
    EXPECT_EQ(me().Moving, 0);
    EXPECT_EQ(me().XOffset, 0);

    MapNpcs[3].Dir = 9;
    MapNpcs[3].Moving = 1;
    MapNpcs[3].YOffset = 32;
    AdvanceMapNpcStep(3);
    EXPECT_EQ(MapNpcs[3].Moving, 0);
    EXPECT_EQ(MapNpcs[3].YOffset, 0);

    // A pet more than a tile away from its tile stops, whichever way it moves.
    for (std::uint8_t dir : {0, 1, 2, 3}) {
        me().HasPet = 1;
        me().PetDir = dir;
        me().PetMoving = 1;
        me().PetXOffset = 40;
        me().PetYOffset = 0;
        AdvancePetStep(1);
        EXPECT_EQ(me().PetMoving, 0) << int(dir);
        EXPECT_EQ(me().PetXOffset, 0) << int(dir);
    }
}

TEST_F(MotionTest, APetGoesWhereItsOwnerWasAndSlidesVerticallyOnADiagonal)
{
    me().HasPet = 1;
    me().PetX = 5;
    me().PetY = 5;
    MovePlayerPet(1, 3, 4, 6);
    EXPECT_EQ(me().PetDir, 1) << "down, not left";
    EXPECT_EQ(me().PetYOffset, -32);
    EXPECT_EQ(me().PetXOffset, 0);
    EXPECT_EQ(me().PetX, 4);

    // Following the own step: the pet behind the player takes the tile the player leaves, at the player's speed.
    me().PetFollowing = 1;
    me().PetMap = 12;
    me().PetX = 5;
    me().PetY = 8;
    UpKeyHeld = true;
    AutoRun = true;
    StepPlayer();
    EXPECT_EQ(me().Y, 6);
    EXPECT_EQ(me().PetY, 7);
    EXPECT_EQ(me().PetMoving, 2);
    EXPECT_EQ(me().PetDir, 0);
    EXPECT_EQ(me().PetYOffset, 32);
    EXPECT_EQ(framesUntilStanding(16), 14);
    EXPECT_EQ(me().PetMoving, 0) << "the pet arrives with its owner";

    // A pet already on the tile the player steps to stays.
    me().PetX = 5;
    me().PetY = 5;
    StepPlayer();
    EXPECT_EQ(me().Y, 5);
    EXPECT_EQ(me().PetMoving, 0);
    EXPECT_EQ(me().PetY, 5);
}

TEST_F(MotionTest, AMapNpcMovesByWholePixelsAndEndsItsSlideAtAnyFrameRate)
{
    struct Case {
        int delta;
        std::int16_t afterOneFrame; // from 32
    };
    // 4 and 6 ms move less than half a pixel a frame: the drawn offset stays a frame, but the slide goes on.
    for (const Case c : {Case{4, 32}, Case{6, 32}, Case{7, 31}, Case{30, 30}}) {
        SCOPED_TRACE(c.delta);
        MapNpcs[2] = MapNpcRecord{};
        MapNpcs[2].Num = 3;
        MapNpcs[2].Dir = 0;
        MapNpcs[2].Moving = 1;
        StartMapNpcStep(2);
        FrameDelta = c.delta;
        AdvanceMapNpcStep(2);
        EXPECT_EQ(MapNpcs[2].YOffset, c.afterOneFrame);
        int frames = 1;
        while (MapNpcs[2].Moving != 0 && frames < 1000) {
            AdvanceMapNpcStep(2);
            ++frames;
        }
        // A tile at 0.075 pixel per millisecond is about 427 ms.
        EXPECT_GE(frames * c.delta, 400);
        EXPECT_LE(frames * c.delta, 427 + c.delta);
        EXPECT_EQ(MapNpcs[2].YOffset, 0);
    }

    // A frame long enough to run the 16-bit offset over is skipped; the next ones go on.
    MapNpcs[2].Moving = 1;
    MapNpcs[2].Dir = 1;
    StartMapNpcStep(2);
    FrameDelta = 1'000'000;
    AdvanceMapNpcStep(2);
    EXPECT_EQ(MapNpcs[2].YOffset, -32);
    EXPECT_EQ(MapNpcs[2].Moving, 1);
    FrameDelta = 30;
    AdvanceMapNpcStep(2);
    EXPECT_EQ(MapNpcs[2].YOffset, -30);
}

TEST_F(MotionTest, TheOwnPlayersDataKeepsTheSlideGoingInTheThreeByThreeView)
{
    // Player data: number, name, sprite, map, x, y, direction, then the marks and flags.
    const std::vector<std::string> data = {"1", "Mira", "4", "12", "5", "6", "0", "0", "0", "0", "0",
                                           "0", "",     "0", "0",  "0", "0", "0", "0", "0", "0", "0"};
    for (const auto& [scrolling, moving, offset] : {std::tuple{1, 1, 20.0}, std::tuple{0, 0, 0.0}}) {
        SCOPED_TRACE(scrolling);
        ScrlMaps = static_cast<std::uint8_t>(scrolling);
        me().Moving = 1;
        me().YOffset = 20;
        deliver("g", data);
        EXPECT_EQ(me().Y, 6);
        EXPECT_EQ(me().Moving, moving);
        EXPECT_EQ(me().YOffset, offset);
    }
}

} // namespace
} // namespace velmora::test
