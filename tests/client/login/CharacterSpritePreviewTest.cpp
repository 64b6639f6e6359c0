// The animated sprite previews of the character panels, drawn from the generated sprite sheet that the
// start window's load puts into the picture store. The timers are stopped and their handlers driven
// directly, so every tick is counted.
#include "client/records/ContentRecords.h"
#include "client/records/modGraphicsPack.h"
#include "client/render/frmGFX.h"
#include "tests/client/login/LoginFixture.h"
#include "tests/support/BuiltProgram.h"

#include <cstdlib>

namespace velmora::test {
namespace {

using platform::draw::Surface;

std::filesystem::path generatedSpritePack()
{
    const char* build = std::getenv("VELMORA_BINARY_DIR");
    return std::filesystem::path(build ? build : ".") / "program" / "data" / "velmoradata.6";
}

class SpritePreviewTest : public LoginTest {
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        panels().tmrBltCharCreateSprite->setEnabled(false);
        panels().tmrBltNewCharSprite->setEnabled(false);
        LoginAccountName = "Mira";

        const auto pack = generatedSpritePack();
        auto sheet = ReadGraphicsPackFile(pack.string());
        ASSERT_TRUE(sheet) << pack << " is missing: build velmora_art first";
        sheet_ = std::move(*sheet);
        // Loaded the way the client loads it, so the store is filled only if the start window registered it.
        placeBuiltFile(pack, folder_.file("data/velmoradata.6"));
        LoadGraphicsPack(PackSprites);
    }
    void TearDown() override
    {
        frmGFX.picSprites = Surface();
        LoginTest::TearDown();
    }

    // Slot 1 and slot 3 hold characters with these sprite numbers (as the server sends them); slot 2 is free.
    static void showList(const std::string& sprite1, const std::string& sprite3)
    {
        deliver("2", {"Mira", "Aria", "Mage", "12", sprite1, "0", "", "", "0", "0", "0", "Boss", "Knight", "60",
                      sprite3, "2", "0"});
    }
    static void tickList(int times)
    {
        for (int i = 0; i < times; ++i)
            tmrBltCharCreateSprite_Timer();
    }

    // Whether the preview shows frame `frame` of sprite `sprite` at (2, 2), pixel for pixel.
    ::testing::AssertionResult showsCell(const platform::PictureBox* preview, int sprite, int frame) const
    {
        const QImage& image = preview->image();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const auto shown = image.pixel(2 + x, 2 + y) & 0xFFFFFFu;
                const auto cell = sheet_.pixel(96 + 32 * frame + x, 32 * sprite + y);
                if (shown != cell)
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << std::hex << shown << ", the sheet has " << cell;
            }
        return ::testing::AssertionSuccess();
    }

    Surface sheet_;
};

TEST_F(SpritePreviewTest, UsedSlotsShowTheirSpriteAndTheFrameAlternatesEvery30ActingTicks)
{
    showList("7", "99"); // 99 is the sheet's last row
    ASSERT_FALSE(frmGFX.picSprites.isNull());
    bool framesDiffer = false;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            framesDiffer |= sheet_.pixel(96 + x, 7 * 32 + y) != sheet_.pixel(128 + x, 7 * 32 + y);
    ASSERT_TRUE(framesDiffer) << "the test needs two different frames";
    const QImage freeSlot = panels().picCharSprite[1]->image();

    tickList(1);
    EXPECT_TRUE(showsCell(panels().picCharSprite[0], 7, 0));
    EXPECT_TRUE(showsCell(panels().picCharSprite[2], 99, 0));

    tickList(28);
    EXPECT_EQ(panels().CharSpriteFrame, 0);
    tickList(1); // the 30th
    EXPECT_EQ(panels().CharSpriteFrame, 1);
    EXPECT_TRUE(showsCell(panels().picCharSprite[0], 7, 1));
    EXPECT_TRUE(showsCell(panels().picCharSprite[2], 99, 1));

    tickList(30); // the 60th starts over
    EXPECT_EQ(panels().CharSpriteTick, 0);
    EXPECT_EQ(panels().CharSpriteFrame, 0);
    EXPECT_TRUE(showsCell(panels().picCharSprite[0], 7, 0));
    EXPECT_EQ(panels().picCharSprite[1]->image(), freeSlot) << "a free slot is not drawn over";
}

