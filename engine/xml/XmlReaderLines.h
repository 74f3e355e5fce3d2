// SPDX-License-Identifier: MIT
#pragma once

// The reader's line counter, inline for the tokenizer that asks for a line with every token.
// Line ends are counted lazily, up to the position asked for, sixteen bytes at a time: the
// counter stands at countedTo_ (lines_ is the line there, prevCr_ tells whether the byte before
// is a CR) and moves on in steps of sixteen bytes; the bytes from there up to a position are
// counted for each question anew. The loads may reach into the buffer's slack; the bits of
// bytes beyond the position asked for are dropped.

#include "engine/xml/XmlReader.h"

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

inline void XmlReader::Advance(std::size_t index) {
    if (index < countedTo_ + 16) {
        return;
    }
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    std::size_t at = countedTo_;
    GmlLine lines = lines_;
    bool prevCr = prevCr_;
    do {
        unsigned crs = 0;
        lines += xmllines::CountBits(xmllines::LineEnds16(d + at, prevCr, crs));
        prevCr = (crs >> 15) != 0;
        at += 16;
    } while (index >= at + 16);
    countedTo_ = at;
    lines_ = lines;
    prevCr_ = prevCr;
}

inline GmlLine XmlReader::LineAt(std::size_t index) {
    if (index >= len_) {
        return LineAtEnd();
    }
    if (index < countedTo_) {
        return LineBehind(index);
    }
    Advance(index);
    const auto* d = reinterpret_cast<const unsigned char*>(buf_.data());
    unsigned crs = 0;
    const unsigned keep = (2u << (index - countedTo_)) - 1;
    return lines_ + xmllines::CountBits(xmllines::LineEnds16(d + countedTo_, prevCr_, crs) & keep);
}

} // namespace engine
