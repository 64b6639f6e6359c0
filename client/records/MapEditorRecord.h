#pragma once
// The map editor's state in one record: what its tool window shows (the layer and attribute chosen, the tab, the
// tile picked, the view switches, the preset and custom tileset panels) as values. The window writes it through
// its controls' own events, which a value set from code raises too, and never copies it by hand; painting and
// the view's drawing read it and never the window's controls. Without a window it holds the window's starting
// values with every mark off (marks are drawn only while InEditor anyway).
#include "client/records/TilePresets.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// True while a map editor session runs: set and cleared only by the session's routines (client/core), so the
// window being open and the editing state are one state.
extern bool InEditor;

// The seven layers in the order the tests of painting, fill, clear and find walk them.
enum class EditorLayer { Ground, Mask, Anim, Mask2, Fringe, FringeAnim, Fringe2 };
inline constexpr int EditorLayerCount = 7;

// The attribute options of the palette, in the order of the tab.
enum class EditorAttribute {
    Blocked,
    Warp,
    Item,
    NpcAvoid,
    Key,
    KeyOpen,
    Password,
    Sprite,
    Health,
    Resource,
    Minigame,
    Url,
    Sign,
    Chest,
    ItemHold,
    PetShelter,
    Quest,
    Mailbox,
    MapText,
    GuildCapture,
    AccountBank,
    Property,
    TileType,
    DirBlocks,
    NoFootprints
};
inline constexpr int EditorAttributeCount = 25;

// The tabs of the tool window.
inline constexpr int EditorTabLayers = 0;
inline constexpr int EditorTabAttributes = 1;
inline constexpr int EditorTabComments = 2;
inline constexpr int EditorTabOptions = 3;

// The saved preset panel's steps, in the order its use button walks them: filling the preset's cells (the
// button reads "Use"), choosing the cell the pointer holds ("Ok"), placing the preset on the map ("Edit").
enum class PresetStep { Filling, ChoosingCursor, Placing };

struct MapEditorRecord {
    // The layer and the attribute kind painting writes (none only when code clears the options).
    std::optional<EditorLayer> Layer = EditorLayer::Ground;
    std::optional<EditorAttribute> Attribute = EditorAttribute::Blocked;
    int Tab = EditorTabLayers;
    // The tile chosen in the picker: its column and row in the tile sheet.
    int TileX = 0;
    int TileY = 0;

    // Tile layers a staff member sees (an ordinary player always sees all of them).
    bool ShowGround = true;
    bool ShowMask = true;
    bool ShowAnimL = true;
    bool ShowMask2 = true;
    bool ShowFringe = true;
    bool ShowAnimU = true;
    bool ShowFringe2 = true;
    // Marks over the view while editing.
    bool ShowMapGrid = false;
    bool ShowCursorTile = false;
    bool ShowTileTypes = false;
    bool ShowDirBlocks = false;
    bool ShowNoFootprints = false;
    bool ShowAttributes = false;
    // The tile sheet's grid in the picker.
    bool ShowSelectionGrid = false;

    // The saved tile presets: whether the panel is on, the chosen entry of its list (-1 none), its step, and
    // the preset's cell that lies under the pointer while it is placed (column and row 1..PresetSide).
    bool PresetsOn = false;
    int Preset = -1;
    PresetStep PresetMode = PresetStep::Filling;
    std::int32_t PresetCursorX = 0;
    std::int32_t PresetCursorY = 0;

    // The custom tilesets: whether the box is ticked and the panel shown (after the server's answer), the
    // entry chosen in its list (0 the full sheet; the set itself is CurrentTileset), and the cell chosen in a
    // set shown in the picker.
    bool CustomTilesetsOn = false;
    bool TilesetPanelShown = false;
    int TilesetEntry = 0;
    std::int32_t CustomTileX = 0;
    std::int32_t CustomTileY = 0;
    // The custom tileset panel over the view while a set is edited: the edited copy, the first row shown,
    // whether its thumb is dragged, and its rectangles (the thumb's top and bottom follow the row as it is
    // drawn).
    bool TilesetEditing = false;
    CustomTilesetRecord EditedTileset;
    std::int16_t TilesetPanelRow = 0;
    bool TilesetPanelDragging = false;
    platform::draw::Rect TilesetPanelUpButton{384, 0, 416, 32};
    platform::draw::Rect TilesetPanelDownButton{384, 352, 416, 384};
    platform::draw::Rect TilesetPanelThumb{392, 32, 408, 48};

    // The attribute frames' values that painting writes into a tile: the sprite, the web address and the sign's
    // text (as their boxes show them, in cp1252), the sign's kind, the tile type entry (-1 none), the minigame
    // tile's kind (0 the game menu, 1 a flag; none until one is chosen), its game and the flag's colour (0 blue,
    // 1 red; none until chosen).
    int Sprite = 0;
    std::string Url;
    std::string SignText;
    int SignType = -1;
    int TileType = -1;
    std::optional<int> MinigameKind;
    int GameType = -1;
    std::optional<int> FlagColour;

    // The sign frame's load: whether a click on a sign tile loads its text instead of painting, and whether the
    // frame's button cancels (it reads "Cancel" from the click that starts a load until a click or a loaded sign
    // ends it; another option ends the wait and leaves the button as it is).
    bool SignLoadPending = false;
    bool SignLoadCancels = false;

    // Whether the picker shows a custom tileset instead of the full sheet.
    bool CustomTilesetInPicker() const { return !TilesetEditing && TilesetEntry != 0 && TilesetPanelShown; }
};
extern MapEditorRecord MapEditor;

// Back to the starting values when the window unloads; the cells chosen in the picker, in a custom tileset and
// in a preset stay for the next session.
void ResetMapEditorRecord();

} // namespace velmora
