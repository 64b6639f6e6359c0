// The whole frame over composed scenes, pixel for pixel: a crowded town with everything the view draws over
// characters, the edges of the view, the 3 x 3 view, who is shown (a duel, hidden players and pets, a map on
// its way, the follower, the options that hide bodies and pets), the map editor's marks and panels, and the
// view after a script of map messages with the timers ticked by hand. Also the frame's animations on a
// manual clock: the potion icon's ticks, a timed bar's fill and end, and a bomb's fuse frames.
#include "client/core/modAttack.h"
#include "client/records/PartyRecords.h"
#include "client/render/ViewState.h"
#include "client/render/modTileDrawing.h"
#include "tests/client/session/BusyMap.h"
#include "tests/client/session/CrowdedTown.h"
#include "tests/client/session/SessionFixture.h"
#include "tests/support/Golden.h"

#include <QImage>
#include <functional>

namespace velmora::test {
namespace {

using platform::draw::Rect;
using platform::draw::Surface;

class MapSceneTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // The scenes set the animation counters themselves; the window's timers would move them while the
        // drawing set-up pumps events.
        for (platform::Timer* timer : {game().tmrWeather, game().tmrRestAnim, game().tmrSprite, game().tmrSpellAnim})
            timer->setEnabled(false);
        SetCharacterDrawingQuestions({});
        WeatherOverlay1 = WeatherOverlay2 = 0;
        WeatherFrame = 0;
        RestFrame = 2;
        PreviewSprite = 0;
        MouseTileX = MouseTileY = -1;
        TilePresets.clear();
        TilePresetCount = 0;
        InParty = false;
        PartyMembers.resetToOne();
    }
    void TearDown() override
    {
        SetCharacterDrawingQuestions({});
        ClearItemRecords();
        ClearNpcRecords();
        Spells = {};
        SessionTest::TearDown();
    }

    std::int32_t now() const { return static_cast<std::int32_t>(clock_->now()); }

    // The drawing objects for the view in use (1536 x 1152 in the 3 x 3 view).
    static void setUpDrawing(bool scrolling = false)
    {
        ScrlMaps = scrolling ? 1 : 0;
        SetupDirectDrawAndSound();
    }

    // One frame's drawing, as the play field shows it (the camera's window of the back buffer).
    static QImage view()
    {
        DrawFrame();
        const Rect c = CameraSource();
        return BackBuffer.image().copy(c.left, c.top, c.width(), c.height());
    }

    static ::testing::AssertionResult matchesGolden(const char* name, const QImage& image)
    {
        return matchesGoldenImage(sourcePath(std::string("tests/client/session/golden/") + name), image);
    }

    // Map NPC slot s without its body and emote (the rest of it, bars, texts and spells, stays): its picture
    // moves beyond the sprite sheets. Its NPC must be the only one of its kind on the map.
    static void hideNpcBody(int slot)
    {
        MapNpcRecord& npc = MapNpcs[slot];
        if (Npcs.contains(npc.Num))
            Npcs[npc.Num].Sprite = 9999;
        npc.Emote = 0;
    }

    // The pixels of `a` and `b` differ, and only inside `area`.
    static ::testing::AssertionResult differOnlyIn(const QImage& a, const QImage& b, const Rect& area)
    {
        bool inside = false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == b.pixel(x, y))
                    continue;
                if (x < area.left || x >= area.right || y < area.top || y >= area.bottom)
                    return ::testing::AssertionFailure() << "a difference outside the area at " << x << "," << y;
                inside = true;
            }
        if (!inside)
            return ::testing::AssertionFailure() << "no difference";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(MapSceneTest, ACrowdedTown)
{
    buildCrowdedTown(now());
    setUpDrawing();
    EXPECT_TRUE(matchesGolden("crowded_town.png", view()));
}

