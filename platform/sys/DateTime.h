#pragma once
// Date-time texts as the server writes them, "MM/dd/yyyy h:mm:ss AM/PM" in local time (month, day and the
// 12-hour clock's hour without a leading zero on the hour only, as in "03/07/2026 9:05:01 PM"), independent of
// the user's locale, and the wall clock they are compared with.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

// The local time `t` as "MM/dd/yyyy h:mm:ss AM/PM".
std::string formatDateTime(std::time_t t);

// The moment a text of that form names in local time; nothing when the text is not of that form or names no
// real moment (month 13, hour 0 or 13, a 31st of April ...). Blanks around the text are allowed; one or two
// digits are taken for month, day, hour, minutes and seconds, and "AM"/"PM" in any letter case.
std::optional<std::time_t> parseDateTime(std::string_view text);

// The wall clock in whole seconds: the system's, or the one a test set.
std::time_t wallClockNow();

// Replaces the wall clock while alive (tests only). Not nestable.
class ManualWallClock {
public:
    explicit ManualWallClock(std::time_t now);
    ~ManualWallClock();
    ManualWallClock(const ManualWallClock&) = delete;
    ManualWallClock& operator=(const ManualWallClock&) = delete;

    void set(std::time_t now) { now_ = now; }
    void advance(std::time_t seconds) { now_ += seconds; }
    std::time_t now() const { return now_; }

private:
    std::time_t now_;
};

} // namespace velmora::platform
