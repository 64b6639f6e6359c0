#pragma once
// The game window fixture with the trade, bank, party and dice state back at rest, a partner player, and a way
// to act inside a modal window (the shop window and the dialogs run their own loop).
#include "client/core/modChatLine.h"
#include "client/core/modGameLogic.h"
#include "client/records/BankRecords.h"
#include "client/records/PartyRecords.h"
#include "client/records/SocialRecords.h"
#include "tests/client/gamewin/GameWindowFixture.h"

#include "platform/sys/Clock.h"

#include <QTimer>
#include <functional>
#include <memory>

namespace velmora::test {

class SocialTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        placePlayer(2, "Orin", 6, 7);
        define(1, "Gold", 12, 1);
        define(2, "Red Potion", 5, 2, 30);
        define(3, "Sword", 1, 3, 50);
        Items[3].Data2 = 12;
    }

    // Runs `inside` once the next modal loop runs, then `start` (which opens the modal window) returns when
    // `inside` has closed it.
    static void whileModal(const std::function<void()>& start, const std::function<void()>& inside)
    {
        struct State {
            bool ran = false;
            bool over = false;
        };
        auto state = std::make_shared<State>();
        QTimer::singleShot(0, [state, inside] {
            if (state->over)
                return;
            state->ran = true;
            inside();
        });
        start();
        state->over = true;
        EXPECT_TRUE(state->ran) << "no modal window ran";
    }

    // A line typed into the chat line and Enter pressed, past the Enter lock.
    void say(const char* line)
    {
        clock_.advance(1000);
        LastEnterTick = static_cast<std::int32_t>(platform::GetTickCount()) - 2000; // whatever an earlier test left
        ChatInput = line;
        ParseChatLine(13);
    }

    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace velmora::test