TEST_F(MapSceneTest, TheEdgesOfTheView)
{
    buildCrowdedTown(now());
    // Start from the crowd's definitions on the plain busy map with a few people at the edges.
    CreatePlayerTable(8, PlayerTableCap);
    for (int n = 1; n <= 8; ++n) {
        Players[n].Name = "Edge" + std::to_string(n);
        Players[n].Map = kCrowdMap;
        Players[n].Sprite = std::int16_t(10 + n);
        Players[n].Dir = 1;
        Players[n].SpellAnim = Players[n].PetSpellAnim = -1;
    }
    Players[1].Name = "Mira";
    Players[1].X = 7;
    Players[1].Y = 5;
    ClearMapNpcs();
    MapItems = {};
    CurrentMapExtra.ContainerOpen = 0;
    CurrentMapExtra.Marker = {};
    WeatherOverlay2 = 0;
    InParty = false;
    auto place = [](int n, int x, int y, double yOffset = 0) -> PlayerRecord& {
        PlayerRecord& p = Players[n];
        p.X = std::uint8_t(x);
        p.Y = std::uint8_t(y);
        p.YOffset = yOffset;
        return p;
    };
    // Row 0 walking up: moved down to row 0; its bubble and rest frame are cut at the top; so are the emotes
    // of a player and an NPC on row 0, and a big spell on row 0 shows its lower rows only.
    PlayerRecord& top = place(2, 3, 0, 2);
    top.Dir = 0;
    top.ChatBubble = 1;
    top.Resting = 1;
    place(5, 5, 0).Emote = 5;
    PlayerRecord& caster = place(6, 12, 0);
    caster.SpellAnim = 2;
    caster.SpellAnimFrame = 1;
    caster.SpellAnimX = caster.SpellAnimY = -1;
    // Row 11, half a step below: cut at 384, frozen; a pet on row 11, the own target, its mark cut at 384.
    PlayerRecord& bottom = place(3, 6, 11, 8);
    bottom.Frozen = 1;
    bottom.HasPet = 1;
    bottom.PetMap = kCrowdMap;
    bottom.PetX = 2;
    bottom.PetY = 11;
    bottom.PetSprite = 50;
    bottom.PetName = "Nib";
    Players[1].Target = 3;
    Players[1].TargetType = 2;
    // Column 15 with a timed bar (moved to x 474) and a big spell cut at the right.
    PlayerRecord& right = place(4, 15, 4);
    right.BarStartTick = now() - 1000;
    right.BarDuration = 4000;
    right.SpellAnim = 2;
    right.SpellAnimFrame = 6;
    right.SpellAnimX = right.SpellAnimY = -1;
    // Column 0, row 11: a large NPC whose 64-pixel body would pass the bottom is not drawn; a normal one is.
    auto npc = [](int slot, int number, int x, int y) {
        SetMapNpcNum(slot, std::int16_t(number));
        CurrentMap.Npc[slot] = std::int16_t(number);
        MapNpcs[slot].X = std::uint8_t(x);
        MapNpcs[slot].Y = std::uint8_t(y);
        MapNpcs[slot].Dir = 1;
        MapNpcs[slot].SpellAnim = -1;
    };
    npc(1, 2, 13, 11);
    npc(2, 1, 10, 11);
    MapNpcs[2].Emote = 3;
    MapNpcs[2].ShowHealthBar = 1;
    MapNpcs[2].HP = 10;
    MapNpcs[2].MaxHP = 40;
    npc(3, 1, 9, 0);
    MapNpcs[3].Emote = 7;
    // Explosions at both corners.
    CurrentMapExtra.Bombs.recreate(1, 1000);
    CurrentMapExtra.Bombs[0] = {3, 1, now(), 0, 0, 1};
    CurrentMapExtra.Bombs[1] = {3, 5, now(), 15, 11, 1};
    setUpDrawing();
    EXPECT_TRUE(matchesGolden("edges.png", view()));
}

TEST_F(MapSceneTest, TheThreeByThreeView)
{
    buildCrowdedTown(now());
    // The own player near the right edge; the map continues into itself on the right, so a player far left
    // on the own map is named where he stands across that border.
    PlayerRecord& me = Players[1];
    me.X = 12;
    me.Y = 5;
    me.Dir = 3; // the holder in front: columns 12..14
    MouseTileX = 7 + 1;
    MouseTileY = 5;
    for (int s : {1, 2, 3}) {
        NeighbourMaps[s] = CurrentMap;
        NeighbourMapNums[s] = s == 2 ? kCrowdMap : 90 + s;
    }
    Players[13].X = 0; // Lu, 12 tiles to the left
    Players[13].Y = 5;
    // A big spell at a target tile in the middle cell.
    Players[21].SpellAnim = 2;
    Players[21].SpellAnimFrame = 4;
    Players[21].SpellAnimX = 13;
    Players[21].SpellAnimY = 2;
    setUpDrawing(true);
    EXPECT_EQ(CameraSource(), (Rect{672, 384, 1184, 768}));
    EXPECT_TRUE(matchesGolden("scrolling_view.png", view()));
}

