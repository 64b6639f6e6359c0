#pragma once
// A staff member (access 4) in a game on map 12 with the game window loaded and connected to a fake server,
// the picture store filled from the build's art, and a small synthetic tile sheet (7 x 12 tiles, each its own
// colour) in place of the game's. `enter` starts a map editor session as "0n" does.
#include "client/core/modGameLogic.h"
#include "client/editors/map/MapEditorSession.h"
#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/editors/map/modMapPainting.h"
#include "client/editors/map/modTilePicker.h"
#include "client/records/MapEditorRecord.h"
#include "platform/ui/MousePointer.h"
#include "tests/client/gamewin/GameWindowFixture.h"
#include "tests/support/Golden.h"
#include "tests/support/ScriptedDialogs.h"

#include <filesystem>
#include <string>

namespace velmora::test {

// The separator between the entries of a tile's door list.
inline const std::string kSep = "\xC5";

inline const TileRecord& tile(int x, int y)
{
    return CurrentMap.Tile(x, y);
}

// A golden picture of the map editor's tests.
inline std::filesystem::path golden(const char* name)
{
    return sourcePath(std::string("tests/client/mapeditor/golden/") + name);
}

// Tile n of the synthetic sheet is filled with one colour and carries a lighter square in its corner.
inline QRgb sheetColour(int n)
{
    return qRgb((n * 37) % 200 + 40, (n * 71) % 200 + 40, (n * 113) % 200 + 40);
}

inline platform::draw::Surface syntheticSheet(int rows = 12)
{
    QImage sheet(7 * 32, rows * 32, QImage::Format_RGB32);
    for (int n = 0; n < 7 * rows; ++n) {
        const int x = 32 * (n % 7), y = 32 * (n / 7);
        for (int dy = 0; dy < 32; ++dy)
            for (int dx = 0; dx < 32; ++dx)
                sheet.setPixel(x + dx, y + dy, dx < 8 && dy < 8 ? qRgb(250, 250, 250) : sheetColour(n));
    }
    return platform::draw::Surface::fromImage(sheet);
}

class MapEditorTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        me().Access = 4;
        frmGFX.picTiles = syntheticSheet();
        MEPos = 0;
        MapEditor = MapEditorRecord{};
        EditorKeyOpenDoors.clear();
        EditorWarpMap = EditorWarpX = EditorWarpY = EditorWarpLevel = 0;
        EditorHealthKind = TileKindDamage;
        EditorHealthValue = EditorHealthItem = 0;
        EditorKeyWarp = 0;
        MapEditor.SignLoadPending = false;
        TilePresetCount = 0;
        TilePresets.resetToOne();
    }

    void TearDown() override
    {
        InEditor = false; // the window goes without ending a session (no "MEclose", no option written)
        if (platform::forms::isLoaded<frmMapEditor>())
            platform::forms::unload<frmMapEditor>();
        MapEditorDialogs = AttributeDialogs{};
        GameWindowTest::TearDown();
    }

    // Starts a session and lets the window's showing settle (its activation leaves any pick tool, as a
    // person's first look at it would).
    frmMapEditor& enter()
    {
        EnterMapEditor();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        return editor();
    }
    static frmMapEditor& editor() { return platform::forms::get<frmMapEditor>(); }

    // A press and release on the play field at pixel (x, y), as a person clicks it.
    void click(int button, float x, float y, int shift = 0)
    {
        game().picScreen_MouseDown(button, shift, x, y);
        game().picScreen_MouseUp(button, shift, x, y);
    }
    // The centre of view tile (x, y).
    static QPointF tileCentre(int x, int y) { return {32.0 * x + 16, 32.0 * y + 16}; }
    void chooseTile(int n)
    {
        MapEditor.TileX = n % 7;
        MapEditor.TileY = n / 7;
    }
};

} // namespace velmora::test
