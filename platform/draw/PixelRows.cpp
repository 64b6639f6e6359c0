#include "platform/draw/PixelRows.h"

#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELMORA_X86 1
#endif

namespace velmora::platform::draw {

namespace {

constexpr Rgb kColourBits = 0x00FFFFFF;

void copyRowKeyedPortable(Rgb* __restrict to, const Rgb* __restrict from, int width)
{
    // Every target pixel is rewritten (with itself where the key hides the source): branch-free, so the
    // compiler vectorises it.
    for (int i = 0; i < width; ++i) {
        const Rgb p = from[i];
        to[i] = (p & kColourBits) != 0 ? p : to[i];
    }
}

#if VELMORA_X86
// Eight pixels at a time: source and target are loaded whole, blended by the key and stored whole. The
// target rows are in cache when the game draws (it has just written them), and a plain store is fast on
// every processor with AVX2, where a masked store is not (it costs several times as much on some). A row
// that is no whole number of groups ends with a group that overlaps the one before; blending a pixel a
// second time with the same source pixel changes nothing, since source and target never overlap. Rows
// narrower than a group go four pixels at a time the same way, and below four one by one.
// A group wholly of the key writes nothing and one without it is stored without reading the target: sprites
// are mostly runs of the one or the other (overlays such as snow almost all key).
__attribute__((target("avx2"))) inline void blendGroup8(Rgb* to, const Rgb* from, __m256i colourBits)
{
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i black = _mm256_cmpeq_epi32(_mm256_and_si256(p, colourBits), _mm256_setzero_si256());
    const int keyed = _mm256_movemask_ps(_mm256_castsi256_ps(black));
    if (keyed == 0xFF)
        return;
    if (keyed == 0) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), p);
        return;
    }
    const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_blendv_epi8(p, q, black));
}

__attribute__((target("avx2"))) inline void blendGroup4(Rgb* to, const Rgb* from)
{
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const __m128i black = _mm_cmpeq_epi32(_mm_and_si128(p, _mm_set1_epi32(int(kColourBits))), _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_blendv_epi8(p, q, black));
}

__attribute__((target("avx2"))) void copyRowsKeyedAvx2(Rgb* to, std::ptrdiff_t toStride, const Rgb* from,
                                                       std::ptrdiff_t fromStride, int width, int rows)
{
    const __m256i colourBits = _mm256_set1_epi32(int(kColourBits));
    for (int row = 0; row < rows; ++row, to += toStride, from += fromStride) {
        if (width >= 8) {
            int i = 0;
            for (; i + 8 <= width; i += 8)
                blendGroup8(to + i, from + i, colourBits);
            if (i < width)
                blendGroup8(to + width - 8, from + width - 8, colourBits);
        } else if (width >= 4) {
            blendGroup4(to, from);
            blendGroup4(to + width - 4, from + width - 4);
        } else {
            for (int i = 0; i < width; ++i)
                to[i] = (from[i] & kColourBits) != 0 ? from[i] : to[i];
        }
    }
}

bool hasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif

std::vector<KeyedCopyVariant> runnableVariants()
{
    std::vector<KeyedCopyVariant> variants;
#if VELMORA_X86
    if (hasAvx2())
        variants.push_back({"avx2", &copyRowsKeyedAvx2});
#endif
    variants.push_back({"portable", &copyRowsKeyedPortable});
    return variants;
}

const std::vector<KeyedCopyVariant>& variants()
{
    static const std::vector<KeyedCopyVariant> runnable = runnableVariants();
    return runnable;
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
    static const KeyedRowsCopy chosen = variants().front().copy;
    if (width > 0 && rows > 0)
        chosen(to, toStride, from, fromStride, width, rows);
}

std::span<const KeyedCopyVariant> keyedCopyVariants()
{
    return variants();
}

const char* keyedCopyVariant()
{
    return variants().front().name;
}

} // namespace velmora::platform::draw
