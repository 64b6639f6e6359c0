#pragma once
// The capture area list: one row per named area, in area order one under the other, in a scrolled frame,
// and below it the countdown to the point of a guild that holds every area. Opened from the guild window;
// closing unloads it with its rows.
#include "client/ui/guild/ctrlGCA.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <map>
#include <string>

namespace velmora {

class frmGCAList : public platform::Form {
    Q_OBJECT
public:
    frmGCAList();
    void Form_Load() override;

    void LoadAreas();
    // Refreshes the row of area gcanum; an area without a row changes nothing.
    void UpdateArea(std::int16_t gcanum);
    void scrlList_Change();
    void tmrHoldAll_Timer();
    void cmdClose_Click();

    // The row showing area `area`, nullptr when it has none.
    ctrlGCA* rowOfArea(int area) const;
    // "<acronym> wins point in: <countdown>", or "" when the start time cannot be read.
    std::string HoldAllLine() const;

    platform::PictureBox* picListBorder = nullptr;
    platform::PictureBox* picList = nullptr;
    platform::ControlArray<ctrlGCA> ctrlArea;
    platform::ScrollBar* scrlList = nullptr;
    platform::ClickLabel* lblPoint = nullptr;
    platform::ClickLabel* cmdClose = nullptr;
    platform::Timer* tmrHoldAll = nullptr;

private:
    std::map<int, int> rowOfArea_; // area -> row element
};

// Opens the list from the guild window: rows built and shown modeless over the game window; nothing when it is
// already shown.
void OpenCaptureAreaList();
// Whether the list is loaded and shown.
bool CaptureAreaListShown();

} // namespace velmora
