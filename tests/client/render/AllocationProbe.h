#pragma once
// The largest single allocation made while a probe is alive, to show that malformed input is refused
// before anything it announces is allocated. (This test program replaces the global operator new.)
#include <cstddef>

namespace velmora::test {

class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    std::size_t largest() const;
};

} // namespace velmora::test
