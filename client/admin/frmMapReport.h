#pragma once
// The staff's map list: one row per map ("<n>: <name>", row r standing for map r + 1), a search by part of the
// name, and the warp to the chosen map. Opened from the map editor's "Copy Map", the same window picks the map
// the edited one is copied to. The names arrive one "2l" message per map after the window asked for them.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TextBox.h"

#include <cstdint>
#include <string>

namespace velmora {

class frmMapReport : public platform::Form {
    Q_OBJECT
public:
    frmMapReport();

    void cmdSearch_Click();
    void cmdSearchNext_Click();
    void cmdWarp_Click();
    void cmdCLose_Click();

    // The list, the search box and the three buttons on or off together (off while the names arrive).
    void setSearchEnabled(bool enabled);
    // Map n's name has arrived: the row and the bar show it, and the last map makes the list usable.
    void ShowMapName(std::int32_t n, const std::string& name);

    platform::ListBox* lstMapReport = nullptr;
    platform::TextBox* txtSearch = nullptr;
    platform::CommandButton* cmdSearch = nullptr;
    platform::CommandButton* cmdSearchNext = nullptr;
    platform::CommandButton* cmdWarp = nullptr;
    platform::ProgressBar* pgLoadMaps = nullptr;
    platform::CommandButton* cmdCLose = nullptr;

private:
    // Selects the first row from `from` on whose text holds the trimmed search text, letter case aside.
    void searchFrom(int from);
};

// Empties the map list and adds "<n>: " for every map 1..MapCount (events let run after each row), then sets the
// bar to 0..MapCount and shows it.
void FillMapReportList();
// The map list when it is loaded and shown, else nullptr.
frmMapReport* ShownMapReport();
// "/mapreport": the list filled, its controls off until the last name arrives, shown over the game window, and
// the names asked for.
void OpenMapReport();
// The map editor's "Copy Map": the same list owned by the editor, its button captioned "Copy Map".
void OpenMapCopyReport(platform::Form& mapEditor);
// The map editor is closing: an open list goes with it.
void CloseMapReportWithEditor();

} // namespace velmora
