/*
 * Tests the registered reset. VELMORA_STATE_RESET records the named globals' start values for
 * restoring, and VELMORA_STATE_RESET_EMPTY resets to the value-initialized state. StateReset steps
 * run per stage: windows first, then connections, then values, whatever the order of registration.
 */
#include "platform/sys/StateReset.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::platform {
namespace {

std::string resetText = "start";
std::vector<int> resetList{1, 2};
std::array<int, 600> resetTable{};
std::vector<std::string> stagesRun;
VELMORA_STATE_RESET(stateResetTest, resetText, resetList);
VELMORA_STATE_RESET_EMPTY(stateResetTest, resetTable);
// Registered against the order they must run in.
const StateReset valuesStep{ResetStage::Values, [] { stagesRun.push_back("values"); }};
const StateReset connectionsStep{ResetStage::Connections, [] { stagesRun.push_back("connections"); }};
const StateReset windowsStep{ResetStage::Windows, [] { stagesRun.push_back("windows"); }};

TEST(StateReset, ValuesGoBackToTheirStartStageByStage)
{
    resetText = "changed";
    resetList.push_back(3);
    resetTable[5] = 9;
    stagesRun.clear();
    ResetRegisteredState();
    EXPECT_EQ(resetText, "start");
    EXPECT_EQ(resetList, (std::vector<int>{1, 2}));
    EXPECT_EQ(resetTable, (std::array<int, 600>{}));
    EXPECT_EQ(stagesRun, (std::vector<std::string>{"windows", "connections", "values"}));
    // A second reset finds the start again, not what the first one left.
    resetText.clear();
    ResetRegisteredState();
    EXPECT_EQ(resetText, "start");
}

} // namespace
} // namespace velmora::platform
