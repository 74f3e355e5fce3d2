// SPDX-License-Identifier: MIT
#include "engine/find/ByteSearch.h"

// The vector paths need x86 processors; elsewhere the plain byte loops do the same work.
#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

#if defined(__SSE2__) || defined(__x86_64__)
// Needles up to this long have their candidates compared in place: a call of memcmp would cost
// more than the few bytes (a dense phrase such as a line's prefix has a candidate every line).
constexpr std::size_t ShortNeedle = 16;

// Compares the bytes in a plain loop, which for needles up to ShortNeedle bytes costs less than a
// call of memcmp.
inline bool EqualBytes(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// The candidate test of both vector paths: first and last byte of the needle at their places,
// then the bytes between them.
inline const char* CheckCandidates(std::uint32_t mask, const char* p, const std::string& needle) {
    // Bit k of mask means the first needle byte sits at p+k and the last at p+k+m-1, so only the
    // m-2 bytes between them are compared. Find sends needles of one byte to memchr, so m is at
    // least 2 here. For example, with the needle "abc", only candidate[1] is compared with 'b'.
    const std::size_t m = needle.size();
    while (mask != 0) {
        const int bit = __builtin_ctz(mask);
        const char* candidate = p + bit;
        if (m <= ShortNeedle ? EqualBytes(candidate + 1, needle.data() + 1, m - 2)
                             : std::memcmp(candidate + 1, needle.data() + 1, m - 2) == 0) {
            return candidate;
        }
        // Clears the lowest set bit (0b1010 becomes 0b1000), so candidates are tried left to right
        // and the first hit returned is the leftmost.
        mask &= mask - 1;
    }
    return nullptr;
}
#endif

// The scalar tail: starts from p up to and including last.
inline const char* FindTail(const char* p, const char* last, const std::string& needle) {
    const std::size_t m = needle.size();
    // The bound is inclusive because last is itself a valid start (end - m).
    for (; p <= last; ++p) {
        // The first and last bytes are cheap tests that reject most starts before memcmp runs.
        if (p[0] == needle[0] && p[m - 1] == needle[m - 1] && std::memcmp(p, needle.data(), m) == 0) {
            return p;
        }
    }
    return nullptr;
}

#if defined(__SSE2__)
const char* FindSse2(const char* begin, const char* end, const std::string& needle) {
    const std::size_t m = needle.size();
    // Find has already checked that end - begin >= m, so last is never before begin.
    const char* last = end - m; // the last place an occurrence may start
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i final = _mm_set1_epi8(needle[m - 1]);
    const char* p = begin;
    // Every lane of a block must be a possible start: with last - p >= 15, the load at p+m-1 reads
    // up to p+m+14 <= end-1. For example, with m=4 and 20 bytes, last - begin is 16, so one block
    // runs and the tail checks begin+16 alone.
    for (; last - p >= 15; p += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // The second load is shifted by m-1, so lane k holds the byte where the needle's last byte
        // must be for a start at p+k.
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + m - 1));
        const auto mask = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, final))));
        if (mask != 0) {
            if (const char* hit = CheckCandidates(mask, p, needle)) {
                return hit;
            }
        }
    }
    // The fewer than 16 starts left after the last full block go through the byte loop.
    return FindTail(p, last, needle);
}
#endif

#if defined(__x86_64__)
__attribute__((target("avx2"))) const char* FindAvx2(const char* begin, const char* end,
                                                     const std::string& needle) {
    const std::size_t m = needle.size();
    const char* last = end - m;
    const __m256i first = _mm256_set1_epi8(needle[0]);
    const __m256i final = _mm256_set1_epi8(needle[m - 1]);
    const char* p = begin;
    // Same bound as the SSE2 path, for 32 starts per block.
    for (; last - p >= 31; p += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + m - 1));
        const auto mask = static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, final))));
        if (mask != 0) {
            if (const char* hit = CheckCandidates(mask, p, needle)) {
                return hit;
            }
        }
    }
    return FindTail(p, last, needle);
}
#endif

