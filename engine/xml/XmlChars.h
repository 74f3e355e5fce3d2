// SPDX-License-Identifier: MIT
#pragma once

// Shared by the parts of the XML reader (input, encoding, lines, values, tokenizer): the byte
// classes of the internal encoding (UTF-8) and the small text helpers of its messages.

#include "common/core/CodePage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::xmlchars {

// Character classes of the bytes of the internal encoding (UTF-8), as bit flags.
enum : std::uint16_t {
    NameStartChar = 1 << 0,
    NameChar = 1 << 1,
    SpaceChar = 1 << 2,
    // Bytes that stop the copying of a text or attribute value (references, line breaks,
    // control characters, '<', ']'), with code page 1250 output and with UTF-8 output.
    StopValue1250 = 1 << 3,
    StopValueUtf8 = 1 << 4,
    // Bytes that stop the copying of a comment or CDATA section (control characters).
    StopChecked1250 = 1 << 5,
    StopCheckedUtf8 = 1 << 6,
    // Bytes that stop the copying of a processing instruction or DOCTYPE.
    StopPlain1250 = 1 << 7,
    // Name characters below 0x80.
    AsciiNameChar = 1 << 8,
};

constexpr std::array<std::uint16_t, 256> BuildClasses() {
    std::array<std::uint16_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b) {
        std::uint16_t f = 0;
        const bool letter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
        const bool digit = b >= '0' && b <= '9';
        if (letter || b == '_' || b == ':' || b >= 0x80) {
            f |= NameStartChar | NameChar;
        }
        if (digit || b == '-' || b == '.') {
            f |= NameChar;
        }
        if ((f & NameChar) && b < 0x80) {
            f |= AsciiNameChar;
        }
        if (b == ' ' || b == '\t' || b == '\r' || b == '\n') {
            f |= SpaceChar;
        }
        const bool control = b < 0x20 && b != '\t';
        if (control || b == '&' || b == '<' || b == ']') {
            f |= StopValue1250 | StopValueUtf8;
        }
        if (control && b != '\r' && b != '\n') {
            f |= StopChecked1250 | StopCheckedUtf8;
        }
        if (b >= 0x80) {
            f |= StopValue1250 | StopChecked1250 | StopPlain1250;
        }
        if (b == 0xEF) { // first byte of U+FFFE and U+FFFF
            f |= StopValueUtf8 | StopCheckedUtf8;
        }
        t[b] = f;
    }
    return t;
}

inline constexpr std::array<std::uint16_t, 256> Classes = BuildClasses();

inline std::uint16_t ClassOf(char c) {
    return Classes[static_cast<unsigned char>(c)];
}

// Advances p over bytes without any of the mask's flags.
inline const unsigned char* SkipPlain(const unsigned char* p, const unsigned char* end, std::uint16_t mask) {
    while (end - p >= 4) {
        if (Classes[p[0]] & mask) {
            return p;
        }
        if (Classes[p[1]] & mask) {
            return p + 1;
        }
        if (Classes[p[2]] & mask) {
            return p + 2;
        }
        if (Classes[p[3]] & mask) {
            return p + 3;
        }
        p += 4;
    }
    while (p < end && !(Classes[*p] & mask)) {
        ++p;
    }
    return p;
}

// The first byte at or after p that stops the copying of a text or attribute value (see
// StopValue1250 and StopValueUtf8), or that equals extra. Needs such a byte before the end of
// readable memory (the reader's buffer ends with a NUL) and may read up to 15 bytes beyond it.
inline const unsigned char* FindValueStop(const unsigned char* p, bool utf8, unsigned char extra) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i bracket = _mm_set1_epi8(']');
    const __m128i other = _mm_set1_epi8(static_cast<char>(extra));
    const __m128i ef = _mm_set1_epi8(static_cast<char>(0xEF));
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // As signed bytes, those below 0x20 are the control characters and the bytes >= 0x80.
        __m128i stop = _mm_andnot_si128(_mm_cmpeq_epi8(v, tab), _mm_cmplt_epi8(v, space));
        if (utf8) {
            // Bytes >= 0x80 pass in UTF-8 output, except the lead byte of U+FFFE and U+FFFF.
            stop = _mm_or_si128(_mm_andnot_si128(_mm_cmplt_epi8(v, _mm_setzero_si128()), stop),
                                _mm_cmpeq_epi8(v, ef));
        }
        stop = _mm_or_si128(stop, _mm_or_si128(_mm_cmpeq_epi8(v, lt), _mm_cmpeq_epi8(v, amp)));
        stop = _mm_or_si128(stop, _mm_or_si128(_mm_cmpeq_epi8(v, bracket), _mm_cmpeq_epi8(v, other)));
        const int mask = _mm_movemask_epi8(stop);
        if (mask != 0) {
            return p + __builtin_ctz(static_cast<unsigned>(mask));
        }
    }
