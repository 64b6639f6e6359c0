/*
 * Keeps the door list box in step with EditorKeyOpenDoors, so that entry k and door k are the same
 * door. AddDoor appends to both, but only after checking that the tile lies on the map and the
 * door is not listed yet. RemoveDoor erases the same position from both. ShowKeyOpenDialog empties
 * the box because the option has already emptied the collected doors. Places are given in pixels
 * and converted with px().
 */
#include "client/editors/map/frmKeyOpen.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/TileDialogParts.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

using namespace tiledialog;
namespace build = platform::build;

frmKeyOpen::frmKeyOpen()
{
    build::window(this, "frmKeyOpen", QStringLiteral("Key Open"), platform::toTwips(260), platform::toTwips(300));
    lblHelp =
        build::label(this, "lblHelp", QStringLiteral("To add a door to be unlocked click on one in the game screen."),
                     px(12, 8, 236, 34));
    lblHelp->setWordWrap(true);
    lstDoors = build::listBox(this, "lstDoors", px(12, 46, 160, 150));
    cmdDelete = build::button(this, "cmdDelete", QStringLiteral("Delete"), px(180, 46, 68, 24));
    build::label(this, "lblXCaption", QStringLiteral("X"), px(12, 207, 16, 16));
    scrlX = build::scrollBar(this, "scrlX", px(30, 206, 180, 17), {.min = 0, .max = 15, .value = 0, .largeStep = 1});
    lblX = build::label(this, "lblX", QStringLiteral("0"), px(218, 207, 30, 16));
    build::label(this, "lblYCaption", QStringLiteral("Y"), px(12, 231, 16, 16));
    scrlY = build::scrollBar(this, "scrlY", px(30, 230, 180, 17), {.min = 0, .max = 11, .value = 0, .largeStep = 1});
    lblY = build::label(this, "lblY", QStringLiteral("0"), px(218, 231, 30, 16));
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), px(12, 264, 112, 24));
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), px(136, 264, 112, 24));
    build::showValueIn(lblX, scrlX);
    build::showValueIn(lblY, scrlY);
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmKeyOpen::AddDoor(std::int16_t x, std::int16_t y)
{
    // Coordinates outside the map grid are dropped before the narrowing to uint8, so a value such
    // as -1 or 300 never wraps into a door that looks valid.
    if (!TileGrid<TileRecord>::contains(x, y))
        return;
    const DoorSlot door{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    // Doors are compared by both coordinates, so clicking the same door twice leaves a single
    // entry.
    if (std::find(EditorKeyOpenDoors.begin(), EditorKeyOpenDoors.end(), door) != EditorKeyOpenDoors.end())
        return;
    EditorKeyOpenDoors.push_back(door);
    lstDoors->AddItem(QStringLiteral("%1, %2").arg(x).arg(y));
}

void frmKeyOpen::RemoveDoor(std::int16_t index)
{
    // An index past the doors is ignored; the box's count is checked on its own, so the box never
    // gets a removal out of its range.
    if (index < 0 || index >= static_cast<int>(EditorKeyOpenDoors.size()))
        return;
    EditorKeyOpenDoors.erase(EditorKeyOpenDoors.begin() + index);
    if (index < lstDoors->ListCount())
        lstDoors->RemoveItem(index);
}

void frmKeyOpen::cmdDelete_Click()
{
    const int chosen = lstDoors->ListIndex();
    // ListIndex is negative when nothing is chosen, and Delete then does nothing.
    if (chosen >= 0)
        RemoveDoor(static_cast<std::int16_t>(chosen));
}

void frmKeyOpen::cmdOk_Click()
{
    platform::unloadForm(this);
}

void frmKeyOpen::cmdCancel_Click()
{
    platform::unloadForm(this);
}

void ShowKeyOpenDialog()
{
    frmKeyOpen& dialog = platform::forms::get<frmKeyOpen>();
    // The option emptied the collected doors: the list follows, so entry k and door k stay the same door.
    dialog.lstDoors->Clear();
    // A hidden window is shown beside the editor; a visible one is only raised to the front and
    // keeps its place.
    if (!dialog.isVisible()) {
        showOwnedBesideEditor(&dialog);
        return;
    }
    dialog.QWidget::raise();
}

bool KeyOpenDialogShown()
{
    // The loaded check comes first, so a window that was never loaded answers false without its
    // visibility being asked.
    return platform::forms::isLoaded<frmKeyOpen>() && platform::forms::get<frmKeyOpen>().isVisible();
}

} // namespace velmora
