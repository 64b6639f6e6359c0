/*
 * Applies mouse presses on the editor's play field to the current map: layer tiles, attribute
 * kinds and their parameters, presets and custom tileset cells, plus whole-map fill and clear of
 * layers and attributes. PaintMapEditorTile is the entry point. It sends tileset editing to
 * paintTileset and presets to paintPreset. Left presses on the attributes side go to
 * paintAttribute and right presses to clearAttribute; on the layers tab it writes or erases the
 * chosen tile number. Attribute parameters come from the Editor* globals that the tile dialogs
 * fill on OK, so a dialog's values reach the map only after it is confirmed.
 */
#include "client/editors/map/modMapPainting.h"

#include "client/editors/map/MapEditorState.h"
#include "client/records/MapEditorRecord.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modOptions.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

// The side of one tile in pixels, used to turn tileset-panel coordinates into cells.
constexpr int kTile = 32;
const std::string kSignBreak = "\xD1"; // how a sign's text stores a line break

// A parameter written into a 16-bit tile field: clamped to the field, never wrapped.
std::int16_t field16(std::int32_t value)
{
    // For example, 40000 is stored as 32767 and -40000 as -32768, rather than wrapping to -25536.
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                              std::numeric_limits<std::int16_t>::max()));
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string trimmed(std::string_view text)
{
    return std::string(platform::trimBlanks(text));
}

int gamePointer()
{
    // Gives 0 when the main game form is not loaded, which matches neither pick pointer.
    return platform::forms::isLoaded<frmMainVelmora>() ? platform::forms::get<frmMainVelmora>().MousePointer() : 0;
}

using ClickedTile = PlayFieldTile;

// The directional blocks a press at pixel (px, py) of a tile names: near the top edge up, the bottom down,
// the left left, the right right (two near a corner, none in the middle).
void setDirBlocks(const ClickedTile& c, std::uint8_t value)
{
    auto& blocked = CurrentMapExtra.DirBlock(c.x, c.y).Blocked;
    // On a 32-pixel tile, pixels 0..5 and 27..31 are the edges: a press at (3, 30) sets the down
    // and left blocks, and one at (16, 16) sets none.
    if (c.py <= 5)
        blocked[0] = value;
    if (c.py >= 27)
        blocked[1] = value;
    if (c.px <= 5)
        blocked[2] = value;
    if (c.px >= 27)
        blocked[3] = value;
}

// The sign frame loads the clicked sign instead of painting.
void loadSign(frmMapEditor& editor, const TileRecord& tile, const std::string& text)
{
    // A press on a tile that is not a sign returns here and changes nothing.
    if (tile.Type != TileKindSign)
        return;
    const std::string& typed = MapEditor.SignText;
    // The frame's text is replaced only when it differs from the tile's, compared in stored form:
    // CR LF turned into the break character and blanks trimmed.
    if (trimmed(text) != trimmed(replaceAll(typed, "\r\n", kSignBreak))) {
        editor.txtSign->setText(platform::toUnicode(replaceAll(trimmed(text), kSignBreak, "\r\n")));
        // A stored sign type outside the list leaves the list's current choice.
        if (tile.Data1 >= 0 && tile.Data1 < editor.cmbSignType->ListCount())
            editor.cmbSignType->setListIndex(tile.Data1);
    }
    EditorSignQuest = tile.Data2;
    // Clamped before narrowing, so a stored 300 becomes 255 rather than 44.
    EditorSignQuestLevel = static_cast<std::uint8_t>(std::clamp<int>(tile.Data3, 0, 255));
    editor.setSignLoad(false);
}

void setKind(TileRecord& t, std::uint8_t kind, std::int32_t d1, std::int32_t d2, std::int32_t d3, std::int32_t d4)
{
    t.Type = kind;
    // Data1 to Data3 go through field16 and are clamped to 16 bits; Data4 is assigned as given.
    t.Data1 = field16(d1);
    t.Data2 = field16(d2);
    t.Data3 = field16(d3);
    t.Data4 = d4;
}

