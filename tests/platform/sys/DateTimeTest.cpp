// The server's date-time texts read and written in local time, whatever the locale.
#include "platform/sys/DateTime.h"

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(DateTime, WritesAndReadsTheServersForm)
{
    // The text form is month/day/four-digit year, then an hour of 1 to 12 and AM or PM, so 9:05:01
    // PM is 21:05:01 local time.
    const std::optional<std::time_t> t = parseDateTime("03/07/2026 9:05:01 PM");
    ASSERT_TRUE(t);
    EXPECT_EQ(formatDateTime(*t), "03/07/2026 9:05:01 PM");
    // Parsing also takes a one-digit month and day, a zero-padded hour and a lower-case suffix,
    // and gives the same moment.
    EXPECT_EQ(*parseDateTime("3/7/2026 09:05:01 pm"), *t);
    EXPECT_EQ(*parseDateTime("03/07/2026 9:05:02 PM") - *t, 1);
    // Midnight is written as 12 AM, never as hour 0, and noon as 12 PM.
    EXPECT_EQ(formatDateTime(*parseDateTime("12/31/2025 12:00:00 AM")), "12/31/2025 12:00:00 AM");
    EXPECT_EQ(*parseDateTime("01/01/2026 12:00:00 AM") - *parseDateTime("12/31/2025 11:59:59 PM"), 1);
    EXPECT_EQ(formatDateTime(*parseDateTime("06/15/2026 12:30:00 PM")), "06/15/2026 12:30:00 PM");
}

TEST(DateTime, RefusesWhatNamesNoMoment)
{
    // Each must fail: empty, date only, month 13, April 31, hour 0 or 13, minute 60, two-digit
    // year, a wrong or longer suffix, dashes.
    for (const char* bad : {"", "03/07/2026", "13/01/2026 1:00:00 AM", "04/31/2026 1:00:00 AM",
                            "03/07/2026 0:00:00 AM", "03/07/2026 13:00:00 PM", "03/07/2026 1:60:00 AM",
                            "03/07/26 1:00:00 AM", "03/07/2026 1:00:00 XM", "03/07/2026 1:00:00 AMX",
                            "03-07-2026 1:00:00 AM"})
        EXPECT_FALSE(parseDateTime(bad)) << bad;
}

TEST(DateTime, AManualWallClockStandsInForTheSystems)
{
    {
        // While this object lives, wallClockNow reads it; once it is gone the system clock, far
        // past 1000000000 seconds, is back.
        ManualWallClock clock(1000);
        EXPECT_EQ(wallClockNow(), 1000);
        clock.advance(5);
        EXPECT_EQ(wallClockNow(), 1005);
    }
    EXPECT_GT(wallClockNow(), 1000000000);
}

} // namespace
} // namespace velmora::platform
