// The play field's mouse: a press searches the clicked tile (and more for staff and the map editor), a
// double click picks an item out of an open container, a release may open the map's link. Coordinates are
// pixels of the play field; the button is 1 left, 2 right, 4 middle; the shift mask 1 Shift, 2 Ctrl, 4 Alt.
#include "client/core/LayerHooks.h"
#include "client/core/modGameLogic.h"
#include "client/net/modActionRequests.h"
#include "client/net/modMapUpload.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/render/ViewPlacement.h"
#include "client/render/modContainerDrawing.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "platform/sys/Clock.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr char kNpcMapSearch[] = "/npcmapsearch";

struct Tile {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Tile&) const = default;
};

Tile clickTile(float x, float y)
{
    const PlayFieldTile t = PlayFieldMapTile(x, y);
    return {t.x, t.y};
}

Tile pointerTile()
{
    const ViewPoint mouse = MouseMapTile();
    return {mouse.x, mouse.y};
}

Tile frontTile()
{
    return {GetFrontTileX(MyIndex), GetFrontTileY(MyIndex)};
}

bool insideMap(Tile t)
{
    return TileGrid<TileRecord>::contains(t.x, t.y);
}

// The container slot (1..) under map tile t, in the open container's grid as the view draws it.
std::optional<std::int32_t> containerSlotAt(Tile t)
{
    const ContainerGrid grid = OpenContainerGrid(CurrentMapExtra.ContainerSlots);
    if (grid.side < 1)
        return std::nullopt;
    if (t.x < grid.left || t.x >= grid.left + grid.side || t.y < grid.top || t.y >= grid.top + grid.side)
        return std::nullopt;
    return (t.y - grid.top) * grid.side + (t.x - grid.left) + 1;
}

bool pointerOnOpenContainer()
{
    return CurrentMapExtra.ContainerOpen != 0 && containerSlotAt(pointerTile()).has_value();
}

bool passwordBoxShown(const frmMainVelmora& game)
{
    return !game.picPassword->isHidden();
}

} // namespace

void MapRightClickSearch(int button, int /*shift*/, float x, float y)
{
    const std::int64_t now = platform::GetTickCount();
    if (!platform::elapsedMoreThan(now, LastRightClickSearchTick, 350))
        return;
    const Tile t = clickTile(x, y);
    if (insideMap(t)) {
        SendSearchTile(t.x, t.y, button);
        if (button == 2 && !InEditor)
            SendMapRightClick(t.x, t.y);
    }
    LastRightClickSearchTick = static_cast<std::int32_t>(platform::GetTickCount());
}

void OpenDoorDialogAtClick(float x, float y)
{
    const Tile t = clickTile(x, y);
    if (!insideMap(t) || CurrentMap.Tile(t.x, t.y).Type != TileKindKeyDoor)
        return;
    EditorWindows().addKeyOpenDoor(static_cast<std::int16_t>(t.x), static_cast<std::int16_t>(t.y));
}

void frmMainVelmora::connectPlayField()
{
    picScreen->onClick = [this] { picScreen_Click(); };
    picScreen->onDblClick = [this] { picScreen_DblClick(); };
    picScreen->onMouseDown = [this](int b, int s, float x, float y) { picScreen_MouseDown(b, s, x, y); };
    picScreen->onMouseMove = [this](int b, int s, float x, float y) { picScreen_MouseMove(b, s, x, y); };
    picScreen->onMouseUp = [this](int b, int s, float x, float y) { picScreen_MouseUp(b, s, x, y); };
}

void frmMainVelmora::picScreen_Click()
{
    if (passwordBoxShown(*this))
        txtPassword->setFocus();
}

void frmMainVelmora::picScreen_MouseDown(int button, int shift, float x, float y)
{
    if (passwordBoxShown(*this) || pointerOnOpenContainer())
        return;
    // While the map editor's key-open dialog is shown, staff clicks add doors to it and do nothing else.
    if (EditorWindows().keyOpenDialogShown() && GetPlayerAccess(MyIndex) > 1) {
        OpenDoorDialogAtClick(x, y);
        return;
    }
    if (ChatInput.compare(0, sizeof kNpcMapSearch - 1, kNpcMapSearch) == 0) {
        const Tile t = clickTile(x, y);
        for (std::int32_t slot = MapNpcs.first(); slot <= MapNpcs.last(); ++slot) {
            const MapNpcRecord& npc = MapNpcs[slot];
            // An empty slot is no NPC standing there.
            if (npc.Num != 0 && npc.X == t.x && npc.Y == t.y) {
                ChatInput = std::string(kNpcMapSearch) + " " + std::to_string(npc.Num);
                break;
            }
        }
        return;
    }
    if (GetPlayerAccess(MyIndex) > 1 && shift != 0) {
        SendClickWarpRequest(x, y); // the staff's click warp
        return;
    }
    if (!(button == 2 && !InEditor))
        EditorWindows().paintTile(button, shift, x, y);
    MapRightClickSearch(button, shift, x, y);
}

void frmMainVelmora::picScreen_DblClick()
{
    if (CurrentMapExtra.ContainerOpen == 0)
        return;
    const std::optional<std::int32_t> slot = containerSlotAt(pointerTile());
    if (!slot)
        return;
    if (CurrentMapExtra.ContainerSlots > 1) {
        const auto& items = CurrentMapExtra.ContainerItems;
        const std::int32_t item = items.contains(*slot) ? items[*slot].Item : 0;
        if (item < 1 || item > 2000)
            return;
    }
    const Tile front = frontTile();
    SendPickUpFromContainer(*slot, front.x, front.y);
}

void frmMainVelmora::picScreen_MouseMove(int button, int shift, float x, float y)
{
    ClearButtonSel("");
    EditorWindows().tilesetPanelMouseMove(x, y); // the thumb of the editor's tileset panel while it is dragged
    // The editor's tileset scroll thumb comes with the tileset panel; its key-open dialog, while shown, keeps
    // the pointer tile as it is and paints nothing.
    if (EditorWindows().keyOpenDialogShown())
        return;
    EditorWindows().paintTile(button, shift, x, y); // a drag with a button held paints every tile it crosses
    SetMouseTile(x, y);
}

void frmMainVelmora::picScreen_MouseUp(int button, int /*shift*/, float x, float y)
{
    if (passwordBoxShown(*this) || pointerOnOpenContainer())
        return;
    // While a custom tileset is edited the release belongs to its panel: its buttons and the end of a drag.
    if (MapEditor.TilesetEditing) {
        EditorWindows().tilesetPanelMouseUp(button, x, y);
        return;
    }
    const bool onLink = CurrentMap.Tile(GetPlayerX(MyIndex), GetPlayerY(MyIndex)).Type == TileKindUrl;
    if (onLink && !InEditor && x >= 10 && x <= 43 && y >= 10 && y <= 40) {
        SendFollowTileLink();
        return;
    }
    EditorWindows().mapViewMouseUp(x, y);
    // A press, drag and release make one undo step.
    if (InEditor)
        EditorWindows().recordUndoStep();
}

} // namespace velmora
