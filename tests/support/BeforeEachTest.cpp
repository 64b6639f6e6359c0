/*
 * Keeps functions registered by static BeforeEachTest objects and, once installed, runs them in
 * registration order at the start of every test.
 */
#include "tests/support/BeforeEachTest.h"

#include <gtest/gtest.h>
#include <vector>

namespace velmora::test {
namespace {

std::vector<void (*)()>& registered()
{
    // Built on first use, so registrations made by static objects in other files never find it
    // unconstructed.
    static std::vector<void (*)()> runs;
    return runs;
}

class RunBeforeEachTest : public ::testing::EmptyTestEventListener {
    // Called before the fixture of the test is constructed.
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (auto run : registered())
            run();
    }
};

} // namespace

BeforeEachTest::BeforeEachTest(void (*run)())
{
    registered().push_back(run);
}

void installBeforeEachTest()
{
    if (!registered().empty())
        ::testing::UnitTest::GetInstance()->listeners().Append(new RunBeforeEachTest);
}

} // namespace velmora::test
