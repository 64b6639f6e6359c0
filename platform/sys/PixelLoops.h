#pragma once
// Marks a function that only moves pixels. In the fuzz build (clang, `-fsanitize=fuzzer-no-link`) such a
// function gets no coverage callbacks: a comparison in a loop over hundreds of thousands of pixels would call
// the fuzzer once per pixel, for branches that depend on picture sizes, not on the bytes being fuzzed. The
// sanitizers still check every access. Elsewhere the mark does nothing.
#if defined(__clang__)
#define VELMORA_PIXEL_LOOP __attribute__((no_sanitize("coverage")))
#else
#define VELMORA_PIXEL_LOOP
#endif
