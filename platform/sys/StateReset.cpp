#include "platform/sys/StateReset.h"

#include <array>
#include <vector>

namespace velmora::platform {
namespace {

// Built on first use: registrations run during static initialisation, in no fixed order between files.
std::array<std::vector<std::function<void()>>, 3>& registered()
{
    static std::array<std::vector<std::function<void()>>, 3> resets;
    return resets;
}

} // namespace

StateReset::StateReset(ResetStage stage, std::function<void()> reset)
{
    registered()[static_cast<std::size_t>(stage)].push_back(std::move(reset));
}

void ResetRegisteredState()
{
    for (const auto& stage : registered())
        for (const auto& reset : stage)
            reset();
}

} // namespace velmora::platform
