// SPDX-License-Identifier: MIT
// The reader's line counter: line ends are counted lazily, up to the position asked for, a
// vector of bytes at a time.
#include "engine/XmlReader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Line ends in [p, end): each CR, and each LF that does not follow a CR. prevCr tells whether
// the byte before p is a CR, and on return whether the byte before end is one. May read up to
// 15 bytes beyond end.
std::int64_t CountLineEnds(const unsigned char* p, const unsigned char* end, bool& prevCr) {
    std::int64_t n = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    unsigned carry = prevCr ? 1 : 0;
    while (p < end) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        auto crs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
        auto lfs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)));
        const auto size = end - p;
        if (size < 16) {
            const unsigned keep = (1u << size) - 1;
            crs &= keep;
            lfs &= keep;
        }
        unsigned ends = crs | (lfs & ~((crs << 1) | carry));
        while (ends != 0) { // line ends are sparse
            ends &= ends - 1;
            ++n;
        }
        const unsigned last = size < 16 ? static_cast<unsigned>(size) - 1 : 15;
        carry = (crs >> last) & 1;
        p += 16;
    }
    prevCr = carry != 0;
#else
    for (; p < end; ++p) {
        if (*p == '\r') {
            ++n;
            prevCr = true;
        } else {
            if (*p == '\n' && !prevCr) {
                ++n;
            }
            prevCr = false;
        }
    }
#endif
    return n;
}

} // namespace

void XmlReader::CountTo(std::size_t end) {
    if (end <= countedTo_) {
        return;
    }
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    // The buffer's slack covers the vector loads beyond end (end <= len_).
    lines_ += CountLineEnds(d + countedTo_, d + end, prevCr_);
    countedTo_ = end;
}

std::int64_t XmlReader::LineAt(std::size_t index) {
    if (index >= len_) {
        return LineAtEnd();
    }
    if (index + 1 >= countedTo_) {
        CountTo(index + 1);
        return lines_;
    }
    // Behind the counter (only when reporting an error): take back the line ends after index.
    std::int64_t n = lines_;
    const char* d = buf_.data();
    for (std::size_t j = index + 1; j < countedTo_; ++j) {
        if (d[j] == '\r' || (d[j] == '\n' && d[j - 1] != '\r')) {
            --n;
        }
    }
    return n;
}

std::int64_t XmlReader::LineAtEnd() {
    CountTo(len_);
    return lines_;
}

} // namespace engine
