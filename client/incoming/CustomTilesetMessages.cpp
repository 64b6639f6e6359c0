/*
 * Turns the server's "8c" and "8d" answers into the custom tileset settings files. One set is
 * checked, filled tile by tile and then written under its number. The total is stored in the info
 * file, after which an open map editor reloads the sets.
 */
#include "client/incoming/CustomTilesetMessages.h"

#include "client/editors/map/frmMapEditor.h"
#include "client/incoming/IncomingChecks.h"
#include "client/records/TilePresets.h"
#include "client/records/modINI.h"

namespace velmora {

void HandleCustomTileset(const IncomingFields& f)
{
    const std::int32_t n = f.int32(1);
    if (n <= 0)
        return;
    if (n > MaxCustomTilesets)
        DropMessage(f, "tileset number above the cap");
    CustomTilesetRecord set;
    set.Revision = f.int32(2);
    set.Name = f.text(3);
    set.Owner = f.text(4);
    if (!TilesetTextFitsFile(set.Name) || !TilesetTextFitsFile(set.Owner))
        DropMessage(f, "a name or owner the settings file cannot hold");
    std::uint8_t width = f.byte(5);
    std::int16_t height = f.int16(6);
    // A zero width becomes 7 and a height below 1 becomes 32, so the tile count below is never
    // zero.
    if (width == 0)
        width = 7;
    if (height < 1)
        height = 32;
    // The product is taken in size_t, and height is at least 1 here, so the count cannot go
    // negative.
    const std::size_t tiles = std::size_t(width) * std::size_t(height);
    // The tile fields must all be there: the piece after the last separator is not one of them.
    if (f.size() < 7 + tiles + 1)
        DropMessage(f, "fewer fields than its tiles");
    set.resize(width, height);
    // Tile (x, y) is field 6 + (y - 1) * width + x: with width 7, tile (1, 1) is field 7 and tile
    // (7, 2) is field 20.
    for (int y = 1; y <= height; ++y)
        for (int x = 1; x <= width; ++x)
            set.setTile(x, y, f.int16(6 + std::size_t(y - 1) * width + std::size_t(x)));
    WriteCustomTilesetFile(n, set);
}

void HandleCustomTilesetTotal(const IncomingFields& f)
{
    const std::int32_t total = f.int32(1);
    if (total > MaxCustomTilesets)
        DropMessage(f, "tileset total above the cap");
    // The total is stored before the editor check, so it is kept even when no map editor is
    // loaded.
    PutIniString(CustomTilesetInfoFile(), "INFO", "Total", std::to_string(total));
    if (!platform::forms::isLoaded<frmMapEditor>())
        return;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    if (editor.LoadCustomTilesets())
        editor.ShowCustomTilesetPanel();
}

} // namespace velmora