TEST_F(SpritePreviewTest, NothingIsDrawnOrCountedWhileThePanelOrTheWindowIsHidden)
{
    showList("7", "3");
    const QImage before = panels().picCharSprite[0]->image();
    const std::function<void()> hide[] = {
        [this] { menu().picCharsMenu->hide(); },
        [this] { menu().hide(); },
    };
    for (const auto& hideIt : hide) {
        menu().show();
        menu().picCharsMenu->show();
        hideIt();
        tickList(5);
        tmrBltNewCharSprite_Timer(); // its panel is hidden in every case
        EXPECT_EQ(panels().CharSpriteTick, 0);
        EXPECT_EQ(panels().picCharSprite[0]->image(), before);
    }
}

TEST_F(SpritePreviewTest, SpriteNumbersOutsideTheSheetDrawNothing)
{
    for (const char* sprite : {"100", "99.5", "-0.5", "-1", "4294967296", "1e300", "-1e300"}) {
        SCOPED_TRACE(sprite);
        showList(sprite, "5");
        const QImage before = panels().picCharSprite[0]->image();
        tickList(1);
        EXPECT_EQ(panels().picCharSprite[0]->image(), before);
        EXPECT_TRUE(showsCell(panels().picCharSprite[2], 5, panels().CharSpriteFrame));
    }
    // Before the sheet is loaded there is nothing to copy either.
    frmGFX.picSprites = Surface();
    showList("2", "");
    const QImage before = panels().picCharSprite[0]->image();
    tickList(1);
    EXPECT_EQ(panels().picCharSprite[0]->image(), before);
}

TEST_F(SpritePreviewTest, TheCreationPreviewShowsTheChosenClassAndOnlyWhileItsPanelIsShown)
{
    showList("7", "3");
    // Class 1's sprite row would lie at y = 32768, beyond the sheet (and beyond 16-bit coordinates).
    deliver("4", {"1", "Warrior", "110", "40", "5", "9", "8", "7", "6", "4", "Seer", "60", "90", "5", "4", "5", "6",
                  "9", "1024"});
    ASSERT_TRUE(menu().picNewCharMenu->isVisible());
    const QImage list = panels().picCharSprite[0]->image();
    const QImage emptyWell = panels().picCharSprite2->image();

    tmrBltNewCharSprite_Timer();
    EXPECT_TRUE(showsCell(panels().picCharSprite2, 4, 0));
    tickList(3); // the list is hidden now
    EXPECT_EQ(panels().CharSpriteTick, 1);
    EXPECT_EQ(panels().picCharSprite[0]->image(), list);

    // A class whose sprite cannot be shown leaves the well empty, not showing the class chosen before.
    menu().cmbClass->setListIndex(1);
    tmrBltNewCharSprite_Timer();
    EXPECT_EQ(panels().picCharSprite2->image(), emptyWell);
    menu().cmbClass->setListIndex(0);
    tmrBltNewCharSprite_Timer();
    EXPECT_TRUE(showsCell(panels().picCharSprite2, 4, 0));
}

TEST_F(SpritePreviewTest, AWellWhoseSlotNoLongerHasASpriteToShowIsEmptiedAgain)
{
    const QImage emptyWell = panels().picCharSprite[0]->image();
    // The next list, as after a deletion or a log-in to another account: slot 1 free, or in use with a sprite
    // number outside the sheet. Slot 3 keeps its character.
    const std::vector<std::string> slotOne[] = {{"", "", "0", "0", "0"}, {"Aria", "Mage", "12", "100", "0"}};
    for (const auto& next : slotOne) {
        SCOPED_TRACE(next[0]);
        showList("7", "3");
        tickList(1);
        ASSERT_TRUE(showsCell(panels().picCharSprite[0], 7, panels().CharSpriteFrame));
        std::vector<std::string> fields{"Mira"};
        fields.insert(fields.end(), next.begin(), next.end());
        fields.insert(fields.end(), {"", "", "0", "0", "0", "Boss", "Knight", "60", "3", "2", "0"});
        deliver("2", fields);
        tickList(1);
        EXPECT_EQ(panels().picCharSprite[0]->image(), emptyWell);
        EXPECT_TRUE(showsCell(panels().picCharSprite[2], 3, panels().CharSpriteFrame));
    }
}

} // namespace
} // namespace velmora::test
