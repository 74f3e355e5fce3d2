// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The code-page layer: text inside the program is code page 1250 bytes; these routines convert
// it to and from Unicode at the edges. All tables are built once, at first use, from the C
// library's iconv converter.
namespace cp {

// Encodings that the XML reader accepts in a declaration (and the two byte-order-marked ones).
enum class Encoding {
    Utf8,
    Utf16LE,
    Utf16BE,
    Windows1250,
    Windows1251,
    Windows1252,
    Windows1253,
    Windows1254,
    Windows1255,
    Windows1256,
    Windows1257,
    Windows1258,
    Iso8859_1,
    Iso8859_2,
    Iso8859_3,
    Iso8859_4,
    Iso8859_5,
    Iso8859_6,
    Iso8859_7,
    Iso8859_8,
    Iso8859_9,
    Iso8859_13,
    Iso8859_15,
    UsAscii,
};

// The encoding an XML declaration names (case-insensitive; "windows-1250", "cp1250",
// "iso-8859-2", "latin2", "us-ascii", "utf-8", "utf-16"...). Unknown names give nothing.
std::optional<Encoding> EncodingByName(std::string_view name);

// True for the encodings that map one byte to one character.
bool IsSingleByte(Encoding encoding);

// Unicode code point of each byte of a single-byte encoding; 0xFFFD where the byte is undefined.
const std::array<char32_t, 256>& DecodeTable(Encoding encoding);

// Code page 1250 byte of each byte of a single-byte encoding (nearest equivalent or '?').
const std::array<unsigned char, 256>& TranscodeTableTo1250(Encoding encoding);

// Code page 1250 byte for a code point: the exact byte when code page 1250 has the character,
// else its nearest equivalent (a letter without its accent, a plain quote...), else '?'.
char Cp1250FromCodePoint(char32_t codePoint);

// Code point of a code page 1250 byte (undefined bytes give 0xFFFD).
char32_t CodePointFromCp1250(unsigned char byte);

// Number of continuation bytes that a UTF-8 lead byte announces; -1 for a byte that cannot lead
// a sequence (ASCII, a continuation byte, an overlong or out-of-range lead).
inline int Utf8LeadExtra(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) {
        return 1;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        return 2;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        return 3;
    }
    return -1;
}

// Decodes the multi-byte UTF-8 sequence at p (before end) into c; returns its length, or 0 when
// it is not a valid sequence (bad lead or continuation, overlong, a surrogate, beyond U+10FFFF,
// or cut off by end).
inline int DecodeUtf8(const unsigned char* p, const unsigned char* end, char32_t& c) {
    const int extra = Utf8LeadExtra(*p);
    if (extra < 0 || end - p <= extra) {
        return 0;
    }
    c = *p & (0x7Fu >> (extra + 1));
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (p[i] & 0x3Fu);
    }
    const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return extra + 1;
}

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// Whole-text conversions. Invalid UTF-8 or UTF-16 sequences become '?'.
std::string Cp1250FromUtf8(std::string_view utf8);
std::string Utf8FromCp1250(std::string_view cp1250);
std::string Cp1250FromUtf16(std::u16string_view utf16);
std::u16string Utf16FromCp1250(std::string_view cp1250);

// Code page 1250 from UTF-8, appended to out; the ASCII runs are copied in blocks.
void AppendCp1250FromUtf8(std::string& out, std::string_view utf8);

} // namespace cp