bool HasAvx2() {
#if defined(__x86_64__)
    // The processor check runs once, on the first call, and is then reused by the finder and the
    // line-feed scan.
    static const bool Has = __builtin_cpu_supports("avx2") != 0;
    return Has;
#else
    return false;
#endif
}

} // namespace

SubstringFinder::SubstringFinder(std::string_view needle) : needle_(needle), avx2_(HasAvx2()) {}

const char* SubstringFinder::Find(const char* begin, const char* end) const {
    const std::size_t m = needle_.size();
    // An empty needle, a reversed range or a range shorter than the needle yields no match.
    if (m == 0 || end < begin || static_cast<std::size_t>(end - begin) < m) {
        return nullptr;
    }
    // A single byte needs no candidate test, and CheckCandidates would compute m-2 as a huge size.
    if (m == 1) {
        return static_cast<const char*>(
            std::memchr(begin, needle_[0], static_cast<std::size_t>(end - begin)));
    }
#if defined(__x86_64__)
    if (avx2_) {
        return FindAvx2(begin, end, needle_);
    }
#endif
#if defined(__SSE2__)
    return FindSse2(begin, end, needle_);
#else
    return FindTail(begin, end - m, needle_); // no vector unit: avx2_ is always false
#endif
}

namespace {

#if defined(__x86_64__)
// The lone LFs of data[i, n) 32 bytes at a time (i >= 1); returns where the rest begins.
__attribute__((target("avx2"))) std::size_t LoneLineFeedsAvx2(const char* data, std::size_t i, std::size_t n,
                                                              void (*add)(void*, std::size_t),
                                                              void* context) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    for (; i + 32 <= n; i += 32) {
        const __m256i cur = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
        auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(cur, lf)));
        if (mask == 0) {
            continue;
        }
        // The second load starts one byte earlier, so lane k holds data[i+k-1]; this needs i >= 1.
        // It is loaded only when the block holds an LF.
        const __m256i prev = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i - 1));
        // Drops every LF whose preceding byte is a CR. For example, with data[i+4]='\r' and
        // data[i+5]='\n', bit 5 is cleared.
        mask &= ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(prev, cr)));
        while (mask != 0) {
            add(context, i + static_cast<std::size_t>(__builtin_ctz(mask)));
            mask &= mask - 1;
        }
    }
    // Returns the first unscanned index; fewer than 32 bytes remain from it.
    return i;
}
#endif

} // namespace

void ForEachLoneLineFeed(std::string_view text, void (*add)(void*, std::size_t), void* context) {
    const char* data = text.data();
    const std::size_t n = text.size();
    if (n == 0) {
        return;
    }
    // Position 0 has no preceding byte, so it is tested alone. Every loop then starts at 1 and can
    // always read data[i-1].
    if (data[0] == '\n') {
        add(context, 0);
    }
    std::size_t i = 1;
#if defined(__x86_64__)
    if (HasAvx2()) {
        // The SSE2 and byte loops below go on from where the AVX2 scan stopped.
        i = LoneLineFeedsAvx2(data, i, n, add, context);
    }
#endif
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; i + 16 <= n; i += 16) {
        const __m128i cur = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i - 1));
        auto mask = static_cast<std::uint32_t>(
            _mm_movemask_epi8(_mm_andnot_si128(_mm_cmpeq_epi8(prev, cr), _mm_cmpeq_epi8(cur, lf))));
        while (mask != 0) {
            add(context, i + static_cast<std::size_t>(__builtin_ctz(mask)));
            mask &= mask - 1;
        }
    }
#endif
    // Scans the last bytes, or the whole text where no vector loop is built.
    for (; i < n; ++i) {
        if (data[i] == '\n' && data[i - 1] != '\r') {
            add(context, i);
        }
    }
}

} // namespace engine
