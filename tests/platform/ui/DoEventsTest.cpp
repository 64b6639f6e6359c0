// Pumping: DoEvents handles what is pending and returns, also from inside a handler it pumps for.
#include "platform/ui/DoEvents.h"

#include <QSocketNotifier>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using namespace velmora::platform;

namespace {

TEST(DoEventsTest, HandlesPendingEventsNestedToAnyDepthAndReturns)
{
    std::string log;
    // Each handler queues the next one and pumps: the next runs inside it, three levels deep.
    std::function<void(int)> level = [&](int depth) {
        log += "<" + std::to_string(depth);
        if (depth < 3) {
            QTimer::singleShot(0, [&, depth] { level(depth + 1); });
            DoEvents();
        }
        log += ">";
    };
    QTimer::singleShot(0, [&] { level(1); });
    DoEvents();
    EXPECT_EQ(log, "<1<2<3>>>");
    DoEvents(); // nothing pending: returns at once
    EXPECT_EQ(log, "<1<2<3>>>");
}

TEST(DoEventsTest, AtMostEveryHandsOutPostedEventsAlwaysAndAsksTheSystemOnlyAfterTheGap)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    int readable = 0;
    QSocketNotifier notifier(ends[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char byte;
        if (::read(ends[0], &byte, 1) == 1)
            ++readable;
    });
    int posted = 0;
    const auto post = [&] { QMetaObject::invokeMethod(&notifier, [&] { ++posted; }, Qt::QueuedConnection); };

    ASSERT_EQ(::write(ends[1], "a", 1), 1);
    DoEventsAtMostEvery(0); // no gap: the system is asked
    EXPECT_EQ(readable, 1);

    ASSERT_EQ(::write(ends[1], "b", 1), 1);
    post();
    DoEventsAtMostEvery(60'000'000); // within the gap: only what was posted
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(readable, 1);

    DoEventsAtMostEvery(0);
    EXPECT_EQ(readable, 2);
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
