#pragma once
// Work a test program runs before each of its tests, before the test's fixture is made: a program
// registers it at namespace scope, and the shared main installs it.
namespace velmora::test {

class BeforeEachTest {
public:
    explicit BeforeEachTest(void (*run)());
};

// Called by the shared main once GoogleTest is initialised.
void installBeforeEachTest();

} // namespace velmora::test
