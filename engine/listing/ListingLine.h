// SPDX-License-Identifier: MIT
// The lines of the annotated listing (base + ".txt"), in one place for the listing pass that
// writes them and for the range table, the object look-up, the search and the analysis driver
// that read them. One line per XML token that carries text:
//
//   "linia " + GML line + " [I" + depth + "-T" + code + "] " + token text, CR LF
//
// in code page 1250. Each element that opens at depth 2 (a member of the root) is preceded by an
// empty line and a line of 88 '-'. A token's text may itself hold line breaks, so one token can
// take several physical lines, of which only the first carries the tag.
#pragma once

#include "engine/xml/TokenKind.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What every token line begins with, before its GML line.
inline constexpr std::string_view ListingLinePrefix = "linia ";

// The line of dashes that stands, after an empty line, before every member of the root.
inline constexpr std::string_view ListingSeparator =
    "----------------------------------------------------------------------------------------";

// The tag's parts: its start with the depth's mark, the mark of the kind's code, and its end
// with the blank that the token's text follows.
inline constexpr std::string_view TagDepthMark = "[I";
inline constexpr std::string_view TagCodeMark = "-T";
inline constexpr std::string_view TagEnd = "] ";

// The two-digit code of a token kind in a listing line's tag: the kind plus one, 99 beyond the
// known kinds.
constexpr int TokenKindCode(TokenKind kind) {
    const int k = static_cast<int>(kind);
    return k > static_cast<int>(TokenKind::tkDocType) ? 99 : k + 1;
}

// The tag of a token line, e.g. "[I2-T05]": the depth, written in full however deep (a negative
// one as 0), and the kind's code.
class LineTagText {
public:
    constexpr LineTagText(int depth, TokenKind kind) {
        Put(TagDepthMark);
        PutNumber(depth < 0 ? 0 : depth);
        Put(TagCodeMark);
        head_ = size_;
        const int code = TokenKindCode(kind);
        Put(static_cast<char>('0' + code / 10));
        Put(static_cast<char>('0' + code % 10));
        Put(TagEnd[0]);
    }

    // The whole tag, "[I2-T05]". The views point into this object, so a temporary gives none.
    constexpr std::string_view Text() const& { return {text_, size_}; }
    // The tag up to the kind's code, "[I2-T".
    constexpr std::string_view Head() const& { return {text_, head_}; }
    // The kind's code and the tag's end, "05]".
    constexpr std::string_view Code() const& { return Text().substr(head_); }
    std::string_view Text() const&& = delete;
    std::string_view Head() const&& = delete;
    std::string_view Code() const&& = delete;

private:
    constexpr void Put(char c) { text_[size_++] = c; }
    constexpr void PutNumber(int value) {
        char digits[12] = {};
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (n > 0) {
            Put(digits[--n]);
        }
    }
    constexpr void Put(std::string_view s) {
        for (const char c : s) {
            Put(c);
        }
    }

    char text_[24] = {};
    std::size_t size_ = 0;
    std::size_t head_ = 0;
};

// The tag text of a token line, e.g. "[I2-T05]", the depth written in full.
inline std::string LineTag(int depth, TokenKind kind) {
    const LineTagText tag(depth, kind);
    return std::string(tag.Text());
}

// The GML line's text of a token line: what follows the prefix up to the first blank (the line
// is taken to begin with the prefix); empty when nothing follows the prefix.
constexpr std::string_view ListingLineNumber(std::string_view line) {
    if (line.size() <= ListingLinePrefix.size()) {
        return {};
    }
    const std::string_view rest = line.substr(ListingLinePrefix.size());
    return rest.substr(0, rest.find(' '));
}

// Where a line's tag stands: start at the first depth mark, close at the first end of a tag
// (its ']'); npos for what the line lacks.
struct LineTagSpan {
    std::size_t start = std::string_view::npos;
    std::size_t close = std::string_view::npos;
};

constexpr LineTagSpan FindLineTag(std::string_view line) {
    return {line.find(TagDepthMark), line.find(TagEnd)};
}

// The depth's text of the tag that starts at start: from after the depth mark up to the next
// kind mark; empty when no kind mark follows.
constexpr std::string_view TagDepthText(std::string_view line, std::size_t start) {
    const std::size_t from = start + TagDepthMark.size();
    const std::size_t mark = line.find(TagCodeMark, from);
    return mark == std::string_view::npos ? std::string_view() : line.substr(from, mark - from);
}

namespace detail {
inline constexpr LineTagText MemberTag(2, TokenKind::tkElementOpen);
inline constexpr LineTagText DeepestTag(255, TokenKind::tkDocType);
static_assert(MemberTag.Text() == "[I2-T05]" && MemberTag.Head() == "[I2-T" && MemberTag.Code() == "05]");
static_assert(DeepestTag.Text() == "[I255-T15]");
inline constexpr LineTagText DeepTag(100000, TokenKind::tkText);
static_assert(DeepTag.Text() == "[I100000-T10]" && DeepTag.Head() == "[I100000-T");
} // namespace detail
static_assert(ListingLineNumber("linia 12 [I2-T05] x") == "12");

} // namespace engine
