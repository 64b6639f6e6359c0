// The fuzz targets' own sigaltstack, which answers a query without a system call.
//
// Under the address sanitizer every thrown exception asks three times whether the thread runs on its
// alternate signal stack (before the throw, in __cxa_throw and in _Unwind_RaiseException), each time a system
// call: the stream target's field reads throw several times an input, and those calls were a fourteenth of its
// run. What the system would answer changes only when the alternate stack is set or removed, which goes
// through this function (the sanitizer's own setting at thread start comes before any query), and while a
// signal handler runs on it, which the stack pointer shows. So a query is answered from the thread's
// alternate stack as last read from the system, and "on it" from where the stack pointer is, as the kernel
// decides it. Anything else is passed to the system.
#include <csignal>
#include <cstdint>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

thread_local stack_t known{};
thread_local bool knownRead = false;

int systemSigaltstack(const stack_t* set, stack_t* old)
{
    return static_cast<int>(::syscall(SYS_sigaltstack, set, old));
}

} // namespace

extern "C" int sigaltstack(const stack_t* set, stack_t* old)
{
    if (set == nullptr && old != nullptr && knownRead) {
        *old = known;
        const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        const auto base = reinterpret_cast<std::uintptr_t>(known.ss_sp);
        if (!(known.ss_flags & SS_DISABLE) && here > base && here - base <= known.ss_size)
            old->ss_flags |= SS_ONSTACK;
        return 0;
    }
    const int result = systemSigaltstack(set, old);
    if (result == 0 && systemSigaltstack(nullptr, &known) == 0) {
        known.ss_flags &= ~SS_ONSTACK;
        knownRead = true;
    }
    return result;
}