TEST_F(MapSceneTest, ADuelShowsOnlyTheDuellists)
{
    buildCrowdedTown(now());
    DuelActive = 1;
    DuelOpponent = 2;
    setUpDrawing();
    EXPECT_TRUE(matchesGolden("duel.png", view()));
}

TEST_F(MapSceneTest, WhoIsShown)
{
    // Each rule hides exactly what it names: the frame equals the frame of the same scene with that thing
    // taken out of the records.
    struct Case {
        const char* what;
        std::function<void()> rule;
        std::function<void()> without;
    };
    const std::vector<Case> cases = {
        {"an invisible player of higher rank and his following pet",
         [] {
             Players[4].Invisible = 1;
             Players[4].Access = 4;
             Players[4].HasPet = 1;
             Players[4].PetFollowing = 1;
             Players[4].PetMap = kCrowdMap;
             Players[4].PetX = 9;
             Players[4].PetY = 6;
             Players[4].PetSprite = 53;
             Players[4].PetName = "Shade";
         },
         [] {
             Players[4] = PlayerRecord{};
             Players[4].SpellAnim = Players[4].PetSpellAnim = -1;
         }},
        {"a map on its way: no NPC bodies", [] { ReceivingMapData = true; },
         [] {
             ReceivingMapData = true;
             for (int slot = 1; slot <= MapNpcSlotCount; ++slot)
                 hideNpcBody(slot);
         }},
        {"the NPC following the own player",
         [] {
             Players[1].FollowerSlot = 1;
             Players[1].FollowerMap = kCrowdMap;
         },
         [] {
             Players[1].FollowerSlot = 1;
             Players[1].FollowerMap = kCrowdMap;
             hideNpcBody(1);
         }},
        {"DBodies hides the body markers", [] { DBodies = 1; }, [] { CurrentMapExtra.Marker = {}; }},
        {"HidePets hides the pets, their names and marks", [] { CurrentMapExtra.HidePets = 1; },
         [] {
             for (int n = 1; n <= kCrowdPlayers; ++n)
                 Players[n].PetMap = 0;
         }},
    };
    setUpDrawing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        buildCrowdedTown(now());
        DBodies = 0;
        ReceivingMapData = false;
        c.rule();
        const QImage ruled = view();
        buildCrowdedTown(now());
        c.without();
        EXPECT_TRUE(ruled == view());
    }
    DBodies = 0;
    ReceivingMapData = false;

    // All at once, with a player who is invisible but of lower rank and so shown.
    buildCrowdedTown(now());
    for (const Case& c : cases)
        c.rule();
    Players[8].Invisible = 1; // Gus, of the own rank
    EXPECT_TRUE(matchesGolden("who_is_shown.png", view()));
    DBodies = 0;
    ReceivingMapData = false;
}

TEST_F(MapSceneTest, TheMapEditorsMarksAndPresetGridInBothBlinkPhases)
{
    buildBusyMap();
    Players[MyIndex].Access = 3;
    InEditor = true;
    auto& e = MapEditor;
    e.ShowTileTypes = e.ShowDirBlocks = e.ShowNoFootprints = true;
    e.ShowCursorTile = true;
    e.Tab = 0;
    e.TileX = 4;
    e.TileY = 11;
    MousePixelX = 430;
    MousePixelY = 300;
    CurrentMapExtra.TileType(0, 11) = 25;
    CurrentMapExtra.TileType(1, 11) = 3;
    CurrentMapExtra.TileType(15, 0) = 14;
    for (int d = 0; d <= 3; ++d)
        CurrentMapExtra.DirBlock(13, 11).Blocked[d] = 1;
    CurrentMapExtra.DirBlock(14, 11).Blocked[1] = 1;
    CurrentMapExtra.Footprint(14, 5).NoFootprints = 1;
    // A preset of a fenced garden round a pond, with bushes and two trees; its edge cells have no ground, so
    // the grid shows there. Staff have the mask (the bushes) switched off.
    TilePresets.recreate(0, 10);
    TilePresetCount = 1;
    for (int r = 0; r < PresetSide; ++r)
        for (int c = 0; c < PresetSide; ++c) {
            TileRecord& t = TilePresets[0].Tile(c, r);
            const bool edge = r == 0 || r == 9 || c == 0 || c == 9;
            t.Ground = edge ? 0 : std::int16_t(1 + (c + r) % 3);
            if (edge && (c + r) % 2 == 0)
                t.Mask2 = 142;
            if (!edge && (c + 2 * r) % 5 == 0)
                t.Mask = 145;
            if (c >= 4 && c <= 6 && r >= 4 && r <= 6)
                t.Ground = 21, t.Anim = 24, t.Mask = 0;
            if (r == 2 && (c == 2 || c == 7))
                t.Fringe = 280, t.FringeAnim = 283;
        }
    e.PresetsOn = true;
    e.PresetMode = PresetStep::Filling;
    e.Preset = 0;
    e.ShowMask = false;
    setUpDrawing();
    BlinkState = 0;
    EXPECT_TRUE(matchesGolden("editor_blink0.png", view()));
    BlinkState = 1;
    EXPECT_TRUE(matchesGolden("editor_blink1.png", view()));
}

