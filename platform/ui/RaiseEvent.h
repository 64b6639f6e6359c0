#pragma once
// Runs an event handler of a control when one is set. The handler runs from a copy, so it may replace
// or clear itself (or unload its window) while it runs.
#include <functional>
#include <utility>

namespace velmora::platform {

template <class... Args, class... Values>
void raiseEvent(const std::function<void(Args...)>& handler, Values&&... values)
{
    if (handler) {
        const std::function<void(Args...)> run = handler;
        run(std::forward<Values>(values)...);
    }
}

} // namespace velmora::platform
