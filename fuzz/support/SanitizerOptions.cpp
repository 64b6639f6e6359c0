// The address sanitizer's defaults for every fuzz target (ASAN_OPTIONS given to a run still override them).
//
// - malloc_context_size=0: keeping the stack each allocation and free came from (hashed into a store every
//   time) cost a tenth of a stream run. A report still names where the bad access happened; where the memory
//   was allocated and freed shows when the finding is replayed with ASAN_OPTIONS=malloc_context_size=30.
// - allocator_release_to_os_interval_ms=-1: memory handed back is kept rather than returned to the system in
//   between, so it is not faulted in again page by page.
// - quarantine_size_mb=64: freed memory waits in quarantine before it is handed out again, so that a use
//   after the free is caught. The default 256 MB kept growing the heap into pages never touched before, each
//   a page fault; 64 MB is still hundreds of inputs' worth of freed memory for any target.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=0:allocator_release_to_os_interval_ms=-1:quarantine_size_mb=64";
}
