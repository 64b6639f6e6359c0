/*
 * Replaces the global allocation functions so a test can learn the largest single request made
 * while an AllocationProbe exists. Every new form passes through allocate, which records the size
 * while probing and then calls malloc or aligned_alloc. Every delete form calls free. The probe's
 * constructor zeroes the maximum and switches recording on, its destructor switches it off, and
 * largest reads the maximum. The two atomics are shared by the whole program, so requests from any
 * thread count while a probe is alive.
 */
#include "tests/client/render/AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Relaxed ordering is enough here because only the value of the maximum is wanted, not ordering
// against other memory.
std::atomic<bool> probing{false};
std::atomic<std::size_t> largestSize{0};

void* allocate(std::size_t size, std::size_t alignment = 0)
{
    if (probing.load(std::memory_order_relaxed)) {
        std::size_t seen = largestSize.load(std::memory_order_relaxed);
        // On failure compare_exchange_weak reloads seen, and the loop stops once the stored value
        // is at least size. For example, seen 64 and size 100 stores 100, but if another thread
        // stored 200 first, the loop ends.
        while (size > seen && !largestSize.compare_exchange_weak(seen, size))
            ;
    }
    // The size is recorded before a zero request is raised to 1 byte, so it is probed as 0.
    if (size == 0)
        size = 1;
    // aligned_alloc gets the size rounded up to a multiple of the alignment: 100 bytes at 64
    // becomes (100 + 63) / 64 * 64 = 128.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    return p;
}

} // namespace

// Every form of the global operator new and delete goes through malloc and free, so pairs always match.
void* operator new(std::size_t size)
{
    // Throwing forms turn a null result into bad_alloc, while the nothrow forms return the null.
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* p = allocate(size, std::size_t(alignment)))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return allocate(size, std::size_t(alignment));
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace velmora::test {

AllocationProbe::AllocationProbe()
{
    // The maximum is reset before recording starts, so sizes from before the probe are not
    // counted.
    largestSize = 0;
    probing = true;
}

AllocationProbe::~AllocationProbe()
{
    probing = false;
}

std::size_t AllocationProbe::largest() const
{
    return largestSize.load();
}

} // namespace velmora::test
