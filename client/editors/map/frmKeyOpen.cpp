#include "client/editors/map/frmKeyOpen.h"

#include "client/editors/map/MapEditorState.h"
#include "client/editors/map/TileDialogParts.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/MapRecords.h"

#include <QLabel>
#include <algorithm>

namespace velmora {

using namespace tiledialog;

frmKeyOpen::frmKeyOpen()
{
    setUpDialog(this, "frmKeyOpen", "Key Open", 260, 300);
    lblHelp = label(this, "lblHelp", QStringLiteral("To add a door to be unlocked click on one in the game screen."),
                    {12, 8, 236, 34});
    lblHelp->setWordWrap(true);
    lstDoors = new platform::ListBox(this);
    lstDoors->setObjectName(QStringLiteral("lstDoors"));
    lstDoors->setGeometry(12, 46, 160, 150);
    cmdDelete = button(this, "cmdDelete", "Delete", {180, 46, 68, 24});
    label(this, "lblXCaption", QStringLiteral("X"), {12, 207, 16, 16});
    scrlX = bar(this, "scrlX", 0, 15, 0, 1, {30, 206, 180, 17});
    lblX = label(this, "lblX", QStringLiteral("0"), {218, 207, 30, 16});
    label(this, "lblYCaption", QStringLiteral("Y"), {12, 231, 16, 16});
    scrlY = bar(this, "scrlY", 0, 11, 0, 1, {30, 230, 180, 17});
    lblY = label(this, "lblY", QStringLiteral("0"), {218, 231, 30, 16});
    cmdOk = button(this, "cmdOk", "Ok", {12, 264, 112, 24});
    cmdCancel = button(this, "cmdCancel", "Cancel", {136, 264, 112, 24});
    scrlX->onChange = [this] { lblX->setText(QString::number(scrlX->value())); };
    scrlY->onChange = [this] { lblY->setText(QString::number(scrlY->value())); };
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
    cmdCancel->onClick = [this] { cmdCancel_Click(); };
}

void frmKeyOpen::AddDoor(std::int16_t x, std::int16_t y)
{
    if (!TileGrid<TileRecord>::contains(x, y))
        return;
    const DoorSlot door{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    if (std::find(EditorKeyOpenDoors.begin(), EditorKeyOpenDoors.end(), door) != EditorKeyOpenDoors.end())
        return;
    EditorKeyOpenDoors.push_back(door);
    lstDoors->AddItem(QStringLiteral("%1, %2").arg(x).arg(y));
}

void frmKeyOpen::RemoveDoor(std::int16_t index)
{
    if (index < 0 || index >= static_cast<int>(EditorKeyOpenDoors.size()))
        return;
    EditorKeyOpenDoors.erase(EditorKeyOpenDoors.begin() + index);
    if (index < lstDoors->ListCount())
        lstDoors->RemoveItem(index);
}

void frmKeyOpen::cmdDelete_Click()
{
    const int chosen = lstDoors->ListIndex();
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
    if (!dialog.isVisible()) {
        showOwnedBesideEditor(&dialog);
        return;
    }
    dialog.QWidget::raise();
}

bool KeyOpenDialogShown()
{
    return platform::forms::isLoaded<frmKeyOpen>() && platform::forms::get<frmKeyOpen>().isVisible();
}

} // namespace velmora
