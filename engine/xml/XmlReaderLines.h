// SPDX-License-Identifier: MIT
// The line ends among sixteen bytes, for the reader's line counter.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace xmllines {

// Bits of the line ends among the 16 bytes at p: each CR, and each LF that does not follow a CR
// (prevCr: the byte before p is a CR). crs receives the bits of the CRs.
inline unsigned LineEnds16(const unsigned char* p, bool prevCr, unsigned& crs) {
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
    const auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
#else
    crs = 0;
    unsigned lfs = 0;
    for (unsigned i = 0; i < 16; ++i) {
        crs |= static_cast<unsigned>(p[i] == '\r') << i;
        lfs |= static_cast<unsigned>(p[i] == '\n') << i;
    }
#endif
    return crs | (lfs & ~((crs << 1) | (prevCr ? 1u : 0u)));
}

// Line ends are sparse: a bit at a time.
inline int CountBits(unsigned bits) {
    int n = 0;
    while (bits != 0) {
        bits &= bits - 1;
        ++n;
    }
    return n;
}

} // namespace xmllines

} // namespace engine
