// SPDX-License-Identifier: MIT
#pragma once
// The formatting of the annotated listing's lines, shared by the sequential pass and the pieces
// of the parallel one: into the listing file (ListingWriter) or into a buffer of its own
// (ListingBuffer), which offer the same Reserve/Commit/Put.

#include "common/core/PrMisc.h"
#include "engine/Host.h"
#include "engine/LineTypes.h"
#include "engine/listing/ListingLine.h"
#include "engine/listing/ListingWriter.h"
#include "engine/xml/XmlReader.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace engine {

namespace listing {

// A growing buffer with the interface of ListingWriter (memory kept between uses).
class ListingBuffer {
public:
    static constexpr std::size_t Spare = ListingWriter::Spare;
    static constexpr std::size_t MaxReserve = ListingWriter::MaxReserve;

    char* Reserve(std::size_t n) {
        if (capacity_ - size_ < n + Spare) {
            Grow(n);
        }
        return data_.get() + size_;
    }
    void Commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }
    void Put(std::string_view s) {
        std::memcpy(Reserve(s.size()), s.data(), s.size());
        size_ += s.size();
    }
    const char* Data() const { return data_.get(); }
    std::size_t Size() const { return size_; }
    void Clear() { size_ = 0; }
    // Room for n bytes in all without moving what it holds later (an empty buffer).
    void Prepare(std::size_t n) {
        if (size_ == 0 && capacity_ < n + Spare) {
            data_ = std::make_unique_for_overwrite<char[]>(n + Spare);
            capacity_ = n + Spare;
        }
    }
    // Empties the buffer; gives the memory back when it grew far beyond what is usual (after a
    // huge token).
    void Trim(std::size_t usual) {
        size_ = 0;
        if (capacity_ > 4 * usual && capacity_ > (std::size_t{1} << 20)) {
            data_.reset();
            capacity_ = 0;
        }
    }

private:
    void Grow(std::size_t n) {
        std::size_t capacity = capacity_ < (std::size_t{4} << 10) ? std::size_t{4} << 10 : 2 * capacity_;
        if (capacity < size_ + n + Spare) {
            capacity = size_ + n + Spare;
        }
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ > 0) {
            std::memcpy(data.get(), data_.get(), size_);
        }
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// Writes the decimal digits of n at out; returns the end.
inline char* PutInt(char* out, std::int64_t n) {
    char digits[24];
    int count = 0;
    std::uint64_t u = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    do {
        digits[count++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) {
        *out++ = '-';
    }
    while (count > 0) {
        *out++ = digits[--count];
    }
    return out;
}

// The eight decimal digits of n (below 10^8) with leading zeros, the first digit in the lowest
// byte: computed in a register, so that the text is stored whole and never stored byte by byte
// and read back as a word (which stalls the store buffer).
inline std::uint64_t EightDigits(std::uint32_t n) {
    const std::uint64_t halves = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
    const std::uint64_t hundreds = ((halves * 5243) >> 19) & 0x0000007F0000007FULL;
    const std::uint64_t pairs = hundreds | ((halves - hundreds * 100) << 16);
    const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
    return tens | ((pairs - tens * 10) << 8);
}

// CachedNumber stores EightDigits' word into the listing as it stands: its lowest byte must be
// the first in memory.
static_assert(std::endian::native == std::endian::little,
              "the listing's digits are stored as a little-endian word");

// The decimal text of a number that repeats from token to token (the GML line): formatted
// only when it changes.
class CachedNumber {
public:
    char* Put(char* out, GmlLine n) {
        if (n != value_ || length_ == 0) {
            value_ = n;
            if (n <= 0 || n >= 100'000'000) {
                length_ = 0; // rare: written by the general routine, not kept
                return PutInt(out, n);
            }
            const std::uint64_t digits = EightDigits(static_cast<std::uint32_t>(n));
            const int zeros = __builtin_ctzll(digits) / 8; // leading zeros, in the low bytes
            text_ = (digits + 0x3030303030303030ULL) >> (8 * zeros);
            length_ = static_cast<std::size_t>(8 - zeros);
        }
        std::memcpy(out, &text_, 8);
        return out + length_;
    }

private:
    GmlLine value_ = 0;
    std::size_t length_ = 0;
    std::uint64_t text_ = 0;
};

// " [I" + depth + "-T" for the depths 0..255, precomputed (deeper ones are written as they come).
struct DepthTexts {
    DepthTexts() {
        for (int d = 0; d < 256; ++d) {
            const LineTagText tag(d, TokenKind::tkDocumentStart);
            const std::string_view head = tag.Head();
            text[d][0] = ' ';
            std::memcpy(text[d] + 1, head.data(), head.size());
            length[d] = static_cast<std::uint8_t>(head.size() + 1);
        }
    }
    char text[256][8];
    std::uint8_t length[256];
};
static_assert(detail::DeepestTag.Head().size() + 1 <= 8);

// The empty line and the line of dashes before a member of the root.
template <class Sink> void WriteSeparator(Sink& listing) {
    char* w = listing.Reserve(ListingSeparator.size() + 4);
    *w++ = '\r';
    *w++ = '\n';
    std::memcpy(w, ListingSeparator.data(), ListingSeparator.size());
    w += ListingSeparator.size();
    *w++ = '\r';
    *w++ = '\n';
    listing.Commit(w);
}

// The depth in a token's tag: the open-element count, one deeper for the tokens that stand
// inside their element (attributes, text) or after it closed (/>, closing tag). Written in full
// however deep: a depth cut to fewer digits would make another tag ("[I2-T05]" of a member).
inline int TagDepth(TokenKind kind, int count) {
    switch (kind) {
    case TokenKind::tkAttribute:
    case TokenKind::tkElementEmptyEnd:
    case TokenKind::tkElementClose:
    case TokenKind::tkText:
        return count + 1;
    default:
        return count;
    }
}

// Copies s to w (which has room for it and Spare bytes more) without a call for short texts:
// two overlapping loads and stores cover any length up to twice their width.
inline char* CopyText(char* w, std::string_view s) {
    const char* p = s.data();
    const std::size_t n = s.size();
    if (n >= 8 && n <= 16) {
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        std::memcpy(w, &a, 8);
        std::memcpy(w + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t a = 0;
        std::uint32_t b = 0;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        std::memcpy(w, &a, 4);
        std::memcpy(w + n - 4, &b, 4);
    } else if (n > 0 && n < 4) {
        w[0] = p[0];
        w[n / 2] = p[n / 2];
        w[n - 1] = p[n - 1];
    } else if (n > 16) {
        std::memcpy(w, p, n);
    }
    return w + n;
}

// The code of each kind with the end of the tag and the blank, "05] ", precomputed.
struct CodeTexts {
    CodeTexts() {
        for (int k = 0; k < 256; ++k) {
            const LineTagText tag(0, static_cast<TokenKind>(k));
            const std::string_view code = tag.Code();
            std::memcpy(text[k], code.data(), code.size());
            text[k][3] = TagEnd[1];
        }
    }
    char text[256][4];
};
static_assert(detail::DeepestTag.Code().size() == 3 && TagEnd.size() == 2);

// Writes one token line: "linia " + line + " [I" + depth + "-T" + code + "] " + text, CR LF,
// where the text is the name, " = " and the value, or whichever of them is not empty.
template <class Sink> class TokenLineWriter {
public:
    explicit TokenLineWriter(Sink& listing) : listing_(listing) {}

    void Write(GmlLine line, int depth, TokenKind kind, std::string_view name, std::string_view value) {
        // "linia " + line (up to 20 characters) + " [I" + depth (up to 11) + "-T" + code + "] "
        // takes at most 46 bytes.
        constexpr std::size_t TagRoom = 48;
        const std::size_t textSize = name.size() + 3 + value.size(); // at most
        if (textSize > Sink::MaxReserve - TagRoom - 2) {
            WriteLong(line, depth, kind, name, value);
            return;
        }
        char* w = PutTag(listing_.Reserve(TagRoom + textSize + 2), line, depth, kind);
        if (!name.empty()) {
            w = CopyText(w, name);
            if (!value.empty()) {
                std::memcpy(w, " = ", 3);
                w += 3;
            }
        }
        w = CopyText(w, value);
        w[0] = '\r';
        w[1] = '\n';
        listing_.Commit(w + 2);
    }

private:
    // A long token (a coordinate list, say) goes out in pieces.
    void WriteLong(GmlLine line, int depth, TokenKind kind, std::string_view name, std::string_view value) {
        listing_.Commit(PutTag(listing_.Reserve(48), line, depth, kind));
        if (!name.empty()) {
            listing_.Put(name);
            if (!value.empty()) {
                listing_.Put(" = ");
            }
        }
        listing_.Put(value);
        listing_.Put("\r\n");
    }

    char* PutTag(char* w, GmlLine line, int depth, TokenKind kind) {
        std::memcpy(w, ListingLinePrefix.data(), ListingLinePrefix.size());
        w = lineText_.Put(w + ListingLinePrefix.size(), line);
        if (depth >= 0 && depth < 256) {
            std::memcpy(w, depths_.text[depth], 8);
            w += depths_.length[depth];
        } else {
            // Deeper than the precomputed texts: the tag's head is made as it comes.
            const LineTagText tag(depth, kind);
            const std::string_view head = tag.Head();
            std::memcpy(w, " ", 1);
            std::memcpy(w + 1, head.data(), head.size());
            w += 1 + head.size();
        }
        std::memcpy(w, codes_.text[static_cast<std::uint8_t>(kind)], 4);
        return w + 4;
    }

    Sink& listing_;
    CachedNumber lineText_;
    const DepthTexts depths_;
    const CodeTexts codes_;
};

// How a run of ListTokens ended.
enum class ListEnd { Input, Stopped, Left };

// The listing loop over a reader: writes each token's line (and the separator before each
// member of the root, with the progress point and message pump there) until the reader ends
// (Input), the stop flag is 1 after a token (Stopped) or leave() says so after a token (Left).
template <class Leave>
ListEnd ListTokens(Host& host, XmlReader& reader, ListingWriter& listing,
                   TokenLineWriter<ListingWriter>& lines, Leave leave) {
    XmlReaderToken token;
    while (reader.ReadToken(token)) {
        const int count = reader.OpenElementCount();
        if (token.kind == TokenKind::tkElementOpen && count == 2) {
            // A member of the root: the pass's progress point.
            WriteSeparator(listing);
            host.SetProgressPosition(KiloBytes(reader.ApproximatePosition()));
            host.ProcessMessages();
        }
        if (token.kind != TokenKind::tkElementHeadEnd) {
            const std::string_view name = Trimmed(token.name);
            const std::string_view value = Trimmed(token.value);
            if (!name.empty() || !value.empty()) {
                lines.Write(reader.LineNumber(), TagDepth(token.kind, count), token.kind, name, value);
            }
        }
        if (host.StopFlag() == 1) {
            return ListEnd::Stopped;
        }
        if (leave(token, count)) {
            return ListEnd::Left;
        }
    }
    return ListEnd::Input;
}

} // namespace listing
} // namespace engine
