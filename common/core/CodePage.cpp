// SPDX-License-Identifier: MIT
#include "common/core/CodePage.h"

#include <iconv.h>
#include <locale.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace cp {
namespace {

// The tables are made by converting to and from UTF-32LE, whose bytes are copied into and out of
// char32_t as they stand.
static_assert(std::endian::native == std::endian::little, "UTF-32LE is copied as a native char32_t");

// Pairs each Encoding with the converter name that iconv_open is given for it.
struct EncodingInfo {
    Encoding encoding;
    const char* iconvName;
};

// The rows follow the enum's order, because DecodeTable and TranscodeTableTo1250 index this array
// with static_cast<size_t>(encoding); adding or moving an enumerator without the matching row
// breaks every lookup after it.
constexpr EncodingInfo Encodings[] = {
    {Encoding::Utf8, "UTF-8"},
    {Encoding::Utf16LE, "UTF-16LE"},
    {Encoding::Utf16BE, "UTF-16BE"},
    {Encoding::Windows1250, "CP1250"},
    {Encoding::Windows1251, "CP1251"},
    {Encoding::Windows1252, "CP1252"},
    {Encoding::Windows1253, "CP1253"},
    {Encoding::Windows1254, "CP1254"},
    {Encoding::Windows1255, "CP1255"},
    {Encoding::Windows1256, "CP1256"},
    {Encoding::Windows1257, "CP1257"},
    {Encoding::Windows1258, "CP1258"},
    {Encoding::Iso8859_1, "ISO-8859-1"},
    {Encoding::Iso8859_2, "ISO-8859-2"},
    {Encoding::Iso8859_3, "ISO-8859-3"},
    {Encoding::Iso8859_4, "ISO-8859-4"},
    {Encoding::Iso8859_5, "ISO-8859-5"},
    {Encoding::Iso8859_6, "ISO-8859-6"},
    {Encoding::Iso8859_7, "ISO-8859-7"},
    {Encoding::Iso8859_8, "ISO-8859-8"},
    {Encoding::Iso8859_9, "ISO-8859-9"},
    {Encoding::Iso8859_13, "ISO-8859-13"},
    {Encoding::Iso8859_15, "ISO-8859-15"},
    {Encoding::UsAscii, "ASCII"},
};
constexpr size_t EncodingCount = std::size(Encodings);

// Marks a byte with no character in decode tables; TranscodeTableTo1250 turns it into '?', and the
// Cp1250Encoder constructor skips it.
constexpr char32_t Replacement = 0xFFFD;

// Lowers only the ASCII letters and leaves bytes of 0x80 and above as they are, which is enough
// because every name compared in EncodingByName is ASCII.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// Closes an iconv descriptor when it goes out of scope.
struct IconvHandle {
    iconv_t cd;
    explicit IconvHandle(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (Valid()) {
            iconv_close(cd);
        }
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    // (iconv_t)-1 is iconv's failure value.
    bool Valid() const { return cd != reinterpret_cast<iconv_t>(-1); } // NOLINT(performance-no-int-to-ptr)
};

// Runs iconv over one input; returns false when any of it could not be converted.
bool Convert(iconv_t cd, const char* in, size_t inLen, std::string& out) {
    // The same descriptor is reused for all 256 bytes of a table, so its shift state is reset
    // first; otherwise a byte could be read in the state the previous byte left.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // The inputs here are one byte or one 4-byte code point, so their converted form fits in this
    // buffer.
    char buffer[64];
    auto* inPtr = const_cast<char*>(in);
    size_t inLeft = inLen;
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // r is -1 for invalid or incomplete input; a leftover inLeft catches input the converter
    // stopped short of.
    if (r == static_cast<size_t>(-1) || inLeft != 0) {
        return false;
    }
    // Flush what a stateful converter (windows-1258 combines letters with accents) still holds.
    if (iconv(cd, nullptr, nullptr, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
        return false;
    }
    // outLeft now becomes the number of bytes produced, e.g. 64 - 60 = 4 for one UTF-32LE
    // character.
    outLeft = sizeof buffer - outLeft;
    out.assign(buffer, outLeft);
    return true;
}

// Converts each byte alone and accepts only an answer of exactly 4 bytes, one UTF-32LE code point;
// failure, an empty answer or several code points leave 0xFFFD. E.g. byte 0x41 gives 41 00 00 00,
// so table[0x41] = 'A'.
std::array<char32_t, 256> BuildDecodeTable(const char* iconvName) {
    std::array<char32_t, 256> table{};
    table.fill(Replacement);
    IconvHandle cd("UTF-32LE", iconvName);
    // When the converter cannot be opened, bytes 0 to 127 map to themselves and the rest stay
    // 0xFFFD.
    if (!cd.Valid()) {
        for (unsigned b = 0; b < 128; ++b) {
            table[b] = b;
        }
        return table;
    }
    std::string out;
    for (unsigned b = 0; b < 256; ++b) {
        const char in = static_cast<char>(b);
        if (Convert(cd.cd, &in, 1, out) && out.size() == 4) {
            char32_t cp = 0;
            std::memcpy(&cp, out.data(), 4);
            table[b] = cp;
        }
    }
    return table;
}

// Code page 1250 for the basic multilingual plane; characters outside it become '?'.
class Cp1250Encoder {
public:
    // Seeds exact_ with the inverse of the code page 1250 decode table for each code point of the
    // basic plane that it yields; when two bytes decode to the same code point, the later byte
    // wins. Every other code point is filled on its first Encode.
    Cp1250Encoder() {
        const auto& decode = DecodeTable(Encoding::Windows1250);
        for (unsigned b = 0; b < 256; ++b) {
            const char32_t c = decode[b];
            if (c != Replacement && c < 0x10000) {
                exact_[c] = static_cast<unsigned char>(b);
                state_[c] = Known;
            }
        }
    }

    // Surrogates and code points above 0xFFFF give '?' without touching the 0x10000-entry tables.
    // A code point already Known is read without the lock; otherwise its nearest byte is computed
    // once under the mutex and stored for later calls.
    char Encode(char32_t c) {
        if (c >= 0x10000 || (c >= 0xD800 && c <= 0xDFFF)) {
            return '?';
        }
        if (state_[c] == Known) {
            return static_cast<char>(exact_[c]);
        }
        std::lock_guard lock(mutex_);
        // Checked again under the lock, so a code point that another thread filled while this one
        // waited is not computed twice.
        if (state_[c] != Known) {
            exact_[c] = static_cast<unsigned char>(Nearest(c));
            state_[c] = Known;
        }
        return static_cast<char>(exact_[c]);
    }

private:
    // The converter's transliteration (in the C.UTF-8 locale) gives the nearest equivalent;
    // only a single-byte answer is taken, anything else becomes '?'.
    static char Nearest(char32_t c) {
        // The transliteration runs under the calling thread's locale, so a C.UTF-8 locale is set
        // for this thread only and restored afterwards; when it cannot be made, the conversion
        // runs in whatever locale is current.
        locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        locale_t old = static_cast<locale_t>(nullptr);
        if (loc != static_cast<locale_t>(nullptr)) {
            old = uselocale(loc);
        }
        char result = '?';
        {
            IconvHandle cd("CP1250//TRANSLIT", "UTF-32LE");
            std::string out;
            char in[4];
            std::memcpy(in, &c, 4);
            // Only a one-byte answer is taken; a transliteration into two or more characters gives
            // '?'.
            if (cd.Valid() && Convert(cd.cd, in, 4, out) && out.size() == 1) {
                result = out[0];
            }
        }
        if (loc != static_cast<locale_t>(nullptr)) {
            uselocale(old);
            freelocale(loc);
        }
        return result;
    }

    // exact_ holds one code page 1250 byte per code point of the basic plane, and state_ tells
    // which of those entries are filled.
    static constexpr unsigned char Known = 1;
    std::vector<unsigned char> exact_ = std::vector<unsigned char>(0x10000, 0);
    std::vector<unsigned char> state_ = std::vector<unsigned char>(0x10000, 0);
    std::mutex mutex_;
};

// Built on first use; its constructor calls DecodeTable for code page 1250.
Cp1250Encoder& Encoder() {
    static Cp1250Encoder encoder;
    return encoder;
}

} // namespace

// Lowercases the name, then tries the fixed aliases, then the Windows numbers with prefixes
// "windows-", "cp" and "cp-", then the ISO 8859 parts with "iso-8859-", "iso8859-" and
// "iso_8859-". E.g. "CP-1250" becomes "cp-1250", equals "cp-" + "1250" and gives Windows1250.
// "utf-16" with no byte order given means little-endian.
std::optional<Encoding> EncodingByName(std::string_view name) {
    const std::string n = Lower(name);
    struct Alias {
        const char* name;
        Encoding encoding;
    };
    static constexpr Alias Aliases[] = {
        {"utf-8", Encoding::Utf8},       {"utf8", Encoding::Utf8},         {"utf-16", Encoding::Utf16LE},
        {"utf16", Encoding::Utf16LE},    {"utf-16le", Encoding::Utf16LE},  {"utf-16be", Encoding::Utf16BE},
        {"us-ascii", Encoding::UsAscii}, {"ascii", Encoding::UsAscii},     {"latin1", Encoding::Iso8859_1},
        {"latin2", Encoding::Iso8859_2}, {"latin-1", Encoding::Iso8859_1}, {"latin-2", Encoding::Iso8859_2},
    };
    for (const auto& a : Aliases) {
        if (n == a.name) {
            return a.encoding;
        }
    }
    static constexpr std::pair<const char*, Encoding> Windows[] = {
        {"1250", Encoding::Windows1250}, {"1251", Encoding::Windows1251}, {"1252", Encoding::Windows1252},
        {"1253", Encoding::Windows1253}, {"1254", Encoding::Windows1254}, {"1255", Encoding::Windows1255},
        {"1256", Encoding::Windows1256}, {"1257", Encoding::Windows1257}, {"1258", Encoding::Windows1258},
    };
    for (const auto& [num, enc] : Windows) {
        if (n == std::string("windows-") + num || n == std::string("cp") + num ||
            n == std::string("cp-") + num) {
            return enc;
        }
    }
    static constexpr std::pair<const char*, Encoding> Iso[] = {
        {"1", Encoding::Iso8859_1},   {"2", Encoding::Iso8859_2},   {"3", Encoding::Iso8859_3},
        {"4", Encoding::Iso8859_4},   {"5", Encoding::Iso8859_5},   {"6", Encoding::Iso8859_6},
        {"7", Encoding::Iso8859_7},   {"8", Encoding::Iso8859_8},   {"9", Encoding::Iso8859_9},
        {"13", Encoding::Iso8859_13}, {"15", Encoding::Iso8859_15},
    };
    for (const auto& [num, enc] : Iso) {
        if (n == std::string("iso-8859-") + num || n == std::string("iso8859-") + num ||
            n == std::string("iso_8859-") + num) {
            return enc;
        }
    }
    return std::nullopt;
}

// UsAscii counts as single-byte; only the three Unicode forms do not.
bool IsSingleByte(Encoding encoding) {
    return encoding != Encoding::Utf8 && encoding != Encoding::Utf16LE && encoding != Encoding::Utf16BE;
}

// Each encoding's table is built once under its own once_flag; a concurrent caller waits until the
// build ends, and later calls return the stored table.
const std::array<char32_t, 256>& DecodeTable(Encoding encoding) {
    static std::array<std::array<char32_t, 256>, EncodingCount> tables;
    static std::array<std::once_flag, EncodingCount> once;
    const auto index = static_cast<size_t>(encoding);
    std::call_once(once[index], [index] {
        tables[index] = BuildDecodeTable(Encodings[index].iconvName);
        // Bytes 128 to 255 are not ASCII, so they are set to 0xFFFD whatever the converter gave
        // for them.
        if (Encodings[index].encoding == Encoding::UsAscii) {
            for (unsigned b = 128; b < 256; ++b) {
                tables[index][b] = Replacement;
            }
        }
        if (Encodings[index].encoding == Encoding::Windows1250) {
            // The five bytes that code page 1250 leaves undefined map to the C1 control of the
            // same number, as the Windows converter does, so that every byte round-trips.
            for (unsigned b = 128; b < 160; ++b) {
                if (tables[index][b] == Replacement) {
                    tables[index][b] = b;
                }
            }
        }
    });
    return tables[index];
}

// Composes the encoding's decode table with Cp1250FromCodePoint, so one table lookup turns a byte
// of another single-byte code page into code page 1250: the exact byte, its nearest equivalent, or
// '?' for an undefined byte.
const std::array<unsigned char, 256>& TranscodeTableTo1250(Encoding encoding) {
    static std::array<std::array<unsigned char, 256>, EncodingCount> tables;
    static std::array<std::once_flag, EncodingCount> once;
    const auto index = static_cast<size_t>(encoding);
    std::call_once(once[index], [index, encoding] {
        const auto& decode = DecodeTable(encoding);
        for (unsigned b = 0; b < 256; ++b) {
            tables[index][b] =
                static_cast<unsigned char>(decode[b] == Replacement ? '?' : Cp1250FromCodePoint(decode[b]));
        }
    });
    return tables[index];
}

// ASCII is the same in code page 1250, so it is returned without building or locking the encoder.
char Cp1250FromCodePoint(char32_t codePoint) {
    if (codePoint < 0x80) {
        return static_cast<char>(codePoint);
    }
    return Encoder().Encode(codePoint);
}

char32_t CodePointFromCp1250(unsigned char byte) {
    return DecodeTable(Encoding::Windows1250)[byte];
}

// Picks 1 to 4 bytes by range; e.g. U+0105 (0x105): 0xC0 | (0x105 >> 6) = 0xC4, then 0x80 | 0x05 =
// 0x85.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Copies each ASCII run in one append and converts each multi-byte sequence to one code page 1250
// byte; every step adds at most one byte per input byte.
void AppendCp1250FromUtf8(std::string& out, std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        // Copy the run of ASCII bytes in one go.
        const auto* run = p;
        while (run < end && *run < 0x80) {
            ++run;
        }
        if (run != p) {
            out.append(reinterpret_cast<const char*>(p), static_cast<size_t>(run - p));
            p = run;
            if (p == end) {
                break;
            }
        }
        char32_t c = 0;
        const int length = DecodeUtf8(p, end, c);
        if (length > 0) {
            out.push_back(Cp1250FromCodePoint(c));
            p += length;
            continue;
        }
        // One "?" for the bad byte; a sequence cut off by the end of the text ends it.
        out.push_back('?');
        const int extra = Utf8LeadExtra(*p);
        // A lead byte whose sequence reaches past the end skips to the end, so the cut-off tail
        // gives a single '?'; any other bad byte skips one, e.g. "\xC3(" gives "?(".
        p = (extra > 0 && end - p <= extra) ? end : p + 1;
    }
}

std::string Cp1250FromUtf8(std::string_view utf8) {
    std::string out;
    // The output is never longer than the input, so this reserve is enough.
    out.reserve(utf8.size());
    AppendCp1250FromUtf8(out, utf8);
    return out;
}

std::string Utf8FromCp1250(std::string_view text) {
    std::string out;
    // ASCII is copied as is; each other byte takes two or three UTF-8 bytes, and an eighth more is
    // reserved for them.
    out.reserve(text.size() + text.size() / 8);
    const auto& decode = DecodeTable(Encoding::Windows1250);
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            AppendUtf8(out, decode[b]);
        }
    }
    return out;
}

// A valid surrogate pair gives one '?' and both units are consumed; a lone surrogate gives its own
// '?'.
std::string Cp1250FromUtf16(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                   utf16[i + 1] <= 0xDFFF) {
            out.push_back('?'); // outside the basic plane: code page 1250 has nothing near it
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out.push_back('?');
        } else {
            out.push_back(Cp1250FromCodePoint(u));
        }
    }
    return out;
}

std::u16string Utf16FromCp1250(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    const auto& decode = DecodeTable(Encoding::Windows1250);
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // Each byte gives exactly one UTF-16 unit taken from the decode table.
        out.push_back(static_cast<char16_t>(b < 0x80 ? b : decode[b]));
    }
    return out;
}

} // namespace cp
