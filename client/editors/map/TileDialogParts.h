#pragma once
// What the map editor's tile dialogs share: the item search by name, the rule that shows an item's value
// controls, the quest progression block with its "View" button, the warning box, the lenient reading of typed
// numbers, and how the dialogs are shown beside the editor. The dialogs list their places in pixels and convert
// them with px() (PixelPlaces.h) where they list them. Each dialog builds these once from here; none carries its own
// copy.
#include "client/editors/map/PixelPlaces.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>

class QLabel;

namespace velmora {

enum class EditorAttribute; // frmMapEditor.h

// The trimmed name of item `item`, "" outside 1..2000; of quest `quest`, "" outside 1..1000.
QString TileDialogItemName(std::int32_t item);
QString TileDialogQuestName(std::int32_t quest);

// A warning box titled "Velmora" with an OK button.
void TileDialogWarning(const QString& text);

// A typed number read leniently (the leading number, 0 when there is none, halves to even), kept inside the
// 32-bit signed range: a larger number becomes the range's end, never wraps.
std::int32_t LenientInt32(const QString& text);

// The first item from `from` up to 2000 whose trimmed name contains `term` (already trimmed, not empty),
// letter case ignored; 0 when none does.
std::int32_t FindItemByName(const QString& term, std::int32_t from);

// The item search: "Search:" with its box, "Search" from item 1 and ">>" after the target bar's value. The
// target bar is asked for at each search, so a dialog may point the search at another bar.
struct ItemSearch {
    QLabel* lblSearch = nullptr;
    platform::TextBox* txtSearch = nullptr;
    platform::CommandButton* cmdSearch = nullptr;
    platform::CommandButton* cmdSearchNext = nullptr;
    std::function<platform::ScrollBar*()> target;

    // Label, box and the two buttons in one row at `row` (its height is the box's).
    void build(QWidget* parent, platform::RectTw row);
    // Puts the first match into the target bar (its change handler runs), or warns "Item not found.".
    void run(bool next);
};

// The value controls beside an item bar.
struct ItemValueControls {
    QLabel* lblTxtValue = nullptr;
    platform::ScrollBar* scrlValue = nullptr;
    QLabel* lblValue = nullptr;

    void setVisible(bool visible) const;
    // Counted and currency items show them (maximum 32 or 32767); any other item hides them and leaves the
    // maximum as it was.
    void applyItemRule(std::int32_t item) const;
};

// A quest and the progress level it needs, with "View" that asks the server for the quest's editor.
struct QuestProgressBlock {
    platform::Frame* frame = nullptr;
    QLabel* lblNum = nullptr;
    platform::ScrollBar* scrlQuestProg = nullptr;
    QLabel* lblQuestProgNum = nullptr;
    QLabel* lblQuestProgName = nullptr;
    QLabel* lblLevelCaption = nullptr;
    platform::ScrollBar* scrlQuestProgLevel = nullptr;
    QLabel* lblQuestProgLevel = nullptr;
    platform::CommandButton* cmdViewQuest = nullptr;

    // The frame at `place` in `parent`; `index` >= 0 marks the controls as element `index` of their arrays.
    void build(QWidget* parent, const QString& caption, platform::RectTw place, int index = -1);
    void scrlQuestProg_Change() const;
    void cmdViewQuest_Click() const;
};

namespace tiledialog {
using mapwindows::px;
// Shows an owned dialog beside the editor when it is not visible yet (a visible one stays as it is).
void showOwnedBesideEditor(platform::Form* form);
// Shows a dialog modal over the editor; returns when it is closed.
void showModalOverEditor(platform::Form* form);
// Whether "Load" may fill a dialog from map tile (x, y): the editor is shown and the tile is of `kind`.
bool loadableTile(int x, int y, std::uint8_t kind);
// What a "Load" does once its dialog is filled: the pick tool ends, the dialog is shown beside the editor and
// the palette's option of `kind` is chosen, its Click running as on a person's choice.
void finishAttributeLoad(platform::Form* dialog, EditorAttribute kind);
// Text of a text box as the records keep it (cp1252), trimmed of blanks at both ends.
std::string trimmedText(const QString& text);
} // namespace tiledialog

} // namespace velmora
