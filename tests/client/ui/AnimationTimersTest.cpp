// The game window's animation timers, ticked by hand: spell animations of players, pets and map NPCs, the
// potion icon, the rising texts' lives, the spell editor's preview frame, the weather frame, and the NPC
// portrait of the conversation box.
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"
#include "tests/client/ui/WindowTestFixture.h"

#include <QImage>
#include <tuple>

namespace velmora::test {
namespace {

class AnimationTimers : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreatePlayerTable(4, PlayerTableCap));
        MapNpcs = {};
        Npcs = {};
        WeatherOverlay1 = WeatherOverlay2 = 0;
        WeatherFrame = 0;
        SpellPreviewFrame = 0;
        ConvNpcSlot = 0;
    }

    frmMainVelmora& game() { return platform::forms::get<frmMainVelmora>(); }

    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            game().tmrSpellAnim_Timer();
    }

    // How many ticks an entry lives: the tick in which it is cleared, counted from 1.
    int ticksUntilFree(const std::function<const FloatingTextRecord&()>& entry)
    {
        for (int t = 1; t <= 200; ++t) {
            tick();
            if (entry().InUse == 0)
                return t;
        }
        return -1;
    }

    static FloatingTextRecord risingText(std::uint8_t kind, std::uint8_t hold)
    {
        FloatingTextRecord e;
        e.Kind = kind;
        e.InUse = 1;
        e.Text = "-12";
        e.Hold = hold;
        e.TileX = e.TileY = -1;
        return e;
    }
};

TEST_F(AnimationTimers, ASpellRunsTwelveFramesOnPlayersPetsAndNpcsThenEnds)
{
    // Player 3's slot is not in use: it is advanced all the same.
    for (int n : {2, 3}) {
        Players[n].SpellAnim = 40;
        Players[n].SpellAnimX = 3;
        Players[n].SpellAnimY = 4;
    }
    Players[2].HasPet = 1;
    Players[2].PetSpellAnim = 41;
    Players[4].PetSpellAnim = 42; // no pet: frozen
    MapNpcs[9].SpellAnim = 43;
    MapNpcs[9].SpellAnimX = -1;

    tick(11);
    EXPECT_EQ(std::tie(Players[2].SpellAnim, Players[2].SpellAnimFrame),
              std::make_tuple(std::int16_t(40), std::uint8_t(11)));
    EXPECT_EQ(Players[2].PetSpellAnimFrame, 11);
    EXPECT_EQ(MapNpcs[9].SpellAnimFrame, 11);
    tick();
    for (int n : {2, 3})
        EXPECT_EQ(
            std::tie(Players[n].SpellAnim, Players[n].SpellAnimFrame, Players[n].SpellAnimX, Players[n].SpellAnimY),
            std::make_tuple(std::int16_t(-1), std::uint8_t(0), std::int16_t(-1), std::int16_t(-1)))
            << n;
    EXPECT_EQ(Players[2].PetSpellAnim, -1);
    EXPECT_EQ(std::tie(MapNpcs[9].SpellAnim, MapNpcs[9].SpellAnimFrame),
              std::make_tuple(std::int16_t(-1), std::uint8_t(0)));
    EXPECT_EQ(std::tie(Players[4].PetSpellAnim, Players[4].PetSpellAnimFrame),
              std::make_tuple(std::int16_t(42), std::uint8_t(0)));

    // An animation started while another runs goes on from the running frame.
    Players[2].SpellAnim = 7;
    tick(5);
    Players[2].SpellAnim = 8;
    tick(6);
    EXPECT_EQ(std::tie(Players[2].SpellAnim, Players[2].SpellAnimFrame),
              std::make_tuple(std::int16_t(8), std::uint8_t(11)));
}

TEST_F(AnimationTimers, ThePotionIconShowsForSixteenTicks)
{
    Players[1].PotionIcon = 4;
    Players[1].PotionIconTicks = 16;
    Players[2].PotionIcon = 5; // no ticks left to count: left alone
    tick(15);
    EXPECT_EQ(std::tie(Players[1].PotionIcon, Players[1].PotionIconTicks),
              std::make_tuple(std::uint8_t(4), std::uint8_t(1)));
    tick();
    EXPECT_EQ(std::tie(Players[1].PotionIcon, Players[1].PotionIconTicks),
              std::make_tuple(std::uint8_t(0), std::uint8_t(0)));
    EXPECT_EQ(Players[2].PotionIcon, 5);
}

