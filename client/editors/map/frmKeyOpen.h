#pragma once
// The doors a key-open tile opens. While it is shown, clicks of staff on key doors in the game window add them
// (AddDoor); "Delete" removes the chosen one. The list and EditorKeyOpenDoors hold the same doors in the same
// order; OK and Cancel only close the window and keep the doors for painting.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/Sliders.h"

#include <cstdint>

class QLabel;

namespace velmora {

class frmKeyOpen : public platform::Form {
    Q_OBJECT
public:
    frmKeyOpen();

    // Adds the door at column x, row y unless it is listed already.
    void AddDoor(std::int16_t x, std::int16_t y);
    void cmdDelete_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

    QLabel* lblHelp = nullptr;
    platform::ListBox* lstDoors = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::ScrollBar* scrlX = nullptr;
    QLabel* lblX = nullptr;
    platform::ScrollBar* scrlY = nullptr;
    QLabel* lblY = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    platform::CommandButton* cmdCancel = nullptr;

private:
    void RemoveDoor(std::int16_t index);
};

// The "Key Open" option: the door list emptied (the collected doors were emptied by the option) and the
// window shown beside the editor, also when it is shown already.
void ShowKeyOpenDialog();
// Whether the window is loaded and shown: the play field then collects doors instead of painting.
bool KeyOpenDialogShown();

} // namespace velmora
