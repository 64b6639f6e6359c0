/*
 * Gives a millisecond tick from the steady clock, counted from a start point read at static
 * initialisation, unless a ManualClock is alive: its constructor registers it in a file-level
 * pointer that GetTickCount reads first, and its destructor clears that pointer.
 */
#include "platform/sys/Clock.h"

#include <chrono>

namespace velmora::platform {
namespace {

const auto processStart = std::chrono::steady_clock::now();
ManualClock* manual = nullptr;

} // namespace

std::int64_t GetTickCount()
{
    if (manual)
        return manual->now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart)
        .count();
}

bool elapsedMoreThan(std::int64_t now, std::int64_t stored, std::int64_t ms)
{
    // The difference is taken on the low 32 bits and read as signed, so a wrap between the two
    // ticks still gives a small positive number: stored 0xFFFFFFF0 and now 0x10 give 32.
    const auto diff = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(stored));
    return diff > ms;
}

bool elapsedMoreThan(std::int64_t now, const StoredTick& stored, std::int64_t ms)
{
    return !stored || elapsedMoreThan(now, std::int64_t(*stored), ms);
}

ManualClock::ManualClock(std::int64_t start) : now_(start)
{
    manual = this;
}
ManualClock::~ManualClock()
{
    manual = nullptr;
}

ManualClock* ManualClock::installed()
{
    return manual;
}

} // namespace velmora::platform
