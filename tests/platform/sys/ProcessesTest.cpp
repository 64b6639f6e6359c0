/*
 * Checks the process helpers against the test process itself and a forked child. listProcesses
 * must list this process under its executable's file name. isProcessAlive must call a zombie
 * child, a reaped child, and the pids 0 and -1 not alive.
 */
#include "platform/sys/Processes.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora::platform;

namespace {

TEST(Processes, TheListHoldsThisProgramByItsFileName)
{
    const auto list = listProcesses();
    const auto self = std::find_if(list.begin(), list.end(), [](const ProcessEntry& e) { return e.pid == ::getpid(); });
    ASSERT_NE(self, list.end());
    EXPECT_EQ(self->exeName, std::filesystem::read_symlink("/proc/self/exe").filename().native());
    EXPECT_TRUE(isProcessAlive(::getpid()));
}

TEST(Processes, AnEndedProcessIsNotAlive)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    // Until it is reaped the child is a zombie, which already counts as ended.
    for (int i = 0; i < 500 && isProcessAlive(child); ++i)
        ::usleep(10000);
    EXPECT_FALSE(isProcessAlive(child));
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(isProcessAlive(child));
    EXPECT_FALSE(isProcessAlive(0));
    EXPECT_FALSE(isProcessAlive(-1));
}

} // namespace
