#pragma once
// State that lives as long as the program — a module's globals, its hooks, its open windows and its
// connection — names itself here, next to where it is defined, so that one call puts all of it back as a
// fresh program start holds it. A new global is added to its file's list when it is added to the file.
#include <functional>
#include <utility>

namespace velmora::platform {

// Steps run stage by stage: windows close first (their unload handlers may still read records), then
// connections and timers stop, then plain values go back to their start.
enum class ResetStage { Windows, Connections, Values };

// The reset of one value: back to the value it held when this was made (at program start, for a
// registration at namespace scope below the value's definition).
template <typename T> std::function<void()> restoreStartValue(T& value)
{
    return [&value, start = value] { value = start; };
}

// Marks values that start value-initialised (large tables, empty at start): they are reset to a fresh object
// rather than to a copy of their start, so the program carries no second copy of them.
struct StartsEmpty {};
inline constexpr StartsEmpty startsEmpty{};

// Registers a reset with ResetRegisteredState(). Made at namespace scope, it registers while the program
// starts. The second form registers the given values: each returns to what it holds now; the third, values
// that start empty.
class StateReset {
public:
    StateReset(ResetStage stage, std::function<void()> reset);
    template <typename... T>
    explicit StateReset(T&... values)
        : StateReset(ResetStage::Values, [... restore = restoreStartValue(values)] { (restore(), ...); })
    {
    }
    template <typename... T>
    explicit StateReset(StartsEmpty, T&... values)
        : StateReset(ResetStage::Values, [&values...] { ((values = T{}), ...); })
    {
    }
};

// Runs every registered reset, stage by stage.
void ResetRegisteredState();

} // namespace velmora::platform

// VELMORA_STATE_RESET(Tag, a, b, ...): after the definitions of a, b, ... in their file; Tag names the
// file's registration (unique in the program, usually the module's name). VELMORA_STATE_RESET_EMPTY for
// large values defined without an initialiser.
#define VELMORA_STATE_RESET(Tag, ...) const ::velmora::platform::StateReset Tag##StateReset{__VA_ARGS__}
#define VELMORA_STATE_RESET_EMPTY(Tag, ...)                                                                   \
    const ::velmora::platform::StateReset Tag##EmptyStateReset{::velmora::platform::startsEmpty, __VA_ARGS__}
