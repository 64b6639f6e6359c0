// Pumping: DoEvents handles what is pending and returns, also from inside a handler it pumps for.
#include "platform/ui/DoEvents.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <string>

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

} // namespace
