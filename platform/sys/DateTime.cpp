/*
 * Formats and parses the fixed month/day/year 12-hour text through the C library's local-time
 * conversions. It also gives the current time in seconds, either from time() or from a
 * ManualWallClock, whose constructor registers it in a file-level pointer and whose destructor
 * clears that pointer.
 */
#include "platform/sys/DateTime.h"

#include <cctype>
#include <cstdio>

namespace velmora::platform {

namespace {

ManualWallClock* manualClock = nullptr;

// Reads 1 or 2 digits at `p`; -1 when there is none.
int readDigits(std::string_view s, std::size_t& p)
{
    int value = 0;
    std::size_t start = p;
    // At most two digits are read: "123" gives 12 and leaves p on the 3.
    while (p < s.size() && p - start < 2 && std::isdigit(static_cast<unsigned char>(s[p])))
        value = value * 10 + (s[p++] - '0');
    return p == start ? -1 : value;
}

bool expect(std::string_view s, std::size_t& p, char c)
{
    if (p < s.size() && s[p] == c) {
        ++p;
        return true;
    }
    return false;
}

} // namespace

std::string formatDateTime(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    // Hours 0 and 12 both show as 12, and hour 13 shows as 1 PM.
    int hour = local.tm_hour % 12;
    if (hour == 0)
        hour = 12;
    char text[40];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

std::optional<std::time_t> parseDateTime(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::size_t p = 0;
    const int month = readDigits(text, p);
    if (month < 0 || !expect(text, p, '/'))
        return std::nullopt;
    const int day = readDigits(text, p);
    if (day < 0 || !expect(text, p, '/'))
        return std::nullopt;
    int year = 0;
    const std::size_t yearStart = p;
    while (p < text.size() && p - yearStart < 4 && std::isdigit(static_cast<unsigned char>(text[p])))
        year = year * 10 + (text[p++] - '0');
    // The year must have exactly four digits, followed by one blank.
    if (p - yearStart != 4 || !expect(text, p, ' '))
        return std::nullopt;
    const int hour = readDigits(text, p);
    if (hour < 0 || !expect(text, p, ':'))
        return std::nullopt;
    const int minute = readDigits(text, p);
    if (minute < 0 || !expect(text, p, ':'))
        return std::nullopt;
    const int second = readDigits(text, p);
    // The seconds must be followed by one blank and exactly two characters, which are then read as
    // AM or PM.
    if (second < 0 || !expect(text, p, ' ') || text.size() - p != 2)
        return std::nullopt;
    const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(text[p])));
    const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(text[p + 1])));
    if ((a != 'A' && a != 'P') || m != 'M')
        return std::nullopt;
    // The range checks run after the whole shape is read. Day 31 passes here for every month and
    // is caught after mktime.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 1 || hour > 12 || minute > 59 || second > 59)
        return std::nullopt;

    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // 12 AM gives hour 0 and 12 PM gives 12, because 12 % 12 is 0; 9 PM gives 21.
    local.tm_hour = hour % 12 + (a == 'P' ? 12 : 0);
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 lets mktime decide whether daylight saving applies at that moment.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    // mktime carries a day past the month's end into the next month: such a text names no real day.
    if (t == static_cast<std::time_t>(-1) || local.tm_mday != day || local.tm_mon != month - 1)
        return std::nullopt;
    return t;
}

std::time_t wallClockNow()
{
    // While a ManualWallClock is alive, its value replaces the system time.
    return manualClock ? manualClock->now() : std::time(nullptr);
}

ManualWallClock::ManualWallClock(std::time_t now) : now_(now)
{
    manualClock = this;
}

ManualWallClock::~ManualWallClock()
{
    manualClock = nullptr;
}

} // namespace velmora::platform
