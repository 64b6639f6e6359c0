#include "platform/draw/PixelRows.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMORA_X86 1
#endif

namespace velmora::platform::draw {

namespace {

constexpr Rgb kColourBits = 0x00FFFFFF;

#if VELMORA_X86
// Eight pixels at a time. A pixel is written only where its colour is not black, through a masked store,
// so the target is never read; a row's last partial group also masks off what lies beyond the row.
__attribute__((target("avx2"))) void copyRowsKeyedAvx2(Rgb* to, std::ptrdiff_t toStride, const Rgb* from,
                                                       std::ptrdiff_t fromStride, int width, int rows)
{
    const __m256i colourBits = _mm256_set1_epi32(int(kColourBits));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const int whole = width & ~7;
    const __m256i inTail = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - whole), lanes);
    for (int row = 0; row < rows; ++row, to += toStride, from += fromStride) {
        for (int i = 0; i < whole; i += 8) {
            const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
            const __m256i black = _mm256_cmpeq_epi32(_mm256_and_si256(p, colourBits), zero);
            // The store takes the lanes whose top bit is set: those that are not black.
            _mm256_maskstore_epi32(reinterpret_cast<int*>(to + i), _mm256_xor_si256(black, _mm256_set1_epi32(-1)), p);
        }
        if (whole < width) {
            const __m256i p = _mm256_maskload_epi32(reinterpret_cast<const int*>(from + whole), inTail);
            const __m256i black = _mm256_cmpeq_epi32(_mm256_and_si256(p, colourBits), zero);
            _mm256_maskstore_epi32(reinterpret_cast<int*>(to + whole), _mm256_andnot_si256(black, inTail), p);
        }
    }
}

bool hasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

using RowsCopy = void (*)(Rgb*, std::ptrdiff_t, const Rgb*, std::ptrdiff_t, int, int);

struct Variant {
    RowsCopy copy;
    const char* name;
};

Variant chooseVariant()
{
#if VELMORA_X86
    if (hasAvx2())
        return {&copyRowsKeyedAvx2, "avx2"};
#endif
    return {&copyRowsKeyedPortable, "portable"};
}

const Variant& variant()
{
    static const Variant chosen = chooseVariant();
    return chosen;
}

void copyRowKeyedPortable(Rgb* __restrict to, const Rgb* __restrict from, int width)
{
    // Every target pixel is rewritten (with itself where the key hides the source): branch-free, so the
    // compiler vectorises it.
    for (int i = 0; i < width; ++i) {
        const Rgb p = from[i];
        to[i] = (p & kColourBits) != 0 ? p : to[i];
    }
}

} // namespace

void copyRowsKeyedPortable(Rgb* to, std::ptrdiff_t toStride, const Rgb* from, std::ptrdiff_t fromStride, int width,
                           int rows)
{
    for (int row = 0; row < rows; ++row, to += toStride, from += fromStride)
        copyRowKeyedPortable(to, from, width);
}

void copyRowsKeyed(Rgb* to, std::ptrdiff_t toStride, const Rgb* from, std::ptrdiff_t fromStride, int width, int rows)
{
    if (width > 0 && rows > 0)
        variant().copy(to, toStride, from, fromStride, width, rows);
}

const char* keyedCopyVariant()
{
    return variant().name;
}

} // namespace velmora::platform::draw