TEST_F(AnimationTimers, RisingTextsLiveTheirTicks)
{
    struct Case {
        const char* owner;
        std::uint8_t kind, hold;
        int lives;
    };
    for (const Case c :
         {Case{"player", 0, 0, 11}, Case{"player", 0, 3, 14}, Case{"player", 1, 0, 37}, Case{"player", 1, 5, 42},
          Case{"pet", 0, 2, 13}, Case{"pet", 1, 0, 37}, Case{"npc", 0, 0, 10}, Case{"npc", 1, 4, 14}}) {
        SCOPED_TRACE(std::string(c.owner) + " kind " + std::to_string(c.kind) + " hold " + std::to_string(c.hold));
        SetUp();
        const std::string owner = c.owner;
        FloatingTextList& list = owner == "player" ? Players[2].FloatingTexts
                                 : owner == "pet"  ? Players[2].PetFloatingTexts
                                                   : MapNpcs[5].FloatingTexts;
        Players[2].HasPet = 1;
        list.resetToOne();
        list[0] = risingText(c.kind, c.hold);
        EXPECT_EQ(ticksUntilFree([&]() -> const FloatingTextRecord& { return list[0]; }), c.lives);
        EXPECT_EQ(std::tie(list[0].InUse, list[0].Text, list[0].Rise),
                  std::make_tuple(std::uint8_t(0), std::string(), std::int16_t(0)))
            << "a freed entry is cleared";
        EXPECT_EQ(list.size(), 1) << "lists are never shrunk";
    }
}

TEST_F(AnimationTimers, RisingTextsThatNoRuleAdvances)
{
    FloatingTextList& texts = Players[2].FloatingTexts;
    texts.recreate(2, FloatingTextListCap);
    texts[0] = risingText(2, 0); // a kind no rule knows
    texts[1] = risingText(0, 0);
    texts[1].InUse = 2;
    texts[2] = risingText(0, 0);
    const FloatingTextRecord unknown = texts[0], unused = texts[1];
    Players[3].PetFloatingTexts.resetToOne();
    Players[3].PetFloatingTexts[0] = risingText(0, 0); // player 3 has no pet: frozen
    tick(30);
    EXPECT_EQ(texts[0], unknown);
    EXPECT_EQ(texts[1], unused);
    EXPECT_EQ(texts[2].InUse, 0);
    EXPECT_EQ(Players[3].PetFloatingTexts[0].Rise, 0);

    // A map NPC's text that begins a tick risen with no hold left is cleared in that tick.
    MapNpcs[2].FloatingTexts.resetToOne();
    MapNpcs[2].FloatingTexts[0] = risingText(0, 0);
    MapNpcs[2].FloatingTexts[0].Rise = 24;
    tick();
    EXPECT_EQ(MapNpcs[2].FloatingTexts[0].InUse, 0);
}

TEST_F(AnimationTimers, TheSpellPreviewFrameCycles)
{
    std::vector<int> frames;
    for (int i = 0; i < 13; ++i) {
        tick();
        frames.push_back(SpellPreviewFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}));
}

TEST_F(AnimationTimers, TheWeatherFrameRunsByTheOverlayShown)
{
    auto run = [&](int ticks) {
        std::vector<int> frames;
        for (int i = 0; i < ticks; ++i) {
            game().tmrWeather_Timer();
            frames.push_back(WeatherFrame);
        }
        return frames;
    };
    EXPECT_EQ(run(5), (std::vector<int>{1, 2, 3, 0, 1}));
    WeatherOverlay2 = 1;
    EXPECT_EQ(run(15), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1, 2}));
    run(8); // frame 10
    WeatherOverlay2 = 0;
    EXPECT_EQ(run(2), (std::vector<int>{0, 1})) << "the second overlay's end falls back to 0";
}

TEST_F(AnimationTimers, TheConversationBoxShowsTheNpcsPortrait)
{
    // A sprite sheet whose cells are told apart by colour: the cell of row r and column k is (r, 10 r, 20 k),
    // so the portrait shows which row and which frame (the standing one, column 3 at x 96) it came from.
    platform::draw::Surface sheet(416, 32 * 6);
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 13; ++k)
            sheet.fill({32 * k, 32 * r, 32 * k + 32, 32 * r + 32}, platform::draw::rgb(r, 10 * r, 20 * k));
    frmGFX.picSprites = sheet;
    Npcs[12].Sprite = 4;
    Npcs[13].Sprite = 9; // beyond the sheet
    MapNpcs[3].Num = 12;
    MapNpcs[5].Num = 13;
    auto& g = game();
    auto portrait = [&] { return g.picNpcConvoSprite->image().pixel(5, 5) & 0xFFFFFF; };
    const QRgb black = 0, row4 = qRgb(4, 40, 60) & 0xFFFFFF;

    ConvNpcSlot = 3;
    g.tmrSprite_Timer();
    EXPECT_EQ(portrait(), black) << "not painted while the box is hidden";
    g.picNpcConvo->show();
    g.tmrSprite_Timer();
    EXPECT_EQ(portrait(), row4);
    EXPECT_EQ(g.picNpcConvoSprite->size(), QSize(32, 32));

    struct Case {
        std::int16_t slot;
        const char* what;
    };
    for (const Case c :
         {Case{0, "slot 0"}, Case{16, "slot 16"}, Case{4, "an empty slot"}, Case{5, "a sprite beyond the sheet"}}) {
        ConvNpcSlot = 3;
        g.tmrSprite_Timer();
        ConvNpcSlot = c.slot;
        g.tmrSprite_Timer();
        EXPECT_EQ(portrait(), black) << c.what << ": no portrait";
    }
    frmGFX.picSprites = {};
}

} // namespace
} // namespace velmora::test