#else
    const std::uint16_t mask = utf8 ? StopValueUtf8 : StopValue1250;
    while (!(Classes[*p] & mask) && *p != extra) {
        ++p;
    }
    return p;
#endif
}

// The end of the run of name bytes (NameChar) at p; ascii tells whether all of them are below 0x80.
// Needs a byte that is not a name byte before the end of readable memory (the reader's buffer
// ends with a NUL) and may read up to 15 bytes beyond it.
inline const unsigned char* ScanNameBytes(const unsigned char* p, bool& ascii) {
#if defined(__SSE2__)
    const __m128i lower = _mm_set1_epi8(0x20);
    const __m128i letterBase = _mm_set1_epi8(static_cast<char>(128 - 'a'));
    const __m128i letterLimit = _mm_set1_epi8(static_cast<char>(-128 + 26));
    const __m128i punctBase = _mm_set1_epi8(static_cast<char>(128 - '-'));
    const __m128i punctLimit = _mm_set1_epi8(static_cast<char>(-128 + (':' - '-' + 1)));
    const __m128i slash = _mm_set1_epi8('/');
    const __m128i underscore = _mm_set1_epi8('_');
    unsigned high = 0;
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Range tests as signed compares after a shift: 'a'..'z' (either case), '-'..':'
        // without '/', then '_' and the bytes >= 0x80.
        const __m128i letter = _mm_cmplt_epi8(_mm_add_epi8(_mm_or_si128(v, lower), letterBase), letterLimit);
        const __m128i punct = _mm_andnot_si128(_mm_cmpeq_epi8(v, slash),
                                               _mm_cmplt_epi8(_mm_add_epi8(v, punctBase), punctLimit));
        const __m128i name = _mm_or_si128(_mm_or_si128(letter, punct), _mm_cmpeq_epi8(v, underscore));
        const auto highs = static_cast<unsigned>(_mm_movemask_epi8(v));
        const auto names = static_cast<unsigned>(_mm_movemask_epi8(name)) | highs;
        if (names != 0xFFFF) {
            const unsigned stop = static_cast<unsigned>(__builtin_ctz(~names));
            high |= highs & ((1u << stop) - 1);
            ascii = high == 0;
            return p + stop;
        }
        high |= highs;
    }
#else
    ascii = true;
    while (Classes[*p] & AsciiNameChar) {
        ++p;
    }
    if (Classes[*p] & NameChar) {
        ascii = false;
        while (Classes[*p] & NameChar) {
            ++p;
        }
    }
    return p;
#endif
}

// The first byte at or after p that is not a blank, tab, CR or LF. Needs such a byte before the
// end of readable memory (the reader's buffer ends with a NUL) and may read up to 15 bytes
// beyond it.
inline const char* SkipSpaceBytes(const char* p) {
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi8(' ');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (;; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i space = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, tab)),
                                           _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        const auto spaces = static_cast<unsigned>(_mm_movemask_epi8(space));
        if (spaces != 0xFFFF) {
            return p + __builtin_ctz(~spaces);
        }
    }
#else
    while (Classes[static_cast<unsigned char>(*p)] & SpaceChar) {
        ++p;
    }
    return p;
#endif
}

// a == b, without a library call for the short texts that names are.
inline bool SameBytes(std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) {
        return false;
    }
    const char* p = a.data();
    const char* q = b.data();
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) {
            if (p[i] != q[i]) {
                return false;
            }
        }
        return true;
    }
    auto word = [](const char* at) {
        std::uint64_t w = 0;
        std::memcpy(&w, at, 8);
        return w;
    };
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (word(p + i) != word(q + i)) {
            return false;
        }
    }
    return word(p + n - 8) == word(q + n - 8);
}

// True for the characters that XML allows in a document.
inline bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Code page 1250 bytes of a UTF-8 literal of this file.
inline std::string L(const char* utf8) {
    return cp::Cp1250FromUtf8(utf8);
}

inline std::string Hex(unsigned value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string s = "0x";
    s += Digits[(value >> 4) & 0xF];
    s += Digits[value & 0xF];
    return s;
}

// A name of the input (UTF-8) as code page 1250 text for a message, cut to a sensible length.
inline std::string Quoted(std::string_view raw) {
    std::string s = cp::Cp1250FromUtf8(raw.substr(0, 100));
    return s;
}

} // namespace engine::xmlchars