void paintAttribute(frmMapEditor& editor, const ClickedTile& c)
{
    TileRecord& t = CurrentMap.Tile(c.x, c.y);
    MapExtraRecord& extra = CurrentMapExtra;
    std::string& text = extra.TileText(c.x, c.y);
    // While a sign load is pending, the press only loads the sign; nothing is painted.
    if (MapEditor.SignLoadPending) {
        loadSign(editor, t, text);
        return;
    }
    const auto option = MapEditor.Attribute;
    // With no option chosen, a left press on the attributes side does nothing.
    if (!option)
        return;
    switch (*option) {
    case EditorAttribute::TileType:
        // A negative tile type is stored as 0.
        extra.TileType(c.x, c.y) = static_cast<std::uint8_t>(std::max(MapEditor.TileType, 0));
        return;
    case EditorAttribute::DirBlocks:
        setDirBlocks(c, 1);
        return;
    case EditorAttribute::NoFootprints:
        extra.Footprint(c.x, c.y).NoFootprints = 1;
        return;
    case EditorAttribute::Minigame:
        if (!MapEditor.MinigameKind)
            return; // neither kind chosen: the tile stays as it is
        break;
    default:
        break;
    }
    // Every option that writes the kind starts from an empty tile text.
    text.clear();
    // Blocked only sets Type, so its Data fields keep their old values, and its text has just been
    // cleared.
    switch (*option) {
    case EditorAttribute::Blocked:
        t.Type = TileKindBlocked;
        break;
    case EditorAttribute::Warp:
        setKind(t, TileKindWarp, EditorWarpMap, EditorWarpX, EditorWarpY, EditorWarpLevel);
        break;
    case EditorAttribute::Item:
        setKind(t, TileKindItem, EditorItemNum, EditorItemValue, EditorItemQuest, EditorItemQuestLevel);
        extra.ItemQuestB(c.x, c.y) = EditorItemReqQuest;
        extra.ItemQuestLevelB(c.x, c.y) = EditorItemReqQuestLevel;
        break;
    case EditorAttribute::NpcAvoid:
        setKind(t, TileKindNpcAvoid, 0, 0, 0, 0);
        break;
    case EditorAttribute::Key:
        setKind(t, TileKindKeyDoor, EditorKeyItem, EditorKeyTakeKey, EditorDoorCloseOnStep, EditorKeyWarp);
        // The door's warp target is written only when EditorKeyWarp is 1; entries 5 to 8 receive
        // map, X, Y and level.
        if (EditorKeyWarp == 1) {
            KeyDoorWarpTarget& warp = extra.KeyDoorWarp(c.x, c.y);
            warp[5] = EditorWarpMap;
            warp[6] = EditorWarpX;
            warp[7] = EditorWarpY;
            warp[8] = EditorWarpLevel;
        }
        break;
    case EditorAttribute::Chest:
        setKind(t, TileKindChest, EditorChestItem, EditorChestKeyItem, EditorChestTakeKey, EditorChestValue);
        extra.ChestSpawnSecs(c.x, c.y) = EditorChestSpawnSecs;
        extra.ChestQuest(c.x, c.y) = EditorChestQuest;
        extra.ChestQuestLevel(c.x, c.y) = EditorChestQuestLevel;
        break;
    case EditorAttribute::ItemHold:
        setKind(t, TileKindItemHolder, EditorItemHolderSlots, EditorItemHolderKeyItem, EditorItemHolderTakeKey,
                EditorItemHolderLink);
        text = EditorItemHolderText;
        break;
    case EditorAttribute::Password:
        setKind(t, TileKindPasswordDoor, 1, 0, EditorDoorCloseOnStep, 0);
        text = EditorTileText;
        break;
    case EditorAttribute::KeyOpen:
        // Data1 and Data2 are set to -1; the doors come from EditorKeyOpenDoors through
        // KeyOpenDoorList.
        setKind(t, TileKindKeyOpen, -1, -1, 0, 0);
        extra.DoorList(c.x, c.y) = KeyOpenDoorList(EditorKeyOpenDoors);
        break;
    case EditorAttribute::Sprite:
        setKind(t, TileKindSprite, MapEditor.Sprite, 0, 0, 0);
        break;
    case EditorAttribute::Health:
        // Here the kind itself comes from EditorHealthKind rather than a fixed constant.
        setKind(t, EditorHealthKind, EditorHealthValue, EditorHealthItem, 0, 0);
        break;
    case EditorAttribute::Url:
        setKind(t, TileKindUrl, 0, 0, 0, 0);
        text = trimmed(MapEditor.Url);
        break;
    case EditorAttribute::Sign:
        setKind(t, TileKindSign, std::max(MapEditor.SignType, 0), EditorSignQuest, EditorSignQuestLevel, 0);
        // Line breaks are stored as the break character; loadSign turns them back into CR LF.
        text = replaceAll(trimmed(MapEditor.SignText), "\r\n", kSignBreak);
        break;
    case EditorAttribute::Minigame:
        if (*MapEditor.MinigameKind == 0) {
            setKind(t, TileKindGameMenu, std::max(MapEditor.GameType, 0), 0, 0, 0);
        } else {
            // When no flag colour is chosen, the tile keeps its current Data1.
            setKind(t, TileKindFlag, MapEditor.FlagColour.value_or(t.Data1), 0, 0, 0);
        }
        break;
    case EditorAttribute::PetShelter:
        setKind(t, TileKindPetShelter, 0, 0, 0, 0);
        break;
    case EditorAttribute::Resource: {
        setKind(t, TileKindResource, EditorResourceTool, EditorResourceDelay, 0, 0);
        text = EditorResourceMessage;
        TileResourceRecord& r = extra.Resource(c.x, c.y);
        // Indices 1 to 5, as in the resource dialog's give items.
        for (int i = 1; i <= 5; ++i) {
            r.GiveItem[i] = EditorResourceGiveItem[i];
            r.GiveValue[i] = EditorResourceGiveValue[i];
            r.GiveChance[i] = EditorResourceGiveChance[i];
        }
        break;
    }
    case EditorAttribute::Quest:
        setKind(t, TileKindQuest, EditorQuestNum, EditorQuestLevel, EditorQuestUse, EditorQuestSound);
        text = EditorQuestMessage;
        break;
    case EditorAttribute::Mailbox:
        setKind(t, TileKindMailbox, 0, 0, 0, 0);
        break;
    case EditorAttribute::GuildCapture:
        setKind(t, TileKindGuildCapture, EditorItemNum, 0, 0, 0);
        break;
    case EditorAttribute::MapText:
        setKind(t, TileKindMapText, 0, 0, 0, EditorKeyItem);
        text = EditorTileText;
        break;
    case EditorAttribute::AccountBank:
        setKind(t, TileKindBank, 0, 0, 0, 0);
        break;
    case EditorAttribute::Property:
        setKind(t, TileKindProperty, 0, 0, 0, 0);
        break;
    // These options returned in the first switch; they are listed so that the switch covers every
    // option.
    case EditorAttribute::TileType:
    case EditorAttribute::DirBlocks:
    case EditorAttribute::NoFootprints:
        break;
    }
}

