// The generated named pictures, window backgrounds and picture-store pictures exist at the sizes the code
// copies from.
#include "client/render/GameArt.h"
#include "client/render/frmGFX.h"
#include "tests/client/render/ComposedScene.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace velmora;

namespace {

using test::BuiltProgramFolder;

} // namespace

TEST(GeneratedArt, NamedPicturesHaveTheSizesTheDrawingCodeUses)
{
    // The program folder is held for the whole test, before any picture is loaded.
    BuiltProgramFolder program;
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {
        {"HPMPBARS", 32, 4},      {"HPMPBARSBORDER", 30, 6}, {"NPCHPBORDER", 30, 4},       {"POISON", 20, 16},
        {"RESTING", 224, 32},     {"FROZEN", 40, 40},        {"EMOTES", 21, 189},          {"SUNKDEMON", 256, 96},
        {"BIGBLUEBIRD", 768, 92}, {"POTIONICONS", 49, 11},   {"MAPEDITORICON", 16, 15},    {"CHATBUBBLE", 21, 20},
        {"WEBLINK", 43, 40},      {"DUELICON", 24, 24},      {"CTFFLAGS", 64, 96},         {"CONTAINERSLOT", 32, 32},
        {"PARTYICON", 24, 13},    {"TARGETICON", 24, 13},    {"BOMBANI", 64, 352},         {"EXPLOSION", 180, 1215},
        {"TILENUMS", 18, 226},    {"DIRBLOCKS", 32, 128},    {"PRESETTILEGRID", 320, 320}, {"FOOTPRINTS", 128, 32},
        {"NOFOOTPRINTS", 32, 32}, {"NIGHT", 32, 32},         {"NIGHT2", 32, 32},           {"DAWN", 32, 32},
    };
    for (const auto& p : pictures) {
        // Each entry is reported by name, so a failure shows which picture it was; a missing
        // picture stops the test before its size is read.
        auto picture = LoadResourcePicture(p.name);
        ASSERT_TRUE(picture) << p.name;
        EXPECT_EQ(picture->width(), p.width) << p.name;
        EXPECT_EQ(picture->height(), p.height) << p.name;
    }
    // An unknown name gives an empty result, not a blank picture.
    EXPECT_FALSE(LoadResourcePicture("NOSUCHPICTURE"));
}

TEST(GeneratedArt, StartWindowAndPanelBackgroundsFillTheirControls)
{
    BuiltProgramFolder program;
    EXPECT_EQ(LoadWindowPicture("frmMainMenu").size(), QSize(400, 360));
    // Every listed panel of the main menu shares one 238 x 182 size; the message-of-the-day and
    // wait panels each have their own.
    for (const char* panel : {"picLoginMenu", "picNewAccountMenu", "picDelAccountMenu", "picChangePass", "picCharsMenu",
                              "picNewCharMenu", "picCreditsMenu", "picUpdater", "picTermsConditionsUpdate"})
        EXPECT_EQ(LoadWindowPicture("frmMainMenu", panel).size(), QSize(238, 182)) << panel;
    EXPECT_EQ(LoadWindowPicture("frmMainMenu", "picMotd").size(), QSize(375, 250));
    EXPECT_EQ(LoadWindowPicture("frmMainMenu", "picPleaseWait").size(), QSize(161, 48));
}

TEST(GeneratedArt, PictureStoreHoldsEightDistinctTimeOfDayPictures)
{
    BuiltProgramFolder program;
    RegisterPictureStore();
    // Each phase is compared with every earlier one, so every pair of phases is checked once and
    // any two equal pictures fail.
    for (int phase = 0; phase < TimeCyclePhases; ++phase) {
        const platform::draw::Surface& picture = frmGFX.picTimeCycleSrc[static_cast<std::size_t>(phase)];
        EXPECT_EQ(picture.width(), 29) << phase;
        EXPECT_EQ(picture.height(), 29) << phase;
        for (int other = 0; other < phase; ++other)
            EXPECT_NE(picture.image(), frmGFX.picTimeCycleSrc[static_cast<std::size_t>(other)].image())
                << phase << " and " << other;
    }
    // frmGFX is shared state; resetting it keeps the registered pictures from reaching later
    // tests.
    frmGFX = PictureStore{};
}

TEST(GeneratedArt, PictureStoreLoadsThePicturesOfTheWindowsStillToBeBuilt)
{
    BuiltProgramFolder program;
    RegisterPictureStore();
    for (const StoredPicture& picture : PictureStoreControlPictures) {
        // Each entry names a Surface member of the store through a pointer to member.
        const platform::draw::Surface& loaded = frmGFX.*picture.member;
        const std::string name = picture.name;
        const bool button = name.find("Button") != std::string::npos;
        // The map editor's picker pictures: grid strips over its seven columns, the frame over its mask.
        const bool strip = name == "pic32grid" || name == "pic32gridM" || name == "picMETileBuffer";
        // Buttons are 60 x 22, the three strips are 224 wide (seven 32-pixel columns), pic32Border
        // is 64 high, and every other picture is 32 x 32.
        EXPECT_EQ(loaded.width(), button ? 60 : strip ? 224 : 32) << picture.name;
        EXPECT_EQ(loaded.height(), button ? 22 : name == "pic32Border" ? 64 : 32) << picture.name;
    }
    // Each pair differs: a pressed button from its face, a chosen frame from the plain one.
    EXPECT_NE(frmGFX.picWhoButtonF.image(), frmGFX.picWhoButtonB.image());
    EXPECT_NE(frmGFX.picShopTrade.image(), frmGFX.picShopTradeSel.image());
    EXPECT_NE(frmGFX.picShopTrade_NL.image(), frmGFX.picShopTrade_NR.image());
    EXPECT_NE(frmGFX.picContainerSlot.image(), frmGFX.picContainerSlotLocked.image());
    // Reset again for the tests that follow.
    frmGFX = PictureStore{};
}
