#pragma once
// Drawing routines of the map view one at a time, against the pictures they are meant to draw: each case sets
// records, runs a routine on a black back buffer, and compares it with a black buffer on which the expected
// copies and texts were made by hand, at the places the rules give. The sheets are the build's art.
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"
#include "client/records/PartyRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/records/modOptions.h"
#include "client/records/MapEditorRecord.h"
#include "client/render/ViewState.h"
#include "client/render/modDirectX.h"
#include "client/render/modText.h"
#include "client/render/modTileDrawing.h"
#include "platform/draw/Surface.h"
#include "platform/sys/Clock.h"
#include "tests/support/BuiltProgram.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {

using platform::draw::Rect;
using platform::draw::Rgb;
using platform::draw::Surface;

// One expected drawing step on the expected buffer.
using Draw = std::function<void(Surface&)>;

inline Draw copy(const Surface& sheet, Rect cell, int x, int y, bool colourKey = true)
{
    return [&sheet, cell, x, y, colourKey](Surface& s) { s.bltFast(x, y, sheet, cell, colourKey); };
}
inline Draw stretch(const Surface& sheet, Rect cell, Rect target)
{
    return [&sheet, cell, target](Surface& s) { s.bltStretch(target, sheet, cell, true); };
}
inline Draw text(std::string what, int x, int y, std::uint32_t colour, std::uint32_t outline = 0)
{
    return [what, x, y, colour, outline](Surface& s) { DrawOutlinedText(s, x, y, what, colour, outline); };
}
inline Draw fill(Rect area, Rgb colour)
{
    return [area, colour](Surface& s) { s.fill(area, colour); };
}
// A 32 x 32 cell at column c, row r of a sheet.
inline Rect cell32(int c, int r)
{
    return {32 * c, 32 * r, 32 * c + 32, 32 * r + 32};
}
inline constexpr std::uint32_t colourRef(int r, int g, int b)
{
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}

// One case of a table: the records it sets, what it draws, and what must be on the buffer afterwards.
struct DrawingCase {
    const char* what;
    std::function<void()> set;
    std::function<void()> run;
    std::function<std::vector<Draw>()> expected;
};

class ViewDrawingTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'000'000;

    // Each test starts from a fresh session: the sheets are loaded again (decoded once per process).
    void SetUp() override
    {
        builtFolder_.emplace(); // only read: the packs and the named pictures
        InGame = true;
        LoadAllSurfaces();
        SelectGameFont(0);
        ASSERT_FALSE(SpriteSurface.isNull()) << "the art generator did not write the packs";
        resetRecords();
    }

    // Everything but the definitions (items, NPCs, spells, tile presets), which a test sets once for all its
    // cases.
    void resetRecords()
    {
        clock_.emplace(kNow);
        ASSERT_TRUE(CreatePlayerTable(6, PlayerTableCap));
        MyIndex = 1;
        for (int n = 1; n <= 6; ++n) {
            Players[n].Name = "P" + std::to_string(n);
            Players[n].Map = 7;
            Players[n].SpellAnim = -1;
            Players[n].PetSpellAnim = -1;
        }
        Players[1].Name = "Mira";
        CurrentMap = MapRecord{};
        CurrentMap.Revision = 1;
        CurrentMapExtra = MapExtraRecord{};
        MapNpcs = {};
        for (auto& npc : MapNpcs)
            npc.SpellAnim = -1;
        MapItems = {};
        NeighbourMaps = {};
        NeighbourMapNums = {};
        ScrlMaps = 0;
        DuelActive = 0;
        InParty = false;
        PartyMembers.clear();
        hideGuildBars = 0;
        BlinkState = 0;
        RestFrame = 0;
        WeatherFrame = 0;
        WeatherOverlay1 = WeatherOverlay2 = 0;
        InEditor = false;
        MapEditor = {};
        MouseTileX = MouseTileY = -1;
        MousePixelX = MousePixelY = 0;
        PreviewSprite = 0;
        SetCharacterDrawingQuestions({});
        BackBuffer = Surface(512, 384);
    }
    void TearDown() override
    {
        ReleaseDirectX();
        clock_.reset();
        builtFolder_.reset();
    }

    // The back buffer matches a black buffer of its size with `expected` drawn on it.
    static ::testing::AssertionResult drawn(const std::vector<Draw>& expected)
    {
        Surface want(BackBuffer.width(), BackBuffer.height());
        for (const Draw& d : expected)
            d(want);
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x)
                if (BackBuffer.pixel(x, y) != want.pixel(x, y))
                    return ::testing::AssertionFailure()
                           << "first difference at " << x << "," << y << ": " << std::hex << BackBuffer.pixel(x, y)
                           << " instead of " << want.pixel(x, y);
        return ::testing::AssertionSuccess();
    }

    // A fresh black back buffer of the view in use (1536 x 1152 in the 3 x 3 view).
    static void clearBackBuffer() { BackBuffer = ScrlMaps != 0 ? Surface(1536, 1152) : Surface(512, 384); }

    // Runs every case from the fixture's records plus the case's own, on a fresh black buffer.
    void runCases(const std::vector<DrawingCase>& cases)
    {
        for (const DrawingCase& c : cases) {
            SCOPED_TRACE(c.what);
            resetRecords();
            if (c.set)
                c.set();
            clearBackBuffer();
            c.run();
            EXPECT_TRUE(drawn(c.expected()));
        }
    }

    std::optional<platform::ManualClock> clock_;
    std::optional<BuiltProgramFolder> builtFolder_;
};

} // namespace velmora::test
