/*
 * Holds the map editor's shared globals: the attribute parameters that dialogs write and painting
 * reads, the snapshot taken when a session starts, and the undo history, all registered with
 * VELMORA_STATE_RESET. CaptureEditedMap copies CurrentMap and CurrentMapExtra with the run-time
 * play state cleared. RestoreEditedMap writes such a snapshot back while keeping the live run-time
 * state, so snapshots compare by map data alone. The undo functions keep a deque of these
 * snapshots, with UndoIndex marking the current one. The comment helpers convert between the
 * record's end-mark form and the box's CR LF lines.
 */
#include "client/editors/map/MapEditorState.h"

#include "client/net/modClientTCP.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"

namespace velmora {

std::int32_t EditorWarpMap = 0, EditorWarpX = 0, EditorWarpY = 0, EditorWarpLevel = 0;
std::int32_t EditorItemNum = 0, EditorItemValue = 0;
std::int16_t EditorItemQuest = 0;
std::uint8_t EditorItemQuestLevel = 0;
std::int16_t EditorItemReqQuest = 0;
std::uint8_t EditorItemReqQuestLevel = 0;
std::int32_t EditorKeyItem = 0, EditorKeyTakeKey = 0;
std::uint8_t EditorDoorCloseOnStep = 0, EditorKeyWarp = 0;
std::string EditorTileText;
std::int32_t EditorChestItem = 0, EditorChestKeyItem = 0;
std::uint8_t EditorChestTakeKey = 0;
std::int32_t EditorChestValue = 0;
std::int16_t EditorChestSpawnSecs = 0, EditorChestQuest = 0;
std::uint8_t EditorChestQuestLevel = 0;
std::uint8_t EditorItemHolderSlots = 0;
std::int32_t EditorItemHolderKeyItem = 0;
std::uint8_t EditorItemHolderTakeKey = 0, EditorItemHolderLink = 0;
std::string EditorItemHolderText;
std::int16_t EditorSignQuest = 0;
std::uint8_t EditorSignQuestLevel = 0;
std::int32_t EditorResourceTool = 0;
std::uint8_t EditorResourceDelay = 0;
FixedTable<std::int32_t, 1, 5> EditorResourceGiveItem{}, EditorResourceGiveValue{}, EditorResourceGiveChance{};
std::string EditorResourceMessage;
std::int16_t EditorQuestNum = 0;
std::uint8_t EditorQuestLevel = 0, EditorQuestUse = 0;
std::int16_t EditorQuestSound = 0;
std::string EditorQuestMessage;
std::uint8_t EditorHealthKind = TileKindDamage;
std::int32_t EditorHealthValue = 0, EditorHealthItem = 0;

std::vector<DoorSlot> EditorKeyOpenDoors;

// Each coordinate is written in decimal. For example, doors (3, 4) and (10, 0) give 3, sep, 4,
// sep, 10, sep, 0, sep. An empty vector gives an empty string.
std::string KeyOpenDoorList(const std::vector<DoorSlot>& doors)
{
    std::string list;
    for (const DoorSlot& door : doors)
        list += std::to_string(door.X) + CoordinateSeparator + std::to_string(door.Y) + CoordinateSeparator;
    return list;
}

namespace {
const std::string kCommentEnd = "\xB6"; // "¶"
const std::string kLineBreak = "\r\n";
} // namespace

// Each mark ends one line. For example, "ab", mark, "cd", mark gives "ab", CR LF, "cd": the loop
// stops when start reaches the size, so a final mark adds no empty line. Empty comments give empty
// text.
std::string CommentsToBoxText(const std::string& comments)
{
    std::string text;
    std::size_t start = 0;
    while (start < comments.size()) {
        const std::size_t end = comments.find(kCommentEnd, start);
        // A break goes before every line but the first. The start > 0 test covers a first line
        // that was empty, so mark, "x", mark gives CR LF then "x" rather than losing the empty
        // line.
        if (!text.empty() || start > 0)
            text += kLineBreak;
        if (end == std::string::npos) {
            text += comments.substr(start); // a last line without its mark is still a line
            break;
        }
        text += comments.substr(start, end - start);
        start = end + kCommentEnd.size();
    }
    return text;
}

std::string CommentsFromBoxText(const std::string& text)
{
    // Blank-only text yields no comments at all, not a lone mark. Otherwise every line, the last
    // included, gets the mark, so "ab", CR LF, "cd" becomes "ab", mark, "cd", mark.
    const std::string kept(platform::trimBlanks(text));
    if (kept.empty())
        return {};
    std::string comments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = kept.find(kLineBreak, start);
        comments += kept.substr(start, end == std::string::npos ? std::string::npos : end - start) + kCommentEnd;
        if (end == std::string::npos)
            break;
        start = end + kLineBreak.size();
    }
    return comments;
}

