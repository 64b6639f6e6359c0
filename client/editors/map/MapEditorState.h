#pragma once
// The map editor's data beside its record (client/records/MapEditorRecord.h): the parameters the attribute
// dialogs store and painting writes into tiles, the copy of the map taken when a session starts, and the undo
// history.
#include "client/records/MapRecords.h"
#include "client/records/TilePresets.h"
#include "platform/draw/Surface.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace velmora {

// Editor parameter globals: written by the attribute dialogs on OK, read by painting. They keep their values
// for the whole run of the program.
extern std::int32_t EditorWarpMap, EditorWarpX, EditorWarpY, EditorWarpLevel;
extern std::int32_t EditorItemNum, EditorItemValue;
extern std::int16_t EditorItemQuest;
extern std::uint8_t EditorItemQuestLevel;
extern std::int16_t EditorItemReqQuest;
extern std::uint8_t EditorItemReqQuestLevel;
extern std::int32_t EditorKeyItem, EditorKeyTakeKey;
extern std::uint8_t EditorDoorCloseOnStep, EditorKeyWarp;
extern std::string EditorTileText;
extern std::int32_t EditorChestItem, EditorChestKeyItem;
extern std::uint8_t EditorChestTakeKey;
extern std::int32_t EditorChestValue;
extern std::int16_t EditorChestSpawnSecs, EditorChestQuest;
extern std::uint8_t EditorChestQuestLevel;
extern std::uint8_t EditorItemHolderSlots;
extern std::int32_t EditorItemHolderKeyItem;
extern std::uint8_t EditorItemHolderTakeKey, EditorItemHolderLink;
extern std::string EditorItemHolderText;
extern std::int16_t EditorSignQuest;
extern std::uint8_t EditorSignQuestLevel;
extern std::int32_t EditorResourceTool;
extern std::uint8_t EditorResourceDelay;
extern FixedTable<std::int32_t, 1, 5> EditorResourceGiveItem, EditorResourceGiveValue, EditorResourceGiveChance;
extern std::string EditorResourceMessage;
extern std::int16_t EditorQuestNum;
extern std::uint8_t EditorQuestLevel, EditorQuestUse;
extern std::int16_t EditorQuestSound;
extern std::string EditorQuestMessage;
extern std::uint8_t EditorHealthKind; // TileKindDamage or TileKindHeal
extern std::int32_t EditorHealthValue, EditorHealthItem;

// One door of a key-open tile: column 0..15 and row 0..11.
struct DoorSlot {
    std::uint8_t X = 0;
    std::uint8_t Y = 0;
    friend bool operator==(const DoorSlot&, const DoorSlot&) = default;
};
// The doors the key-open dialog collected, in order; empty until the first door is added, so a key-open tile
// painted before any door gets an empty door list (not a door at 0, 0).
extern std::vector<DoorSlot> EditorKeyOpenDoors;
// The door list text of a key-open tile: column, separator, row, separator for each door.
std::string KeyOpenDoorList(const std::vector<DoorSlot>& doors);

// Whether (x, y) lies inside the rectangle; all four edges belong to it.
bool IsPointInRect(int x, int y, const platform::draw::Rect& rect);

// The map's comments as the record stores them (each line followed by "¶") and as the comment box shows them
// (lines joined by CR LF, no break after the last). The two convert exactly, so unchanged comments stay equal.
std::string CommentsToBoxText(const std::string& comments);
std::string CommentsFromBoxText(const std::string& text);

// The map as the editor keeps it: the map record and its extra record without the run-time state (sign
// texts, the open container, bombs, markers, footprint frames, taken flags), which belongs to play, not to
// the map being edited. The map's number goes with it: an erase clears it, and an undo or a leave must give
// it back, or the map's messages are taken for another map's.
struct EditedMapState {
    MapRecord map;
    MapExtraRecord extra;
    friend bool operator==(const EditedMapState&, const EditedMapState&) = default;
};
// The current map as the editor keeps it.
EditedMapState CaptureEditedMap();
// Puts an edited state back into CurrentMap and CurrentMapExtra, keeping the current run-time state.
void RestoreEditedMap(const EditedMapState& state);

// The map as it was when the session started ("0n"); Cancel and every leave put it back.
extern EditedMapState MapBeforeEdit;

// The undo history: entry UndoIndex is the map as it is now, those below older states, those above states to
// redo. At most UndoDepth steps back are kept; older ones are dropped.
inline constexpr int UndoDepth = 100;
extern std::deque<EditedMapState> UndoEntries;
extern std::int32_t UndoIndex;
// One entry, the current map.
void ResetUndoHistory();
// Empties the history (the window unloads).
void EmptyUndoHistory();
// Records the current map after a change; false (nothing recorded) when it equals the current entry.
bool RecordUndoEntry();
// Steps back or forward and restores that entry; false at the end of the history.
bool UndoMapEdit();
bool RedoMapEdit();
bool CanUndoMapEdit();
bool CanRedoMapEdit();

} // namespace velmora