void clearAttribute(const ClickedTile& c)
{
    MapExtraRecord& extra = CurrentMapExtra;
    const auto option = MapEditor.Attribute;
    // Comparing an empty optional with a value gives false, so with no option chosen the code goes
    // on to clear the kind and text.
    if (option == EditorAttribute::TileType) {
        extra.TileType(c.x, c.y) = 0;
        return;
    }
    if (option == EditorAttribute::DirBlocks) {
        setDirBlocks(c, 0);
        return;
    }
    // Unlike the tile type and block cases, this one does not return, so the tile's kind and text
    // below are cleared as well.
    if (option == EditorAttribute::NoFootprints)
        extra.Footprint(c.x, c.y).NoFootprints = 0;
    setKind(CurrentMap.Tile(c.x, c.y), TileKindNone, 0, 0, 0, 0);
    extra.TileText(c.x, c.y).clear();
}

// The preset chosen in the panel's list, or none when the list has no valid preset chosen.
TilePresetRecord* chosenPreset()
{
    const int index = MapEditor.Preset;
    // The index must lie in 0..count-1 and have an entry in TilePresets.
    if (TilePresetCount < 1 || index < 0 || index >= TilePresetCount || !TilePresets.contains(index))
        return nullptr;
    return &TilePresets[index];
}

