// Rate limits keep working after 2^31 ms (24.8 days) of uptime: a finished attack leaves no timer, not
// tick 0, so a limit measured against it is not refused by a negative 32-bit difference.
#include "client/core/modAttack.h"
#include "client/render/ViewPlacement.h"
#include "tests/client/play/PlayFixture.h"

namespace velmora::test {
namespace {

class LongUptimeTest : public PlayTest {
public:
    void SetUp() override
    {
        PlayTest::SetUp();
        ASSERT_TRUE(connectTo(server_));
    }
    FakeServer server_;
};

TEST_F(LongUptimeTest, LimitsAllowTheNextActionOnceTheDrawingHasEndedTheAttack)
{
    constexpr std::int64_t kDays25 = (std::int64_t(1) << 31) + 5000;
    for (const std::int64_t uptime :
         {std::int64_t(1'000'000), kDays25, std::int64_t(3) << 30, (std::int64_t(1) << 32) + 7}) {
        SCOPED_TRACE(uptime);
        resetPlay();
        clock_.set(uptime);
        me().Attacking = 1;
        me().AttackTimer = static_cast<std::int32_t>(uptime - 1500);
        CharacterStep(me().Attacking, me().AttackTimer, me().Dir, 0, 0); // the drawing ends the attack pose
        EXPECT_EQ(me().Attacking, 0);
        EXPECT_FALSE(me().AttackTimer.has_value());

        EXPECT_TRUE(OwnActionWaitOver(1000));
        sentSince(server_);
        ControlKeyHeld = true;
        RunHeldAttackOrTalk();
        ControlKeyHeld = false;
        const auto sent = sentSince(server_);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, "attack");
        EXPECT_FALSE(OwnActionWaitOver(1000)) << "the attack starts the wait again";
        clock_.advance(1001);
        EXPECT_TRUE(OwnActionWaitOver(1000));
    }
}

TEST(StoredTicks, NoTimerCountsAsLongElapsedAndATimerAsItsAge)
{
    const struct {
        std::int64_t now;
        platform::StoredTick stored;
        bool elapsed;
    } cases[] = {
        {0, std::nullopt, true},
        {(std::int64_t(1) << 31) + 5, std::nullopt, true},
        {(std::int64_t(1) << 31) + 5, 0, false}, // why tick 0 cannot stand for "no timer"
        {(std::int64_t(1) << 31) + 5, static_cast<std::int32_t>((std::int64_t(1) << 31) + 5 - 1001), true},
        {(std::int64_t(1) << 32) + 500, -600, true}, // across the wrap of the 32-bit counter
        {(std::int64_t(1) << 32) + 500, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::elapsedMoreThan(c.now, c.stored, 1000), c.elapsed) << c.now;
}

} // namespace
} // namespace velmora::test
