#pragma once
// The top staff's diagnostic view: which player numbers are in use ("Refresh"), and a row of 23 counters, each
// box gaining a line with its counter's value every half second. Each counter box keeps its last 1,000 lines.
// Nothing in the client counts anything yet, so every counter stays 0.
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/Timer.h"

#include <array>
#include <cstdint>

namespace velmora {

inline constexpr int DebugCounterCount = 23;
inline constexpr int DebugBoxLineCap = 1000;
inline constexpr int DebugReadingMs = 500;
extern std::array<std::int32_t, DebugCounterCount> DebugCounters;

class frmDebug : public platform::Form {
    Q_OBJECT
public:
    frmDebug();

    void Form_Load() override;
    void cmdRefresh_Click();
    // Adds a reading to every counter box for each whole half second passed since the last one (a late tick
    // catches up, an early one adds nothing).
    void tmrDebug_Timer();

    platform::MultiLineTextBox* txtDebug2 = nullptr;
    platform::ControlArray<platform::MultiLineTextBox> txtDebug;
    platform::CommandButton* cmdRefresh = nullptr;
    platform::Timer* tmrDebug = nullptr;

private:
    std::int64_t lastReading_ = 0;
};

} // namespace velmora