void paintPreset(const ClickedTile& c, int button)
{
    const auto layer = MapEditor.Layer;
    TilePresetRecord* preset = chosenPreset();
    if (!layer || !preset)
        return;
    // Grid column = map x - 2, so map x 3 is grid column 1; rows match map y directly.
    const int column = c.x - 2, row = c.y;
    const bool inGrid = column >= 1 && column <= PresetSide && row >= 1 && row <= PresetSide;
    const MapEditorRecord& panel = MapEditor;
    // The right button empties a grid cell on the chosen layer; outside the grid it does nothing.
    if (button == 2) {
        if (inGrid)
            TileLayer(preset->Tile(column - 1, row - 1), *layer) = 0;
        return;
    }
    // Filling writes the chosen tile into a grid cell, ChoosingCursor records the grid cell that
    // will sit under the mouse, and any other mode stamps the preset onto the map.
    if (panel.PresetMode == PresetStep::Filling) {
        if (inGrid)
            TileLayer(preset->Tile(column - 1, row - 1), *layer) = ChosenTileNumber();
    } else if (panel.PresetMode == PresetStep::ChoosingCursor) {
        if (inGrid) {
            MapEditor.PresetCursorX = column;
            MapEditor.PresetCursorY = row;
        }
    } else {
        // Preset cell (i, j) lands on map tile (c.x - cursorX + i, c.y - cursorY + j). With cursor
        // (2, 3) and a press at (10, 10), cell (1, 1) goes to (9, 8). Cells that fall off the map
        // are skipped, and only layers above 0 overwrite, so empty preset layers keep the map's
        // tiles.
        for (int j = 1; j <= PresetSide; ++j) {
            for (int i = 1; i <= PresetSide; ++i) {
                const int mx = c.x - MapEditor.PresetCursorX + i, my = c.y - MapEditor.PresetCursorY + j;
                if (!TileGrid<TileRecord>::contains(mx, my))
                    continue;
                TileRecord& cell = preset->Tile(i - 1, j - 1);
                TileRecord& tile = CurrentMap.Tile(mx, my);
                for (int l = 0; l < EditorLayerCount; ++l) {
                    const auto which = static_cast<EditorLayer>(l);
                    if (TileLayer(cell, which) > 0)
                        TileLayer(tile, which) = TileLayer(cell, which);
                }
            }
        }
    }
}

void paintTileset(int button, float x, float y)
{
    MapEditorRecord& panel = MapEditor;
    // A left press on the thumb starts a drag; while dragging, no cell is painted.
    if (panel.CustomTilesetsOn && button == 1 &&
        IsPointInRect(int(std::lround(x)), int(std::lround(y)), panel.TilesetPanelThumb))
        MapEditor.TilesetPanelDragging = true;
    if (MapEditor.TilesetPanelDragging)
        return;
    // Column = floor(x / 32) - 4 and row = floor(y / 32) + 1 + the panel's scroll row: pixel (160,
    // 0) with scroll 0 is cell (1, 1).
    const int column = static_cast<int>(std::floor(x / kTile)) - 4;
    const int row = static_cast<int>(std::floor(y / kTile)) + 1 + panel.TilesetPanelRow;
    CustomTilesetRecord& set = panel.EditedTileset;
    // Presses outside the tileset's width and height change nothing.
    if (column < 1 || column > set.Width || row < 1 || row > set.Height)
        return;
    if (button == 1)
        set.setTile(column, row, ChosenTileNumber());
    else if (button == 2)
        set.setTile(column, row, 0);
}

} // namespace

std::int16_t& TileLayer(TileRecord& tile, EditorLayer layer)
{
    switch (layer) {
    case EditorLayer::Ground:
        return tile.Ground;
    case EditorLayer::Mask:
        return tile.Mask;
    case EditorLayer::Anim:
        return tile.Anim;
    case EditorLayer::Mask2:
        return tile.Mask2;
    case EditorLayer::Fringe:
        return tile.Fringe;
    case EditorLayer::FringeAnim:
        return tile.FringeAnim;
    case EditorLayer::Fringe2:
        return tile.Fringe2;
    }
    // Reached only when the layer value matches no listed enumerator.
    return tile.Ground;
}

std::int16_t ChosenTileNumber()
{
    // The tile picker counts in rows of 7: TileX 3, TileY 10 gives 73, clamped to 16 bits.
    return field16(MapEditor.TileY * 7 + MapEditor.TileX);
}

