// SPDX-License-Identifier: MIT
#include "engine/AnnotatedListing.h"

#include "common/core/PrMisc.h"
#include "engine/ListingWriter.h"
#include "engine/ReportFiles.h"

#include <climits>
#include <cstring>

namespace engine {
namespace {

// Writes the decimal digits of n at out; returns the end.
char* PutInt(char* out, std::int64_t n) {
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

// The decimal text of a number that repeats from token to token (the GML line): formatted
// only when it changes.
class CachedNumber {
public:
    char* Put(char* out, std::int32_t n) {
        if (n != value_ || length_ == 0) {
            if (length_ != 0 && value_ >= 0 && n == value_ + 1 && Increment()) {
                value_ = n;
            } else {
                value_ = n;
                length_ = static_cast<std::size_t>(PutInt(text_, n) - text_);
            }
        }
        std::memcpy(out, text_, 11);
        return out + length_;
    }

private:
    // Adds one to the decimal text in place; false when it would grow by a digit.
    bool Increment() {
        for (std::size_t i = length_; i-- > 0;) {
            if (text_[i] != '9') {
                ++text_[i];
                return true;
            }
            text_[i] = '0';
        }
        return false;
    }

    std::int32_t value_ = 0;
    std::size_t length_ = 0;
    char text_[16] = {};
};

// "[I" + depth + "-T" for every depth (0..255), precomputed.
struct DepthTexts {
    DepthTexts() {
        for (int d = 0; d < 256; ++d) {
            char* w = text[d];
            *w++ = ' ';
            *w++ = '[';
            *w++ = 'I';
            w = PutInt(w, d);
            *w++ = '-';
            *w++ = 'T';
            length[d] = static_cast<std::uint8_t>(w - text[d]);
        }
    }
    char text[256][8];
    std::uint8_t length[256];
};

std::int32_t KiloBytes(std::int64_t bytes) {
    const std::int64_t k = bytes / 1024;
    return k > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(k);
}

} // namespace

std::string LineTag(int depth, TokenKind kind) {
    char buf[32];
    char* w = buf;
    *w++ = '[';
    *w++ = 'I';
    w = PutInt(w, static_cast<std::uint8_t>(depth));
    *w++ = '-';
    *w++ = 'T';
    const int code = TokenKindCode(kind);
    *w++ = static_cast<char>('0' + code / 10);
    *w++ = static_cast<char>('0' + code % 10);
    *w++ = ']';
    return std::string(buf, w);
}

namespace {

// The empty line and the line of dashes before a member of the root.
void WriteSeparator(ListingWriter& listing) {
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
// inside their element (attributes, text) or after it closed (/>, closing tag).
std::uint8_t TagDepth(TokenKind kind, int count) {
    switch (kind) {
    case TokenKind::tkAttribute:
    case TokenKind::tkElementEmptyEnd:
    case TokenKind::tkElementClose:
    case TokenKind::tkText:
        return static_cast<std::uint8_t>(count + 1);
    default:
        return static_cast<std::uint8_t>(count);
    }
}

// Writes one token line: "linia " + line + " [I" + depth + "-T" + code + "] " + text, CR LF,
// where the text is the name, " = " and the value, or whichever of them is not empty.
class TokenLineWriter {
public:
    explicit TokenLineWriter(ListingWriter& listing) : listing_(listing) {}

    void Write(std::int32_t line, std::uint8_t depth, TokenKind kind, std::string_view name,
               std::string_view value) {
        const std::size_t textSize =
            name.empty() ? value.size() : name.size() + (value.empty() ? 0 : 3 + value.size());
        const bool inBuffer = textSize <= 4096;
        // "linia " + line + " [I" + depth + "-T" + code + "] " takes at most 36 bytes.
        char* w = listing_.Reserve(40 + (inBuffer ? textSize + 2 : 0));
        w = PutTag(w, line, depth, kind);
        if (inBuffer) {
            w = PutText(w, name, value);
            *w++ = '\r';
            *w++ = '\n';
            listing_.Commit(w);
        } else {
            // A long token (a coordinate list, say) goes out without filling the buffer.
            listing_.Commit(w);
            if (!name.empty()) {
                listing_.Put(name);
                if (!value.empty()) {
                    listing_.Put(" = ");
                }
            }
            listing_.Put(value);
            listing_.Put("\r\n");
        }
    }

private:
    char* PutTag(char* w, std::int32_t line, std::uint8_t depth, TokenKind kind) {
        static const DepthTexts depths;
        const int code = TokenKindCode(kind);
        std::memcpy(w, "linia ", 6);
        w = lineText_.Put(w + 6, line);
        std::memcpy(w, depths.text[depth], 8);
        w += depths.length[depth];
        *w++ = static_cast<char>('0' + code / 10);
        *w++ = static_cast<char>('0' + code % 10);
        *w++ = ']';
        *w++ = ' ';
        return w;
    }

    static char* PutText(char* w, std::string_view name, std::string_view value) {
        if (!name.empty()) {
            std::memcpy(w, name.data(), name.size());
            w += name.size();
            if (!value.empty()) {
                std::memcpy(w, " = ", 3);
                w += 3;
            }
        }
        if (!value.empty()) {
            std::memcpy(w, value.data(), value.size());
            w += value.size();
        }
        return w;
    }

    ListingWriter& listing_;
    CachedNumber lineText_;
};

} // namespace

void WriteAnnotatedListing(Workspace& ws, std::string_view basePath, const XmlReaderOptions& options) {
    Host& host = ws.host;
    const ReportFiles files = ReportFiles::FromBase(basePath);
    ListingWriter listing(files.Listing());
    XmlReader reader(options);
    reader.OpenFile(files.Gml());
    host.SetProgressMax(KiloBytes(reader.SourceSize()));

    TokenLineWriter lines(listing);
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
                const auto line = static_cast<std::int32_t>(static_cast<std::uint32_t>(reader.LineNumber()));
                lines.Write(line, TagDepth(token.kind, count), token.kind, name, value);
            }
        }
        if (host.StopFlag() == 1) {
            break;
        }
    }
    listing.Close();
}

} // namespace engine