// The test is inclusive on every side: with left 0 and right 10, x = 10 is inside.
bool IsPointInRect(int x, int y, const platform::draw::Rect& rect)
{
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

namespace {

// Clears the run-time state of an extra record (what play sets, not the map's data).
void clearRunTimeState(MapExtraRecord& extra)
{
    extra.SignText.fill({});
    extra.ContainerSlots = 0;
    extra.ContainerX = 0;
    extra.ContainerY = 0;
    extra.ContainerOpen = 0;
    extra.ContainerItems.resetToOne();
    extra.Bombs.resetToOne();
    extra.Marker = {};
    // Only Shown and Frame are reset; the other footprint fields are map data and stay in the
    // snapshot.
    for (TileFootprintRecord& footprint : extra.Footprint) {
        footprint.Shown = 0;
        footprint.Frame = 0;
    }
    extra.FlagTaken.fill(0);
}

} // namespace

EditedMapState CaptureEditedMap()
{
    // The copy's run-time part is cleared. That way two captures of the same map stay equal while
    // play changes signs, bombs or flags, and RecordUndoEntry relies on this equality.
    EditedMapState state{CurrentMap, CurrentMapExtra};
    clearRunTimeState(state.extra);
    return state;
}

void RestoreEditedMap(const EditedMapState& state)
{
    // Starts from the snapshot and moves the live run-time fields into it. These moves must come
    // before CurrentMapExtra is assigned at the end, which replaces the moved-from live members.
    MapExtraRecord extra = state.extra;
    MapExtraRecord& live = CurrentMapExtra;
    extra.SignText = std::move(live.SignText);
    extra.ContainerSlots = live.ContainerSlots;
    extra.ContainerX = live.ContainerX;
    extra.ContainerY = live.ContainerY;
    extra.ContainerOpen = live.ContainerOpen;
    extra.ContainerItems = std::move(live.ContainerItems);
    extra.Bombs = std::move(live.Bombs);
    extra.Marker = live.Marker;
    // Per tile, only the two fields that clearRunTimeState resets are taken from the live record.
    for (int i = 0; i < MapTileCount; ++i) {
        extra.Footprint.atIndex(i).Shown = live.Footprint.atIndex(i).Shown;
        extra.Footprint.atIndex(i).Frame = live.Footprint.atIndex(i).Frame;
    }
    extra.FlagTaken = live.FlagTaken;
    CurrentMap = state.map;
    CurrentMapExtra = std::move(extra);
}

EditedMapState MapBeforeEdit;

std::deque<EditedMapState> UndoEntries;
std::int32_t UndoIndex = 0;
VELMORA_STATE_RESET(mapEditorState, EditorWarpMap, EditorWarpX, EditorWarpY, EditorWarpLevel, EditorItemNum,
                    EditorItemValue, EditorItemQuest, EditorItemQuestLevel, EditorItemReqQuest, EditorItemReqQuestLevel,
                    EditorKeyItem, EditorKeyTakeKey, EditorDoorCloseOnStep, EditorKeyWarp, EditorTileText,
                    EditorChestItem, EditorChestKeyItem, EditorChestTakeKey, EditorChestValue, EditorChestSpawnSecs,
                    EditorChestQuest, EditorChestQuestLevel, EditorItemHolderSlots, EditorItemHolderKeyItem,
                    EditorItemHolderTakeKey, EditorItemHolderLink, EditorItemHolderText, EditorSignQuest,
                    EditorSignQuestLevel, EditorResourceTool, EditorResourceDelay, EditorResourceMessage,
                    EditorQuestNum, EditorQuestLevel, EditorQuestUse, EditorQuestSound, EditorQuestMessage,
                    EditorHealthKind, EditorHealthValue, EditorHealthItem, EditorKeyOpenDoors, MapBeforeEdit,
                    UndoEntries, UndoIndex, EditorResourceGiveItem, EditorResourceGiveValue, EditorResourceGiveChance);

// A single baseline entry at index 0, so CanUndoMapEdit is false until the first recorded change.
void ResetUndoHistory()
{
    UndoEntries.clear();
    UndoEntries.push_back(CaptureEditedMap());
    UndoIndex = 0;
}

void EmptyUndoHistory()
{
    UndoEntries.clear();
    UndoIndex = 0;
}

// Example: entries A, B, C with index 1 after one undo, and a new state D. The resize leaves A, B,
// then D is pushed, giving A, B, D with index 2, so C can no longer be redone. An empty history
// just takes the state as its baseline.
bool RecordUndoEntry()
{
    EditedMapState now = CaptureEditedMap();
    if (UndoEntries.empty()) {
        UndoEntries.push_back(std::move(now));
        UndoIndex = 0;
        return true;
    }
    // An action that changed nothing adds no undo step.
    if (UndoEntries[std::size_t(UndoIndex)] == now)
        return false;
    UndoEntries.resize(std::size_t(UndoIndex) + 1); // a new change drops what could have been redone
    UndoEntries.push_back(std::move(now));
    ++UndoIndex;
    // With 102 entries, index 101 exceeds 100: the oldest entry goes and the index becomes 100. At
    // most 101 entries are kept.
    while (UndoIndex > UndoDepth) {
        UndoEntries.pop_front();
        --UndoIndex;
    }
    return true;
}

bool CanUndoMapEdit()
{
    return UndoIndex > 0;
}

bool CanRedoMapEdit()
{
    return !UndoEntries.empty() && UndoIndex < std::int32_t(UndoEntries.size()) - 1;
}

bool UndoMapEdit()
{
    if (!CanUndoMapEdit())
        return false;
    // The index moves first and then that entry is restored. RestoreEditedMap keeps the live
    // run-time state, so an undo does not roll back play state.
    --UndoIndex;
    RestoreEditedMap(UndoEntries[std::size_t(UndoIndex)]);
    return true;
}

bool RedoMapEdit()
{
    if (!CanRedoMapEdit())
        return false;
    ++UndoIndex;
    RestoreEditedMap(UndoEntries[std::size_t(UndoIndex)]);
    return true;
}

} // namespace velmora