void PaintMapEditorTile(int button, int /*shift*/, float x, float y)
{
    // Presses are ignored outside the editor or when its form is not loaded.
    if (!InEditor || !platform::forms::isLoaded<frmMapEditor>())
        return;
    frmMapEditor& editor = platform::forms::get<frmMapEditor>();
    if (MapEditor.TilesetEditing) {
        paintTileset(button, x, y);
        return;
    }
    const int pointer = gamePointer();
    if (pointer == platform::PointerArrowQuestion || pointer == platform::PointerCross)
        return; // a pick tool: the release picks
    // Only the left (1) and right (2) buttons paint or erase.
    if (button != 1 && button != 2)
        return;
    const ClickedTile c = PlayFieldMapTile(x, y);
    // Presses that map to a tile off the map are ignored.
    if (!TileGrid<TileRecord>::contains(c.x, c.y))
        return;
    const bool layersTab = MapEditor.Tab == EditorTabLayers;
    // While a preset is being stamped ("Edit"), the right button erases on the map as without presets.
    const bool stampErase = button == 2 && MapEditor.PresetMode == PresetStep::Placing;
    if (layersTab && MapEditor.PresetsOn && !stampErase) {
        paintPreset(c, button);
        return;
    }
    if (button == 1) {
        if (!layersTab) {
            paintAttribute(editor, c);
        } else if (const auto layer = MapEditor.Layer) {
            TileLayer(CurrentMap.Tile(c.x, c.y), *layer) = ChosenTileNumber();
        }
        return;
    }
    if (!layersTab) {
        clearAttribute(c);
    } else if (const auto layer = MapEditor.Layer) {
        TileLayer(CurrentMap.Tile(c.x, c.y), *layer) = 0;
    }
}

namespace {

std::optional<EditorLayer> checkedLayer()
{
    if (!platform::forms::isLoaded<frmMapEditor>())
        return std::nullopt;
    // Empty when the editor form is not loaded or no layer is chosen.
    return MapEditor.Layer;
}

bool confirmed(const char* question)
{
    // True only when the user answers Yes.
    return platform::MsgBox(QString::fromLatin1(question), platform::MsgButtons::YesNo, platform::MsgIcon::None,
                            QStringLiteral("Velmora")) == platform::MsgResult::Yes;
}

} // namespace

void FillEditorLayer()
{
    const auto layer = checkedLayer();
    if (!layer)
        return;
    const std::int16_t tile = ChosenTileNumber();
    // Every tile of the map gets the chosen tile number on that layer.
    for (TileRecord& t : CurrentMap.Tile)
        TileLayer(t, *layer) = tile;
}

bool ClearEditorLayer()
{
    static constexpr std::array<const char*, EditorLayerCount> kQuestions{
        "Are you sure you wish to clear the ground layer?",
        "Are you sure you wish to clear the mask layer?",
        "Are you sure you wish to clear the animation layer?",
        "Are you sure you wish to clear the second mask layer?",
        "Are you sure you wish to clear the fringe layer?",
        "Are you sure you wish to clear the fringe animation layer?",
        "Are you sure you wish to clear the second fringe layer?",
    };
    const auto layer = checkedLayer();
    // The question is chosen by the layer's position in the enum; a No answer returns false and
    // changes nothing.
    if (!layer || !confirmed(kQuestions[std::size_t(*layer)]))
        return false;
    for (TileRecord& t : CurrentMap.Tile)
        TileLayer(t, *layer) = 0;
    return true;
}

void FillEditorAttributes()
{
    if (!platform::forms::isLoaded<frmMapEditor>())
        return;
    const auto option = MapEditor.Attribute;
    // Only Blocked, NpcAvoid and NoFootprints fill the map; any other option leaves it unchanged.
    // Blocked sets only Type, while NpcAvoid also zeroes the Data fields.
    if (option == EditorAttribute::Blocked) {
        for (TileRecord& t : CurrentMap.Tile)
            t.Type = TileKindBlocked;
    } else if (option == EditorAttribute::NpcAvoid) {
        for (TileRecord& t : CurrentMap.Tile)
            setKind(t, TileKindNpcAvoid, 0, 0, 0, 0);
    } else if (option == EditorAttribute::NoFootprints) {
        for (TileFootprintRecord& f : CurrentMapExtra.Footprint)
            f.NoFootprints = 1;
    }
}

bool ClearEditorAttributes()
{
    // A No answer returns false and changes nothing. A Yes resets every tile's Type and every
    // NoFootprints flag, leaving the Data fields, tile text and other extra data as they are.
    if (!confirmed("Are you sure you wish to clear the attributes on this map?"))
        return false;
    for (TileRecord& t : CurrentMap.Tile)
        t.Type = TileKindNone;
    for (TileFootprintRecord& f : CurrentMapExtra.Footprint)
        f.NoFootprints = 0;
    return true;
}

void EraseEditedMap()
{
    ClearMapRecord();
}

} // namespace velmora