TEST_F(MapSceneTest, TheEditorsLetterOnATileLiesUnderTheNameWrittenOverIt)
{
    buildBusyMap();
    Players[MyIndex].Access = 3;
    InEditor = true;
    MapEditor.ShowAttributes = true;
    const int x = Players[MyIndex].X, y = Players[MyIndex].Y - 1; // the name is written over this tile
    CurrentMap.Tile(x, y) = TileRecord{};
    setUpDrawing();
    Names = 1; // names only under the pointer, which is elsewhere
    const QImage nameless = view();
    Names = 0;
    const QImage named = view();
    for (std::uint8_t kind : {TileKindBlocked, TileKindSprite, TileKindFlag}) {
        SCOPED_TRACE(int(kind));
        CurrentMap.Tile(x, y).Type = kind;
        const QImage lettered = view();
        int nameDots = 0, letterDots = 0, covered = 0;
        for (int py = 0; py < named.height(); ++py)
            for (int px = 0; px < named.width(); ++px) {
                const bool ofName = named.pixel(px, py) != nameless.pixel(px, py);
                nameDots += ofName;
                letterDots += lettered.pixel(px, py) != named.pixel(px, py);
                covered += ofName && lettered.pixel(px, py) != named.pixel(px, py);
            }
        EXPECT_GT(nameDots, 0);
        EXPECT_GT(letterDots, 0) << "the letter shows beside the name";
        EXPECT_EQ(covered, 0) << "no dot of the name is drawn over";
    }
    CurrentMap.Tile(x, y) = TileRecord{};
}

TEST_F(MapSceneTest, TheCustomTilesetPanelAtTheTopAndScrolledToTheEnd)
{
    buildBusyMap();
    Players[MyIndex].Access = 3;
    InEditor = true;
    auto& e = MapEditor;
    e.TilesetEditing = true;
    e.EditedTileset.resize(5, 30);
    for (int i = 1; i <= 30; ++i)
        for (int j = 1; j <= 5; ++j)
            e.EditedTileset.setTile(j, i, std::int16_t(7 * (i - 1) + j));
    CurrentTileset.Height = 30;
    setUpDrawing();
    e.TilesetPanelRow = 0;
    EXPECT_TRUE(matchesGolden("tileset_top.png", view()));
    EXPECT_EQ(e.TilesetPanelThumb, (Rect{392, 32, 408, 48}));
    e.TilesetPanelRow = 18;
    EXPECT_TRUE(matchesGolden("tileset_end.png", view()));
    EXPECT_EQ(e.TilesetPanelThumb, (Rect{392, 336, 408, 352}));
}

