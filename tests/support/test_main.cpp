// Shared main of every test program: a headless QApplication and SDL's dummy audio driver,
// so windows, timers, sockets and sound work the same on a desktop and in CI. The source and
// build folders are exported for fixtures that find golden files and generated art. What a program
// registers to run before each test (the client's tests: a reset of the whole session) is installed here.
#include "tests/support/BeforeEachTest.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("VELMORA_SOURCE_DIR", VELMORA_TEST_SOURCE_DIR, 0);
    setenv("VELMORA_BINARY_DIR", VELMORA_TEST_BINARY_DIR, 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    velmora::test::installBeforeEachTest();
    return RUN_ALL_TESTS();
}
