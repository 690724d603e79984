#pragma once
// Tests of eight UTF-16 units at once, for the loops that pass over a whole large text in
// search of the few characters that need work (line breaks, stand-ins). With SSE2 (every
// x86-64 processor) each is a few instructions; elsewhere a plain loop.

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarvane {

// Whether any of the eight units at p is `from` or above.
inline bool AnyOfEightFrom(const char16_t *p, char16_t from) {
#if defined(__SSE2__)
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    // Saturating subtraction leaves a unit non-zero only where it is above from - 1.
    const __m128i above = _mm_subs_epu16(units, _mm_set1_epi16(short(from - 1)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(above, _mm_setzero_si128())) != 0xFFFF;
#else
    bool any = false;
    for (std::size_t i = 0; i < 8; ++i)
        any |= p[i] >= from;
    return any;
#endif
}

// Whether any of the eight units at p is a or b.
inline bool AnyOfEightIs(const char16_t *p, char16_t a, char16_t b) {
#if defined(__SSE2__)
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(short(a))),
                                      _mm_cmpeq_epi16(units, _mm_set1_epi16(short(b))));
    return _mm_movemask_epi8(hits) != 0;
#else
    bool any = false;
    for (std::size_t i = 0; i < 8; ++i)
        any |= p[i] == a || p[i] == b;
    return any;
#endif
}

} // namespace tarvane
