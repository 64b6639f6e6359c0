#pragma once
// The map editor fixture with the folders the program makes at start-up for presets and custom tilesets, and
// an empty settings cache (the files are written and read back faster than their time stamps change).
#include "client/records/TilePresets.h"
#include "platform/sys/Ini.h"
#include "tests/client/mapeditor/MapEditorFixture.h"

namespace velmora::test {

class EditorFilesTest : public MapEditorTest {
public:
    void SetUp() override
    {
        MapEditorTest::SetUp();
        std::filesystem::create_directories(folder_.file("presettiles"));
        std::filesystem::create_directories(folder_.file("data/tilesets"));
        platform::Ini::clearCache();
        CurrentTileset = {};
        IncomingMapNum = CurrentMapExtra.MapNum = me().Map;
    }
};

} // namespace velmora::test
