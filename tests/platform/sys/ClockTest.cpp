#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

using velmora::platform::elapsedMoreThan;
using velmora::platform::GetTickCount;
using velmora::platform::ManualClock;

TEST(Clock, ManualClockDrivesTheTickCount)
{
    ManualClock clock(1000);
    EXPECT_EQ(GetTickCount(), 1000);
    clock.advance(250);
    EXPECT_EQ(GetTickCount(), 1250);
}

TEST(Clock, ElapsedComparisonIsStrictAndWrapSafe)
{
    struct Case {
        std::int64_t now, stored, ms;
        bool expected;
    };
    const Case cases[] = {
        {1000, 0, 1000, false}, // exactly the interval is not "more than"
        {1001, 0, 1000, true},
        {500, 0, 1000, false},
        {0x80000010LL, 0x7FFFFFF0LL, 16, true},  // stored just below the 32-bit sign change
        {0x100000005LL, 0xFFFFFFF0LL, 20, true}, // the 32-bit counter wrapped in between
        {0x100000005LL, 0xFFFFFFF0LL, 21, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(elapsedMoreThan(c.now, c.stored, c.ms), c.expected) << c.now << " " << c.stored << " " << c.ms;
}
