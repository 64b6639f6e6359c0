#pragma once
// Waiting for something another thread does in real time (the sound mixer), a bounded time, checking
// every few milliseconds. Waits on the window thread's own events use QTest::qWaitFor instead.
#include <chrono>
#include <functional>
#include <thread>

namespace velmora::test {

inline bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace velmora::test
