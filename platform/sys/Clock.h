#pragma once
// The system tick counter: milliseconds since the process started, from one monotonic clock.
// Tests install a manual clock so time-outs and rate limits can be driven exactly.
#include <cstdint>
#include <optional>

namespace velmora::platform {

// Milliseconds since start. Held in 64 bits; the game stores ticks in 32-bit values, so every
// comparison of stored ticks goes through elapsedMoreThan, which is wrap-safe.
std::int64_t GetTickCount();

// True when more than `ms` milliseconds lie between `stored` and `now` (stored + ms < now),
// computed on the 32-bit difference so a wrap of the counter does not break it.
bool elapsedMoreThan(std::int64_t now, std::int64_t stored, std::int64_t ms);

// A stored tick of a timer that may not be running. "No timer" is its own state rather than tick 0, since
// 0 is an ordinary tick (and a signed difference against it goes negative after 2^31 ms of uptime).
using StoredTick = std::optional<std::int32_t>;

// As above; a timer that is not running counts as long elapsed.
bool elapsedMoreThan(std::int64_t now, const StoredTick& stored, std::int64_t ms);

// Replaces the process clock while alive (tests only). Not nestable.
class ManualClock {
public:
    explicit ManualClock(std::int64_t start = 0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void set(std::int64_t now) { now_ = now; }
    void advance(std::int64_t ms) { now_ += ms; }
    std::int64_t now() const { return now_; }

    // The clock in place, or nullptr when the process clock runs.
    static ManualClock* installed();

private:
    std::int64_t now_;
};

} // namespace velmora::platform
