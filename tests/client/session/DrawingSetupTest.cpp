// The drawing objects of a session: every sheet loaded with the picture store, the back buffer's size, the
// day and night tiles, a missing pack, the release, and a lost display that reloads every surface.
#include "client/records/modGraphicsPack.h"
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "client/render/modSound.h"
#include "platform/draw/Surface.h"
#include "tests/client/session/SessionFixture.h"
#include "tests/support/MapMessages.h"

#include <filesystem>

namespace velmora::test {
namespace {

using platform::draw::samePixels;
using platform::draw::Surface;

class DrawingSetupTest : public SessionTest {
protected:
    // Reads a pack straight from the test folder, independent of the client's loading. A failed
    // read gives a null Surface, which the ASSERT_FALSE(isNull) checks catch before any pixels are
    // compared.
    Surface pack(int n) { return ReadGraphicsPackFile(folder_.file(GraphicsPackFile(n)).string()).value_or(Surface()); }

    struct Sheet {
        const char* name;
        Surface* surface;
        int pack;
        Surface* picture;
    };
    // Pairs each of the six live sheets with its pack and its frmGFX picture, so one loop checks
    // both copies. Tiles are paired with the day pack, so a fresh set-up is expected to show day
    // tiles.
    std::vector<Sheet> sheets()
    {
        return {{"sprites", &SpriteSurface, PackSprites, &frmGFX.picSprites},
                {"tiles", &TileSurface, PackTiles, &frmGFX.picTiles},
                {"items", &ItemSurface, PackItems, &frmGFX.picItems},
                {"spells", &SpellSurface, PackSpells, &frmGFX.picSpells},
                {"big spells", &BigSpellSurface, PackBigSpells, &frmGFX.picBigSpells},
                {"big sprites", &BigSpriteSurface, PackBigSprites, &frmGFX.picBigSprites}};
    }
};

TEST_F(DrawingSetupTest, SetUpLoadsEverySheetWithThePictureStoreAndTheNamedPictures)
{
    // frmGFX is emptied first, so matching pictures can only come from this set-up.
    frmGFX = {};
    SetupDirectDrawAndSound();
    EXPECT_TRUE(IsDirectXReady());
    // The single-map view gives a 512 x 384 back buffer. After ScrlMaps = 1 and LoadAllSurfaces it
    // is 1536 x 1152, three times each side for the 3 x 3 view.
    EXPECT_EQ(BackBuffer.rect(), (platform::draw::Rect{0, 0, 512, 384}));
    for (const Sheet& s : sheets()) {
        SCOPED_TRACE(s.name);
        const Surface expected = pack(s.pack);
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(samePixels(*s.surface, expected));
        EXPECT_TRUE(samePixels(*s.picture, expected));
    }
    EXPECT_EQ(WeatherSurface1.rect(), (platform::draw::Rect{0, 0, 512, 1024}));
    EXPECT_EQ(WeatherSurface2.rect(), (platform::draw::Rect{0, 0, 896, 64}));
    for (int n = 0; n < ResourcePictureCount; ++n) {
        const auto picture = static_cast<ResourcePicture>(n);
        const auto expected = LoadResourcePicture(ResourcePictureName(picture));
        ASSERT_TRUE(expected) << ResourcePictureName(picture);
        EXPECT_TRUE(samePixels(ResourceSurface(picture), *expected)) << ResourcePictureName(picture);
    }
    EXPECT_EQ(ResourceSurface(EXPLOSION).rect(), (platform::draw::Rect{0, 0, 180, 1215}));
    EXPECT_EQ(ResourceSurface(TILENUMS).rect(), (platform::draw::Rect{0, 0, 18, 226}));

    ScrlMaps = 1;
    LoadAllSurfaces();
    EXPECT_EQ(BackBuffer.rect(), (platform::draw::Rect{0, 0, 1536, 1152}));
}

TEST_F(DrawingSetupTest, EachSetUpMakesTheEffectPoolTwoEmptySlotsAndNoDeviceIsSilent)
{
    SetupDirectDrawAndSound();
    // A fresh set-up gives two effect slots. Three effects kept playing grow the pool to 3, and
    // the next set-up brings it back to 2, with the device calls recorded in the order open,
    // channels 0, channels 2. The set-up is then repeated with no device, and playing a sound and
    // running a frame must still leave the session in the game.
    ASSERT_EQ(SoundBufferPool().slotCount(), 2);
    for (const char* name : {"a.wav", "b.wav", "c.wav"}) {
        folder_.write(std::string("sfx/") + name, "RIFF");
        PlaySoundEffect(name); // the recorder keeps each one playing: the pool grows
    }
    EXPECT_EQ(SoundBufferPool().slotCount(), 3);
    audio_.calls.clear();
    SetupDirectDrawAndSound();
    EXPECT_EQ(SoundBufferPool().slotCount(), 2);
    EXPECT_EQ(audio_.calls, (std::vector<std::string>{"open", "channels 0", "channels 2"}));

    audio_.deviceAvailable = false;
    SetupDirectDrawAndSound();
    PlaySoundEffect("a.wav");
    RunFrame();
    EXPECT_TRUE(InGame) << "without a sound device the session goes on";
}

TEST_F(DrawingSetupTest, AMissingPackOrPictureLeavesOnlyItsSurfaceUncreated)
{
    // Only the item pack and the EMOTES picture are removed, so only those two surfaces stay null,
    // while neighbours such as the spell sheet and POISON still load.
    std::filesystem::remove(folder_.file(GraphicsPackFile(PackItems)));
    std::filesystem::remove(folder_.file(ResourcePictureFile("EMOTES")));
    SetupDirectDrawAndSound();
    EXPECT_TRUE(ItemSurface.isNull());
    EXPECT_TRUE(ResourceSurface(EMOTES).isNull());
    EXPECT_FALSE(SpellSurface.isNull());
    EXPECT_FALSE(ResourceSurface(POISON).isNull());
    RunFrame();
    EXPECT_TRUE(InGame) << "the session goes on";
}

TEST_F(DrawingSetupTest, DayOrNightTilesByTheNightFlagIndoorsAndTheEditor)
{
    const Surface day = pack(PackTiles), night = pack(PackTilesNight);
    // If day and night matched, the pixel checks below could not tell which sheet was loaded.
    ASSERT_FALSE(samePixels(day, night));
    SetupDirectDrawAndSound();
    const struct {
        const char* name;
        std::uint8_t nightFlag, indoors;
        bool editor;
        bool startNight, expectNight;
    } cases[] = {
        {"day", 0, 0, false, true, false},
        {"night outdoors", 1, 0, false, false, true},
        {"night indoors", 1, 1, false, true, false},
        {"night with the editor open", 1, 0, true, true, false},
        {"night flag 2 keeps the night tiles", 2, 0, false, true, true},
        {"night flag 2 keeps the day tiles", 2, 0, false, false, false},
    };
    // Each case first loads a known start sheet and asserts its flag, then changes the inputs and
    // loads again. Indoors or the editor gives day tiles even at night flag 1. Night flag 2 keeps
    // whichever sheet was already loaded, as the last two cases show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NightTime = c.startNight ? 1 : 0;
        CurrentMap.Indoors = 0;
        InEditor = false;
        LoadTileSurface();
        ASSERT_EQ(TileSheetIsNight, c.startNight ? 1 : 0);
        NightTime = c.nightFlag;
        CurrentMap.Indoors = c.indoors;
        InEditor = c.editor;
        LoadTileSurface();
        EXPECT_EQ(TileSheetIsNight, c.expectNight ? 1 : 0);
        EXPECT_TRUE(samePixels(TileSurface, c.expectNight ? night : day));
        EXPECT_TRUE(samePixels(frmGFX.picTiles, TileSurface));
    }
}

TEST_F(DrawingSetupTest, TheTileSheetChangesOnlyInASessionAndOnlyWhenItMustAndAnUnreadablePackKeepsIt)
{
    const Surface day = pack(PackTiles), night = pack(PackTilesNight);
    SetupDirectDrawAndSound();
    NightTime = 1;
    // With InGame false, LoadTileSurface leaves the flag at 0 even though NightTime is 1.
    InGame = false;
    LoadTileSurface();
    EXPECT_EQ(TileSheetIsNight, 0) << "outside a session nothing is loaded";
    InGame = true;

    RefreshTileSheetForNight();
    EXPECT_EQ(TileSheetIsNight, 1);
    EXPECT_TRUE(samePixels(TileSurface, night));
    // The marker colour shows whether a later call reloaded the sheet: an unneeded refresh leaves
    // pixel (0, 0) at 0x123456.
    TileSurface.fill(TileSurface.rect(), 0x123456); // a refresh that is not needed does not reload
    RefreshTileSheetForNight();
    EXPECT_EQ(TileSurface.pixel(0, 0), 0x123456u);

    // Once the day pack is unreadable, a switch to day fails, and both the night flag and the
    // marker pixel stay as they were.
    folder_.write(GraphicsPackFile(PackTiles), "not a pack");
    NightTime = 0;
    RefreshTileSheetForNight();
    EXPECT_EQ(TileSheetIsNight, 1);
    EXPECT_EQ(TileSurface.pixel(0, 0), 0x123456u);
    (void)day;
}

TEST_F(DrawingSetupTest, TheNightFlagAndAMapLoadPickTheTileSheet)
{
    // Map messages arrive here as they would on the wire, so the terminator is dropped before
    // dispatch, as the reader would do.
    const auto deliverWire = [](std::string message) {
        message.pop_back(); // the reader cuts the terminator off
        DispatchServerMessage(message);
    };
    SetupDirectDrawAndSound();
    ASSERT_EQ(TileSheetIsNight, 0);
    deliver("0z", {"1"});
    EXPECT_EQ(TileSheetIsNight, 1);
    EXPECT_TRUE(samePixels(TileSurface, pack(PackTilesNight)));

    MapFixture indoors = fixtureMap();
    indoors.indoors = 1;
    for (const std::string& message : {mapAnnouncementMessage(indoors), wholeMapMessage(indoors),
                                       mapItemsMessage(indoors), mapNpcsMessage(indoors), mapDoneMessage()})
        deliverWire(message);
    EXPECT_EQ(CurrentMap.Indoors, 1);
    EXPECT_EQ(TileSheetIsNight, 0) << "indoors the day tiles are shown at night";
    EXPECT_TRUE(samePixels(TileSurface, pack(PackTiles)));

    // Outside a session the night message still sets NightTime to 1, but the sheet is left alone.
    InGame = false;
    CurrentMap.Indoors = 0;
    deliver("0z", {"1"});
    EXPECT_EQ(NightTime, 1);
    EXPECT_EQ(TileSheetIsNight, 0) << "outside a session the sheet waits for the next set-up";
}

TEST_F(DrawingSetupTest, ReleaseEmptiesThePlayFieldAndThePacksFeedOnlyThePictureStore)
{
    SetupDirectDrawAndSound();
    RunFrame();
    // After a frame the play field draws onto BackBuffer. Release detaches it, nulls every sheet
    // and the back buffer, and a second release must not fail.
    ASSERT_EQ(game().picScreen->surface(), &BackBuffer);
    ReleaseDirectX();
    EXPECT_EQ(game().picScreen->surface(), nullptr);
    EXPECT_FALSE(IsDirectXReady());
    for (const Sheet& s : sheets())
        EXPECT_TRUE(s.surface->isNull()) << s.name;
    EXPECT_TRUE(BackBuffer.isNull());
    EXPECT_TRUE(ResourceSurface(CTFFLAGS).isNull());
    ReleaseDirectX(); // twice is harmless

    // Loading a pack outside the set-up fills only the frmGFX picture; SpriteSurface stays null.
    frmGFX.picSprites = Surface();
    LoadGraphicsPack(PackSprites); // as the start window does
    EXPECT_FALSE(frmGFX.picSprites.isNull());
    EXPECT_TRUE(SpriteSurface.isNull());
}

TEST_F(DrawingSetupTest, ALostDisplayReloadsEverySurfaceBeforeTheFrameDraws)
{
    SetupDirectDrawAndSound();
    std::vector<std::pair<std::string, Surface>> before;
    std::vector<Surface*> all{&SpriteSurface,   &TileSurface,     &ItemSurface,     &SpellSurface,
                              &BigSpellSurface, &WeatherSurface1, &WeatherSurface2, &BigSpriteSurface};
    for (int n = 0; n < ResourcePictureCount; ++n)
        all.push_back(&ResourceSurface(static_cast<ResourcePicture>(n)));
    std::vector<Surface> loaded;
    // Each surface's loaded state is kept in `loaded`, then overwritten with magenta. After the
    // forced loss, a single RunFrame must clear the lost state and bring every surface back to its
    // loaded pixels.
    for (Surface* s : all) {
        loaded.push_back(*s);
        s->fill(s->rect(), 0xFF00FF); // what a lost surface might hold
    }
    Players[MyIndex].X = 8; // the own player stands away from the corner the test reads
    platform::draw::forceDisplayLost();
    EXPECT_TRUE(IsDisplayLost());
    RunFrame();
    EXPECT_FALSE(IsDisplayLost());
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_TRUE(samePixels(*all[i], loaded[i])) << "surface " << i;
    EXPECT_TRUE(samePixels(TileSurface, pack(PackTiles)));
    // BackBuffer's corner matching the tile sheet's corner shows the frame was drawn from the
    // reloaded tiles. The own player was moved to X 8 so that corner is not covered.
    EXPECT_EQ(BackBuffer.pixel(0, 0), TileSurface.pixel(0, 0)) << "the frame drew after the reload";
}

} // namespace
} // namespace velmora::test
