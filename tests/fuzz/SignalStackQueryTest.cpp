// The fuzz targets' sigaltstack answers a query as the system does, in every state of the thread's alternate
// signal stack: none, set, running a handler on it, and disabled again.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Answer {
    void* sp;
    std::size_t size;
    int flags;
    bool operator==(const Answer&) const = default;
};

Answer answerOf(const stack_t& s)
{
    return {s.ss_sp, s.ss_size, s.ss_flags};
}

struct Compared {
    std::string state;
    Answer query, system;
};
// One entry per compare call, in order: started, asked again, set, in the handler, after the
// handler, disabled; so index 3 is the handler's entry and index 5 the disabled one.
std::vector<Compared> compared;

// Queries through the sigaltstack function and through the raw system call, and records both
// answers. A failed ASSERT returns only from this function, so the test then fails on the count of
// six.
void compare(const std::string& state)
{
    stack_t query{}, system{};
    ASSERT_EQ(sigaltstack(nullptr, &query), 0);
    ASSERT_EQ(::syscall(SYS_sigaltstack, nullptr, &system), 0);
    compared.push_back({state, answerOf(query), answerOf(system)});
}

void onSignal(int)
{
    compare("in a handler on the alternate stack");
}

} // namespace

TEST(SignalStackQuery, AnswersAsTheSystemInEveryStateOfTheAlternateStack)
{
    compared.clear();
    stack_t before{};
    // Kept so the thread's original alternate stack is put back at the end.
    ASSERT_EQ(::syscall(SYS_sigaltstack, nullptr, &before), 0);
    compare("as the program started");
    compare("asked again");

    static char stack[64 * 1024];
    stack_t set{};
    set.ss_sp = stack;
    set.ss_size = sizeof stack;
    ASSERT_EQ(sigaltstack(&set, nullptr), 0);
    compare("set");

    // SA_ONSTACK makes the handler run on the stack just set; old keeps SIGUSR1's handler to
    // restore.
    struct sigaction action{}, old{};
    action.sa_handler = onSignal;
    action.sa_flags = SA_ONSTACK;
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &old), 0);
    ::raise(SIGUSR1);
    compare("after the handler");

    // With SS_DISABLE the sp and size are ignored.
    set.ss_flags = SS_DISABLE;
    ASSERT_EQ(sigaltstack(&set, nullptr), 0);
    compare("disabled");

    ASSERT_EQ(::sigaction(SIGUSR1, &old, nullptr), 0);
    ASSERT_EQ(sigaltstack(&before, nullptr), 0);

    ASSERT_EQ(compared.size(), 6u);
    for (const Compared& c : compared)
        EXPECT_EQ(c.query, c.system) << c.state;
    EXPECT_EQ(compared[3].system.flags & SS_ONSTACK, SS_ONSTACK);
    EXPECT_EQ(compared[5].system.flags & SS_DISABLE, SS_DISABLE);
}

TEST(SignalStackQuery, AFailedSettingChangesNothing)
{
    // Sixteen bytes is below the minimum size, so setting fails with ENOMEM and must leave the
    // stack as it was.
    stack_t tooSmall{};
    static char stack[16];
    tooSmall.ss_sp = stack;
    tooSmall.ss_size = sizeof stack;
    stack_t before{}, after{}, system{};
    ASSERT_EQ(sigaltstack(nullptr, &before), 0);
    EXPECT_EQ(sigaltstack(&tooSmall, nullptr), -1);
    EXPECT_EQ(errno, ENOMEM);
    ASSERT_EQ(sigaltstack(nullptr, &after), 0);
    ASSERT_EQ(::syscall(SYS_sigaltstack, nullptr, &system), 0);
    EXPECT_EQ(answerOf(after), answerOf(before));
    EXPECT_EQ(answerOf(after), answerOf(system));
}