TEST_F(MapSceneTest, TheViewAfterAScriptOfMapMessages)
{
    buildBusyMap();
    ClearItemRecords();
    Items[12].Name = "Lantern";
    Items[12].Pic = 40;
    Items[14].Name = "Bronze Shield";
    Items[14].Pic = 23;
    Items[14].Type = 4;
    Items[14].Data1 = 30;
    Npcs[6].Sprite = 42;
    Players[2].Name = "Ann";
    Players[2].Map = 7;
    Players[2].X = 9;
    Players[2].Y = 6;
    Players[2].Sprite = 12;
    Players[2].SpellAnim = -1;
    Players[1].Dir = 0;
    MouseTileX = 7;
    MouseTileY = 3;
    SetupDirectDrawAndSound();

    deliver("7p", {"3", "6", "1", "2"});                  // a footprint
    deliver("5u", {"1", "4", "1", "9", "4"});             // a bomb, burning for a second
    deliver("0a", {"5", "12", "1", "0", "12", "3"});      // a lantern on the ground
    deliver("3m", {"2", "6"});                            // Ann drinks a potion
    CurrentMap.Npc[4] = 6;                                // the map's NPC of slot 4: its rising texts are written
    deliver("0e", {"4", "6", "11", "7", "2"});            // a spawned NPC
    deliver("2p", {"4", "30", "40"});                     // its health bar
    deliver("7b", {"4", "3"});                            // its emote
    deliver("3t", {"0", "4", "-9", "1", "4", "12", "0"}); // a rising text over it
    deliver("3t", {"1", "2", "2", "40"});                 // a rising item picture over Ann
    deliver("5i", {"0", "2", "1", "3000"});               // Ann's timed bar
    deliver("5o", {"4", "1"});                            // the own target: the NPC
    deliver("5f", {"9", "14", "1", "12", "",  "12", "1", "0", "Old", "0", "0", "0", "",  "0", "0", "0", "",  "0", "0",
                   "0", "",   "0", "0",  "0", "",   "0", "0", "0",   "",  "0", "0", "0", "",  "0", "0", "0", ""});
    std::vector<std::string> markers = {"5", "14", "10", "0", "9", "2", "11"};
    markers.resize(3 + 1 + 3 + 17, "0");
    deliver("6q", markers); // two bodies lying on the map
    clock_->advance(1500);
    for (int tick = 0; tick < 5; ++tick)
        game().tmrSpellAnim_Timer();
    EXPECT_TRUE(matchesGolden("map_life.png", view()));
}

TEST_F(MapSceneTest, ThePotionIconShowsForSixteenTicks)
{
    buildBusyMap();
    SetupDirectDrawAndSound();
    const QImage without = view();
    deliver("3m", {"1", "2"});
    for (int tick = 1; tick <= 15; ++tick)
        game().tmrSpellAnim_Timer();
    // The own player stands on (7, 5): the icon at (222, 155), 7 x 11.
    EXPECT_TRUE(differOnlyIn(view(), without, {222, 155, 229, 166}));
    game().tmrSpellAnim_Timer();
    EXPECT_TRUE(view() == without);
}

TEST_F(MapSceneTest, ATimedBarIsHalfFullAtHalfTimeAndGoneAfterItsEnd)
{
    buildBusyMap();
    SetupDirectDrawAndSound();
    const QImage without = view();
    deliver("5i", {"0", "1", "1", "3000"});
    clock_->advance(1500);
    const QImage half = view();
    // The own player on (7, 5): the bar from (221, 161), its fill one pixel in, 18 of 36 pixels.
    EXPECT_TRUE(differOnlyIn(half, without, {221, 161, 259, 166}));
    int filled = 0;
    for (int x = 222; x < 258; ++x)
        filled += (half.pixel(x, 163) & 0xFFFFFF) == 0x64DC32 ? 1 : 0;
    EXPECT_EQ(filled, 18);
    clock_->advance(1500);
    EXPECT_FALSE(view() == without) << "at its end the bar is still drawn";
    clock_->advance(1);
    EXPECT_TRUE(view() == without);
    EXPECT_EQ(Players[1].BarDuration, 0);
}

TEST_F(MapSceneTest, ABombsFuseFramesThenItsExplosion)
{
    buildBusyMap();
    SetupDirectDrawAndSound();
    const QImage without = view();
    deliver("5u", {"1", "3", "0", "8", "5"});
    const Surface& bombs = ResourceSurface(BOMBANI);
    auto withFrame = [&](int frame) {
        Surface s = Surface::fromImage(without);
        s.bltFast(256, 160, bombs, {0, 32 * frame, 32, 32 * frame + 32}, true);
        return s.image().copy();
    };
    for (int frame : {0, 3, 7, 10}) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(view() == withFrame(frame));
        clock_->advance(1001);
        FrameHooks.AdvanceBombs();
    }
    EXPECT_EQ(CurrentMapExtra.Bombs[0].Exploded, 1);
    EXPECT_FALSE(view() == without) << "the explosion";
}

} // namespace
} // namespace velmora::test
